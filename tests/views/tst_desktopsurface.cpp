// The desktop surface's grid and the cell metrics it is laid out with.
#include "core/store.h"
#include "app/i18n.h"
#include "desktop/iteminfo.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/namedscreens.h"
#include "tests/common/screenchanges.h"
#include "tests/common/testmain.h"
#include "views/desktopsurface.h"
#include "views/fencewidget.h"
#include "views/itempainter.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>

using namespace qv;

// Runs under QTest: each private slot is a test function, each *_data slot feeds the function of
// the same name with rows, and init and cleanup run around every one of them.
class TestDesktopSurface : public QObject {
    Q_OBJECT
private slots:
    // Builds a fresh controller over the desktop folder and fixes its cells at 100x90, so the grid
    // and validSize tests can use exact pixel numbers.
    void init();
    // Tears down in reverse order of building; the controller is given raw pointers to the store
    // and the I18n, so it goes first and never outlives them.
    void cleanup();
    void grid_data();
    void grid();
    void validSize_data();
    void validSize();
    void cellMetrics_data();
    void cellMetrics();
    void listMetrics();
    void rectsInsideACell();
    void keepsItsScreenName();
    void defaultGrid();
    void background_data();
    void background();
    void peekVeil();
    void looseIconsOnTheirCells();
    void arrangeFromTheMenu();
    void dropCell();
    void tintedIcons();
    void manyTintedIconsFromWorkers();
    void pageDots();
    void quickHideFade();
    void quickHideExceptions();
    void inputMask();
    void inputMaskAroundNativeWidgets();
    void inputMaskFollowsRolls_data();
    void inputMaskFollowsRolls();
    void edgeFlips();
    void escapeEndsPeek();
    void doubleClickHides_data();
    void doubleClickHides();

private:
    // The controller with its surfaces built; the one on screen A.
    DesktopSurface* builtSurface(bool translucent = true);
    // Renders the surface into a transparent ARGB image, so any pixel that comes out opaque was
    // painted by the surface itself.
    QImage renderOf(DesktopSurface* surface);
    // Shared by the backend and the desktop of builtSurface, so both write to one list.
    std::shared_ptr<QStringList> m_journal = std::make_shared<QStringList>();
    // Set only by builtSurface; tests assign to it and then call refreshNativeWidgets so the
    // controller reads the new rectangles.
    std::shared_ptr<QList<QRect>> m_widgets;  // the desktop shell's own widgets
    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    // Destroyed before m_i18n and m_store in cleanup because it holds pointers to both.
    std::unique_ptr<Controller> m_controller;
};

void TestDesktopSurface::init()
{
    m_store = std::make_unique<Store>(Store::defaultPath());
    m_i18n = std::make_unique<I18n>();
    auto journal = std::make_shared<QStringList>();
    // Backend and desktop share a local journal here; only builtSurface uses m_journal.
    m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(journal),
                                                std::make_unique<qvtest::RecordingDesktop>(journal), m_i18n.get());
    qvtest::listDesktopNow(*m_controller);
    // With 100x90 cells and the surface's 8-pixel margin, cell (c, r) starts at (8 + 100c, 8 +
    // 90r); the grid test checks this.
    ControllerProbe::setMetrics(*m_controller, 100, 90);
}

void TestDesktopSurface::cleanup()
{
    // The controller must go before the objects it points into.
    m_controller.reset();
    m_i18n.reset();
    m_store.reset();
    qvtest::clearDesktop();
}

DesktopSurface* TestDesktopSurface::builtSurface(bool translucent)
{
    // The old controller and its surfaces are destroyed before the new one builds surfaces for the
    // same screen.
    m_controller.reset();
    auto backend = std::make_unique<qvtest::RecordingBackend>(m_journal);
    backend->translucent = translucent;
    auto desktop = std::make_unique<qvtest::RecordingDesktop>(m_journal);
    // Copied before the desktop is moved into the controller, after which the local pointer is
    // empty.
    m_widgets = desktop->widgets;
    m_controller = std::make_unique<Controller>(m_store.get(), std::move(backend), std::move(desktop), m_i18n.get());
    qvtest::listDesktopNow(*m_controller);
    // Set again because this is a new controller; init's setting went with the old one.
    ControllerProbe::setMetrics(*m_controller, 100, 90);
    // The same order as the screenshot tool: signature, then surfaces; rebuildSurfaces is what
    // creates the surface looked up next.
    m_controller->updateSignature(nullptr);
    m_controller->rebuildSurfaces();
    DesktopSurface* surface = m_controller->surfaceFor(QStringLiteral("A"));
    // The wait's result is ignored: on platforms that never expose the window the test still goes
    // on and renders offscreen.
    if (surface)
        (void)QTest::qWaitForWindowExposed(surface);
    return surface;
}

QImage TestDesktopSurface::renderOf(DesktopSurface* surface)
{
    QImage image(surface->size(), QImage::Format_ARGB32);
    // Without this fill the image would start with undefined pixels.
    image.fill(Qt::transparent);
    surface->render(&image);
    return image;
}

