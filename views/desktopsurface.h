// The system's window on one screen: a frameless, translucent top-level
// window covering the screen, with the loose desktop icons of that screen on
// a grid and one fence widget per fence on it. The controller creates one
// per screen and asks it for grid cells, the grid size and fence rectangles.
// It paints its background (black at alpha 1, or opaque without a
// compositor), the peek veil, the drop cell, the icons, the step-aside hint,
// the page dots and a drawn rectangle; fades its loose icons with quick
// hide; keeps its input mask to the fences (and icons) where the desktop
// shell needs the clicks; and asks for page flips at the screen edges.
#pragma once

#include "views/itemview.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QScreen>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QVariantAnimation>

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
    // Made as a window with alpha, for a compositor; opaque otherwise.
    bool isTranslucent() const { return testAttribute(Qt::WA_TranslucentBackground); }
    // Grid: origin (8, 8), an 8-pixel margin on every side, the desktop cell
    // size of the controller's metrics.
    QRect cellRect(const QPoint& cell) const;    // also for a cell outside the grid
    QPoint cellAt(const QPoint& point) const;    // clamped into the grid
    QSize gridSize() const;                      // at least 1 x 1
    bool hasValidSize() const;                   // room for one cell
    // The cell rectangle of a loose icon; null when it has no cell.
    QRect itemRect(const QString& name) const override;
    // The loose items of this screen.
    QStringList visibleItems() const override;
    QList<QString> itemsIn(const QRect& area) const override;
    // The model rectangles of the fences on this screen but `except`.
    QList<QRect> fenceRects(const QString& except) const;
    // Brings the fence widgets in line with the document.
    void relayout();
    const QHash<QString, FenceWidget*>& fenceWidgetTable() const { return fenceWidgets; }
    // The topmost fence widget but `except` whose title can be grabbed at the
    // point (surface coordinates), or null.
    FenceWidget* fenceTitleAt(const QPoint& point, const FenceWidget* except) const;
    // Relayout, then start editing the title of a fence just created.
    void beginNewFenceRename(const QString& fenceId);

    // A double click on empty desktop toggles quick hide when the settings allow.
    void emptyDoubleClicked(const QPoint& point) override;
    // Where a drop lands: this screen's grid cell under the point.
    DropTarget dropTargetAt(const QPoint& point) const override;
    // Highlights the cell under the point (on) or nothing.
    void dragHover(const QPoint& point, bool on) override;
    // Own item drags dropped here: onto the grid, keeping their offsets.
    void dropInternal(const QList<QString>& names, const QString& hot, const QPoint& hotOffset,
                      const QPoint& position) override;
    // The empty-desktop menu at a point in surface coordinates.
    void fillEmptyMenu(QMenu* menu, const QPoint& point) override;
    // The three create entries; an invalid rectangle asks for default sizes
    // with their top-left corner at the point.
    void addCreateActions(QMenu* menu, const QPoint& point, const QRect& rect);
    // Default rectangles of a new fence (portal false) or of a folder portal
    // or Burrowlink (portal true) for a desktop cell size.
    static QRect defaultCreateRect(const QPoint& point, const QSize& cell, bool portal);
    // Where a fence dragged in the fence format and dropped at the point
    // lands; its id through the pointer.
    QRect fenceDropRect(const QMimeData* data, const QPoint& point, QString* id) const;
    // Places a fence dropped at the point on this screen.
    void fenceDropped(const QMimeData* data, const QPoint& point);
    // The fence format is taken only from a drag of this process.
    static bool acceptsFenceDrag(const QMimeData* data, const QObject* source);

    // The rectangle being drawn with the right button; null when none.
    const QRect& drawnRect() const { return drawRect; }

    // Effects.
    // Fades the loose icons out (hidden) or in over 220 ms from where they are.
    void animateQuickHide(bool hidden);
    // 1.0 for names excluded from quick hide or with only fences hiding,
    // else the fade's opacity.
    double itemOpacity(const QString& name) const override;
    // One updateInputMask 80 ms after the first of a burst of calls.
    void scheduleEffectsUpdate();
    void updateInputMask();
    // The mask last applied to the native window; empty without one.
    QRegion inputMask() const;
    // Applies a mask when it differs; empty means the whole window.
    void setInputMask(const QRegion& region);
    // Whether another screen adjoins this one along the edge.
    bool edgeTouchesScreen(Qt::Edge edge) const;
    const QRect& dropCellRect() const { return dropCell; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize cellSize() const;

    QPointer<QScreen> screenRef;
    QString keptScreenName;
    QHash<QString, FenceWidget*> fenceWidgets;
    bool drawing = false;
    bool drawMoved = false;
    QPoint drawStart;
    QRect drawRect;
    QRect dropCell;
    double fadeOpacity = 1.0;
    QVariantAnimation fadeAnimation;
    QTimer pageDotsTimer;
    QTimer effectsTimer;
    QRegion appliedMask;  // what setInputMask last handed to the window
};

}  // namespace qv
