// An item source: the items one surface or fence shows, kept current.
//
// A folder source lists a watched folder (the desktop source also the
// public desktop and the Recycle Bin item); a list source holds exactly the
// entries last given to setList. Every change of the items is reported at
// the end of the call that made it, as key lists in the order
// itemsRemoved, itemsAdded, itemsChanged, each only when not empty.
//
// A folder is read on the item sources' own worker threads (listingjob.h),
// so that no listing holds back the GUI, however big the folder, and none
// waits behind a copy or a search: the first listing reads every name, then
// hands the items over in batches in the order its view shows them (each an
// itemsAdded, each lying after all before it), ends with listed(), and then
// corrects the types of the entries whose name gave none (an itemsChanged).
// Later listings, after a change in the folder or a rescan(), report only
// once they are complete, so that whoever acts on new items sees them whole.
// A change while a listing runs lists the folder again after it. A listing
// that was cut short, could not open a folder, or read another folder than
// the path names by the time it is done, is thrown away and run again:
// nothing is reported gone but from a whole listing of the folder that is
// there. The three reports of one listing come in turn, each when the items
// hold what it and the ones before it say (no receiver of itemsRemoved sees
// an item that itemsAdded has yet to report). The object itself is GUI
// thread only.
#pragma once

#include "desktop/folderlisting.h"
#include "desktop/iteminfo.h"
#include "desktop/listingjob.h"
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
    // desktop source. Starts its first listing in the background, handing
    // the items over in the order of a view sorted by `fillOrder`.
    DesktopFolder(const QString& path, bool desktop, QObject* parent = nullptr,
                  SortMode fillOrder = SortMode::Name);
    // A source of the given kind; a List source starts empty.
    DesktopFolder(const QString& path, Kind kind, QObject* parent = nullptr);
    ~DesktopFolder() override;

    // Lists again, in the background, at once (after the running listing,
    // if any); a list source checks its entries now (rescanList). Unchanged
    // entries (same path, time, folder flag and size) keep their description.
    void rescan();
    // Whether the first listing has ended: the items are complete (a list
    // source always is).
    bool isListed() const { return m_listed; }
    // No listing runs or waits to run again: the items are the folder's as
    // last read whole.
    bool isSettled() const { return !m_job && !m_retryTimer.isActive(); }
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
    ListingPlan plan(bool relisting) const;
    // Starts a listing in place of any running one: a fill while nothing of
    // the folder is listed yet, else a relisting.
    void startListing();
    // The one step for a listing that ended: applies it, or throws it away
    // and lists again (at once when stale, later when short or failed).
    void settle(const std::shared_ptr<ListingJob>& job);
    void takeBatch(const QList<ListedEntry>& batch);
    void takeTypes(const QList<ListedEntry>& typed);
    // Takes in a whole relisting's new and changed entries and the names it
    // did not find, and reports them in turn.
    void applyListing(const QList<ListedEntry>& fresh, QList<QString> vanished);
    // Ends the first whole listing: listed(), once.
    void markListed();
    void wireRescan();
    // Lists again when the path now names another folder than the watched one.
    void checkFolder();
    // Watches the folder, or while it is missing the nearest folder above it.
    void watchFolderOrAncestor();
    void watchNearest();
    bool isTrashLauncher(const ItemInfo& info) const;
    // Every change of m_items goes through these: they keep the count of
    // trash launchers, so that a change costs no walk of every item.
    void putItem(const QString& key, const ItemInfo& info);
    void dropItem(const QString& key);
    void setItems(QMap<QString, ItemInfo> items);
    void report(const QList<QString>& removed, const QList<QString>& added,
                const QList<QString>& changed);

    QString m_path;
    Kind m_kind = Folder;
    QMap<QString, ItemInfo> m_items;
    qsizetype m_trashLaunchers = 0;  // items of m_items that are trash launchers
    platform::FolderWatcher m_watcher;  // by any name the folders have
    QTimer m_rescanTimer;
    QFileSystemWatcher m_trashWatcher;
    QTimer m_trashTimer;
    QString m_publicDir;
    bool m_desktop = false;
    QTimer m_trashPoll;
    QString m_guard;  // the folder above, or the nearest ancestor while it is missing
    std::optional<platform::FileIdentity> m_folderId;  // the folder the watch is on
    std::optional<platform::FileIdentity> m_readUnder;  // m_folderId when the listing began
    QTimer m_checkTimer;
    QTimer m_retryTimer;  // lists again after a listing that failed
    int m_retryMs = 0;    // the wait before that, longer after each failure
    SortMode m_fillOrder = SortMode::Name;
    std::shared_ptr<ListingJob> m_job;     // the listing being read
    std::shared_ptr<ListingJob> m_typing;  // the first listing, reading types from content
    QSet<QString> m_untyped;  // keys whose type waits for their content
    QHash<QString, EntryStamp> m_stamps;  // what a relisting compares each listed entry with
    bool m_listed = false;
};

}  // namespace qv
