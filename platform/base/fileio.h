// File-system calls of the file operations, named for what the caller means.
//
// Plain C++17 without Qt. Paths are in the file system's encoding: their
// bytes, as platform/filenames.h gives them. Every fallible call returns
// false (or nullopt) and, when `err` is given, the errno of the call that
// failed, so the caller can show the system's own reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::platform {

enum class ReadStatus {
    Ok,
    Missing,     // nothing at the path (or a link to nothing)
    NotRegular,  // a folder, FIFO, socket or device, or a link to one
    TooLarge,    // over the cap; nothing past the cap was read
    Failed,      // could not be opened or read: `err` says why
};

// Opens `path` to read when it is a regular file or a link to one, and
// returns the descriptor (close-on-exec, blocking reads), else -1. Anything
// else at the path is refused before it is opened; the open itself never
// blocks, and the opened file is checked again, so a FIFO swapped in after
// the check cannot hold the caller either.
int openRegularFile(const std::string& path, ReadStatus* status, int* err = nullptr);

struct OpenedFile {
    int fd = -1;
    int64_t size = 0;        // bytes, when it was opened
    int64_t modifiedMs = 0;  // last write time, milliseconds since 1970 UTC
};

// Opens a file that a folder listing or a status call has just shown to be
// a regular file, with one open and one status call on the opened file
// (no look at the path before: the caller has had it). The open never
// blocks and never takes a terminal; what is no regular file by then is
// closed again and refused, so reads of the descriptor never block. The
// descriptor is close-on-exec; the caller closes it with closeFile.
bool openListedFile(const std::string& path, OpenedFile* out, ReadStatus* status, int* err = nullptr);

// Reads up to `length` bytes at `offset` of an open file without moving
// its position: the count read, 0 at the end, -1 on an error.
int64_t readFileAt(int fd, int64_t offset, char* buffer, std::size_t length, int* err = nullptr);

void closeFile(int fd);

// The whole content of a regular file (or a link to one) of at most
// `maxBytes` bytes, read through openRegularFile. A file that grows past
// the cap while it is read is TooLarge, never cut short.
ReadStatus readRegularFile(const std::string& path, std::size_t maxBytes, std::string* content,
                           int* err = nullptr);

namespace detail {
// The size the open file states, 0 when it cannot be asked.
std::size_t statedSize(int fd);
// One read, retried when interrupted: the bytes read, 0 at the end of the
// file, -1 with `err` set.
long long readSome(int fd, char* into, std::size_t size, int* err);
void closeFile(int fd);
}  // namespace detail

// readRegularFile into any contiguous byte buffer with resize(), data() and
// size() (std::string, QByteArray). The buffer is sized once from the
// file's size and the bytes land in it directly: a large file is neither
// copied a second time nor grown step by step.
template <typename Bytes>
ReadStatus readRegularFileInto(const std::string& path, std::size_t maxBytes, Bytes* content,
                               int* err = nullptr)
{
    using Size = decltype(content->size());
    *content = Bytes();
    ReadStatus status;
    const int fd = openRegularFile(path, &status, err);
    if (fd < 0)
        return status;
    const std::size_t stated = detail::statedSize(fd);
    if (stated > maxBytes) {
        detail::closeFile(fd);
        return ReadStatus::TooLarge;
    }
    // One byte of room past the cap: reading it shows the file outgrew it.
    const std::size_t limit = maxBytes + (maxBytes < std::size_t(-1) ? 1 : 0);
    // And one past the stated size: a file that grew since is read on.
    std::size_t room = stated < limit ? stated + 1 : limit;
    Bytes data;
    data.resize(Size(room));
    std::size_t used = 0;
    for (;;) {
        if (used == room) {
            if (used > maxBytes) {
                detail::closeFile(fd);
                return ReadStatus::TooLarge;
            }
            room = limit - room > room / 2 + 65536 ? room + room / 2 + 65536 : limit;
            data.resize(Size(room));
        }
        const long long n = detail::readSome(fd, data.data() + used, room - used, err);
        if (n < 0) {
            detail::closeFile(fd);
            return ReadStatus::Failed;
        }
        if (n == 0)
            break;
        used += std::size_t(n);
    }
    detail::closeFile(fd);
    data.resize(Size(used));
    *content = std::move(data);
    return ReadStatus::Ok;
}

