// Per-user named mutexes, and where per-user named objects live.
//
// API: createNamedMutex / closeMutex, the way the program claims its
// single-instance guard; namedMutexHeld, the way a start that claims nothing
// asks whether somebody holds it; namedObjectPath for the file that stands for a named
// object (a mutex's lock file, a local server's socket).
// State files: none. A mutex "Local\<name>" is the lock file "<name>.lock" in
// the per-user runtime folder, held with an open-file-description lock
// (fcntl F_OFD_SETLK), which can be asked about without taking it, and
// with flock, as earlier versions hold it. It is opened close-on-exec, so a
// program started by the holder (the watchdog) never keeps it, and the
// system drops the locks when the holder ends, however it ends.
#pragma once

#include <QString>

namespace qv::platform {

using MutexHandle = int;
inline constexpr MutexHandle kNoMutex = -1;

struct MutexResult {
    // Open handle, or kNoMutex when the lock file could not be opened.
    MutexHandle handle = kNoMutex;
    // Another handle owns the mutex: this one was opened but owns nothing.
    bool alreadyExists = false;
};

// Creates the mutex owned by the caller, or opens it when it already exists.
MutexResult createNamedMutex(const QString& name);
// Closing the owning handle releases the mutex.
void closeMutex(MutexHandle handle);
// Whether some handle owns the mutex now: true while its owner lives, however
// busy, false once it ended or died, and when the mutex was never created or
// cannot be opened. Only asks: it never holds the mutex, not even for a
// moment, so an owner created meanwhile is never turned away by it.
bool namedMutexHeld(const QString& name);

// The path in the per-user runtime folder that stands for the per-user object
// `name` (a leading "Local\" namespace is dropped); empty when the runtime
// folder cannot be had.
QString namedObjectPath(const QString& name);

}  // namespace qv::platform
