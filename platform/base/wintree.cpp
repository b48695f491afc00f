/*
 * Implements the window calls of the simulated desktop on top of the shared tree state. Every
 * query loads a fresh State with tree::load and answers from that snapshot. Every change runs
 * inside tree::edit, so it reads, modifies and writes the file under one hold of the lock. The
 * window list is in stacking order, top first, and children are found by scanning it for a parent
 * id, so the order of siblings follows the stacking. Walks up the parent chain are bounded by
 * kMaxDepth.
 */
#include "platform/base/wintree.h"

#include "platform/base/treestate.h"

#include <unistd.h>
#include <unordered_set>

namespace qv::platform {

namespace {

using tree::State;

std::vector<WindowId> childrenOf(const State& state, WindowId parent)
{
    std::vector<WindowId> ids;
    for (const WindowInfo& w : state.windows) {
        if (w.parent == parent)
            ids.push_back(w.id);
    }
    return ids;
}

bool isAncestor(const State& state, WindowId ancestor, WindowId id)
{
    int steps = 0;
    // Walks up from id for at most kMaxDepth steps and returns true as soon as a window on the way
    // has ancestor as its parent. A missing window ends the walk with false.
    for (const WindowInfo* w = state.find(id); w && steps < tree::kMaxDepth; ++steps) {
        if (w->parent == ancestor)
            return true;
        w = state.find(w->parent);
    }
    return false;
}

// Moves the window at `index` to the front of the list, which puts it on
// top of its siblings (their relative order is all that counts).
void moveToTop(State& state, int index)
{
    WindowInfo w = std::move(state.windows[size_t(index)]);
    state.windows.erase(state.windows.begin() + index);
    state.windows.insert(state.windows.begin(), std::move(w));
}

}  // namespace

WindowId findTopWindow(const std::string& className)
{
    return findChildWindow(0, className, 0);
}

WindowId findChildWindow(WindowId parent, const std::string& className, WindowId after)
{
    const State state = tree::load();
    if (parent != 0 && !state.find(parent))
        return 0;
    // With after 0 the search starts at the first child. Otherwise every child up to and including
    // after is skipped, and an after that is not a child of parent yields 0.
    bool started = after == 0;
    for (const WindowInfo& w : state.windows) {
        if (w.parent != parent)
            continue;
        if (!started) {
            started = w.id == after;
            continue;
        }
        // An empty class name matches any window.
        if (className.empty() || w.className == className)
            return w.id;
    }
    return 0;
}

std::vector<WindowId> topWindows()
{
    return childrenOf(tree::load(), 0);
}

std::vector<WindowId> childWindows(WindowId parent)
{
    const State state = tree::load();
    if (parent == 0 || !state.find(parent))
        return {};
    return childrenOf(state, parent);
}

bool windowExists(WindowId id)
{
    return tree::load().find(id) != nullptr;
}

bool isWindowVisible(WindowId id)
{
    const State state = tree::load();
    const WindowInfo* w = state.find(id);
    if (!w)
        return false;
    // A window is visible only when it and every ancestor up to a top-level window are shown. A
    // broken chain, or one longer than kMaxDepth, counts as hidden.
    for (int steps = 0; w && steps <= tree::kMaxDepth; ++steps) {
        if (!w->shown)
            return false;
        if (w->parent == 0)
            return true;
        w = state.find(w->parent);
    }
    return false;
}

WindowId parentWindow(WindowId id)
{
    const State state = tree::load();
    const WindowInfo* w = state.find(id);
    return w ? w->parent : 0;
}

WindowId rootWindow(WindowId id)
{
    const State state = tree::load();
    const WindowInfo* w = state.find(id);
    for (int steps = 0; w && steps <= tree::kMaxDepth; ++steps) {
        if (w->parent == 0)
            return w->id;
        w = state.find(w->parent);
    }
    return 0;
}

long windowProcess(WindowId id)
{
    const State state = tree::load();
    const WindowInfo* w = state.find(id);
    return w ? w->pid : 0;
}

bool windowRect(WindowId id, Rect* rect)
{
    const State state = tree::load();
    const WindowInfo* w = state.find(id);
    if (!w)
        return false;
    Rect r = w->rect;
    // A child's rectangle is relative to its parent's top-left corner, so each ancestor's left and
    // top are added. Example: a child at 10,10..50,50 in a top-level parent at 100,200 gives
    // 110,210..150,250.
    for (int steps = 0; w->parent != 0 && steps < tree::kMaxDepth; ++steps) {
        w = state.find(w->parent);
        if (!w)
            return false;
        r.left += w->rect.left;
        r.right += w->rect.left;
        r.top += w->rect.top;
        r.bottom += w->rect.top;
    }
    *rect = r;
    return true;
}

std::optional<WindowInfo> windowInfo(WindowId id)
{
    const State state = tree::load();
    const WindowInfo* w = state.find(id);
    if (!w)
        return std::nullopt;
    return *w;
}

WindowId createWindow(const NewWindow& window)
{
    WindowId made = 0;
    tree::edit([&](State& state) {
        if (window.className.empty() || window.className.size() > tree::kMaxText
            || window.title.size() > tree::kMaxText || state.windows.size() >= tree::kMaxWindows
            || (window.parent != 0 && !state.find(window.parent)))
            return false;
        WindowInfo w;
        // next only grows while the file is kept, so the ids of destroyed windows are not handed
        // out again.
        w.id = state.next++;
        w.parent = window.parent;
        w.className = window.className;
        w.title = window.title;
        // A pid of 0 stands for the calling process.
        w.pid = window.pid != 0 ? window.pid : long(::getpid());
        w.shown = window.shown;
        w.rect = window.rect;
        // A new window goes to the front of the list, which puts it on top of its siblings.
        state.windows.insert(state.windows.begin(), std::move(w));
        made = state.windows.front().id;
        return true;
    });
    return made;
}

bool destroyWindow(WindowId id)
{
    return tree::edit([&](State& state) {
        if (!state.find(id))
            return false;
        // The window and, pass by pass, every window under a doomed one.
        std::unordered_set<WindowId> doomed{id};
        // Each pass adds the children of windows already doomed. The loop ends when a pass adds
        // nothing or after kMaxDepth passes, which covers any chain that parse keeps.
        for (int depth = 0; depth < tree::kMaxDepth; ++depth) {
            const size_t before = doomed.size();
            for (const WindowInfo& w : state.windows) {
                if (doomed.count(w.parent))
                    doomed.insert(w.id);
            }
            if (doomed.size() == before)
                break;
        }
        std::vector<WindowInfo> kept;
        for (WindowInfo& w : state.windows) {
            if (!doomed.count(w.id))
                kept.push_back(std::move(w));
        }
        state.windows = std::move(kept);
        // Focus and foreground must name existing windows, so either one is cleared when its
        // window went with the subtree.
        if (!state.find(state.focus))
            state.focus = 0;
        if (!state.find(state.foreground))
            state.foreground = 0;
        return true;
    });
}

bool setWindowVisible(WindowId id, bool shown)
{
    return tree::edit([&](State& state) {
        WindowInfo* w = state.find(id);
        if (!w)
            return false;
        w->shown = shown;
        return true;
    });
}

bool setWindowParent(WindowId id, WindowId parent)
{
    return tree::edit([&](State& state) {
        const int index = state.indexOf(id);
        // Refuses a parent that is the window itself or one of its descendants, since either would
        // form a cycle; parent 0 makes the window top-level.
        if (index < 0 || parent == id || (parent != 0 && !state.find(parent))
            || (parent != 0 && isAncestor(state, id, parent)))
            return false;
        state.windows[size_t(index)].parent = parent;
        moveToTop(state, index);
        return true;
    });
}

bool setWindowPos(WindowId id, std::int32_t x, std::int32_t y, std::int32_t width,
                  std::int32_t height)
{
    return tree::edit([&](State& state) {
        WindowInfo* w = state.find(id);
        if (!w)
            return false;
        // Width and height become right and bottom. Example: x 10 with width 100 gives left 10 and
        // right 110.
        w->rect = Rect{x, y, std::int32_t(std::int64_t(x) + width),
                       std::int32_t(std::int64_t(y) + height)};
        return true;
    });
}

bool raiseWindow(WindowId id)
{
    return tree::edit([&](State& state) {
        const int index = state.indexOf(id);
        if (index < 0)
            return false;
        moveToTop(state, index);
        return true;
    });
}

bool invalidateWindow(WindowId id)
{
    return tree::edit([&](State& state) {
        WindowInfo* w = state.find(id);
        if (!w)
            return false;
        ++w->repaints;
        return true;
    });
}

WindowId focusWindow()
{
    return tree::load().focus;
}

bool setFocusWindow(WindowId id)
{
    return tree::edit([&](State& state) {
        // Id 0 clears the focus, while setForegroundWindow needs an existing window.
        if (id != 0 && !state.find(id))
            return false;
        state.focus = id;
        return true;
    });
}

WindowId foregroundWindow()
{
    return tree::load().foreground;
}

bool setForegroundWindow(WindowId id)
{
    return tree::edit([&](State& state) {
        if (!state.find(id))
            return false;
        state.foreground = id;
        return true;
    });
}

bool attachInput(WindowId window, bool attach)
{
    // The simulated shell has one input queue: joining succeeds while the
    // other window exists.
    return windowExists(window);
}

}  // namespace qv::platform
