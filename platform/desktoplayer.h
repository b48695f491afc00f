// The window system's side of a window placed under the desktop view in the
// window tree (nativewindows.h). Real under X11: the window manager is asked
// to keep the window below normal windows and out of the task bar and pager
// (EWMH _NET_WM_STATE_BELOW, _SKIP_TASKBAR, _SKIP_PAGER), without touching
// the Qt window flags, which would make the native window anew. Elsewhere
// (the offscreen platform of the tests) nothing happens. No state file.
//
// The state follows the Qt window: every native window Qt makes for it
// later gets it too, before it is mapped where Qt lets us see that (a
// QWindow::create) and right after the map where Qt does not (under X11 Qt
// makes a new X window inside show() when a stay-on-top or -bottom hint
// changed). Each show sets it again, since a window manager drops the state
// of a window that was withdrawn.
//
// With no window manager (a bare X server) the window also lowers itself to
// the bottom of the stack.
//
// Not the desktop window type (_NET_WM_WINDOW_TYPE_DESKTOP): window managers
// take such a window for the desktop itself, and not all of them give it
// keyboard focus on a click, while the surfaces need the keyboard for
// renaming and deleting. A normal window kept below is the safe choice.
#pragma once

class QWindow;

namespace qv::platform {

// On: keep the window in the desktop layer; off: end the below state, so the
// window can show above others (it stays out of the task bar and pager).
void setDesktopLayer(QWindow* window, bool on);

}  // namespace qv::platform
