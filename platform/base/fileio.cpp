#include "platform/base/fileio.h"
#include "platform/base/fileioseam.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <utility>

namespace qv::platform {

namespace {

std::atomic<int> g_closeFault{0};
std::atomic<int> g_syncFault{0};
// A write-back failure planted by the seam: every copy's writes are lost
// with g_writeBackFault; g_writeBackLostAt numbers the last such loss.
std::atomic<int> g_writeBackFault{0};
std::atomic<unsigned long long> g_writeBackCount{0};
std::atomic<unsigned long long> g_writeBackLostAt{0};
std::atomic<int> g_removeFault{0};
std::mutex g_removeNameLock;
std::string g_removeName;

// The seam's refusal to remove an entry of that name (see fileioseam.h).
int removeFaultFor(const std::string& path)
{
    const int fault = g_removeFault.load();
    if (fault == 0)
        return 0;
    const std::lock_guard<std::mutex> hold(g_removeNameLock);
    const std::size_t slash = path.rfind('/');
    return path.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, g_removeName) == 0
        ? fault
        : 0;
}

// As the kernel follows them (its own limit is 40).
constexpr int kMaxLinkHops = 40;
constexpr int kMaxTempTries = 100;

constexpr char kTempPrefix[] = ".brindlewick-qvx-";
constexpr char kTempSuffix[] = ".tmp";
constexpr std::size_t kTempLetters = 12;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

int64_t nowNs()
{
    timespec t {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// When this process started, near enough: its own temporary files are all
// younger.
const int64_t g_runStartNs = nowNs();

// The temporary files this process is writing now (device, inode): a clean-up
// never takes one, whatever its time says.
std::mutex g_liveLock;
std::set<std::pair<unsigned long long, unsigned long long>> g_liveTemps;

void noteLive(unsigned long long device, unsigned long long inode, bool live)
{
    const std::lock_guard<std::mutex> hold(g_liveLock);
    if (live)
        g_liveTemps.emplace(device, inode);
    else
        g_liveTemps.erase({device, inode});
}

bool isLive(unsigned long long device, unsigned long long inode)
{
    const std::lock_guard<std::mutex> hold(g_liveLock);
    return g_liveTemps.count({device, inode}) != 0;
}

constexpr size_t kKernelChunk = size_t(1) << 30;
// Small enough to stay in the processor's cache between the read and the
// write: a 1 MB buffer made copies across file systems three times slower.
constexpr size_t kBufferBytes = size_t(128) << 10;

bool fail(int* err, int code)
{
    if (err)
        *err = code;
    return false;
}

bool entryExists(const char* path)
{
    struct stat st;
    return ::lstat(path, &st) == 0;
}

// Writes all of `data`; a short write that the kernel does not explain
// counts as a full disk.
bool writeAll(int fd, const char* data, size_t size, int* err)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(err, errno);
        }
        if (n == 0)
            return fail(err, ENOSPC);
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Opens `path` to read without blocking and checks the opened file: -1,
// with the status and the reason, unless it is a regular file, whose
// status *st then holds.
int openChecked(const std::string& path, struct stat* st, ReadStatus* status, int* err)
{
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int code = errno;
        *status = code == ENOENT || code == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
        fail(err, code);
        return -1;
    }
    // Swapped for a FIFO or a device since it was looked at: the open did
    // not wait, and nothing more is done with it.
    if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
        const int code = errno;
        *status = S_ISREG(st->st_mode) ? ReadStatus::Failed : ReadStatus::NotRegular;
        ::close(fd);
        fail(err, *status == ReadStatus::Failed ? code : EINVAL);
        return -1;
    }
    *status = ReadStatus::Ok;
    return fd;
}

}  // namespace

