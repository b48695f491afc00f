// The real program in the sessions users run, each private to the test:
// Wayland sessions (weston and mutter, headless, with their own Xwayland)
// and openbox on a private X server. What it shows is read back from the
// X server as a pager or a task bar reads it (window types and states, the
// stacking list) and from screenshots.
#include "tests/common/compositor.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"
#include "tests/common/xserver.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

namespace {

// A fence at (60, 60) with more files than it shows: it scrolls.
constexpr int kFiles = 30;
const QRect kFence(60, 60, 320, 220);

bool writeConfiguration()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QJsonArray entries;
    for (int i = 1; i <= kFiles; ++i) {
        const QString name = QStringLiteral("archivo%1.txt").arg(i);
        QFile file(desktop + QLatin1Char('/') + name);
        if (!QDir().mkpath(desktop) || !file.open(QIODevice::WriteOnly) || file.write("x") != 1)
            return false;
        entries.append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("file")}, {QStringLiteral("name"), name}});
    }
    const QJsonObject rect{{QStringLiteral("x"), kFence.x()}, {QStringLiteral("y"), kFence.y()},
                           {QStringLiteral("w"), kFence.width()}, {QStringLiteral("h"), kFence.height()}};
    const QJsonObject doc{
        {QStringLiteral("version"), 1},
        {QStringLiteral("fences"),
         QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("f1")},
                                {QStringLiteral("title"), QStringLiteral("Documentos")},
                                {QStringLiteral("entries"), entries}}}},
        {QStringLiteral("layouts"),
         QJsonObject{{QStringLiteral("X:1024x768"),
                      QJsonObject{{QStringLiteral("fences"),
                                   QJsonObject{{QStringLiteral("f1"),
                                                QJsonObject{{QStringLiteral("screen"), QStringLiteral("X")},
                                                            {QStringLiteral("rect"), rect}}}}},
                                  {QStringLiteral("icons"), QJsonObject()}}}}},
        {QStringLiteral("lastSignature"), QStringLiteral("X:1024x768")},
        {QStringLiteral("settings"),
         QJsonObject{{QStringLiteral("language"), QStringLiteral("es")}, {QStringLiteral("firstRunDone"), true}}}};
    const QString dir = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/brindlewick/brindlewick-qvx");
    QFile config(dir + QStringLiteral("/brindlewick-qvx.json"));
    return QDir().mkpath(dir) && config.open(QIODevice::WriteOnly)
        && config.write(QJsonDocument(doc).toJson()) > 0;
}

// The program's top-level windows on the display, as "WIDTHxHEIGHT" by id.
QMap<QString, QSize> programWindows(const std::function<bool(const QStringList&, QByteArray*)>& xwininfo)
{
    QByteArray out;
    QMap<QString, QSize> windows;
    if (!xwininfo({QStringLiteral("-root"), QStringLiteral("-tree")}, &out))
        return windows;
    static const QRegularExpression line(
        QStringLiteral("(0x[0-9a-f]+) .*\\(\"brindlewick-qvx\" \"brindlewick-qvx\"\\)\\s+(\\d+)x(\\d+)"));
    for (const QByteArray& l : out.split('\n')) {
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(l));
        if (m.hasMatch())
            windows.insert(m.captured(1), QSize(m.captured(2).toInt(), m.captured(3).toInt()));
    }
    return windows;
}

QByteArray windowProperty(const std::function<bool(const QStringList&, QByteArray*)>& xprop, const QString& window,
                    const QString& name)
{
    QByteArray out;
    xprop({QStringLiteral("-id"), window, name}, &out);
    return out;
}

void endProgram(QProcess& program)
{
    program.terminate();
    if (!program.waitForFinished(qvtest::scaled(15000))) {
        program.kill();
        program.waitForFinished(qvtest::scaled(5000));
    }
}

}  // namespace

