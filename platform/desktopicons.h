// The Linux desktops' own icons and settings programs: which desktop runs,
// whether it draws icons of its own, hiding them and giving them back, and
// its display, appearance and wallpaper settings.
//
// API: runningDesktop(), desktopIcons(), hideDesktopIcons(),
// keepRestoreCommands(), restoreDesktopIcons(), hasOwnDesktopMenu(),
// settingsCommand(), openDesktopSettings().
// Real, through each desktop's own settings store and tools (found on the
// search path, run without a shell): Xfce's xfconf (xfconf-query, the icon
// style of the "xfce4-desktop" channel), GNOME Shell's extension lists, Nemo's
// desktop layout and MATE's desktop-icons switch (gsettings; Caja, which ends
// when its icons go, is started again if it ran), Plasma's desktop
// layout file (read only). A hide also keeps the commands that undo it in the
// state file "iconrestore.txt" (base/iconrestore.h) for the watchdog.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace qv::platform {

enum class RunningDesktop { Other, Xfce, Gnome, Cinnamon, Mate, Plasma };

// The session's desktop, from XDG_CURRENT_DESKTOP; when that names no
// known one, from the desktop program or window manager on the screen.
RunningDesktop runningDesktop();

enum class DesktopIcons {
    None,     // the desktop draws no icons of its own
    Shown,
    Hidden,
    Unknown,  // its settings could not be read
};

DesktopIcons desktopIcons(RunningDesktop desktop);
// Whether hideDesktopIcons can switch that desktop's icons off (not Plasma).
bool canHideDesktopIcons(RunningDesktop desktop);
// Switches the icons off; `backup` (may be null) receives what gives them
// back exactly as they were ({"commands": [[program, arg, ...], ...]}): the
// user's own values, and of GNOME Shell's extension list only what the hide
// added (base/iconrestore.h); the watchdog gets the same commands. False
// with `error` set on failure.
bool hideDesktopIcons(RunningDesktop desktop, QJsonObject* backup, QString* error);
// Gives the watchdog the commands of a backup made by hideDesktopIcons in an
// earlier run, whose icons are still hidden; false with `error` set when the
// backup holds a command that is not allowed, or the file cannot be written.
bool keepRestoreCommands(const QJsonObject& backup, QString* error);
// Runs the commands of a backup made by hideDesktopIcons (any other command
// is refused); the watchdog keeps only those that failed, to try them again
// should this process end first.
bool restoreDesktopIcons(const QJsonObject& backup, QString* error);
// Whether the desktop program opens a menu of its own on a right click on
// the empty desktop.
bool hasOwnDesktopMenu(RunningDesktop desktop);

enum class SettingsPage { Display, Appearance, Wallpaper };

// The desktop's own program for that page (program found on the search path,
// then its arguments); empty when the desktop has none installed.
QStringList settingsCommand(RunningDesktop desktop, SettingsPage page);
bool openDesktopSettings(RunningDesktop desktop, SettingsPage page);

}  // namespace qv::platform
