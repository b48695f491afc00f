// Painting a desktop surface of 500 loose icons with two-line labels into a
// QImage, at device pixel ratio 1 and 2 (two offscreen screens), median of
// 100 frames beside the 16.7 ms of one 60 Hz frame. Beside it the tool a
// developer would otherwise reach for: Qt's own icon view (a QListView in
// icon mode with word-wrapped labels) showing the same 500 items at the
// same size. Frames alternate (ours, list view, ours, ...). Then a hover
// move: the area it paints again (two items) and that repaint's time.
#include "app/controller.h"
#include "app/i18n.h"
#include "bench/benchsurface.h"
#include "bench/benchutil.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "desktop/iteminfo.h"
#include "views/desktopsurface.h"

#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>

#include <cstdio>

using namespace qv;

namespace {

constexpr int kIcons = 500;
constexpr int kFrames = 100;
constexpr double kBudgetMs = 16.7;

// The names: some short, some that wrap into two lines and are elided.
QString fileName(int i)
{
    static const char* const stems[] = {"nota", "Informe anual de ventas del trimestre", "foto de las vacaciones",
                                        "presupuesto", "Lista de la compra para el fin de semana"};
    static const char* const exts[] = {".txt", ".odt", ".pdf", ".sh", ".zip"};
    return QStringLiteral("%1 %2%3").arg(QLatin1String(stems[i % 5])).arg(i).arg(QLatin1String(exts[(i / 5) % 5]));
}

void runScreen(Controller& c, const QString& screen, const QStringList& names)
{
    DesktopSurface* surface = c.surfaceFor(screen);
    const QSize grid = surface->gridSize();
    QList<QPoint> cells;
    for (int i = 0; i < names.size(); ++i)
        cells << QPoint(i / grid.height(), i % grid.height());
    c.moveToLoose(names, screen, cells);
    const double dpr = surface->devicePixelRatioF();
    const int shown = int(surface->visibleItems().size());

    // Qt's icon view with the same items, cell size and screen.
    QStandardItemModel model;
    for (const QString& n : names) {
        if (const ItemInfo* info = c.desktopSource()->item(n))
            model.appendRow(new QStandardItem(info->icon, info->displayName));
    }
    const CellMetrics& m = c.desktopMetrics();
    QListView list;
    list.setScreen(surface->screen());
    list.setViewMode(QListView::IconMode);
    list.setFlow(QListView::TopToBottom);
    list.setWrapping(true);
    list.setUniformItemSizes(true);
    list.setWordWrap(true);
    list.setIconSize(QSize(m.iconSize, m.iconSize));
    list.setGridSize(QSize(m.cellWidth, m.cellHeight));
    list.setModel(&model);
    list.resize(surface->size());
    list.show();

    QImage ours(surface->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    ours.setDevicePixelRatio(dpr);
    QImage theirs(list.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    theirs.setDevicePixelRatio(dpr);
    // One frame each first: icon pixmaps and the list's layout are made once.
    surface->render(&ours);
    list.render(&theirs);

    const std::vector<double> medians = bench::alternatingMediansMs(
        kFrames, {[&] {
                      surface->render(&ours);
                      return true;
                  },
                  [&] {
                      list.render(&theirs);
                      return true;
                  }});
    std::printf("\nScreen %s: %dx%d at device pixel ratio %g, %d icons shown, cell %dx%d\n", qPrintable(screen),
                surface->width(), surface->height(), dpr, shown, m.cellWidth, m.cellHeight);
    std::printf("  full frame, median of %d (budget %.1f ms):\n", kFrames, kBudgetMs);
    bench::row("desktop surface (ours)", medians[0]);
    bench::row("QListView, icon mode, word wrap", medians[1]);
    std::printf("  ours within the frame budget: %s\n", medians[0] <= kBudgetMs ? "yes" : "NO");
    // What the background fill of the whole surface alone costs.
    const double fillMs = bench::medianMs(kFrames, [&] {
        QPainter p(&ours);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(QPoint(), surface->size()), QColor(0, 0, 0, 1));
    });
    bench::row("of which the background fill alone", fillMs);

    // A hover move from one item to its neighbour below: the area painted.
    const QString a = names.at(10);
    const QString b = names.at(11);
    const QRegion hover = QRegion(surface->itemPaintRect(a)) + surface->itemPaintRect(b);
    long area = 0;
    for (const QRect& r : hover)
        area += long(r.width()) * r.height();
    const long full = long(surface->width()) * surface->height();
    const double hoverMs = bench::medianMs(kFrames, [&] { surface->render(&ours, QPoint(), hover); });
    std::printf("  hover move: %ld px painted of %ld (%.3f %%), median %.3f ms\n", area, full, 100.0 * area / full,
                hoverMs);
}

}  // namespace

int main(int argc, char* argv[])
{
    const bench::TempHome home;
    if (!home.useOffscreenScreens(R"({"screens": [
        {"name": "A", "x": 0, "y": 0, "width": 3840, "height": 2160, "dpr": 1},
        {"name": "B", "x": 3840, "y": 0, "width": 3840, "height": 2160, "dpr": 2}]})"))
        return 1;
    QApplication app(argc, argv);
    bench::setProgramIdentity();

    QStringList names;
    for (int i = 0; i < kIcons; ++i)
        names << fileName(i);
    if (!bench::putOnDesktop(names))
        return 1;
    names.sort();

    Store store(Store::defaultPath());
    I18n i18n;
    Controller c(&store, std::make_unique<bench::ScreenBackend>(), std::make_unique<bench::QuietDesktop>(), &i18n);
    // The desktop folder is read in the background: read it whole first.
    bench::rescanNow(*c.desktopSource());
    c.updateSignature(nullptr);
    c.rebuildSurfaces();
    std::printf("Desktop surface painting, %d icons with labels (Qt %s)\n", kIcons, qVersion());
    for (const QString& screen : {QStringLiteral("A"), QStringLiteral("B")}) {
        if (!c.surfaceFor(screen))
            return 1;
        runScreen(c, screen, names);
    }
    return 0;
}
