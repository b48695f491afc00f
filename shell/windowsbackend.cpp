#include "shell/windowsbackend.h"

#include "platform/base/desktopview.h"
#include "platform/base/process.h"
#include "platform/desktoplayer.h"
#include "platform/nativemessage.h"
#include "platform/nativewindows.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <cmath>

namespace qv {

namespace {

constexpr int kCheckInterval = 2000;

// A click into a surface embedded in the shell's desktop window (which
// belongs to another process) gives that surface keyboard focus. A child of
// the application: it goes, and leaves the filter list, with it.
class FocusOnClick : public QObject, public QAbstractNativeEventFilter {
public:
    explicit FocusOnClick(QCoreApplication* app) : QObject(app) { app->installNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        // Under X11 every X event passes here too, and other stand-in
        // messages share the event type: look at the id before casting.
        if (eventType != platform::kNativeEventType || !message)
            return false;
        const auto* msg = static_cast<const platform::NativeMessage*>(message);
        switch (msg->kind) {
        case platform::NativeMessage::LeftButtonDown:
        case platform::NativeMessage::LeftButtonUp:
        case platform::NativeMessage::RightButtonDown:
        case platform::NativeMessage::MiddleButtonDown:
            break;
        default:
            return false;
        }
        const platform::WindowId root = platform::rootWindow(msg->window);
        if (root == 0 || platform::windowProcess(root) == platform::currentProcessId())
            return false;
        if (platform::attachInput(root, true)) {
            platform::setFocusWindow(msg->window);
            platform::attachInput(root, false);
        }
        return false;
    }
};

// Menus of an embedded surface would open behind the active window. A child
// of the application, as above.
class MenusToForeground : public QObject {
public:
    explicit MenusToForeground(QCoreApplication* app) : QObject(app) { app->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* menu = qobject_cast<QMenu*>(watched);
            if (menu && menu->isWindow() && menu->windowHandle())
                platform::setForegroundWindow(platform::windowHandle(menu->windowHandle()));
        }
        return false;
    }
};

QScreen* orPrimary(QScreen* screen)
{
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

platform::WindowId winshell::defView()
{
    return platform::desktopView();
}

WindowsBackend::WindowsBackend() = default;

WindowsBackend::~WindowsBackend()
{
    delete m_checkTimer.data();
    delete m_host.data();
}

QString WindowsBackend::name() const
{
    return QStringLiteral("windows");
}

QWindow* WindowsBackend::host()
{
    const platform::WindowId handle = winshell::defView();
    if (handle == 0)
        return nullptr;
    if (m_host && handle == m_hostHandle)
        return m_host;
    delete m_host.data();
    m_host = platform::foreignWindow(handle);
    m_hostHandle = handle;
    return m_host;
}

void WindowsBackend::prepare(QWidget* surface, QScreen* screen)
{
    // Once per application, however many backends come and go.
    static QPointer<FocusOnClick> focus;
    if (!focus) {
        focus = new FocusOnClick(qApp);
        new MenusToForeground(qApp);
    }
    if (!m_checkTimer) {
        m_checkTimer = new QTimer(qApp);
        m_checkTimer->setInterval(kCheckInterval);
        QObject::connect(m_checkTimer, &QTimer::timeout, m_checkTimer, [this] { checkHost(); });
        m_checkTimer->start();
    }

    bool known = false;
    for (Placed& entry : m_placed) {
        if (entry.surface == surface) {
            entry.screen = screen;
            known = true;
        }
    }
    if (!known)
        m_placed.append(Placed{surface, screen});
    m_placed.removeIf([](const Placed& entry) { return entry.surface.isNull(); });

    // The flags are set once, before the native window is made: under X11 a
    // change of the stay-on-bottom hint makes the window anew at its show.
    QWindow* hostWindow = host();
    surface->setWindowFlags(hostWindow ? Qt::Tool | Qt::FramelessWindowHint
                                       : Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    surface->winId();
    QWindow* window = surface->windowHandle();
    if (screen)
        window->setScreen(screen);

    if (hostWindow) {
        platform::setWindowParent(window, platform::foreignWindowId(hostWindow));
    } else {
        // The hint alone keeps nothing at the bottom under X11 without a
        // window manager, nor under one that lifts a focused full-screen
        // frameless window.
        platform::setDesktopLayer(window, true);
    }
    place(surface, screen);
}

void WindowsBackend::afterShow(QWidget* surface, QScreen* screen)
{
    // Under X11 the show() after prepare may have made the native window anew
    // (it does when the stay-on-top or -bottom hint changed, as after peek):
    // the new window is a top-level one in the tree. A surface that prepare
    // embedded carries neither hint; it goes back into the desktop view.
    QWindow* window = surface->windowHandle();
    if (window && !(surface->windowFlags() & (Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint))) {
        const platform::WindowId id = platform::windowHandle(window);
        QWindow* hostWindow = platform::parentWindow(id) == 0 ? host() : nullptr;
        if (hostWindow)
            platform::setWindowParent(window, platform::foreignWindowId(hostWindow));
    }
    place(surface, screen);
    if (window)
        platform::raiseWindow(platform::windowHandle(window));
}

void WindowsBackend::place(QWidget* surface, QScreen* screen)
{
    QWindow* window = surface->windowHandle();
    if (window && platform::parentWindow(platform::knownWindowHandle(window)) != 0) {
        placeOnMonitor(surface, screen);
        return;
    }
    if (QScreen* s = orPrimary(screen))
        surface->setGeometry(s->availableGeometry());
}

void WindowsBackend::placeOnMonitor(QWidget* surface, QScreen* screen)
{
    QScreen* s = orPrimary(screen);
    if (!s)
        return;
    platform::Monitor monitor;
    if (!platform::monitorFromPoint(s->geometry().topLeft() + QPoint(1, 1), &monitor))
        return;
    platform::Rect hostRect;
    if (!platform::windowRect(m_hostHandle, &hostRect))
        return;
    m_hostRect = hostRect;

    // Physical pixels relative to the host, then logical ones for Qt; the
    // native window still gets the exact physical rectangle.
    const std::int32_t x = monitor.work.left - hostRect.left;
    const std::int32_t y = monitor.work.top - hostRect.top;
    const std::int32_t width = monitor.work.right - monitor.work.left;
    const std::int32_t height = monitor.work.bottom - monitor.work.top;
    const double ratio = s->devicePixelRatio();
    const auto logical = [ratio](std::int32_t v) { return int(std::lround(v / ratio)); };
    surface->setGeometry(logical(x), logical(y), logical(width), logical(height));
    platform::setWindowPos(platform::windowHandle(surface->windowHandle()), x, y, width, height);
}

void WindowsBackend::checkHost()
{
    if (m_hostHandle == 0)
        return;
    const bool alive = platform::windowExists(m_hostHandle);
    if (!alive && (platform::desktopWindow() == 0 || winshell::defView() == 0))
        return;  // wait for the shell's new desktop

    QList<Placed> stale;
    for (const Placed& entry : m_placed) {
        if (!entry.surface || !entry.surface->windowHandle())
            continue;
        QWindow* window = entry.surface->windowHandle();
        const bool dead = window->handle()
            ? !platform::windowExists(platform::knownWindowHandle(window))
            : entry.surface->isVisible();
        if (dead || !alive)
            stale.append(entry);
    }

    if (!stale.isEmpty()) {
        if (!alive)
            m_hostHandle = 0;
        for (const Placed& entry : stale) {
            if (!entry.surface || !entry.surface->windowHandle())
                continue;
            // Hidden first, so that the widget knows it is not shown and the
            // show below takes effect on the new native window.
            entry.surface->hide();
            QWindow* window = entry.surface->windowHandle();
            platform::setWindowParent(window, 0);
            platform::recreateNativeWindow(window);
        }
        for (const Placed& entry : stale) {
            if (!entry.surface)
                continue;
            QScreen* screen = orPrimary(entry.screen);
            prepare(entry.surface, screen);
            entry.surface->show();
            afterShow(entry.surface, screen);
        }
        return;
    }

    platform::Rect rect;
    if (!platform::windowRect(m_hostHandle, &rect) || rect == m_hostRect)
        return;
    const QList<Placed> entries = m_placed;
    for (const Placed& entry : entries) {
        if (entry.surface && entry.screen)
            place(entry.surface, entry.screen);
    }
}

bool WindowsBackend::compositorSizesSurface() const
{
    return false;
}

void WindowsBackend::setPeek(QWidget* surface, bool on)
{
    QWindow* window = surface->windowHandle();
    if (!window)
        return;
    QScreen* screen = window->screen();
    if (on) {
        platform::setWindowParent(window, 0);
        surface->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        if (screen)
            surface->setGeometry(screen->availableGeometry());
        surface->show();
        // Under X11 that show made the native window anew: the tree learns
        // it now, as a top-level window, or the host check would take the
        // surface for dead and embed it again.
        platform::windowHandle(surface->windowHandle());
        surface->raise();
        surface->activateWindow();
        return;
    }
    screen = orPrimary(screen);
    // A window manager may have taken the top-most window covering the
    // screen for a maximised one (KWin does); Qt would carry that state
    // over to the surface's next native window.
    surface->setWindowState(surface->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    prepare(surface, screen);
    surface->show();
    afterShow(surface, screen);
}

}  // namespace qv
