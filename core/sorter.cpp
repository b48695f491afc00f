#include "core/sorter.h"

#include "core/latinorder.h"
#include "core/listshift.h"

#include <QCollator>
#include <QHash>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace qv {

namespace {

std::atomic<quint64> s_keysSorted{0};
std::atomic<quint64> s_keysLookedAt{0};
std::atomic<quint64> s_entriesMoved{0};
// Up to this many keys are put in or taken out of a kept order each by a
// move of the memory behind it; more are merged in one pass, which moves
// the entries after the first of them one by one.
constexpr qsizetype kShiftAtMost = 16;

// From this many items on, the keys are made on several threads.
constexpr size_t kParallelKeys = 8192;
constexpr int kMaxKeyThreads = 4;
// The table is made once per locale, at about the cost of a few thousand
// of the collator's keys: fewer names take the collator's keys alone, and
// up to many more the collator's keys until the table is made on a worker.
constexpr size_t kTableFrom = 256;
constexpr size_t kWaitForTableFrom = 20000;
// A side of a merge that wins this often in a row is searched for the end
// of its run instead of being compared item by item.
constexpr int kGallopAfter = 7;
// Arena places are 32-bit: a share whose keys outgrow that (labels of
// gigabytes) keys the rest with the collator.
constexpr size_t kMaxArena = std::numeric_limits<quint32>::max() / 2;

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

// The collation's own key of a text.
template <typename Key>
using KeyOf = std::function<Key(const QString&)>;

// An item whose label has a key from the table of Latin letters. The key is padded
// with zero bytes to whole words of eight bytes (its bytes are never zero,
// so a shorter key still orders first) and compared word by word; its
// first word is held here, the rest lies in its share's arena.
struct TableItem {
    quint64 first;
    quint64 order;  // the mode key: smaller first
    const unsigned char* key;
    quint32 words;
    int index;  // the item's place in the input
};

quint64 wordAt(const unsigned char* p)
{
    return qFromBigEndian<quint64>(p);
}

bool operator<(const TableItem& a, const TableItem& b)
{
    if (a.order != b.order)
        return a.order < b.order;
    if (a.first != b.first)
        return a.first < b.first;
    const quint32 n = std::min(a.words, b.words);
    for (quint32 w = 1; w < n; ++w) {
        const quint64 x = wordAt(a.key + 8 * w);
        const quint64 y = wordAt(b.key + 8 * w);
        if (x != y)
            return x < y;
    }
    return a.words < b.words;
}

// An item whose label has the collation's own key.
template <typename Key>
struct KeyedItem {
    Key key;
    quint64 order;
    int index;

    bool operator<(const KeyedItem& other) const
    {
        if (order != other.order)
            return order < other.order;
        return key.compare(other.key) < 0;
    }
};

// The number of a mode as an order, smaller first: the signed value made
// unsigned, turned around for the largest (or newest) first.
quint64 descending(qint64 value)
{
    return ~(quint64(value) ^ (quint64(1) << 63));
}

// Each item's mode key as one number, smaller first. Type order ranks the
// distinct types by their keys (equal ones share a rank); the others
// order by date, size or use count, largest first. Items without a time
// are older than every dated one.
template <typename Key>
std::vector<quint64> ordersOf(const QList<SortKey>& keys, SortMode mode, const KeyOf<Key>& keyOf)
{
    std::vector<quint64> orders(size_t(keys.size()), 0);
    if (mode == SortMode::Type) {
        QHash<QString, int> distinct;
        std::vector<QString> types;
        std::vector<int> slot(orders.size());
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const auto it = distinct.constFind(keys.at(i).type);
            if (it != distinct.cend()) {
                slot[size_t(i)] = *it;
                continue;
            }
            slot[size_t(i)] = int(types.size());
            distinct.insert(keys.at(i).type, int(types.size()));
            types.push_back(keys.at(i).type);
        }
        std::vector<Key> typeKeys;
        typeKeys.reserve(types.size());
        for (const QString& type : types)
            typeKeys.push_back(keyOf(type));
        std::vector<int> byKey(types.size());
        for (size_t i = 0; i < byKey.size(); ++i)
            byKey[i] = int(i);
        std::sort(byKey.begin(), byKey.end(),
                  [&](int a, int b) { return typeKeys[size_t(a)].compare(typeKeys[size_t(b)]) < 0; });
        std::vector<quint64> rank(types.size());
        quint64 r = 0;
        for (size_t i = 0; i < byKey.size(); ++i) {
            if (i > 0 && typeKeys[size_t(byKey[i - 1])].compare(typeKeys[size_t(byKey[i])]) != 0)
                ++r;
            rank[size_t(byKey[i])] = r;
        }
        for (size_t i = 0; i < orders.size(); ++i)
            orders[i] = rank[size_t(slot[i])];
        return orders;
    }
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const SortKey& key = keys.at(i);
        switch (mode) {
        case SortMode::Date:
            orders[size_t(i)] = key.modified.isValid() ? descending(key.modified.toMSecsSinceEpoch())
                                                       : std::numeric_limits<quint64>::max();
            break;
        case SortMode::Size:
            orders[size_t(i)] = descending(key.size);
            break;
        case SortMode::Used:
            orders[size_t(i)] = descending(key.useCount);
            break;
        default:
            break;
        }
    }
    return orders;
}

