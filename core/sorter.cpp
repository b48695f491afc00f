#include "core/sorter.h"

#include <QCollator>

#include <algorithm>
#include <iterator>
#include <limits>
#include <numeric>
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
    qint64 number = 0;  // date, size or use count; larger sorts first
    bool isDir = false;
    int index = 0;      // the item's place in the input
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
template <typename Key>
struct PreparedPart {
    std::vector<Prepared<Key>> items;
    std::vector<Key> types;
};

template <typename Key, typename MakeKeyOf>
void prepare(const QList<SortKey>& keys, SortMode mode, const MakeKeyOf& makeKeyOf,
             std::vector<Prepared<Key>>* prepared, std::vector<Key>* types)
{
    const size_t n = size_t(keys.size());
    const bool byType = mode == SortMode::Type;
    const auto fill = [&](size_t from, size_t to, PreparedPart<Key>* part) {
        auto keyOf = makeKeyOf();
        part->items.reserve(to - from);
        if (byType)
            part->types.reserve(to - from);
        for (size_t i = from; i < to; ++i) {
            const SortKey& key = keys.at(qsizetype(i));
            part->items.push_back({keyOf(key.label), numberOf(key, mode), key.isDir, int(i)});
            if (byType)
                part->types.push_back(keyOf(key.type));
        }
    };
    const size_t threads =
        n < kParallelKeys ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxKeyThreads);
    std::vector<PreparedPart<Key>> parts(threads);
    const size_t chunk = (n + threads - 1) / threads;
    std::vector<std::thread> workers;
    for (size_t t = 1; t < threads; ++t)
        workers.emplace_back(fill, std::min(n, t * chunk), std::min(n, (t + 1) * chunk), &parts[t]);
    fill(0, std::min(n, chunk), &parts[0]);
    for (std::thread& w : workers)
        w.join();
    prepared->reserve(n);
    types->reserve(byType ? n : 0);
    for (PreparedPart<Key>& part : parts) {
        std::move(part.items.begin(), part.items.end(), std::back_inserter(*prepared));
        std::move(part.types.begin(), part.types.end(), std::back_inserter(*types));
    }
}

// The sort itself, with `makeKeyOf` giving each thread its function from a
// text to its key in the collator's order.
template <typename Key, typename MakeKeyOf>
QStringList sortBy(const QList<SortKey>& keys, SortMode mode, const MakeKeyOf& makeKeyOf)
{
    std::vector<Prepared<Key>> prepared;
    std::vector<Key> types;
    prepare<Key>(keys, mode, makeKeyOf, &prepared, &types);

    const bool foldersFirst = mode != SortMode::Used;
    std::stable_sort(prepared.begin(), prepared.end(), [&](const Prepared<Key>& a, const Prepared<Key>& b) {
        if (foldersFirst && a.isDir != b.isDir)
            return a.isDir;
        if (mode == SortMode::Type) {
            const int c = types[size_t(a.index)].compare(types[size_t(b.index)]);
            if (c != 0)
                return c < 0;
        } else if (mode != SortMode::Name && a.number != b.number) {
            return a.number > b.number;
        }
        return a.label.compare(b.label) < 0;
    });

    QStringList names;
    names.reserve(keys.size());
    for (const Prepared<Key>& p : prepared)
        names.append(keys.at(p.index).name);
    return names;
}

}  // namespace

QStringList sortFiles(QList<SortKey> keys, SortMode mode)
{
    if (mode == SortMode::Manual || keys.size() < 2) {
        QStringList names;
        names.reserve(keys.size());
        for (const SortKey& key : std::as_const(keys))
            names.append(key.name);
        return names;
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

}  // namespace qv