// The desktop metrics of the default settings on a full-HD screen.
void TestDesktopSurface::defaultGrid()
{
    // No setMetrics here: the default cell metrics are the subject.
    m_controller.reset();
    auto journal = std::make_shared<QStringList>();
    m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(journal),
                                                std::make_unique<qvtest::RecordingDesktop>(journal), m_i18n.get());
    qvtest::listDesktopNow(*m_controller);
    const CellMetrics& m = m_controller->desktopMetrics();
    const QFontMetrics fm(QApplication::font());
    QCOMPARE(m.iconSize, 48);
    QCOMPARE(m.labelLines, 2);
    // Width is twelve average characters, but at least 84 (the 48-pixel icon plus 36).
    QCOMPARE(m.cellWidth, std::max(12 * fm.averageCharWidth(), 84));
    // 48 icon + 10, plus two label lines and 4 of spacing, as in cellMetrics with two stored
    // lines.
    QCOMPARE(m.cellHeight, 58 + 2 * fm.lineSpacing() + 4);
    DesktopSurface surface(m_controller.get(), nullptr);
    surface.resize(1920, 1080);
    // The margin of 8 on each side leaves 1904x1064 for whole cells; partial cells are dropped.
    QCOMPARE(surface.gridSize(), QSize(1904 / m.cellWidth, 1064 / m.cellHeight));
    qInfo("default cell %dx%d, grid of 1920x1080: %dx%d", m.cellWidth, m.cellHeight, surface.gridSize().width(),
          surface.gridSize().height());
}

void TestDesktopSurface::background_data()
{
    QTest::addColumn<bool>("translucent");
    QTest::addColumn<QColor>("colour");
    // Alpha 1 rather than 0: the translucent surface is painted, but nearly invisible.
    QTest::newRow("with a compositor") << true << QColor(0, 0, 0, 1);
    // Without a compositor the surface paints an opaque dark background; most pixel checks below
    // compare against this colour.
    QTest::newRow("without one: opaque") << false << QColor(43, 47, 54);
}

void TestDesktopSurface::background()
{
    QFETCH(bool, translucent);
    QFETCH(QColor, colour);
    DesktopSurface* surface = builtSurface(translucent);
    QVERIFY(surface);
    const QImage image = renderOf(surface);
    // One pixel in the open area and one in the margin corner, so the fill covers the whole
    // surface.
    QCOMPARE(image.pixelColor(600, 400), colour);
    QCOMPARE(image.pixelColor(0, 0), colour);
}

void TestDesktopSurface::peekVeil()
{
    DesktopSurface* surface = builtSurface(false);
    QVERIFY(surface);
    m_controller->setPeek(true);
    const QColor veil = renderOf(surface).pixelColor(600, 400);
    // RGBA(10, 12, 18, 120) over RGB(43, 47, 54).
    QVERIFY(qAbs(veil.red() - (10 * 120 + 43 * 135) / 255) <= 1);
    // Blue: (2160 + 7290) / 255 = 37.
    QVERIFY(qAbs(veil.blue() - (18 * 120 + 54 * 135) / 255) <= 1);
}

// Files on the desktop appear at their cells, with white labels.
void TestDesktopSurface::looseIconsOnTheirCells()
{
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("uno.txt"), QStringLiteral("dos.txt")}));
    DesktopSurface* surface = builtSurface(false);
    QVERIFY(surface);
    // Each name goes to the cell at the same index in the list of points.
    m_controller->moveToLoose({QStringLiteral("uno.txt"), QStringLiteral("dos.txt")}, QStringLiteral("A"),
                              {QPoint(2, 0), QPoint(3, 2)});
    QVERIFY(surface->visibleItems().contains(QStringLiteral("uno.txt")));
    QVERIFY(surface->visibleItems().contains(QStringLiteral("dos.txt")));
    // A placed icon occupies exactly its cell's rectangle.
    QCOMPARE(surface->itemRect(QStringLiteral("uno.txt")), surface->cellRect(QPoint(2, 0)));
    QCOMPARE(surface->itemRect(QStringLiteral("dos.txt")), surface->cellRect(QPoint(3, 2)));
    const QImage image = renderOf(surface);
    // Counts pixels whose three channels all exceed 200, which only the white label text reaches.
    auto whiteIn = [&image](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 200 && c.green() > 200 && c.blue() > 200;
            }
        return n;
    };
    const CellMetrics& m = m_controller->desktopMetrics();
    QVERIFY(whiteIn(m.labelRect(surface->cellRect(QPoint(2, 0)))) > 5);
    QVERIFY(whiteIn(m.labelRect(surface->cellRect(QPoint(3, 2)))) > 5);
    // Cell (5, 5) is empty, so its label area has no white at all.
    QCOMPARE(whiteIn(m.labelRect(surface->cellRect(QPoint(5, 5)))), 0);
    // The Recycle Bin in the first cell has its picture, also where the
    // icon theme lacks one.
    QCOMPARE(surface->itemRect(kRecycleBinName), surface->cellRect(QPoint(0, 0)));
    const QRect bin = m.iconRect(surface->cellRect(QPoint(0, 0)));
    int drawn = 0;
    for (int y = bin.top(); y <= bin.bottom(); ++y)
        for (int x = bin.left(); x <= bin.right(); ++x)
            drawn += image.pixelColor(x, y) != QColor(43, 47, 54);
    // More than one eighth of the icon square must differ from the background: 288 of 2304 pixels
    // for a 48-pixel icon. The count is printed on failure.
    QVERIFY2(drawn > bin.width() * bin.height() / 8, qPrintable(QString::number(drawn)));
    // Selected: the highlight fills the cell's margin.
    surface->setSelection({QStringLiteral("uno.txt")});
    const QColor h = QApplication::palette().color(QPalette::Highlight);
    const QColor bg(43, 47, 54);
    // The offset (4, 20) lies left of the icon (which starts 26 pixels in), so only the selection
    // fill colours it.
    const QColor px = renderOf(surface).pixelColor(surface->cellRect(QPoint(2, 0)).topLeft() + QPoint(4, 20));
    // Highlight at alpha 110 over the background: 110 + 145 = 255; tolerance 2 for rounding.
    QVERIFY(qAbs(px.red() - (h.red() * 110 + bg.red() * 145) / 255) <= 2);
    QVERIFY(qAbs(px.blue() - (h.blue() * 110 + bg.blue() * 145) / 255) <= 2);
    // Cut: half the opacity.
    m_controller->copyItems(*m_controller->desktopSource(), {QStringLiteral("uno.txt")}, true);
    const QColor cut = renderOf(surface).pixelColor(surface->cellRect(QPoint(2, 0)).topLeft() + QPoint(4, 20));
    // Half of alpha 110 is 55, and 255 - 55 = 200.
    QVERIFY(qAbs(cut.red() - (h.red() * 55 + bg.red() * 200) / 255) <= 2);
}

