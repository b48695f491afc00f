// The fence body's own input: grabbing a fence by an empty point of the body,
// the separator menu, the wormhole's drop refusal, entering portal folders
// in place and the body's entries in the item and empty-area menus.
#include "views/fencewidget.h"

#include "app/controller.h"
#include "desktop/desktopfolder.h"
#include "help/helpcontext.h"
#include "views/desktopsurface.h"

#include <QDropEvent>
#include <QIcon>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace qv {

namespace {

// True only for a fence that is neither a portal (empty portalPath) nor an enabled wormhole; a
// null fence counts as not plain, so the item menu below adds nothing for it.
bool isPlain(const Fence* f)
{
    return f && f->portalPath.isEmpty() && !f->wormhole.enabled;
}

}  // namespace

void FenceBody::mousePressEvent(QMouseEvent* event)
{
    // Both grab states are cleared on every press, so a grab left from an earlier press can never
    // steer mouseMoveEvent or mouseReleaseEvent.
    movingWidget = false;
    grabbedFence = nullptr;
    const QPoint pos = event->position().toPoint();
    const QPoint global = event->globalPosition().toPoint();
    // Only a left press without Ctrl on a point with no item starts a grab; pressing an item, or
    // pressing with Ctrl, is left to ItemView for selection and item drags.
    const bool plainLeft = event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ControlModifier)
                           && itemAt(pos).isEmpty();
    if (plainLeft) {
        if (auto* surface = qobject_cast<DesktopSurface*>(widget->parentWidget())) {
            // Another fence's title lying over this body wins over the body: the press moves that
            // fence, and grabbedFence forwards the later move and release events to it.
            if (FenceWidget* other = surface->fenceTitleAt(mapTo(surface, pos), widget)) {
                grabbedFence = other;
                other->beginMove(global);
                return;
            }
        }
        const Fence* own = widget->host();
        // When the title band is hidden, the empty body is the only place to grab this fence, so
        // it moves from here unless it is locked.
        if (!widget->titleShown() && own && !own->locked) {
            movingWidget = true;
            widget->beginMove(global);
            return;
        }
    }
    ItemView::mousePressEvent(event);
}

void FenceBody::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint g = event->globalPosition().toPoint();
    // mousePressEvent sets at most one of grabbedFence and movingWidget, so this order only
    // decides which fence receives the pointer.
    if (grabbedFence)
        grabbedFence->updateMove(g);
    else if (movingWidget)
        widget->updateMove(g);
    else
        ItemView::mouseMoveEvent(event);
}

void FenceBody::mouseReleaseEvent(QMouseEvent* event)
{
    if (grabbedFence && event->button() == Qt::LeftButton) {
        // grabbedFence is cleared before endMove, so the body already holds no grab whatever the
        // controller call inside endMove leads to.
        QPointer<FenceWidget> other = grabbedFence;
        grabbedFence = nullptr;
        other->endMove();
        return;
    }
    if (movingWidget && event->button() == Qt::LeftButton) {
        movingWidget = false;
        widget->endMove();
        return;
    }
    if (event->button() != Qt::RightButton) {
        ItemView::mouseReleaseEvent(event);
        return;
    }
    // Slot rectangles are tested against the release point shifted down by offset: a release at y
    // 40 with offset 120 is tested at y 160.
    const QPoint p(qRound(event->position().x()), qRound(event->position().y()) + offset);
    const Slot* hit = nullptr;
    // The first separator whose rectangle holds the point is used; any other release goes to
    // ItemView.
    for (const Slot& slot : std::as_const(slotList)) {
        if (slot.kind == FenceEntry::Separator && slot.rect.contains(p)) {
            hit = &slot;
            break;
        }
    }
    if (!hit) {
        ItemView::mouseReleaseEvent(event);
        return;
    }
    // Id, index and name are copied into the lambdas, so the actions no longer depend on slotList,
    // which can change while the menu and dialog are open.
    const QString fid = shownId;
    const int index = hit->index;
    const QString current = hit->name;
    Controller* ctl = controller();
    // On the heap, parented to the body: a body deleted during the nested
    // loop (its screen removed) takes the menu with it.
    QPointer<QMenu> menu = new QMenu(this);
    connect(menu->addAction(tr("Renombrar separador")), &QAction::triggered, this, [this, ctl, fid, index, current] {
        const helpctx::Guard help("vallas-separadores");
        bool ok = false;
        const QString text =
            QInputDialog::getText(this, tr("Separador"), tr("Texto:"), QLineEdit::Normal, current, &ok);
        if (!ok)
            return;
        // The index and its kind are checked again inside the update; if the entries changed
        // meanwhile, an out-of-range index or a non-separator entry leaves the fence untouched.
        ctl->updateFence(fid, [index, text](Fence& f) {
            if (index >= 0 && index < f.entries.size() && f.entries[index].kind == FenceEntry::Separator)
                f.entries[index].name = text;
        });
    });
    connect(menu->addAction(tr("Quitar separador")), &QAction::triggered, this, [ctl, fid, index] {
        ctl->updateFence(fid, [index](Fence& f) {
            if (index >= 0 && index < f.entries.size() && f.entries[index].kind == FenceEntry::Separator)
                f.entries.removeAt(index);
        });
    });
    // exec runs a nested loop; the QPointer is null afterwards if the body, and so the menu, was
    // deleted during it.
    menu->exec(event->globalPosition().toPoint());
    if (menu)
        menu->deleteLater();
}

