// Which part of a top-level window takes mouse input, and whether the
// window system blends translucent windows over what lies below.
// Real under X11: the window's input shape (SHAPE extension: clicks outside
// it reach the windows below, the window still draws everywhere) and the
// owner of the compositing manager's selection "_NET_WM_CM_S<screen>".
// Elsewhere (the offscreen platform of the tests) the window's mask stands
// in for the input shape and windows count as composited. No state file.
#pragma once

#include <QRegion>

class QWindow;

namespace qv::platform {

// Sets the window's input region; an empty region gives the whole window
// back its input. The region stays with the Qt window: a native window that
// Qt makes for it later gets it too. False when the window system refused or
// lacks the means.
bool setInputShape(QWindow* window, const QRegion& region);

// Whether translucent windows are blended (a compositing manager runs).
bool compositorActive();

}  // namespace qv::platform