// One share of the items, sorted: those with table keys and those with
// the collation's own keys apart. `arena` holds the table keys' bytes.
template <typename Key>
struct Share {
    std::string arena;
    std::vector<TableItem> table;
    std::vector<KeyedItem<Key>> keyed;
};

// Merges sorted runs pairwise, neighbours first, until one is left; ties
// go to the earlier run, so the merge keeps input order.
template <typename Item>
std::vector<Item> mergeRuns(std::vector<std::vector<Item>> runs)
{
    if (runs.empty())
        return {};
    while (runs.size() > 1) {
        std::vector<std::vector<Item>> merged;
        for (size_t i = 0; i + 1 < runs.size(); i += 2) {
            std::vector<Item> both;
            both.reserve(runs[i].size() + runs[i + 1].size());
            std::merge(std::make_move_iterator(runs[i].begin()), std::make_move_iterator(runs[i].end()),
                       std::make_move_iterator(runs[i + 1].begin()), std::make_move_iterator(runs[i + 1].end()),
                       std::back_inserter(both));
            merged.push_back(std::move(both));
        }
        if (runs.size() % 2 != 0)
            merged.push_back(std::move(runs.back()));
        runs = std::move(merged);
    }
    return std::move(runs.front());
}

// The first position in [from, end) whose item does not satisfy `before`,
// for a `before` that holds up to some point and not after it: a search
// that widens from `from`, then halves, so a long run costs its logarithm.
template <typename It, typename Before>
It gallop(It from, It end, Before before)
{
    size_t step = 1;
    It lo = from;
    while (true) {
        const size_t left = size_t(std::distance(lo, end));
        if (left <= step) {
            return std::partition_point(lo, end, before);
        }
        const It probe = lo + step;
        if (!before(*probe))
            return std::partition_point(lo, probe, before);
        lo = probe;
        step *= 2;
    }
}

// The two kinds merged into the final order: a pair across the kinds is
// compared by mode key, then by the collation's own keys (the table item's
// made when first needed), then by input place. Runs of one kind (common:
// texts with accents group together) are found by galloping, so most
// pairs are never compared.
template <typename Key>
std::vector<int> mergeKinds(const std::vector<TableItem>& table, const std::vector<KeyedItem<Key>>& keyed,
                            const QList<SortKey>& keys, const KeyOf<Key>& keyOf)
{
    std::vector<int> out;
    out.reserve(table.size() + keyed.size());
    std::vector<std::optional<Key>> tableKeys(keyed.empty() ? 0 : table.size());
    // True when the table item goes first.
    const auto tableFirst = [&](const TableItem& t, const KeyedItem<Key>& k) {
        if (t.order != k.order)
            return t.order < k.order;
        std::optional<Key>& key = tableKeys[size_t(&t - table.data())];
        if (!key)
            key = keyOf(keys.at(t.index).label);
        const int c = key->compare(k.key);
        return c != 0 ? c < 0 : t.index < k.index;
    };
    auto t = table.begin();
    auto k = keyed.begin();
    int tableWins = 0;
    int keyedWins = 0;
    while (t != table.end() && k != keyed.end()) {
        if (tableWins >= kGallopAfter) {
            const auto end = gallop(t, table.end(), [&](const TableItem& x) { return tableFirst(x, *k); });
            for (; t != end; ++t)
                out.push_back(t->index);
            tableWins = 0;
            continue;
        }
        if (keyedWins >= kGallopAfter) {
            const auto end =
                gallop(k, keyed.end(), [&](const KeyedItem<Key>& x) { return !tableFirst(*t, x); });
            for (; k != end; ++k)
                out.push_back(k->index);
            keyedWins = 0;
            continue;
        }
        if (tableFirst(*t, *k)) {
            out.push_back((t++)->index);
            ++tableWins;
            keyedWins = 0;
        } else {
            out.push_back((k++)->index);
            ++keyedWins;
            tableWins = 0;
        }
    }
    for (; t != table.end(); ++t)
        out.push_back(t->index);
    for (; k != keyed.end(); ++k)
        out.push_back(k->index);
    return out;
}

