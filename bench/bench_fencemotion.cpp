// A fence in motion on a shown surface, software rendering (offscreen
// platform unless QT_QPA_PLATFORM says otherwise, e.g. xcb under xvfb-run).
//  1. Moving a fence by its title across a 1920x1080 surface with 60 other
//     fences (10 icons each): the cost of one pointer move, the snapping and
//     the repaint it causes together, median, p95 and worst beside the
//     16.7 ms frame budget, and the area repainted, which must lie inside
//     the old and new rectangles (plus a fence whose stacking highlight
//     changed). Beside it a plain QWidget of the same size moved over 60
//     plain sibling widgets with no snapping; moves alternate (ours, plain,
//     ours, ...).
//  2. Roll-up, roll-down, fade-out and fade-in of a fence of 200 icons: the
//     frames actually painted while each animation runs, and the frame rate
//     that makes (goal 60 per second), beside a QListView in icon mode with
//     the same 200 items animated in the same way. Rounds alternate.
//     First with the other 420 desktop files as loose icons on the surface
//     (quick hide fades them with the fence), then with the fence alone.
#include "app/controller.h"
#include "app/i18n.h"
#include "bench/benchsurface.h"
#include "bench/benchutil.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "desktop/iteminfo.h"
#include "views/desktopsurface.h"
#include "views/fencewidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QListView>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QVariantAnimation>

#include <cstdio>

using namespace qv;

namespace {

// The frame budget at 60 frames per second, 1000 / 60 ≈ 16.7 ms. Both the move timings and the
// longest paint pass are printed against it.
constexpr double kBudgetMs = 16.7;
// Sixty still fences of ten icons each use the first 600 names. The moving fence takes the next
// 20, which is why main makes kOthers * kIconsEach + 20 = 620 names.
constexpr int kOthers = 60;
constexpr int kIconsEach = 10;
// The rolling fence takes the first 200 names. The other 420 stay loose on the desktop until part
// 3 removes them.
constexpr int kBigIcons = 200;
constexpr int kRounds = 5;
const QSize kMovingSize(260, 200);
// This rectangle serves three roles: the rolling fence's geometry, the QListView's geometry, and
// the area a paint must touch to count as a frame.
const QRect kBigRect(100, 100, 520, 640);

// Sums the areas of the region's rectangles, which a QRegion keeps non-overlapping, so the sum is
// the covered area. One 260x200 rectangle gives 52000. The result is long because callers add it
// up over 1000 moves.
long areaOf(const QRegion& region)
{
    long n = 0;
    for (const QRect& r : region)
        n += long(r.width()) * r.height();
    return n;
}

// Records what a window and its children paint, in the window's
// coordinates, and how many paint passes reached the window itself.
class PaintRecorder : public QObject {
public:
    // Only widgets that exist at this moment get the filter. A child created later goes unrecorded
    // unless watch is called again.
    explicit PaintRecorder(QWidget* top) : window(top) { watch(top); }
    void watch(QWidget* w)
    {
        w->installEventFilter(this);
        for (QWidget* child : w->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    // A paint region comes in the painting widget's own coordinates, so it is shifted by that
    // widget's offset in the window. A child at (30, 30) painting (0, 0, 260, 200) adds (30, 30,
    // 260, 200). Returning false lets the paint proceed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(watched);
            const QPoint at = w == window ? QPoint() : w->mapTo(window, QPoint());
            painted += static_cast<QPaintEvent*>(event)->region().translated(at);
            if (w == window)
                ++windowPaints;
        }
        return false;
    }
    QWidget* window;
    // Grows with every paint, so callers reset it to an empty region before each move they
    // measure.
    QRegion painted;
    int windowPaints = 0;
};

// The plain widget of the comparison: a translucent rounded frame, as a
// developer would draw a movable panel without our fence.
class PlainPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The 0.5 px inset and the size minus one keep the antialiased outline inside the widget. The
    // 26 px band stands in for a title bar.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath frame;
        frame.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 8, 8);
        p.fillPath(frame, QColor(0, 0, 0, 84));
        p.fillRect(QRect(0, 0, width(), 26), QColor(0, 0, 0, 60));
    }
};

class PlainDesktop : public QWidget {
protected:
    // Fills only the damaged rectangle, with the same opaque colour as the surfaces' background,
    // so repaints cost what the damage asks.
    void paintEvent(QPaintEvent* e) override { QPainter(this).fillRect(e->rect(), QColor(43, 47, 54)); }
};

