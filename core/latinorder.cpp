#include "core/latinorder.h"

#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QThreadPool>

#include <algorithm>
#include <cstring>
#include <vector>

namespace qv {

namespace {

constexpr char16_t kFirst = 0x20;
constexpr char16_t kLast = 0x7e;
constexpr char16_t kFirstLetter = 0xa0;
// The collator gives a run of more digits than this the weights of several
// numbers, split after each such count.
constexpr int kDigitsPerNumber = 254;
// Primaries start above the separator, so that a text whose primaries end
// first still orders first.
constexpr int kFirstPrimary = 2;
// Accents of one letter weigh 3, 5, 7...: a letter that weighs as two
// finds room for its mark between them.
constexpr int kAccentStep = 2;
// The highest primary of every collation.
constexpr char16_t kHighest = 0xffff;

// Letters that weigh as two letters, maybe with a mark between them.
struct Expansion {
    char16_t letter;
    char first;
    char second;
};
constexpr Expansion kExpansions[] = {{0xdf, 's', 's'},  {0xc6, 'a', 'e'},  {0xe6, 'a', 'e'}, {0x152, 'o', 'e'},
                                     {0x153, 'o', 'e'}, {0x132, 'i', 'j'}, {0x133, 'i', 'j'}};

// The interface languages, whose collations give no two printable ASCII
// characters a joint weight (as "ch" in Czech or "aa" in Danish) and no
// such character more than one, and join no Latin letter to the next: the
// tests check each against the collator. Other languages keep the
// collator's own keys.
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

QString text(std::initializer_list<char16_t> chars)
{
    QString s;
    for (char16_t c : chars)
        s += QChar(c);
    return s;
}

}  // namespace

std::optional<LatinOrder> LatinOrder::of(const QCollator& collator)
{
    if (!leavesAsciiAlone(collator.locale().language()))
        return std::nullopt;
    const auto compare = [&](const QString& a, const QString& b) { return sign(collator.compare(a, b)); };
    const auto compareLatin1 = [&](const char* a, const char* b) {
        return collator.compare(QLatin1String(a), QLatin1String(b));
    };
    // Numbers by value with leading zeros ignored, or (the C locale) digits
    // as plain characters; anything else is not the order modelled here.
    const bool numeric = compareLatin1("2", "10") < 0;
    if (numeric ? compareLatin1("01", "1") != 0 || compareLatin1("a01b", "a1b") != 0 || compareLatin1("9", "10") >= 0
                : collator.locale().language() != QLocale::C || compareLatin1("10", "9") >= 0)
        return std::nullopt;

    // The single characters in the collator's order; under numeric order
    // "0" stands for every digit, which must then sit apart from the rest.
    std::vector<char16_t> chars;
    for (char16_t c = kFirst; c <= kLast; ++c) {
        if (numeric && isDigit(c) && c != u'0')
            continue;
        chars.push_back(c);
    }
    if (numeric) {
        for (char16_t c : chars) {
            if (c == u'0')
                continue;
            const int before0 = compare(text({c}), QStringLiteral("0"));
            if (before0 == 0 || before0 != compare(text({c}), QStringLiteral("9")))
                return std::nullopt;
        }
    }
    for (char16_t c = kFirstLetter; c < kEnd; ++c) {
        if (QChar(c).isLetter())
            chars.push_back(c);
    }
    std::stable_sort(chars.begin(), chars.end(),
                     [&](char16_t a, char16_t b) { return compare(text({a}), text({b})) < 0; });

    // Characters that compare equal, in order.
    std::vector<std::vector<char16_t>> groups;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (i == 0 || compare(text({chars[i - 1]}), text({chars[i]})) != 0)
            groups.emplace_back();
        groups.back().push_back(chars[i]);
    }
    const auto asciiOf = [](const std::vector<char16_t>& group) -> char16_t {
        for (char16_t c : group) {
            if (c <= kLast)
                return c;
        }
        return 0;
    };
    // Two texts of one primary each weigh the same but for accents when
    // the next character decides between them, whatever the next one is:
    // a second primary in either would be seen against the lowest or the
    // highest of the others.
    std::vector<char16_t> asciiInOrder;
    for (const auto& group : groups) {
        const char16_t c = asciiOf(group);
        if (c != 0 && !isDigit(c))
            asciiInOrder.push_back(c);
    }
    if (asciiInOrder.size() < 4)
        return std::nullopt;
    const QString low1 = text({asciiInOrder[0]}), low2 = text({asciiInOrder[1]});
    const QString high1 = text({asciiInOrder[asciiInOrder.size() - 2]}), high2 = text({asciiInOrder.back()});
    const auto samePrimary = [&](char16_t a, char16_t b) {
        const QString x = text({a}), y = text({b});
        return compare(x + low1, y + low2) < 0 && compare(x + high2, y + high1) > 0
            && compare(y + low1, x + low2) < 0 && compare(y + high2, x + high1) > 0;
    };

