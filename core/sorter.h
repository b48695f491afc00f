// The order in which a fence shows its items, or a screen its loose icons.
#pragma once

#include "core/model.h"

#include <QCollator>
#include <QStringView>

#include <optional>
#include <vector>

namespace qv {

// The names of the keys in the order of the mode: folders first (except in
// used order), then the mode's key, then the label; collation by the default
// locale, numbers by value, case ignored. Stable; manual keeps the order.
QStringList sortFiles(QList<SortKey> keys, SortMode mode);
// The same order as the keys' indexes.
std::vector<int> sortedIndexes(const QList<SortKey>& keys, SortMode mode);
// The first `count` names of sortFiles' order, found without ordering the
// rest (a comparison per item instead of a sort key): what a view shows
// first, soon, while the rest is sorted.
QStringList firstFiles(const QList<SortKey>& keys, SortMode mode, int count);

// The same for name order, from items offered one at a time: keeps only the
// `count` first so far, and copies an item only when it is one of them, so
// that the first screenful of a big folder is known as soon as its names
// are read. Keys given in any order; ties fall by the key, as sortFiles'
// do over keys in their ordinal order.
class FirstByName {
public:
    explicit FirstByName(int count);
    // Neither view need outlive the call.
    void offer(QStringView key, QStringView label, bool isDir, qsizetype id);
    // The ids of the items picked, in sortFiles' order.
    std::vector<qsizetype> ids() const;

private:
    struct Item {
        QString key;
        QString label;
        bool isDir = false;
        qsizetype id = 0;
    };
    int compareLabels(QStringView a, QStringView b) const;
    bool before(const Item& a, const Item& b) const;

    int m_count;
    std::optional<QCollator> m_collator;  // none under the C locale
    std::vector<Item> m_heap;             // the last of the first on top
};

}  // namespace qv
