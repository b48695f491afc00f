#include "desktop/desktopfolder.h"

#include "desktop/pathcheck.h"
#include "desktop/logging.h"
#include "desktop/trash.h"
#include "platform/base/fileio.h"
#include "platform/desktopsettings.h"
#include "platform/filenames.h"
#include "platform/knownfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <cstring>

namespace qv {

namespace {

constexpr int kRescanDelayMs = 150;
constexpr int kTrashDelayMs = 300;
constexpr int kTrashPollMs = 2000;
constexpr int kMaxAncestorDepth = 256;  // path parts climbed to find a watched folder
constexpr int kRetryFirstMs = 250;       // a failed listing is tried again after this,
constexpr int kRetryMaxMs = 30000;       // twice as long after each failure, up to this

QString absoluteOf(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Explorer's switch that hides the Recycle Bin icon; unreadable counts as 0.
bool recycleBinShown()
{
    return !platform::recycleBinIconHidden();
}

bool sameDir(const QString& a, const QString& b)
{
    return QDir(a) == QDir(b);
}

// By the path's bytes: QFileInfo cannot reach a folder whose name is not UTF-8.
using pathcheck::isFolder;

}  // namespace

DesktopFolder::DesktopFolder(const QString& path, bool desktop, QObject* parent, SortMode fillOrder)
    : QObject(parent), m_path(absoluteOf(path)), m_kind(Folder), m_fillOrder(fillOrder)
{
    if (desktop) {
        QDir().mkpath(m_path);
        m_watcher.addPath(m_path);
        if (sameDir(m_path, defaultDir())) {
            const QString pub = platform::knownFolderPath(platform::KnownFolder::PublicDesktop);
            if (!pub.isEmpty() && !sameDir(pub, m_path)) {
                m_publicDir = absoluteOf(pub);
                if (isFolder(m_publicDir))
                    m_watcher.addPath(m_publicDir);
            }
            m_desktop = true;
            m_trashPoll.setInterval(kTrashPollMs);
            connect(&m_trashPoll, &QTimer::timeout, this, &DesktopFolder::refreshTrashLaunchers);
        }
    } else if (isFolder(m_path)) {
        m_watcher.addPath(m_path);
    }
    wireRescan();
    m_trashTimer.setSingleShot(true);
    m_trashTimer.setInterval(kTrashDelayMs);
    connect(&m_trashWatcher, &QFileSystemWatcher::directoryChanged, &m_trashTimer,
            qOverload<>(&QTimer::start));
    connect(&m_trashTimer, &QTimer::timeout, this, &DesktopFolder::refreshTrashLaunchers);
    // The Recycle Bin item is there from the start; the folder follows.
    if (m_desktop && recycleBinShown())
        putItem(kRecycleBinName, recycleBinInfo());
    // Watched before it is read: a change during the listing lists it again.
    watchFolderOrAncestor();
    startListing();
}

DesktopFolder::DesktopFolder(const QString& path, Kind kind, QObject* parent)
    : QObject(parent), m_path(absoluteOf(path)), m_kind(kind)
{
    if (kind == List) {
        m_listed = true;
        return;
    }
    if (isFolder(m_path))
        m_watcher.addPath(m_path);
    wireRescan();
    watchFolderOrAncestor();
    startListing();
}

DesktopFolder::~DesktopFolder()
{
    if (m_job)
        m_job->cancel();
    if (m_typing)
        m_typing->cancel();
}

// The folder is watched, and so is the folder above it: a folder moved
// away (its watch goes with it) and made anew under the same path is seen
// there, and then watched again. While the folder is missing its nearest
// existing ancestor is watched instead, so that the folder is listed as
// soon as it is made (or comes back).
void DesktopFolder::watchFolderOrAncestor()
{
    // Again while the watch moves down: a folder made on the way before the
    // new watch was set is seen by no watch.
    for (int depth = 0; depth < kMaxAncestorDepth; ++depth) {
        const QString before = m_guard;
        watchNearest();
        if (m_folderId || m_guard == before)
            break;
    }
}

void DesktopFolder::watchNearest()
{
    QString folder = m_path;
    for (int depth = 0; depth < kMaxAncestorDepth && !isFolder(folder); ++depth) {
        const QString up = QFileInfo(folder).path();
        if (up == folder)
            break;
        folder = up;
    }
    if (!isFolder(folder))
        folder.clear();

    if (folder == m_path) {
        const std::optional<platform::FileIdentity> id = folderIdentity(m_path);
        if (id != m_folderId && m_watcher.directories().contains(m_path))
            m_watcher.removePath(m_path);  // still on the folder that was there
        m_folderId = id;
        if (!m_watcher.directories().contains(m_path))
            m_watcher.addPath(m_path);
    } else {
        m_folderId.reset();
    }

    QString guard = folder == m_path ? QFileInfo(m_path).path() : folder;
    if (guard == m_path || !isFolder(guard))
        guard.clear();
    if (guard == m_guard)
        return;
    if (!m_guard.isEmpty() && m_guard != m_path && m_guard != m_publicDir)
        m_watcher.removePath(m_guard);
    m_guard = guard;
    if (!m_guard.isEmpty() && !m_watcher.directories().contains(m_guard))
        m_watcher.addPath(m_guard);
}

void DesktopFolder::checkFolder()
{
    // A file, a FIFO or a device under the name is no folder: a change
    // beside it lists nothing until a folder comes.
    if (folderIdentity(m_path) != m_folderId) {
        rescan();
        return;
    }
    if (m_folderId)
        return;
    // Still missing, but a folder on the way to it may have been made: watch
    // the nearest one now, or the next steps are seen by no watch.
    watchFolderOrAncestor();
    if (m_folderId)
        rescan();
}

void DesktopFolder::wireRescan()
{
    m_rescanTimer.setSingleShot(true);
    m_rescanTimer.setInterval(kRescanDelayMs);
    m_checkTimer.setSingleShot(true);
    m_checkTimer.setInterval(kRescanDelayMs);
    // A change inside the folder lists it again; one beside it only when the
    // path now names another folder, or one at all.
    connect(&m_watcher, &platform::FolderWatcher::directoryChanged, this, [this](const QString& changed) {
        if (changed == m_guard && changed != m_path && changed != m_publicDir)
            m_checkTimer.start();
        else
            m_rescanTimer.start();
    });
    connect(&m_rescanTimer, &QTimer::timeout, this, &DesktopFolder::rescan);
    connect(&m_checkTimer, &QTimer::timeout, this, &DesktopFolder::checkFolder);
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &DesktopFolder::startListing);
}

ListingPlan DesktopFolder::plan(bool relisting) const
{
    ListingPlan plan;
    plan.folder = m_path;
    plan.publicDir = m_publicDir;
    if (m_desktop)
        plan.skipName = kRecycleBinName;
    plan.relisting = relisting;
    plan.order = m_fillOrder;
    if (relisting) {
        // Shared, not copied: a big folder's relisting costs the GUI thread nothing here.
        plan.previous = m_stamps;
        // An entry still waiting for its type is read again, unless the
        // first listing is still reading it.
        if (!m_typing || m_typing->hasEnded())
            plan.reread = m_untyped;
    }
    return plan;
}

void DesktopFolder::startListing()
{
    m_retryTimer.stop();
    if (m_job)
        m_job->cancel();
    // A fill only while nothing of the folder was handed over yet: it never
    // reports anything gone, so items it did not bring would stay.
    const bool nothingListed = m_items.isEmpty() || (m_items.size() == 1 && m_items.contains(kRecycleBinName));
    const bool relisting = m_listed || !nothingListed;
    ListingJob::Handlers handlers;
    handlers.batch = [this](const QList<ListedEntry>& batch) { takeBatch(batch); };
    handlers.typed = [this](const QList<ListedEntry>& typed) { takeTypes(typed); };
    // Only a job that was not cancelled reports: the one in m_job.
    handlers.settled = [this] { settle(m_job); };
    m_readUnder = m_folderId;
    m_job = ListingJob::start(this, plan(relisting), std::move(handlers));
}

void DesktopFolder::rescan()
{
    if (m_kind == List) {
        rescanList();
        return;
    }
    if (m_job) {
        m_job->listAgainAfter();
        return;
    }
    startListing();
}

void DesktopFolder::settle(const std::shared_ptr<ListingJob>& job)
{
    const std::shared_ptr<ListingJob> ended = job;
    if (!ended)
        return;
    m_job.reset();
    const ListingJob::Verdict verdict = ended->settle();
    // The watch follows the folder the path names now, whatever came of it.
    watchFolderOrAncestor();
    switch (verdict) {
    case ListingJob::Verdict::Cancelled:
        return;
    case ListingJob::Verdict::Stale:
        ended->cancel();  // a first listing's types are of another folder
        startListing();
        return;
    case ListingJob::Verdict::Short:
    case ListingJob::Verdict::Failed: {
        const ListingEnd& end = ended->end();
        qCWarning(lcDesktop, "Listing of %s %s (%s); listing it again later", qPrintable(end.failedFolder),
                  verdict == ListingJob::Verdict::Short ? "cut short" : "failed", std::strerror(end.error));
        m_retryMs = std::clamp(m_retryMs * 2, kRetryFirstMs, kRetryMaxMs);
        m_retryTimer.start(m_retryMs);
        return;
    }
    case ListingJob::Verdict::Apply:
        break;
    }
    m_retryMs = 0;
    // A folder made while the watch was still on an ancestor was read with
    // no watch on it: what changed in it before the watch came is seen by
    // reading it once more, now watched.
    const bool readUnwatched = ended->end().folder != m_readUnder;
    const QPointer<DesktopFolder> self(this);
    if (ended->isFill()) {
        m_typing = ended;
        watchTrash();
        markListed();
    } else {
        applyListing(ended->takeEntries(), ended->end().vanished);
    }
    if (self && (ended->listsAgainAfter() || readUnwatched) && !m_job)
        startListing();
}

void DesktopFolder::markListed()
{
    if (m_listed)
        return;
    m_listed = true;
    emit listed();
}

void DesktopFolder::takeBatch(const QList<ListedEntry>& batch)
{
    // The first listing: the items grow batch by batch.
    QList<QString> added, changed;
    added.reserve(batch.size());
    for (const ListedEntry& entry : batch) {
        const bool known = m_items.contains(entry.name);
        putItem(entry.name, describeEntry(entry));
        m_stamps.insert(entry.name, stampOf(entry));
        if (entry.typeFromContent)
            m_untyped.insert(entry.name);
        else
            m_untyped.remove(entry.name);
        (known ? changed : added).append(entry.name);
    }
    std::sort(added.begin(), added.end());
    std::sort(changed.begin(), changed.end());
    report({}, added, changed);
}

void DesktopFolder::takeTypes(const QList<ListedEntry>& typed)
{
    QList<QString> changed;
    for (const ListedEntry& entry : typed) {
        if (!m_untyped.remove(entry.name))
            continue;  // listed again since, with its type
        const auto it = m_items.constFind(entry.name);
        if (it == m_items.constEnd() || it->path != entry.path || it->mimeName == entry.mimeName)
            continue;
        putItem(entry.name, describeEntry(entry));
        changed.append(entry.name);
    }
    report({}, {}, changed);
}

void DesktopFolder::applyListing(const QList<ListedEntry>& fresh, QList<QString> vanished)
{
    // Only what changed is touched: a relisting of a big folder that found
    // one new file costs the GUI thread one description.
    QList<QString> added, changed;
    QHash<QString, ItemInfo> described;
    described.reserve(fresh.size());
    for (const ListedEntry& entry : fresh) {
        described.insert(entry.name, describeEntry(entry));
        (m_items.contains(entry.name) ? changed : added).append(entry.name);
    }
    // Reported in key order, whatever order the folder gave; the Recycle Bin
    // item comes before the entries.
    std::sort(vanished.begin(), vanished.end());
    std::sort(added.begin(), added.end());
    std::sort(changed.begin(), changed.end());
    if (m_desktop) {
        const bool shown = recycleBinShown();
        if (shown && !m_items.contains(kRecycleBinName)) {
            described.insert(kRecycleBinName, recycleBinInfo());
            added.prepend(kRecycleBinName);
        } else if (!shown && m_items.contains(kRecycleBinName)) {
            vanished.prepend(kRecycleBinName);
        }
    }
    for (const ListedEntry& entry : fresh) {
        m_stamps.insert(entry.name, stampOf(entry));
        if (entry.typeFromContent)
            m_untyped.insert(entry.name);
        else
            m_untyped.remove(entry.name);
    }

    // In turn: whoever acts on the removals (and commits) sees none of the
    // new items yet, and places none of them before they are reported new.
    const QPointer<DesktopFolder> self(this);
    for (const QString& key : std::as_const(vanished)) {
        dropItem(key);
        m_untyped.remove(key);
        m_stamps.remove(key);
    }
    if (!vanished.isEmpty())
        emit itemsRemoved(vanished);
    if (!self)
        return;
    for (const QString& key : std::as_const(added))
        putItem(key, described.value(key));
    if (!added.isEmpty())
        emit itemsAdded(added);
    if (!self)
        return;
    for (const QString& key : std::as_const(changed))
        putItem(key, described.value(key));
    watchTrash();
    if (!changed.isEmpty())
        emit itemsChanged(changed);
    if (!self)
        return;
    // Listed only after the report: what the first listing brings is not new.
    markListed();
}

void DesktopFolder::setList(const QList<ListedFile>& files)
{
    if (m_kind != List)
        return;
    QMap<QString, ItemInfo> fresh;
    QList<QString> added, changed, removed;
    for (const ListedFile& file : files) {
        const auto old = m_items.constFind(file.path);
        if (old != m_items.constEnd() && old->modified == file.modified && old->size == file.size) {
            fresh.insert(file.path, old.value());
            continue;
        }
        fresh.insert(file.path, listedItemInfo(m_path, file));
        (old != m_items.constEnd() ? changed : added).append(file.path);
    }
    for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it) {
        if (!fresh.contains(it.key()))
            removed.append(it.key());
    }
    setItems(std::move(fresh));
    report(removed, added, changed);
}

