/*
 * Checks the snapper functions that place fences in a screen area. snapMove and snapResize pull a
 * rectangle's edges to the area's edges, to other fences or to a grid, and keep the result inside
 * the area. findFreeSpot and the incremental FreeSpotFinder look for the grid place nearest a
 * preferred point that keeps a margin from occupied rectangles. inputRegion builds the input
 * region of a surface from widgets and fences. Most rows use the fixed 1000x800 area kArea, with
 * spacing 10 and threshold 12. findFreeSpot is checked against referenceFreeSpot, which tries
 * every grid place, and FreeSpotFinder is checked against findFreeSpot over runs of adds and
 * removes.
 */
#include "core/snapper.h"
#include "tests/common/testmain.h"

#include <QRandomGenerator>

using namespace qv;

// Registers SnapParams so it can be a data column.
Q_DECLARE_METATYPE(qv::SnapParams)

namespace {

const QRect kArea(0, 0, 1000, 800);

// All rows share spacing 10 and threshold 12; only snapping on or off, grid on or off and the grid
// step vary. A step of 0 checks that a zero grid does nothing.
SnapParams params(bool enabled = true, bool toGrid = false, int gridSize = 16)
{
    SnapParams p;
    p.enabled = enabled;
    p.spacing = 10;
    p.threshold = 12;
    p.toGrid = toGrid;
    p.gridSize = gridSize;
    return p;
}

// Builds a rectangle from inclusive edges, as QRect(QPoint, QPoint) does, so edges(450, 300, 500,
// 500) is 51 pixels wide. A right edge one less than the left, as in edges(500, 100, 499, 300),
// gives an empty rectangle.
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The free-spot search written out as plainly as possible: every grid
// place against every rectangle.
QRect referenceFreeSpot(const QSize& size, const QPoint& preferred, const QList<QRect>& occupied,
                        const QRect& area, int m)
{
    // The preferred rectangle is first cut to the area's width and height and then moved inside.
    // Cutting first lets the move bring both edges inside.
    QRect c(preferred, size);
    if (c.width() > area.width())
        c.setRight(c.left() + area.width() - 1);
    if (c.left() < area.left())
        c.moveLeft(area.left());
    if (c.right() > area.right())
        c.moveRight(area.right());
    if (c.height() > area.height())
        c.setBottom(c.top() + area.height() - 1);
    if (c.top() < area.top())
        c.moveTop(area.top());
    if (c.bottom() > area.bottom())
        c.moveBottom(area.bottom());
    // A rectangle is free when, grown by the margin m on every side, it meets no occupied
    // rectangle. QRect edges are inclusive, so a place exactly m pixels from an occupied edge is
    // free: with m = 10 and an occupied right edge at 399, x = 410 grows to 400 and misses it. A
    // negative m shrinks the rectangle instead.
    const auto free = [&](const QRect& r) {
        for (const QRect& o : occupied) {
            if (r.adjusted(-m, -m, m, m).intersects(o))
                return false;
        }
        return true;
    };
    // The clamped preferred rectangle is returned as it is when it is inside and free, even when
    // it is off the grid.
    if (area.contains(c) && free(c))
        return c;
    // Grid places start m pixels inside the area's top-left and step by m, but by at least 8, so a
    // margin of 0 or less still advances.
    const int step = std::max(m, 8);
    bool found = false;
    qint64 best = 0;
    QRect winner = c;
    // Rows are scanned top to bottom and each row left to right, and only a strictly smaller
    // distance replaces the best. Among equal distances the upper place wins, then the left one.
    // The bounds use the full size, not the cut one, so a size taller than the area yields no
    // places.
    for (int y = area.top() + m; y + size.height() - 1 <= area.bottom(); y += step) {
        for (int x = area.left() + m; x + size.width() - 1 <= area.right(); x += step) {
            const QRect r(QPoint(x, y), size);
            if (!area.contains(r) || !free(r))
                continue;
            // The squared distance to the clamped preferred corner is computed in 64 bits, so
            // large offsets cannot overflow.
            const qint64 d = qint64(x - c.left()) * (x - c.left()) + qint64(y - c.top()) * (y - c.top());
            if (!found || d < best) {
                found = true;
                best = d;
                winner = r;
            }
        }
    }
    // With no free grid place, this is the clamped preferred rectangle, even if it is occupied.
    return winner;
}

}  // namespace

