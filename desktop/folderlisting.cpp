#include "desktop/folderlisting.h"

#include "platform/regularfile.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeDatabase>

#include <algorithm>

namespace qv {

namespace {

// The first batch goes early, so that a view can show something at once.
// Each later one holds at least as many entries as all before it: a view
// that sorts everything anew per batch then does about twice the work of
// one sort in all. A slow folder still shows progress every half second.
constexpr int kFirstBatchEntries = 64;
constexpr qint64 kFirstBatchMs = 30;
constexpr int kBatchEntries = 4096;
constexpr qint64 kBatchMs = 500;

const QMimeDatabase& mimeDatabase()
{
    static const QMimeDatabase db;
    return db;
}

}  // namespace

ListedEntry listedEntry(const QFileInfo& info, bool readContent)
{
    ListedEntry entry;
    entry.name = info.fileName();
    entry.path = info.absoluteFilePath();
    entry.isDir = info.isDir();
    entry.isSymLink = info.isSymLink();
    entry.modified = info.lastModified();
    if (!entry.isDir) {
        entry.size = info.size();
        entry.isExecutable = info.isExecutable();
    }
    if (entry.isSymLink)
        entry.linkTarget = info.symLinkTarget();
    const QMimeDatabase& db = mimeDatabase();
    if (entry.isDir) {
        entry.mimeName = QStringLiteral("inode/directory");
    } else if (!info.isFile()) {
        // FIFOs, sockets, devices: the kind says it, nothing is opened.
        entry.mimeName = db.mimeTypeForFile(info).name();
    } else {
        // One type by name settles it; none, or several, leave it to the
        // content, as the database's own matching does.
        const QList<QMimeType> byName = db.mimeTypesForFileName(entry.name);
        entry.typeFromContent = byName.size() != 1;
        entry.mimeName = byName.isEmpty() ? db.mimeTypeForName(QStringLiteral("application/octet-stream")).name()
                                           : byName.first().name();
        if (readContent && entry.typeFromContent)
            readTypeFromContent(&entry);
    }
    return entry;
}

bool readTypeFromContent(ListedEntry* entry)
{
    if (!entry->typeFromContent)
        return false;
    entry->typeFromContent = false;
    QFile file;
    if (!platform::openRegularFile(file, entry->path))
        return false;
    const QString type = mimeDatabase().mimeTypeForFileNameAndData(entry->name, &file).name();
    if (type == entry->mimeName)
        return false;
    entry->mimeName = type;
    return true;
}

bool listFolderSource(const ListingPlan& plan, const ListingSink& sink)
{
    QList<ListedEntry> batch;
    QElapsedTimer clock;
    clock.start();
    qsizetype handed = 0;
    const auto flush = [&](bool force) {
        const bool first = handed == 0;
        const qsizetype entries = first ? kFirstBatchEntries : std::max<qsizetype>(kBatchEntries, handed);
        const qint64 ms = first ? kFirstBatchMs : kBatchMs;
        if (batch.isEmpty() || (!force && batch.size() < entries && clock.elapsed() < ms))
            return;
        handed += batch.size();
        sink.batch(std::move(batch));
        batch = QList<ListedEntry>();
        clock.restart();
    };

    // Hidden entries left out; everything else, system entries included.
    const QDir::Filters filters = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;
    const auto listFolder = [&](const QString& folder, bool shadowed) {
        QDirIterator it(folder, filters);
        while (it.hasNext()) {
            if (sink.cancelled())
                return false;
            it.next();
            const QFileInfo info = it.fileInfo();
            const QString name = info.fileName();
            if (!plan.skipName.isEmpty() && name == plan.skipName)
                continue;
            if (shadowed) {
                // A file of the user's, even a hidden one, hides the public
                // file of that name.
                const QFileInfo mine(plan.folder + QLatin1Char('/') + name);
                if (mine.exists() || mine.isSymLink())
                    continue;
            }
            bool unchanged = false;
            if (plan.relisting) {
                const auto old = plan.previous.constFind(name);
                // The path counts too: a user's copy of a public file with
                // the same time and size must not keep the public path.
                unchanged = old != plan.previous.constEnd() && old->path == info.absoluteFilePath()
                    && old->modified == info.lastModified() && old->isDir == info.isDir()
                    && (old->isDir || old->size == info.size());
            }
            if (unchanged) {
                ListedEntry entry;
                entry.name = name;
                entry.path = info.absoluteFilePath();
                entry.unchanged = true;
                batch.append(std::move(entry));
            } else {
                batch.append(listedEntry(info, plan.relisting));
            }
            flush(false);
        }
        return true;
    };
    if (!listFolder(plan.folder, false))
        return false;
    if (!plan.publicDir.isEmpty() && !listFolder(plan.publicDir, true))
        return false;
    flush(true);
    return true;
}

}  // namespace qv
