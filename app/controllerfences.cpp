// Fence operations: creating, deleting, placing and grouping fences. The
// views change fences only through these; each ends in commit(true) when it
// changed something.
#include "app/controller.h"

#include "app/messages.h"
#include "core/bidi.h"
#include "core/snapper.h"
#include "core/store.h"
#include "help/helpcontext.h"
#include "views/desktopsurface.h"

#include <algorithm>

namespace qv {

namespace {
// The smallest size createFence gives a new fence on a known surface; detachTab uses the same pair
// as the limit below which a torn-off tab is placed again.
constexpr int kMinWidth = 160;
constexpr int kMinHeight = 120;
// moveFenceToScreen starts its free-spot search this far in from the placement area's top-left
// corner, and passes kSpotMargin as the margin to findFreeSpot.
const QPoint kSpotStart(10, 10);
constexpr int kSpotMargin = 10;
}  // namespace

// The new fence is put on the current page only when pages are on, and on page 0 otherwise. Its
// rectangle is fitted to the screen's placement area, and it takes in the loose icons it covers.
// The new id is returned after the commit.
QString Controller::createFence(const QString& screen, const QRect& rect, const QString& title)
{
    Document& d = doc();
    Fence* fence = d.addFence(title.isEmpty() ? tr("Cerco nuevo") : title);
    fence->page = d.settings.pagesEnabled ? m_page : 0;
    const QString id = fence->id;

    // A rectangle dragged up or to the left has a negative size; normalizing it first keeps the
    // checks below valid.
    QRect r = rect.normalized();
    if (const DesktopSurface* surface = m_surfaces.value(screen)) {
        // Inside the surface, beside the desktop's panels.
        const QRect area = placementArea(surface);
        r.setWidth(std::max(r.width(), kMinWidth));
        r.setHeight(std::max(r.height(), kMinHeight));
        // Right and bottom edges are pushed in before left and top, so a fence larger than the
        // area keeps its top-left corner in the area and the intersection below trims the rest.
        // For example, with area right 1919, a fence at x 1850 that is 160 wide ends at 2009, so
        // it moves left to start at 1760.
        if (r.right() > area.right())
            r.moveRight(area.right());
        if (r.bottom() > area.bottom())
            r.moveBottom(area.bottom());
        if (r.left() < area.left())
            r.moveLeft(area.left());
        if (r.top() < area.top())
            r.moveTop(area.top());
        // On an area smaller than the minimum size, this trim can leave the fence below kMinWidth
        // × kMinHeight.
        r = r.intersected(area);
        // Loose icons under the new fence go into it, in grid order.
        for (const QString& name : looseItemsOn(screen)) {
            const std::optional<QPoint> cell = cellOf(name);
            if (!cell)
                continue;
            const QRect c = surface->cellRect(*cell);
            // Integer centre of the cell: a cell spanning x 100..199 gives x 149. An icon joins
            // the fence only if this point lies inside it.
            const QPoint centre((c.left() + c.right()) / 2, (c.top() + c.bottom()) / 2);
            if (r.contains(centre))
                d.assign(name, id, -1);
        }
    }
    // Without a surface for `screen`, the normalized rectangle is stored unclamped, and no icons
    // are taken in.
    layout().fences.insert(id, FenceGeometry{screen, r});
    commit(true);
    return id;
}

// Does nothing for a missing or locked fence. The question shown depends on the kind of fence: a
// folder portal, a wormhole, or a plain fence.
void Controller::deleteFence(const QString& id, QWidget* parent)
{
    const Fence* fence = document().fence(id);
    if (!fence || fence->locked)
        return;
    const QString name = fence->title.isEmpty() ? tr("sin título") : fence->title;
    QString title;
    QString question;
    if (!fence->portalPath.isEmpty()) {
        title = tr("Borrar el portal de carpeta");
        question = tr("¿Borrar el portal de carpeta «%1»?\nLa carpeta y sus archivos quedan como están; "
                      "no se borra ningún archivo.")
                       .arg(isolated(name));
    } else if (fence->wormhole.enabled) {
        title = tr("Borrar el Burrowlink");
        question = tr("¿Borrar el Burrowlink «%1»?\nLos archivos que muestra quedan en sus carpetas; "
                      "no se borra ningún archivo.")
                       .arg(isolated(name));
    } else {
        title = tr("Borrar el cerco");
        question = tr("¿Borrar el cerco «%1»?\nSus íconos vuelven al escritorio; no se borra ningún archivo.")
                       .arg(isolated(name));
    }
    {
        // The inner block limits the help topic to the time the confirmation box is open.
        helpctx::Guard topic("vallas-borrar");
        if (!Messages::confirm(parent, title, question, title, false))
            return;
    }
    // The box ran an event loop: the fence may have gone meanwhile.
    if (!document().fence(id))
        return;
    // The geometry is read and the freed names are kept before removal, because they are needed to
    // place the icons again.
    const std::optional<FenceGeometry> geometry = fenceGeometry(id);
    const QStringList freed = doc().removeFence(id);
    const DesktopSurface* surface = geometry ? m_surfaces.value(geometry->screen) : nullptr;
    if (surface) {
        // Freed icons are placed from the cell under the fence's old top-left corner. `taken`
        // stops two of them from getting the same cell. Without a surface, no icon cell is set
        // here.
        const QPoint anchor = surface->cellAt(geometry->rect.topLeft());
        const QSet<QString> ignore(freed.cbegin(), freed.cend());
        QSet<QPoint> taken;
        for (const QString& file : freed) {
            const QPoint cell = freeCell(geometry->screen, anchor, taken, ignore);
            taken.insert(cell);
            layout().icons.insert(file, IconCell{geometry->screen, cell.x(), cell.y()});
        }
    }
    commit(true);
}

// Only checks that the fence exists; the rectangle is stored as given, with no clamping.
void Controller::setFenceGeometry(const QString& id, const QString& screen, const QRect& rect)
{
    if (!document().fence(id))
        return;
    layout().fences.insert(id, FenceGeometry{screen, rect});
    commit(true);
}

void Controller::moveFenceToScreen(const QString& id, const QString& screen)
{
    const DesktopSurface* surface = m_surfaces.value(screen);
    const std::optional<FenceGeometry> geometry = fenceGeometry(id);
    if (!surface || !geometry)
        return;
    const QRect area = placementArea(surface);
    // The size is capped to the area, for example an 800×600 fence going to a 1280×500 area
    // becomes 800×500. A spot is then searched from the area's corner.
    const QSize size(std::min(geometry->rect.width(), area.width()), std::min(geometry->rect.height(), area.height()));
    const QRect spot =
        findFreeSpot(size, area.topLeft() + kSpotStart, surface->fenceRects(id), area, kSpotMargin);
    setFenceGeometry(id, screen, spot);
}

// Commits after every edit, even one that changed nothing.
void Controller::updateFence(const QString& id, const std::function<void(Fence&)>& edit)
{
    Fence* fence = doc().fence(id);
    if (!fence)
        return;
    edit(*fence);
    // Renames come through here: a title stays one plain line.
    fence->makeTextsPlain();
    commit(true);
}

bool Controller::stackFence(const QString& id, const QString& ontoId)
{
    const Document& d = document();
    // Locks are checked on the fence that hosts `ontoId`, not on `ontoId` itself. The document's
    // own stackFence may still refuse, and true is returned only after the commit.
    const Fence* host = d.fence(d.hostOf(ontoId));
    const Fence* fence = d.fence(id);
    if (!host || !fence || host->locked || fence->locked)
        return false;
    if (!doc().stackFence(id, ontoId))
        return false;
    commit(true);
    return true;
}

void Controller::detachTab(const QString& id, const QString& screen, const QRect& rect)
{
    if (!doc().detachTab(id))
        return;
    QRect r = rect;
    // The drop rectangle is clipped to the surface's own 0,0-based bounds. If what stays visible
    // is under the minimum size, for example a tab dropped so only 100 px is on screen, a free
    // spot of the original size (capped to the area) is searched near the drop point. Without a
    // surface, the rectangle is kept as is.
    if (const DesktopSurface* surface = m_surfaces.value(screen)) {
        const int w = surface->width(), h = surface->height();
        const QRect bounds(0, 0, w, h);
        r = rect.intersected(bounds);
        if (r.width() < kMinWidth || r.height() < kMinHeight) {
            const QRect area = placementArea(surface);
            const QSize size(std::min(rect.width(), area.width()), std::min(rect.height(), area.height()));
            r = findFreeSpot(size, rect.topLeft(), surface->fenceRects(QString()), area, kSpotMargin);
        }
    }
    layout().fences.insert(id, FenceGeometry{screen, r});
    commit(true);
}

void Controller::setActiveTab(const QString& hostId, const QString& tabId)
{
    Fence* host = doc().fence(hostId);
    // `tabId` must be the host itself or one of its tabs. Choosing the tab that is already active
    // makes no commit.
    if (!host || (tabId != host->id && !host->tabs.contains(tabId)) || tabId == host->activeTab)
        return;
    host->activeTab = tabId;
    commit(true);
}

}  // namespace qv
