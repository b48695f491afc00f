// Handling a fence through its frame: moving and resizing with snapping,
// tabs, roll-up and hover reveal, fading and the in-place title rename.
#include "app/controller.h"
#include "app/i18n.h"
#include "core/store.h"
#include "tests/common/bidicheck.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/modalboxes.h"
#include "tests/common/namedscreens.h"
#include "tests/common/screenchanges.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"
#include "views/desktopsurface.h"
#include "views/fencewidget.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>
#include <private/qdnd_p.h>

using namespace qv;

namespace {

// Sends one synthetic mouse event straight to w at a widget-local point. The global position comes
// from mapToGlobal, so handlers that read either position see the same spot. The left button
// counts as held for press, move and double click, and nothing is held after a release. sendEvent
// delivers synchronously, so dragState, geometry and the stored model can be checked on the very
// next line.
void mouse(QWidget* w, QEvent::Type type, const QPoint& local, Qt::MouseButton button = Qt::LeftButton)
{
    // Matches what a real pointer reports: the left button is still down during a press, a move or
    // a double click, and nothing is down once it is released.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, QPointF(local), w->mapToGlobal(QPointF(local)), button,
                  type == QEvent::MouseMove ? held : held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Press at `from`, move in steps to `to`, release there (widget coordinates
// of the press; the widget may move under the pointer, so global points).
void dragBy(QWidget* w, const QPoint& from, const QPoint& by)
{
    // The press point is fixed once in global coordinates and every later point is an offset from
    // it. Because of that, the drag ends at the intended screen spot even while the widget itself
    // moves under the pointer.
    const QPoint g0 = w->mapToGlobal(from);
    // Each event's local position is computed again from the global point against where the widget
    // is now, as a moving window would see it.
    auto send = [w](QEvent::Type type, const QPoint& global) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        // As Qt reports them, moves carry no triggering button, while press and release carry the
        // left button.
        QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    // The press opens the gesture; the four moves below let the widget cross from pressed to
    // moving before the release.
    send(QEvent::MouseButtonPress, g0);
    // Four equal steps, each rounded by QPoint's division. For by = (-341, 3) the first step lands
    // at g0 + (-85, 1) and the fourth at g0 + (-341, 3).
    for (int i = 1; i <= 4; ++i)
        send(QEvent::MouseMove, g0 + by * i / 4);
    // The release uses g0 + by itself, so rounding in the steps never shifts the end point.
    send(QEvent::MouseButtonRelease, g0 + by);
}

// One line per entry: text, ">" for a submenu, [x]/[ ] for a checkable
// entry, "(off)" when disabled; "-" for a separator line.
QStringList describe(const QMenu& menu)
{
    // Gives one row per action, in menu order, so a whole menu can be compared with a single
    // QStringList. A submenu with six entries reads "Ordenar por>6". A checked entry reads "…[x]".
    // A disabled one ends in "(off)", for example "Plegar(off)".
    QStringList rows;
    for (const QAction* a : menu.actions()) {
        if (a->isSeparator()) {
            rows << QStringLiteral("-");
            continue;
        }
        QString row = a->text();
        // The suffix gives the size of the submenu, not its contents; entry() is the way to reach
        // items inside a submenu.
        if (a->menu())
            row += QStringLiteral(">%1").arg(a->menu()->actions().size());
        // Suffixes are appended in a fixed order: submenu count, then check state, then "(off)".
        // Expected rows in the data tables must follow that order.
        if (a->isCheckable())
            row += a->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
        if (!a->isEnabled())
            row += QStringLiteral("(off)");
        rows << row;
    }
    return rows;
}

// Waits for the next popup menu, notes its entries, triggers the one with
// the given text and closes the menu.
void answerNextMenu(const QString& entry, QStringList* rows)
{
    // Polls instead of waiting, because a menu's exec() blocks in its own event loop. A timer set
    // up before the menu opens still fires inside that nested loop. The timer has no parent and
    // deletes itself once a popup is seen; until then it keeps polling every 10 ms.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, entry, rows] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // No popup yet: the menu has not opened, so the next tick tries again.
        if (!menu)
            return;
        // Stopped before doing any work, so one popup is answered exactly once, even if triggering
        // an action opens another one.
        poll->stop();
        poll->deleteLater();
        *rows = describe(*menu);
        // Triggers every action whose text equals entry. When nothing matches, the menu simply
        // closes and only the rows are recorded.
        for (QAction* a : menu->actions()) {
            if (a->text() == entry)
                a->trigger();
        }
        // Closing ends the menu's nested loop, and control returns to the code that opened it.
        menu->close();
    });
    poll->start();
}

// A press, move or release of the left button at a global point.
void sendLeftButton(QWidget* w, QEvent::Type type, const QPoint& global)
{
    // Same event shape as dragBy's sender, but the caller gives a global point each time. That
    // lets a test follow a fence that leaves its surface, or a widget that may already be gone.
    QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The entry reached through the submenus named before it.
QAction* entry(const QMenu& menu, const QStringList& path)
{
    // Walks the path one level at a time. At each level it takes the last action whose text
    // matches. Example: {"Página", "Página 2"} finds "Página", steps into its submenu and returns
    // "Página 2" there.
    const QMenu* at = &menu;
    for (int i = 0; i < path.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* a : at->actions())
            if (a->text() == path.at(i))
                found = a;
        // A missing name at any level gives null. So does an empty path, because the loop never
        // runs.
        if (!found || i == path.size() - 1)
            return found;
        // A name in the middle of the path that has no submenu also gives null, so a test can use
        // this to check that an entry is absent.
        if (!found->menu())
            return nullptr;
        at = found->menu();
    }
    return nullptr;
}

}  // namespace

// Exercises fence widgets through synthetic mouse, key and drag events, and checks both the widget
// and what the controller stores. init gives every test case a fresh store, translator, controller
// and desktop surface, and cleanup tears them down again.
class TestFenceMove : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void resizeZones_data();
    void resizeZones();
    void moveKeepsTheGapToANeighbour();
    void titleDrag_data();
    void titleDrag();
    void shortClickEndsTheMoveWithoutSaving();
    void rolledUpFenceMovesWithItsFullHeight();
    void resizeRespectsTheMinimum();
    void doubleClickStoresRollUp();
    void rollBackCheckWaitsForEditorAndDrag();
    void pauseTimerOpensOnlyAfterThePause();
    void invisibleUntilHoverStaysShownAtZero();
    void titleRename_data();
    void titleRename();
    void fenceMenu_data();
    void fenceMenu();
    void fenceMenuScreenAndPage();
    void fenceMenuPortalEntries_data();
    void fenceMenuPortalEntries();
    void unclaimedFenceDragComesBack();
    void tabRelease_data();
    void tabRelease();
    void foreignFenceDragRefused();
    void ownFenceDragStacksOrPlaces_data();
    void ownFenceDragStacksOrPlaces();
    void searchScopeOfAPlainFence();
    void searchScopeOfAPortalAndAWormhole();
    void bodyPressGrabsACoveredTitle();
    void bodyByFenceKind_data();
    void bodyByFenceKind();
    void separatorMenu_data();
    void separatorMenu();
    void separatorMenuOutlivedByNothing();
    void portalDropTargetIsTheFolderShown();
    void quickHideFadesOutAndBackIn();
    void screenGoneDuringDragPlacesFenceOnARemainingScreen();

private:
    // Creates a fence through the controller and returns its widget, or null when none was laid
    // out; callers check the result with QVERIFY.
    FenceWidget* makeFence(const QRect& rect, const QString& title = QStringLiteral("Trabajo"));
    // The store, the translator and the controller are owned here. The controller only receives
    // raw pointers to the first two, so cleanup resets it before them.
    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    std::unique_ptr<Controller> m_controller;
    // The screen name that fences are created on. It is "A" on the offscreen platform and the
    // display's primary screen under Xvfb.
    QString m_screen;
    // Taken from surfaceFor in init and never deleted by the test.
    DesktopSurface* m_surface = nullptr;
};

void TestFenceMove::init()
{
    // Puts two files and a folder on the test desktop. Later tests move them into fences, search
    // them, or open the folder in place.
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    QVERIFY(QDir(qvtest::desktopDir()).mkpath(QStringLiteral("Fotos")));
    m_store = std::make_unique<Store>(Store::defaultPath());
    m_i18n = std::make_unique<I18n>();
    // The backend and the desktop recorders share one journal, so what both record goes into one
    // list.
    auto journal = std::make_shared<QStringList>();
    m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(journal),
                                                std::make_unique<qvtest::RecordingDesktop>(journal), m_i18n.get());
    // Lists the desktop right away instead of in the background, so the icons exist before the
    // first fence is created.
    qvtest::listDesktopNow(*m_controller);
    ControllerProbe::setMetrics(*m_controller, 100, 90);
    // The screen signature is updated before surfaces are rebuilt; the same two calls follow every
    // screen change in the tests below.
    m_controller->updateSignature(nullptr);
    m_controller->rebuildSurfaces();
    // "A" on the offscreen platform; the display's own screen under Xvfb.
    m_screen = QGuiApplication::platformName() == QLatin1String("offscreen") ? QStringLiteral("A")
                                                                             : m_controller->primaryScreenName();
    m_surface = m_controller->surfaceFor(m_screen);
    QVERIFY(m_surface);
    // The surface is shown so that fence widgets on it report isVisible() and can receive hover
    // and drag events.
    m_surface->show();
}

