// Placement queries and the placing of fences and loose icons.
//
// Each placing run builds one occupancy index per screen (what blocks each
// grid cell, and what the run has taken), so finding a free cell costs one
// pass over the grid instead of testing every icon and fence for every cell.
#include "app/controller.h"

#include "core/snapper.h"
#include "core/sorter.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "views/desktopsurface.h"
#include "views/fencewidget.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace qv {

namespace {
// With an inset of 4, a fence that overlaps a cell's edge by up to 4 pixels leaves that cell free,
// because the shrunk cell rectangle starts 4 pixels inside the edge.
constexpr int kCellInset = 4;  // a fence may reach this far into a cell
// The size used for a fence that has no geometry in the layout yet; a fence moved off a missing
// screen keeps its own size instead.
const QSize kNewFenceSize(320, 220);
// Offset from the placement area's top-left corner where the search for a fence spot starts.
const QPoint kFenceStart(10, 10);
constexpr int kFenceMargin = 10;
}  // namespace

// What blocks the cells of one screen's grid, for one placing run.
class Controller::Occupancy {
public:
    // Marks as blocked every cell under the surface's fence rectangles and the rectangles from
    // nativeWidgetsOn. It also marks the stored cells of this screen's icons, except names in
    // ignore (the ones being placed now), names kept in fences, and names the desktop folder does
    // not list. With no surface, m_surface stays null and nothing counts as blocked.
    Occupancy(const Controller& c, const QString& screen, const QSet<QString>& ignore,
              const QSet<QString>& fenced)
    {
        const DesktopSurface* surface = c.m_surfaces.value(screen);
        if (!surface)
            return;
        m_surface = surface;
        const QSize grid = surface->gridSize();
        m_cols = grid.width();
        m_rows = grid.height();
        // An empty grid leaves m_blocked empty while m_surface is set, so blocked() reports every
        // cell and freeCell falls back to the wanted cell or (0,0).
        if (m_cols <= 0 || m_rows <= 0)
            return;
        // One byte per cell, zero meaning free.
        m_blocked.assign(size_t(m_cols) * size_t(m_rows), 0);
        QList<QRect> blockers = surface->fenceRects(QString());
        blockers += c.nativeWidgetsOn(surface);
        for (const QRect& r : blockers)
            blockArea(r);
        if (const Layout* layout = c.currentLayout()) {
            const QMap<QString, ItemInfo>& listed = c.m_desktop->items();
            for (auto it = layout->icons.cbegin(); it != layout->icons.cend(); ++it) {
                const IconCell& cell = it.value();
                if (cell.screen != screen || ignore.contains(it.key()) || fenced.contains(it.key())
                    || !listed.contains(it.key()))
                    continue;
                // A stored cell outside the grid (for example after the grid shrank) marks
                // nothing.
                if (inGrid(QPoint(cell.col, cell.row)))
                    m_blocked[index(QPoint(cell.col, cell.row))] = 1;
            }
        }
    }

    // With no surface every cell reads as free. A cell off the grid reads as blocked, so freeCell
    // never hands back a wanted cell that lies outside.
    bool blocked(const QPoint& cell) const
    {
        if (!m_surface)
            return false;
        return !inGrid(cell) || m_blocked[index(cell)] != 0;
    }

    void take(const QPoint& cell)
    {
        if (m_surface && inGrid(cell))
            m_blocked[index(cell)] = 1;
    }

