// The text form of the window tree and the monitors (the state file
// "windows.txt"), used by wintree.cpp and monitors.cpp only.
//
// One record per line, fields separated by single blanks, strings
// percent-encoded:
//   next <id>                 the next window id to hand out
//   focus <id>  /  foreground <id>
//   window <id> <parent> <pid> <shown 0|1> <left> <top> <right> <bottom> <repaints> <class> <title>
//   monitor <left> <top> <right> <bottom> <work left> <top> <right> <bottom> <primary 0|1>
// Window lines are in stacking order, top first. A line that does not parse
// is skipped; the reader keeps at most kMaxWindows windows and kMaxMonitors
// monitors and drops windows whose parent is missing.
#pragma once

#include "platform/base/monitors.h"
#include "platform/base/wintree.h"

#include <functional>
#include <string>
#include <vector>

namespace qv::platform::tree {

constexpr size_t kMaxWindows = 4096;
constexpr size_t kMaxMonitors = 64;
constexpr size_t kMaxText = 1024;
constexpr int kMaxDepth = 64;

struct State {
    WindowId next = 0x10000;
    WindowId focus = 0;
    WindowId foreground = 0;
    std::vector<WindowInfo> windows;  // stacking order, top first
    std::vector<Monitor> monitors;

    int indexOf(WindowId id) const;
    const WindowInfo* find(WindowId id) const;
    WindowInfo* find(WindowId id);
};

State parse(const std::string& text);
std::string serialise(const State& state);

// The current state (empty when the file is missing).
State load();
// Loads, lets `edit` change the state and writes it back when `edit` returns
// true, all under one hold of the lock. Returns what `edit` returned, and
// false when the write failed.
bool edit(const std::function<bool(State&)>& change);

}  // namespace qv::platform::tree