// The sorts' helper threads, kept between sorts so that a sort pays for
// no thread's start; idle ones end after Qt's usual 30 s.
class SortHelpers : public QThreadPool {
public:
    SortHelpers()
    {
        setObjectName(QStringLiteral("qv-sort"));
        setMaxThreadCount(std::max(kMaxKeyThreads, QThread::idealThreadCount()) - 1);
    }
};
Q_GLOBAL_STATIC(SortHelpers, sortHelpers)

// How many threads make the keys of `n` items: one below the size where
// more pay (measured by bench_sorter), else one a core, at most four.
size_t threadsFor(size_t n)
{
    return n < kParallelKeys ? 1 : size_t(std::clamp(QThread::idealThreadCount(), 1, kMaxKeyThreads));
}

// Runs work(0) .. work(count - 1) on this thread and on up to count - 1
// helpers, each share taken by whoever comes to it first. A helper that
// starts late (a busy machine) finds every share taken and ends: this
// thread never waits for one that has not begun, so more threads are
// never much slower than one.
void shareOut(size_t count, const std::function<void(size_t)>& work)
{
    if (count <= 1) {
        if (count == 1)
            work(0);
        return;
    }
    // Shared with the helpers, which may come after this call returned;
    // `work` is reached only for a share not yet done.
    struct Turns {
        std::atomic<size_t> next{0};
        size_t count = 0;
        size_t done = 0;  // under mutex
        std::mutex mutex;
        std::condition_variable allDone;
        const std::function<void(size_t)>* work = nullptr;
    };
    const auto turns = std::make_shared<Turns>();
    turns->count = count;
    turns->work = &work;
    const auto take = [](const std::shared_ptr<Turns>& t) {
        for (size_t s; (s = t->next.fetch_add(1)) < t->count;) {
            (*t->work)(s);
            const std::lock_guard<std::mutex> lock(t->mutex);
            if (++t->done == t->count)
                t->allDone.notify_all();
        }
    };
    for (size_t h = 1; h < count; ++h)
        sortHelpers()->start([turns, take] { take(turns); });
    take(turns);
    std::unique_lock<std::mutex> lock(turns->mutex);
    turns->allDone.wait(lock, [&turns] { return turns->done == turns->count; });
}

