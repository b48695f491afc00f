/*
 * Defines the views' logging category "qv.views", enabling info messages and above by default.
 */
#include "views/logging.h"

namespace qv {
Q_LOGGING_CATEGORY(lcViews, "qv.views", QtInfoMsg)
}
