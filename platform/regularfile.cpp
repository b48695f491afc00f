/*
 * Wraps the descriptor-level regular-file helpers for Qt callers. Paths are encoded to their
 * file-system bytes, and a ReadStatus and errno from a helper become a message through fail. The
 * result comes back as an opened QFile or as a QByteArray.
 */
#include "platform/regularfile.h"

#include "platform/base/fileio.h"
#include "platform/filenames.h"

#include <cerrno>
#include <string>

#include <sys/stat.h>

namespace qv::platform {

namespace {

void fail(QString* error, const QString& path, ReadStatus status, int err)
{
    // A null error pointer makes every failure silent; the caller still gets the false or nullopt.
    if (!error)
        return;
    switch (status) {
    case ReadStatus::NotRegular:
        *error = QStringLiteral("%1: not a regular file").arg(path);
        break;
    case ReadStatus::TooLarge:
        *error = QStringLiteral("%1: too large").arg(path);
        break;
    default:
        *error = QStringLiteral("%1: %2").arg(path, qt_error_string(err));
        break;
    }
}

}  // namespace

bool isRegularFile(const QString& path)
{
    struct stat st {};
    // An empty path fails without a system call; stat follows links, so a link to a regular file
    // counts.
    return !path.isEmpty() && ::stat(encodeFileName(path).constData(), &st) == 0
        && S_ISREG(st.st_mode);
}

bool openRegularFile(QFile& file, const QString& path, QString* error)
{
    // An already open QFile is refused with EBUSY rather than reopened.
    if (file.isOpen()) {
        fail(error, path, ReadStatus::Failed, EBUSY);
        return false;
    }
    ReadStatus status;
    int err = 0;
    const int fd = openRegularFile(encodeFileName(path).toStdString(), &status, &err);
    if (fd < 0) {
        fail(error, path, status, err);
        return false;
    }
    // The file owns the descriptor from here, also when this fails.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, QString* error)
{
    QByteArray data;
    int err = 0;
    const ReadStatus status = readRegularFileInto(encodeFileName(path).toStdString(),
                                                  std::size_t(qMax<qint64>(maxBytes, 0)), &data, &err);
    if (status != ReadStatus::Ok) {
        fail(error, path, status, err);
        return std::nullopt;
    }
    return data;
}

}  // namespace qv::platform
