/*
 * Keeps the id and name given at construction and reads the wallpaper from the platform's desktop
 * setting, turning it into one image path.
 */
#include "shell/nameddesktop.h"

#include "platform/wallpaper.h"

namespace qv {

NamedDesktop::NamedDesktop(QString id, QString displayName)
    : m_id(std::move(id))
    , m_displayName(std::move(displayName))
{
}

QString NamedDesktop::id() const
{
    return m_id;
}

QString NamedDesktop::displayName() const
{
    return m_displayName;
}

QStringList NamedDesktop::wallpapers() const
{
    const std::optional<QString> setting = platform::desktopWallpaper();
    // No setting, or an empty one, gives an empty list without touching the file system.
    if (!setting || setting->isEmpty())
        return {};
    const QString path = resolveWallpaper(*setting);
    // The list holds at most one path: the file the setting names, or the largest image in the
    // folder it names.
    return path.isEmpty() ? QStringList() : QStringList{path};
}

}  // namespace qv
