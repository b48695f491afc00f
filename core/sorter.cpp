#include "core/sorter.h"

#include <QCollator>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace qv {

namespace {

// What one item is compared by, worked out once per item: collation keys
// are built once, not at every comparison.
struct Prepared {
    QCollatorSortKey label;
    std::optional<QCollatorSortKey> type;
    qint64 number = 0;  // date, size or use count; larger sorts first
    bool isDir = false;
};

qint64 numberOf(const SortKey& key, SortMode mode)
{
    switch (mode) {
    case SortMode::Date:
        // Items without a time are older than every dated one.
        return key.modified.isValid() ? key.modified.toMSecsSinceEpoch()
                                      : std::numeric_limits<qint64>::min();
    case SortMode::Size:
        return key.size;
    case SortMode::Used:
        return key.useCount;
    default:
        return 0;
    }
}

}  // namespace

QStringList sortFiles(QList<SortKey> keys, SortMode mode)
{
    QStringList names;
    names.reserve(keys.size());
    if (mode == SortMode::Manual || keys.size() < 2) {
        for (const SortKey& key : std::as_const(keys))
            names.append(key.name);
        return names;
    }

    QCollator collator{QLocale()};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    std::vector<Prepared> prepared;
    prepared.reserve(size_t(keys.size()));
    for (const SortKey& key : std::as_const(keys)) {
        Prepared p{collator.sortKey(key.label), std::nullopt, numberOf(key, mode), key.isDir};
        if (mode == SortMode::Type)
            p.type = collator.sortKey(key.type);
        prepared.push_back(std::move(p));
    }

    const bool foldersFirst = mode != SortMode::Used;
    std::vector<int> order(prepared.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int ia, int ib) {
        const Prepared& a = prepared[size_t(ia)];
        const Prepared& b = prepared[size_t(ib)];
        if (foldersFirst && a.isDir != b.isDir)
            return a.isDir;
        if (mode == SortMode::Type) {
            const int c = a.type->compare(*b.type);
            if (c != 0)
                return c < 0;
        } else if (mode != SortMode::Name && a.number != b.number) {
            return a.number > b.number;
        }
        return a.label.compare(b.label) < 0;
    });

    for (int i : order)
        names.append(keys.at(i).name);
    return names;
}

}  // namespace qv
