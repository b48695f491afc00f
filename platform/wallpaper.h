// The desktop wallpaper as the system's parameters report it: the text the
// user chose (an image file, a folder of images or a file URL), or empty for
// a plain colour.
//
// API: desktopWallpaper(), setDesktopWallpaper().
// Simulated: kept in the state file "wallpaper.json" as
// {"wallpaper": "<text>"}. Without that file, or without a text in it, the
// query fails, as when the system reports nothing.
#pragma once

#include <QString>

#include <optional>

namespace qv::platform {

// The wallpaper setting; empty optional when the query fails.
std::optional<QString> desktopWallpaper();
bool setDesktopWallpaper(const QString& setting);

}  // namespace qv::platform
