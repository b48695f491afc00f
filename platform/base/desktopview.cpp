/*
 * Finds the desktop window, its view and the view's icon list by window class, using the
 * window-tree lookups. When the view is not under the desktop window, every top-level window is
 * searched for one.
 */
#include "platform/base/desktopview.h"

namespace qv::platform {

namespace {

const char kDesktop[] = "Progman";
const char kView[] = "SHELLDLL_DefView";
const char kIconList[] = "SysListView32";

}  // namespace

WindowId desktopWindow()
{
    return findTopWindow(kDesktop);
}

WindowId desktopView()
{
    const WindowId desktop = desktopWindow();
    if (desktop == 0)
        return 0;
    // The view may sit under another top-level window. The first one that holds it, in topWindows
    // order, wins.
    if (const WindowId view = findChildWindow(desktop, kView))
        return view;
    for (const WindowId top : topWindows()) {
        if (const WindowId view = findChildWindow(top, kView))
            return view;
    }
    return 0;
}

WindowId desktopIconList(WindowId view)
{
    // A view of 0 returns 0 without a lookup.
    return view ? findChildWindow(view, kIconList) : 0;
}

WindowId desktopIconList()
{
    return desktopIconList(desktopView());
}

const char* desktopIconListName()
{
    return kIconList;
}

}  // namespace qv::platform
