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

// The rectangle without the cut-out ones (grown by 2 pixels), plus the added
// ones cut to the rectangle; additions win over cut-outs.
QRegion inputRegion(const QRect& rect, const QList<QRect>& cutOut, const QList<QRect>& added);

}  // namespace qv
