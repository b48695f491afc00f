/*
 * Holds the configuration document and moves it between memory and one JSON file. read classifies
 * a file without touching any store, adopt turns that reading into the live document and remembers
 * a translatable error, and load does both for the store's own path. A file that is damaged is
 * renamed aside, and one that could not be read or moved is flagged in m_keepFile so that saveNow
 * sets it aside before writing or refuses to write. Saves go through a single-shot timer or
 * saveNow, stream the text to an atomic file, and are cancelled when the text would exceed
 * kMaxFileSize.
 */
#include "core/store.h"

#include "core/documenttext.h"
#include "core/fileio.h"
#include "core/logging.h"
#include "core/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>

namespace qv {

namespace {

// Each scheduleSave restarts this delay, so a burst of changes is written once, 400 ms after the
// last one.
constexpr int kSaveDelayMs = 400;
// setAside tries the suffixes -2 to -1000 after the bare stamp, then gives up.
constexpr int kMaxAsideAttempts = 1000;

// The size of the document's saved text, counted as it is written: the
// text is never held.
qint64 savedSize(const Document& doc)
{
    // Each chunk is only counted and accepted, so the whole text is produced once just to learn
    // its exact length.
    qint64 size = 0;
    writeJsonText(doc, [&size](const char*, size_t n) {
        size += qint64(n);
        return true;
    });
    return size;
}

}  // namespace

Store::Store(const QString& path, QObject* parent) : QObject(parent), m_path(path)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kSaveDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &Store::saveLater);
}

Store::~Store()
{
    // Only a pending debounced save is written here; a failure can only be logged.
    if (!m_timer.isActive())
        return;
    QString error;
    if (!saveNow(&error))
        qCWarning(lcCore, "no se pudo guardar la configuración: %s", qUtf8Printable(error));
}

QString Store::defaultPath()
{
    return paths::configFile(QStringLiteral("brindlewick-qvx.json"));
}

QString Store::tooLargeText(qint64 bytes)
{
    // In the interface language's number format.
    const auto mib = [](qint64 n) { return QLocale().toString(double(n) / (1024 * 1024), 'f', 1); };
    // With 70 MiB to save, the text reads "70.0" against "64.0", each number in the interface
    // locale's format.
    return tr("La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.")
        .arg(mib(bytes), mib(kMaxFileSize));
}

bool Store::fitsLoadLimit(const Document& doc, QString* error)
{
    const qint64 size = savedSize(doc);
    if (size <= kMaxFileSize)
        return true;
    if (error)
        *error = tooLargeText(size);
    return false;
}

std::optional<Document> Store::loadable(Document doc, QString reason, QString* error)
{
    // Only an empty reason triggers the size check, which fills reason when the document is too
    // large; a given reason skips the check.
    if (reason.isEmpty())
        fitsLoadLimit(doc, &reason);
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return std::nullopt;
    }
    return doc;
}

Store::Reading Store::read(const QString& path)
{
    Reading reading;
    QByteArray data;
    QString readError;
    switch (fileio::readRegular(path, kMaxFileSize, &data, &readError)) {
    case fileio::ReadResult::Missing:
        // Missing is the default Reading: an empty document and no reason.
        return reading;
    case fileio::ReadResult::NotRegular:
    case fileio::ReadResult::Failed:
        reading.kind = Reading::Unreadable;
        // Reasons are kept as lambdas, so they are translated only when shown, in whatever
        // language is set by then.
        reading.reason = [readError] { return readError; };
        return reading;
    case fileio::ReadResult::TooLarge:
        reading.kind = Reading::Damaged;
        reading.reason = [] { return tr("el archivo es demasiado grande"); };
        return reading;
    case fileio::ReadResult::Ok:
        break;
    }
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(data, &parseError);
    // The raw bytes are freed as soon as they are parsed, which matters for files close to the 64
    // MiB limit.
    data.clear();
    // Damaged stays the kind unless Document::fromJson reports no error.
    reading.kind = Reading::Damaged;
    if (parseError.error != QJsonParseError::NoError) {
        reading.reason = [parseError] { return parseError.errorString(); };
    } else if (!json.isObject()) {
        reading.reason = [] { return tr("el contenido no es un objeto JSON"); };
    } else {
        QString docError;
        Document doc = Document::fromJson(json.object(), &docError);
        if (docError.isEmpty()) {
            reading.kind = Reading::Read;
            reading.doc = std::move(doc);
        } else {
            reading.reason = [docError] { return docError; };
        }
    }
    return reading;
}