class TestDesktopSessions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void westonHasNoDesktopLayer();
    void gnomeExtensionKeepsItsRoad();
    void mutterKeepsTheSurfaceBelow();
    void openboxWheelScrollsOnlyTheFence();
    void openboxPeekStaysOutOfTaskBars();
};

void TestDesktopSessions::init()
{
    QVERIFY(writeConfiguration());
}

// Under weston the program runs through Xwayland (Qt would pick its Wayland
// plugin, when installed, and lay a full-screen window over everything);
// weston's window manager knows no desktop windows: an ordinary window and
// a notice instead of a surface over the user's programs, and the peek key
// claims nothing.
void TestDesktopSessions::westonHasNoDesktopLayer()
{
    if (const QString missing = qvtest::Compositor::missingTools(qvtest::Compositor::Weston); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing));
    qvtest::Compositor session;
    QVERIFY2(session.start(qvtest::Compositor::Weston), session.log().constData());
    QProcess program;
    // A GNOME session without the companion extension on the bus takes the
    // same road.
    QProcessEnvironment env = session.environment();
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("ubuntu:GNOME"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QV_PROGRAM), {});
    QVERIFY(program.waitForStarted(qvtest::scaled(10000)));
    const auto xwininfo = [&session](const QStringList& args, QByteArray* out) {
        return session.run(QStringLiteral("xwininfo"), args, out);
    };
    QByteArray log;
    const bool told = qvtest::waitFor(
        [&] {
            log += program.readAll();
            // The notice, the windows and the shortcut's word, in the
            // program's own time.
            return log.contains("capa del escritorio") && log.contains("global shortcut: no portal")
                && programWindows(xwininfo).size() >= 2;
        },
        60000);
    const QMap<QString, QSize> windows = programWindows(xwininfo);
    endProgram(program);
    log += program.readAll();
    QVERIFY2(told, log.constData());
    QVERIFY2(windows.values().contains(QSize(1024, 700)), log.constData());
    for (const QSize& size : windows)
        QVERIFY(size.width() < 1280 && size.height() < 800);
    QVERIFY2(log.contains("global shortcut: no portal"), log.constData());
}

// Under GNOME on Wayland with the companion extension on the bus the start
// is handed to it, as ever: the program stays on Wayland to ask.
void TestDesktopSessions::gnomeExtensionKeepsItsRoad()
{
    if (const QString missing = qvtest::Compositor::missingTools(qvtest::Compositor::Weston); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing));
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (platforms.entryList({QStringLiteral("libqwayland-*")}).isEmpty())
        QSKIP("Qt's Wayland plugin (qt6-wayland) is not installed");
    qvtest::Compositor session;
    QVERIFY2(session.start(qvtest::Compositor::Weston), session.log().constData());
    qvtest::FakeService extension;
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.registerService(QStringLiteral("org.brindlewick.Quorvane.Shell")));
    QVERIFY(bus.registerVirtualObject(QStringLiteral("/Shell"), &extension));
    const auto unregister = qScopeGuard([&bus] {
        bus.unregisterObject(QStringLiteral("/Shell"));
        bus.unregisterService(QStringLiteral("org.brindlewick.Quorvane.Shell"));
    });
    QProcessEnvironment env = session.environment();
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QV_PROGRAM), {});
    QVERIFY(program.waitForStarted(qvtest::scaled(10000)));
    const bool ended = qvtest::waitFor([&] { return program.state() == QProcess::NotRunning; }, 30000);
    if (!ended)
        endProgram(program);
    const QByteArray log = program.readAll();
    QVERIFY2(ended, log.constData());
    QVERIFY2(program.exitCode() == 0, qvtest::endReport(program, log).constData());
    QCOMPARE(extension.calls.size(), 1);
    QCOMPARE(extension.calls.first().member, QStringLiteral("Launch"));
}

