// The order in which a fence shows its items, or a screen its loose icons.
#pragma once

#include "core/model.h"

#include <QCollator>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

namespace qv {

// The names of the keys in the order of the mode: folders first (except in
// used order), then the mode's key, then the label; collation by the default
// locale, numbers by value, case ignored. Stable; manual keeps the order.
QStringList sortFiles(QList<SortKey> keys, SortMode mode);
// The same order as the keys' indexes. `threads`: at most that many make
// the keys; 0 for as many as pay for that many keys on this machine.
std::vector<int> sortedIndexes(const QList<SortKey>& keys, SortMode mode, int threads = 0);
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

// What a kept order compares of a key, beside its name.
struct SortedKeyItem {
    QString label;
    QString type;
    quint64 order = 0;  // the mode's number, smaller first
    bool isDir = false;
    // The label's collation key, made when first compared: the collator's
    // own comparison does not always agree with its keys, by which
    // sortFiles orders (digits of other scripts in numbers). Held by a
    // pointer: the collator's key has no move, and a list of thousands of
    // items grows by moving them.
    mutable std::shared_ptr<const QCollatorSortKey> key;
};

}  // namespace qv

// A big order grows in place and makes room for one key by moving memory,
// not by moving its items one by one into a new block.
Q_DECLARE_TYPEINFO(qv::SortedKeyItem, Q_RELOCATABLE_TYPE);

namespace qv {

// Keys kept in sortFiles' order while items come and go, for a view of an
// item source: a change costs a sort of what changed and one pass over the
// names, not a sort of the whole (a big folder filling, or one file added
// to it, on the GUI thread). Names are unique; items equal in all else fall
// by name (ordinal), as sortFiles' do over keys in an item source's key
// order. Manual order counts as name order. The locale is the default one
// when the object is made: a view makes a new one when it changed.
class SortedKeys {
public:
    explicit SortedKeys(SortMode mode);

    SortMode mode() const { return m_mode; }
    const QLocale& locale() const { return m_locale; }
    qsizetype size() const { return m_entries.size(); }
    // File entries of the names, in order; a copy is shared until the next change.
    const QList<FenceEntry>& entries() const { return m_entries; }

    // Takes out the keys of the names in `gone` and puts `keys` in (names
    // unique among them), a held name giving its old key up; a key whose
    // sort fields are those held keeps its place. Names not held are
    // skipped.
    void update(const QList<QString>& gone, QList<SortKey> keys);

private:
    using Item = SortedKeyItem;
    Item itemOf(const SortKey& key) const;
    bool before(const Item& a, const QString& aName, const Item& b, const QString& bName) const;
    static bool sameItem(const Item& a, const Item& b);
    int compareLabels(const Item& a, const Item& b) const;
    int compareTypes(const QString& a, const QString& b) const;
    // The positions of those names that are held, by name.
    QHash<QString, qsizetype> positionsOf(const QList<QString>& names) const;
    qsizetype positionOf(const QString& name) const;  // -1: not held
    // Merges keys not held into the order.
    void merge(QList<SortKey> keys);

    SortMode m_mode;
    QLocale m_locale;
    std::optional<QCollator> m_collator;  // none under the C locale
    mutable QHash<QString, QCollatorSortKey> m_typeKeys;
    QList<FenceEntry> m_entries;
    QList<Item> m_items;  // beside m_entries, one per entry
    QHash<QString, Item> m_itemOfName;  // each held name's item, to find its place by halving
};

namespace testing {

// How many keys the sorts of this process took in, all threads together:
// what a change cost in sorting, told apart from what it cost in time.
quint64 keysSorted();
// How many held keys kept orders looked at to find names' places.
quint64 keysLookedAt();
// How many held entries kept orders moved one by one to make room for keys
// put in or to close the gap of keys taken out (a block moved at once does
// not count).
quint64 entriesMoved();

}  // namespace testing

}  // namespace qv
