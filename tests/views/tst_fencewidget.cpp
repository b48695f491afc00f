// The fence widget's frame, title band, tabs and portal bar, probed on
// renders, and the fence body's layout and scrolling.
#include "app/controller.h"
#include "app/i18n.h"
#include "core/sorter.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/namedscreens.h"
#include "tests/common/testmain.h"
#include "views/desktopsurface.h"
#include "views/fencewidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVariantAnimation>
#include <QWheelEvent>

using namespace qv;

namespace {

const QStringList kFiles{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"),
                         QStringLiteral("d.txt"), QStringLiteral("e.txt")};

FenceEntry separator(const QString& text)
{
    FenceEntry e;
    e.kind = FenceEntry::Separator;
    e.name = text;
    return e;
}

FenceEntry file(const QString& name)
{
    FenceEntry e;
    e.kind = FenceEntry::File;
    e.name = name;
    return e;
}

void wheel(QWidget* w, int delta)
{
    QWheelEvent e(QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

}  // namespace

class TestFenceWidget : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void frameAndTitleBand_data();
    void frameAndTitleBand();
    void frameAsSpecified_data();
    void frameAsSpecified();
    void lockedFence();
    void storedRectangleOutsideTheScreen_data();
    void storedRectangleOutsideTheScreen();
    void narrowStoredRectangleIsDrawnAsStored();
    void syncStopsARunningRoll();
    void segmentedTabs();
    void tabsThatDoNotFit();
    void underlineColour_data();
    void underlineColour();
    void portalBar();
    void layoutWithSeparators();
    void manualOrderSkipsMissingFiles();
    void sortModes();
    void oneItemComesAndGoesAmongMany();
    void changedItemLaysOutItsFenceOnly();
    void desktopPaintLooksAtTheCellsItMeets();
    void insertionMarkers_data();
    void insertionMarkers();
    void scrolledSignal();
    void touchpadWheelScrolls();
    void templateSizes_data();
    void templateSizes();

private:
    // A fence on screen A at the rectangle, with its widget.
    FenceWidget* makeFence(const QRect& rect, const QString& title = QStringLiteral("Trabajo"));
    QImage render(QWidget* w, const QColor& under = Qt::transparent);
    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    std::unique_ptr<Controller> m_controller;
    DesktopSurface* m_surface = nullptr;
};

void TestFenceWidget::init()
{
    QVERIFY(qvtest::putOnDesktop(kFiles));
    m_store = std::make_unique<Store>(Store::defaultPath());
    m_i18n = std::make_unique<I18n>();
    auto journal = std::make_shared<QStringList>();
    m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(journal),
                                                std::make_unique<qvtest::RecordingDesktop>(journal), m_i18n.get());
    qvtest::listDesktopNow(*m_controller);
    ControllerProbe::setMetrics(*m_controller, 100, 90);
    m_controller->updateSignature(nullptr);
    m_controller->rebuildSurfaces();
    m_surface = m_controller->surfaceFor(QStringLiteral("A"));
    QVERIFY(m_surface);
}

void TestFenceWidget::cleanup()
{
    m_controller.reset();
    m_i18n.reset();
    m_store.reset();
    qvtest::clearDesktop();
}

FenceWidget* TestFenceWidget::makeFence(const QRect& rect, const QString& title)
{
    const QString id = m_controller->createFence(QStringLiteral("A"), rect, title);
    m_surface->relayout();
    FenceWidget* w = m_surface->fenceWidgetTable().value(id);
    if (w)
        w->syncFromModel();
    return w;
}

QImage TestFenceWidget::render(QWidget* w, const QColor& under)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(under);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void TestFenceWidget::frameAndTitleBand_data()
{
    QTest::addColumn<bool>("darken");
    QTest::addColumn<int>("bandAlpha");
    QTest::newRow("darkened title") << true << (33 + 15) * 255 / 100;
    QTest::newRow("plain title") << false << 33 * 255 / 100;
}

// Default look: black at 33 % over the surface, a rounded corner, the title
// band 15 % darker when asked, the title text in white.
void TestFenceWidget::frameAndTitleBand()
{
    QFETCH(bool, darken);
    QFETCH(int, bandAlpha);
    m_controller->changeSettings([darken](Settings& s) { s.darkenTitle = darken; });
    FenceWidget* w = makeFence(QRect(40, 40, 320, 220));
    QVERIFY(w);
    QVERIFY(w->isVisible());
    const QImage image = render(w);
    const int th = w->titleHeight();
    QCOMPARE(th, std::max(26, QFontMetrics(w->font()).height() + 12));
    QCOMPARE(image.pixelColor(160, th + 60), QColor(0, 0, 0, 33 * 255 / 100));
    // The band lies over the frame's fill.
    const int fill = 33 * 255 / 100;
    QVERIFY(qAbs(image.pixelColor(4, th / 2).alpha() - (fill + bandAlpha * (255 - fill) / 255)) <= 1);
    QCOMPARE(image.pixelColor(4, th / 2).rgb(), qRgb(0, 0, 0));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);  // outside the radius-8 corner
    QVERIFY(image.pixelColor(2, 2).alpha() < bandAlpha);
    // Over the opaque surface colour the fill darkens it by a third.
    const QImage over = render(w, QColor(43, 47, 54));
    QCOMPARE(over.pixelColor(160, th + 60).red(), qRound(43 * (1 - 84 / 255.0)));
    // The title text is white somewhere in the band's middle.
    bool white = false;
    for (int x = 100; x < 220 && !white; ++x)
        for (int y = 4; y < th - 4 && !white; ++y)
            white = image.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY(white);
}

