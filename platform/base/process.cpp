#include "platform/base/process.h"

#include <cerrno>
#include <limits>
#include <pwd.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace qv::platform {

long currentProcessId()
{
    return long(::getpid());
}

bool processExists(long pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

std::string accountName()
{
    const uid_t uid = ::getuid();
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0 || size > 1024 * 1024)
        size = 16384;
    std::vector<char> buffer(size_t(size), '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found
        && found->pw_name && *found->pw_name)
        return found->pw_name;
    return std::to_string(uid);
}

bool peerIsSameUser(long long descriptor)
{
    if (descriptor < 0 || descriptor > std::numeric_limits<int>::max())
        return false;
    ucred cred{};
    socklen_t size = sizeof cred;
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0
        || size != sizeof cred)
        return false;
    return cred.uid == ::getuid();
}

bool peerHasHungUp(long long descriptor)
{
    if (descriptor < 0 || descriptor > std::numeric_limits<int>::max())
        return true;
    pollfd watch{int(descriptor), POLLRDHUP, 0};
    int rc;
    do {
        rc = ::poll(&watch, 1, 0);
    } while (rc < 0 && errno == EINTR);
    return rc != 0 && (rc < 0 || (watch.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0);
}

void failWritesPastFileSizeLimit()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace qv::platform
