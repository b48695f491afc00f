// The system's window on one screen: a frameless, translucent top-level
// window covering the screen, with the loose desktop icons of that screen on
// a grid and one fence widget per fence on it. The controller creates one
// per screen and asks it for grid cells, the grid size and fence rectangles.
// Still to come with the fence views: painting, the quick-hide fade, the
// input mask, page flips at the edges, the empty-desktop menu, the
// draw-a-fence gesture and drops.
#pragma once

#include "views/itemview.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QStringList>

namespace qv {

class FenceWidget;

class DesktopSurface : public ItemView {
    Q_OBJECT
public:
    // Created only by the controller, without a parent widget.
    DesktopSurface(Controller* controller, QScreen* screen);
    ~DesktopSurface() override;

    // The screen's name while it exists, else the name it had.
    QString screenName() const;
    // The screen; null once it has gone.
    QScreen* targetScreen() const { return screenRef; }
    // Grid: origin (8, 8), an 8-pixel margin on every side, the desktop cell
    // size of the controller's metrics.
    QRect cellRect(const QPoint& cell) const;    // also for a cell outside the grid
    QPoint cellAt(const QPoint& point) const;    // clamped into the grid
    QSize gridSize() const;                      // at least 1 x 1
    bool hasValidSize() const;                   // room for one cell
    // The cell rectangle of a loose icon; null when it has no cell.
    QRect itemRect(const QString& name) const;
    // The loose items of this screen.
    QStringList visibleItems() const;
    // The model rectangles of the fences on this screen but `except`.
    QList<QRect> fenceRects(const QString& except) const;
    // Brings the fence widgets in line with the document.
    void relayout();
    const QHash<QString, FenceWidget*>& fenceWidgetTable() const { return fenceWidgets; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize cellSize() const;

    QPointer<QScreen> screenRef;
    QString keptScreenName;
    QHash<QString, FenceWidget*> fenceWidgets;
};

}  // namespace qv
