// The controller's questions and small operations on two named offscreen
// screens, A (1280 x 720, primary) and B (1000 x 600 to its right): the
// signature and surfaces, surface origins and the desktop's own widgets,
// fence and cell queries, looks and metrics, item sources and wormholes,
// moving items, quick hide, peek, pages and the hotkey; the tray entries and
// a failed save.
#include "app/controller.h"

#include "app/i18n.h"
#include "app/messages.h"
#include "core/paths.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "dialogs/settingsdialog.h"
#include "help/helpwindow.h"
#include "platform/inifile.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/namedscreens.h"
#include "tests/common/screenchanges.h"
#include "tests/common/testmain.h"
#include "views/desktopsurface.h"
#include "views/fencewidget.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>

using namespace qv;

namespace {
// Screen signature the controller builds for A and B, each screen as name:widthxheight joined by
// "|"; every layout this test writes is stored under this key.
const QString kSig = QStringLiteral("A:1280x720|B:1000x600");
const QString kA = QStringLiteral("A");
const QString kB = QStringLiteral("B");
}  // namespace

// QtTest runs each private slot as a test, with init() before it and cleanup() after it, so each
// test starts from a fresh desktop, store and journal.
class TestControllerQueries : public QObject {
    Q_OBJECT
private slots:
    // Gives each test six desktop files, a.txt to f.txt, a fresh store, a new I18n, and a
    // recording backend and desktop that share one journal.
    void init();
    // Frees whatever the test left behind, flushes deferred deletions, then drops the I18n and the
    // store, and empties the desktop folder.
    void cleanup();

    void signatureAndSurfaces();
    void originAndNativeWidgets();
    void fenceQueries();
    void titleStripHits();
    void looksAndMetrics();
    void sourcesAndWormholes();
    void moveToFenceKeepsOrder();
    void arrangeFillsAroundFences();
    void quickHideAndPeek();
    void pagesFlip();
    void hotkeyDrivesPeek();
    void bindFailureShownOnceAfterAChange();
    void languageAndTemplate();
    void newAndVanishedItems();
    void trayEntriesAndSaveFailure();

private:
    // Hands the backend and desktop made in init() to a new Controller; one call per test, since
    // the moved-from unique_ptrs are null afterwards.
    std::unique_ptr<Controller> make();
    // Adds a fence with the given title and stores its screen and rectangle in the layout for
    // kSig, returning the new fence's id.
    QString fenceAt(const QString& title, const QString& screen, const QRect& rect);

    // Owned by the test and passed to the controller by raw pointer, so it must outlive every
    // controller a test creates.
    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    // Shared list of strings that both recording objects append to; tests clear it and then count
    // entries such as "prepare A".
    qvtest::Journal m_journal;
    // Non-owning pointers kept from init(); after make() they point into objects the controller
    // owns, so tests may configure them before make() and read them while the controller lives.
    qvtest::RecordingBackend* m_backend = nullptr;
    qvtest::RecordingDesktop* m_desktop = nullptr;
    // Own the recording objects from init() until make() moves them into the controller.
    std::unique_ptr<qvtest::RecordingBackend> m_nextBackend;
    std::unique_ptr<qvtest::RecordingDesktop> m_nextDesktop;
};

void TestControllerQueries::init()
{
    // An empty desktop folder is filled with exactly six files; if writing them fails, init fails
    // and the test does not run.
    qvtest::clearDesktop();
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"),
                                  QStringLiteral("d.txt"), QStringLiteral("e.txt"), QStringLiteral("f.txt")}));
    m_store = qvtest::freshStore();
    m_i18n = std::make_unique<I18n>();
    // A new journal each time, so counts never carry over from an earlier test.
    m_journal = std::make_shared<QStringList>();
    m_nextBackend = std::make_unique<qvtest::RecordingBackend>(m_journal);
    m_nextDesktop = std::make_unique<qvtest::RecordingDesktop>(m_journal);
    // The raw pointers are taken before make() moves ownership away.
    m_backend = m_nextBackend.get();
    m_desktop = m_nextDesktop.get();
}

void TestControllerQueries::cleanup()
{
    // Still owning only if the test never called make(); otherwise these are already null.
    m_nextBackend.reset();
    m_nextDesktop.reset();
    // Objects queued with deleteLater are destroyed here, before the I18n and the store go away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_i18n.reset();
    m_store.reset();
    qvtest::clearDesktop();
}

// The backend and native desktop made in init(), so a test can set them up.
std::unique_ptr<Controller> TestControllerQueries::make()
{
    // After this move m_nextBackend and m_nextDesktop are null, so a second call in the same test
    // would pass null objects to the controller.
    return std::make_unique<Controller>(m_store.get(), std::move(m_nextBackend), std::move(m_nextDesktop),
                                        m_i18n.get());
}

