// Copy and move of one item (file, link or folder tree) for the transfer.
#include "desktop/fileops.h"
#include "core/bidi.h"
#include "desktop/pathcheck.h"
#include "desktop/logging.h"
#include "platform/base/fileio.h"
#include "platform/filenames.h"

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

using platform::EntryKind;
using platform::nativePath;

// By the entry's real bytes: Qt cannot reach a name that is not UTF-8.
EntryKind kindOf(const QString& path)
{
    return platform::entryKind(nativePath(path));
}

QString parentOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

// The nearest folder above `path` that exists: the copy makes the missing
// ones inside it, on its file system.
QString existingAncestorOf(const QString& path)
{
    QString folder = parentOf(path);
    for (int depth = 0; depth < 4096 && kindOf(folder) == EntryKind::Missing; ++depth) {
        const QString up = parentOf(folder);
        if (up == folder)
            break;
        folder = up;
    }
    return folder;
}

QString copyFailed(const QString& path, const QString& reason)
{
    return FileOps::tr("No se pudo copiar «%1»: %2").arg(isolated(platform::shownFileName(path)), reason);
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
    const QString relative = platform::decodeFileName(QByteArray::fromStdString(text));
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
        return nativePath(QDir(folder).relativeFilePath(pointed));
    }
    if (treeRoot.isEmpty()) {
        const QString fromCopy = QDir::cleanPath(pathcheck::resolvedPath(parentOf(target))
                                                 + QLatin1Char('/') + relative);
        if (fromCopy == pointed)
            return text;
    }
    return nativePath(pointed);
}

bool copyLink(const QString& source, const QString& target, const QString& treeRoot,
              QString* error)
{
    const std::optional<std::string> text = platform::readLinkText(nativePath(source));
    if (!text
        || !platform::makeLink(linkTextFor(*text, source, target, treeRoot), nativePath(target))) {
        setError(error, FileOps::tr("No se pudo crear el enlace «%1».").arg(isolated(platform::shownFileName(target))));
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
    const int fd = platform::openRegularFile(nativePath(source), &status, &err);
    QFile in;
    if (fd < 0 || !in.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        setError(error, copyFailed(source, fd < 0 ? qt_error_string(err) : in.errorString()));
        return false;
    }
    const int out = platform::createNewFile(nativePath(target), &err);
    if (out < 0) {
        setError(error, copyFailed(source, qt_error_string(err)));
        return false;
    }
    bool ok = platform::copyFileData(in.handle(), out, &err);
    if (ok) {
        // Without set-id bits, as a copy by another hand would be.
        const std::optional<unsigned> mode = platform::fileMode(in.handle());
        ok = mode && platform::setFileMode(out, *mode & 0777, &err);
        if (!mode)
            err = EBADF;
    }
    // Some file systems report a failed write only when the file is closed.
    int closeErr = 0;
    if (!platform::closeWrittenFile(out, &closeErr) && ok) {
        err = closeErr;
        ok = false;
    }
    if (!ok) {
        setError(error, copyFailed(source, qt_error_string(err)));
        platform::removeTree(nativePath(target));
        return false;
    }
    return true;
}

// `*madeFolder`, when given, tells whether `target` was made as a folder:
// whatever then failed inside it, the folder and what came into it are this
// copy's own.
bool copyTree(const QString& source, const QString& target, const QString& treeRoot, QString* error,
              bool* madeFolder = nullptr)
{
    const EntryKind kind = kindOf(source);
    if (kind == EntryKind::Link)
        return copyLink(source, target, treeRoot, error);
    if (kind == EntryKind::Special) {
        // Opening a pipe or a device would block or never end.
        setError(error, FileOps::tr("«%1» es un archivo especial (tubería, socket o "
                                    "dispositivo) y no se puede copiar.")
                            .arg(isolated(platform::shownFileName(source))));
        return false;
    }
    if (kind != EntryKind::Folder)
        return copyFile(source, target, error);
    // A folder that cannot be read to its end is no folder copied.
    std::vector<std::string> names;
    int err = 0;
    if (!platform::listFolder(nativePath(source), &names, &err)) {
        setError(error, FileOps::tr("No se pudo leer la carpeta «%1»: %2")
                            .arg(isolated(platform::shownFileName(source)), qt_error_string(err)));
        return false;
    }
    // The missing parents, then the folder itself: never into one that exists.
    const QString parent = parentOf(target);
    const bool parentMissing = kindOf(parent) == EntryKind::Missing;
    if ((parentMissing && (platform::hasRawBytes(parent) || !QDir().mkpath(parent)))
        || !platform::makeFolder(nativePath(target))) {
        setError(error, FileOps::tr("No se pudo crear la carpeta «%1».").arg(isolated(platform::shownFileName(target))));
        return false;
    }
    if (madeFolder)
        *madeFolder = true;
    const QString root = treeRoot.isEmpty() ? pathcheck::resolvedPath(source) : treeRoot;
    for (const std::string& name : names) {
        const QString entryName = platform::decodeFileName(QByteArray::fromStdString(name));
        if (!copyTree(source + QLatin1Char('/') + entryName, target + QLatin1Char('/') + entryName,
                      root, error))
            return false;
    }
    platform::copyPermissions(nativePath(source), nativePath(target));
    return true;
}

bool refuseRelative(const QString& path, QString* error)
{
    setError(error, FileOps::tr("«%1» no es una ruta absoluta.").arg(isolated(platform::shownFileName(path))));
    return false;
}

// copyRecursively on normalised paths; `madeFolder` as for copyTree.
bool copyNormalised(const QString& source, const QString& target, QString* error, bool* madeFolder)
{
    if (kindOf(source) == EntryKind::Folder
        && pathcheck::isSameOrInside(pathcheck::resolvedPath(target),
                                     pathcheck::resolvedPath(source))) {
        setError(error, FileOps::tr("No se puede llevar una carpeta dentro de sí misma: %1")
                            .arg(isolated(platform::shownFileName(QFileInfo(source).fileName()))));
        return false;
    }
    return copyTree(source, target, QString(), error, madeFolder);
}

}  // namespace

