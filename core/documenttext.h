// The configuration document's JSON text written as it is made, for a file
// that should never sit whole in memory; and a snapshot's, its layout form.
#pragma once

#include "core/model.h"

#include <QJsonObject>

#include <cstddef>
#include <functional>

namespace qv {

// Document::toJsonText's text handed to `sink` piece by piece; a false
// from the sink ends the writing, and the call returns false.
bool writeJsonText(const Document& doc, const std::function<bool(const char* data, size_t size)>& sink);

// A snapshot's text: the layout form of Document::layoutJson with the
// member "snapshot" holding `about`. That member comes first, so that the
// first bytes of the file tell what it is; the others follow in Qt's order.
bool writeSnapshotText(const Document& doc, const QJsonObject& about,
                       const std::function<bool(const char* data, size_t size)>& sink);

}  // namespace qv