// A look tinted with its own colour tints the icons; the label stays white.
void TestDesktopSurface::tintedIcons()
{
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("uno.txt")}));
    DesktopSurface* surface = builtSurface(false);
    QVERIFY(surface);
    m_controller->moveToLoose({QStringLiteral("uno.txt")}, QStringLiteral("A"), {QPoint(2, 0)});
    // Only the icon square is measured, so the white label does not weigh in.
    const QRect icon = m_controller->desktopMetrics().iconRect(surface->cellRect(QPoint(2, 0)));
    auto redness = [&icon](const QImage& image) {
        long r = 0;
        long g = 0;
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            for (int x = icon.left(); x <= icon.right(); ++x) {
                r += image.pixelColor(x, y).red();
                g += image.pixelColor(x, y).green();
            }
        // The ratio of red to green sums; max(1, g) keeps a fully red or black square from
        // dividing by zero.
        return double(r) / std::max(1L, g);
    };
    const double plain = redness(renderOf(surface));
    m_controller->changeSettings([](Settings& s) {
        s.look.tint = TintMode::Color;
        s.look.tintColor = QColor(255, 0, 0);
        s.look.tintStrength = 100;
    });
    const double tinted = redness(renderOf(surface));
    // Full-strength red tint must raise the ratio by at least 30%; both values are printed on
    // failure.
    QVERIFY2(tinted > plain * 1.3, qPrintable(QStringLiteral("%1 %2").arg(plain).arg(tinted)));
}

// Twenty tinted icons in one paint are made by the workers: that paint
// shows them plain and tints nothing on the GUI thread, and the surface is
// tinted once they are ready. (A few are tinted in the paint: tintedIcons.)
void TestDesktopSurface::manyTintedIconsFromWorkers()
{
    QStringList names;
    QList<QPoint> cells;
    for (int i = 0; i < 20; ++i) {
        names << QStringLiteral("f%1.txt").arg(i);
        // Two rows of ten: f0..f9 on row 0 and f10..f19 on row 1.
        cells << QPoint(i % 10, i / 10);
    }
    QVERIFY(qvtest::putOnDesktop(names));
    // Written straight into the store before the controller is built, so the tint is on from the
    // first paint without a settings change.
    Settings& s = m_store->doc().settings;
    s.look.tint = TintMode::Color;
    s.look.tintColor = QColor(255, 0, 0);
    s.look.tintStrength = 100;
    DesktopSurface* surface = builtSurface(false);
    QVERIFY(surface);
    m_controller->moveToLoose(names, QStringLiteral("A"), cells);
    // Cell (3, 1) holds f13.txt.
    const QRect icon = m_controller->desktopMetrics().iconRect(surface->cellRect(QPoint(3, 1)));
    auto redness = [&icon](const QImage& image) {
        long r = 0;
        long g = 0;
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            for (int x = icon.left(); x <= icon.right(); ++x) {
                r += image.pixelColor(x, y).red();
                g += image.pixelColor(x, y).green();
            }
        return double(r) / std::max(1L, g);
    };
    // Connected before the first render so the signal from the workers cannot be missed.
    QSignalSpy ready(m_controller.get(), &Controller::iconPixmapsReady);
    const double plain = redness(renderOf(surface));
    // The first paint tinted nothing on the GUI thread: no tinted pixmap is cached yet.
    QCOMPARE(ControllerProbe::pixmapCount(*m_controller), 0);
    // Waits up to QTRY's timeout for the workers to report.
    QTRY_VERIFY(!ready.isEmpty());
    QVERIFY(ControllerProbe::pixmapCount(*m_controller) > 0);
    const double tinted = redness(renderOf(surface));
    // A render after the workers finished shows the tint, by the same 30% margin as tintedIcons.
    QVERIFY2(tinted > plain * 1.3, qPrintable(QStringLiteral("%1 %2").arg(plain).arg(tinted)));
}

