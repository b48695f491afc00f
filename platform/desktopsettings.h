// The user's shell settings that decide what the desktop shows.
//
// API: hidesKnownExtensions, recycleBinIconHidden, named for what callers
// ask; the registry values behind them stay here.
// State file: "registry.json" (through registry.h).
#pragma once

namespace qv::platform {

// Whether the shell hides the extensions of known file types; true when the
// setting is missing or unreadable, as the shell's default is.
bool hidesKnownExtensions();
// Whether the user switched the desktop's Recycle Bin icon off; false when
// the setting is missing or unreadable.
bool recycleBinIconHidden();

}  // namespace qv::platform
