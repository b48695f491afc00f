// The folder of the simulated platform state, shared between processes.
//
// Plain C++17, no Qt: the watchdog links it. Every state file lives in one
// folder, $QUORVANE_PLATFORM_DIR (default: "brindlewick-qvx-platform" in the
// per-user runtime folder; without one, "brindlewick-qvx-platform-<uid>" in
// $TMPDIR or /tmp). The folder is used only when it is a real folder of the
// user's own (made private, mode 0700, when it is not): one that another
// user made first could be locked or rewritten by them. Writes replace a file
// atomically (temporary file, rename) while holding an flock on the folder's
// ".lock" file, so two processes never see half a file nor lose each other's
// update. Only regular files of at most kMaxStateFile bytes are read: a
// FIFO, a device or an oversized file reads as missing.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace qv::platform {

// The largest state file that is read; the biggest real one is a few KiB.
inline constexpr std::size_t kMaxStateFile = 1024 * 1024;

// The state folder (created on first use, mode 0700); empty when no private
// folder can be had, with the reason in `error`.
std::string stateDir(std::string* error = nullptr);
// The path of one state file in it (empty without a folder).
std::string statePath(const std::string& name);

// The whole content of a state file; false when it is missing, not a regular
// file, larger than kMaxStateFile or cannot be read.
bool readState(const std::string& name, std::string* content);
// Replaces a state file atomically under the lock.
bool writeState(const std::string& name, const std::string& content);
// Reads (empty when missing or unreadable), lets `edit` change the text,
// writes it back when `edit` returns true; all under one hold of the lock.
bool updateState(const std::string& name, const std::function<bool(std::string&)>& edit);

}  // namespace qv::platform
