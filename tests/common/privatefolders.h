// The folders a test or a benchmark run keeps to itself, shared by both (so
// no Qt Test here).
#pragma once

namespace qvtest {

// A test's or a run's own folders, relative to its temporary root: the
// variable and the folder under the root.
inline constexpr const char* kPrivateFolders[][2] = {
    {"HOME", "home"},
    {"XDG_CONFIG_HOME", "home/.config"},
    {"XDG_DATA_HOME", "home/.local/share"},
    {"XDG_CACHE_HOME", "home/.cache"},
    {"XDG_STATE_HOME", "home/.local/state"},
    {"XDG_RUNTIME_DIR", "runtime"},
    {"QUORVANE_PLATFORM_DIR", "platform"},
};

}  // namespace qvtest
