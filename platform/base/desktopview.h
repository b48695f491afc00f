// The shell's desktop in the window tree, found the way the shell lays it
// out. One lookup shared by the main program and the watchdog.
//
// Plain C++17, no Qt. State file: "windows.txt" (through wintree.h).
#pragma once

#include "platform/base/wintree.h"

namespace qv::platform {

// The shell's top-level desktop window; 0 when the shell runs no desktop.
WindowId desktopWindow();
// The desktop view: the one under the desktop window, else the first
// top-level window (top first) that holds one; 0 without a desktop window
// or without any view.
WindowId desktopView();
// The desktop's icon list inside `view` (0: none there, or view 0).
WindowId desktopIconList(WindowId view);
// The icon list of the desktop view found now; 0 when there is none.
WindowId desktopIconList();
// How a missing icon list is named in error texts (the list's window class).
const char* desktopIconListName();

}  // namespace qv::platform
