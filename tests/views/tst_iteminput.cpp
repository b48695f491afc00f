// Using items with mouse and keyboard: drop decisions, the hot cell, rename
// in place, the item menu, the desktop menu's create sizes, and menus that
// outlive the view that opened them.
#include "app/controller.h"
#include "app/i18n.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "desktop/desktopservices.h"
#include "desktop/iteminfo.h"
#include "platform/filenames.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/modalboxes.h"
#include "tests/common/namedscreens.h"
#include "tests/common/rawnames.h"
#include "tests/common/testmain.h"
#include "shell/nativedesktop.h"
#include "views/desktopsurface.h"
#include "views/itemview.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

using namespace qv;

namespace {

// Item view with a fixed, test-set layout. The using-declarations make `dropEvent` and `startDrag`
// callable from the tests. Internal drops and drop targets are inert, so only the base class's own
// drop, drag, rename and menu handling is exercised.
class GridView : public ItemView {
public:
    using ItemView::ItemView;
    using ItemView::dropEvent;
    using ItemView::startDrag;
    // Returns ids in the order `put` added them, which is the order the base view walks them.
    QList<QString> visibleItems() const override { return order; }
    // An id never passed to `put` gets a default, null `QRect` from `QHash::value`.
    QRect itemRect(const QString& id) const override { return rects.value(id); }
    // Internal rearranging is ignored here, so drops only reach the base class's URL, folder and
    // bin paths.
    void dropInternal(const QList<QString>&, const QString&, const QPoint&, const QPoint&) override {}
    DropTarget dropTargetAt(const QPoint&) const override { return DropTarget(); }
    // Gives the empty-area menu a single placeholder row, so `showEmptyMenu` has something to
    // show.
    void fillEmptyMenu(QMenu* menu, const QPoint&) override { menu->addAction(QStringLiteral("x")); }

    // Adds a cell. Putting an id twice lists it twice in `order`, while `rects` keeps only the
    // last rectangle.
    void put(const QString& id, const QRect& rect)
    {
        order << id;
        rects.insert(id, rect);
    }
    // Several tests append here, or change `rects` directly, to move or add cells after `init`.
    QList<QString> order;
    QHash<QString, QRect> rects;
};

// A native desktop whose menu entries the test sets.
class ActionsDesktop : public qvtest::RecordingDesktop {
public:
    using RecordingDesktop::RecordingDesktop;
    // The rectangle argument is ignored. The menu gets exactly what the test stored, separators
    // included.
    QList<Action> primaryActions(const QRect&) const override { return primary; }
    QList<Action> desktopActions(const QRect&) const override { return own; }
    bool hasNativeMenu() const override { return nativeMenu; }
    // Always reports no wallpaper settings, so whether the desktop submenu appears depends only on
    // the other entries.
    bool hasWallpaperSettings() const override { return false; }
    QList<Action> primary;
    QList<Action> own;
    bool nativeMenu = false;
};

// Id and text are the same string, so the row a menu shows is the id the test chose.
NativeDesktop::Action command(const QString& id)
{
    NativeDesktop::Action a;
    a.id = id;
    a.text = id;
    return a;
}

// The test program's own session bus, started before the application.
qvtest::FakeSessionBus* g_bus = nullptr;
// Set in `main` from `FakeSessionBus::start`. Rows that need a file manager on the bus are skipped
// when it is false.
bool g_haveBus = false;

// One name with two dots, one with a leading dot and one plain name, so each rename-preselection
// rule has a file.
const QStringList kFiles{QStringLiteral("informe.final.pdf"), QStringLiteral(".perfil"), QStringLiteral("b.txt")};
// A folder name containing a dot, to check that folders are preselected whole despite it.
const QString kFolder = QStringLiteral("fotos.2024");

// Flattens a menu to comparable strings: "-" for each separator, otherwise the action text in menu
// order. A submenu shows up only as its title row.
QStringList rowsOf(const QMenu* menu)
{
    QStringList rows;
    for (const QAction* a : menu->actions())
        rows << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return rows;
}

}  // namespace

class TestItemInput : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dropDecision_data();
    void dropDecision();
    void hotCell();
    void renamePreselection_data();
    void renamePreselection();
    void wormholeItemKeepsItsFolder();
    void renameCommitsOnFocusOutAndPress();
    void blankOrUnchangedNameDoesNothing();
    void escapeCancels();
    void editorStaysInsideTheView();
    void itemMenuRows_data();
    void itemMenuRows();
    void viewDeletedDuringMenu();
    void createSizes_data();
    void createSizes();
    void lockedDesktopMenu();
    void nativeEntries();
    void addAPage();
    void foreignFenceDropRefused();
    void dropReportsMoveOnlyWhenMoved();
    void viewDeletedDuringDrag();
    void namesThatAreNotUtf8_data();
    void namesThatAreNotUtf8();
    void drawAFence_data();
    void drawAFence();

private:
    // Destroyed in reverse order of creation in `cleanup`, after the view that borrows the
    // controller.
    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    std::unique_ptr<Controller> m_controller;
    // A `QPointer`, so it becomes null when a test deletes the view. The delete in `cleanup` then
    // acts on null and does nothing.
    QPointer<GridView> m_view;
};

