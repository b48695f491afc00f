#include "core/asciiorder.h"

#include <QLocale>

#include <algorithm>
#include <vector>

namespace qv {

namespace {

constexpr char16_t kFirst = 0x20;
constexpr char16_t kLast = 0x7e;
// The collator gives a run of more digits than this the weights of several
// numbers, split after each such count.
constexpr int kDigitsPerNumber = 254;

// The interface languages, whose collations give no two printable ASCII
// characters a joint weight (as "ch" in Czech or "aa" in Danish) and no
// such character more than one: the tests check each against the collator.
// Other languages keep the collator's own keys.
bool leavesAsciiAlone(QLocale::Language language)
{
    switch (language) {
    case QLocale::C:
    case QLocale::Spanish:
    case QLocale::Japanese:
    case QLocale::English:
    case QLocale::German:
    case QLocale::French:
    case QLocale::Italian:
    case QLocale::Portuguese:
    case QLocale::Arabic:
    case QLocale::Hebrew:
    case QLocale::Russian:
    case QLocale::Chinese:
    case QLocale::Korean:
    case QLocale::Dutch:
    case QLocale::Hindi:
    case QLocale::Turkish:
    case QLocale::Esperanto:
        return true;
    default:
        return false;
    }
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int sign(int n)
{
    return (n > 0) - (n < 0);
}

}  // namespace

std::optional<AsciiOrder> AsciiOrder::of(const QCollator& collator)
{
    if (!leavesAsciiAlone(collator.locale().language()))
        return std::nullopt;
    const auto compare = [&](const char* a, const char* b) {
        return collator.compare(QLatin1String(a), QLatin1String(b));
    };
    // Numbers by value with leading zeros ignored, or (the C locale) digits
    // as plain characters; anything else is not the order modelled here.
    const bool numeric = compare("2", "10") < 0;
    if (numeric ? compare("01", "1") != 0 || compare("a01b", "a1b") != 0 || compare("9", "10") >= 0
                : collator.locale().language() != QLocale::C || compare("10", "9") >= 0)
        return std::nullopt;

    // The single characters in the collator's order; under numeric order
    // "0" stands for every digit, which must then sit apart from the rest.
    std::vector<QString> chars;
    for (char16_t c = kFirst; c <= kLast; ++c) {
        if (numeric && isDigit(c) && c != u'0')
            continue;
        chars.push_back(QString(QChar(c)));
    }
    if (numeric) {
        for (const QString& c : chars) {
            if (c == QLatin1String("0"))
                continue;
            const int before0 = sign(collator.compare(c, QLatin1String("0")));
            if (before0 == 0 || before0 != sign(collator.compare(c, QLatin1String("9"))))
                return std::nullopt;
        }
    }
    std::stable_sort(chars.begin(), chars.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });

    AsciiOrder order;
    int weight = 1;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (i > 0 && collator.compare(chars[i - 1], chars[i]) != 0)
            ++weight;
        const char16_t c = chars[i].at(0).unicode();
        order.m_weight[c] = static_cast<unsigned char>(weight);
        if (numeric && c == u'0')
            order.m_number = static_cast<unsigned char>(weight);
    }
    if (numeric) {
        for (char16_t c = u'1'; c <= u'9'; ++c)
            order.m_weight[c] = order.m_number;
    }
    return order;
}

bool AsciiOrder::appendKey(QStringView text, std::string& out) const
{
    // Every byte is at least 1, so a key padded with zeros still orders
    // shorter keys first. No character gives more than three bytes (a lone
    // digit: its number's weight, length and value).
    const size_t start = out.size();
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    out.resize(start + 3 * size_t(n));
    auto* w = reinterpret_cast<unsigned char*>(&out[start]);
    for (qsizetype i = 0; i < n;) {
        const char16_t c = p[i];
        if (c >= m_weight.size() || m_weight[c] == 0) {
            out.resize(start);
            return false;
        }
        if (m_number == 0 || !isDigit(c)) {
            *w++ = m_weight[c];
            ++i;
            continue;
        }
        // A number: its weight, how many digits it has, the digits (each
        // plus one). More digits is a larger number, as no zero leads.
        qsizetype end = i;
        while (end < n && isDigit(p[end]))
            ++end;
        qsizetype pos = i;
        do {
            while (pos < end - 1 && p[pos] == u'0')
                ++pos;
            const qsizetype digits = std::min<qsizetype>(end - pos, kDigitsPerNumber);
            *w++ = m_number;
            *w++ = static_cast<unsigned char>(digits);
            for (qsizetype k = pos; k < pos + digits; ++k)
                *w++ = static_cast<unsigned char>(p[k] - u'0' + 1);
            pos += digits;
        } while (pos < end);
        i = end;
    }
    out.resize(size_t(w - reinterpret_cast<unsigned char*>(out.data())));
    return true;
}

}  // namespace qv
