#include "desktop/thumbnails.h"

#include "desktop/desktopservices.h"
#include "platform/base/fileio.h"
#include "platform/filenames.h"
#include "platform/fileurls.h"
#include "platform/regularfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QBuffer>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QtConcurrent>

#include <zlib.h>

namespace qv {

namespace {

constexpr int kSide = 256;
// A share of the machine, never all of it: file transfers and the search
// run beside the thumbnails.
constexpr int kMaxPoolThreads = 4;

// Pictures bigger than this are not read.
constexpr qint64 kMaxFileBytes = qint64(512) * 1024 * 1024;
// A cached thumbnail bigger than this is no thumbnail.
constexpr qint64 kMaxCachedBytes = qint64(16) * 1024 * 1024;
// A compressed drawing inflating to more than this is not read.
constexpr qint64 kMaxSvgBytes = qint64(32) * 1024 * 1024;
// What the type of a file is told from, beside its name.
constexpr qint64 kTypeBytes = 4096;
// How often the cache looks again, while over its limit, for images whose
// copies held outside were let go.
constexpr int kHeldRetryMs = 1000;

// The gzip stream `in` inflated into `out`; false when it is damaged or
// would inflate to more than `cap` bytes.
bool gunzip(QIODevice* in, qint64 cap, QByteArray* out)
{
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK)
        return false;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    char buffer[64 * 1024];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        const qint64 got = in->read(buffer, sizeof buffer);
        if (got <= 0)
            break;
        z.next_in = reinterpret_cast<Bytef*>(buffer);
        z.avail_in = uInt(got);
        while (z.avail_in > 0 && status != Z_STREAM_END) {
            z.next_out = reinterpret_cast<Bytef*>(chunk.data());
            z.avail_out = uInt(chunk.size());
            status = inflate(&z, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END)
                break;
            const qint64 produced = chunk.size() - qint64(z.avail_out);
            if (out->size() + produced > cap) {
                status = Z_DATA_ERROR;
                break;
            }
            out->append(chunk.constData(), produced);
        }
        if (status != Z_OK && status != Z_STREAM_END)
            break;
    }
    inflateEnd(&z);
    return status == Z_STREAM_END;
}

QImage readScaled(const QString& path)
{
    QFile file;
    if (!platform::openRegularFile(file, path) || file.size() > kMaxFileBytes)
        return QImage();
    QImageReader reader(&file);
    if (!reader.canRead())
        return QImage();
    // The SVG reader claims every gzip stream (a ".gz" file, a tarball) as
    // compressed SVG and warns on reading one that is not: only a file whose
    // type says compressed SVG is read as one. It is inflated here, so that a
    // small file cannot make gigabytes of drawing.
    QByteArray svg;
    QBuffer inflated;
    if (reader.format() == "svgz") {
        if (!QMimeDatabase().mimeTypeForFileNameAndData(path, file.peek(kTypeBytes))
                 .inherits(QStringLiteral("image/svg+xml-compressed")))
            return QImage();
        if (!gunzip(&file, kMaxSvgBytes, &svg))
            return QImage();
        inflated.setData(svg);
        inflated.open(QIODevice::ReadOnly);
        reader.setDevice(&inflated);
        reader.setFormat("svg");
    }
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.width() >= 0 && size.height() >= 0 && (size.width() > kSide || size.height() > kSide))
        reader.setScaledSize(size.scaled(kSide, kSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return image;
    if (image.width() > kSide || image.height() > kSide)
        image = image.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage makeThumbnail(const QString& path)
{
    const QImage shell = desktop::shellImage(path, kSide, true);
    if (!shell.isNull())
        return shell;
    return readScaled(path);
}

QString uriOf(const QString& path)
{
    return QString::fromLatin1(platform::fileUri(path));
}

QString cacheRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/thumbnails");
}

QString stampOf(const QDateTime& modified)
{
    return QString::number(modified.toSecsSinceEpoch());
}

}  // namespace

Thumbnails::Thumbnails(QObject* parent) : QObject(parent)
{
    m_clock.start();
    m_evictLater.setSingleShot(true);
    connect(&m_evictLater, &QTimer::timeout, this, &Thumbnails::evict);
    m_pool.setMaxThreadCount(qBound(1, QThread::idealThreadCount() / 2, kMaxPoolThreads));
    m_pool.setThreadPriority(QThread::LowPriority);
}

Thumbnails::~Thumbnails()
{
    m_pool.clear();
    m_pool.waitForDone();
}

QImage Thumbnails::get(const QString& path, const QDateTime& modified)
{
    const auto it = m_cache.find(path);
    if (it != m_cache.end() && it->modified == modified) {
        touch(it.value());
        return it->image;
    }
    if (m_pending.contains(path))
        return QImage();
    m_pending.insert(path);
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this,
            [this, watcher, path, modified] { finish(watcher, path, modified); });
    watcher->setFuture(QtConcurrent::run(&m_pool, makeThumbnail, path));
    return QImage();
}

