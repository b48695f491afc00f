// The search run: explicit paths, then the walk, with the cheap criteria
// applied here and the content and metadata test handed to a pool of reader
// threads of the search's own (never Qt's global pool, which the thumbnails
// and the GUI share). Hits are delivered in batches on the calling thread.
#include "search/searchengine.h"

#include "search/metadata.h"
#include "search/readers.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QThread>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Search {

namespace {

constexpr int kMaxQueued = 1024;
constexpr int kBatchHits = 256;
constexpr qint64 kFlushMs = 100;
constexpr int kCancelEvery = 64;
constexpr qint64 kPlainBlock = 1024 * 1024;
constexpr qint64 kRegexBlock = 4 * 1024 * 1024;
constexpr qsizetype kRegexWindow = 65536;
const char kCfbSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// One reader thread's reusable state.
struct Scratch {
    QByteArray buffer;
    QRegularExpression contentRegex;
    QRegularExpression metadataRegex;
    bool ready = false;
};

// Whether a file's first bytes mark media or an archive, whose raw bytes are
// never searched.
bool mediaOrArchive(const QByteArray& h)
{
    static const char* const kAtStart[] = {
        "\xFF\xD8\xFF", "\x89PNG", "GIF8", "RIFF", "OggS", "fLaC", "ID3", "\x1A\x45\xDF\xA3", "\x1F\x8B",
        "7z\xBC\xAF", "Rar!", "BZh", "\xFD" "7zXZ", "\x28\xB5\x2F\xFD",
    };
    for (const char* magic : kAtStart) {
        if (h.startsWith(magic))
            return true;
    }
    if (h.startsWith(QByteArray("II*\0", 4)) || h.startsWith(QByteArray("MM\0*", 4))
        || h.startsWith(QByteArray("PK\x03\x04", 4)) || isMpegFrame(h))
        return true;
    const QByteArray box = h.mid(4, 4);
    return box == "ftyp" || box == "moov";
}

// The content and metadata test of one file.
struct FileTest {
    const Options* request;
    const std::function<bool()>* cancel;
    QByteArray utf8;
    QByteArray utf16;
    bool hasContent;
    bool hasMetadata;

    bool cancelled() const { return (*cancel)(); }

    bool operator()(const QString& path, Scratch& s) const
    {
        if (!s.ready) {
            if (request->regex) {
                s.contentRegex = QRegularExpression(request->content);
                s.metadataRegex = QRegularExpression(
                    request->metadata,
                    QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
            }
            s.ready = true;
        }
        if (hasMetadata) {
            Budget budget;
            budget.setCancel(cancel);
            const QString text = metadataText(path, &budget);
            const bool found = request->regex ? s.metadataRegex.match(text).hasMatch()
                                              : text.contains(request->metadata, Qt::CaseInsensitive);
            if (!found)
                return false;
        }
        if (!hasContent)
            return true;
        QString text;
        Budget budget;
        budget.setCancel(cancel);
        if (documentText(path, &text, &budget)) {
            return request->regex ? s.contentRegex.match(text).hasMatch()
                                  : text.contains(request->content, Qt::CaseSensitive);
        }
        QByteArray head;
        {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            head = file.read(16);
        }
        if (mediaOrArchive(head))
            return false;
        return request->regex ? regexScan(path, s) : plainScan(path, s);
    }

    bool regexScan(const QString& path, Scratch& s) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // Text with the UTF-16LE byte order mark is decoded as such.
        const bool wide = file.peek(2) == "\xFF\xFE";
        QStringDecoder decoder(wide ? QStringConverter::Utf16LE : QStringConverter::Utf8);
        QString window;
        while (!file.atEnd()) {
            if (cancelled())
                return false;
            const QByteArray block = file.read(kRegexBlock);
            if (block.isEmpty())
                return false;
            window = window.right(kRegexWindow) + decoder.decode(block);
            if (s.contentRegex.match(window).hasMatch())
                return true;
        }
        return false;
    }

