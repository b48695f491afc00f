// Reading a folder source's entries, on any thread: what the file system
// tells of each entry and the type its name gives. The item sources list on
// a worker and describe the entries on the GUI thread (iteminfo.h).
#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QHash>
#include <QString>

#include <atomic>
#include <functional>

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
    bool unchanged = false;        // a relisting found it as it was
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

// What one listing of a folder source reads: the folder's own entries,
// then those of `publicDir` for which the folder has no file of the same
// name. Hidden entries are left out, and so is `skipName`.
struct ListingPlan {
    QString folder;
    QString publicDir;
    QString skipName;
    // A relisting: entries found as they are here (same path, time, folder
    // flag and size) are marked unchanged and not read; the others' content
    // is read at once when their name gives no type.
    QHash<QString, EntryStamp> previous;
    bool relisting = false;
};

struct ListingSink {
    // Called with each batch, in listing order; the first comes soon.
    std::function<void(QList<ListedEntry>)> batch;
    // Whether to stop early.
    std::function<bool()> cancelled;
};

// Lists as planned, handing the entries over in batches; false when
// cancelled. A folder that cannot be read lists as empty.
bool listFolderSource(const ListingPlan& plan, const ListingSink& sink);

}  // namespace qv