// Each entry of "Ordenar los íconos sueltos" arranges this screen's loose
// icons in its own order: the files' names, types, times and sizes each
// give another one.
void TestDesktopSurface::arrangeFromTheMenu()
{
    struct File {
        const char* name;
        int size;
        int ageHours;
    };
    // Sizes (3, 1, 2, 4 thousand bytes) and ages (2, 3, 1, 4 hours) are permuted differently from
    // the names, so the keys can rank the files differently.
    const File files[] = {{"a.zip", 3, 2}, {"b.txt", 1, 3}, {"c.pdf", 2, 1}, {"d.odt", 4, 4}};
    QStringList names;
    for (const File& f : files) {
        const QString path = qvtest::desktopDir() + QLatin1Char('/') + QLatin1String(f.name);
        QDir().mkpath(qvtest::desktopDir());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(f.size * 1000, 'x')) == f.size * 1000);
        QVERIFY(file.flush());  // else the close would write, and date the file now
        // The modification time is set after the flush so closing the file does not overwrite it.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * f.ageHours),
                                 QFileDevice::FileModificationTime));
        names << QLatin1String(f.name);
    }
    DesktopSurface* surface = builtSurface();
    QVERIFY(surface);
    // Every arrangement starts from these same scattered cells, so results depend only on the sort
    // mode.
    const QList<QPoint> scattered{{5, 5}, {6, 1}, {2, 4}, {7, 3}};
    QHash<QString, QHash<QString, IconCell>> expected;  // by entry text
    for (SortMode mode : {SortMode::Name, SortMode::Type, SortMode::Date, SortMode::Size}) {
        m_controller->moveToLoose(names, QStringLiteral("A"), scattered);
        m_controller->arrangeLoose(QStringLiteral("A"), mode);
        // Keyed by the translated sort name, which is the text the menu entries carry below.
        expected.insert(m_controller->translatedSortName(mode), m_controller->layout().icons);
    }
    // QHash order is unspecified, but a pairwise comparison does not depend on it.
    const QList<QHash<QString, IconCell>> orders = expected.values();
    for (int i = 0; i < orders.size(); ++i)
        for (int j = i + 1; j < orders.size(); ++j)
            QVERIFY2(orders.at(i) != orders.at(j), "two sort orders arrange alike: the files do not tell them apart");

    QMenu menu;
    // The point is an empty spot of the surface, which gets the empty-area menu.
    surface->fillEmptyMenu(&menu, QPoint(50, 50));
    QMenu* arrange = nullptr;
    for (QAction* a : menu.actions())
        if (a->text() == QStringLiteral("Ordenar los íconos sueltos"))
            arrange = a->menu();
    QVERIFY(arrange);
    QStringList entries;
    for (QAction* a : arrange->actions()) {
        entries << a->text();
        // Rescattered before each entry so one entry's result does not feed the next.
        m_controller->moveToLoose(names, QStringLiteral("A"), scattered);
        a->trigger();
        QVERIFY2(m_controller->layout().icons == expected.value(a->text()), qPrintable(a->text()));
    }
    // Also fixes the order and count of entries: four, in Spanish, as the default I18n gives them
    // here.
    QCOMPARE(entries, (QStringList{QStringLiteral("Nombre"), QStringLiteral("Tipo"),
                                   QStringLiteral("Fecha de modificación"), QStringLiteral("Tamaño")}));
}

void TestDesktopSurface::dropCell()
{
    DesktopSurface* surface = builtSurface(false);
    QVERIFY(surface);
    // (250, 150) falls in cell (2, 1): (250 - 8) / 100 = 2 and (150 - 8) / 90 = 1.
    surface->dragHover(QPoint(250, 150), true);
    const QRect cell = surface->cellRect(QPoint(2, 1));
    QCOMPARE(surface->dropCellRect(), cell);
    const QImage image = renderOf(surface);
    // Inside: white at alpha 30 over the background.
    const QColor inside = image.pixelColor(cell.center());
    // White at alpha 30: (7650 + 9675 + 127) / 255 = 68, where + 127 rounds to nearest.
    QCOMPARE(inside.red(), (255 * 30 + 43 * 225 + 127) / 255);
    // The dashed edge, 2 pixels in, is brighter still somewhere along the top.
    int brightest = 0;
    // The first and last 10 pixels of the top edge are skipped, clear of the corners.
    for (int x = cell.left() + 10; x < cell.right() - 10; ++x)
        brightest = std::max(brightest, image.pixelColor(x, cell.top() + 2).red());
    QVERIFY(brightest > 100);
    // Three pixels left of the cell lie in the empty neighbouring cell, which stays plain
    // background.
    QCOMPARE(image.pixelColor(cell.left() - 3, cell.center().y()), QColor(43, 47, 54));
    QCOMPARE(surface->dropTargetAt(QPoint(250, 150)).cell, QPoint(2, 1));
    surface->dragHover(QPoint(0, 0), false);
    // A hover reported as ended clears the drop rectangle.
    QVERIFY(surface->dropCellRect().isNull());
}