void DesktopFolder::rescanList()
{
    QList<ListedFile> files;
    for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it) {
        const QFileInfo info(it->path);
        if (info.isFile())
            files.append({it.key(), info.lastModified(), info.size()});
    }
    setList(files);
}

void DesktopFolder::renameListed(const QString& oldKey, const QString& newKey)
{
    if (m_kind != List || oldKey == newKey || !m_items.contains(oldKey))
        return;
    dropItem(oldKey);
    const QFileInfo info(m_path + QLatin1Char('/') + newKey);
    if (info.isFile())
        putItem(newKey, listedItemInfo(m_path, {newKey, info.lastModified(), info.size()}));
    emit itemsRemoved({oldKey});
    if (m_items.contains(newKey))
        emit itemsAdded({newKey});
}

bool DesktopFolder::isTrashLauncher(const ItemInfo& info) const
{
    return info.isLauncher && trash::isTrashUrl(info.linkTarget);
}

void DesktopFolder::refreshTrashLaunchers()
{
    QList<QString> changed;
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (!isTrashLauncher(it.value()))
            continue;
        ItemInfo fresh = readItemInfo(it->path);
        if (fresh.stateName != it->stateName) {
            m_trashLaunchers += (isTrashLauncher(fresh) ? 1 : 0) - 1;
            it.value() = fresh;
            changed.append(it.key());
        }
    }
    watchTrash();
    report({}, {}, changed);
}

