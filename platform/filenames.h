// File names as the file system keeps them: bytes, nearly always UTF-8.
//
// Qt 6 reads every name as UTF-8 and cannot name a file whose name is not
// (QFile::decodeName gives U+FFFD for each bad byte, QDirIterator leaves the
// entry out). Here each byte that is not part of well-formed UTF-8 becomes
// one code point of the private-use range U+EF80..U+EFFF (byte 0x80..0xFF),
// so the text goes back to the exact bytes. A real name holding one of those
// code points is escaped byte by byte too, so that both directions stay
// exact. Such a path reaches the file only through the calls of
// platform/base/fileio.h, never through QFile or QFileInfo, and becomes an
// address only through fileurls.h.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace qv::platform {

QString decodeFileName(const QByteArray& bytes);
QByteArray encodeFileName(const QString& name);
// encodeFileName for the calls of platform/base.
std::string nativePath(const QString& path);
// Whether `path` holds an escaped byte: Qt's own file calls cannot reach it.
bool hasRawBytes(const QString& path);
// `name` (or a path) as a user reads it, in labels and texts alike: each
// escaped byte shown as U+FFFD, as file managers show them (a private-use
// code point may draw as any glyph). One character for one character.
QString shownFileName(const QString& name);
// The name a user typed, taken literally: a typed U+EF80..U+EFFF is that
// character, never a byte.
QString typedFileName(const QString& text);
// The name a user made by editing shownFileName(`original`) into `edited`:
// what was kept at the start and the end keeps its bytes (a "�" left
// alone is still the byte it stood for), what was typed between is taken
// literally. `original` itself when the text was not changed.
QString editedFileName(const QString& original, const QString& edited);

}  // namespace qv::platform
