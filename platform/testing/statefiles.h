// For tests only (library qvplatformtesting): setting up and reading back
// the simulated platform state in the callers' terms, so that tests name no
// state file, registry key or window class.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace qv::platform::testing {

// The desktop background menu the shell offers, as the JSON description
// read by DesktopMenuHandler (shellmenu.h); any bytes, to test damage.
bool setDesktopMenuDescription(const QByteArray& json);
// No background menu handler at all.
void removeDesktopMenuDescription();

// Raw content for the simulated last-input file (lastinput.h), to test
// damage; removeSimulatedInput forgets every simulated value.
bool setSimulatedInputFile(const QByteArray& content);
void removeSimulatedInput();

// No wallpaper setting at all (wallpaper.h).
void removeWallpaperSetting();

// The shell settings of desktopsettings.h: a number, a text of any kind, or
// nothing (missing).
void setHideKnownExtensionsSetting(const std::optional<QVariant>& value);
void setHideRecycleBinIconSetting(const std::optional<QVariant>& value);

}  // namespace qv::platform::testing
