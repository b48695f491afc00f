// Preview images of items, made in the background and kept in memory.
//
// get() never blocks: it answers with the finished image for that
// modification time, or at once with a null image while the image is made
// on the object's own small thread pool (so thumbnails never take the
// global pool's threads from file transfers); ready(path) follows once.
// A file that cannot be rendered is remembered as a null image until its
// modification time changes. Only regular files are read. GUI thread
// only, apart from the static on-disk cache functions.
//
// The memory cache is bounded: when a new image takes it over its byte
// limit, the least recently used images go first. An image is never
// dropped while it is in use: while a caller still holds a copy of it, or
// when it was asked for (or made) within the last moments, since views ask
// again for every image they show each time they paint. The cache may
// therefore stay over its limit while views show more than it holds; it
// shrinks again once those images are no longer in use.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <list>

namespace qv {

class Thumbnails : public QObject {
    Q_OBJECT
public:
    struct Entry {
        QDateTime modified;  // the time the image was asked for
        QImage image;        // null when none could be made
        qint64 usedMs = 0;   // when it was last asked for or made
        std::list<QString>::iterator order;  // its place in m_order
    };

    // About 340 images of 256 by 192 pixels.
    static constexpr qint64 kDefaultMaxBytes = 64 * 1024 * 1024;
    static constexpr int kDefaultInUseMs = 2000;

    explicit Thumbnails(QObject* parent = nullptr);
    // Drops the work not yet started and waits for the images being made.
    ~Thumbnails() override;

    QImage get(const QString& path, const QDateTime& modified);
    // Whether its image is being made: ready(path) follows.
    bool isPending(const QString& path) const { return m_pending.contains(path); }

    // The shared on-disk cache of the freedesktop thumbnail standard.
    static QString cachePathFor(const QString& path, const QString& size);
    static QImage loadValid(const QString& path, const QDateTime& modified);
    static QImage generate(const QString& path, const QDateTime& modified);
    // The folder generate writes into.
    static QString cacheFolder();

    // How many images are made at a time.
    int maxThreads() const { return m_pool.maxThreadCount(); }

    // The byte limit of the memory cache, and how long after its last use
    // an image counts as in use (for tests and benchmarks).
    void setCacheLimits(qint64 maxBytes, int inUseMs);
    // The bytes the images in memory take.
    qint64 cacheBytes() const { return m_bytes; }

signals:
    void ready(const QString& path);

private:
    void finish(QFutureWatcher<QImage>* watcher, const QString& path, const QDateTime& modified);
    void touch(Entry& entry);
    void evict();

    QHash<QString, Entry> m_cache;
    std::list<QString> m_order;  // least recently used first
    qint64 m_bytes = 0;
    qint64 m_maxBytes = kDefaultMaxBytes;
    int m_inUseMs = kDefaultInUseMs;
    QElapsedTimer m_clock;
    QTimer m_evictLater;  // shrinks the cache once images are no longer in use
    QSet<QString> m_pending;
    QThreadPool m_pool;
};

}  // namespace qv
