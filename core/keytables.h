// Internal to the core library: the JSON key tables of the enumerations,
// shared by the key conversions and the document reader and writer.
#pragma once

#include <QString>

namespace qv {

struct KeyPair {
    int value;
    const char* key;
};

// A view on one constant table, in value order.
struct KeyTable {
    const KeyPair* pairs;
    int count;

    template <int N>
    constexpr KeyTable(const KeyPair (&table)[N]) : pairs(table), count(N) {}
    const KeyPair* begin() const { return pairs; }
    const KeyPair* end() const { return pairs + count; }
    const KeyPair& front() const { return pairs[0]; }
};

inline constexpr KeyPair kSortKeys[] = {
    {0, "manual"}, {1, "name"}, {2, "type"}, {3, "date"}, {4, "size"}, {5, "used"}};
inline constexpr KeyPair kTitleKeys[] = {{0, "always"}, {1, "hover"}, {2, "hidden"}};
inline constexpr KeyPair kRollKeys[] = {{0, "hover"}, {1, "click"}, {2, "pause"}};
inline constexpr KeyPair kLabelKeys[] = {{0, "multi"}, {1, "single"}, {2, "hidden"}};
inline constexpr KeyPair kTintKeys[] = {{0, "off"}, {1, "color"}, {2, "auto"}};
inline constexpr KeyPair kTabKeys[] = {
    {0, "classic"}, {1, "rounded"}, {2, "segmented"}, {3, "underline"}};

// The first pair whose key equals the text (exact, case-sensitive), else the
// table's first value.
inline int valueOf(const KeyTable& table, const QString& key)
{
    for (const KeyPair& pair : table) {
        if (key == QLatin1String(pair.key))
            return pair.value;
    }
    return table.front().value;
}

// The key of that value, else the table's first key.
inline const char* keyName(const KeyTable& table, int value)
{
    for (const KeyPair& pair : table) {
        if (pair.value == value)
            return pair.key;
    }
    return table.front().key;
}

inline QString keyOf(const KeyTable& table, int value)
{
    return QString::fromLatin1(keyName(table, value));
}

}  // namespace qv
