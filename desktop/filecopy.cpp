// Copy and move of one item (file, link or folder tree) for the transfer.
#include "desktop/fileops.h"
#include "desktop/pathcheck.h"
#include "platform/base/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <string>
#include <vector>

namespace qv {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

std::string native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

bool isRealFolder(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

QString parentOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

QString copyFailed(const QString& path, const QString& reason)
{
    return FileOps::tr("No se pudo copiar «%1»: %2").arg(path, reason);
}

// The text for the copy at `target` of the link at `source`, so that the
// copy points where the original does. `treeRoot` is the resolved source
// folder being copied (empty for a link copied on its own): a relative link
// into that tree stays relative, so it points into the copy (rewritten when
// its text climbs out of the tree and back, which would lead to the
// original). Any other relative link keeps its text where that still
// resolves to the same place, else gets the absolute path of its target.
std::string linkTextFor(const std::string& text, const QString& source, const QString& target,
                        const QString& treeRoot)
{
    if (text.empty() || text.front() == '/')
        return text;
    const QString relative = QFile::decodeName(QByteArray::fromStdString(text));
    const QString folder = pathcheck::resolvedPath(parentOf(source));
    const QString pointed = QDir::cleanPath(folder + QLatin1Char('/') + relative);
    if (!treeRoot.isEmpty() && pathcheck::isSameOrInside(pointed, treeRoot)) {
        // Followed from a stand-in root, the text must stay below it.
        const QString standIn = QStringLiteral("/\x01");
        const QString from = QDir::cleanPath(standIn + QLatin1Char('/')
                                             + QDir(treeRoot).relativeFilePath(folder));
        if (pathcheck::isSameOrInside(QDir::cleanPath(from + QLatin1Char('/') + relative),
                                      standIn))
            return text;
        return native(QDir(folder).relativeFilePath(pointed));
    }
    if (treeRoot.isEmpty()) {
        const QString fromCopy = QDir::cleanPath(pathcheck::resolvedPath(parentOf(target))
                                                 + QLatin1Char('/') + relative);
        if (fromCopy == pointed)
            return text;
    }
    return native(pointed);
}

bool copyLink(const QString& source, const QString& target, const QString& treeRoot,
              QString* error)
{
    const std::optional<std::string> text = platform::readLinkText(native(source));
    if (!text
        || !platform::makeLink(linkTextFor(*text, source, target, treeRoot), native(target))) {
        setError(error, FileOps::tr("No se pudo crear el enlace «%1».").arg(target));
        return false;
    }
    return true;
}

// A regular file into a new file with the same permission bits. What is at
// `target` is never replaced, and a copy that fails part-way (a full disk)
// leaves nothing under the target's name.
bool copyFile(const QString& source, const QString& target, QString* error)
{
    // Opened only as a regular file: a FIFO put in its place after the
    // caller looked would block the copy.
    platform::ReadStatus status;
    int err = 0;
    const int fd = platform::openRegularFile(native(source), &status, &err);
    QFile in;
    if (fd < 0 || !in.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        setError(error, copyFailed(source, fd < 0 ? qt_error_string(err) : in.errorString()));
        return false;
    }
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        setError(error, copyFailed(source, out.errorString()));
        return false;
    }
    bool ok = platform::copyFileData(in.handle(), out.handle(), &err);
    if (ok) {
        // Without set-id bits, as a copy by another hand would be.
        const std::optional<unsigned> mode = platform::fileMode(in.handle());
        ok = mode && platform::setFileMode(out.handle(), *mode & 0777, &err);
        if (!mode)
            err = EBADF;
    }
    if (!ok) {
        setError(error, copyFailed(source, qt_error_string(err)));
        out.remove();
        return false;
    }
    return true;
}

bool copyTree(const QFileInfo& info, const QString& target, const QString& treeRoot,
              QString* error)
{
    const QString source = info.absoluteFilePath();
    if (info.isSymLink())
        return copyLink(source, target, treeRoot, error);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        // Opening a pipe or a device would block or never end.
        setError(error, FileOps::tr("«%1» es un archivo especial (tubería, socket o "
                                    "dispositivo) y no se puede copiar.")
                            .arg(source));
        return false;
    }
    if (!info.isDir())
        return copyFile(source, target, error);
    // A folder that cannot be read to its end is no folder copied.
    std::vector<std::string> names;
    int err = 0;
    if (!platform::listFolder(native(source), &names, &err)) {
        setError(error, FileOps::tr("No se pudo leer la carpeta «%1»: %2")
                            .arg(source, qt_error_string(err)));
        return false;
    }
    // The missing parents, then the folder itself: never into one that exists.
    if (!QDir().mkpath(parentOf(target)) || !QDir().mkdir(target)) {
        setError(error, FileOps::tr("No se pudo crear la carpeta «%1».").arg(target));
        return false;
    }
    const QString root = treeRoot.isEmpty() ? pathcheck::resolvedPath(source) : treeRoot;
    for (const std::string& name : names) {
        const QString entryName = QFile::decodeName(QByteArray::fromStdString(name));
        const QFileInfo entry(source + QLatin1Char('/') + entryName);
        if (!copyTree(entry, target + QLatin1Char('/') + entryName, root, error))
            return false;
    }
    QFile::setPermissions(target, info.permissions());
    return true;
}