class TestSnapper : public QObject {
    Q_OBJECT
private slots:
    void snapMove_data();
    void snapMove();
    void snapResize_data();
    void snapResize();
    void snapResizeIsNeverEmptyOrBelowMinimum();
    void gridInAnOffsetArea_data();
    void gridInAnOffsetArea();
    void findFreeSpot_data();
    void findFreeSpot();
    void findFreeSpotOnCrowdedScreen_data();
    void findFreeSpotOnCrowdedScreen();
    void finderAgreesWithFindFreeSpot_data();
    void finderAgreesWithFindFreeSpot();
    void finderOnAFullArea();
    void inputRegion();
};

void TestSnapper::snapMove_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<SnapParams>("p");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("off: moved back inside")
        << QRect(830, 100, 200, 100) << QList<QRect>{} << params(false) << QRect(800, 100, 200, 100);
    QTest::newRow("off: wider than the area")
        << QRect(-50, 10, 1200, 100) << QList<QRect>{} << params(false) << QRect(0, 10, 1000, 100);
    // Left edge 15 is 5 from its target 10, which is the spacing from the area's left edge, and 5
    // is within the threshold of 12.
    QTest::newRow("area edge within threshold")
        << QRect(15, 300, 200, 100) << QList<QRect>{} << params() << QRect(10, 300, 200, 100);
    // 22 is exactly 12 from the target 10 and still snaps, while 23 does not, so the threshold is
    // inclusive.
    QTest::newRow("area edge exactly at the threshold")
        << QRect(22, 300, 200, 100) << QList<QRect>{} << params() << QRect(10, 300, 200, 100);
    QTest::newRow("area edge just past the threshold")
        << QRect(23, 300, 200, 100) << QList<QRect>{} << params() << QRect(23, 300, 200, 100);
    QTest::newRow("area edge beyond threshold")
        << QRect(25, 300, 200, 100) << QList<QRect>{} << params() << QRect(25, 300, 200, 100);
    // The right edge is 984. Its target is 989, ten inside the area's right edge at 999, so x
    // moves by 5 to 790.
    QTest::newRow("right area edge")
        << QRect(785, 300, 200, 100) << QList<QRect>{} << params() << QRect(790, 300, 200, 100);
    // The fence's right edge is 299, so the spacing target for the left edge is 310, which is 3
    // away.
    QTest::newRow("beside a fence keeps the spacing")
        << QRect(307, 320, 200, 100) << QList<QRect>{QRect(100, 300, 200, 100)} << params()
        << QRect(310, 320, 200, 100);
    // The fence spans y 300 to 399 and this rectangle starts at 600. The fence gives no pull even
    // though x = 307 is 3 from its spacing target.
    QTest::newRow("far fence is no candidate")
        << QRect(307, 600, 200, 100) << QList<QRect>{QRect(100, 300, 200, 100)} << params()
        << QRect(307, 600, 200, 100);
    // Two pulls act at once. The top goes to 410, one spacing below the fence's bottom at 399, and
    // the left edge aligns with the fence's left at 100.
    QTest::newRow("just below a fence: left edges aligned")
        << QRect(105, 412, 200, 100) << QList<QRect>{QRect(100, 300, 200, 100)} << params()
        << QRect(100, 410, 200, 100);
    QTest::newRow("tops aligned")
        << QRect(315, 295, 200, 100) << QList<QRect>{QRect(100, 300, 200, 100)} << params()
        << QRect(310, 300, 200, 100);
    // Both targets are 10 away: the area's spacing target at 10, and the fence's at 30 (right edge
    // 19, plus 1, plus the spacing). The area edge is preferred.
    QTest::newRow("tie: area edge before fence")
        << QRect(20, 300, 200, 100) << QList<QRect>{QRect(0, 300, 20, 100)} << params()
        << QRect(10, 300, 200, 100);
    // The rectangle spans 500 to 699. The first fence ends at 484, which gives left 495. The
    // second starts at 715, which gives right 704 and left 505. Both are 5 away, and the fence
    // listed first wins, as the swapped row shows.
    QTest::newRow("tie: earlier fence wins")
        << QRect(500, 300, 200, 100) << QList<QRect>{QRect(400, 300, 85, 100), QRect(715, 300, 50, 100)}
        << params() << QRect(495, 300, 200, 100);
    QTest::newRow("tie: earlier fence wins, swapped")
        << QRect(500, 300, 200, 100) << QList<QRect>{QRect(715, 300, 50, 100), QRect(400, 300, 85, 100)}
        << params() << QRect(505, 300, 200, 100);
    // With grid step 16, 37/16 = 2.31 rounds down to 32, and 300/16 = 18.75 rounds up to 304.
    QTest::newRow("grid rounds down")
        << QRect(37, 300, 200, 100) << QList<QRect>{} << params(true, true) << QRect(32, 304, 200, 100);
    // 40/16 = 2.5 and 296/16 = 18.5 both round up, to 48 and 304.
    QTest::newRow("grid half rounds away")
        << QRect(40, 296, 200, 100) << QList<QRect>{} << params(true, true) << QRect(48, 304, 200, 100);
    QTest::newRow("grid of size 0 is off")
        << QRect(37, 300, 200, 100) << QList<QRect>{} << params(true, true, 0) << QRect(37, 300, 200, 100);
    // Right edge 1099 is 110 from its target, beyond the threshold, so the clamp into the area is
    // what sets x to 800.
    QTest::newRow("snapped then moved inside")
        << QRect(900, 300, 200, 100) << QList<QRect>{} << params() << QRect(800, 300, 200, 100);
}