// Returns true when the event has been consumed as a refusal; only a wormhole fence refuses, and
// only drags that are not this program's own fences.
bool FenceBody::refuseDrop(QDropEvent* event) const
{
    const Fence* f = fence();
    // A fence of this program carried between screens passes; the same
    // format from another program is refused like any drop.
    if (!f || !f->wormhole.enabled || DesktopSurface::acceptsFenceDrag(event->mimeData(), event->source()))
        return false;
    // Accepting with IgnoreAction ends the event here, so no action takes place and ItemView never
    // sees the drop.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    return true;
}

void FenceBody::dragEnterEvent(QDragEnterEvent* event)
{
    // The same check runs on enter, move and drop, so a wormhole refuses at every stage of a drag.
    if (!refuseDrop(event))
        ItemView::dragEnterEvent(event);
}

void FenceBody::dragMoveEvent(QDragMoveEvent* event)
{
    if (!refuseDrop(event))
        ItemView::dragMoveEvent(event);
}

void FenceBody::dropEvent(QDropEvent* event)
{
    if (!refuseDrop(event))
        ItemView::dropEvent(event);
}

bool FenceBody::openInPlace(const QString& name)
{
    const Fence* f = fence();
    // Only a portal fence with portalNavigate set opens folders in place; a false return means
    // nothing was done.
    if (!f || f->portalPath.isEmpty() || !f->portalNavigate)
        return false;
    const DesktopFolder* src = source();
    const ItemInfo* info = src ? src->item(name) : nullptr;
    // The name must be a directory known to the source folder; a file or an unknown name returns
    // false.
    if (!info || !info->isDir)
        return false;
    controller()->portalEnter(shownId, name);
    return true;
}

void FenceBody::fillItemMenu(QMenu* menu, const QList<QString>& names)
{
    if (!isPlain(fence()))
        return;
    Controller* ctl = controller();
    // The action can fire after the fence widget is gone, so the lambda holds a QPointer and
    // checks it before reaching its parent surface.
    QPointer<FenceWidget> owner(widget);
    const QStringList captured(names.begin(), names.end());
    connect(menu->addAction(QIcon::fromTheme(QStringLiteral("go-up")), tr("Sacar del cerco")), &QAction::triggered, this,
            [ctl, owner, captured] {
                auto* surface = owner ? qobject_cast<DesktopSurface*>(owner->parentWidget()) : nullptr;
                // The items are moved out onto the surface of the screen this fence is on.
                if (surface)
                    ctl->moveToLoose(captured, surface->screenName(), {});
            });
}

void FenceBody::fillEmptyMenu(QMenu* menu, const QPoint& position)
{
    Controller* ctl = controller();
    const Fence* f = fence();
    // A wormhole's "Actualizar" is the fence menu's own: not a second one.
    if (!f || !f->wormhole.enabled) {
        // The drop target is taken once from the menu's position, so the new folder and the paste
        // both go where the menu was opened.
        const DropTarget target = dropTargetAt(position);
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("folder-new")), tr("Nueva carpeta")), &QAction::triggered, this,
                [this, ctl, target] { ctl->newFolder(target, this); });
        QAction* paste = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-paste")), tr("Pegar"));
        // Paste is enabled only if the controller can paste at the moment the menu is filled.
        paste->setEnabled(ctl->canPaste());
        connect(paste, &QAction::triggered, this, [this, ctl, target] { ctl->paste(target, this); });
        menu->addSeparator();
    }
    // The fence menu's entries are added for every fence, wormholes included.
    widget->fillFenceMenu(menu, shownId);
}

}  // namespace qv
