// Surfaces as real X11 windows: the test runs itself again under xvfb-run
// and skips when that is not installed.
#include "platform/desktoplayer.h"
#include "platform/testing/x11window.h"
#include "shell/nativedesktop.h"
#include "shell/shellbackend.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"

#include <QApplication>
#include <QMargins>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>


using namespace qv;

namespace {

std::unique_ptr<ShellBackend> backendFor(const char* value)
{
    // The variable is unset right after create(), so later backends and detection do not see it.
    // An empty value gives the "windows" backend.
    qputenv("QUORVANE_BACKEND", value);
    std::unique_ptr<ShellBackend> backend = ShellBackend::create(nullptr);
    qunsetenv("QUORVANE_BACKEND");
    return backend;
}

QString tool(const QString& name, const QStringList& args)
{
    // Runs a program found on PATH with a 10 second limit. It returns an empty string on timeout
    // or a non-zero exit, and standard output as UTF-8 otherwise.
    QProcess p;
    p.start(QStandardPaths::findExecutable(name), args);
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The window manager's stacking order, bottom first.
QStringList clientStacking()
{
    // Takes the text after "#", splits it on commas and parses each id with base 0, so hex ids are
    // read. It returns them as decimal strings to match QString::number(winId()): "0x200001,
    // 0x400003" gives "2097153" and "4194307". With no "#" in the output, the result is empty.
    const QString out = tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    const qsizetype hash = out.indexOf(QLatin1Char('#'));
    QStringList ids;
    for (const QString& id : out.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << QString::number(id.trimmed().toULongLong(nullptr, 0));
    return hash < 0 ? QStringList() : ids;
}

}  // namespace

class TestX11Surfaces : public QObject {
    Q_OBJECT
private slots:
    void init();
    void opensFramedAtItsOwnSize();
    void peekOffLeavesTheSurface();
    void desktopBackendWithoutShell();
    void staysAboveADesktopMappedLater();
    void desktopTypeUnlessKWin_data();
    void desktopTypeUnlessKWin();
    void desktopToldByTheScreen_data();
    void desktopToldByTheScreen();
    void panelsAtTheEdges_data();
    void panelsAtTheEdges();
};

void TestX11Surfaces::init()
{
    // main() switches to the offscreen platform when there is no X server, so this skips every
    // test there.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("xvfb-run is not installed: no X server to show real windows");
}

void TestX11Surfaces::opensFramedAtItsOwnSize()
{
    const auto backend = backendFor("window");
    QCOMPARE(backend->name(), QStringLiteral("window"));
    QScreen* screen = QGuiApplication::primaryScreen();
    // The screen must not already be 1024x700, or the size check below could not tell the
    // backend's own size from a fit to the screen.
    QVERIFY(screen->size() != QSize(1024, 700));
    QWidget surface(nullptr, Qt::FramelessWindowHint);
    backend->prepare(&surface, screen);
    surface.show();
    backend->afterShow(&surface, screen);
    QVERIFY(QTest::qWaitForWindowExposed(&surface, qvtest::scaled(5000)));
    // The backend takes away the frameless flag the widget was made with.
    QVERIFY(!(surface.windowFlags() & Qt::FramelessWindowHint));
    QCOMPARE(surface.size(), QSize(1024, 700));

    // The screen's available geometry changed: the default placement.
    backend->place(&surface, screen);
    // Polled, because the new geometry arrives asynchronously from the X server.
    QTRY_COMPARE(surface.geometry(), screen->availableGeometry());
    QVERIFY(surface.isVisible());
}

void TestX11Surfaces::peekOffLeavesTheSurface()
{
    const auto backend = backendFor("window");
    QScreen* screen = QGuiApplication::primaryScreen();
    QWidget surface(nullptr, Qt::FramelessWindowHint);
    backend->prepare(&surface, screen);
    surface.move(120, 80);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface, qvtest::scaled(5000)));
    const QRect before = surface.geometry();

    backend->setPeek(&surface, true);
    backend->setPeek(&surface, false);
    // The short wait lets any asynchronous move or hide reach the widget before geometry and
    // visibility are compared.
    QTest::qWait(qvtest::scaled(50));
    QCOMPARE(surface.geometry(), before);
    QVERIFY(surface.isVisible());
}

