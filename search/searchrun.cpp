// The search run: explicit paths, then the walk, with the cheap criteria
// applied here and the content and metadata test handed to a pool of reader
// threads of the search's own (never Qt's global pool, which the thumbnails
// and the GUI share). Hits are delivered in batches on the calling thread.
#include "search/searchengine.h"

#include "search/filetest.h"
#include "search/readerpool.h"

#include "platform/base/dirwalk.h"
#include "platform/filenames.h"

#include <QElapsedTimer>
#include <QThread>

#include <memory>
#include <vector>

namespace Search {

namespace {

constexpr int kBatchHits = 256;
constexpr qint64 kFlushMs = 100;
constexpr int kCancelEvery = 64;
// Files are handed to the readers this many at a time at most: one lock
// and one wake-up for a group, not for every file. A group that fills
// slowly goes after this many milliseconds all the same.
constexpr int kHandOff = 32;
constexpr qint64 kHandOffMs = 10;

// One folder of the walk: its entries, read whole before any is handled,
// so that one folder at a time is open however deep the tree.
struct Folder {
    QString path;
    QByteArray nativePath;
    struct Entry {
        QByteArray name;
        qv::platform::EntryType type;
    };
    std::vector<Entry> entries;
    size_t next = 0;
};

bool listFolder(Folder& folder, bool isRoot)
{
    // The folder asked for may be a link; below it, links to folders are
    // listed but never descended into.
    return qv::platform::listFolderEntries(
        folder.nativePath.isEmpty() ? "/" : folder.nativePath.constData(), isRoot,
        [&folder](const char* name, std::size_t length, qv::platform::EntryType type) {
            folder.entries.push_back({QByteArray(name, qsizetype(length)), type});
        });
}

// A checked request: its explicit paths, then each root walked in turn, the
// folder of the request itself left aside.
void runChecked(const Options& o, const QStringList& roots, const std::function<bool()>& cancel,
                const std::function<void(const QList<Hit>&)>& deliver)
{
    const bool byName = !o.name.trimmed().isEmpty();
    const bool byExtension = !o.extensions.trimmed().isEmpty();
    const QRegularExpression nameMatcher = byName ? nameRegex(o.name, o.regex) : QRegularExpression();
    const QRegularExpression extensionMatcher = byExtension ? extensionRegex(o.extensions) : QRegularExpression();
    const bool bySize = o.minSize >= 1 || o.maxSize != std::numeric_limits<qint64>::max();
    const bool byDate = o.from.isValid() || o.to.isValid();
    const qint64 lower = o.from.isValid() ? o.from.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    const qint64 upper = o.to.isValid() ? o.to.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    const bool folderHits = o.includeFolders && o.content.isEmpty() && o.metadata.isEmpty() && !byExtension && !bySize;

    std::unique_ptr<ReaderPool> pool;
    if (!o.content.isEmpty() || !o.metadata.isEmpty()) {
        pool = std::make_unique<ReaderPool>(qBound(1, QThread::idealThreadCount(), 8), FileTest(o, cancel), cancel);
    }

    QElapsedTimer timer;
    timer.start();
    QList<Hit> batch;
    std::vector<Hit> group;
    QElapsedTimer sinceHandOff;
    sinceHandOff.start();
    // The first file goes at once: the readers take a while to start, and
    // they start as files reach them.
    bool handedOff = false;
    const auto handOff = [&](bool whenDue) {
        if (group.empty()
            || (whenDue && handedOff && int(group.size()) < kHandOff && sinceHandOff.elapsed() < kHandOffMs))
            return;
        handedOff = true;
        pool->push(group);
        sinceHandOff.restart();
    };
    const auto flush = [&] {
        if (!batch.isEmpty()) {
            deliver(batch);
            batch.clear();
        }
        timer.restart();
    };
    // A name is matched as the user reads it: a byte that is not UTF-8
    // as "�", never as the code point that keeps it.
    const auto namePasses = [&](const QString& name) {
        if (!byName && !byExtension)
            return true;
        const QString fileName = qv::platform::shownFileName(name);
        return (!byName || nameMatcher.match(fileName).hasMatch())
            && (!byExtension || extensionMatcher.match(fileName).hasMatch());
    };
    const auto statusPasses = [&](qint64 size, qint64 time) {
        return (!bySize || (size >= o.minSize && size <= o.maxSize))
            && (!byDate || (time >= lower && time <= upper));
    };
    // A hit whose size is negative is a file whose size and time the reader
    // takes from the file it opens.
    const auto handle = [&](Hit hit, bool isFile) {
        if (!pool) {
            batch.append(std::move(hit));
            if (batch.size() >= kBatchHits || timer.elapsed() >= kFlushMs)
                flush();
            return;
        }
        if (!isFile)
            return;
        hit.isDir = false;
        group.push_back(std::move(hit));
        const bool due = timer.elapsed() >= kFlushMs;
        handOff(!due);
        if (due) {
            batch.append(pool->take());
            flush();
        }
    };

    qint64 examined = 0;
    bool stopped = false;
    for (const QString& item : o.items) {
        if (examined++ % kCancelEvery == 0 && cancel()) {
            stopped = true;
            break;
        }
        // By the path's bytes: Qt cannot reach a name that is not UTF-8.
        qv::platform::EntryStatus status;
        if (!qv::platform::entryStatus(qv::platform::encodeFileName(item).constData(), true, &status))
            continue;
        const bool dir = status.type == qv::platform::EntryType::Folder;
        if (dir && !folderHits)
            continue;
        const QString name = item.mid(item.lastIndexOf(QLatin1Char('/')) + 1);
        if (!o.includeHidden && name.startsWith(QLatin1Char('.')))
            continue;
        const qint64 size = dir ? 0 : status.size;
        if (!namePasses(name) || !statusPasses(size, status.modifiedMs))
            continue;
        handle(Hit{item, size, status.modifiedMs, dir}, status.type == qv::platform::EntryType::File);
    }

    for (const QString& rootFolder : roots) {
        if (stopped || cancel())
            break;
        using qv::platform::EntryType;
        // Depth first, each folder's entries in the order the file system
        // lists them, a folder's contents right after the folder itself.
        // Paths are kept without a trailing separator ("/" itself as "").
        std::vector<Folder> stack(1);
        QString root = rootFolder;
        while (root.endsWith(QLatin1Char('/')))
            root.chop(1);
        stack.back().path = root;
        stack.back().nativePath = qv::platform::encodeFileName(root);
        if (!listFolder(stack.back(), true))
            stack.clear();
        // A file's status is asked of the file system only when a criterion
        // or the hit needs it; otherwise the reader learns it from its open.
        const bool statusNeeded = !pool || bySize || byDate;
        while (!stack.empty()) {
            Folder& folder = stack.back();
            if (folder.next == folder.entries.size()) {
                stack.pop_back();
                continue;
            }
            const Folder::Entry entry = std::move(folder.entries[folder.next++]);
            if (examined++ % kCancelEvery == 0) {
                if (cancel()) {
                    stopped = true;
                    break;
                }
                // Files that pass seldom still reach the readers soon.
                if (pool)
                    handOff(true);
            }
            if (!o.includeHidden && entry.name.startsWith('.'))
                continue;
            const QString name = qv::platform::decodeFileName(entry.name);
            const QString path = folder.path + QLatin1Char('/') + name;
            const QByteArray nativePath = folder.nativePath + '/' + entry.name;
            EntryType type = entry.type;
            qv::platform::EntryStatus status;
            bool known = false;
            if (type == EntryType::Link) {
                // A link counts as what it leads to; a link to nothing is
                // left out.
                if (!qv::platform::entryStatus(nativePath.constData(), true, &status))
                    continue;
                type = status.type;
                known = true;
            }
            if (type != EntryType::File && type != EntryType::Folder)
                continue;
            const bool dir = type == EntryType::Folder;
            if ((!dir || folderHits) && namePasses(name)) {
                if (!known && (dir || statusNeeded))
                    known = qv::platform::entryStatus(nativePath.constData(), true, &status);
                if (known) {
                    const qint64 size = dir ? 0 : status.size;
                    if (statusPasses(size, status.modifiedMs))
                        handle(Hit{path, size, status.modifiedMs, dir}, !dir);
                } else if (!statusNeeded) {
                    handle(Hit{path, -1, 0, false}, true);
                }
            }
            if (o.subfolders && entry.type == EntryType::Folder) {
                Folder sub;
                sub.path = path;
                sub.nativePath = nativePath;
                if (listFolder(sub, false))
                    stack.push_back(std::move(sub));
            }
        }
    }

    if (pool) {
        handOff(false);
        pool->finish([&](const QList<Hit>& found) {
            batch.append(found);
            flush();
        });
        flush();
        pool.reset();
    } else {
        flush();
    }
}

}  // namespace

void run(const Options& o, const std::function<bool()>& cancel, const std::function<void(const QList<Hit>&)>& deliver)
{
    if (!validate(o).isEmpty())
        return;
    runChecked(o, o.folder.isEmpty() ? QStringList() : QStringList{o.folder}, cancel, deliver);
}

void runEach(const Options& o, const QStringList& folders, const std::function<bool()>& cancel,
             const std::function<void(const QList<Hit>&)>& deliver)
{
    Options paths = o;
    paths.folder.clear();
    if (!paths.items.isEmpty() && !validate(paths).isEmpty())
        paths.items.clear();
    QStringList roots;
    for (const QString& folder : folders) {
        Options one = o;
        one.folder = folder;
        one.items.clear();
        if (validate(one).isEmpty())
            roots << folder;
    }
    if (!paths.items.isEmpty() || !roots.isEmpty())
        runChecked(paths, roots, cancel, deliver);
}

}  // namespace Search
