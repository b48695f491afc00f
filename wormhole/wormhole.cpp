/*
 * Turns the home-folder index into what wormholes need: one merged set of scan options, a test of
 * whether a file name belongs to a wormhole, the paths one wormhole selects, and file counts per
 * format and per category. Each folder keeps its file names packed in one byte array, separated by
 * zero bytes, and forEachFile splits that array without copying. Within one call, answers are
 * cached by extension, or by the whole name when there is none, so the MIME lookup runs once per
 * extension and not once per file. select reads each folder's flags from its parent, so it relies
 * on a parent coming before its children in the index.
 */
#include "wormhole/wormhole.h"

#include "core/rules.h"

#include <QDir>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>

namespace qv::wormhole {

namespace {

// Null when the name has no extension.
QByteArray extensionBytes(QByteArrayView name)
{
    // The dot may be neither the first character (".bashrc" has no extension) nor the last
    // ("file." has none). Example: in "a.TAR.GZ" the dot is at 5 and ext is "gz"; the four bytes
    // before it lowercase to ".tar", so the key becomes "tar.gz".
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0 || dot == name.size() - 1)
        return QByteArray();
    QByteArray ext = name.sliced(dot + 1).toByteArray().toLower();
    // Requiring dot >= 5 leaves at least one character before ".tar", so a name that is only
    // ".tar.gz" keeps just "gz".
    if ((ext == "gz" || ext == "xz" || ext == "bz2" || ext == "zst") && dot >= 5
        && name.sliced(dot - 4, 4).toByteArray().toLower() == ".tar")
        ext.prepend("tar.");
    return ext;
}

// The files of one entry, calling `each` with every non-empty name.
template<typename F>
void forEachFile(const QByteArray& files, F each)
{
    // Empty pieces, from two zero bytes in a row or a trailing zero, are skipped; a last name with
    // no zero after it still counts, because end falls back to size.
    qsizetype start = 0;
    const qsizetype size = files.size();
    while (start < size) {
        qsizetype end = files.indexOf('\0', start);
        if (end < 0)
            end = size;
        if (end > start)
            each(QByteArrayView(files.constData() + start, end - start));
        // This steps past the separator; when end equals size, start ends up above size and the
        // loop stops.
        start = end + 1;
    }
}

// Answers remembered per extension (or per whole name without one) for
// the length of one call.
template<typename T, typename F>
T remembered(QHash<QByteArray, T>& byExt, QHash<QByteArray, T>& byName, QByteArrayView name, F compute)
{
    // Separate tables keep a name without an extension, such as "gz", from sharing an answer with
    // the extension "gz".
    const QByteArray ext = extensionBytes(name);
    QHash<QByteArray, T>& table = ext.isNull() ? byName : byExt;
    const QByteArray key = ext.isNull() ? name.toByteArray() : ext;
    auto it = table.constFind(key);
    if (it != table.constEnd())
        return *it;
    // compute sees the full name of the first file with this extension, and its answer is reused
    // for every later name with the same extension.
    const T value = compute(QString::fromUtf8(name));
    table.insert(key, value);
    return value;
}

}  // namespace

QStringList defaultExcludes()
{
    return {QStringLiteral("node_modules"), QStringLiteral("build"), QStringLiteral("__pycache__")};
}

ScanOptions scanOptionsFor(const QList<WormholeSpec>& specs)
{
    ScanOptions options;
    QSet<QString> names;
    bool any = false;
    for (const WormholeSpec& spec : specs) {
        if (!spec.enabled)
            continue;
        options.includeHidden = options.includeHidden || spec.includeHidden;
        options.includeMounts = options.includeMounts || spec.includeMounts;
        const QSet<QString> own(spec.excludes.begin(), spec.excludes.end());
        // The first enabled spec seeds the set and each later one narrows it. Example:
        // {node_modules, build} and {build} leave {build}.
        names = any ? names.intersect(own) : own;
        any = true;
    }
    // With no enabled spec the defaults still apply, so the walk skips those folders.
    if (!any) {
        const QStringList defaults = defaultExcludes();
        names = QSet<QString>(defaults.begin(), defaults.end());
    }
    options.excludes = QStringList(names.begin(), names.end());
    // Sorted because QSet iteration order is unspecified; the same specs then always give the same
    // list.
    options.excludes.sort(Qt::CaseSensitive);
    return options;
}

QString extensionOf(const QString& name)
{
    return QString::fromUtf8(extensionBytes(name.toUtf8()));
}

QString categoryOfName(const QString& name, bool executable)
{
    // Built on the first call and shared by every later call.
    static const QMimeDatabase db;
    const QList<QMimeType> types = db.mimeTypesForFileName(name);
    ItemFacts facts;
    facts.name = name;
    // A name the database cannot place falls back to the generic binary type; when several types
    // match, the first one wins.
    facts.mimeName = types.isEmpty() ? QStringLiteral("application/octet-stream") : types.first().name();
    facts.executable = executable;
    // The executable flag goes into the facts, so categoryOf can judge the same name differently;
    // select and categoryCounts always pass false.
    return categoryKey(categoryOf(facts));
}

