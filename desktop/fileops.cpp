// The single-item operations and the free-name rule.
#include "desktop/fileops.h"
#include "core/bidi.h"
#include "desktop/pathcheck.h"
#include "platform/base/fileio.h"
#include "platform/filenames.h"
#include "platform/recyclebin.h"

#include <QDir>
#include <QFileInfo>

#include <string>

namespace qv {

namespace {

using pathcheck::entryExists;
using pathcheck::normalisedPath;

using platform::nativePath;
using platform::shownFileName;

// Both paths name the same directory entry's file (not following links):
// true for two spellings of one name on a case-insensitive file system.
bool sameFile(const QString& a, const QString& b)
{
    return platform::sameEntry(nativePath(a), nativePath(b));
}

// The name under which a failed path is reported: its last component, or
// the path as given when it has none (a relative or root path).
QString shownName(const QString& given, const QString& normalised)
{
    const QString name = QFileInfo(normalised).fileName();
    return name.isEmpty() ? given : name;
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
        setError(error, tr("El nombre «%1» no es válido.").arg(isolated(shownFileName(newName))));
        return false;
    }
    if (newName == oldName)
        return true;
    const QString folderPath = normalisedPath(folder);
    if (folderPath.isEmpty() || !isValidName(oldName)) {
        setError(error, tr("No se pudo renombrar «%1».").arg(isolated(shownFileName(oldName))));
        return false;
    }
    QDir dir(folderPath);
    const QString from = dir.filePath(oldName);
    const QString to = dir.filePath(newName);
    bool otherSpelling = false;
    if (entryExists(to)) {
        // Only another spelling of the same file may "exist" already.
        const bool caseOnly = newName.compare(oldName, Qt::CaseInsensitive) == 0;
        otherSpelling = caseOnly && sameFile(from, to);
        if (!otherSpelling) {
            setError(error, tr("Ya existe un elemento llamado «%1».").arg(isolated(shownFileName(newName))));
            return false;
        }
    }
    // By the real bytes: a name that is not UTF-8 is out of Qt's reach.
    const bool renamed = otherSpelling
        ? platform::renameOver(nativePath(from), nativePath(to))
        : platform::renameNoReplace(nativePath(from), nativePath(to));
    if (!renamed) {
        setError(error, tr("No se pudo renombrar «%1».").arg(isolated(shownFileName(oldName))));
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
    if (dot > 0 && !pathcheck::isFolder(dir.filePath(name))) {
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
    const QString folderPath = normalisedPath(folder);
    const QString name = folderPath.isEmpty() ? wanted : uniqueName(folderPath, wanted);
    // By the bytes: QDir cannot make a folder inside one whose name is not UTF-8.
    if (folderPath.isEmpty() || !isValidName(name)
        || !platform::makeFolder(nativePath(folderPath + QLatin1Char('/') + name))) {
        setError(error, tr("No se pudo crear la carpeta «%1».").arg(isolated(shownFileName(name))));
        return QString();
    }
    return name;
}

QStringList FileOps::removePermanently(const QStringList& paths, QString* error)
{
    QStringList failed;
    for (const QString& given : paths) {
        // "link/" would name the folder behind the link: act on the link.
        const QString path = normalisedPath(given);
        const bool ok = !path.isEmpty() && platform::removeTree(nativePath(path));
        if (!ok)
            failed << shownName(given, path);
    }
    if (!failed.isEmpty())
        setError(error, tr("No se pudo eliminar: %1").arg(isolated(shownFileName(failed.join(QLatin1String(", "))))));
    return failed;
}

QStringList FileOps::trash(const QStringList& paths, QString* error)
{
    QStringList failed;
    QStringList lines;
    for (const QString& given : paths) {
        const QString path = normalisedPath(given);
        QString reason;
        if (path.isEmpty()) {
            failed << given;
            lines << tr("«%1» no es una ruta absoluta.").arg(isolated(shownFileName(given)));
        } else if (!platform::moveToTrash(path, &reason)) {
            failed << shownName(given, path);
            lines << tr("No se pudo enviar a la papelera «%1»: %2").arg(isolated(shownFileName(failed.last())), reason);
        }
    }
    if (!failed.isEmpty())
        setError(error, lines.join(QLatin1Char('\n')));
    return failed;
}

}  // namespace qv
