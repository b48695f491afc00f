#include "core/snapper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace qv {

namespace {

// Shifts [lo, hi] into [areaLo, areaHi] without changing its length (it is
// no longer than the area).
void moveInside(int& lo, int& hi, int areaLo, int areaHi)
{
    if (lo < areaLo) {
        hi += areaLo - lo;
        lo = areaLo;
    }
    if (hi > areaHi) {
        lo -= hi - areaHi;
        hi = areaHi;
    }
}

// One axis of clampInto: keep the low edge and take the area's extent when
// too long, then move inside.
void clampAxis(int& lo, int& hi, int areaLo, int areaHi)
{
    if (hi - lo > areaHi - areaLo)
        hi = lo + (areaHi - areaLo);
    moveInside(lo, hi, areaLo, areaHi);
}

QRect clampInto(const QRect& r, const QRect& area)
{
    int left = r.left(), right = r.right(), top = r.top(), bottom = r.bottom();
    clampAxis(left, right, area.left(), area.right());
    clampAxis(top, bottom, area.top(), area.bottom());
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The candidate closest to the edge, the earlier one on equal distances,
// when it lies within the threshold.
bool nearest(const std::vector<int>& candidates, int edge, int threshold, int* result)
{
    bool found = false;
    qint64 best = 0;
    for (int c : candidates) {
        const qint64 d = std::llabs(qint64(c) - edge);
        if (!found || d < best) {
            found = true;
            best = d;
            *result = c;
        }
    }
    return found && best <= threshold;
}

int onGrid(int edge, int origin, int grid)
{
    const double n = std::round(double(qint64(edge) - origin) / grid);
    return int(origin + grid * n);
}

// The edge snapped to a candidate, else to the grid, else unchanged.
int snapEdge(int edge, const std::vector<int>& candidates, int origin, const SnapParams& p)
{
    int snapped = edge;
    if (nearest(candidates, edge, p.threshold, &snapped))
        return snapped;
    if (p.toGrid && p.gridSize > 0)
        return onGrid(edge, origin, p.gridSize);
    return edge;
}

// o lies near r on the other axis, within spacing and threshold.
bool nearVertically(const QRect& o, const QRect& r, int reach)
{
    return o.bottom() + reach >= r.top() && o.top() <= r.bottom() + reach;
}

bool nearHorizontally(const QRect& o, const QRect& r, int reach)
{
    return o.right() + reach >= r.left() && o.left() <= r.right() + reach;
}

// The area's cut of one axis of a resized rectangle, at least minLen long
// (the area's extent at most): the dragged side gives way first.
void fitAxis(int& lo, int& hi, int areaLo, int areaHi, int minLen, bool loDragged)
{
    lo = std::clamp(lo, areaLo, areaHi);
    hi = std::clamp(hi, areaLo, areaHi);
    const int need = int(std::min<qint64>(minLen, qint64(areaHi) - areaLo + 1));
    if (hi - lo + 1 >= need)
        return;
    if (loDragged)
        lo = hi - need + 1;
    else
        hi = lo + need - 1;
    moveInside(lo, hi, areaLo, areaHi);
}

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    return -floorDiv(-a, b);
}

// The nearest free place so far in findFreeSpot's scan.
struct NearestSpot {
    bool found = false;
    qint64 distance = 0;
    QPoint at;
};

// One row of the scan at `y`: a column is blocked while the running sum of
// `blockedDelta` up to it is above 0; the free column nearest to c's left
// edge (the left one on equal distances) replaces a farther best. False
// when no place of this row or any later one can come closer.
bool nearestInRow(const std::vector<int>& blockedDelta, qint64 columns, qint64 x0, qint64 step, qint64 y,
                  int areaLeft, const QRect& c, NearestSpot* best)
{
    const qint64 dy = y - c.top();
    if (best->found && dy > 0 && dy * dy >= best->distance)
        return false;
    int blocked = 0;
    for (qint64 k = 0; k < columns; ++k) {
        blocked += blockedDelta[size_t(k)];
        const qint64 x = x0 + k * step;
        if (blocked > 0 || x < areaLeft)
            continue;
        const qint64 dx = x - c.left();
        const qint64 distance = dx * dx + dy * dy;
        if (!best->found || distance < best->distance) {
            best->found = true;
            best->distance = distance;
            best->at = QPoint(int(x), int(y));
        }
        if (dx >= 0)
            break;  // columns further right only get further away
    }
    return true;
}

}  // namespace

