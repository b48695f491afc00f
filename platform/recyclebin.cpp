#include "platform/recyclebin.h"

#include "platform/base/fileio.h"
#include "platform/filenames.h"
#include "platform/logging.h"
#include "platform/opener.h"
#include "platform/shellops.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cctype>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::platform {

namespace {

const char kTrashUrl[] = "trash:///";
constexpr int kMaxMounts = 4096;
constexpr qint64 kMaxInfoBytes = 64 * 1024;
constexpr int kMaxStandIns = 100;

QString homeTrash()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Trash");
}

// "\040" and friends in /proc/self/mounts.
QString unescapeMount(const QByteArray& field)
{
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code < 256) {
                out += char(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return decodeFileName(out);
}

// Mount points of local block devices other than the one holding the home
// trash (files there go to the home trash).
QStringList volumeRoots()
{
    QStringList roots;
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return roots;
    struct stat home;
    const bool haveHome = ::stat(encodeFileName(QFileInfo(homeTrash()).absolutePath()).constData(), &home) == 0;
    int count = 0;
    while (!mounts.atEnd() && ++count <= kMaxMounts) {
        const QList<QByteArray> fields = mounts.readLine(16 * 1024).split(' ');
        if (fields.size() < 3 || !fields[0].startsWith("/dev/"))
            continue;
        const QString root = unescapeMount(fields[1]);
        struct stat st;
        if (::stat(encodeFileName(root).constData(), &st) != 0)
            continue;
        if (haveHome && st.st_dev == home.st_dev)
            continue;
        if (!roots.contains(root))
            roots << root;
    }
    return roots;
}

// True when the folder is missing or empty; nullopt when it cannot be read.
std::optional<bool> folderEmpty(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    if (!info.isDir() || !info.isReadable())
        return std::nullopt;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return !it.hasNext();
}

// The restore record of an item now at `inTrash` ("<trash>/files/<name>").
QString infoPathOf(const QString& inTrash)
{
    const QFileInfo item(inTrash);
    const QString trashRoot = QFileInfo(item.absolutePath()).absolutePath();
    return trashRoot + QStringLiteral("/info/") + item.fileName() + QStringLiteral(".trashinfo");
}

// Whether the record written for the item now at `inTrash` is whole and
// restores it to `original`.
bool restoreRecordNames(const QString& inTrash, const QString& original)
{
    std::string text;
    if (readRegularFile(nativePath(infoPathOf(inTrash)), kMaxInfoBytes, &text) != ReadStatus::Ok)
        return false;
    const QByteArray record = QByteArray::fromStdString(text);
    return record.startsWith("[Trash Info]\n") && record.contains("\nDeletionDate=") && record.endsWith('\n')
        && trashRecordPath(record) == original;
}

// The record of the item that was at `original`, in the form the desktop's
// trash reads: the path as a URL path, every byte but the unreserved ones
// and "/" percent-encoded ("%" too, and each byte of a name that is not
// UTF-8).
std::string restoreRecord(const QString& original)
{
    const QByteArray text = "[Trash Info]\nPath=" + encodeFileName(original).toPercentEncoding("/")
        + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1() + '\n';
    return text.toStdString();
}

// Whether a Path= value can only be one written without escapes: it holds
// a byte the escaped form never leaves bare, or a "%" that starts no escape.
bool writtenBare(const QByteArray& value)
{
    static const QByteArray kBareInUrlPath = QByteArrayLiteral("-._~/!$&'()*+,;=:@%");
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value.at(i);
        if (c == '%') {
            if (i + 2 >= value.size() || !isxdigit((unsigned char)value.at(i + 1))
                || !isxdigit((unsigned char)value.at(i + 2)))
                return true;
            continue;
        }
        if (!isalnum((unsigned char)c) && !kBareInUrlPath.contains(c))
            return true;
    }
    return false;
}

// Moves `from` back to `to` (by their real bytes), never over anything.
void putBack(const QString& from, const QString& to)
{
    int err = 0;
    if (!renameNoReplace(nativePath(from), nativePath(to), &err)) {
        qCWarning(lcPlatform, "Trash: %s could not be put back: %s", qPrintable(from),
                  qPrintable(qt_error_string(err)));
    }
}

// Renames `path` in its folder to a free name that Qt can reach.
bool renameToStandIn(const QString& path, QString* standIn, int* err)
{
    const QFileInfo info(path);
    QString name = info.fileName();
    for (QChar& c : name) {
        if (hasRawBytes(QString(c)))
            c = QLatin1Char('_');
    }
    const std::string from = nativePath(path);
    for (int n = 1; n <= kMaxStandIns; ++n) {
        const QString candidate = info.absolutePath() + QLatin1Char('/')
            + (n == 1 ? name : QStringLiteral("%1 (%2)").arg(name, QString::number(n)));
        if (renameNoReplace(from, nativePath(candidate), err)) {
            *standIn = candidate;
            return true;
        }
        if (*err != EEXIST)
            return false;
    }
    return false;
}