// Mutter keeps desktop windows below: through Xwayland the surface lies
// under a program opened after it, without any notice.
void TestDesktopSessions::mutterKeepsTheSurfaceBelow()
{
    if (const QString missing = qvtest::Compositor::missingTools(qvtest::Compositor::Mutter); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing));
    if (QStandardPaths::findExecutable(QStringLiteral("xmessage")).isEmpty())
        QSKIP("xmessage is not installed");
    qvtest::Compositor session;
    if (!session.start(qvtest::Compositor::Mutter))
        QSKIP(qPrintable(QStringLiteral("mutter did not start here: ") + QString::fromUtf8(session.log().right(600))));
    const auto xprop = [&session](const QStringList& args, QByteArray* out) {
        return session.run(QStringLiteral("xprop"), args, out);
    };
    QProcess program;
    program.setProcessEnvironment(session.environment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QV_PROGRAM), {});
    QVERIFY(program.waitForStarted(qvtest::scaled(10000)));
    QString surface;
    const auto stacking = [&] {
        QByteArray out;
        xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}, &out);
        QStringList ids;
        static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
        for (auto it = id.globalMatch(QString::fromLatin1(out.mid(out.indexOf('#')))); it.hasNext();)
            ids << it.next().captured();
        return ids;
    };
    const bool shown = qvtest::waitFor(
        [&] {
            for (const QString& w : stacking()) {
                if (windowProperty(xprop, w, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                        .contains("_NET_WM_WINDOW_TYPE_DESKTOP")) {
                    surface = w;
                    return true;
                }
            }
            return false;
        },
        60000);
    QProcess other;
    other.setProcessEnvironment(session.environment());
    other.start(QStandardPaths::findExecutable(QStringLiteral("xmessage")),
                {QStringLiteral("-geometry"), QStringLiteral("400x300+100+100"), QStringLiteral("otro programa")});
    const bool below = shown && qvtest::waitFor(
        [&] {
            const QStringList order = stacking();  // bottom first
            return order.size() >= 2 && order.indexOf(surface) == 0;
        },
        30000);
    const QStringList order = stacking();
    other.kill();
    other.waitForFinished(qvtest::scaled(5000));
    endProgram(program);
    const QByteArray log = program.readAll();
    QVERIFY2(shown, log.constData());
    QVERIFY2(below, qPrintable(order.join(QLatin1Char(' '))));
    QVERIFY2(!log.contains("capa del escritorio"), log.constData());
}

// openbox switches workspace on a wheel notch over a desktop window (its
// default bindings); over a fence the notch scrolls the fence and nothing
// else, over the empty desktop openbox keeps its binding.
void TestDesktopSessions::openboxWheelScrollsOnlyTheFence()
{
    if (const QString missing = qvtest::XServer::missingTools(
            {QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("import"), QStringLiteral("openbox")});
        !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing));
    qvtest::XServer x;
    QVERIFY(x.start());
    QVERIFY(x.startWindowManager());
    QProcess program;
    program.setProcessEnvironment(x.environment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QV_PROGRAM), {});
    QVERIFY(program.waitForStarted(qvtest::scaled(10000)));
    const auto desktop = [&x] {
        QByteArray out;
        x.run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CURRENT_DESKTOP")}, &out);
        return out.trimmed().split(' ').constLast().toInt();
    };
    // The fence's first rows of icons, and its close button shown while the
    // pointer is over it (the program has seen the pointer come in).
    const QRect body(kFence.x() + 10, kFence.y() + 40, kFence.width() - 40, kFence.height() - 50);
    const QPoint closeButton(kFence.right() - 16, kFence.y() + 14);
    QImage image, before;
    const auto bodyChanged = [&] {
        int changed = 0;
        for (int y = body.top(); y < body.bottom(); y += 4)
            for (int xx = body.left(); xx < body.right(); xx += 4)
                changed += image.pixel(xx, y) != before.pixel(xx, y);
        return changed > 40;
    };
    const QColor background(43, 47, 54);
    const QPoint title(kFence.center().x(), kFence.y() + 14);
    QVERIFY(x.photograph(
        &image,
        [&] { return image.pixelColor(QPoint(700, 600)) == background && image.pixelColor(title) != background; },
        60000));
    QCOMPARE(desktop(), 0);
    const QColor titleBand = image.pixelColor(closeButton);
    QVERIFY(x.moveTo(body.center()));
    QVERIFY(x.photograph(&image, [&] { return image.pixelColor(closeButton) != titleBand; }));
    before = image;
    QVERIFY(x.xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("3"),
                       QStringLiteral("--delay"), QStringLiteral("100"), QStringLiteral("5")}));
    QVERIFY2(x.photograph(&image, bodyChanged), "the fence did not scroll");
    QCOMPARE(desktop(), 0);

    // Away from the fence (its close button gone again) the wheel is the
    // window manager's.
    QVERIFY(x.moveTo(QPoint(700, 600)));
    QVERIFY(x.photograph(&image, [&] { return image.pixelColor(closeButton) == titleBand; }));
    QVERIFY(x.xdotool({QStringLiteral("click"), QStringLiteral("5")}));
    QTRY_COMPARE(desktop(), 1);
    endProgram(program);
}