void TestFenceMove::cleanup()
{
    // The controller goes first, because it holds raw pointers to the translator and the store
    // reset next.
    m_controller.reset();
    m_i18n.reset();
    m_store.reset();
    // Empties the desktop folder, so files moved or created by one test do not reach the next.
    qvtest::clearDesktop();
}

FenceWidget* TestFenceMove::makeFence(const QRect& rect, const QString& title)
{
    // The controller creates the fence; the widget only appears once the surface lays it out
    // again.
    const QString id = m_controller->createFence(m_screen, rect, title);
    m_surface->relayout();
    FenceWidget* w = m_surface->fenceWidgetTable().value(id);
    // syncFromModel makes the new widget show the fence's stored state before the test touches it.
    if (w)
        w->syncFromModel();
    return w;
}

void TestFenceMove::resizeZones_data()
{
    // The rows trace the grab bands. The left band is six pixels wide (x 0–5). The top band is
    // three pixels tall (y 0–2). The right band covers the last six pixels of a 300 px wide fence
    // (x 294–299).
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("edges");
    QTest::newRow("5 px from the left") << QPoint(5, 100) << false << int(Qt::LeftEdge);
    QTest::newRow("6 px from the left") << QPoint(6, 100) << false << 0;
    QTest::newRow("2 px from the top") << QPoint(100, 2) << false << int(Qt::TopEdge);
    QTest::newRow("3 px from the top") << QPoint(100, 3) << false << 0;
    QTest::newRow("6 px from the right") << QPoint(300 - 6, 100) << false << int(Qt::RightEdge);
    QTest::newRow("7 px from the right") << QPoint(300 - 7, 100) << false << 0;
    // The last pixel of the fence touches both the right and the bottom band, so both edge flags
    // are expected together.
    QTest::newRow("bottom-right corner") << QPoint(299, 199) << false << int(Qt::RightEdge | Qt::BottomEdge);
    // A locked fence offers no edges, not even at its very corner.
    QTest::newRow("locked") << QPoint(0, 0) << true << 0;
}

void TestFenceMove::resizeZones()
{
    QFETCH(QPoint, point);
    QFETCH(bool, locked);
    QFETCH(int, edges);
    FenceWidget* w = makeFence(QRect(100, 100, 300, 200));
    QVERIFY(w);
    // The lock is set only through the controller, with no syncFromModel, and edgesAt must still
    // see it.
    m_controller->updateFence(w->fenceId(), [locked](Fence& f) { f.locked = locked; });
    QCOMPARE(w->edgesAt(point), edges);
}

// Snapping puts exactly the setting's spacing between neighbours, and only
// the release stores the rectangle.
void TestFenceMove::moveKeepsTheGapToANeighbour()
{
    // Snap spacing 14: the snapped left edge is expected at 40 + 300 + 14 = 354.
    m_controller->changeSettings([](Settings& s) { s.snapSpacing = 14; });
    FenceWidget* a = makeFence(QRect(40, 100, 300, 200));
    FenceWidget* b = makeFence(QRect(700, 100, 300, 200));
    QVERIFY(a && b);
    // The id is kept so the stored rectangle can be read from the controller after the drag.
    const QString id = b->fenceId();
    // Drop b's left edge 5 px beyond the gap: it snaps to 40 + 300 + 14.
    dragBy(b, QPoint(150, 10), QPoint(340 + 14 + 5 - 700, 3));
    // Idle after the release shows the move ended and was not left half done.
    QCOMPARE(b->dragState(), int(FenceWidget::Idle));
    // The rectangle is read from the controller, so this is what was stored, not just where the
    // widget was painted.
    const QRect stored = m_controller->fenceGeometry(id)->rect;
    QCOMPARE(stored.left(), 40 + 300 + 14);
    // A move must not resize: the stored size stays 300 × 200.
    QCOMPARE(stored.size(), QSize(300, 200));
}

void TestFenceMove::titleDrag_data()
{
    // Expected offset of the fence after a 100 px downward drag: the full offset when unlocked,
    // none when locked.
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("unlocked: moves") << false << QPoint(0, 100);
    QTest::newRow("locked: stays") << true << QPoint(0, 0);
}

// Dragging the title moves the fence, unless the fence is locked: then
// neither the widget nor the stored rectangle moves.
void TestFenceMove::titleDrag()
{
    QFETCH(bool, locked);
    QFETCH(QPoint, moved);
    FenceWidget* w = makeFence(QRect(200, 100, 300, 200));
    QVERIFY(w);
    const QString id = w->fenceId();
    m_controller->updateFence(id, [locked](Fence& f) { f.locked = locked; });
    // The widget picks up the lock before the drag starts.
    w->syncFromModel();
    // Counts layoutChanged, which fires once for each stored move.
    QSignalSpy saved(m_controller.get(), &Controller::layoutChanged);
    // Pressed at the vertical middle of the title band, x 150, so the press starts a move rather
    // than a resize or a tab press.
    dragBy(w, QPoint(150, w->titleHeight() / 2), QPoint(0, 100));
    QCOMPARE(w->dragState(), int(FenceWidget::Idle));
    QCOMPARE(w->pos(), QPoint(200, 100) + moved);
    QCOMPARE(m_controller->fenceGeometry(id)->rect.topLeft(), QPoint(200, 100) + moved);
    // One layoutChanged for a real move, none when the lock kept the fence in place.
    QCOMPARE(saved.count(), locked ? 0 : 1);
}

void TestFenceMove::shortClickEndsTheMoveWithoutSaving()
{
    FenceWidget* w = makeFence(QRect(200, 100, 300, 200));
    QVERIFY(w);
    const QRect before = m_controller->fenceGeometry(w->fenceId())->rect;
    QSignalSpy saved(m_controller.get(), &Controller::layoutChanged);
    // A zero-length drag: press, four moves to the same point, release. It must end the move
    // without storing anything.
    dragBy(w, QPoint(150, 10), QPoint(0, 0));
    QCOMPARE(w->dragState(), int(FenceWidget::Idle));
    QCOMPARE(saved.count(), 0);
    QCOMPARE(m_controller->fenceGeometry(w->fenceId())->rect, before);
    // A real move does store.
    dragBy(w, QPoint(150, 10), QPoint(0, 100));
    // The same spy counts one emission for the real move that follows.
    QCOMPARE(saved.count(), 1);
}

void TestFenceMove::rolledUpFenceMovesWithItsFullHeight()
{
    // Full height 240; rolling up leaves only the title band on screen.
    FenceWidget* w = makeFence(QRect(200, 100, 300, 240));
    QVERIFY(w);
    m_controller->updateFence(w->fenceId(), [](Fence& f) { f.rolledUp = true; });
    w->syncFromModel();
    QCOMPARE(w->height(), w->titleHeight());
    // Towards the bottom edge: the full height must stay inside the area.
    dragBy(w, QPoint(150, 5), QPoint(0, 720));
    const QRect stored = m_controller->fenceGeometry(w->fenceId())->rect;
    // Moving a rolled-up fence keeps its full stored height, not the title-band height shown on
    // screen.
    QCOMPARE(stored.height(), 240);
    QVERIFY2(stored.bottom() <= 719, qPrintable(QString::number(stored.bottom())));
}

void TestFenceMove::resizeRespectsTheMinimum()
{
    FenceWidget* w = makeFence(QRect(200, 100, 300, 240));
    QVERIFY(w);
    // Pressed on the last pixel of the fence, where the right and bottom bands meet, then dragged
    // 600 px up and left, far past any legal size.
    dragBy(w, QPoint(299, 239), QPoint(-600, -600));
    const QRect stored = m_controller->fenceGeometry(w->fenceId())->rect;
    // The size is clamped to the widget's minimum instead of going to zero or negative.
    QCOMPARE(stored.size(), w->minimumFenceSize());
    // Only the right and bottom edges move, so the top-left corner stays where it was.
    QCOMPARE(stored.topLeft(), QPoint(200, 100));
}

void TestFenceMove::doubleClickStoresRollUp()
{
    FenceWidget* w = makeFence(QRect(200, 100, 300, 240));
    QVERIFY(w);
    const QString id = w->fenceId();
    // A double click at y 5 lands in the title band. The document changes at once, while the
    // widget's height changes over time, hence the QTRY checks.
    mouse(w, QEvent::MouseButtonDblClick, QPoint(100, 5));
    QVERIFY(m_controller->document().fence(id)->rolledUp);
    QTRY_COMPARE(w->height(), w->titleHeight());
    mouse(w, QEvent::MouseButtonDblClick, QPoint(100, 5));
    QVERIFY(!m_controller->document().fence(id)->rolledUp);
    // Unrolling brings back the full stored height of 240.
    QTRY_COMPARE(w->height(), 240);
    // A locked fence ignores it.
    m_controller->updateFence(id, [](Fence& f) { f.locked = true; });
    mouse(w, QEvent::MouseButtonDblClick, QPoint(100, 5));
    QVERIFY(!m_controller->document().fence(id)->rolledUp);
}

