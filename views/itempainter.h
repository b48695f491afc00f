// The geometry of one icon cell and the paint flags of one item, shared by
// every icon view. Plain values, no state of their own.
// Still to come with the fence views: the label wrap and the painting of
// one item (layoutLabel, paintItem).
#pragma once

#include <QRect>

class QFont;

namespace qv {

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

struct ItemState {
    bool selected = false;
    bool hovered = false;
    bool cut = false;
    bool renaming = false;
};

}  // namespace qv
