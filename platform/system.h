// The operating system the program was built for, for the few texts that
// name it or the desktop shell this layer stands in for.
//
// API: isWindows().
// Real, no state file: decided when the program is built.
#pragma once

namespace qv::platform {

// Whether this is Windows, whose desktop shell the layer stands in for. On
// Linux that shell is simulated, so texts must not call it "Windows".
bool isWindows();

}  // namespace qv::platform
