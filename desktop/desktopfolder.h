// An item source: the items one surface or fence shows, kept current.
//
// A folder source lists a watched folder (the desktop source also the
// public desktop and the Recycle Bin item); a list source holds exactly the
// entries last given to setList. Every change of the items is reported at
// the end of the call that made it, as key lists in the order
// itemsRemoved, itemsAdded, itemsChanged, each only when not empty.
//
// A folder is read on a worker thread, so that no listing holds back the
// GUI, however big the folder: the first listing hands its items over in
// batches as they are read (each an itemsAdded), ends with listed(), and
// then corrects the types of the entries whose name gave none (an
// itemsChanged). Later listings, after a change in the folder, report only
// once they are complete, so that whoever acts on new items sees them whole.
// A change while a listing runs lists the folder again after it. rescan()
// alone lists at once, on the calling thread, for the operations that must
// see their result. The object itself is GUI thread only.
#pragma once

#include "desktop/folderlisting.h"
#include "desktop/iteminfo.h"
#include "platform/base/fileio.h"
#include "platform/folderwatcher.h"

#include <QFileSystemWatcher>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

namespace qv {

class DesktopFolder : public QObject {
    Q_OBJECT
public:
    enum Kind { Folder = 0, List = 1 };

    // A watched folder; `desktop` on the user's Desktop folder makes the
    // desktop source. Starts its first listing in the background.
    DesktopFolder(const QString& path, bool desktop, QObject* parent = nullptr);
    // A source of the given kind; a List source starts empty.
    DesktopFolder(const QString& path, Kind kind, QObject* parent = nullptr);
    ~DesktopFolder() override;

    // Lists again now, on this thread (rescanList for a list source), and
    // takes the place of a listing in the background. Unchanged entries
    // (same path, time, folder flag and size) keep their description.
    void rescan();
    // Lists again in the background (after a running listing, if any).
    void rescanLater();
    // Whether the first listing has ended: the items are complete (a list
    // source always is).
    bool isListed() const { return m_listed; }
    // Replaces a list source's entries; a folder source ignores it.
    void setList(const QList<ListedFile>& files);
    // Checks a list source's entries against the disk.
    void rescanList();
    // Moves a list entry to its new name on disk.
    void renameListed(const QString& oldKey, const QString& newKey);
    // Re-reads the trash launchers; reports those whose state changed.
    void refreshTrashLaunchers();
    // Polls the trash while a trash launcher is listed, else stops.
    void watchTrash();

    // Null when there is no such key; valid until the items change.
    const ItemInfo* item(const QString& key) const;
    // The file path behind a key (a public-desktop entry's own path).
    QString pathOf(const QString& key) const;
    bool exists() const;

    // The user's Desktop folder.
    static QString defaultDir();

    // The folder (absolute; a list's keys are relative to it), the kind
    // and the items by key, in ordinal key order.
    const QString& path() const { return m_path; }
    Kind kind() const { return m_kind; }
    const QMap<QString, ItemInfo>& items() const { return m_items; }

signals:
    void itemsAdded(const QList<QString>& names);
    void itemsRemoved(const QList<QString>& names);
    void itemsChanged(const QList<QString>& names);
    // The first listing ended (once per source).
    void listed();

private:
    struct Job;
    ListingPlan plan(bool relisting) const;
    void startListing();
    void cancelListing();
    void takeBatch(const QList<ListedEntry>& batch);
    void takeTypes(const QList<ListedEntry>& typed);
    void endListing();
    // Watches, polls and reports what a listing found, then ends it.
    void afterListing(const QList<QString>& removed, const QList<QString>& added, const QList<QString>& changed);
    void applyListing(QList<ListedEntry> entries);
    void addRecycleBin(QMap<QString, ItemInfo>* items, QList<QString>* added) const;
    void wireRescan();
    // Lists again when the path now names another folder than the watched one.
    void checkFolder();
    void listAgainIfReplaced();
    void watchFolderOrAncestor();
    bool isTrashLauncher(const ItemInfo& info) const;
    void report(const QList<QString>& removed, const QList<QString>& added,
                const QList<QString>& changed);

    QString m_path;
    Kind m_kind = Folder;
    QMap<QString, ItemInfo> m_items;
    platform::FolderWatcher m_watcher;  // by any name the folders have
    QTimer m_rescanTimer;
    QFileSystemWatcher m_trashWatcher;
    QTimer m_trashTimer;
    QString m_publicDir;
    bool m_desktop = false;
    QTimer m_trashPoll;
    QString m_guard;  // the folder above, or the nearest ancestor while it is missing
    std::optional<platform::FileIdentity> m_folderId;  // the folder the watch is on
    std::optional<platform::FileIdentity> m_listingId;  // the folder when the last listing began
    QTimer m_checkTimer;
    std::shared_ptr<Job> m_job;  // the listing running in the background
    QList<ListedEntry> m_gathered;  // a relisting's entries until it ends
    QSet<QString> m_untyped;  // keys whose type waits for their content
    bool m_listing = false;   // a background listing is reading the folder
    bool m_listed = false;
    bool m_listAgain = false;
};

}  // namespace qv
