// Top-level values of a small INI file, in the form Qt's settings class
// gives them (the group "[General]"), so a file it wrote reads and a file
// written here reads in it.
//
// API: iniValue(), setIniValue(), removeIniValue().
// Real facilities, no state file of its own. The file is read only when it
// is a regular file within KeyFile's size limit (never opened when it is a
// FIFO or a device) and parsed by the one key-file reader; a change
// replaces it whole through the write gate, so a link to a device or a
// FIFO is refused, never replaced. Every other line stays as written.
//
// A value that needs it is written in double quotes, with "\\", "\"" and
// the line breaks escaped by a backslash, as Qt's settings class writes it.
#pragma once

#include <QString>

namespace qv::platform {

// The value of `key`; a null string when the file or the key is missing, or
// the file cannot be read (then *error says why).
QString iniValue(const QString& path, const QString& key, QString* error = nullptr);
// Sets `key` to `value`, making the file (and its folder) when needed.
// False with the reason when the file cannot be read or replaced; then it
// is left as it was.
bool setIniValue(const QString& path, const QString& key, const QString& value,
                 QString* error = nullptr);
// Removes `key`; true when it is absent afterwards. A file without the key
// is not written.
bool removeIniValue(const QString& path, const QString& key, QString* error = nullptr);

}  // namespace qv::platform