void TestFenceMove::rollBackCheckWaitsForEditorAndDrag()
{
    // Opened by a click: a fence that opens on hover would open again at
    // once for the pointer inside it and hide a roll-back.
    m_controller->changeSettings([](Settings& s) { s.rollOpen = RollOpen::Click; });
    // The real pointer is parked at (1200, 700), well outside the fence's 200–500 × 100–340 area.
    // That way the only thing keeping the fence open is whatever the step under test covers.
    QCursor::setPos(QPoint(1200, 700));
    FenceWidget* w = makeFence(QRect(200, 100, 300, 240));
    QVERIFY(w);
    m_controller->updateFence(w->fenceId(), [](Fence& f) { f.rolledUp = true; });
    w->syncFromModel();
    // Opens the rolled-up fence temporarily, the state that rollBackCheck may undo.
    w->setTemporarilyOpen(true);
    QVERIFY(w->isTemporarilyOpen());
    // While the title is edited in place.
    w->startTitleRename(QString());
    QVERIFY(w->titleEditorWidget());
    w->rollBackCheck();
    QVERIFY(w->isTemporarilyOpen());
    // Passing false ends the edit; the next step checks the drag case on its own.
    w->finishTitleRename(false);
    // While the fence is being dragged.
    w->beginMove(w->mapToGlobal(QPoint(50, 5)));
    w->rollBackCheck();
    QVERIFY(w->isTemporarilyOpen());
    w->endMove();
    // With the real pointer inside the opened fence, below its title band,
    // it stays; outside, it rolls back. The offscreen platform keeps the
    // position it is given.
    QTRY_COMPARE(w->height(), 240);
    const QPoint inside = w->mapToGlobal(QPoint(50, 150));
    QCursor::setPos(inside);
    // Confirms the platform really moved the pointer, so the check that follows is not passing by
    // chance.
    QCOMPARE(QCursor::pos(), inside);
    w->rollBackCheck();
    QVERIFY(w->isTemporarilyOpen());
    QCursor::setPos(QPoint(1200, 700));
    // Pointer back at (1200, 700), outside the fence: now rollBackCheck must close it.
    w->rollBackCheck();
    QVERIFY(!w->isTemporarilyOpen());
}

void TestFenceMove::pauseTimerOpensOnlyAfterThePause()
{
    // Pause mode with a 600 ms pause: entering a rolled-up fence starts a timer, and the fence
    // opens only when that timer runs out.
    m_controller->changeSettings([](Settings& s) {
        s.rollOpen = RollOpen::Pause;
        s.rollPauseMs = 600;
    });
    FenceWidget* w = makeFence(QRect(200, 100, 300, 240));
    QVERIFY(w);
    m_controller->updateFence(w->fenceId(), [](Fence& f) { f.rolledUp = true; });
    w->syncFromModel();
    // Enter positions are local (10, 10), with the matching global point, as a real pointer would
    // send them.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)));
    QApplication::sendEvent(w, &enter);
    QVERIFY(w->hoverOpenTimerObject()->isActive());
    QCOMPARE(w->hoverOpenTimerObject()->interval(), 600);
    // Leaving before the 600 ms pass must stop the timer, so a brief pass of the pointer never
    // opens the fence.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
    QVERIFY(!w->hoverOpenTimerObject()->isActive());
    QVERIFY(!w->isTemporarilyOpen());
    QApplication::sendEvent(w, &enter);
    // Entering again and staying: the fence opens within two seconds, well after the 600 ms pause.
    QTRY_VERIFY_WITH_TIMEOUT(w->isTemporarilyOpen(), 2000);
}

void TestFenceMove::invisibleUntilHoverStaysShownAtZero()
{
    FenceWidget* w = makeFence(QRect(200, 100, 300, 240));
    QVERIFY(w);
    // A fence shown normally carries no opacity effect; one only exists while fading or while
    // invisible until hover.
    QVERIFY(!w->opacityEffectWidget());  // no effect while plainly shown
    m_controller->updateFence(w->fenceId(), [](Fence& f) { f.invisibleUntilHover = true; });
    w->syncFromModel();
    // The fence stays a visible widget at opacity 0 so that it can still receive hover events.
    QVERIFY(w->isVisible());
    QVERIFY(w->opacityEffectWidget());
    QCOMPARE(w->opacityEffectWidget()->opacity(), 0.0);
    // The point is (100, 5) inside the title, in surface coordinates. While the fence is invisible
    // it does not count as a grabbable title.
    QVERIFY(!m_surface->fenceTitleAt(w->geometry().topLeft() + QPoint(100, 5), nullptr));
    m_controller->updateFence(w->fenceId(), [](Fence& f) { f.invisibleUntilHover = false; });
    w->syncFromModel();
    // Turning the setting off removes the effect again, and the title can be found at the same
    // point.
    QVERIFY(!w->opacityEffectWidget());
    QCOMPARE(m_surface->fenceTitleAt(w->geometry().topLeft() + QPoint(100, 5), nullptr), w);
}

void TestFenceMove::titleRename_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stored");
    // Return stores the text with its outer spaces trimmed: " Fotos " becomes "Fotos".
    QTest::newRow("return stores") << QStringLiteral(" Fotos ") << int(Qt::Key_Return) << QStringLiteral("Fotos");
    // Escape throws the typed text away, and the title stays "Trabajo".
    QTest::newRow("escape keeps") << QStringLiteral("Fotos") << int(Qt::Key_Escape) << QStringLiteral("Trabajo");
    // Blanks only, confirmed with the keypad Enter, trim down to an empty title, which is stored
    // as such.
    QTest::newRow("blank stores empty") << QStringLiteral("   ") << int(Qt::Key_Enter) << QString();
}

void TestFenceMove::titleRename()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, stored);
    FenceWidget* w = makeFence(QRect(200, 100, 300, 240));
    QVERIFY(w);
    // Goes through the surface's rename entry point; it opens the in-place editor filled with the
    // current title.
    m_surface->beginNewFenceRename(w->fenceId());
    QLineEdit* editor = w->titleEditorWidget();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("Trabajo"));
    editor->setText(typed);
    QTest::keyClick(editor, Qt::Key(key));
    // Each of the three keys closes the editor, whether it stored the text or not.
    QVERIFY(!w->titleEditorWidget());
    QCOMPARE(m_controller->document().fence(w->fenceId())->title, stored);
}

void TestFenceMove::fenceMenu_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("rows");
    // Rows shared by most kinds: the submenu sizes follow ">", and the check states of the three
    // toggles follow the second separator.
    const QStringList head{"Renombrar el cerco", "Ordenar por>6", "Ver como>2", "Título>4",
                           "Apariencia del cerco…"};
    const QStringList tail{"-", "Bloquear el cerco[ ]", "Excluir del ocultado rápido[ ]",
                           "Invisible hasta pasar el mouse[ ]", "-"};
    QTest::newRow("plain") << "plain"
                           << head + QStringList{"Plegar", "Agregar un separador", "Buscar…"} + tail
                                  + QStringList{"Borrar el cerco"};
    // Portals and wormholes offer four ways of sorting instead of six.
    QStringList portalHead = head;
    portalHead[1] = "Ordenar por>4";
    QTest::newRow("portal") << "portal"
                            << portalHead
                                   + QStringList{"Plegar", "-", "Permitir entrar a las subcarpetas[x]",
                                                 "Abrir la carpeta", "Buscar…"}
                                   + tail + QStringList{"Borrar el cerco"};
    QTest::newRow("wormhole") << "wormhole"
                              << portalHead
                                     + QStringList{"Plegar", "-", "Qué muestra el Burrowlink…", "Actualizar",
                                                   "Buscar…"}
                                     + tail + QStringList{"Borrar el cerco"};
    // A tab adds an entry to detach it, and its delete entry names the tab instead of the fence.
    QTest::newRow("tab") << "tab"
                         << head
                                + QStringList{"Plegar", "Agregar un separador", "Buscar…",
                                              "Separar esta pestaña"}
                                + tail + QStringList{"Borrar esta pestaña"};
    // A locked fence shows its lock checked and disables rolling up and deleting.
    QStringList lockedTail = tail;
    lockedTail[1] = "Bloquear el cerco[x]";
    QTest::newRow("configuration locked") << "config locked"
                                          << QStringList{"La configuración de Brindlewick Quorvane está bloqueada(off)"};
    QTest::newRow("locked host") << "locked"
                                 << head + QStringList{"Plegar(off)", "Agregar un separador", "Buscar…"}
                                        + lockedTail + QStringList{"Borrar el cerco(off)"};
}

