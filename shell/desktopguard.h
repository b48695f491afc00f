// The watchdog that gives the desktop's own icons back should this program
// die with them hidden.
#pragma once

namespace qv {

// Starts the watchdog for this process once per run; a failed start is tried
// again at the next call.
void ensureDesktopGuard();

}  // namespace qv
