// The real program in an Xfce session on a private X server: xfwm4, xfdesktop
// and xfce4-panel, with xfconf's daemon on the test's own bus. xfdesktop's own
// icons are hidden while the program runs and come back as they were on
// --quit and, through the watchdog, after a kill -9; the surface stays above
// xfdesktop's window also when xfdesktop starts after it, as at a login.
#include "tests/common/desktopstores.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"
#include "tests/common/watchdogs.h"
#include "tests/common/xserver.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QSize kScreen(1024, 768);

}  // namespace

class TestXfceSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void iconsHiddenWhileRunning();
    void surfaceAboveADesktopStartedLater();
    void quitGivesTheIconsBack();
    void killedProgramGivesTheIconsBack();

private:
    QString style() const
    {
        return qvtest::DesktopStores::run({QStringLiteral("xfconf-query"), QStringLiteral("-c"),
                                           QStringLiteral("xfce4-desktop"), QStringLiteral("-p"),
                                           QStringLiteral("/desktop-icons/style")});
    }
    bool startXfce(QProcess* process, const QString& program, const QStringList& args)
    {
        // As their packages install them: themes and defaults from the
        // system's folders; settings from the test's own xfconf.
        QProcessEnvironment env = m_x.environment();
        env.remove(QStringLiteral("XDG_DATA_DIRS"));
        env.remove(QStringLiteral("XDG_CONFIG_DIRS"));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QStandardPaths::findExecutable(program), args);
        return process->waitForStarted(qvtest::scaled(10000));
    }
    bool startProgram()
    {
        QProcessEnvironment env = m_x.environment();
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("XFCE"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("es_ES.UTF-8"));
        m_program.setProcessEnvironment(env);
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        m_program.start(QStringLiteral(QV_PROGRAM), {});
        return m_program.waitForStarted(qvtest::scaled(10000));
    }
    // The desktop surface: the program's window across the screen, over
    // what the panels leave.
    QString surface() const
    {
        for (const QString& id : m_x.windowsOfClass(QStringLiteral("^brindlewick-qvx$"))) {
            const QRect r = m_x.windowGeometry(id);
            if (r.width() == kScreen.width() && r.height() > kScreen.height() / 2)
                return id;
        }
        return QString();
    }

    qvtest::XServer m_x;
    qvtest::FakeSessionBus m_bus;
    qvtest::DesktopStores m_stores;
    QProcess m_wm;
    QProcess m_xfdesktop;
    QProcess m_panel;
    QProcess m_program;
};

void TestXfceSession::initTestCase()
{
    const QString missing = qvtest::XServer::missingTools(
        {QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xfwm4"),
         QStringLiteral("xfdesktop"), QStringLiteral("xfce4-panel")});
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing));
    QVERIFY(m_bus.start());
    const QString stores = m_stores.start(m_bus);
    if (!stores.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing: ") + stores));
    QVERIFY2(m_x.start(kScreen), "Xvfb gave no display");
    qvtest::writeFile(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QStringLiteral("/notas.txt"),
                      "lista\n");
    // No compositor: what the screenshots of the other journeys see too.
    QVERIFY(startXfce(&m_wm, QStringLiteral("xfwm4"), {QStringLiteral("--compositor=off")}));
    QVERIFY(startXfce(&m_xfdesktop, QStringLiteral("xfdesktop"), {}));
    QVERIFY(startXfce(&m_panel, QStringLiteral("xfce4-panel"), {}));
    QVERIFY2(m_x.waitForWindow(QStringLiteral("."), nullptr), "nothing showed");
    // xfdesktop reads its settings and its theme before it shows: long on a
    // busy machine, so the limit follows the load while it waits; it ends
    // at once when xfdesktop does.
    QVERIFY2(qvtest::waitFor(
                 [this] {
                     return m_xfdesktop.state() == QProcess::NotRunning
                         || !m_x.windowsOfClass(QStringLiteral("^xfdesktop$")).isEmpty();
                 },
                 30000),
             "xfdesktop showed no window");
    QVERIFY2(m_xfdesktop.state() == QProcess::Running, "xfdesktop ended");
    // xfdesktop's own default: file icons, never set.
    QVERIFY(style().startsWith(QLatin1String("<failed>")));
}

void TestXfceSession::cleanupTestCase()
{
    for (QProcess* p : {&m_program, &m_panel, &m_xfdesktop, &m_wm}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(qvtest::scaled(10000))) {
                p->kill();
                p->waitForFinished(qvtest::scaled(5000));
            }
        }
    }
    m_x.stop();
}

void TestXfceSession::iconsHiddenWhileRunning()
{
    QVERIFY(startProgram());
    QTRY_COMPARE_WITH_TIMEOUT(style(), QStringLiteral("0"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!surface().isEmpty(), 30000);
    const QString desktop = m_x.windowsOfClass(QStringLiteral("^xfdesktop$")).value(0);
    QTRY_VERIFY_WITH_TIMEOUT(m_x.above(surface(), desktop), 20000);
}

void TestXfceSession::surfaceAboveADesktopStartedLater()
{
    m_xfdesktop.terminate();
    QVERIFY(m_xfdesktop.waitForFinished(qvtest::scaled(10000)));
    QVERIFY(startXfce(&m_xfdesktop, QStringLiteral("xfdesktop"), {}));
    QString desktop;
    QTRY_VERIFY_WITH_TIMEOUT(!(desktop = m_x.windowsOfClass(QStringLiteral("^xfdesktop$")).value(0)).isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(m_x.above(surface(), desktop), 20000);
    QCOMPARE(style(), QStringLiteral("0"));
}

void TestXfceSession::quitGivesTheIconsBack()
{
    QProcess quit;
    quit.setProcessEnvironment(m_program.processEnvironment());
    quit.start(QStringLiteral(QV_PROGRAM), {QStringLiteral("--quit")});
    QVERIFY(quit.waitForFinished(qvtest::scaled(30000)));
    QVERIFY(m_program.waitForFinished(qvtest::scaled(30000)));
    QVERIFY2(m_program.exitCode() == 0, qvtest::endReport(m_program).constData());
    QVERIFY(style().startsWith(QLatin1String("<failed>")));
}

void TestXfceSession::killedProgramGivesTheIconsBack()
{
    // Icons the user had set to the minimised windows' style.
    QCOMPARE(qvtest::DesktopStores::run({QStringLiteral("xfconf-query"), QStringLiteral("-c"),
                                         QStringLiteral("xfce4-desktop"), QStringLiteral("-p"),
                                         QStringLiteral("/desktop-icons/style"), QStringLiteral("-n"),
                                         QStringLiteral("-t"), QStringLiteral("int"), QStringLiteral("-s"),
                                         QStringLiteral("1")}),
             QString());
    QVERIFY(startProgram());
    QTRY_COMPARE_WITH_TIMEOUT(style(), QStringLiteral("0"), 30000);
    QList<qint64> running;
    const QString watchdog = qvtest::watchdogBeside(QFileInfo(QStringLiteral(QV_PROGRAM)).path());
    QTRY_VERIFY_WITH_TIMEOUT((running = qvtest::watchdogsFor(watchdog, m_program.processId())).size() == 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(qvtest::holdsProcessHandle(running.constFirst()), 20000);
    m_program.kill();
    QVERIFY(m_program.waitForFinished(qvtest::scaled(10000)));
    QTRY_COMPARE_WITH_TIMEOUT(style(), QStringLiteral("1"), 30000);
}

int main(int argc, char* argv[])
{
    qunsetenv("QUORVANE_BACKEND");
    qvtest::TestHome home;
    QCoreApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestXfceSession tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_xfcesession.moc"
