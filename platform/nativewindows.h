// Qt windows in the shell's window tree (base/wintree.h, state file
// "windows.txt"), and the monitors as the window functions see them.
//
// API:
//   windowHandle        a Qt window's id in the tree, as its native handle
//                       would be: registered when first asked for (the
//                       native window is created then) and dropped from the
//                       tree when the Qt window is deleted. When Qt makes
//                       the native window anew by itself (under X11 at the
//                       show() after a change of the stay-on-top or -bottom
//                       hint), nothing is cleaned up then: the old id stays
//                       in the tree, parent and all, until the next call
//                       here drops it and registers the new native window
//                       under a new id as a top-level window. A parent set
//                       for the old id is not carried over; the caller sets
//                       it again.
//   knownWindowHandle   the same without creating anything: 0 when the
//                       window has no native window or no id for it, which
//                       includes a native window that Qt made anew and that
//                       windowHandle has not registered yet.
//   setWindowParent     (for a Qt window) records the parent of the window's
//                       id in the tree, registering the id when a parent is
//                       given (at parent 0 a native window not yet registered
//                       is left so). Under X11 the real window follows: under
//                       a parent it lies in the desktop layer (desktoplayer.h:
//                       below normal windows, out of the task bar and pager,
//                       also on every native window Qt makes for it later);
//                       at parent 0 it may show above others again.
//   recreateNativeWindow  destroys and creates the native window again; its
//                       old id dies with it.
//   foreignWindow       a wrapper standing for a window of the tree, as Qt
//                       makes for a foreign native window; it is never
//                       created natively. foreignWindowId reads its id back.
//   monitorFromPoint    the monitor at a point in physical pixels: the
//                       simulated monitors when some are set, else the real
//                       screens.
// On Linux every Qt window stays a real top-level window: a parent set in the
// tree is recorded there, and the X11 window only changes its stacking layer.
#pragma once

#include "platform/base/monitors.h"
#include "platform/base/wintree.h"

#include <QPoint>

class QWindow;

namespace qv::platform {

WindowId windowHandle(QWindow* window);
WindowId knownWindowHandle(const QWindow* window);
void setWindowParent(QWindow* window, WindowId parent);
void recreateNativeWindow(QWindow* window);

// The caller owns the wrapper.
QWindow* foreignWindow(WindowId id);
WindowId foreignWindowId(const QWindow* wrapper);

bool monitorFromPoint(const QPoint& physical, Monitor* monitor);

}  // namespace qv::platform
