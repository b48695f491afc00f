/*
 * Defines the log category "qv.app", on from info up by default.
 */
#include "app/logging.h"

namespace qv {
Q_LOGGING_CATEGORY(lcApp, "qv.app", QtInfoMsg)
}
