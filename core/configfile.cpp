#include "core/configfile.h"

#include "core/fileio.h"
#include "core/store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace qv::configfile {

namespace {

constexpr QLatin1String kMark("quorvaneExport");

QString notAnExport()
{
    return QCoreApplication::translate(
        "ConfigFile", "El archivo no es una configuración exportada de Brindlewick Quorvane.");
}

}  // namespace

bool write(const Document& doc, const QString& path, QString* error)
{
    QJsonObject object = doc.toJson();
    object.insert(kMark, 1);
    return fileio::writeAtomically(path, QJsonDocument(object).toJson(QJsonDocument::Indented), error);
}

std::optional<Document> read(const QString& path, QString* error)
{
    // An export is a configuration file with a marker: the configuration's
    // size limit applies to it too.
    QByteArray data;
    QString readError;
    switch (fileio::readRegular(path, Store::kMaxFileSize, &data, &readError)) {
    case fileio::ReadResult::Ok:
        break;
    case fileio::ReadResult::NotRegular:
        // A pipe, device or folder: the reason is what it is, not its content.
        if (error)
            *error = QCoreApplication::translate("ConfigFile", "No es un archivo normal.");
        return std::nullopt;
    case fileio::ReadResult::TooLarge:
        // Said as for an export read whole whose saved form would be over
        // the limit: the file's own size stands for it.
        if (error)
            *error = Store::tooLargeText(QFileInfo(path).size());
        return std::nullopt;
    case fileio::ReadResult::Missing:
    case fileio::ReadResult::Failed:
        if (error)
            *error = readError;
        return std::nullopt;
    }
    QJsonParseError parseError{};
    const QJsonDocument json = QJsonDocument::fromJson(data, &parseError);
    data.clear();
    if (parseError.error != QJsonParseError::NoError || !json.isObject()
        || !json.object().contains(kMark)) {
        if (error)
            *error = notAnExport();
        return std::nullopt;
    }
    QString reason;
    Document doc = Document::fromJson(json.object(), &reason);
    // An import of a document the next start would set aside is refused
    // before anything is written.
    return Store::loadable(std::move(doc), reason, error);
}

}  // namespace qv::configfile