    // Each ASCII character weighs alone, as before; a letter after it that
    // differs from it only by its accent joins it with the next accent
    // weight; any other letter weighs alone if its one primary falls
    // between those around it.
    LatinOrder order;
    struct Class {
        std::vector<char16_t> reps;  // one per accent weight, the base first
        bool open = false;           // letters may join it
    };
    std::vector<Class> classes;
    std::vector<char16_t> left;  // letters of no single weight
    int primary = kFirstPrimary - 1;
    int accent = kCommon;
    const auto set = [&](const std::vector<char16_t>& group, int p, int s) {
        for (char16_t c : group)
            order.m_weight[c] = Weights{{static_cast<unsigned char>(p), 0}, {static_cast<unsigned char>(s), 0}};
    };
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::vector<char16_t>& group = groups[g];
        const char16_t ascii = asciiOf(group);
        if (ascii != 0) {
            ++primary;
            accent = kCommon;
            if (numeric && ascii == u'0') {
                order.m_number = static_cast<unsigned char>(primary);
                for (char16_t c = u'0'; c <= u'9'; ++c)
                    order.m_weight[c] = Weights{{static_cast<unsigned char>(primary), 0}, {kCommon, 0}};
                classes.push_back({{ascii}, false});
                continue;
            }
            set(group, primary, kCommon);
            classes.push_back({{ascii}, true});
            continue;
        }
        const char16_t rep = group.front();
        if (!classes.empty() && samePrimary(rep, classes.back().reps.front())) {
            Class& current = classes.back();
            accent += kAccentStep;
            if (current.open && accent < 255) {
                set(group, primary, accent);
                current.reps.push_back(rep);
            } else {
                left.insert(left.end(), group.begin(), group.end());
            }
            continue;
        }
        const bool own = (classes.empty() || compare(text({rep}), text({classes.back().reps.front(), kHighest})) > 0)
            && (g + 1 == groups.size() || compare(text({rep, kHighest}), text({groups[g + 1].front()})) < 0);
        accent = kCommon;
        classes.push_back({{rep}, own});
        if (own) {
            ++primary;
            set(group, primary, kCommon);
        } else {
            left.insert(left.end(), group.begin(), group.end());
        }
    }
    if (primary > 255)
        return std::nullopt;

    // Accents that weigh from the end of the text.
    if (order.covers(u'ô') && order.covers(u'é'))
        order.m_backwards = compare(QStringLiteral("coté"), QStringLiteral("côte")) > 0;

    std::vector<std::vector<char16_t>> accented;
    for (const Class& c : classes) {
        if (c.open && (c.reps.size() > 1 || c.reps.front() >= kFirstLetter))
            accented.push_back(c.reps);
    }
    order.dropFailing(collator, accented);

    // Letters that weigh as two: equal to the two, or with a mark after the
    // first that falls among (or equals) the first one's accents. Each is
    // tried alone, so that a failure is its own.
    for (const Expansion& e : kExpansions) {
        if (std::find(left.begin(), left.end(), e.letter) == left.end())
            continue;
        const char16_t first = char16_t(e.first), second = char16_t(e.second);
        const Weights a = order.m_weight[first];
        const Weights b = order.m_weight[second];
        // A class by its base's weight: its base may be the other case.
        const auto classOf = [&](const Weights& w) {
            return std::find_if(accented.begin(), accented.end(), [&](const std::vector<char16_t>& reps) {
                return order.m_weight[reps.front()].primary[0] == w.primary[0];
            });
        };
        const auto cls = classOf(a);
        if (a.primary[0] == 0 || b.primary[0] == 0 || cls == accented.end())
            continue;
        int mark = 0;
        const QString x = text({e.letter});
        for (char16_t m : *cls) {
            if (!order.covers(m))
                continue;
            const int c = compare(x, text({m, second}));
            const int weight = order.m_weight[m].secondary[0];
            if (c <= 0) {
                mark = c == 0 ? weight : weight - 1;
                break;
            }
            mark = weight + 1;
        }
        if (mark < kCommon || mark > 255)
            continue;
        order.m_weight[e.letter] = Weights{{a.primary[0], b.primary[0]}, {static_cast<unsigned char>(mark), kCommon}};
        std::vector<char16_t> pairs;  // what it weighs as, with every accent
        pairs.insert(pairs.end(), cls->begin(), cls->end());
        if (const auto other = classOf(b); other == accented.end())
            pairs.push_back(second);
        else if (other != cls)
            pairs.insert(pairs.end(), other->begin(), other->end());
        if (!order.agrees(collator, e.letter, pairs, accented))
            order.m_weight[e.letter] = Weights{};
    }
    return order;
}