void TestDesktopSurface::pageDots()
{
    DesktopSurface* surface = builtSurface(false);
    QVERIFY(surface);
    const int w = surface->width();
    const int h = surface->height();
    // One page: no dots, even after a page change.
    m_controller->setPage(0);
    // Pages are off by default, so even after setPage there are no dots at the bottom centre.
    QCOMPARE(renderOf(surface).pixelColor(w / 2, h - 28), QColor(43, 47, 54));
    m_controller->changeSettings([](Settings& s) {
        s.pagesEnabled = true;
        s.pageCount = 3;
    });
    m_controller->setPage(1);
    const QImage image = renderOf(surface);
    // Three dots at a pitch of 20, spanning 60 - 10 = 50 pixels, centred: on this 1280-wide screen
    // x0 = 615.
    const int x0 = (w - 60 + 10) / 2;
    // Page 1 is the second dot, at x0 + 20; + 5 reaches its centre, drawn white.
    QCOMPARE(image.pixelColor(x0 + 20 + 5, h - 28), QColor(255, 255, 255));
    // The first dot, not current, is a mid grey.
    const QColor other = image.pixelColor(x0 + 5, h - 28);
    QVERIFY(other.red() > 80 && other.red() < 200);
    // The pill between the dots: black at alpha 120 over the background.
    QCOMPARE(image.pixelColor(x0 + 15, h - 28).red(), (43 * 135 + 127) / 255);
}

void TestDesktopSurface::quickHideFade()
{
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("uno.txt")}));
    DesktopSurface* surface = builtSurface(false);
    QVERIFY(surface);
    const QString name = QStringLiteral("uno.txt");
    // Caught halfway through the fade; a machine too busy to look in time
    // finds it over, and the fade runs again.
    double halfway = 0.0;
    // At most five tries to catch the opacity strictly between 0.05 and 0.95.
    for (int attempt = 0; attempt < 5 && !(halfway > 0.05 && halfway < 0.95); ++attempt) {
        if (attempt > 0) {
            // On a retry the hide is toggled back off and the item allowed to return fully before
            // the next try.
            m_controller->toggleQuickHide();
            QTRY_COMPARE(surface->itemOpacity(name), 1.0);
        }
        surface->setSelection({name});
        m_controller->toggleQuickHide();
        // Starting the hide drops the selection.
        QVERIFY(surface->selectedIds().isEmpty());
        QTRY_VERIFY(surface->itemOpacity(name) < 0.95);
        halfway = surface->itemOpacity(name);
    }
    QVERIFY2(halfway > 0.05 && halfway < 0.95, qPrintable(QString::number(halfway)));
    surface->setSelection({name});
    m_controller->toggleQuickHide();  // back: from where it is, keeping the selection
    QVERIFY(!surface->selectedIds().isEmpty());
    // Reversing mid-fade starts from the current opacity rather than jumping to either end.
    QVERIFY(qAbs(surface->itemOpacity(name) - halfway) < 0.1);
    QTRY_COMPARE(surface->itemOpacity(name), 1.0);
    m_controller->toggleQuickHide();
    QTRY_COMPARE(surface->itemOpacity(name), 0.0);
    // Invisible now: no click reaches it.
    QVERIFY(surface->itemAt(surface->cellRect(QPoint(0, 0)).center()).isEmpty());
}

void TestDesktopSurface::quickHideExceptions()
{
    DesktopSurface* surface = builtSurface(false);
    QVERIFY(surface);
    // fijo.txt is exempt from quick hide; otro.txt is not.
    m_controller->setHideExcluded({QStringLiteral("fijo.txt")}, true);
    m_controller->toggleQuickHide();
    QTRY_COMPARE(surface->itemOpacity(QStringLiteral("otro.txt")), 0.0);
    QCOMPARE(surface->itemOpacity(QStringLiteral("fijo.txt")), 1.0);
    m_controller->changeSettings([](Settings& s) { s.quickHideOnlyFences = true; });
    // With hiding limited to fences, loose items are back at full opacity at once, without waiting
    // for a fade.
    QCOMPARE(surface->itemOpacity(QStringLiteral("otro.txt")), 1.0);
}

void TestDesktopSurface::inputMask()
{
    DesktopSurface* surface = builtSurface(false);
    QVERIFY(surface);
    // An empty mask is the normal state.
    QVERIFY(surface->inputMask().isEmpty());
    m_controller->stepAsideForNativeMenu();
    // Stepping aside leaves only the 1x1 pixel at the origin taking input.
    QCOMPARE(surface->inputMask(), QRegion(0, 0, 1, 1));
    m_controller->setPeek(true);
    // Peeking clears the mask; ending the peek restores the step-aside pixel.
    QVERIFY(surface->inputMask().isEmpty());
    m_controller->setPeek(false);
    QCOMPARE(surface->inputMask(), QRegion(0, 0, 1, 1));
    // The step-aside hint: a dark pill centred near y = 40.
    const QImage image = renderOf(surface);
    const QColor pill = image.pixelColor(surface->width() / 2 - 200, 40);
    // 200 pixels left of centre at y = 40 lies on the hint's dark pill.
    QVERIFY(pill.red() < 30);
    // Below the pill, at y = 120, the surface is plain background again.
    QCOMPARE(image.pixelColor(surface->width() / 2, 120), QColor(43, 47, 54));
}