void TestFenceWidget::frameAsSpecified_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("band");
    QTest::addColumn<bool>("outline");
    QTest::newRow("plain") << QSize(320, 220) << true << true;
    QTest::newRow("tall: the middle in strips") << QSize(200, 700) << true << true;
    QTest::newRow("narrow and low") << QSize(21, 60) << true << true;
    QTest::newRow("no title band") << QSize(180, 90) << false << true;
    QTest::newRow("no outline") << QSize(180, 90) << true << false;
}

// The frame, band and border of a fence, as the frame's drawing gives them
// at that size, pixel for pixel (the title's text aside).
void TestFenceWidget::frameAsSpecified()
{
    QFETCH(QSize, size);
    QFETCH(bool, band);
    QFETCH(bool, outline);
    m_controller->changeSettings([band, outline](Settings& s) {
        s.titleMode = band ? TitleMode::Always : TitleMode::Hidden;
        s.darkenTitle = false;
        s.look.outline = outline;
    });
    // Away from the loose icons, so that it holds none.
    FenceWidget* w = makeFence(QRect(600, 10, 320, 220));
    QVERIFY(w);
    QVERIFY(w->fenceBody()->visibleItems().isEmpty());
    // Stored as it is, as a detached tab can be.
    m_controller->setFenceGeometry(w->fenceId(), QStringLiteral("A"), QRect(QPoint(600, 10), size));
    w->syncFromModel();
    QCOMPARE(w->size(), size);
    const int th = w->titleHeight();
    QCOMPARE(th != 0, band);

    QImage expected(size, QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    QPainter p(&expected);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 8, 8);
    p.fillPath(frame, QColor(0, 0, 0, 33 * 255 / 100));
    if (band) {
        QPainterPath bandRect;
        bandRect.addRect(QRectF(0.5, 0.5, size.width() - 1, std::min(th, size.height() - 1)));
        p.fillPath(frame.intersected(bandRect), QColor(0, 0, 0, 33 * 255 / 100));
    }
    if (outline) {
        p.setPen(QPen(QColor(255, 255, 255, 30), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(frame);
    }
    p.end();

    const QImage image = render(w);
    // Everything but where the title's text may lie.
    const QRect text(10, 3, size.width() - 20, th - 6);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (text.contains(x, y))
                continue;
            const QRgb a = image.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            const int off = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            if (off > 1)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3, drawn %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(a, 8, 16, QLatin1Char('0'))
                                     .arg(b, 8, 16, QLatin1Char('0'))));
        }
    }
}

void TestFenceWidget::lockedFence()
{
    FenceWidget* w = makeFence(QRect(40, 40, 320, 220));
    QVERIFY(w);
    QCOMPARE(w->fenceBody()->geometry(), QRect(6, w->titleHeight(), 308, 220 - w->titleHeight() - 6));
    m_controller->updateFence(w->fenceId(), [](Fence& f) { f.locked = true; });
    w->syncFromModel();
    QCOMPARE(w->fenceBody()->geometry(), QRect(0, w->titleHeight(), 320, 220 - w->titleHeight()));
    QVERIFY(!w->titleGrabbableAt(QPoint(100, 45)));
    // The lock mark when the theme has one.
    if (QIcon::hasThemeIcon(QStringLiteral("object-locked"))) {
        const QImage image = render(w);
        const QRect mark(8, w->titleHeight() / 2 - 7, 14, 14);
        bool drawn = false;
        for (int x = mark.left(); x <= mark.right(); ++x)
            for (int y = mark.top(); y <= mark.bottom(); ++y)
                drawn = drawn || image.pixelColor(x, y).alpha() > 200;
        QVERIFY(drawn);
    }
}

void TestFenceWidget::storedRectangleOutsideTheScreen_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::newRow("right of the screen") << QRect(5000, 100, 300, 200);
    QTest::newRow("above and left") << QRect(-900, -700, 300, 200);
    QTest::newRow("no size") << QRect(100, 100, 0, 0);
    QTest::newRow("larger than the screen") << QRect(-10, -10, 9000, 9000);
}