void TestFenceMove::fenceMenu()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, rows);
    // The temporary folder lives for the whole test, so the portal's path exists while the menu is
    // filled.
    QTemporaryDir dir;
    FenceWidget* w = makeFence(QRect(40, 40, 300, 200));
    QVERIFY(w);
    // menuFor is the fence whose menu is filled. For a tab it is the stacked fence, whose menu is
    // shown through its host's widget.
    QString menuFor = w->fenceId();
    if (kind == "portal")
        m_controller->updateFence(menuFor, [&dir](Fence& f) { f.portalPath = dir.path(); });
    else if (kind == "wormhole")
        m_controller->updateFence(menuFor, [](Fence& f) { f.wormhole.enabled = true; });
    else if (kind == "locked")
        m_controller->updateFence(menuFor, [](Fence& f) { f.locked = true; });
    else if (kind == "config locked")
        m_controller->changeSettings([](Settings& st) { st.configLocked = true; });
    else if (kind == "tab") {
        FenceWidget* other = makeFence(QRect(600, 40, 300, 200), QStringLiteral("Otro"));
        QVERIFY(other);
        menuFor = other->fenceId();
        // Stacks the new fence onto w, so w becomes the host and the new one its tab.
        QVERIFY(m_controller->stackFence(menuFor, w->fenceId()));
        m_surface->relayout();
        // After the relayout the host's widget is looked up again instead of reusing the earlier
        // pointer.
        w = m_surface->fenceWidgetTable().value(w->fenceId());
        QVERIFY(w);
    }
    w->syncFromModel();
    QMenu menu;
    // Fills the menu without showing it, so its rows can be compared directly.
    w->fillFenceMenu(&menu, menuFor);
    QCOMPARE(describe(menu), rows);
}

// "Mover a la pantalla" moves the group's host to a free spot of the
// chosen screen; "Página" puts it on one page or on all of them.
void TestFenceMove::fenceMenuScreenAndPage()
{
    FenceWidget* w = makeFence(QRect(40, 40, 300, 200));
    QVERIFY(w);
    const QString id = w->fenceId();
    // A second screen "B" to the right of A, at x 1280, 1000 × 600, so a "move to screen" entry
    // exists.
    QScreen* added = qvtest::addScreen(QStringLiteral("B"), QRect(1280, 0, 1000, 600));
    QVERIFY(added);
    // Signature first, then surfaces, so the controller sees B before the menus are built.
    m_controller->updateSignature(nullptr);
    m_controller->rebuildSurfaces();
    m_controller->changeSettings([](Settings& st) {
        // Three pages: "Página 1" to "Página 3" plus an entry for all pages; "Página 4" must not
        // exist.
        st.pagesEnabled = true;
        st.pageCount = 3;
    });
    m_surface->relayout();
    // The widget is taken again from the table after the relayout.
    w = m_surface->fenceWidgetTable().value(id);
    QVERIFY(w);
    {
        QMenu menu;
        w->fillFenceMenu(&menu, QString());
        QAction* page = entry(menu, {QStringLiteral("Página"), QStringLiteral("Página 2")});
        QVERIFY(page && page->isCheckable() && !page->isChecked());
        QVERIFY(entry(menu, {QStringLiteral("Página"), QStringLiteral("Página 1")})->isChecked());
        QVERIFY(!entry(menu, {QStringLiteral("Página"), QStringLiteral("Página 4")}));
        page->trigger();
        // Pages are stored counted from zero: "Página 2" is stored as 1.
        QCOMPARE(m_controller->document().fence(id)->page, 1);
    }
    {
        QMenu menu;
        w->fillFenceMenu(&menu, QString());
        // A freshly filled menu shows the new page as checked.
        QVERIFY(entry(menu, {QStringLiteral("Página"), QStringLiteral("Página 2")})->isChecked());
        entry(menu, {QStringLiteral("Página"), QStringLiteral("En todas las páginas")})->trigger();
        // "En todas las páginas" is stored as page -1.
        QCOMPARE(m_controller->document().fence(id)->page, -1);
        // The screen submenu lists screens by name; its only entry here is B.
        QAction* screen = entry(menu, {QStringLiteral("Mover a la pantalla"), QStringLiteral("B")});
        QVERIFY(screen);
        QCOMPARE(entry(menu, {QStringLiteral("Mover a la pantalla")})->menu()->actions().size(), 1);  // not its own screen
        // Moving is triggered last, after the page checks, so those checks all read the fence on
        // its first screen.
        screen->trigger();
    }
    const std::optional<FenceGeometry> moved = m_controller->fenceGeometry(id);
    QVERIFY(moved);
    QCOMPARE(moved->screen, QStringLiteral("B"));
    // Placed at (10, 10) on B with its 300 × 200 size kept.
    QCOMPARE(moved->rect, QRect(10, 10, 300, 200));
    // The controller is told to follow screen removals before B goes, so removing B is handled
    // during the test.
    ControllerProbe::followScreenRemovals(*m_controller);
    qvtest::removeScreen(added);
}

// A portal in a sub-folder: "Volver a la carpeta del portal" shows its
// root again, and so does switching navigation off.
void TestFenceMove::fenceMenuPortalEntries_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("navigateAfter");
    QTest::newRow("back to the root") << "Volver a la carpeta del portal" << true;
    QTest::newRow("navigation switched off") << "Permitir entrar a las subcarpetas" << false;
}

void TestFenceMove::fenceMenuPortalEntries()
{
    QFETCH(QString, choice);
    QFETCH(bool, navigateAfter);
    QTemporaryDir dir;
    // The portal shows "sub" inside a temporary root, so it starts one level below its root.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    FenceWidget* w = makeFence(QRect(40, 40, 300, 200));
    QVERIFY(w);
    const QString id = w->fenceId();
    m_controller->updateFence(id, [&dir](Fence& f) {
        f.portalPath = dir.path();
        f.portalNavigate = true;
        // Navigation allowed and a sub-folder shown: the starting state that both choices must
        // undo.
        f.portalSub = QStringLiteral("sub");
    });
    w->syncFromModel();
    QMenu menu;
    w->fillFenceMenu(&menu, id);
    // Both choices are top-level entries of the fence menu, so the path holds one name.
    QAction* a = entry(menu, {choice});
    QVERIFY(a);
    a->trigger();
    const Fence* f = m_controller->document().fence(id);
    QVERIFY(f);
    // Either way the portal shows its root again, so the stored sub-folder is cleared.
    QVERIFY(f->portalSub.isEmpty());
    // Going back to the root keeps navigation on; unchecking navigation turns it off.
    QCOMPARE(f->portalNavigate, navigateAfter);
    // The source that lists the fence reads the portal's root folder again.
    QCOMPARE(m_controller->sourceFor(id)->path(), dir.path());
}

// A fence dragged off its screen that no drop site takes comes back where
// the move began, shown, and nothing is stored.
void TestFenceMove::unclaimedFenceDragComesBack()
{
    // The fence sits at x 900–1200 on a 1280 px wide screen, so a push of 600 px to the right
    // takes its grab point off the screen.
    FenceWidget* w = makeFence(QRect(900, 300, 300, 200));
    QVERIFY(w);
    const QString id = w->fenceId();
    const QRect stored = m_controller->fenceGeometry(id)->rect;
    QSignalSpy layout(m_controller.get(), &Controller::layoutChanged);
    // Grab point inside the title band, given in global coordinates.
    const QPoint g0 = w->mapToGlobal(QPoint(150, 10));
    auto send = [w](QEvent::Type type, const QPoint& global) { sendLeftButton(w, type, global); };
    send(QEvent::MouseButtonPress, g0);
    // A move of (-200, 100) stays on the screen: the fence follows as an ordinary move.
    send(QEvent::MouseMove, g0 + QPoint(-200, 100));
    QCOMPARE(w->dragState(), int(FenceWidget::Moving));
    // The widget has moved away from its stored place, so the later return can be seen.
    QVERIFY(w->pos() != stored.topLeft());
    // The grab point leaves the only screen: a system drag, which nobody takes.
    send(QEvent::MouseMove, g0 + QPoint(600, 0));
    // Leaving the screen hands over to a system drag within this same move event; once that drag
    // ends unclaimed, the widget is back to Idle.
    QCOMPARE(w->dragState(), int(FenceWidget::Idle));
    QVERIFY(w->isVisible());
    // Back exactly on its stored rectangle and shown again, not left wherever the ordinary move
    // had put it.
    QCOMPARE(w->geometry(), stored);
    send(QEvent::MouseButtonRelease, g0 + QPoint(600, 0));
    QCOMPARE(m_controller->fenceGeometry(id)->rect, stored);
    // Nothing was stored at any step, so layoutChanged never fired.
    QCOMPARE(layout.size(), 0);
}

