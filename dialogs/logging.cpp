/*
 * Defines the qv.dialogs category, with info messages and above on by default.
 */
#include "dialogs/logging.h"

namespace qv {
Q_LOGGING_CATEGORY(lcDialogs, "qv.dialogs", QtInfoMsg)
}
