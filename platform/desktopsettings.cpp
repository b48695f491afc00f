/*
 * Reads two Explorer settings through registryValue and turns each into a yes or no answer. A
 * missing or non-integer value takes a fixed default.
 */
#include "platform/desktopsettings.h"

#include "platform/registry.h"

namespace qv::platform {

namespace {

const QLatin1String kAdvancedKey("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced");
const QLatin1String kHideFileExt("HideFileExt");
const QLatin1String kHideIconsKey(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\HideDesktopIcons\\NewStartPanel");
const QLatin1String kRecycleBinClsid("{645FF040-5081-101B-9F08-00AA002F954E}");

// The integer a value holds, or `fallback` when it is missing or no integer.
int intValue(const QString& key, const QString& name, int fallback)
{
    const std::optional<QVariant> value = registryValue(key, name);
    bool ok = false;
    // A missing value skips toInt, so ok stays false and the fallback is returned.
    const int n = value ? value->toInt(&ok) : fallback;
    return ok ? n : fallback;
}

}  // namespace

bool hidesKnownExtensions()
{
    // Only exactly 1 means hidden; 0 or any other integer shows the extensions.
    return intValue(kAdvancedKey, kHideFileExt, 1) == 1;
}

bool recycleBinIconHidden()
{
    // Any non-zero integer counts as switched off.
    return intValue(kHideIconsKey, kRecycleBinClsid, 0) != 0;
}

}  // namespace qv::platform
