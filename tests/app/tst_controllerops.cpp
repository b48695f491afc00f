// The controller's operations on fences, portals and wormhole fences, the
// suggested fences, import and restore, and a desktop folder that goes
// missing, on two named offscreen screens A (1280 x 720, primary) and B
// (1000 x 600), with the real store and desktop folder in a temporary home.
#include "app/controller.h"

#include "app/i18n.h"
#include "core/configfile.h"
#include "core/paths.h"
#include "core/rules.h"
#include "core/snapshots.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/modalboxes.h"
#include "tests/common/namedscreens.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"
#include "views/desktopsurface.h"
#include "views/fencewidget.h"

#include <QApplication>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace qv;

namespace {
// Key into the document's layouts for the two screens set up in main, A at x 0 and B at x 1280.
// The controller files each fence's geometry under this key, and fenceAt and the assertions read
// it from the same place.
const QString kSig = QStringLiteral("A:1280x720|B:1000x600");
const QString kA = QStringLiteral("A");
const QString kB = QStringLiteral("B");

// Fence titles in document order. Comparing the whole list after an import or restore checks which
// fences the document holds and in what order.
QStringList titles(const Document& d)
{
    QStringList t;
    for (const Fence& f : d.fences)
        t << f.title;
    return t;
}

// Entry names with each separator written as "|", so one list comparison also checks where
// separators fall. For example, a.txt, a separator and c.txt give ["a.txt", "|", "c.txt"].
QStringList names(const QList<FenceEntry>& entries)
{
    QStringList n;
    for (const FenceEntry& e : entries)
        n << (e.kind == FenceEntry::Separator ? QStringLiteral("|") : e.name);
    return n;
}

// `doc` as a restore reads it (a snapshot) or an import (an export file),
// in the test's work folder; empty, with *error, when it was not written.
QString layoutSource(const Document& doc, bool snapshot, QString* error)
{
    // The snapshot goes to work/shots rather than the default snapshot folder. That way the
    // default folder can only hold the safety copy the controller itself makes.
    if (snapshot) {
        const std::optional<SnapshotInfo> info =
            Snapshots(QDir::homePath() + QStringLiteral("/work/shots")).save(doc, QStringLiteral("x"), false, error);
        return info ? info->path : QString();
    }
    // cleanup removes the work folder after every test, so its parent has to be made again before
    // configfile::write.
    const QString path = QDir::homePath() + QStringLiteral("/work/otro.json");
    QDir().mkpath(QFileInfo(path).path());
    return configfile::write(doc, path, error) ? path : QString();
}
}  // namespace

// Every slot starts from the desktop and store that init makes: a.txt, b.txt and c.txt on the
// desktop and a fresh store. Controllers come from make(), or are built by hand when a test needs
// panel margins on the recording desktop.
class TestControllerOps : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void createFenceShapes_data();
    void createFenceShapes();
    void createFenceTakesIconsAndPage();
    void newFencesBesidePanels_data();
    void newFencesBesidePanels();
    void deleteFenceFreesIconsNearby();
    void stackDetachAndTabs();
    void portalsAndWormholes();
    void portalSetSub_data();
    void portalSetSub();
    void portalFolderMadeLater();
    void displayEntriesOfPlainFence();
    void suggestedFences();
    void rulesAppliedOnRequest();
    void titlesStayPlain();
    void importKeepsOwnMarksAndFollows();
    void restoreTakesLayoutOnly();
    void pagesPastTheCountComeBack_data();
    void pagesPastTheCountComeBack();
    void unreadableSnapshotLeavesTheSafetyCopy_data();
    void unreadableSnapshotLeavesTheSafetyCopy();
    void restoreTheStoreCouldNotLoadIsRefused();
    void failedStepChangesNothing_data();
    void failedStepChangesNothing();
    void missingDesktopForgetsNothing();

private:
    std::unique_ptr<Controller> make();
    QString fenceAt(const QString& title, const QString& screen, const QRect& rect);

    // Owned here for the whole test. Each controller only gets its raw pointer, so every
    // controller must be gone before cleanup resets it.
    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    // Shared by the recording backend and the recording desktop of each controller. init gives it
    // a new list so nothing recorded in one test leaks into the next.
    qvtest::Journal m_journal;
};

// The three text files are put on the desktop before the store is made, so every controller starts
// with the same three loose items.
void TestControllerOps::init()
{
    qvtest::clearDesktop();
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
    m_store = qvtest::freshStore();
    m_i18n = std::make_unique<I18n>();
    m_journal = std::make_shared<QStringList>();
}

void TestControllerOps::cleanup()
{
    // Objects queued with deleteLater are destroyed here, while the translator and the store they
    // were built against still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_i18n.reset();
    m_store.reset();
    qvtest::clearDesktop();
    QDir(paths::dataDir()).removeRecursively();
    // Removed with QFile::remove because failedStepChangesNothing can leave a plain file under the
    // snapshot folder's name.
    QFile::remove(Snapshots::defaultDir());
    QDir(QDir::homePath() + QStringLiteral("/work")).removeRecursively();
}

std::unique_ptr<Controller> TestControllerOps::make()
{
    // The controller borrows the store and the translator and takes ownership of its backend and
    // desktop. Both recorders write to the same journal.
    return std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(m_journal),
                                        std::make_unique<qvtest::RecordingDesktop>(m_journal), m_i18n.get());
}

QString TestControllerOps::fenceAt(const QString& title, const QString& screen, const QRect& rect)
{
    // Usually called before any controller exists, so the fence is already in the document and
    // already has a geometry on the named screen when the controller starts.
    Fence* f = m_store->doc().addFence(title);
    m_store->doc().layouts[kSig].fences.insert(f->id, FenceGeometry{screen, rect});
    return f->id;
}

// Worked cases. A 10 x 10 band grows to 160 x 120 from its top left. At x 1230 a 160-wide fence
// would end at 1390, past 1280, so it is shifted to 1280 - 160 = 1120. A band drawn backwards
// covers x from 300 - 200 = 100 and y from 300 - 150 = 150, giving 200 x 150. A band 2000 tall is
// cut to the 720-pixel surface and starts at y 0.
void TestControllerOps::createFenceShapes_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QRect>("band");
    QTest::addColumn<QRect>("fence");
    QTest::newRow("small band grows") << kA << QRect(100, 100, 10, 10) << QRect(100, 100, 160, 120);
    QTest::newRow("near the right edge") << kA << QRect(1230, 100, 10, 10) << QRect(1120, 100, 160, 120);
    QTest::newRow("drawn backwards") << kA << QRect(300, 300, -200, -150) << QRect(100, 150, 200, 150);
    QTest::newRow("taller than the surface") << kA << QRect(100, 100, 200, 2000) << QRect(100, 0, 200, 720);
}

