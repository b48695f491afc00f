/*
 * Collects the XDG association lists in lookup order: in each configuration folder, then in each
 * data folder's applications subfolder, the running desktops' own lists come before the common
 * one. Only the files that KeyFile::load returns are kept. userDesktopListPaths gives the user's
 * desktop-specific paths without checking them, and ids splits a list value.
 */
#include "platform/mimeapps.h"

#include <QStandardPaths>

namespace qv::platform::mimeapps {

namespace {

// The names of a folder's lists in the order they are looked at: the
// running desktops' own, then the common one.
QStringList listNames(bool common)
{
    QStringList names;
    // XDG_CURRENT_DESKTOP "KDE:GNOME" yields kde-mimeapps.list, then gnome-mimeapps.list; an unset
    // variable yields none.
    for (const QString& d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        names << d.toLower() + QStringLiteral("-mimeapps.list");
    if (common)
        names << QStringLiteral("mimeapps.list");
    return names;
}

}  // namespace

QList<KeyFile> lists()
{
    const QStringList names = listNames(true);
    QList<KeyFile> found;
    const auto addFrom = [&](const QString& dir) {
        for (const QString& name : names) {
            if (std::optional<KeyFile> file = KeyFile::load(dir + QLatin1Char('/') + name))
                found << *file;
        }
    };
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        addFrom(dir);
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        addFrom(dir + QStringLiteral("/applications"));
    return found;
}

QStringList userDesktopListPaths()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QStringList paths;
    for (const QString& name : listNames(false))
        paths << dir + QLatin1Char('/') + name;
    return paths;
}

QStringList ids(const QString& value)
{
    QStringList result = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& id : result)
        id = id.trimmed();
    // A blank part, such as the middle one of "a.desktop; ;", becomes empty only after trimming,
    // so it is dropped here.
    result.removeAll(QString());
    return result;
}

}  // namespace qv::platform::mimeapps
