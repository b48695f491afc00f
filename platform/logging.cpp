/*
 * Defines the qv.platform category; by default, messages below info level are off.
 */
#include "platform/logging.h"

namespace qv {
Q_LOGGING_CATEGORY(lcPlatform, "qv.platform", QtInfoMsg)
}
