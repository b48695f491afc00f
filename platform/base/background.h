// Background processing for the calling thread: the lowest processor
// priority (nice 19) and the idle I/O class, for work a user should never
// notice, such as indexing the home folder.
//
// Plain C++17 without Qt. Real on Linux (setpriority and ioprio_set on the
// thread's own id). Leaving the mode puts back what was there; the kernel
// lets an unprivileged thread lower its nice value again only within
// RLIMIT_NICE, so the processor priority may stay low until the thread ends.
#pragma once

namespace qv::platform {

class BackgroundMode {
public:
    BackgroundMode();   // enters the mode for the calling thread
    ~BackgroundMode();  // leaves it, on the same thread
    BackgroundMode(const BackgroundMode&) = delete;
    BackgroundMode& operator=(const BackgroundMode&) = delete;

private:
    int m_thread = 0;
    int m_nice = 0;
    int m_ioprio = -1;
    bool m_niceKnown = false;
};

}  // namespace qv::platform
