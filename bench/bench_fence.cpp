// Fences on screen, beside Qt's own icon view (a QListView in icon mode)
// showing the same items at the same size; frames alternate (ours, list
// view, ours, ...), medians and every row printed.
//  1. A fence of 2,000 icons: the body's layout, a frame of its visible part
//     painted into a QImage (budget 16.7 ms), and a scrolled frame, which
//     must not lay the body out again.
//  2. A folder portal on 5,000 items (10 % JPEG photos): time to the first
//     frame with icons (goal 200 ms) and the p99 of scroll frames under
//     wheel events (goal 16 ms), beside QListView over QFileSystemModel.
//  3. Twenty fences on one surface: the surface's relayout after one fence
//     changed.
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

using namespace qv;

namespace {

constexpr int kFenceIcons = 2000;
constexpr int kPortalItems = 5000;
constexpr int kFrames = 100;
constexpr double kBudgetMs = 16.7;
const QSize kFenceSize(420, 700);

void wheelDown(QWidget* w)
{
    QWheelEvent e(QPointF(20, 20), w->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

QListView* iconList(const CellMetrics& m, QAbstractItemModel* model, const QSize& size)
{
    auto* list = new QListView;
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(true);
    list->setWordWrap(true);
    list->setIconSize(QSize(m.iconSize, m.iconSize));
    list->setGridSize(QSize(m.cellWidth, m.cellHeight));
    list->setModel(model);
    list->resize(size);
    list->show();
    return list;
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
    std::unique_ptr<QListView> list(iconList(body->viewMetrics(), &model, body->size()));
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
    std::printf("\n2. A folder portal on %d items (%d JPEG photos), %dx%d\n", kPortalItems, kPortalItems / 10,
                kFenceSize.width(), kFenceSize.height());
    std::vector<double> oursFirst, theirsFirst, oursScroll, theirsScroll;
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
            while (w->fenceBody()->visibleItems().isEmpty() && t.elapsed() < 20000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            w->render(&image);
            oursFirst.push_back(t.nsecsElapsed() / 1e6);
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
            QElapsedTimer t;
            t.start();
            QFileSystemModel model;
            const QModelIndex root = model.setRootPath(folder);
            std::unique_ptr<QListView> list(iconList(metrics, &model, kFenceSize));
            list->setRootIndex(root);
            QImage image(list->size(), QImage::Format_ARGB32_Premultiplied);
            while (model.rowCount(root) == 0 && t.elapsed() < 20000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            list->render(&image);
            theirsFirst.push_back(t.nsecsElapsed() / 1e6);
            for (int i = 0; i < 60; ++i) {
                QElapsedTimer f;
                f.start();
                wheelDown(list->viewport());
                list->render(&image);
                theirsScroll.push_back(f.nsecsElapsed() / 1e6);
            }
        }
    }
    std::printf("  first frame with icons, median of %d (goal 200 ms):\n", rounds);
    bench::row("folder portal (ours)", bench::percentile(oursFirst, 0.5));
    bench::row("QListView over QFileSystemModel", bench::percentile(theirsFirst, 0.5));
    std::printf("  every round: ours");
    for (double v : oursFirst)
        std::printf(" %.1f", v);
    std::printf(" | QListView");
    for (double v : theirsFirst)
        std::printf(" %.1f", v);
    std::printf(" ms\n  wheel scroll frame, p99 of %zu (goal 16 ms):\n", oursScroll.size());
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

}  // namespace

int main(int argc, char* argv[])
{
    const bench::TempHome home;
    if (!home.useOffscreenScreens(R"({"screens": [{"name": "A", "x": 0, "y": 0, "width": 1920, "height": 1080, "dpr": 1}]})"))
        return 1;
    QApplication app(argc, argv);
    bench::setProgramIdentity();

    QStringList names;
    for (int i = 0; i < kFenceIcons; ++i)
        names << QStringLiteral("nota %1 de la semana.txt").arg(i, 4, 10, QLatin1Char('0'));
    if (!bench::putOnDesktop(names))
        return 1;
    const QString folder = home.path() + QStringLiteral("/carpeta");
    QDir().mkpath(folder);
    QImage photo(320, 240, QImage::Format_RGB32);
    for (int i = 0; i < kPortalItems; ++i) {
        if (i % 10 == 0) {
            photo.fill(QColor::fromHsv(i % 360, 160, 200));
            if (!photo.save(folder + QStringLiteral("/foto %1.jpg").arg(i, 4, 10, QLatin1Char('0')), "JPEG"))
                return 1;
        } else {
            QFile f(folder + QStringLiteral("/archivo %1.txt").arg(i, 4, 10, QLatin1Char('0')));
            if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1)
                return 1;
        }
    }

    std::printf("Fences (Qt %s, offscreen)\n", qVersion());
    // Each part with its own configuration, so the fences of one do not
    // weigh on the next.
    I18n i18n;
    portal(home.path(), i18n, folder);
    for (int part : {1, 3}) {
        Store store(home.path() + QStringLiteral("/config%1.json").arg(part));
        Controller c(&store, std::make_unique<bench::ScreenBackend>(), std::make_unique<bench::QuietDesktop>(), &i18n);
        c.updateSignature(nullptr);
        c.rebuildSurfaces();
        DesktopSurface* surface = c.surfaceFor(QStringLiteral("A"));
        if (!surface)
            return 1;
        if (part == 1)
            bigFence(c, surface, names);
        else
            twenty(c, surface, names);
    }
    return 0;
}