// Builds a fresh desktop for each test: the three files and the folder on disk, a controller over
// recording fakes, and a shown view with one cell per item.
void TestItemInput::init()
{
    QVERIFY(qvtest::putOnDesktop(kFiles));
    QVERIFY(QDir().mkpath(qvtest::desktopDir() + QLatin1Char('/') + kFolder));
    m_store = std::make_unique<Store>(Store::defaultPath());
    m_i18n = std::make_unique<I18n>();
    // One journal shared by the backend and the native desktop, so both append to the same list.
    auto journal = std::make_shared<QStringList>();
    m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(journal),
                                                std::make_unique<qvtest::RecordingDesktop>(journal), m_i18n.get());
    // Lists the desktop before the view exists, so the controller already knows every file the
    // view's cells name.
    qvtest::listDesktopNow(*m_controller);
    // Top-level, with no parent. `cleanup` or a test deletes it, always before the controller.
    m_view = new GridView(m_controller.get(), nullptr);
    m_view->resize(500, 300);
    int i = 0;
    // `i` advances inside the expression, so cells sit 110 px apart: `b.txt` (index 2) at x 230,
    // the folder at 340 and the Recycle Bin at 450, all in one row at y 10.
    for (const QString& id : kFiles + QStringList{kFolder, kRecycleBinName})
        m_view->put(id, QRect(10 + 110 * i++, 10, 100, 90));
    m_view->show();
    // Mouse clicks and focus changes on the view need it to be shown on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.data()));
}

// The view is deleted first because it uses the controller. The store and i18n go last, as the
// controller was built on them.
void TestItemInput::cleanup()
{
    delete m_view.data();
    m_controller.reset();
    m_i18n.reset();
    m_store.reset();
    // Emptied byte-wise, so files whose names are not valid UTF-8 are removed too.
    qvtest::emptyRawFolder(QFile::encodeName(qvtest::desktopDir()));
    qvtest::emptyRawFolder(QFile::encodeName(QDir::homePath() + QStringLiteral("/fuera")));
    qvtest::clearDesktop();
    // Drops services a test registered, such as the file manager, so the next test starts without
    // them.
    g_bus->removeAll();
}

// Each column sets one `DropFacts` field. The rows show that Ctrl turns an own same-folder drop
// into a URL copy, that a folder target wins over own and Ctrl, and that no URLs means Ignore even
// onto the bin.
void TestItemInput::dropDecision_data()
{
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("same");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("urls");
    QTest::addColumn<bool>("bin");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("kind");
    QTest::newRow("own, same folder: internal") << true << true << false << true << false << false << int(DropKind::Internal);
    QTest::newRow("own, same folder, ctrl: copy urls") << true << true << true << true << false << false << int(DropKind::Urls);
    QTest::newRow("own, other folder: urls") << true << false << false << true << false << false << int(DropKind::Urls);
    QTest::newRow("foreign (no source): urls") << false << true << false << true << false << false << int(DropKind::Urls);
    QTest::newRow("onto the bin: trash") << false << false << false << true << true << false << int(DropKind::Trash);
    QTest::newRow("onto a folder: into it") << true << true << true << true << false << true << int(DropKind::IntoFolder);
    QTest::newRow("no urls, foreign: ignore") << false << false << false << false << false << false << int(DropKind::Ignore);
    QTest::newRow("no urls onto the bin: ignore") << false << false << false << false << true << false << int(DropKind::Ignore);
}

// `dropKind` is a pure function of the facts, so no view or drag is involved. The kind is compared
// as an int because the data column holds an int.
void TestItemInput::dropDecision()
{
    QFETCH(bool, own);
    QFETCH(bool, same);
    QFETCH(bool, ctrl);
    QFETCH(bool, urls);
    QFETCH(bool, bin);
    QFETCH(bool, folder);
    QFETCH(int, kind);
    DropFacts f;
    f.ownItems = own;
    f.sameFolder = same;
    f.ctrl = ctrl;
    f.hasUrls = urls;
    f.onRecycleBin = bin;
    f.onFolder = folder;
    QCOMPARE(int(dropKind(f)), kind);
}

// Traced: (300, 200) minus the press offset (30, 20) gives the cell corner (270, 180), and adding
// half of 100 x 90 gives (320, 225).
void TestItemInput::hotCell()
{
    // Pressed 30 px right and 20 px down of the cell's corner, dropped at
    // (300, 200): the cell's centre lands at (320, 225) for 100 x 90 cells.
    QCOMPARE(hotCellPoint(QPoint(300, 200), QPoint(30, 20), QSize(100, 90)), QPoint(320, 225));
}

void TestItemInput::renamePreselection_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("selected");
    QTest::newRow("extension left out") << "informe.final.pdf" << "informe.final";
    QTest::newRow("leading dot: whole name") << ".perfil" << ".perfil";
    QTest::newRow("folder: whole name") << "fotos.2024" << "fotos.2024";
}

// `startRename` puts the whole name in the editor but selects only part of it. The data rows show
// which part for a file, a dotted folder and a dot-file.
void TestItemInput::renamePreselection()
{
    QFETCH(QString, id);
    QFETCH(QString, selected);
    m_view->startRename(id);
    QVERIFY(m_view->renameEditor());
    QCOMPARE(m_view->renameEditor()->text(), id);
    QCOMPARE(m_view->renameEditor()->selectedText(), selected);
    // A name with no dot gets a selection of its full length, here three characters.
    QCOMPARE(renameSelectionLength(QStringLiteral("a/b"), false), 3);
}

