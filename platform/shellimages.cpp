#include "platform/shellimages.h"

#include "platform/fileurls.h"
#include "platform/keyfile.h"
#include "platform/regularfile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

namespace qv::platform {

namespace {

// Cached thumbnails are at most 1024 pixels ("xx-large"); anything bigger
// is not a thumbnail.
constexpr int kMaxThumbSide = 1024;
constexpr qint64 kMaxThumbBytes = 16 * 1024 * 1024;
// An icon file an entry names; bigger is not an icon.
constexpr qint64 kMaxIconBytes = 16 * 1024 * 1024;
constexpr int kMaxIconSide = 4096;

bool onGuiThread()
{
    return QCoreApplication::instance()
        && qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        && QThread::currentThread() == QCoreApplication::instance()->thread();
}

bool alphaZeroEverywhere(const QImage& argb)
{
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                return false;
        }
    }
    return true;
}

// An image as the shell hands out bitmaps: premultiplied ARGB. One whose
// alpha is zero everywhere carries no transparency (its alpha was never
// set), so its colours are shown opaque rather than not at all. Before any
// scaling: that premultiplies, and would lose those colours.
QImage shellBitmap(QImage image)
{
    if (image.isNull())
        return image;
    if (image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_ARGB32);
        if (alphaZeroEverywhere(image))
            image.reinterpretAsFormat(QImage::Format_RGB32);  // the conversion below makes it opaque
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QImage fitted(QImage image, int size)
{
    if (!image.isNull() && size > 0 && (image.width() > size || image.height() > size))
        image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage cachedThumbnail(const QString& path, int size)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QImage();
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/thumbnails");
    const QString absolute = info.absoluteFilePath();
    if (absolute.startsWith(root + QLatin1Char('/')))
        return QImage();
    const QByteArray uri = fileUri(absolute);
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) + QStringLiteral(".png");
    const QString stamp = QString::number(info.lastModified().toSecsSinceEpoch());
    for (const char* folder : {"large", "x-large", "normal", "xx-large"}) {
        const QString file = root + QLatin1Char('/') + QLatin1String(folder) + QLatin1Char('/') + name;
        QFile png;
        if (!openRegularFile(png, file) || png.size() > kMaxThumbBytes)
            continue;
        QImageReader reader(&png, "png");
        const QSize side = reader.size();
        if (!side.isValid() || side.width() > kMaxThumbSide || side.height() > kMaxThumbSide)
            continue;
        // The reader's own text() cuts keys at the first colon.
        const QImage image = reader.read();
        if (!image.isNull() && image.text(QStringLiteral("Thumb::MTime")) == stamp)
            return fitted(shellBitmap(image), size);
    }
    return QImage();
}

// The "Icon" key of a desktop entry's main group.
QString entryIconName(const QString& path)
{
    const std::optional<KeyFile> file = KeyFile::load(path);
    return file ? file->value(QStringLiteral("Desktop Entry"), QStringLiteral("Icon")) : QString();
}

// An icon file named by its path, decoded at most at the size asked for
// when its format can scale (vector icons).
QImage iconFile(const QString& path, int size)
{
    QFile file;
    if (!openRegularFile(file, path) || file.size() > kMaxIconBytes)
        return QImage();
    QImageReader reader(&file);
    const QSize side = reader.size();
    const bool vector = reader.format().startsWith("svg");
    if (!vector && (side.width() > kMaxIconSide || side.height() > kMaxIconSide))
        return QImage();
    // Vector icons render at the size asked for; pixel icons only shrink.
    if (side.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)
        && (vector || side.width() > size || side.height() > size))
        reader.setScaledSize(side.scaled(size, size, Qt::KeepAspectRatio));
    return reader.read();
}

QImage entryIcon(const QString& path, int size)
{
    static const QMimeDatabase db;
    if (!db.mimeTypeForFile(path, QMimeDatabase::MatchExtension)
             .inherits(QStringLiteral("application/x-desktop")))
        return QImage();
    const QString name = entryIconName(path);
    if (name.isEmpty())
        return QImage();
    if (QFileInfo(name).isAbsolute())
        return fitted(shellBitmap(iconFile(name, size)), size);
    const QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull())
        return QImage();
    return fitted(shellBitmap(icon.pixmap(size, size).toImage()), size);
}

}  // namespace

QImage shellItemImage(const QString& path, int size, bool thumbnailOnly)
{
    if (size <= 0 || path.isEmpty())
        return QImage();
    if (thumbnailOnly)
        return cachedThumbnail(path, size);
    if (!onGuiThread())
        return QImage();
    return entryIcon(path, size);
}

QImage stockIconImage(StockIcon icon, int size)
{
    if (!onGuiThread() || size <= 0)
        return QImage();
    const QString iconName = icon == StockIcon::RecycleBinFull ? QStringLiteral("user-trash-full")
                                                               : QStringLiteral("user-trash");
    // Our own picture where the icon theme has none (built into programs
    // that link the resources). Made only then: an SVG icon loads Qt's SVG
    // icon engine, which the first frame need not wait for.
    QIcon themed = QIcon::fromTheme(iconName);
    if (themed.isNull() || themed.availableSizes().isEmpty())
        themed = QIcon(QStringLiteral(":/icons/fallback/%1.svg").arg(iconName));
    if (themed.isNull())
        return QImage();
    return themed.pixmap(size, size).toImage();
}

}  // namespace qv::platform
