#include "core/sorter.h"

#include <QCollator>

#include <algorithm>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

namespace qv {

namespace {

// From this many items on, the keys are made on several threads.
constexpr size_t kParallelKeys = 8192;
constexpr size_t kMaxKeyThreads = 4;

// The key of a text under the C locale. There the collator compares as
// QString does with case ignored, but its own sort keys are the text's
// bytes and keep case apart. The case-folded text, compared code unit by
// code unit, orders exactly as that comparison does (folding maps each
// character to one character).
struct FoldedKey {
    QString text;
    int compare(const FoldedKey& other) const { return text.compare(other.text); }
};

// QString::toCaseFolded, with plain ASCII (most file names) done in one pass.
FoldedKey foldedKey(const QString& text)
{
    QString folded(text.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    const QChar* in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i].unicode();
        if (c >= 0x80)
            return {text.toCaseFolded()};
        out[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
    }
    return {folded};
}

// What one item is compared by, worked out once per item: keys are built
// once, not at every comparison. Type keys are kept apart, since only type
// order has them: the items the sort reads stay small.
template <typename Key>
struct Prepared {
    Key label;
    std::optional<Key> type;  // only in type order
    qint64 number = 0;        // date, size or use count; larger sorts first
    bool isDir = false;
    int index = 0;            // the item's place in the input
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

// The keys of the labels (and of the types, for type order). Many names
// take their keys on several threads: working the keys out is most of a
// sort, and each name's key is made once, by one collator per thread.
// Orders prepared items as the mode says: folders first (except in used
// order), then the mode's key, then the label.
template <typename Key>
struct Order {
    SortMode mode;
    bool operator()(const Prepared<Key>& a, const Prepared<Key>& b) const
    {
        if (mode != SortMode::Used && a.isDir != b.isDir)
            return a.isDir;
        if (mode == SortMode::Type) {
            const int c = a.type->compare(*b.type);
            if (c != 0)
                return c < 0;
        } else if (mode != SortMode::Name && a.number != b.number) {
            return a.number > b.number;
        }
        return a.label.compare(b.label) < 0;
    }
};

// The sort itself, with `makeKeyOf` giving each thread its function from a
// text to its key in the collator's order. Many names are split among a few
// threads: each makes the keys of its share (most of a sort's work) and
// sorts it; the sorted shares are then merged, in input order on ties, so
// the whole stays stable.
template <typename Key, typename MakeKeyOf>
std::vector<int> sortBy(const QList<SortKey>& keys, SortMode mode, const MakeKeyOf& makeKeyOf)
{
    using Items = std::vector<Prepared<Key>>;
    const size_t n = size_t(keys.size());
    const Order<Key> order{mode};
    const auto sortShare = [&](size_t from, size_t to, Items* share) {
        auto keyOf = makeKeyOf();
        share->reserve(to - from);
        for (size_t i = from; i < to; ++i) {
            const SortKey& key = keys.at(qsizetype(i));
            share->push_back({keyOf(key.label),
                              mode == SortMode::Type ? std::optional<Key>(keyOf(key.type)) : std::nullopt,
                              numberOf(key, mode), key.isDir, int(i)});
        }
        std::stable_sort(share->begin(), share->end(), order);
    };
    const size_t threads =
        n < kParallelKeys ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxKeyThreads);
    std::vector<Items> shares(threads);
    const size_t chunk = (n + threads - 1) / threads;
    std::vector<std::thread> workers;
    for (size_t t = 1; t < threads; ++t)
        workers.emplace_back(sortShare, std::min(n, t * chunk), std::min(n, (t + 1) * chunk), &shares[t]);
    sortShare(0, std::min(n, chunk), &shares[0]);
    for (std::thread& w : workers)
        w.join();
    // Neighbouring shares merged pairwise until one is left.
    while (shares.size() > 1) {
        std::vector<Items> merged;
        for (size_t i = 0; i + 1 < shares.size(); i += 2) {
            Items both;
            both.reserve(shares[i].size() + shares[i + 1].size());
            std::merge(std::make_move_iterator(shares[i].begin()), std::make_move_iterator(shares[i].end()),
                       std::make_move_iterator(shares[i + 1].begin()),
                       std::make_move_iterator(shares[i + 1].end()), std::back_inserter(both), order);
            merged.push_back(std::move(both));
        }
        if (shares.size() % 2 != 0)
            merged.push_back(std::move(shares.back()));
        shares = std::move(merged);
    }

