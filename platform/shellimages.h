// Images the desktop environment keeps for items.
//
// API: shellItemImage(), stockIconImage().
// Real facilities, no state file: thumbnails come from the shared
// thumbnail cache of the freedesktop thumbnail standard
// ($XDG_CACHE_HOME/thumbnails, valid while "Thumb::MTime" matches the
// file); an item's own icon exists for desktop entries (their "Icon" key);
// stock icons come from the icon theme.
#pragma once

#include <QImage>
#include <QString>

namespace qv::platform {

enum class StockIcon { RecycleBinEmpty, RecycleBinFull };

// The desktop's image of an item, fitted into size x size: a valid cached
// thumbnail when `thumbnailOnly`, else the item's own icon. Null when there
// is none. Premultiplied ARGB; an image whose alpha is zero everywhere is
// taken as opaque. Thumbnails may be asked for on any thread, icons only on the
// GUI thread (elsewhere they are null).
QImage shellItemImage(const QString& path, int size, bool thumbnailOnly);

// A stock icon rendered at size x size; null when the theme has none.
// GUI thread only.
QImage stockIconImage(StockIcon icon, int size);

}  // namespace qv::platform