    static bool find(const char* data, qint64 available, const QByteArray& pattern)
    {
        const qint64 n = pattern.size();
        if (n == 0 || n > available)
            return false;
        const char* p = data;
        const char* last = data + (available - n);
        while (p <= last) {
            p = static_cast<const char*>(std::memchr(p, pattern[0], size_t(last - p + 1)));
            if (!p)
                return false;
            if (std::memcmp(p + 1, pattern.constData() + 1, size_t(n - 1)) == 0)
                return true;
            ++p;
        }
        return false;
    }

    bool plainScan(const QString& path, Scratch& s) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return false;
        const qint64 longest = qMax(utf8.size(), utf16.size());
        const qint64 keep = longest - 1;
        if (s.buffer.size() < longest + kPlainBlock - 1)
            s.buffer.resize(longest + kPlainBlock - 1);
        // Room for the carried bytes plus one full block.
        if (s.buffer.size() < keep + kPlainBlock)
            s.buffer.resize(keep + kPlainBlock);
        char* buf = s.buffer.data();
        qint64 carried = 0;
        bool wide = false;
        bool first = true;
        for (;;) {
            if (cancelled())
                return false;
            const qint64 got = file.read(buf + carried, kPlainBlock);
            if (got <= 0)
                return false;
            const qint64 available = carried + got;
            if (first) {
                first = false;
                // Older office documents and UTF-16LE text keep their text
                // as UTF-16.
                wide = !utf16.isEmpty()
                    && ((available > 7 && std::memcmp(buf, kCfbSignature, 8) == 0)
                        || (available > 1 && uchar(buf[0]) == 0xFF && uchar(buf[1]) == 0xFE));
            }
            if (find(buf, available, utf8))
                return true;
            if (wide && find(buf, available, utf16))
                return true;
            const qint64 carry = qMin(available, keep);
            std::memmove(buf, buf + available - carry, size_t(carry));
            carried = carry;
        }
    }
};

// The pool of reader threads.
class Readers {
public:
    using HandOver = std::function<void(const QList<Hit>&)>;

    Readers(int threadCount, std::function<bool(const QString&, Scratch&)> t, const std::function<bool()>& c)
        : test(std::move(t)), cancel(c)
    {
        for (int i = 0; i < threadCount; ++i)
            threads.emplace_back([this] { work(); });
    }

    ~Readers()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        workReady.notify_all();
        for (std::thread& t : threads)
            t.join();
    }

    // Queues one file, waiting while the queue is full unless cancelled.
    void push(const Hit& hit)
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (int(queue.size()) >= kMaxQueued) {
            if (cancel())
                break;
            spaceFree.wait_for(lock, std::chrono::milliseconds(50));
        }
        queue.push_back(hit);
        lock.unlock();
        workReady.notify_one();
    }

    QList<Hit> take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(matches, {});
    }

    void finish(const HandOver& handOver)
    {
        std::unique_lock<std::mutex> lock(mutex);
        done = true;
        workReady.notify_all();
        while (busy != 0 || !queue.empty()) {
            progress.wait_for(lock, std::chrono::milliseconds(100));
            if (!matches.isEmpty()) {
                const QList<Hit> found = std::exchange(matches, {});
                lock.unlock();
                handOver(found);
                lock.lock();
            }
        }
        lock.unlock();
        {
            std::lock_guard<std::mutex> again(mutex);
            done = true;
        }
        workReady.notify_all();
        for (std::thread& t : threads)
            t.join();
        threads.clear();
        handOver(take());
    }

private:
    void work()
    {
        Scratch scratch;
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            while (!queue.empty()) {
                Hit hit = std::move(queue.front());
                queue.pop_front();
                ++busy;
                spaceFree.notify_one();
                lock.unlock();
                // A test that ends after the cancel finds nothing: the run
                // reports the hits found before it and none after.
                const bool matched = !cancel() && test(hit.path, scratch) && !cancel();
                lock.lock();
                --busy;
                if (matched)
                    matches.append(std::move(hit));
                progress.notify_all();
            }
            if (done)
                return;
            workReady.wait(lock);
        }
    }

    std::function<bool(const QString&, Scratch&)> test;
    const std::function<bool()>& cancel;
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable workReady;
    std::condition_variable spaceFree;
    std::condition_variable progress;
    std::deque<Hit> queue;
    QList<Hit> matches;
    int busy = 0;
    bool done = false;
};

