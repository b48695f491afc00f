// The icon pixmaps every item view draws, kept in one cache shared by all
// views, and the work of making a tinted one.
//
// The cache holds at most kMaxEntries pixmaps and kMaxBytes of pixel data;
// a pixmap that would pass either limit empties it whole first (entries are
// never dropped one by one). GUI thread only, except tintedIcon, which any
// thread may run on its own image.
#pragma once

#include "core/model.h"

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace qv {

// What one icon pixmap is made of, worked out from the look and the
// wallpaper tint.
struct IconPixmapSpec {
    QIcon icon;
    int size = 0;
    double devicePixelRatio = 1;
    bool selected = false;
    QColor tint;   // valid only when the icon is tinted
    int strength = 0;
    bool neon = false;

    bool tinted() const { return tint.isValid(); }
    // The cache key: icon, size, ratio, tint colour, strength, neon, selected.
    QString key() const;
};

// What an icon drawn with the look needs; `wallpaperTint` is the colour
// that the tint mode "auto" takes.
IconPixmapSpec iconPixmapSpec(const QIcon& icon, int size, double devicePixelRatio, const Appearance& look,
                              bool selected, const QColor& wallpaperTint);
// The plain icon at the requested size, ratio and mode (GUI thread).
QImage plainIconImage(const IconPixmapSpec& spec);
// The plain image tinted as requested (any thread).
QImage tintedIcon(const QImage& plain, const IconPixmapSpec& spec);

class IconPixmapCache {
public:
    static constexpr int kMaxEntries = 2000;
    static constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;

    // Null when the key is not held.
    QPixmap value(const QString& key) const { return m_pixmaps.value(key); }
    bool contains(const QString& key) const { return m_pixmaps.contains(key); }
    // Empties the cache first when the pixmap would make it hold more than
    // kMaxEntries or kMaxBytes; a pixmap larger than kMaxBytes alone is not
    // kept.
    void insert(const QString& key, const QPixmap& pixmap);
    void clear();
    int size() const { return int(m_pixmaps.size()); }
    qint64 bytes() const { return m_bytes; }

    static qint64 bytesOf(const QPixmap& pixmap);

private:
    QHash<QString, QPixmap> m_pixmaps;
    qint64 m_bytes = 0;
};

}  // namespace qv
