// The desktop embedding backend on the simulated shell: two screens, "A"
// (1280 x 720 at ratio 1.5) and "B" (1000 x 600 at ratio 2), with monitors
// in physical pixels as the window functions report them. As under Windows,
// each screen's origin is its physical origin (B starts at 1920).
//
// Run as tst_windowsbackendx11 (QT_QPA_PLATFORM=xcb), the peek and X11 cases run
// again on a private X server under xvfb-run, whose one screen is 1600 x 1000
// at ratio 1 with a work area of 1600 x 960: there Qt makes a surface's native
// window anew when its stay-on-top or -bottom hint changes. Without xvfb-run
// they skip.
#include "platform/testing/desktopshell.h"
#include "platform/base/monitors.h"
#include "platform/nativemessage.h"
#include "platform/inputshape.h"
#include "platform/nativewindows.h"
#include "platform/testing/x11window.h"
#include "shell/windowsbackend.h"
#include "tests/common/namedscreens.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"
#include "tests/common/timers.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace qv;
using namespace qv::platform;
using namespace qv::platform::testing;
using qvtest::screenNamed;

Q_DECLARE_METATYPE(qv::platform::testing::DesktopShape)
Q_DECLARE_METATYPE(qv::platform::NativeMessage::Kind)

namespace {

const Rect kDesktop{0, 0, 3920, 1200};
const QRect kXvfbScreen(0, 0, 1600, 1000);

// Where a peek case runs: the screen, the desktop window over it and the
// surface's logical geometry once embedded over the screen's work area.
struct PeekSetup {
    QScreen* screen = nullptr;
    Rect desktop;
    QRect embedded;
};

PeekSetup peekSetup()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return {QGuiApplication::primaryScreen(), Rect{0, 0, 1600, 1000}, QRect(0, 0, 1600, 960)};
    // Work area 2000 x 1150 physical at ratio 2.
    return {screenNamed("B"), kDesktop, QRect(960, 0, 1000, 575)};
}

WindowId handleOf(QWidget* w)
{
    return knownWindowHandle(w->windowHandle());
}

Rect nativeRect(QWidget* w)
{
    Rect r;
    windowRect(handleOf(w), &r);
    return r;
}

std::unique_ptr<QWidget> newSurface()
{
    auto w = std::make_unique<QWidget>();
    w->setWindowFlags(Qt::FramelessWindowHint);
    return w;
}

// Prepares, shows and finishes a surface as the controller does.
void showOn(WindowsBackend& backend, QWidget* surface, QScreen* screen)
{
    backend.prepare(surface, screen);
    surface->show();
    backend.afterShow(surface, screen);
}

int checkTimers()
{
    return qvtest::activeTimers(qApp, 2000);
}

bool deliver(const QByteArray& type, NativeMessage::Kind kind, WindowId window)
{
    NativeMessage message;
    message.kind = kind;
    message.window = window;
    qintptr result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent(type, &message, &result);
}

}  // namespace

class TestWindowsBackend : public QObject {
    Q_OBJECT
public:
    explicit TestWindowsBackend(bool x11)
        : m_x11(x11)
    {
    }

private slots:
    void init();
    void cleanup() { endDesktopShell(); }

    void embedsIntoTheDesktopView_data();
    void embedsIntoTheDesktopView();
    void placementRoundsHalvesAwayFromZero_data();
    void placementRoundsHalvesAwayFromZero();
    void keepsOneEntryPerSurface();
    void checkTimerLivesWithTheBackend();
    void reembedsAfterShellRestart();
    void replacesWhenTheHostMoves();
    void peekDetachesAndReturns();
    void staysBelowWindowsUnderX11();
    void clickGivesFocus_data();
    void clickGivesFocus();
    void otherMessagesAreLeftAlone();
    void menusComeToTheForeground();

private:
    bool m_x11 = false;
};

void TestWindowsBackend::init()
{
    endDesktopShell();
    if (m_x11) {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("xvfb-run is not installed: no X server to show real windows");
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kXvfbScreen);
        QVERIFY(setMonitors({{Rect{0, 0, 1600, 1000}, Rect{0, 0, 1600, 960}, true}}));
        return;
    }
    QVERIFY(setMonitors({
        {Rect{0, 0, 1920, 1080}, Rect{0, 0, 1920, 1040}, true},
        {Rect{1920, 0, 3920, 1200}, Rect{1920, 0, 3920, 1150}, false},
    }));
    QVERIFY(screenNamed("A") && screenNamed("B"));
}

