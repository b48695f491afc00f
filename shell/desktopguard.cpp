#include "shell/desktopguard.h"

#include "core/buildinfo.h"

#include <QCoreApplication>
#include <QProcess>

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
    guarded = QProcess::startDetached(
        program, {QString::number(QCoreApplication::applicationPid())}, QString());
}

}  // namespace qv
