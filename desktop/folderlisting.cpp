#include "desktop/folderlisting.h"

#include "core/sorter.h"
#include "desktop/iteminfo.h"
#include "desktop/nametypes.h"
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
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

namespace qv {

namespace {

// The first batch goes early, so that a view can show something at once.
// Later ones stay small: a view changes its kept order by each batch, so
// that a batch costs the GUI thread a slice of a few milliseconds, however
// big the folder. A slow folder still shows progress every half second.
constexpr int kFirstBatchEntries = 64;
constexpr qint64 kFirstBatchMs = 30;
constexpr int kBatchEntries = 1024;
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
        const QList<QMimeType> byName = mimeTypesForName(entry.name);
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

// The names the walks read, packed: a folder of 50,000 entries is read
// whole before the first of them is shown, and is then 50,000 small
// records, not 50,000 strings.
struct NameTable {
    struct Entry {
        quint32 offset = 0;
        quint16 length = 0;  // a name is at most 255 bytes
        quint8 type = 0;     // platform::EntryType
        bool inPublic = false;  // from the public desktop
        platform::EntryType kind() const { return platform::EntryType(type); }
    };
    QByteArray bytes;
    std::vector<Entry> entries;

    QByteArray bytesOf(const Entry& e) const { return QByteArray::fromRawData(bytes.constData() + e.offset, e.length); }
    QString nameOf(const Entry& e) const { return platform::decodeFileName(bytesOf(e)); }
};

// Reads the names of one folder into `table`; every name of it (hidden
// ones too) into `all` when given.
ListingEnd::Kind walkNames(const QString& folder, bool inPublic, const ListingPlan& plan, const ListingSink& sink,
                           const QSet<QString>* shadow, NameTable* table, QSet<QString>* all,
                           std::optional<platform::FileIdentity>* identity, int* error)
{
    const QByteArray skip = plan.skipName.isEmpty() ? QByteArray() : platform::encodeFileName(plan.skipName);
    // Read by the entries' real bytes: Qt leaves out a name that is not
    // UTF-8.
    const platform::FolderWalk walk = platform::walkFolder(
        platform::nativePath(folder).c_str(), true,
        [&](const char* bytes, std::size_t length, platform::EntryType type) {
            if (sink.cancelled())
                return false;
            const QByteArrayView name(bytes, qsizetype(length));
            if (all)
                all->insert(platform::decodeFileName(name.toByteArray()));
            if (bytes[0] == '.'
                || (!skip.isEmpty() && qsizetype(length) == skip.size() && std::memcmp(bytes, skip.constData(), length) == 0))
                return true;
            // A file of the user's, even a hidden one, hides the public
            // file of that name.
            if (shadow && shadow->contains(platform::decodeFileName(name.toByteArray())))
                return true;
            // Past 4 GiB of names an offset no longer fits: no folder has that.
            if (table->bytes.size() + name.size() > qsizetype(std::numeric_limits<quint32>::max()))
                return false;
            table->entries.push_back({quint32(table->bytes.size()), quint16(name.size()), quint8(type), inPublic});
            table->bytes.append(name);
            return true;
        });
    // What is no folder was read as none: compared with the path later, it
    // must not pass for a folder that came.
    *identity = walk.end == platform::WalkEnd::Missing && walk.error == ENOTDIR ? std::nullopt : walk.folder;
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
bool isFolder(const QString& folder, const NameTable& table, const NameTable::Entry& entry)
{
    if (entry.kind() == platform::EntryType::Folder)
        return true;
    if (entry.kind() != platform::EntryType::Link)
        return false;
    platform::EntryStatus status;
    const QByteArray path = platform::encodeFileName(folder) + '/' + table.bytesOf(entry);
    return platform::entryStatus(path.constData(), true, &status) && status.type == platform::EntryType::Folder;
}

// The first `count` entries in name order, the way the view orders them,
// with one pass over the names and next to no allocation: plain ASCII names
// (nearly all) are seen through one reused buffer.
std::vector<qsizetype> firstByName(const ListingPlan& plan, const NameTable& table, int count, const ListingSink& sink)
{
    FirstByName first(count);
    QString buffer;
    for (size_t i = 0; i < table.entries.size(); ++i) {
        if (sink.cancelled())
            return {};
        const NameTable::Entry& entry = table.entries[i];
        const QByteArray bytes = table.bytesOf(entry);
        bool ascii = true;
        for (const char c : bytes) {
            if (uchar(c) >= 0x80) {
                ascii = false;
                break;
            }
        }
        QString decoded;
        if (ascii)
            buffer = QLatin1String(bytes.constData(), bytes.size());
        else
            decoded = table.nameOf(entry);
        const QString& name = ascii ? buffer : decoded;
        const bool dir = isFolder(entry.inPublic ? plan.publicDir : plan.folder, table, entry);
        const QString shown = ascii ? QString() : platform::shownFileName(name);
        const QStringView label = ascii ? QStringView(name) : QStringView(shown);
        first.offer(name, label.left(itemLabelLength(label, dir)), dir, qsizetype(i));
    }
    return first.ids();
}

// The keys a view sorted by `mode` orders the entries by, in the items'
// ordinal key order (the view's sort is stable: ties fall the same way only
// from the same start; `ordinal` maps a key's place to its entry). They are
// the ones the view makes from the items' descriptions: name order needs no
// more than the names, every other order the entries read whole first (into
// `read`).
QList<SortKey> viewKeys(const ListingPlan& plan, const NameTable& table, SortMode mode, const ListingSink& sink,
                        QList<ListedEntry>* read, std::vector<qsizetype>* ordinal)
{
    QList<QString> names;
    names.reserve(qsizetype(table.entries.size()));
    for (const NameTable::Entry& entry : table.entries)
        names.append(table.nameOf(entry));
    ordinal->resize(table.entries.size());
    for (size_t i = 0; i < ordinal->size(); ++i)
        (*ordinal)[i] = qsizetype(i);
    std::sort(ordinal->begin(), ordinal->end(), [&names](qsizetype a, qsizetype b) { return names.at(a) < names.at(b); });
    const auto pathOf = [&](qsizetype index) {
        const NameTable::Entry& entry = table.entries[size_t(index)];
        return (entry.inPublic ? plan.publicDir : plan.folder) + QLatin1Char('/') + names.at(index);
    };
    if (mode != SortMode::Name) {
        read->resize(names.size());
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (sink.cancelled())
                return {};
            (*read)[i] = listedEntry(QFileInfo(pathOf(i)), false);
        }
    }
    QList<SortKey> keys;
    keys.reserve(names.size());
    for (qsizetype index : *ordinal) {
        if (sink.cancelled())
            return {};
        const NameTable::Entry& entry = table.entries[size_t(index)];
        SortKey key;
        if (mode == SortMode::Name) {
            key.isDir = isFolder(entry.inPublic ? plan.publicDir : plan.folder, table, entry);
        } else {
            const ListedEntry& listed = read->at(index);
            key.isDir = listed.isDir;
            key.modified = listed.modified;
            key.size = listed.size;
            key.type = typeComment(listed.mimeName);
        }
        key.label = itemLabel(names.at(index), key.isDir);
        keys.append(std::move(key));
    }
    return keys;
}

}  // namespace

std::optional<platform::FileIdentity> folderIdentity(const QString& path)
{
    const std::string native = platform::nativePath(path);
    platform::EntryStatus status;
    if (!platform::entryStatus(native.c_str(), true, &status) || status.type != platform::EntryType::Folder)
        return std::nullopt;
    return platform::fileIdentity(native);
}

ListingEnd listFolderSource(const ListingPlan& plan, const ListingSink& sink)
{
    ListingEnd end;
    NameTable table;
    QSet<QString> own;
    end.kind = walkNames(plan.folder, false, plan, sink, nullptr, &table, plan.publicDir.isEmpty() ? nullptr : &own,
                         &end.folder, &end.error);
    if (end.kind != ListingEnd::Whole) {
        end.failedFolder = plan.folder;
        return end;
    }
    if (!plan.publicDir.isEmpty()) {
        end.kind = walkNames(plan.publicDir, true, plan, sink, &own, &table, nullptr, &end.publicDir, &end.error);
        if (end.kind != ListingEnd::Whole) {
            end.failedFolder = plan.publicDir;
            return end;
        }
    }
    const auto pathOf = [&plan](const NameTable::Entry& entry, const QString& name) {
        return (entry.inPublic ? plan.publicDir : plan.folder) + QLatin1Char('/') + name;
    };

    QList<ListedEntry> batch;
    QElapsedTimer clock;
    clock.start();
    qsizetype handed = 0;
    const auto flush = [&](bool force) {
        const bool first = handed == 0;
        const qsizetype entries = first ? kFirstBatchEntries : kBatchEntries;
        const qint64 ms = first ? kFirstBatchMs : kBatchMs;
        if (batch.isEmpty() || (!force && batch.size() < entries && clock.elapsed() < ms))
            return;
        handed += batch.size();
        sink.batch(std::move(batch));
        batch = QList<ListedEntry>();
        clock.restart();
    };

    if (!plan.relisting) {
        const SortMode mode = plan.order == SortMode::Manual || plan.order == SortMode::Used ? SortMode::Name : plan.order;
        // What the view shows first comes first: in name order picked while
        // the rest is not even named yet, in any other after every entry was
        // read. Then the rest, sorted, after it. The first listing reads no
        // content: the entries whose name gives no type are read after it.
        std::vector<qsizetype> first;
        QList<ListedEntry> read;
        QList<SortKey> keys;
        std::vector<qsizetype> ordinal;
        if (mode == SortMode::Name) {
            first = firstByName(plan, table, kFirstBatchEntries, sink);
        } else {
            keys = viewKeys(plan, table, mode, sink, &read, &ordinal);
            for (qsizetype i = 0; i < keys.size(); ++i)
                keys[i].name = QString::number(ordinal[size_t(i)]);
            for (const QString& key : firstFiles(keys, mode, kFirstBatchEntries))
                first.push_back(key.toLongLong());
        }
        if (sink.cancelled()) {
            end.kind = ListingEnd::Cancelled;
            return end;
        }
        const auto take = [&](qsizetype index) {
            const NameTable::Entry& entry = table.entries[size_t(index)];
            batch.append(read.isEmpty() ? listedEntry(QFileInfo(pathOf(entry, table.nameOf(entry))), false)
                                        : std::move(read[index]));
        };
        for (qsizetype index : first)
            take(index);
        flush(true);
        if (mode == SortMode::Name)
            keys = viewKeys(plan, table, mode, sink, &read, &ordinal);
        if (sink.cancelled()) {
            end.kind = ListingEnd::Cancelled;
            return end;
        }
        const QSet<qsizetype> handedFirst(first.cbegin(), first.cend());
        for (int place : sortedIndexes(keys, mode)) {
            if (sink.cancelled()) {
                end.kind = ListingEnd::Cancelled;
                return end;
            }
            const qsizetype index = ordinal[size_t(place)];
            if (handedFirst.contains(index))
                continue;
            take(index);
            flush(false);
        }
        flush(true);
        return end;
    }

    QSet<QString> seen;
    seen.reserve(qsizetype(table.entries.size()));
    for (const NameTable::Entry& walked : table.entries) {
        if (sink.cancelled()) {
            end.kind = ListingEnd::Cancelled;
            return end;
        }
        const QString name = table.nameOf(walked);
        seen.insert(name);
        const QFileInfo info(pathOf(walked, name));
        const auto old = plan.previous.constFind(name);
        if (old != plan.previous.constEnd() && !plan.reread.contains(name)) {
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