QString TestControllerQueries::fenceAt(const QString& title, const QString& screen, const QRect& rect)
{
    // The fence gets its geometry only in the kSig layout; the test must start the controller with
    // screens A and B for that layout to be the one in use.
    Fence* f = m_store->doc().addFence(title);
    m_store->doc().layouts[kSig].fences.insert(f->id, FenceGeometry{screen, rect});
    return f->id;
}

void TestControllerQueries::signatureAndSurfaces()
{
    auto c = make();
    qvtest::startListed(*c);
    // A null screen excludes nothing, so both screens appear; passing B leaves only A's part.
    QCOMPARE(c->computeSignature(nullptr), kSig);
    QCOMPARE(c->computeSignature(qvtest::screenNamed(kB)), QStringLiteral("A:1280x720"));
    QCOMPARE(c->primaryScreenName(), kA);
    QCOMPARE(c->surfaces().size(), 2);
    // Rebuilding keeps one surface per connected screen, two here.
    c->rebuildSurfaces();
    QCOMPARE(c->surfaces().size(), 2);

    // A second update with the same screens changes nothing.
    QTRY_VERIFY(!m_store->savePending());
    // The QTRY above waits for the start-up save, so savePending afterwards reflects only this
    // call with unchanged screens.
    c->updateSignature(nullptr);
    QVERIFY(!m_store->savePending());

    // DP-10 starts at x 2280, just right of B, which ends at 1280 + 1000.
    QScreen* added = qvtest::addScreen(QStringLiteral("DP-10"), QRect(2280, 0, 640, 480));
    QVERIFY(c->signatureHasScreen(QStringLiteral("DP-10")));
    // Matching is by whole name: DP-1 is a prefix of DP-10 yet is not found, and an empty name
    // never matches.
    QVERIFY(!c->signatureHasScreen(QStringLiteral("DP-1")));
    QVERIFY(!c->signatureHasScreen(QString()));
    qvtest::removeScreen(added);
    // Once the screen is gone the signature no longer holds it, so it tracks screen changes.
    QVERIFY(!c->signatureHasScreen(QStringLiteral("DP-10")));

    // Suspending hides the surfaces on both screens.
    c->setSurfacesSuspended(true);
    QVERIFY(!c->surfaceFor(kA)->isVisible() && !c->surfaceFor(kB)->isVisible());
    // Cleared so that only the resume's journal entries are counted below.
    m_journal->clear();
    c->setSurfacesSuspended(false);
    QVERIFY(c->surfaceFor(kA)->isVisible() && c->surfaceFor(kB)->isVisible());
    // Resuming prepares surface A exactly once.
    QCOMPARE(m_journal->count(QStringLiteral("prepare A")), 1);
}

void TestControllerQueries::originAndNativeWidgets()
{
    // With a compositor, a 700-pixel height reported for A and an edge entry for index 0 on the
    // top, A's surface starts 20 pixels down.
    m_backend->compositor = true;
    m_backend->fixedSize = QSize(1280, 700);  // the panel takes 20 pixels
    m_desktop->edges->insert(0, Qt::TopEdge);
    *m_desktop->widgets = {QRect(-10, 10, 50, 50), QRect(5000, 5000, 10, 10), QRect(100, 100, 20, 20)};
    auto c = make();
    qvtest::startListed(*c);
    DesktopSurface* a = c->surfaceFor(kA);
    QCOMPARE(c->surfaceOrigin(a), QPoint(0, 20));
    // Widgets are clipped to A and moved by its origin: (-10,10,50,50) covers x 0..39, y 20..59 on
    // screen, which is (0,0,40,40) on the surface; (100,100,20,20) becomes (100,80,20,20), and the
    // one at 5000,5000 is dropped.
    QCOMPARE(c->nativeWidgetsOn(a), QList<QRect>({QRect(0, 0, 40, 40), QRect(100, 80, 20, 20)}));
    // B has no panel, so its origin is its own top-left corner at x 1280.
    QCOMPARE(c->surfaceOrigin(c->surfaceFor(kB)), QPoint(1280, 0));
    // A cell under a widget is blocked; one beside it is not.
    QVERIFY(c->cellBlocked(kA, a->cellAt(QPoint(105, 85)), {}, {}));
    // B has no native widgets, so its first cell is free.
    QVERIFY(!c->cellBlocked(kB, QPoint(0, 0), {}, {}));
}