    // Returns the wanted cell if it is free, otherwise the free cell nearest to it by squared
    // distance. Without a wish it returns the first free cell in scan order. If every cell is
    // blocked it returns the wanted cell or (0,0) even though that cell is blocked.
    QPoint freeCell(const std::optional<QPoint>& wanted)
    {
        const QPoint fallback = wanted.value_or(QPoint(0, 0));
        if (!m_surface)
            return fallback;
        if (wanted && !blocked(*wanted))
            return *wanted;
        if (m_cols <= 0 || m_rows <= 0)
            return fallback;
        const int total = m_cols * m_rows;
        if (!wanted) {
            // Cells only ever get blocked during a run: the first free cell
            // never lies before the one found last time.
            while (m_firstFree < total && m_blocked[size_t(m_firstFree)])
                ++m_firstFree;
            return m_firstFree < total ? cellOfIndex(m_firstFree) : fallback;
        }
        // Squared distances are kept in long so that large grids do not overflow int.
        long best = std::numeric_limits<long>::max();
        QPoint found = fallback;
        // Starting at m_firstFree skips nothing free, since every cell before it is blocked. The
        // strict comparison lets the earlier cell in scan order win ties: with (2,3) wanted, (1,3)
        // beats (3,3), both at distance 1.
        for (int i = m_firstFree; i < total; ++i) {
            if (m_blocked[size_t(i)])
                continue;
            const QPoint cell = cellOfIndex(i);
            const long dx = cell.x() - wanted->x(), dy = cell.y() - wanted->y();
            const long d = dx * dx + dy * dy;
            if (d < best) {
                best = d;
                found = cell;
            }
        }
        return found;
    }

private:
    bool inGrid(const QPoint& c) const { return c.x() >= 0 && c.y() >= 0 && c.x() < m_cols && c.y() < m_rows; }
    // Column by column, each column from the top: the scan order.
    size_t index(const QPoint& c) const { return size_t(c.x()) * size_t(m_rows) + size_t(c.y()); }
    // The inverse of index(): with 3 rows, index 7 gives column 2, row 1, since 7 = 2*3+1.
    QPoint cellOfIndex(int i) const { return QPoint(i / m_rows, i % m_rows); }

    // Marks the cells whose rectangle, shrunk by the inset, meets the area.
    void blockArea(const QRect& area)
    {
        // Only cells near the area are tested. The column and row ranges come from dividing by the
        // first cell's size and are widened by one on each side, then clamped to the grid. For
        // example, with 80-pixel cells starting at 0, an area from x=170 to x=250 tests columns 1
        // to 4.
        if (area.isEmpty())
            return;
        const QRect first = m_surface->cellRect(QPoint(0, 0));
        // The floor of 1 keeps a degenerate cell size from dividing by zero.
        const int cw = std::max(1, first.width()), ch = std::max(1, first.height());
        const int c0 = std::max(0, (area.left() - first.left()) / cw - 1);
        const int c1 = std::min(m_cols - 1, (area.right() - first.left()) / cw + 1);
        const int r0 = std::max(0, (area.top() - first.top()) / ch - 1);
        const int r1 = std::min(m_rows - 1, (area.bottom() - first.top()) / ch + 1);
        for (int c = c0; c <= c1; ++c) {
            for (int r = r0; r <= r1; ++r) {
                const QRect shrunk =
                    m_surface->cellRect(QPoint(c, r)).adjusted(kCellInset, kCellInset, -kCellInset, -kCellInset);
                if (shrunk.intersects(area))
                    m_blocked[index(QPoint(c, r))] = 1;
            }
        }
    }

    const DesktopSurface* m_surface = nullptr;
    int m_cols = 0;
    int m_rows = 0;
    std::vector<char> m_blocked;  // blocked or taken, in scan order
    // Every cell before this index is known to be blocked. It only moves forward, and only in the
    // search without a wanted cell.
    int m_firstFree = 0;
};

// Null when the document holds no layout for m_signature; callers then treat the layout as holding
// no icons and no fences.
const Layout* Controller::currentLayout() const
{
    const auto it = document().layouts.constFind(m_signature);
    return it == document().layouts.cend() ? nullptr : &it.value();
}

// Names of file entries across every fence in the document, whatever its page or screen.
QSet<QString> Controller::fencedNames() const
{
    QSet<QString> names;
    for (const Fence& fence : document().fences) {
        for (const FenceEntry& entry : fence.entries) {
            if (entry.kind == FenceEntry::File)
                names.insert(entry.name);
        }
    }
    return names;
}

// The stored cell, whether or not its screen is present now.
std::optional<QPoint> Controller::cellOf(const QString& name) const
{
    const Layout* layout = currentLayout();
    if (!layout)
        return std::nullopt;
    const auto it = layout->icons.constFind(name);
    if (it == layout->icons.cend())
        return std::nullopt;
    return QPoint(it->col, it->row);
}