void TestX11Surfaces::desktopBackendWithoutShell()
{
    // No simulated desktop shell: a free bottom-most window over the
    // available geometry, with the native event filter seeing X events.
    const auto backend = backendFor("");
    // An empty backend value gives the "windows" backend.
    QCOMPARE(backend->name(), QStringLiteral("windows"));
    QScreen* screen = QGuiApplication::primaryScreen();
    QWidget surface;
    backend->prepare(&surface, screen);
    surface.show();
    backend->afterShow(&surface, screen);
    QVERIFY(QTest::qWaitForWindowExposed(&surface, qvtest::scaled(5000)));
    QVERIFY(surface.windowFlags() & Qt::WindowStaysOnBottomHint);
    QTRY_COMPARE(surface.geometry(), screen->availableGeometry());
    // A click on the surface must not hide it.
    QTest::mouseClick(surface.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::qWait(qvtest::scaled(50));
    QVERIFY(surface.isVisible());

    // A user's window shown after it stays above it, also after a peek,
    // which gives the surface a new X window on the way back (no window
    // manager stacks it here).
    QWidget user;
    user.setGeometry(100, 100, 300, 200);
    user.show();
    QVERIFY(QTest::qWaitForWindowExposed(&user, qvtest::scaled(5000)));
    // True only when both windows appear in the X stacking list and the surface comes before the
    // user's window.
    const auto surfaceBelowUser = [&] {
        const QList<quintptr> stack = platform::testing::x11Stacking();
        const qsizetype s = stack.indexOf(surface.windowHandle()->winId());
        const qsizetype u = stack.indexOf(user.windowHandle()->winId());
        return s >= 0 && u >= 0 && s < u;
    };
    QTRY_VERIFY(surfaceBelowUser());
    backend->setPeek(&surface, true);
    QVERIFY(QTest::qWaitForWindowExposed(&surface, qvtest::scaled(5000)));
    QTRY_VERIFY(!surfaceBelowUser());
    backend->setPeek(&surface, false);
    QVERIFY(QTest::qWaitForWindowExposed(&surface, qvtest::scaled(5000)));
    // The stays-on-bottom flag is set again after peeking ends.
    QVERIFY(surface.windowFlags() & Qt::WindowStaysOnBottomHint);
    QTRY_VERIFY(surfaceBelowUser());
}

// Another program's desktop window (a desktop that draws its own icons and
// wallpaper) mapped after the surface, as at a login, under a window manager
// that stacks the newest desktop window on top: the surface comes back above it.
void TestX11Surfaces::staysAboveADesktopMappedLater()
{
    // The test needs openbox as the window manager and xprop to read and set properties; without
    // either it skips.
    for (const char* name : {"openbox", "xprop"}) {
        if (QStandardPaths::findExecutable(QLatin1String(name)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + QLatin1String(name)));
    }
    // As its package installs it: its configuration from the system's folders.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_CONFIG_DIRS"));
    env.remove(QStringLiteral("XDG_DATA_DIRS"));
    QProcess manager;
    manager.setProcessEnvironment(env);
    manager.start(QStandardPaths::findExecutable(QStringLiteral("openbox")), {});
    QVERIFY(manager.waitForStarted());
    // The guard ends openbox even when a check fails partway.
    const auto endManager = qScopeGuard([&manager] {
        manager.terminate();
        manager.waitForFinished(10000);
    });
    // A running manager is known by the root window's _NET_SUPPORTING_WM_CHECK property.
    QTRY_VERIFY_WITH_TIMEOUT(
        tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QLatin1String("window id")),
        20000);

    QWidget surface;
    surface.setGeometry(0, 0, 400, 300);
    // winId() creates the native window, so windowHandle() is non-null for setDesktopLayer().
    surface.winId();
    platform::setDesktopLayer(surface.windowHandle(), true);
    // Shown as the manager starts, as at a login: openbox may drop this
    // first map request, and the surface must appear all the same.
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface, qvtest::scaled(5000)));

    QWidget other;
    other.setGeometry(0, 0, 400, 300);
    const QString otherId = QString::number(other.winId());
    // The other window is marked as a desktop window through xprop before it is mapped.
    QCOMPARE(QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("xprop")),
                                {QStringLiteral("-id"), otherId, QStringLiteral("-f"),
                                 QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("32a"), QStringLiteral("-set"),
                                 QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("_NET_WM_WINDOW_TYPE_DESKTOP")}),
             0);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    const QString surfaceId = QString::number(surface.winId());
    QTRY_VERIFY_WITH_TIMEOUT(clientStacking().contains(otherId), 10000);
    // The stacking list runs bottom first, so a higher index means the surface sits above the
    // other desktop window.
    QTRY_VERIFY_WITH_TIMEOUT(clientStacking().indexOf(surfaceId) > clientStacking().indexOf(otherId), 10000);
}

// KWin paints a desktop-type window opaque over black, whatever its alpha:
// there the surface keeps only the below state, elsewhere both.
void TestX11Surfaces::desktopTypeUnlessKWin_data()
{
    QTest::addColumn<QByteArray>("manager");
    QTest::addColumn<bool>("desktopType");
    QTest::newRow("xfwm4") << QByteArray("Xfwm4") << true;
    QTest::newRow("openbox") << QByteArray("Openbox") << true;
    QTest::newRow("KWin") << QByteArray("KWin") << false;
}