void TestControllerQueries::fenceQueries()
{
    // Host fence on B at (40,40,300,200) in the kSig layout.
    const QString host = fenceAt(QStringLiteral("host"), kB, QRect(40, 40, 300, 200));
    const QString tab = m_store->doc().addFence(QStringLiteral("tab"))->id;
    // The tab gets no geometry of its own; once stacked it is given the host's geometry.
    QVERIFY(m_store->doc().stackFence(tab, host));
    // Screen Z is not connected, so this fence needs a screen to fall back on.
    const QString stray = fenceAt(QStringLiteral("stray"), QStringLiteral("Z"), QRect(500, 300, 200, 100));
    auto c = make();
    qvtest::startListed(*c);

    // The stacked tab answers with the host's rectangle and screen.
    QCOMPARE(c->fenceGeometry(tab)->rect, QRect(40, 40, 300, 200));
    QCOMPARE(c->fenceGeometry(tab)->screen, kB);
    // A screen that is not connected: shown on the primary one, same place.
    QCOMPARE(c->fenceGeometry(stray)->screen, kA);
    // The fallback keeps the stored rectangle unchanged.
    QCOMPARE(c->fenceGeometry(stray)->rect, m_store->doc().layouts.value(kSig).fences.value(stray).rect);
    // An unknown id gives no geometry.
    QVERIFY(!c->fenceGeometry(QStringLiteral("nada")));
    // Only the host is listed on B: the stacked tab is not listed separately, and stray is shown
    // on A.
    QCOMPARE(c->fencesOn(kB), QStringList{host});

    // Pages.
    Document& d = m_store->doc();
    // The host is put on page 3 and stray on page -1, then pages are turned on with four of them.
    d.fence(host)->page = 3;
    d.fence(stray)->page = -1;
    c->changeSettings([](Settings& s) {
        s.pagesEnabled = true;
        s.pageCount = 4;
    });
    // On the current page the host on page 3 is not listed, while stray, with page -1, still is.
    QVERIFY(c->fencesOn(kB).isEmpty());
    QCOMPARE(c->fencesOn(kA), QStringList{stray});
    c->setPage(3);
    QCOMPARE(c->fencesOn(kB), QStringList{host});
    // With pages off the host is listed again.
    c->changeSettings([](Settings& s) { s.pagesEnabled = false; });
    QCOMPARE(c->fencesOn(kB), QStringList{host});

    // Cells: an icon of a file that left the desktop blocks nothing.
    d.layouts[kSig].icons.insert(QStringLiteral("borrado.txt"), IconCell{kB, 6, 4});
    // The icon for borrado.txt is in the layout, but the file is not on the desktop, so its cell
    // stays free.
    QVERIFY(!c->cellBlocked(kB, QPoint(6, 4), {}, {}));
    QVERIFY(c->cellBlocked(kB, QPoint(0, 0), {}, {}));  // under the host fence
    // A fence reaching 4 pixels into a cell does not block it; 5 do.
    const QRect r = c->surfaceFor(kB)->cellRect(QPoint(8, 3));
    const QString edge = d.addFence(QStringLiteral("borde"))->id;
    // Starting 100 pixels left of the cell, a width of 104 covers only the cell's first 4 columns;
    // the width 105 below covers 5.
    d.layouts[kSig].fences.insert(edge, FenceGeometry{kB, QRect(r.left() - 100, r.top(), 104, 50)});
    QVERIFY(!c->cellBlocked(kB, QPoint(8, 3), {}, {}));
    d.layouts[kSig].fences.insert(edge, FenceGeometry{kB, QRect(r.left() - 100, r.top(), 105, 50)});
    QVERIFY(c->cellBlocked(kB, QPoint(8, 3), {}, {}));
    // A full grid answers the wanted cell itself.
    const QSize grid = c->surfaceFor(kB)->gridSize();
    QSet<QPoint> all;
    for (int x = 0; x < grid.width(); ++x)
        for (int y = 0; y < grid.height(); ++y)
            all.insert(QPoint(x, y));
    // When every cell is in the set, the wanted cell is returned unchanged.
    QCOMPARE(c->freeCell(kB, QPoint(3, 3), all, {}), QPoint(3, 3));
    // With no wanted cell and a full grid, the answer is (0,0).
    QCOMPARE(c->freeCell(kB, std::nullopt, all, {}), QPoint(0, 0));
    // Screen Z has no surface, so the wanted cell comes back as it is.
    QCOMPARE(c->freeCell(QStringLiteral("Z"), QPoint(9, 9), {}, {}), QPoint(9, 9));
}