bool refuseRelative(const QString& path, QString* error)
{
    setError(error, FileOps::tr("«%1» no es una ruta absoluta.").arg(path));
    return false;
}

}  // namespace

bool FileOps::copyRecursively(const QString& sourcePath, const QString& targetPath,
                              QString* error)
{
    const QString source = pathcheck::normalisedPath(sourcePath);
    const QString target = pathcheck::normalisedPath(targetPath);
    if (source.isEmpty() || target.isEmpty())
        return refuseRelative(source.isEmpty() ? sourcePath : targetPath, error);
    const QFileInfo info(source);
    if (isRealFolder(info)
        && pathcheck::isSameOrInside(pathcheck::resolvedPath(target), info.canonicalFilePath())) {
        setError(error, tr("No se puede llevar una carpeta dentro de sí misma: %1")
                            .arg(info.fileName()));
        return false;
    }
    return copyTree(info, target, QString(), error);
}

bool FileOps::moveOne(const QString& sourcePath, const QString& targetPath, QString* error)
{
    const QString source = pathcheck::normalisedPath(sourcePath);
    const QString target = pathcheck::normalisedPath(targetPath);
    if (source.isEmpty() || target.isEmpty())
        return refuseRelative(source.isEmpty() ? sourcePath : targetPath, error);
    const QFileInfo info(source);
    // A link whose text would lead elsewhere from its new folder is made
    // anew there (pointing where it did) rather than renamed.
    bool copied = false;
    if (info.isSymLink()) {
        const std::optional<std::string> text = platform::readLinkText(native(source));
        if (text && linkTextFor(*text, source, target, QString()) != *text) {
            if (!copyLink(source, target, QString(), error))
                return false;
            copied = true;
        }
    }
    if (!copied) {
        int err = 0;
        if (platform::renameNoReplace(native(source), native(target), &err))
            return true;
        if (err == EEXIST) {
            setError(error, copyFailed(source, qt_error_string(err)));
            return false;
        }
        // Another file system (or a rename refused): copy whole, then delete.
        if (!copyRecursively(source, target, error))
            return false;  // the source stays whole
        platform::syncFileSystemOf(native(parentOf(target)));
    }
    const bool removed =
        isRealFolder(info) ? QDir(source).removeRecursively() : QFile::remove(source);
    if (!removed) {
        setError(error, tr("Se copió «%1», pero no se pudo borrar el original.").arg(source));
        return false;
    }
    return true;
}

}  // namespace qv
