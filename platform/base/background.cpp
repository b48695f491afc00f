#include "platform/base/background.h"

#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qv::platform {

namespace {

// From the kernel's ioprio interface (not in the C library's headers).
constexpr int kWhoProcess = 1;  // IOPRIO_WHO_PROCESS: one thread, by its id
constexpr int kClassShift = 13;
constexpr int kClassIdle = 3;

}  // namespace

BackgroundMode::BackgroundMode()
    : m_thread(int(::syscall(SYS_gettid)))
{
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, id_t(m_thread));
    m_niceKnown = !(nice == -1 && errno != 0);
    m_nice = nice;
    ::setpriority(PRIO_PROCESS, id_t(m_thread), 19);
    m_ioprio = int(::syscall(SYS_ioprio_get, kWhoProcess, m_thread));
    ::syscall(SYS_ioprio_set, kWhoProcess, m_thread, kClassIdle << kClassShift);
}

BackgroundMode::~BackgroundMode()
{
    if (m_ioprio >= 0)
        ::syscall(SYS_ioprio_set, kWhoProcess, m_thread, m_ioprio);
    if (m_niceKnown)
        ::setpriority(PRIO_PROCESS, id_t(m_thread), m_nice);
}

}  // namespace qv::platform
