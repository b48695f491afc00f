// The order in which each folder portal and wormhole fence shows its
// source's items, kept between layouts and changed by what the source
// reports: a big folder filling, or one file added to it, sorts only what
// changed, not every item again. GUI thread only.
#pragma once

#include "core/model.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace qv {

class DesktopFolder;

class ShownOrders {
public:
    // The source reported these keys added, removed or changed.
    void note(const DesktopFolder* source, const QList<QString>& names);
    // The source's items as file entries in that mode's order (manual
    // and used count as name order). Kept from the last call, changed by
    // what was noted since; made anew for another source, mode or locale.
    QList<FenceEntry> entries(const QString& fenceId, DesktopFolder* source, SortMode mode);

private:
    struct Order;
    // Every item of the source into a new order.
    static void fill(Order& order, DesktopFolder* source, SortMode mode);
    // What was noted, into the order.
    static void bringUpToDate(Order& order);

    QHash<QString, std::shared_ptr<Order>> m_orders;  // by fence id
};

}  // namespace qv
