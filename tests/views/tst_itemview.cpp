// The item view base: hit testing, the one selection across views, clicks,
// keys and hover, on a small view whose items sit at given rectangles.
#include "app/controller.h"
#include "app/i18n.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "desktop/thumbnails.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/modalboxes.h"
#include "tests/common/namedscreens.h"
#include "tests/common/testmain.h"
#include "views/desktopsurface.h"
#include "views/itemview.h"

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QPainter>
#include <QPaintEvent>
#include <QSignalSpy>

#include <algorithm>

using namespace qv;

namespace {

// Items of the desktop folder at fixed rectangles, with set opacities.
class GridView : public ItemView {
public:
    using ItemView::ItemView;
    // The order of put calls; itemAtTakesTheTopmost shows that a later item wins where two rects
    // overlap, and Home and End move to the first and last entry.
    QList<QString> visibleItems() const override { return order; }
    QRect itemRect(const QString& id) const override { return rects.value(id); }
    // Drops, drop targets and the empty-space menu are stubbed out, since none of these tests
    // checks them.
    void dropInternal(const QList<QString>&, const QString&, const QPoint&, const QPoint&) override {}
    DropTarget dropTargetAt(const QPoint&) const override { return DropTarget(); }
    void fillEmptyMenu(QMenu*, const QPoint&) override {}
    // Items without an entry are fully opaque; invisibleItems and selectAllAndEscape lower it per
    // id.
    double itemOpacity(const QString& id) const override { return opacity.value(id, 1.0); }

    // Appends to the visible order and sets the rect, so a repeated id would be listed twice.
    void put(const QString& id, const QRect& rect)
    {
        order << id;
        rects.insert(id, rect);
    }
    QList<QString> order;
    QHash<QString, QRect> rects;
    QHash<QString, double> opacity;
    QRegion painted;  // what paint events covered since last emptied

protected:
    // The region is recorded before painting, so tests see exactly what each paint event asked
    // for; paintItems gets the event's bounding rect.
    void paintEvent(QPaintEvent* event) override
    {
        painted += event->region();
        QPainter p(this);
        paintItems(p, event->rect());
    }
};

// Counts its paints.
class CountingSurface : public DesktopSurface {
public:
    using DesktopSurface::DesktopSurface;
    // Read by thumbnailsRepaint to show that a thumbnail answer does not repaint the surface.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        DesktopSurface::paintEvent(event);
    }
};

// init places these files on the desktop, and row() lays them out left to right: a at x 10 to 109,
// b at 110 to 209, c at 210 to 309, d at 310 to 409, all at y 10 to 99.
const QStringList kFiles{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"),
                         QStringLiteral("d.txt")};

// A pointer move with no button held, straight to the view.
void hoverAt(QWidget* view, const QPoint& pos)
{
    // Sent synchronously, so hoveredId can be read on the very next line.
    QMouseEvent move(QEvent::MouseMove, pos, view->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
}

// Turns a list into a set, so selections compare without regard to order.
QSet<QString> set(const QStringList& ids)
{
    return QSet<QString>(ids.begin(), ids.end());
}

}  // namespace

// init runs before each test and cleanup after it, so every test starts with four fresh files and
// a new controller and view.
class TestItemView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void itemAtTakesTheTopmost();
    void invisibleItems_data();
    void invisibleItems();
    void neighbour_data();
    void neighbour();
    void clickSelects();
    void ctrlTogglesOnPress();
    void pressOnASelectedItemKeepsTheSelection();
    void rubberBand();
    void oneSelectionAcrossViews();
    void arrows();
    void shiftAndCtrlArrows();
    void shiftDeleteDeletesInsteadOfCutting();
    void deleteAndF2NeedASelection();
    void selectAllAndEscape();
    void hover();
    void thumbnailsRepaint();

private:
    GridView* row(ItemView* parent = nullptr);
    // Declared in creation order; cleanup releases them in reverse.
    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<GridView> m_view;
};

