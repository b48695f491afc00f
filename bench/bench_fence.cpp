// Fences on screen, beside Qt's own icon view (a QListView in icon mode)
// showing the same items at the same size; frames alternate (ours, list
// view, ours, ...), medians and every row printed.
//  1. A fence of 2,000 icons: the body's layout, a frame of its visible part
//     painted into a QImage (budget 16.7 ms), and a scrolled frame, which
//     must not lay the body out again.
//  2. A folder portal on 5,000 items (10 % JPEG photos), made in this
//     process: the p99 of scroll frames under wheel events (goal 16 ms),
//     beside QListView over QFileSystemModel in this process too.
//  3. Twenty fences on one surface: the surface's relayout after one fence
//     changed.
//  4. A folder portal on 5,000 and on 50,000 files (10 % JPEG photos) in the
//     configuration at start: the real program started as a process on a
//     private Xvfb (no window manager, no compositor), timed from its process
//     start until the screen shows the desktop's first frame and the first
//     icons inside the portal; beside it the same configuration with a plain
//     empty fence in the portal's place (the first frame without the
//     folder), and QListView in icon mode over QFileSystemModel on the same
//     folder, a process of its own (a mode of this binary) at the portal's
//     place and size, until its first row is painted. All three are seen the
//     same way: pixels of the screen read from the server every millisecond
//     or so; the bare screen is white, so a window shown black before its
//     first paint is seen too. Fresh HOME, XDG and platform folders every
//     run; one warm-up run of each, then rounds alternate.
//   bench_fence [--rounds N] [--only-start] [--shots DIR] [--display N]
// --only-start runs the fourth case alone; --shots DIR keeps a screenshot (PNG) of the
// last round's moments.
#include "app/controller.h"
#include "app/i18n.h"
#include "bench/benchfolders.h"
#include "bench/benchsurface.h"
#include "bench/benchutil.h"
#include "bench/benchx.h"
#include "core/model.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "desktop/iteminfo.h"
#include "views/desktopsurface.h"
#include "views/fencewidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QImage>
#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QWheelEvent>

#include <cstdio>
#include <tuple>

using namespace qv;