// The desktop shell's own widgets take their clicks (cut out, grown by 2
// pixels); peeking gives the whole surface back; requests are batched.
void TestDesktopSurface::inputMaskAroundNativeWidgets()
{
    DesktopSurface* surface = builtSurface(false);
    QVERIFY(surface);
    *m_widgets = {QRect(300, 300, 200, 100)};
    m_controller->refreshNativeWidgets();
    QRegion mask = surface->inputMask();
    QVERIFY(mask.contains(QPoint(10, 10)));
    // Inside the shell's widget: not in the mask.
    QVERIFY(!mask.contains(QPoint(350, 350)));
    // The cut-out is the widget grown by 2 on each side: x from 298 up to 501.
    QVERIFY(!mask.contains(QPoint(298, 350)));
    // One pixel further out, 297, is back in the surface's mask.
    QVERIFY(mask.contains(QPoint(297, 350)));
    m_controller->setPeek(true);
    QVERIFY(surface->inputMask().isEmpty());
    m_controller->setPeek(false);
    // After the peek the same mask as before is restored.
    QCOMPARE(surface->inputMask(), mask);

    // A change the surface is not told about, then ten requests: the mask
    // follows once, after the batching delay.
    *m_widgets = {QRect(600, 300, 100, 100)};
    {
        // Blocks the controller's signals so the surface is not told of the new widget rectangle.
        const QSignalBlocker quiet(m_controller.get());
        m_controller->refreshNativeWidgets();
    }
    for (int i = 0; i < 10; ++i)
        surface->scheduleEffectsUpdate();
    // Still the old mask right after ten requests: they are deferred, not applied at once.
    QCOMPARE(surface->inputMask(), mask);
    // After the delay the new rectangle is cut out and the old one is given back.
    QTRY_VERIFY(!surface->inputMask().contains(QPoint(650, 350)));
    QVERIFY(surface->inputMask().contains(QPoint(350, 350)));
}

// A fence over the desktop shell's widget takes the clicks where it lies:
// rolling it up or revealing it on hover changes its shape after the
// surface laid it out, and the input region follows the animation's end.
void TestDesktopSurface::inputMaskFollowsRolls_data()
{
    QTest::addColumn<bool>("reveal");
    QTest::newRow("rolled up") << false;
    QTest::newRow("rolled fence revealed on hover") << true;
}

void TestDesktopSurface::inputMaskFollowsRolls()
{
    QFETCH(bool, reveal);
    DesktopSurface* surface = builtSurface(false);
    QVERIFY(surface);
    *m_widgets = {QRect(200, 200, 400, 300)};
    m_controller->refreshNativeWidgets();
    // The fence spans y 220 to 470, inside the shell's widget at 200..500.
    const QString id = m_controller->createFence(QStringLiteral("A"), QRect(250, 220, 200, 250), QString());
    QVERIFY(!id.isEmpty());
    // The fence's own widget, looked up by id in the surface's table.
    FenceWidget* widget = surface->fenceWidgetTable().value(id);
    QVERIFY(widget);
    const QPoint low(300, 440);  // on the shell's widget, under the fence's lower part
    // Where the fence lies over the shell's widget it takes the clicks.
    QTRY_VERIFY(surface->inputMask().contains(low));

    m_controller->updateFence(id, [](Fence& f) { f.rolledUp = true; });
    // Waits for the roll-up to shrink the widget to its title bar.
    QTRY_COMPARE(widget->height(), widget->titleHeight());
    // With the fence rolled up the lower part is the shell's again.
    QTRY_VERIFY(!surface->inputMask().contains(low));
    QVERIFY(surface->inputMask().contains(QPoint(300, 225)));  // the title band
    if (!reveal)
        return;
    widget->setTemporarilyOpen(true);
    // Opened on hover it returns to the full 250, and the mask follows once the animation ends.
    QTRY_COMPARE(widget->height(), 250);
    QTRY_VERIFY(surface->inputMask().contains(low));
}

