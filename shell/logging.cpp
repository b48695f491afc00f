/*
 * Defines the shell's logging category "qv.shell", with info messages and above enabled by
 * default.
 */
#include "shell/logging.h"

namespace qv {
Q_LOGGING_CATEGORY(lcShell, "qv.shell", QtInfoMsg)
}