void TestControllerQueries::titleStripHits()
{
    // The fence's top is at y 100 on A, and its title is hidden.
    const QString lower = fenceAt(QStringLiteral("uno"), kA, QRect(100, 100, 300, 200));
    m_store->doc().fence(lower)->titleMode = TitleMode::Hidden;
    const QString other = fenceAt(QStringLiteral("dos"), kA, QRect(600, 100, 300, 200));
    auto c = make();
    qvtest::startListed(*c);
    // Pending events are run before the surface's position is read.
    QCoreApplication::processEvents();
    const QPoint origin = c->surfaceFor(kA)->mapToGlobal(QPoint(0, 0));
    // A hidden title still gives 24 pixels to grab.
    QCOMPARE(c->fenceTitleAt(origin + QPoint(150, 110), QString()), lower);
    QCOMPARE(c->fenceTitleAt(origin + QPoint(150, 123), QString()), lower);
    QVERIFY(c->fenceTitleAt(origin + QPoint(150, 125), QString()).isEmpty());
    // The second argument leaves that fence out, so the same point then hits nothing.
    QVERIFY(c->fenceTitleAt(origin + QPoint(150, 110), lower).isEmpty());
    // The second fence spans x 600..899, so x 650 at y 120 is in its strip.
    QCOMPARE(c->fenceTitleAt(origin + QPoint(650, 120), QString()), other);
}

void TestControllerQueries::looksAndMetrics()
{
    Settings& s = m_store->doc().settings;
    // The look asks for 64 and the settings for 48; the assertions below show which wins where.
    s.look.iconSize = 64;
    s.iconSize = 48;
    s.snapSpacing = 2;
    s.snapSpacingInIcons = true;
    const QString plain = m_store->doc().addFence(QStringLiteral("plain"))->id;
    const QString hidden = m_store->doc().addFence(QStringLiteral("hidden"))->id;
    m_store->doc().fence(hidden)->look.labels = LabelMode::Hidden;
    m_store->doc().fence(hidden)->look.iconSize = 32;
    auto c = make();
    // The desktop look takes the settings' size, 48, not the look's 64.
    QCOMPARE(c->desktopLook().iconSize, std::optional<int>(48));
    // A fence without its own size inherits the look's 64, and so does an unknown id.
    QCOMPARE(c->fenceLook(plain).iconSize, std::optional<int>(64));
    QCOMPARE(c->fenceLook(QStringLiteral("nada")).iconSize, std::optional<int>(64));
    // A fence's own size, 32, overrides the look.
    QCOMPARE(c->fenceLook(hidden).iconSize, std::optional<int>(32));
    // Hidden labels give zero label lines.
    QCOMPARE(c->metricsFor(c->fenceLook(hidden), false).labelLines, 0);
    QCOMPARE(c->metricsFor(c->fenceLook(hidden), false).iconSize, 32);
    Appearance single;
    single.labels = LabelMode::Single;
    // One label line; with no icon size of its own these metrics take 48, the settings' size.
    QCOMPARE(c->metricsFor(single, false).labelLines, 1);
    QCOMPARE(c->metricsFor(single, false).iconSize, 48);
    // A default Appearance gives two label lines, and passing true asks for list metrics.
    QCOMPARE(c->metricsFor(Appearance(), false).labelLines, 2);
    QVERIFY(c->metricsFor(Appearance(), true).list);
    QCOMPARE(c->desktopMetrics().iconSize, 48);  // the settings' size, not the look's

    const SnapParams p = c->snapParams();
    // Spacing is counted in icons, so 2 icons of 48 pixels give 96.
    QCOMPARE(p.spacing, 96);
    QCOMPARE(p.threshold, 12);
    QCOMPARE(c->translatedSortName(SortMode::Date), QStringLiteral("Fecha de modificación"));
    QCOMPARE(c->translatedSortName(SortMode::Used), QStringLiteral("Veces usado"));
    // A sort mode outside the enum gets an empty name.
    QVERIFY(c->translatedSortName(SortMode(9)).isEmpty());
}