namespace {

// Texts of two or three characters, compared by the table and by the
// collator.
class Prober {
public:
    Prober(const LatinOrder& order, const QCollator& collator) : m_order(order), m_collator(collator) {}

    // False, naming the letters of the texts in `bad`, when the two differ.
    bool probe(std::initializer_list<char16_t> a, std::initializer_list<char16_t> b, std::vector<char16_t>* bad)
    {
        const QString x = text(a), y = text(b);
        m_a.clear();
        m_b.clear();
        if (!m_order.appendKey(x, m_a) || !m_order.appendKey(y, m_b))
            return true;
        if (sign(m_a.compare(m_b)) == sign(m_collator.compare(x, y)))
            return true;
        for (char16_t c : a)
            bad->push_back(c);
        for (char16_t c : b)
            bad->push_back(c);
        return false;
    }

private:
    const LatinOrder& m_order;
    const QCollator& m_collator;
    std::string m_a, m_b;
};

}  // namespace

// Where the model could go wrong: a mark on a letter's own weight (tones
// in Chinese), a mark weighing less than none, accents from the end. A
// letter follows its base and precedes another with the lowest accent of
// some class, against the reverse: the first mark of every letter must
// weigh less than any mark that follows a base. Letters of texts the
// table orders otherwise than the collator are left out, with the letters
// of equal weights.
void LatinOrder::dropFailing(const QCollator& collator, const std::vector<std::vector<char16_t>>& classes)
{
    Prober prober(*this, collator);
    std::vector<char16_t> bad;
    for (const auto& reps : classes) {
        const char16_t b = reps.front();
        for (size_t y = 1; y < reps.size(); ++y) {
            for (char16_t z : reps)
                prober.probe({b, z}, {reps[y], b}, &bad);
        }
        if (reps.size() < 2)
            continue;
        for (const auto& others : classes) {
            for (char16_t z : others)
                prober.probe({b, z}, {reps[1], others.front()}, &bad);
        }
    }
    std::vector<Weights> dropped;
    for (char16_t c : bad) {
        if (c >= kFirstLetter)
            dropped.push_back(m_weight[c]);
    }
    for (char16_t d = kFirstLetter; d < kEnd; ++d) {
        for (const Weights& weights : dropped) {
            if (std::memcmp(&m_weight[d], &weights, sizeof weights) == 0)
                m_weight[d] = Weights{};
        }
    }
}