QRect snapMove(const QRect& r, const QList<QRect>& others, const QRect& area, const SnapParams& p)
{
    if (!p.enabled)
        return clampInto(r, area);

    const int s = p.spacing;
    const int t = p.threshold;
    const int w = r.width();
    const int h = r.height();

    std::vector<int> xs{area.left() + s, area.right() - s - w + 1};
    std::vector<int> ys{area.top() + s, area.bottom() - s - h + 1};
    xs.reserve(2 + 4 * size_t(others.size()));
    ys.reserve(2 + 4 * size_t(others.size()));
    for (const QRect& o : others) {
        if (nearVertically(o, r, s + t)) {
            xs.insert(xs.end(), {o.right() + s + 1, o.left() - s - w, o.left(), o.right() - w + 1});
        }
        if (nearHorizontally(o, r, s + t)) {
            ys.insert(ys.end(), {o.bottom() + s + 1, o.top() - s - h, o.top(), o.bottom() - h + 1});
        }
    }

    const int left = snapEdge(r.left(), xs, area.left(), p);
    const int top = snapEdge(r.top(), ys, area.top(), p);
    return clampInto(QRect(left, top, w, h), area);
}

QRect snapResize(const QRect& r, Qt::Edges edges, const QList<QRect>& others, const QRect& area,
                 const SnapParams& p, const QSize& minSize)
{
    int left = r.left(), right = r.right(), top = r.top(), bottom = r.bottom();

    if (p.enabled) {
        const int s = p.spacing;
        const int reach = s + p.threshold;
        std::vector<int> lefts{area.left() + s};
        std::vector<int> rights{area.right() - s};
        std::vector<int> tops{area.top() + s};
        std::vector<int> bottoms{area.bottom() - s};
        for (const QRect& o : others) {
            if (nearVertically(o, r, reach)) {
                lefts.insert(lefts.end(), {o.right() + s + 1, o.left()});
                rights.insert(rights.end(), {o.left() - s - 1, o.right()});
            }
            if (nearHorizontally(o, r, reach)) {
                tops.insert(tops.end(), {o.bottom() + s + 1, o.top()});
                bottoms.insert(bottoms.end(), {o.top() - s - 1, o.bottom()});
            }
        }
        if (edges.testFlag(Qt::LeftEdge))
            left = snapEdge(left, lefts, area.left(), p);
        if (edges.testFlag(Qt::RightEdge))
            right = snapEdge(right, rights, area.left(), p);
        if (edges.testFlag(Qt::TopEdge))
            top = snapEdge(top, tops, area.top(), p);
        if (edges.testFlag(Qt::BottomEdge))
            bottom = snapEdge(bottom, bottoms, area.top(), p);
    }

    // A rectangle is never thinner than one pixel, whatever minimum is asked.
    const int minWidth = std::max(minSize.width(), 1);
    const int minHeight = std::max(minSize.height(), 1);
    if (qint64(right) - left + 1 < minWidth) {
        if (edges.testFlag(Qt::LeftEdge))
            left = right - minWidth + 1;
        else
            right = left + minWidth - 1;
    }
    if (qint64(bottom) - top + 1 < minHeight) {
        if (edges.testFlag(Qt::TopEdge))
            top = bottom - minHeight + 1;
        else
            bottom = top + minHeight - 1;
    }

    if (area.isValid()) {
        // Cut to the area, but never below the minimum or to nothing: a
        // rectangle dragged out of the area stays at its edge.
        fitAxis(left, right, area.left(), area.right(), minWidth, edges.testFlag(Qt::LeftEdge));
        fitAxis(top, bottom, area.top(), area.bottom(), minHeight, edges.testFlag(Qt::TopEdge));
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect findFreeSpot(const QSize& size, const QPoint& preferred, const QList<QRect>& occupied,
                   const QRect& area, int m)
{
    const QRect c = clampInto(QRect(preferred, size), area);
    const int w = size.width();
    const int h = size.height();
    if (w <= 0 || h <= 0)
        return c;

    // Empty rectangles occupy nothing; a margin that shrinks the candidate
    // to nothing lets it touch anything.
    QList<QRect> blocking;
    if (w + 2 * qint64(m) > 0 && h + 2 * qint64(m) > 0) {
        for (const QRect& o : occupied) {
            if (!o.isEmpty())
                blocking.append(o);
        }
    }
    const auto isFree = [&](const QRect& candidate) {
        const QRect grown = candidate.adjusted(-m, -m, m, m);
        return std::none_of(blocking.cbegin(), blocking.cend(),
                            [&](const QRect& o) { return grown.intersects(o); });
    };
    if (area.contains(c) && isFree(c))
        return c;

    const qint64 step = std::max(m, 8);
    const qint64 x0 = qint64(area.left()) + m;
    const qint64 y0 = qint64(area.top()) + m;
    const qint64 lastX = qint64(area.right()) - w + 1;
    const qint64 lastY = qint64(area.bottom()) - h + 1;
    if (lastX < x0 || lastY < y0)
        return c;
    const qint64 columns = (lastX - x0) / step + 1;

    // Row by row: the occupied rectangles near the row block ranges of
    // columns; the free column nearest to c's left edge (the left one on
    // equal distances) is the row's best. Same result as testing every
    // place against every rectangle, at a fraction of the work.
    std::vector<int> blockedDelta(size_t(columns) + 1);
    NearestSpot best;
    for (qint64 y = y0; y <= lastY; y += step) {
        if (y < area.top())
            continue;
        std::fill(blockedDelta.begin(), blockedDelta.end(), 0);
        for (const QRect& o : std::as_const(blocking)) {
            if (y - m > o.bottom() || y + h - 1 + m < o.top())
                continue;
            const qint64 from = std::max<qint64>(0, ceilDiv(qint64(o.left()) - w + 1 - m - x0, step));
            const qint64 to = std::min(columns - 1, floorDiv(qint64(o.right()) + m - x0, step));
            if (from > to)
                continue;
            ++blockedDelta[size_t(from)];
            --blockedDelta[size_t(to) + 1];
        }
        if (!nearestInRow(blockedDelta, columns, x0, step, y, area.left(), c, &best))
            break;
    }
    return best.found ? QRect(best.at, size) : c;
}

namespace {

// More candidate places than this (an area far larger than any screen) are
// not tabled: findFreeSpot then does the work on its own.
constexpr qint64 kMaxTableCells = qint64(1) << 22;
// Sizes tabled at once; a run places fences of a few sizes.
constexpr std::size_t kMaxTables = 8;

}  // namespace

// The candidate places for one size, and for each how many occupied
// rectangles come too close to it, kept as a two-dimensional difference
// table: adding or removing a rectangle touches four entries.
struct FreeSpotFinder::Table {
    QSize size;
    qint64 step = 8;
    qint64 x0 = 0;
    qint64 y0 = 0;
    qint64 rows = 0;     // 0: no place fits
    qint64 columns = 0;
    std::vector<int> delta;  // (rows + 1) x (columns + 1)
    // The last scan found no free place and nothing was removed since:
    // additions only block more, so the next scan would find none either.
    bool full = false;

    int& at(qint64 row, qint64 column) { return delta[std::size_t(row * (columns + 1) + column)]; }
    int at(qint64 row, qint64 column) const { return delta[std::size_t(row * (columns + 1) + column)]; }
};

FreeSpotFinder::FreeSpotFinder(const QRect& area, int margin) : m_area(area), m_margin(margin) {}

FreeSpotFinder::~FreeSpotFinder() = default;

void FreeSpotFinder::add(const QRect& occupied)
{
    if (occupied.isEmpty())
        return;
    m_occupied.insert({occupied.left(), occupied.top(), occupied.right(), occupied.bottom()});
    for (const std::unique_ptr<Table>& table : m_tables)
        count(*table, occupied, 1);
}

void FreeSpotFinder::remove(const QRect& occupied)
{
    if (occupied.isEmpty())
        return;
    const auto it = m_occupied.find({occupied.left(), occupied.top(), occupied.right(), occupied.bottom()});
    if (it == m_occupied.end())
        return;
    m_occupied.erase(it);
    for (const std::unique_ptr<Table>& table : m_tables)
        count(*table, occupied, -1);
}

QList<QRect> FreeSpotFinder::occupiedList() const
{
    QList<QRect> list;
    list.reserve(qsizetype(m_occupied.size()));
    for (const std::array<int, 4>& r : m_occupied)
        list.append(QRect(QPoint(r[0], r[1]), QPoint(r[2], r[3])));
    return list;
}

// The places findFreeSpot's scan visits for this size, as in its loops.
FreeSpotFinder::Table* FreeSpotFinder::tableFor(const QSize& size)
{
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        if (m_tables[i]->size == size) {
            std::rotate(m_tables.begin() + std::ptrdiff_t(i), m_tables.begin() + std::ptrdiff_t(i) + 1,
                        m_tables.end());
            return m_tables.back().get();
        }
    }
    auto table = std::make_unique<Table>();
    table->size = size;
    const int m = m_margin;
    table->step = std::max(m, 8);
    table->x0 = qint64(m_area.left()) + m;
    table->y0 = qint64(m_area.top()) + m;
    const qint64 lastX = qint64(m_area.right()) - size.width() + 1;
    const qint64 lastY = qint64(m_area.bottom()) - size.height() + 1;
    if (lastX >= table->x0 && lastY >= table->y0) {
        table->columns = (lastX - table->x0) / table->step + 1;
        table->rows = (lastY - table->y0) / table->step + 1;
        if ((table->rows + 1) * (table->columns + 1) > kMaxTableCells)
            return nullptr;
        table->delta.assign(std::size_t((table->rows + 1) * (table->columns + 1)), 0);
        for (const std::array<int, 4>& r : m_occupied)
            count(*table, QRect(QPoint(r[0], r[1]), QPoint(r[2], r[3])), 1);
    }
    m_tables.push_back(std::move(table));
    if (m_tables.size() > kMaxTables)
        m_tables.erase(m_tables.begin());
    return m_tables.back().get();
}

// The places where a rectangle of the table's size would come closer than
// the margin to `o`: a block of rows and columns, as findFreeSpot finds them.
void FreeSpotFinder::count(Table& t, const QRect& o, int delta) const
{
    if (t.rows == 0)
        return;
    const qint64 w = t.size.width();
    const qint64 h = t.size.height();
    const qint64 m = m_margin;
    const qint64 r0 = std::max<qint64>(0, ceilDiv(qint64(o.top()) - h + 1 - m - t.y0, t.step));
    const qint64 r1 = std::min(t.rows - 1, floorDiv(qint64(o.bottom()) + m - t.y0, t.step));
    const qint64 k0 = std::max<qint64>(0, ceilDiv(qint64(o.left()) - w + 1 - m - t.x0, t.step));
    const qint64 k1 = std::min(t.columns - 1, floorDiv(qint64(o.right()) + m - t.x0, t.step));
    if (r0 > r1 || k0 > k1)
        return;
    if (delta < 0)
        t.full = false;
    t.at(r0, k0) += delta;
    t.at(r0, k1 + 1) -= delta;
    t.at(r1 + 1, k0) -= delta;
    t.at(r1 + 1, k1 + 1) += delta;
}

QRect FreeSpotFinder::find(const QSize& size, const QPoint& preferred)
{
    const QRect c = clampInto(QRect(preferred, size), m_area);
    const int w = size.width();
    const int h = size.height();
    const int m = m_margin;
    if (w <= 0 || h <= 0)
        return c;
    // Nothing blocks such a candidate (see findFreeSpot).
    if (w + 2 * qint64(m) <= 0 || h + 2 * qint64(m) <= 0)
        return findFreeSpot(size, preferred, {}, m_area, m);
    Table* t = tableFor(size);
    if (!t)
        return findFreeSpot(size, preferred, occupiedList(), m_area, m);

    if (m_area.contains(c)) {
        bool free = true;
        const qint64 dx = qint64(c.left()) - t->x0;
        const qint64 dy = qint64(c.top()) - t->y0;
        if (t->rows > 0 && dx >= 0 && dy >= 0 && dx % t->step == 0 && dy % t->step == 0
            && dx / t->step < t->columns && dy / t->step < t->rows) {
            // A place of the grid: its count, summed up from the table.
            int blocked = 0;
            for (qint64 r = 0; r <= dy / t->step; ++r) {
                for (qint64 k = 0; k <= dx / t->step; ++k)
                    blocked += t->at(r, k);
            }
            free = blocked == 0;
        } else {
            const QRect grown = c.adjusted(-m, -m, m, m);
            for (const std::array<int, 4>& r : m_occupied) {
                if (grown.intersects(QRect(QPoint(r[0], r[1]), QPoint(r[2], r[3])))) {
                    free = false;
                    break;
                }
            }
        }
        if (free)
            return c;
    }
    if (t->rows == 0 || t->full)
        return c;

    // findFreeSpot's scan, with the counts summed row by row.
    std::vector<int> column(std::size_t(t->columns) + 1, 0);
    NearestSpot best;
    for (qint64 r = 0; r < t->rows; ++r) {
        for (qint64 k = 0; k < t->columns; ++k)
            column[std::size_t(k)] += t->at(r, k);
        const qint64 y = t->y0 + r * t->step;
        if (y < m_area.top())
            continue;
        if (!nearestInRow(column, t->columns, t->x0, t->step, y, m_area.left(), c, &best))
            break;
    }
    if (!best.found)
        t->full = true;
    return best.found ? QRect(best.at, size) : c;
}

QRegion inputRegion(const QRect& rect, const QList<QRect>& cutOut, const QList<QRect>& added)
{
    QRegion region(rect);
    for (const QRect& r : cutOut)
        region -= QRegion(r.adjusted(-2, -2, 2, 2));
    for (const QRect& r : added)
        region += QRegion(r.intersected(rect));
    return region;
}

}  // namespace qv