namespace {

constexpr int kFenceIcons = 2000;
constexpr int kPortalItems = 5000;
constexpr int kBigPortalItems = 50000;
constexpr int kFrames = 100;
constexpr double kBudgetMs = 16.7;
const QSize kFenceSize(420, 700);

void wheelDown(QWidget* w)
{
    QWheelEvent e(QPointF(20, 20), w->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

void bigFence(Controller& c, DesktopSurface* surface, const QStringList& names)
{
    const QString id = c.createFence(surface->screenName(), QRect(QPoint(20, 20), kFenceSize), QStringLiteral("Grande"));
    c.moveToFence(names, id, -1);
    surface->relayout();
    FenceWidget* w = surface->fenceWidgetTable().value(id);
    if (!w)
        return;
    FenceBody* body = w->fenceBody();
    QImage ours(w->size(), QImage::Format_ARGB32_Premultiplied);
    w->render(&ours);

    QStandardItemModel model;
    for (const QString& n : names) {
        if (const ItemInfo* info = c.desktopSource()->item(n))
            model.appendRow(new QStandardItem(info->icon, info->displayName));
    }
    std::unique_ptr<QListView> list(bench::iconList(body->viewMetrics(), &model, body->size()));
    list->show();
    QImage theirs(list->size(), QImage::Format_ARGB32_Premultiplied);
    list->render(&theirs);

    std::printf("\n1. A fence of %d icons, %dx%d, cell %dx%d, content %d px high\n", int(body->visibleItems().size()),
                w->width(), w->height(), body->viewMetrics().cellWidth, body->viewMetrics().cellHeight,
                body->contentHeight());
    const std::vector<double> layout = bench::alternatingMediansMs(kFrames, {[&] {
                                                                        body->relayoutContent();
                                                                        return true;
                                                                    },
                                                                    [&] {
                                                                        list->doItemsLayout();
                                                                        return true;
                                                                    }});
    std::printf("  layout, median of %d:\n", kFrames);
    bench::row("fence body relayoutContent (ours)", layout[0]);
    bench::row("QListView doItemsLayout", layout[1]);
    const std::vector<double> frame = bench::alternatingMediansMs(kFrames, {[&] {
                                                                       w->render(&ours);
                                                                       return true;
                                                                   },
                                                                   [&] {
                                                                       list->render(&theirs);
                                                                       return true;
                                                                   }});
    std::printf("  frame of the visible part, median of %d (budget %.1f ms):\n", kFrames, kBudgetMs);
    bench::row("fence widget with body (ours)", frame[0]);
    bench::row("QListView, icon mode", frame[1]);
    std::printf("  ours within the frame budget: %s\n", frame[0] <= kBudgetMs ? "yes" : "NO");
    // Scrolling: the slot table must stay the one laid out before.
    const auto* before = body->layoutSlots().constData();
    int offset = 0;
    const int max = body->contentHeight() - body->height();
    const std::vector<double> scroll = bench::alternatingMediansMs(kFrames, {[&] {
                                                                        offset = (offset + 48) % std::max(1, max);
                                                                        body->setScroll(offset);
                                                                        w->render(&ours);
                                                                        return true;
                                                                    },
                                                                    [&] {
                                                                        QScrollBar* bar = list->verticalScrollBar();
                                                                        bar->setValue((bar->value() + 48) % std::max(1, bar->maximum()));
                                                                        list->render(&theirs);
                                                                        return true;
                                                                    }});
    std::printf("  scroll by 48 px and paint, median of %d:\n", kFrames);
    bench::row("fence (ours)", scroll[0]);
    bench::row("QListView", scroll[1]);
    std::printf("  the body was laid out again while scrolling: %s\n",
                body->layoutSlots().constData() == before ? "no" : "YES");
}

void portal(const QString& configDir, I18n& i18n, const QString& folder)
{
    std::printf("\n2. A folder portal on %d items (%d JPEG photos), %dx%d, made in this process\n", kPortalItems,
                kPortalItems / 10, kFenceSize.width(), kFenceSize.height());
    std::vector<double> oursScroll, theirsScroll;
    int oursItems = 0;
    int theirsRows = 0;
    const int rounds = 5;
    CellMetrics metrics;
    for (int r = 0; r < rounds; ++r) {
        {
            // A fresh configuration each round: the portal's folder is read anew.
            Store store(configDir + QStringLiteral("/portal%1.json").arg(r));
            Controller c(&store, std::make_unique<bench::ScreenBackend>(), std::make_unique<bench::QuietDesktop>(), &i18n);
            c.updateSignature(nullptr);
            c.rebuildSurfaces();
            DesktopSurface* surface = c.surfaceFor(QStringLiteral("A"));
            if (!surface)
                return;
            QElapsedTimer t;
            t.start();
            const QString id = c.createPortal(surface->screenName(), QRect(QPoint(20, 20), kFenceSize), folder);
            surface->relayout();
            FenceWidget* w = surface->fenceWidgetTable().value(id);
            if (!w)
                return;
            QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
            // Scrolling is timed over the whole folder, read to the end.
            const DesktopFolder* source = c.sourceFor(id);
            while (!(source && source->isListed()) && t.elapsed() < 20000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            w->render(&image);
            oursItems = int(w->fenceBody()->visibleItems().size());
            metrics = w->fenceBody()->viewMetrics();
            for (int i = 0; i < 60; ++i) {
                QElapsedTimer f;
                f.start();
                wheelDown(w->fenceBody());
                w->render(&image);
                oursScroll.push_back(f.nsecsElapsed() / 1e6);
            }
        }
        {
            QFileSystemModel model;
            const QModelIndex root = model.setRootPath(folder);
            std::unique_ptr<QListView> list(bench::iconList(metrics, &model, kFenceSize));
            list->setRootIndex(root);
            list->show();
            QImage image(list->size(), QImage::Format_ARGB32_Premultiplied);
            QElapsedTimer t;
            t.start();
            while (model.rowCount(root) < kPortalItems && t.elapsed() < 20000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            list->render(&image);
            theirsRows = model.rowCount(root);
            for (int i = 0; i < 60; ++i) {
                QElapsedTimer f;
                f.start();
                wheelDown(list->viewport());
                list->render(&image);
                theirsScroll.push_back(f.nsecsElapsed() / 1e6);
            }
        }
    }
    // The time to the first icons is timed in the fourth case, from the
    // program's start.
    std::printf("  wheel scroll frame over the whole folder (%d items in the portal, %d rows in the model),\n"
                "  p99 of %zu (goal 16 ms):\n",
                oursItems, theirsRows, oursScroll.size());
    bench::row("folder portal (ours)", bench::percentile(oursScroll, 0.99));
    bench::row("QListView over QFileSystemModel", bench::percentile(theirsScroll, 0.99));
    bench::row("  median, ours", bench::percentile(oursScroll, 0.5));
    bench::row("  median, QListView", bench::percentile(theirsScroll, 0.5));
}

void twenty(Controller& c, DesktopSurface* surface, const QStringList& names)
{
    QStringList ids;
    for (int i = 0; i < 20; ++i) {
        ids << c.createFence(surface->screenName(), QRect(20 + (i % 5) * 370, 20 + (i / 5) * 260, 340, 240),
                             QStringLiteral("Valla %1").arg(i));
        c.moveToFence(names.mid(i * 20, 20), ids.last(), -1);
    }
    surface->relayout();
    int n = 0;
    const double ms = bench::medianMs(kFrames, [&] {
        c.updateFence(ids.at(7), [&n](Fence& f) { f.title = QStringLiteral("Valla %1").arg(++n); });
        surface->relayout();
    });
    const double relayoutMs = bench::medianMs(kFrames, [&] { surface->relayout(); });
    const double syncMs = bench::medianMs(kFrames, [&] {
        for (FenceWidget* w : surface->fenceWidgetTable())
            w->syncFromModel();
    });
    int shown = 0;
    for (FenceWidget* w : surface->fenceWidgetTable())
        shown += int(w->fenceBody()->visibleItems().size());
    std::printf("  (%d icons in the twenty fences; the twenty syncFromModel alone: %.2f ms)\n", shown, syncMs);
    std::printf("\n3. Twenty fences on one surface: one title changed, median of %d:\n", kFrames);
    bench::row("commit, save and relayout (ours)", ms);
    bench::row("of which the surface relayout alone", relayoutMs);
}

// The fourth case: the portal in the configuration at start, whole
// processes on Xvfb.
const QSize kXScreen(1920, 1080);
const QRect kPortalRect(QPoint(200, 100), kFenceSize);
const QColor kBackground(43, 47, 54);  // the surfaces' opaque background
// The title band (29 px) and the portal's path bar (24 px) above the body.
constexpr int kPortalBodyTop = 29 + 24;
constexpr int kScrollBar = 24;

// Rows across the portal's first row of icons and their labels.
QList<QRect> portalRows()
{
    return bench::rowsAcross(QRect(kPortalRect.left() + 6, kPortalRect.top() + kPortalBodyTop + 6,
                                   kPortalRect.width() - 6 - kScrollBar, 64),
                             6);
}

// Rows across the list's first row, inside its frame.
QList<QRect> listRows()
{
    return bench::rowsAcross(QRect(kPortalRect.left() + 4, kPortalRect.top() + 4, kPortalRect.width() - 4 - kScrollBar, 96),
                             6);
}

// Small squares of the desktop's background, away from the fence and the
// loose Recycle Bin.
QList<QRect> desktopSpots()
{
    return {QRect(40, 540, 2, 2), QRect(1000, 1000, 2, 2), QRect(1500, 540, 2, 2), QRect(1800, 100, 2, 2)};
}

// One fence at the portal's place: a portal on `folder`, or a plain empty
// fence when `folder` is empty.
QByteArray startConfiguration(const QString& folder)
{
    Document doc;
    Fence* f = doc.addFence(folder.isEmpty() ? QStringLiteral("Valla") : QStringLiteral("Carpeta"));
    f->portalPath = folder;
    bench::placeFence(doc, f->id, kPortalRect, kXScreen);
    return bench::startConfiguration(doc, kXScreen);
}

// The moments of one run in ms from the process start (-1: not seen), the
// resident memory at the last one, and how long the program took to end.
struct StartRun {
    bench::FirstSight sight;
    double desktop = -1;
    double items = -1;
    double rssMiB = -1;
    double stopMs = -1;
};

// Ours with that configuration until the desktop's first frame, and with
// `icons` until the first icons inside the portal.
StartRun runOurs(bench::XSession& x, const QByteArray& config, bool icons, const QString& shot)
{
    bench::RunHome home;
    StartRun r;
    if (!bench::writeFile(home.configFile(), config) || !QDir().mkpath(home.home() + QStringLiteral("/Desktop")))
        return r;
    const QList<QRect> spots = desktopSpots();
    const QList<QRect> rows = portalRows();
    QProcess program;
    QList<QImage> images;
    const auto poll = [&](const QElapsedTimer& clock) {
        const double ms = x.look(clock, icons ? spots + rows : spots, spots.size(), r.desktop >= 0, &images, &r.sight);
        const bool background = bench::firstAllOf(images, spots.size(), kBackground);
        if (background && r.desktop < 0) {
            r.desktop = ms;
            x.shoot(shot + QStringLiteral("-desktop"));
        }
        if (!background || (icons && !bench::showsItems(images.mid(spots.size()), {kBackground})))
            return false;
        r.items = icons ? ms : -1;
        r.rssMiB = bench::residentMiB(program.processId());
        if (icons)
            x.shoot(shot + QStringLiteral("-icons"));
        return true;
    };
    bench::startAndWatch(program, QCoreApplication::applicationDirPath() + QStringLiteral("/brindlewick-qvx"), {},
                         x.environment(home), poll);
    r.stopMs = x.stop(program, spots + rows);
    return r;
}

// QListView over QFileSystemModel on the folder until its first row shows.
StartRun runList(bench::XSession& x, const QString& folder, const QString& shot)
{
    bench::RunHome home;
    StartRun r;
    const QList<QRect> rows = listRows();
    QProcess program;
    QList<QImage> images;
    const auto poll = [&](const QElapsedTimer& clock) {
        const double ms = x.look(clock, rows, rows.size(), false, &images, &r.sight);
        if (!bench::showsItems(images, {}))
            return false;
        r.items = ms;
        r.rssMiB = bench::residentMiB(program.processId());
        x.shoot(shot + QStringLiteral("-rows"));
        return true;
    };
    bench::startAndWatch(program, QCoreApplication::applicationFilePath(), {QStringLiteral("--folder-view"), folder},
                         x.environment(home), poll);
    r.stopMs = x.stop(program, rows);
    return r;
}

void startRoad(bench::XSession& x, const QString& folder, int files, int rounds)
{
    const QByteArray withPortal = startConfiguration(folder);
    const QByteArray plain = startConfiguration(QString());
    if (withPortal.isEmpty() || plain.isEmpty())
        return;
    std::printf("\n  %d files (%d JPEG photos), one warm-up run of each, then %d rounds; ms from the process start:\n",
                files, files / 10, rounds);
    const QString shots = x.shots();
    x.setShots(QString());
    runOurs(x, withPortal, true, QString());
    runOurs(x, plain, false, QString());
    runList(x, folder, QString());
    bench::Series mapped, desktop, icons, rss, stop, plainDesktop, listMapped, listRows, listRss, roundRatio;
    for (int r = 0; r < rounds; ++r) {
        if (r == rounds - 1)
            x.setShots(shots);
        const QString tag = QStringLiteral("%1-").arg(files);
        const StartRun o = runOurs(x, withPortal, true, tag + QStringLiteral("ours"));
        const StartRun p = runOurs(x, plain, false, tag + QStringLiteral("plain"));
        const StartRun l = runList(x, folder, tag + QStringLiteral("qlistview"));
        roundRatio.add(bench::ratioOf(o.items, l.items));
        std::printf("  %2d  ours: mapped %7.1f  desktop %7.1f  icons %7.1f (%5.1f MiB, ended in %6.1f)"
                    " | plain fence: desktop %6.1f | QListView: mapped %6.1f  rows %7.1f (%5.1f MiB) | %.2fx\n",
                    r + 1, o.sight.mapped, o.desktop, o.items, o.rssMiB, o.stopMs, p.desktop, l.sight.mapped, l.items,
                    l.rssMiB, bench::ratioOf(o.items, l.items));
        for (const auto& [what, run, until] : {std::make_tuple("ours", o, o.desktop), std::make_tuple("plain fence", p, p.desktop),
                                               std::make_tuple("QListView", l, l.items)}) {
            if (run.sight.black >= 0)
                std::printf("      %s: the window showed black from %.1f ms until %.1f ms\n", what, run.sight.black, until);
        }
        std::fflush(stdout);
        mapped.add(o.sight.mapped);
        desktop.add(o.desktop);
        icons.add(o.items);
        rss.add(o.rssMiB);
        stop.add(o.stopMs);
        plainDesktop.add(p.desktop);
        listMapped.add(l.sight.mapped);
        listRows.add(l.items);
        listRss.add(l.rssMiB);
    }
    std::printf("  medians (ranges):\n");
    mapped.print("ours: first window mapped (not yet painted)", "ms");
    desktop.print("ours: desktop's first frame (background)", "ms");
    plainDesktop.print("ours, a plain empty fence instead: desktop's first frame", "ms");
    icons.print("ours: first icons painted inside the portal", "ms");
    listMapped.print("QListView over QFileSystemModel: window mapped", "ms");
    listRows.print("QListView over QFileSystemModel: first row painted", "ms");
    rss.print("ours: resident memory at the first portal icons", "MiB");
    listRss.print("QListView: resident memory at its first row", "MiB");
    stop.print("ours: SIGTERM until the program ended (after the icons)", "ms");
    bench::printRatio("first portal icons / QListView's first row", icons.median(), listRows.median());
    roundRatio.print("the same, round by round", "x", "failed", 2);
    bench::printRatio("desktop's first frame, portal / plain fence", desktop.median(), plainDesktop.median());
}

void startRoads(const QString& folder5k, const QString& folder50k, int rounds, const QString& shots)
{
    std::printf("\n4. A folder portal in the configuration at start: whole processes on Xvfb %dx%d (no window manager,\n"
                "   no compositor), seen through the screen's pixels; fresh HOME, XDG and platform folders every run.\n"
                "   Ours: the portal %dx%d at (%d, %d); the same with a plain empty fence there; QListView in icon mode\n"
                "   over QFileSystemModel, our grid, a process of its own at the same place and size.\n",
                kXScreen.width(), kXScreen.height(), kPortalRect.width(), kPortalRect.height(), kPortalRect.x(),
                kPortalRect.y());
    bench::XSession x;
    if (!x.start(kXScreen))
        return;
    x.setShots(shots);
    startRoad(x, folder5k, kPortalItems, rounds);
    startRoad(x, folder50k, kBigPortalItems, rounds);
}

// The folder as a user of Qt's own widgets sees it: QListView in icon mode
// over QFileSystemModel with our grid, at the portal's place and size; it
// runs until it is ended.
int folderView(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFileSystemModel model;
    const QModelIndex root = model.setRootPath(app.arguments().value(2));
    std::unique_ptr<QListView> list(
        bench::iconList(CellMetrics::forIconSize(Settings().iconSize, QApplication::font(), 2), &model, kPortalRect.size()));
    list->setRootIndex(root);
    list->move(kPortalRect.topLeft());
    list->show();
    return app.exec();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 2 && qstrcmp(argv[1], "--folder-view") == 0)
        return folderView(argc, argv);
    const bench::TempHome home;
    if (!home.useOffscreenScreens(R"({"screens": [{"name": "A", "x": 0, "y": 0, "width": 1920, "height": 1080, "dpr": 1}]})"))
        return 1;
    QApplication app(argc, argv);
    bench::setProgramIdentity();
    int rounds = 7;
    bool onlyStart = false;
    QString shots;
    QStringList args = app.arguments();
    if (!bench::takeDisplayOption(&args))
        return 2;
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = std::max(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--shots") && i + 1 < args.size())
            shots = args.at(++i);
        else if (args.at(i) == QLatin1String("--only-start"))
            onlyStart = true;
    }
    if (!shots.isEmpty() && !QDir().mkpath(shots))
        return 1;

    QStringList names;
    for (int i = 0; i < kFenceIcons; ++i)
        names << QStringLiteral("nota %1 de la semana.txt").arg(i, 4, 10, QLatin1Char('0'));
    if (!bench::putOnDesktop(names))
        return 1;
    const QString folder = home.path() + QStringLiteral("/carpeta");
    const QString bigFolder = home.path() + QStringLiteral("/carpeta grande");
    if (!bench::makePhotoFolder(folder, kPortalItems) || !bench::makePhotoFolder(bigFolder, kBigPortalItems))
        return 1;

    std::printf("Fences (Qt %s, offscreen for cases 1 to 3)\n", qVersion());
    if (!onlyStart) {
        // Each part with its own configuration, so the fences of one do not
        // weigh on the next.
        I18n i18n;
        portal(home.path(), i18n, folder);
        for (int part : {1, 3}) {
            Store store(home.path() + QStringLiteral("/config%1.json").arg(part));
            Controller c(&store, std::make_unique<bench::ScreenBackend>(), std::make_unique<bench::QuietDesktop>(), &i18n);
            c.updateSignature(nullptr);
            c.rebuildSurfaces();
            // The desktop folder is read on a worker; these cases time
            // layout and painting, so they read it at once.
            bench::rescanNow(*c.desktopSource());
            DesktopSurface* surface = c.surfaceFor(QStringLiteral("A"));
            if (!surface)
                return 1;
            if (part == 1)
                bigFence(c, surface, names);
            else
                twenty(c, surface, names);
        }
    }
    startRoads(folder, bigFolder, rounds, shots);
    return 0;
}
