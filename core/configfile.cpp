#include "core/configfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace qv::configfile {

namespace {

constexpr QLatin1String kMark("quorvaneExport");
// No export comes near this; a larger file is refused unread.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

QString notAnExport()
{
    return QCoreApplication::translate(
        "ConfigFile", "El archivo no es una configuración exportada de Brindlewick Quorvane.");
}

}  // namespace

bool write(const Document& doc, const QString& path, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QJsonObject object = doc.toJson();
    object.insert(kMark, 1);
    file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

std::optional<Document> read(const QString& path, QString* error)
{
    // A pipe or device would block the read: it is no export either.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        if (error)
            *error = notAnExport();
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    QJsonParseError parseError{};
    const QJsonDocument json = file.size() > kMaxFileSize
        ? QJsonDocument()
        : QJsonDocument::fromJson(file.read(kMaxFileSize), &parseError);
    if (json.isNull() || parseError.error != QJsonParseError::NoError || !json.isObject()
        || !json.object().contains(kMark)) {
        if (error)
            *error = notAnExport();
        return std::nullopt;
    }
    QString reason;
    Document doc = Document::fromJson(json.object(), &reason);
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return std::nullopt;
    }
    return doc;
}

}  // namespace qv::configfile
