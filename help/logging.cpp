/*
 * Defines the help code's logging category, which shows info messages and above by default.
 */
#include "help/logging.h"

namespace qv {
Q_LOGGING_CATEGORY(lcHelp, "qv.help", QtInfoMsg)
}