void TestFenceMove::tabRelease_data()
{
    // Vertical offset of the release from the middle of the title band; 30 px either way still
    // counts as a click.
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("detached");
    QTest::newRow("30 px below the middle activates") << 30 << false;
    QTest::newRow("30 px above the middle activates") << -30 << false;
    // One pixel further, 31 px, turns the release into pulling the tab out.
    QTest::newRow("31 px below the middle detaches") << 31 << true;
}

void TestFenceMove::tabRelease()
{
    QFETCH(int, offset);
    QFETCH(bool, detached);
    FenceWidget* a = makeFence(QRect(40, 40, 400, 240), QStringLiteral("Uno"));
    FenceWidget* b = makeFence(QRect(600, 40, 300, 200), QStringLiteral("Dos"));
    QVERIFY(a && b);
    const QString hostId = a->fenceId(), tabId = b->fenceId();
    // b becomes a tab of a; a's widget now draws both tabs in its title band.
    QVERIFY(m_controller->stackFence(tabId, hostId));
    m_surface->relayout();
    // The host's widget is looked up again after the relayout.
    a = m_surface->fenceWidgetTable().value(hostId);
    QVERIFY(a);
    a->syncFromModel();
    // Tab rectangles are computed before they are read, so the rectangle found belongs to the
    // current layout.
    a->computeTabRects();
    QRect tabRect;
    for (const auto& t : a->tabRectList())
        if (t.first == tabId)
            tabRect = t.second;
    // A null rectangle means the tab was not found, and the press below would miss it.
    QVERIFY(!tabRect.isNull());
    const int middle = a->titleHeight() / 2;
    // Pressed at the tab's center x, in the middle of the title band, so the press lands on the
    // tab.
    const QPoint press(tabRect.center().x(), middle);
    mouse(a, QEvent::MouseButtonPress, press);
    // A press on a tab enters its own state instead of starting a move.
    QCOMPARE(a->dragState(), int(FenceWidget::TabPressed));
    mouse(a, QEvent::MouseButtonRelease, QPoint(press.x(), middle + offset));
    QCOMPARE(a->dragState(), int(FenceWidget::Idle));
    const Fence* host = m_controller->document().fence(hostId);
    QVERIFY(host);
    // Every entry is kept either way: two fences exist.
    QVERIFY(m_controller->document().fence(tabId));
    if (detached) {
        // After detaching, the host has no tabs left and the former tab has no host.
        QVERIFY(host->tabs.isEmpty());
        QVERIFY(m_controller->document().fence(tabId)->hostId.isEmpty());
    } else {
        QCOMPARE(host->tabs, QStringList{tabId});
        // After activating, the tab stays stacked and is now the active one.
        QCOMPARE(host->activeTab, tabId);
    }
}

namespace {

// Builds the fences' drag payload: an id with grab offset gx/gy and size w/h. The numbers only
// need to be plausible, since every drop using it must be refused.
QByteArray fencePayload(const QString& id)
{
    const QJsonObject payload{{QStringLiteral("id"), id}, {QStringLiteral("gx"), 10}, {QStringLiteral("gy"), 5},
                              {QStringLiteral("w"), 300},  {QStringLiteral("h"), 200}};
    return QJsonDocument(payload).toJson();
}

}  // namespace