void TestControllerQueries::sourcesAndWormholes()
{
    Document& d = m_store->doc();
    const QString portal = d.addFence(QStringLiteral("portal"))->id;
    // A portal path makes this fence a folder portal; the second fence becomes a wormhole.
    d.fence(portal)->portalPath = QDir::homePath();
    const QString worm = d.addFence(QStringLiteral("worm"))->id;
    d.fence(worm)->wormhole.enabled = true;
    auto c = make();
    qvtest::startListed(*c);
    // Only the wormhole fence is registered with the wormhole engine.
    QCOMPARE(ControllerProbe::wormholes(*c).specs().keys(), QStringList{worm});

    // The portal's source is a folder, and a second call returns the same object.
    DesktopFolder* folder = c->sourceFor(portal);
    QCOMPARE(folder->kind(), DesktopFolder::Folder);
    QCOMPARE(c->sourceFor(portal), folder);
    // A wormhole fence is backed by a list source; an unknown id falls back to the desktop's own
    // source.
    QCOMPARE(c->sourceFor(worm)->kind(), DesktopFolder::List);
    QCOMPARE(c->sourceFor(QStringLiteral("nada")), c->desktopSource());
    // One pixmap is placed in the cache, so the commits below show whether it is cleared.
    ControllerProbe::putPixmap(*c);

    // A commit with no orphan keeps the pixmap cache.
    c->commit(true);
    // Both fence sources survive the commit, and the one pixmap stays cached.
    QCOMPARE(ControllerProbe::sourceCount(*c), 2);
    QCOMPARE(ControllerProbe::pixmapCount(*c), 1);

    // Results for a fence without a source still reach the views.
    QSignalSpy items(c.get(), &Controller::itemsChanged);
    // Results are sent for an id that has no source, and itemsChanged still fires once.
    emit ControllerProbe::wormholes(*c).resultsChanged(QStringLiteral("sin-fuente"));
    QCOMPARE(items.size(), 1);

    // A portal turned back into a plain fence loses its source.
    d.fence(portal)->portalPath.clear();
    // With the portal path cleared and the wormhole disabled, the commit drops both sources,
    // clears the pixmap cache and empties the wormhole specs.
    d.fence(worm)->wormhole.enabled = false;
    c->commit(true);
    QCOMPARE(ControllerProbe::sourceCount(*c), 0);
    QCOMPARE(ControllerProbe::pixmapCount(*c), 0);
    QVERIFY(ControllerProbe::wormholes(*c).specs().isEmpty());
}

