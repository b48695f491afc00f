#include "core/sorter.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace qv {

namespace {

constexpr qsizetype kMaxCachedKeys = 250000;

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

// The sort itself, with `keyOf` giving a text's key in the collator's order.
template <typename Key, typename KeyOf>
QStringList sortBy(const QList<SortKey>& keys, SortMode mode, KeyOf keyOf)
{
    std::vector<Prepared<Key>> prepared;
    std::vector<Key> types;
    prepared.reserve(size_t(keys.size()));
    for (const SortKey& key : keys) {
        prepared.push_back({keyOf(key.label), numberOf(key, mode), key.isDir});
        if (mode == SortMode::Type)
            types.push_back(keyOf(key.type));
    }

    const bool foldersFirst = mode != SortMode::Used;
    std::vector<int> order(prepared.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int ia, int ib) {
        const Prepared<Key>& a = prepared[size_t(ia)];
        const Prepared<Key>& b = prepared[size_t(ib)];
        if (foldersFirst && a.isDir != b.isDir)
            return a.isDir;
        if (mode == SortMode::Type) {
            const int c = types[size_t(ia)].compare(types[size_t(ib)]);
            if (c != 0)
                return c < 0;
        } else if (mode != SortMode::Name && a.number != b.number) {
            return a.number > b.number;
        }
        return a.label.compare(b.label) < 0;
    });

    QStringList names;
    names.reserve(keys.size());
    for (int i : order)
        names.append(keys.at(i).name);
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

    QCollator collator{QLocale()};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    if (collator.locale().language() == QLocale::C)
        return sortBy<FoldedKey>(keys, mode, foldedKey);
    // A folder read in batches is sorted again at every batch, and working
    // out the collation keys is most of a sort: they are kept between sorts,
    // per thread, until the language changes or there are too many.
    thread_local QString cachedLocale;
    thread_local QHash<QString, QCollatorSortKey> cached;
    const QString locale = collator.locale().bcp47Name();
    if (locale != cachedLocale || cached.size() > kMaxCachedKeys) {
        cached.clear();
        cachedLocale = locale;
    }
    return sortBy<QCollatorSortKey>(keys, mode, [&](const QString& text) {
        const auto it = cached.constFind(text);
        if (it != cached.constEnd())
            return it.value();
        return cached.emplace(text, collator.sortKey(text)).value();
    });
}

}  // namespace qv