// Sorts the items at `positions` (input places, in input order). Many
// names are split among a few threads: each makes the keys of its share
// (most of a sort's work) and sorts it; the sorted shares are then merged,
// in input order on ties, so the whole stays stable. `maxThreads` 0: as
// threadsFor says.
template <typename Key>
std::vector<int> sortPositions(const QList<SortKey>& keys, const std::vector<int>& positions,
                               const std::vector<quint64>& orders, const LatinOrder* table,
                               const std::function<KeyOf<Key>()>& makeKeyOf, int maxThreads)
{
    const size_t n = positions.size();
    const auto sortShare = [&](size_t from, size_t to, Share<Key>* share) {
        // Each thread its own collator.
        const KeyOf<Key> keyOf = makeKeyOf();
        std::vector<quint32> starts;  // arena place of each table key
        if (table) {
            size_t chars = 0;
            for (size_t i = from; i < to; ++i)
                chars += size_t(keys.at(positions[i]).label.size());
            share->arena.reserve(2 * chars + 8 * (to - from));
            share->table.reserve(to - from);
            starts.reserve(to - from);
        }
        for (size_t i = from; i < to; ++i) {
            const int index = positions[i];
            const QString& label = keys.at(index).label;
            const size_t start = share->arena.size();
            if (table && start <= kMaxArena && table->appendKey(label, share->arena)) {
                // An empty key is one word of padding, like any other.
                const size_t words = std::max<size_t>(1, (share->arena.size() - start + 7) / 8);
                share->arena.resize(start + 8 * words, '\0');
                share->table.push_back({0, orders[size_t(index)], nullptr, quint32(words), index});
                starts.push_back(quint32(start));
            } else {
                share->keyed.push_back({keyOf(label), orders[size_t(index)], index});
            }
        }
        // The arena no longer grows: the keys can point into it.
        const auto* bytes = reinterpret_cast<const unsigned char*>(share->arena.data());
        for (size_t i = 0; i < share->table.size(); ++i) {
            TableItem& item = share->table[i];
            item.key = bytes + starts[i];
            item.first = wordAt(item.key);
        }
        std::stable_sort(share->table.begin(), share->table.end());
        std::stable_sort(share->keyed.begin(), share->keyed.end());
    };
    const size_t threads = std::min(std::max<size_t>(1, n), maxThreads > 0 ? size_t(maxThreads) : threadsFor(n));
    std::vector<Share<Key>> shares(threads);
    const size_t chunk = (n + threads - 1) / threads;
    shareOut(threads, [&](size_t s) { sortShare(std::min(n, s * chunk), std::min(n, (s + 1) * chunk), &shares[s]); });

    std::vector<std::vector<TableItem>> tableRuns;
    std::vector<std::vector<KeyedItem<Key>>> keyedRuns;
    for (Share<Key>& share : shares) {
        tableRuns.push_back(std::move(share.table));
        keyedRuns.push_back(std::move(share.keyed));
    }
    // The arenas stay in `shares` until the merge is done.
    return mergeKinds(mergeRuns(std::move(tableRuns)), mergeRuns(std::move(keyedRuns)), keys, makeKeyOf());
}

template <typename Key>
std::vector<int> sortBy(const QList<SortKey>& keys, SortMode mode, const std::function<KeyOf<Key>()>& makeKeyOf,
                        int threads)
{
    const std::vector<quint64> orders = ordersOf(keys, mode, makeKeyOf());
    std::shared_ptr<const LatinOrder> table;
    if (size_t(keys.size()) >= kTableFrom)
        table = LatinOrder::forLocale(QLocale(), size_t(keys.size()) >= kWaitForTableFrom);

    // Folders first (except in used order): each group sorted alone.
    std::vector<int> folders;
    std::vector<int> files;
    files.reserve(size_t(keys.size()));
    for (qsizetype i = 0; i < keys.size(); ++i)
        (mode != SortMode::Used && keys.at(i).isDir ? folders : files).push_back(int(i));

    std::vector<int> sorted;
    sorted.reserve(size_t(keys.size()));
    for (const std::vector<int>* group : {&folders, &files}) {
        const std::vector<int> part = sortPositions(keys, *group, orders, table.get(), makeKeyOf, threads);
        sorted.insert(sorted.end(), part.begin(), part.end());
    }
    return sorted;
}

