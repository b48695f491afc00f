// The tab strip of a tab group and the path bar of a folder portal.
#include "views/fencewidget.h"

#include "app/controller.h"
#include "core/colors.h"
#include "platform/filenames.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace qv {

namespace {

// Height of the portal path bar that sits below the title.
constexpr int kBarHeight = 24;
constexpr int kCrumbWidth = 110;  // a path element is elided to this
constexpr int kSeparatorWidth = 14;

}  // namespace

void FenceWidget::computeTabRects()
{
    tabRects.clear();
    const QStringList ids = tabIds();
    if (ids.isEmpty())
        return;
    const int n = int(ids.size());
    // The room for tabs is the width less 12 px, or less 34 px while hovered, and never under 40
    // px.
    const int avail = std::max(40, underMouse ? width() - 34 : width() - 12);
    const TabStyle style = controller->document().settings.tabStyle;
    const bool segmented = style == TabStyle::Segmented;
    const QFontMetrics fm(font());
    QList<int> widths;
    widths.reserve(n);
    long long sum = 0;
    for (const QString& tab : ids) {
        int w;
        if (segmented) {
            // Segmented tabs split the room evenly.
            w = avail / n;
        } else {
            const Fence* f = controller->document().fence(tab);
            // Other tabs fit their title plus 24 px of padding, kept between 56 and 180 px.
            w = std::clamp(fm.horizontalAdvance(f ? f->title : QString()) + 24, 56, 180);
        }
        widths << w;
        // Each tab is counted with a 4 px gap after it.
        sum += w + 4;
    }
    // When the tabs do not fit, every tab gets the same width, at least 28 px; for example, 5 tabs
    // in 200 px get 200/5 - 4 = 36 px each.
    if (avail < sum)
        std::fill(widths.begin(), widths.end(), std::max(28, avail / n - 4));
    // Segmented tabs touch each other; the other styles keep a 4 px gap.
    const int gap = segmented ? 0 : 4;
    int x = 6;
    for (int i = 0; i < n; ++i) {
        // Each tab starts 4 px below the top and ends 2 px above the bottom of the title bar.
        tabRects.append({ids.at(i), QRect(x, 4, widths.at(i), titleHeight() - 6)});
        x += widths.at(i) + gap;
    }
}

QString FenceWidget::tabAt(const QPoint& point)
{
    // The rects are recomputed on every hit test, so they match the current width, hover state and
    // titles.
    computeTabRects();
    for (const auto& tab : std::as_const(tabRects)) {
        if (tab.second.contains(point))
            return tab.first;
    }
    return QString();
}

void FenceWidget::paintTabs(QPainter& p)
{
    computeTabRects();
    const Settings& settings = controller->document().settings;
    const QString current = activeId();
    for (const auto& [tabId, rect] : std::as_const(tabRects)) {
        const Fence* f = controller->document().fence(tabId);
        if (!f)
            continue;
        const Appearance look = lookOf(tabId);
        const bool isActive = tabId == current;
        const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
        // The active tab is filled with its color at alpha 229; an inactive tab gets alpha 114
        // when inactive tabs are colored, and a faint white otherwise.
        const QColor c = adjustColor(*look.titleBackground, *look.intensity, *look.saturation);
        QColor fill = c;
        if (isActive)
            fill.setAlpha(229);
        else if (settings.tabColorsInactive)
            fill.setAlpha(114);
        else
            fill = QColor(255, 255, 255, 30);

        p.save();
        if (settings.tabStyle == TabStyle::Underline) {
            if (isActive || settings.tabColorsInactive) {
                // A very dark color (value under 60) would not show on the title bar, so the
                // underline is drawn in white instead.
                QColor bar = c.value() < 60 ? QColor(Qt::white) : c;
                bar.setAlpha(isActive ? 255 : 127);
                const int bottom = y + h - 1;
                p.fillRect(QRect(QPoint(x + 6, bottom - 2), QPoint(x + w - 7, bottom)), bar);
            }
        } else {
            QPainterPath shape;
            switch (settings.tabStyle) {
            case TabStyle::Classic:
                // The active classic tab extends 2 px lower than its rect so it joins the body;
                // inactive tabs are shifted 2 px down instead.
                shape.addRoundedRect(isActive ? QRectF(x, y, w, h + 2) : QRectF(x, y + 2, w, h), 6, 6);
                break;
            case TabStyle::Rounded:
                shape.addRoundedRect(QRectF(x, y + 2, w, h - 4), h / 2.0, h / 2.0);
                break;
            default:
                shape.addRect(QRectF(x + 0.5, y + 1, w - 1, h - 2));
                break;
            }
            p.fillPath(shape, fill);
            if (isActive) {
                p.setPen(QPen(QColor(255, 255, 255, 70), 1));
                p.setBrush(Qt::NoBrush);
                p.drawPath(shape);
            }
        }
        QFont tf = titleFontOf(look);
        tf.setWeight(isActive ? QFont::Weight(600) : QFont::Weight(400));
        p.setFont(tf);
        QColor textColor = *look.titleText;
        if (!isActive)
            textColor.setAlpha(178);
        p.setPen(textColor);
        // The title is elided to the tab width less 6 px of padding on each side.
        const QString text = QFontMetrics(tf).elidedText(f->title, Qt::ElideRight, w - 12);
        p.drawText(QRect(x + 6, y, w - 12, h), Qt::AlignCenter, text);
        p.restore();
    }
}