// A wormhole item's id holds its folder: the editor shows the name only and
// the new id keeps the folder.
void TestItemInput::wormholeItemKeepsItsFolder()
{
    // The id carries folder parts before the file name, unlike the plain desktop ids from `init`.
    const QString id = QStringLiteral("docs/a/b.txt");
    m_view->put(id, QRect(10, 150, 100, 90));
    m_view->startRename(id);
    QCOMPARE(m_view->renameEditor()->text(), QStringLiteral("b.txt"));
    QCOMPARE(m_view->renameEditor()->selectedText(), QStringLiteral("b.txt"));  // not in the desktop folder
    // Closes the editor without committing, so no file is touched.
    m_view->finishRename(false);
    // Surrounding spaces are trimmed and only the last component is replaced: " c.txt " on
    // "docs/a/b.txt" gives "docs/a/c.txt".
    QCOMPARE(renamedId(id, QStringLiteral(" c.txt ")), QStringLiteral("docs/a/c.txt"));
    // An id with no folder part is replaced whole.
    QCOMPARE(renamedId(QStringLiteral("b.txt"), QStringLiteral("c.txt")), QStringLiteral("c.txt"));
}

// Checks two ways of committing: a mouse press elsewhere in the view, and a focus-out sent to the
// editor. Both commits are checked on disk.
void TestItemInput::renameCommitsOnFocusOutAndPress()
{
    const QString dir = qvtest::desktopDir() + QLatin1Char('/');
    m_view->startRename(QStringLiteral("b.txt"));
    m_view->renameEditor()->setText(QStringLiteral("c.txt"));
    // (480, 280) lies below every cell, which all end at y 100.
    QTest::mouseClick(m_view.data(), Qt::LeftButton, {}, QPoint(480, 280));  // elsewhere in the view
    QVERIFY(!m_view->renaming());
    // The rename reaches the disk after the click returns, so this polls.
    QTRY_VERIFY(QFile::exists(dir + QStringLiteral("c.txt")));
    QVERIFY(!QFile::exists(dir + QStringLiteral("b.txt")));

    // The view's layout is fixed by the test, so the renamed item is placed by hand in `b.txt`'s
    // old cell.
    m_view->rects.insert(QStringLiteral("c.txt"), QRect(230, 10, 100, 90));
    m_view->order << QStringLiteral("c.txt");
    m_view->startRename(QStringLiteral("c.txt"));
    // Leading and trailing spaces are dropped on commit, so the file becomes d.txt.
    m_view->renameEditor()->setText(QStringLiteral("  d.txt "));
    // Sent straight to the editor, so no real focus change or window activation is needed.
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(m_view->renameEditor(), &out);
    QTRY_VERIFY(!m_view->renaming());
    QTRY_VERIFY(QFile::exists(dir + QStringLiteral("d.txt")));
    // After a commit the view selects the renamed item under its new id.
    QCOMPARE(m_view->selectedIds(), QSet<QString>{QStringLiteral("d.txt")});
}

// Return on a name of only spaces, or on the unchanged name, just closes the editor. No file
// changes and no message box appears.
void TestItemInput::blankOrUnchangedNameDoesNothing()
{
    // Records the title and text of any message box instead of blocking on it.
    qvtest::BoxAnswerer boxes;
    const QString dir = qvtest::desktopDir() + QLatin1Char('/');
    for (const QString& text : {QStringLiteral("   "), QStringLiteral("b.txt")}) {
        m_view->startRename(QStringLiteral("b.txt"));
        m_view->renameEditor()->setText(text);
        QTest::keyClick(m_view->renameEditor(), Qt::Key_Return);
        QVERIFY(!m_view->renaming());
    }
    // Gives an asynchronous rename time to happen before checking that none did.
    QTest::qWait(qvtest::scaled(50));
    QVERIFY(QFile::exists(dir + QStringLiteral("b.txt")));
    QVERIFY(boxes.titles.isEmpty());
}

// Escape closes the editor and discards the typed name. `b.txt` keeps its name.
void TestItemInput::escapeCancels()
{
    m_view->startRename(QStringLiteral("b.txt"));
    m_view->renameEditor()->setText(QStringLiteral("z.txt"));
    QTest::keyClick(m_view->renameEditor(), Qt::Key_Escape);
    QVERIFY(!m_view->renaming());
    QVERIFY(QFile::exists(qvtest::desktopDir() + QStringLiteral("/b.txt")));
}

// The editor is one cell wide plus 40 px, but it is kept within the view's width.
void TestItemInput::editorStaysInsideTheView()
{
    // At x 220 a 120-px editor would end at 340, past the 300-px view, so it is moved left until
    // its right edge is below 300.
    m_view->resize(300, 300);
    m_view->rects[QStringLiteral("b.txt")] = QRect(220, 10, 80, 90);
    m_view->startRename(QStringLiteral("b.txt"));
    const QRect g = m_view->renameEditor()->geometry();
    QVERIFY(g.right() < 300);
    QCOMPARE(g.width(), 120);  // cell + 40
    m_view->finishRename(false);
    // A 50-px cell plus 40 gives 90 px, more than the 60-px view, so the editor is narrowed to 60
    // and placed at x 0.
    m_view->resize(60, 300);
    m_view->rects[QStringLiteral("b.txt")] = QRect(0, 10, 50, 90);
    m_view->startRename(QStringLiteral("b.txt"));
    QCOMPARE(m_view->renameEditor()->geometry().left(), 0);
    QCOMPARE(m_view->renameEditor()->geometry().width(), 60);
    m_view->finishRename(false);
}

