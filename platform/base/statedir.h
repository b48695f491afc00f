// The folder of the simulated platform state, shared between processes.
//
// Plain C++17, no Qt: the watchdog links it. Every state file lives in one
// folder, $QUORVANE_PLATFORM_DIR (default: "brindlewick-qvx-platform" in the
// per-user runtime folder). Writes replace a file atomically (temporary file,
// rename) while holding an flock on the folder's ".lock" file, so two
// processes never see half a file nor lose each other's update.
#pragma once

#include <functional>
#include <string>

namespace qv::platform {

// The state folder (created on first use, mode 0700).
std::string stateDir();
// The path of one state file in it.
std::string statePath(const std::string& name);

// The whole content of a state file; false when it does not exist or cannot
// be read.
bool readState(const std::string& name, std::string* content);
// Replaces a state file atomically under the lock.
bool writeState(const std::string& name, const std::string& content);
// Reads (empty when missing), lets `edit` change the text, writes it back
// when `edit` returns true; all under one hold of the lock.
bool updateState(const std::string& name, const std::function<bool(std::string&)>& edit);

}  // namespace qv::platform
