/*
 * Small helpers over the X connection that Qt's xcb platform already holds. connection and display
 * come from QX11Application and are null off X11; the other helpers make blocking request and
 * reply round trips. managerRuns and managerName follow the EWMH supporting-window check.
 * RootPropertyWatch turns PropertyNotify events for one root property into a callback, merged into
 * at most one call per event-loop turn.
 */
#include "platform/xcbconnection.h"

#include <QGuiApplication>
#include <QTimer>

#include <cstring>

namespace qv::platform::xcb {

namespace {

QNativeInterface::QX11Application* x11()
{
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

}  // namespace

xcb_connection_t* connection()
{
    auto* x = x11();
    return x ? x->connection() : nullptr;
}

void* display()
{
    auto* x = x11();
    return x ? x->display() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c)
{
    if (!c)
        return 0;
    const xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Only the first screen's root is returned, or 0 when the setup lists no screen.
    return it.rem > 0 ? it.data->root : 0;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name, bool onlyIfExists)
{
    if (!c || !name)
        return XCB_ATOM_NONE;
    // With onlyIfExists, a name the server has never interned gives XCB_ATOM_NONE instead of
    // creating the atom.
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, onlyIfExists ? 1 : 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t windowProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32
        || xcb_get_property_value_length(reply.get()) != 4)
        return 0;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

bool managerRuns(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t child = check ? windowProperty(c, root, check) : 0;
    // The window named on the root must name itself in the same property; a missing or mismatched
    // value on it gives false.
    return child != 0 && windowProperty(c, child, check) == child;
}

QByteArray managerName(xcb_connection_t* c, xcb_window_t root)
{
    // 64 four-byte words cap the name at 256 bytes, and a longer name comes back cut to that
    // length.
    constexpr std::uint32_t kMaxNameWords = 64;
    // The atoms are looked up without being created; if any of them is missing, no manager can
    // have set its name through them.
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK", true);
    const xcb_atom_t name = atom(c, "_NET_WM_NAME", true);
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING", true);
    if (!check || !name || !utf8 || !managerRuns(c, root))
        return QByteArray();
    const xcb_window_t child = windowProperty(c, root, check);
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, child, name, utf8, 0, kMaxNameWords), nullptr));
    if (!reply || reply->type != utf8 || reply->format != 8)
        return QByteArray();
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

bool isDesktopType(xcb_connection_t* c, xcb_window_t w, xcb_atom_t type, xcb_atom_t desktop)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, type, XCB_ATOM_ATOM, 0, 1), nullptr));
    // True only when the property holds exactly one atom and it is the desktop type; a window that
    // lists more types does not match.
    return reply && reply->type == XCB_ATOM_ATOM && reply->format == 32
           && xcb_get_property_value_length(reply.get()) == 4
           && *static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get())) == desktop;
}

RootPropertyWatch::RootPropertyWatch(const char* property, std::function<void()> changed)
    : m_changed(std::move(changed))
{
    xcb_connection_t* c = connection();
    // Off X11, or without a GUI application, the watch stays inert and the callback never runs.
    if (!c || !qGuiApp)
        return;
    m_root = rootWindow(c);
    m_property = atom(c, property);
    if (m_root && m_property)
        qGuiApp->installNativeEventFilter(this);
}

RootPropertyWatch::~RootPropertyWatch()
{
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

bool RootPropertyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    // While a call is queued, further changes are folded into it: three changes in one turn give
    // one callback.
    if (notify->window != m_root || notify->atom != m_property || m_pending)
        return false;
    m_pending = true;
    // m_context is the call's context object, so a queued call is dropped once the watch is
    // destroyed.
    QTimer::singleShot(0, &m_context, [this] {
        m_pending = false;
        m_changed();
    });
    // The event is never consumed, so Qt and the other filters still see it.
    return false;
}

}  // namespace qv::platform::xcb
