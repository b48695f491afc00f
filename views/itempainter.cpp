/*
 * Computes the geometry of icon and list cells, wraps item labels into lines and paints one item
 * per call. forIconSize or forList builds a CellMetrics from the font, and its iconRect and
 * labelRect split whatever cell the view passes in. paintItem uses both rectangles and wraps the
 * label through layoutLabel behind a cache. It then draws the highlight, the thumbnail or icon,
 * the link emblem and the shadowed label, in that order. Two function-local caches, one of wrapped
 * lines and one of shaped lines, persist across calls and are each cleared whole once they reach
 * 4000 entries.
 */
#include "views/itempainter.h"

#include "desktop/iteminfo.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QStaticText>
#include <QTextLayout>

#include <algorithm>

namespace qv {

namespace {
// Must stay equal to kHoverLabelLines in the view, whose repaint rectangle is sized for exactly
// this many hovered label lines.
constexpr int kHoverLines = 4;  // a selected or hovered label may show this many
constexpr qreal kRadius = 6;
const QColor kShadow(0, 0, 0, 170);

// A theme icon, or our own picture of it where the theme has none.
QIcon themeIcon(const QString& name)
{
    // The fallback is a resource SVG named after the theme icon, so each name passed here needs a
    // matching file under that resource prefix.
    return QIcon::fromTheme(name, QIcon(QStringLiteral(":/icons/fallback/%1.svg").arg(name)));
}
}  // namespace

CellMetrics CellMetrics::forIconSize(int iconSize, const QFont& font, int labelLines)
{
    const QFontMetrics fm(font);
    CellMetrics m;
    m.iconSize = iconSize;
    // Only the stored count is clamped, so asking for 5 lines reserves room for 2. The test below
    // reads the raw argument, but the two agree because any positive value clamps to at least 1.
    m.labelLines = std::clamp(labelLines, 0, 2);
    // Worked example: an average character width of 7 and a 48 px icon give max(84, 84) = 84. With
    // a lineSpacing of 16 and two lines, the height is 48 + 10 + 2 * 16 + 4 = 94.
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
    // A zero width tells the view to make each row as wide as itself; the painter never reads
    // cellWidth in list mode.
    m.cellWidth = 0;
    m.cellHeight = std::max(fm.height() + 8, 26);
    return m;
}

QRect CellMetrics::iconRect(const QRect& cell) const
{
    const int s = iconSize;
    // In list mode the icon sits 4 px from the left and is centred vertically. In icon mode it is
    // centred horizontally and sits 4 px from the top, so the 84-wide cell above puts a 48 px icon
    // at x + 18.
    if (list)
        return QRect(cell.x() + 4, cell.y() + (cell.height() - s) / 2, s, s);
    return QRect(cell.x() + (cell.width() - s) / 2, cell.y() + 4, s, s);
}

QRect CellMetrics::labelRect(const QRect& cell) const
{
    const int s = iconSize;
    const int x = cell.x(), y = cell.y(), w = cell.width(), h = cell.height();
    // QRect built from two points includes both corners. The icon-mode label in the 84 x 94 cell
    // therefore spans (2, 56) to (81, 92): 80 px wide and 37 px high.
    if (list)
        return QRect(QPoint(x + s + 10, y), QPoint(x + w - 5, y + h - 1));
    return QRect(QPoint(x + 2, y + s + 8), QPoint(x + w - 3, y + h - 2));
}

namespace {

// Wrapped labels by text, font, width and line count: a full repaint of
// hundreds of icons would otherwise lay every label out again each frame.
// Dropped whole when it grows past its cap.
constexpr int kLabelCacheLimit = 4000;

QStringList cachedLayout(const QString& text, const QFont& font, int width, int maxLines)
{
    static QHash<QString, QStringList> cache;
    // The text goes last, after a closing separator, so a '|' inside a name cannot shift the font,
    // width or line-count fields of the key.
    const QString key = QStringLiteral("%1|%2|%3|").arg(font.key()).arg(width).arg(maxLines) + text;
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();
    const QStringList lines = layoutLabel(text, font, width, maxLines);
    // Reaching the cap empties the whole cache rather than evicting single entries, so the next
    // frame lays every label out again once.
    if (cache.size() >= kLabelCacheLimit)
        cache.clear();
    cache.insert(key, lines);
    return lines;
}

// Shaped label lines by font and text, drawn without shaping them again.
QStaticText cachedLine(const QString& text, const QFont& font)
{
    static QHash<QString, QStaticText> cache;
    const QString key = font.key() + QLatin1Char('|') + text;
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();
    // The key holds only font and text, so each distinct line is shaped once per font and reused
    // across every item and frame.
    QStaticText line(text);
    QTextOption option;
    // In its own direction: a Latin name keeps its ellipsis at the right
    // under a right-to-left language too.
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    line.setTextOption(option);
    line.setTextFormat(Qt::PlainText);
    line.setPerformanceHint(QStaticText::AggressiveCaching);
    // Prepared for an identity transform, so drawing stays cached only while the painter is not
    // scaled or rotated.
    line.prepare(QTransform(), font);
    if (cache.size() >= kLabelCacheLimit)
        cache.clear();
    cache.insert(key, line);
    return line;
}

}  // namespace

QStringList layoutLabel(const QString& text, const QFont& font, int width, int maxLines)
{
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetrics fm(font);
    layout.beginLayout();
    // Every line takes at least one character; the cap only guards the loop.
    for (int guard = 0; guard <= text.size(); ++guard) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // A negative width is treated as 0, which leaves room for no glyph, so each line then
        // holds as little text as the layout allows.
        line.setLineWidth(std::max(width, 0));
        // With maxLines 2, the first pass adds a normal wrapped line and the second takes the rest
        // from that line's start, elided into one line. When maxLines is 0 or less this test never
        // matches, so every wrapped line is added.
        if (lines.size() == maxLines - 1) {
            lines << fm.elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        // Trimming drops the space the wrap left at the line's end, so centring measures only the
        // visible text.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

int linkEmblemSize(int iconSize)
{
    // Icons of 39 px and up get a third of their edge, for example 48 → 16 and 39 → 13. Anything
    // smaller gets 12 px, so 38 → 12.
    return iconSize >= 39 ? iconSize / 3 : 12;
}

void paintItem(QPainter& painter, const QRect& cell, const CellMetrics& metrics, const ItemInfo& info,
               const QImage& thumbnail, const ItemState& state, const QPixmap& icon)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Halving multiplies into the painter's current opacity, so a cut item inside an already faded
    // view fades further.
    if (state.cut)
        painter.setOpacity(painter.opacity() * 0.5);
    const QFont font = QGuiApplication::font();
    const QFontMetrics fm(font);
    const int spacing = fm.lineSpacing();

    // 2. The label's lines.
    const QRect label = metrics.labelRect(cell);
    QStringList lines;
    // While renaming no lines are produced, so neither label nor label-sized highlight is drawn.
    // The editor covers that place instead.
    if (!state.renaming) {
        if (metrics.list)
            lines << fm.elidedText(info.displayName, Qt::ElideRight, label.width());
        else if (state.selected || state.hovered)
            lines = cachedLayout(info.displayName, font, label.width(), kHoverLines);
        else if (metrics.labelLines > 0)
            lines = cachedLayout(info.displayName, font, label.width(), metrics.labelLines);
    }

    // 3. Highlight.
    if (state.selected || state.hovered) {
        int bottom = cell.bottom();
        if (!metrics.list)
            bottom = std::max(bottom, label.top() + int(lines.size()) * spacing + 3);
        const QRectF shape(cell.x() + 1, cell.y() + 1, cell.width() - 2, bottom - cell.y());
        QPainterPath path;
        path.addRoundedRect(shape, kRadius, kRadius);
        if (state.selected) {
            QColor fill = QGuiApplication::palette().color(QPalette::Highlight);
            QColor stroke = fill;
            fill.setAlpha(110);
            stroke.setAlpha(200);
            painter.fillPath(path, fill);
            painter.strokePath(path, QPen(stroke, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        } else {
            painter.fillPath(path, QColor(255, 255, 255, 40));
        }
    }

    // 4. Thumbnail, given pixmap or the item's own icon.
    const QRect iconArea = metrics.iconRect(cell);
    if (!thumbnail.isNull()) {
        // The image is scaled to fit while keeping its proportions: a 200 x 100 thumbnail in a 48
        // px square becomes 48 x 24, centred with 12 px above and below.
        const QSize fitted = thumbnail.size().scaled(iconArea.size(), Qt::KeepAspectRatio);
        const int left = iconArea.left() + (iconArea.width() - fitted.width()) / 2;
        const int top = iconArea.top() + (iconArea.height() - fitted.height()) / 2;
        // A translucent dark rectangle shifted one pixel down and right, one pixel larger, reads
        // as a drop shadow behind the image.
        painter.fillRect(QRect(left + 1, top + 1, fitted.width() + 1, fitted.height() + 1), QColor(0, 0, 0, 70));
        painter.drawImage(QRect(left, top, fitted.width(), fitted.height()), thumbnail);
        painter.setPen(QPen(QColor(255, 255, 255, 120), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        // The frame is one pixel smaller on each axis so the 1 px pen stays on the image's own
        // pixels.
        painter.drawRect(QRect(left, top, fitted.width() - 1, fitted.height() - 1));
    } else if (icon.isNull()) {
        info.icon.paint(&painter, iconArea, Qt::AlignCenter, state.selected ? QIcon::Selected : QIcon::Normal,
                        QIcon::Off);
    } else {
        // The device-independent size keeps a high-DPI pixmap centred at its logical size rather
        // than its pixel count.
        const QSizeF size = icon.deviceIndependentSize();
        const QPointF centre((iconArea.left() + iconArea.right()) / 2, (iconArea.top() + iconArea.bottom()) / 2);
        painter.drawPixmap(centre - QPointF(size.width() / 2, size.height() / 2), icon);
    }

    // 5. Link emblem in the icon's bottom-left corner.
    if (info.isSymLink) {
        const int edge = linkEmblemSize(metrics.iconSize);
        // QRect bottom is inclusive, hence the + 1: a 16 px emblem on an icon ending at y 51
        // starts at y 36.
        const QRect emblem(iconArea.left(), iconArea.bottom() - edge + 1, edge, edge);
        themeIcon(QStringLiteral("emblem-symbolic-link")).paint(&painter, emblem, Qt::AlignCenter);
    }

    // 6. The label: a black shadow one pixel down and right, then white;
    // centred in its line (icon mode) or at the left, centred vertically
    // (list mode).
    painter.setFont(font);
    for (int i = 0; i < lines.size(); ++i) {
        const QStaticText text = cachedLine(lines.at(i), font);
        const QSizeF size = text.size();
        QPointF at;
        if (metrics.list)
            at = QPointF(label.left(), label.top() + (label.height() - size.height()) / 2);
        else
            at = QPointF(label.left() + (label.width() - size.width()) / 2, label.top() + i * spacing);
        painter.setPen(kShadow);
        painter.drawStaticText(at + QPointF(1, 1), text);
        painter.setPen(Qt::white);
        painter.drawStaticText(at, text);
    }

    painter.restore();
}

}  // namespace qv
