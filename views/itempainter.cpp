#include "views/itempainter.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

namespace qv {

CellMetrics CellMetrics::forIconSize(int iconSize, const QFont& font, int labelLines)
{
    const QFontMetrics fm(font);
    CellMetrics m;
    m.iconSize = iconSize;
    m.labelLines = std::clamp(labelLines, 0, 2);
    m.cellWidth = std::max(12 * fm.averageCharWidth(), iconSize + 36);
    m.cellHeight = iconSize + 10;
    if (labelLines > 0)
        m.cellHeight += m.labelLines * fm.lineSpacing() + 4;
    m.list = false;
    return m;
}

CellMetrics CellMetrics::forList(const QFont& font)
{
    const QFontMetrics fm(font);
    CellMetrics m;
    m.list = true;
    m.iconSize = 20;
    m.labelLines = 1;
    m.cellWidth = 0;
    m.cellHeight = std::max(fm.height() + 8, 26);
    return m;
}

QRect CellMetrics::iconRect(const QRect& cell) const
{
    const int s = iconSize;
    if (list)
        return QRect(cell.x() + 4, cell.y() + (cell.height() - s) / 2, s, s);
    return QRect(cell.x() + (cell.width() - s) / 2, cell.y() + 4, s, s);
}

QRect CellMetrics::labelRect(const QRect& cell) const
{
    const int s = iconSize;
    const int x = cell.x(), y = cell.y(), w = cell.width(), h = cell.height();
    if (list)
        return QRect(QPoint(x + s + 10, y), QPoint(x + w - 5, y + h - 1));
    return QRect(QPoint(x + 2, y + s + 8), QPoint(x + w - 3, y + h - 2));
}

}  // namespace qv