// The first `count` of `keys` in sortBy's order, found without ordering the
// rest: the labels compared when compared (about once each), not by keys
// made first; ties fall by input order as the stable sort lets them.
template <typename Key>
QStringList firstBy(const QList<SortKey>& keys, SortMode mode, int count, const KeyOf<Key>& keyOf,
                    const std::function<int(const QString&, const QString&)>& compareLabels)
{
    const std::vector<quint64> orders = ordersOf(keys, mode, keyOf);
    std::vector<int> items(size_t(keys.size()));
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = int(i);
    const bool foldersFirst = mode != SortMode::Used;
    const auto before = [&](int a, int b) {
        const SortKey& x = keys.at(a);
        const SortKey& y = keys.at(b);
        if (foldersFirst && x.isDir != y.isDir)
            return x.isDir;
        if (orders[size_t(a)] != orders[size_t(b)])
            return orders[size_t(a)] < orders[size_t(b)];
        const int c = compareLabels(x.label, y.label);
        if (c != 0)
            return c < 0;
        return a < b;
    };
    const auto end = items.begin() + std::min<qsizetype>(count, qsizetype(items.size()));
    std::partial_sort(items.begin(), end, items.end(), before);
    QStringList names;
    for (auto it = items.begin(); it != end; ++it)
        names.append(keys.at(*it).name);
    return names;
}

QCollator labelCollator(const QLocale& locale)
{
    QCollator collator{locale};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

}  // namespace

std::vector<int> sortedIndexes(const QList<SortKey>& keys, SortMode mode, int threads)
{
    s_keysSorted.fetch_add(quint64(keys.size()), std::memory_order_relaxed);
    if (mode == SortMode::Manual || keys.size() < 2) {
        std::vector<int> order(size_t(keys.size()));
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        return order;
    }
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return sortBy<FoldedKey>(keys, mode, [] { return KeyOf<FoldedKey>(foldedKey); }, threads);
    return sortBy<QCollatorSortKey>(keys, mode, [locale] {
        const QCollator collator = labelCollator(locale);
        return KeyOf<QCollatorSortKey>([collator](const QString& text) { return collator.sortKey(text); });
    }, threads);
}

QStringList sortFiles(QList<SortKey> keys, SortMode mode)
{
    QStringList names;
    names.reserve(keys.size());
    for (int index : sortedIndexes(keys, mode))
        names.append(keys.at(index).name);
    return names;
}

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
    if (locale.language() == QLocale::C) {
        return firstBy<FoldedKey>(keys, mode, count, KeyOf<FoldedKey>(foldedKey),
                                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); });
    }
    const QCollator collator = labelCollator(locale);
    return firstBy<QCollatorSortKey>(
        keys, mode, count, KeyOf<QCollatorSortKey>([&collator](const QString& text) { return collator.sortKey(text); }),
        [&collator](const QString& a, const QString& b) { return collator.compare(a, b); });
}

