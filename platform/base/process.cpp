/*
 * Answers questions about the calling process and its user through direct Linux calls. It reports
 * the process id and whether another id is alive, and scans /proc to tell whether one of the
 * user's programs runs. It also reads the account name from the password database and checks the
 * credentials and hang-up state of the peer of a connected local socket. Each function stands
 * alone and keeps no state.
 */
#include "platform/base/process.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <limits>
#include <pwd.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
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
    // Signal 0 only checks without sending anything. Success or EPERM (the process exists but may
    // not be signalled) both mean it exists, while ESRCH means it does not.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool userProgramRuns(const std::string& name)
{
    // Far more than a desktop runs; the walk stops there.
    constexpr int kMaxEntries = 1 << 16;
    if (name.empty())
        return false;
    DIR* dir = ::opendir("/proc");
    if (!dir)
        return false;
    const uid_t uid = ::getuid();
    bool found = false;
    int seen = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (++seen > kMaxEntries)
            break;
        // Only folders whose name starts with a digit from 1 to 9 are process folders, and every
        // other entry is skipped.
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        const std::string folder = std::string("/proc/") + entry->d_name;
        struct stat info {};
        if (::stat(folder.c_str(), &info) != 0 || info.st_uid != uid)
            continue;
        // "pid (name) state ...": the name may hold any byte but the last ")".
        const int fd = ::open((folder + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // 128 bytes cover the pid, the name of at most 15 bytes in parentheses and the state
        // letter after it; the rest of the line is not needed.
        char line[128];
        const ssize_t size = ::read(fd, line, sizeof line);
        ::close(fd);
        if (size <= 0)
            continue;
        const std::string text(line, std::size_t(size));
        const std::size_t nameStart = text.find('(');
        const std::size_t nameEnd = text.rfind(')');
        if (nameStart == std::string::npos || nameEnd == std::string::npos || nameEnd < nameStart
            || nameEnd + 2 >= text.size())
            continue;
        // A program that ended but was not yet waited for runs no more.
        const char state = text[nameEnd + 2];
        if (state == 'Z' || state == 'X')
            continue;
        if (text.compare(nameStart + 1, nameEnd - nameStart - 1, name) == 0) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::string accountName()
{
    const uid_t uid = ::getuid();
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when there is no known limit. That case and an implausibly large value
    // fall back to 16 KiB.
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
    // A zero timeout makes poll only look, never wait; an interrupted call is repeated.
    pollfd watch{int(descriptor), POLLRDHUP, 0};
    int rc;
    do {
        rc = ::poll(&watch, 1, 0);
    } while (rc < 0 && errno == EINTR);
    // No event (0) means the peer is still connected. A poll error or any of the hang-up, error or
    // invalid-descriptor flags counts as hung up.
    return rc != 0 && (rc < 0 || (watch.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0);
}

void failWritesPastFileSizeLimit()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace qv::platform
