#include "desktop/desktopfolder.h"

#include "desktop/trash.h"
#include "platform/desktopsettings.h"
#include "platform/knownfolders.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

namespace {

constexpr int kRescanDelayMs = 150;
constexpr int kTrashDelayMs = 300;
constexpr int kTrashPollMs = 2000;
constexpr int kMaxAncestorDepth = 256;  // path parts climbed to find a watched folder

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

}  // namespace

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
                if (QFileInfo(m_publicDir).isDir())
                    m_watcher.addPath(m_publicDir);
            }
            m_desktop = true;
            m_trashPoll.setInterval(kTrashPollMs);
            connect(&m_trashPoll, &QTimer::timeout, this, &DesktopFolder::refreshTrashLaunchers);
        }
    } else if (QFileInfo(m_path).isDir()) {
        m_watcher.addPath(m_path);
    }
    wireRescan();
    m_trashTimer.setSingleShot(true);
    m_trashTimer.setInterval(kTrashDelayMs);
    connect(&m_trashWatcher, &QFileSystemWatcher::directoryChanged, &m_trashTimer,
            qOverload<>(&QTimer::start));
    connect(&m_trashTimer, &QTimer::timeout, this, &DesktopFolder::refreshTrashLaunchers);
    rescan();
}

DesktopFolder::DesktopFolder(const QString& path, Kind kind, QObject* parent)
    : QObject(parent), m_path(absoluteOf(path)), m_kind(kind)
{
    if (kind == List)
        return;
    if (QFileInfo(m_path).isDir())
        m_watcher.addPath(m_path);
    wireRescan();
    rescan();
}

DesktopFolder::~DesktopFolder() = default;

// While the folder is missing its nearest existing ancestor is watched, so
// that the folder is listed as soon as it is made (or comes back).
void DesktopFolder::watchFolderOrAncestor()
{
    QString folder = m_path;
    for (int depth = 0; depth < kMaxAncestorDepth && !QFileInfo(folder).isDir(); ++depth) {
        const QString up = QFileInfo(folder).path();
        if (up == folder)
            break;
        folder = up;
    }
    if (!QFileInfo(folder).isDir())
        folder.clear();
    if (!m_watchedAncestor.isEmpty() && m_watchedAncestor != folder) {
        if (m_watchedAncestor != m_publicDir)
            m_watcher.removePath(m_watchedAncestor);
        m_watchedAncestor.clear();
    }
    if (folder.isEmpty())
        return;
    if (!m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
    if (folder != m_path)
        m_watchedAncestor = folder;
}

void DesktopFolder::wireRescan()
{
    m_rescanTimer.setSingleShot(true);
    m_rescanTimer.setInterval(kRescanDelayMs);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_rescanTimer,
            qOverload<>(&QTimer::start));
    connect(&m_rescanTimer, &QTimer::timeout, this, &DesktopFolder::rescan);
}

void DesktopFolder::rescan()
{
    if (m_kind == List) {
        rescanList();
        return;
    }

    // The user's entries, then the public ones the user has no file for.
    struct Entry {
        QString name;
        QFileInfo info;
    };
    QList<Entry> entries;
    const QDir::Filters filters = QDir::AllEntries | QDir::System | QDir::Drives | QDir::NoDotAndDotDot;
    const auto listFolder = [&](const QString& folder, bool shadowed) {
        const QFileInfoList infos = QDir(folder).entryInfoList(filters, QDir::Name);
        for (const QFileInfo& info : infos) {
            const QString name = info.fileName();
            if (m_desktop && name == kRecycleBinName)
                continue;
            if (shadowed) {
                const QFileInfo mine(m_path + QLatin1Char('/') + name);
                if (mine.exists() || mine.isSymLink())
                    continue;
            }
            entries.append({name, info});
        }
    };
    listFolder(m_path, false);
    if (!m_publicDir.isEmpty())
        listFolder(m_publicDir, true);

    QMap<QString, ItemInfo> fresh;
    QList<QString> added, changed, removed;
    if (m_desktop && recycleBinShown()) {
        const auto old = m_items.constFind(kRecycleBinName);
        if (old != m_items.constEnd()) {
            fresh.insert(kRecycleBinName, old.value());
        } else {
            fresh.insert(kRecycleBinName, recycleBinInfo());
            added.append(kRecycleBinName);
        }
    }
    for (const Entry& entry : entries) {
        const QString full = entry.info.absoluteFilePath();
        const QDateTime modified = entry.info.lastModified();
        const bool isDir = entry.info.isDir();
        const auto old = m_items.constFind(entry.name);
        // The path counts too: a user's copy of a public file with the same
        // time and size must not keep the public file's path.
        if (old != m_items.constEnd() && old->path == full && old->modified == modified
            && old->isDir == isDir && (isDir || old->size == entry.info.size())) {
            fresh.insert(entry.name, old.value());
            continue;
        }
        fresh.insert(entry.name, readItemInfo(full));
        (old != m_items.constEnd() ? changed : added).append(entry.name);
    }
    for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it) {
        if (!fresh.contains(it.key()))
            removed.append(it.key());
    }
    m_items = fresh;

    watchFolderOrAncestor();
    watchTrash();
    report(removed, added, changed);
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
    return QFileInfo(m_path).isDir();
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
