// The index of the home folder behind the wormhole fences: one entry per
// folder with its name, last write time and the names of its own files,
// kept up to date by a walk that lists only folders whose write time
// changed, and saved between runs in "wormhole.idx".
//
// Plain values and free functions; nothing here owns a thread. The walk
// goes through the platform's folder reading: links below the root are
// never followed (a link to the root itself is), only regular files are
// recorded, names that are not UTF-8 are left out.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

namespace qv::wormhole {

struct Dir {
    int parent = -1;          // position of the parent entry; -1 for the root
    QByteArray name;          // own name in UTF-8; null for the root
    qint64 modified = 0;      // last write time, ms since 1970 UTC
    bool otherDevice = false; // on another device than the root
    QList<int> children;      // positions of the sub-folder entries (not saved)
    QByteArray files;         // file names, UTF-8, NUL-separated; null when none
};

struct Index {
    QString root;       // absolute, "/" separators; set by the caller
    QString signature;  // SHA-1 of root and options, 40 hex digits
    QList<Dir> dirs;    // walk order; a parent precedes its children
    bool valid = false; // read whole from a file by load()
};

struct ScanOptions {
    bool includeHidden = false;  // names that begin with "."
    bool includeMounts = false;  // folders on another device than the root
    QStringList excludes;        // folder names never entered (exact)
};

// The largest uncompressed index that load() accepts: far above a home
// folder of millions of files, far below what would strain the memory.
inline constexpr qint64 kMaxPayload = qint64(512) << 20;

// Reads an index file; any damage gives the empty, not valid index.
Index load(const QString& path);
// Writes the index file atomically; false when it could not be committed.
bool save(const Index& index, const QString& path);
// Brings `index` up to date with the tree under index.root; returns the
// number of folders listed from the disk. A cancelled walk leaves the
// index as it was (the flag is read at every folder).
int refresh(Index& index, const ScanOptions& options, bool full, const std::atomic<bool>* cancel);
// What every scan starts from: the index in the file at `path` when it was
// read whole and is of `root` (else an empty one), brought up to date with
// the tree, and saved again when a folder was listed or the options
// changed. `*listed` gets the number of folders listed. A cancelled walk
// saves nothing and gives the index as it was read.
Index upToDate(const QString& path, const QString& root, const ScanOptions& options, bool full,
               const std::atomic<bool>* cancel, int* listed = nullptr);
// The path of an entry relative to the root ("" for the root entry and
// for positions outside the index).
QString pathOf(const Index& index, int entry);
bool contains(const Index& index, const QString& relativePath);
// The options fingerprint refresh() stores in `signature`.
QString signatureOf(const QString& root, const ScanOptions& options);

}  // namespace qv::wormhole