void TestControllerOps::createFenceShapes()
{
    QFETCH(QString, screen);
    QFETCH(QRect, band);
    QFETCH(QRect, fence);
    auto c = make();
    qvtest::startListed(*c);
    QSignalSpy layout(c.get(), &Controller::layoutChanged);
    // An empty title asks for the default title. The spy counts exactly one layoutChanged for one
    // creation.
    const QString id = c->createFence(screen, band, QString());
    QCOMPARE(layout.size(), 1);
    QCOMPARE(m_store->doc().fence(id)->title, QStringLiteral("Cerco nuevo"));
    QCOMPARE(m_store->doc().layouts.value(kSig).fences.value(id).rect, fence);
    // A title given by the caller is kept as it is, surrounding spaces included.
    QCOMPARE(m_store->doc().fence(c->createFence(kA, band, QStringLiteral(" Mío ")))->title,
             QStringLiteral(" Mío "));
}

void TestControllerOps::createFenceTakesIconsAndPage()
{
    m_store->doc().settings.pagesEnabled = true;
    m_store->doc().settings.pageCount = 3;
    auto c = make();
    qvtest::startListed(*c);
    ControllerProbe::setMetrics(*c, 100, 100);
    DesktopSurface* a = c->surfaceFor(kA);
    c->moveToLoose({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}, kA,
                   {QPoint(5, 2), QPoint(5, 3), QPoint(7, 2)});
    // The band ends one pixel before c.txt's cell centre; the icons go in
    // in the order of the loose items.
    const QRect ca = a->cellRect(QPoint(5, 2));
    const QRect cb = a->cellRect(QPoint(5, 3));
    const QRect cc = a->cellRect(QPoint(7, 2));
    // Integer midpoint of the cell's left and right pixels. For a cell spanning x 700 to 799 this
    // is 749, so the band would stop at 748 and just miss c.txt's centre.
    const int centreX = (cc.left() + cc.right()) / 2;
    const QRect band(ca.topLeft(), QPoint(centreX - 1, cb.bottom()));
    // The page is set before the fence is drawn, so the new fence takes page 2 from the current
    // page rather than from the band.
    c->setPage(2);
    const QString id = c->createFence(kA, band, QStringLiteral("F"));
    const Fence* f = m_store->doc().fence(id);
    QCOMPARE(names(f->entries), QStringList({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    QVERIFY(!c->cellOf(QStringLiteral("a.txt")));
    // c.txt stays loose (moved off the cell the fence now half covers).
    QVERIFY(c->looseItemsOn(kA).contains(QStringLiteral("c.txt")));
    QCOMPARE(f->page, 2);
    // With pages switched off, a new fence gets page 0 even though the current page is still 2.
    m_store->doc().settings.pagesEnabled = false;
    QCOMPARE(m_store->doc().fence(c->createFence(kB, QRect(0, 0, 200, 200), QString()))->page, 0);
}

// Margins are in each screen's own coordinates, as is each expected rect. A bottom panel of 30 on
// A leaves 720 - 30 = 690, so a 150-tall fence starts at 540. On B, a right panel of 60 leaves
// 1000 - 60 = 940, so a 200-wide fence starts at 740. A fence with no place lands 10 px inside the
// panel, at (10, 50), with 320 x 220. A moved fence keeps its 300 x 200 and lands at (30 + 10, 40
// + 10).
void TestControllerOps::newFencesBesidePanels_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QMargins>("panelsA");
    QTest::addColumn<QMargins>("panelsB");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QRect>("band");
    QTest::addColumn<QRect>("fence");
    const QMargins none;
    QTest::newRow("drawn in the corner under a top panel")
        << "create" << QMargins(0, 40, 0, 0) << none << kA << QRect(0, 0, 200, 150) << QRect(0, 40, 200, 150);
    QTest::newRow("drawn under a left panel")
        << "create" << QMargins(48, 0, 0, 0) << none << kA << QRect(10, 100, 200, 150) << QRect(48, 100, 200, 150);
    QTest::newRow("drawn down to a bottom panel")
        << "create" << QMargins(0, 0, 0, 30) << none << kA << QRect(100, 650, 200, 150)
        << QRect(100, 540, 200, 150);
    QTest::newRow("drawn under the other screen's right panel")
        << "create" << none << QMargins(0, 0, 60, 0) << kB << QRect(900, 0, 200, 150) << QRect(740, 0, 200, 150);
    QTest::newRow("no panels") << "create" << none << none << kA << QRect(0, 0, 200, 150) << QRect(0, 0, 200, 150);
    QTest::newRow("a fence without a place")
        << "place" << QMargins(0, 40, 0, 0) << none << kA << QRect() << QRect(10, 50, 320, 220);
    QTest::newRow("moved to a screen with a top panel")
        << "move" << QMargins(30, 40, 0, 0) << none << kA << QRect(10, 10, 300, 200) << QRect(40, 50, 300, 200);
}

// A new fence, and the free-spot search, keep out from under the desktop's
// panels (Xfce's, a dock).
void TestControllerOps::newFencesBesidePanels()
{
    QFETCH(QString, operation);
    QFETCH(QMargins, panelsA);
    QFETCH(QMargins, panelsB);
    QFETCH(QString, screen);
    QFETCH(QRect, band);
    QFETCH(QRect, fence);
    QString id;
    // A "place" fence is added with no geometry at all. A "move" fence starts on B at the band's
    // rect and is moved to A after the controller starts.
    if (operation == QLatin1String("place"))
        id = m_store->doc().addFence(QStringLiteral("sin lugar"))->id;
    else if (operation == QLatin1String("move"))
        id = fenceAt(QStringLiteral("en B"), kB, band);
    auto desktop = std::make_unique<qvtest::RecordingDesktop>(m_journal);
    // The panel margins are keyed by each screen's left edge, 0 for A and 1280 for B, matching the
    // positions given in main.
    desktop->margins->insert(0, panelsA);
    desktop->margins->insert(1280, panelsB);
    auto c = std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(m_journal),
                                          std::move(desktop), m_i18n.get());
    qvtest::startListed(*c);
    if (operation == QLatin1String("create"))
        id = c->createFence(screen, band, QString());
    else if (operation == QLatin1String("move"))
        c->moveFenceToScreen(id, screen);
    // For "place" no call follows startListed, so the geometry read here must come from starting
    // the controller alone.
    const FenceGeometry placed = m_store->doc().layouts.value(kSig).fences.value(id);
    QCOMPARE(placed.screen, screen);
    QCOMPARE(placed.rect, fence);
}

void TestControllerOps::deleteFenceFreesIconsNearby()
{
    const QString id = fenceAt(QStringLiteral("Tres"), kA, QRect(300, 200, 300, 250));
    const QString locked = fenceAt(QString(), kB, QRect(10, 10, 200, 200));
    m_store->doc().fence(locked)->locked = true;
    auto c = make();
    qvtest::startListed(*c);
    // The order given here, c.txt first, is the order the files are freed in when the fence is
    // deleted.
    c->moveToFence({QStringLiteral("c.txt"), QStringLiteral("a.txt"), QStringLiteral("b.txt")}, id, -1);
    // The cell under the fence's top-left corner. The first freed file is expected to land exactly
    // there.
    const QPoint anchor = c->surfaceFor(kA)->cellAt(QPoint(300, 200));

    {
        qvtest::BoxAnswerer answer;  // a locked fence asks nothing
        c->deleteFence(locked, nullptr);
        // Gives a message box time to appear if one were going to. An empty list of titles then
        // shows that none was shown.
        QTest::qWait(qvtest::scaled(60));
        QVERIFY(answer.titles.isEmpty());
        QVERIFY(m_store->doc().fence(locked));
    }
    {
        // A BoxAnswerer made without a button text leaves the question unconfirmed, so the fence
        // survives. The title and the full text of the question are still recorded.
        qvtest::BoxAnswerer answer;  // declined
        c->deleteFence(id, nullptr);
        QCOMPARE(answer.titles, QStringList{QStringLiteral("Borrar el cerco")});
        QCOMPARE(answer.texts.constFirst(), QStringLiteral("¿Borrar el cerco «\u2068Tres\u2069»?\nSus íconos vuelven al "
                                                           "escritorio; no se borra ningún archivo."));
        QVERIFY(m_store->doc().fence(id));
    }
    // Given the button text, the answerer confirms the deletion.
    qvtest::BoxAnswerer answer(QStringLiteral("Borrar el cerco"));
    c->deleteFence(id, nullptr);
    QVERIFY(!m_store->doc().fence(id));
    // The first freed file takes the anchor, the others the nearest free cells.
    QCOMPARE(*c->cellOf(QStringLiteral("c.txt")), anchor);
    for (const QString& n : {QStringLiteral("a.txt"), QStringLiteral("b.txt")})
        QCOMPARE((*c->cellOf(n) - anchor).manhattanLength(), 1);
    for (const QString& n : {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")})
        QVERIFY(c->looseItemsOn(kA).contains(n));
}

void TestControllerOps::stackDetachAndTabs()
{
    const QString host = fenceAt(QStringLiteral("host"), kA, QRect(10, 10, 400, 300));
    const QString tab = fenceAt(QStringLiteral("tab"), kA, QRect(600, 10, 400, 300));
    const QString other = fenceAt(QStringLiteral("other"), kA, QRect(10, 400, 300, 200));
    auto c = make();
    qvtest::startListed(*c);
    Document& d = m_store->doc();
    d.fence(host)->locked = true;
    // A locked host refuses the stack. Unlocking it lets the same call succeed.
    QVERIFY(!c->stackFence(tab, host));
    d.fence(host)->locked = false;
    QVERIFY(c->stackFence(tab, host));
    // Onto a tab: into its host's group.
    QVERIFY(c->stackFence(other, tab));
    QCOMPARE(d.fence(host)->tabs, QStringList({tab, other}));
    // The fence stacked last becomes the host's active tab.
    QCOMPARE(d.fence(host)->activeTab, other);

    QSignalSpy layout(c.get(), &Controller::layoutChanged);
    // Both calls leave the state unchanged: an id that is not one of the host's tabs, and the tab
    // that is already active. Neither emits layoutChanged, which the count of 0 checks.
    c->setActiveTab(host, QStringLiteral("ajeno"));
    c->setActiveTab(host, other);  // already active
    QCOMPARE(layout.size(), 0);
    c->setActiveTab(host, tab);
    QCOMPARE(d.fence(host)->activeTab, tab);
    QCOMPARE(layout.size(), 1);

    // Hanging over the right edge with 100 px left: re-placed, size kept.
    const QRect over(1180, 300, 400, 300);
    // The rect runs to x 1180 + 400 = 1580 on a 1280-wide surface. The fence is re-placed wholly
    // on A with its 400 x 300 kept.
    c->detachTab(tab, kA, over);
    const QRect placed = d.layouts.value(kSig).fences.value(tab).rect;
    QCOMPARE(placed.size(), QSize(400, 300));
    QVERIFY(QRect(0, 0, 1280, 720).contains(placed));
    // Wholly on the surface: kept; too narrow: re-placed with its size.
    c->detachTab(other, kB, QRect(500, 200, 300, 200));
    QCOMPARE(d.layouts.value(kSig).fences.value(other).rect, QRect(500, 200, 300, 200));
    QVERIFY(c->stackFence(other, host));
    // Detaching the last tab leaves the host with an empty tab list. Only the 100 x 300 size is
    // checked, not the place it was given.
    c->detachTab(other, kB, QRect(500, 200, 100, 300));
    QCOMPARE(d.layouts.value(kSig).fences.value(other).rect.size(), QSize(100, 300));
    QVERIFY(d.fence(host)->tabs.isEmpty());

    // Another screen: a free spot near its top left.
    c->moveFenceToScreen(host, kB);
    QCOMPARE(c->fenceGeometry(host)->screen, kB);
    QCOMPARE(c->fenceGeometry(host)->rect.size(), QSize(400, 300));
    // updateFence applies the callback to the fence in the store's document.
    c->updateFence(host, [](Fence& f) { f.title = QStringLiteral("nuevo"); });
    QCOMPARE(d.fence(host)->title, QStringLiteral("nuevo"));
}

void TestControllerOps::portalsAndWormholes()
{
    const QString folder = QDir::homePath() + QStringLiteral("/work/p");
    QDir().mkpath(folder);
    auto c = make();
    qvtest::startListed(*c);
    c->moveToLoose({QStringLiteral("a.txt")}, kA, {QPoint(3, 3)});
    // A rect that begins 20 px above and left of a.txt's cell and reaches 200 px past it, so the
    // portal drawn over it covers the icon.
    const QRect over = c->surfaceFor(kA)->cellRect(QPoint(3, 3)).adjusted(-20, -20, 200, 200);

    // Over a loose icon: the portal stays empty and the icon moves out.
    const QString id = c->createPortal(kA, over, folder + QStringLiteral("/"));
    const Fence* p = m_store->doc().fence(id);
    QCOMPARE(p->title, QStringLiteral("p"));
    QCOMPARE(p->portalPath, folder);
    QCOMPARE(p->sort, SortMode::Name);
    QVERIFY(p->entries.isEmpty());
    const QPoint moved = *c->cellOf(QStringLiteral("a.txt"));
    // The cell is shrunk by 4 px on each side so a shared border with the portal does not count as
    // an overlap.
    QVERIFY(!c->surfaceFor(kA)->cellRect(moved).adjusted(4, 4, -4, -4).intersects(
        c->fenceGeometry(id)->rect));
    // The root folder has no last name, so "/" itself becomes the title.
    QCOMPARE(m_store->doc().fence(c->createPortal(kB, QRect(0, 0, 200, 200), QStringLiteral("/")))->title,
             QStringLiteral("/"));

    // Navigation: a new source for the sub-folder; none with navigation off.
    QDir().mkpath(folder + QStringLiteral("/sub"));
    DesktopFolder* top = c->sourceFor(id);
    // Asking again returns the same source object, not a new one.
    QCOMPARE(c->sourceFor(id), top);
    // This path is refused and portalSub stays empty. The existing folder "sub" is then accepted,
    // and the portal's source now reads folder/sub.
    c->portalEnter(id, QStringLiteral("x/y"));
    QVERIFY(m_store->doc().fence(id)->portalSub.isEmpty());
    c->portalEnter(id, QStringLiteral("sub"));
    QCOMPARE(m_store->doc().fence(id)->portalSub, QStringLiteral("sub"));
    QCOMPARE(c->sourceFor(id)->path(), folder + QStringLiteral("/sub"));
    // With navigation switched off, portalEnter leaves portalSub as it was.
    m_store->doc().fence(id)->portalNavigate = false;
    c->portalEnter(id, QStringLiteral("more"));
    QCOMPARE(m_store->doc().fence(id)->portalSub, QStringLiteral("sub"));

    // Portal items sorted by name even in manual order.
    qvtest::writeFile(folder + QStringLiteral("/sub/b.txt"), "b");
    qvtest::writeFile(folder + QStringLiteral("/sub/A.txt"), "a");
    QVERIFY(qvtest::rescanNow(*c->sourceFor(id)));
    // Setting the portal to manual order does not change its items: displayEntries still lists
    // them by name.
    m_store->doc().fence(id)->sort = SortMode::Manual;
    QCOMPARE(names(c->displayEntries(id)), QStringList({QStringLiteral("A.txt"), QStringLiteral("b.txt")}));

    // Wormholes: created enabled, sorted by date; kept a wormhole.
    WormholeSpec spec;
    spec.categories = {QStringLiteral("image")};
    const QString worm = c->createWormhole(kB, QRect(300, 300, 200, 200), QString(), spec);
    QVERIFY(m_store->doc().fence(worm)->wormhole.enabled);
    QCOMPARE(m_store->doc().fence(worm)->sort, SortMode::Date);
    QCOMPARE(m_store->doc().fence(worm)->title, QStringLiteral("Cerco nuevo"));
    QSignalSpy items(c.get(), &Controller::itemsChanged);
    // An empty spec keeps the wormhole enabled and only clears its categories, with exactly one
    // itemsChanged.
    c->setWormhole(worm, WormholeSpec{});
    QVERIFY(m_store->doc().fence(worm)->wormhole.enabled);
    QVERIFY(m_store->doc().fence(worm)->wormhole.categories.isEmpty());
    QCOMPARE(items.size(), 1);
    const QString plain = c->createFence(kB, QRect(600, 10, 200, 200), QString());
    // On a fence that was not made a wormhole, setWormhole does not switch the wormhole on.
    c->setWormhole(plain, spec);
    QVERIFY(!m_store->doc().fence(plain)->wormhole.enabled);
}

// "uno/../dos" collapses to "dos". "." and the empty string both clear the sub-folder. "..data" is
// a plain folder name, not a climb. Paths that climb above the portal, or are absolute, are
// refused and leave the earlier "antes" in place.
void TestControllerOps::portalSetSub_data()
{
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("stored");
    QTest::newRow("into and back out") << QStringLiteral("uno/../dos") << QStringLiteral("dos");
    QTest::newRow("dot") << QStringLiteral(".") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("folder named ..data") << QStringLiteral("..data") << QStringLiteral("..data");
    QTest::newRow("inside ..data") << QStringLiteral("..data/x") << QStringLiteral("..data/x");
    QTest::newRow("climbs out") << QStringLiteral("../fuera") << QStringLiteral("antes");
    QTest::newRow("only dots") << QStringLiteral("..") << QStringLiteral("antes");
    QTest::newRow("absolute") << QStringLiteral("/etc") << QStringLiteral("antes");
}

void TestControllerOps::portalSetSub()
{
    QFETCH(QString, sub);
    QFETCH(QString, stored);
    auto c = make();
    qvtest::startListed(*c);
    const QString id = c->createPortal(kA, QRect(10, 10, 200, 200), QDir::homePath());
    // Sets a known sub-folder first, so a refused value can be seen to leave it unchanged.
    c->portalSetSub(id, QStringLiteral("antes"));
    QSignalSpy items(c.get(), &Controller::itemsChanged);
    c->portalSetSub(id, sub);
    QCOMPARE(m_store->doc().fence(id)->portalSub, stored);
    // A refused value emits no itemsChanged and an accepted one emits exactly one. Clearing
    // "antes" with "." or an empty string counts as a change.
    QCOMPARE(items.size(), stored == QLatin1String("antes") ? 0 : 1);
}

void TestControllerOps::portalFolderMadeLater()
{
    const QString folder = QDir::homePath() + QStringLiteral("/work/luego/aqui");
    auto c = make();
    qvtest::startListed(*c);
    const QString id = c->createPortal(kA, QRect(10, 10, 300, 300), folder);
    // The portal's folder does not exist yet, so the portal starts with no entries.
    QVERIFY(c->displayEntries(id).isEmpty());
    QSignalSpy items(c.get(), &Controller::itemsChanged);
    qvtest::writeFile(folder + QStringLiteral("/nota.txt"), "n");
    // The file shows up without any explicit rescan. The timeout allows for the folder's
    // appearance being noticed asynchronously.
    QTRY_COMPARE_WITH_TIMEOUT(names(c->displayEntries(id)), QStringList{QStringLiteral("nota.txt")}, 5000);
    QVERIFY(items.size() >= 1);
    // Watched from then on.
    qvtest::writeFile(folder + QStringLiteral("/otra.txt"), "o");
    QTRY_COMPARE_WITH_TIMEOUT(c->displayEntries(id).size(), 2, 5000);
}

void TestControllerOps::displayEntriesOfPlainFence()
{
    Document& d = m_store->doc();
    const QString id = fenceAt(QStringLiteral("F"), kA, QRect(10, 10, 300, 300));
    // perdido.txt is not on the desktop, so it is left out of what is shown. The separator is kept
    // in manual order.
    d.fence(id)->entries = {FenceEntry{FenceEntry::File, QStringLiteral("a.txt")},
                            FenceEntry{FenceEntry::File, QStringLiteral("perdido.txt")},
                            FenceEntry{FenceEntry::Separator, QStringLiteral("—")},
                            FenceEntry{FenceEntry::File, QStringLiteral("c.txt")}};
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    QFile a(qvtest::desktopDir() + QStringLiteral("/a.txt"));
    // The file is opened read-write so its modification time can be set back three days.
    QVERIFY(a.open(QIODevice::ReadWrite));
    QVERIFY(a.setFileTime(old, QFileDevice::FileModificationTime));
    a.close();
    auto c = make();
    qvtest::startListed(*c);
    QCOMPARE(names(c->displayEntries(id)),
             QStringList({QStringLiteral("a.txt"), QStringLiteral("|"), QStringLiteral("c.txt")}));
    d.fence(id)->sort = SortMode::Date;
    // In date order separators are dropped and the newest comes first: c.txt, made in init, before
    // a.txt, dated three days back.
    QCOMPARE(names(c->displayEntries(id)), QStringList({QStringLiteral("c.txt"), QStringLiteral("a.txt")}));
    // An unknown fence id gives an empty list.
    QVERIFY(c->displayEntries(QStringLiteral("nada")).isEmpty());
}

void TestControllerOps::suggestedFences()
{
    QDir().mkpath(qvtest::desktopDir() + QStringLiteral("/Fotos"));
    // The user's own program launcher, as the desktop's file manager makes it.
    const QString launcher = qvtest::desktopDir() + QStringLiteral("/terminal.desktop");
    qvtest::writeFile(launcher, "[Desktop Entry]\nType=Application\nName=Terminal XTerm\nExec=xterm\n");
    // Owner read, write and execute bits, as a launcher the user made would have.
    QVERIFY(QFile::setPermissions(launcher, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const auto removeLauncher = qScopeGuard([&launcher] { QFile::remove(launcher); });
    Document& d = m_store->doc();
    const QString mine = d.addFence(QStringLiteral("Mío"))->id;
    // One existing rule, with rules switched off. The suggested rules are expected after it, and
    // the switch is expected to end on.
    d.rules = {Rule{Rule::Extension, QStringLiteral("zzz"), mine, true}};
    d.rulesEnabled = false;
    auto c = make();
    qvtest::startListed(*c);
    ControllerProbe::setMetrics(*c, 40, 40);
    c->moveToLoose({QStringLiteral("a.txt")}, kA, {QPoint(0, 0)});
    // Runs with the Fotos folder, the launcher, and a.txt loose in cell (0, 0) on A.
    c->setupSuggestedFences();

    // The four suggested fences come after the existing one, in this order.
    QCOMPARE(titles(d), QStringList({QStringLiteral("Mío"), QStringLiteral("Carpetas"), QStringLiteral("Documentos"),
                                     QStringLiteral("Imágenes y multimedia"), QStringLiteral("Programas")}));
    QStringList values;
    // Everything from index 1 on is new: seven enabled category rules in the order checked below.
    for (const Rule& r : d.rules.mid(1)) {
        QCOMPARE(r.kind, Rule::Category);
        QVERIFY(r.enabled);
        values << r.value;
    }
    QCOMPARE(values, QStringList({QStringLiteral("folder"), QStringLiteral("document"), QStringLiteral("archive"),
                                  QStringLiteral("image"), QStringLiteral("audio"), QStringLiteral("video"),
                                  QStringLiteral("program")}));
    // The first new rule, folder, points at the first new fence. The seventh, program, points at
    // the fourth new fence.
    QCOMPARE(d.rules.at(1).fence, d.fences.at(1).id);
    QCOMPARE(d.rules.at(7).fence, d.fences.at(4).id);
    QVERIFY(d.rulesEnabled);
    // Down the right edge, 300 x 200, 10 px apart while they fit.
    QList<QRect> rects;
    for (int i = 1; i <= 4; ++i)
        rects << c->fenceGeometry(d.fences.at(i).id)->rect;
    // x = 1280 - 10 - 300 = 970. Each next fence starts 200 + 10 lower: 10, 220, 430. A fourth at
    // 640 would end at 840, past 720, so only its staying on the surface and its not overlapping
    // the others are checked.
    QCOMPARE(rects.at(0), QRect(970, 10, 300, 200));
    QCOMPARE(rects.at(1), QRect(970, 220, 300, 200));
    QCOMPARE(rects.at(2), QRect(970, 430, 300, 200));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(QRect(0, 0, 1280, 720).contains(rects.at(i)));
        for (int j = 0; j < i; ++j)
            QVERIFY(!rects.at(i).intersects(rects.at(j)));
    }
    // Items already loose with a cell are sorted in too.
    QCOMPARE(d.fenceOf(QStringLiteral("Fotos")), d.fences.at(1).id);
    // a.txt moves into the documents fence and loses its desktop cell.
    QCOMPARE(d.fenceOf(QStringLiteral("a.txt")), d.fences.at(2).id);
    QVERIFY(!c->cellOf(QStringLiteral("a.txt")));
    // A launcher is a program, shown by its name.
    QCOMPARE(d.fenceOf(QStringLiteral("terminal.desktop")), d.fences.at(4).id);
    // The launcher is listed under the name from its Name= line, not under its file name.
    QCOMPARE(c->desktopSource()->item(QStringLiteral("terminal.desktop"))->displayName,
             QStringLiteral("Terminal XTerm"));
}

void TestControllerOps::rulesAppliedOnRequest()
{
    Document& d = m_store->doc();
    const QString plain = fenceAt(QStringLiteral("Texto"), kB, QRect(10, 10, 300, 300));
    const QString portal = fenceAt(QStringLiteral("Portal"), kB, QRect(400, 10, 300, 300));
    // A non-empty portalPath makes this fence a portal, and the enabled wormhole below makes the
    // other one a wormhole. Rules aimed at either are skipped.
    d.fence(portal)->portalPath = QDir::homePath();
    const QString worm = fenceAt(QStringLiteral("Worm"), kB, QRect(10, 350, 300, 200));
    d.fence(worm)->wormhole.enabled = true;
    auto c = make();
    qvtest::startListed(*c);
    // Only a plain fence's rules count, and the switch is not asked.
    c->setRules({Rule{Rule::Wildcard, QStringLiteral("a*"), portal, true},
                 Rule{Rule::Wildcard, QStringLiteral("b*"), worm, true},
                 Rule{Rule::Extension, QStringLiteral("txt"), plain, true}},
                false);
    QSignalSpy layout(c.get(), &Controller::layoutChanged);
    // All three text files match the extension rule, since the a* and b* rules point at fences
    // that do not take rule matches. The return value is the number of files moved.
    QCOMPARE(c->applyRulesNow(), 3);
    QCOMPARE(names(d.fence(plain)->entries),
             QStringList({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
    // Everything already sits in its fence, so a second run moves nothing. The two calls together
    // emit layoutChanged twice.
    QCOMPARE(c->applyRulesNow(), 0);
    QCOMPARE(layout.size(), 2);
}

// A title or separator label given to the controller (a new fence, the
// title editor, a tab's rename, a separator's text) is kept as one plain
// line; file entries are left alone.
void TestControllerOps::titlesStayPlain()
{
    auto c = make();
    qvtest::startListed(*c);
    // The leading control character and the trailing carriage return and line feed are removed,
    // leaving "txt.exe".
    const QString id = c->createFence(kA, QRect(100, 100, 300, 200), QStringLiteral("\u202Etxt.exe\r\n"));
    QCOMPARE(m_store->doc().fence(id)->title, QStringLiteral("txt.exe"));
    c->updateFence(id, [](Fence& f) {
        // The embedded NUL and line break end up as a single space between the two words, and the
        // trailing escape character is dropped.
        f.title = QString(QStringLiteral("Dos") + QChar(0) + QStringLiteral("\nlíneas\x1b"));
        // The separator's text keeps its letters but loses the surrounding control marks and the
        // trailing tab.
        f.entries.append({FenceEntry::Separator, QStringLiteral("\u2066\u05E2\u05D1\u05E8\u05D9\u05EA\u2069\t")});
    });
    const Fence* f = m_store->doc().fence(id);
    QCOMPARE(f->title, QStringLiteral("Dos líneas"));
    QCOMPARE(f->entries.constLast().name, QStringLiteral("\u05E2\u05D1\u05E8\u05D9\u05EA"));
}

void TestControllerOps::importKeepsOwnMarksAndFollows()
{
    Settings& s = m_store->doc().settings;
    // Marks of this computer that the import is expected to keep, while pages switched on at page
    // 3 are expected to follow the file.
    s.nativeIconsBackup = QJsonObject{{QStringLiteral("mío"), true}};
    s.pagesEnabled = true;
    s.pageCount = 4;
    Document exported;
    exported.addFence(QStringLiteral("Importado"));
    // Every setting here differs from the running state, so each assertion after the import shows
    // whether a value was taken from the file or kept.
    exported.settings.firstRunDone = false;
    exported.settings.autostart = false;
    exported.settings.autoSnapshots = false;
    exported.settings.hideNativeWhileRunning = false;
    exported.settings.autoHideMinutes = 5;
    exported.settings.pagesEnabled = false;
    exported.settings.language = QStringLiteral("en");
    exported.settings.iconSize = 96;
    const QString file = QDir::homePath() + QStringLiteral("/work/export.json");
    QDir().mkpath(QFileInfo(file).path());
    QString error;
    QVERIFY2(configfile::write(exported, file, &error), qPrintable(error));

    auto c = make();
    qvtest::startListed(*c);
    c->setPage(3);
    const int cellBefore = c->desktopMetrics().cellHeight;
    // The timer inside the idle watcher is off before the import. The file's five-minute auto-hide
    // is expected to start it.
    QTimer* idleTimer = ControllerProbe::idleWatcher(*c)->findChild<QTimer*>();
    QVERIFY(idleTimer && !idleTimer->isActive());
    QSignalSpy settings(c.get(), &Controller::settingsChanged);

    // A missing file fails with a message, and no safety snapshot is saved for it.
    QVERIFY(!c->importConfig(QDir::homePath() + QStringLiteral("/work/nada.json"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(Snapshots(Snapshots::defaultDir()).list().isEmpty());  // nothing read, nothing saved

    QVERIFY2(c->importConfig(file, &error), qPrintable(error));
    const Settings& now = m_store->doc().settings;
    QCOMPARE(titles(m_store->doc()), QStringList{QStringLiteral("Importado")});
    // firstRunDone ends true even though the file says false, and nativeIconsBackup keeps this
    // computer's value.
    QVERIFY(now.firstRunDone);
    QCOMPARE(now.nativeIconsBackup, (QJsonObject{{QStringLiteral("mío"), true}}));
    // The running state follows the new settings.
    QVERIFY(idleTimer->isActive());
    // The file switches pages off, so the current page returns to 0.
    QCOMPARE(c->currentPage(), 0);
    QCOMPARE(m_i18n->current(), QStringLiteral("en"));
    // The file's icon size of 96 makes the desktop cells taller than before.
    QVERIFY(c->desktopMetrics().cellHeight > cellBefore);
    QVERIFY(settings.size() >= 1);
    const QList<SnapshotInfo> shots = Snapshots(Snapshots::defaultDir()).list();
    // Exactly one snapshot: a manual one, taken before importing, and none for the failed attempt.
    QCOMPARE(shots.size(), 1);
    QCOMPARE(shots.constFirst().name, QStringLiteral("Antes de importar"));
    QVERIFY(!shots.constFirst().automatic);
    // Puts the language back to Spanish, the language every expected message in these tests is
    // written in.
    m_i18n->apply(QStringLiteral("es"));
}

void TestControllerOps::restoreTakesLayoutOnly()
{
    Document saved;
    const QString kept = saved.addFence(QStringLiteral("Guardado"))->id;
    saved.fence(kept)->portalPath = QDir::homePath();
    const QString dir = QDir::homePath() + QStringLiteral("/work/otras");
    QString error;
    // Saved to a folder of its own, so the default snapshot folder holds only the safety copy the
    // restore makes.
    const std::optional<SnapshotInfo> info = Snapshots(dir).save(saved, QStringLiteral("uno"), false, &error);
    QVERIFY2(info, qPrintable(error));
    m_store->doc().addFence(QStringLiteral("Actual"));
    // Values that belong to this computer. The restore is expected to leave both the icon size and
    // the use count untouched.
    m_store->doc().settings.iconSize = 64;
    m_store->doc().useCount.insert(QStringLiteral("a.txt"), 4);

    auto c = make();
    qvtest::startListed(*c);
    // Added after the controller started. The sourceFor call opens its source, which the count of
    // 1 confirms.
    const QString portal = m_store->doc().addFence(QStringLiteral("viejo portal"))->id;
    m_store->doc().fence(portal)->portalPath = QDir::homePath();
    c->sourceFor(portal);
    QCOMPARE(ControllerProbe::sourceCount(*c), 1);

    QVERIFY2(c->restoreSnapshot(info->path, &error), qPrintable(error));
    // The snapshot's fences replace the document's. The icon size of 64 and a.txt's use count of 4
    // stay.
    QCOMPARE(titles(m_store->doc()), QStringList{QStringLiteral("Guardado")});
    QCOMPARE(m_store->doc().settings.iconSize, 64);
    QCOMPARE(m_store->doc().useCount.value(QStringLiteral("a.txt")), 4);
    // The old portal's source is gone; the restored portal's fence, shown
    // on the screen, may already have opened its own.
    QVERIFY(!ControllerProbe::hasSource(*c, portal));
    // The source of the restored portal may or may not be open yet, so the expected count follows
    // whether it is.
    QCOMPARE(ControllerProbe::sourceCount(*c), ControllerProbe::hasSource(*c, kept) ? 1 : 0);
    QVERIFY(c->sourceFor(kept) != c->desktopSource());
    // The desktop's items the snapshot does not know are loose again.
    QCOMPARE(c->looseItemsOn(kA), c->desktopSource()->items().keys());
    const QList<SnapshotInfo> shots = Snapshots(Snapshots::defaultDir()).list();
    QCOMPARE(shots.size(), 1);
    QCOMPARE(shots.constFirst().name, QStringLiteral("Antes de restaurar"));
}

void TestControllerOps::pagesPastTheCountComeBack_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("import") << false;
    QTest::newRow("restore") << true;
}

// With pages switched off, a fence from a page past the page count comes to
// the last page, where it shows once pages are switched on again; a fence
// on every page stays there.
void TestControllerOps::pagesPastTheCountComeBack()
{
    QFETCH(bool, restore);
    Settings& live = m_store->doc().settings;
    live.pagesEnabled = false;
    live.pageCount = 3;
    Document other;
    // The file carries the same settings as the running state, with pages off and three pages, so
    // the page clamping is tested with the settings themselves unchanged.
    other.settings = live;
    const QString far = other.addFence(QStringLiteral("Lejos"))->id;
    other.fence(far)->page = 7;
    const QString second = other.addFence(QStringLiteral("Segunda"))->id;
    other.fence(second)->page = 1;
    const QString every = other.addFence(QStringLiteral("Todas"))->id;
    other.fence(every)->page = -1;
    QString error;
    QString path = QDir::homePath() + QStringLiteral("/work/paginas.json");
    if (restore) {
        const std::optional<SnapshotInfo> info =
            Snapshots(QDir::homePath() + QStringLiteral("/work/shots")).save(other, QStringLiteral("x"), false, &error);
        QVERIFY2(info, qPrintable(error));
        path = info->path;
    } else {
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY2(configfile::write(other, path, &error), qPrintable(error));
    }
    auto c = make();
    qvtest::startListed(*c);

    QVERIFY2(restore ? c->restoreSnapshot(path, &error) : c->importConfig(path, &error), qPrintable(error));
    const Document& d = m_store->doc();
    // Pages are numbered from 0, so with three pages the last is 2. Page 7 comes to 2, page 1
    // stays 1, and -1, meaning every page, stays -1.
    QCOMPARE(d.fence(far)->page, 2);
    QCOMPARE(d.fence(second)->page, 1);
    QCOMPARE(d.fence(every)->page, -1);
    QCOMPARE(c->currentPage(), 0);
    // Once pages are back on, page 2 shows the fence brought down from page 7 and not the one on
    // page 1.
    c->changeSettings([](Settings& s) { s.pagesEnabled = true; });
    c->setPage(2);
    QVERIFY(c->fenceOnCurrentPage(far));
    QVERIFY(!c->fenceOnCurrentPage(second));
}

void TestControllerOps::unreadableSnapshotLeavesTheSafetyCopy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("not JSON") << "garbage";
    QTest::newRow("a folder") << "folder";
}

// The safety snapshot comes first: a restore that then fails to read its
// snapshot leaves the document as it was and the copy of it behind.
void TestControllerOps::unreadableSnapshotLeavesTheSafetyCopy()
{
    QFETCH(QString, kind);
    // For "missing" only the parent folder is made. For "folder" a directory takes the snapshot's
    // name.
    const QString path = QDir::homePath() + QStringLiteral("/work/otras/roto.json");
    QDir().mkpath(QFileInfo(path).path());
    if (kind == QLatin1String("garbage"))
        qvtest::writeFile(path, "{ no es JSON");
    else if (kind == QLatin1String("folder"))
        QDir().mkpath(path);
    m_store->doc().addFence(QStringLiteral("Actual"));
    auto c = make();
    qvtest::startListed(*c);
    // A full copy taken before the call. The == comparison below shows the failed restore left
    // every part of the document untouched.
    const Document before = m_store->doc();
    QSignalSpy layout(c.get(), &Controller::layoutChanged);
    QString error;
    QVERIFY(!c->restoreSnapshot(path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(m_store->doc() == before);
    QCOMPARE(layout.size(), 0);
    const QList<SnapshotInfo> shots = Snapshots(Snapshots::defaultDir()).list();
    QCOMPARE(shots.size(), 1);
    QCOMPARE(shots.constFirst().name, QStringLiteral("Antes de restaurar"));
    // Reading the safety copy back shows it holds the document as it was before the restore, with
    // the one fence "Actual".
    const std::optional<Document> kept = Snapshots(Snapshots::defaultDir()).load(shots.constFirst().path, &error);
    QVERIFY2(kept, qPrintable(error));
    QCOMPARE(titles(*kept), QStringList{QStringLiteral("Actual")});
}

// The snapshot alone and this computer's use counts alone are within the
// load limit; together, as the store would save them, they are not.
void TestControllerOps::restoreTheStoreCouldNotLoadIsRefused()
{
    // Chosen so that either half fits the load limit alone while both together do not.
    const int count = 330000;
    Document saved;
    Fence* big = saved.addFence(QStringLiteral("Grande"));
    big->entries.reserve(count);
    for (int i = 0; i < count; ++i)
        big->entries << FenceEntry{FenceEntry::File, QStringLiteral("n%1").arg(i)};
    QString error;
    const std::optional<SnapshotInfo> info =
        Snapshots(QDir::homePath() + QStringLiteral("/work/shots")).save(saved, QStringLiteral("x"), false, &error);
    QVERIFY2(info, qPrintable(error));
    // The large document is no longer needed once written, and assigning an empty one releases its
    // entries.
    saved = Document();
    auto c = make();
    qvtest::startListed(*c);
    QHash<QString, int>& uses = m_store->doc().useCount;
    uses.reserve(count);
    for (int i = 0; i < count; ++i)
        uses.insert(QStringLiteral("un nombre de archivo bastante largo, tan largo como los que algunos escriben, número %1.txt").arg(i), 1);
    // Checks that the use counts alone fit the load limit, and that no snapshot exists before the
    // restore.
    QVERIFY(Store::fitsLoadLimit(m_store->doc(), nullptr));
    QVERIFY(Snapshots(Snapshots::defaultDir()).list().isEmpty());

    QVERIFY(!c->restoreSnapshot(info->path, &error));
    // The restore is refused, with a message that begins with the size the configuration would
    // take.
    QVERIFY2(error.startsWith(QStringLiteral("La configuración ocuparía ")), qPrintable(error));
    // Nothing was replaced: still no fences, and all 330000 use counts are there.
    QCOMPARE(titles(m_store->doc()), QStringList());
    QCOMPARE(m_store->doc().useCount.size(), count);
    // The safety snapshot was taken before the snapshot was read.
    const QList<SnapshotInfo> shots = Snapshots(Snapshots::defaultDir()).list();
    QCOMPARE(shots.size(), 1);
    QCOMPARE(shots.constFirst().name, QStringLiteral("Antes de restaurar"));
    // The large table is emptied before cleanup.
    m_store->doc().useCount.clear();
}

void TestControllerOps::failedStepChangesNothing_data()
{
    QTest::addColumn<bool>("restore");
    // When saveFails is true the final save fails. Otherwise it is the safety snapshot that cannot
    // be written.
    QTest::addColumn<bool>("saveFails");  // else the safety snapshot fails
    QTest::newRow("import, no safety snapshot") << false << false;
    QTest::newRow("restore, no safety snapshot") << true << false;
    QTest::newRow("import, no save") << false << true;
    QTest::newRow("restore, no save") << true << true;
}

// Without its safety snapshot nothing is replaced; what could not be saved
// is not kept: by the time the call returns (and a box says why), the
// document and the fences on the screen are what the file still holds, so
// no later save writes what the user was told failed.
void TestControllerOps::failedStepChangesNothing()
{
    QFETCH(bool, restore);
    QFETCH(bool, saveFails);
    Document other;
    other.addFence(QStringLiteral("Otro"));
    other.settings.iconSize = 128;
    QString error;
    // Written as a snapshot for a restore, or as an export file for an import.
    const QString path = layoutSource(other, restore, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    m_store->doc().addFence(QStringLiteral("Mío"));
    auto c = make();
    qvtest::startListed(*c);
    // Titles of the fence widgets visible on every surface. A widget whose fence id the document
    // no longer has is listed with a marker instead of a title.
    const auto shownFences = [&c] {
        QStringList titles;
        for (DesktopSurface* surface : c->surfaces()) {
            for (FenceWidget* widget : surface->findChildren<FenceWidget*>()) {
                if (widget->isHidden())
                    continue;
                const Fence* fence = c->document().fence(widget->fenceId());
                titles << (fence ? fence->title : QStringLiteral("(not in the document)"));
            }
        }
        return titles;
    };
    QCOMPARE(shownFences(), QStringList{QStringLiteral("Mío")});
    if (saveFails) {
        // A folder holds the configuration's name: no save can replace it.
        QVERIFY(QDir().mkpath(Store::defaultPath()));
    } else {
        // The snapshot folder cannot be made: a file holds its name.
        QDir().mkpath(QFileInfo(Snapshots::defaultDir()).path());
        qvtest::writeFile(Snapshots::defaultDir(), "no soy una carpeta");
    }
    // Removes the folder standing in the configuration's place even when an assertion returns
    // early.
    const auto gone = qScopeGuard([] { QDir(Store::defaultPath()).removeRecursively(); });
    const Document before = m_store->doc();
    QSignalSpy layout(c.get(), &Controller::layoutChanged);
    error.clear();

    QVERIFY(!(restore ? c->restoreSnapshot(path, &error) : c->importConfig(path, &error)));
    if (saveFails) {
        // The error names the configuration path in the platform's own separators.
        QVERIFY2(error.contains(QDir::toNativeSeparators(Store::defaultPath())), qPrintable(error));
    } else {
        QVERIFY(error.startsWith(QStringLiteral("No se pudo guardar la copia de seguridad")));
        // The safety snapshot fails before anything is replaced, so no layoutChanged is emitted.
        QCOMPARE(layout.size(), 0);
    }
    // In both cases the document equals the copy taken before the call. The widgets on screen
    // still show only "Mío".
    QVERIFY(m_store->doc() == before);
    QCOMPARE(m_store->doc().settings.iconSize, before.settings.iconSize);
    QCOMPARE(shownFences(), QStringList{QStringLiteral("Mío")});
}

// The desktop folder vanishes (a drive unmounted, a sync tool at work):
// every item is reported removed, yet nothing of the arrangement is lost;
// once the folder is back, what really went is forgotten.
void TestControllerOps::missingDesktopForgetsNothing()
{
    Document& d = m_store->doc();
    const QString id = fenceAt(QStringLiteral("F"), kA, QRect(10, 10, 300, 300));
    d.fence(id)->entries = {FenceEntry{FenceEntry::File, QStringLiteral("a.txt")}};
    // A use count for a loose file, checked again after the desktop folder comes back.
    d.useCount.insert(QStringLiteral("b.txt"), 2);
    auto c = make();
    qvtest::startListed(*c);
    c->moveToLoose({QStringLiteral("b.txt"), QStringLiteral("c.txt")}, kA, {QPoint(6, 1), QPoint(6, 2)});
    // A copy of the document after the arrangement, to compare against while the folder is gone.
    const Document arranged = d;

    const QString desktop = qvtest::desktopDir();
    const QString away = QDir::homePath() + QStringLiteral("/work/fuera");
    QDir().mkpath(QFileInfo(away).path());
    // Renaming the whole desktop folder away makes every item vanish at once.
    QVERIFY(QDir().rename(desktop, away));
    QVERIFY(qvtest::rescanNow(*c->desktopSource()));
    QVERIFY(!c->desktopSource()->item(QStringLiteral("a.txt")));
    // The source has lost every item, yet the fences, the layouts and the use counts all equal the
    // copy taken before.
    QCOMPARE(d.fences, arranged.fences);
    QCOMPARE(d.layouts, arranged.layouts);
    QCOMPARE(d.useCount, arranged.useCount);

    // Back without c.txt: noticed by itself, and c.txt is forgotten.
    QVERIFY(QFile::remove(away + QStringLiteral("/c.txt")));
    QVERIFY(QDir().rename(away, desktop));
    // No rescan is asked for here. The five-second timeout waits for the return to be noticed by
    // itself.
    QTRY_VERIFY_WITH_TIMEOUT(c->desktopSource()->item(QStringLiteral("a.txt")), 5000);
    QCOMPARE(d.fenceOf(QStringLiteral("a.txt")), id);
    QCOMPARE(*c->cellOf(QStringLiteral("b.txt")), QPoint(6, 1));
    QCOMPARE(d.useCount.value(QStringLiteral("b.txt")), 2);
    // a.txt is still in its fence, and b.txt keeps its cell and its use count of 2. Only c.txt,
    // which is really gone, has lost its cell.
    QVERIFY(!c->cellOf(QStringLiteral("c.txt")));
}

int main(int argc, char* argv[])
{
    // The temporary home holds the store, the desktop folder and the work folder for the whole
    // run.
    qvtest::TestHome home;
    // The screens are set up before QApplication is constructed. Each entry gives a name, a
    // position and a size, with A at x 0 and B at x 1280. If setting them up fails, the run exits
    // with 2 and no test runs.
    if (!qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}, {"B", 1280, 0, 1000, 600, 1}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestControllerOps tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_controllerops.moc"