void TestSnapper::snapMove()
{
    QFETCH(QRect, rect);
    QFETCH(QList<QRect>, others);
    QFETCH(SnapParams, p);
    QFETCH(QRect, expected);
    QCOMPARE(qv::snapMove(rect, others, kArea, p), expected);
}

void TestSnapper::snapResize_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<SnapParams>("p");
    QTest::addColumn<QSize>("minSize");
    QTest::addColumn<QRect>("expected");
    const QSize min(100, 80);
    // Width 51 is below the minimum of 100. The dragged left edge gives way to 500 - 100 + 1 = 401
    // and the right edge stays. The next two rows do the same for the right edge (450 + 99 = 549)
    // and the top (310 - 79 = 231).
    QTest::newRow("left below minimum keeps right")
        << edges(450, 300, 500, 500) << int(Qt::LeftEdge) << QList<QRect>{} << params() << min
        << edges(401, 300, 500, 500);
    QTest::newRow("right below minimum keeps left")
        << edges(450, 300, 500, 500) << int(Qt::RightEdge) << QList<QRect>{} << params() << min
        << edges(450, 300, 549, 500);
    QTest::newRow("top below minimum keeps bottom")
        << edges(100, 300, 500, 310) << int(Qt::TopEdge) << QList<QRect>{} << params() << min
        << edges(100, 231, 500, 310);
    // 980 is 9 from 989, the spacing target inside the area's right edge.
    QTest::newRow("right edge to the area edge")
        << edges(100, 100, 980, 300) << int(Qt::RightEdge) << QList<QRect>{} << params() << min
        << edges(100, 100, 989, 300);
    // The fence starts at 600, so the right edge goes to 600 - 10 - 1 = 589.
    QTest::newRow("right edge beside a fence")
        << edges(100, 100, 585, 300) << int(Qt::RightEdge) << QList<QRect>{QRect(600, 100, 200, 200)}
        << params() << min << edges(100, 100, 589, 300);
    // The fence's bottom is 399, which is 4 from 395. Bottoms align with no spacing between them.
    QTest::newRow("bottom edge aligned with a fence's bottom")
        << edges(100, 100, 300, 395) << int(Qt::BottomEdge) << QList<QRect>{QRect(310, 100, 200, 300)}
        << params() << min << edges(100, 100, 300, 399);
    // Left and top are within the threshold of the area's target at 10, but only the right edge is
    // dragged, and none of the edges moves.
    QTest::newRow("edges not dragged stay")
        << edges(15, 15, 300, 300) << int(Qt::RightEdge) << QList<QRect>{} << params() << min
        << edges(15, 15, 300, 300);
    // 437/16 = 27.3, so the right edge goes to 27 × 16 = 432; the inclusive right edge itself is
    // put on the grid.
    QTest::newRow("right edge on the grid")
        << edges(100, 100, 437, 300) << int(Qt::RightEdge) << QList<QRect>{} << params(true, true)
        << min << edges(100, 100, 432, 300);
    QTest::newRow("cut to the area")
        << edges(-50, 100, 300, 300) << int(Qt::LeftEdge) << QList<QRect>{} << params(false) << min
        << edges(0, 100, 300, 300);
    // Cutting alone would leave these empty or below the minimum.
    QTest::newRow("cut below minimum grows back inside")
        << edges(950, 100, 1100, 300) << int(Qt::RightEdge) << QList<QRect>{} << params(false) << min
        << edges(900, 100, 999, 300);
    // Cut to the area, the rectangle would be empty. Instead it gets the minimum 100 by 80, placed
    // against the right and bottom edges.
    QTest::newRow("wholly outside stays at the edge")
        << edges(1200, 900, 1400, 1000) << int(Qt::RightEdge | Qt::BottomEdge) << QList<QRect>{}
        << params(false) << min << edges(900, 720, 999, 799);
    // Snapping is on here, yet the result sits at 0, not at the spacing target 10.
    QTest::newRow("left dragged out at the left")
        << edges(-400, 100, -200, 300) << int(Qt::LeftEdge) << QList<QRect>{} << params() << min
        << edges(0, 100, 99, 300);
    // A minimum wider than the area yields the area's full width.
    QTest::newRow("minimum wider than the area")
        << edges(100, 100, 300, 300) << int(Qt::RightEdge) << QList<QRect>{} << params(false)
        << QSize(2000, 80) << edges(0, 100, 999, 300);
    // Right edge 499, left of left edge 500, makes the input empty. With no minimum, the result
    // still has one pixel, at the right edge the drag kept.
    QTest::newRow("no minimum still one pixel")
        << edges(500, 100, 499, 300) << int(Qt::LeftEdge) << QList<QRect>{} << params(false)
        << QSize(0, 0) << edges(499, 100, 499, 300);
}

