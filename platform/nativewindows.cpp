/*
 * Maps Qt windows to ids in the window tree. windowHandle registers a window on first request and
 * keeps both the id and the native handle as dynamic properties, so a later call can tell whether
 * Qt replaced the native window. knownWindowHandle only reads those properties, and
 * setWindowParent and recreateNativeWindow build on both. foreignWindow wraps an existing tree id
 * in a bare QWindow that only carries the id.
 */
#include "platform/nativewindows.h"

#include "platform/desktoplayer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWindow>

#include <unistd.h>

namespace qv::platform {

namespace {

// A mismatch between the stored native handle and the current winId() means Qt made a new native
// window.
const char kIdProperty[] = "_qv_window_id";
const char kNativeProperty[] = "_qv_window_native";
const char kForeignProperty[] = "_qv_foreign_window";

WindowId storedId(const QObject* o, const char* name)
{
    return WindowId(o->property(name).toULongLong());
}

// Scales to physical pixels and turns width and height into right and bottom edges:
// QRect(10,20,100,50) at ratio 1.5 gives {15,30,165,105}.
Rect physical(const QRect& r, qreal ratio)
{
    const auto px = [ratio](int v) { return std::int32_t(qRound64(v * ratio)); };
    return Rect{px(r.left()), px(r.top()), px(r.left() + r.width()), px(r.top() + r.height())};
}

}  // namespace

WindowId windowHandle(QWindow* window)
{
    if (!window)
        return 0;
    const WId native = window->winId();
    const WindowId known = storedId(window, kIdProperty);
    // winId() creates the native window when there is none; the stored id is reused only while it
    // still belongs to that handle.
    if (known != 0 && window->property(kNativeProperty).toULongLong() == qulonglong(native))
        return known;
    if (known != 0)
        destroyWindow(known);  // it went with the old native window
    NewWindow w;
    w.className = window->metaObject()->className();
    w.title = window->title().toStdString();
    w.pid = long(::getpid());
    w.shown = window->isVisible();
    const QRect g = window->geometry();
    // The tree gets the logical geometry here, unscaled, unlike the screens in monitorFromPoint.
    w.rect = Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    const WindowId id = createWindow(w);
    window->setProperty(kIdProperty, qulonglong(id));
    window->setProperty(kNativeProperty, qulonglong(native));
    // A zero id means nothing was registered, so no removal is tied to the window's deletion.
    if (id != 0)
        QObject::connect(window, &QObject::destroyed, [id] { destroyWindow(id); });
    return id;
}

WindowId knownWindowHandle(const QWindow* window)
{
    if (!window || !window->handle())
        return 0;
    // A window whose native handle changed since registration reports 0 instead of a stale id.
    if (window->property(kNativeProperty).toULongLong() != qulonglong(window->winId()))
        return 0;
    return storedId(window, kIdProperty);
}

void setWindowParent(QWindow* window, WindowId parent)
{
    if (!window)
        return;
    // Only a real parent forces registration; clearing the parent of an unregistered window leaves
    // it unregistered.
    const WindowId id = parent != 0 ? windowHandle(window) : knownWindowHandle(window);
    if (id != 0)
        setWindowParent(id, parent);
    // The X11 layer follows the requested parent even when no id was obtained.
    setDesktopLayer(window, parent != 0);
}

void recreateNativeWindow(QWindow* window)
{
    if (!window)
        return;
    // Read before destroy() and create() replace the native window.
    const WindowId old = storedId(window, kIdProperty);
    window->destroy();
    window->create();
    if (old != 0)
        destroyWindow(old);
    // With both properties cleared, the next windowHandle registers the new native window under a
    // fresh id.
    window->setProperty(kIdProperty, QVariant());
    window->setProperty(kNativeProperty, QVariant());
}

QWindow* foreignWindow(WindowId id)
{
    if (id == 0 || !windowExists(id))
        return nullptr;
    // Unparented and never created natively; only the id property marks it as foreign, and the
    // caller deletes it.
    auto* wrapper = new QWindow;
    wrapper->setProperty(kForeignProperty, qulonglong(id));
    return wrapper;
}

WindowId foreignWindowId(const QWindow* wrapper)
{
    // Any window without the property, an ordinary one included, reads as 0.
    return wrapper ? storedId(wrapper, kForeignProperty) : 0;
}

bool monitorFromPoint(const QPoint& point, Monitor* monitor)
{
    if (qv::platform::monitorFromPoint(point.x(), point.y(), monitor))
        return true;
    // No simulated monitors: the real screens, in physical pixels.
    std::vector<Monitor> screens;
    for (QScreen* s : QGuiApplication::screens()) {
        const qreal ratio = s->devicePixelRatio();
        screens.push_back(Monitor{physical(s->geometry(), ratio),
                                  physical(s->availableGeometry(), ratio),
                                  s == QGuiApplication::primaryScreen()});
    }
    return nearestMonitor(screens, point.x(), point.y(), monitor);
}

}  // namespace qv::platform
