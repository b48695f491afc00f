// The single-item operations and the free-name rule.
#include "desktop/fileops.h"
#include "desktop/pathcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace qv {

namespace {

using pathcheck::entryExists;

// Both paths name the same directory entry's file (not following links):
// true for two spellings of one name on a case-insensitive file system.
bool sameFile(const QString& a, const QString& b)
{
#ifdef Q_OS_UNIX
    struct stat sa, sb;
    if (::lstat(QFile::encodeName(a).constData(), &sa) != 0
        || ::lstat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#else
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca.compare(QFileInfo(b).canonicalFilePath(), Qt::CaseInsensitive) == 0;
#endif
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

}  // namespace

bool FileOps::isValidName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool FileOps::rename(const QString& folder, const QString& oldName, const QString& newName,
                     QString* error)
{
    if (!isValidName(newName)) {
        setError(error, tr("El nombre «%1» no es válido.").arg(newName));
        return false;
    }
    if (newName == oldName)
        return true;
    QDir dir(folder);
    const QString to = dir.filePath(newName);
    if (entryExists(to)) {
        // Only another spelling of the same file may "exist" already.
        const bool caseOnly = newName.compare(oldName, Qt::CaseInsensitive) == 0;
        if (!caseOnly || !sameFile(dir.filePath(oldName), to)) {
            setError(error, tr("Ya existe un elemento llamado «%1».").arg(newName));
            return false;
        }
    }
    if (!dir.rename(oldName, newName)) {
        setError(error, tr("No se pudo renombrar «%1».").arg(oldName));
        return false;
    }
    return true;
}

QString FileOps::freeName(const QString& folder, const QString& name, const QSet<QString>& taken)
{
    const QDir dir(folder);
    const auto isTaken = [&](const QString& candidate) {
        return taken.contains(candidate) || entryExists(dir.filePath(candidate));
    };
    if (!isTaken(name))
        return name;
    QString base = name;
    QString suffix;
    const int dot = name.indexOf(QLatin1Char('.'), 1);
    if (dot > 0 && !QFileInfo(dir.filePath(name)).isDir()) {
        base = name.left(dot);
        suffix = name.mid(dot);
    }
    for (qint64 n = 2;; ++n) {
        // One multi-argument arg(): a "%1" inside the name stays as it is.
        const QString candidate =
            QStringLiteral("%1 (%2)%3").arg(base, QString::number(n), suffix);
        if (!isTaken(candidate))
            return candidate;
    }
}

QString FileOps::uniqueName(const QString& folder, const QString& name)
{
    return freeName(folder, name, {});
}

QString FileOps::createFolder(const QString& folder, const QString& wanted, QString* error)
{
    const QString name = uniqueName(folder, wanted);
    if (!QDir(folder).mkdir(name)) {
        setError(error, tr("No se pudo crear la carpeta «%1».").arg(name));
        return QString();
    }
    return name;
}

QStringList FileOps::removePermanently(const QStringList& paths, QString* error)
{
    QStringList failed;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        const bool ok = info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively()
                                                          : QFile::remove(path);
        if (!ok)
            failed << info.fileName();
    }
    if (!failed.isEmpty())
        setError(error, tr("No se pudo eliminar: %1").arg(failed.join(QLatin1String(", "))));
    return failed;
}

QStringList FileOps::trash(const QStringList& paths, QString* error)
{
    QStringList failed;
    for (const QString& path : paths) {
        if (!QFile::moveToTrash(path))
            failed << QFileInfo(path).fileName();
    }
    if (!failed.isEmpty())
        setError(error,
                 tr("No se pudo enviar a la papelera: %1").arg(failed.join(QLatin1String(", "))));
    return failed;
}

}  // namespace qv
