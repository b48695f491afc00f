#include "core/fileio.h"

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

AtomicFile::AtomicFile(const QString& path) : m_path(path), m_file(path) {}

bool AtomicFile::open(QString* error)
{
    // Unbuffered: a buffered write that fails only when the commit flushes
    // it goes unreported by some Qt versions, and the commit then succeeds
    // with the file cut short or empty.
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    if (error)
        *error = cannotWrite(m_path, m_file.errorString());
    return false;
}

bool AtomicFile::write(const char* data, qint64 size)
{
    if (m_writeFailed)
        return false;
    // A short write is retried: the next attempt gives the system's reason.
    qint64 done = 0;
    while (done < size) {
        const qint64 n = m_file.write(data + done, size - done);
        if (n <= 0 || m_file.error() != QFileDevice::NoError) {
            m_writeFailed = true;
            m_writeError = m_file.errorString();
            m_file.cancelWriting();
            return false;
        }
        done += n;
    }
    return true;
}

bool AtomicFile::commit(QString* error)
{
    if (m_writeFailed) {
        if (error)
            *error = cannotWrite(m_path, m_writeError);
        return false;  // the save file's destructor removes the temporary file
    }
    if (!m_file.commit()) {
        if (error)
            *error = cannotWrite(m_path, m_file.errorString());
        return false;
    }
    return true;
}

void AtomicFile::cancel()
{
    m_file.cancelWriting();
}

bool writeAtomically(const QString& path, const QByteArray& data, QString* error)
{
    AtomicFile file(path);
    if (!file.open(error))
        return false;
    file.write(data.constData(), data.size());
    return file.commit(error);
}

ReadResult readRegular(const QString& path, qint64 maxSize, QByteArray* data, QString* error)
{
    int err = 0;
    const ReadResult result = platform::readRegularFileInto(
        QFile::encodeName(path).toStdString(), std::size_t(qMax<qint64>(maxSize, 0)), data, &err);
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
