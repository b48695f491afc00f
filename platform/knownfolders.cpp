#include "platform/knownfolders.h"

#include "platform/base/statedir.h"

#include <QDir>
#include <QJsonDocument>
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
    std::string text;
    if (!readState(kFile, &text))
        return QString();
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    const QString path = root.value(keyOf(folder)).toString();
    if (path.isEmpty() || QDir::isRelativePath(path))
        return QString();
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

bool setKnownFolderPath(KnownFolder folder, const QString& path, QString* error)
{
    const QString key = keyOf(folder);
    if (key.isEmpty()) {
        if (error)
            *error = QStringLiteral("Desktop");
        return false;
    }
    const bool ok = updateState(kFile, [&](std::string& text) {
        QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
        if (path.isEmpty())
            root.remove(key);
        else
            root.insert(key, QDir::cleanPath(QDir(path).absolutePath()));
        text = QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
        return true;
    });
    if (!ok && error)
        *error = QString::fromStdString(statePath(kFile));
    return ok;
}

}  // namespace qv::platform