    std::vector<int> sorted;
    sorted.reserve(size_t(keys.size()));
    for (const Prepared<Key>& p : shares.front())
        sorted.push_back(p.index);
    return sorted;
}

// A text compared by the collator when it is compared, not by a sort key
// made first: cheaper when each item is compared about once.
struct CollatedText {
    const QCollator* collator;
    QString text;
    int compare(const CollatedText& other) const { return collator->compare(text, other.text); }
};

// The first `count` of `keys` in sortBy's order: the same comparison, and
// ties falling by input order as the stable sort lets them.
template <typename Key, typename KeyOf>
QStringList firstBy(const QList<SortKey>& keys, SortMode mode, int count, const KeyOf& keyOf)
{
    std::vector<Prepared<Key>> items;
    items.reserve(size_t(keys.size()));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const SortKey& key = keys.at(i);
        items.push_back({keyOf(key.label), mode == SortMode::Type ? std::optional<Key>(keyOf(key.type)) : std::nullopt,
                         numberOf(key, mode), key.isDir, int(i)});
    }
    const Order<Key> order{mode};
    const auto before = [&order](const Prepared<Key>& a, const Prepared<Key>& b) {
        if (order(a, b))
            return true;
        return !order(b, a) && a.index < b.index;
    };
    const auto end = items.begin() + std::min<qsizetype>(count, qsizetype(items.size()));
    std::partial_sort(items.begin(), end, items.end(), before);
    QStringList names;
    for (auto it = items.begin(); it != end; ++it)
        names.append(keys.at(it->index).name);
    return names;
}

}  // namespace

QStringList firstFiles(const QList<SortKey>& keys, SortMode mode, int count)
{
    if (count <= 0)
        return {};
    if (mode == SortMode::Manual || keys.size() < 2) {
        QStringList names;
        for (qsizetype i = 0; i < keys.size() && i < count; ++i)
            names.append(keys.at(i).name);
        return names;
    }
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return firstBy<FoldedKey>(keys, mode, count, foldedKey);
    QCollator collator{locale};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return firstBy<CollatedText>(keys, mode, count,
                                 [&collator](const QString& text) { return CollatedText{&collator, text}; });
}

FirstByName::FirstByName(int count) : m_count(std::max(0, count))
{
    const QLocale locale;
    if (locale.language() != QLocale::C) {
        m_collator.emplace(locale);
        m_collator->setNumericMode(true);
        m_collator->setCaseSensitivity(Qt::CaseInsensitive);
    }
    m_heap.reserve(size_t(m_count));
}

// Under the C locale, as the folded keys of sortFiles order.
int FirstByName::compareLabels(QStringView a, QStringView b) const
{
    return m_collator ? m_collator->compare(a, b) : a.compare(b, Qt::CaseInsensitive);
}

bool FirstByName::before(const Item& a, const Item& b) const
{
    if (a.isDir != b.isDir)
        return a.isDir;
    const int c = compareLabels(a.label, b.label);
    if (c != 0)
        return c < 0;
    return a.key < b.key;
}

void FirstByName::offer(QStringView key, QStringView label, bool isDir, qsizetype id)
{
    if (m_count == 0)
        return;
    const auto heapOrder = [this](const Item& a, const Item& b) { return before(a, b); };
    if (qsizetype(m_heap.size()) == m_count) {
        // Most items go no further than this one comparison.
        const Item& last = m_heap.front();
        if (isDir != last.isDir) {
            if (!isDir)
                return;
        } else {
            const int c = compareLabels(label, last.label);
            if (c > 0 || (c == 0 && !(key < QStringView(last.key))))
                return;
        }
        std::pop_heap(m_heap.begin(), m_heap.end(), heapOrder);
        m_heap.back() = Item{key.toString(), label.toString(), isDir, id};
    } else {
        m_heap.push_back(Item{key.toString(), label.toString(), isDir, id});
    }
    std::push_heap(m_heap.begin(), m_heap.end(), heapOrder);
}

std::vector<qsizetype> FirstByName::ids() const
{
    std::vector<Item> sorted = m_heap;
    std::sort(sorted.begin(), sorted.end(), [this](const Item& a, const Item& b) { return before(a, b); });
    std::vector<qsizetype> ids;
    ids.reserve(sorted.size());
    for (const Item& item : sorted)
        ids.push_back(item.id);
    return ids;
}

std::vector<int> sortedIndexes(const QList<SortKey>& keys, SortMode mode)
{
    if (mode == SortMode::Manual || keys.size() < 2) {
        std::vector<int> order(size_t(keys.size()));
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        return order;
    }
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return sortBy<FoldedKey>(keys, mode, [] { return foldedKey; });
    return sortBy<QCollatorSortKey>(keys, mode, [&locale] {
        QCollator collator{locale};
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        return [collator](const QString& text) { return collator.sortKey(text); };
    });
}

QStringList sortFiles(QList<SortKey> keys, SortMode mode)
{
    QStringList names;
    names.reserve(keys.size());
    for (int index : sortedIndexes(keys, mode))
        names.append(keys.at(index).name);
    return names;
}

}  // namespace qv
