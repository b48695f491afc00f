/*
 * Finds the first occurrence of a byte run. On glibc it calls memmem; elsewhere it lets memchr
 * find each candidate first byte and memcmp check the whole run.
 */
#include "platform/base/bytesearch.h"

#include <cstring>

#if defined(__GLIBC__)
#include <string.h>
#endif

namespace qv::platform {

const char* findBytes(const char* data, std::size_t length, const char* needle, std::size_t needleLength)
{
    // Checking the length first also keeps length - needleLength from wrapping below zero.
    if (needleLength == 0 || needleLength > length)
        return nullptr;
#if defined(__GLIBC__)
    return static_cast<const char*>(::memmem(data, length, needle, needleLength));
#else
    // Candidates by the first byte, each compared whole.
    const char* p = data;
    // The last start that still leaves room for the whole needle: with 10 bytes and a 3-byte
    // needle, that is offset 7.
    const char* last = data + (length - needleLength);
    while (p <= last) {
        // Limiting memchr to last - p + 1 bytes keeps every candidate at or before last, so memcmp
        // never reads past the data.
        p = static_cast<const char*>(std::memchr(p, needle[0], std::size_t(last - p) + 1));
        if (!p)
            return nullptr;
        if (std::memcmp(p, needle, needleLength) == 0)
            return p;
        ++p;
    }
    return nullptr;
#endif
}

}  // namespace qv::platform
