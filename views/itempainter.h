// The geometry of one icon cell, the wrap of a label into lines and the
// painting of one item, shared by every icon view (desktop surfaces and
// fence bodies). Plain values and free functions, no state of their own.
#pragma once

#include <QRect>
#include <QStringList>

class QFont;
class QImage;
class QPainter;
class QPixmap;

namespace qv {

struct ItemInfo;

struct CellMetrics {
    int iconSize = 48;
    int cellWidth = 0;   // 0 in list mode: a cell is as wide as the view
    int cellHeight = 0;
    int labelLines = 2;  // lines of a label that is neither selected nor hovered
    bool list = false;

    // Icon above a centred label; the line count is clamped into 0..2.
    static CellMetrics forIconSize(int iconSize, const QFont& font, int labelLines);
    // Icon at the left, one label line at its right.
    static CellMetrics forList(const QFont& font);
    // The icon square and the label area inside a cell.
    QRect iconRect(const QRect& cell) const;
    QRect labelRect(const QRect& cell) const;
};

// What the view knows about one item while painting it.
struct ItemState {
    bool selected = false;  // also the folder under a drag
    bool hovered = false;
    bool cut = false;       // its path is cut on the clipboard
    bool renaming = false;  // its label is being edited: not drawn
};

// The lines of a label wrapped into `width` pixels: at most `maxLines`,
// the last of them holding the whole rest of the text elided at the right
// (never a line cut where the wrap happened to fall). A maximum of 0 or
// less gives every wrapped line.
QStringList layoutLabel(const QString& text, const QFont& font, int width, int maxLines);

// Draws one item into its cell: highlight, thumbnail or icon, link emblem
// and the shadowed white label. `thumbnail` wins over `icon`; a null
// `icon` paints the item's own icon. The painter's state is kept.
void paintItem(QPainter& painter, const QRect& cell, const CellMetrics& metrics, const ItemInfo& info,
               const QImage& thumbnail, const ItemState& state, const QPixmap& icon);

// The edge of the link emblem for an icon of that size.
int linkEmblemSize(int iconSize);

}  // namespace qv
