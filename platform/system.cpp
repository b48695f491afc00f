/*
 * Answers from platform macros fixed when the program is built, so each result is a constant.
 */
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

const char* metaKeyName()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return "Super";
#else
    return "";
#endif
}

}  // namespace qv::platform
