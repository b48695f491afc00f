// A desktop's own icons that show up after the program started: xfdesktop
// started by hand under a window manager that draws no desktop (openbox,
// with XDG_CURRENT_DESKTOP unset), and GNOME Shell's desktop-icons extension
// enabled again by the user. Each is hidden as at the start and given back
// on --quit. The settings stores are the test's own (xfconf's daemon on the
// test's bus, GSettings on its key-file backend).
#include "tests/common/desktopstores.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/testmain.h"
#include "tests/common/timers.h"
#include "tests/common/xserver.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QString kExtension = QStringLiteral("ding@rastersoft.com");

QString xfceStyle()
{
    return qvtest::DesktopStores::run({QStringLiteral("xfconf-query"), QStringLiteral("-c"),
                                       QStringLiteral("xfce4-desktop"), QStringLiteral("-p"),
                                       QStringLiteral("/desktop-icons/style")});
}

QString gnomeKey(const QString& key)
{
    return qvtest::DesktopStores::run({QStringLiteral("gsettings"), QStringLiteral("get"),
                                       QStringLiteral("org.gnome.shell"), key});
}

bool setGnomeKey(const QString& key, const QString& value)
{
    return qvtest::DesktopStores::run({QStringLiteral("gsettings"), QStringLiteral("set"),
                                       QStringLiteral("org.gnome.shell"), key, value})
           != QLatin1String("<failed>");
}

void end(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(qvtest::scaled(10000))) {
        p.kill();
        p.waitForFinished(qvtest::scaled(5000));
    }
}

}  // namespace

class TestLateDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void xfdesktopStartedLater();
    void gnomeExtensionEnabledAgain();

private:
    bool startProgram(const QString& desktop)
    {
        QProcessEnvironment env = m_x.environment();
        env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        if (!desktop.isEmpty())
            env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
        m_program.setProcessEnvironment(env);
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start(QStringLiteral(QV_PROGRAM), {});
        return m_program.waitForStarted(qvtest::scaled(10000));
    }
    bool programShows() const { return !m_x.windowsOfClass(QStringLiteral("^brindlewick-qvx$")).isEmpty(); }
    bool quitProgram()
    {
        QProcess quit;
        quit.setProcessEnvironment(m_program.processEnvironment());
        quit.start(QStringLiteral(QV_PROGRAM), {QStringLiteral("--quit")});
        return quit.waitForFinished(qvtest::scaled(30000)) && m_program.waitForFinished(qvtest::scaled(30000))
               && m_program.exitCode() == 0;
    }

    qvtest::FakeSessionBus m_bus;
    qvtest::DesktopStores m_stores;
    qvtest::XServer m_x;
    QProcess m_program;
    QProcess m_xfdesktop;
};

void TestLateDesktop::initTestCase()
{
    QVERIFY(m_bus.start());
    const QString stores = m_stores.start(m_bus);
    if (!stores.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing: ") + stores));
}

void TestLateDesktop::cleanup()
{
    end(m_program);
    end(m_xfdesktop);
    m_x.stop();
}

void TestLateDesktop::xfdesktopStartedLater()
{
    const QString missing = qvtest::XServer::missingTools(
        {QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("xfdesktop")});
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing));
    QVERIFY2(m_x.start(), "Xvfb gave no display");
    QVERIFY(m_x.startWindowManager());
    QVERIFY(startProgram(QString()));
    QTRY_VERIFY_WITH_TIMEOUT(programShows(), 30000);
    // Nothing of Xfce's was touched: no Xfce ran.
    QVERIFY(xfceStyle().startsWith(QLatin1String("<failed>")));

    // As its package installs it: themes and defaults from the system's
    // folders, settings from the test's own xfconf.
    QProcessEnvironment env = m_x.environment();
    env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    env.remove(QStringLiteral("XDG_DATA_DIRS"));
    env.remove(QStringLiteral("XDG_CONFIG_DIRS"));
    m_xfdesktop.setProcessEnvironment(env);
    m_xfdesktop.start(QStandardPaths::findExecutable(QStringLiteral("xfdesktop")), {});
    QVERIFY(m_xfdesktop.waitForStarted(qvtest::scaled(10000)));
    // Its icons go as the program's own came: one set on the desktop.
    QVERIFY2(QTest::qWaitFor([] { return xfceStyle() == QLatin1String("0"); }, qvtest::scaled(30000)),
             "xfdesktop's icons were not hidden");

    QVERIFY(quitProgram());
    QVERIFY(xfceStyle().startsWith(QLatin1String("<failed>")));
}

void TestLateDesktop::gnomeExtensionEnabledAgain()
{
    if (const QString missing = qvtest::XServer::missingTools({QStringLiteral("Xvfb"), QStringLiteral("gsettings")});
        !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing));
    QVERIFY(setGnomeKey(QStringLiteral("enabled-extensions"), QStringLiteral("['") + kExtension + QStringLiteral("']")));
    QVERIFY(setGnomeKey(QStringLiteral("disabled-extensions"), QStringLiteral("@as []")));
    QVERIFY2(m_x.start(), "Xvfb gave no display");
    const auto extensionOff = [] { return gnomeKey(QStringLiteral("disabled-extensions")).contains(kExtension); };
    QVERIFY(startProgram(QStringLiteral("GNOME")));
    QVERIFY2(QTest::qWaitFor(extensionOff, qvtest::scaled(30000)), "the extension's icons were not hidden");

    // The user enables it again: it draws its icons beside the fences.
    QVERIFY(setGnomeKey(QStringLiteral("disabled-extensions"), QStringLiteral("@as []")));
    QVERIFY2(QTest::qWaitFor(extensionOff, qvtest::scaled(30000)), "the extension's icons were not hidden");

    QVERIFY(quitProgram());
    QVERIFY(!gnomeKey(QStringLiteral("disabled-extensions")).contains(kExtension));
}

int main(int argc, char* argv[])
{
    // The program picks its backend as on a user's desktop.
    qunsetenv("QUORVANE_BACKEND");
    qvtest::TestHome home;
    QCoreApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestLateDesktop tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_latedesktop.moc"