// The fences' own format from another program (a drag without a source
// in this process) could name any fence and size: the title, the body and
// a wormhole's icon area refuse it as the surface does.
void TestFenceMove::foreignFenceDragRefused()
{
    FenceWidget* a = makeFence(QRect(40, 40, 400, 240), QStringLiteral("Uno"));
    FenceWidget* b = makeFence(QRect(600, 40, 300, 200), QStringLiteral("Dos"));
    QVERIFY(a && b);
    const QString hostId = a->fenceId(), dropped = b->fenceId();
    const QRect before = m_controller->fenceGeometry(dropped)->rect;
    QMimeData data;
    data.setData(QStringLiteral("application/x-quorvane-fence"), fencePayload(dropped));
    // Cleared first, so the check at the end shows that no refused drop recorded a fence.
    FenceWidget::s_droppedFence.clear();
    // Tried on both the title band at y 5 and the body at y 150 of a 400 × 240 fence.
    for (const QPoint& at : {QPoint(100, 5), QPoint(100, 150)}) {  // the title, the body
        // Entered where it is over: the body hands it on to its fence,
        // and the fence to the surface behind it.
        QWidget* under = a->childAt(at) ? a->childAt(at) : a;
        QDragEnterEvent enter(under->mapFrom(a, at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(under, &enter);
        QVERIFY(!enter.isAccepted());
        // Should a move or a drop reach the fence all the same, it refuses
        // them too.
        QDragManager::self()->setCurrentTarget(a);
        QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Pre-accepted, so a refused result shows the fence actively turned the event down rather
        // than leaving it as it was.
        move.accept();
        QApplication::sendEvent(a, &move);
        QVERIFY(!move.isAccepted());
        QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.accept();
        QApplication::sendEvent(a, &drop);
        QVERIFY(!drop.isAccepted());
    }
    // No tab was added and the dropped fence's stored rectangle did not change.
    QVERIFY(m_controller->document().fence(hostId)->tabs.isEmpty());
    QCOMPARE(m_controller->fenceGeometry(dropped)->rect, before);
    QVERIFY(FenceWidget::s_droppedFence.isEmpty());

    // A wormhole host: its body's own refusal check is run directly.
    m_controller->updateFence(hostId, [](Fence& f) { f.wormhole.enabled = true; });
    a->syncFromModel();
    QDragEnterEvent over(QPoint(100, 100), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // refuseDrop reports the refusal and also sets the drop action to Ignore.
    QVERIFY(a->fenceBody()->refuseDrop(&over));
    QCOMPARE(over.dropAction(), Qt::IgnoreAction);
}

// This program's own fence drag, run by the display server's drag and drop
// (tst_fencemove_drag, under xvfb-run): released on another fence's title
// it becomes a tab there; released on its body, the surface places it.
void TestFenceMove::ownFenceDragStacksOrPlaces_data()
{
    // Where on the other fence the drag is released: in its title band, or deep in its body.
    QTest::addColumn<bool>("onTitle");
    QTest::newRow("on the title") << true;
    QTest::newRow("on the body") << false;
}

void TestFenceMove::ownFenceDragStacksOrPlaces()
{
    // The offscreen platform has no drag and drop between windows, so this case runs only under a
    // display server.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a display server's drag and drop: run as tst_fencemove_drag, under xvfb-run");
    QFETCH(bool, onTitle);
    FenceWidget* a = makeFence(QRect(500, 300, 300, 200), QStringLiteral("Uno"));
    FenceWidget* b = makeFence(QRect(40, 40, 400, 300), QStringLiteral("Dos"));
    QVERIFY(a && b);
    // The surface must be exposed before real pointer events can reach its window.
    QVERIFY(QTest::qWaitForWindowExposed(m_surface, qvtest::scaled(5000)));
    const QString moved = a->fenceId(), host = b->fenceId();
    // Target point: 5 px into b's title band, or 200 px into its body, in surface coordinates.
    const QPoint over = b->geometry().topLeft() + (onTitle ? QPoint(200, 5) : QPoint(200, 200));
    QWindow* window = m_surface->windowHandle();
    QVERIFY(window);
    // Ends the drag over the other fence once it runs, or cancels it should
    // that fail.
    const qvtest::StepInLoop drop(qvtest::dragging(a), [window, over] {
        QTest::mouseMove(window, over - QPoint(1, 0));
        QTest::mouseMove(window, over);
        QTest::mouseRelease(window, Qt::LeftButton, {}, over);
    });
    // If the drag never ends, Escape cancels it after five seconds (scaled) instead of leaving the
    // test hanging.
    QTimer::singleShot(qvtest::scaled(5000), m_surface, [window] { QTest::keyClick(window, Qt::Key_Escape); });
    // Grab offset (100, 10) inside a's title band; the expected placement below subtracts the same
    // offset.
    const QPoint grab = a->geometry().topLeft() + QPoint(100, 10);
    QTest::mousePress(window, Qt::LeftButton, {}, grab);
    // The move is begun at the pressed point before the system drag starts, as the widget itself
    // would do it.
    a->beginMove(m_surface->mapToGlobal(grab));
    FenceWidget::s_droppedFence.clear();
    // Blocks until the drag ends, either through the drop step above or through the Escape timer.
    a->startSystemDrag();
    if (onTitle) {
        QCOMPARE(m_controller->document().fence(host)->tabs, QStringList{moved});
    } else {
        QVERIFY(m_controller->document().fence(host)->tabs.isEmpty());
        const std::optional<FenceGeometry> placed = m_controller->fenceGeometry(moved);
        QVERIFY(placed);
        // Placed with the grab point under the pointer, snapped at most a little.
        QVERIFY2((placed->rect.topLeft() - (over - QPoint(100, 10))).manhattanLength() <= 40,
                 qPrintable(QStringLiteral("placed at %1,%2").arg(placed->rect.x()).arg(placed->rect.y())));
    }
}

// An untitled plain fence with two files and a folder; then with one of the
// files selected in its body.
void TestFenceMove::searchScopeOfAPlainFence()
{
    // An empty title, so the scope text falls back to the placeholder for an untitled fence.
    FenceWidget* w = makeFence(QRect(40, 40, 400, 300), QString());
    QVERIFY(w);
    const QString id = w->fenceId();
    // Moves the two files and the folder into the fence; -1 is the insert index passed to
    // moveToFence.
    m_controller->moveToFence({QStringLiteral("a.txt"), QStringLiteral("Fotos"), QStringLiteral("b.txt")}, id, -1);
    m_controller->updateFence(id, [](Fence& f) {
        f.title.clear();
        FenceEntry sep;
        sep.kind = FenceEntry::Separator;
        // A separator is added as well; it must not show up in the scope.
        f.entries.append(sep);
    });
    w->syncFromModel();
    const QString desk = qvtest::desktopDir();
    std::optional<SearchDialog::Scope> scope = w->searchScope(id);
    QVERIFY(scope);
    // The fence name sits between U+2068 and U+2069 isolates, so bidirectional text keeps it
    // whole.
    QCOMPARE(scope->title, QStringLiteral("Los archivos y carpetas del cerco «\u2068sin título\u2069»"));
    // Folders inside the fence are searched as folders, and only Fotos is one here.
    QCOMPARE(scope->folders, QStringList{desk + QStringLiteral("/Fotos")});
    // The fence may also hold the desktop's own icons placed there at start.
    QVERIFY(scope->items.contains(desk + QStringLiteral("/a.txt")));
    QVERIFY(scope->items.contains(desk + QStringLiteral("/b.txt")));
    // A folder is not listed among the items; it appears only in folders.
    QVERIFY(!scope->items.contains(desk + QStringLiteral("/Fotos")));
    // With one file selected, the scope narrows to that file and its title gives the count, (1).
    w->fenceBody()->setSelection({QStringLiteral("b.txt")});
    scope = w->searchScope(id);
    QVERIFY(scope);
    QCOMPARE(scope->title, QStringLiteral("Lo seleccionado en «\u2068sin título\u2069» (1)"));
    QCOMPARE(scope->items, QStringList{desk + QStringLiteral("/b.txt")});
    QVERIFY(scope->folders.isEmpty());
    // An id with no fence gives no scope at all.
    QVERIFY(!w->searchScope(QStringLiteral("nope")));
}

// A portal searches the sub-folder it shows; a wormhole that lists nothing
// yet gives an empty scope, and the dialog it opens says so.
void TestFenceMove::searchScopeOfAPortalAndAWormhole()
{
    QTemporaryDir dir;
    // Creates a/b inside the temporary folder; the portal is set to show that sub-folder.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("a/b"))));
    FenceWidget* w = makeFence(QRect(40, 40, 400, 300), QStringLiteral("Fotos"));
    QVERIFY(w);
    const QString id = w->fenceId();
    m_controller->updateFence(id, [&dir](Fence& f) {
        f.portalPath = dir.path();
        f.portalSub = QStringLiteral("a/b");
    });
    w->syncFromModel();
    std::optional<SearchDialog::Scope> scope = w->searchScope(id);
    QVERIFY(scope);
    // The expected folder is absolute, built from the root plus the shown sub-folder.
    const QString shown = QDir(dir.filePath(QStringLiteral("a/b"))).absolutePath();
    QCOMPARE(scope->folders, QStringList{shown});
    // A portal is searched through its folder only; it has no separate items.
    QVERIFY(scope->items.isEmpty());
    // Name and path isolated: a right-to-left sentence keeps them whole.
    QCOMPARE(scope->title, QStringLiteral("El portal de carpeta «\u2068Fotos\u2069»: \u2068%1\u2069").arg(shown));
    // In Hebrew, the line the search dialog shows: the name and the path
    // each read whole, the quotes and the colon in the sentence's order.
    m_i18n->apply(QStringLiteral("he"));
    // The language is switched back right after computing the title, so a failing check below
    // cannot leave the rest of the test in Hebrew.
    const std::optional<SearchDialog::Scope> hebrew = w->searchScope(id);
    m_i18n->apply(QStringLiteral("es"));
    QVERIFY(hebrew);
    for (const QString& part : {QStringLiteral("Fotos"), shown})
        QVERIFY2(qvtest::bidiFault(hebrew->title, part, Qt::RightToLeft).isEmpty(),
                 qPrintable(qvtest::bidiFault(hebrew->title, part, Qt::RightToLeft) + QStringLiteral(": ")
                            + hebrew->title));

    m_controller->updateFence(id, [](Fence& f) {
        f.portalPath.clear();
        f.portalSub.clear();
        f.wormhole.enabled = true;
    });
    w->syncFromModel();
    scope = w->searchScope(id);
    QVERIFY(scope);
    QCOMPARE(scope->title, QStringLiteral("Los archivos del Burrowlink «\u2068Fotos\u2069»"));
    // A wormhole that lists nothing gives an empty scope rather than no scope.
    QVERIFY(scope->folders.isEmpty() && scope->items.isEmpty());
    // Opening the search creates a child dialog of the fence widget that deletes itself when
    // closed.
    w->openSearch(id);
    auto* dialog = w->findChild<SearchDialog*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible() && dialog->testAttribute(Qt::WA_DeleteOnClose));
    // The first push button found must be the search button.
    auto* search = dialog->findChild<QPushButton*>();
    QVERIFY(search && search->text() == QStringLiteral("Buscar"));
    // Searching an empty scope adds a label that says the fence is empty.
    search->click();
    QVERIFY(dialog->findChild<QLabel*>() != nullptr);
    bool told = false;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        told = told || label->text() == QStringLiteral("No hay nada en qué buscar: este cerco está vacío.");
    QVERIFY(told);
    // Closing is enough, since the dialog deletes itself.
    dialog->close();
}

// A press on empty body space that lies over another fence's title moves
// that fence, not the covering one.
void TestFenceMove::bodyPressGrabsACoveredTitle()
{
    // below covers 40–440 × 200–500; above covers 300–700 × 100–500 and is raised over it.
    FenceWidget* below = makeFence(QRect(40, 200, 400, 300), QStringLiteral("Abajo"));
    FenceWidget* above = makeFence(QRect(300, 100, 400, 400), QStringLiteral("Arriba"));
    QVERIFY(below && above);
    above->raise();
    // At (360, 210), 10 px into below's title band, while inside above's body.
    const QPoint surfacePoint(360, 210);  // in below's title, in above's body
    QVERIFY(below->titleGrabbableAt(surfacePoint));
    QWidget* body = above->fenceBody();
    const QPoint local = body->mapFrom(m_surface, surfacePoint);
    // Confirms the press really lands in the covering fence's body.
    QVERIFY(body->rect().contains(local));
    const QRect belowBefore = m_controller->fenceGeometry(below->fenceId())->rect;
    const QRect aboveBefore = m_controller->fenceGeometry(above->fenceId())->rect;
    // Sends to above's body; the local position is worked out from each global point.
    auto send = [body](QEvent::Type type, const QPoint& global) {
        QMouseEvent e(type, QPointF(body->mapFromGlobal(global)), QPointF(global), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                      Qt::NoModifier);
        QApplication::sendEvent(body, &e);
    };
    const QPoint g = body->mapToGlobal(local);
    send(QEvent::MouseButtonPress, g);
    // The press on the covering body starts a move of the fence whose title lies underneath.
    QCOMPARE(below->dragState(), int(FenceWidget::Moving));
    send(QEvent::MouseMove, g + QPoint(0, 100));
    send(QEvent::MouseButtonRelease, g + QPoint(0, 100));
    QCOMPARE(below->dragState(), int(FenceWidget::Idle));
    // The covered fence moved down by the full 100 px.
    QCOMPARE(m_controller->fenceGeometry(below->fenceId())->rect.top(), belowBefore.top() + 100);
    // The covering fence stays exactly where it was.
    QCOMPARE(m_controller->fenceGeometry(above->fenceId())->rect, aboveBefore);
}

// What the body of each kind of fence offers and takes: the first entries
// of its empty-area menu, "Sacar del cerco" in the item menu, refusing
// dropped files, and opening a folder inside the fence.
void TestFenceMove::bodyByFenceKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("emptyMenu");
    QTest::addColumn<bool>("takeOut");
    QTest::addColumn<bool>("refusesFiles");
    QTest::addColumn<bool>("entersFolder");
    // The first three rows of a file-backed fence's empty-area menu. Pasting is off because the
    // test clears the clipboard first.
    const QStringList files = {QStringLiteral("Nueva carpeta"), QStringLiteral("Pegar(off)"), QStringLiteral("-")};
    // Only a plain fence offers taking an item out; only a wormhole refuses files; only a portal
    // with navigation enters a folder in place.
    QTest::newRow("plain") << "plain" << files << true << false << false;
    QTest::newRow("portal") << "portal" << files << false << false << true;
    QTest::newRow("portal without navigation") << "portal fixed" << files << false << false << false;
    // The fence menu follows at once: it holds the wormhole's one "Actualizar".
    QTest::newRow("wormhole") << "wormhole" << QStringList{QStringLiteral("Renombrar el cerco")} << false << true
                              << false;
}

void TestFenceMove::bodyByFenceKind()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, emptyMenu);
    QFETCH(bool, takeOut);
    QFETCH(bool, refusesFiles);
    QFETCH(bool, entersFolder);
    // An empty clipboard makes the paste entry disabled, as the data rows expect.
    QApplication::clipboard()->clear();
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    FenceWidget* w = makeFence(QRect(40, 40, 400, 300));
    QVERIFY(w);
    const QString id = w->fenceId();
    // The folder opened at the end: "sub" inside a portal's temporary folder, or the desktop's
    // Fotos for the other kinds.
    const QString folder = kind.startsWith(QLatin1String("portal")) ? QStringLiteral("sub") : QStringLiteral("Fotos");
    m_controller->updateFence(id, [&](Fence& f) {
        if (kind.startsWith(QLatin1String("portal"))) {
            f.portalPath = dir.path();
            // Only the "portal" row allows navigation; "portal fixed" shares the folder but keeps
            // navigation off.
            f.portalNavigate = kind == QLatin1String("portal");
        } else if (kind == QLatin1String("wormhole")) {
            f.wormhole.enabled = true;
        } else {
            // A plain fence holds a file and the Fotos folder from the desktop.
            f.entries = {FenceEntry{FenceEntry::File, QStringLiteral("a.txt")},
                         FenceEntry{FenceEntry::File, QStringLiteral("Fotos")}};
        }
    });
    w->syncFromModel();
    FenceBody* body = w->fenceBody();

    QMenu empty;
    // Menu for an empty spot at (200, 200) in the body.
    body->fillEmptyMenu(&empty, QPoint(200, 200));
    // Only the first rows are compared, as many as the data row lists.
    QCOMPARE(describe(empty).mid(0, emptyMenu.size()), emptyMenu);
    // The refresh entry appears once, and only for a wormhole.
    QCOMPARE(describe(empty).count(QStringLiteral("Actualizar")), kind == QLatin1String("wormhole") ? 1 : 0);
    QMenu item;
    // The item menu for a.txt; for a portal the name need not exist in its folder.
    body->fillItemMenu(&item, {QStringLiteral("a.txt")});
    QCOMPARE(describe(item).contains(QStringLiteral("Sacar del cerco")), takeOut);

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(qvtest::desktopDir() + QStringLiteral("/b.txt"))});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(body, &enter);
    QVERIFY(enter.isAccepted());
    // The enter is accepted for every kind, but a wormhole answers with the Ignore action, which
    // refuses the files.
    QCOMPARE(enter.dropAction() == Qt::IgnoreAction, refusesFiles);
    // The fences' format from another program is refused where files are.
    QMimeData fence;
    fence.setData(QStringLiteral("application/x-quorvane-fence"), "{}");
    QDragEnterEvent carried(QPoint(100, 100), Qt::MoveAction, &fence, Qt::LeftButton, Qt::NoModifier);
    // The fence format from another program meets the same answer as files: refused only by a
    // wormhole.
    QCOMPARE(body->refuseDrop(&carried), refusesFiles);

    // A portal's folder is read in the background.
    QTRY_VERIFY(m_controller->sourceFor(id)->isListed());
    // Returns whether the folder was opened inside the fence; the stored sub-folder shows the
    // result.
    QCOMPARE(body->openInPlace(folder), entersFolder);
    QCOMPARE(m_controller->document().fence(id)->portalSub, entersFolder ? folder : QString());
}

