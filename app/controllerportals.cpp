// Folder portals and wormhole fences: creating them, moving a portal
// through its sub-folders, changing a wormhole's selection, and the list of
// entries any fence shows.
#include "app/controller.h"

#include "core/sorter.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "platform/filenames.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

// The icons a new portal or wormhole took in lose their cells (the commit
// places them outside it) and the fence is emptied: it shows its own items.
void Controller::clearTakenIcons(const QString& fenceId)
{
    Fence* fence = doc().fence(fenceId);
    if (!fence)
        return;
    Layout& lay = layout();
    for (const FenceEntry& entry : std::as_const(fence->entries)) {
        if (entry.kind == FenceEntry::File)
            lay.icons.remove(entry.name);
    }
    fence->entries.clear();
}

QString Controller::createPortal(const QString& screen, const QRect& rect, const QString& folder)
{
    // "/x/p/" is titled "p" like "/x/p"; a root keeps its path.
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    // A title is text: a name's bytes that are not UTF-8 show as "�".
    const QString id = createFence(screen, rect, platform::shownFileName(name.isEmpty() ? folder : name));
    clearTakenIcons(id);
    if (Fence* fence = doc().fence(id)) {
        fence->portalPath = QDir(folder).absolutePath();
        fence->sort = SortMode::Name;
    }
    commit(true);
    return id;
}

void Controller::portalSetSub(const QString& id, const QString& sub)
{
    Fence* fence = doc().fence(id);
    if (!fence || fence->portalPath.isEmpty())
        return;
    QString cleaned = QDir::cleanPath(sub);
    // Only a ".." part climbs out; a folder named "..data" is a folder.
    if (hasDotDotPart(cleaned) || !QDir::isRelativePath(cleaned))
        return;
    if (cleaned == QLatin1String("."))
        cleaned.clear();
    fence->portalSub = cleaned;
    commit(true);
    emitItemsChanged();
}

void Controller::portalEnter(const QString& id, const QString& name)
{
    const Fence* fence = document().fence(id);
    if (!fence || fence->portalPath.isEmpty() || !fence->portalNavigate || name.contains(QLatin1Char('/')))
        return;
    portalSetSub(id, fence->portalSub.isEmpty() ? name : fence->portalSub + QLatin1Char('/') + name);
}

QString Controller::createWormhole(const QString& screen, const QRect& rect, const QString& title,
                                   const WormholeSpec& spec)
{
    const QString id = createFence(screen, rect, title);
    clearTakenIcons(id);
    if (Fence* fence = doc().fence(id)) {
        fence->wormhole = spec;
        fence->wormhole.enabled = true;
        fence->sort = SortMode::Date;
    }
    commit(true);
    m_wormholes.refreshNow(false);
    return id;
}

void Controller::setWormhole(const QString& id, const WormholeSpec& spec)
{
    Fence* fence = doc().fence(id);
    if (!fence || !fence->wormhole.enabled)
        return;
    fence->wormhole = spec;
    fence->wormhole.enabled = true;
    commit(true);
    m_wormholes.refreshNow(false);
    emitItemsChanged();
}

QList<FenceEntry> Controller::displayEntries(const QString& id)
{
    const Fence* fence = document().fence(id);
    if (!fence)
        return {};
    if (!fence->portalPath.isEmpty() || fence->wormhole.enabled) {
        const QString fenceId = fence->id;  // sourceFor may change the document's fence list
        const SortMode mode = fence->sort;
        // Kept in order between calls: only what the source reported since is sorted.
        return m_shownOrders.entries(fenceId, sourceFor(fenceId), mode);
    }
    QList<FenceEntry> shown;
    shown.reserve(fence->entries.size());
    if (fence->sort != SortMode::Manual) {
        const Document& d = document();
        QList<SortKey> keys;
        keys.reserve(fence->entries.size());
        for (const FenceEntry& entry : fence->entries) {
            if (entry.kind != FenceEntry::File)
                continue;
            if (const ItemInfo* info = m_desktop->item(entry.name)) {
                SortKey key = info->sortKey(d.useCount.value(entry.name, 0));
                key.name = entry.name;
                keys.append(std::move(key));
            }
        }
        for (const QString& name : sortFiles(std::move(keys), fence->sort))
            shown.append(FenceEntry{FenceEntry::File, name});
        return shown;
    }
    for (const FenceEntry& entry : fence->entries) {
        if (entry.kind == FenceEntry::Separator || m_desktop->item(entry.name))
            shown.append(entry);
    }
    return shown;
}

}  // namespace qv