void TestItemView::init()
{
    // The files must exist before the controller lists the desktop.
    QVERIFY(qvtest::putOnDesktop(kFiles));
    m_store = std::make_unique<Store>(Store::defaultPath());
    m_i18n = std::make_unique<I18n>();
    // The recording backend and recording desktop share one journal list.
    auto journal = std::make_shared<QStringList>();
    m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(journal),
                                                std::make_unique<qvtest::RecordingDesktop>(journal), m_i18n.get());
    // Lists the desktop at once, so the view's ids match desktop items before the first paint.
    qvtest::listDesktopNow(*m_controller);
    // a, b, c, d in a row of 100-pixel cells.
    m_view.reset(row());
    m_view->show();
    // The view must be exposed before clicks, keys and paint events are sent to it.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

GridView* TestItemView::row(ItemView*)
{
    auto* view = new GridView(m_controller.get(), nullptr);
    // 600 x 300 leaves the point 300,250 clear of every item, which the tests use for clicks on
    // empty space.
    view->resize(600, 300);
    for (int i = 0; i < kFiles.size(); ++i)
        view->put(kFiles.at(i), QRect(10 + 100 * i, 10, 100, 90));
    return view;
}

void TestItemView::cleanup()
{
    // Reverse of creation: the view was built on the controller, and the controller was given the
    // store and I18n.
    m_view.reset();
    m_controller.reset();
    m_i18n.reset();
    m_store.reset();
    qvtest::clearDesktop();
}

void TestItemView::itemAtTakesTheTopmost()
{
    GridView& v = *m_view;
    // b now spans x 50 to 149 over a's right half; 60,50 lies in both and b comes later in the
    // order, 20,50 lies only in a, and 5,5 lies in no item.
    v.rects[QStringLiteral("b.txt")] = QRect(50, 10, 100, 90);  // over a's right half
    QCOMPARE(v.itemAt(QPoint(60, 50)), QStringLiteral("b.txt"));
    QCOMPARE(v.itemAt(QPoint(20, 50)), QStringLiteral("a.txt"));
    QVERIFY(v.itemAt(QPoint(5, 5)).isEmpty());
}

void TestItemView::invisibleItems_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<bool>("reachable");
    // The threshold sits between 0.01, which still counts as invisible, and 0.011, which is
    // reachable.
    QTest::newRow("0.01: invisible") << 0.01 << false;
    QTest::newRow("0.011: visible") << 0.011 << true;
    QTest::newRow("0: invisible") << 0.0 << false;
}

// An invisible item takes no click, no hover, no keyboard focus and no
// Select All.
void TestItemView::invisibleItems()
{
    QFETCH(double, opacity);
    QFETCH(bool, reachable);
    GridView& v = *m_view;
    v.opacity[QStringLiteral("b.txt")] = opacity;
    // Inside b's unmoved rect at x 110 to 209.
    const QPoint onB(160, 50);
    QCOMPARE(v.itemAt(onB) == QStringLiteral("b.txt"), reachable);

    hoverAt(&v, onB);
    QCOMPARE(v.hoveredId() == QStringLiteral("b.txt"), reachable);
    QTest::mouseClick(&v, Qt::LeftButton, {}, onB);
    QCOMPARE(v.selectedIds().contains(QStringLiteral("b.txt")), reachable);

    // Clicking a at 60,50 makes it current; Right then lands on b, or on c when b cannot be
    // reached.
    v.setSelection({QStringLiteral("a.txt")});
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(60, 50));
    QTest::keyClick(&v, Qt::Key_Right);
    QCOMPARE(v.currentId(), reachable ? QStringLiteral("b.txt") : QStringLiteral("c.txt"));

    QTest::keyClick(&v, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(v.selectedIds().contains(QStringLiteral("b.txt")), reachable);
    // Select All takes four items, or three with b invisible.
    QCOMPARE(v.selectedIds().size(), reachable ? 4 : 3);
}

