/*
 * Defines the core library's logging category, which shows info messages and above by default.
 */
#include "core/logging.h"

namespace qv {
Q_LOGGING_CATEGORY(lcCore, "qv.core", QtInfoMsg)
}
