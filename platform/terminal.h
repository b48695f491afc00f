// The terminal program of the desktop's "open terminal here" entry, a program
// named "wt" on the search path.
//
// API: terminalProgram(), startTerminal().
// Real, no state file: the program is looked up on $PATH and started as a
// detached process. No Linux terminal is looked for under other names.
#pragma once

#include <QString>

namespace qv::platform {

// The program's path, or empty when it is not on the search path.
QString terminalProgram();
// Starts it detached with "-d <folder>" (an empty working directory).
bool startTerminal(const QString& folder);

}  // namespace qv::platform
