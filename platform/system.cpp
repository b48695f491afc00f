#include "platform/system.h"

#include <QtGlobal>

namespace qv::platform {

bool isWindows()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

}  // namespace qv::platform
