// A commit of the controller with 100 fences and 2,000 loose icons on three
// screens (two of 2560x1440 and one of 3840x2160, offscreen): the steady
// state, where everything has its place, and the first placement of all
// 2,000 icons, each carried over into a cell another icon already holds
// (every icon wants cell (0, 0) of its screen, so every one needs a search
// for the nearest free cell). Beside it the same placement written the
// plain way: every fence and every stored icon tested for every cell.
// Runs alternate (ours, plain, ours, plain); medians and the worst run are
// printed beside the frame budget of 16.7 ms.
#include "app/controller.h"
#include "app/i18n.h"
#include "bench/benchsurface.h"
#include "bench/benchutil.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "views/desktopsurface.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace qv;

namespace {

constexpr int kFences = 100;
constexpr int kIcons = 2000;

// Per-run times in milliseconds, read by bench::percentile below.
struct Times {
    std::vector<double> ours;
    std::vector<double> plain;
};

// The placement of loose icons as first written: each cell is tested
// against every fence rectangle and every stored icon.
class PlainPlacement {
public:
    // Holds a reference, so the controller must outlive this object.
    explicit PlainPlacement(Controller& c) : m_c(c) {}

    // A cell is blocked when it lies outside the grid or is already taken in this pass. It is also
    // blocked when its rectangle, shrunk by 4 px on each side, meets a fence of that screen, or
    // when the stored layout puts a loose desktop icon outside ignore there. An unknown screen
    // blocks nothing.
    bool blocked(const QString& screen, const QPoint& cell, const QSet<QPoint>& taken,
                 const QSet<QString>& ignore) const
    {
        const DesktopSurface* s = m_c.surfaceFor(screen);
        if (!s)
            return false;
        const QSize g = s->gridSize();
        if (cell.x() < 0 || cell.y() < 0 || cell.x() >= g.width() || cell.y() >= g.height() || taken.contains(cell))
            return true;
        const QRect r = s->cellRect(cell).adjusted(4, 4, -4, -4);
        for (const QRect& f : m_fenceRects.value(screen)) {
            if (r.intersects(f))
                return true;
        }
        const Layout& lay = m_c.document().layouts.value(m_c.document().lastSignature);
        for (auto it = lay.icons.cbegin(); it != lay.icons.cend(); ++it) {
            // placeIcons passes the loose icons as ignore, so no stored icon passes these tests
            // there, and icon cells block only through taken.
            if (it->screen == screen && it->col == cell.x() && it->row == cell.y() && !ignore.contains(it.key())
                && m_c.desktopSource()->items().contains(it.key()) && m_c.document().fenceOf(it.key()).isEmpty())
                return true;
        }
        return false;
    }

    // Returns wanted if it is free. Otherwise it scans columns then rows for the nearest free cell
    // by squared distance. Because the comparison is strict, ties keep the first found: with (0,
    // 0) wanted, (0, 1) beats (1, 0). With no free cell, wanted or (0, 0) is returned.
    QPoint freeCell(const QString& screen, const std::optional<QPoint>& wanted, const QSet<QPoint>& taken,
                    const QSet<QString>& ignore) const
    {
        if (wanted && !blocked(screen, *wanted, taken, ignore))
            return *wanted;
        const QSize g = m_c.surfaceFor(screen)->gridSize();
        long best = -1;
        QPoint found = wanted.value_or(QPoint(0, 0));
        for (int x = 0; x < g.width(); ++x) {
            for (int y = 0; y < g.height(); ++y) {
                if (blocked(screen, QPoint(x, y), taken, ignore))
                    continue;
                if (!wanted)
                    return QPoint(x, y);
                const long d = long(x - wanted->x()) * (x - wanted->x()) + long(y - wanted->y()) * (y - wanted->y());
                if (best < 0 || d < best) {
                    best = d;
                    found = QPoint(x, y);
                }
            }
        }
        return found;
    }

    // Places the loose icons of the current layout; the document is changed
    // as the controller's placement changes it.
    void placeIcons(Layout& lay)
    {
        // Fence rectangles are gathered once per call, so blocked() does not ask the surfaces for
        // every cell.
        m_fenceRects.clear();
        for (DesktopSurface* s : m_c.surfaces())
            m_fenceRects.insert(s->screenName(), s->fenceRects(QString()));
        QSet<QString> loose;
        for (auto it = m_c.desktopSource()->items().cbegin(); it != m_c.desktopSource()->items().cend(); ++it) {
            if (m_c.document().fenceOf(it.key()).isEmpty())
                loose.insert(it.key());
        }
        QStringList names = loose.values();
        // Sorting fixes the order in which icons claim cells; QSet order alone would vary between
        // runs.
        names.sort();
        QHash<QString, QSet<QPoint>> taken;
        QStringList toPlace;
        // First pass: an icon whose stored cell is free keeps it and marks it taken. The others
        // wait for the second pass.
        for (const QString& n : names) {
            const auto it = lay.icons.constFind(n);
            if (it == lay.icons.cend()) {
                toPlace << n;
                continue;
            }
            const QPoint cell(it->col, it->row);
            if (blocked(it->screen, cell, taken[it->screen], loose))
                toPlace << n;
            else
                taken[it->screen].insert(cell);
        }
        // Second pass: each waiting icon, in name order, takes the nearest free cell to its stored
        // one and marks it. Later icons therefore search around earlier claims.
        for (const QString& n : toPlace) {
            const IconCell old = lay.icons.value(n);
            const QPoint cell = freeCell(old.screen, QPoint(old.col, old.row), taken[old.screen], loose);
            taken[old.screen].insert(cell);
            lay.icons.insert(n, IconCell{old.screen, cell.x(), cell.y()});
        }
    }

private:
    Controller& m_c;
    QHash<QString, QList<QRect>> m_fenceRects;
};

}  // namespace