// Never invisible: inside the surface and at least the minimum size.
void TestFenceWidget::storedRectangleOutsideTheScreen()
{
    QFETCH(QRect, stored);
    FenceWidget* w = makeFence(QRect(40, 40, 320, 220));
    QVERIFY(w);
    m_controller->layout().fences[w->fenceId()].rect = stored;
    w->syncFromModel();
    QCOMPARE(w->storedRect(), stored);
    QVERIFY(m_surface->rect().contains(w->geometry()));
    QVERIFY(w->width() >= std::min(w->minimumFenceSize().width(), m_surface->width()));
    QVERIFY(w->height() >= std::min(w->minimumFenceSize().height(), m_surface->height()));
    QVERIFY(w->isVisible());
}

// A tab detached at 100 x 300 keeps that size (the controller re-places it
// so): the widget draws it so, not at the minimum width.
void TestFenceWidget::narrowStoredRectangleIsDrawnAsStored()
{
    FenceWidget* w = makeFence(QRect(40, 40, 320, 220));
    QVERIFY(w);
    QVERIFY(w->minimumFenceSize().width() > 100);
    const QRect narrow(200, 100, 100, 300);
    m_controller->setFenceGeometry(w->fenceId(), QStringLiteral("A"), narrow);
    w->syncFromModel();
    QCOMPARE(w->geometry(), narrow);
    QCOMPARE(w->storedRect(), narrow);
}

// A roll under way when the model changes stops where the sync put the
// widget: it does not go on resizing it to the height it started for.
void TestFenceWidget::syncStopsARunningRoll()
{
    FenceWidget* w = makeFence(QRect(40, 40, 320, 220));
    QVERIFY(w);
    m_controller->updateFence(w->fenceId(), [](Fence& f) { f.rolledUp = true; });
    w->syncFromModel();
    QCOMPARE(w->height(), w->titleHeight());
    w->setTemporarilyOpen(true);
    QVariantAnimation* roll = nullptr;
    for (QVariantAnimation* a : w->findChildren<QVariantAnimation*>())
        if (a->duration() == 160)
            roll = a;
    QVERIFY(roll);
    QCOMPARE(roll->state(), QAbstractAnimation::Running);
    m_controller->setFenceGeometry(w->fenceId(), QStringLiteral("A"), QRect(40, 40, 320, 400));
    w->syncFromModel();
    QCOMPARE(roll->state(), QAbstractAnimation::Stopped);
    QCOMPARE(w->height(), 400);
}