int openRegularFile(const std::string& path, ReadStatus* status, int* err)
{
    // Looked at before the open: even an open that does not block has
    // effects on a FIFO (a writer waiting for a reader goes on, then meets a
    // closed pipe) or a device (a serial line resets, a tape rewinds).
    struct stat before {};
    if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
        *status = ReadStatus::NotRegular;
        fail(err, EINVAL);
        return -1;
    }
    struct stat st {};
    const int fd = openChecked(path, &st, status, err);
    if (fd < 0)
        return -1;
    // Reads of a regular file never block; clear the flag so the descriptor
    // behaves like any other.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool openListedFile(const std::string& path, OpenedFile* out, ReadStatus* status, int* err)
{
    // No look before the open: the listing has had it. O_NONBLOCK stays
    // set, as a regular file's reads never wait anyway.
    struct stat st {};
    const int fd = openChecked(path, &st, status, err);
    if (fd < 0)
        return false;
    out->fd = fd;
    out->size = int64_t(st.st_size);
    out->modifiedMs = int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return true;
}

int64_t readFileAt(int fd, int64_t offset, char* buffer, std::size_t length, int* err)
{
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, length, off_t(offset));
        if (n >= 0)
            return int64_t(n);
        if (errno != EINTR) {
            fail(err, errno);
            return -1;
        }
    }
}

void closeFile(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

ReadStatus readRegularFile(const std::string& path, std::size_t maxBytes, std::string* content,
                           int* err)
{
    return readRegularFileInto(path, maxBytes, content, err);
}

namespace detail {

std::size_t statedSize(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_size > 0 ? std::size_t(st.st_size) : 0;
}

long long readSome(int fd, char* into, std::size_t size, int* err)
{
    for (;;) {
        const ssize_t n = ::read(fd, into, std::min(size, kKernelChunk));
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            fail(err, errno);
            return -1;
        }
    }
}

void closeFile(int fd)
{
    ::close(fd);
}

}  // namespace detail

bool renameNoReplace(const std::string& from, const std::string& to, int* err)
{
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return fail(err, errno);
#endif
    // No atomic form here: check, then rename (a small race remains).
    if (entryExists(to.c_str()))
        return fail(err, EEXIST);
    if (::rename(from.c_str(), to.c_str()) != 0)
        return fail(err, errno);
    return true;
}

bool copyFileData(int inFd, int outFd, int* err)
{
    if (g_writeBackFault.load())
        g_writeBackLostAt.store(++g_writeBackCount);
#ifdef __linux__
    bool nothingCopied = true;
    for (;;) {
        const ssize_t n = ::copy_file_range(inFd, nullptr, outFd, nullptr, kKernelChunk, 0);
        if (n > 0) {
            nothingCopied = false;
            continue;
        }
        if (n == 0)
            return true;
        if (errno == EINTR)
            continue;
        // Not offered between these files: copy through the buffer instead.
        // Once bytes are out every error is the copy's own.
        const bool unsupported = errno == EXDEV || errno == EINVAL || errno == ENOSYS
            || errno == EOPNOTSUPP || errno == EBADF;
        if (nothingCopied && unsupported)
            break;
        return fail(err, errno);
    }
#endif
    // Not zero-filled: a tree of small files would pay for it per file.
    const std::unique_ptr<char[]> buffer(new char[kBufferBytes]);
    for (;;) {
        const ssize_t n = ::read(inFd, buffer.get(), kBufferBytes);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(err, errno);
        }
        if (n == 0)
            return true;
        if (!writeAll(outFd, buffer.get(), size_t(n), err))
            return false;
    }
}

WriteBackCheck::WriteBackCheck(const std::string& path) : m_since(g_writeBackCount.load())
{
#ifdef __linux__
    // O_NONBLOCK: a pipe given by mistake must not block the open.
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0)
        m_openError = errno;
#else
    (void)path;
#endif
}

WriteBackCheck::~WriteBackCheck()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool WriteBackCheck::flush(int* err)
{
    if (const int fault = g_syncFault.load())
        return fail(err, fault);
    // The seam's lost write, seen as the kernel would: only by a check
    // opened before it happened.
    if (const int lost = g_writeBackFault.load(); lost && g_writeBackLostAt.load() > m_since)
        return fail(err, lost);
#ifdef __linux__
    if (m_fd < 0)
        return fail(err, m_openError);
    return ::syncfs(m_fd) == 0 || fail(err, errno);
#else
    ::sync();
    return true;
#endif
}

