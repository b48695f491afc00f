// File-system calls of the file operations, named for what the caller means.
//
// Plain C++17 without Qt. Paths are in the file system's encoding (what
// QFile::encodeName gives). Every fallible call returns false (or nullopt)
// and, when `err` is given, the errno of the call that failed, so the
// caller can show the system's own reason.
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

// Renames `from` to `to`, never replacing what is at `to` (a broken link
// included) and never copying.
bool renameNoReplace(const std::string& from, const std::string& to, int* err = nullptr);

// Copies every byte of the open file `inFd` (from its current offset) into
// the open file `outFd`: inside the kernel where the file systems allow
// it, else through a buffer. False on the first failing read or write,
// also after a short write (a full disk).
bool copyFileData(int inFd, int outFd, int* err = nullptr);

// Puts what was written to the file system holding `path` (a folder or a
// regular file there) on disk.
void syncFileSystemOf(const std::string& path);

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

// The permission bits (07777) of the file open as `fd`.
std::optional<unsigned> fileMode(int fd);
// Sets the permission bits of the file open as `fd`.
bool setFileMode(int fd, unsigned mode, int* err = nullptr);

}  // namespace qv::platform
