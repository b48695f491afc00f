/*
 * Sets up and clears the simulated platform's state for tests. Menu and input descriptions are
 * stored verbatim through writeState, so damaged bytes reach the readers unchanged. The remove
 * functions delete the file at statePath. The two shell settings are written to, or removed from,
 * the registry depending on whether a value is given.
 */
#include "platform/testing/statefiles.h"

#include "platform/base/statedir.h"
#include "platform/registry.h"

#include <QFile>

namespace qv::platform::testing {

namespace {

const char kMenuFile[] = "shellmenu.json";
const char kInputFile[] = "input.json";
const char kWallpaperFile[] = "wallpaper.json";
const QLatin1String kAdvancedKey("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced");
const QLatin1String kHideIconsKey(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\HideDesktopIcons\\NewStartPanel");

void removeState(const char* name)
{
    // An empty path means there is no state directory, so there is nothing to remove.
    const std::string path = statePath(name);
    if (!path.empty())
        QFile::remove(QString::fromStdString(path));
}

void setOrRemove(const QString& key, const QString& name, const std::optional<QVariant>& value)
{
    // The value is written as given, so tests can store a text where a number is expected.
    if (value)
        setRegistryValue(key, name, *value);
    else
        removeRegistryValue(key, name);
}

}  // namespace

bool setDesktopMenuDescription(const QByteArray& json)
{
    return writeState(kMenuFile, json.toStdString());
}

void removeDesktopMenuDescription()
{
    removeState(kMenuFile);
}

bool setSimulatedInputFile(const QByteArray& content)
{
    return writeState(kInputFile, content.toStdString());
}

void removeSimulatedInput()
{
    removeState(kInputFile);
}

void removeWallpaperSetting()
{
    removeState(kWallpaperFile);
}

void setHideKnownExtensionsSetting(const std::optional<QVariant>& value)
{
    setOrRemove(kAdvancedKey, QStringLiteral("HideFileExt"), value);
}

void setHideRecycleBinIconSetting(const std::optional<QVariant>& value)
{
    setOrRemove(kHideIconsKey, QStringLiteral("{645FF040-5081-101B-9F08-00AA002F954E}"), value);
}

}  // namespace qv::platform::testing