std::optional<std::string> readLinkText(const std::string& path, int* err)
{
    std::string buffer(PATH_MAX + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (length < 0) {
        fail(err, errno);
        return std::nullopt;
    }
    if (size_t(length) >= buffer.size()) {
        fail(err, ENAMETOOLONG);
        return std::nullopt;
    }
    buffer.resize(size_t(length));
    return buffer;
}

bool makeLink(const std::string& text, const std::string& path, int* err)
{
    if (::symlink(text.c_str(), path.c_str()) != 0)
        return fail(err, errno);
    return true;
}

bool listFolder(const std::string& path, std::vector<std::string>* names, int* err)
{
    names->clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return fail(err, errno);
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int code = errno;
        ::close(fd);
        return fail(err, code);
    }
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names->push_back(name);
    }
    const int code = errno;
    ::closedir(dir);
    return code == 0 || fail(err, code);
}

EntryKind entryKind(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return EntryKind::Missing;
    if (S_ISLNK(st.st_mode))
        return EntryKind::Link;
    if (S_ISDIR(st.st_mode))
        return EntryKind::Folder;
    return S_ISREG(st.st_mode) ? EntryKind::File : EntryKind::Special;
}

EntryFacts entryFacts(const std::string& path)
{
    EntryFacts facts;
    facts.kind = entryKind(path);
    struct stat st;
    if (facts.kind == EntryKind::Missing || ::stat(path.c_str(), &st) != 0)
        return facts;
    facts.isFolder = S_ISDIR(st.st_mode);
    facts.isFile = S_ISREG(st.st_mode);
    facts.executable = ::access(path.c_str(), X_OK) == 0;
    facts.hasTime = true;
    facts.modifiedMs = (long long)st.st_mtim.tv_sec * 1000 + st.st_mtim.tv_nsec / 1000000;
    facts.size = (long long)st.st_size;
    return facts;
}

int createNewFile(const std::string& path, int* err)
{
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        fail(err, errno);
    return fd;
}

bool closeWrittenFile(int fd, int* err)
{
    if (const int fault = g_closeFault.load()) {
        ::close(fd);
        return fail(err, fault);
    }
    // Not retried on EINTR: the descriptor is gone whatever close returns.
    if (::close(fd) != 0 && errno != EINTR)
        return fail(err, errno);
    return true;
}

bool makeFolder(const std::string& path, int* err)
{
    if (::mkdir(path.c_str(), 0777) != 0)
        return fail(err, errno);
    return true;
}

bool writeWholeFile(const std::string& path, const std::string& content, int* err)
{
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                    0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fail(err, errno);
    const bool written = writeAll(fd, content.data(), content.size(), err);
    const int code = ::close(fd) == 0 ? 0 : errno;
    return written && (code == 0 || fail(err, code));
}

bool renameOver(const std::string& from, const std::string& to, int* err)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        return fail(err, errno);
    return true;
}

bool copyPermissions(const std::string& from, const std::string& to, int* err)
{
    struct stat st;
    if (::stat(from.c_str(), &st) != 0 || ::chmod(to.c_str(), st.st_mode & 0777) != 0)
        return fail(err, errno);
    return true;
}

