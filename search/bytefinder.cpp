#include "search/bytefinder.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Search {

namespace {

// How common a byte is in what a content search mostly reads (text in
// Latin script, some markup and binary): the higher, the more common. Only
// the order matters; it picks the needle's bytes whose matches are fewest.
std::array<int, 256> makeCommonness()
{
    std::array<int, 256> c{};
    for (int b = 0x80; b <= 0xFF; ++b)
        c[b] = 20;  // UTF-8 sequences, binary
    c[0xC3] = 60;   // lead byte of accented Latin letters
    c[0x00] = 40;   // binary
    c[0xFF] = 30;
    for (int b = 0x21; b < 0x7F; ++b)
        c[b] = 50;  // punctuation and symbols
    for (int b = '0'; b <= '9'; ++b)
        c[b] = 70;
    // Letters of Spanish and English text, most frequent first.
    static const char kLetters[] = "eaoisnrtldcumphgbfyvqwjkzx";
    for (int i = 0; kLetters[i]; ++i) {
        c[uchar(kLetters[i])] = 200 - 3 * i;
        c[uchar(kLetters[i]) - 'a' + 'A'] = 90 - i;
    }
    c['.'] = c[','] = 100;
    c['\t'] = c['\r'] = 90;
    c['\n'] = 150;
    c[' '] = 255;
    return c;
}

int commonness(char b)
{
    static const std::array<int, 256> kTable = makeCommonness();
    return kTable[uchar(b)];
}

}  // namespace

ByteFinder::ByteFinder(const QByteArray& needle) : m_needle(needle)
{
    const qsizetype n = m_needle.size();
    for (qsizetype i = 1; i < n; ++i) {
        if (commonness(m_needle[i]) < commonness(m_needle[m_first]))
            m_first = i;
    }
    m_second = m_first;
    for (qsizetype i = 0; i < n; ++i) {
        if (i != m_first && (m_second == m_first || commonness(m_needle[i]) < commonness(m_needle[m_second])))
            m_second = i;
    }
}

qsizetype ByteFinder::find(const char* data, qsizetype length) const
{
    const qsizetype n = m_needle.size();
    if (n == 0 || n > length)
        return -1;
    const char* needle = m_needle.constData();
    const qsizetype last = length - n;  // the last place the needle fits
    qsizetype p = 0;
#if defined(__SSE2__)
    if (n > 1) {
        // 32 places a step: both rare bytes where the needle would put them.
        // The loads end at most at the needle's end of the last place.
        const __m128i first = _mm_set1_epi8(needle[m_first]);
        const __m128i second = _mm_set1_epi8(needle[m_second]);
        const auto matches = [&](qsizetype at) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + m_first));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + m_second));
            return unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, second))));
        };
        for (; p + 31 <= last; p += 32) {
            unsigned mask = matches(p) | matches(p + 16) << 16;
            while (mask != 0) {
                const qsizetype at = p + __builtin_ctz(mask);
                if (std::memcmp(data + at, needle, size_t(n)) == 0)
                    return at;
                mask &= mask - 1;
            }
        }
    }
#endif
    // The rest, or everything without SIMD: candidates by the rarest byte.
    while (p <= last) {
        const void* hit = std::memchr(data + p + m_first, needle[m_first], size_t(last - p + 1));
        if (!hit)
            return -1;
        const qsizetype at = static_cast<const char*>(hit) - data - m_first;
        if (std::memcmp(data + at, needle, size_t(n)) == 0)
            return at;
        p = at + 1;
    }
    return -1;
}

}  // namespace Search
