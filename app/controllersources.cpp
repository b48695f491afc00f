// Reconciliation with the desktop folder, new and vanished desktop items,
// the per-fence item sources, the wormhole selections and the desktop's
// own widgets.
#include "app/controller.h"

#include "core/rules.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "shell/nativedesktop.h"
#include "views/desktopsurface.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace qv {

void Controller::reconcile()
{
    // A desktop folder that is missing for a moment must not empty the fences.
    if (!desktopReadable())
        return;
    // Nor may one that is still being read.
    if (!m_desktop->isListed())
        return;
    m_desktopGone = false;
    const QMap<QString, ItemInfo>& listed = m_desktop->items();
    Document& d = doc();
    for (Fence& fence : d.fences) {
        fence.entries.removeIf([&listed](const FenceEntry& e) {
            return e.kind == FenceEntry::File && !listed.contains(e.name);
        });
    }
    for (Layout& layout : d.layouts)
        layout.icons.removeIf([&listed](const auto& it) { return !listed.contains(it.key()); });
    d.useCount.removeIf([&listed](const auto& it) { return !listed.contains(it.key()); });
    d.hideExcluded.removeIf([&listed](const QString& name) { return !listed.contains(name); });
    m_store->scheduleSave();
}

void Controller::releaseOrphanSources()
{
    bool dropped = false;
    for (auto it = m_sources.begin(); it != m_sources.end();) {
        const Fence* fence = document().fence(it.key());
        if (fence && (!fence->portalPath.isEmpty() || fence->wormhole.enabled)) {
            ++it;
            continue;
        }
        delete it.value();
        it = m_sources.erase(it);
        dropped = true;
    }
    if (dropped)
        m_pixmaps.clear();
}

DesktopFolder* Controller::sourceFor(const QString& fenceId)
{
    const Fence* fence = document().fence(fenceId);
    if (!fence)
        return m_desktop.get();
    const bool portal = !fence->portalPath.isEmpty();
    if (!portal && !fence->wormhole.enabled)
        return m_desktop.get();
    const QString folder = portal ? QDir(fence->portalDir()).absolutePath() : QDir::homePath();
    const DesktopFolder::Kind kind = portal ? DesktopFolder::Folder : DesktopFolder::List;
    DesktopFolder* source = m_sources.value(fenceId);
    if (source && (source->kind() != kind || source->path() != folder)) {
        delete source;
        source = nullptr;
    }
    if (!source) {
        // A portal's first listing comes in the order the portal shows it.
        source = portal ? new DesktopFolder(folder, false, this, fence->sort) : new DesktopFolder(folder, kind, this);
        if (kind == DesktopFolder::List)
            source->setList(m_wormholes.filesFor(fenceId));
        // What changed is noted for the order the fence shows; the views
        // hear of it once a frame.
        const auto changed = [this, source](const QList<QString>& names) {
            m_shownOrders.note(source, names);
            itemsChangedSoon();
        };
        connect(source, &DesktopFolder::itemsAdded, this, changed);
        connect(source, &DesktopFolder::itemsRemoved, this, changed);
        connect(source, &DesktopFolder::itemsChanged, this, changed);
        m_sources.insert(fenceId, source);
    }
    return source;
}

void Controller::syncWormholes()
{
    QHash<QString, WormholeSpec> specs;
    for (const Fence& fence : document().fences) {
        if (fence.wormhole.enabled && !specs.contains(fence.id))
            specs.insert(fence.id, fence.wormhole);
    }
    m_wormholes.setSpecs(specs);
}

void Controller::refreshWormholes()
{
    m_wormholes.refreshNow(false);
}

void Controller::refreshNativeWidgets()
{
    const QList<QRect> widgets = m_nativeDesktop->desktopWidgets();
    // A screen without panels has no entry: the first reading of a desktop
    // without widgets or panels changes nothing and lays nothing out.
    QHash<QString, Qt::Edges> edges;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const Qt::Edges taken = m_nativeDesktop->panelEdges(screen->geometry());
        if (taken)
            edges.insert(screen->name(), taken);
    }
    if (widgets == m_nativeWidgets && edges == m_panelEdges)
        return;
    m_nativeWidgets = widgets;
    m_panelEdges = edges;
    placeUnplacedItems();
    emit nativeWidgetsChanged();
    emit layoutChanged();
}

void Controller::nativePoll()
{
    refreshNativeWidgets();
    if (m_hidNativeIcons && doc().settings.hideNativeWhileRunning
        && m_nativeDesktop->state() == NativeDesktop::Shown) {
        m_hidNativeIcons = false;
        hideNativeIcons();
    }
}

QList<Rule> Controller::usableRules() const
{
    QList<Rule> rules;
    for (const Rule& rule : document().rules) {
        const Fence* fence = document().fence(rule.fence);
        if (fence && fence->portalPath.isEmpty() && !fence->wormhole.enabled)
            rules << rule;
    }
    return rules;
}

