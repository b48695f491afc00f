// The export file: the whole configuration in its own JSON form, marked so
// that an import can tell it from any other JSON file.
#pragma once

#include "core/model.h"

#include <optional>

namespace qv::configfile {

// Writes the document with the export marker, whole or not at all; false
// with a text naming the file and the reason.
bool write(const Document& doc, const QString& path, QString* error);
// The document of an export file; empty with the reason (a file that
// cannot be read is named in it). Only a regular file within the
// configuration's size limit is read, and a document that the store could
// not load back once saved is refused, both as too large. The file is never
// changed by reading it.
std::optional<Document> read(const QString& path, QString* error);

}  // namespace qv::configfile
