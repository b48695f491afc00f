// Test seam of the file-system calls: failures that real file systems
// report late (a close or a sync that fails on NFS, FUSE or past a quota),
// made to happen on demand. Product code never includes this header.
#pragma once

#include <string>

namespace qv::platform::fileioseam {

struct Faults {
    int closeError = 0;  // closeWrittenFile fails with this errno
    int syncError = 0;  // WriteBackCheck::flush fails with this errno
    // Every copyFileData's writes are lost on their way to disk with this
    // errno (a failing disk): as the kernel does, only a WriteBackCheck
    // opened before the loss reports it.
    int writeBackError = 0;
    // removeTree cannot remove an entry named `removeName` (as a mount
    // point or an immutable file refuses even root): it fails with this errno.
    int removeError = 0;
    std::string removeName;
};

// Every later call fails as set until set({}) clears it.
void set(const Faults& faults);

}  // namespace qv::platform::fileioseam