void TestDesktopSurface::edgeFlips()
{
    DesktopSurface* surface = builtSurface(false);
    QVERIFY(surface);
    m_controller->changeSettings([](Settings& s) {
        s.pagesEnabled = true;
        s.pageCount = 3;
        // 50 ms of dwell at an edge before a page flip.
        s.edgeDelayMs = 50;
    });
    // Screen A stands alone, so its right edge borders no other screen.
    QVERIFY(!surface->edgeTouchesScreen(Qt::RightEdge));
    QSignalSpy pages(m_controller.get(), &Controller::pageChanged);
    auto moveTo = [surface](int x, Qt::MouseButtons buttons) {
        const QPoint pos(x, 300);
        QMouseEvent move(QEvent::MouseMove, pos, surface->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
    };
    moveTo(surface->width() - 1, Qt::NoButton);  // no button: no flip
    // Wait longer than the dwell; scaled stretches it on slow machines.
    QTest::qWait(qvtest::scaled(120));
    QCOMPARE(pages.count(), 0);
    // An edge hit counts with a button held, which a drag has; w - 2 is still close enough to the
    // edge.
    moveTo(surface->width() - 2, Qt::LeftButton);
    QTRY_COMPARE(pages.count(), 1);
    QCOMPARE(m_controller->currentPage(), 1);

    // A screen to the right: that edge flips no page.
    QScreen* right = qvtest::addScreen(QStringLiteral("B"), QRect(1280, 100, 800, 600));
    QVERIFY(surface->edgeTouchesScreen(Qt::RightEdge));
    QVERIFY(!surface->edgeTouchesScreen(Qt::LeftEdge));
    // Leaving the edge first so the next move is a new arrival.
    moveTo(400, Qt::LeftButton);
    moveTo(surface->width() - 1, Qt::LeftButton);
    QTest::qWait(qvtest::scaled(150));
    QCOMPARE(pages.count(), 1);
    // The left edge still borders nothing, so it flips back to page 0.
    moveTo(1, Qt::LeftButton);
    QTRY_COMPARE(pages.count(), 2);
    QCOMPARE(m_controller->currentPage(), 0);
    qvtest::removeScreen(right);
}

void TestDesktopSurface::escapeEndsPeek()
{
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("uno.txt")}));
    DesktopSurface* surface = builtSurface(false);
    QVERIFY(surface);
    m_controller->moveToLoose({QStringLiteral("uno.txt")}, QStringLiteral("A"), {QPoint(0, 0)});
    surface->setSelection({QStringLiteral("uno.txt")});
    m_controller->setPeek(true);
    // The first Escape only ends the peek; the selection survives.
    QTest::keyClick(surface, Qt::Key_Escape);
    QVERIFY(!m_controller->peeking());
    QCOMPARE(surface->selectedIds().size(), 1);
    // The second Escape, with no peek, clears the selection.
    QTest::keyClick(surface, Qt::Key_Escape);
    QVERIFY(surface->selectedIds().isEmpty());
}

void TestDesktopSurface::doubleClickHides_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("quick hide on") << true;
    QTest::newRow("quick hide off") << false;
}

void TestDesktopSurface::doubleClickHides()
{
    QFETCH(bool, enabled);
    DesktopSurface* surface = builtSurface(false);
    QVERIFY(surface);
    m_controller->changeSettings([enabled](Settings& s) { s.quickHideEnabled = enabled; });
    // A double click on an empty spot of the surface.
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(700, 500));
    // Quick hide turns on only when the setting allows it.
    QCOMPARE(m_controller->quickHideActive(), enabled);
}

void TestDesktopSurface::grid_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QSize>("grid");
    const QSize full(1920, 1080);
    // With 100x90 cells: (1919 - 8) / 100 = 19 and (1079 - 8) / 90 = 11, clamped to the last
    // column 18 and row 10.
    QTest::newRow("bottom right corner") << full << QPoint(1919, 1079) << QPoint(18, 10) << QSize(19, 11);
    QTest::newRow("origin") << full << QPoint(0, 0) << QPoint(0, 0) << QSize(19, 11);
    // Points outside the surface are clamped to the grid, here to the first row.
    QTest::newRow("above the surface") << full << QPoint(5, -40) << QPoint(0, 0) << QSize(19, 11);
    // 150 - 16 leaves room for one column; x = 140 clamps to column 0, y = 500 gives row (500 - 8)
    // / 90 = 5.
    QTest::newRow("one column") << QSize(150, 1080) << QPoint(140, 500) << QPoint(0, 5) << QSize(1, 11);
    // Even without room for one cell the grid reports 1x1.
    QTest::newRow("too small") << QSize(50, 50) << QPoint(40, 40) << QPoint(0, 0) << QSize(1, 1);
}

void TestDesktopSurface::grid()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, point);
    QFETCH(QPoint, cell);
    QFETCH(QSize, grid);
    DesktopSurface surface(m_controller.get(), nullptr);
    surface.resize(size);
    QCOMPARE(surface.cellAt(point), cell);
    QCOMPARE(surface.gridSize(), grid);
    // 8 + 2 * 100 = 208 and 8 + 1 * 90 = 98.
    QCOMPARE(surface.cellRect(QPoint(2, 1)), QRect(208, 98, 100, 90));
    // Cells outside the grid are still computed on the same formula: 8 - 100 = -92.
    QCOMPARE(surface.cellRect(QPoint(-1, 0)), QRect(-92, 8, 100, 90));
    // An id with no item on the surface gives a null rectangle.
    QVERIFY(surface.itemRect(QStringLiteral("nada")).isNull());
}

void TestDesktopSurface::validSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("valid");
    QTest::newRow("115 wide") << QSize(115, 600) << false;
    // 116 = 100 + 2 * 8: one whole cell plus both margins.
    QTest::newRow("116 wide") << QSize(116, 600) << true;
    QTest::newRow("105 high") << QSize(600, 105) << false;
    // 106 = 90 + 2 * 8.
    QTest::newRow("106 high") << QSize(600, 106) << true;
}

