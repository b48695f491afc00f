// Internal to platform/: which desktop runs, told by what is on the screen
// when the session does not say (a plain startx): the desktop program that
// draws the icons (its window of the desktop type, by WM_CLASS), else the
// window manager that names itself on the root window (EWMH check window).
// Real under X11; Other elsewhere. No state file.
#pragma once

#include "platform/desktopicons.h"

#include <QByteArray>

namespace qv::platform {

RunningDesktop desktopOnScreen();

// The desktop a desktop program's window class (WM_CLASS instance or
// class) or a window manager's name stands for; Other when none.
RunningDesktop desktopOfProgram(const QByteArray& windowClass);
RunningDesktop desktopOfManager(const QByteArray& managerName);

}  // namespace qv::platform
