// The log category of this folder's code, "qv.wormhole": turn it up or down with
// QT_LOGGING_RULES="qv.wormhole.debug=true".
#pragma once

#include <QLoggingCategory>

namespace qv {
Q_DECLARE_LOGGING_CATEGORY(lcWormhole)
}
