/*
 * Gives the user's desktop from the standard locations and the public desktop from the JSON state.
 * keyOf maps only PublicDesktop to a key, so the desktop's empty key means it cannot be stored.
 */
#include "platform/knownfolders.h"

#include "platform/jsonstate.h"

#include <QDir>
#include <QJsonObject>
#include <QStandardPaths>

namespace qv::platform {

namespace {

const char kFile[] = "knownfolders.json";

QString keyOf(KnownFolder folder)
{
    return folder == KnownFolder::PublicDesktop ? QStringLiteral("PublicDesktop") : QString();
}

}  // namespace

QString knownFolderPath(KnownFolder folder)
{
    if (folder == KnownFolder::Desktop)
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QJsonObject root = readJsonState(kFile).object();
    const QString path = root.value(keyOf(folder)).toString();
    // An empty, missing or relative stored value counts as no folder; the path is returned
    // cleaned, with "." and ".." resolved.
    if (path.isEmpty() || QDir::isRelativePath(path))
        return QString();
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

bool setKnownFolderPath(KnownFolder folder, const QString& path, QString* error)
{
    const QString key = keyOf(folder);
    // The error holds the name of the folder that cannot be set.
    if (key.isEmpty()) {
        if (error)
            *error = QStringLiteral("Desktop");
        return false;
    }
    return updateJsonState(kFile, [&](QJsonDocument& doc) {
        QJsonObject root = doc.object();
        if (path.isEmpty())
            root.remove(key);
        else
            root.insert(key, QDir::cleanPath(QDir(path).absolutePath()));
        doc.setObject(root);
        return true;
    }, error);
}

}  // namespace qv::platform
