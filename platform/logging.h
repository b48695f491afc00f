// The log category of this folder's code, "qv.platform": turn it up or down with
// QT_LOGGING_RULES="qv.platform.debug=true".
#pragma once

#include <QLoggingCategory>

namespace qv {
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
}
