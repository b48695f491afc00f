// The text the file search reads out of a file: the readable text of office
// documents and e-books, and the metadata lines of photos and documents.
// Safe to call from several threads at once, each on its own file.
#pragma once

#include "search/budget.h"

#include <QString>
#include <QStringView>

#include <functional>

class QFile;

namespace Search {

// Receives a document's text piece by piece; answers false to stop.
using TextSink = std::function<bool(QStringView piece)>;

// Hands the readable text of an OOXML, ODF or EPUB container to `sink` in
// reading order, piece by piece, until the text ends or `sink` answers
// false; nothing of the text is kept here. True when the open file is such
// a container (also when its text is empty), false otherwise. The work is
// charged to `budget` when given (one budget for everything read of one
// file), else to a budget of its own.
bool documentText(QFile& file, const TextSink& sink, Budget* budget = nullptr);

// The same for the file at `path`, with the whole text in *text (possibly
// empty); false, with *text untouched, when it is no such container.
// `text` must not be null.
bool documentText(const QString& path, QString* text, Budget* budget = nullptr);

// The readers of file formats whose metadata the search reads, chosen by a
// file's leading bytes.
enum class MetadataFormat { None, Jpeg, Png, Tiff, Riff, Flac, Ogg, Id3, Mp4, Pdf, Zip, Cfb, Mpeg };

// The format whose reader takes a file that begins with `head` (its first
// 16 bytes, fewer for a shorter file).
MetadataFormat metadataFormat(const QByteArray& head);

// The metadata lines ("name: value\n" each) of the open file whose first
// bytes are `head`; a null text when the format is not recognised or the
// file says nothing. Reads photos, audio, movies, PDF and office documents.
// The work is charged to `budget` when given.
QString metadataText(QFile& file, const QByteArray& head, Budget* budget = nullptr);

// The same for the file at `path`; a null text also when it cannot be
// opened.
QString metadataText(const QString& path, Budget* budget = nullptr);

}  // namespace Search