void TestFenceWidget::segmentedTabs()
{
    m_controller->changeSettings([](Settings& s) { s.tabStyle = TabStyle::Segmented; });
    FenceWidget* w = makeFence(QRect(40, 40, 312, 220), QStringLiteral("Uno"));
    const QString two = m_controller->createFence(QStringLiteral("A"), QRect(400, 40, 300, 200), QStringLiteral("Dos"));
    const QString three =
        m_controller->createFence(QStringLiteral("A"), QRect(400, 300, 300, 200), QStringLiteral("Tres"));
    QVERIFY(w);
    QVERIFY(w->tabRectList().isEmpty());
    QVERIFY(w->tabAt(QPoint(20, 10)).isEmpty());
    QVERIFY(m_controller->stackFence(two, w->fenceId()));
    QVERIFY(m_controller->stackFence(three, w->fenceId()));
    m_surface->relayout();
    w->computeTabRects();
    const auto& tabs = w->tabRectList();
    QCOMPARE(tabs.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(tabs.at(i).second, QRect(6 + 96 * i, 4, 96, w->titleHeight() - 6));
    QCOMPARE(w->tabAt(QPoint(110, 10)), two);
}

// Five long titles on a narrow fence share the width equally.
void TestFenceWidget::tabsThatDoNotFit()
{
    const QString longTitle(60, QLatin1Char('M'));
    FenceWidget* w = makeFence(QRect(40, 40, 300, 220), longTitle);
    QVERIFY(w);
    for (int i = 0; i < 4; ++i) {
        const QString id = m_controller->createFence(QStringLiteral("A"), QRect(400, 40 + 60 * i, 200, 50), longTitle);
        QVERIFY(m_controller->stackFence(id, w->fenceId()));
    }
    m_surface->relayout();
    w->computeTabRects();
    QCOMPARE(w->tabRectList().size(), 5);
    const int width = std::max(28, 288 / 5 - 4);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(w->tabRectList().at(i).second, QRect(6 + (width + 4) * i, 4, width, w->titleHeight() - 6));
}

void TestFenceWidget::underlineColour_data()
{
    QTest::addColumn<QColor>("titleBackground");
    QTest::addColumn<QColor>("bar");
    QTest::newRow("dark title: a white bar") << QColor(20, 20, 40) << QColor(Qt::white);
    QTest::newRow("light title: its own colour") << QColor(200, 120, 40) << QColor(200, 120, 40);
}

void TestFenceWidget::underlineColour()
{
    QFETCH(QColor, titleBackground);
    QFETCH(QColor, bar);
    m_controller->changeSettings([](Settings& s) { s.tabStyle = TabStyle::Underline; });
    FenceWidget* w = makeFence(QRect(40, 40, 312, 220), QStringLiteral("Uno"));
    const QString two = m_controller->createFence(QStringLiteral("A"), QRect(400, 40, 300, 200), QStringLiteral("Dos"));
    QVERIFY(w);
    QVERIFY(m_controller->stackFence(two, w->fenceId()));
    m_controller->updateFence(w->fenceId(), [titleBackground](Fence& f) { f.look.titleBackground = titleBackground; });
    m_controller->updateFence(two, [](Fence& f) { f.look.titleBackground = QColor(200, 120, 40); });
    m_controller->setActiveTab(w->fenceId(), w->fenceId());
    m_surface->relayout();
    const QImage image = render(w);
    w->computeTabRects();
    const QRect active = w->tabRectList().at(0).second;
    const QRect inactive = w->tabRectList().at(1).second;
    QCOMPARE(image.pixelColor(active.left() + 8, active.bottom() - 1), bar);
    // Inactive tabs get no bar without tabColorsInactive.
    QVERIFY(image.pixelColor(inactive.left() + 8, inactive.bottom() - 1) != QColor(200, 120, 40));
}

void TestFenceWidget::portalBar()
{
    const QString dir = QDir::homePath() + QStringLiteral("/carpeta");
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/a/b")));
    const QString id = m_controller->createPortal(QStringLiteral("A"), QRect(40, 40, 400, 220), dir);
    m_surface->relayout();
    FenceWidget* w = m_surface->fenceWidgetTable().value(id);
    QVERIFY(w);
    QCOMPARE(w->portalBarHeight(), 24);
    QCOMPARE(w->fenceBody()->y(), w->titleHeight() + 24);
    render(w);
    QVERIFY(w->crumbList().isEmpty());  // at its own folder: nothing to go back to
    m_controller->portalSetSub(id, QStringLiteral("a/b"));
    m_surface->relayout();
    const QImage image = render(w);
    const auto& crumbs = w->crumbList();
    QCOMPARE(crumbs.size(), 3);
    QCOMPARE(crumbs.at(0).first, QStringLiteral("a"));  // the arrow
    QCOMPARE(crumbs.at(0).second, QRect(6, w->titleHeight() + 3, 18, 18));
    QCOMPARE(crumbs.at(1).first, QString());             // the portal's folder
    QCOMPARE(crumbs.at(1).second.left(), 29);
    QCOMPARE(crumbs.at(2).first, QStringLiteral("a"));
    // The bar darkens the fill below the title.
    const QColor barPixel = image.pixelColor(w->width() - 20, w->titleHeight() + 12);
    QVERIFY(barPixel.alpha() > 33 * 255 / 100);
    QDir(dir).removeRecursively();
}

// Rows of three 100-px cells, a separator after a part-filled row and two in
// a row, 24 px apart.
void TestFenceWidget::layoutWithSeparators()
{
    FenceWidget* w = makeFence(QRect(40, 40, 336, 600));
    QVERIFY(w);
    m_controller->updateFence(w->fenceId(), [](Fence& f) {
        f.entries = {separator(QStringLiteral("Arriba")), file(QStringLiteral("a.txt")), file(QStringLiteral("b.txt")),
                     file(QStringLiteral("c.txt")), file(QStringLiteral("d.txt")), separator(QStringLiteral("Uno")),
                     separator(QStringLiteral("Dos")), file(QStringLiteral("e.txt"))};
    });
    FenceBody* body = w->fenceBody();
    QCOMPARE(body->width(), 324);
    const CellMetrics m = body->viewMetrics();
    const int columns = 312 / m.cellWidth;
    QVERIFY(columns >= 2 && columns < 4);
    const int left = (312 - columns * m.cellWidth) / 2 + 6;
    const auto& laid = body->layoutSlots();
    QCOMPARE(laid.size(), 8);
    QCOMPARE(laid.at(0).rect, QRect(QPoint(6, 6), QPoint(324 - 7, 29)));
    QCOMPARE(laid.at(1).rect, QRect(left, 30, m.cellWidth, m.cellHeight));
    QCOMPARE(laid.at(2).rect, QRect(left + m.cellWidth, 30, m.cellWidth, m.cellHeight));
    // Rows of `columns`; the separator after the part-filled row starts below it.
    const int rows = (4 + columns - 1) / columns;
    QCOMPARE(laid.at(4).rect.topLeft(), QPoint(left + (3 % columns) * m.cellWidth, 30 + (3 / columns) * m.cellHeight));
    const int sepTop = 30 + rows * m.cellHeight;
    QCOMPARE(laid.at(5).rect.top(), sepTop);
    QCOMPARE(laid.at(6).rect.top(), sepTop + 24);
    QCOMPARE(laid.at(7).rect, QRect(left, sepTop + 48, m.cellWidth, m.cellHeight));
    QCOMPARE(body->contentHeight(), sepTop + 48 + m.cellHeight + 6);
    QCOMPARE(body->visibleItems(), (QList<QString>{"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}));
    QVERIFY(body->itemRect(QStringLiteral("Uno")).isNull());
    // Empty: 12 px of margins.
    m_controller->updateFence(w->fenceId(), [](Fence& f) { f.entries.clear(); });
    QCOMPARE(body->contentHeight(), 12);
}

void TestFenceWidget::manualOrderSkipsMissingFiles()
{
    FenceWidget* w = makeFence(QRect(40, 40, 336, 400));
    QVERIFY(w);
    m_controller->updateFence(w->fenceId(), [](Fence& f) {
        f.entries = {file(QStringLiteral("a.txt")), file(QStringLiteral("gone.txt")), file(QStringLiteral("b.txt"))};
    });
    const auto& laid = w->fenceBody()->layoutSlots();
    QCOMPARE(laid.size(), 2);
    QCOMPARE(laid.at(1).name, QStringLiteral("b.txt"));
    QCOMPARE(laid.at(1).index, 2);
    // No gap where gone.txt was.
    QCOMPARE(laid.at(1).rect.left(), laid.at(0).rect.left() + w->fenceBody()->viewMetrics().cellWidth);
}

void TestFenceWidget::sortModes()
{
    FenceWidget* w = makeFence(QRect(40, 40, 336, 400));
    QVERIFY(w);
    m_controller->updateFence(w->fenceId(), [](Fence& f) {
        f.entries = {file(QStringLiteral("c.txt")), file(QStringLiteral("a.txt")), file(QStringLiteral("b.txt"))};
    });
    FenceBody* body = w->fenceBody();
    QCOMPARE(body->visibleItems(), (QList<QString>{"c.txt", "a.txt", "b.txt"}));
    QVERIFY(body->manualOrder());
    m_controller->updateFence(w->fenceId(), [](Fence& f) { f.sort = SortMode::Name; });
    QVERIFY(!body->manualOrder());
    QCOMPARE(body->visibleItems(), (QList<QString>{"a.txt", "b.txt", "c.txt"}));
    QCOMPARE(body->layoutSlots().at(0).index, 1);  // still the stored position
}

// A fence that shows its own items (a wormhole's list here; a folder
// portal's listing takes the same road) takes one more item of 50,000, or
// gives one up, without sorting, moving or placing the others again; the reports
// that come in one pass of the event loop are laid out once.
void TestFenceWidget::oneItemComesAndGoesAmongMany()
{
    FenceWidget* w = makeFence(QRect(40, 40, 420, 400), QStringLiteral("Grande"));
    QVERIFY(w);
    FenceBody* body = w->fenceBody();
    const QString id = w->fenceId();
    // Not committed: the wormhole service scans nothing meanwhile.
    m_store->doc().fence(id)->wormhole.enabled = true;
    m_store->doc().fence(id)->sort = SortMode::Name;
    DesktopFolder* source = m_controller->sourceFor(id);
    QCOMPARE(source->kind(), DesktopFolder::List);
    const QDateTime when = QDateTime::currentDateTime();
    QList<ListedFile> files;
    constexpr int kMany = 50000;
    for (int i = 0; i < kMany; ++i)
        files.append({QStringLiteral("d/archivo %1.txt").arg(i, 5, 10, QLatin1Char('0')), when, 10});
    source->setList(files);
    QTRY_COMPARE_WITH_TIMEOUT(body->visibleItems().size(), kMany, qvtest::scaled(20000));

    const QString first = QStringLiteral("d/a nuevo.txt");  // sorts before every other
    const QString second = QStringLiteral("d/archivo 00000.txt");
    const QRect firstCell = body->itemRect(second);
    for (bool adding : {true, false}) {
        const quint64 sorted = testing::keysSorted();
        const quint64 lookedAt = testing::keysLookedAt();
        const quint64 moved = testing::entriesMoved();
        const qint64 made = body->slotsMade();
        const qint64 indexed = body->slotsIndexed();
        const qint64 placed = body->cellsPlaced();
        if (adding)
            files.prepend({first, when, 10});
        else
            files.removeFirst();
        source->setList(files);
        QTRY_COMPARE_WITH_TIMEOUT(body->visibleItems().size(), adding ? kMany + 1 : kMany, qvtest::scaled(10000));
        QCOMPARE(body->visibleItems().first(), adding ? first : second);
        QCOMPARE(body->itemRect(adding ? first : second), firstCell);
        // The 50,000 behind it neither moved one by one in the kept order
        // nor placed again: their cells follow from their places.
        QVERIFY2(testing::entriesMoved() - moved <= 16,
                 qPrintable(QStringLiteral("%1 entries moved").arg(testing::entriesMoved() - moved)));
        QVERIFY2(body->cellsPlaced() - placed <= 100,
                 qPrintable(QStringLiteral("%1 cells placed").arg(body->cellsPlaced() - placed)));
        // Asked for whole, the cells written into the slots are those found
        // one by one.
        const QList<FenceBody::Slot>& laid = body->layoutSlots();
        QCOMPARE(body->itemRect(body->visibleItems().last()), laid.constLast().rect.translated(0, -body->scroll()));
        QCOMPARE(laid.at(kMany / 2).rect, body->slotRect(kMany / 2));
        QCOMPARE(laid.at(kMany / 2).rect.translated(0, -body->scroll()), body->itemRect(laid.at(kMany / 2).name));
        QVERIFY2(testing::keysSorted() - sorted <= 1,
                 qPrintable(QStringLiteral("%1 keys sorted").arg(testing::keysSorted() - sorted)));
        QVERIFY2(body->slotsMade() - made <= 1, qPrintable(QStringLiteral("%1 slots made").arg(body->slotsMade() - made)));
        // Its place among the kept keys and the slots found by halving, not
        // by a walk of the 50,000.
        QVERIFY2(testing::keysLookedAt() - lookedAt <= 100,
                 qPrintable(QStringLiteral("%1 keys looked at").arg(testing::keysLookedAt() - lookedAt)));
        QVERIFY2(body->slotsIndexed() - indexed <= 1,
                 qPrintable(QStringLiteral("%1 slots indexed").arg(body->slotsIndexed() - indexed)));
    }

    // A paint or a click looks at the cells on screen, not at every item:
    // exactly those whose cells meet the area, in the order shown.
    const QRect area(0, body->height() / 3, body->width(), body->height() / 3);
    QStringList meeting;
    for (const QString& name : body->visibleItems()) {
        if (body->itemRect(name).intersects(area))
            meeting << name;
    }
    QVERIFY(!meeting.isEmpty());
    QCOMPARE(body->itemsIn(area), meeting);
    body->setScroll(body->contentHeight() / 2);
    meeting.clear();
    for (const QString& name : body->visibleItems()) {
        if (body->itemRect(name).intersects(area))
            meeting << name;
    }
    QVERIFY(!meeting.isEmpty());
    QCOMPARE(body->itemsIn(area), meeting);

    // Three reports in one pass of the event loop: one layout.
    const qint64 layouts = body->relayouts();
    for (int i = 0; i < 3; ++i) {
        files.append({QStringLiteral("d/zeta %1.txt").arg(i), when, 10});
        source->setList(files);
    }
    QTRY_COMPARE_WITH_TIMEOUT(body->visibleItems().size(), kMany + 3, qvtest::scaled(10000));
    QCOMPARE(body->visibleItems().last(), QStringLiteral("d/zeta 2.txt"));
    QCOMPARE(body->relayouts() - layouts, 1);
}

// A desktop file that changes lays out and repaints the fence that shows it,
// not every fence (the first listing of 10,000 files laid out 500 fences
// for each of its batches).
void TestFenceWidget::changedItemLaysOutItsFenceOnly()
{
    FenceWidget* one = makeFence(QRect(40, 40, 336, 300), QStringLiteral("Uno"));
    FenceWidget* two = makeFence(QRect(400, 40, 336, 300), QStringLiteral("Dos"));
    QVERIFY(one && two);
    m_controller->updateFence(one->fenceId(), [](Fence& f) { f.entries = {file(QStringLiteral("a.txt")), file(QStringLiteral("b.txt"))}; });
    m_controller->updateFence(two->fenceId(), [](Fence& f) {
        f.entries = {file(QStringLiteral("c.txt")), file(QStringLiteral("d.txt"))};
        f.sort = SortMode::Size;
    });
    QCOMPARE(two->fenceBody()->visibleItems(), (QList<QString>{"c.txt", "d.txt"}));
    const qint64 layoutsOne = one->fenceBody()->relayouts();
    const qint64 layoutsTwo = two->fenceBody()->relayouts();

    // Largest first.
    for (const QString& name : {QStringLiteral("a.txt"), QStringLiteral("d.txt")}) {
        QFile f(qvtest::desktopDir() + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("larger") == 6);
    }
    qvtest::listDesktopNow(*m_controller);
    QTRY_COMPARE(two->fenceBody()->visibleItems(), (QList<QString>{"d.txt", "c.txt"}));
    QCOMPARE(two->fenceBody()->relayouts() - layoutsTwo, 1);
    QCOMPARE(one->fenceBody()->relayouts() - layoutsOne, 1);

    // Only c.txt: the other fence stays as it is.
    {
        QFile f(qvtest::desktopDir() + QStringLiteral("/c.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("largest") == 7);
    }
    qvtest::listDesktopNow(*m_controller);
    QTRY_COMPARE(two->fenceBody()->visibleItems(), (QList<QString>{"c.txt", "d.txt"}));
    QCOMPARE(two->fenceBody()->relayouts() - layoutsTwo, 2);
    QCOMPARE(one->fenceBody()->relayouts() - layoutsOne, 1);
}

// A paint of the desktop under a fence (a fence repainted shows what lies
// under it) looks at the loose icons whose cells it meets, not at every
// item of the desktop, which with 10,000 fenced files was most of the start.
void TestFenceWidget::desktopPaintLooksAtTheCellsItMeets()
{
    FenceWidget* w = makeFence(QRect(700, 300, 336, 300));
    QVERIFY(w);
    m_controller->updateFence(w->fenceId(), [](Fence& f) { f.entries = {file(QStringLiteral("d.txt")), file(QStringLiteral("e.txt"))}; });
    const QStringList loose = m_controller->looseItemsOn(QStringLiteral("A"));
    for (const QString& name : {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")})
        QVERIFY2(loose.contains(name), qPrintable(name));
    QVERIFY(!loose.contains(QStringLiteral("d.txt")) && !loose.contains(QStringLiteral("e.txt")));
    QCOMPARE(m_surface->itemsIn(m_surface->rect()), loose);
    QStringList meeting;
    for (const QString& name : loose) {
        if (m_surface->itemRect(name).intersects(w->geometry()))
            meeting << name;
    }
    QCOMPARE(m_surface->itemsIn(w->geometry()), meeting);
    const QRect cell = m_surface->itemRect(QStringLiteral("b.txt"));
    QVERIFY(!cell.isNull());
    QCOMPARE(m_surface->itemsIn(cell), QStringList{QStringLiteral("b.txt")});
    QCOMPARE(m_surface->itemAt(cell.center()), QStringLiteral("b.txt"));
    // A cell the fenced d.txt may have kept shows it no more.
    const QRect kept = m_surface->itemRect(QStringLiteral("d.txt"));
    if (!kept.isNull())
        QVERIFY(!m_surface->itemsIn(kept).contains(QStringLiteral("d.txt")));
}

void TestFenceWidget::insertionMarkers_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<int>("dropIndex");
    QTest::addColumn<int>("form");  // 0 vertical before a cell, 1 over a separator, 2 after the last cell
    QTest::newRow("icon mode: before b") << false << 2 << 0;
    QTest::newRow("icon mode: before the separator") << false << 0 << 1;
    QTest::newRow("icon mode: append") << false << 3 << 2;
    QTest::newRow("list: before b") << true << 2 << 1;
    QTest::newRow("list: append") << true << 3 << 3;
}

// The three forms: a vertical bar before a cell, a horizontal line over a
// separator, and a bar after the last cell to append.
void TestFenceWidget::insertionMarkers()
{
    QFETCH(bool, list);
    QFETCH(int, dropIndex);
    QFETCH(int, form);
    FenceWidget* w = makeFence(QRect(40, 40, 336, 400));
    QVERIFY(w);
    m_controller->updateFence(w->fenceId(), [list](Fence& f) {
        f.listView = list;
        f.entries = {separator(QStringLiteral("S")), file(QStringLiteral("a.txt")), file(QStringLiteral("b.txt"))};
    });
    FenceBody* body = w->fenceBody();
    const auto& laid = body->layoutSlots();
    QCOMPARE(laid.size(), 3);
    const QRect b = laid.at(2).rect;
    QCOMPARE(body->insertIndexAt(QPoint(b.left() + 2, b.top() + 10)), 2);
    QCOMPARE(body->insertIndexAt(QPoint(b.right() - 2, b.top() + 10)), list ? 3 : 3);
    QCOMPARE(body->insertIndexAt(QPoint(b.left() + 2, b.bottom() + 20)), 3);
    QCOMPARE(body->insertIndexAt(QPoint(20, 8)), 0);
    const QRect target = form == 1 && dropIndex == 0 ? laid.at(0).rect : b;
    QLine marker;
    switch (form) {
    case 0:
        marker = QLine(target.left(), target.top() + 4, target.left(), target.bottom() - 4);
        break;
    case 1:
        marker = QLine(target.left(), target.top(), target.right(), target.top());
        break;
    case 2:
        marker = QLine(b.right() + 2, b.top() + 4, b.right() + 2, b.bottom() - 4);
        break;
    default:
        marker = QLine(b.left(), b.bottom() + 1, b.right(), b.bottom() + 1);
        break;
    }
    body->setDropIndex(dropIndex);
    QImage image(body->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    body->render(&image);
    const QColor highlight = body->palette().color(QPalette::Highlight);
    const QPoint mid = (marker.p1() + marker.p2()) / 2;
    QCOMPARE(image.pixelColor(mid).rgb(), highlight.rgb());
    QCOMPARE(image.pixelColor(marker.p1()).rgb(), highlight.rgb());
}

// scrolled comes on a clamp, a wheel turn and ensure-visible, not on a tab
// switch.
void TestFenceWidget::scrolledSignal()
{
    FenceWidget* w = makeFence(QRect(40, 40, 336, 200));
    const QString tab = m_controller->createFence(QStringLiteral("A"), QRect(400, 40, 300, 200), QStringLiteral("Dos"));
    QVERIFY(w);
    m_controller->updateFence(w->fenceId(), [](Fence& f) {
        for (const QString& name : kFiles)
            f.entries << file(name) << separator(QStringLiteral("-"));
    });
    FenceBody* body = w->fenceBody();
    QVERIFY(body->contentHeight() > body->height());
    QVERIFY(w->verticalBar()->isVisible());
    QSignalSpy spy(body, &FenceBody::scrolled);
    wheel(body, -120);
    QCOMPARE(spy.size(), 1);
    const int step = body->viewMetrics().cellHeight < 50 ? 24 : body->viewMetrics().cellHeight / 2;
    QCOMPARE(body->scroll(), step);
    QCOMPARE(w->verticalBar()->value(), body->scroll());
    body->ensureItemVisible(QStringLiteral("e.txt"));
    QCOMPARE(spy.size(), 2);
    QCOMPARE(body->scroll(), body->itemRect(QStringLiteral("e.txt")).bottom() + body->scroll() + 6 - body->height());
    // Removing entries pulls the offset back.
    m_controller->updateFence(w->fenceId(), [](Fence& f) { f.entries.resize(2); });
    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy.last().at(0).toInt(), 0);
    QCOMPARE(body->scroll(), 0);
    m_controller->updateFence(w->fenceId(), [](Fence& f) {
        for (const QString& name : kFiles)
            f.entries << file(name) << separator(QStringLiteral("-"));
    });
    body->setScroll(50);
    spy.clear();
    QVERIFY(m_controller->stackFence(tab, w->fenceId()));
    m_controller->setActiveTab(w->fenceId(), tab);
    m_surface->relayout();
    QCOMPARE(body->fenceId(), tab);
    QCOMPARE(body->scroll(), 0);
    QCOMPARE(spy.size(), 0);
}

// Touchpads send small steps: they add up to whole notches.
void TestFenceWidget::touchpadWheelScrolls()
{
    FenceWidget* w = makeFence(QRect(40, 40, 336, 200));
    QVERIFY(w);
    m_controller->updateFence(w->fenceId(), [](Fence& f) {
        for (const QString& name : kFiles)
            f.entries << file(name) << separator(QStringLiteral("-"));
    });
    FenceBody* body = w->fenceBody();
    wheel(body, -40);
    wheel(body, -40);
    QCOMPARE(body->scroll(), 0);
    wheel(body, -40);
    const int step = body->viewMetrics().cellHeight < 50 ? 24 : body->viewMetrics().cellHeight / 2;
    QCOMPARE(body->scroll(), step);
    wheel(body, -60);
    QCOMPARE(body->scroll(), step);
    wheel(body, 60);  // back the other way: the rest cancels out
    wheel(body, 120);
    QCOMPARE(body->scroll(), 0);
}

void TestFenceWidget::templateSizes_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("locked") << int(Document::Locked);
    QTest::newRow("flexible") << int(Document::Flexible);
    QTest::newRow("free") << int(Document::Free);
}

// A new fence under each template: the size it was made with, a title band
// by the template's title mode, and the minimum size from the cell.
void TestFenceWidget::templateSizes()
{
    QFETCH(int, which);
    m_controller->applyTemplate(Document::Template(which));
    FenceWidget* w = makeFence(QRect(40, 40, 320, 220));
    QVERIFY(w);
    QCOMPARE(w->size(), QSize(320, 220));
    const Settings& s = m_controller->document().settings;
    const int th = s.titleMode == TitleMode::Hidden ? 0 : std::max(26, QFontMetrics(w->font()).height() + 12);
    QCOMPARE(w->titleHeight(), th);
    const CellMetrics m = w->fenceBody()->viewMetrics();
    QCOMPARE(w->minimumFenceSize(),
             QSize(std::max(120, m.cellWidth + 12), th + (m.cellHeight <= 81 ? 40 : m.cellHeight / 2)));
    QCOMPARE(w->closeButtonRect(), QRect(320 - 24, (th - 16) / 2, 16, 16));
}

int main(int argc, char* argv[])
{
    qvtest::TestHome home;
    if (!qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestFenceWidget tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_fencewidget.moc"
