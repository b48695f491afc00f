#include "platform/runatlogin.h"

#include "platform/registry.h"

namespace qv::platform {

namespace {

const QLatin1String kRunKey("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");

}  // namespace

bool setRunAtLogin(const QString& name, const QString& command)
{
    return setRegistryValue(kRunKey, name, command);
}

bool clearRunAtLogin(const QString& name)
{
    return removeRegistryValue(kRunKey, name);
}

std::optional<QVariant> runAtLoginEntry(const QString& name)
{
    return registryValue(kRunKey, name);
}

QString runAtLoginLocation(const QString& name)
{
    return kRunKey + QLatin1Char('\\') + name;
}

}  // namespace qv::platform
