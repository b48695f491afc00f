#include "platform/regularfile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::platform {

namespace {

void fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

}  // namespace

bool isRegularFile(const QString& path)
{
    struct stat st {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0
        && S_ISREG(st.st_mode);
}

bool openRegularFile(QFile& file, const QString& path, QString* error)
{
    if (file.isOpen()) {
        fail(error, QStringLiteral("%1: already open").arg(path));
        return false;
    }
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (path.isEmpty() || ::stat(native.constData(), &st) != 0) {
        fail(error, QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        fail(error, QStringLiteral("%1: not a regular file").arg(path));
        return false;
    }
    // Non-blocking, so that a FIFO put in its place after the check cannot
    // hold the open; the descriptor is checked again below.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        fail(error, QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(error, QStringLiteral("%1: not a regular file").arg(path));
        return false;
    }
    // Reads of a regular file do not block; clear the flag anyway so the
    // descriptor behaves like any other.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // The file owns the descriptor from here, also when this fails.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, QString* error)
{
    QFile file;
    if (!openRegularFile(file, path, error))
        return std::nullopt;
    const qint64 size = file.size();
    if (size < 0 || size > maxBytes) {
        fail(error, QStringLiteral("%1: larger than %2 bytes").arg(path).arg(maxBytes));
        return std::nullopt;
    }
    // Read one byte past the cap: a file that grew after the check is
    // refused rather than cut.
    QByteArray data = file.read(maxBytes + 1);
    if (data.size() > maxBytes) {
        fail(error, QStringLiteral("%1: larger than %2 bytes").arg(path).arg(maxBytes));
        return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) {
        fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return data;
}

}  // namespace qv::platform
