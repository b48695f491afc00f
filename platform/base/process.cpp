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

bool startDetached(const std::vector<std::string>& argv, const std::string& workingDir, std::string* error)
{
    if (argv.empty() || argv.front().empty()) {
        if (error)
            *error = std::strerror(ENOENT);
        return false;
    }
    // Everything the children use is made before the fork: after it only
    // calls that are safe in a copy of a threaded process.
    std::vector<char*> args;
    for (const std::string& word : argv)
        args.push_back(const_cast<char*>(word.c_str()));
    args.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        if (error)
            *error = std::strerror(errno);
        return false;
    }
    const pid_t first = ::fork();
    if (first < 0) {
        const int code = errno;
        ::close(report[0]);
        ::close(report[1]);
        if (error)
            *error = std::strerror(code);
        return false;
    }
    if (first == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t second = ::fork();
        if (second != 0)
            ::_exit(second < 0 ? 1 : 0);
        int code = 0;
        if (!workingDir.empty() && ::chdir(workingDir.c_str()) != 0)
            code = errno;
        else {
            ::execv(args[0], args.data());
            code = errno;
        }
        // The pipe closes on a successful exec; otherwise it carries errno.
        while (::write(report[1], &code, sizeof code) < 0 && errno == EINTR) {
        }
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(first, &status, 0) < 0 && errno == EINTR) {
    }
    int code = 0;
    ssize_t got;
    while ((got = ::read(report[0], &code, sizeof code)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (got == ssize_t(sizeof code)) {
        if (error)
            *error = std::strerror(code);
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (error)
            *error = std::strerror(EAGAIN);
        return false;
    }
    return true;
}

}  // namespace qv::platform
