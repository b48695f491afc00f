// Icon pixmaps: the shared cache, and tinting a whole surface's icons off the
// GUI thread.
#include "app/controller.h"

#include "desktop/iteminfo.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtMath>
#include <QtConcurrent/QtConcurrentMap>

namespace qv {

namespace {
// How long one turn of the GUI thread renders plain icons for the workers;
// the rest waits for the next turn, so painting and input go on.
constexpr qint64 kPumpBudgetNs = 6 * 1000 * 1000;

struct Rendered {
    QString key;
    QImage image;
    qint64 reserved = 0;  // what the batch counted for it in the cache
};

// What a worker gets: no icon (QIcon belongs to the GUI thread), only the
// plain image and how to tint it.
struct Work {
    QString key;
    IconPixmapSpec spec;
    QImage plain;
};

// The room a pixmap of that spec takes in the cache (32-bit pixels).
qint64 bytesFor(const IconPixmapSpec& spec)
{
    const qint64 side = qCeil(spec.size * spec.devicePixelRatio);
    return side * side * 4;
}
}  // namespace

QPixmap Controller::iconPixmap(const ItemInfo& item, int size, double devicePixelRatio, const Appearance& look,
                               bool selected)
{
    const IconPixmapSpec spec = iconPixmapSpec(item.icon, size, devicePixelRatio, look, selected, m_wallpaperTint);
    const QString key = spec.key();
    const QPixmap held = m_pixmaps.value(key);
    if (!held.isNull())
        return held;
    if (spec.tinted() && m_pixmapsPending.contains(key)) {
        // A worker tints it now: the plain icon meanwhile, not kept.
        return item.icon.pixmap(QSize(size, size), devicePixelRatio, selected ? QIcon::Selected : QIcon::Normal,
                                QIcon::Off);
    }
    QPixmap pixmap;
    if (spec.tinted())
        pixmap = QPixmap::fromImage(tintedIcon(plainIconImage(spec), spec));
    else
        pixmap = item.icon.pixmap(QSize(size, size), devicePixelRatio, selected ? QIcon::Selected : QIcon::Normal,
                                  QIcon::Off);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    m_pixmaps.insert(key, pixmap);
    return pixmap;
}

void Controller::prepareIconPixmaps(const QList<ItemInfo>& items, int size, double devicePixelRatio,
                                    const Appearance& look, bool selected)
{
    QList<IconPixmapSpec> fresh;
    QSet<QString> freshKeys;
    qint64 freshBytes = 0;
    for (const ItemInfo& item : items) {
        IconPixmapSpec spec = iconPixmapSpec(item.icon, size, devicePixelRatio, look, selected, m_wallpaperTint);
        if (!spec.tinted())
            continue;  // a plain icon costs no more than drawing it
        const QString key = spec.key();
        if (m_pixmaps.contains(key) || m_pixmapsPending.contains(key) || freshKeys.contains(key))
            continue;
        freshKeys.insert(key);
        freshBytes += bytesFor(spec);
        fresh.append(std::move(spec));
    }
    // Only a batch that fits beside what the cache holds and what is being
    // made goes to the workers: one that empties the cache would lose its
    // own pixmaps, be asked for again at the repaint, and so on without end.
    // Such icons are tinted where they are painted.
    if (m_pixmaps.size() + m_pixmapsPending.size() + fresh.size() > IconPixmapCache::kMaxEntries
        || m_pixmaps.bytes() + m_pixmapsPendingBytes + freshBytes > IconPixmapCache::kMaxBytes)
        return;
    m_pixmapsPending += freshKeys;
    m_pixmapsPendingBytes += freshBytes;
    m_pixmapQueue += fresh;
    if (!m_pixmapQueue.isEmpty() && !m_pixmapPumpPosted) {
        m_pixmapPumpPosted = true;
        QMetaObject::invokeMethod(this, &Controller::pumpIconPixmaps, Qt::QueuedConnection);
    }
}

// Renders plain icons (QIcon wants the GUI thread) for a few milliseconds
// and hands them to the pool's workers, which tint them; the results go into
// the cache when a batch is done.
void Controller::pumpIconPixmaps()
{
    m_pixmapPumpPosted = false;
    QElapsedTimer clock;
    clock.start();
    QList<Work> batch;
    while (!m_pixmapQueue.isEmpty() && clock.nsecsElapsed() < kPumpBudgetNs) {
        Work work;
        work.spec = m_pixmapQueue.takeFirst();
        work.key = work.spec.key();
        work.plain = plainIconImage(work.spec);
        work.spec.icon = QIcon();
        batch.append(std::move(work));
    }
    if (!batch.isEmpty()) {
        auto* watcher = new QFutureWatcher<Rendered>(this);
        connect(watcher, &QFutureWatcher<Rendered>::resultReadyAt, this, [this, watcher](int index) {
            const Rendered r = watcher->resultAt(index);
            if (m_pixmapsPending.remove(r.key)) {
                m_pixmapsPendingBytes -= r.reserved;
                m_pixmaps.insert(r.key, QPixmap::fromImage(r.image));
            }
        });
        connect(watcher, &QFutureWatcher<Rendered>::finished, this, [this, watcher] {
            watcher->deleteLater();
            emit iconPixmapsReady();
        });
        watcher->setFuture(QtConcurrent::mapped(QThreadPool::globalInstance(), std::move(batch),
                                                [](const Work& work) {
                                                    return Rendered{work.key, tintedIcon(work.plain, work.spec),
                                                                    bytesFor(work.spec)};
                                                }));
    }
    if (!m_pixmapQueue.isEmpty()) {
        m_pixmapPumpPosted = true;
        QMetaObject::invokeMethod(this, &Controller::pumpIconPixmaps, Qt::QueuedConnection);
    }
}

}  // namespace qv
