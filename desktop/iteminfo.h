// The description of one item that a fence or the desktop grid shows, and
// the functions that build it. GUI thread only (the icon lookups are not
// thread-safe, and their caches are not locked), but for the two at the end.
#pragma once

#include "core/model.h"

#include <QDateTime>
#include <QIcon>
#include <QString>

namespace qv {

struct ItemInfo {
    QString name;         // file name; a list entry's last path component
    QString path;         // absolute, with "/"
    QString displayName;  // the label, extension hidden the way the shell does
    QString mimeName;
    QString mimeComment;  // the type sort's key
    QString linkTarget;   // a link's target; the Recycle Bin's address
    QIcon icon;
    QString stateName;    // "empty" or "full" for the Recycle Bin item
    QDateTime modified;
    qint64 size = 0;      // 0 for folders
    bool isDir = false;
    bool isLauncher = false;  // opened through the launcher services: the Recycle Bin, desktop entries
    bool isExecutable = false;
    bool isSymLink = false;

    ItemFacts facts() const;
    SortKey sortKey(int useCount) const;
};

// One entry of a result list.
struct ListedFile {
    QString path;  // relative to the list's folder, with "/": the item's key
    QDateTime modified;
    qint64 size = 0;
};

// The Recycle Bin item's key and name, and its path and link target.
extern const QString kRecycleBinName;
extern const QString kRecycleBinPath;

// The description of a path on disk; kRecycleBinPath (exactly) gives the
// Recycle Bin item. A missing path still gets a description by its name.
ItemInfo readItemInfo(const QString& path);

struct ListedEntry;
// The description of an entry a folder listing read: its icon is its
// type's (a desktop entry's own), its label the shell's.
ItemInfo describeEntry(const ListedEntry& entry);

// For the item sources: a result-list entry described without reading the
// file (desktop entries excepted); icons are shared per extension.
ItemInfo listedItemInfo(const QString& folder, const ListedFile& file);
// The Recycle Bin item with its current empty or full state.
ItemInfo recycleBinInfo();
// Looks up the icons of the types every desktop has. The first lookup reads
// the icon themes' indexes, for milliseconds: a caller that waits for
// something else anyway pays for it there, not before its first frame.
void prepareTypeIcons();

// The two parts of a description that order a view, for any thread: an
// entry's label (its name as the shell shows it) and its type's
// description. The item sources' worker orders a first listing by them.
QString itemLabel(const QString& name, bool isDir);
QString typeComment(const QString& mimeName);
// A label is the name as shown, or its stem: its length, for a name whose
// stray bytes already show as U+FFFD (platform::shownFileName).
qsizetype itemLabelLength(QStringView shownName, bool isDir);

}  // namespace qv