// The geometry is stored under hostOf(id), so a fence with a host reports its host's rectangle. A
// geometry whose screen has no surface is reported on the primary screen with its rectangle
// unchanged.
std::optional<FenceGeometry> Controller::fenceGeometry(const QString& id) const
{
    const Layout* layout = currentLayout();
    if (!layout)
        return std::nullopt;
    const auto it = layout->fences.constFind(document().hostOf(id));
    if (it == layout->fences.cend())
        return std::nullopt;
    FenceGeometry g = it.value();
    if (!m_surfaces.contains(g.screen))
        g.screen = primaryScreenName();
    return g;
}

QStringList Controller::fencesOn(const QString& screen) const
{
    const Document& d = document();
    const Layout* layout = currentLayout();
    if (!layout)
        return {};
    const bool paged = d.settings.pagesEnabled;
    const QString primary = primaryScreenName();
    QStringList ids;
    // One pass over the hosts, each geometry looked up by its own id (a
    // host is its own group's host).
    for (const Fence& fence : d.fences) {
        // Fences with a host are skipped, since their host stands for them. With pages on, a fence
        // shows only on the current page, unless its page is -1, which shows on every page.
        if (!fence.hostId.isEmpty() || (paged && fence.page != -1 && fence.page != m_page))
            continue;
        const auto it = layout->fences.constFind(fence.id);
        if (it == layout->fences.cend())
            continue;
        // A geometry of a screen that is gone shows on the primary screen.
        if ((m_surfaces.contains(it->screen) ? it->screen : primary) == screen)
            ids << fence.id;
    }
    return ids;
}

// Returns the id of the first visible fence whose title band holds the point, on the first surface
// that contains it, or an empty string if none does. leaveOut keeps one fence, such as the one
// being dragged, from matching itself.
QString Controller::fenceTitleAt(const QPoint& globalPoint, const QString& leaveOut) const
{
    for (const DesktopSurface* surface : m_surfaces) {
        const QPoint p = surface->mapFromGlobal(globalPoint);
        if (!surface->rect().contains(p))
            continue;
        for (const QString& id : fencesOn(surface->screenName())) {
            if (id == leaveOut || !fenceGeometry(id))
                continue;
            const FenceWidget* widget = surface->fenceWidgetTable().value(id);
            if (!widget || !widget->isVisible())
                continue;
            // The band is at least 24 pixels high even when the title is shorter.
            const QRect band(widget->pos(), QSize(widget->width(), std::max(widget->titleHeight(), 24)));
            if (band.contains(p))
                return id;
        }
    }
    return QString();
}

// The taken cells are tested first and need no grid. Otherwise a fresh occupancy is built for this
// one query, which costs a full pass over the screen's grid.
bool Controller::cellBlocked(const QString& screen, const QPoint& cell, const QSet<QPoint>& taken,
                             const QSet<QString>& ignore) const
{
    if (!m_surfaces.value(screen))
        return false;
    if (taken.contains(cell))
        return true;
    return Occupancy(*this, screen, ignore, fencedNames()).blocked(cell);
}

QPoint Controller::freeCell(const QString& screen, const std::optional<QPoint>& wanted, const QSet<QPoint>& taken,
                            const QSet<QString>& ignore) const
{
    Occupancy occupancy(*this, screen, ignore, fencedNames());
    for (const QPoint& cell : taken)
        occupancy.take(cell);
    return occupancy.freeCell(wanted);
}