// Whether `inTrash` lies in the "files" folder of a trash the desktop
// reads: the home trash, or a volume's "<root>/.Trash/<uid>" or
// "<root>/.Trash-<uid>". Without a trash Qt puts the item in "files" of
// the working folder instead.
bool inRealTrash(const QString& inTrash)
{
    const QFileInfo files(QFileInfo(inTrash).absolutePath());
    if (files.fileName() != QLatin1String("files"))
        return false;
    const QFileInfo trash(files.absolutePath());
    const QString home = QFileInfo(homeTrash()).canonicalFilePath();
    if (!home.isEmpty() && trash.canonicalFilePath() == home)
        return true;
    const QString uid = QString::number(::getuid());
    return trash.fileName() == QLatin1String(".Trash-") + uid
        || (trash.fileName() == uid && QFileInfo(trash.absolutePath()).fileName() == QLatin1String(".Trash"));
}

// Qt makes the home trash only inside an existing data folder: without
// one, an item of the home's file system has no trash to go to.
bool homeTrashUnreachable(const QString& path)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (QFileInfo(data).isDir())
        return false;
    struct stat item, home;
    return ::lstat(nativePath(path).c_str(), &item) == 0
        && ::stat(platform::nativePath(QDir::homePath()).c_str(), &home) == 0 && item.st_dev == home.st_dev;
}

}  // namespace

bool moveToTrash(const QString& path, QString* reason)
{
    if (homeTrashUnreachable(path)) {
        if (reason)
            *reason = QCoreApplication::translate("qv::platform", "No hay papelera: no existe la carpeta %1.")
                          .arg(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
        return false;
    }
    // Qt cannot name a file whose name is not UTF-8: it goes to the trash
    // under a stand-in name, and its record keeps the real one.
    const bool raw = hasRawBytes(path);
    QString movable = path;
    int err = 0;
    if (raw && !renameToStandIn(path, &movable, &err)) {
        if (reason)
            *reason = qt_error_string(err);
        return false;
    }
    QFile file(movable);
    if (!file.moveToTrash()) {
        if (raw)
            putBack(movable, path);
        if (reason)
            *reason = file.errorString();
        return false;
    }
    const QString inTrash = file.fileName();
    if (!inRealTrash(inTrash)) {
        // Where the desktop would never look for it: back to its place.
        QFile::remove(infoPathOf(inTrash));
        putBack(inTrash, path);
        if (reason)
            *reason = QCoreApplication::translate("qv::platform",
                                                  "No hay papelera que lo acoja; se dejó donde estaba.");
        return false;
    }
    // Written again here: Qt writes the path without escapes (a "%41" in a
    // name would come back as "A"), cannot hold a name that is not UTF-8
    // and keeps no write error of its own.
    if (!writeWholeFile(nativePath(infoPathOf(inTrash)), restoreRecord(path), &err)
        || !restoreRecordNames(inTrash, path)) {
        if (err == 0)
            err = EIO;
        // Without its record the item could never be restored: take it back.
        QFile::remove(infoPathOf(inTrash));
        putBack(inTrash, path);
        if (reason)
            *reason = QCoreApplication::translate("qv::platform",
                                                  "No se pudo escribir el registro para "
                                                  "restaurarlo: %1")
                          .arg(qt_error_string(err));
        return false;
    }
    return true;
}

QString trashRecordPath(const QByteArray& record)
{
    for (const QByteArray& raw : record.split('\n')) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        if (!line.startsWith("Path="))
            continue;
        const QByteArray value = line.mid(5);
        const QByteArray bytes = writtenBare(value) ? value : QByteArray::fromPercentEncoding(value);
        // No path holds a NUL: the system would act on a shorter one.
        if (bytes.isEmpty() || bytes.contains('\0'))
            return QString();
        return decodeFileName(bytes);
    }
    return QString();
}

QStringList trashFilesFolders()
{
    QStringList folders;
    const QString home = homeTrash() + QStringLiteral("/files");
    if (QFileInfo(home).isDir())
        folders << home;
    const QString uid = QString::number(::getuid());
    for (const QString& root : volumeRoots()) {
        const QString base = root == QLatin1String("/") ? QString() : root;
        for (const QString& dir : {base + QStringLiteral("/.Trash/") + uid + QStringLiteral("/files"),
                                   base + QStringLiteral("/.Trash-") + uid + QStringLiteral("/files")}) {
            if (QFileInfo(dir).isDir())
                folders << dir;
        }
    }
    return folders;
}

std::optional<bool> trashIsEmpty()
{
    const std::optional<bool> home = folderEmpty(homeTrash() + QStringLiteral("/files"));
    if (!home)
        return std::nullopt;
    if (!*home)
        return false;
    const QStringList folders = trashFilesFolders();
    for (const QString& folder : folders) {
        const std::optional<bool> empty = folderEmpty(folder);
        if (!empty)
            return std::nullopt;
        if (!*empty)
            return false;
    }
    return true;
}

bool openTrash(QString* error, QObject* context, OpenReport report)
{
    // The file manager that shows items and their properties shows the
    // trash too.
    if (showTrashInFileManager(context, report))
        return true;
    if (openInDesktop(QUrl(QString::fromLatin1(kTrashUrl)), nullptr, context, std::move(report)))
        return true;
    if (error)
        *error = QString::fromLatin1(kTrashUrl);
    return false;
}

QString recycleBinName()
{
    return QCoreApplication::translate("qv::platform", "Papelera");
}

}  // namespace qv::platform