void Thumbnails::finish(QFutureWatcher<QImage>* watcher, const QString& path,
                        const QDateTime& modified)
{
    m_pending.remove(path);
    QFuture<QImage> future = watcher->future();
    // Taken out, not copied: a copy left in the future until the watcher is
    // deleted would count as held by someone else, and keep it from eviction.
    const QImage image = future.resultCount() > 0 ? future.takeResult() : QImage();
    auto it = m_cache.find(path);
    if (it == m_cache.end()) {
        it = m_cache.insert(path, {});
        it->order = m_order.insert(m_order.end(), path);
    } else {
        m_bytes -= it->image.sizeInBytes();
    }
    it->modified = modified;
    it->image = image;
    m_bytes += image.sizeInBytes();
    touch(it.value());
    evict();
    watcher->deleteLater();
    emit ready(path);
}

void Thumbnails::setCacheLimits(qint64 maxBytes, int inUseMs)
{
    m_maxBytes = maxBytes;
    m_inUseMs = inUseMs;
    evict();
}

void Thumbnails::touch(Entry& entry)
{
    entry.usedMs = m_clock.elapsed();
    m_order.splice(m_order.end(), m_order, entry.order);
}

void Thumbnails::evict()
{
    const qint64 recent = m_clock.elapsed() - m_inUseMs;
    // The most recently used image always stays: dropping what was just
    // made would have it made again at the next paint.
    auto at = m_order.begin();
    bool held = false;
    while (m_bytes > m_maxBytes && at != m_order.end() && std::next(at) != m_order.end()) {
        const auto it = m_cache.find(*at);
        // Oldest first: from here on everything was used recently. Try
        // again when the oldest of them is no longer in use.
        if (it->usedMs > recent) {
            m_evictLater.start(int(qMax<qint64>(1, it->usedMs - recent)));
            break;
        }
        // A copy held outside the cache: dropping ours frees nothing.
        if (!it->image.isNull() && !it->image.isDetached()) {
            held = true;
            ++at;
            continue;
        }
        m_bytes -= it->image.sizeInBytes();
        at = m_order.erase(at);
        m_cache.erase(it);
    }
    // Nothing says when a holder lets its copy go: look again later, or the
    // cache would stay over its limit until the next new image.
    if (held && m_bytes > m_maxBytes && !m_evictLater.isActive())
        m_evictLater.start(kHeldRetryMs);
}

QString Thumbnails::cachePathFor(const QString& path, const QString& size)
{
    const QByteArray digest = QCryptographicHash::hash(uriOf(path).toUtf8(), QCryptographicHash::Md5);
    return cacheRoot() + QLatin1Char('/') + size + QLatin1Char('/')
        + QString::fromLatin1(digest.toHex()) + QStringLiteral(".png");
}

QImage Thumbnails::loadValid(const QString& path, const QDateTime& modified)
{
    const QString stamp = stampOf(modified);
    for (const char* size : {"large", "x-large", "normal"}) {
        QFile file;
        if (!platform::openRegularFile(file, cachePathFor(path, QLatin1String(size)))
            || file.size() > kMaxCachedBytes)
            continue;
        QImageReader reader(&file);
        const QImage image = reader.read();
        if (!image.isNull() && image.text(QStringLiteral("Thumb::MTime")) == stamp)
            return image;
    }
    return QImage();
}

QImage Thumbnails::generate(const QString& path, const QDateTime& modified)
{
    if (QFileInfo(path).absoluteFilePath().startsWith(cacheRoot()))
        return QImage();
    QImage image = readScaled(path);
    if (image.isNull())
        return image;
    image.setText(QStringLiteral("Thumb::URI"), uriOf(path));
    image.setText(QStringLiteral("Thumb::MTime"), stampOf(modified));
    image.setText(QStringLiteral("Thumb::Size"),
                  QString::number(platform::entryFacts(platform::nativePath(path)).size));
    image.setText(QStringLiteral("Software"), QStringLiteral("Brindlewick Quorvane"));

    const QString target = cachePathFor(path, QStringLiteral("large"));
    const QString folder = QFileInfo(target).absolutePath();
    if (QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Through the write gate: a cache entry that leads to a FIFO or a device
    // is left alone. Thumbnails show what files hold: owner only, always.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    platform::WholeFileWriter file;
    if (image.save(&png, "PNG") && file.begin(platform::nativePath(target)) == platform::WriteStatus::Ok) {
        file.setFinalMode(0600);
        file.write(png.data().constData(), std::size_t(png.data().size()));
        file.commit();
    }
    return image;
}

QString Thumbnails::cacheFolder()
{
    return cacheRoot() + QStringLiteral("/large");
}

}  // namespace qv
