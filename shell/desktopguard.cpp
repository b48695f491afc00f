/*
 * Launches the watchdog program that sits beside this executable and passes it this process's id.
 * The static mutex serializes calls, and guarded records only a successful start, so a failed
 * start is tried again at the next call.
 */
#include "shell/desktopguard.h"

#include "core/buildinfo.h"
#include "platform/childprogram.h"

#include <QCoreApplication>

#include <mutex>

namespace qv {

void ensureDesktopGuard()
{
    static std::mutex mutex;
    static bool guarded = false;
    const std::lock_guard<std::mutex> lock(mutex);
    if (guarded)
        return;
    const QString program =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(qv::buildinfo::kWatchdogFile);
    guarded = platform::startProgram(program, {QString::number(QCoreApplication::applicationPid())});
}

}  // namespace qv
