/*
 * Finds, creates and guards the shared folder of state files, and reads and writes those files
 * under an exclusive flock on the folder's ".lock" file. stateDir takes the folder from the
 * environment, creates each missing level and accepts it only as a real folder of the effective
 * user, tightening its mode to 0700. readState, writeState and updateState each resolve the folder
 * again and hold the lock for the whole call. They read with a size limit, or replace the file
 * through a temporary file and a rename.
 */
#include "platform/base/statedir.h"

#include "platform/base/fileio.h"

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
    // Calls mkdir on every prefix that ends before a '/' and on the whole path, ignoring failures
    // such as an existing folder; isPrivateDir then decides whether the result is usable. Example:
    // "/run/a/b" tries "/run", "/run/a" and "/run/a/b".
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

// Whether `dir` is a folder (not a link) of this user, tightened to 0700.
bool isPrivateDir(const std::string& dir, std::string* error)
{
    // O_NOFOLLOW refuses a symbolic link as the last step, and fstat on the open descriptor checks
    // the very folder that was opened.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = dir + ": no es una carpeta utilizable";
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && st.st_uid != ::geteuid()) {
        ok = false;
        if (error)
            *error = dir + ": pertenece a otro usuario (uid " + std::to_string(st.st_uid) + ")";
    } else if (ok && (st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
        ok = false;
        if (error)
            *error = dir + ": no se pudo hacer privada";
    }
    ::close(fd);
    return ok;
}

// Holds the folder's lock for its lifetime.
class Lock {
public:
    explicit Lock(const std::string& dir)
    {
        if (dir.empty())
            return;
        const std::string path = dir + "/.lock";
        m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (m_fd >= 0) {
            // flock blocks until the lock is free. When a signal interrupts it, the call is
            // repeated.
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
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

bool readFile(const std::string& path, std::string* content)
{
    return readRegularFile(path, kMaxStateFile, content) == ReadStatus::Ok;
}

bool writeFileAtomically(const std::string& path, const std::string& content)
{
    std::string tmp = path + ".XXXXXX";
    // The temporary file sits in the same folder, so rename replaces the target in one step and a
    // reader sees either the old content or the new.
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

std::string defaultDir()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::string(runtime) + "/brindlewick-qvx-platform";
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp == '/' ? tmp : "/tmp";
    return base + "/brindlewick-qvx-platform-" + std::to_string(::getuid());
}

}  // namespace

std::string stateDir(std::string* error)
{
    const char* env = std::getenv("QUORVANE_PLATFORM_DIR");
    std::string dir = env && *env ? std::string(env) : defaultDir();
    // Trailing slashes are dropped so the path joins cleanly with "/name"; a lone "/" is kept.
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    makeDirs(dir);
    if (!isPrivateDir(dir, error))
        return std::string();
    return dir;
}

std::string statePath(const std::string& name)
{
    const std::string dir = stateDir();
    return dir.empty() ? std::string() : dir + "/" + name;
}

bool readState(const std::string& name, std::string* content)
{
    const std::string dir = stateDir();
    Lock lock(dir);
    return lock.held() && readFile(dir + "/" + name, content);
}

bool writeState(const std::string& name, const std::string& content)
{
    const std::string dir = stateDir();
    Lock lock(dir);
    return lock.held() && writeFileAtomically(dir + "/" + name, content);
}

bool updateState(const std::string& name, const std::function<bool(std::string&)>& edit)
{
    const std::string dir = stateDir();
    Lock lock(dir);
    if (!lock.held())
        return false;
    std::string content;
    // A missing or unreadable file leaves content empty, so edit starts from an empty text. When
    // edit returns false nothing is written and the call still returns true.
    readFile(dir + "/" + name, &content);
    if (!edit(content))
        return true;
    return writeFileAtomically(dir + "/" + name, content);
}

}  // namespace qv::platform
