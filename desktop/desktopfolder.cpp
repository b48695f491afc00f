#include "desktop/desktopfolder.h"

#include "desktop/pathcheck.h"
#include "desktop/trash.h"
#include "platform/base/fileio.h"
#include "platform/desktopsettings.h"
#include "platform/filenames.h"
#include "platform/knownfolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThreadPool>

#include <algorithm>

#include <atomic>
#include <mutex>

namespace qv {

namespace {

constexpr int kRescanDelayMs = 150;
constexpr int kTrashDelayMs = 300;
constexpr int kTrashPollMs = 2000;
constexpr int kMaxAncestorDepth = 256;  // path parts climbed to find a watched folder
constexpr qint64 kTypeBatchMs = 200;     // types read from content, handed over this often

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

// A listing on a worker thread. Its results reach the source through
// post(), under the lock: the source clears `receiver` under the same lock
// before it goes, so that nothing is sent to a source being destroyed.
struct DesktopFolder::Job {
    std::mutex mutex;
    DesktopFolder* receiver = nullptr;
    std::atomic<bool> cancelled{false};
    bool relisting = false;

    // `current`: only while this is still the source's listing.
    void post(std::shared_ptr<Job> self, std::function<void(DesktopFolder*)> call, bool current)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!receiver || cancelled)
            return;
        DesktopFolder* target = receiver;
        QMetaObject::invokeMethod(
            target,
            [target, self = std::move(self), call = std::move(call), current] {
                if (!current || target->m_job == self)
                    call(target);
            },
            Qt::QueuedConnection);
    }
};

DesktopFolder::DesktopFolder(const QString& path, bool desktop, QObject* parent)
    : QObject(parent), m_path(absoluteOf(path)), m_kind(Folder)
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
    QList<QString> none;
    if (m_desktop)
        addRecycleBin(&m_items, &none);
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
    cancelListing();
}

// The folder is watched, and so is the folder above it: a folder moved
// away (its watch goes with it) and made anew under the same path is seen
// there, and then watched again. While the folder is missing its nearest
// existing ancestor is watched instead, so that the folder is listed as
// soon as it is made (or comes back).
void DesktopFolder::watchFolderOrAncestor()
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
        const std::optional<platform::FileIdentity> id = platform::fileIdentity(platform::nativePath(m_path));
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

// The folder came, went or was replaced while it was read: what the
// listing saw is not what is there now, and no watch was on the new one.
void DesktopFolder::listAgainIfReplaced()
{
    if (m_folderId != m_listingId)
        m_listAgain = true;
}

void DesktopFolder::checkFolder()
{
    if (platform::fileIdentity(platform::nativePath(m_path)) != m_folderId)
        rescanLater();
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
    connect(&m_rescanTimer, &QTimer::timeout, this, &DesktopFolder::rescanLater);
    connect(&m_checkTimer, &QTimer::timeout, this, &DesktopFolder::checkFolder);
}

ListingPlan DesktopFolder::plan(bool relisting) const
{
    ListingPlan plan;
    plan.folder = m_path;
    plan.publicDir = m_publicDir;
    if (m_desktop)
        plan.skipName = kRecycleBinName;
    plan.relisting = relisting;
    if (relisting) {
        plan.previous.reserve(m_items.size());
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
            // An entry still waiting for its type is read again.
            if (!m_untyped.contains(it.key()))
                plan.previous.insert(it.key(), EntryStamp{it->path, it->modified, it->size, it->isDir});
        }
    }
    return plan;
}

void DesktopFolder::cancelListing()
{
    if (!m_job)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_job->mutex);
        m_job->cancelled = true;
        m_job->receiver = nullptr;
    }
    m_job.reset();
    m_listing = false;
    m_gathered.clear();
}

void DesktopFolder::startListing()
{
    cancelListing();
    auto job = std::make_shared<Job>();
    job->receiver = this;
    job->relisting = m_listed;
    m_job = job;
    m_listing = true;
    m_listingId = platform::fileIdentity(platform::nativePath(m_path));
    const ListingPlan listing = plan(job->relisting);
    QThreadPool::globalInstance()->start([job, listing] {
        // The first listing reads no content: the entries whose name gives
        // no type are read after it, and their types corrected.
        QList<ListedEntry> untyped;
        ListingSink sink;
        sink.cancelled = [&job] { return job->cancelled.load(); };
        sink.batch = [&](QList<ListedEntry> batch) {
            if (!listing.relisting) {
                for (const ListedEntry& entry : std::as_const(batch)) {
                    if (entry.typeFromContent)
                        untyped.append(entry);
                }
            }
            job->post(job, [batch = std::move(batch)](DesktopFolder* f) { f->takeBatch(batch); }, true);
        };
        if (!listFolderSource(listing, sink))
            return;
        job->post(job, [](DesktopFolder* f) { f->endListing(); }, true);

        QList<ListedEntry> typed;
        QElapsedTimer clock;
        clock.start();
        const auto hand = [&] {
            job->post(job, [typed](DesktopFolder* f) { f->takeTypes(typed); }, false);
            typed.clear();
            clock.restart();
        };
        for (ListedEntry& entry : untyped) {
            if (job->cancelled)
                return;
            readTypeFromContent(&entry);
            typed.append(entry);
            if (clock.elapsed() >= kTypeBatchMs)
                hand();
        }
        if (!typed.isEmpty())
            hand();
    });
}

