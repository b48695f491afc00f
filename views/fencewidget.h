// One fence on a desktop surface: a child widget of the surface, drawn as a
// translucent rounded frame with a title band (or a tab strip for a tab
// group), a folder portal's path bar, and the icon area (FenceBody) below.
// One widget per tab host; the tabs of a group show inside their host. The
// widget reads the live document and changes it only through the
// controller.
// Still to come: moves, resizes and stacking, roll-up animation and hover
// reveal, fading, title rename, the search scope and the fence menu.
#pragma once

#include "core/model.h"
#include "views/itemview.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;
class QScrollBar;

namespace qv {

class Controller;
class DesktopSurface;
class FenceBody;

class FenceWidget : public QWidget {
    Q_OBJECT
public:
    FenceWidget(Controller* controller, DesktopSurface* surface, const QString& fenceId);
    ~FenceWidget() override;

    const QString& fenceId() const { return id; }
    FenceBody* fenceBody() const { return body; }
    QScrollBar* verticalBar() const { return scrollBar; }
    const QRect& storedRect() const { return modelRect; }

    // Brings geometry, body, help topic and visibility in line with the model.
    void syncFromModel();
    // Places the body and the scroll bar.
    void layoutChildren();
    // Height of the title band: max(26, title font height + 12); 0 when the
    // title is hidden and the fence has no tabs.
    int titleHeight() const;
    // 24 for a folder portal's path bar, else 0.
    int portalBarHeight() const;
    QSize minimumFenceSize() const;
    QRect closeButtonRect() const;
    bool titleShown() const;
    bool isRolledVisual() const;
    // The active tab's id for a tab group, else the widget's own id.
    QString activeId() const;
    const Fence* active() const;
    const Fence* host() const;
    bool hasTabs() const;
    // Whether a press at the point (surface coordinates) grabs the title.
    bool titleGrabbableAt(const QPoint& surfacePoint) const;
    void setStackHighlight(bool on);
    void applyHeight(int h);
    // The host id followed by its tabs; empty for a fence without tabs.
    QStringList tabIds() const;

    // Tab strip and portal bar (fencestrips.cpp).
    QString tabAt(const QPoint& point);
    void computeTabRects();
    void paintTabs(QPainter& painter);
    void paintPortalBar(QPainter& painter, const Appearance& look);
    const QList<QPair<QString, QRect>>& tabRectList() const { return tabRects; }
    const QList<QPair<QString, QRect>>& crumbList() const { return crumbs; }

    // Shows or hides the widget as quick hide says.
    void updateOpacity(bool animate);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The look of a fence with the defaults filled in where still unset.
    Appearance lookOf(const QString& fenceId) const;
    QFont titleFontOf(const Appearance& look) const;

    Controller* controller;
    DesktopSurface* surface;
    QString id;
    FenceBody* body = nullptr;
    QScrollBar* scrollBar = nullptr;
    QRect modelRect;
    bool stackHighlight = false;
    bool underMouse = false;
    bool temporarilyOpen = false;
    QList<QPair<QString, QRect>> tabRects;
    QList<QPair<QString, QRect>> crumbs;
};

// The scrollable icon area of a fence: the shown entries in their order, as
// a grid of cells or a list of rows, with full-width separators, a vertical
// scroll offset and the insertion marker of a drag.
class FenceBody : public ItemView {
    Q_OBJECT
public:
    struct Slot {
        int kind = FenceEntry::File;  // FenceEntry::Kind
        QString name;                 // item key, or the separator's text
        int index = -1;               // position in the stored entries; -1 when not stored
        QRect rect;                   // cell in content coordinates (y not scrolled)
    };

    FenceBody(Controller* controller, FenceWidget* widget);
    ~FenceBody() override;

    QList<QString> visibleItems() const override;
    DesktopFolder* source() const override;
    CellMetrics viewMetrics() const override;
    Appearance viewLook() const override;
    QRect itemRect(const QString& name) const override;
    void dropInternal(const QList<QString>& names, const QString& hot, const QPoint& hotOffset,
                      const QPoint& position) override;
    DropTarget dropTargetAt(const QPoint& position) const override;
    void fillEmptyMenu(QMenu* menu, const QPoint& position) override;
    void ensureItemVisible(const QString& name) override;
    void dragHover(const QPoint& position, bool onEmptySpace) override;

    // The shown fence in the live document, or null.
    const Fence* fence() const;
    bool manualOrder() const;
    // The stored-entry index before which a drop at the position inserts;
    // the entry count to append, -1 without a fence.
    int insertIndexAt(const QPoint& position) const;
    void setScroll(int value);
    void relayoutContent();
    void setFenceId(const QString& id);

    const QString& fenceId() const { return shownId; }
    int contentHeight() const { return content; }
    int scroll() const { return offset; }
    const QList<Slot>& layoutSlots() const { return slotList; }
    int dropIndex() const { return dropAt; }
    void setDropIndex(int index);

signals:
    void scrolled(int value);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Stores a new offset, repaints and tells the scroll bar.
    void applyScroll(int value);

    FenceWidget* widget;
    QString shownId;
    QList<Slot> slotList;
    QHash<QString, int> slotOfName;
    QStringList shownNames;
    int content = 0;
    int offset = 0;
    int dropAt = -1;
    // Wheel delta not yet making a full notch (touchpads send small steps).
    int wheelRest = 0;
};

}  // namespace qv
