// The geometry that runs on the GUI thread while the user drags: a free
// place on a 3840x2160 screen holding 60 fences, beside the plain search
// that tests every place against every fence, and one snapped move among 64
// other fences. Both must stay far below one frame (7 ms at 144 Hz).
#include "bench/benchutil.h"
#include "core/snapper.h"

#include <QCoreApplication>
#include <QRandomGenerator>

using namespace qv;

namespace {

const QRect kArea(0, 0, 3840, 2160);

QList<QRect> fences(int count, quint32 seed)
{
    QRandomGenerator rng(seed);
    QList<QRect> out;
    for (int i = 0; i < count; ++i) {
        out.append(QRect(rng.bounded(kArea.width() - 200), rng.bounded(kArea.height() - 150),
                         rng.bounded(200, 520), rng.bounded(150, 400)));
    }
    return out;
}

// Every grid place against every fence, as written in the plainest form
// (the search as first specified: the same result).
QRect plainFreeSpot(const QSize& size, const QPoint& preferred, const QList<QRect>& occupied,
                    const QRect& area, int m)
{
    const QRect c(preferred, size);
    bool found = false;
    qint64 best = 0;
    QRect winner = c;
    for (int y = area.top() + m; y + size.height() - 1 <= area.bottom(); y += std::max(m, 8)) {
        for (int x = area.left() + m; x + size.width() - 1 <= area.right(); x += std::max(m, 8)) {
            const QRect r(QPoint(x, y), size);
            bool free = true;
            for (const QRect& o : occupied) {
                if (r.adjusted(-m, -m, m, m).intersects(o)) {
                    free = false;
                    break;
                }
            }
            const qint64 d = qint64(x - c.left()) * (x - c.left()) + qint64(y - c.top()) * (y - c.top());
            if (free && (!found || d < best)) {
                found = true;
                best = d;
                winner = r;
            }
        }
    }
    return winner;
}

// Sub-millisecond figures read better in microseconds.
void rowUs(const char* what, double ms)
{
    std::printf("  %-46s %9.2f us\n", what, ms * 1000);
}

// 60 fences tiling the whole screen: no place is free, every row is scanned.
QList<QRect> tiled()
{
    QList<QRect> out;
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 10; ++col)
            out.append(QRect(col * 384, row * 360, 384, 360));
    }
    return out;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QList<QRect> sixty = fences(60, 1);
    const QSize size(360, 260);
    const QPoint taken = sixty.at(7).topLeft();      // a crowded place
    const QList<QRect> full = tiled();
    const int runs = 201;

    // The plainest form gives the same place: it is the anchor, run in turn
    // with ours (A B A B ...).
    std::printf("findFreeSpot, %dx%d, 60 fences, margin 10, median of %d, run in turn\n", kArea.width(),
                kArea.height(), runs);
    const std::vector<double> crowded = bench::alternatingMediansMs(
        runs, {[&] { return findFreeSpot(size, taken, sixty, kArea, 10).isValid(); },
               [&] { return plainFreeSpot(size, taken, sixty, kArea, 10).isValid(); }});
    rowUs("qv::findFreeSpot, preferred place taken", crowded[0]);
    rowUs("every place against every fence (anchor)", crowded[1]);
    const std::vector<double> whole = bench::alternatingMediansMs(
        runs, {[&] { return findFreeSpot(size, taken, full, kArea, 10).isValid(); },
               [&] { return plainFreeSpot(size, taken, full, kArea, 10).isValid(); }});
    rowUs("qv::findFreeSpot, screen full (whole scan)", whole[0]);
    rowUs("every place against every fence, screen full", whole[1]);

    // Drag positions sweep across the screen; each call is one pointer move.
    const QList<QRect> others = fences(64, 2);
    SnapParams p;
    p.toGrid = true;
    constexpr int kMoves = 1000;
    std::printf("snapMove / snapResize, 64 other fences, %d pointer moves, median of 51\n", kMoves);
    const double move = bench::medianMs(51, [&] {
        for (int i = 0; i < kMoves; ++i)
            snapMove(QRect(i * 3, i * 2, 400, 300), others, kArea, p);
    });
    const double resize = bench::medianMs(51, [&] {
        for (int i = 0; i < kMoves; ++i)
            snapResize(QRect(500, 400, 300 + i, 200 + i), Qt::RightEdge | Qt::BottomEdge, others,
                       kArea, p, QSize(120, 90));
    });
    rowUs("qv::snapMove, one move", move / kMoves);
    rowUs("qv::snapResize, one move", resize / kMoves);
    bench::row("one frame at 144 Hz (budget)", 1000.0 / 144);
    return 0;
}
