// Reading the folder tree for the home-folder index and the file search,
// named for what the walk means: a folder's stamp (is it a folder, when was
// it last written, on which device), its entries with their types, and an
// entry's status (type, size, write time).
//
// Plain C++17 without Qt. Real on Linux: lstat/stat and openat+readdir with
// the listing's own entry types (d_type); an entry is examined with
// fstatat (links not followed) only when the listing leaves its type
// unknown. Paths are in the file system's encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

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

}  // namespace qv::platform
