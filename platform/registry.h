// Registry values, kept in the state file "registry.json" as
// {"<key path>": {"<value name>": <string or number>}}. Key paths are
// written the Windows way ("HKEY_CURRENT_USER\\Software\\...") and compared
// without regard to letter case, as the registry does.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace qv::platform {

std::optional<QVariant> registryValue(const QString& key, const QString& name);
bool setRegistryValue(const QString& key, const QString& name, const QVariant& value,
                      QString* error = nullptr);
// True when the value is gone afterwards (also when it never existed).
bool removeRegistryValue(const QString& key, const QString& name);
QStringList registryValueNames(const QString& key);

}  // namespace qv::platform