// Renames `from` to `to`, never replacing what is at `to` (a broken link
// included) and never copying.
bool renameNoReplace(const std::string& from, const std::string& to, int* err = nullptr);

// What is at `path` itself (links not followed).
enum class EntryKind {
    Missing,  // nothing, or it cannot be examined
    File,     // a regular file
    Folder,   // a real folder
    Link,     // a symbolic link, broken or not
    Special,  // a FIFO, socket or device
};
EntryKind entryKind(const std::string& path);

// What a listing shows of the entry at `path`, as QFileInfo would: its own
// kind, and through a link what the link leads to.
struct EntryFacts {
    EntryKind kind = EntryKind::Missing;  // of the entry itself
    bool isFolder = false;    // a folder or a link to one
    bool isFile = false;      // a regular file or a link to one
    bool executable = false;  // this user may run it
    bool hasTime = false;     // false for a broken link
    long long modifiedMs = 0; // last write, milliseconds since 1970 UTC
    long long size = 0;
};
EntryFacts entryFacts(const std::string& path);

// A new regular file open to write (close-on-exec), never replacing
// anything at `path` (a broken link included); -1 on failure.
int createNewFile(const std::string& path, int* err = nullptr);
// Closes a file this process wrote to. False with the reason when the
// close reports an error: some file systems (NFS, FUSE, a quota) report a
// failed write only here, and the file is then not whole.
bool closeWrittenFile(int fd, int* err = nullptr);
// A new folder; false when something is at `path` already.
bool makeFolder(const std::string& path, int* err = nullptr);
// `content` as the whole of the file at `path` (created with mode 0600 or
// cut to nothing first; never through a link). False when a write or the
// close fails, as on a full disk.
bool writeWholeFile(const std::string& path, const std::string& content, int* err = nullptr);
// Deletes the entry at `path`: a link alone, never its target; a folder
// with everything in it. An entry that cannot go does not stop the rest:
// everything else is removed, and `err` tells the first failure.
bool removeTree(const std::string& path, int* err = nullptr);

// What writeFileWhole found at its target.
enum class WriteStatus {
    Ok,
    NotRegular,  // the target, links followed, is a folder, FIFO, socket or device
    Failed,      // `err` says why
};
// The one way the program replaces a file at a path it was given: the
// target, after following links, must be a regular file or not exist.
// `data` goes to a new file beside it, which is written, put on disk and
// closed, and only then renamed over the target; a failure at any step
// leaves the target as it was. Nothing is ever renamed over anything but a
// regular file. An existing target keeps its permission bits; a new one
// gets `newMode` less the process's umask.
WriteStatus writeFileWhole(const std::string& path, const char* data, std::size_t size,
                           int* err = nullptr, unsigned newMode = 0666);

// writeFileWhole for content written piece by piece: begin() looks at the
// target and makes the file beside it, write() adds to it, commit() puts it
// on disk and renames it over the target, as writeFileWhole does. Dropped
// (the target left as it was) unless committed.
class WholeFileWriter {
public:
    WholeFileWriter() = default;
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    WriteStatus begin(const std::string& path, int* err = nullptr, unsigned newMode = 0666);
    // The file gets exactly these permission bits at commit, also over an
    // existing file (a private cache whose files must stay private).
    void setFinalMode(unsigned mode);
    // False from the first failure on; later writes do nothing.
    bool write(const char* data, std::size_t size);
    WriteStatus commit(int* err = nullptr);
    void cancel();

private:
    // Removes the temporary file, when there is one.
    void dropTemp();

    std::string m_target;
    std::string m_temp;
    unsigned long long m_tempDevice = 0;
    unsigned long long m_tempInode = 0;
    int m_fd = -1;
    bool m_exists = false;
    bool m_setMode = false;  // m_mode is applied at commit
    unsigned m_mode = 0;
    int m_code = 0;  // the first write's failure
};

