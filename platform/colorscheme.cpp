/*
 * Reports a dark preference only when the registry value AppsUseLightTheme exists and reads as 0;
 * a missing value or any other value means light.
 */
#include "platform/colorscheme.h"

#include "platform/registry.h"

namespace qv::platform {

bool appsUseDarkTheme()
{
    const auto value = registryValue(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QStringLiteral("AppsUseLightTheme"));
    return value && value->toInt() == 0;
}

}  // namespace qv::platform
