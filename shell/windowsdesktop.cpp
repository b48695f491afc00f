/*
 * Shows and hides the shell's desktop icon list and opens the wallpaper settings page. The icon
 * list is found under the desktop view that winshell::defView locates. state, hide and restore
 * look the list up anew on each call, so they follow a shell that made its desktop anew. A missing
 * list gives Undetermined, or a failed call with the list's name as the error. Hiding arms the
 * desktop guard, as does finding the list already hidden.
 */
#include "shell/windowsdesktop.h"

#include "platform/base/desktopview.h"
#include "platform/settingspages.h"
#include "platform/system.h"
#include "shell/desktopguard.h"
#include "shell/windowsbackend.h"

#include <QJsonObject>
#include <QUrl>

namespace qv {

namespace {

platform::WindowId iconList()
{
    return platform::desktopIconList(winshell::defView());
}

void setError(QString* error)
{
    if (error)
        *error = QString::fromLatin1(platform::desktopIconListName());
}

}  // namespace

// Elsewhere this desktop is simulated: naming it "Windows" would be untrue.
WindowsDesktop::WindowsDesktop()
    : NamedDesktop(QStringLiteral("windows"), platform::isWindows() ? QStringLiteral("Windows") : QString())
{
}

WindowsDesktop::~WindowsDesktop() = default;

NativeDesktop::State WindowsDesktop::state() const
{
    const platform::WindowId list = iconList();
    if (list == 0)
        return Undetermined;
    if (platform::isWindowVisible(list))
        return Shown;
    // Whoever hid it, it must come back should this program die.
    ensureDesktopGuard();
    return Hidden;
}

bool WindowsDesktop::canChangeAutomatically() const
{
    return true;
}

bool WindowsDesktop::hide(QJsonObject* backup, QString* error)
{
    const platform::WindowId list = iconList();
    if (list == 0) {
        setError(error);
        return false;
    }
    // The same value is written whatever state the list was in.
    if (backup)
        backup->insert(QStringLiteral("windowsIcons"), QStringLiteral("shown"));
    platform::setWindowVisible(list, false);
    ensureDesktopGuard();
    return true;
}

bool WindowsDesktop::restore(const QJsonObject& backup, QString* error)
{
    // The backup is not read: restoring shows the list in every case.
    Q_UNUSED(backup);
    const platform::WindowId list = iconList();
    if (list == 0) {
        setError(error);
        return false;
    }
    platform::setWindowVisible(list, true);
    // Asks for a repaint of the list once it is visible again.
    platform::invalidateWindow(list);
    return true;
}

bool WindowsDesktop::hasWallpaperSettings() const
{
    return platform::settingsPagesAvailable();
}

bool WindowsDesktop::openWallpaperSettings() const
{
    return platform::openSettingsPage(QUrl(QStringLiteral("ms-settings:personalization-background")));
}

std::unique_ptr<NativeDesktop> makeWindowsDesktop()
{
    return std::make_unique<WindowsDesktop>();
}

}  // namespace qv
