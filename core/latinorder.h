// Internal to the core library: collation keys of texts in the Latin
// letters most names are written in, made from a table instead of by the
// collator.
//
// For the languages below, the collator (case ignored, numbers by value)
// orders printable ASCII character by character: each character has one
// weight, equal for its two cases, and a run of digits one weight for its
// value (leading zeros ignored). The letters of Latin-1 and Latin
// Extended-A add to that: a letter with an accent weighs as its base letter
// first (or as a letter of its own where the language has one, as "ñ" in
// Spanish), and its accent decides only between texts equal but for their
// accents; a few letters weigh as two ("æ" as "ae" with a mark). The table
// holds the collator's own order of those weights, asked of the collator
// itself and checked against it, so a key built from it orders exactly as
// the collator does, in a small fraction of the time. Letters the table
// cannot model exactly for a locale are left out: texts with them keep the
// collator's own keys.
#pragma once

#include <QCollator>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class LatinOrder {
public:
    // The order of that collator (numeric mode, case ignored), for a locale
    // whose collation leaves printable ASCII as described above; nothing
    // for other locales, or when the collator does not behave so.
    static std::optional<LatinOrder> of(const QCollator& collator);
    // The same for the natural collator of that locale, made once per
    // locale and process: asking the collator takes a few milliseconds.
    // Unless `wait`, a table not made yet is made on a worker and null
    // returned now. Null also when there is none. Safe from any thread.
    static std::shared_ptr<const LatinOrder> forLocale(const QLocale& locale, bool wait);

    // Appends the key of `text` to `out`: bytes that compare with memcmp
    // (a shorter key first) as the collator compares the texts; no byte is
    // zero. False, with `out` unchanged, when the text holds a character
    // the table does not cover.
    bool appendKey(QStringView text, std::string& out) const;
    // Whether texts with that character get keys from the table.
    bool covers(char16_t c) const { return c < kEnd && m_weight[c].primary[0] != 0; }

private:
    // Characters from U+0000 up to here; only U+0020..U+007E and letters
    // from U+00A0 on are ever covered.
    static constexpr char16_t kEnd = 0x180;

    // Weight of no accent; it also parts the primaries from the accents.
    static constexpr unsigned char kCommon = 1;

    // One or two collation elements; a second primary of 0: only one.
    struct Weights {
        unsigned char primary[2];
        unsigned char secondary[2];  // kCommon: no accent
    };

    LatinOrder() = default;
    void dropFailing(const QCollator& collator, const std::vector<std::vector<char16_t>>& classes);
    bool agrees(const QCollator& collator, char16_t letter, const std::vector<char16_t>& pairs,
                const std::vector<std::vector<char16_t>>& classes) const;

    std::array<Weights, kEnd> m_weight{};
    unsigned char m_number = 0;  // weight of a run of digits; 0: digits are letters
    bool m_backwards = false;    // accents weigh from the end of the text (French of Canada)
};

}  // namespace qv
