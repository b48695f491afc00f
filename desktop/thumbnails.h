// Preview images of items, made in the background and kept in memory.
//
// get() never blocks: it answers with the finished image for that
// modification time, or at once with a null image while the image is made
// on the object's own small thread pool (so thumbnails never take the
// global pool's threads from file transfers); ready(path) follows once.
// A file that cannot be rendered is remembered as a null image until its
// modification time changes. GUI thread only, apart from the static
// on-disk cache functions.
#pragma once

#include <QDateTime>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

namespace qv {

class Thumbnails : public QObject {
    Q_OBJECT
public:
    struct Entry {
        QDateTime modified;  // the time the image was asked for
        QImage image;        // null when none could be made
    };

    explicit Thumbnails(QObject* parent = nullptr);
    // Drops the work not yet started and waits for the images being made.
    ~Thumbnails() override;

    QImage get(const QString& path, const QDateTime& modified);

    // The shared on-disk cache of the freedesktop thumbnail standard.
    static QString cachePathFor(const QString& path, const QString& size);
    static QImage loadValid(const QString& path, const QDateTime& modified);
    static QImage generate(const QString& path, const QDateTime& modified);

    // How many images are made at a time.
    int maxThreads() const { return m_pool.maxThreadCount(); }

signals:
    void ready(const QString& path);

private:
    void finish(QFutureWatcher<QImage>* watcher, const QString& path, const QDateTime& modified);

    QHash<QString, Entry> m_cache;
    QSet<QString> m_pending;
    QThreadPool m_pool;
};

}  // namespace qv