FirstByName::FirstByName(int count) : m_count(std::max(0, count))
{
    const QLocale locale;
    if (locale.language() != QLocale::C)
        m_collator.emplace(labelCollator(locale));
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

SortedKeys::SortedKeys(SortMode mode) : m_mode(mode == SortMode::Manual ? SortMode::Name : mode)
{
    static_assert(std::is_nothrow_move_constructible_v<Item>, "items move, not copy, when the order grows");
    if (m_locale.language() != QLocale::C)
        m_collator.emplace(labelCollator(m_locale));
}

SortedKeys::Item SortedKeys::itemOf(const SortKey& key) const
{
    Item item;
    item.label = key.label;
    item.isDir = key.isDir && m_mode != SortMode::Used;
    switch (m_mode) {
    case SortMode::Type:
        item.type = key.type;
        break;
    case SortMode::Date:
        item.order = key.modified.isValid() ? descending(key.modified.toMSecsSinceEpoch())
                                            : std::numeric_limits<quint64>::max();
        break;
    case SortMode::Size:
        item.order = descending(key.size);
        break;
    case SortMode::Used:
        item.order = descending(key.useCount);
        break;
    default:
        break;
    }
    return item;
}

bool SortedKeys::sameItem(const Item& a, const Item& b)
{
    return a.isDir == b.isDir && a.order == b.order && a.label == b.label && a.type == b.type;
}

// By the collator's keys, as sortFiles compares; under the C locale as its
// folded keys order.
int SortedKeys::compareLabels(const Item& a, const Item& b) const
{
    if (!m_collator)
        return a.label.compare(b.label, Qt::CaseInsensitive);
    if (!a.key)
        a.key = std::make_shared<const QCollatorSortKey>(m_collator->sortKey(a.label));
    if (!b.key)
        b.key = std::make_shared<const QCollatorSortKey>(m_collator->sortKey(b.label));
    return a.key->compare(*b.key);
}

int SortedKeys::compareTypes(const QString& a, const QString& b) const
{
    if (!m_collator)
        return a.compare(b, Qt::CaseInsensitive);
    const auto keyOf = [this](const QString& type) {
        auto it = m_typeKeys.constFind(type);
        if (it == m_typeKeys.cend())
            it = m_typeKeys.insert(type, m_collator->sortKey(type));
        return *it;
    };
    return keyOf(a).compare(keyOf(b));
}

// sortFiles' order: folders first, the mode's key (a type by the
// collator), the label, then the name.
bool SortedKeys::before(const Item& a, const QString& aName, const Item& b, const QString& bName) const
{
    if (a.isDir != b.isDir)
        return a.isDir;
    if (a.type != b.type) {
        const int c = compareTypes(a.type, b.type);
        if (c != 0)
            return c < 0;
    }
    if (a.order != b.order)
        return a.order < b.order;
    if (a.label != b.label) {
        const int c = compareLabels(a, b);
        if (c != 0)
            return c < 0;
    }
    return aName < bName;
}

QHash<QString, qsizetype> SortedKeys::positionsOf(const QList<QString>& names) const
{
    QHash<QString, qsizetype> at;
    if (names.isEmpty() || m_entries.isEmpty())
        return at;
    at.reserve(names.size());
    for (const QString& name : names) {
        const qsizetype i = positionOf(name);
        if (i >= 0)
            at.insert(name, i);
    }
    return at;
}

// Found by halving, by the held key's fields: a change to a big order
// looks at a few of its items, not all of them.
qsizetype SortedKeys::positionOf(const QString& name) const
{
    const auto held = m_itemOfName.constFind(name);
    if (held == m_itemOfName.cend())
        return -1;
    qsizetype lo = 0;
    qsizetype hi = m_entries.size();
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo) / 2;
        s_keysLookedAt.fetch_add(1, std::memory_order_relaxed);
        if (before(m_items.at(mid), m_entries.at(mid).name, *held, name))
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < m_entries.size() && m_entries.at(lo).name == name)
        return lo;
    // Never expected: the order is made by the same comparison.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        s_keysLookedAt.fetch_add(1, std::memory_order_relaxed);
        if (m_entries.at(i).name == name)
            return i;
    }
    return -1;
}

void SortedKeys::update(const QList<QString>& gone, QList<SortKey> keys)
{
    QList<QString> names = gone;
    names.reserve(gone.size() + keys.size());
    for (const SortKey& key : std::as_const(keys))
        names.append(key.name);
    const QHash<QString, qsizetype> at = positionsOf(names);
    std::vector<bool> out(at.isEmpty() ? 0 : size_t(m_entries.size()), false);
    qsizetype leaving = 0;
    for (const QString& name : gone) {
        const auto it = at.constFind(name);
        if (it != at.cend() && !out[size_t(*it)]) {
            out[size_t(*it)] = true;
            ++leaving;
        }
    }
    // A key whose place does not change stays where it is.
    keys.removeIf([&](const SortKey& key) {
        const auto it = at.constFind(key.name);
        if (it == at.cend())
            return false;
        if (!out[size_t(*it)] && sameItem(m_items.at(*it), itemOf(key)))
            return true;
        if (!out[size_t(*it)]) {
            out[size_t(*it)] = true;
            ++leaving;
        }
        return false;
    });
    if (leaving > 0 && leaving <= kShiftAtMost) {
        // A few: each gap closed by a move of the memory behind it, from
        // the last, so that the places found stay true.
        for (qsizetype i = m_entries.size() - 1; i >= 0 && leaving > 0; --i) {
            if (!out[size_t(i)])
                continue;
            m_itemOfName.remove(m_entries.at(i).name);
            m_entries.remove(i);
            m_items.remove(i);
            --leaving;
        }
    } else if (leaving > 0) {
        // What lies before the first key that goes stays where it is.
        qsizetype kept = qsizetype(std::find(out.cbegin(), out.cend(), true) - out.cbegin());
        for (qsizetype i = kept; i < m_entries.size(); ++i) {
            if (out[size_t(i)]) {
                m_itemOfName.remove(m_entries.at(i).name);
                continue;
            }
            if (kept != i) {
                m_entries[kept] = std::move(m_entries[i]);
                m_items[kept] = std::move(m_items[i]);
                s_entriesMoved.fetch_add(1, std::memory_order_relaxed);
            }
            ++kept;
        }
        m_entries.resize(kept);
        m_items.resize(kept);
    }
    merge(std::move(keys));
}