namespace {

// removeTree's walk: `*first` keeps the first failure's errno.
void removeEntry(const std::string& path, int* first)
{
    const auto note = [first](int code) {
        if (*first == 0)
            *first = code;
    };
    if (entryKind(path) == EntryKind::Folder) {
        std::vector<std::string> names;
        int code = 0;
        // What can be listed goes, also when the listing broke off.
        if (!listFolder(path, &names, &code))
            note(code);
        for (const std::string& name : names)
            removeEntry(path + '/' + name, first);
        if (const int fault = removeFaultFor(path))
            note(fault);
        else if (::rmdir(path.c_str()) != 0)
            note(errno);
        return;
    }
    if (const int fault = removeFaultFor(path))
        note(fault);
    else if (::unlink(path.c_str()) != 0)
        note(errno);
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a write to `path` lands: the path itself, or what the links there
// lead to (a link to nothing: the path it names). `*st` gets the status of
// what exists there.
bool resolveTarget(const std::string& path, std::string* target, struct stat* st, bool* exists,
                   int* err)
{
    std::string current = path;
    for (int hops = 0; hops <= kMaxLinkHops; ++hops) {
        if (::lstat(current.c_str(), st) != 0) {
            if (errno != ENOENT)
                return fail(err, errno);
            *exists = false;
            *target = current;
            return true;
        }
        if (!S_ISLNK(st->st_mode)) {
            *exists = true;
            *target = current;
            return true;
        }
        const std::optional<std::string> text = readLinkText(current, err);
        if (!text)
            return false;
        if (text->empty())
            return fail(err, ENOENT);
        current = text->front() == '/' ? *text : folderOf(current) + '/' + *text;
    }
    return fail(err, ELOOP);
}

// A new file with a free name beside `target`, open to write.
int createTempBeside(const std::string& target, unsigned mode, std::string* temp, int* err)
{
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, int(sizeof kLetters) - 2);
    const std::string folder = folderOf(target) + '/' + kTempPrefix;
    for (int tries = 0; tries < kMaxTempTries; ++tries) {
        std::string name = folder;
        for (std::size_t i = 0; i < kTempLetters; ++i)
            name += kLetters[pick(random)];
        name += kTempSuffix;
        int fd;
        do {
            fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW,
                        mode_t(mode & 07777));
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            *temp = name;
            return fd;
        }
        if (errno != EEXIST) {
            fail(err, errno);
            return -1;
        }
    }
    fail(err, EEXIST);
    return -1;
}

}  // namespace

bool removeTree(const std::string& path, int* err)
{
    int first = 0;
    removeEntry(path, &first);
    return first == 0 || fail(err, first);
}

WriteStatus writeFileWhole(const std::string& path, const char* data, std::size_t size, int* err,
                           unsigned newMode)
{
    WholeFileWriter writer;
    const WriteStatus status = writer.begin(path, err, newMode);
    if (status != WriteStatus::Ok)
        return status;
    writer.write(data, size);
    return writer.commit(err);
}

WholeFileWriter::~WholeFileWriter()
{
    cancel();
}

WriteStatus WholeFileWriter::begin(const std::string& path, int* err, unsigned newMode)
{
    cancel();
    m_code = 0;
    struct stat st {};
    if (path.empty()) {
        fail(err, ENOENT);
        return WriteStatus::Failed;
    }
    if (!resolveTarget(path, &m_target, &st, &m_exists, err))
        return WriteStatus::Failed;
    // Renaming over a device or a FIFO would replace the node itself.
    if (m_exists && !S_ISREG(st.st_mode)) {
        fail(err, EINVAL);
        return WriteStatus::NotRegular;
    }
    if (m_exists && ::faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0) {
        fail(err, errno);
        return WriteStatus::Failed;
    }
    m_mode = unsigned(st.st_mode & 07777);
    m_setMode = m_exists;
    m_fd = createTempBeside(m_target, m_exists ? 0600 : newMode, &m_temp, err);
    if (m_fd < 0)
        return WriteStatus::Failed;
    struct stat made {};
    if (::fstat(m_fd, &made) == 0) {
        m_tempDevice = made.st_dev;
        m_tempInode = made.st_ino;
        noteLive(m_tempDevice, m_tempInode, true);
    }
    return WriteStatus::Ok;
}

void WholeFileWriter::setFinalMode(unsigned mode)
{
    m_mode = mode & 07777;
    m_setMode = true;
}

bool WholeFileWriter::write(const char* data, std::size_t size)
{
    if (m_fd < 0 || m_code != 0)
        return false;
    return writeAll(m_fd, data, size, &m_code);
}

WriteStatus WholeFileWriter::commit(int* err)
{
    if (m_fd < 0) {
        fail(err, EBADF);
        return WriteStatus::Failed;
    }
    int code = m_code;
    bool ok = code == 0;
    if (ok && m_setMode && ::fchmod(m_fd, m_mode) != 0) {
        code = errno;
        ok = false;
    }
    if (ok && ::fsync(m_fd) != 0) {
        code = errno;
        ok = false;
    }
    int closeCode = 0;
    const bool closed = closeWrittenFile(m_fd, &closeCode);
    m_fd = -1;
    if (!closed && ok) {
        code = closeCode;
        ok = false;
    }
    if (ok) {
        // Looked at again at the last moment: what took the target's place
        // meanwhile is left alone unless it is a regular file.
        struct stat now {};
        if (::lstat(m_target.c_str(), &now) == 0 && !S_ISREG(now.st_mode)) {
            dropTemp();
            fail(err, EINVAL);
            return WriteStatus::NotRegular;
        }
        if (::rename(m_temp.c_str(), m_target.c_str()) != 0) {
            code = errno;
            ok = false;
        }
    }
    if (!ok) {
        dropTemp();
        fail(err, code ? code : EIO);
        return WriteStatus::Failed;
    }
    m_temp.clear();
    noteLive(m_tempDevice, m_tempInode, false);
    // The new name on disk too; the content already is.
    const int folder = ::open(folderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return WriteStatus::Ok;
}

void WholeFileWriter::cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    dropTemp();
}

