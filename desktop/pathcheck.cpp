/*
 * Path checks reach the file system through the platform layer's native paths rather than
 * QFileInfo, so names that are not UTF-8 are handled by their bytes. entryIdentity builds on
 * resolvedPath, and isSameOrInside only compares strings, so callers give it resolved paths.
 */
#include "desktop/pathcheck.h"

#include "platform/base/fileio.h"
#include "platform/filenames.h"

#include <QDir>
#include <QFileInfo>

namespace qv::pathcheck {

QString normalisedPath(const QString& path)
{
    // ":/..." is absolute to Qt, but names a built-in resource, no file.
    if (!QDir::isAbsolutePath(path) || path.startsWith(QLatin1Char(':')))
        return QString();
    return QDir::cleanPath(path);
}

bool entryExists(const QString& path)
{
    return platform::entryKind(platform::nativePath(path)) != platform::EntryKind::Missing;
}

bool isFolder(const QString& path)
{
    return platform::entryFacts(platform::nativePath(path)).isFolder;
}

QString resolvedPath(const QString& path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString head = absolute;
    QString rest;
    // Walks up from the full path: the first ancestor the platform can canonicalise gets the
    // stripped tail put back, so /a/link/new/x with only /a/link existing gives canonical(/a/link)
    // + "/new/x".
    for (;;) {
        // By the bytes: QFileInfo resolves no part whose name is not UTF-8.
        const std::optional<std::string> real = platform::canonicalPath(platform::nativePath(head));
        const QString canonical = real ? platform::decodeFileName(QByteArray::fromStdString(*real)) : QString();
        if (!canonical.isEmpty()) {
            return rest.isEmpty() ? canonical
                                  : QDir::cleanPath(canonical + QLatin1Char('/') + rest);
        }
        const int slash = head.lastIndexOf(QLatin1Char('/'));
        // A slash at 0, or none, means the root was reached with nothing resolved: the cleaned
        // absolute path is kept.
        if (slash <= 0)
            return absolute;
        rest = rest.isEmpty() ? head.mid(slash + 1) : head.mid(slash + 1) + QLatin1Char('/') + rest;
        head = head.left(slash);
    }
}

QString entryIdentity(const QString& path)
{
    const QFileInfo info(path);
    if (platform::entryKind(platform::nativePath(path)) == platform::EntryKind::Link)
        return resolvedPath(info.absolutePath()) + QLatin1Char('/') + info.fileName();
    return resolvedPath(path);
}

bool isSameOrInside(const QString& inner, const QString& outer)
{
    if (inner == outer)
        return true;
    // The added slash keeps /a/bc from counting as inside /a/b; an outer of "/" already ends in
    // one.
    return inner.startsWith(outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/'));
}

}  // namespace qv::pathcheck