void TestDesktopSurface::validSize()
{
    QFETCH(QSize, size);
    QFETCH(bool, valid);
    DesktopSurface surface(m_controller.get(), nullptr);
    surface.resize(size);
    QCOMPARE(surface.hasValidSize(), valid);
    // An invalid size still keeps a grid of at least one cell each way.
    QVERIFY(surface.gridSize().width() >= 1 && surface.gridSize().height() >= 1);
}

void TestDesktopSurface::cellMetrics_data()
{
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("storedLines");
    // Label lines are clamped to at most two.
    QTest::newRow("five lines keep two") << 48 << 5 << 2;
    QTest::newRow("one line") << 48 << 1 << 1;
    QTest::newRow("no label") << 48 << 0 << 0;
    // Negative line counts are stored as zero.
    QTest::newRow("negative lines") << 48 << -1 << 0;
    QTest::newRow("small icon") << 16 << 2 << 2;
}

void TestDesktopSurface::cellMetrics()
{
    QFETCH(int, iconSize);
    QFETCH(int, lines);
    QFETCH(int, storedLines);
    const QFont font = QApplication::font();
    const QFontMetrics fm(font);
    const CellMetrics m = CellMetrics::forIconSize(iconSize, font, lines);
    QCOMPARE(m.labelLines, storedLines);
    QCOMPARE(m.iconSize, iconSize);
    QVERIFY(!m.list);
    QCOMPARE(m.cellWidth, std::max(12 * fm.averageCharWidth(), iconSize + 36));
    // The label height, plus 4, is added only when lines is positive; with 0 or -1 the cell is
    // icon + 10 tall.
    QCOMPARE(m.cellHeight, iconSize + 10 + (lines > 0 ? storedLines * fm.lineSpacing() + 4 : 0));
}

void TestDesktopSurface::listMetrics()
{
    // A small and a larger font, so both sides of the minimum row height are tried.
    for (int pixels : {8, 20}) {
        QFont font = QApplication::font();
        font.setPixelSize(pixels);
        const CellMetrics m = CellMetrics::forList(font);
        QVERIFY(m.list);
        QCOMPARE(m.iconSize, 20);
        QCOMPARE(m.labelLines, 1);
        // A list row has no fixed width: 0 here.
        QCOMPARE(m.cellWidth, 0);
        // The row is the font's height plus 8, but never below 26.
        QCOMPARE(m.cellHeight, std::max(QFontMetrics(font).height() + 8, 26));
    }
}

void TestDesktopSurface::rectsInsideACell()
{
    CellMetrics icon;
    icon.iconSize = 48;
    const QRect cell(10, 20, 100, 90);
    // Centred across: 10 + (100 - 48) / 2 = 36; 4 below the cell's top.
    QCOMPARE(icon.iconRect(cell), QRect(36, 24, 48, 48));
    // From 2 in on the left, 4 below the icon, to 2 in on the right and 1 above the cell's last
    // row.
    QCOMPARE(icon.labelRect(cell), QRect(QPoint(12, 76), QPoint(107, 108)));
    CellMetrics list;
    list.list = true;
    list.iconSize = 20;
    const QRect row(0, 0, 300, 26);
    // Row icon 4 in from the left and centred down: (26 - 20) / 2 = 3.
    QCOMPARE(list.iconRect(row), QRect(4, 3, 20, 20));
    // The label starts 6 after the icon (4 + 20 + 6 = 30), ends 4 before the right edge and fills
    // the row's height.
    QCOMPARE(list.labelRect(row), QRect(QPoint(30, 0), QPoint(295, 25)));
}

// Built for a screen that then goes away: the name stays, the fence
// widgets are left as they are.
void TestDesktopSurface::keepsItsScreenName()
{
    QScreen* named = qvtest::screenNamed(QStringLiteral("A"));
    QVERIFY(named);
    DesktopSurface onA(m_controller.get(), named);
    QCOMPARE(onA.screenName(), QStringLiteral("A"));
    DesktopSurface none(m_controller.get(), nullptr);
    // A surface built without a screen has an empty name.
    QVERIFY(none.screenName().isEmpty());

    QScreen* added = qvtest::addScreen(QStringLiteral("HDMI-2"), QRect(1280, 0, 800, 600));
    DesktopSurface surface(m_controller.get(), added);
    QCOMPARE(surface.targetScreen(), added);
    qvtest::removeScreen(added);
    // Once its screen is removed the surface no longer points to it.
    QVERIFY(!surface.targetScreen());
    // The name given at construction remains.
    QCOMPARE(surface.screenName(), QStringLiteral("HDMI-2"));
    surface.relayout();
    // Relaying out without a screen adds no fence widgets.
    QVERIFY(surface.fenceWidgetTable().isEmpty());
}

int main(int argc, char* argv[])
{
    qvtest::TestHome home;
    // Done before the QApplication exists: the test session starts with a single screen named A,
    // 1280x720 at the origin. Exits with 2 if that set-up fails.
    if (!qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestDesktopSurface tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_desktopsurface.moc"
