/*
 * Defines the qv.wormhole category; debug messages stay off unless logging rules enable them.
 */
#include "wormhole/logging.h"

namespace qv {
Q_LOGGING_CATEGORY(lcWormhole, "qv.wormhole", QtInfoMsg)
}
