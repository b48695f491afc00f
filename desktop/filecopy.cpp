// Copy and move of one item (file, link or folder tree) for the transfer.
#include "desktop/fileops.h"
#include "desktop/pathcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace qv {

namespace {

const qint64 kBufferBytes = 1 << 20;
#ifdef Q_OS_LINUX
const size_t kKernelChunk = size_t(1) << 30;
#endif

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

bool isRealFolder(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

// A new link at `target` with the same (possibly relative) contents.
bool copyLink(const QString& source, const QString& target)
{
#ifdef Q_OS_UNIX
    char buffer[PATH_MAX + 1];
    const ssize_t length =
        ::readlink(QFile::encodeName(source).constData(), buffer, sizeof(buffer) - 1);
    if (length < 0 || length >= ssize_t(sizeof(buffer) - 1))
        return false;
    buffer[length] = '\0';
    return ::symlink(buffer, QFile::encodeName(target).constData()) == 0;
#else
    return QFile::link(QFileInfo(source).symLinkTarget(), target);
#endif
}

// Renames without ever replacing what is at `to`, and without Qt's
// copy-and-delete fallback, which would turn a link into a file.
bool renameEntry(const QString& from, const QString& to)
{
#ifdef Q_OS_UNIX
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
#if defined(Q_OS_LINUX) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    if (pathcheck::entryExists(to))
        return false;
    return ::rename(f.constData(), t.constData()) == 0;
#else
    return QDir().rename(from, to);
#endif
}

// The bytes of `in` into `out`: inside the kernel where the file systems
// allow it, else through a buffer.
bool copyBytes(QFile& in, QFile& out, QString* error)
{
#ifdef Q_OS_LINUX
    qint64 copied = 0;
    for (;;) {
        const ssize_t n =
            ::copy_file_range(in.handle(), nullptr, out.handle(), nullptr, kKernelChunk, 0);
        if (n > 0) {
            copied += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (copied == 0)
            break;  // not offered here (or a file that only reads): use the buffer
        if (n == 0)
            return true;
        setError(error, qt_error_string(errno));
        return false;
    }
#endif
    QByteArray buffer(kBufferBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0) {
            setError(error, in.errorString());
            return false;
        }
        if (n == 0)
            return true;
        if (out.write(buffer.constData(), n) != n) {
            setError(error, out.errorString());
            return false;
        }
    }
}

// A regular file into a new file; what is at `target` is never replaced and
// a failed copy leaves nothing behind.
bool copyFile(const QString& source, const QString& target, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        setError(error, in.errorString());
        return false;
    }
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        setError(error, out.errorString());
        return false;
    }
    bool ok = copyBytes(in, out, error);
    out.close();
    if (ok && out.error() != QFileDevice::NoError) {
        setError(error, out.errorString());
        ok = false;
    }
    if (!ok) {
        out.remove();
        return false;
    }
    out.setPermissions(in.permissions());
    return true;
}

bool copyTree(const QFileInfo& info, const QString& target, QString* error)
{
    const QString source = info.absoluteFilePath();
    if (info.isSymLink()) {
        if (!copyLink(source, target)) {
            setError(error, FileOps::tr("No se pudo crear el enlace «%1».").arg(target));
            return false;
        }
        return true;
    }
    if (info.exists() && !info.isFile() && !info.isDir()) {
        // Opening a pipe or a device would block or never end.
        setError(error, FileOps::tr("«%1» es un archivo especial (tubería, socket o "
                                    "dispositivo) y no se puede copiar.")
                            .arg(source));
        return false;
    }
    if (!info.isDir())
        return copyFile(source, target, error);
    if (!QDir().mkpath(target)) {
        setError(error, FileOps::tr("No se pudo crear la carpeta «%1».").arg(target));
        return false;
    }
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        if (!copyTree(entry, target + QLatin1Char('/') + entry.fileName(), error))
            return false;
    }
    QFile::setPermissions(target, info.permissions());
    return true;
}

// Puts what was copied to `target` on disk before its source is deleted.
void syncFileSystemOf(const QString& target)
{
#if defined(Q_OS_LINUX)
    const int fd = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
#elif defined(Q_OS_UNIX)
    ::sync();
#endif
}

}  // namespace

bool FileOps::copyRecursively(const QString& source, const QString& target, QString* error)
{
    const QFileInfo info(source);
    if (isRealFolder(info)
        && pathcheck::isSameOrInside(pathcheck::resolvedPath(target), info.canonicalFilePath())) {
        setError(error, tr("No se puede llevar una carpeta dentro de sí misma: %1")
                            .arg(info.fileName()));
        return false;
    }
    return copyTree(info, target, error);
}

bool FileOps::moveOne(const QString& source, const QString& target, QString* error)
{
    const QFileInfo info(source);
    if (renameEntry(info.absoluteFilePath(), QFileInfo(target).absoluteFilePath()))
        return true;
    if (!copyRecursively(source, target, error))
        return false;  // the source stays whole
    syncFileSystemOf(target);
    const bool removed =
        isRealFolder(info) ? QDir(source).removeRecursively() : QFile::remove(source);
    if (!removed) {
        setError(error, tr("Se copió «%1», pero no se pudo borrar el original.").arg(source));
        return false;
    }
    return true;
}

}  // namespace qv
