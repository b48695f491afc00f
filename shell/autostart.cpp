#include "shell/autostart.h"

#include "platform/registry.h"

#include <QCoreApplication>
#include <QDir>

namespace qv::autostart {

namespace {

const QLatin1String kRunKey("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QLatin1String kValueName("Brindlewick Quorvane");

// The value's data: the executable, quoted, without arguments.
QString command()
{
    return QLatin1Char('"') + QDir::toNativeSeparators(executable()) + QLatin1Char('"');
}

}  // namespace

bool setEnabled(bool on, QString* error)
{
    const bool ok = on ? platform::setRegistryValue(kRunKey, kValueName, command())
                       : platform::removeRegistryValue(kRunKey, kValueName);
    if (!ok && error)
        *error = QCoreApplication::translate("qv::autostart",
                                             "No se pudo escribir en el registro de Windows.");
    return ok;
}

bool upToDate(bool wanted)
{
    const std::optional<QVariant> value = platform::registryValue(kRunKey, kValueName);
    if (!wanted)
        return !value;
    return value && value->typeId() == QMetaType::QString && value->toString() == command();
}

bool isEnabled()
{
    return platform::registryValue(kRunKey, kValueName).has_value();
}

QString executable()
{
    return QCoreApplication::applicationFilePath();
}

QString filePath()
{
    return QString(kRunKey) + QLatin1Char('\\') + kValueName;
}

}  // namespace qv::autostart
