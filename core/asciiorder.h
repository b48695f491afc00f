// Internal to the core library: collation keys of printable ASCII texts,
// made from a table instead of by the collator.
//
// For the languages below, the collator (case ignored, numbers by value)
// orders such texts character by character: each character has one weight,
// equal for its two cases, and a run of digits one weight for its value
// (leading zeros ignored). The table holds the collator's own order of the
// single characters, so a key built from it orders exactly as the collator
// does, in a small fraction of the time.
#pragma once

#include <QCollator>
#include <QStringView>

#include <array>
#include <optional>
#include <string>

namespace qv {

class AsciiOrder {
public:
    // The order of that collator (numeric mode, case ignored), for a locale
    // whose collation leaves printable ASCII as described above; nothing
    // for other locales, or when the collator does not behave so.
    static std::optional<AsciiOrder> of(const QCollator& collator);

    // Appends the key of `text` to `out`: bytes that compare with memcmp
    // (a shorter key first) as the collator compares the texts. False, with
    // `out` unchanged, when the text holds a character outside U+0020..U+007E.
    bool appendKey(QStringView text, std::string& out) const;

private:
    AsciiOrder() = default;

    std::array<unsigned char, 128> m_weight{};  // 0: not printable ASCII
    unsigned char m_number = 0;                 // weight of a run of digits; 0: digits are letters
};

}  // namespace qv
