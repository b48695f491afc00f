#include "platform/base/statedir.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::platform {

namespace {

void makeDirs(const std::string& path)
{
    std::string partial;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!partial.empty())
                ::mkdir(partial.c_str(), 0700);
        }
        if (i < path.size())
            partial += path[i];
    }
}

// Holds the folder's lock for its lifetime.
class Lock {
public:
    Lock()
    {
        const std::string path = stateDir() + "/.lock";
        m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0) {
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~Lock()
    {
        if (m_fd >= 0)
            ::close(m_fd);  // closing releases the lock
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    int m_fd = -1;
};

bool readFile(const std::string& path, std::string* content)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string data;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            if (n < 0)
                return false;
            break;
        }
        data.append(buffer, size_t(n));
    }
    *content = std::move(data);
    return true;
}

bool writeFileAtomically(const std::string& path, const std::string& content)
{
    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += size_t(n);
    }
    if (::close(fd) != 0 || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::string stateDir()
{
    std::string dir;
    if (const char* env = std::getenv("QUORVANE_PLATFORM_DIR"); env && *env) {
        dir = env;
    } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        dir = std::string(runtime) + "/brindlewick-qvx-platform";
    } else {
        dir = "/tmp/brindlewick-qvx-platform-" + std::to_string(::getuid());
    }
    makeDirs(dir);
    return dir;
}

std::string statePath(const std::string& name)
{
    return stateDir() + "/" + name;
}

bool readState(const std::string& name, std::string* content)
{
    Lock lock;
    return readFile(statePath(name), content);
}

bool writeState(const std::string& name, const std::string& content)
{
    Lock lock;
    return writeFileAtomically(statePath(name), content);
}

bool updateState(const std::string& name, const std::function<bool(std::string&)>& edit)
{
    Lock lock;
    std::string content;
    readFile(statePath(name), &content);
    if (!edit(content))
        return true;
    return writeFileAtomically(statePath(name), content);
}

}  // namespace qv::platform
