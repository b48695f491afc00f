#include "desktop/folderlisting.h"

#include "desktop/pathcheck.h"
#include "platform/base/dirwalk.h"
#include "platform/base/fileio.h"
#include "platform/filenames.h"
#include "platform/regularfile.h"

#include <QDir>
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

// What a relisting compares, by the real bytes where Qt cannot reach the
// entry.
EntryStamp stampOf(const QFileInfo& info)
{
    EntryStamp stamp;
    stamp.path = info.absoluteFilePath();
    if (platform::hasRawBytes(stamp.path)) {
        const platform::EntryFacts facts = platform::entryFacts(platform::nativePath(stamp.path));
        if (facts.hasTime)
            stamp.modified = QDateTime::fromMSecsSinceEpoch(facts.modifiedMs);
        stamp.isDir = facts.isFolder;
        stamp.size = facts.size;
    } else {
        stamp.modified = info.lastModified();
        stamp.isDir = info.isDir();
        stamp.size = info.size();
    }
    return stamp;
}

}  // namespace

ListedEntry listedEntry(const QFileInfo& info, bool readContent)
{
    ListedEntry entry;
    entry.name = info.fileName();
    entry.path = info.absoluteFilePath();
    bool isFile = false;
    if (platform::hasRawBytes(entry.path)) {
        // Out of QFileInfo's reach: asked by the name's real bytes.
        const std::string native = platform::nativePath(entry.path);
        const platform::EntryFacts facts = platform::entryFacts(native);
        entry.isDir = facts.isFolder;
        entry.isSymLink = facts.kind == platform::EntryKind::Link;
        if (facts.hasTime)
            entry.modified = QDateTime::fromMSecsSinceEpoch(facts.modifiedMs);
        if (!entry.isDir) {
            entry.size = facts.size;
            entry.isExecutable = facts.executable;
        }
        if (entry.isSymLink) {
            const std::optional<std::string> text = platform::readLinkText(native);
            if (text) {
                entry.linkTarget = QDir::cleanPath(QDir(info.absolutePath())
                    .absoluteFilePath(platform::decodeFileName(QByteArray::fromStdString(*text))));
            }
        }
        isFile = facts.isFile;
    } else {
        entry.isDir = info.isDir();
        entry.isSymLink = info.isSymLink();
        entry.modified = info.lastModified();
        if (!entry.isDir) {
            entry.size = info.size();
            entry.isExecutable = info.isExecutable();
        }
        if (entry.isSymLink)
            entry.linkTarget = info.symLinkTarget();
        isFile = info.isFile();
    }
    const QMimeDatabase& db = mimeDatabase();
    if (entry.isDir) {
        entry.mimeName = QStringLiteral("inode/directory");
    } else if (!isFile) {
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

    // Read by the entries' real bytes: Qt leaves out a name that is not
    // UTF-8. Hidden entries are left out; everything else is taken.
    const auto listFolder = [&](const QString& folder, bool shadowed) {
        bool stopped = false;
        platform::listFolderEntries(
            platform::nativePath(folder).c_str(), true,
            [&](const char* bytes, std::size_t length, platform::EntryType) {
                if (stopped || bytes[0] == '.')
                    return;
                if (sink.cancelled()) {
                    stopped = true;
                    return;
                }
                const QString name = platform::decodeFileName(QByteArray(bytes, qsizetype(length)));
                if (!plan.skipName.isEmpty() && name == plan.skipName)
                    return;
                if (shadowed) {
                    // A file of the user's, even a hidden one, hides the
                    // public file of that name.
                    if (pathcheck::entryExists(plan.folder + QLatin1Char('/') + name))
                        return;
                }
                const QFileInfo info(folder + QLatin1Char('/') + name);
                bool unchanged = false;
                const auto old = plan.previous.constFind(name);
                if (plan.relisting && old != plan.previous.constEnd()) {
                    // The path counts too: a user's copy of a public file
                    // with the same time and size must not keep the public
                    // path.
                    const EntryStamp now = stampOf(info);
                    unchanged = old->path == now.path && old->modified == now.modified
                        && old->isDir == now.isDir && (old->isDir || old->size == now.size);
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
            });
        return !stopped;
    };
    if (!listFolder(plan.folder, false))
        return false;
    if (!plan.publicDir.isEmpty() && !listFolder(plan.publicDir, true))
        return false;
    flush(true);
    return true;
}

}  // namespace qv
