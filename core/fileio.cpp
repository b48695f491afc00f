#include "core/fileio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::fileio {

namespace {

QString cannotWrite(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("qv::fileio", "no se pudo escribir %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

bool writeAtomically(const QString& path, const QByteArray& data, QString* error)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails only when the commit flushes
    // it goes unreported by some Qt versions, and the commit then succeeds
    // with the file cut short or empty.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = cannotWrite(path, file.errorString());
        return false;
    }
    // A short write is retried: the next attempt gives the system's reason.
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0 || file.error() != QFileDevice::NoError) {
            if (error)
                *error = cannotWrite(path, file.errorString());
            file.cancelWriting();
            return false;  // the destructor removes the temporary file
        }
        done += n;
    }
    if (!file.commit()) {
        if (error)
            *error = cannotWrite(path, file.errorString());
        return false;
    }
    return true;
}

ReadResult readRegular(const QString& path, qint64 maxSize, QByteArray* data, QString* error)
{
    data->clear();
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int e = errno;
        if (error)
            *error = qt_error_string(e);
        return e == ENOENT || e == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    struct ::stat st {};
    if (::fstat(fd, &st) != 0) {
        if (error)
            *error = qt_error_string(errno);
        ::close(fd);
        return ReadResult::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        if (error)
            *error = QCoreApplication::translate("qv::fileio", "%1 no es un archivo normal")
                         .arg(QDir::toNativeSeparators(path));
        ::close(fd);
        return ReadResult::NotRegular;
    }
    if (st.st_size > maxSize) {
        ::close(fd);
        return ReadResult::TooLarge;
    }

    // The file may grow while it is read: read one byte past the cap at most.
    QByteArray buffer;
    buffer.resize(qsizetype(std::min<qint64>(st.st_size, maxSize) + 1));
    qint64 got = 0;
    for (;;) {
        if (got == buffer.size()) {
            if (got > maxSize)
                break;
            buffer.resize(qsizetype(std::min<qint64>(maxSize + 1, got * 2)));
        }
        const ssize_t n = ::read(fd, buffer.data() + got, size_t(buffer.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (error)
                *error = qt_error_string(errno);
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > maxSize)
        return ReadResult::TooLarge;
    buffer.truncate(qsizetype(got));
    *data = std::move(buffer);
    return ReadResult::Ok;
}

}  // namespace qv::fileio