void SortedKeys::merge(QList<SortKey> keys)
{
    if (keys.isEmpty())
        return;
    // In name order, so that the sort's ties fall by name.
    const auto byName = [](const SortKey& a, const SortKey& b) { return a.name < b.name; };
    if (!std::is_sorted(keys.cbegin(), keys.cend(), byName))
        std::sort(keys.begin(), keys.end(), byName);
    const std::vector<int> order = sortedIndexes(keys, m_mode);

    // Where each new key goes among the held ones, in turn: a search that
    // widens from the last place, then halves, so that keys which all go
    // to the end (a folder filling in the order it is shown) cost nothing.
    const qsizetype n = m_entries.size();
    const qsizetype k = keys.size();
    std::vector<Item> fresh;
    fresh.reserve(size_t(k));
    std::vector<qsizetype> at(static_cast<size_t>(k), 0);
    qsizetype from = 0;
    for (qsizetype j = 0; j < k; ++j) {
        fresh.push_back(itemOf(keys.at(order[size_t(j)])));
        const Item& item = fresh.back();
        const QString& name = keys.at(order[size_t(j)]).name;
        const auto heldFirst = [&](qsizetype i) { return before(m_items.at(i), m_entries.at(i).name, item, name); };
        qsizetype lo = from;
        qsizetype hi = n;
        for (qsizetype step = 1; lo < n; step *= 2) {
            const qsizetype probe = std::min(n, lo + step);
            if (probe == n || !heldFirst(probe - 1)) {
                hi = probe;
                break;
            }
            lo = probe;
        }
        while (lo < hi) {
            const qsizetype mid = lo + (hi - lo) / 2;
            if (heldFirst(mid))
                lo = mid + 1;
            else
                hi = mid;
        }
        at[size_t(j)] = lo;
        from = lo;
    }

    if (k <= kShiftAtMost) {
        // A few keys: each put in by a move of the memory behind its place
        // (a list grown at its end keeps its block), from the last.
        for (qsizetype j = k - 1; j >= 0; --j) {
            const qsizetype place = at[size_t(j)];
            const QString& name = keys.at(order[size_t(j)]).name;
            m_itemOfName.insert(name, fresh[size_t(j)]);
            insertInPlace(m_entries, place, FenceEntry{FenceEntry::File, name});
            insertInPlace(m_items, place, std::move(fresh[size_t(j)]));
        }
        return;
    }
    // Room at the end; then, from the last new key back, the held keys
    // after its place move up to make room: only what lies after the
    // first new key moves.
    m_entries.resize(n + k);
    m_items.resize(n + k);
    FenceEntry* entries = m_entries.data();
    Item* items = m_items.data();
    qsizetype end = n;
    for (qsizetype j = k - 1; j >= 0; --j) {
        const qsizetype place = at[size_t(j)];
        for (qsizetype i = end - 1; i >= place; --i) {
            entries[i + j + 1] = std::move(entries[i]);
            items[i + j + 1] = std::move(items[i]);
        }
        if (end > place)
            s_entriesMoved.fetch_add(quint64(end - place), std::memory_order_relaxed);
        entries[place + j] = FenceEntry{FenceEntry::File, keys.at(order[size_t(j)]).name};
        m_itemOfName.insert(keys.at(order[size_t(j)]).name, fresh[size_t(j)]);
        items[place + j] = std::move(fresh[size_t(j)]);
        end = place;
    }
}

namespace testing {

quint64 keysSorted()
{
    return s_keysSorted.load(std::memory_order_relaxed);
}

quint64 keysLookedAt()
{
    return s_keysLookedAt.load(std::memory_order_relaxed);
}

quint64 entriesMoved()
{
    return s_entriesMoved.load(std::memory_order_relaxed);
}

}  // namespace testing

}  // namespace qv