// Rows are joined by "|", with "-" for separators. The rows show that open-with appears only for a
// single file and rename only for a single item. A file manager on the bus adds two rows at the
// end, and the Recycle Bin loses cut, copy, trash and delete.
void TestItemInput::itemMenuRows_data()
{
    QTest::addColumn<bool>("fileManager");  // on the session bus
    QTest::addColumn<QStringList>("ids");   // selected; the first is clicked
    QTest::addColumn<QStringList>("rows");
    const QString oneFile = QStringLiteral("Abrir|Abrir con…|-|Cortar|Copiar|Renombrar|Mover a la papelera|"
                                           "Eliminar definitivamente|-|Excluir del ocultado rápido");
    QTest::newRow("one file") << false << QStringList{QStringLiteral("b.txt")} << oneFile.split(QLatin1Char('|'));
    QTest::newRow("one file, a file manager to show it")
        << true << QStringList{QStringLiteral("b.txt")}
        << (oneFile + QStringLiteral("|-|Mostrar en la carpeta|Propiedades")).split(QLatin1Char('|'));
    QTest::newRow("a folder: no open-with")
        << false << QStringList{kFolder}
        << QStringLiteral("Abrir|-|Cortar|Copiar|Renombrar|Mover a la papelera|Eliminar definitivamente|-|"
                          "Excluir del ocultado rápido")
               .split(QLatin1Char('|'));
    QTest::newRow("three selected: no open-with, no rename")
        << true << QStringList{QStringLiteral("b.txt"), QStringLiteral("informe.final.pdf"), kFolder}
        << QStringLiteral("Abrir|-|Cortar|Copiar|Mover a la papelera|Eliminar definitivamente|-|"
                          "Excluir del ocultado rápido|-|Mostrar en la carpeta|Propiedades")
               .split(QLatin1Char('|'));
    QTest::newRow("the Recycle Bin: no file operations")
        << false << QStringList{kRecycleBinName}
        << QStringLiteral("Abrir|-|Renombrar|-|Excluir del ocultado rápido").split(QLatin1Char('|'));
}

void TestItemInput::itemMenuRows()
{
    QFETCH(bool, fileManager);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, rows);
    // Lives for the whole test, but is registered on the bus only when the row asks for a file
    // manager.
    qvtest::FakeService fm;
    if (fileManager) {
        if (!g_haveBus)
            QSKIP("dbus-daemon is not available");
        QVERIFY(g_bus->addFileManager(&fm));
    }
    // Availability is looked up on the bus, so this polls until it matches the row, both after
    // registering and after `cleanup` removed services.
    QTRY_COMPARE(desktop::fileManagerAvailable(), fileManager);
    m_view->setSelection(QSet<QString>(ids.begin(), ids.end()));
    std::unique_ptr<QMenu> menu(m_view->buildItemMenu(ids.first()));
    QCOMPARE(rowsOf(menu.get()), rows);
    // The expected rows equal the menu's rows, so an index into them is also an index into the
    // menu.
    QAction* exclude = menu->actions().at(rows.indexOf(QStringLiteral("Excluir del ocultado rápido")));
    QVERIFY(exclude->isCheckable());
    QVERIFY(!exclude->isChecked());
    // The first row, open, is in bold.
    QCOMPARE(menu->actions().first()->font().weight(), QFont::Bold);

    // One of several excluded: no check mark; choosing excludes them all.
    m_controller->setHideExcluded({ids.first()}, true);
    menu.reset(m_view->buildItemMenu(ids.first()));
    exclude = menu->actions().at(rows.indexOf(QStringLiteral("Excluir del ocultado rápido")));
    // A single excluded item shows a check. With several selected and only one excluded, the row
    // is unchecked.
    QCOMPARE(exclude->isChecked(), ids.size() == 1);
    if (ids.size() > 1) {
        // Choosing the unchecked row excludes every selected id, not just the clicked one.
        exclude->trigger();
        for (const QString& id : ids)
            QVERIFY(m_controller->document().hideExcluded.contains(id));
    }
}

// A relayout may delete the view while its menu runs: the nested loop ends
// and nothing touches the dead view.
void TestItemInput::viewDeletedDuringMenu()
{
    // Round 0 runs the item menu and round 1 the empty-area menu, each on a view of its own.
    for (int round = 0; round < 2; ++round) {
        QPointer<GridView> view = new GridView(m_controller.get(), nullptr);
        view->put(QStringLiteral("b.txt"), QRect(10, 10, 100, 90));
        view->resize(300, 200);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.data()));
        // The view is the timer's context, so the timer is dropped if the view dies first. The
        // lambda deletes the view while the menu's nested loop is running.
        QTimer::singleShot(100, view.data(), [&view] { delete view.data(); });
        // Blocks in the menu's loop. It returns only after the deletion has ended that loop.
        if (round == 0)
            view->showItemMenu(QStringLiteral("b.txt"), view->mapToGlobal(QPoint(20, 20)));
        else
            view->showEmptyMenu(QPoint(200, 150), view->mapToGlobal(QPoint(200, 150)));
        QVERIFY(view.isNull());
    }
}

