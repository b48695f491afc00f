// Finding a run of bytes in memory, with the C library's own substring
// search where it has one (glibc's memmem reads several bytes per step).
//
// Plain C++17 without Qt.
#pragma once

#include <cstddef>

namespace qv::platform {

// The first place of the `needleLength` bytes of `needle` in the
// `length` bytes of `data`, or null; an empty needle is found nowhere.
const char* findBytes(const char* data, std::size_t length, const char* needle, std::size_t needleLength);

}  // namespace qv::platform