// The peek window never shows in a task bar or pager: its states while
// peeking and after, as the panel's task list and pager read them.
void TestDesktopSessions::openboxPeekStaysOutOfTaskBars()
{
    if (const QString missing = qvtest::XServer::missingTools(
            {QStringLiteral("Xvfb"), QStringLiteral("xprop"), QStringLiteral("openbox")});
        !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing));
    qvtest::XServer x;
    QVERIFY(x.start());
    QVERIFY(x.startWindowManager());
    QProcess program;
    program.setProcessEnvironment(x.environment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QV_PROGRAM), {});
    QVERIFY(program.waitForStarted(qvtest::scaled(10000)));
    const auto xprop = [&x](const QStringList& args, QByteArray* out) {
        return x.run(QStringLiteral("xprop"), args, out);
    };
    // The states of the program's windows in the task bar's list.
    const auto listed = [&] {
        QByteArray out;
        xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")}, &out);
        QStringList states;
        static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
        for (auto it = id.globalMatch(QString::fromLatin1(out.mid(out.indexOf('#')))); it.hasNext();) {
            const QString w = it.next().captured();
            if (windowProperty(xprop, w, QStringLiteral("WM_CLASS")).contains("brindlewick-qvx"))
                states << QString::fromLatin1(windowProperty(xprop, w, QStringLiteral("_NET_WM_STATE")));
        }
        return states;
    };
    const auto allSkip = [](const QStringList& states, const char* layer) {
        if (states.isEmpty())
            return false;
        for (const QString& s : states) {
            if (!s.contains(QLatin1String(layer)) || !s.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR"))
                || !s.contains(QLatin1String("_NET_WM_STATE_SKIP_PAGER")))
                return false;
        }
        return true;
    };
    QVERIFY2(qvtest::waitFor([&] { return allSkip(listed(), "_NET_WM_STATE_BELOW"); }, 60000),
             qPrintable(listed().join(QLatin1Char('\n'))));

    const auto second = [&x] {
        QProcess p;
        p.setProcessEnvironment(x.environment());
        p.start(QStringLiteral(QV_PROGRAM), {QStringLiteral("--peek")});
        return p.waitForFinished(qvtest::scaled(30000)) && p.exitCode() == 0;
    };
    QVERIFY(second());
    QVERIFY2(qvtest::waitFor([&] { return allSkip(listed(), "_NET_WM_STATE_ABOVE"); }, 20000),
             qPrintable(listed().join(QLatin1Char('\n'))));
    QVERIFY(second());
    QVERIFY2(qvtest::waitFor([&] { return allSkip(listed(), "_NET_WM_STATE_BELOW"); }, 20000),
             qPrintable(listed().join(QLatin1Char('\n'))));
    endProgram(program);
}

int main(int argc, char* argv[])
{
    QV_TEST_RUN_ON_PRIVATE_BUS(TestDesktopSessions, QGuiApplication);
}

#include "tst_desktopsessions.moc"
