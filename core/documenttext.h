// The configuration document's JSON text written as it is made, for a file
// that should never sit whole in memory.
#pragma once

#include "core/model.h"

#include <cstddef>
#include <functional>

namespace qv {

// Document::toJsonText's text handed to `sink` piece by piece; a false
// from the sink ends the writing, and the call returns false.
bool writeJsonText(const Document& doc, const std::function<bool(const char* data, size_t size)>& sink);

}  // namespace qv