void TestControllerQueries::moveToFenceKeepsOrder()
{
    Document& d = m_store->doc();
    const QString id = d.addFence(QStringLiteral("F"))->id;
    // Entries include b.txt, c.txt, e.txt and "x", which is not on the desktop.
    for (const char* n : {"d.txt", "e.txt", "f.txt", "c.txt", "x", "b.txt"})
        d.fence(id)->entries.append(FenceEntry{FenceEntry::File, QString::fromLatin1(n)});
    auto c = make();
    qvtest::startListed(*c);
    // Inserting at index 0 puts a, b and c first in the given order, with b and c taken from where
    // they stood.
    c->moveToFence({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}, id, 0);
    QStringList names;
    for (const FenceEntry& e : d.fence(id)->entries)
        names << e.name;
    QCOMPARE(names.mid(0, 3), QStringList({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
    // An item moved into a fence loses its loose cell and is no longer loose on A.
    QVERIFY(!c->cellOf(QStringLiteral("a.txt")));
    QVERIFY(!c->looseItemsOn(kA).contains(QStringLiteral("a.txt")));

    // Index -1 appends; e.txt and a.txt end up as the last two entries in that order.
    c->moveToFence({QStringLiteral("e.txt"), QStringLiteral("a.txt")}, id, -1);
    names.clear();
    for (const FenceEntry& e : d.fence(id)->entries)
        names << e.name;
    QCOMPARE(names.mid(names.size() - 2), QStringList({QStringLiteral("e.txt"), QStringLiteral("a.txt")}));
    QSignalSpy layout(c.get(), &Controller::layoutChanged);
    // An unknown fence changes nothing, so layoutChanged is not emitted.
    c->moveToFence({QStringLiteral("a.txt")}, QStringLiteral("nada"), 0);
    QCOMPARE(layout.size(), 0);
}

void TestControllerQueries::arrangeFillsAroundFences()
{
    const QRect fence(0, 0, 200, 150);
    // The fence covers B's top-left corner, x 0..199 and y 0..149.
    fenceAt(QStringLiteral("esquina"), kB, fence);
    auto c = make();
    qvtest::startListed(*c);
    const QStringList names = {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")};
    // The items start in far cells, so arranging must move them.
    c->moveToLoose(names, kB, {QPoint(9, 9), QPoint(9, 8), QPoint(8, 9)});
    c->arrangeLoose(kB, SortMode::Name);
    DesktopSurface* b = c->surfaceFor(kB);
    QList<QPoint> expected;
    const QSize grid = b->gridSize();
    // Expected cells are taken column by column, top to bottom, skipping any cell whose rectangle,
    // shrunk by 4 pixels on each side, meets the fence, in line with the 5-pixel blocking rule.
    for (int x = 0; x < grid.width() && expected.size() < names.size(); ++x) {
        for (int y = 0; y < grid.height() && expected.size() < names.size(); ++y) {
            if (!b->cellRect(QPoint(x, y)).adjusted(4, 4, -4, -4).intersects(fence))
                expected << QPoint(x, y);
        }
    }
    // Name order a, b, c matches the expected cells one to one.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(*c->cellOf(names.at(i)), expected.at(i));
}

void TestControllerQueries::quickHideAndPeek()
{
    const QString kept = fenceAt(QStringLiteral("k"), kA, QRect(10, 10, 300, 200));
    // An excluded fence stays visible during quick hide.
    m_store->doc().fence(kept)->excludeFromHide = true;
    const QString hid = fenceAt(QStringLiteral("h"), kA, QRect(400, 10, 300, 200));
    auto c = make();
    qvtest::startListed(*c);
    QSignalSpy hide(c.get(), &Controller::quickHideChanged);
    QSignalSpy peek(c.get(), &Controller::peekChanged);
    // The first tray entry toggles quick hide and its text follows the state.
    QAction* entry = ControllerProbe::trayMenu(*c)->actions().constFirst();
    QCOMPARE(entry->text(), QStringLiteral("Ocultar cercos e íconos"));
    // One toggle sends quickHideChanged once and flips the entry's text.
    c->toggleQuickHide();
    QCOMPARE(hide.size(), 1);
    QCOMPARE(entry->text(), QStringLiteral("Mostrar cercos e íconos"));
    QVERIFY(c->hiddenByQuickHide(hid));
    QVERIFY(!c->hiddenByQuickHide(kept));

    m_journal->clear();
    c->setPeek(true);  // shows them first
    // Peeking first switches quick hide off, which is the second quickHideChanged, carrying false.
    QCOMPARE(hide.size(), 2);
    QCOMPARE(hide.last().first().toBool(), false);
    QCOMPARE(peek.size(), 1);
    QCOMPARE(m_journal->count(QStringLiteral("peek 1")), 2);
    // Asking for peek again while already peeking emits nothing.
    c->setPeek(true);
    QCOMPARE(peek.size(), 1);
    // Toggling from peeking ends the peek.
    c->togglePeek();
    QVERIFY(!c->peeking());
}

void TestControllerQueries::pagesFlip()
{
    m_store->doc().settings.pagesEnabled = true;
    m_store->doc().settings.pageCount = 3;
    // The page flip waits 50 ms at the edge.
    m_store->doc().settings.edgeDelayMs = 50;
    auto c = make();
    qvtest::startListed(*c);
    QSignalSpy layout(c.get(), &Controller::layoutChanged);
    QSignalSpy page(c.get(), &Controller::pageChanged);
    // With three pages, 7 is clamped to the last page, 2.
    c->setPage(7);
    QCOMPARE(c->currentPage(), 2);
    QCOMPARE(page.size(), 1);
    // The page is set back to 0 and the spies are cleared, so only the flip is counted.
    c->setPage(0);
    layout.clear();
    page.clear();

    // Hovering starts the flip timer; after the delay the page becomes 1, with one layoutChanged.
    c->edgeHover(1);
    QVERIFY(ControllerProbe::pageFlipTimer(*c).isActive());
    QTRY_COMPARE(page.size(), 1);
    QCOMPARE(c->currentPage(), 1);
    QCOMPARE(layout.size(), 1);
    // edgeHover(0) stops a pending flip.
    c->edgeHover(0);
    QVERIFY(!ControllerProbe::pageFlipTimer(*c).isActive());

    // At the last page the flip's target is the page itself: nothing.
    c->setPage(2);
    page.clear();
    // From the last page no flip timer starts.
    c->edgeHover(1);
    QVERIFY(!ControllerProbe::pageFlipTimer(*c).isActive());
    // Even a timeout fired by hand leaves the page unchanged.
    emit ControllerProbe::pageFlipTimer(*c).timeout({});
    QCOMPARE(page.size(), 0);
}

void TestControllerQueries::hotkeyDrivesPeek()
{
    auto c = make();
    qvtest::startListed(*c);
    GlobalShortcuts& keys = ControllerProbe::shortcuts(*c);
    // Without peekHold each activation toggles peek, and deactivation is ignored.
    emit keys.activated();
    QVERIFY(c->peeking());
    emit keys.deactivated();
    QVERIFY(c->peeking());
    emit keys.activated();
    QVERIFY(!c->peeking());

    // With peekHold, peek lasts while the key is held: repeated activations keep it on, and
    // deactivation ends it.
    c->changeSettings([](Settings& s) { s.peekHold = true; });
    emit keys.activated();
    QVERIFY(c->peeking());
    emit keys.activated();
    QVERIFY(c->peeking());
    emit keys.deactivated();
    QVERIFY(!c->peeking());
}

void TestControllerQueries::bindFailureShownOnceAfterAChange()
{
    const QString state = paths::configFile(QStringLiteral("state.ini"));
    // state.ini marks the portal shortcut as bound before the controller starts.
    QVERIFY(platform::setIniValue(state, QStringLiteral("peekPortalBound"), QStringLiteral("1")));
    auto c = make();
    qvtest::startListed(*c);
    GlobalShortcuts& keys = ControllerProbe::shortcuts(*c);
    // Every 20 ms any modal message box is counted and accepted, so a box never blocks the test.
    int boxes = 0;
    auto closeBoxes = [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->accept();
        }
    };
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, closeBoxes);
    closer.start(20);

    // The warning is declared as expected before the signal, so QtTest does not report it as
    // unexpected.
    QTest::ignoreMessage(QtWarningMsg, "atajo por el portal: ocupado");
    emit keys.failed(QStringLiteral("ocupado"));  // as at start-up: only logged
    QCOMPARE(boxes, 0);
    QString stateError;
    // After that first failure the bound flag is removed from state.ini, while the file is still
    // there and reads without error.
    QVERIFY(platform::iniValue(state, QStringLiteral("peekPortalBound"), &stateError).isNull());
    QVERIFY2(stateError.isEmpty() && QFileInfo::exists(state), qPrintable(stateError));

    // After a shortcut change, the next failure shows one box.
    c->changeSettings([](Settings& s) { s.peekShortcut = QStringLiteral("Ctrl+Alt+F8"); });
    QTest::ignoreMessage(QtWarningMsg, "atajo por el portal: ocupado");
    emit keys.failed(QStringLiteral("ocupado"));
    QCOMPARE(boxes, 1);
    QTest::ignoreMessage(QtWarningMsg, "atajo por el portal: ocupado");
    // A further failure is only logged.
    emit keys.failed(QStringLiteral("ocupado"));
    QCOMPARE(boxes, 1);
}

void TestControllerQueries::languageAndTemplate()
{
    m_store->doc().settings.language = QStringLiteral("es");
    m_store->doc().addFence(QStringLiteral("F"));
    auto c = make();
    qvtest::startListed(*c);
    // The start-up save has finished, so savePending below reflects only setLanguage.
    QTRY_VERIFY(!m_store->savePending());
    QSignalSpy applied(m_i18n.get(), &I18n::languageChanged);
    QSignalSpy settings(c.get(), &Controller::settingsChanged);
    // The same language: applied again, nothing saved.
    c->setLanguage(QStringLiteral("es"));
    // Setting the same language still applies it once, emits settingsChanged once and schedules no
    // save.
    QCOMPARE(applied.size(), 1);
    QVERIFY(!m_store->savePending());
    QCOMPARE(settings.size(), 1);  // from the language handler

    // A template commits first, then tells the views about the settings.
    QStringList order;
    // Both signals are recorded in arrival order.
    connect(c.get(), &Controller::layoutChanged, this, [&order] { order << QStringLiteral("layout"); });
    connect(c.get(), &Controller::settingsChanged, this, [&order] { order << QStringLiteral("settings"); });
    c->applyTemplate(Document::Locked);
    QCOMPARE(order, QStringList({QStringLiteral("layout"), QStringLiteral("settings")}));
    // The Locked template locks the first fence and sets configLocked.
    QVERIFY(m_store->doc().fences.constFirst().locked);
    QVERIFY(m_store->doc().settings.configLocked);
}

void TestControllerQueries::newAndVanishedItems()
{
    Document& d = m_store->doc();
    const QString id = d.addFence(QStringLiteral("Todo"))->id;
    auto c = make();
    qvtest::startListed(*c);
    // Rules are asked only for new items without a place.
    c->setRules({Rule{Rule::Extension, QStringLiteral("pdf"), id, true}}, true);
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("nuevo.pdf"), QStringLiteral("nuevo.txt")}));
    // Up to 5 s is allowed for the desktop source to see the new files.
    QTRY_VERIFY_WITH_TIMEOUT(c->desktopSource()->item(QStringLiteral("nuevo.txt")), 5000);
    // The pdf goes to the fence by the rule; the txt matches no rule, so it gets a loose cell
    // instead.
    QTRY_COMPARE(d.fenceOf(QStringLiteral("nuevo.pdf")), id);
    QVERIFY(d.fenceOf(QStringLiteral("nuevo.txt")).isEmpty());
    QTRY_VERIFY(c->cellOf(QStringLiteral("nuevo.txt")).has_value());
    QVERIFY(!c->cellOf(QStringLiteral("nuevo.pdf")));

    // A vanished item leaves fences, cells and the cut set.
    c->copyItems(*c->desktopSource(), {QStringLiteral("nuevo.pdf")}, true);
    QCOMPARE(c->cutItems().size(), 1);
    // Both new files are deleted from the desktop folder.
    QVERIFY(QFile::remove(qvtest::desktopDir() + QStringLiteral("/nuevo.pdf")));
    QVERIFY(QFile::remove(qvtest::desktopDir() + QStringLiteral("/nuevo.txt")));
    // Once the files vanish, the pdf leaves its fence, the txt loses its cell and the cut set
    // empties.
    QTRY_VERIFY_WITH_TIMEOUT(d.fenceOf(QStringLiteral("nuevo.pdf")).isEmpty(), 5000);
    QTRY_VERIFY(!c->cellOf(QStringLiteral("nuevo.txt")));
    QVERIFY(c->cutItems().isEmpty());
}

