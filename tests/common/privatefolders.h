// The folders a test or a benchmark run keeps to itself, shared by both (so
// no Qt Test here). A contributor's desktop machine has a file manager's
// bus service, MIME defaults, installed programs and a session bus: a run
// sees none of them, only what it puts into its own folders.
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
    // The system's folders: desktop entries, mimeapps.list, bus services.
    {"XDG_DATA_DIRS", "system/share"},
    {"XDG_CONFIG_DIRS", "system/etc/xdg"},
    // No battery: background work runs as on mains power.
    {"QUORVANE_POWER_SUPPLY_DIR", "system/power_supply"},
};

// What of the machine its system folders still hold, as links under the
// root: only the MIME database, which Qt needs to tell file types (none of
// the associations of types to programs live there).
inline constexpr const char* kPrivateLinks[][2] = {
    {"system/share/mime", "/usr/share/mime"},
};

// The buses: addresses under the root where no bus listens, so that nothing
// falls back to the machine's buses (or starts one for the X display); a
// test that needs a session bus starts its own (fakesessionbus.h).
inline constexpr const char* kPrivateBuses[][2] = {
    {"DBUS_SESSION_BUS_ADDRESS", "runtime/no-session-bus"},
    {"DBUS_SYSTEM_BUS_ADDRESS", "runtime/no-system-bus"},
};

// The user's session, removed: which desktop runs (Qt and the stand-ins
// ask these) and where its desktop folder and session manager are.
inline constexpr const char* kSessionVariables[] = {
    "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION",
    "XDG_DESKTOP_DIR",     "SESSION_MANAGER",
};

}  // namespace qvtest
