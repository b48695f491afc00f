// The operating system the program was built for, for the few texts that
// name it or the desktop shell this layer stands in for.
//
// API: isWindows(), metaKeyName().
// Real, no state file: decided when the program is built.
#pragma once

namespace qv::platform {

// Whether this is Windows, whose desktop shell the layer stands in for. On
// Linux that shell is simulated, so texts must not call it "Windows".
bool isWindows();

// The desktop's own name for the key Qt calls "Meta", as its key-binding
// settings show it ("Super" on the Linux desktops); empty where Qt's name
// is the system's.
const char* metaKeyName();

}  // namespace qv::platform
