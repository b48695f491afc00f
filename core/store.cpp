#include "core/store.h"

#include "core/logging.h"
#include "core/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace qv {

namespace {

constexpr int kSaveDelayMs = 400;
// No configuration comes near this; a larger file is treated as damaged
// rather than read into memory whole.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
constexpr int kMaxAsideAttempts = 1000;

}  // namespace

Store::Store(const QString& path, QObject* parent) : QObject(parent), m_path(path)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kSaveDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &Store::saveLater);
}

Store::~Store()
{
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

bool Store::load(QString* error)
{
    QFile file(m_path);
    if (!file.exists()) {
        m_doc = Document();
        m_keepFile = false;
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        m_keepFile = true;
        return false;
    }

    QString reason;
    if (file.size() > kMaxFileSize) {
        reason = tr("el archivo es demasiado grande");
    } else {
        const QByteArray data = file.readAll();
        file.close();
        QJsonParseError parseError;
        const QJsonDocument json = QJsonDocument::fromJson(data, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            reason = parseError.errorString();
        } else if (!json.isObject()) {
            reason = tr("el contenido no es un objeto JSON");
        } else {
            QString docError;
            Document doc = Document::fromJson(json.object(), &docError);
            if (docError.isEmpty()) {
                m_doc = std::move(doc);
                m_keepFile = false;
                return true;
            }
            reason = docError;
        }
    }
    file.close();

    m_doc = Document();
    QString moveError;
    const QString aside = setAside(&moveError);
    m_keepFile = aside.isEmpty();
    if (error) {
        *error = aside.isEmpty()
            ? reason + QStringLiteral(" — ")
                + tr("no se pudo apartar el archivo (%1); se conserva sin cambios").arg(moveError)
            : reason + QStringLiteral(" \u2192 ") + aside;
    }
    return false;
}

QString Store::setAside(QString* error) const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = m_path + QStringLiteral(".danado-") + stamp;
    QString target = base;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        if (n > kMaxAsideAttempts) {
            if (error)
                *error = tr("no hay un nombre libre");
            return QString();
        }
        target = base + QLatin1Char('-') + QString::number(n);
    }
    QFile file(m_path);
    if (!file.rename(target)) {
        if (error)
            *error = file.errorString();
        return QString();
    }
    return target;
}

bool Store::saveNow(QString* error)
{
    m_timer.stop();

    if (m_keepFile) {
        // The file there was never read: set it aside before writing, or
        // refuse rather than replace it with what we have.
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

    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.write(QJsonDocument(m_doc.toJson()).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void Store::scheduleSave()
{
    m_timer.start();
}

void Store::saveLater()
{
    QString error;
    if (!saveNow(&error))
        emit saveFailed(error);
}

}  // namespace qv
