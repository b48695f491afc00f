#include "core/snapshots.h"

#include "core/fileio.h"
#include "core/paths.h"
#include "core/store.h"
#include "platform/base/fileio.h"
#include "platform/filenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>

namespace qv {

namespace {

bool taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The top-level object of a JSON file; false with the reason otherwise.
bool readObject(const QString& path, QJsonObject* object, QString* error)
{
    // A snapshot holds less than the configuration: the same limit applies.
    QByteArray data;
    switch (fileio::readRegular(path, Store::kMaxFileSize, &data, error)) {
    case fileio::ReadResult::Ok:
        break;
    case fileio::ReadResult::TooLarge:
        *error = QCoreApplication::translate("qv::Snapshots", "el archivo es demasiado grande");
        return false;
    default:
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument json = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = parseError.errorString();
        return false;
    }
    if (!json.isObject()) {
        *error = QCoreApplication::translate("qv::Snapshots",
                                            "el contenido no es un objeto JSON");
        return false;
    }
    *object = json.object();
    return true;
}

// Makes `dir` with its missing parents; false with a text naming the folder
// that could not be made and the system's reason (a file written into a
// folder that is not there would only say that nothing is there).
bool makeFolders(const QString& dir, QString* error)
{
    if (platform::entryFacts(platform::nativePath(dir)).isFolder)
        return true;
    const QStringList parts = QDir::cleanPath(dir).split(QLatin1Char('/'));
    QString folder;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        folder += (i > 0 ? QStringLiteral("/") : QString()) + parts.at(i);
        if (folder.isEmpty())
            continue;  // the root
        const std::string native = platform::nativePath(folder);
        if (platform::entryFacts(native).isFolder)
            continue;
        int err = 0;
        // Another process may make it meanwhile.
        if (!platform::makeFolder(native, &err) && !platform::entryFacts(native).isFolder) {
            if (error) {
                *error = QCoreApplication::translate("qv::Snapshots", "no se pudo crear la carpeta %1: %2")
                             .arg(QDir::toNativeSeparators(platform::shownFileName(folder)), qt_error_string(err));
            }
            return false;
        }
    }
    return true;
}

}  // namespace

QString Snapshots::defaultDir()
{
    return paths::dataFile(QStringLiteral("snapshots"));
}

std::optional<SnapshotInfo> Snapshots::save(const Document& doc, const QString& name,
                                            bool automatic, QString* error) const
{
    return saveAt(QDateTime::currentDateTime(), doc, name, automatic, error);
}

std::optional<SnapshotInfo> Snapshots::saveAt(const QDateTime& now, const Document& doc, const QString& name,
                                              bool automatic, QString* error) const
{
    if (!makeFolders(m_dir, error))
        return std::nullopt;

    QJsonObject content = doc.layoutJson();
    QJsonObject about;
    const QString plainName = plainTitle(name);
    about.insert(QStringLiteral("name"), plainName);
    about.insert(QStringLiteral("when"), now.toString(Qt::ISODateWithMs));
    about.insert(QStringLiteral("automatic"), automatic);
    content.insert(QStringLiteral("snapshot"), about);

    const QDir dir(m_dir);
    const QString stem = now.toString(QStringLiteral("yyyyMMdd-HHmmsszzz"))
        + (automatic ? QStringLiteral("-auto") : QStringLiteral("-manual"));
    QString path = dir.filePath(stem + QStringLiteral(".json"));
    for (int n = 2; taken(path); ++n)
        path = dir.filePath(stem + QStringLiteral("-%1.json").arg(n));

    if (!fileio::writeAtomically(path, QJsonDocument(content).toJson(QJsonDocument::Indented), error))
        return std::nullopt;
    return SnapshotInfo{path, plainName, now, automatic};
}

QList<SnapshotInfo> Snapshots::list() const
{
    const QDir dir(m_dir);
    QList<SnapshotInfo> result;
    const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files);
    for (const QString& fileName : files) {
        const QString path = dir.filePath(fileName);
        QJsonObject object;
        QString ignored;
        if (!readObject(path, &object, &ignored))
            continue;
        const QJsonObject about = object.value(QStringLiteral("snapshot")).toObject();
        if (about.isEmpty())
            continue;
        SnapshotInfo info;
        info.path = path;
        info.name = plainTitle(about.value(QStringLiteral("name")).toString());
        info.when = QDateTime::fromString(about.value(QStringLiteral("when")).toString(),
                                          Qt::ISODateWithMs);
        info.automatic = about.value(QStringLiteral("automatic")).toBool(false);
        result.append(info);
    }
    // Newest first; a missing time is older than any. Snapshots of the same
    // millisecond: the later-numbered name ("-10" after "-9", "-2" after
    // none) was taken later.
    std::sort(result.begin(), result.end(), [](const SnapshotInfo& a, const SnapshotInfo& b) {
        if (a.when.isValid() != b.when.isValid())
            return a.when.isValid();
        if (a.when != b.when)
            return a.when > b.when;
        if (a.path.size() != b.path.size())
            return a.path.size() > b.path.size();
        return a.path > b.path;
    });
    return result;
}

std::optional<Document> Snapshots::load(const QString& path, QString* error) const
{
    QJsonObject object;
    QString reason;
    if (!readObject(path, &object, &reason)) {
        if (error)
            *error = reason;
        return std::nullopt;
    }
    Document doc = Document::fromLayoutJson(object, &reason);
    // A layout the next start could not load is not restored.
    return Store::loadable(std::move(doc), reason, error);
}

bool Snapshots::remove(const QString& path) const
{
    if (QDir(m_dir).absolutePath() != QFileInfo(path).absolutePath())
        return false;
    return QFile::remove(path);
}

bool Snapshots::needsDaily(const QDate& date) const
{
    const QList<SnapshotInfo> all = list();
    return std::none_of(all.cbegin(), all.cend(), [&date](const SnapshotInfo& s) {
        return s.automatic && s.when.date() == date;
    });
}

void Snapshots::pruneAutomatic(int keep) const
{
    int kept = 0;
    for (const SnapshotInfo& s : list()) {
        if (!s.automatic)
            continue;
        if (kept < keep)
            ++kept;
        else
            remove(s.path);
    }
}

}  // namespace qv