void TestItemView::neighbour_data()
{
    // The three rects go to b, c and d in that order; an empty QRect marks an item that plays no
    // part.
    QTest::addColumn<QList<QRect>>("others");  // b, c, d
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    const QRect a(10, 10, 100, 90);  // centre (59, 54)
    // b lies 100 to the right in line, c 200 to the right, d below: the nearest in line wins.
    QTest::newRow("right, nearest") << QList<QRect>{a.translated(100, 0), a.translated(200, 0), a.translated(0, 100)}
                                    << int(Qt::Key_Right) << "b.txt";
    // b moved only 2 pixels is not counted as lying to the right, so c at 300 wins.
    QTest::newRow("right, 2 pixels is too near")
        << QList<QRect>{a.translated(2, 0), a.translated(300, 0), a.translated(0, 100)} << int(Qt::Key_Right)
        << "c.txt";
    QTest::newRow("right, 3 pixels counts") << QList<QRect>{a.translated(3, 0), a.translated(300, 0), QRect()}
                                            << int(Qt::Key_Right) << "b.txt";
    // b: primary 100, cross 40 -> 220; c: primary 200, cross 0 -> 200.
    QTest::newRow("right, straight beats near and off-line")
        << QList<QRect>{a.translated(100, 40), a.translated(200, 0), QRect(-500, 0, 10, 10)} << int(Qt::Key_Right)
        << "c.txt";
    // b and c are both 100 to the right and 10 off the line on opposite sides, so their scores tie
    // and b, earlier in the order, wins.
    QTest::newRow("equal scores: earlier wins")
        << QList<QRect>{a.translated(100, 10), a.translated(100, -10), QRect(-500, 0, 10, 10)}
        << int(Qt::Key_Right) << "b.txt";
    // b lies to the right, c 100 below and d 200 below, so Down picks c.
    QTest::newRow("down") << QList<QRect>{a.translated(100, 0), a.translated(0, 100), a.translated(0, 200)}
                          << int(Qt::Key_Down) << "c.txt";
    // Nothing lies above a, so Up returns an empty id.
    QTest::newRow("up: none") << QList<QRect>{a.translated(100, 0), a.translated(0, 100), a.translated(0, 200)}
                              << int(Qt::Key_Up) << "";
    QTest::newRow("left") << QList<QRect>{a.translated(-100, 0), a.translated(-300, 0), a.translated(100, 0)}
                          << int(Qt::Key_Left) << "b.txt";
    // Page Down is not an arrow, so no neighbour is returned.
    QTest::newRow("another key") << QList<QRect>{a.translated(100, 0), QRect(), QRect()} << int(Qt::Key_PageDown)
                                 << "";
}

void TestItemView::neighbour()
{
    QFETCH(QList<QRect>, others);
    QFETCH(int, key);
    QFETCH(QString, expected);
    GridView& v = *m_view;
    // a keeps its rect and is the starting item.
    for (int i = 0; i < 3; ++i)
        v.rects[kFiles.at(i + 1)] = others.at(i);
    QCOMPARE(v.neighbour(QStringLiteral("a.txt"), key), expected);
}

void TestItemView::clickSelects()
{
    GridView& v = *m_view;
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(60, 50));
    QCOMPARE(v.selectedIds(), set({QStringLiteral("a.txt")}));
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(160, 50));
    QCOMPARE(v.selectedIds(), set({QStringLiteral("b.txt")}));
    // A Shift click selects no range and keeps the anchor.
    QTest::mouseClick(&v, Qt::LeftButton, Qt::ShiftModifier, QPoint(360, 50));
    QCOMPARE(v.selectedIds(), set({QStringLiteral("d.txt")}));
    // A click on empty space empties it.
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(300, 250));
    QVERIFY(v.selectedIds().isEmpty());
}