void DesktopFolder::putItem(const QString& key, const ItemInfo& info)
{
    const auto it = m_items.find(key);
    if (it == m_items.end()) {
        m_items.insert(key, info);
    } else {
        m_trashLaunchers -= isTrashLauncher(it.value()) ? 1 : 0;
        it.value() = info;
    }
    m_trashLaunchers += isTrashLauncher(info) ? 1 : 0;
}

void DesktopFolder::dropItem(const QString& key)
{
    const auto it = m_items.find(key);
    if (it == m_items.end())
        return;
    m_trashLaunchers -= isTrashLauncher(it.value()) ? 1 : 0;
    m_items.erase(it);
}

void DesktopFolder::setItems(QMap<QString, ItemInfo> items)
{
    m_items = std::move(items);
    m_trashLaunchers = 0;
    for (const ItemInfo& info : std::as_const(m_items))
        m_trashLaunchers += isTrashLauncher(info) ? 1 : 0;
}

void DesktopFolder::watchTrash()
{
    if (m_trashLaunchers == 0 || !m_desktop)
        m_trashPoll.stop();
    else if (!m_trashPoll.isActive())
        m_trashPoll.start();
}

const ItemInfo* DesktopFolder::item(const QString& key) const
{
    const auto it = m_items.constFind(key);
    return it == m_items.constEnd() ? nullptr : &it.value();
}

QString DesktopFolder::pathOf(const QString& key) const
{
    if (m_desktop) {
        if (const ItemInfo* info = item(key))
            return info->path;
    }
    return m_path + QLatin1Char('/') + key;
}

bool DesktopFolder::exists() const
{
    return isFolder(m_path);
}

QString DesktopFolder::defaultDir()
{
    return platform::knownFolderPath(platform::KnownFolder::Desktop);
}

void DesktopFolder::report(const QList<QString>& removed, const QList<QString>& added,
                           const QList<QString>& changed)
{
    if (!removed.isEmpty())
        emit itemsRemoved(removed);
    if (!added.isEmpty())
        emit itemsAdded(added);
    if (!changed.isEmpty())
        emit itemsChanged(changed);
}

}  // namespace qv