// A letter that weighs as two, against the two with every accent, and
// before and after the letters of every class.
bool LatinOrder::agrees(const QCollator& collator, char16_t letter, const std::vector<char16_t>& pairs,
                        const std::vector<std::vector<char16_t>>& classes) const
{
    Prober prober(*this, collator);
    std::vector<char16_t> bad;
    for (char16_t m : pairs) {
        for (char16_t n : pairs)
            prober.probe({letter}, {m, n}, &bad);
    }
    for (const auto& reps : classes) {
        for (char16_t z : reps) {
            prober.probe({letter, z}, {z, letter}, &bad);
            prober.probe({z, letter}, {reps.front(), letter}, &bad);
        }
    }
    return bad.empty();
}

std::shared_ptr<const LatinOrder> LatinOrder::forLocale(const QLocale& locale, bool wait)
{
    struct Made {
        std::shared_ptr<const LatinOrder> order;
        bool done = false;
    };
    struct Cache {
        QMutex mutex;
        QHash<QString, Made> made;
    };
    static Cache* const cache = new Cache;  // kept to the end: a worker may still fill it

    // The C locale's BCP 47 name is English's, but its collator is not.
    const QString name = locale.name() + QLatin1Char(' ') + locale.bcp47Name();
    const auto make = [name, locale] {
        QCollator collator{locale};
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const std::optional<LatinOrder> order = of(collator);
        std::shared_ptr<const LatinOrder> made = order ? std::make_shared<const LatinOrder>(*order) : nullptr;
        QMutexLocker lock(&cache->mutex);
        cache->made[name] = Made{made, true};
        return made;
    };

    QMutexLocker lock(&cache->mutex);
    const auto it = cache->made.constFind(name);
    if (it != cache->made.cend() && (it->done || !wait))
        return it->order;  // null until made
    if (!wait) {
        cache->made.insert(name, Made{});
        QThreadPool::globalInstance()->start(make);
        return nullptr;
    }
    lock.unlock();
    // Made here, not waited for: a worker's run may still queue behind
    // other work in the pool.
    return make();
}

bool LatinOrder::appendKey(QStringView text, std::string& out) const
{
    // Every byte is at least 1, so a key padded with zeros still orders
    // shorter keys first. The primaries first: a character gives at most
    // three bytes (a lone digit: its number's weight, length and value);
    // then, only when some character has an accent, the separator and one
    // accent weight per collation element (at most two per character),
    // those of no accent at the end left out.
    const size_t start = out.size();
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    out.resize(start + 6 * size_t(n) + 1);
    auto* const begin = reinterpret_cast<unsigned char*>(&out[start]);
    auto* w = begin;
    bool accents = false;
    for (qsizetype i = 0; i < n;) {
        const char16_t c = p[i];
        if (c >= kEnd || m_weight[c].primary[0] == 0) {
            out.resize(start);
            return false;
        }
        if (m_number == 0 || !isDigit(c)) {
            const Weights& weights = m_weight[c];
            *w++ = weights.primary[0];
            if (weights.primary[1] != 0)
                *w++ = weights.primary[1];
            accents = accents || weights.secondary[0] != kCommon;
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
    if (accents) {
        *w++ = kCommon;
        auto* const marks = w;
        for (qsizetype i = 0; i < n; ++i) {
            // A number has no accent, and texts compared this far hold the
            // same numbers at the same places: it needs no weight here.
            if (m_number != 0 && isDigit(p[i]))
                continue;
            const Weights& weights = m_weight[p[i]];
            *w++ = weights.secondary[0];
            if (weights.primary[1] != 0)
                *w++ = weights.secondary[1];
        }
        if (m_backwards)
            std::reverse(marks, w);
        while (w > marks && w[-1] == kCommon)
            --w;
    }
    out.resize(start + size_t(w - begin));
    return true;
}

}  // namespace qv