void TestX11Surfaces::desktopTypeUnlessKWin()
{
    QFETCH(QByteArray, manager);
    QFETCH(bool, desktopType);
    // Sets the name reported for the window manager; the guard clears it even if a check fails.
    platform::testing::setX11ManagerName(manager);
    const auto noManager = qScopeGuard([] { platform::testing::setX11ManagerName(QByteArray()); });
    QWidget surface;
    surface.setAttribute(Qt::WA_TranslucentBackground);
    surface.setGeometry(0, 0, 400, 300);
    surface.winId();
    platform::setDesktopLayer(surface.windowHandle(), true);
    const QStringList types = platform::testing::x11WindowTypes(surface.windowHandle());
    // The desktop type is first, and present exactly once, only where expected; under KWin it is
    // absent. Below and skip-taskbar states are required in every row.
    QCOMPARE(types.value(0) == QLatin1String("_NET_WM_WINDOW_TYPE_DESKTOP"), desktopType);
    QVERIFY(!desktopType || types.count(QStringLiteral("_NET_WM_WINDOW_TYPE_DESKTOP")) == 1);
    QVERIFY(desktopType || !types.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DESKTOP")));
    const QStringList states = platform::testing::x11WindowStates(surface.windowHandle());
    QVERIFY2(states.contains(QStringLiteral("_NET_WM_STATE_BELOW")), qPrintable(states.join(u' ')));
    QVERIFY(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
}

// A session that names no desktop (a plain startx): the desktop program on
// the screen tells which desktop runs, else the window manager's name.
void TestX11Surfaces::desktopToldByTheScreen_data()
{
    // An empty session name unsets XDG_CURRENT_DESKTOP, so the id must come from the desktop
    // program or the manager's name.
    QTest::addColumn<QByteArray>("session");  // XDG_CURRENT_DESKTOP
    QTest::addColumn<QByteArray>("manager");
    QTest::addColumn<QByteArray>("program");  // the desktop window's class
    QTest::addColumn<QString>("id");
    QTest::newRow("xfwm4") << QByteArray() << QByteArray("Xfwm4") << QByteArray() << "xfce";
    QTest::newRow("GNOME Shell") << QByteArray() << QByteArray("GNOME Shell") << QByteArray() << "gnome";
    QTest::newRow("muffin") << QByteArray() << QByteArray("Mutter (Muffin)") << QByteArray() << "cinnamon";
    QTest::newRow("marco") << QByteArray() << QByteArray("Marco") << QByteArray() << "mate";
    QTest::newRow("openbox with xfdesktop") << QByteArray() << QByteArray("Openbox") << QByteArray("xfdesktop") << "xfce";
    QTest::newRow("openbox with nemo-desktop") << QByteArray() << QByteArray("Openbox") << QByteArray("nemo-desktop")
                                               << "cinnamon";
    QTest::newRow("openbox with caja") << QByteArray() << QByteArray("Openbox") << QByteArray("caja") << "mate";
    QTest::newRow("KWin with plasmashell") << QByteArray() << QByteArray("KWin") << QByteArray("plasmashell")
                                           << "plasma";
    QTest::newRow("KWin with xfdesktop") << QByteArray() << QByteArray("KWin") << QByteArray("xfdesktop") << "xfce";
    // KWin alone draws no icons; nor does another program's desktop window.
    QTest::newRow("KWin alone") << QByteArray() << QByteArray("KWin") << QByteArray() << "windows";
    QTest::newRow("openbox with another program") << QByteArray() << QByteArray("Openbox") << QByteArray("feh")
                                                  << "windows";
    QTest::newRow("no window manager") << QByteArray() << QByteArray() << QByteArray() << "windows";
    QTest::newRow("an unknown session") << QByteArray("openbox") << QByteArray("Xfwm4") << QByteArray() << "xfce";
    // What the session says comes first.
    QTest::newRow("the session says") << QByteArray("XFCE") << QByteArray("KWin") << QByteArray("plasmashell")
                                      << "xfce";
}

void TestX11Surfaces::desktopToldByTheScreen()
{
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, manager);
    QFETCH(QByteArray, program);
    QFETCH(QString, id);
    platform::testing::setX11ManagerName(manager);
    platform::testing::setX11DesktopProgram(program);
    if (session.isEmpty())
        qunsetenv("XDG_CURRENT_DESKTOP");
    else
        qputenv("XDG_CURRENT_DESKTOP", session);
    // Resets the session variable and both faked values even when the comparison fails.
    const auto restore = qScopeGuard([] {
        qunsetenv("XDG_CURRENT_DESKTOP");
        platform::testing::setX11ManagerName(QByteArray());
        platform::testing::setX11DesktopProgram(QByteArray());
    });
    QCOMPARE(NativeDesktop::detect()->id(), id);
}

void TestX11Surfaces::panelsAtTheEdges_data()
{
    // Strut values follow the EWMH order: left, right, top, bottom, then start and end pairs for
    // each edge. The screen is 1600x1000, as given to xvfb-run. The top panel spans x 0 to 1599
    // and keeps 40 at the top. The bottom panel at x 1600 to 2599 lies on no part of this screen,
    // so it keeps nothing. Right 36 and bottom 30 give QMargins(0, 0, 36, 30).
    QTest::addColumn<bool>("manager");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("strut");
    QTest::addColumn<QMargins>("margins");
    QTest::newRow("top panel") << false << "_NET_WM_STRUT_PARTIAL" << "0, 0, 40, 0, 0, 0, 0, 0, 0, 1599, 0, 0"
                               << QMargins(0, 40, 0, 0);
    QTest::newRow("left dock, older strut") << false << "_NET_WM_STRUT" << "48, 0, 0, 0" << QMargins(48, 0, 0, 0);
    QTest::newRow("bottom panel of another screen")
        << false << "_NET_WM_STRUT_PARTIAL" << "0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 1600, 2599" << QMargins();
    QTest::newRow("bottom and right under openbox")
        << true << "_NET_WM_STRUT_PARTIAL" << "0, 36, 0, 30, 0, 0, 0, 999, 0, 0, 0, 1599" << QMargins(0, 0, 36, 30);
}

// A panel (Xfce's, a dock) keeps room at a screen's edges: its strut says
// how much, and the window manager's work area says it once more.
void TestX11Surfaces::panelsAtTheEdges()
{
    QFETCH(bool, manager);
    QFETCH(QString, property);
    QFETCH(QString, strut);
    QFETCH(QMargins, margins);
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()
        || (manager && QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()))
        QSKIP("not installed: xprop, openbox");
    QProcess wm;
    // The guard stops openbox only if it was started.
    const auto endManager = qScopeGuard([&wm] {
        if (wm.state() == QProcess::NotRunning)
            return;
        wm.terminate();
        wm.waitForFinished(10000);
    });
    if (manager) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_CONFIG_DIRS"));
        env.remove(QStringLiteral("XDG_DATA_DIRS"));
        wm.setProcessEnvironment(env);
        wm.start(QStandardPaths::findExecutable(QStringLiteral("openbox")), {});
        QVERIFY(wm.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QLatin1String("window id")),
            qvtest::scaled(20000));
    }
    const std::unique_ptr<NativeDesktop> desktop = NativeDesktop::detect();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Before any panel exists, there are no margins.
    QCOMPARE(desktop->panelMargins(screen), QMargins());

    QWidget panel(nullptr, Qt::FramelessWindowHint);
    panel.setGeometry(0, 0, 200, 40);
    // winId() creates the X window so xprop can set its properties before it is mapped.
    const QString id = QString::number(panel.winId());
    // Runs xprop on the panel window and returns its exit code; 0 means the property was set.
    const auto xprop = [&id](const QString& name, const QString& format, const QString& value) {
        return QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("xprop")),
                                 {QStringLiteral("-id"), id, QStringLiteral("-f"), name, format,
                                  QStringLiteral("-set"), name, value});
    };
    QCOMPARE(xprop(QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("32a"),
                   QStringLiteral("_NET_WM_WINDOW_TYPE_DOCK")),
             0);
    // Format 32c writes the strut as 32-bit cardinals.
    QCOMPARE(xprop(property, QStringLiteral("32c"), strut), 0);
    // Not shown, it keeps nothing.
    QCOMPARE(desktop->panelMargins(screen), QMargins());
    panel.show();
    // Mapped by the server, or by the manager once it took the window in.
    QTRY_COMPARE_WITH_TIMEOUT(desktop->panelMargins(screen), margins, qvtest::scaled(20000));
    // With right 36 and bottom 30 on 1600x1000, the work area is 1600 minus 36 by 1000 minus 30,
    // which is 1564 by 970.
    if (manager)  // the manager's work area leaves the panels out too
        QVERIFY(tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")})
                    .contains(QLatin1String("0, 0, 1564, 970")));
}

int main(int argc, char* argv[])
{
    // Once: run again under a private X server; without one the tests skip.
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The screen argument gives the 1600x1000 size that the panel rows depend on.
    qvtest::rerunUnder("QV_UNDER_XVFB", QStringLiteral("xvfb-run"),
                       {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24")},
                       argc, argv);
    // With QV_UNDER_XVFB unset, the offscreen platform lets QApplication start with no X server,
    // and init() skips each test.
    if (qgetenv("QV_UNDER_XVFB").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qvtest::TestHome home;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestX11Surfaces tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_x11surfaces.moc"