void FenceWidget::paintPortalBar(QPainter& p, const Appearance& look)
{
    // The crumbs are rebuilt on every paint; each one pairs the sub path a click leads to with its
    // rect.
    crumbs.clear();
    const Fence* a = active();
    if (!a || a->portalPath.isEmpty())
        return;
    const int th = titleHeight();
    const int w = width();
    p.save();
    // The path runs left to right in every language, so its separators
    // point that way too (a right-to-left painter would mirror them).
    p.setLayoutDirection(Qt::LeftToRight);
    p.fillRect(QRect(1, th, w - 2, kBarHeight), QColor(0, 0, 0, 40));
    const QColor text = look.titleText.value_or(QColor(Qt::white));
    QFont f = font();
    // The font is scaled to 92% whether it is sized in points or in pixels, and a pixel size never
    // drops below 1.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * 0.92);
    else if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(f.pixelSize() * 0.92)));
    p.setFont(f);
    const QFontMetrics fm(f);

    {
        p.save();
        QColor arrow = text;
        // The up arrow is dim while the portal is at its root and bright while a subfolder is
        // shown.
        arrow.setAlpha(a->portalSub.isEmpty() ? 76 : 242);
        p.setPen(QPen(arrow, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const int r = th + 12;
        p.drawLine(QPointF(15, r + 5), QPointF(15, r - 5));
        const QPointF head[] = {QPointF(11, r - 1), QPointF(15, r - 5), QPointF(19, r - 1)};
        p.drawPolyline(head, 3);
        p.restore();
    }
    if (!a->portalSub.isEmpty()) {
        const int cut = int(a->portalSub.lastIndexOf(QLatin1Char('/')));
        // The up crumb leads to the parent: for "a/b" it is "a", and for "a" it is the empty path,
        // which is the root.
        crumbs.append({cut < 0 ? QString() : a->portalSub.left(cut), QRect(6, th + 3, 18, 18)});
    }

    // The root label is the folder's name; a path with no name part, such as one ending in a
    // separator, is shown in full.
    QString root = QFileInfo(a->portalPath).fileName();
    if (root.isEmpty())
        root = a->portalPath;
    const QStringList elements =
        QStringList{root} + a->portalSub.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    int x = 29;
    QString path;
    for (int i = 0; i < elements.size(); ++i) {
        const QString label = fm.elidedText(platform::shownFileName(elements.at(i)), Qt::ElideMiddle, kCrumbWidth);
        const int right = x + fm.horizontalAdvance(label);
        // A crumb that would run past the right edge is dropped together with every crumb after
        // it, including the root crumb if the bar is too narrow.
        if (right >= w - 6)
            break;
        const bool last = i == elements.size() - 1;
        const QRect r(x, th, right - x, kBarHeight);
        QColor c = text;
        if (!last)
            c.setAlpha(178);
        p.setPen(c);
        p.drawText(r, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, label);
        if (!last) {
            // At this point path is the sub path of element i, which is empty for the root. For
            // sub "a/b", the root crumb gets "", the "a" crumb gets "a", and "b" is last, so it
            // gets no crumb.
            crumbs.append({path, r});
            c.setAlpha(127);
            p.setPen(c);
            p.drawText(QRect(right, th, kSeparatorWidth, kBarHeight), Qt::AlignCenter, QStringLiteral("›"));
            x = right + kSeparatorWidth;
            const QString& next = elements.at(i + 1);
            // Extends the path with the next element, so the next crumb leads one folder deeper.
            path = path.isEmpty() ? next : path + QLatin1Char('/') + next;
        }
    }
    p.restore();
}

}  // namespace qv
