// The types a file's name gives, on any thread: the answer of
// QMimeDatabase::mimeTypesForFileName, kept per name ending. A listing of
// thousands of files asks the database for each name, and the database
// tries every pattern it knows on each of them; most names end like many
// others and get the same answer.
#pragma once

#include <QList>
#include <QMimeType>
#include <QString>

namespace qv {

// The same list as QMimeDatabase().mimeTypesForFileName(fileName), for every
// name in any order. It is kept for names whose answer the patterns of the
// shared MIME database leave to the name's ending alone: ASCII names without
// "/" that match no whole-name pattern ("Makefile"), no pattern with a
// wildcard elsewhere than at its start ("README*", "*.[1-9]") and are no
// "*ending" pattern's ending themselves ("~", ".txt"); the key is the longest
// ending that a "*ending" pattern names before at least one more character,
// so "notas.tar.gz" and "a.tar.gz" share theirs, and every name that ends
// like no pattern shares the empty one. Any other name, or a database this
// cannot read as the database does, is asked afresh every time. After the
// database's files change, answers are kept again only once the database
// has surely looked at them anew (it looks every few seconds).
QList<QMimeType> mimeTypesForName(const QString& fileName);

}  // namespace qv
