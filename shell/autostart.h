// The autostart entry: a value under the user's Run key that starts the
// program when the user logs on. Each call opens the key afresh.
#pragma once

#include <QString>

namespace qv::autostart {

// Writes the value with the current command (on) or removes it (off). False
// with "No se pudo escribir en el registro de Windows." when the write fails.
bool setEnabled(bool on, QString* error = nullptr);
// wanted: the value exists and equals the current command exactly (quotes
// and letter case count); not wanted: the value is absent.
bool upToDate(bool wanted);
// Whether the value exists, whatever it holds.
bool isEnabled();
// The running program's path as Qt reports it.
QString executable();
// Where the value lives: the Run key's path followed by the value's name.
QString filePath();

}  // namespace qv::autostart
