// Monitors of the simulated desktop: each with its rectangle and its work
// area (the monitor minus the task bar), in physical pixels, kept in the
// state file "windows.txt" beside the window tree (treestate.h).
//
// Plain C++17, no Qt. API: monitors, setMonitors, monitorFromPoint. When no
// monitor is set, monitorFromPoint answers false and the Qt side
// (nativewindows.h) takes the real screens instead.
#pragma once

#include "platform/base/wintree.h"

#include <vector>

namespace qv::platform {

struct Monitor {
    Rect rect;
    Rect work;
    bool primary = false;
};

std::vector<Monitor> monitors();
bool setMonitors(const std::vector<Monitor>& monitors);
// The monitor that contains the point, else the nearest one; false when no
// monitor is set.
bool monitorFromPoint(std::int32_t x, std::int32_t y, Monitor* monitor);
// The same choice among the given monitors.
bool nearestMonitor(const std::vector<Monitor>& list, std::int32_t x, std::int32_t y,
                    Monitor* monitor);

}  // namespace qv::platform
