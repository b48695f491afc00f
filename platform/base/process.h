// This process, its user, the user's other programs, and who is at the
// other end of a local socket.
//
// Plain C++17, no Qt. Linux: getpid, the password database for the account
// name, the peer credentials of a connected socket (SO_PEERCRED) and its
// hang-up (POLLRDHUP), the file-size limit's signal (SIGXFSZ). Other
// programs are started through launch.h.
// State files: none.
#pragma once

#include <string>
#include <vector>

namespace qv::platform {

// The id of the calling process.
long currentProcessId();
// Whether a process with this id exists (also one of another user).
bool processExists(long pid);
// Whether a program of that name (as the system shortens it: at most 15
// bytes) runs as the calling user. Linux: the process folders of /proc.
bool userProgramRuns(const std::string& name);
// The account name of the real user id (never an environment variable);
// the id in decimal when the account has no entry.
std::string accountName();
// True when the process connected through the socket descriptor runs as the
// calling user; false when it does not or cannot be told.
bool peerIsSameUser(long long descriptor);
// True when the process at the other end of the connected socket has
// closed it (or shut down its writing): it no longer waits for an answer.
// Data it sent before is still there to read.
bool peerHasHungUp(long long descriptor);

// From now on a write past the process's file-size limit fails with an
// error (EFBIG) instead of ending the process, so a save that cannot be
// written whole is reported like one on a full disk. Called first thing;
// programs this process starts keep the setting.
void failWritesPastFileSizeLimit();

}  // namespace qv::platform