// The 60 x 60 and 100 x 90 rows share the portal size 340 x 260. The 120 x 110 row gives a larger
// fence and a larger portal.
void TestItemInput::createSizes_data()
{
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QSize>("fence");
    QTest::addColumn<QSize>("portal");
    QTest::newRow("100 x 90") << QSize(100, 90) << QSize(324, 220) << QSize(340, 260);
    QTest::newRow("60 x 60") << QSize(60, 60) << QSize(320, 220) << QSize(340, 260);
    QTest::newRow("120 x 110") << QSize(120, 110) << QSize(384, 260) << QSize(384, 284);
}

// The rectangle always starts at the given point. The third argument selects the fence size
// (false) or the folder-portal size (true).
void TestItemInput::createSizes()
{
    QFETCH(QSize, cell);
    QFETCH(QSize, fence);
    QFETCH(QSize, portal);
    const QPoint at(40, 50);
    QCOMPARE(DesktopSurface::defaultCreateRect(at, cell, false), QRect(at, fence));
    QCOMPARE(DesktopSurface::defaultCreateRect(at, cell, true), QRect(at, portal));
}

// Compares the empty-desktop menu unlocked with the same menu after the configuration is locked.
void TestItemInput::lockedDesktopMenu()
{
    DesktopSurface surface(m_controller.get(), QGuiApplication::primaryScreen());
    {
        QMenu menu;
        surface.fillEmptyMenu(&menu, QPoint(50, 50));
        const QStringList rows = rowsOf(&menu);
        QCOMPARE(rows.mid(0, 3), (QStringList{QStringLiteral("Crear cerco aquí"),
                                              QStringLiteral("Crear un portal de carpeta…"),
                                              QStringLiteral("Crear un Burrowlink…")}));
        QCOMPARE(rows.at(3), QStringLiteral("Nueva carpeta"));
        QCOMPARE(rows.last(), QStringLiteral("Salir de Brindlewick Quorvane"));
        // No rules in the document: arranging by rules is disabled.
        for (const QAction* a : menu.actions()) {
            if (a->text() == QStringLiteral("Ordenar el escritorio con las reglas"))
                QVERIFY(!a->isEnabled());
        }
    }
    // Once the configuration is locked, the menu shrinks to a notice, settings, help, a separator
    // and quit.
    m_controller->changeSettings([](Settings& s) { s.configLocked = true; });
    QMenu menu;
    surface.fillEmptyMenu(&menu, QPoint(50, 50));
    QCOMPARE(rowsOf(&menu), (QStringList{QStringLiteral("La configuración de Brindlewick Quorvane está bloqueada"),
                                         QStringLiteral("Configuración de Brindlewick Quorvane…"),
                                         QStringLiteral("Ayuda"), QStringLiteral("-"),
                                         QStringLiteral("Salir de Brindlewick Quorvane")}));
    // The notice row is informational and cannot be chosen.
    QVERIFY(!menu.actions().first()->isEnabled());
}

// Separator entries of the native desktop never lead or double, and without
// wallpaper settings, own menu or desktop actions there is no submenu.
void TestItemInput::nativeEntries()
{
    auto journal = std::make_shared<QStringList>();
    auto native = std::make_unique<ActionsDesktop>(journal);
    ActionsDesktop* desk = native.get();
    // A default-constructed action shows as a separator row.
    const NativeDesktop::Action sep;
    // The entries start with a separator, hold a doubled one and end with one, to check that
    // leading, doubled and trailing separators are tidied away.
    desk->primary = {sep, command(QStringLiteral("a")), sep, sep, command(QStringLiteral("b")), sep};
    delete m_view.data();  // it borrows the controller replaced here
    // The old controller goes before the new one is built with the recording desktop above.
    m_controller.reset();
    m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(journal),
                                                std::move(native), m_i18n.get());
    qvtest::listDesktopNow(*m_controller);
    DesktopSurface surface(m_controller.get(), QGuiApplication::primaryScreen());
    QMenu menu;
    surface.fillEmptyMenu(&menu, QPoint(50, 50));
    QStringList rows = rowsOf(&menu);
    // "a" must not be the first row, so the row before it can be read.
    const qsizetype a = rows.indexOf(QStringLiteral("a"));
    QVERIFY(a > 0);
    // The doubled separators between "a" and "b" come out as one, and the trailing one is the only
    // separator before the settings row.
    QCOMPARE(rows.mid(a - 1, 5), (QStringList{QStringLiteral("-"), QStringLiteral("a"), QStringLiteral("-"),
                                              QStringLiteral("b"), QStringLiteral("-")}));
    QCOMPARE(rows.at(a + 4), QStringLiteral("Configuración de Brindlewick Quorvane…"));
    // With no own entries, no submenu titled with the desktop's name is built.
    QVERIFY(!rows.contains(QStringLiteral("Escritorio de \u2068Prueba\u2069")));

    // Separators around the only own entry are dropped, so the submenu holds just "c".
    desk->own = {sep, command(QStringLiteral("c")), sep};
    QMenu again;
    surface.fillEmptyMenu(&again, QPoint(50, 50));
    rows = rowsOf(&again);
    // The title wraps the name "Prueba" in Unicode first-strong isolate and
    // pop-directional-isolate marks.
    const qsizetype sub = rows.indexOf(QStringLiteral("Escritorio de \u2068Prueba\u2069"));
    QVERIFY(sub > 0);
    QCOMPARE(rowsOf(again.actions().at(sub)->menu()), QStringList{QStringLiteral("c")});

    // What the menu already shows (same id, or same text under another id)
    // is not offered again in the submenu.
    NativeDesktop::Action sameText = command(QStringLiteral("shell:2:0"));
    sameText.text = QStringLiteral("b");
    // "a" repeats an id, and `sameText` repeats a text. Only "c" is new, so only "c" goes into the
    // submenu.
    desk->own = {command(QStringLiteral("a")), sameText, command(QStringLiteral("c"))};
    QMenu third;
    surface.fillEmptyMenu(&third, QPoint(50, 50));
    rows = rowsOf(&third);
    QCOMPARE(rows.count(QStringLiteral("a")), 1);
    QCOMPARE(rows.count(QStringLiteral("b")), 1);
    QCOMPARE(rowsOf(third.actions().at(rows.indexOf(QStringLiteral("Escritorio de \u2068Prueba\u2069")))->menu()),
             QStringList{QStringLiteral("c")});
}

