// Reading a folder source's entries, on any thread: what the file system
// tells of each entry and the type its name gives. The item sources list on
// a worker and describe the entries on the GUI thread (iteminfo.h).
#pragma once

#include "core/model.h"
#include "platform/base/fileio.h"

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace qv {

struct ListedEntry {
    QString name;
    QString path;        // absolute
    QString linkTarget;  // for a link
    QString mimeName;    // by name; a folder's is inode/directory
    QDateTime modified;
    qint64 size = 0;     // 0 for folders
    bool isDir = false;
    bool isSymLink = false;
    bool isExecutable = false;
    bool typeFromContent = false;  // the name gave no type: the content decides
};

// The entry of one file. Its content is read only when `readContent` and
// its name gives no type, and only from a regular file.
ListedEntry listedEntry(const QFileInfo& info, bool readContent);
// Reads the content of an entry whose name gave no type; true when that
// gave another type.
bool readTypeFromContent(ListedEntry* entry);

// What a relisting compares an entry with.
struct EntryStamp {
    QString path;
    QDateTime modified;
    qint64 size = 0;
    bool isDir = false;
};
// The stamp of an entry as listed.
EntryStamp stampOf(const ListedEntry& entry);

// What one listing of a folder source reads: the folder's own entries,
// then those of `publicDir` for which the folder has no entry of the same
// name. Hidden entries are left out, and so is `skipName`.
struct ListingPlan {
    QString folder;
    QString publicDir;
    QString skipName;
    // A relisting: every item listed before. Entries found as they are here
    // (same path, time, folder flag and size) are not handed over at all;
    // the others' content is read at once when their name gives no type,
    // and the names here that were not found are the listing's `vanished`.
    // The source's own table, shared: the listing lets go of it before it
    // reports back, so the source never pays for a copy.
    QHash<QString, EntryStamp> previous;
    // Entries whose type waits for their content, read again even when
    // found as they were (shared likewise).
    QSet<QString> reread;
    bool relisting = false;
    // A first listing hands its entries over in the order a view sorted so
    // shows them (manual and used count as name): each batch then lies
    // after every entry handed before, and what a view shows never moves
    // to make room for what comes later.
    SortMode order = SortMode::Name;
};

struct ListingSink {
    // Called with each batch; the first comes soon after the folder was read.
    std::function<void(QList<ListedEntry>)> batch;
    // Whether to stop early.
    std::function<bool()> cancelled;
};

// How a listing ended, and which folders it read.
struct ListingEnd {
    enum Kind {
        Whole,      // every entry of every folder was read (a missing one has none)
        Short,      // a folder's reading failed part-way
        Failed,     // a folder could not be opened for a reason that may pass
        Cancelled,  // asked to stop
    };
    Kind kind = Failed;
    QString failedFolder;  // the folder that was short or failed
    int error = 0;         // its errno
    // The folder and the public folder as read; empty when missing.
    std::optional<platform::FileIdentity> folder;
    std::optional<platform::FileIdentity> publicDir;
    // A whole relisting: the names of `previous` it did not find.
    QList<QString> vanished;
};

// Which folder `path` names now (links followed): empty when it names
// nothing, or something that is no folder (a file, a FIFO, a device), which
// lists as a missing folder does.
std::optional<platform::FileIdentity> folderIdentity(const QString& path);

// Lists as planned. Every name is read before any entry is handed over,
// and nothing is handed over from a walk that is not whole. A first
// listing hands over every entry; a relisting only the new and changed
// ones. A folder that is missing or may not be read lists as empty.
ListingEnd listFolderSource(const ListingPlan& plan, const ListingSink& sink);

}  // namespace qv
