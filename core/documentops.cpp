// The operations that change a document in place. Each keeps the
// document's invariants: one file entry per item name, consistent tab
// groups, unique fence ids; an item put into a fence loses its icon cells.
#include "core/model.h"

#include <QUuid>

#include <algorithm>

namespace qv {

namespace {

constexpr int kMaxPage = 63;

// Removes the first file entry with that name from every fence.
void removeFileEverywhere(QList<Fence>& fences, const QString& name)
{
    for (Fence& f : fences) {
        const int i = f.indexOfFile(name);
        if (i >= 0)
            f.entries.removeAt(i);
    }
}

void removeIconCell(QHash<QString, Layout>& layouts, const QString& name)
{
    for (Layout& layout : layouts)
        layout.icons.remove(name);
}

void removeGeometry(QHash<QString, Layout>& layouts, const QString& id)
{
    for (Layout& layout : layouts)
        layout.fences.remove(id);
}

}  // namespace

QStringList Document::hosts() const
{
    QStringList ids;
    for (const Fence& f : fences) {
        if (f.hostId.isEmpty())
            ids.append(f.id);
    }
    return ids;
}

void Document::assign(const QString& name, const QString& fenceId, int index)
{
    Fence* target = fence(fenceId);
    if (!target)
        return;
    const int old = target->indexOfFile(name);
    // The pointer stays valid: no fence is added or removed below.
    removeFileEverywhere(fences, name);
    removeIconCell(layouts, name);
    if (old != -1 && old < index)
        --index;
    const FenceEntry entry{FenceEntry::File, name};
    if (index >= 0 && index <= target->entries.size())
        target->entries.insert(index, entry);
    else
        target->entries.append(entry);
}

void Document::unassign(const QString& name)
{
    removeFileEverywhere(fences, name);
}

void Document::forgetFile(const QString& name)
{
    unassign(name);
    removeIconCell(layouts, name);
    useCount.remove(name);
    hideExcluded.remove(name);
}

void Document::renameFile(const QString& oldName, const QString& newName)
{
    if (oldName == newName)
        return;

    // The item now called newName is the renamed one: an entry that still
    // carries that name belonged to a file the rename replaced. Dropping it
    // only when the renamed item has an entry keeps one entry per name.
    if (!fenceOf(oldName).isEmpty())
        removeFileEverywhere(fences, newName);
    for (Fence& f : fences) {
        const int i = f.indexOfFile(oldName);
        if (i >= 0)
            f.entries[i].name = newName;
    }

    for (Layout& layout : layouts) {
        const auto it = layout.icons.constFind(oldName);
        if (it == layout.icons.cend())
            continue;
        const IconCell cell = *it;
        layout.icons.erase(it);
        layout.icons.insert(newName, cell);
    }

    const auto count = useCount.constFind(oldName);
    if (count != useCount.cend()) {
        const int n = *count;
        useCount.erase(count);
        useCount.insert(newName, n);
    }

    if (hideExcluded.remove(oldName))
        hideExcluded.insert(newName);
}

Fence* Document::addFence(const QString& title)
{
    Fence f;
    f.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    f.title = plainTitle(title);
    fences.append(f);
    return &fences.last();
}

QStringList Document::removeFence(const QString& id)
{
    Fence* f = fence(id);
    if (!f)
        return {};

    if (!f->hostId.isEmpty()) {
        detachTab(id);
    } else if (!f->tabs.isEmpty()) {
        const QString newHostId = f->tabs.first();
        const QStringList rest = f->tabs.mid(1);
        const QString active = f->activeTab;
        if (Fence* newHost = fence(newHostId)) {
            newHost->hostId.clear();
            newHost->tabs = rest;
            newHost->activeTab = rest.contains(active) ? active : newHostId;
        }
        for (const QString& tabId : rest) {
            if (Fence* tab = fence(tabId))
                tab->hostId = newHostId;
        }
        for (Layout& layout : layouts) {
            const auto it = layout.fences.constFind(id);
            if (it != layout.fences.cend())
                layout.fences.insert(newHostId, *it);
        }
    }

    QStringList items;
    for (int i = 0; i < fences.size(); ++i) {
        if (fences.at(i).id != id)
            continue;
        for (const FenceEntry& e : fences.at(i).entries) {
            if (e.kind == FenceEntry::File)
                items.append(e.name);
        }
        fences.removeAt(i);
        break;
    }
    removeGeometry(layouts, id);
    rules.removeIf([&id](const Rule& r) { return r.fence == id; });
    return items;
}

bool Document::stackFence(const QString& id, const QString& ontoId)
{
    Fence* f = fence(id);
    Fence* h = fence(hostOf(ontoId));
    if (!f || !h || !f->hostId.isEmpty() || f->id == h->id)
        return false;

    const QStringList moved = QStringList{f->id} + f->tabs;
    f->tabs.clear();
    f->activeTab.clear();
    for (const QString& movedId : moved) {
        if (Fence* m = fence(movedId))
            m->hostId = h->id;
    }
    h->tabs.append(moved);
    h->activeTab = id;
    removeGeometry(layouts, id);
    return true;
}

bool Document::detachTab(const QString& id)
{
    Fence* f = fence(id);
    if (!f || f->hostId.isEmpty())
        return false;
    Fence* h = fence(f->hostId);
    f->hostId.clear();
    if (h) {
        h->tabs.removeAll(id);
        if (h->activeTab == id)
            h->activeTab = h->id;
    }
    return true;
}

void Document::importFrom(const Document& other)
{
    const bool firstRunDone = settings.firstRunDone;
    const QJsonObject nativeIconsBackup = settings.nativeIconsBackup;
    *this = other;
    settings.firstRunDone = firstRunDone;
    settings.nativeIconsBackup = nativeIconsBackup;
}

void Document::restoreLayout(const Document& other)
{
    fences = other.fences;
    layouts = other.layouts;
    rules = other.rules;
    hideExcluded = other.hideExcluded;
    rulesEnabled = other.rulesEnabled;
    // A snapshot keeps its pages in [-1, 63]; here they meet the live page
    // count they will be shown with.
    const int lastPage = std::clamp(settings.pageCount - 1, 0, kMaxPage);
    for (Fence& f : fences)
        f.page = std::min(f.page, lastPage);
}

void Document::applyTemplate(Template t)
{
    const bool lock = t == Locked || t == Flexible;
    for (Fence& f : fences)
        f.locked = lock;
    settings.configLocked = t == Locked;
}

}  // namespace qv