void TestItemInput::addAPage()
{
    DesktopSurface surface(m_controller.get(), QGuiApplication::primaryScreen());
    // Returns the last row of the pages submenu, the add-page entry, or null when the menu has no
    // such submenu.
    auto addEntry = [&surface](QMenu& menu) -> QAction* {
        surface.fillEmptyMenu(&menu, QPoint(50, 50));
        for (QAction* a : menu.actions()) {
            if (a->menu() && a->text() == QStringLiteral("Páginas"))
                return a->menu()->actions().last();
        }
        return nullptr;
    };
    {
        QMenu menu;
        // With pages turned off there is no pages submenu at all.
        QVERIFY(!addEntry(menu));  // pages off: no submenu
    }
    m_controller->changeSettings([](Settings& s) {
        s.pagesEnabled = true;
        s.pageCount = 3;
    });
    QMenu menu;
    QAction* add = addEntry(menu);
    QVERIFY(add && add->isEnabled());
    // Adding a page turns three pages into four and moves to the new one, index 3.
    add->trigger();
    QCOMPARE(m_controller->document().settings.pageCount, 4);
    QCOMPARE(m_controller->currentPage(), 3);
    // At a page count of 64 the add entry stays in the menu but is disabled.
    m_controller->changeSettings([](Settings& s) { s.pageCount = 64; });
    QMenu full;
    add = addEntry(full);
    QVERIFY(add && !add->isEnabled());
}

// A drop in the fences' own format from another program (no source) is
// refused and moves no fence; sizes from the data are clamped.
void TestItemInput::foreignFenceDropRefused()
{
    // An empty last argument still yields a fence with a non-empty id.
    const QString id = m_controller->createFence(QStringLiteral("A"), QRect(100, 100, 300, 200), QString());
    QVERIFY(!id.isEmpty());
    DesktopSurface surface(m_controller.get(), QGuiApplication::primaryScreen());
    // The surface size is what fence sizes read from drag data are clamped to.
    surface.resize(1280, 720);
    QMimeData data;
    // A payload naming a real fence, with an oversized width and a negative height.
    data.setData(QStringLiteral("application/x-quorvane-fence"),
                 QStringLiteral("{\"id\":\"%1\",\"gx\":30,\"gy\":10,\"w\":999999999,\"h\":-5}").arg(id).toUtf8());
    // With no source object the drag is refused. With the surface itself as the source it is
    // accepted.
    QVERIFY(!DesktopSurface::acceptsFenceDrag(&data, nullptr));
    QVERIFY(DesktopSurface::acceptsFenceDrag(&data, &surface));
    // A drop event built without a drag has no source, so the surface treats it as coming from
    // another program and must not accept it.
    QDropEvent drop(QPointF(500, 300), Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&surface, &drop);
    QVERIFY(!drop.isAccepted());
    QString got;
    // Parsing still reads the payload: the id comes back, the width is held to the 1280-px surface
    // and the height of -5 becomes 0.
    const QRect r = surface.fenceDropRect(&data, QPoint(500, 300), &got);
    QCOMPARE(got, id);
    QVERIFY(r.width() <= 1280);
    QCOMPARE(r.height(), 0);
}

// A source program deletes its files after a reported move: the view
// reports one only when the files really went into the folder or the trash.
void TestItemInput::dropReportsMoveOnlyWhenMoved()
{
    qvtest::BoxAnswerer boxes;
    const QString dir = qvtest::desktopDir() + QLatin1Char('/');
    // Cell centres by `QRect::center`: (389, 54) on the folder and (499, 54) on the Recycle Bin,
    // just inside the 500-px view.
    const QPoint onFolder = m_view->rects.value(kFolder).center();
    const QPoint onBin = m_view->rects.value(kRecycleBinName).center();
    struct Case {
        QString file;
        QPoint at;
        bool moved;
    };
    // A missing file onto the folder or the bin must not be reported as moved. An existing file
    // onto the folder must be.
    const QList<Case> cases{{dir + QStringLiteral("missing.txt"), onFolder, false},
                            {dir + QStringLiteral("missing.txt"), onBin, false},
                            {dir + QStringLiteral("b.txt"), onFolder, true}};
    for (const Case& c : cases) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(c.file)});
        QDropEvent drop(QPointF(c.at), Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
        // A move is proposed and acceptance starts false, so `isAccepted` afterwards reflects only
        // what `dropEvent` decided.
        drop.setDropAction(Qt::MoveAction);
        drop.setAccepted(false);
        m_view->dropEvent(&drop);
        QCOMPARE(drop.isAccepted(), c.moved);
        if (c.moved)
            QCOMPARE(drop.dropAction(), Qt::MoveAction);
    }
    // The real move finishes after `dropEvent` returns, so this polls for the file inside the
    // folder.
    QTRY_VERIFY(QFile::exists(dir + kFolder + QStringLiteral("/b.txt")));
}

