// Moving, resizing and stacking a fence through its frame, the tab and
// portal-bar clicks of the title band, and the fence drag to another screen.
// Nothing is stored while the pointer moves: one controller operation at the
// end stores the result.
#include "views/fencewidget.h"

#include "app/controller.h"
#include "core/snapper.h"
#include "desktop/desktopfolder.h"
#include "views/desktopsurface.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDrag>
#include <QDropEvent>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyleHints>

#include <cstdlib>

namespace qv {

namespace {

// Vertical distance from the middle of the title band past which releasing a pressed tab detaches
// it: with title height 24 the middle is 12, and a release at y 50 (38 away) detaches.
constexpr int kTabDetachDistance = 30;
const QString kFenceMime = QStringLiteral("application/x-quorvane-fence");

}  // namespace

// Set by the dropEvent that stacked a dragged fence as a tab; startSystemDrag clears it before the
// drag and compares it afterwards to learn whether its fence was taken.
QString FenceWidget::s_droppedFence;

// The result is 0 for a missing, locked or rolled fence; otherwise the left band is x 0 to 5, the
// top band only y 0 to 2, and right and bottom are the last 7 pixels, e.g. x 194 and up for width
// 200; corners set two bits.
int FenceWidget::edgesAt(const QPoint& point) const
{
    const Fence* h = host();
    if (!h || h->locked || isRolledVisual())
        return 0;
    int edges = 0;
    if (point.x() <= 5)
        edges |= Qt::LeftEdge;
    if (point.y() <= 2)
        edges |= Qt::TopEdge;
    if (point.x() >= width() - 6)
        edges |= Qt::RightEdge;
    if (point.y() >= height() - 6)
        edges |= Qt::BottomEdge;
    return edges;
}

// Records the press point, the start geometry and where in the widget the pointer grabbed it;
// FenceBody also calls it to move this fence from its body.
void FenceWidget::beginMove(const QPoint& globalPoint)
{
    pressGlobal = globalPoint;
    dragMode = Moving;
    startGeometry = geometry();
    grabOffset = mapFromGlobal(pressGlobal);
    raise();
}

void FenceWidget::updateMove(const QPoint& g)
{
    // Ignored unless a move is in progress, so a move that became a system drag gets no further
    // updates.
    if (dragMode != Moving)
        return;
    const QPoint delta = g - pressGlobal;
    // The candidate keeps the stored size from modelRect, not the current widget size.
    const QRect candidate(startGeometry.topLeft() + delta, modelRect.size());
    // The grab point is where the pointer sits in surface coordinates once the fence follows it;
    // leaving the surface with it hands the fence over to a system drag.
    const QPoint grab = grabOffset + startGeometry.topLeft() + delta;
    const QRect area(QPoint(0, 0), surface->size());
    // Crossing a surface edge that touches another screen also starts the system drag, so the
    // fence can be dropped on another surface.
    if (!area.contains(grab) || (candidate.left() < 0 && surface->edgeTouchesScreen(Qt::LeftEdge))
        || (candidate.right() > area.width() - 1 && surface->edgeTouchesScreen(Qt::RightEdge))
        || (candidate.top() < 0 && surface->edgeTouchesScreen(Qt::TopEdge))
        || (candidate.bottom() > area.height() - 1 && surface->edgeTouchesScreen(Qt::BottomEdge))) {
        startSystemDrag();
        return;
    }
    // Only the widget moves here, snapped against the other fences and the surface; nothing is
    // stored until endMove.
    const QRect snapped = snapMove(candidate, surface->fenceRects(id), area, controller->snapParams());
    move(snapped.topLeft());

    // The fence title under the pointer is the stacking target; highlights change only when the
    // target changes, and an empty target turns them off.
    const QString target = controller->fenceTitleAt(g, id);
    if (target != stackTarget) {
        if (FenceWidget* old = surface->fenceWidgetTable().value(stackTarget))
            old->setStackHighlight(false);
        stackTarget = target;
        if (FenceWidget* now = surface->fenceWidgetTable().value(stackTarget))
            now->setStackHighlight(true);
    }
}

void FenceWidget::endMove()
{
    // A no-op unless moving, so a second call, or one after a system drag has begun, stores
    // nothing.
    if (dragMode != Moving)
        return;
    dragMode = Idle;
    if (!stackTarget.isEmpty()) {
        const QString target = stackTarget;
        // The target is cleared before the controller call, so no highlight or target survives it.
        stackTarget.clear();
        if (FenceWidget* w = surface->fenceWidgetTable().value(target))
            w->setStackHighlight(false);
        // A successful stack ends the move; a refused one falls through and stores the new
        // position.
        if (controller->stackFence(id, target))
            return;
    }
    // Position with the stored size; an unchanged rectangle, as after a plain click, is not
    // written.
    const QRect r(pos(), modelRect.size());
    if (r != modelRect)
        controller->setFenceGeometry(id, surface->screenName(), r);
}

void FenceWidget::startSystemDrag()
{
    // Idle ends the widget's own move, so later mouse events from this press do nothing.
    dragMode = Idle;
    if (!stackTarget.isEmpty()) {
        if (FenceWidget* w = surface->fenceWidgetTable().value(stackTarget))
            w->setStackHighlight(false);
        stackTarget.clear();
    }
    // The widget goes back to where the move began before its pixmap is grabbed and it is hidden.
    move(startGeometry.topLeft());

    // The payload holds the fence id, the grab offset and the stored size; dropEvent below reads
    // the id.
    QJsonObject payload{{QStringLiteral("id"), id},
                        {QStringLiteral("gx"), grabOffset.x()},
                        {QStringLiteral("gy"), grabOffset.y()},
                        {QStringLiteral("w"), modelRect.width()},
                        {QStringLiteral("h"), modelRect.height()}};
    auto* mime = new QMimeData;
    mime->setData(kFenceMime, QJsonDocument(payload).toJson(QJsonDocument::Compact));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(grab());
    drag->setHotSpot(grabOffset);
    // Hidden during the drag so only the pixmap shows; it is shown again only if no one took it.
    hide();

    // exec runs a nested loop in which this widget or its surface may be deleted, so QPointers and
    // local copies carry what is needed afterwards.
    QPointer<FenceWidget> self(this);
    QPointer<DesktopSurface> home(surface);
    Controller* ctl = controller;
    const QString ownId = id;
    s_droppedFence.clear();
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    // Taken means a fence's dropEvent stacked this fence and recorded its id.
    const bool taken = s_droppedFence == ownId;
    s_droppedFence.clear();
    // Not taken and the home surface has no screen left: the controller moves the fence to the
    // primary screen, if there is one.
    if (!taken && (!home || !home->targetScreen())) {
        // The fence's screen went away during the drag: place it on a
        // screen that remains.
        if (QScreen* primary = QGuiApplication::primaryScreen())
            ctl->moveFenceToScreen(ownId, primary->name());
        return;
    }
    if (self && !taken) {
        // Nobody took it, or its screen went away: back where the move began,
        // on a surface that still exists.
        self->move(self->startGeometry.topLeft());
        self->show();
        // Effects are rescheduled once the fence is visible again.
        self->surface->scheduleEffectsUpdate();
    }
}

void FenceWidget::mousePressEvent(QMouseEvent* event)
{
    // A pending title rename ends on any press, before the button is even checked.
    finishTitleRename(true);
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    controller->notifySelection(nullptr);
    pressGlobal = event->globalPosition().toPoint();
    const QPoint p = event->position().toPoint();
    // Edges are tested first, so a press on the border resizes even within the title band.
    dragEdges = edgesAt(p);
    if (dragEdges != 0) {
        dragMode = Resizing;
        startGeometry = geometry();
        raise();
        return;
    }
    const Fence* h = host();
    // Presses below the band, on a missing fence or on the close button start nothing here; the
    // close button acts on release.
    if (p.y() >= titleHeight() || !h || closeButtonRect().contains(p))
        return;
    pressedTab.clear();
    if (!h->tabs.isEmpty()) {
        pressedTab = tabAt(p);
        if (!pressedTab.isEmpty()) {
            dragMode = TabPressed;
            return;
        }
    }
    // A locked fence still switches tabs but never moves from its title.
    if (h->locked)
        return;
    dragMode = Moving;
    startGeometry = geometry();
    grabOffset = mapFromGlobal(pressGlobal);
    raise();
}

void FenceWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint g = event->globalPosition().toPoint();
    const QPoint p = event->position().toPoint();
    switch (dragMode) {
    case Moving:
        updateMove(g);
        return;
    case Resizing: {
        // Each grabbed edge follows the pointer's offset from the press: dragging the left edge 20
        // pixels left widens the fence by 20; snapResize keeps the minimum size.
        QRect r = startGeometry;
        const QPoint d = g - pressGlobal;
        if (dragEdges & Qt::LeftEdge)
            r.setLeft(r.left() + d.x());
        if (dragEdges & Qt::RightEdge)
            r.setRight(r.right() + d.x());
        if (dragEdges & Qt::TopEdge)
            r.setTop(r.top() + d.y());
        if (dragEdges & Qt::BottomEdge)
            r.setBottom(r.bottom() + d.y());
        setGeometry(snapResize(r, Qt::Edges(dragEdges), surface->fenceRects(id), QRect(QPoint(0, 0), surface->size()),
                               controller->snapParams(), minimumFenceSize()));
        return;
    }
    case TabPressed:
        // The cursor shows whether releasing here would detach the tab, by the same distance rule
        // as the release.
        setCursor(std::abs(p.y() - titleHeight() / 2) > kTabDetachDistance ? Qt::DragMoveCursor : Qt::ArrowCursor);
        return;
    default:
        break;
    }
    // Hovering with no drag: corners get diagonal cursors, single edges straight ones, elsewhere
    // the cursor is unset.
    const int e = edgesAt(p);
    const bool tl = (e & Qt::TopEdge) && (e & Qt::LeftEdge);
    const bool br = (e & Qt::BottomEdge) && (e & Qt::RightEdge);
    const bool tr = (e & Qt::TopEdge) && (e & Qt::RightEdge);
    const bool bl = (e & Qt::BottomEdge) && (e & Qt::LeftEdge);
    if (tl || br)
        setCursor(Qt::SizeFDiagCursor);
    else if (tr || bl)
        setCursor(Qt::SizeBDiagCursor);
    else if (e & (Qt::LeftEdge | Qt::RightEdge))
        setCursor(Qt::SizeHorCursor);
    else if (e & (Qt::TopEdge | Qt::BottomEdge))
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
    // Only the title band is repainted on each hover move.
    update(0, 0, width(), titleHeight());
}

void FenceWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const QPoint g = event->globalPosition().toPoint();
    if (event->button() == Qt::RightButton) {
        // Below the band the icon area handles the button.
        if (p.y() >= titleHeight()) {
            QWidget::mouseReleaseEvent(event);
            return;
        }
        const QString tab = hasTabs() ? tabAt(p) : QString();
        QMenu menu;  // no parent: an action may remove this widget while it shows
        // The menu is for the tab under the pointer, or the active fence when no tab is hit.
        fillFenceMenu(&menu, tab.isEmpty() ? activeId() : tab);
        menu.exec(g);
        return;
    }
    // Middle and other buttons do nothing on release.
    if (event->button() != Qt::LeftButton)
        return;
    if (dragMode == Resizing) {
        dragMode = Idle;
        // A resize is stored only if the geometry differs from the stored rectangle.
        if (geometry() != modelRect)
            controller->setFenceGeometry(id, surface->screenName(), geometry());
        return;
    }
    if (dragMode == TabPressed) {
        dragMode = Idle;
        unsetCursor();
        const QString tab = pressedTab;
        pressedTab.clear();
        // Near the band's middle the tab becomes active; farther away it detaches into a rectangle
        // centred on the pointer horizontally, with the title's middle at the pointer: width 200,
        // pointer at 500,300 and title 24 give left 400, top 288.
        if (std::abs(p.y() - titleHeight() / 2) <= kTabDetachDistance) {
            controller->setActiveTab(id, tab);
        } else {
            const QPoint q = surface->mapFromGlobal(g);
            const QRect r(q.x() - modelRect.width() / 2, q.y() - titleHeight() / 2, modelRect.width(),
                          modelRect.height());
            controller->detachTab(tab, surface->screenName(), r);
        }
        return;
    }
    // Pointer travel measured as dx plus dy; a total of startDragDistance or more is a drag, not a
    // click.
    const int d = std::abs(g.x() - pressGlobal.x()) + std::abs(g.y() - pressGlobal.y());
    // A short press ends the move too: the move state never outlives the
    // release, and an unchanged rectangle is not stored.
    QPointer<FenceWidget> self(this);
    // self is rechecked after endMove before anything else touches this widget.
    if (dragMode == Moving)
        endMove();
    const Fence* h = host();
    // Click actions need a short press on an existing fence inside the title band or the portal
    // bar below it.
    if (!self || d >= QApplication::startDragDistance() || !h || p.y() >= titleHeight() + portalBarHeight())
        return;
    // In the portal bar a click on a crumb sets the active fence's sub path; a click between
    // crumbs does nothing.
    if (p.y() >= titleHeight()) {
        for (const auto& crumb : std::as_const(crumbs)) {
            if (crumb.second.contains(p)) {
                controller->portalSetSub(activeId(), crumb.first);
                return;
            }
        }
        return;
    }
    // The close button deletes the active tab's fence when there are tabs, else this widget's
    // fence; a locked fence ignores it.
    if (rect().contains(p) && !h->locked && closeButtonRect().contains(p)) {
        controller->deleteFence(hasTabs() ? activeId() : id, this);
        return;
    }
    // A click on a rolled fence toggles it open only when the setting asks for click to open.
    if (h->rolledUp && controller->document().settings.rollOpen == RollOpen::Click)
        setTemporarilyOpen(!temporarilyOpen);
}

