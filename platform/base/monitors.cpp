/*
 * Stores the simulated monitors in the shared window-tree state and picks the monitor for a point.
 * monitors and setMonitors read and replace the list through tree::load and tree::edit, and
 * monitorFromPoint loads the list and hands it to nearestMonitor, which scores each rectangle by
 * squared distance.
 */
#include "platform/base/monitors.h"

#include "platform/base/treestate.h"

#include <cstdint>
#include <limits>

namespace qv::platform {

namespace {

// Squared distance from the point to the rectangle (0 inside).
std::int64_t distance(const Rect& r, std::int32_t x, std::int32_t y)
{
    // Rectangles are half-open, with right and bottom outside, hence the +1. Example: left 0,
    // right 100 and x 100 give dx 1 and a distance of 1, so a point on the right edge is not
    // inside.
    std::int64_t dx = 0;
    std::int64_t dy = 0;
    if (x < r.left)
        dx = std::int64_t(r.left) - x;
    else if (x >= r.right)
        dx = std::int64_t(x) - r.right + 1;
    if (y < r.top)
        dy = std::int64_t(r.top) - y;
    else if (y >= r.bottom)
        dy = std::int64_t(y) - r.bottom + 1;
    return dx * dx + dy * dy;
}

}  // namespace

std::vector<Monitor> monitors()
{
    return tree::load().monitors;
}

bool setMonitors(const std::vector<Monitor>& list)
{
    if (list.size() > tree::kMaxMonitors)
        return false;
    return tree::edit([&](tree::State& state) {
        state.monitors = list;
        return true;
    });
}

bool monitorFromPoint(std::int32_t x, std::int32_t y, Monitor* monitor)
{
    return nearestMonitor(monitors(), x, y, monitor);
}

bool nearestMonitor(const std::vector<Monitor>& list, std::int32_t x, std::int32_t y,
                    Monitor* monitor)
{
    const Monitor* best = nullptr;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const Monitor& m : list) {
        const std::int64_t d = distance(m.rect, x, y);
        // Strict less-than keeps the first monitor on a tie, so when overlapping monitors both
        // contain the point (distance 0) the earlier one in the list wins.
        if (d < bestDistance) {
            best = &m;
            bestDistance = d;
        }
    }
    if (!best)
        return false;
    *monitor = *best;
    return true;
}

}  // namespace qv::platform
