#include "platform/base/fileio.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::platform {

namespace {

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

void syncFileSystemOf(const std::string& path)
{
#ifdef __linux__
    // O_NONBLOCK: a pipe given by mistake must not block the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
        return;
    }
#endif
    ::sync();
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

bool removeTree(const std::string& path, int* err)
{
    if (entryKind(path) == EntryKind::Folder) {
        std::vector<std::string> names;
        if (!listFolder(path, &names, err))
            return false;
        for (const std::string& name : names) {
            if (!removeTree(path + '/' + name, err))
                return false;
        }
        if (::rmdir(path.c_str()) != 0)
            return fail(err, errno);
        return true;
    }
    if (::unlink(path.c_str()) != 0)
        return fail(err, errno);
    return true;
}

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