void TestItemView::ctrlTogglesOnPress()
{
    GridView& v = *m_view;
    // The Ctrl press toggles a out of the selection before any release.
    v.setSelection(set({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    QTest::mousePress(&v, Qt::LeftButton, Qt::ControlModifier, QPoint(60, 50));
    QCOMPARE(v.selectedIds(), set({QStringLiteral("b.txt")}));
    QTest::mouseRelease(&v, Qt::LeftButton, Qt::ControlModifier, QPoint(60, 50));
    QCOMPARE(v.selectedIds(), set({QStringLiteral("b.txt")}));
    // A Ctrl press on c at 260,50 adds it to b.
    QTest::mousePress(&v, Qt::LeftButton, Qt::ControlModifier, QPoint(260, 50));
    QCOMPARE(v.selectedIds(), set({QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
    QTest::mouseRelease(&v, Qt::LeftButton, Qt::ControlModifier, QPoint(260, 50));
}

void TestItemView::pressOnASelectedItemKeepsTheSelection()
{
    GridView& v = *m_view;
    const QSet<QString> three = set({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
    v.setSelection(three);
    // A plain press on b, already part of a three-item selection, keeps all three; only the
    // release narrows the selection to b.
    QTest::mousePress(&v, Qt::LeftButton, {}, QPoint(160, 50));
    QCOMPARE(v.selectedIds(), three);
    QTest::mouseRelease(&v, Qt::LeftButton, {}, QPoint(160, 50));
    QCOMPARE(v.selectedIds(), set({QStringLiteral("b.txt")}));
}

void TestItemView::rubberBand()
{
    GridView& v = *m_view;
    // The Ctrl band from 50,200 to 150,60 spans x 50 to 150 and y 60 to 200, meeting a and b,
    // which are added to the earlier d.
    v.setSelection({QStringLiteral("d.txt")});
    QTest::mousePress(&v, Qt::LeftButton, Qt::ControlModifier, QPoint(50, 200));
    QTest::mouseMove(&v, QPoint(150, 60));
    QCOMPARE(v.selectedIds(), set({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("d.txt")}));
    QTest::mouseRelease(&v, Qt::LeftButton, Qt::ControlModifier, QPoint(150, 60));
    // A plain band from x 250 to 270 meets only c and replaces the selection.
    QTest::mousePress(&v, Qt::LeftButton, {}, QPoint(250, 200));
    QTest::mouseMove(&v, QPoint(270, 60));
    QCOMPARE(v.selectedIds(), set({QStringLiteral("c.txt")}));
    QTest::mouseRelease(&v, Qt::LeftButton, {}, QPoint(270, 60));
}

void TestItemView::oneSelectionAcrossViews()
{
    // A second view on the same controller.
    std::unique_ptr<GridView> other(row());
    other->show();
    QVERIFY(QTest::qWaitForWindowExposed(other.get()));
    // Counts each clearSelections broadcast from the controller.
    QSignalSpy spy(m_controller.get(), &Controller::clearSelections);
    other->setSelection({QStringLiteral("c.txt")});
    QCOMPARE(spy.count(), 1);
    // Selecting a in one view empties the other view.
    m_view->setSelection({QStringLiteral("a.txt")});
    QVERIFY(other->selectedIds().isEmpty());
    QCOMPARE(m_view->selectedIds(), set({QStringLiteral("a.txt")}));
    // The same selection again tells nobody.
    m_view->setSelection({QStringLiteral("a.txt")});
    // Only the first two setSelection calls were broadcast.
    QCOMPARE(spy.count(), 2);
    // A press on empty space in one view empties the others even when it
    // had nothing selected.
    QTest::mouseClick(other.get(), Qt::LeftButton, {}, QPoint(300, 250));
    // The click on empty space in the other view also emptied this one.
    QVERIFY(m_view->selectedIds().isEmpty());
    // clearSelection alone tells nobody.
    other->setSelection({QStringLiteral("b.txt")});
    // Baseline taken after the previous setSelection, which may itself broadcast.
    const int before = int(spy.count());
    other->clearSelection();
    QCOMPARE(spy.count(), before);
}

void TestItemView::arrows()
{
    GridView& v = *m_view;
    // The first arrow only selects the first item.
    QTest::keyClick(&v, Qt::Key_Right);
    // With nothing current, the first Right picks a.
    QCOMPARE(v.selectedIds(), set({QStringLiteral("a.txt")}));
    QCOMPARE(v.currentId(), QStringLiteral("a.txt"));
    QTest::keyClick(&v, Qt::Key_Right);
    QCOMPARE(v.selectedIds(), set({QStringLiteral("b.txt")}));
    // End goes to the last visible item, d, and Home to the first, a.
    QTest::keyClick(&v, Qt::Key_End);
    QCOMPARE(v.selectedIds(), set({QStringLiteral("d.txt")}));
    QTest::keyClick(&v, Qt::Key_Home);
    QCOMPARE(v.selectedIds(), set({QStringLiteral("a.txt")}));
    // No neighbour: nothing moves.
    QTest::keyClick(&v, Qt::Key_Up);
    QCOMPARE(v.currentId(), QStringLiteral("a.txt"));
}

void TestItemView::shiftAndCtrlArrows()
{
    GridView& v = *m_view;
    // Clicking a sets the anchor; two Shift+Right presses extend the selection through b to c.
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(60, 50));
    QTest::keyClick(&v, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&v, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(v.selectedIds(), set({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
    // A new click on a resets the selection; Ctrl+Right then moves only the current item, to b.
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(60, 50));
    QTest::keyClick(&v, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(v.currentId(), QStringLiteral("b.txt"));
    QCOMPARE(v.selectedIds(), set({QStringLiteral("a.txt")}));
    // Ctrl+Space toggles the current item b in, and a second press toggles it out again.
    QTest::keyClick(&v, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(v.selectedIds(), set({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    QTest::keyClick(&v, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(v.selectedIds(), set({QStringLiteral("a.txt")}));
}

// Shift+Delete is also a Cut key on this platform: it must still delete
// permanently (after the question), never mark the items as cut.
void TestItemView::shiftDeleteDeletesInsteadOfCutting()
{
    // Guard: the test only means something where Shift+Delete is bound to Cut.
    const QList<QKeySequence> cut = QKeySequence::keyBindings(QKeySequence::Cut);
    QVERIFY2(cut.contains(QKeySequence(Qt::SHIFT | Qt::Key_Delete)), "Shift+Delete is no Cut key here");
    GridView& v = *m_view;
    v.setSelection({QStringLiteral("a.txt")});
    qvtest::BoxAnswerer answer;  // rejects: nothing is deleted
    QTest::keyClick(&v, Qt::Key_Delete, Qt::ShiftModifier);
    // Exactly one question box was shown for the permanent delete.
    QCOMPARE(answer.titles.size(), 1);
    // Nothing was marked as cut, and the file is still there because the question was rejected.
    QVERIFY(m_controller->cutItems().isEmpty());
    QVERIFY(QFile::exists(qvtest::desktopDir() + QStringLiteral("/a.txt")));
}

void TestItemView::deleteAndF2NeedASelection()
{
    GridView& v = *m_view;
    // Records the title of every box that would be shown.
    qvtest::BoxAnswerer answer;
    // Without a selection neither Delete nor Shift+Delete shows a box, and all four files stay.
    QTest::keyClick(&v, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(&v, Qt::Key_Delete);
    QVERIFY(answer.titles.isEmpty());
    for (const QString& f : kFiles)
        QVERIFY(QFile::exists(qvtest::desktopDir() + QLatin1Char('/') + f));
    // Delete with a selection trashes without a question.
    v.setSelection({QStringLiteral("d.txt")});
    QTest::keyClick(&v, Qt::Key_Delete);
    QVERIFY(answer.titles.isEmpty());
    QVERIFY(!QFile::exists(qvtest::desktopDir() + QStringLiteral("/d.txt")));
}

void TestItemView::selectAllAndEscape()
{
    GridView& v = *m_view;
    // Counts broadcasts, to show that Select All tells the other views and Escape does not.
    QSignalSpy spy(m_controller.get(), &Controller::clearSelections);
    QTest::keyClick(&v, Qt::Key_A, Qt::ControlModifier);
    // All four reachable files are selected, with one broadcast.
    QCOMPARE(v.selectedIds(), set(kFiles));
    QCOMPARE(spy.count(), 1);
    QTest::keyClick(&v, Qt::Key_Escape);
    QVERIFY(v.selectedIds().isEmpty());
    // All invisible: empty, nobody told.
    for (const QString& f : kFiles)
        v.opacity[f] = 0.0;
    // With every item invisible Select All selects nothing and sends no broadcast, so the count
    // stays at 1.
    QTest::keyClick(&v, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(v.selectedIds().isEmpty());
    QCOMPARE(spy.count(), 1);
}

void TestItemView::hover()
{
    GridView& v = *m_view;
    hoverAt(&v, QPoint(160, 50));
    QCOMPARE(v.hoveredId(), QStringLiteral("b.txt"));
    // A move over empty space clears the hover.
    hoverAt(&v, QPoint(300, 250));
    QVERIFY(v.hoveredId().isEmpty());
    hoverAt(&v, QPoint(260, 50));
    QCOMPARE(v.hoveredId(), QStringLiteral("c.txt"));
    // From c to d only those two items are painted again.
    QTest::qWait(50);
    v.painted = QRegion();
    hoverAt(&v, QPoint(360, 50));
    // Waits for the queued repaint to arrive.
    QTRY_VERIFY(!v.painted.isEmpty());
    const QRegion two = QRegion(v.itemPaintRect(QStringLiteral("c.txt"))) + v.itemPaintRect(QStringLiteral("d.txt"));
    // Must equal exactly the union of the paint rects of c and d: no other cell, nor the whole
    // view.
    QCOMPARE(v.painted, two);
    // An item's paint rect covers at least its item rect.
    QVERIFY(v.itemPaintRect(QStringLiteral("c.txt")).contains(v.itemRect(QStringLiteral("c.txt"))));
    // Leaving the view clears the hover.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&v, &leave);
    QVERIFY(v.hoveredId().isEmpty());
}

// A finished thumbnail repaints the cell of the item that waited for it, in
// the view that painted it without: not the whole view, nor a view that did
// not ask for it (a desktop of 10,000 files repainted the surface and every
// fence for each file's answer).
void TestItemView::thumbnailsRepaint()
{
    GridView& v = *m_view;
    Thumbnails* thumbnails = m_controller->thumbnailCache();
    const DesktopFolder* folder = m_controller->desktopSource();
    // Returns an empty path for a name the desktop folder does not list.
    const auto pathOf = [folder](const QString& name) {
        const ItemInfo* info = folder->item(name);
        return info ? info->path : QString();
    };
    // The four shown have their answers, and their cells are painted again.
    for (int pass = 0; pass < 2; ++pass) {
        QTRY_VERIFY(std::none_of(kFiles.cbegin(), kFiles.cend(),
                                 [&](const QString& name) { return thumbnails->isPending(pathOf(name)); }));
        v.repaint();
    }
    // Once shown, the surface must have painted at least once before the baseline is taken.
    CountingSurface surface(m_controller.get(), QGuiApplication::primaryScreen());
    surface.resize(400, 300);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    QTRY_VERIFY(surface.paints > 0);

    // A file added after the view was built, listed, and placed in a second row at y 110 to 199.
    const QString fresh = QStringLiteral("e.txt");
    QVERIFY(qvtest::putOnDesktop({fresh}));
    qvtest::listDesktopNow(*m_controller);
    QVERIFY(!pathOf(fresh).isEmpty());
    v.put(fresh, QRect(10, 110, 100, 90));
    // Records every ready path, to wait for e.txt's own answer.
    QSignalSpy ready(thumbnails, &Thumbnails::ready);
    // Baselines: nothing painted in the view, and the surface's current paint count.
    v.painted = QRegion();
    const int surfacePaints = surface.paints;
    // A ready for a path no view painted must repaint nothing.
    emit thumbnails->ready(QStringLiteral("/x/y.png"));
    // Paints e.txt's cell while it has no thumbnail, so this view becomes the one waiting for it.
    v.update(v.itemRect(fresh));
    // Waits until the last answer is the one for e.txt's path.
    QTRY_VERIFY(!ready.isEmpty() && ready.last().value(0).toString() == pathOf(fresh));
    // The cell's paint rect clipped to the view, since paint events never reach outside the
    // widget.
    const QRegion cell = QRegion(v.itemPaintRect(fresh)) & v.rect();
    QTRY_VERIFY((cell - v.painted).isEmpty());
    // Exactly the cell and nothing else was painted, and the surface was not repainted at all.
    QCOMPARE(v.painted, cell);
    QCOMPARE(surface.paints, surfacePaints);
}

int main(int argc, char* argv[])
{
    // A test home that exists for the whole run.
    qvtest::TestHome home;
    // One named screen A of 1280 x 720 at the origin with scale 1, set up before QApplication is
    // constructed; the run stops with 2 if that fails.
    if (!qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestItemView tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_itemview.moc"