void TestSnapper::snapResize()
{
    QFETCH(QRect, rect);
    QFETCH(int, dragged);
    QFETCH(QList<QRect>, others);
    QFETCH(SnapParams, p);
    QFETCH(QSize, minSize);
    QFETCH(QRect, expected);
    QCOMPARE(qv::snapResize(rect, Qt::Edges(dragged), others, kArea, p, minSize), expected);
}

void TestSnapper::snapResizeIsNeverEmptyOrBelowMinimum()
{
    // The seed is fixed, so every run checks the same 2000 cases.
    QRandomGenerator rng(7);
    const QSize min(120, 90);
    const Qt::Edges choices[] = {Qt::LeftEdge, Qt::RightEdge, Qt::TopEdge, Qt::BottomEdge,
                                 Qt::LeftEdge | Qt::TopEdge, Qt::RightEdge | Qt::BottomEdge};
    for (int i = 0; i < 2000; ++i) {
        // The two corners are drawn independently, so many rectangles are inverted, or partly or
        // wholly outside kArea.
        const QRect r(QPoint(rng.bounded(-600, 1600), rng.bounded(-600, 1400)),
                      QPoint(rng.bounded(-600, 1600), rng.bounded(-600, 1400)));
        const Qt::Edges e = choices[rng.bounded(6)];
        // The grid is on in every case and snapping is on in about half. The checks only ask that
        // the result lies in kArea and meets the minimum.
        const QRect got = qv::snapResize(r, e, {QRect(300, 300, 200, 200)}, kArea,
                                         params(rng.bounded(2) == 1, true), min);
        QVERIFY2(kArea.contains(got), qPrintable(QStringLiteral("case %1").arg(i)));
        QVERIFY(got.width() >= min.width());
        QVERIFY(got.height() >= min.height());
    }
}

