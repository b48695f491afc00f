// Waiting for another process to end, for real: a process handle is a pidfd
// (pidfd_open) and the wait is one blocking poll on it, with no time limit
// and no polling loop.
//
// Plain C++17, no Qt: the watchdog links it. No state file.
#pragma once

#include <string>

namespace qv::platform {

// A handle on the running (or not yet reaped) process `pid`, or -1 when
// there is no such process or it cannot be opened; `error` (may be null)
// then says why. The handle is closed on exec.
int openProcessForWait(long pid, std::string* error = nullptr);
// Blocks until the process ends. False when the wait itself failed (a bad
// handle, an error from the system), which says nothing about the process.
bool waitForProcessEnd(int handle, std::string* error = nullptr);
void closeProcessHandle(int handle);

}  // namespace qv::platform