bool Store::load(QString* error)
{
    return adopt(read(m_path), error);
}

bool Store::adopt(Reading reading, QString* error)
{
    // Cleared first, so a missing or read file leaves loadErrorText empty.
    m_loadError = nullptr;
    if (!reading.reason)
        reading.reason = [] { return QString(); };
    switch (reading.kind) {
    case Reading::Missing:
        m_doc = Document();
        m_keepFile = false;
        return true;
    case Reading::Read:
        m_doc = std::move(reading.doc);
        m_keepFile = false;
        return true;
    case Reading::Unreadable:
        // Left where it is; saveNow sets it aside before it writes.
        m_loadError = reading.reason;
        m_keepFile = true;
        break;
    case Reading::Damaged: {
        m_doc = Document();
        LateText moveError;
        const QString aside = setAside(&moveError);
        // Only a failed rename keeps the damaged file protected from the next save.
        m_keepFile = aside.isEmpty();
        const LateText reason = reading.reason;
        if (aside.isEmpty()) {
            m_loadError = [reason, moveError] {
                return reason() + QStringLiteral(" — ")
                    + tr("no se pudo apartar el archivo (%1); se conserva sin cambios").arg(moveError());
            };
        } else {
            m_loadError = [reason, aside] { return reason() + QStringLiteral(" \u2192 ") + aside; };
        }
        break;
    }
    }
    if (error)
        *error = loadErrorText();
    // Both Unreadable and Damaged return false.
    return false;
}

QString Store::loadErrorText() const
{
    return m_loadError ? m_loadError() : QString();
}

QString Store::setAside(LateText* error) const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = m_path + QStringLiteral(".danado-") + stamp;
    QString target = base;
    // A dangling symlink makes QFileInfo::exists false, so the name is also checked as a link
    // before it is used.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        if (n > kMaxAsideAttempts) {
            if (error)
                *error = [] { return tr("no hay un nombre libre"); };
            return QString();
        }
        target = base + QLatin1Char('-') + QString::number(n);
    }
    QFile file(m_path);
    // QFile::rename does not overwrite an existing target, which is why a free name is searched
    // for first.
    if (!file.rename(target)) {
        if (error)
            *error = [why = file.errorString()] { return why; };
        return QString();
    }
    return target;
}

bool Store::saveNow(QString* error)
{
    // Stopping the timer first keeps a pending debounced save from writing the same document
    // again.
    m_timer.stop();

    if (m_keepFile) {
        // The file there was never read: set it aside before writing, or
        // refuse rather than replace it with what we have. A document over
        // the limit is not written, so it moves nothing.
        const qint64 size = savedSize(m_doc);
        if (size > kMaxFileSize) {
            if (error)
                *error = tooLargeText(size);
            return false;
        }
        // The file has gone since the load, so there is nothing left to protect.
        if (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink()) {
            m_keepFile = false;
        } else if (setAside(nullptr).isEmpty()) {
            if (error) {
                *error = tr("el archivo %1 no se pudo leer ni apartar; no se sobrescribe")
                             .arg(QDir::toNativeSeparators(m_path));
            }
            return false;
        } else {
            m_keepFile = false;
        }
    }

    // A failure here shows up as an error from open.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // The text goes to the file as it is written, never whole in memory.
    fileio::AtomicFile file(m_path);
    if (!file.open(error))
        return false;
    qint64 size = 0;
    writeJsonText(m_doc, [&](const char* data, size_t n) {
        size += qint64(n);
        // Over the limit, the rest is only counted, for the message.
        return size > kMaxFileSize || file.write(data, qint64(n));
    });
    if (size > kMaxFileSize) {
        // The next start would set such a file aside: keep the one there.
        file.cancel();
        if (error)
            *error = tooLargeText(size);
        return false;
    }
    if (!file.commit(error))
        return false;
    // Emitted only after the commit succeeds.
    emit saved();
    return true;
}

void Store::scheduleSave()
{
    m_timer.start();
}

void Store::saveLater()
{
    QString error;
    // Only this debounced path emits saveFailed; direct callers of saveNow receive the error text
    // themselves.
    if (!saveNow(&error))
        emit saveFailed(error);
}

}  // namespace qv
