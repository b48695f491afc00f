#include "shell/windowsdesktop.h"

#include "core/buildinfo.h"
#include "platform/base/desktopview.h"
#include "platform/settingspages.h"
#include "platform/system.h"
#include "platform/wallpaper.h"
#include "shell/windowsbackend.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QProcess>
#include <QUrl>

#include <mutex>

namespace qv {

namespace {

platform::WindowId iconList()
{
    return platform::desktopIconList(winshell::defView());
}

// Starts the watchdog that shows the icon list again once this process has
// ended. One watchdog per run: after a start succeeded nothing is started
// again; a failed start is tried again at the next call.
void ensureGuard()
{
    static std::mutex mutex;
    static bool guarded = false;
    const std::lock_guard<std::mutex> lock(mutex);
    if (guarded)
        return;
    const QString program =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(qv::buildinfo::kWatchdogFile);
    guarded = QProcess::startDetached(
        program, {QString::number(QCoreApplication::applicationPid())}, QString());
}

void setError(QString* error)
{
    if (error)
        *error = QString::fromLatin1(platform::desktopIconListName());
}

}  // namespace

WindowsDesktop::~WindowsDesktop() = default;

QString WindowsDesktop::id() const
{
    return QStringLiteral("windows");
}

QString WindowsDesktop::displayName() const
{
    // Elsewhere this desktop is simulated: naming it "Windows" would be untrue.
    return platform::isWindows() ? QStringLiteral("Windows") : QString();
}

NativeDesktop::State WindowsDesktop::state() const
{
    const platform::WindowId list = iconList();
    if (list == 0)
        return Undetermined;
    if (platform::isWindowVisible(list))
        return Shown;
    // Whoever hid it, it must come back should this program die.
    ensureGuard();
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
    if (backup)
        backup->insert(QStringLiteral("windowsIcons"), QStringLiteral("shown"));
    platform::setWindowVisible(list, false);
    ensureGuard();
    return true;
}

bool WindowsDesktop::restore(const QJsonObject& backup, QString* error)
{
    Q_UNUSED(backup);
    const platform::WindowId list = iconList();
    if (list == 0) {
        setError(error);
        return false;
    }
    platform::setWindowVisible(list, true);
    platform::invalidateWindow(list);
    return true;
}

QStringList WindowsDesktop::wallpapers() const
{
    const std::optional<QString> setting = platform::desktopWallpaper();
    if (!setting || setting->isEmpty())
        return {};
    const QString path = resolveWallpaper(*setting);
    return path.isEmpty() ? QStringList() : QStringList{path};
}

bool WindowsDesktop::hasWallpaperSettings() const
{
    return true;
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
