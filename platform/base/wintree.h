// The shell's window tree: top-level and child windows with a class name,
// a title, an owner process, a visibility flag, a rectangle and a stacking
// order, plus the window with keyboard focus and the foreground window.
//
// Plain C++17, no Qt: the watchdog links it. The whole tree lives in the
// state file "windows.txt" of the platform state folder (statedir.h), so every
// process (the program, the watchdog, a test setting up a desktop) sees and
// changes the same windows. Every call reads the file afresh; every change is
// one locked read-modify-write, so nothing is cached between calls.
//
// API: find windows by class (findTopWindow, findChildWindow), walk them
// (topWindows, childWindows, parentWindow, rootWindow), read them
// (windowExists, isWindowVisible, windowProcess, windowRect, windowInfo) and
// change them (createWindow, destroyWindow, setWindowVisible, setWindowParent,
// setWindowPos, raiseWindow, invalidateWindow); focus and foreground. Window
// ids are never reused, so a window that was destroyed and made again (the
// shell restarting) comes back under a new id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::platform {

// 0 is "no window".
using WindowId = std::uint64_t;

// Edges in pixels; right and bottom are exclusive (width = right - left).
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }
    bool operator==(const Rect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};

struct WindowInfo {
    WindowId id = 0;
    WindowId parent = 0;      // 0 for a top-level window
    std::string className;
    std::string title;
    long pid = 0;             // owner process
    bool shown = true;        // its own flag; see isWindowVisible for the effective state
    Rect rect;                // relative to the parent (screen coordinates for a top-level window)
    unsigned repaints = 0;    // how often it was invalidated
};

struct NewWindow {
    std::string className;
    std::string title;
    WindowId parent = 0;
    long pid = 0;             // 0: this process
    bool shown = true;
    Rect rect;                // relative to the parent
};

// The first top-level window of that class, top of the stacking order first.
WindowId findTopWindow(const std::string& className);
// The first direct child of `parent` of that class, after `after` (0: from
// the top). An empty class matches any window.
WindowId findChildWindow(WindowId parent, const std::string& className, WindowId after = 0);
// Top-level windows, top of the stacking order first.
std::vector<WindowId> topWindows();
// Direct children of `parent`, top first.
std::vector<WindowId> childWindows(WindowId parent);

bool windowExists(WindowId id);
// Shown itself and every ancestor shown; false for a missing window.
bool isWindowVisible(WindowId id);
// 0 for a top-level or missing window.
WindowId parentWindow(WindowId id);
// The top-level ancestor (the window itself when top-level); 0 when missing.
WindowId rootWindow(WindowId id);
// The owner process; 0 for a missing window.
long windowProcess(WindowId id);
// The rectangle in screen coordinates (the parents' offsets added).
bool windowRect(WindowId id, Rect* rect);
std::optional<WindowInfo> windowInfo(WindowId id);

// A new window on top of its siblings; 0 when the parent is missing, the
// class is empty or the tree is full.
WindowId createWindow(const NewWindow& window);
// Destroys the window with all its descendants.
bool destroyWindow(WindowId id);
// Sets the window's own shown flag; false when it is missing.
bool setWindowVisible(WindowId id, bool shown);
// Moves the window under `parent` (0: top level), on top of its new siblings,
// keeping its relative rectangle. Refuses a missing parent and cycles.
bool setWindowParent(WindowId id, WindowId parent);
// Position and size relative to the parent.
bool setWindowPos(WindowId id, std::int32_t x, std::int32_t y, std::int32_t width,
                  std::int32_t height);
// Puts the window on top of its siblings.
bool raiseWindow(WindowId id);
// Asks the window to repaint itself whole.
bool invalidateWindow(WindowId id);

WindowId focusWindow();
bool setFocusWindow(WindowId id);
WindowId foregroundWindow();
bool setForegroundWindow(WindowId id);
// Joins (or parts) this thread's input with that of the thread owning
// `window`, so that focus can be given across processes.
bool attachInput(WindowId window, bool attach);

}  // namespace qv::platform