void WholeFileWriter::dropTemp()
{
    if (m_temp.empty())
        return;
    ::unlink(m_temp.c_str());
    m_temp.clear();
    noteLive(m_tempDevice, m_tempInode, false);
}

namespace {

// Whether `name` holds `count` letters or digits from `at`.
bool lettersAt(const std::string& name, std::size_t at, std::size_t count)
{
    if (name.size() < at + count)
        return false;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

bool isFormerTemporaryName(const std::string& name, const std::vector<std::string>& targets)
{
    for (const std::string& target : targets) {
        if (!target.empty() && name.size() == target.size() + 7 && name.compare(0, target.size(), target) == 0
            && name[target.size()] == '.' && lettersAt(name, target.size() + 1, 6))
            return true;
    }
    return false;
}

}  // namespace

bool isWriteTemporaryName(const std::string& name)
{
    const std::size_t prefix = sizeof kTempPrefix - 1;
    const std::size_t suffix = sizeof kTempSuffix - 1;
    return name.size() == prefix + kTempLetters + suffix && name.compare(0, prefix, kTempPrefix) == 0
        && name.compare(prefix + kTempLetters, suffix, kTempSuffix) == 0
        && lettersAt(name, prefix, kTempLetters);
}

int removeLeftoverTemporaries(const std::string& folder, const std::vector<std::string>& formerTargets)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return 0;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (isWriteTemporaryName(entry->d_name) || isFormerTemporaryName(entry->d_name, formerTargets))
            names.push_back(entry->d_name);
    }
    int removed = 0;
    for (const std::string& name : names) {
        // Looked at and removed by its name in the opened folder: a link
        // swapped in for the folder meanwhile changes nothing.
        struct stat st {};
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != ::geteuid())
            continue;
        const int64_t changed = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        if (changed >= g_runStartNs || isLive(st.st_dev, st.st_ino))
            continue;
        if (::unlinkat(fd, name.c_str(), 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

namespace fileioseam {

void set(const Faults& faults)
{
    g_closeFault.store(faults.closeError);
    g_syncFault.store(faults.syncError);
    g_writeBackFault.store(faults.writeBackError);
    {
        const std::lock_guard<std::mutex> hold(g_removeNameLock);
        g_removeName = faults.removeName;
    }
    g_removeFault.store(faults.removeName.empty() ? 0 : faults.removeError);
}

}  // namespace fileioseam

bool sameEntry(const std::string& a, const std::string& b)
{
    struct stat sa, sb;
    if (::lstat(a.c_str(), &sa) != 0 || ::lstat(b.c_str(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::optional<FileIdentity> fileIdentity(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

std::optional<FileRights> fileRights(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileRights{unsigned(st.st_mode & 07777), static_cast<unsigned long long>(st.st_uid),
                      S_ISREG(st.st_mode)};
}

bool setPermissionBits(const std::string& path, unsigned mode, int* err)
{
    if (::chmod(path.c_str(), mode_t(mode & 07777)) != 0)
        return fail(err, errno);
    return true;
}

std::optional<std::string> canonicalPath(const std::string& path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real)
        return std::nullopt;
    return std::string(real.get());
}

std::optional<unsigned> fileMode(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return unsigned(st.st_mode & 07777);
}

bool setFileMode(int fd, unsigned mode, int* err)
{
    if (::fchmod(fd, mode_t(mode & 07777)) != 0)
        return fail(err, errno);
    return true;
}

}  // namespace qv::platform
