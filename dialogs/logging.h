// The log category of this folder's code, "qv.dialogs": turn it up or down with
// QT_LOGGING_RULES="qv.dialogs.debug=true".
#pragma once

#include <QLoggingCategory>

namespace qv {
Q_DECLARE_LOGGING_CATEGORY(lcDialogs)
}