void TestWindowsBackend::embedsIntoTheDesktopView_data()
{
    QTest::addColumn<DesktopShape>("shape");
    QTest::addColumn<bool>("embedded");
    QTest::newRow("view under desktop window") << DesktopShape::ViewUnderDesktop << true;
    QTest::newRow("view under another window") << DesktopShape::ViewUnderWorker << true;
    QTest::newRow("icon list missing") << DesktopShape::NoIconList << true;
    QTest::newRow("no desktop window") << DesktopShape::NoDesktopWindow << false;
}

void TestWindowsBackend::embedsIntoTheDesktopView()
{
    QFETCH(DesktopShape, shape);
    QFETCH(bool, embedded);
    const ShellWindows shell = startDesktopShell(shape, kDesktop, 4242);
    WindowsBackend backend;
    QCOMPARE(backend.name(), QStringLiteral("windows"));
    QVERIFY(!backend.compositorSizesSurface());
    auto surface = newSurface();
    QScreen* a = screenNamed("A");
    showOn(backend, surface.get(), a);

    QCOMPARE(surface->windowHandle()->screen(), a);
    if (!embedded) {
        QCOMPARE(backend.host(), static_cast<QWindow*>(nullptr));
        QCOMPARE(surface->windowFlags(),
                 Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
        QCOMPARE(parentWindow(handleOf(surface.get())), WindowId(0));
        QCOMPARE(surface->geometry(), a->availableGeometry());
        return;
    }
    QCOMPARE(foreignWindowId(backend.host()), shell.view);
    QCOMPARE(surface->windowFlags(), Qt::Tool | Qt::FramelessWindowHint);
    QCOMPARE(parentWindow(handleOf(surface.get())), shell.view);
    // Work area 1920 x 1040 physical at ratio 1.5.
    QCOMPARE(surface->geometry(), QRect(0, 0, 1280, 693));
    QCOMPARE(nativeRect(surface.get()), (Rect{0, 0, 1920, 1040}));
    // Above the icon list.
    QCOMPARE(childWindows(shell.view).front(), handleOf(surface.get()));
}

void TestWindowsBackend::placementRoundsHalvesAwayFromZero_data()
{
    QTest::addColumn<int>("hostLeft");
    QTest::addColumn<int>("x");
    // Screen B starts at physical 1920 and has ratio 2.
    QTest::newRow("+3 physical") << 1917 << 2;
    QTest::newRow("-3 physical") << 1923 << -2;
    QTest::newRow("+4 physical") << 1916 << 2;
    QTest::newRow("+1 physical") << 1919 << 1;
}

void TestWindowsBackend::placementRoundsHalvesAwayFromZero()
{
    QFETCH(int, hostLeft);
    QFETCH(int, x);
    startDesktopShell(DesktopShape::ViewUnderDesktop, Rect{hostLeft, 0, 3920, 1200});
    WindowsBackend backend;
    auto surface = newSurface();
    showOn(backend, surface.get(), screenNamed("B"));
    QCOMPARE(surface->geometry(), QRect(x, 0, 1000, 575));
    const Rect native = nativeRect(surface.get());
    QCOMPARE(native.left, 1920);  // exactly the work area, whatever the rounding
    QCOMPARE(native.width(), 2000);
    QCOMPARE(native.height(), 1150);
}

void TestWindowsBackend::keepsOneEntryPerSurface()
{
    startDesktopShell(DesktopShape::ViewUnderDesktop, kDesktop);
    WindowsBackend backend;
    auto first = newSurface();
    auto second = newSurface();
    backend.prepare(first.get(), screenNamed("A"));
    backend.prepare(second.get(), screenNamed("A"));
    backend.prepare(first.get(), screenNamed("B"));
    QCOMPARE(backend.placed().size(), 2);
    QCOMPARE(backend.placed().at(0).surface.data(), first.get());
    QCOMPARE(backend.placed().at(0).screen.data(), screenNamed("B"));

    // A deleted surface is skipped by the host check and dropped at the
    // next preparation.
    second.reset();
    QCOMPARE(backend.placed().size(), 2);
    backend.checkHost();
    backend.prepare(first.get(), screenNamed("A"));
    QCOMPARE(backend.placed().size(), 1);
}

void TestWindowsBackend::checkTimerLivesWithTheBackend()
{
    startDesktopShell(DesktopShape::ViewUnderDesktop, kDesktop);
    const int before = checkTimers();
    auto surface = newSurface();
    {
        WindowsBackend backend;
        QCOMPARE(checkTimers(), before);
        backend.prepare(surface.get(), screenNamed("A"));
        backend.prepare(surface.get(), screenNamed("A"));
        QCOMPARE(checkTimers(), before + 1);
    }
    QCOMPARE(checkTimers(), before);
}

void TestWindowsBackend::reembedsAfterShellRestart()
{
    startDesktopShell(DesktopShape::ViewUnderDesktop, kDesktop, 4242);
    WindowsBackend backend;
    auto onA = newSurface();
    auto hidden = newSurface();
    auto noScreen = newSurface();
    showOn(backend, onA.get(), screenNamed("A"));
    showOn(backend, hidden.get(), screenNamed("B"));
    hidden->hide();
    showOn(backend, noScreen.get(), nullptr);
    const WindowId oldSurface = handleOf(onA.get());

    // The shell ends: nothing happens until it has a new desktop view.
    endDesktopShell();
    QVERIFY(!windowExists(oldSurface));
    backend.checkHost();
    QVERIFY(onA->isVisible());
    QVERIFY(!hidden->isVisible());

    const ShellWindows shell = startDesktopShell(DesktopShape::ViewUnderWorker, kDesktop, 4343);
    backend.checkHost();
    for (QWidget* w : {onA.get(), hidden.get(), noScreen.get()}) {
        QVERIFY(w->isVisible());
        QCOMPARE(parentWindow(handleOf(w)), shell.view);
    }
    QVERIFY(handleOf(onA.get()) != oldSurface);
    QCOMPARE(hidden->geometry(), QRect(960, 0, 1000, 575));
    QCOMPARE(nativeRect(hidden.get()).left, 1920);
    // The surface without a screen went to the primary one.
    QCOMPARE(backend.placed().at(2).screen.data(), QGuiApplication::primaryScreen());
    QCOMPARE(nativeRect(noScreen.get()).width(), 1920);

    // Settled: the next check changes nothing.
    const WindowId settled = handleOf(onA.get());
    backend.checkHost();
    QCOMPARE(handleOf(onA.get()), settled);
}

void TestWindowsBackend::replacesWhenTheHostMoves()
{
    const ShellWindows shell = startDesktopShell(DesktopShape::ViewUnderDesktop, kDesktop);
    WindowsBackend backend;
    auto surface = newSurface();
    showOn(backend, surface.get(), screenNamed("B"));
    QCOMPARE(surface->geometry().x(), 960);  // 1920 physical at ratio 2
    QVERIFY(setWindowPos(shell.progman, 1916, 0, 2004, 1200));
    backend.checkHost();
    QCOMPARE(surface->geometry().x(), 2);
    QCOMPARE(nativeRect(surface.get()).left, 1920);
}

void TestWindowsBackend::peekDetachesAndReturns()
{
    const PeekSetup setup = peekSetup();
    const ShellWindows shell = startDesktopShell(DesktopShape::ViewUnderDesktop, setup.desktop);
    WindowsBackend backend;
    auto surface = newSurface();
    showOn(backend, surface.get(), setup.screen);
    QTRY_COMPARE(surface->geometry(), setup.embedded);

    backend.setPeek(surface.get(), true);
    // The tree knows the window that is shown now, as a top-level window.
    QVERIFY(handleOf(surface.get()) != 0);
    QCOMPARE(parentWindow(handleOf(surface.get())), WindowId(0));
    QCOMPARE(surface->windowFlags(),
             Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QTRY_COMPARE(surface->geometry(), setup.screen->availableGeometry());
    QVERIFY(surface->isVisible());
    QCOMPARE(backend.placed().size(), 1);
    // While the shell lives, the host check leaves a peeking surface alone.
    backend.checkHost();
    QCOMPARE(surface->windowFlags(),
             Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    backend.setPeek(surface.get(), false);
    QCOMPARE(parentWindow(handleOf(surface.get())), shell.view);
    QCOMPARE(surface->windowFlags(), Qt::Tool | Qt::FramelessWindowHint);
    QTRY_COMPARE(surface->geometry(), setup.embedded);
    QCOMPARE(childWindows(shell.view).front(), handleOf(surface.get()));
    // Settled: the host check changes nothing.
    const WindowId settled = handleOf(surface.get());
    backend.checkHost();
    QCOMPARE(handleOf(surface.get()), settled);

    // The shell restarts while peek is on: the surface is embedded again.
    backend.setPeek(surface.get(), true);
    endDesktopShell();
    const ShellWindows next = startDesktopShell(DesktopShape::ViewUnderDesktop, setup.desktop);
    backend.checkHost();
    QCOMPARE(parentWindow(handleOf(surface.get())), next.view);
    QCOMPARE(surface->windowFlags(), Qt::Tool | Qt::FramelessWindowHint);
    QTRY_COMPARE(surface->geometry(), setup.embedded);
    QVERIFY(surface->isVisible());
}

void TestWindowsBackend::staysBelowWindowsUnderX11()
{
    // Xvfb runs no window manager: the state is read from the property that
    // the program writes when none answers its requests, and the program
    // stacks the window itself.
    if (!m_x11)
        QSKIP("only under X11");
    const PeekSetup setup = peekSetup();
    startDesktopShell(DesktopShape::ViewUnderDesktop, setup.desktop);
    WindowsBackend backend;
    auto surface = newSurface();
    showOn(backend, surface.get(), setup.screen);
    QVERIFY(QTest::qWaitForWindowExposed(surface.get(), qvtest::scaled(5000)));
    const QRegion shape(10, 20, 300, 40);
    QVERIFY(setInputShape(surface->windowHandle(), shape));

    const QStringList embedded{"_NET_WM_STATE_BELOW", "_NET_WM_STATE_SKIP_TASKBAR",
                               "_NET_WM_STATE_SKIP_PAGER"};
    // A user's window, shown after the surface.
    QWidget user;
    user.setGeometry(100, 100, 300, 200);
    user.show();
    QVERIFY(QTest::qWaitForWindowExposed(&user, qvtest::scaled(5000)));
    const auto isBelowUser = [&] {
        const QList<quintptr> stack = x11Stacking();
        return stack.indexOf(surface->windowHandle()->winId()) < stack.indexOf(user.windowHandle()->winId());
    };
    const auto isEmbedded = [&] {
        const QStringList states = x11WindowStates(surface->windowHandle());
        return std::all_of(embedded.begin(), embedded.end(),
                           [&](const QString& s) { return states.contains(s); })
            && !states.contains("_NET_WM_STATE_ABOVE") && isBelowUser();
    };
    QVERIFY(isEmbedded());
    QCOMPARE(x11InputShape(surface->windowHandle()), shape);

    // Peek shows the surface above the others (under Qt 6.4 on a new X window).
    backend.setPeek(surface.get(), true);
    QVERIFY(QTest::qWaitForWindowExposed(surface.get(), qvtest::scaled(5000)));
    QTRY_VERIFY(x11WindowStates(surface->windowHandle()).contains("_NET_WM_STATE_ABOVE"));
    QVERIFY(!x11WindowStates(surface->windowHandle()).contains("_NET_WM_STATE_BELOW"));
    QTRY_VERIFY(!isBelowUser());

    // Back in the desktop view: below again, with its input shape, also on
    // an X window that Qt made anew inside show().
    backend.setPeek(surface.get(), false);
    QVERIFY(QTest::qWaitForWindowExposed(surface.get(), qvtest::scaled(5000)));
    QTRY_VERIFY(isEmbedded());
    QTRY_COMPARE(x11InputShape(surface->windowHandle()), shape);

    // The shell restarts: the surface gets a new native window and is
    // embedded into the new desktop view.
    const WId beforeRestart = surface->windowHandle()->winId();
    endDesktopShell();
    startDesktopShell(DesktopShape::ViewUnderDesktop, setup.desktop);
    backend.checkHost();
    QVERIFY(QTest::qWaitForWindowExposed(surface.get(), qvtest::scaled(5000)));
    QVERIFY(surface->windowHandle()->winId() != beforeRestart);
    QTRY_VERIFY(isEmbedded());
    QTRY_COMPARE(x11InputShape(surface->windowHandle()), shape);
}

void TestWindowsBackend::clickGivesFocus_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<NativeMessage::Kind>("message");
    QTest::addColumn<bool>("ownTopLevel");
    QTest::addColumn<bool>("focused");
    const QByteArray msg = kNativeEventType;
    QTest::newRow("left down") << msg << NativeMessage::LeftButtonDown << false << true;
    QTest::newRow("left up") << msg << NativeMessage::LeftButtonUp << false << true;
    QTest::newRow("right down") << msg << NativeMessage::RightButtonDown << false << true;
    QTest::newRow("middle down") << msg << NativeMessage::MiddleButtonDown << false << true;
    QTest::newRow("middle up") << msg << NativeMessage::MiddleButtonUp << false << false;
    QTest::newRow("double click") << msg << NativeMessage::LeftButtonDoubleClick << false << false;
    QTest::newRow("own top-level window") << msg << NativeMessage::LeftButtonDown << true << false;
    QTest::newRow("X11 event") << QByteArray("xcb_generic_event_t") << NativeMessage::LeftButtonDown << false << false;
}

void TestWindowsBackend::clickGivesFocus()
{
    QFETCH(QByteArray, type);
    QFETCH(NativeMessage::Kind, message);
    QFETCH(bool, ownTopLevel);
    QFETCH(bool, focused);
    // The shell belongs to another process.
    startDesktopShell(DesktopShape::ViewUnderDesktop, kDesktop, 4242);
    WindowsBackend backend;
    auto surface = newSurface();
    showOn(backend, surface.get(), screenNamed("A"));
    if (ownTopLevel)
        setWindowParent(handleOf(surface.get()), 0);
    setFocusWindow(0);

    QVERIFY(!deliver(type, message, handleOf(surface.get())));
    QCOMPARE(focusWindow(), focused ? handleOf(surface.get()) : WindowId(0));
}

void TestWindowsBackend::otherMessagesAreLeftAlone()
{
    // Hotkey and keyboard-hook messages share the event type.
    startDesktopShell(DesktopShape::ViewUnderDesktop, kDesktop, 4242);
    WindowsBackend backend;
    auto surface = newSurface();
    showOn(backend, surface.get(), screenNamed("A"));
    setFocusWindow(0);
    NativeMessage hotkey;
    hotkey.kind = NativeMessage::Hotkey;
    hotkey.hotkeyId = int(NativeMessage::LeftButtonDown);
    dispatchNativeMessage(hotkey);
    NativeMessage key;
    key.kind = NativeMessage::KeyboardHook;
    key.keyEvent.key = NativeMessage::LeftButtonDown;
    dispatchNativeMessage(key);
    QCOMPARE(focusWindow(), WindowId(0));
}

void TestWindowsBackend::menusComeToTheForeground()
{
    startDesktopShell(DesktopShape::ViewUnderDesktop, kDesktop);
    WindowsBackend backend;
    auto surface = newSurface();
    showOn(backend, surface.get(), screenNamed("A"));
    setForegroundWindow(handleOf(surface.get()));

    QWidget plain;
    plain.show();
    QCOMPARE(foregroundWindow(), handleOf(surface.get()));

    QMenu menu(surface.get());
    menu.addAction(QStringLiteral("x"));
    menu.popup(QPoint(10, 10));
    QVERIFY(menu.isVisible());
    QCOMPARE(foregroundWindow(), knownWindowHandle(menu.windowHandle()));
    QVERIFY(foregroundWindow() != 0);
}

int main(int argc, char* argv[])
{
    const bool x11 = qgetenv("QT_QPA_PLATFORM") == "xcb";
    if (x11) {
        qvtest::rerunUnder("QV_UNDER_XVFB", QStringLiteral("xvfb-run"),
                           {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24")},
                           argc, argv);
        if (qgetenv("QV_UNDER_XVFB").isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qvtest::TestHome home;
    if (!x11
        && !qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1.5}, {"B", 1920, 0, 1000, 600, 2}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestWindowsBackend tc(x11);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_windowsbackend.moc"
