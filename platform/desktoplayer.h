// The window system's side of a window that lies on the desktop: under the
// desktop view in the window tree (nativewindows.h), or a free surface kept
// at the bottom when there is no desktop view. Real under X11: the window
// manager is told it is the desktop (_NET_WM_WINDOW_TYPE_DESKTOP) and asked
// to keep it below normal windows and out of the task bar and pager (EWMH
// _NET_WM_STATE_BELOW, _SKIP_TASKBAR, _SKIP_PAGER), without touching the Qt
// window flags, which would make the native window anew. Elsewhere (the
// offscreen platform of the tests) nothing happens. No state file.
//
// The desktop type, not only the below state: some window managers lift a
// frameless window that covers the whole monitor above every other one
// while it has the focus (taken for an old-style full-screen window), and
// the surfaces take the focus for renaming and deleting. Under KWin, which
// paints a desktop-type window opaque over black (nothing of a desktop
// program's window below it shows through), the window keeps only the below
// state: KWin neither lifts it nor lets it fall under the desktop program.
//
// The state follows the Qt window: every native window Qt makes for it
// later gets it too, before it is mapped where Qt lets us see that (a
// QWindow::create, and Qt's own writing of the type) and right after the map
// where Qt does not (under X11 Qt makes a new X window inside show() when a
// stay-on-top or -bottom hint changed). Each show sets it again, since a
// window manager drops the state of a window that was withdrawn.
//
// With no window manager (a bare X server) the window also lowers itself to
// the bottom of the stack.
#pragma once

class QWindow;

namespace qv::platform {

// On: keep the window in the desktop layer; off: end the desktop type and the
// below state, so the window can show above others (it stays out of the task
// bar and pager).
void setDesktopLayer(QWindow* window, bool on);

}  // namespace qv::platform
