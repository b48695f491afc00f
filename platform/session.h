// The graphical session the program runs in, and what its window system
// offers the surfaces and the peek hotkey there.
//
// API: waylandSession, preferXwayland (before the application object
// exists), desktopLayerAvailable, simulatedKeyboard.
// Real: the session is read from the environment (WAYLAND_DISPLAY,
// XDG_SESSION_TYPE); under X11 the desktop layer from the window manager's
// _NET_SUPPORTED list. No state file.
#pragma once

namespace qv::platform {

// Whether the user's session is a Wayland one: the user's other windows are
// Wayland windows, also when this program talks to Xwayland.
bool waylandSession();

// Called before the application object exists. Under a Wayland session with
// an X display (Xwayland), makes Qt use its X11 platform, where a window can
// lie in the desktop layer; a platform the user chose (QT_QPA_PLATFORM) is
// left alone. True when it chose X11.
bool preferXwayland();

// Whether the window system keeps a window of the desktop type below every
// other window: under X11 when the window manager lists that type among
// what it supports, or when no window manager runs (the window lowers
// itself); never on Wayland itself. True on a platform without a window
// system (the offscreen platform of the tests).
bool desktopLayerAvailable();

// Whether system-wide keys come from the tests' simulated keyboard: the
// offscreen platform, outside a Wayland session (which has no such thing).
bool simulatedKeyboard();

}  // namespace qv::platform
