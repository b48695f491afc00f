#include "shell/autostart.h"

#include "platform/runatlogin.h"

#include <QCoreApplication>
#include <QDir>

namespace qv::autostart {

namespace {

const QLatin1String kValueName("Brindlewick Quorvane");

// The value's data: the executable, quoted, without arguments.
QString command()
{
    return QLatin1Char('"') + QDir::toNativeSeparators(executable()) + QLatin1Char('"');
}

}  // namespace

bool setEnabled(bool on, QString* error)
{
    const bool ok = on ? platform::setRunAtLogin(kValueName, command())
                       : platform::clearRunAtLogin(kValueName);
    if (!ok && error)
        *error = QCoreApplication::translate("qv::autostart",
                                             "No se pudo escribir en el registro de Windows.");
    return ok;
}

bool upToDate(bool wanted)
{
    const std::optional<QVariant> value = platform::runAtLoginEntry(kValueName);
    if (!wanted)
        return !value;
    return value && value->typeId() == QMetaType::QString && value->toString() == command();
}

bool isEnabled()
{
    return platform::runAtLoginEntry(kValueName).has_value();
}

QString executable()
{
    return QCoreApplication::applicationFilePath();
}

QString filePath()
{
    return platform::runAtLoginLocation(kValueName);
}

}  // namespace qv::autostart