// Times every paint pass (the update request a window gets) while a
// recording is on.
class BenchApp : public QApplication {
public:
    using QApplication::QApplication;
    // An UpdateRequest is what makes a window repaint its dirty area. Timing its delivery
    // therefore times one whole paint pass. Every other event, and every event while not
    // recording, passes through untimed.
    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!recording || event->type() != QEvent::UpdateRequest)
            return QApplication::notify(receiver, event);
        QElapsedTimer t;
        t.start();
        const bool done = QApplication::notify(receiver, event);
        passMs.push_back(t.nsecsElapsed() / 1e6);
        return done;
    }
    // animate switches this on around each animation and clears passMs first.
    bool recording = false;
    std::vector<double> passMs;
};

// The cast holds only because main constructs a BenchApp as the application object.
BenchApp* benchApp()
{
    return static_cast<BenchApp*>(QCoreApplication::instance());
}

// Moves carry no triggering button but report the left button as held, so a press, moves and a
// release form a drag. The release reports no buttons held.
void sendMouse(QWidget* w, QEvent::Type type, const QPoint& global)
{
    QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Five passes let posted layouts and update requests run out, so that a measurement does not
// include work left over from setup.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The 60 fences form a grid of 10 per row at 190 x 178 px steps. The last one, i = 59, sits at
// (1720, 900) and ends at 1890 x 1060, inside the 1920x1080 surface. The moving fence starts at
// (30, 30), overlapping the first.
void moving(Controller& c, DesktopSurface* surface, const QStringList& names)
{
    QStringList ids;
    for (int i = 0; i < kOthers; ++i) {
        const QRect r(10 + (i % 10) * 190, 10 + (i / 10) * 178, 170, 160);
        ids << c.createFence(surface->screenName(), r, QStringLiteral("Valla %1").arg(i));
        c.moveToFence(names.mid(i * kIconsEach, kIconsEach), ids.last(), -1);
    }
    const QString id = c.createFence(surface->screenName(), QRect(QPoint(30, 30), kMovingSize), QStringLiteral("Móvil"));
    c.moveToFence(names.mid(kOthers * kIconsEach, 20), id, -1);
    surface->relayout();
    surface->show();
    FenceWidget* w = surface->fenceWidgetTable().value(id);
    if (!w)
        return;
    settle();
    // Created after settle, so paints from showing the surface are not counted.
    PaintRecorder ours(surface);

    PlainDesktop plain;
    plain.resize(surface->size());
    // The plain panels mirror the fences' geometry, but nothing snaps or highlights as the moving
    // panel passes.
    for (int i = 0; i < kOthers; ++i)
        (new PlainPanel(&plain))->setGeometry(10 + (i % 10) * 190, 10 + (i / 10) * 178, 170, 160);
    auto* panel = new PlainPanel(&plain);
    panel->setGeometry(QRect(QPoint(30, 30), kMovingSize));
    plain.show();
    settle();
    PaintRecorder theirs(&plain);

    // A path across the surface and back: 200 steps of (8, 4) px, the way a
    // hand moves a mouse.
    const QPoint step(8, 4);
    // The offset factor k runs 1 to 100 and then 99 back to 0. At i = 100 the pointer is (800,
    // 400) from the grab point; at i = 200 it is back on it.
    const int steps = 200;
    std::vector<double> oursMs, theirsMs;
    std::vector<std::pair<double, double>> roundMedians;
    long oursArea = 0, theirsArea = 0, outside = 0, plainOutside = 0, highlightMoves = 0, outsideMoves = 0, movedCount = 0;
    for (int round = 0; round < kRounds; ++round) {
        // The middle of the title, 10 px down. It is recomputed each round, after the fence has
        // been put back at its stored place.
        const QPoint grab = w->mapToGlobal(QPoint(kMovingSize.width() / 2, 10));
        sendMouse(w, QEvent::MouseButtonPress, grab);
        // The plain panel is moved directly with move, following the same offsets as the pointer.
        const QPoint panelStart = panel->pos();
        std::vector<double> oursRound, theirsRound;
        for (int i = 1; i <= steps; ++i) {
            const int k = i <= steps / 2 ? i : steps - i;  // out and back
            const QRect before = w->geometry();
            // If the stacking highlight moves between fences, both the old and the new highlighted
            // fence must repaint. Their rectangles are then allowed too. An id not in the table
            // adds nothing.
            const QString highlightBefore = w->stackTargetId();
            ours.painted = QRegion();
            QElapsedTimer t;
            // The time includes processEvents, so the snapping and the repaint the move causes are
            // counted with it.
            t.start();
            sendMouse(w, QEvent::MouseMove, grab + step * k);
            QCoreApplication::processEvents();
            oursRound.push_back(t.nsecsElapsed() / 1e6);
            QRegion allowed = QRegion(before) + w->geometry();
            if (w->stackTargetId() != highlightBefore) {
                ++highlightMoves;
                for (const QString& h : {highlightBefore, w->stackTargetId()})
                    if (FenceWidget* hw = surface->fenceWidgetTable().value(h))
                        allowed += hw->geometry();
            }
            // Pixels painted outside the allowed area. A move counts once in outsideMoves however
            // many pixels it spilled.
            const long extra = areaOf(ours.painted - allowed);
            outside += extra;
            outsideMoves += extra > 0;
            oursArea += areaOf(ours.painted);
            // Snapping can hold the widget still while the pointer moves. Only moves that changed
            // the geometry are counted here.
            movedCount += before != w->geometry();

            const QRect plainBefore = panel->geometry();
            theirs.painted = QRegion();
            t.start();
            panel->move(panelStart + step * k);
            QCoreApplication::processEvents();
            theirsRound.push_back(t.nsecsElapsed() / 1e6);
            theirsArea += areaOf(theirs.painted);
            plainOutside += areaOf(theirs.painted - (QRegion(plainBefore) + panel->geometry()));
        }
        sendMouse(w, QEvent::MouseButtonRelease, grab);
        settle();
        // Per-round medians are kept apart so that drift between rounds shows in the output.
        roundMedians.emplace_back(bench::percentile(oursRound, 0.5), bench::percentile(theirsRound, 0.5));
        oursMs.insert(oursMs.end(), oursRound.begin(), oursRound.end());
        theirsMs.insert(theirsMs.end(), theirsRound.begin(), theirsRound.end());
        // Back to the start for the next round: the stored place.
        c.setFenceGeometry(id, surface->screenName(), QRect(QPoint(30, 30), kMovingSize));
        settle();
    }
    // Five rounds of 200 moves, 1000 in all. The mean areas below divide by this count.
    const size_t moves = oursMs.size();
    std::printf("\n1. Moving a %dx%d fence (20 icons) by its title over %d fences of %d icons, %dx%d surface,\n"
                "   %zu pointer moves in %d rounds (the widget moved on %ld of them):\n",
                kMovingSize.width(), kMovingSize.height(), kOthers, kIconsEach, surface->width(), surface->height(),
                moves, kRounds, movedCount);
    std::printf("  per move, snapping and repaint (budget %.1f ms):\n", kBudgetMs);
    bench::row("fence move, median (ours)", bench::percentile(oursMs, 0.5));
    bench::row("plain QWidget move, median", bench::percentile(theirsMs, 0.5));
    bench::row("fence move, p95 (ours)", bench::percentile(oursMs, 0.95));
    bench::row("plain QWidget move, p95", bench::percentile(theirsMs, 0.95));
    bench::row("fence move, worst (ours)", bench::percentile(oursMs, 1.0));
    bench::row("plain QWidget move, worst", bench::percentile(theirsMs, 1.0));
    std::printf("  every round's medians, ours | plain:");
    for (const auto& [a, b] : roundMedians)
        std::printf("  %.3f | %.3f", a, b);
    std::printf(" ms\n");
    std::printf("  ours within the frame budget at its worst: %s\n", bench::percentile(oursMs, 1.0) <= kBudgetMs ? "yes" : "NO");
    // The reference is the moved rectangle's own area, 260 x 200 = 52000 px.
    std::printf("  area repainted per move, mean: ours %ld px, plain %ld px (the moved rectangle: %d px)\n",
                oursArea / long(moves), theirsArea / long(moves), kMovingSize.width() * kMovingSize.height());
    std::printf("  moves that repainted outside the old and new rectangles: %ld (%ld px in all); "
                "moves that changed a stacking highlight: %ld; plain widgets: %ld px outside\n",
                outsideMoves, outside, highlightMoves, plainOutside);
}

// Runs `start` and the event loop until `running` says no more, at most two
// seconds. The paint passes that reached `area` of the window are the frames;
// the rate is taken between the first and the last of them.
struct Frames {
    int frames = 0;
    // Stays 0 when one frame or none was seen.
    double spanMs = 0;     // first to last frame
    double longestMs = 0;  // longest wait between two frames
    double worstPassMs = 0;  // the longest paint pass
    // A rate over intervals, so it uses frames minus one. For example, 11 frames spanning 166.7 ms
    // give 10 * 1000 / 166.7 ≈ 60 per second. With fewer than two frames, or a zero span, it is 0.
    double fps() const { return frames > 1 && spanMs > 0 ? (frames - 1) * 1000.0 / spanMs : 0; }
};

// Only paints delivered to `window` itself are counted, and only if their region touches `area`.
// settle runs before the filter goes in, so paints already pending are left out. The clock starts
// before `start`, and the wait gives up after 2000 ms even if `running` still says yes.
Frames animate(QWidget* window, const QRect& area, const std::function<void()>& start,
               const std::function<bool()>& running)
{
    struct Counter : QObject {
        QWidget* window = nullptr;
        QRect area;
        QElapsedTimer clock;
        std::vector<double> at;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (o == window && e->type() == QEvent::Paint
                && static_cast<QPaintEvent*>(e)->region().intersects(area))
                at.push_back(clock.nsecsElapsed() / 1e6);
            return false;
        }
    } counter;
    counter.window = window;
    counter.area = area;
    settle();
    window->installEventFilter(&counter);
    benchApp()->passMs.clear();
    benchApp()->recording = true;
    counter.clock.start();
    start();
    while (running() && counter.clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // The last frame is painted after the animation's last step.
    QCoreApplication::processEvents();
    benchApp()->recording = false;
    window->removeEventFilter(&counter);
    Frames f;
    // passMs holds every update request timed while recording, from any window, not only `window`.
    // Its maximum is the worst pass.
    f.worstPassMs = bench::percentile(benchApp()->passMs, 1.0);
    f.frames = int(counter.at.size());
    if (f.frames > 1)
        f.spanMs = counter.at.back() - counter.at.front();
    // The longest gap between two successive counted paints.
    for (size_t i = 1; i < counter.at.size(); ++i)
        f.longestMs = std::max(f.longestMs, counter.at[i] - counter.at[i - 1]);
    return f;
}

// False for an empty list. animate then stops waiting at once and only takes the final
// processEvents.
bool anyRunning(const QList<QVariantAnimation*>& animations)
{
    for (const QVariantAnimation* a : animations)
        if (a->state() == QAbstractAnimation::Running)
            return true;
    return false;
}

// Builds the fence and an equivalent QListView, then runs four animations on each for kRounds
// rounds. Every round rolls up, rolls down, fades out and fades in, so each round starts with the
// fence open and shown.
void rolling(Controller& c, DesktopSurface* surface, const QStringList& names, const char* heading)
{
    const QString id = c.createFence(surface->screenName(), kBigRect, QStringLiteral("Grande"));
    c.moveToFence(names.mid(0, kBigIcons), id, -1);
    surface->relayout();
    surface->show();
    FenceWidget* w = surface->fenceWidgetTable().value(id);
    if (!w)
        return;
    settle();
    // Gathered once, after settle. An animation object the fence creates later would not be
    // polled.
    const QList<QVariantAnimation*> ourAnimations = w->findChildren<QVariantAnimation*>();

    // The same 200 items in Qt's icon view, animated in the same way.
    QStandardItemModel model;
    for (const QString& n : names.mid(0, kBigIcons)) {
        if (const ItemInfo* info = c.desktopSource()->item(n))
            model.appendRow(new QStandardItem(info->icon, info->displayName));
    }
    // The list copies the fence body's icon size and cell, so both views show the same grid.
    const CellMetrics m = w->fenceBody()->viewMetrics();
    PlainDesktop plain;
    plain.resize(surface->size());
    auto* list = new QListView(&plain);
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(true);
    list->setWordWrap(true);
    list->setIconSize(QSize(m.iconSize, m.iconSize));
    list->setGridSize(QSize(m.cellWidth, m.cellHeight));
    list->setModel(&model);
    list->setGeometry(kBigRect);
    plain.show();
    // The list's roll: 160 ms with an OutCubic curve, resizing only its height.
    QVariantAnimation listRoll;
    listRoll.setDuration(160);
    listRoll.setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(&listRoll, &QVariantAnimation::valueChanged, list,
                     [list](const QVariant& v) { list->resize(list->width(), v.toInt()); });
    QVariantAnimation listFade;
    listFade.setDuration(220);
    QGraphicsOpacityEffect* effect = nullptr;
    // `effect` is captured by reference because it is created later, inside the fade's start.
    QObject::connect(&listFade, &QVariantAnimation::valueChanged, list, [&effect](const QVariant& v) {
        if (effect)
            effect->setOpacity(v.toDouble());
    });
    // After a fade out the list is hidden, but the effect stays at opacity 0 for the next fade in.
    // After a fade in the effect is removed, which deletes it, and the pointer is reset.
    QObject::connect(&listFade, &QVariantAnimation::finished, list, [&] {
        if (effect && effect->opacity() <= 0.01) {
            list->hide();
        } else {
            list->setGraphicsEffect(nullptr);
            effect = nullptr;
        }
    });
    settle();

    const QPoint title = w->mapToGlobal(QPoint(kBigRect.width() / 2, 10));
    // Press, release, double-click, release: the order Qt delivers for a real double click. Each
    // call toggles the fence's roll, so the first call of a round rolls up and the second rolls
    // down.
    auto doubleClick = [w, title] {
        sendMouse(w, QEvent::MouseButtonPress, title);
        sendMouse(w, QEvent::MouseButtonRelease, title);
        sendMouse(w, QEvent::MouseButtonDblClick, title);
        sendMouse(w, QEvent::MouseButtonRelease, title);
    };
    // Labels only. The durations in parentheses are those of listRoll and listFade; the fence's
    // own timing comes from its animations.
    const char* const names4[] = {"roll up (160 ms)", "roll down (160 ms)", "fade out (220 ms)", "fade in (220 ms)"};
    std::vector<Frames> ours[4], theirs[4];
    for (int round = 0; round < kRounds; ++round) {
        // The list rolls from its current height down to 26 px, the height of the plain panel's
        // title band. It rolls back to the full 640 px after.
        ours[0].push_back(animate(surface, kBigRect, doubleClick, [&] { return anyRunning(ourAnimations); }));
        theirs[0].push_back(animate(&plain, kBigRect, [&] {
            listRoll.setStartValue(list->height());
            listRoll.setEndValue(26);
            listRoll.start();
        }, [&] { return listRoll.state() == QAbstractAnimation::Running; }));
        ours[1].push_back(animate(surface, kBigRect, doubleClick, [&] { return anyRunning(ourAnimations); }));
        theirs[1].push_back(animate(&plain, kBigRect, [&] {
            listRoll.setStartValue(list->height());
            listRoll.setEndValue(kBigRect.height());
            listRoll.start();
        }, [&] { return listRoll.state() == QAbstractAnimation::Running; }));
        // k = 2 fades out and k = 3 fades in. Both the fence and the list toggle, so each round
        // ends visible.
        for (int k = 2; k < 4; ++k) {
            ours[k].push_back(animate(surface, kBigRect, [&] { c.toggleQuickHide(); },
                                      [&] { return anyRunning(ourAnimations); }));
            theirs[k].push_back(animate(&plain, kBigRect, [&] {
                if (!effect) {
                    effect = new QGraphicsOpacityEffect(list);
                    // Starts from the list's current state: 1 if it is shown, 0 if a fade out hid
                    // it.
                    effect->setOpacity(list->isVisible() ? 1.0 : 0.0);
                    list->setGraphicsEffect(effect);
                }
                list->show();
                listFade.setStartValue(effect->opacity());
                listFade.setEndValue(k == 2 ? 0.0 : 1.0);
                listFade.start();
            }, [&] { return listFade.state() == QAbstractAnimation::Running; }));
        }
    }
    // The loose icon count comes from the surface. It reads 420 in part 2 and 0 in part 3.
    std::printf("\n%s\n   A fence of %d icons, %dx%d, cell %dx%d, %d loose icons on the surface:\n"
                "   frames painted while it animates (goal 60 per second)\n",
                heading, int(w->fenceBody()->visibleItems().size()), kBigRect.width(), kBigRect.height(), m.cellWidth,
                m.cellHeight, int(surface->visibleItems().size()));
    for (int k = 0; k < 4; ++k) {
        std::vector<double> a, b, ga, gb, pa, pb;
        std::printf("  %s, every round, frames / first to last frame in ms:\n    ours     ", names4[k]);
        for (const Frames& f : ours[k]) {
            std::printf(" %d/%.0f", f.frames, f.spanMs);
            a.push_back(f.fps());
            ga.push_back(f.longestMs);
            pa.push_back(f.worstPassMs);
        }
        std::printf("\n    QListView");
        for (const Frames& f : theirs[k]) {
            std::printf(" %d/%.0f", f.frames, f.spanMs);
            b.push_back(f.fps());
            gb.push_back(f.longestMs);
            pb.push_back(f.worstPassMs);
        }
        std::printf("\n    median frame rate: ours %.1f /s, QListView %.1f /s; longest gap between frames: ours %.1f ms, "
                    "QListView %.1f ms; ours holds 60: %s\n",
                    bench::percentile(a, 0.5), bench::percentile(b, 0.5), bench::percentile(ga, 1.0), bench::percentile(gb, 1.0),
                    bench::percentile(a, 0.5) >= 59.0 ? "yes" : "NO");
        std::printf("    longest paint pass: ours %.1f ms, QListView %.1f ms (budget %.1f ms)\n", bench::percentile(pa, 1.0),
                    bench::percentile(pb, 1.0), kBudgetMs);
    }
    // The cost of one frame of the open fence, so that a low rate can be told
    // apart from a slow animation clock.
    QImage image(surface->size(), QImage::Format_ARGB32_Premultiplied);
    // Only the fence's rectangle is rendered, the same area the frames were counted over. Both
    // views draw into one shared image.
    const double frameMs = bench::medianMs(50, [&] { surface->render(&image, QPoint(), QRegion(kBigRect)); });
    const double listMs = bench::medianMs(50, [&] { plain.render(&image, QPoint(), QRegion(kBigRect)); });
    std::printf("  one frame of the fence's area rendered into an image, median of 50:\n");
    bench::row("surface with the open fence (ours)", frameMs);
    bench::row("QListView", listMs);
}

}  // namespace