// What each tray entry and a click on the icon do, in one run: one settings
// dialog at a time, the manual in the language in force (and following it),
// a quit that does not announce itself; a failed save is logged whether or
// not the tray exists yet.
void TestControllerQueries::trayEntriesAndSaveFailure()
{
    m_store->doc().settings.language = QStringLiteral("es");
    // The I18n gets Spanish as well as the settings, so texts start in Spanish.
    m_i18n->apply(QStringLiteral("es"));
    auto c = make();
    // Before start the save failure is only logged, and after start it is logged again; each
    // expected warning is declared before its signal.
    QTest::ignoreMessage(QtWarningMsg, "no se pudo guardar la configuración: disco lleno");
    emit m_store->saveFailed(QStringLiteral("disco lleno"));  // no tray yet: only the log
    qvtest::startListed(*c);
    QTest::ignoreMessage(QtWarningMsg, "no se pudo guardar la configuración: disco lleno");
    emit m_store->saveFailed(QStringLiteral("disco lleno"));

    const QList<QAction*> entries = ControllerProbe::trayMenu(*c)->actions();
    // Five entries, the fourth a separator; index 0 is quick hide, 1 settings, 2 the manual, 4
    // quit.
    QCOMPARE(entries.size(), 5);
    QVERIFY(entries.at(3)->isSeparator());
    // The tray icon is a child of the controller, using the same menu.
    auto* tray = c->findChild<QSystemTrayIcon*>();
    QVERIFY(tray && tray->contextMenu() == ControllerProbe::trayMenu(*c));
    // Counts the settings dialogs that are visible among the top-level widgets.
    auto dialogs = [] {
        QList<SettingsDialog*> found;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<SettingsDialog*>(w); d && d->isVisible())
                found << d;
        }
        return found;
    };

    // Opening settings a second time, from the menu or by a plain click, keeps the one dialog.
    entries.at(1)->trigger();
    QCOMPARE(dialogs().size(), 1);
    const QPointer<SettingsDialog> first = dialogs().constFirst();
    entries.at(1)->trigger();
    emit tray->activated(QSystemTrayIcon::Trigger);
    QVERIFY(dialogs() == QList<SettingsDialog*>{first.data()});
    // The closed dialog is destroyed once deferred deletes run, so the guarded pointer becomes
    // null.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    // Double, middle and context clicks open no dialog.
    for (auto reason : {QSystemTrayIcon::DoubleClick, QSystemTrayIcon::MiddleClick, QSystemTrayIcon::Context})
        emit tray->activated(reason);
    QVERIFY(dialogs().isEmpty());
    emit tray->activated(QSystemTrayIcon::Trigger);  // a plain click opens a new one
    QCOMPARE(dialogs().size(), 1);
    dialogs().constFirst()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The manual opens in Spanish at the "inicio" topic.
    entries.at(2)->trigger();
    QVERIFY(HelpWindow::s_instance && HelpWindow::s_instance->isVisible());
    QCOMPARE(HelpWindow::s_instance->language(), QStringLiteral("es"));
    QCOMPARE(HelpWindow::s_instance->currentTopic(), QStringLiteral("inicio"));
    // Switching the language to English carries the help window and the tray entry's text with it.
    c->setLanguage(QStringLiteral("en"));
    QCOMPARE(HelpWindow::s_instance->language(), QStringLiteral("en"));
    QCOMPARE(entries.at(0)->text(), QStringLiteral("Hide fences and icons"));
    // The help window is deleted through its static pointer.
    delete HelpWindow::s_instance.data();

    // The quit entry leaves the event loop with 0 without quitRequested;
    // quit() announces it first.
    QSignalSpy requested(c.get(), &Controller::quitRequested);
    // If the loop never ends, the watchdog exits it with 7 after the scaled 20 s, so the 0 check
    // fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(qvtest::scaled(20000));
    // The quit entry ends exec with 0 and emits no quitRequested.
    entries.at(4)->trigger();
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(requested.size(), 0);
    watchdog.start(qvtest::scaled(20000));
    // quit() also ends exec with 0, but emits quitRequested once.
    c->quit();
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(requested.size(), 1);
}

int main(int argc, char* argv[])
{
    // Screens A and B are set up before the QApplication exists, with A at the origin and B to its
    // right; if that fails, main returns 2 and no test runs.
    qvtest::TestHome home;
    if (!qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}, {"B", 1280, 0, 1000, 600, 1}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    // QtTest runs the test slots in declaration order and returns the failure count.
    TestControllerQueries tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_controllerqueries.moc"
