#include "platform/recyclebin.h"

#include "platform/base/fileio.h"
#include "platform/logging.h"
#include "platform/opener.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace qv::platform {

namespace {

const char kTrashUrl[] = "trash:///";
constexpr int kMaxMounts = 4096;
constexpr qint64 kMaxInfoBytes = 64 * 1024;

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
    return QFile::decodeName(out);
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
    const bool haveHome = ::stat(QFile::encodeName(QFileInfo(homeTrash()).absolutePath()).constData(), &home) == 0;
    int count = 0;
    while (!mounts.atEnd() && ++count <= kMaxMounts) {
        const QList<QByteArray> fields = mounts.readLine(16 * 1024).split(' ');
        if (fields.size() < 3 || !fields[0].startsWith("/dev/"))
            continue;
        const QString root = unescapeMount(fields[1]);
        struct stat st;
        if (::stat(QFile::encodeName(root).constData(), &st) != 0)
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

// The restore record of an item now at `inTrash` ("<trash>/files/<name>")
// holds its header, its original path and its deletion date.
bool restoreRecordWhole(const QString& inTrash, QString* infoPath)
{
    const QFileInfo item(inTrash);
    const QString trashRoot = QFileInfo(item.absolutePath()).absolutePath();
    *infoPath = trashRoot + QStringLiteral("/info/") + item.fileName()
        + QStringLiteral(".trashinfo");
    const QFileInfo info(*infoPath);
    if (!info.isFile() || info.isSymLink() || info.size() > kMaxInfoBytes)
        return false;
    QFile file(*infoPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.read(kMaxInfoBytes);
    return text.startsWith("[Trash Info]\n") && text.contains("\nPath=")
        && text.contains("\nDeletionDate=") && text.endsWith('\n');
}

}  // namespace

bool moveToTrash(const QString& path, QString* reason)
{
    QFile file(path);
    if (!file.moveToTrash()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    const QString inTrash = file.fileName();
    QString infoPath;
    if (restoreRecordWhole(inTrash, &infoPath))
        return true;
    // Without its record the item could never be restored: take it back.
    QFile::remove(infoPath);
    int err = 0;
    if (!renameNoReplace(QFile::encodeName(inTrash).toStdString(),
                         QFile::encodeName(path).toStdString(), &err)) {
        qCWarning(lcPlatform, "Trash: %s lacks its restore record and could not be put back: %s",
                  qPrintable(inTrash), qPrintable(qt_error_string(err)));
    }
    if (reason)
        *reason = QCoreApplication::translate("qv::platform",
                                              "No se pudo escribir el registro para restaurarlo.");
    return false;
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