void TestSnapper::gridInAnOffsetArea_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<QRect>("expected");
    // A second monitor right of a 1366 pixel one, below a 27 pixel panel:
    // neither edge of the area is on a multiple of the grid step.
    const int x = 1366;
    const int y = 27;
    // Measured from the area's corner (1366, 27), right 437 goes to 432 and bottom 307 goes to
    // 304, as in the row without an offset. The absolute edges 1803 and 334 are not multiples of
    // 16.
    QTest::newRow("far edges")
        << edges(x + 100, y + 100, x + 437, y + 307) << int(Qt::RightEdge | Qt::BottomEdge)
        << edges(x + 100, y + 100, x + 432, y + 304);
    // Left 37 goes to 32, and top 41 goes to 48, since 41/16 = 2.56 rounds up to 3 steps.
    QTest::newRow("near edges")
        << edges(x + 37, y + 41, x + 437, y + 307) << int(Qt::LeftEdge | Qt::TopEdge)
        << edges(x + 32, y + 48, x + 437, y + 307);
}

void TestSnapper::gridInAnOffsetArea()
{
    // The grid starts at the area's top-left for every edge, so a resized
    // fence's right edge lands on the same grid as its left.
    QFETCH(QRect, rect);
    QFETCH(int, dragged);
    QFETCH(QRect, expected);
    const QRect area(1366, 27, 1000, 800);
    QCOMPARE(qv::snapResize(rect, Qt::Edges(dragged), {}, area, params(true, true), QSize(100, 80)), expected);
}

void TestSnapper::findFreeSpot_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("preferred");
    QTest::addColumn<QList<QRect>>("occupied");
    QTest::addColumn<QRect>("expected");
    // 950 + 200 passes 999, so x is clamped to 800. Top 50 is free and kept.
    QTest::newRow("nothing occupied: preferred clamped")
        << QSize(200, 100) << QPoint(950, 50) << QList<QRect>{} << QRect(800, 50, 200, 100);
    // With margin 10, places lie at 10 + 10k. A free place needs y of at least 310 (clearing 299
    // by the margin) or x of at least 410. From (100, 100), the place (100, 310) is 210 away and
    // (410, 100) is 310 away, so the first wins.
    QTest::newRow("preferred taken: nearest grid place")
        << QSize(200, 100) << QPoint(100, 100) << QList<QRect>{QRect(0, 0, 400, 300)}
        << QRect(100, 310, 200, 100);
    // 410 is exactly the margin past the occupied right edge at 399, so the preferred place is
    // free as given.
    QTest::newRow("touching is free")
        << QSize(200, 100) << QPoint(410, 100) << QList<QRect>{QRect(0, 0, 400, 300)}
        << QRect(410, 100, 200, 100);
    // The occupied band covers y 300 to 599. Free tops are at most 190 or at least 610, both 210
    // from 400, and the upper one is reached first.
    QTest::newRow("equal distances: the upper one")
        << QSize(100, 100) << QPoint(450, 400) << QList<QRect>{QRect(0, 300, 1000, 300)}
        << QRect(450, 190, 100, 100);
    // No place is free anywhere, so the result falls back to the preferred rectangle clamped into
    // the area.
    QTest::newRow("whole area taken: preferred clamped")
        << QSize(200, 100) << QPoint(900, 750) << QList<QRect>{kArea} << QRect(800, 700, 200, 100);
    // The height of 900 is cut to 800 and moved to top 0. No grid row fits the full 900, and the
    // cut rectangle still meets the occupied corner with the margin, so the cut rectangle is
    // returned.
    QTest::newRow("area too small for a row")
        << QSize(200, 900) << QPoint(10, 10) << QList<QRect>{QRect(0, 0, 50, 50)}
        << QRect(10, 0, 200, 800);
}

void TestSnapper::findFreeSpot()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, preferred);
    QFETCH(QList<QRect>, occupied);
    QFETCH(QRect, expected);
    // Each row is checked against both the real and the reference search, so the rows also confirm
    // the reference.
    QCOMPARE(qv::findFreeSpot(size, preferred, occupied, kArea, 10), expected);
    QCOMPARE(referenceFreeSpot(size, preferred, occupied, kArea, 10), expected);
}