void DesktopFolder::rescanLater()
{
    if (m_kind == List) {
        rescanList();
        return;
    }
    if (m_listing) {
        m_listAgain = true;
        return;
    }
    startListing();
}

void DesktopFolder::rescan()
{
    if (m_kind == List) {
        rescanList();
        return;
    }
    // Whatever runs in the background is superseded by this listing.
    cancelListing();
    m_listAgain = false;
    m_listingId = platform::fileIdentity(platform::nativePath(m_path));
    QList<ListedEntry> entries;
    ListingSink sink;
    sink.batch = [&entries](QList<ListedEntry> batch) { entries.append(std::move(batch)); };
    sink.cancelled = [] { return false; };
    listFolderSource(plan(true), sink);
    applyListing(std::move(entries));
}

void DesktopFolder::takeBatch(const QList<ListedEntry>& batch)
{
    if (m_job && m_job->relisting) {
        m_gathered.append(batch);
        return;
    }
    // The first listing: the items grow batch by batch.
    QList<QString> added, changed;
    added.reserve(batch.size());
    for (const ListedEntry& entry : batch) {
        const bool known = m_items.contains(entry.name);
        m_items.insert(entry.name, describeEntry(entry));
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
        const auto it = m_items.find(entry.name);
        if (it == m_items.end() || it->path != entry.path || it->mimeName == entry.mimeName)
            continue;
        it.value() = describeEntry(entry);
        changed.append(entry.name);
    }
    report({}, {}, changed);
}

void DesktopFolder::endListing()
{
    m_listing = false;
    if (m_job && m_job->relisting) {
        QList<ListedEntry> entries = std::move(m_gathered);
        m_gathered.clear();
        applyListing(std::move(entries));
        return;
    }
    afterListing({}, {}, {});
}

void DesktopFolder::afterListing(const QList<QString>& removed, const QList<QString>& added,
                                 const QList<QString>& changed)
{
    watchFolderOrAncestor();
    listAgainIfReplaced();
    watchTrash();
    // Listed only after the report: what the first listing brings is not new.
    report(removed, added, changed);
    if (!m_listed) {
        m_listed = true;
        emit listed();
    }
    if (m_listAgain) {
        m_listAgain = false;
        startListing();
    }
}

void DesktopFolder::addRecycleBin(QMap<QString, ItemInfo>* items, QList<QString>* added) const
{
    if (!recycleBinShown())
        return;
    const auto old = m_items.constFind(kRecycleBinName);
    if (old != m_items.constEnd()) {
        items->insert(kRecycleBinName, old.value());
    } else {
        items->insert(kRecycleBinName, recycleBinInfo());
        added->append(kRecycleBinName);
    }
}

void DesktopFolder::applyListing(QList<ListedEntry> entries)
{
    // Reported in key order, whatever order the folder gave.
    std::sort(entries.begin(), entries.end(),
              [](const ListedEntry& a, const ListedEntry& b) { return a.name < b.name; });
    QMap<QString, ItemInfo> fresh;
    QList<QString> added, changed, removed;
    if (m_desktop)
        addRecycleBin(&fresh, &added);
    QSet<QString> untyped;
    for (const ListedEntry& entry : entries) {
        const auto old = m_items.constFind(entry.name);
        if (entry.unchanged && old != m_items.constEnd()) {
            fresh.insert(entry.name, old.value());
            continue;
        }
        const ListedEntry full = entry.unchanged ? listedEntry(QFileInfo(entry.path), true) : entry;
        fresh.insert(entry.name, describeEntry(full));
        if (full.typeFromContent)
            untyped.insert(entry.name);
        (old != m_items.constEnd() ? changed : added).append(entry.name);
    }
    for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it) {
        if (!fresh.contains(it.key()))
            removed.append(it.key());
    }
    m_items = fresh;
    m_untyped = untyped;

    afterListing(removed, added, changed);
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
    m_items = fresh;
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
    m_items.remove(oldKey);
    const QFileInfo info(m_path + QLatin1Char('/') + newKey);
    if (info.isFile())
        m_items.insert(newKey, listedItemInfo(m_path, {newKey, info.lastModified(), info.size()}));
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
            it.value() = fresh;
            changed.append(it.key());
        }
    }
    watchTrash();
    report({}, {}, changed);
}

void DesktopFolder::watchTrash()
{
    bool any = false;
    for (const ItemInfo& info : std::as_const(m_items)) {
        if (isTrashLauncher(info)) {
            any = true;
            break;
        }
    }
    if (!any || !m_desktop)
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
