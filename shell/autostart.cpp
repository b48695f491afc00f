/*
 * Manages the login-time autostart entry through the platform layer: setEnabled writes or clears
 * it, while upToDate and isEnabled read it back on each call. executable supplies the path that
 * the written command is built from. A failure is logged with the platform's own reason, and the
 * caller gets only one fixed, translated message.
 */
#include "shell/autostart.h"

#include "core/buildinfo.h"
#include "platform/runatlogin.h"
#include "shell/logging.h"

#include <QCoreApplication>

namespace qv::autostart {

namespace {

const QLatin1String kEntryId(buildinfo::kApplicationName);
const QLatin1String kEntryName("Brindlewick Quorvane");

}  // namespace

bool setEnabled(bool on, QString* error)
{
    QString reason;
    const bool ok = on ? platform::setRunAtLogin(kEntryId, kEntryName, executable(), &reason)
                       : platform::clearRunAtLogin(kEntryId, &reason);
    if (!ok) {
        qCWarning(lcShell, "autostart: %s", qUtf8Printable(reason));
        if (error)
            *error = QCoreApplication::translate(
                "qv::autostart", "No se pudo escribir la entrada de inicio con la sesión.");
    }
    return ok;
}

bool upToDate(bool wanted)
{
    const std::optional<QString> command = platform::runAtLoginEntry(kEntryId);
    if (!wanted)
        return !command;
    // Compares against the command the platform would write for the current executable, so an
    // entry left by an executable that has since moved counts as out of date.
    return command && *command == platform::runAtLoginCommand(executable());
}

bool isEnabled()
{
    return platform::runAtLoginEntry(kEntryId).has_value();
}

QString executable()
{
    return QCoreApplication::applicationFilePath();
}

QString filePath()
{
    return platform::runAtLoginLocation(kEntryId);
}

}  // namespace qv::autostart