// A right click on a separator offers only its own two entries; renaming
// to an empty text keeps a plain line, removing takes only that entry. The
// separator's rectangle ends at its own last pixel row: the row below
// belongs to what follows.
void TestFenceMove::separatorMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("at");
    // "[x]" stands for a separator named x, and "[]" for one with an empty name.
    QTest::addColumn<QStringList>("after");  // entry names, separators in []
    QTest::newRow("renamed to nothing") << "Renombrar separador" << "middle of Uno"
                                        << QStringList{"a.txt", "[]", "[Dos]", "b.txt"};
    QTest::newRow("removed") << "Quitar separador" << "middle of Uno" << QStringList{"a.txt", "[Dos]", "b.txt"};
    QTest::newRow("removed from its last row") << "Quitar separador" << "bottom of Uno"
                                               << QStringList{"a.txt", "[Dos]", "b.txt"};
    // The first row of Dos belongs to Dos, so Dos is removed and Uno stays.
    QTest::newRow("the first row of the one below") << "Quitar separador" << "top of Dos"
                                                    << QStringList{"a.txt", "[Uno]", "b.txt"};
    // The row right below Dos belongs to the next cell: its menu is not the separator menu,
    // nothing is triggered and all four entries remain.
    QTest::newRow("the first row of the cell below") << "" << "below Dos"
                                                     << QStringList{"a.txt", "[Uno]", "[Dos]", "b.txt"};
}

void TestFenceMove::separatorMenu()
{
    QFETCH(QString, entry);
    QFETCH(QString, at);
    QFETCH(QStringList, after);
    FenceWidget* w = makeFence(QRect(40, 40, 400, 400));
    QVERIFY(w);
    const QString id = w->fenceId();
    m_controller->updateFence(id, [](Fence& f) {
        f.entries = {FenceEntry{FenceEntry::File, QStringLiteral("a.txt")},
                     FenceEntry{FenceEntry::Separator, QStringLiteral("Uno")},
                     FenceEntry{FenceEntry::Separator, QStringLiteral("Dos")},
                     FenceEntry{FenceEntry::File, QStringLiteral("b.txt")}};
    });
    w->syncFromModel();
    FenceBody* body = w->fenceBody();
    QHash<QString, QRect> lines;
    // Slot rectangles are in content coordinates; subtracting the scroll offset gives the body's
    // visible coordinates, where the clicks are sent.
    for (const FenceBody::Slot& slot : body->layoutSlots()) {
        if (slot.kind == FenceEntry::Separator)
            lines.insert(slot.name, slot.rect.translated(0, -body->scroll()));
    }
    QVERIFY(lines.value(QStringLiteral("Uno")).isValid() && lines.value(QStringLiteral("Dos")).isValid());
    // The two separators touch, with no gap between them, so the border rows decide which one is
    // hit.
    QCOMPARE(lines.value(QStringLiteral("Dos")).top(), lines.value(QStringLiteral("Uno")).bottom() + 1);
    const QRect uno = lines.value(QStringLiteral("Uno")), dos = lines.value(QStringLiteral("Dos"));
    // For example, "bottom of Uno" uses Uno's last row at its center x, and "below Dos" uses the
    // row after Dos's last, 40 px in from its left edge.
    const QPoint point = at == QLatin1String("middle of Uno")   ? uno.center()
                         : at == QLatin1String("bottom of Uno") ? QPoint(uno.center().x(), uno.bottom())
                         : at == QLatin1String("top of Dos")    ? QPoint(dos.center().x(), dos.top())
                                                                : QPoint(dos.left() + 40, dos.bottom() + 1);

    // The text dialog, when it comes, is emptied and accepted.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, &answer, [&answer] {
        if (auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            answer.stop();
            input->setTextValue(QString());
            input->accept();
        }
    });
    answer.start();
    QStringList rows;
    // Set before the click, so the timer is already running inside the menu's own loop.
    answerNextMenu(entry, &rows);
    // The context menu opens on the right-button release, which is why no press is sent.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(point), QPointF(body->mapToGlobal(point)),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(body, &release);
    const QStringList separatorRows{QStringLiteral("Renombrar separador"), QStringLiteral("Quitar separador")};
    // With no entry to pick, a menu must still show, and it must not be the separator's two-entry
    // menu.
    if (entry.isEmpty())
        QVERIFY2(!rows.isEmpty() && rows != separatorRows, qPrintable(rows.join(QLatin1Char('|'))));
    else
        QCOMPARE(rows, separatorRows);
    QStringList names;
    // Names are read back from the document in order, with separators shown in brackets as in the
    // data rows.
    for (const FenceEntry& e : m_controller->document().fence(id)->entries)
        names << (e.kind == FenceEntry::Separator ? QStringLiteral("[%1]").arg(e.name) : e.name);
    QCOMPARE(names, after);
}

