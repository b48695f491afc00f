#include "platform/base/processwait.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef SYS_pidfd_open
#define SYS_pidfd_open 434
#endif

namespace qv::platform {

namespace {

void setError(std::string* error, const char* what, int code)
{
    if (error)
        *error = std::string(what) + ": " + std::strerror(code);
}

}  // namespace

int openProcessForWait(long pid, std::string* error)
{
    if (pid <= 0 || pid > INT_MAX) {
        setError(error, "pidfd_open", ESRCH);
        return -1;
    }
    // A pidfd is close-on-exec from the start.
    const long fd = ::syscall(SYS_pidfd_open, pid_t(pid), 0u);
    if (fd < 0) {
        setError(error, "pidfd_open", errno);
        return -1;
    }
    return int(fd);
}

bool waitForProcessEnd(int handle, std::string* error)
{
    if (handle < 0) {
        setError(error, "poll", EBADF);
        return false;
    }
    pollfd p{handle, POLLIN, 0};
    for (;;) {
        const int n = ::poll(&p, 1, -1);
        if (n < 0 && errno == EINTR)
            continue;  // a signal, not the end of the process
        if (n < 0) {
            setError(error, "poll", errno);
            return false;
        }
        // The pidfd becomes readable when the process ends (and hangs up
        // once it is reaped); anything else is a failed wait.
        if ((p.revents & (POLLNVAL | POLLERR)) == 0 && (p.revents & (POLLIN | POLLHUP)) != 0)
            return true;
        setError(error, "poll", EBADF);
        return false;
    }
}

void closeProcessHandle(int handle)
{
    if (handle >= 0)
        ::close(handle);
}

}  // namespace qv::platform
