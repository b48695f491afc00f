#include "core/fileio.h"

#include "platform/filenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>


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
    int err = 0;
    const ReadResult result = platform::readRegularFileInto(
        platform::nativePath(path), std::size_t(qMax<qint64>(maxSize, 0)), data, &err);
    if (result == ReadResult::Ok)
        return result;
    if (result == ReadResult::NotRegular && error)
        *error = QCoreApplication::translate("qv::fileio", "%1 no es un archivo normal")
                     .arg(QDir::toNativeSeparators(path));
    else if (result != ReadResult::TooLarge && error)
        *error = QCoreApplication::translate("qv::fileio", "no se pudo leer %1: %2")
                     .arg(QDir::toNativeSeparators(path), qt_error_string(err));
    return result;
}

}  // namespace qv::fileio