bool FileOps::copyRecursively(const QString& sourcePath, const QString& targetPath,
                              QString* error)
{
    const QString source = pathcheck::normalisedPath(sourcePath);
    const QString target = pathcheck::normalisedPath(targetPath);
    if (source.isEmpty() || target.isEmpty())
        return refuseRelative(source.isEmpty() ? sourcePath : targetPath, error);
    return copyNormalised(source, target, error, nullptr);
}

bool FileOps::moveOne(const QString& sourcePath, const QString& targetPath, QString* error)
{
    const QString source = pathcheck::normalisedPath(sourcePath);
    const QString target = pathcheck::normalisedPath(targetPath);
    if (source.isEmpty() || target.isEmpty())
        return refuseRelative(source.isEmpty() ? sourcePath : targetPath, error);
    const EntryKind kind = kindOf(source);
    // A link whose text would lead elsewhere from its new folder is made
    // anew there (pointing where it did) rather than renamed.
    bool copied = false;
    if (kind == EntryKind::Link) {
        const std::optional<std::string> text = platform::readLinkText(nativePath(source));
        if (text && linkTextFor(*text, source, target, QString()) != *text) {
            if (!copyLink(source, target, QString(), error))
                return false;
            copied = true;
        }
    }
    if (!copied) {
        int err = 0;
        if (platform::renameNoReplace(nativePath(source), nativePath(target), &err))
            return true;
        if (err == EEXIST) {
            setError(error, copyFailed(source, qt_error_string(err)));
            return false;
        }
        // Another file system (or a rename refused): copy whole, then delete.
        bool madeFolder = false;
        // The source goes only once the copy is known to be on disk. The
        // check is opened before the copy's first write: the kernel tells
        // it only of write-backs that failed after it was opened.
        platform::WriteBackCheck onDisk(nativePath(existingAncestorOf(target)));
        bool copiedWhole = copyNormalised(source, target, error, &madeFolder);
        if (copiedWhole && !onDisk.flush(&err)) {
            setError(error, copyFailed(source, qt_error_string(err)));
            copiedWhole = false;
            madeFolder = true;  // the copy is this move's own, whatever it is
        }
        if (!copiedWhole) {
            // The source stays whole, and nothing of the failed copy stays
            // in the destination.
            if (madeFolder && !platform::removeTree(nativePath(target), &err))
                qCWarning(lcDesktop, "Could not remove the partial copy %s: %s",
                          qPrintable(target), qPrintable(qt_error_string(err)));
            return false;
        }
    }
    int err = 0;
    if (!platform::removeTree(nativePath(source), &err)) {
        setError(error, tr("Se copió «%1», pero no se pudo borrar el original.").arg(isolated(platform::shownFileName(source))));
        return false;
    }
    return true;
}

}  // namespace qv