// The fence goes (its screen removed) while a separator's menu is open:
// the menu goes with it, once.
void TestFenceMove::separatorMenuOutlivedByNothing()
{
    QScreen* added = qvtest::addScreen(QStringLiteral("B"), QRect(1280, 0, 1000, 600));
    QVERIFY(added);
    // The controller must follow screen removals, so removing B below takes its surface and fences
    // away.
    ControllerProbe::followScreenRemovals(*m_controller);
    m_controller->updateSignature(nullptr);
    m_controller->rebuildSurfaces();
    DesktopSurface* onB = m_controller->surfaceFor(QStringLiteral("B"));
    QVERIFY(onB);
    onB->show();
    const QString id = m_controller->createFence(QStringLiteral("B"), QRect(40, 40, 400, 400), QStringLiteral("Trabajo"));
    onB->relayout();
    // QPointer, because the widget and its body are expected to be destroyed while the menu is
    // open.
    QPointer<FenceWidget> w = onB->fenceWidgetTable().value(id);
    QVERIFY(w);
    m_controller->updateFence(id, [](Fence& f) {
        f.entries = {FenceEntry{FenceEntry::Separator, QStringLiteral("Uno")}};
    });
    w->syncFromModel();
    QPointer<FenceBody> body = w->fenceBody();
    // The only slot is the separator; its rectangle is moved into visible coordinates as in
    // separatorMenu.
    const QRect line = body->layoutSlots().constFirst().rect.translated(0, -body->scroll());
    QPointer<QMenu> shown;
    // Parented to the test object; it removes B from inside the menu's own loop, once the popup
    // exists.
    auto* poll = new QTimer(this);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, poll, [poll, &shown, added] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll->stop();
        poll->deleteLater();
        shown = menu;
        // Removing the screen while the menu is open is the event under test.
        qvtest::removeScreen(added);
    });
    poll->start();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(line.center()), QPointF(body->mapToGlobal(line.center())),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    // Returns only once the menu has closed after the screen went away.
    QApplication::sendEvent(body, &release);
    // The widget, its body and the menu are all gone, so no dangling menu remains for a fence that
    // no longer exists.
    QVERIFY(!w && !body && !shown);
    // The fence itself survives in the document; only its on-screen parts went.
    QVERIFY(m_controller->document().fence(id));
}

// New folders, pastes and drops on a portal's body land in the folder its
// source reads: absolute and clean, whatever the stored path looks like.
void TestFenceMove::portalDropTargetIsTheFolderShown()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub/deeper")));
    FenceWidget* w = makeFence(QRect(40, 40, 400, 300));
    QVERIFY(w);
    const QString id = w->fenceId();
    m_controller->updateFence(id, [&dir](Fence& f) {
        // A stored path with "/sub/../sub/" and a trailing slash; the drop target must still come
        // out as the clean absolute folder.
        f.portalPath = dir.path() + QStringLiteral("/sub/../sub/");
        f.portalNavigate = true;
    });
    w->syncFromModel();
    FenceBody* body = w->fenceBody();
    // dir.filePath("sub") is the expected absolute, clean form.
    QCOMPARE(body->dropTargetAt(QPoint(50, 50)).folder, dir.filePath(QStringLiteral("sub")));
    QCOMPARE(body->dropTargetAt(QPoint(50, 50)).fenceId, id);
    // Navigating into "deeper" moves the drop target along with the shown folder.
    m_controller->portalSetSub(id, QStringLiteral("deeper"));
    QCOMPARE(body->dropTargetAt(QPoint(50, 50)).folder, dir.filePath(QStringLiteral("sub/deeper")));
}

void TestFenceMove::quickHideFadesOutAndBackIn()
{
    FenceWidget* w = makeFence(QRect(40, 40, 300, 200));
    FenceWidget* kept = makeFence(QRect(600, 40, 300, 200));
    QVERIFY(w && kept);
    // Excluded from quick hide, so it must stay untouched while the other fence fades out.
    m_controller->updateFence(kept->fenceId(), [](Fence& f) { f.excludeFromHide = true; });
    m_controller->toggleQuickHide();
    QVERIFY(m_controller->hiddenByQuickHide(w->fenceId()));
    // The fade-out runs through an opacity effect, present right after the toggle.
    QVERIFY(w->opacityEffectWidget());  // fading
    // Fully hidden within two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 2000);
    QVERIFY(kept->isVisible());
    QVERIFY(!kept->opacityEffectWidget());
    m_controller->toggleQuickHide();
    // Toggling back shows the widget at once, and it fades in from there.
    QVERIFY(w->isVisible());
    // The effect is removed once the fade-in is complete, as for a fence that was never hidden.
    QTRY_VERIFY_WITH_TIMEOUT(!w->opacityEffectWidget(), 2000);  // removed once fully shown
}

namespace {

// Takes a screen away the moment the dragged fence hides itself, that is
// while its system drag is under way.
class RemoveScreenOnHide : public QObject {
public:
    // Holds the screen to remove on the first Hide event it sees.
    explicit RemoveScreenOnHide(QScreen* screen) : m_screen(screen) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Acts on the first Hide only; m_screen is cleared so later Hide events do nothing.
        if (event->type() == QEvent::Hide && m_screen) {
            QScreen* gone = m_screen;
            m_screen = nullptr;
            qvtest::removeScreen(gone);
            removed = true;
        }
        // The base filter returns false, so the widget still handles its own Hide.
        return QObject::eventFilter(watched, event);
    }
    // Read by the test to confirm the screen really went during the drag.
    bool removed = false;

private:
    // The screen still to remove; null once it has been removed.
    QScreen* m_screen;
};

}  // namespace

void TestFenceMove::screenGoneDuringDragPlacesFenceOnARemainingScreen()
{
    // A fence on the screen that stays, where the other one sits on its own.
    FenceWidget* staying = makeFence(QRect(560, 280, 400, 260), QStringLiteral("Casa"));
    // The fence at (560, 280), 400 × 260, sits in the middle of A, so placing the fence elsewhere
    // on A must avoid it.
    QVERIFY(staying);
    // B starts at x 1280 and is 1000 px wide, so the right edge of all screens is at x 2280.
    QScreen* added = qvtest::addScreen(QStringLiteral("B"), QRect(1280, 0, 1000, 600));
    QVERIFY(added);
    ControllerProbe::followScreenRemovals(*m_controller);
    m_controller->updateSignature(nullptr);
    m_controller->rebuildSurfaces();
    QPointer<DesktopSurface> onB = m_controller->surfaceFor(QStringLiteral("B"));
    QVERIFY(onB);
    onB->show();
    const QString id = m_controller->createFence(QStringLiteral("B"), QRect(600, 300, 300, 200), QStringLiteral("Viaje"));
    onB->relayout();
    // QPointer, because the widget goes away together with B's surface.
    QPointer<FenceWidget> w = onB->fenceWidgetTable().value(id);
    QVERIFY(w);
    w->syncFromModel();

    RemoveScreenOnHide remover(added);
    // The filter removes B as soon as the fence hides itself to start its system drag.
    w->installEventFilter(&remover);
    // Pull the title past the right edge of the last screen: the fence
    // leaves its surface and a system drag begins.
    const QPoint g0 = w->mapToGlobal(QPoint(150, 10));
    // Skips sending once the widget is gone, so the release does not reach a deleted widget.
    auto send = [&w](QEvent::Type type, const QPoint& global) {
        if (w)
            sendLeftButton(w, type, global);
    };
    send(QEvent::MouseButtonPress, g0);
    send(QEvent::MouseMove, g0 + QPoint(600, 0));
    // The screen was removed during the move itself, inside the system drag.
    QVERIFY(remover.removed);
    send(QEvent::MouseButtonRelease, g0 + QPoint(600, 0));
    // Waits until B's surface has been deleted.
    QTRY_VERIFY(!onB);

    const std::optional<FenceGeometry> placed = m_controller->fenceGeometry(id);
    QVERIFY(placed);
    // The fence was placed on A, the only screen left.
    QCOMPARE(placed->screen, QStringLiteral("A"));
    // Inside A's 1280 × 720 area.
    QVERIFY2(QRect(0, 0, 1280, 720).contains(placed->rect), "the fence is not inside the remaining screen");
    QVERIFY2(!placed->rect.intersects(m_controller->fenceGeometry(staying->fenceId())->rect),
             "the fence was dropped over another one");
    // The fence now has a widget on A's surface, and that widget shows the stored rectangle.
    FenceWidget* shown = m_surface->fenceWidgetTable().value(id);
    QVERIFY(shown);
    QTRY_VERIFY(shown->isVisible());
    QCOMPARE(shown->geometry(), placed->rect);
}

// Run with QT_QPA_PLATFORM=xcb (tst_fencemove_drag), the program runs
// itself again under xvfb-run for the cases that need a display server.
int main(int argc, char* argv[])
{
    // Only when started with the xcb platform does the program run itself again under xvfb-run, on
    // a 1280 × 720 screen that matches screen A's size.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb")
        qvtest::rerunUnder("QV_UNDER_XVFB", QStringLiteral("xvfb-run"),
                           {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x720x24")},
                           argc, argv);
    // Declared before the application, so the test home exists while the application runs and is
    // destroyed after it.
    qvtest::TestHome home;
    // Outside Xvfb the test runs with one named screen "A" at 0, 0, 1280 × 720. If that setup
    // fails, the program exits with 2 before any test runs.
    if (qgetenv("QV_UNDER_XVFB").isEmpty() && !qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestFenceMove tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_fencemove.moc"
