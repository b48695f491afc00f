// Reading the folder tree for the home-folder index, the file search and
// the item sources, named for what the walk means: a folder's stamp (is it
// a folder, when was it last written, on which device), its entries with
// their types, how a walk of it ended and which folder it read, and an
// entry's status (type, size, write time).
//
// Plain C++17 without Qt. Real on Linux: lstat/stat and openat+readdir with
// the listing's own entry types (d_type); an entry is examined with
// fstatat (links not followed) only when the listing leaves its type
// unknown. Paths are in the file system's encoding.
#pragma once

#include "platform/base/fileio.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace qv::platform {

struct FolderStamp {
    bool isFolder = false;   // a real folder; a link is never one unless followed
    int64_t modifiedMs = 0;  // last write time, milliseconds since 1970 UTC
    uint64_t device = 0;     // the device the entry lies on
};

// The stamp of `path`. Links are not followed (lstat) unless `followLink`
// is set. False when the path cannot be examined.
bool folderStamp(const char* path, bool followLink, FolderStamp* out);

enum class EntryType {
    File,    // a regular file (never a link to one)
    Folder,  // a real folder (never a link to one)
    Link,    // a symbolic link, whatever it leads to
    Other,   // a FIFO, socket, device or anything that vanished
};

// Lists the folder at `path` ("." and ".." left out), calling `visit` with
// each entry's name (not NUL-terminated beyond `length`, but always
// followed by a NUL) and type. Without `followLink` a link at `path` itself
// is refused. False when the folder cannot be opened; a read error in the
// middle ends the listing early.
bool listFolderEntries(const char* path, bool followLink,
                       const std::function<void(const char* name, std::size_t length, EntryType type)>& visit);

// How a walk of one folder ended.
enum class WalkEnd {
    Whole,    // every entry was read
    Missing,  // there is no folder to read: nothing at the path, not a
              // folder, or one this user may not read (read as empty)
    Failed,   // the folder could not be opened for a reason that may pass
              // (out of file descriptors or memory, an I/O error)
    Short,    // a read failed part-way: only some entries were seen
    Stopped,  // the visitor asked to stop
};

struct FolderWalk {
    WalkEnd end = WalkEnd::Failed;
    int error = 0;                        // errno of the call that failed
    std::optional<FileIdentity> folder;   // the folder read (or refused); empty when none
};

// Lists the folder at `path` as listFolderEntries does, and says how the
// walk ended and which folder (device and inode of the opened one) it
// read, so a caller can tell a whole listing from one cut short and see
// whether the path still names that folder. `visit` returns false to stop.
FolderWalk walkFolder(const char* path, bool followLink,
                      const std::function<bool(const char* name, std::size_t length, EntryType type)>& visit);

struct EntryStatus {
    EntryType type = EntryType::Other;
    int64_t size = 0;        // bytes; 0 for anything but a regular file
    int64_t modifiedMs = 0;  // last write time, milliseconds since 1970 UTC
};

// The status of the entry at `path`: with `followLink` what a link leads
// to (never Link then), else the entry itself. False when it cannot be
// examined (a link to nothing among them).
bool entryStatus(const char* path, bool followLink, EntryStatus* out);

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool isValidUtf8(const char* text, std::size_t length);

namespace testing {

// A walk's steps as a test sees them: the open of the folder (`step` 0),
// each readdir (1, 2, ...), and the end (-1, after the folder is closed,
// with `walk` telling how it ended; null before). A hook's non-zero answer
// at an open or readdir makes that call fail with it as its errno; at the
// end it is ignored. Runs on the walking thread; empty removes it.
using WalkHook = std::function<int(const char* path, int step, const FolderWalk* walk)>;
void setWalkHook(WalkHook hook);

}  // namespace testing

}  // namespace qv::platform
