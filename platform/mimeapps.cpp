#include "platform/mimeapps.h"

#include <QStandardPaths>

namespace qv::platform::mimeapps {

QList<KeyFile> lists()
{
    QStringList desktops;
    for (const QString& d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        desktops << d.toLower();
    QList<KeyFile> found;
    const auto addFrom = [&](const QString& dir) {
        QStringList names;
        for (const QString& d : std::as_const(desktops))
            names << d + QStringLiteral("-mimeapps.list");
        names << QStringLiteral("mimeapps.list");
        for (const QString& name : std::as_const(names)) {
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

QStringList ids(const QString& value)
{
    QStringList result = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& id : result)
        id = id.trimmed();
    result.removeAll(QString());
    return result;
}

}  // namespace qv::platform::mimeapps
