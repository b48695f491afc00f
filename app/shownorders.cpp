/*
 * Keeps one sorted order per fence id, built from a DesktopFolder's items and reused between
 * calls. note() queues changed names on every order of that source. entries() either rebuilds the
 * order with fill() or applies the queued names with bringUpToDate(). Orders whose source has been
 * destroyed are dropped on the next entries() call.
 */
#include "app/shownorders.h"

#include "core/sorter.h"
#include "desktop/desktopfolder.h"

#include <QPointer>

#include <algorithm>
#include <optional>

namespace qv {

struct ShownOrders::Order {
    QPointer<DesktopFolder> source;
    // Stays empty until the first fill(); note() skips orders without keys, because fill() reads
    // every item anyway.
    std::optional<SortedKeys> keys;
    QList<QString> noted;  // keys reported since the order was last brought up to date
};

namespace {

SortKey keyOf(const QString& name, const ItemInfo& info)
{
    SortKey key = info.sortKey(0);
    key.name = name;
    return key;
}

}  // namespace

void ShownOrders::note(const DesktopFolder* source, const QList<QString>& names)
{
    for (const std::shared_ptr<Order>& order : std::as_const(m_orders)) {
        if (order->source == source && order->keys)
            order->noted.append(names);
    }
}

QList<FenceEntry> ShownOrders::entries(const QString& fenceId, DesktopFolder* source, SortMode mode)
{
    if (mode == SortMode::Manual || mode == SortMode::Used)
        mode = SortMode::Name;
    // Orders of sources that are gone go with them.
    m_orders.removeIf([&fenceId](const auto& it) { return it.key() != fenceId && !it.value()->source; });
    std::shared_ptr<Order>& slot = m_orders[fenceId];
    if (!slot)
        slot = std::make_shared<Order>();
    Order& order = *slot;
    // A different source, mode or locale changes the whole order, so it is rebuilt rather than
    // patched.
    if (order.source != source || !order.keys || order.keys->mode() != mode || order.keys->locale() != QLocale())
        fill(order, source, mode);
    else
        bringUpToDate(order);
    // Whatever went unnoticed is not shown wrong.
    if (order.keys->size() != source->items().size())
        fill(order, source, mode);
    return order.keys->entries();
}

void ShownOrders::fill(Order& order, DesktopFolder* source, SortMode mode)
{
    order.source = source;
    order.noted.clear();
    order.keys.emplace(mode);
    QList<SortKey> keys;
    keys.reserve(source->items().size());
    for (auto it = source->items().cbegin(); it != source->items().cend(); ++it)
        keys.append(keyOf(it.key(), it.value()));
    order.keys->update({}, std::move(keys));
}

void ShownOrders::bringUpToDate(Order& order)
{
    if (order.noted.isEmpty())
        return;
    // The queue is taken whole, and clear() leaves it in a known empty state after the move.
    QList<QString> names = std::move(order.noted);
    order.noted.clear();
    std::sort(names.begin(), names.end());
    // A name noted twice, as in b, a, b, becomes a, b, so each one is looked up once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    QList<QString> gone;
    QList<SortKey> keys;
    keys.reserve(names.size());
    for (const QString& name : std::as_const(names)) {
        // A name the source no longer has is passed to update() as removed. One it still has is
        // re-keyed from its current info.
        if (const ItemInfo* info = order.source->item(name))
            keys.append(keyOf(name, *info));
        else
            gone.append(name);
    }
    order.keys->update(gone, std::move(keys));
}

}  // namespace qv
