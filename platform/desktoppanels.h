// The room the desktop's own panels (task bars, docks) keep for themselves
// at the edges of a screen, so that nothing new is put under them.
//
// API: panelMargins.
// Real under X11: the struts the panels declare (_NET_WM_STRUT_PARTIAL,
// else _NET_WM_STRUT) on the window manager's clients (_NET_CLIENT_LIST,
// else the root's mapped windows), and where one screen fills the root
// the window manager's work area (_NET_WORKAREA of the current desktop).
// Nothing elsewhere. No state file.
#pragma once

#include <QMargins>
#include <QRect>

namespace qv::platform {

// The depth the panels take at each edge of the screen whose geometry is
// `screenGeometry` (Qt's, in its logical pixels); none where no panel is
// or the window system cannot tell.
QMargins panelMargins(const QRect& screenGeometry);

}  // namespace qv::platform