void TestItemInput::viewDeletedDuringDrag()
{
    // A local guard, because the lambda deletes the view while `startDrag` may still be running.
    // `m_view` turns null as well.
    QPointer<GridView> view = m_view;
    view->setSelection({QStringLiteral("b.txt")});
    // The press on `b.txt`'s cell gives the drag its start point.
    QTest::mousePress(view.data(), Qt::LeftButton, {}, view->rects.value(QStringLiteral("b.txt")).center());
    // Deleted at the first event the drag's loop handles (where the
    // platform runs one; otherwise right after).
    QTimer::singleShot(0, view.data(), [&view] { delete view.data(); });
    // May block in the platform's drag loop. The timer deletes the view from within that loop, or
    // just after it.
    view->startDrag();
    QTRY_VERIFY(view.isNull());
}

// The typed text covers the name as shown, with U+FFFD where the original byte could not be shown.
// The result is the new name's bytes on disk.
void TestItemInput::namesThatAreNotUtf8_data()
{
    QTest::addColumn<QString>("typed");     // over the name as shown
    QTest::addColumn<QByteArray>("result"); // the new name's bytes
    const QString bad(QChar::ReplacementCharacter);
    // Only the extension changed: the byte behind U+FFFD is kept as it was.
    QTest::newRow("the extension changed") << "r" + bad + ".md" << QByteArray("r\xe9.md");
    QTest::newRow("a prefix typed") << "la r" + bad + ".txt" << QByteArray("la r\xe9.txt");
    // A private-use character typed by hand is written as its ordinary UTF-8 bytes.
    QTest::newRow("a private-use character typed")
        << QStringLiteral("r") + QChar(0xEFE9) + QStringLiteral(".txt") << QByteArray("r\xee\xbf\xa9.txt");
}

// A name that is not UTF-8: dragged out, other programs read its bytes;
// dropped in from another program onto a folder or the Recycle Bin, the
// file with those bytes goes there; renamed in place, the editor shows it
// as its label does and what was typed is taken literally.
void TestItemInput::namesThatAreNotUtf8()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, result);
    // Paths are kept as bytes so names that are not valid UTF-8 can be built and checked.
    const QByteArray desktop = QFile::encodeName(qvtest::desktopDir());
    const QByteArray fuera = QFile::encodeName(QDir::homePath()) + "/fuera";
    QVERIFY(QDir().mkpath(QDir::homePath() + QStringLiteral("/fuera")));
    // The desktop file holds "r". The two files in "fuera" sit outside the desktop and are dropped
    // in later.
    QVERIFY(qvtest::writeRawFile(desktop + "/r\xe9.txt", "r"));
    QVERIFY(qvtest::writeRawFile(fuera + "/d\xe9.txt", "d"));
    QVERIFY(qvtest::writeRawFile(fuera + "/b\xe9.txt", "b"));
    // Rescans so the controller picks up the file written behind its back.
    QVERIFY(qvtest::rescanNow(*m_controller->desktopSource()));
    // The item's id is the platform's decoding of the raw name, which the view and controller
    // share.
    const QString id = platform::decodeFileName("r\xe9.txt");
    QVERIFY(m_controller->desktopSource()->item(id));
    m_view->put(id, QRect(10, 150, 100, 90));
    // Every byte except '/' is percent-encoded, so bytes that are not UTF-8 pass intact as %XX
    // escapes.
    const auto uri = [](const QByteArray& path) { return "file://" + path.toPercentEncoding("/"); };

    m_view->setSelection({id});
    // Press, drag and release on the item's cell. The `QDrag` is then found as a child of the
    // view.
    QTest::mousePress(m_view.data(), Qt::LeftButton, {}, m_view->rects.value(id).center());
    m_view->startDrag();
    QTest::mouseRelease(m_view.data(), Qt::LeftButton, {}, m_view->rects.value(id).center());
    const QDrag* drag = m_view->findChild<QDrag*>();
    QVERIFY(drag);
    // The drag must carry the original bytes percent-encoded, one URL per line, ended by CRLF.
    QCOMPARE(drag->mimeData()->data(QStringLiteral("text/uri-list")), uri(desktop + "/r\xe9.txt") + "\r\n");

    const struct {
        QByteArray file;
        QString onto;
        QByteArray arrives;
    } drops[] = {{fuera + "/d\xe9.txt", kFolder, desktop + '/' + kFolder.toUtf8() + "/d\xe9.txt"},
                 {fuera + "/b\xe9.txt", kRecycleBinName, QByteArray()}};
    qvtest::BoxAnswerer boxes;
    for (const auto& d : drops) {
        QMimeData data;
        // Set as raw bytes, so the list carries exactly the percent-encoded original name.
        data.setData(QStringLiteral("text/uri-list"), uri(d.file) + "\r\n");
        QDropEvent drop(QPointF(m_view->rects.value(d.onto).center()), Qt::MoveAction, &data, Qt::NoButton,
                        Qt::NoModifier);
        m_view->dropEvent(&drop);
        QVERIFY2(drop.isAccepted(), d.file.constData());
        QTRY_COMPARE(qvtest::readRawFile(d.file), QByteArray("<none>"));
        if (!d.arrives.isEmpty())
            QTRY_VERIFY(!qvtest::readRawFile(d.arrives).startsWith("<none>"));
    }
    // No message box may appear. If one does, the failure message lists its texts.
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));

    m_view->startRename(id);
    // The editor shows the name as the label does, with U+FFFD for the byte it cannot show.
    QCOMPARE(m_view->renameEditor()->text(), "r" + QString(QChar::ReplacementCharacter) + ".txt");
    m_view->renameEditor()->setText(typed);
    m_view->finishRename(true);
    // The renamed file still holds "r", and the old raw name no longer exists.
    QCOMPARE(qvtest::readRawFile(desktop + '/' + result), QByteArray("r"));
    QCOMPARE(qvtest::readRawFile(desktop + "/r\xe9.txt"), QByteArray("<none>"));
}