// Runs the three parts, each with its own Store and Controller, on one application.
int main(int argc, char* argv[])
{
    const bench::TempHome home;
    // Screens are set up offscreen only when no platform is chosen, so a run under xvfb-run with
    // xcb uses the real server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (!home.useOffscreenScreens(R"({"screens": [{"name": "A", "x": 0, "y": 0, "width": 1920, "height": 1080, "dpr": 1}]})"))
            return 1;
    }
    // Must be a BenchApp, since benchApp casts the application instance to it.
    BenchApp app(argc, argv);
    bench::setProgramIdentity();

    QStringList names;
    // Zero-padded to four digits: i = 7 gives "nota 0007 de la semana.txt".
    for (int i = 0; i < kOthers * kIconsEach + 20; ++i)
        names << QStringLiteral("nota %1 de la semana.txt").arg(i, 4, 10, QLatin1Char('0'));
    if (!bench::putOnDesktop(names))
        return 1;

    std::printf("Fences in motion (Qt %s, %s)\n", qVersion(), qPrintable(QGuiApplication::platformName()));
    I18n i18n;
    // Each part reads its own configuration file, so fences made in one part do not appear in the
    // next.
    for (int part : {1, 2, 3}) {
        // The fence of part 3 alone on its surface: no loose icons fade or
        // repaint beside it.
        if (part == 3) {
            const QString desktopDir = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
            // Removes names 200 to 619, the 420 files beyond the rolling fence's 200. The fence
            // then stands alone.
            for (const QString& n : names.mid(kBigIcons))
                QFile::remove(desktopDir + QLatin1Char('/') + n);
        }
        Store store(home.path() + QStringLiteral("/config%1.json").arg(part));
        Controller c(&store, std::make_unique<bench::ScreenBackend>(), std::make_unique<bench::QuietDesktop>(), &i18n);
        c.updateSignature(nullptr);
        c.rebuildSurfaces();
        const QList<QScreen*> screens = QGuiApplication::screens();
        // The first screen's surface. Under the offscreen setup above, that is screen "A".
        DesktopSurface* surface = screens.isEmpty() ? nullptr : c.surfaceFor(screens.first()->name());
        if (!surface)
            return 1;
        if (part == 1)
            moving(c, surface, names);
        else if (part == 2)
            rolling(c, surface, names, "2. Roll and fade beside loose icons (quick hide fades them too)");
        else
            rolling(c, surface, names, "3. Roll and fade of the fence alone");
    }
    return 0;
}
