/*
 * Builds the simulated shell's desktop windows in the window tree and removes them again.
 * startDesktopShell makes the top-level Progman and WorkerW windows the shape asks for, nests the
 * view and icon list inside with rects relative to their parent, then raises every other top-level
 * window so the shell ends up lowest. endDesktopShell destroys every top-level window of either
 * shell class.
 */
#include "platform/testing/desktopshell.h"

namespace qv::platform::testing {

namespace {

const char kProgman[] = "Progman";
const char kWorker[] = "WorkerW";
const char kView[] = "SHELLDLL_DefView";
const char kList[] = "SysListView32";

WindowId make(const char* className, WindowId parent, const Rect& rect, long pid,
              const char* title = "")
{
    NewWindow w;
    w.className = className;
    w.title = title;
    w.parent = parent;
    w.pid = pid;
    w.rect = rect;
    return createWindow(w);
}

// Both classes count as the shell's top level; an id with no window info counts as neither.
bool isShellTop(WindowId id)
{
    const auto info = windowInfo(id);
    return info && (info->className == kProgman || info->className == kWorker);
}

// The desktop lies below every other top-level window: raise the others,
// bottom first, so that they keep their order.
void lowerShell()
{
    const std::vector<WindowId> tops = topWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        if (!isShellTop(*it))
            raiseWindow(*it);
    }
}

}  // namespace

ShellWindows startDesktopShell(DesktopShape shape, const Rect& desktop, long pid)
{
    // Children are placed relative to their parent, so the view and list start at 0,0 with the
    // desktop's size.
    const Rect inside{0, 0, desktop.width(), desktop.height()};
    ShellWindows s;
    if (shape != DesktopShape::NoDesktopWindow)
        s.progman = make(kProgman, 0, desktop, pid, "Program Manager");
    WindowId viewParent = s.progman;
    // NoDesktopWindow needs the workers too: there progman stays 0 and the view still needs a
    // parent.
    if (shape == DesktopShape::ViewUnderWorker || shape == DesktopShape::NoDesktopWindow) {
        s.worker = make(kWorker, 0, desktop, pid);
        make(kWorker, 0, desktop, pid);  // an empty one above: the walk must skip it
        viewParent = s.worker;
    }
    s.view = make(kView, viewParent, inside, pid);
    if (shape != DesktopShape::NoIconList)
        s.list = make(kList, s.view, inside, pid, "FolderView");
    lowerShell();
    return s;
}

void endDesktopShell()
{
    for (const WindowId id : topWindows()) {
        if (isShellTop(id))
            destroyWindow(id);
    }
}

}  // namespace qv::platform::testing