void TestSnapper::findFreeSpotOnCrowdedScreen_data()
{
    QTest::addColumn<int>("fences");
    QTest::addColumn<int>("margin");
    QTest::newRow("few") << 5 << 10;
    QTest::newRow("crowded") << 40 << 10;
    QTest::newRow("packed") << 120 << 10;
    QTest::newRow("no margin") << 60 << 0;
    QTest::newRow("wide margin") << 30 << 24;
}

// A crowded screen gives the same place as testing every grid place against
// every fence.
void TestSnapper::findFreeSpotOnCrowdedScreen()
{
    QFETCH(int, fences);
    QFETCH(int, margin);
    // A negative x origin and a y offset make any assumption that the area starts at (0, 0) show
    // up.
    const QRect area(-1920, 40, 1920, 1040);  // a left screen below a panel
    // The seed comes from the row's values, so each row has its own fixed random layouts.
    QRandomGenerator rng(quint32(fences * 31 + margin));
    int moved = 0;
    for (int round = 0; round < 40; ++round) {
        QList<QRect> occupied;
        for (int i = 0; i < fences; ++i) {
            // Fences may start up to 100 pixels before the area's edges, so some overlap it only
            // in part.
            occupied.append(QRect(area.left() + rng.bounded(-100, area.width()),
                                  area.top() + rng.bounded(-100, area.height()),
                                  rng.bounded(40, 400), rng.bounded(40, 300)));
        }
        const QSize size(rng.bounded(60, 500), rng.bounded(60, 400));
        const QPoint preferred(area.left() + rng.bounded(-200, area.width() + 200),
                               area.top() + rng.bounded(-200, area.height() + 200));
        const QRect got = qv::findFreeSpot(size, preferred, occupied, area, margin);
        QCOMPARE(got, referenceFreeSpot(size, preferred, occupied, area, margin));
        // This counts rounds whose result does not start at the preferred point, whether because
        // of clamping or the search. Requiring at least one means the comparison covered more than
        // the quick path.
        moved += got.topLeft() != preferred;
    }
    QVERIFY(moved > 0);
}

void TestSnapper::finderAgreesWithFindFreeSpot_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("margin");
    QTest::newRow("screen, margin 10") << QRect(0, 0, 1920, 1080) << 10;
    QTest::newRow("offset area, margin 3") << QRect(-300, 40, 900, 500) << 3;
    QTest::newRow("margin 0") << QRect(0, 0, 640, 480) << 0;
    // A negative margin shrinks each place before the test, so places may overlap occupied
    // rectangles by up to 4 pixels.
    QTest::newRow("negative margin") << QRect(0, 0, 640, 480) << -4;
    // The area starts at (7, 5) and 13 divides neither side, so grid places do not line up with
    // the far edges.
    QTest::newRow("odd step") << QRect(7, 5, 777, 333) << 13;
}

// A run of searches, each place then taken and some given back, gives
// what findFreeSpot gives for the same rectangles every time.
void TestSnapper::finderAgreesWithFindFreeSpot()
{
    QFETCH(QRect, area);
    QFETCH(int, margin);
    QRandomGenerator random(uint(area.width() * 31 + margin));
    // The finder keeps its own set of occupied rectangles through add and remove, and occupied
    // mirrors it for findFreeSpot.
    qv::FreeSpotFinder finder(area, margin);
    QList<QRect> occupied;
    // The last size is 5 pixels wider than the area, so no grid place can hold it.
    const QList<QSize> sizes{{320, 220}, {170, 96}, {40, 40}, {area.width() + 5, 30}};
    for (int i = 0; i < 300; ++i) {
        // In about one step in five, a random taken rectangle is given back.
        if (!occupied.isEmpty() && random.bounded(5) == 0) {
            const QRect gone = occupied.takeAt(random.bounded(int(occupied.size())));
            finder.remove(gone);
        }
        if (random.bounded(4) == 0) {
            // Rectangles of all kinds, also outside the area and empty ones.
            const QRect r(random.bounded(-400, 2000), random.bounded(-400, 1200), random.bounded(0, 400),
                          random.bounded(0, 300));
            // An empty rectangle goes to the finder but is left out of occupied, so the results
            // agree only if the finder does not let it block any place.
            finder.add(r);
            if (!r.isEmpty())
                occupied << r;
        }
        const QSize size = sizes.at(random.bounded(int(sizes.size())));
        const QPoint start(random.bounded(-50, area.right() + 50), random.bounded(-50, area.bottom() + 50));
        const QRect expected = qv::findFreeSpot(size, start, occupied, area, margin);
        QCOMPARE(finder.find(size, start), expected);
        // Every result is taken, fallback ones included, so over the run occupied gains overlaps
        // and duplicates.
        finder.add(expected);
        occupied << expected;
    }
}

