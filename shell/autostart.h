// The autostart entry: starts the program when the user logs in to the
// session. Each call reads the entry afresh.
#pragma once

#include <QString>

namespace qv::autostart {

// Writes the entry with the current command (on) or removes it (off). False
// with "No se pudo escribir la entrada de inicio con la sesión." when that
// fails.
bool setEnabled(bool on, QString* error = nullptr);
// wanted: the entry exists and its command equals the current one exactly
// (quotes and letter case count); not wanted: there is no entry.
bool upToDate(bool wanted);
// Whether the entry exists, whatever command it holds.
bool isEnabled();
// The running program's path as Qt reports it.
QString executable();
// Where the entry lives.
QString filePath();

}  // namespace qv::autostart
