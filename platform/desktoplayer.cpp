#include "platform/desktoplayer.h"

#include "platform/xcbconnection.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include <xcb/xcb.h>


namespace qv::platform {

namespace {

const char kLayerProperty[] = "_qv_desktop_layer";
const char kAppliedProperty[] = "_qv_desktop_layer_xid";  // X window last told
// Qt's xcb platform writes a window's type from this property each time it
// sets the type (every X window it makes for the window, every flag change);
// its value 2 is the desktop type, which Qt puts first in the list.
const char kQtWindowTypeProperty[] = "_q_xcb_wm_window_type";
constexpr int kQtDesktopType = 0x2;

constexpr std::uint32_t kRemove = 0;  // _NET_WM_STATE_REMOVE
constexpr std::uint32_t kAdd = 1;     // _NET_WM_STATE_ADD
constexpr std::uint32_t kFromApplication = 1;
constexpr std::uint32_t kMaxStates = 256;  // atoms read from a window's state
constexpr std::uint32_t kMaxClients = 4096;  // windows read from the stacking list
constexpr std::uint32_t kFromPager = 2;     // a restack asked for the user
constexpr int kMaxRestacks = 8;             // within kRestackWindowMs
constexpr qint64 kRestackWindowMs = 10000;
constexpr int kRemapFirstMs = 500;          // then twice as long each time
constexpr int kRemapAttempts = 5;

using xcb::atom;
using xcb::connection;
using xcb::isDesktopType;
using xcb::Reply;
using xcb::managerRuns;
using xcb::windowProperty;
using xcb::rootWindow;

bool mapped(xcb_connection_t* c, xcb_window_t w)
{
    const Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

// The window manager has taken the window: it wrote its WM_STATE.
bool managed(xcb_connection_t* c, xcb_window_t w)
{
    const xcb_atom_t state = atom(c, "WM_STATE", true);
    if (!state)
        return false;
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, state, state, 0, 2), nullptr));
    return reply && reply->type == state;
}

// A window manager that is starting up can drop a map request that comes
// between its taking the screen and its managing the windows already there
// (openbox does, as at a login): the window would never appear. The map is
// asked for again while the window stays unmapped and unmanaged.
void remapIfLost(const QPointer<QWindow>& window, int attempt = 0)
{
    QTimer::singleShot(kRemapFirstMs << attempt, qGuiApp, [window, attempt] {
        xcb_connection_t* c = connection();
        if (!c || !window || !window->isVisible() || !window->handle())
            return;
        const auto w = xcb_window_t(window->winId());
        if (mapped(c, w) || managed(c, w))
            return;
        xcb_map_window(c, w);
        xcb_flush(c);
        if (attempt + 1 < kRemapAttempts)
            remapIfLost(window, attempt + 1);
    });
}

// Rewrites an atom list of the window (its _NET_WM_STATE or type) with
// `states` added or removed, and keeps the other atoms in it (Qt's own among
// them). Added atoms go first when `first`: a window manager takes the first
// type it knows.
void editAtomList(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property,
                  const QList<xcb_atom_t>& states, bool add, bool first = false)
{
    QList<xcb_atom_t> atoms;
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, XCB_ATOM_ATOM, 0, kMaxStates), nullptr));
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        for (int i = 0; i < count; ++i) {
            if (!states.contains(data[i]))
                atoms.append(data[i]);
        }
    }
    if (add)
        atoms = first ? states + atoms : atoms + states;
    if (atoms.isEmpty())
        xcb_delete_property(c, w, property);
    else
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, XCB_ATOM_ATOM, 32,
                            std::uint32_t(atoms.size()), atoms.constData());
}

// Asks the window manager to change up to two states of a mapped window.
void sendStateMessage(xcb_connection_t* c, xcb_window_t root, xcb_window_t w, xcb_atom_t property,
                      bool add, xcb_atom_t first, xcb_atom_t second)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = property;
    event.data.data32[0] = add ? kAdd : kRemove;
    event.data.data32[1] = first;
    event.data.data32[2] = second;
    event.data.data32[3] = kFromApplication;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

// KWin paints a window of the desktop type as the screen's opaque
// background: over black, hiding every other desktop window below it,
// whatever its alpha. There the surface stays a window kept below, which
// KWin blends over the desktop program's window and keeps above it.
bool desktopTypeOpaque(xcb_connection_t* c, xcb_window_t root)
{
    return xcb::managerName(c, root) == "KWin";
}

