#include "platform/recyclebin.h"

#include <QCoreApplication>
#include <QDesktopServices>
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

}  // namespace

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

bool openTrash(QString* error)
{
    if (QDesktopServices::openUrl(QUrl(QString::fromLatin1(kTrashUrl))))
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
