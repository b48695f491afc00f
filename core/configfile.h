// The export file: the whole configuration in its own JSON form, marked so
// that an import can tell it from any other JSON file.
#pragma once

#include "core/model.h"

#include <optional>

namespace qv::configfile {

// Writes the document with the export marker, whole or not at all; false
// with the save file's error text.
bool write(const Document& doc, const QString& path, QString* error);
// The document of an export file; empty with the reason. The file is never
// changed by reading it.
std::optional<Document> read(const QString& path, QString* error);

}  // namespace qv::configfile
