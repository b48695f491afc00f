// One fence on a desktop surface: a child widget of the surface, drawn as a
// translucent rounded frame with a title band (or a tab strip for a tab
// group), a folder portal's path bar, and the icon area (FenceBody) below.
// One widget per tab host; the tabs of a group show inside their host. The
// widget reads the live document and changes it only through the
// controller.
// Moves, resizes, stacking, roll-up, hover reveal, fading and the in-place
// title rename live in fenceinput.cpp and fenceroll.cpp.
#pragma once

#include "core/model.h"
#include "search/searchdialog.h"
#include "views/itemview.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QVariantAnimation>
#include <QTimer>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QGraphicsOpacityEffect;
class QDropEvent;
class QLineEdit;
class QMenu;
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
    // Null until the fence first needed a scroll bar.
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

    // Visibility and opacity as quick hide and invisible-until-hover say.
    void updateOpacity(bool animate);

    // Moving and resizing (fenceinput.cpp). dragMode: 0 idle, 1 moving,
    // 2 resizing, 3 a tab is pressed.
    enum DragMode { Idle = 0, Moving, Resizing, TabPressed };
    int edgesAt(const QPoint& point) const;
    void beginMove(const QPoint& globalPoint);
    void updateMove(const QPoint& globalPoint);
    void endMove();
    void startSystemDrag();
    int dragState() const { return dragMode; }
    const QString& stackTargetId() const { return stackTarget; }

    // Roll-up, fading and rename (fenceroll.cpp).
    void setTemporarilyOpen(bool open);
    bool isTemporarilyOpen() const { return temporarilyOpen; }
    void startTitleRename(const QString& fenceId);
    void finishTitleRename(bool commit);
    QLineEdit* titleEditorWidget() const { return titleEditor; }
    QGraphicsOpacityEffect* opacityEffectWidget() const { return opacityEffect; }
    QTimer* rollBackTimerObject() { return &rollBackTimer; }
    QTimer* hoverOpenTimerObject() { return &hoverOpenTimer; }
    // The roll-back check run by rollBackTimer.
    void rollBackCheck();

    // The fence menu for the fence `fenceId` of this group (empty: the
    // active one); the caller shows and deletes the menu (fencemenu.cpp).
    void fillFenceMenu(QMenu* menu, const QString& fenceId);

    // What a search of the fence `fenceId` of this group covers; nothing for
    // an unknown fence (fencesearch.cpp).
    std::optional<SearchDialog::Scope> searchScope(const QString& fenceId);
    // Opens a new search dialog over that scope; nothing for an unknown fence.
    void openSearch(const QString& fenceId);

    // Id of the fence a drop on a frame or the surface took during a fence drag.
    static QString s_droppedFence;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the geometry rules read of the model, looked up once.
    struct ModelView {
        const Fence* host = nullptr;
        const Fence* active = nullptr;
        QString activeId;
        int titleHeight = 0;
        int portalBar = 0;
    };
    ModelView modelView() const;
    QString activeIdOf(const Fence* host) const;
    int titleHeightOf(const Fence* host, const QString& activeFence) const;
    int portalBarHeightOf(const ModelView& v) const;
    // Asks the surface to bring its effects (the input region) up to date,
    // unless a move or resize is in progress.
    void followOnSurface();
    // The title as drawn: elided to the width, laid out once until the
    // title, font or width change.
    const QStaticText& titleText(const QString& title, const QFont& font, int width);
    // The look of a fence with the defaults filled in where still unset.
    Appearance lookOf(const QString& fenceId) const;
    QFont titleFontOf(const Appearance& look) const;
    // Timers and animations of roll-up and fading (fenceroll.cpp).
    void setupRollAndFade();
    QVariantAnimation* rollAnimator();
    QVariantAnimation* fadeAnimator();
    void runRoll(int toHeight);
    void finishOpacityAnimation();
    // The fence a drop at the point goes to: the tab under it, else the active one.
    QString dropFenceAt(const QPoint& point);

    Controller* controller;
    DesktopSurface* surface;
    QString id;
    FenceBody* body = nullptr;
    QScrollBar* scrollBar = nullptr;  // made when first needed
    QRect modelRect;
    const char* helpTopic = nullptr;  // the help topic last set, one of syncFromModel's literals
    bool stackHighlight = false;
    bool underMouse = false;
    bool temporarilyOpen = false;
    int dragMode = Idle;
    int dragEdges = 0;
    QRect startGeometry;
    QPoint pressGlobal;
    QPoint grabOffset;
    QString pressedTab;
    QString stackTarget;
    QVariantAnimation* rollAnimation = nullptr;  // made on first use, as the fade below
    QTimer hoverOpenTimer;
    QTimer rollBackTimer;
    QGraphicsOpacityEffect* opacityEffect = nullptr;
    QVariantAnimation* opacityAnimation = nullptr;
    QLineEdit* titleEditor = nullptr;
    QString renameTarget;
    QList<QPair<QString, QRect>> tabRects;
    QList<QPair<QString, QRect>> crumbs;
    // The size the children were last laid out for, and how often that ran.
    QSize laidOutSize;
    int layoutRuns = 0;
    struct ShownTitle {
        QString title;
        QFont font;
        int width = -1;
        QStaticText text;
    } shownTitle;
};

