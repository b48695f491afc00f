// The desktop icon watchdog: waits for the main program's process to end and
// then gives the desktop's icons back: it runs the restore commands the main
// program kept (base/iconrestore.h) and shows the icon list again when it is
// hidden. Plain C++17 on
// the Qt-free part of the platform layer; the one piece it shares with the
// main program is the search for the desktop view (base/desktopview.h).
#pragma once

#include "platform/base/desktopview.h"
#include "platform/base/processwait.h"

#include <cstdint>
#include <string>

namespace qv::watchdog {

// The process id that the command line starts with: blanks skipped, an
// optional sign, then decimal digits up to the first other character. A
// 32-bit value: a number too large gives the largest value, a minus sign
// negates it modulo 2^32, no digits give 0.
std::uint32_t parseProcessId(const std::string& commandLine);

using WaitFunction = bool (*)(int handle, std::string* error);

// The whole program; returns the exit code: 1 when the command line names
// no process that can be waited on, or the wait failed; else 0 once the
// process has ended, whatever was found on the desktop.
int run(const std::string& commandLine, WaitFunction wait = platform::waitForProcessEnd);

}  // namespace qv::watchdog
