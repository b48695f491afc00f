/*
 * Adapts the platform layer's whole-file writer and regular-file reader to Qt paths and translated
 * error texts. Each path is turned into native form with platform::nativePath just before the
 * platform call, and a status that is not Ok is turned into a message only when the caller passed
 * an error pointer. AtomicFile keeps the target path, used only for messages, beside a
 * platform::WholeFileWriter; the caller opens it, writes any number of pieces, then commits or
 * cancels. writeAtomically is that sequence for a single buffer.
 */
#include "core/fileio.h"

#include "platform/filenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace qv::fileio {

namespace {

// The path is shown with native separators. The reason is qt_error_string of the code the platform
// call left in its err argument.
QString cannotWrite(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("qv::fileio", "no se pudo escribir %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString notRegular(const QString& path)
{
    return QCoreApplication::translate("qv::fileio", "%1 no es un archivo normal")
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace

AtomicFile::AtomicFile(const QString& path) : m_path(path) {}

bool AtomicFile::open(QString* error)
{
    int err = 0;
    // err stays 0 unless the platform call sets it.
    const platform::WriteStatus status = m_file.begin(platform::nativePath(m_path), &err);
    if (status == platform::WriteStatus::Ok)
        return true;
    // NotRegular gets its own text with no system reason; any other failed status gets cannotWrite
    // with the system's reason.
    if (error) {
        *error = status == platform::WriteStatus::NotRegular ? notRegular(m_path)
                                                             : cannotWrite(m_path, qt_error_string(err));
    }
    return false;
}

bool AtomicFile::write(const char* data, qint64 size)
{
    // A negative size is refused without calling the writer, so the cast to size_t only ever sees
    // a non-negative value.
    return size >= 0 && m_file.write(data, std::size_t(size));
}

bool AtomicFile::commit(QString* error)
{
    int err = 0;
    const platform::WriteStatus status = m_file.commit(&err);
    if (status == platform::WriteStatus::Ok)
        return true;
    if (error) {
        *error = status == platform::WriteStatus::NotRegular ? notRegular(m_path)
                                                             : cannotWrite(m_path, qt_error_string(err));
    }
    return false;
}

void AtomicFile::cancel()
{
    m_file.cancel();
}

bool writeAtomically(const QString& path, const QByteArray& data, QString* error)
{
    AtomicFile file(path);
    if (!file.open(error))
        return false;
    // The result is not checked here: a failed write is reported by commit.
    file.write(data.constData(), data.size());
    return file.commit(error);
}

void removeLeftovers(const QString& folder, const QStringList& formerTargets)
{
    // An empty folder makes no platform call at all.
    if (folder.isEmpty())
        return;
    std::vector<std::string> names;
    for (const QString& name : formerTargets)
        names.push_back(platform::nativePath(name));
    platform::removeLeftoverTemporaries(platform::nativePath(folder), names);
}

ReadResult readRegular(const QString& path, qint64 maxSize, QByteArray* data, QString* error)
{
    int err = 0;
    // qMax turns a negative cap into 0 before the unsigned cast; without it, -1 would become the
    // largest size_t and lift the cap.
    const ReadResult result = platform::readRegularFileInto(
        platform::nativePath(path), std::size_t(qMax<qint64>(maxSize, 0)), data, &err);
    if (result == ReadResult::Ok)
        return result;
    // TooLarge leaves *error untouched; Missing and Failed both get the "could not read" text with
    // the system's reason.
    if (result == ReadResult::NotRegular && error)
        *error = notRegular(path);
    else if (result != ReadResult::TooLarge && error)
        *error = QCoreApplication::translate("qv::fileio", "no se pudo leer %1: %2")
                     .arg(QDir::toNativeSeparators(path), qt_error_string(err));
    return result;
}

}  // namespace qv::fileio
