// For tests only (library qvplatformtesting): the simulated desktop shell.
// Puts the shell's desktop windows into the window tree (wintree.h, state
// file "windows.txt") in one of the shapes a real desktop takes, and takes
// them away again, as when the shell ends or restarts (every window gets a
// new id).
//
// Plain C++17, no Qt. Window classes: "Progman" (the shell's desktop window),
// "WorkerW" (a top-level worker window), "SHELLDLL_DefView" (the desktop
// view) and "SysListView32" (the icon list inside the view).
#pragma once

#include "platform/base/wintree.h"

namespace qv::platform::testing {

enum class DesktopShape {
    ViewUnderDesktop,  // Progman > SHELLDLL_DefView > SysListView32
    ViewUnderWorker,   // Progman alone; a WorkerW below an empty WorkerW holds the view
    NoDesktopWindow,   // the view under a WorkerW, and no Progman
    NoIconList,        // Progman > SHELLDLL_DefView, without the list
};

struct ShellWindows {
    WindowId progman = 0;
    WindowId worker = 0;  // the WorkerW that holds the view, if any
    WindowId view = 0;
    WindowId list = 0;
};

// Creates the windows (all shown) over `desktop`, owned by process `pid`
// (0: this process). The top-level windows go below the existing ones.
ShellWindows startDesktopShell(DesktopShape shape, const Rect& desktop, long pid = 0);
// Destroys every top-level "Progman" and "WorkerW" window with its children.
void endDesktopShell();

}  // namespace qv::platform::testing