void apply(QWindow* window, bool on)
{
    xcb_connection_t* c = connection();
    if (!c || !window->handle())
        return;
    const xcb_window_t w = xcb_window_t(window->winId());
    const xcb_window_t root = rootWindow(c);
    const xcb_atom_t property = atom(c, "_NET_WM_STATE");
    const xcb_atom_t below = atom(c, "_NET_WM_STATE_BELOW");
    const xcb_atom_t taskbar = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t pager = atom(c, "_NET_WM_STATE_SKIP_PAGER");
    const xcb_atom_t type = atom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t desktop = atom(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
    if (!w || !root || !property || !below || !taskbar || !pager || !type || !desktop)
        return;
    // Out of the task bar and pager either way: the peek window too.
    const QList<xcb_atom_t> skip{taskbar, pager};

    // The type is read when the window is mapped; Qt writes it again on
    // every X window it makes from then on.
    const bool typed = on && !desktopTypeOpaque(c, root);
    if (typed)
        window->setProperty(kQtWindowTypeProperty, kQtDesktopType);
    else
        window->setProperty(kQtWindowTypeProperty, QVariant());
    editAtomList(c, w, type, {desktop}, typed, true);

    // The property is the client's before the map and the manager's after it;
    // with no manager nobody else keeps it, nor stacks the window: it goes to
    // the bottom itself (a window keeps its place in the stack when mapped).
    const bool isMapped = mapped(c, w);
    const bool manager = managerRuns(c, root);
    if (!isMapped || !manager) {
        editAtomList(c, w, property, {below}, on);
        editAtomList(c, w, property, skip, true);
    }
    if (on && !manager) {
        const std::uint32_t bottom = XCB_STACK_MODE_BELOW;
        xcb_configure_window(c, w, XCB_CONFIG_WINDOW_STACK_MODE, &bottom);
    }
    if (isMapped) {
        sendStateMessage(c, root, w, property, on, below, XCB_ATOM_NONE);
        sendStateMessage(c, root, w, property, true, taskbar, pager);
    }
    xcb_flush(c);
    window->setProperty(kAppliedProperty, qulonglong(w));
}

bool inLayer(const QWindow* window)
{
    return window->property(kLayerProperty).toBool();
}

// Followed once set either way: the window that leaves the layer for a peek
// gets a new X window from Qt, which must stay out of the task bar too.
bool followed(const QWindow* window)
{
    return window->property(kLayerProperty).isValid();
}

// Carries the state over to the native windows Qt makes for a window later.
class LayerFollower : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !followed(window) || !window->handle())
            return false;
        const bool on = inLayer(window);
        switch (event->type()) {
        case QEvent::PlatformSurface:
            if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
                == QPlatformSurfaceEvent::SurfaceCreated)
                apply(window, on);
            break;
        case QEvent::Show:  // before the map
            apply(window, on);
            remapIfLost(window);
            break;
        case QEvent::Expose:  // after the map: a new X window made inside show()
            if (window->property(kAppliedProperty).toULongLong() != qulonglong(window->winId()))
                apply(window, on);
            break;
        default:
            break;
        }
        return false;
    }
};


// The windows in the layer, for the restacking below.
QList<QPointer<QWindow>>& layerWindows()
{
    static QList<QPointer<QWindow>> windows;
    return windows;
}

// Another program's desktop window (a desktop that draws its own wallpaper
// and icons) mapped after ours goes above it inside the desktop layer and
// hides every fence: ours are put back above the topmost such window.
void restackAboveOtherDesktops()
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_window_t root = rootWindow(c);
    const xcb_atom_t stacking = atom(c, "_NET_CLIENT_LIST_STACKING");
    const xcb_atom_t type = atom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t desktop = atom(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
    const xcb_atom_t restack = atom(c, "_NET_RESTACK_WINDOW");
    if (!root || !stacking || !type || !desktop || !restack)
        return;
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, stacking, XCB_ATOM_WINDOW, 0, kMaxClients), nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32)
        return;
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    const auto* list = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));

    QList<xcb_window_t> ours;
    for (const QPointer<QWindow>& w : std::as_const(layerWindows())) {
        if (w && w->handle() && inLayer(w))
            ours << xcb_window_t(w->winId());
    }
    int lowestOurs = -1;
    int topForeign = -1;
    for (int i = 0; i < count; ++i) {
        if (ours.contains(list[i])) {
            if (lowestOurs < 0)
                lowestOurs = i;
        } else if (isDesktopType(c, list[i], type, desktop)) {
            topForeign = i;
        }
    }
    if (lowestOurs < 0 || topForeign < lowestOurs)
        return;
    // Another program that keeps itself on top the same way must not make
    // the two take turns for ever: a few restacks in a row, then none for a while.
    static QElapsedTimer since;
    static int recent = 0;
    if (!since.isValid() || since.elapsed() > kRestackWindowMs) {
        since.start();
        recent = 0;
    }
    if (++recent > kMaxRestacks)
        return;
    const xcb_window_t sibling = list[topForeign];
    for (int i = 0; i < count; ++i) {
        if (!ours.contains(list[i]) || i > topForeign)
            continue;
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = list[i];
        event.type = restack;
        event.data.data32[0] = kFromPager;
        event.data.data32[1] = sibling;
        event.data.data32[2] = XCB_STACK_MODE_ABOVE;
        xcb_send_event(c, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
    }
    xcb_flush(c);
}

// The window manager's stacking list, watched while the application lives:
// owned by it, so that the filter and its queued calls end with it.
class StackingWatch : public QObject {
public:
    using QObject::QObject;

private:
    xcb::RootPropertyWatch m_watch{"_NET_CLIENT_LIST_STACKING", restackAboveOtherDesktops};
};

void watchStacking(QWindow* window)
{
    // Restacked once per change burst.
    static QPointer<StackingWatch> watch;
    if (!watch)
        watch = new StackingWatch(qGuiApp);
    QList<QPointer<QWindow>>& windows = layerWindows();
    windows.removeAll(nullptr);
    if (!windows.contains(window))
        windows << window;
}

void follow(QWindow* window)
{
    static QPointer<QObject> follower;  // gone with the application
    if (!follower)
        follower = new LayerFollower(qGuiApp);
    // Installing again moves the filter to the front; it stays one filter.
    window->installEventFilter(follower);
}

}  // namespace

void setDesktopLayer(QWindow* window, bool on)
{
    if (!window || !connection())
        return;
    window->setProperty(kLayerProperty, on);
    follow(window);
    if (on)
        watchStacking(window);
    apply(window, on);
    if (on)
        restackAboveOtherDesktops();
}

}  // namespace qv::platform
