/*
 * Finds installed desktop entries and the default program for a file type.
 * defaultApplicationOfType builds a chain of the type, then its ancestors, each with its aliases.
 * For each link in order, it applies the removed associations of every mimeapps list, then tries
 * their Default Applications, then their Added Associations, and last the mimeinfo.cache files
 * beside the entries. The first link that has an installed id decides; otherwise the result is
 * empty.
 */
#include "platform/fileassoc.h"

#include "platform/keyfile.h"
#include "platform/mimeapps.h"

#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>

namespace qv::platform {

namespace {

QStringList applicationDirs()
{
    QStringList dirs;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        dirs << dir + QStringLiteral("/applications");
    return dirs;
}

bool installed(const QString& id, const QStringList& appDirs)
{
    // An id holding a slash is refused, so only a bare file name is looked up.
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(QLatin1Char('/')))
        return false;
    QString sub = id;
    // Every dash also becomes a folder level: "org-app.desktop" is found as org/app.desktop too.
    sub.replace(QLatin1Char('-'), QLatin1Char('/'));
    for (const QString& dir : appDirs) {
        if (QFileInfo(dir + QLatin1Char('/') + id).isFile()
            || QFileInfo(dir + QLatin1Char('/') + sub).isFile())
            return true;
    }
    return false;
}

}  // namespace

bool applicationInstalled(const QString& id)
{
    return installed(id, applicationDirs());
}

bool isKnownFileType(const QString& suffix)
{
    if (suffix.isEmpty())
        return false;
    static const QMimeDatabase db;
    // The made-up name "x." plus the lowercased suffix asks for pattern matches; "PNG" is looked
    // up as x.png.
    return !db.mimeTypesForFileName(QStringLiteral("x.") + suffix.toLower()).isEmpty();
}

QString defaultApplication(const QString& suffix)
{
    if (suffix.isEmpty())
        return QString();
    static const QMimeDatabase db;
    return defaultApplicationOfType(
        db.mimeTypeForFile(QStringLiteral("x.") + suffix.toLower(), QMimeDatabase::MatchExtension).name());
}

QString defaultApplicationOfType(const QString& mimeName)
{
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForName(mimeName);
    if (!type.isValid() || type.isDefault())
        return QString();

    // The type first, then the types it derives from (not the generic
    // "application/octet-stream"), each with its aliases.
    QList<QStringList> chain;
    QStringList names = {type.name()};
    names += type.allAncestors();
    for (const QString& name : names) {
        const QMimeType t = db.mimeTypeForName(name);
        // Ancestors the database cannot resolve, and the generic default type, add no link.
        if (!t.isValid() || t.isDefault())
            continue;
        chain << (QStringList{t.name()} + t.aliases());
    }

    const QStringList appDirs = applicationDirs();
    const QList<KeyFile> lists = mimeapps::lists();
    QList<KeyFile> caches;
    for (const QString& dir : appDirs) {
        if (std::optional<KeyFile> file = KeyFile::load(dir + QStringLiteral("/mimeinfo.cache")))
            caches << *file;
    }

    // Returns the first id that is not removed for this link and whose entry is installed, else
    // empty.
    const auto firstUsable = [&](const QStringList& ids, const QSet<QString>& removed) {
        for (const QString& id : ids) {
            if (!removed.contains(id) && installed(id, appDirs))
                return id;
        }
        return QString();
    };
    for (const QStringList& aliases : chain) {
        // Removals are gathered anew for each link, from all lists, before any lookup, so a
        // removal in one list hides that id from every list and cache for this type only.
        QSet<QString> removed;
        for (const KeyFile& list : lists) {
            for (const QString& name : aliases) {
                for (const QString& id : mimeapps::ids(list.value(QStringLiteral("Removed Associations"), name)))
                    removed.insert(id);
            }
        }
        // All lists' Default Applications come before any Added Associations; within a group,
        // lists keep the order mimeapps::lists gives.
        for (const QString& group : {QStringLiteral("Default Applications"), QStringLiteral("Added Associations")}) {
            for (const KeyFile& list : lists) {
                for (const QString& name : aliases) {
                    const QString id = firstUsable(mimeapps::ids(list.value(group, name)), removed);
                    if (!id.isEmpty())
                        return id;
                }
            }
        }
        for (const KeyFile& cache : caches) {
            for (const QString& name : aliases) {
                const QString id = firstUsable(mimeapps::ids(cache.value(QStringLiteral("MIME Cache"), name)), removed);
                if (!id.isEmpty())
                    return id;
            }
        }
    }
    return QString();
}

}  // namespace qv::platform