int main(int argc, char* argv[])
{
    const bench::TempHome home;
    // Three offscreen screens side by side; the run stops with 1 if they cannot be set up.
    if (!home.useOffscreenScreens(R"({"screens": [
        {"name": "A", "x": 0, "y": 0, "width": 2560, "height": 1440, "dpr": 1},
        {"name": "B", "x": 2560, "y": 0, "width": 2560, "height": 1440, "dpr": 1},
        {"name": "C", "x": 5120, "y": 0, "width": 3840, "height": 2160, "dpr": 1}]})"))
        return 1;
    QApplication app(argc, argv);
    bench::setProgramIdentity();

    QStringList files;
    for (int i = 0; i < kIcons; ++i)
        files << QStringLiteral("archivo-%1.txt").arg(i, 4, 10, QLatin1Char('0'));
    if (!bench::putOnDesktop(files, QByteArray()))
        return 1;

    Store store(Store::defaultPath());
    Settings& s = store.doc().settings;
    s.firstRunDone = true;
    s.autostart = false;
    s.autoSnapshots = false;
    s.hideNativeWhileRunning = false;
    s.iconSize = 32;
    s.look.labels = LabelMode::Hidden;
    // 100 fences of 180 x 120, spread over the three screens.
    const QStringList names = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    QList<QPair<QString, QRect>> fenceSpots;
    for (int i = 0; i < kFences; ++i) {
        // Fence i goes on screen i % 3, as the k-th fence there, at grid slot (k % 6, k / 6). For
        // example, i = 20 gives screen C, k = 6, and QRect(300, 320, 180, 120).
        const int screen = i % 3, k = i / 3;
        fenceSpots.append({names.at(screen), QRect(300 + (k % 6) * 360, 100 + (k / 6) * 220, 180, 120)});
        store.doc().addFence(QStringLiteral("Cerco %1").arg(i));
    }
    I18n i18n;
    Controller c(&store, std::make_unique<bench::ScreenBackend>(), std::make_unique<bench::QuietDesktop>(), &i18n);
    // The desktop folder is read in the background: read it whole first.
    bench::rescanNow(*c.desktopSource());
    c.start();
    Layout& lay = c.layout();
    for (int i = 0; i < kFences; ++i)
        lay.fences.insert(store.doc().fences.at(i).id, FenceGeometry{fenceSpots.at(i).first, fenceSpots.at(i).second});

    // Every desktop item is put at cell (0, 0) of the screens in rotation, so all but one icon per
    // screen must search for a free cell.
    auto collide = [&](Layout& l) {
        int i = 0;
        for (auto it = c.desktopSource()->items().cbegin(); it != c.desktopSource()->items().cend(); ++it, ++i)
            l.icons.insert(it.key(), IconCell{names.at(i % 3), 0, 0});
    };
    std::printf("controller commit, %d fences, %d loose icons, screens A %dx%d, B %dx%d, C %dx%d\n", kFences,
                kIcons, 2560, 1440, 2560, 1440, 3840, 2160);
    for (DesktopSurface* surface : c.surfaces()) {
        const QSize g = surface->gridSize();
        std::printf("  grid of %s: %d x %d cells of %d x %d\n", qPrintable(surface->screenName()), g.width(),
                    g.height(), c.desktopMetrics().cellWidth, c.desktopMetrics().cellHeight);
    }

    PlainPlacement plain(c);
    Times first, steady;
    bool same = true;
    const int firstRounds = 5, steadyRounds = 41;
    for (int r = 0; r < firstRounds; ++r) {
        collide(c.layout());
        QElapsedTimer t;
        t.start();
        c.commit(true);
        first.ours.push_back(t.nsecsElapsed() / 1e6);
        // The controller's result is copied before the plain placement overwrites the same layout
        // with its own.
        const Layout ours = c.layout();
        collide(c.layout());
        t.start();
        plain.placeIcons(c.layout());
        first.plain.push_back(t.nsecsElapsed() / 1e6);
        // One round that differs makes the program exit with 1.
        same = same && ours.icons == c.layout().icons;
    }
    // This settles the placement, so the steady rounds below have nothing to move.
    c.commit(true);
    for (int r = 0; r < steadyRounds; ++r) {
        QElapsedTimer t;
        t.start();
        c.commit(true);
        steady.ours.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        plain.placeIcons(c.layout());
        steady.plain.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("  the two placements give the same cells: %s\n", same ? "yes" : "NO");
    std::printf("  %-58s %10s %10s\n", "", "median", "worst");
    // Percentile 0.5 is the median and 1.0 is the worst run.
    auto row = [](const char* what, const std::vector<double>& v) {
        std::printf("  %-58s %7.2f ms %7.2f ms\n", what, bench::percentile(v, 0.5), bench::percentile(v, 1.0));
    };
    std::printf("first placement of all %d icons, %d runs each, in turn\n", kIcons, firstRounds);
    row("qv::Controller::commit (occupancy index per run)", first.ours);
    row("every fence and icon tested for every cell (placement only)", first.plain);
    std::printf("steady state, nothing to place, %d runs each, in turn\n", steadyRounds);
    row("qv::Controller::commit (with the surfaces' relayout)", steady.ours);
    row("every fence and icon tested for every cell (placement only)", steady.plain);
    bench::row("one frame at 60 Hz (budget)", 1000.0 / 60);
    return same ? 0 : 1;
}
