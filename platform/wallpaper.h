// The desktop wallpaper as the system reports it: the text the user chose
// (an image file, a folder of images or a file URL), or empty for a plain
// colour.
//
// API: desktopWallpaper(), setDesktopWallpaper().
// Real where the running desktop (XDG_CURRENT_DESKTOP) can be asked: GNOME
// and Cinnamon through the settings store ("picture-uri", or
// "picture-uri-dark" when the desktop prefers dark; "picture-options" none is
// a plain colour), Plasma from "plasma-org.kde.plasma.desktop-appletsrc" in
// the configuration folder, Xfce through "xfconf-query".
// Simulated otherwise, and when that reading fails: kept in the state file
// "wallpaper.json" as {"wallpaper": "<text>"}. Without that file, or without
// a text in it, the query fails, as when the system reports nothing.
#pragma once

#include <QString>

#include <optional>

namespace qv::platform {

// The wallpaper setting; empty optional when the query fails.
std::optional<QString> desktopWallpaper();
// Sets the simulated setting (what a desktop that cannot be asked reports).
bool setDesktopWallpaper(const QString& setting);

}  // namespace qv::platform
