/*
 * Works out what an item view's icon pixmap is made of and caches the finished pixmaps under the
 * spec's key. iconPixmapSpec reads the look, plainIconImage renders the untinted icon, and
 * tintedIcon applies the tint; the cache counts pixel bytes to stay within its limits.
 */
#include "app/iconpixmaps.h"

#include "core/colors.h"

namespace qv {

QString IconPixmapSpec::key() const
{
    // The tint field is empty when the icon is untinted, so an untinted and a tinted icon never
    // share a key. The 'g' format writes a ratio of 1.5 as "1.5".
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(icon.cacheKey())
        .arg(size)
        .arg(devicePixelRatio, 0, 'g')
        .arg(tinted() ? tint.name() : QString())
        .arg(strength)
        .arg(neon ? 1 : 0)
        .arg(selected ? 1 : 0);
}

IconPixmapSpec iconPixmapSpec(const QIcon& icon, int size, double devicePixelRatio, const Appearance& look,
                              bool selected, const QColor& wallpaperTint)
{
    IconPixmapSpec spec;
    spec.icon = icon;
    spec.size = size;
    spec.devicePixelRatio = devicePixelRatio;
    spec.selected = selected;
    spec.strength = look.tintStrength.value_or(0);
    spec.neon = look.neon.value_or(false);
    QColor colour;
    if (look.tint == TintMode::Color)
        colour = look.tintColor.value_or(QColor());
    else if (look.tint == TintMode::Auto)
        colour = wallpaperTint;
    // A colour with strength 0 leaves the icon untinted, so tinted() depends on both.
    if (colour.isValid() && spec.strength > 0)
        spec.tint = colour;
    return spec;
}

QImage plainIconImage(const IconPixmapSpec& spec)
{
    return spec.icon
        .pixmap(QSize(spec.size, spec.size), spec.devicePixelRatio, spec.selected ? QIcon::Selected : QIcon::Normal,
                QIcon::Off)
        .toImage();
}

QImage tintedIcon(const QImage& plain, const IconPixmapSpec& spec)
{
    QImage out = tintImage(plain, spec.tint, spec.strength, spec.neon);
    out.setDevicePixelRatio(spec.devicePixelRatio);
    return out;
}

qint64 IconPixmapCache::bytesOf(const QPixmap& pixmap)
{
    // A 64×64 pixmap at depth 32 counts 64·64·32/8 = 16384 bytes; depth is taken as at least 1.
    return qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth()) / 8;
}

void IconPixmapCache::insert(const QString& key, const QPixmap& pixmap)
{
    const qint64 bytes = bytesOf(pixmap);
    if (bytes > kMaxBytes)
        return;
    const auto held = m_pixmaps.constFind(key);
    // Replacing a key first subtracts the old pixmap's bytes; only a new key can reach the entry
    // limit.
    if (held != m_pixmaps.cend())
        m_bytes -= bytesOf(*held);
    else if (m_pixmaps.size() >= kMaxEntries)
        clear();
    if (m_bytes + bytes > kMaxBytes)
        clear();
    m_pixmaps.insert(key, pixmap);
    m_bytes += bytes;
}

void IconPixmapCache::clear()
{
    m_pixmaps.clear();
    m_bytes = 0;
}

}  // namespace qv
