#include "desktop/folderlisting.h"

#include "core/sorter.h"
#include "desktop/iteminfo.h"
#include "platform/base/dirwalk.h"
#include "platform/base/fileio.h"
#include "platform/filenames.h"
#include "platform/regularfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeDatabase>
#include <QSet>

#include <algorithm>
#include <vector>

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

EntryStamp stampOf(const ListedEntry& entry)
{
    return EntryStamp{entry.path, entry.modified, entry.isDir ? 0 : entry.size, entry.isDir};
}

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

namespace {

// One name a walk read, and where.
struct WalkedName {
    QString name;
    const QString* folder;
    platform::EntryType type;
};

// Reads the names of one folder: the visible ones into `names`, every one
// (hidden ones too) into `all` when given.
ListingEnd::Kind walkNames(const QString& folder, const ListingPlan& plan, const ListingSink& sink,
                           const QSet<QString>* shadow, std::vector<WalkedName>* names, QSet<QString>* all,
                           std::optional<platform::FileIdentity>* identity, int* error)
{
    // Read by the entries' real bytes: Qt leaves out a name that is not
    // UTF-8.
    const platform::FolderWalk walk = platform::walkFolder(
        platform::nativePath(folder).c_str(), true,
        [&](const char* bytes, std::size_t length, platform::EntryType type) {
            if (sink.cancelled())
                return false;
            const QString name = platform::decodeFileName(QByteArray(bytes, qsizetype(length)));
            if (all)
                all->insert(name);
            if (bytes[0] == '.')
                return true;
            if (!plan.skipName.isEmpty() && name == plan.skipName)
                return true;
            // A file of the user's, even a hidden one, hides the public
            // file of that name.
            if (shadow && shadow->contains(name))
                return true;
            names->push_back({name, &folder, type});
            return true;
        });
    *identity = walk.folder;
    *error = walk.error;
    switch (walk.end) {
    case platform::WalkEnd::Whole:
    case platform::WalkEnd::Missing:
        return ListingEnd::Whole;
    case platform::WalkEnd::Stopped:
        return ListingEnd::Cancelled;
    case platform::WalkEnd::Short:
        return ListingEnd::Short;
    case platform::WalkEnd::Failed:
        break;
    }
    return ListingEnd::Failed;
}

// Whether an entry is a folder, as the item's description says (a link
// counts as what it leads to).
bool isFolder(const WalkedName& walked)
{
    if (walked.type == platform::EntryType::Folder)
        return true;
    if (walked.type != platform::EntryType::Link)
        return false;
    platform::EntryStatus status;
    const std::string path = platform::nativePath(*walked.folder + QLatin1Char('/') + walked.name);
    return platform::entryStatus(path.c_str(), true, &status) && status.type == platform::EntryType::Folder;
}

// The order a view sorted by `mode` shows the names in, as indexes into
// `names`. Its keys are the ones the view makes from the items' descriptions;
// name order needs no more than the names, every other order the entries
// read whole first (into `read`).
std::vector<qsizetype> viewOrder(const std::vector<WalkedName>& names, SortMode mode, const ListingSink& sink,
                                 QList<ListedEntry>* read)
{
    if (mode == SortMode::Manual || mode == SortMode::Used)
        mode = SortMode::Name;
    // The view's keys come in the items' ordinal key order, and its sort is
    // stable: ties fall the same way only from the same start.
    std::vector<qsizetype> ordinal(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        ordinal[i] = qsizetype(i);
    std::sort(ordinal.begin(), ordinal.end(),
              [&names](qsizetype a, qsizetype b) { return names[size_t(a)].name < names[size_t(b)].name; });
    if (mode != SortMode::Name) {
        read->resize(qsizetype(names.size()));
        for (size_t i = 0; i < names.size(); ++i) {
            if (sink.cancelled())
                return {};
            (*read)[qsizetype(i)] = listedEntry(QFileInfo(*names[i].folder + QLatin1Char('/') + names[i].name), false);
        }
    }
    QList<SortKey> keys;
    keys.reserve(qsizetype(names.size()));
    for (qsizetype index : ordinal) {
        if (sink.cancelled())
            return {};
        const WalkedName& walked = names[size_t(index)];
        SortKey key;
        key.name = QString::number(index);
        if (mode == SortMode::Name) {
            key.isDir = isFolder(walked);
        } else {
            const ListedEntry& entry = read->at(index);
            key.isDir = entry.isDir;
            key.modified = entry.modified;
            key.size = entry.size;
            key.type = typeComment(entry.mimeName);
        }
        key.label = itemLabel(walked.name, key.isDir);
        keys.append(std::move(key));
    }
    const QStringList sorted = sortFiles(keys, mode);
    std::vector<qsizetype> order;
    order.reserve(size_t(sorted.size()));
    for (const QString& index : sorted)
        order.push_back(index.toLongLong());
    return order;
}

}  // namespace

ListingEnd listFolderSource(const ListingPlan& plan, const ListingSink& sink)
{
    ListingEnd end;
    std::vector<WalkedName> names;
    QSet<QString> own;
    end.kind = walkNames(plan.folder, plan, sink, nullptr, &names, plan.publicDir.isEmpty() ? nullptr : &own,
                         &end.folder, &end.error);
    if (end.kind != ListingEnd::Whole) {
        end.failedFolder = plan.folder;
        return end;
    }
    if (!plan.publicDir.isEmpty()) {
        end.kind = walkNames(plan.publicDir, plan, sink, &own, &names, nullptr, &end.publicDir, &end.error);
        if (end.kind != ListingEnd::Whole) {
            end.failedFolder = plan.publicDir;
            return end;
        }
    }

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

    if (!plan.relisting) {
        QList<ListedEntry> read;
        const std::vector<qsizetype> order = viewOrder(names, plan.order, sink, &read);
        if (sink.cancelled()) {
            end.kind = ListingEnd::Cancelled;
            return end;
        }
        // The first listing reads no content: the entries whose name gives
        // no type are read after it.
        for (qsizetype index : order) {
            if (sink.cancelled()) {
                end.kind = ListingEnd::Cancelled;
                return end;
            }
            const WalkedName& walked = names[size_t(index)];
            batch.append(read.isEmpty() ? listedEntry(QFileInfo(*walked.folder + QLatin1Char('/') + walked.name), false)
                                        : std::move(read[index]));
            flush(false);
        }
        flush(true);
        return end;
    }

    QSet<QString> seen;
    seen.reserve(qsizetype(names.size()));
    for (const WalkedName& walked : names) {
        if (sink.cancelled()) {
            end.kind = ListingEnd::Cancelled;
            return end;
        }
        seen.insert(walked.name);
        const QFileInfo info(*walked.folder + QLatin1Char('/') + walked.name);
        const auto old = plan.previous.constFind(walked.name);
        if (old != plan.previous.constEnd() && !plan.reread.contains(walked.name)) {
            // The path counts too: a user's copy of a public file with the
            // same time and size must not keep the public path.
            const EntryStamp now = stampOf(info);
            if (old->path == now.path && old->modified == now.modified && old->isDir == now.isDir
                && (old->isDir || old->size == now.size))
                continue;
        }
        batch.append(listedEntry(info, true));
        flush(false);
    }
    flush(true);
    for (auto it = plan.previous.cbegin(); it != plan.previous.cend(); ++it) {
        if (!seen.contains(it.key()))
            end.vanished.append(it.key());
    }
    return end;
}

}  // namespace qv
