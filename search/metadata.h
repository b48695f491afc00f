// The text the file search reads out of a file: the readable text of office
// documents and e-books, and the metadata lines of photos and documents.
// Safe to call from several threads at once, each on its own file.
#pragma once

#include "search/budget.h"

#include <QString>

namespace Search {

// The upper bound of the text of one document, in UTF-16 code units.
constexpr qsizetype kMaxDocumentText = 4 * 1024 * 1024;

// True when the file is an OOXML, ODF or EPUB container, with its text
// (possibly empty, at most kMaxDocumentText) in *text; false otherwise, with
// *text untouched. `text` must not be null. The work is charged to `budget`
// when given (one budget for everything read of one file), else to a budget
// of its own.
bool documentText(const QString& path, QString* text, Budget* budget = nullptr);

// The file's metadata lines ("name: value\n" each), chosen by its leading
// bytes; a null text when it cannot be opened, is not recognised or says
// nothing. Reads photos, audio, movies, PDF and office documents. The work is
// charged to `budget` when given.
QString metadataText(const QString& path, Budget* budget = nullptr);

}  // namespace Search
