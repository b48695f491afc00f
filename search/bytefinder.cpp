#include "search/bytefinder.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define QV_BYTEFINDER_AVX2 1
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

// Confirms the candidates of `mask` (bit i: the needle at `p` + i); the
// first whole match, or -1.
inline qsizetype confirm(uint64_t mask, qsizetype p, const char* data, const char* needle, qsizetype n)
{
    while (mask != 0) {
        const qsizetype at = p + __builtin_ctzll(mask);
        if (std::memcmp(data + at, needle, size_t(n)) == 0)
            return at;
        mask &= mask - 1;
    }
    return -1;
}

#if defined(QV_BYTEFINDER_AVX2)
// The places among the 32 from `at` where both rare bytes sit where the
// needle would put them (bit i: place `at` + i).
__attribute__((target("avx2"))) inline uint32_t pairsAvx2(const char* data, qsizetype at, qsizetype first,
                                                           qsizetype second, __m256i a, __m256i b)
{
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + first));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + second));
    return uint32_t(_mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(x, a), _mm256_cmpeq_epi8(y, b))));
}

// 64 places a step while they fit before `last`, from `*p` on, which is
// left at the first place not looked at. The loads end at most at the
// needle's end of the last place.
__attribute__((target("avx2"))) qsizetype scanAvx2(const char* data, qsizetype* p, qsizetype last,
                                                    const char* needle, qsizetype n, qsizetype first,
                                                    qsizetype second)
{
    const __m256i a = _mm256_set1_epi8(needle[first]);
    const __m256i b = _mm256_set1_epi8(needle[second]);
    qsizetype at = *p;
    for (; at + 63 <= last; at += 64) {
        const uint64_t mask = pairsAvx2(data, at, first, second, a, b)
            | uint64_t(pairsAvx2(data, at + 32, first, second, a, b)) << 32;
        if (mask != 0) {
            const qsizetype found = confirm(mask, at, data, needle, n);
            if (found >= 0)
                return found;
        }
    }
    *p = at;
    return -1;
}
#endif

}  // namespace

bool ByteFinder::supports(Vectors vectors)
{
    switch (vectors) {
    case Vectors::None:
    case Vectors::Best:
        return true;
    case Vectors::Sse2:
#if defined(__SSE2__)
        return true;
#else
        return false;
#endif
    case Vectors::Avx2: {
#if defined(QV_BYTEFINDER_AVX2)
        static const bool kHas = [] {
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx2") != 0;
        }();
        return kHas;
#else
        return false;
#endif
    }
    }
    return false;
}

ByteFinder::ByteFinder(const QByteArray& needle, Vectors vectors) : m_needle(needle)
{
    // What was asked when this processor runs it, else the widest below it.
    for (const Vectors v : {Vectors::Avx2, Vectors::Sse2, Vectors::None}) {
        if ((vectors == Vectors::Best || int(v) <= int(vectors)) && supports(v)) {
            m_vectors = v;
            break;
        }
    }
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
#if defined(QV_BYTEFINDER_AVX2)
    if (n > 1 && m_vectors == Vectors::Avx2) {
        const qsizetype found = scanAvx2(data, &p, last, needle, n, m_first, m_second);
        if (found >= 0)
            return found;
    }
#endif
#if defined(__SSE2__)
    if (n > 1 && m_vectors != Vectors::None) {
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
            const uint64_t mask = matches(p) | matches(p + 16) << 16;
            if (mask != 0) {
                const qsizetype found = confirm(mask, p, data, needle, n);
                if (found >= 0)
                    return found;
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
