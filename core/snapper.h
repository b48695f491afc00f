// The geometry fences obey on a screen: snapping while they move or resize,
// free places for new fences, and the part of a surface that takes pointer
// input. Pure functions of rectangles (inclusive right and bottom edges);
// they run on the GUI thread during drags, so they stay linear in the
// number of fences.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <array>
#include <memory>
#include <set>
#include <vector>

namespace qv {

struct SnapParams {
    bool enabled = true;  // off: a move is only kept inside the area
    int spacing = 10;     // gap kept beside other fences and the area's edges
    bool toGrid = false;  // fall back to the grid where nothing aligns
    int gridSize = 16;    // 0 or less turns the grid off
    int threshold = 12;   // capture distance in pixels
};

// The rectangle at its new position, snapped; same size, inside the area.
QRect snapMove(const QRect& rect, const QList<QRect>& others, const QRect& area,
               const SnapParams& params);

// The rectangle with its dragged edges snapped, at least the minimum size
// (as far as the area allows) and inside the area. Never empty for a valid
// area.
QRect snapResize(const QRect& rect, Qt::Edges edges, const QList<QRect>& others,
                 const QRect& area, const SnapParams& params, const QSize& minSize);

// The preferred place when it is free (margin included), else the nearest
// free place on a grid of step max(margin, 8), else the preferred place
// moved into the area.
QRect findFreeSpot(const QSize& size, const QPoint& preferred, const QList<QRect>& occupied,
                   const QRect& area, int margin);

// findFreeSpot for a run that places many rectangles one after the other,
// each then occupying its place: the occupied places are counted on the
// grid of candidate places (one table per size asked for), so a search
// costs the size of the grid, not the number of rectangles. find() gives
// exactly what findFreeSpot gives for the rectangles added and not removed.
class FreeSpotFinder {
public:
    FreeSpotFinder(const QRect& area, int margin);
    ~FreeSpotFinder();
    FreeSpotFinder(const FreeSpotFinder&) = delete;
    FreeSpotFinder& operator=(const FreeSpotFinder&) = delete;

    void add(const QRect& occupied);
    // One rectangle equal to `occupied` that was added; nothing otherwise.
    void remove(const QRect& occupied);
    QRect find(const QSize& size, const QPoint& preferred);

private:
    struct Table;
    Table* tableFor(const QSize& size);
    void count(Table& table, const QRect& occupied, int delta) const;
    QList<QRect> occupiedList() const;

    QRect m_area;
    int m_margin;
    // The non-empty ones as left, top, right, bottom.
    std::multiset<std::array<int, 4>> m_occupied;
    std::vector<std::unique_ptr<Table>> m_tables;  // the latest size last
};

// The rectangle without the cut-out ones (grown by 2 pixels), plus the added
// ones cut to the rectangle; additions win over cut-outs.
QRegion inputRegion(const QRect& rect, const QList<QRect>& cutOut, const QList<QRect>& added);

}  // namespace qv