// Runs in two stages. It first gives a spot on the primary screen to each host fence that lacks a
// geometry or whose screen is neither shown nor in the signature. Once the folder is listed, it
// then gives free cells to loose icons that have no cell, lost theirs, or share one.
void Controller::placeUnplacedItems()
{
    const QString primaryName = primaryScreenName();
    const DesktopSurface* primary = m_surfaces.value(primaryName);
    if (!primary || !primary->hasValidSize())
        return;

    Document& d = doc();
    bool placed = false;
    {
        Layout& lay = layout();
        // What the primary surface shows (fenceRects), kept up to date as
        // fences are placed: each search sees every other fence there, and
        // none costs more than the surface's grid.
        std::optional<FreeSpotFinder> spots;
        QRect area;
        QHash<QString, QRect> shown;
        const bool paged = d.settings.pagesEnabled;
        for (const Fence& fence : std::as_const(d.fences)) {
            if (!fence.hostId.isEmpty())
                continue;
            QSize size = kNewFenceSize;
            const auto it = lay.fences.constFind(fence.id);
            if (it != lay.fences.cend()) {
                // A geometry on a present screen, or on a screen the signature still names, is
                // left alone; only one on a foreign screen moves, keeping its size.
                if (m_surfaces.contains(it->screen) || signatureHasScreen(it->screen))
                    continue;
                size = it->rect.size();
            }
            // The finder is built only when a fence actually needs a spot, since placementArea and
            // the fence scan then run once for the whole loop.
            if (!spots) {
                // Beside the desktop's panels.
                area = placementArea(primary);
                spots.emplace(area, kFenceMargin);
                for (const QString& id : fencesOn(primaryName)) {
                    const QRect r = lay.fences.value(id).rect;
                    shown.insert(id, r);
                    spots->add(r);
                }
            }
            // The fence's own old rectangle is removed first so that it does not block its new
            // spot.
            if (const auto own = shown.constFind(fence.id); own != shown.cend()) {
                spots->remove(*own);
                shown.erase(own);
            }
            const QRect spot = spots->find(size, area.topLeft() + kFenceStart);
            lay.fences.insert(fence.id, FenceGeometry{primaryName, spot});
            // Only a fence shown on the current page is added as an obstacle; fences on other
            // pages may overlap it.
            if (!paged || fence.page == -1 || fence.page == m_page) {
                shown.insert(fence.id, spot);
                spots->add(spot);
            }
            placed = true;
        }
    }

    // Loose icons are placed once the desktop folder is read whole, so that
    // they take their cells in name order, as from one listing.
    if (!m_desktop->isListed()) {
        if (placed)
            m_store->scheduleSave();
        return;
    }

    // The loose names are passed as ignore, so their stored cells block nothing when a grid is
    // built. The first pass then lets them claim cells one by one in the map's key order: the
    // first holder keeps a cell, and a later icon stored on the same cell is placed again.
    const QSet<QString> fenced = fencedNames();
    QStringList loose;
    QSet<QString> looseSet;
    for (auto it = m_desktop->items().cbegin(); it != m_desktop->items().cend(); ++it) {
        if (!fenced.contains(it.key())) {
            loose << it.key();
            looseSet.insert(it.key());
        }
    }

    // One occupancy per screen, built on first use and shared by both passes, so cells kept in the
    // first pass stay taken in the second.
    std::unordered_map<QString, std::unique_ptr<Occupancy>> grids;
    auto gridOf = [&](const QString& screen) -> Occupancy& {
        std::unique_ptr<Occupancy>& g = grids[screen];
        if (!g)
            g = std::make_unique<Occupancy>(*this, screen, looseSet, fenced);
        return *g;
    };
    auto validSurface = [this](const QString& screen) {
        const DesktopSurface* s = m_surfaces.value(screen);
        return s && s->hasValidSize();
    };

    QStringList toPlace;
    {
        const Layout& lay = layout();
        for (const QString& name : std::as_const(loose)) {
            const auto it = lay.icons.constFind(name);
            if (it == lay.icons.cend()) {
                toPlace << name;
                continue;
            }
            const QPoint cell(it->col, it->row);
            // An icon on a screen that has no valid surface but is named by the signature keeps
            // its stored cell untouched; on a screen outside the signature it is placed again.
            if (validSurface(it->screen)) {
                Occupancy& grid = gridOf(it->screen);
                if (grid.blocked(cell))
                    toPlace << name;
                else
                    grid.take(cell);
            } else if (!signatureHasScreen(it->screen)) {
                toPlace << name;
            }
        }
    }

    Layout& lay = layout();
    for (const QString& name : std::as_const(toPlace)) {
        // The stored cell serves as a hint on its own screen. Without a valid surface the icon
        // goes to the primary screen and takes the first free cell in scan order.
        QString screen = primaryName;
        std::optional<QPoint> hint;
        const auto it = lay.icons.constFind(name);
        if (it != lay.icons.cend()) {
            screen = it->screen;
            hint = QPoint(it->col, it->row);
        }
        if (!validSurface(screen)) {
            screen = primaryName;
            hint.reset();
        }
        Occupancy& grid = gridOf(screen);
        const QPoint cell = grid.freeCell(hint);
        grid.take(cell);
        lay.icons.insert(name, IconCell{screen, cell.x(), cell.y()});
    }
    // The save is scheduled only when a fence or an icon got a new place.
    if (placed || !toPlace.isEmpty())
        m_store->scheduleSave();
}