QByteArray utf16le(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

}  // namespace

void run(const Options& o, const std::function<bool()>& cancel, const std::function<void(const QList<Hit>&)>& deliver)
{
    if (!validate(o).isEmpty())
        return;
    const bool byName = !o.name.trimmed().isEmpty();
    const bool byExtension = !o.extensions.trimmed().isEmpty();
    const QRegularExpression nameMatcher = byName ? nameRegex(o.name, o.regex) : QRegularExpression();
    const QRegularExpression extensionMatcher = byExtension ? extensionRegex(o.extensions) : QRegularExpression();
    const bool bySize = o.minSize >= 1 || o.maxSize != std::numeric_limits<qint64>::max();
    const bool byDate = o.from.isValid() || o.to.isValid();
    const qint64 lower = o.from.isValid() ? o.from.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    const qint64 upper = o.to.isValid() ? o.to.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    const bool folderHits = o.includeFolders && o.content.isEmpty() && o.metadata.isEmpty() && !byExtension && !bySize;

    std::unique_ptr<Readers> pool;
    if (!o.content.isEmpty() || !o.metadata.isEmpty()) {
        FileTest test{&o, &cancel, o.content.toUtf8(), utf16le(o.content), !o.content.isEmpty(),
                      !o.metadata.isEmpty()};
        pool = std::make_unique<Readers>(qBound(1, QThread::idealThreadCount(), 8), std::move(test), cancel);
    }

    QElapsedTimer timer;
    timer.start();
    QList<Hit> batch;
    const auto flush = [&] {
        if (!batch.isEmpty()) {
            deliver(batch);
            batch.clear();
        }
        timer.restart();
    };
    const auto namePasses = [&](const QString& fileName) {
        return (!byName || nameMatcher.match(fileName).hasMatch())
            && (!byExtension || extensionMatcher.match(fileName).hasMatch());
    };
    const auto statusPasses = [&](qint64 size, qint64 time) {
        return (!bySize || (size >= o.minSize && size <= o.maxSize))
            && (!byDate || (time >= lower && time <= upper));
    };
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
        pool->push(hit);
        if (timer.elapsed() >= kFlushMs) {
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
        const QFileInfo info(item);
        if (!info.exists())
            continue;
        if (info.isDir() && !folderHits)
            continue;
        if (!o.includeHidden && info.isHidden())
            continue;
        const bool dir = info.isDir();
        const qint64 size = dir ? 0 : info.size();
        const qint64 time = info.lastModified().toMSecsSinceEpoch();
        if (!namePasses(info.fileName()) || !statusPasses(size, time))
            continue;
        handle(Hit{info.filePath(), size, time, dir}, info.isFile());
    }

    if (!stopped && !o.folder.isEmpty() && !cancel()) {
        QDir::Filters filters = QDir::Files | QDir::NoDotAndDotDot;
        if (folderHits)
            filters |= QDir::Dirs;
        if (o.includeHidden)
            filters |= QDir::Hidden;
        // Links to folders are listed but never descended into.
        QDirIterator it(o.folder, filters, o.subfolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        while (it.hasNext()) {
            if (examined++ % kCancelEvery == 0 && cancel())
                break;
            it.next();
            // The name is tested before anything that needs the file's
            // status, so entries it rejects cost no stat call.
            const QString fileName = it.fileName();
            if (!namePasses(fileName))
                continue;
            const QFileInfo info = it.fileInfo();
            const bool dir = folderHits && info.isDir();
            const qint64 size = dir ? 0 : info.size();
            const qint64 time = info.lastModified().toMSecsSinceEpoch();
            if (!statusPasses(size, time))
                continue;
            handle(Hit{info.filePath(), size, time, dir}, info.isFile());
        }
    }

    if (pool) {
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

}  // namespace Search