// The gate's temporary file, made in the target's folder, is named
// ".brindlewick-qvx-", twelve letters or digits, then ".tmp": short, so a
// target with the longest name a folder allows can be written too, and of
// one pattern no other program or user file plausibly has.
bool isWriteTemporaryName(const std::string& name);

// Removes from `folder` what writes killed between their temporary file
// and its rename left behind: entries of exactly the gate's pattern that
// are regular files (never a link) of this user, last changed before this
// process started and not written by it now. Earlier versions named the
// temporary file after its target ("<name>." and six letters or digits):
// such files of the targets in `formerTargets` go too. Anything else is
// left alone. The number removed.
int removeLeftoverTemporaries(const std::string& folder,
                              const std::vector<std::string>& formerTargets = {});

// Renames `from` to `to`, replacing what is there: only for two spellings
// of one file on a file system that ignores letter case.
bool renameOver(const std::string& from, const std::string& to, int* err = nullptr);
// Gives `to` the permission bits (0777) of `from`, links followed.
bool copyPermissions(const std::string& from, const std::string& to, int* err = nullptr);

// Copies every byte of the open file `inFd` (from its current offset) into
// the open file `outFd`: inside the kernel where the file systems allow
// it, else through a buffer. False on the first failing read or write,
// also after a short write (a full disk).
bool copyFileData(int inFd, int outFd, int* err = nullptr);

// Opened on the file system holding `path` (a folder or a regular file
// there) before writing to it; its flush puts those writes on disk. Since
// Linux 5.8 a file system reports the writes it failed to store (a failing
// disk, after every write and close succeeded) only to a check opened
// before they failed: open it before the first write.
class WriteBackCheck
{
public:
    explicit WriteBackCheck(const std::string& path);
    ~WriteBackCheck();
    WriteBackCheck(const WriteBackCheck&) = delete;
    WriteBackCheck& operator=(const WriteBackCheck&) = delete;

    // False with the reason when the check could not be opened or something
    // written there since could not be stored.
    bool flush(int* err = nullptr);

private:
    int m_fd = -1;
    int m_openError = 0;
    unsigned long long m_since = 0;
};

// The text of the symbolic link at `path`; nullopt when it is no link or
// cannot be read.
std::optional<std::string> readLinkText(const std::string& path, int* err = nullptr);
// A new symbolic link at `path` holding `text`.
bool makeLink(const std::string& text, const std::string& path, int* err = nullptr);

// The names in a folder ("." and ".." left out, hidden ones included).
// False when the folder cannot be opened or read to its end: a listing
// that lacks entries is never taken for a whole one.
bool listFolder(const std::string& path, std::vector<std::string>* names, int* err = nullptr);

// Both paths name one file, links not followed (two spellings of one name
// on a file system that ignores letter case).
bool sameEntry(const std::string& a, const std::string& b);

// Which file a path names now (links followed): its device and inode. A
// folder moved away and made anew under the same name is another file.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const FileIdentity& o) const { return device == o.device && inode == o.inode; }
    bool operator!=(const FileIdentity& o) const { return !(*this == o); }
};
// Empty when the path names nothing that can be examined.
std::optional<FileIdentity> fileIdentity(const std::string& path);

// What `path` leads to (links followed): its permission bits (07777), its
// owner, and whether it is a regular file. Empty when it cannot be examined.
struct FileRights {
    unsigned mode = 0;
    unsigned long long owner = 0;
    bool regular = false;
};
std::optional<FileRights> fileRights(const std::string& path);
// Sets the permission bits of what `path` leads to (links followed).
bool setPermissionBits(const std::string& path, unsigned mode, int* err = nullptr);
// `path` with every link, "." and ".." resolved (the real path); nullopt
// when some part of it does not exist or cannot be examined.
std::optional<std::string> canonicalPath(const std::string& path);

// The permission bits (07777) of the file open as `fd`.
std::optional<unsigned> fileMode(int fd);
// Sets the permission bits of the file open as `fd`.
bool setFileMode(int fd, unsigned mode, int* err = nullptr);

}  // namespace qv::platform