// Nothing happens, not even a commit, if the fence is missing. With an index of 0 or more, each
// name after the first goes right after the one before, so the names keep their order. A negative
// index is passed unchanged for every name.
void Controller::moveToFence(const QStringList& names, const QString& fenceId, int index)
{
    Document& d = doc();
    if (!d.fence(fenceId))
        return;
    for (const QString& name : names) {
        d.assign(name, fenceId, index);
        if (index >= 0)
            index = d.fence(fenceId)->indexOfFile(name) + 1;
    }
    commit(true);
}

void Controller::moveToLoose(const QStringList& names, const QString& screen, const QList<QPoint>& wanted)
{
    // An empty list still commits.
    if (names.isEmpty()) {
        commit(true);
        return;
    }
    const QSet<QString> ignore(names.cbegin(), names.cend());
    Document& d = doc();
    for (const QString& name : names)
        d.unassign(name);
    // Built after the names left their fences: their old cells block nothing.
    Occupancy grid(*this, screen, ignore, fencedNames());
    Layout& lay = layout();
    for (int i = 0; i < names.size(); ++i) {
        // Wanted cells pair with names by position; names beyond the list take the first free cell
        // in scan order.
        const std::optional<QPoint> want = i < wanted.size() ? std::optional<QPoint>(wanted.at(i)) : std::nullopt;
        const QPoint cell = grid.freeCell(want);
        grid.take(cell);
        lay.icons.insert(names.at(i), IconCell{screen, cell.x(), cell.y()});
    }
    commit(true);
}

QStringList Controller::looseItemsOn(const QString& screen) const
{
    return looseItemsOn(screen, [](const QString&) { return true; });
}

// Returns names placed on the screen in the layout that the folder lists, that keep accepts and
// that are in no fence, sorted by name. The fence lookup is skipped when nothing is found.
QStringList Controller::looseItemsOn(const QString& screen, const std::function<bool(const QString&)>& keep) const
{
    const Layout* layout = currentLayout();
    QStringList names;
    if (!layout)
        return names;
    for (auto it = layout->icons.cbegin(); it != layout->icons.cend(); ++it) {
        if (it->screen == screen && m_desktop->item(it.key()) && keep(it.key()))
            names << it.key();
    }
    if (names.isEmpty())
        return names;
    const QSet<QString> fenced = fencedNames();
    names.removeIf([&fenced](const QString& name) { return fenced.contains(name); });
    // In the items' order.
    std::sort(names.begin(), names.end());
    return names;
}

// Sorts the screen's loose icons with sortFiles (an unknown use count counts as 0) and refills
// them column by column from the top. Their own old cells are ignored, so only fences, native
// widgets and other icons stay in the way.
void Controller::arrangeLoose(const QString& screen, SortMode mode)
{
    const QStringList loose = looseItemsOn(screen);
    QList<SortKey> keys;
    for (const QString& name : loose) {
        if (const ItemInfo* info = m_desktop->item(name))
            keys << info->sortKey(document().useCount.value(name, 0));
    }
    const QStringList order = sortFiles(keys, mode);
    const QSet<QString> ignore(loose.cbegin(), loose.cend());
    Occupancy grid(*this, screen, ignore, fencedNames());
    Layout& lay = layout();
    for (const QString& name : order) {
        const QPoint cell = grid.freeCell(std::nullopt);
        grid.take(cell);
        lay.icons.insert(name, IconCell{screen, cell.x(), cell.y()});
    }
    commit(true);
}

}  // namespace qv