bool Controller::applyRules(const QString& name, const QList<Rule>& rules)
{
    const ItemInfo* info = m_desktop->item(name);
    if (!info)
        return false;
    const QString fenceId = matchRules(rules, info->facts(), QDateTime::currentDateTime());
    if (fenceId.isEmpty())
        return false;
    doc().assign(name, fenceId, -1);
    return true;
}

void Controller::setRules(const QList<Rule>& rules, bool enabled)
{
    doc().rules = rules;
    doc().rulesEnabled = enabled;
    m_store->scheduleSave();
}

int Controller::applyRulesNow()
{
    const QList<Rule> rules = usableRules();
    int moved = 0;
    for (DesktopSurface* surface : std::as_const(m_surfaces)) {
        for (const QString& name : looseItemsOn(surface->screenName()))
            moved += applyRules(name, rules) ? 1 : 0;
    }
    commit(true);
    return moved;
}

void Controller::onItemsAdded(const QList<QString>& names)
{
    reconcileIfDesktopBack();
    Document& d = doc();
    // What the first listing brings was there before: rules are for new
    // files, and its icons are placed when it ends.
    const bool first = !m_desktop->isListed();
    const bool rulesOn = d.rulesEnabled && !d.rules.isEmpty() && !first;
    const QList<Rule> rules = rulesOn ? usableRules() : QList<Rule>();
    bool assigned = false;
    // Without rules or drops on the way the loop below places nothing.
    const bool nothingToPlace = !rulesOn && m_pendingDrops.isEmpty();
    const QSet<QString> fenced = nothingToPlace ? QSet<QString>() : fencedNames();
    for (const QString& name : nothingToPlace ? QList<QString>() : names) {
        const auto pending = m_pendingDrops.constFind(name);
        if (pending != m_pendingDrops.cend()) {
            const DropTarget target = m_pendingDrops.take(name);
            if (!target.fenceId.isEmpty())
                d.assign(name, target.fenceId, target.insertIndex);
            else
                layout().icons.insert(name, IconCell{target.screen, target.cell.x(), target.cell.y()});
            assigned = true;
            continue;
        }
        if (fenced.contains(name) || cellOf(name))
            continue;
        if (rulesOn)
            assigned = applyRules(name, rules) || assigned;
    }
    // The fences stay where they are: only their icons are new.
    if (first && !assigned) {
        holdItemsChanged(names);
        return;
    }
    commit(true);
}

void Controller::holdItemsChanged(const QList<QString>& names)
{
    // Every view lays itself out again on itemsChanged: batches that come
    // together are laid out once, by the views that show their items.
    for (const QString& name : names)
        m_heldNames.insert(name);
    if (m_itemsChangedHeld)
        return;
    m_itemsChangedHeld = true;
    QMetaObject::invokeMethod(this, &Controller::emitItemsChangedHeld, Qt::QueuedConnection);
}

void Controller::emitItemsChangedHeld()
{
    if (!m_itemsChangedHeld)
        return;
    m_itemsChangedHeld = false;
    const QSet<QString> names = std::exchange(m_heldNames, {});
    emitItemsChangedFor(names);
}

void Controller::emitItemsChanged()
{
    // A view that answers one for some items by a change of anything hears
    // of that as of anything.
    const QSet<QString>* outer = std::exchange(m_itemsChangedOnly, nullptr);
    emit itemsChanged();
    m_itemsChangedOnly = outer;
}

void Controller::emitItemsChangedFor(const QSet<QString>& names)
{
    const QSet<QString>* outer = std::exchange(m_itemsChangedOnly, &names);
    emit itemsChanged();
    m_itemsChangedOnly = outer;
}

void Controller::itemsChangedSoon()
{
    if (m_itemsFrame.isActive())
        return;
    // Right after the last one: at the next frame. Else once this pass of
    // the event loop took in whatever else came with this report (a
    // listing reports its removed, added and changed items in turn).
    constexpr qint64 kFrameMs = 16;
    const qint64 since = m_itemsEmitted.isValid() ? m_itemsEmitted.elapsed() : kFrameMs;
    m_itemsFrame.start(int(std::max<qint64>(0, kFrameMs - since)));
}

void Controller::emitItemsChangedNow()
{
    m_itemsFrame.stop();
    m_itemsEmitted.start();
    emitItemsChanged();
}

void Controller::onItemsRemoved(const QList<QString>& names)
{
    // A missing or unreadable folder lists nothing: that is no removal.
    // Everything is kept until the folder is back and reconciled.
    if (!desktopReadable()) {
        m_desktopGone = true;
        emit layoutChanged();
        return;
    }
    reconcileIfDesktopBack();
    for (const QString& name : names) {
        doc().forgetFile(name);
        m_cutPaths.remove(m_desktop->pathOf(name));
    }
    commit(true);
}

}  // namespace qv