// --- Drops onto the frame ---

namespace {

const QString kItemsMime = QStringLiteral("application/x-quorvane-items");

// A portal never counts as a wormhole here, even with its wormhole flag set.
bool isWormhole(const Fence* f)
{
    return f && f->portalPath.isEmpty() && f->wormhole.enabled;
}

}  // namespace

QString FenceWidget::dropFenceAt(const QPoint& point)
{
    // The tab under the point receives the drop; otherwise the active fence does.
    if (hasTabs()) {
        const QString tab = tabAt(point);
        if (!tab.isEmpty())
            return tab;
    }
    return activeId();
}

void FenceWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(kFenceMime)) {
        // Only this program's own fence drags, as on the surface.
        if (DesktopSurface::acceptsFenceDrag(data, event->source()))
            event->acceptProposedAction();
        else
            event->ignore();
        return;
    }
    if (data->hasFormat(kItemsMime) || data->hasUrls()) {
        // Item or URL drags open a rolled fence while the pointer is over it and stop the pending
        // roll back.
        rollBackTimer.stop();
        setTemporarilyOpen(true);
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void FenceWidget::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->mimeData()->hasFormat(kFenceMime)) {
        if (!DesktopSurface::acceptsFenceDrag(event->mimeData(), event->source())) {
            event->ignore();
            return;
        }
        // The fence lights up as a stacking target only while the pointer is over its title band.
        setStackHighlight(p.y() < titleHeight());
        event->acceptProposedAction();
        return;
    }
    // Drops over a wormhole tab or fence are refused by accepting them with no action.
    if (isWormhole(controller->document().fence(dropFenceAt(p)))) {
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        return;
    }
    event->acceptProposedAction();
}

void FenceWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    setStackHighlight(false);
    // A fence opened only for the drag starts rolling back once the pointer leaves.
    if (temporarilyOpen)
        rollBackTimer.start();
    QWidget::dragLeaveEvent(event);
}

void FenceWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    const QPoint p = event->position().toPoint();
    if (data->hasFormat(kFenceMime)) {
        setStackHighlight(false);
        if (!DesktopSurface::acceptsFenceDrag(data, event->source())) {
            event->ignore();
            return;
        }
        const QString dropped =
            QJsonDocument::fromJson(data->data(kFenceMime)).object().value(QStringLiteral("id")).toString();
        if (dropped.isEmpty()) {
            event->ignore();
            return;
        }
        // On the title it becomes a tab here; anywhere else the surface
        // places it where it was dropped.
        if (p.y() < titleHeight() && dropped != id && controller->stackFence(dropped, id)) {
            // Recording the id tells the dragging fence's startSystemDrag that it was taken.
            s_droppedFence = dropped;
        } else {
            QPointer<FenceWidget> self(this);
            // The surface places the fence at the drop point in its coordinates; that may delete
            // this widget, so self is checked before accepting.
            surface->fenceDropped(data, mapToParent(p));
            if (!self)
                return;
        }
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    const QString target = dropFenceAt(p);
    const Fence* f = controller->document().fence(target);
    // An unknown target fence leaves the event unaccepted.
    if (!f)
        return;
    if (isWormhole(f)) {
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        return;
    }
    const bool portal = !f->portalPath.isEmpty();
    Qt::DropAction action = event->proposedAction();
    // Items dragged within this program: Ctrl copies, and a drag from the target's own desktop
    // folder only rearranges them into the fence, appended with -1.
    if (event->source() && data->hasFormat(kItemsMime)) {
        if (event->modifiers() & Qt::ControlModifier) {
            action = Qt::CopyAction;
        } else {
            const QJsonObject payload = QJsonDocument::fromJson(data->data(kItemsMime)).object();
            // Portal fences never take the rearranging path, since they get no desktop folder
            // here.
            const DesktopFolder* desk = portal ? nullptr : controller->sourceFor(target);
            if (desk && payload.value(QStringLiteral("dir")).toString() == desk->path()) {
                QStringList names;
                for (const QJsonValue& v : payload.value(QStringLiteral("names")).toArray())
                    names << v.toString();
                controller->moveToFence(names, target, -1);
                event->setDropAction(Qt::MoveAction);
                event->accept();
                return;
            }
            // Items from any other folder are moved rather than taking the proposed action.
            action = Qt::MoveAction;
        }
    }
    // Without URLs there is nothing the controller can drop.
    if (!data->hasUrls()) {
        event->ignore();
        return;
    }
    DropTarget where;
    where.fenceId = target;
    if (portal) {
        // For a portal the folder is set to the portal's source path, so the files land in the
        // folder it shows.
        if (const DesktopFolder* src = controller->sourceFor(target))
            where.folder = src->path();
    }
    controller->dropUrls(data->urls(), action, where, this);
    event->acceptProposedAction();
}

}  // namespace qv