bool matches(const WormholeSpec& spec, const QString& name, bool executable)
{
    // By format, a name with no extension never matches. Each entry is trimmed, lowercased and
    // stripped of one leading dot, so " .PDF" matches "report.pdf".
    if (spec.byExtension) {
        const QString ext = extensionOf(name);
        if (ext.isEmpty())
            return false;
        const QString lower = name.toLower();
        for (const QString& entry : spec.extensions) {
            QString t = entry.trimmed().toLower();
            if (t.startsWith(QLatin1Char('.')))
                t.remove(0, 1);
            // The suffix test catches entries the key alone misses: the entry "gz" against
            // "a.tar.gz" (key "tar.gz") matches through ".gz". An entry that is blank after
            // trimming never matches.
            if (ext == t || lower.endsWith(QLatin1Char('.') + t))
                return true;
        }
        return false;
    }
    // By category, nothing matches when no category is chosen.
    if (spec.categories.isEmpty())
        return false;
    return spec.categories.contains(categoryOfName(name, executable));
}

QStringList select(const Index& index, const WormholeSpec& spec)
{
    QStringList result;
    if (!spec.enabled || index.dirs.isEmpty())
        return result;
    QSet<QString> roots;
    // Roots are paths relative to the index root. If every root is dropped (for example, only
    // "/etc" or "."), the set is empty and the whole index counts as in root.
    for (const QString& r : spec.roots) {
        const QString clean = QDir::cleanPath(r);
        // ".." alone or as the first step leaves the home folder; a name
        // that merely begins with two dots ("..old") stays inside.
        if (clean.isEmpty() || clean == QLatin1String(".") || !QDir::isRelativePath(clean)
            || clean == QLatin1String("..") || clean.startsWith(QLatin1String("../")))
            continue;
        roots.insert(clean);
    }
    // Exclusions are compared with folder names as UTF-8 bytes, exactly and case-sensitively.
    QSet<QByteArray> excluded;
    for (const QString& e : spec.excludes)
        excluded.insert(e.toUtf8());

    const qsizetype n = index.dirs.size();
    // Per-folder flags, indexed like index.dirs and filled in index order.
    QList<char> allowed(n), inRoot(n);
    QHash<QByteArray, bool> byExt, byName;
    for (qsizetype i = 0; i < n; ++i) {
        const Dir& d = index.dirs.at(i);
        // Entry 0 is the index root. Only the mounts rule can drop it; the hidden and exclusion
        // tests never apply to it, and its files get no path prefix.
        const bool rootEntry = i == 0;
        // A folder on another device is dropped unless mounts are included; because children read
        // allowed[d.parent], everything below a dropped folder is dropped too.
        bool ok = !(d.otherDevice && !spec.includeMounts);
        if (!rootEntry && ok) {
            if (!spec.includeHidden && d.name.startsWith('.'))
                ok = false;
            else if (excluded.contains(d.name))
                ok = false;
            else
                ok = allowed[d.parent];
        }
        allowed[i] = ok;
        // A folder is in root when no roots are set, or when it or any ancestor is one of the
        // roots; when roots are set, the index root itself is not in root.
        inRoot[i] = roots.isEmpty()
            || (!rootEntry && (inRoot[d.parent] || roots.contains(pathOf(index, int(i)))));
        if (!allowed[i] || !inRoot[i])
            continue;
        QString prefix;
        // The folder path is built on the first matching file, so a folder with no match never
        // calls pathOf.
        bool havePrefix = rootEntry;
        forEachFile(d.files, [&](QByteArrayView name) {
            // Hidden files follow the same rule as hidden folders.
            if (!spec.includeHidden && name.startsWith('.'))
                return;
            const bool hit = remembered<bool>(byExt, byName, name, [&](const QString& s) {
                return matches(spec, s, false);
            });
            if (!hit)
                return;
            if (!havePrefix) {
                prefix = pathOf(index, int(i)) + QLatin1Char('/');
                havePrefix = true;
            }
            // Files of the root entry come out as bare names; files elsewhere get their folder's
            // path and a slash in front.
            result.append(prefix + QString::fromUtf8(name));
        });
    }
    return result;
}

QMap<QString, int> formatCounts(const Index& index)
{
    // Counting by byte key avoids building a QString per file; names without an extension are not
    // counted.
    QHash<QByteArray, int> counts;
    for (const Dir& d : index.dirs) {
        forEachFile(d.files, [&](QByteArrayView name) {
            const QByteArray ext = extensionBytes(name);
            if (!ext.isNull())
                ++counts[ext];
        });
    }
    QMap<QString, int> result;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        result[QString::fromUtf8(it.key())] += it.value();
    return result;
}

QMap<QString, int> categoryCounts(const Index& index)
{
    QHash<QByteArray, QString> byExt, byName;
    // Every non-empty file name lands in some category, so these counts sum to the number of files
    // in the index.
    QHash<QString, int> counts;
    for (const Dir& d : index.dirs) {
        forEachFile(d.files, [&](QByteArrayView name) {
            ++counts[remembered<QString>(byExt, byName, name, [](const QString& s) {
                return categoryOfName(s, false);
            })];
        });
    }
    QMap<QString, int> result;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        result.insert(it.key(), it.value());
    return result;
}

}  // namespace qv::wormhole