// An area with no place left stays full while places are only taken, and
// a place given back is found again, also by a size that found none before.
void TestSnapper::finderOnAFullArea()
{
    const QRect area(0, 0, 1000, 700);
    const QSize size(320, 220);
    qv::FreeSpotFinder finder(area, 10);
    QList<QRect> taken;
    // With margin 10, places in a row start at 10, 340 and 670 (320 wide plus the margin on each
    // side). Rows start at 10, 240 and 470, the last ending at 689, inside 699, so nine spots fit.
    for (int i = 0; i < 50; ++i) {
        // Once the area is full, the result is the clamped preferred rectangle at (10, 10), which
        // is already taken, and that ends the loop.
        const QRect spot = finder.find(size, QPoint(10, 10));
        if (taken.contains(spot))
            break;
        taken << spot;
        finder.add(spot);
    }
    QCOMPARE(taken.size(), 9);  // three by three
    // While the area is full the same fallback comes back, and adding it again keeps the area
    // full.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(finder.find(size, QPoint(10, 10)), QRect(QPoint(10, 10), size));
        finder.add(QRect(QPoint(10, 10), size));
        taken << QRect(QPoint(10, 10), size);
    }
    const QSize other(300, 200);
    // The smaller size of 300 by 200 finds no place either and falls back as well.
    QCOMPARE(finder.find(other, QPoint(10, 10)), QRect(QPoint(10, 10), other));
    const QRect freed = taken.takeAt(4);
    finder.remove(freed);
    // Giving one spot back frees exactly that spot, and the same size finds it again from (10,
    // 10).
    QCOMPARE(finder.find(size, QPoint(10, 10)), freed);
    // From the far corner, the smaller size agrees with findFreeSpot on the remaining taken list,
    // including the fallback duplicates, and lands in the freed hole.
    QCOMPARE(finder.find(other, QPoint(900, 600)), qv::findFreeSpot(other, QPoint(900, 600), taken, area, 10));
    QVERIFY(freed.intersects(finder.find(other, QPoint(900, 600))));
}

void TestSnapper::inputRegion()
{
    // With no fences, the region is the surface minus the widget grown by two pixels on each side.
    // (98, 98) and (301, 201) fall outside it, while (97, 150), (302, 150) and (200, 202) fall
    // inside.
    const QRect surface(0, 0, 1000, 800);
    const QRect widget(100, 100, 200, 100);
    QRegion r = qv::inputRegion(surface, {widget}, {});
    QVERIFY(!r.contains(QPoint(98, 98)));
    QVERIFY(!r.contains(QPoint(301, 201)));
    QVERIFY(r.contains(QPoint(97, 150)));
    QVERIFY(r.contains(QPoint(302, 150)));
    QVERIFY(r.contains(QPoint(200, 202)));

    // A fence over the widget puts its own pixels back, and no more than
    // lies on the surface.
    const QRect fence(250, 150, 900, 30);
    // The fence spans x 250 to 1149, but the surface ends at 999. Inside the widget's hole its
    // pixels come back from (250, 150) to (299, 179), none left of 250 and none past the surface
    // edge, so the bounding rectangle stays the surface.
    r = qv::inputRegion(surface, {widget}, {fence});
    QVERIFY(r.contains(QPoint(250, 150)));
    QVERIFY(r.contains(QPoint(299, 179)));
    QVERIFY(!r.contains(QPoint(249, 150)));
    QVERIFY(!r.contains(QPoint(1000, 160)));
    QCOMPARE(r.boundingRect(), surface);
}

QV_TEST_MAIN(TestSnapper, QGuiApplication)
#include "tst_snapper.moc"
