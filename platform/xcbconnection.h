#pragma once

// Internal to platform/: the application's own X connection, shared by the
// parts that talk to the X server directly (desktop layer, hotkey, tests'
// window probes). Every call returns null or 0 off X11.

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>

#include <cstdlib>
#include <functional>
#include <memory>

namespace qv::platform::xcb {

// Replies and errors from xcb are malloc'd: freed with std::free.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The running application's X connection, or null (no X11, no application).
xcb_connection_t* connection();

// The running application's Xlib display, or null.
void* display();

// The first screen's root window, or 0 when the server lists no screen.
xcb_window_t rootWindow(xcb_connection_t* c);

// The atom of that name, made when missing unless `onlyIfExists`;
// XCB_ATOM_NONE when there is none or the server did not answer.
xcb_atom_t atom(xcb_connection_t* c, const char* name, bool onlyIfExists = false);

// The one window a property of type WINDOW names, or 0.
xcb_window_t windowProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property);
// An EWMH window manager runs: the root's check window names itself (a stale
// one left by a manager that ended does not).
bool managerRuns(xcb_connection_t* c, xcb_window_t root);
// The running window manager's name as its check window gives it
// (_NET_WM_NAME, UTF-8, at most 256 bytes); empty when none runs or it
// names itself nowhere.
QByteArray managerName(xcb_connection_t* c, xcb_window_t root);
// Whether the window's type (the `type` property, _NET_WM_WINDOW_TYPE) is
// `desktop` (the first type it names).
bool isDesktopType(xcb_connection_t* c, xcb_window_t w, xcb_atom_t type, xcb_atom_t desktop);

// Calls `changed` once per burst of changes of a property of the root window
// (Qt selects the root's property changes itself), on the GUI thread, from
// the next pass of the event loop; nothing off X11. Watches while it lives.
class RootPropertyWatch : public QAbstractNativeEventFilter {
public:
    RootPropertyWatch(const char* property, std::function<void()> changed);
    ~RootPropertyWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> m_changed;
    xcb_window_t m_root = 0;
    xcb_atom_t m_property = XCB_ATOM_NONE;
    QObject m_context;  // the queued call goes with the watch
    bool m_pending = false;
};

}  // namespace qv::platform::xcb