// One laid-out entry of a fence body.
struct FenceBodySlot {
    int kind = FenceEntry::File;  // FenceEntry::Kind
    QString name;                 // item key, or the separator's text
    int index = -1;               // position in the stored entries; -1 when not stored
    QRect rect;                   // cell in content coordinates (y not scrolled)
};

}  // namespace qv

// A big portal's slots move by memory when one is put in or taken out.
Q_DECLARE_TYPEINFO(qv::FenceBodySlot, Q_RELOCATABLE_TYPE);

namespace qv {

// The scrollable icon area of a fence: the shown entries in their order, as
// a grid of cells or a list of rows, with full-width separators, a vertical
// scroll offset and the insertion marker of a drag.
class FenceBody : public ItemView {
    Q_OBJECT
public:
    using Slot = FenceBodySlot;

    FenceBody(Controller* controller, FenceWidget* widget);
    ~FenceBody() override;

    // Whether it shows any of those desktop items (a portal or a wormhole
    // shows none of the desktop's).
    bool showsAnyOf(const QSet<QString>& names) const;
    QList<QString> visibleItems() const override;
    QList<QString> itemsIn(const QRect& area) const override;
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
    bool openInPlace(const QString& name) override;
    void fillItemMenu(QMenu* menu, const QList<QString>& names) override;
    // A wormhole takes no drop but a fence moving between screens: refuses
    // the event and answers true (fencebodyinput.cpp).
    bool refuseDrop(QDropEvent* event) const;

    // The shown fence in the live document, or null.
    const Fence* fence() const;
    bool manualOrder() const;
    // The stored-entry index before which a drop at the position inserts;
    // the entry count to append, -1 without a fence.
    int insertIndexAt(const QPoint& position) const;
    void setScroll(int value);
    // Fetches the entries again and places them; what did not change keeps
    // its slot.
    void relayoutContent();
    // Places the entries last fetched again, for a new width.
    void repositionContent();
    // The cell metrics of the last placing.
    const CellMetrics& laidOutMetrics() const { return metrics; }
    void setFenceId(const QString& id);

    const QString& fenceId() const { return shownId; }
    int contentHeight() const { return content; }
    int scroll() const { return offset; }
    // Every slot with its cell written in (those not asked for since the
    // last change are written now).
    const QList<Slot>& layoutSlots() const;
    // The cell of the slot at that index, in content coordinates.
    QRect slotRect(qsizetype index) const;
    int dropIndex() const { return dropAt; }
    void setDropIndex(int index);
    // How often the entries were fetched and placed, and how many slots
    // that made: one file added to a big portal makes one, not the whole
    // portal again.
    qint64 relayouts() const { return relayoutCount; }
    qint64 slotsMade() const { return made; }
    // How many slots were written into the lookup by name: one file added
    // before every other in a big portal writes one, not all behind it.
    qint64 slotsIndexed() const { return indexed; }
    // How many cells were placed: one file added before every other in a
    // big portal places none until they are asked for, not all behind it.
    qint64 cellsPlaced() const { return placed; }

signals:
    void scrolled(int value);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Stores a new offset, repaints and tells the scroll bar.
    void applyScroll(int value);
    // Takes the entries to show in (with their stored places): a few
    // changes among many are patched into the slots and their lookups,
    // more make them anew; then places them.
    void takeSlots(const QList<FenceEntry>& shown, const std::vector<int>& indexes, const CellMetrics& m);
    void makeSlots(QList<Slot> wanted);
    // The slots [prefix, prefix + oldMiddle) give way to `middle`.
    void patchSlots(QList<Slot> middle, qsizetype prefix, qsizetype oldMiddle);
    // Places the cells for the metrics and the width; those before `from`
    // did not change.
    void placeRects(const CellMetrics& m, qsizetype from = 0);
    // The offset kept within the content.
    void clampScroll();
    // A file slot's index by its name, -1 for none.
    int slotIndexOf(const QString& name) const;
    void indexSlots();
    CellMetrics metricsOf(const Fence* f) const;

    FenceWidget* widget;
    QString shownId;
    // A body without separators (every portal and wormhole) finds a cell
    // by its index and writes the cells into its slots only when they are
    // asked for whole: from placedUpTo on they are not written.
    mutable QList<Slot> slotList;
    mutable qsizetype placedUpTo = 0;
    qsizetype separators = 0;
    int gridColumns = 1;
    int gridLeft = 0;
    // Each file slot's index when it was written; those written before the
    // last patches may lie up to slotDrift away (the slots put in or taken
    // out before them since): a patch then rewrites only what it put in.
    QHash<QString, int> slotOfName;
    int slotDrift = 0;
    QStringList shownNames;
    CellMetrics metrics;
    int content = 0;
    int offset = 0;
    int dropAt = -1;
    int placedWidth = -1;  // the width the slots were placed for
    qint64 relayoutCount = 0;
    qint64 made = 0;
    qint64 indexed = 0;
    mutable qint64 placed = 0;
    // A move started on an empty point of the body: of the own widget, or of
    // another fence whose title lay under the point.
    bool movingWidget = false;
    QPointer<FenceWidget> grabbedFence;
    // Wheel delta not yet making a full notch (touchpads send small steps).
    int wheelRest = 0;
};

}  // namespace qv