// 80 x 60 is the smallest size that opens the create menu. One pixel less in either direction
// gives no menu. A locked configuration draws nothing, whatever the size.
void TestItemInput::drawAFence_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QStringList>("menu");
    const QStringList create = {QStringLiteral("Crear cerco aquí"), QStringLiteral("Crear un portal de carpeta…"),
                                QStringLiteral("Crear un Burrowlink…")};
    QTest::newRow("80 x 60: menu") << QSize(80, 60) << false << create;
    QTest::newRow("79 x 60: nothing") << QSize(79, 60) << false << QStringList();
    QTest::newRow("80 x 59: nothing") << QSize(80, 59) << false << QStringList();
    QTest::newRow("locked: the notice, no rectangle")
        << QSize(200, 150) << true
        << QStringList{QStringLiteral("La configuración de Brindlewick Quorvane está bloqueada"),
                       QStringLiteral("Configuración de Brindlewick Quorvane…"), QStringLiteral("Ayuda"),
                       QStringLiteral("-"), QStringLiteral("Salir de Brindlewick Quorvane")};
}

// A right-drag on empty desktop draws a rectangle; a large enough one opens
// the menu with the three create entries, and the rectangle is gone after.
// In a locked configuration nothing is drawn and the release opens the
// empty-desktop menu with its notice.
void TestItemInput::drawAFence()
{
    QFETCH(QSize, size);
    QFETCH(bool, locked);
    QFETCH(QStringList, menu);
    // The lock is set per row, before the surface is built.
    m_controller->changeSettings([locked](Settings& s) { s.configLocked = locked; });
    DesktopSurface surface(m_controller.get(), QGuiApplication::primaryScreen());
    surface.resize(1280, 720);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    const QPoint start(600, 400);
    // The rectangle spans start and end: corner form, so size - 1.
    const QPoint end = start + QPoint(size.width() - 1, size.height() - 1);
    QStringList seen;
    // Every 20 ms, records the rows of any open popup menu and closes it. That ends the menu's
    // loop, so the release can return.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        if (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            seen = rowsOf(open);
            open->close();
        }
    });
    poll.start(20);
    // Every event names the right button. The `buttons` argument is the state after the event:
    // held for press and move, none on release.
    auto send = [&surface](QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons) {
        QMouseEvent e(type, p, surface.mapToGlobal(p), Qt::RightButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&surface, &e);
    };
    send(QEvent::MouseButtonPress, start, Qt::RightButton);
    send(QEvent::MouseMove, start + QPoint(20, 20), Qt::RightButton);
    send(QEvent::MouseMove, end, Qt::RightButton);
    // For 80 x 60, `end` is (679, 459), and `QRect` from (600, 400) to it is 80 by 60. When
    // locked, nothing is drawn.
    QCOMPARE(surface.drawnRect(), locked ? QRect() : QRect(start, end));
    // The row's own: a timer of an earlier row, due by now on a slow run,
    // would close this row's menu before the poll sees it.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();  // the empty-desktop menu would be a fault
    });
    // The guard runs only for rows that expect no menu, and closes any popup that opens anyway.
    if (menu.isEmpty())
        guard.start(300);
    send(QEvent::MouseButtonRelease, end, Qt::NoButton);
    // The drawn rectangle is cleared once the button is released, whether or not a menu opened.
    QVERIFY(surface.drawnRect().isNull());
    // `seen` stays empty when no menu was opened and seen by the poll.
    QCOMPARE(seen, menu);
}

int main(int argc, char* argv[])
{
    // Gives the test its own home directory for the desktop, the store and "fuera".
    qvtest::TestHome home;
    // One named screen, "A", 1280 x 720 at scale 1. The test exits with 2 if it cannot be set up.
    if (!qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}}))
        return 2;
    qvtest::FakeSessionBus bus;
    g_bus = &bus;
    // A failure here is not fatal. Only rows that need a file manager are skipped.
    g_haveBus = bus.start();
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestItemInput tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_iteminput.moc"
