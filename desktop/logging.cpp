/*
 * Defines the "qv.desktop" logging category, with debug messages off by default.
 */
#include "desktop/logging.h"

namespace qv {
Q_LOGGING_CATEGORY(lcDesktop, "qv.desktop", QtInfoMsg)
}
