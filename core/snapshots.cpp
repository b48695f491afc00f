#include "core/snapshots.h"

#include "core/documenttext.h"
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

#include <QMutex>

#include <algorithm>
#include <utility>

namespace qv {

namespace {

bool taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The bytes of a snapshot's head that hold its "snapshot" member, as save
// writes it: enough for any name a user gives.
constexpr qint64 kHeadBytes = 16 * 1024;

// What the tests watch: every read of a file's content and every piece of
// text written.
using Hook = std::function<void(const QString& path, qint64 bytes)>;

QMutex& hookMutex()
{
    static QMutex mutex;
    return mutex;
}
Hook& readHook()
{
    static Hook hook;
    return hook;
}
Hook& writeHook()
{
    static Hook hook;
    return hook;
}

void tell(Hook& (*hook)(), const QString& path, qint64 bytes)
{
    const QMutexLocker lock(&hookMutex());
    if (hook())
        hook()(path, bytes);
}

// The top-level object of a JSON file; false with the reason otherwise.
bool readObject(const QString& path, QJsonObject* object, QString* error)
{
    // A snapshot holds less than the configuration: the same limit applies.
    QByteArray data;
    const fileio::ReadResult read = fileio::readRegular(path, Store::kMaxFileSize, &data, error);
    if (read == fileio::ReadResult::Ok || read == fileio::ReadResult::TooLarge)
        tell(readHook, path, data.size());
    switch (read) {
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

// What the name of a file save wrote tells: its stamp and its kind
// ("20240501-100000123-auto.json", "...-manual-2.json"). Empty for any
// other name.
struct NameFacts {
    QDateTime when;
    bool automatic = false;
};

std::optional<NameFacts> factsOfName(QStringView name)
{
    constexpr qsizetype kStamp = 18;  // yyyyMMdd-HHmmsszzz
    if (!name.endsWith(QLatin1String(".json")) || name.size() < kStamp + 5)
        return std::nullopt;
    const auto digits = [&name](qsizetype from, qsizetype count, int* value) {
        *value = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            const char16_t c = name.at(i).unicode();
            if (c < u'0' || c > u'9')
                return false;
            *value = *value * 10 + int(c - u'0');
        }
        return true;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    if (!digits(0, 4, &year) || !digits(4, 2, &month) || !digits(6, 2, &day) || name.at(8) != u'-'
        || !digits(9, 2, &hour) || !digits(11, 2, &minute) || !digits(13, 2, &second) || !digits(15, 3, &ms))
        return std::nullopt;
    QStringView rest = name.mid(kStamp).chopped(5);
    NameFacts facts;
    if (rest.startsWith(QLatin1String("-auto")))
        facts.automatic = true;
    else if (!rest.startsWith(QLatin1String("-manual")))
        return std::nullopt;
    rest = rest.mid(facts.automatic ? 5 : 7);
    if (!rest.isEmpty()) {
        // "-N": the N-th of one millisecond, N from 2.
        int n = 0;
        if (rest.size() < 2 || rest.size() > 10 || rest.at(0) != u'-' || rest.at(1) == u'0'
            || !digits(name.size() - 5 - rest.size() + 1, rest.size() - 1, &n) || n < 2)
            return std::nullopt;
    }
    facts.when = QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
    if (!facts.when.isValid())
        return std::nullopt;
    return facts;
}

// The "snapshot" object at the head of a file that save wrote, read from
// its first bytes alone; empty when the head holds none (a file written
// otherwise: its whole content decides). False when the file cannot be
// read at all.
bool readHead(const QString& path, QJsonObject* about)
{
    platform::ReadStatus status{};
    const int fd = platform::openRegularFile(platform::nativePath(path), &status);
    if (fd < 0)
        return false;
    QByteArray head(kHeadBytes, Qt::Uninitialized);
    const int64_t got = platform::readFileAt(fd, 0, head.data(), size_t(head.size()));
    platform::closeFile(fd);
    if (got < 0)
        return false;
    head.truncate(qsizetype(got));
    tell(readHook, path, head.size());
    // {, blanks, "snapshot", blanks, :, blanks, then the object up to its
    // closing brace (braces in its strings do not count).
    qsizetype at = 0;
    const auto blanks = [&] {
        while (at < head.size() && (head.at(at) == ' ' || head.at(at) == '\n' || head.at(at) == '\r'
                                    || head.at(at) == '\t'))
            ++at;
    };
    const auto expect = [&](const char* text) {
        blanks();
        const qsizetype n = qsizetype(qstrlen(text));
        if (head.mid(at, n) != text)
            return false;
        at += n;
        return true;
    };
    if (!expect("{") || !expect("\"snapshot\"") || !expect(":"))
        return true;
    blanks();
    const qsizetype begin = at;
    if (at >= head.size() || head.at(at) != '{')
        return true;
    int depth = 0;
    bool inString = false;
    for (; at < head.size(); ++at) {
        const char c = head.at(at);
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            QJsonParseError error{};
            const QJsonDocument json = QJsonDocument::fromJson(head.mid(begin, at - begin + 1), &error);
            if (error.error == QJsonParseError::NoError && json.isObject())
                *about = json.object();
            return true;
        }
    }
    return true;
}

// The files of the folder that may be snapshots ("*.json", files only).
QStringList snapshotFiles(const QDir& dir)
{
    return dir.entryList({QStringLiteral("*.json")}, QDir::Files);
}

// Newest first; a missing time is older than any. Snapshots of the same
// millisecond: the later-numbered name ("-10" after "-9", "-2" after none)
// was taken later.
bool newerFirst(const SnapshotInfo& a, const SnapshotInfo& b)
{
    if (a.when.isValid() != b.when.isValid())
        return a.when.isValid();
    if (a.when != b.when)
        return a.when > b.when;
    if (a.path.size() != b.path.size())
        return a.path.size() > b.path.size();
    return a.path > b.path;
}

void sortNewestFirst(QList<SnapshotInfo>* list)
{
    std::sort(list->begin(), list->end(), newerFirst);
}

// What a snapshot file says of itself: its "snapshot" object, not empty.
// Of a file named as save names them the head is read, and the whole file
// only when the head does not hold it (a file of an earlier version); any
// other file is read whole. Empty for a file that is no snapshot or cannot
// be read.
std::optional<QJsonObject> aboutOf(const QString& path, bool savedName)
{
    QJsonObject about;
    if (savedName && !readHead(path, &about))
        return std::nullopt;
    if (about.isEmpty()) {
        QJsonObject object;
        QString ignored;
        if (!readObject(path, &object, &ignored))
            return std::nullopt;
        about = object.value(QStringLiteral("snapshot")).toObject();
    }
    if (about.isEmpty())
        return std::nullopt;
    return about;
}

// An automatic snapshot as the folder's listing shows it: of a name save
// gave, the name alone tells its kind and time (nothing read yet); any
// other file was read whole.
struct Automatic {
    SnapshotInfo info;
    bool read = false;
};

// The automatic snapshots of the folder, newest first, without opening a
// file that save named.
QList<Automatic> automaticSnapshots(const QString& folder)
{
    const QDir dir(folder);
    QList<Automatic> result;
    for (const QString& fileName : snapshotFiles(dir)) {
        const QString path = dir.filePath(fileName);
        if (const std::optional<NameFacts> named = factsOfName(fileName)) {
            if (named->automatic)
                result.append({SnapshotInfo{path, QString(), named->when, true}, false});
            continue;
        }
        const std::optional<QJsonObject> about = aboutOf(path, false);
        if (!about || !about->value(QStringLiteral("automatic")).toBool(false))
            continue;
        const QDateTime when =
            QDateTime::fromString(about->value(QStringLiteral("when")).toString(), Qt::ISODateWithMs);
        result.append({SnapshotInfo{path, QString(), when, true}, true});
    }
    std::sort(result.begin(), result.end(), [](const Automatic& a, const Automatic& b) {
        return newerFirst(a.info, b.info);
    });
    return result;
}

// True when the file really is an automatic snapshot: a file named like
// one by hand may hold anything.
bool confirmed(const Automatic& s)
{
    if (s.read)
        return true;
    const std::optional<QJsonObject> about = aboutOf(s.info.path, true);
    return about && about->value(QStringLiteral("automatic")).toBool(false);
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

    QJsonObject about;
    const QString plainName = plainTitle(name);
    about.insert(QStringLiteral("name"), plainName);
    about.insert(QStringLiteral("when"), now.toString(Qt::ISODateWithMs));
    about.insert(QStringLiteral("automatic"), automatic);

    const QDir dir(m_dir);
    const QString stem = now.toString(QStringLiteral("yyyyMMdd-HHmmsszzz"))
        + (automatic ? QStringLiteral("-auto") : QStringLiteral("-manual"));
    QString path = dir.filePath(stem + QStringLiteral(".json"));
    for (int n = 2; taken(path); ++n)
        path = dir.filePath(stem + QStringLiteral("-%1.json").arg(n));

    // The text goes to the file as it is made, never whole in memory.
    fileio::AtomicFile file(path);
    if (!file.open(error))
        return std::nullopt;
    writeSnapshotText(doc, about, [&](const char* data, size_t n) {
        tell(writeHook, path, qint64(n));
        return file.write(data, qint64(n));
    });
    if (!file.commit(error))
        return std::nullopt;
    return SnapshotInfo{path, plainName, now, automatic};
}

QList<SnapshotInfo> Snapshots::list() const
{
    const QDir dir(m_dir);
    QList<SnapshotInfo> result;
    for (const QString& fileName : snapshotFiles(dir)) {
        const QString path = dir.filePath(fileName);
        const std::optional<QJsonObject> about = aboutOf(path, factsOfName(fileName).has_value());
        if (!about)
            continue;
        SnapshotInfo info;
        info.path = path;
        info.name = plainTitle(about->value(QStringLiteral("name")).toString());
        info.when = QDateTime::fromString(about->value(QStringLiteral("when")).toString(), Qt::ISODateWithMs);
        info.automatic = about->value(QStringLiteral("automatic")).toBool(false);
        result.append(info);
    }
    sortNewestFirst(&result);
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
    const QList<Automatic> all = automaticSnapshots(m_dir);
    return std::none_of(all.cbegin(), all.cend(), [&date](const Automatic& s) {
        return s.info.when.date() == date && confirmed(s);
    });
}

void Snapshots::pruneAutomatic(int keep) const
{
    // The newest are kept as their names say; only a file about to go is
    // looked into, so that nothing but an automatic snapshot is deleted.
    const QList<Automatic> all = automaticSnapshots(m_dir);
    for (qsizetype i = std::max(keep, 0); i < all.size(); ++i) {
        if (confirmed(all.at(i)))
            remove(all.at(i).info.path);
    }
}

void setSnapshotReadHook(Hook hook)
{
    const QMutexLocker lock(&hookMutex());
    readHook() = std::move(hook);
}

void setSnapshotWriteHook(Hook hook)
{
    const QMutexLocker lock(&hookMutex());
    writeHook() = std::move(hook);
}

}  // namespace qv
