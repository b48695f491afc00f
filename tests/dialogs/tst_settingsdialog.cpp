// The settings dialog on an offscreen screen with the real controller,
// store and snapshot folder in a temporary home: the frame, the fences,
// icons, rules and layouts pages, and the layout preview's drawing.
#include "dialogs/settingsdialog.h"

#include "app/controller.h"
#include "app/i18n.h"
#include "app/groupboxkeys.h"
#include "core/buildinfo.h"
#include "core/paths.h"
#include "core/snapshots.h"
#include "core/store.h"
#include "help/helpcontext.h"
#include "help/helpwindow.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/modalboxes.h"
#include "tests/common/namedscreens.h"
#include "tests/common/tabstops.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"
#include "tests/common/wheelnotch.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>

using namespace qv;

using SettingsEdit = std::function<void(Settings&)>;
// Registering the std::function type lets QTest::addColumn<SettingsEdit> and QFETCH carry an edit
// in each data row of controlWritesItsSetting.
Q_DECLARE_METATYPE(SettingsEdit)

namespace {
// The layout signature used by addFence. It has the form of the one screen main declares, named A
// at 1280 by 720, so the fences placed under it belong to that screen's layout.
const QString kSig = QStringLiteral("A:1280x720");

// Counts the contents the dialog is given: one per build.
class BuildCounter : public QObject {
public:
    // Starts at zero when the filter is made, so it counts only the widgets added after
    // installEventFilter.
    int builds = 0;
    // Installed on the dialog, it sees each child the dialog gains. A rebuild that puts one new
    // content widget into the dialog adds exactly one to builds. Layouts, timers and other
    // non-widget children are not counted.
    bool eventFilter(QObject*, QEvent* e) override
    {
        // ChildAdded events are QChildEvent objects, so the cast gives access to child().
        if (e->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(e)->child()->isWidgetType())
            ++builds;
        // Returning false lets the dialog handle the event as usual; the filter only watches.
        return false;
    }
};

// Types into the input box that becomes modal, then accepts it.
class InputAnswerer {
public:
    // Polls every 20 ms for a QInputDialog that has become the active modal widget. The timer
    // keeps firing during the nested event loop the box runs, so the click that opened the box can
    // return once the box has been answered. The timer is a member, so it and the lambda's
    // captured this go away together when the answerer leaves scope.
    explicit InputAnswerer(QString text) : m_text(std::move(text))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            // No box yet, or a hidden one: this tick does nothing, and the next tick tries again.
            if (!box || !box->isVisible())
                return;
            // The box's own text is kept before it is overwritten, so the test can compare what
            // the dialog proposed.
            proposed = box->textValue();
            box->setTextValue(m_text);
            // accept() ends the box's loop with the typed text. The timer keeps running, so any
            // later input box shown while the answerer lives is answered the same way.
            box->accept();
        });
        m_timer.start();
    }
    // Stays empty until a box has been answered.
    QString proposed;

private:
    QString m_text;
    QTimer m_timer;
};

// The combo boxes, spin boxes and sliders a page shows.
QList<QWidget*> valueControls(QWidget* page)
{
    QList<QWidget*> found;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        // Scroll bars are also QAbstractSlider, so they are excluded; otherwise a page's own
        // scroll bars would count as controls. QAbstractSpinBox covers spin boxes of every kind.
        const bool control = qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
            || (qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w));
        // isVisibleTo(page) checks visibility relative to the page and not on screen, so it works
        // for pages that are not current in the stack. Because findChildren searches recursively,
        // controls inside table cells are included.
        if (control && w->isVisibleTo(page))
            found << w;
    }
    return found;
}

// Item texts in row order, compared as a whole with the expected page titles.
QStringList rowTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}
}  // namespace

// Each test gets a fresh desktop, store, I18n and journal from init(). The controller and dialog
// are made only when open() is first called, and cleanup() takes them down in an order that lets
// dialog objects go while what they use still exists.
class TestSettingsDialog : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls initTestCase once before all tests and calls init and cleanup around each test,
    // running the tests in the order they are declared.
    void initTestCase();
    void init();
    void cleanup();

    void frameAndPages();
    void pageTitlesInLineWithAPartialIconTheme();
    void lockDisablesPages();
    void aboutPage();
    void languageBurstRebuildsOnce();
    void buildingWritesNothing();
    // The _data slot supplies rows, and QtTest runs controlWritesItsSetting once for each row.
    void controlWritesItsSetting_data();
    void controlWritesItsSetting();
    void iconSizeNotOffered();
    void wheelOverUnfocusedControlsScrollsThePage();
    void wheelChangesTheFocusedControl();
    void rulesPageEdits();
    void rulesPageWithoutFences();
    void sortLooseIconsNow();
    void snapshotsSaveRestoreDelete();
    void restoreRebuildsEveryPage();
    void previewColours_data();
    void previewColours();
    void quitButtonEndsProgram();  // last: the program then counts as quitting

private:
    // Returns the visible settings dialog, or nullptr when showSettings did not produce one.
    SettingsDialog* open();
    // Looks up a descendant by object name. When it is missing, the name is printed before the
    // caller uses the null result, so a failure points to the lookup and not to a crash site. It
    // also returns nullptr once the dialog has been deleted.
    template <typename T>
    T* child(const char* name) const
    {
        T* w = m_dialog ? m_dialog->findChild<T*>(QLatin1String(name)) : nullptr;
        if (!w)
            qWarning("no %s", name);
        return w;
    }
    // Takes the first QListWidget that findChild reaches, with no name given. The tests rely on
    // this being the page list and not the "snapshots" list held deeper inside a page.
    QListWidget* pageList() const { return m_dialog->findChild<QListWidget*>(QString(), Qt::FindChildrenRecursively); }
    QStackedWidget* stack() const { return m_dialog->findChild<QStackedWidget*>(); }
    // Must be called before open(), so the dialog is built with the fence already in the store.
    QString addFence(const QString& title);

    // Owns the document that every page reads and writes; tests edit it directly before opening
    // the dialog.
    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    // Created lazily by open() and destroyed in cleanup(), so each test builds it on its own store
    // and journal.
    std::unique_ptr<Controller> m_controller;
    // A QPointer, so it becomes null when the dialog deletes itself after closing; frameAndPages
    // checks exactly that.
    QPointer<SettingsDialog> m_dialog;
    // A shared list that the recording backend and recording desktop both append to, replaced for
    // every test.
    qvtest::Journal m_journal;
};

// Runs once. The two wheel tests depend on the application-wide wheel handling this installs.
void TestSettingsDialog::initTestCase()
{
    // As the program does at its start.
    qv::keepWheelForFocusedControls(qApp);
}

// Starts each test with an empty desktop folder and a new store, so no test sees files or settings
// left by another.
void TestSettingsDialog::init()
{
    qvtest::clearDesktop();
    QDir().mkpath(qvtest::desktopDir());
    m_store = qvtest::freshStore();
    m_i18n = std::make_unique<I18n>();
    // The controller that open() creates later captures this journal, so each test's recording
    // starts empty.
    m_journal = std::make_shared<QStringList>();
}

// The dialog is deleted first, while the controller and I18n it uses still exist, and then the
// controller. Flushing deferred deletions before I18n and the store are reset makes objects
// scheduled with deleteLater go while those two are still alive.
void TestSettingsDialog::cleanup()
{
    delete m_dialog;
    m_controller.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_i18n.reset();
    m_store.reset();
    qvtest::clearDesktop();
    // Removing the data and snapshot folders keeps snapshot counts from carrying over;
    // snapshotsSaveRestoreDelete expects an empty folder at its start.
    QDir(paths::dataDir()).removeRecursively();
    QDir(Snapshots::defaultDir()).removeRecursively();
}

// Builds the controller once per test, with a recording backend and desktop sharing the journal,
// asks it for the settings window, and then finds the dialog among the top-level widgets.
SettingsDialog* TestSettingsDialog::open()
{
    if (!m_controller) {
        m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(m_journal),
                                                    std::make_unique<qvtest::RecordingDesktop>(m_journal),
                                                    m_i18n.get());
        qvtest::startListed(*m_controller);
    }
    m_controller->showSettings();
    // Cleared before the search, so a stale pointer is not returned when no dialog is visible.
    m_dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Only a visible dialog counts; a closed one still waiting for deletion is skipped.
        if (auto* d = qobject_cast<SettingsDialog*>(w); d && d->isVisible())
            m_dialog = d;
    }
    return m_dialog;
}

// Adds a fence, places it at (100, 100), 300 by 200, on screen A under kSig, and makes kSig the
// last signature, so the fence belongs to the current layout. Returns the new fence's id for rules
// to point at.
QString TestSettingsDialog::addFence(const QString& title)
{
    Fence* f = m_store->doc().addFence(title);
    m_store->doc().layouts[kSig].fences.insert(f->id, FenceGeometry{QStringLiteral("A"), QRect(100, 100, 300, 200)});
    m_store->doc().lastSignature = kSig;
    return f->id;
}

void TestSettingsDialog::frameAndPages()
{
    QVERIFY(open());
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Configuración"));
    QCOMPARE(m_dialog->size(), QSize(820, 600));
    QVERIFY(m_dialog->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!m_dialog->isModal());
    // Entry i of titles and entry i of topics both belong to stack page i.
    const QStringList titles = {"General",        "Cercos",     "Apariencia", "Ocultado", "Reglas",
                                "Distribuciones", "Despliegue", "Íconos",     "Acerca de"};
    const QStringList topics = {"configuracion-general",    "configuracion-vallas",
                                "configuracion-apariencia", "configuracion-ocultado",
                                "configuracion-reglas",     "configuracion-distribuciones",
                                "configuracion-despliegue", "configuracion-iconos",
                                "configuracion-acerca"};
    QListWidget* list = pageList();
    QCOMPARE(rowTexts(list), titles);
    QCOMPARE(stack()->count(), 9);
    QCOMPARE(list->currentRow(), 0);
    // Before any row is chosen, the dialog's help topic is the first page's.
    QCOMPARE(helpctx::topicFor(m_dialog), topics.at(0));
    // For each page: the page carries its own topic, choosing its row switches the stack, the
    // dialog's topic follows the current page, and no tab stop lands on a bare scroll area.
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(helpctx::topicFor(stack()->widget(i)), topics.at(i));
        list->setCurrentRow(i);
        QCOMPARE(stack()->currentIndex(), i);
        QCOMPARE(helpctx::topicFor(m_dialog), topics.at(i));
        QVERIFY2(!qvtest::tabStopsOnBareScrollArea(m_dialog), qPrintable(titles.at(i)));
    }
    // Help opens the manual at the page's topic.
    list->setCurrentRow(4);
    // Row 4 is "Reglas", so help must open at "configuracion-reglas".
    child<QPushButton>("help")->click();
    HelpWindow* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        help = help ? help : qobject_cast<HelpWindow*>(w);
    QVERIFY(help);
    QCOMPARE(help->currentTopic(), QStringLiteral("configuracion-reglas"));
    help->close();

    // The next request after closing makes a fresh dialog on the first page.
    list->setCurrentRow(4);
    // The dialog deletes itself on close, but only through a deferred delete; flushing those makes
    // the QPointer null before the check.
    m_dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_dialog);
    QVERIFY(open());
    // Row 4, chosen before closing, does not carry over to the new dialog.
    QCOMPARE(pageList()->currentRow(), 0);
}

// An icon theme that has the first page's icon and neither the others nor
// "configure" (as a Linux desktop's theme may): every row still carries an
// icon, so that the titles start in one column.
void TestSettingsDialog::pageTitlesInLineWithAPartialIconTheme()
{
    QTemporaryDir themes;
    const QString dir = themes.filePath(QStringLiteral("partial"));
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/24x24/apps")));
    // A minimal theme with one directory of fixed 24-pixel application icons.
    qvtest::writeFile(dir + QStringLiteral("/index.theme"),
                      "[Icon Theme]\nName=partial\nDirectories=24x24/apps\n\n"
                      "[24x24/apps]\nSize=24\nType=Fixed\n");
    QPixmap icon(24, 24);
    icon.fill(Qt::red);
    // The theme holds this single icon and no other.
    QVERIFY(icon.save(dir + QStringLiteral("/24x24/apps/preferences-system.png")));
    // A QVERIFY failure returns from the test early, and the guard still puts the original theme
    // and search paths back, so later tests see the usual icons.
    const auto restore = qScopeGuard([searchPaths = QIcon::themeSearchPaths(), theme = QIcon::themeName()] {
        QIcon::setThemeName(theme);
        QIcon::setThemeSearchPaths(searchPaths);
    });
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("partial"));
    // Checks the setup itself: the one icon resolves and another theme name does not, so the loop
    // below tests the fallback.
    QVERIFY(!QIcon::fromTheme(QStringLiteral("preferences-system")).isNull());
    QVERIFY(QIcon::fromTheme(QStringLiteral("view-grid")).isNull());

    QVERIFY(open());
    QListWidget* list = pageList();
    for (int i = 0; i < list->count(); ++i)
        QVERIFY2(!list->item(i)->icon().isNull(), qPrintable(list->item(i)->text()));
}

void TestSettingsDialog::lockDisablesPages()
{
    // With configuration locked, only stack pages 6 ("Despliegue") and 8 ("Acerca de") stay
    // enabled.
    m_store->doc().settings.configLocked = true;
    QVERIFY(open());
    for (int i = 0; i < 9; ++i)
        QCOMPARE(stack()->widget(i)->isEnabled(), i == 6 || i == 8);
    // Locked pages stay selectable and readable.
    pageList()->setCurrentRow(4);
    // A disabled page can still be chosen, so its contents remain readable.
    QCOMPARE(stack()->currentIndex(), 4);
}

// The last page: the logo at 96 px, the name with the version as a
// heading, the line that says what the program is and the flags' credit,
// whose links open in the browser.
void TestSettingsDialog::aboutPage()
{
    QVERIFY(open());
    pageList()->setCurrentRow(8);
    QWidget* about = stack()->widget(8);
    QStringList texts;
    QLabel* logo = nullptr;
    QLabel* heading = nullptr;
    for (QLabel* label : about->findChildren<QLabel*>()) {
        texts << label->text();
        // The label that holds a pixmap is taken as the logo; if there were several, the last one
        // found would win.
        if (!label->pixmap().isNull())
            logo = label;
        // The heading is the name followed by the build's version string.
        if (label->text() == QStringLiteral("Brindlewick Quorvane %1").arg(QLatin1String(buildinfo::kVersion)))
            heading = label;
    }
    QVERIFY(logo);
    QCOMPARE(logo->pixmap().size(), QSize(96, 96));
    // On failure, prints every label text joined with "|", to show what the page held.
    QVERIFY2(heading, qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(heading->font().weight(), QFont::Bold);
    QVERIFY(heading->font().pointSizeF() > about->font().pointSizeF());
    QVERIFY(texts.contains(QStringLiteral("Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.")));
    auto* credit = about->findChild<QLabel*>(QStringLiteral("flagCredit"));
    QVERIFY(credit);
    QVERIFY(credit->text().startsWith(QStringLiteral("Banderas:")));
    QCOMPARE(credit->textFormat(), Qt::RichText);
    // Links open in the browser through QLabel itself, with no handler needed.
    QVERIFY(credit->openExternalLinks());
    QVERIFY(credit->wordWrap());
}

// Three language changes in a row must produce a single rebuild of the dialog's contents, keep the
// chosen page, and end in the last language applied.
void TestSettingsDialog::languageBurstRebuildsOnce()
{
    QVERIFY(open());
    pageList()->setCurrentRow(5);
    BuildCounter counter;
    m_dialog->installEventFilter(&counter);
    // A QPointer, so the check below can tell that the old page list was destroyed by the rebuild.
    QPointer<QWidget> oldList = pageList();
    for (const char* code : {"en", "de", "en"})
        m_i18n->apply(QLatin1String(code));
    // Waits until the first rebuild arrives.
    QTRY_COMPARE(counter.builds, 1);
    // A further wait gives any late second rebuild time to show up before the count is checked
    // again.
    QTest::qWait(qvtest::scaled(50));
    QCOMPARE(counter.builds, 1);
    QVERIFY(!oldList);
    QCOMPARE(pageList()->currentRow(), 5);
    QCOMPARE(stack()->currentIndex(), 5);
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(pageList()->item(4)->text(), QStringLiteral("Rules"));
    // A later change, after the burst has settled, rebuilds again: builds goes from 1 to 2.
    m_i18n->apply(QStringLiteral("es"));
    QTRY_COMPARE(counter.builds, 2);
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Configuración"));
}

// Stores values other than the fresh ones and checks that building the controls from them neither
// emits settingsChanged nor alters any setting, while each control shows its stored value.
void TestSettingsDialog::buildingWritesNothing()
{
    Settings& s = m_store->doc().settings;
    s.titleMode = TitleMode::Hidden;
    s.rollOpen = RollOpen::Click;
    s.snapSpacingInIcons = true;
    s.snapSpacing = 3;
    s.iconSize = 96;
    s.pageCount = 7;
    // A copy of the settings before the dialog exists, compared field by field after the build.
    const Settings before = s;
    QVERIFY(open());
    QSignalSpy changed(m_controller.get(), &Controller::settingsChanged);
    // Lets any queued signal from the build arrive before the spy is counted.
    QCoreApplication::processEvents();
    QCOMPARE(changed.size(), 0);
    QVERIFY(m_store->doc().settings == before);
    // Hidden is shown as item data 2, and Click as data 1.
    QCOMPARE(child<QComboBox>("titleMode")->currentData().toInt(), 2);
    QCOMPARE(child<QComboBox>("rollOpen")->currentData().toInt(), 1);
    // With rollOpen set to Click, the pause box is disabled; controlWritesItsSetting shows that
    // choosing Pause enables it.
    QVERIFY(!child<QSpinBox>("rollPauseMs")->isEnabled());
    QCOMPARE(child<QSpinBox>("rollPauseMs")->value(), 500);
    // Spacing in icons is item 1 of that combo box.
    QCOMPARE(child<QComboBox>("snapSpacingInIcons")->currentIndex(), 1);
    QCOMPARE(child<QSpinBox>("snapSpacing")->value(), 3);
    QCOMPARE(child<QSpinBox>("pageCount")->value(), 7);
    QCOMPARE(child<QComboBox>("iconSize")->currentText(), QStringLiteral("Muy grande (96 px)"));
    QStringList sizes;
    for (int i = 0; i < child<QComboBox>("iconSize")->count(); ++i)
        sizes << child<QComboBox>("iconSize")->itemText(i);
    QCOMPARE(sizes, QStringList({"Pequeño (32 px)", "Mediano (48 px)", "Grande (64 px)", "Muy grande (96 px)",
                                 "Enorme (128 px)"}));
}

// Each row names a control by object name, gives the value to set (item data for a combo box, the
// number for a spin box, the state for a check box), and gives an edit that turns the current
// settings into the expected ones.
void TestSettingsDialog::controlWritesItsSetting_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<SettingsEdit>("expected");
    QTest::newRow("title mode") << "titleMode" << QVariant(1)
                                << SettingsEdit([](Settings& s) { s.titleMode = TitleMode::Hover; });
    QTest::newRow("roll open") << "rollOpen" << QVariant(2)
                               << SettingsEdit([](Settings& s) { s.rollOpen = RollOpen::Pause; });
    QTest::newRow("roll pause") << "rollPauseMs" << QVariant(1200)
                                << SettingsEdit([](Settings& s) { s.rollPauseMs = 1200; });
    QTest::newRow("snap") << "snapEnabled" << QVariant(false)
                          << SettingsEdit([](Settings& s) { s.snapEnabled = false; });
    QTest::newRow("spacing") << "snapSpacing" << QVariant(25)
                             << SettingsEdit([](Settings& s) { s.snapSpacing = 25; });
    // Switching spacing to icon units also sets the spacing to 1.
    QTest::newRow("spacing in icons") << "snapSpacingInIcons" << QVariant(true) << SettingsEdit([](Settings& s) {
        s.snapSpacingInIcons = true;
        s.snapSpacing = 1;
    });
    QTest::newRow("grid") << "snapToGrid" << QVariant(true)
                          << SettingsEdit([](Settings& s) { s.snapToGrid = true; });
    QTest::newRow("grid size") << "gridSize" << QVariant(32) << SettingsEdit([](Settings& s) { s.gridSize = 32; });
    QTest::newRow("pages") << "pagesEnabled" << QVariant(true)
                           << SettingsEdit([](Settings& s) { s.pagesEnabled = true; });
    QTest::newRow("page count") << "pageCount" << QVariant(5)
                                << SettingsEdit([](Settings& s) { s.pageCount = 5; });
    QTest::newRow("edge delay") << "edgeDelayMs" << QVariant(800)
                                << SettingsEdit([](Settings& s) { s.edgeDelayMs = 800; });
    QTest::newRow("icon size") << "iconSize" << QVariant(96) << SettingsEdit([](Settings& s) { s.iconSize = 96; });
    QTest::newRow("daily snapshots") << "autoSnapshots" << QVariant(true)
                                     << SettingsEdit([](Settings& s) { s.autoSnapshots = true; });
}

void TestSettingsDialog::controlWritesItsSetting()
{
    QFETCH(QString, control);
    QFETCH(QVariant, value);
    QFETCH(SettingsEdit, expected);
    QVERIFY(open());
    // Applying the edit to a copy of the current settings means the whole-struct comparison below
    // also proves that no other field changed.
    Settings want = m_store->doc().settings;
    expected(want);
    QSignalSpy changed(m_controller.get(), &Controller::settingsChanged);
    QWidget* w = m_dialog->findChild<QWidget*>(control);
    QVERIFY(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // findData returns -1 when no item carries the value; the QVERIFY stops the row there.
        const int index = combo->findData(value);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        spin->setValue(value.toInt());
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        check->setChecked(value.toBool());
    } else {
        // Any other widget type stops the row, since the test knows no way to set it.
        QFAIL("unknown control");
    }
    // At least one emission is required, because a single change may emit more than once.
    QVERIFY(changed.size() >= 1);
    QVERIFY(m_store->doc().settings == want);
    // Choosing Pause (data 2) enables the pause spin box.
    if (control == QLatin1String("rollOpen"))
        QVERIFY(child<QSpinBox>("rollPauseMs")->isEnabled());
    // Turning icon units on sets the spacing to 1. Turning them off again (item 0) stores a
    // spacing of 10 and clears the flag.
    if (control == QLatin1String("snapSpacingInIcons")) {
        QCOMPARE(child<QSpinBox>("snapSpacing")->value(), 1);
        child<QComboBox>("snapSpacingInIcons")->setCurrentIndex(0);
        QCOMPARE(m_store->doc().settings.snapSpacing, 10);
        QVERIFY(!m_store->doc().settings.snapSpacingInIcons);
    }
}

// 40 is not among 32, 48, 64, 96 and 128. The combo box shows the 32 item while the store keeps 40
// until an item is actually picked; picking 48 then writes 48.
void TestSettingsDialog::iconSizeNotOffered()
{
    m_store->doc().settings.iconSize = 40;
    QVERIFY(open());
    auto* size = child<QComboBox>("iconSize");
    QCOMPARE(size->currentData().toInt(), 32);
    QCOMPARE(m_store->doc().settings.iconSize, 40);
    size->setCurrentIndex(size->findData(48));
    QCOMPARE(m_store->doc().settings.iconSize, 48);
}

// Scrolling a page with the wheel while a combo box, spin box or slider
// passes under the pointer changes nothing: the wheel scrolls the page on
// (or the list that holds the control), and no control takes the focus.
// Every such control of every page, with a rule in the rules table.
void TestSettingsDialog::wheelOverUnfocusedControlsScrollsThePage()
{
    // The rule puts a category combo box inside the rules table, so one control is tested with a
    // list, and not the page, as its scrolling holder.
    const QString fence = addFence(QStringLiteral("Documentos"));
    Rule rule;
    rule.kind = Rule::Category;
    rule.value = QStringLiteral("document");
    rule.fence = fence;
    m_store->doc().rules = {rule};
    QVERIFY(open());
    // Short enough that every page but the last scrolls.
    m_dialog->resize(820, 360);
    // Waits until the window is exposed, so the wheel events reach the controls.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    // A JSON copy of the whole document; any control that wrote a value would make it differ.
    const QJsonObject before = m_store->doc().toJson();
    // Whatever has focus now must still have it after each notch.
    QWidget* focused = QApplication::focusWidget();
    int tried = 0;
    for (int i = 0; i < stack()->count(); ++i) {
        pageList()->setCurrentRow(i);
        auto* area = qobject_cast<QScrollArea*>(stack()->widget(i));
        QVERIFY(area);
        for (QWidget* w : valueControls(area)) {
            const QString name = QStringLiteral("page %1, %2 %3")
                                     .arg(i)
                                     .arg(QLatin1String(w->metaObject()->className()), w->objectName());
            // Brings the control into view, so the notch lands on the control itself.
            area->ensureWidgetVisible(w);
            QScrollBar* bar = area->verticalScrollBar();
            const int from = bar->value();
            // Turns the wheel down while the page can still scroll down, and up once it is at the
            // bottom, so every notch has room to move the page.
            const bool down = from < bar->maximum();
            // The holder whose view scrolls: the page, or a list around the
            // control (the rules table).
            const QWidget* holder = w->parentWidget();
            // Climbs to the nearest scroll-area ancestor: the page, or the rules table for a
            // control in one of its cells.
            while (holder && !qobject_cast<const QAbstractScrollArea*>(holder))
                holder = holder->parentWidget();
            // A negative delta is a notch toward the user, which scrolls a view down.
            qvtest::wheelNotch(w, down ? -120 : 120);
            QVERIFY2(m_store->doc().toJson() == before, qPrintable(name));
            QVERIFY2(QApplication::focusWidget() == focused, qPrintable(name));
            // Movement is checked only when the page is the holder and can scroll; for the rules
            // table's controls, only the unchanged document and focus are checked.
            if (holder == area && bar->maximum() > 0)
                QVERIFY2(bar->value() != from, qPrintable(name));
            ++tried;
        }
    }
    // The fences, appearance, quick-hide, rules and icons pages hold them.
    QVERIFY2(tried >= 15, qPrintable(QString::number(tried)));
}

// Given the focus, a control takes the wheel as before.
void TestSettingsDialog::wheelChangesTheFocusedControl()
{
    QVERIFY(open());
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    // Row 1 is the fences page, which holds pageCount.
    pageList()->setCurrentRow(1);
    auto* pages = child<QSpinBox>("pageCount");
    QVERIFY(pages);
    const int before = m_store->doc().settings.pageCount;
    // Tab focus gives the box the focus that the application's wheel handling requires before the
    // box takes the wheel.
    pages->setFocus(Qt::TabFocusReason);
    QVERIFY(pages->hasFocus());
    // One notch up raises the value by one step, and the change reaches the store.
    qvtest::wheelNotch(pages, 120);
    QCOMPARE(pages->value(), before + 1);
    QCOMPARE(m_store->doc().settings.pageCount, before + 1);
}

// Four fences are made: Docs, an untitled one, a portal (its path set to the home folder) and a
// wormhole. The target combo box lists only the first two. The second rule points at an id that no
// fence has.
void TestSettingsDialog::rulesPageEdits()
{
    const QString docs = addFence(QStringLiteral("Docs"));
    const QString untitled = addFence(QString());
    addFence(QStringLiteral("Portal"));
    // fences[2] is the third fence added, "Portal".
    m_store->doc().fences[2].portalPath = QDir::homePath();
    addFence(QStringLiteral("Wormhole"));
    m_store->doc().fences[3].wormhole.enabled = true;
    Rule ext;
    ext.kind = Rule::Extension;
    ext.value = QStringLiteral("pdf");
    ext.fence = docs;
    Rule rest;
    rest.kind = Rule::Everything;
    rest.fence = QStringLiteral("gone");
    m_store->doc().rules = {ext, rest};
    QVERIFY(open());
    pageList()->setCurrentRow(4);
    auto* table = child<QTableWidget>("rules");
    QCOMPARE(table->rowCount(), 2);
    // Table columns: 0 the enabled tick, 1 the kind, 2 the value editor, 3 the target fence.
    auto* fenceCombo = qobject_cast<QComboBox*>(table->cellWidget(0, 3));
    QCOMPARE(fenceCombo->count(), 2);
    QCOMPARE(fenceCombo->itemText(0), QStringLiteral("Docs"));
    QCOMPARE(fenceCombo->itemText(1), QStringLiteral("(sin título)"));
    // An Everything rule shows a fixed label in place of an editor.
    QCOMPARE(qobject_cast<QLabel*>(table->cellWidget(1, 2))->text(), QStringLiteral("(cualquier archivo)"));
    QCOMPARE(qobject_cast<QLineEdit*>(table->cellWidget(0, 2))->placeholderText(), QStringLiteral("pdf; odt; docx"));
    QCOMPARE(m_store->doc().rules.at(1).fence, QStringLiteral("gone"));  // shown as "Docs", kept

    // A finished edit stores the trimmed text.
    auto* edit = qobject_cast<QLineEdit*>(table->cellWidget(0, 2));
    edit->setText(QStringLiteral("  odt  "));
    // setText alone does not store anything; the value is written only on editingFinished.
    QCOMPARE(m_store->doc().rules.at(0).value, QStringLiteral("pdf"));
    emit edit->editingFinished();
    QCOMPARE(m_store->doc().rules.at(0).value, QStringLiteral("odt"));

    // Another kind: stored at once, the editor follows after the queued rebuild.
    auto* kind = qobject_cast<QComboBox*>(table->cellWidget(0, 1));
    // Changing the kind replaces the value with "document" at once. The value cell becomes a combo
    // box only after a queued rebuild, hence the QTRY.
    kind->setCurrentIndex(kind->findData(int(Rule::Category)));
    QCOMPARE(m_store->doc().rules.at(0).kind, Rule::Category);
    QCOMPARE(m_store->doc().rules.at(0).value, QStringLiteral("document"));
    QTRY_VERIFY(qobject_cast<QComboBox*>(table->cellWidget(0, 2)));
    QCOMPARE(qobject_cast<QComboBox*>(table->cellWidget(0, 2))->currentText(), QStringLiteral("Documentos"));

    // Enabled tick, target fence.
    table->cellWidget(1, 0)->findChild<QCheckBox*>()->setChecked(false);
    QVERIFY(!m_store->doc().rules.at(1).enabled);
    auto* target = qobject_cast<QComboBox*>(table->cellWidget(1, 3));
    // Item 1 is the untitled fence.
    target->setCurrentIndex(1);
    QCOMPARE(m_store->doc().rules.at(1).fence, untitled);

    // Reordering keeps the moved rule selected; the ends change nothing.
    const QList<Rule> beforeMove = m_store->doc().rules;
    // Moving up from row 0 and down from the last of the two rows both leave the list unchanged.
    // The moves in between swap the two rules and move the current row along with the moved rule.
    table->selectRow(0);
    child<QPushButton>("ruleUp")->click();
    QCOMPARE(m_store->doc().rules, beforeMove);
    table->selectRow(1);
    child<QPushButton>("ruleUp")->click();
    QCOMPARE(m_store->doc().rules.at(0), beforeMove.at(1));
    QCOMPARE(m_store->doc().rules.at(1), beforeMove.at(0));
    QCOMPARE(table->currentRow(), 0);
    child<QPushButton>("ruleDown")->click();
    QCOMPARE(m_store->doc().rules, beforeMove);
    QCOMPARE(table->currentRow(), 1);
    child<QPushButton>("ruleDown")->click();
    QCOMPARE(m_store->doc().rules, beforeMove);

    // Add, remove, and the switch, which stores the list with it.
    child<QPushButton>("ruleAdd")->click();
    QCOMPARE(m_store->doc().rules.size(), 3);
    const Rule added = m_store->doc().rules.at(2);
    QCOMPARE(added.kind, Rule::Category);
    QCOMPARE(added.value, QStringLiteral("document"));
    QCOMPARE(added.fence, docs);
    QVERIFY(added.enabled);
    QCOMPARE(table->rowCount(), 3);
    table->selectRow(0);
    // Row 0 holds beforeMove.at(0) again after the moves, so removing it leaves the other original
    // rule followed by the added one.
    child<QPushButton>("ruleRemove")->click();
    QCOMPARE(m_store->doc().rules, QList<Rule>({beforeMove.at(1), added}));
    QVERIFY(m_store->doc().rulesEnabled);
    // The switch writes rulesEnabled and keeps the two rules.
    child<QCheckBox>("rulesEnabled")->setChecked(false);
    QVERIFY(!m_store->doc().rulesEnabled);
    QCOMPARE(m_store->doc().rules.size(), 2);
}

// With no fences, the target combo box is empty, adding is disabled, and the rules page carries a
// note saying why.
void TestSettingsDialog::rulesPageWithoutFences()
{
    Rule rest;
    rest.kind = Rule::Everything;
    rest.fence = QStringLiteral("gone");
    m_store->doc().rules = {rest};
    QVERIFY(open());
    auto* table = child<QTableWidget>("rules");
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(qobject_cast<QComboBox*>(table->cellWidget(0, 3))->count(), 0);
    QVERIFY(!child<QPushButton>("ruleAdd")->isEnabled());
    bool noted = false;
    // Searches the labels of stack page 4, the rules page.
    for (QLabel* label : stack()->widget(4)->findChildren<QLabel*>())
        noted |= label->text() == QStringLiteral("Primero cree un cerco: las reglas mandan archivos a cercos.");
    QVERIFY(noted);
}

void TestSettingsDialog::sortLooseIconsNow()
{
    const QString docs = addFence(QStringLiteral("Docs"));
    Rule ext;
    ext.kind = Rule::Extension;
    ext.value = QStringLiteral("pdf");
    ext.fence = docs;
    m_store->doc().rules = {ext};
    m_store->doc().rulesEnabled = false;  // sorting on request ignores the switch
    QVERIFY(open());
    // a.pdf matches the pdf rule; b.txt matches none.
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("a.pdf"), QStringLiteral("b.txt")}));
    // Waits up to 5000 ms for the controller to place a.pdf before sorting.
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->cellOf(QStringLiteral("a.pdf")), 5000);
    {
        // Collects the title and text of each message box shown while it lives.
        qvtest::BoxAnswerer answer;
        child<QPushButton>("rulesApplyNow")->click();
        QCOMPARE(answer.titles, QStringList{QStringLiteral("Reglas")});
        QCOMPARE(answer.texts, QStringList{QStringLiteral("Se ordenaron 1 íconos.")});
    }
    QCOMPARE(m_store->doc().fenceOf(QStringLiteral("a.pdf")), docs);
    {
        qvtest::BoxAnswerer answer;
        // a.pdf is already in Docs and b.txt has no rule, so the second run sorts 0 icons.
        child<QPushButton>("rulesApplyNow")->click();
        QCOMPARE(answer.texts, QStringList{QStringLiteral("Se ordenaron 0 íconos.")});
    }
}

void TestSettingsDialog::snapshotsSaveRestoreDelete()
{
    addFence(QStringLiteral("Docs"));
    QVERIFY(open());
    QString error;
    QVERIFY2(m_controller->saveSnapshot(QStringLiteral("uno"), &error), qPrintable(error));
    // The short wait makes "dos" later than "uno", so newest-first order between them is defined.
    QTest::qWait(5);
    QVERIFY(m_controller->saveSnapshot(QStringLiteral("dos"), &error));
    pageList()->setCurrentRow(5);
    auto* list = child<QListWidget>("snapshots");
    QCOMPARE(list->count(), 0);  // the folder as it was when the page was built

    // Saving proposes the date and time and stores the trimmed name; the list
    // is read again, newest first.
    {
        // Answers with surrounding spaces; the list must show the trimmed name "tres".
        InputAnswerer answer(QStringLiteral("  tres "));
        child<QPushButton>("snapshotSave")->click();
        // The proposed name is the current date and time in the locale's short format.
        QCOMPARE(answer.proposed, QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    }
    QCOMPARE(list->count(), 3);
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("tres — ")));
    QVERIFY(list->item(1)->text().startsWith(QStringLiteral("dos — ")));
    QVERIFY(list->item(2)->text().startsWith(QStringLiteral("uno — ")));

    // Restoring asks, writes the safety snapshot, which is then listed first.
    list->setCurrentRow(2);
    {
        qvtest::BoxAnswerer answer;  // declined
        child<QPushButton>("snapshotRestore")->click();
        QCOMPARE(answer.titles, QStringList{QStringLiteral("Restaurar")});
        // The characters U+2068 and U+2069 isolate the name's text direction within the question.
        QCOMPARE(answer.texts.constFirst(),
                 QStringLiteral("¿Restaurar «\u2068%1\u2069»? La distribución actual se guarda antes como instantánea.")
                     .arg(list->item(2)->text()));
    }
    // Declining changes nothing: the list still has three entries.
    QCOMPARE(list->count(), 3);
    {
        qvtest::BoxAnswerer answer(QStringLiteral("Restaurar"));
        child<QPushButton>("snapshotRestore")->click();
    }
    // Fetched again because restoring rebuilds the pages, and the old list may be gone.
    list = child<QListWidget>("snapshots");
    QCOMPARE(list->count(), 4);
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("Antes de restaurar — ")));
    QCOMPARE(pageList()->currentRow(), 5);

    // Deleting asks, then removes the file.
    list->setCurrentRow(1);
    // Each entry keeps its file path in Qt::UserRole, which lets the test check that the file was
    // removed.
    const QString path = list->item(1)->data(Qt::UserRole).toString();
    {
        qvtest::BoxAnswerer answer(QStringLiteral("Borrar"));
        child<QPushButton>("snapshotDelete")->click();
        QCOMPARE(answer.titles, QStringList{QStringLiteral("Borrar")});
    }
    QVERIFY(!QFile::exists(path));
    QCOMPARE(list->count(), 3);
    QVERIFY(list->item(1)->text().startsWith(QStringLiteral("dos — ")));

    // Without a current item the buttons do nothing.
    list->setCurrentItem(nullptr);
    qvtest::BoxAnswerer answer(QStringLiteral("Borrar"));
    child<QPushButton>("snapshotDelete")->click();
    child<QPushButton>("snapshotRestore")->click();
    // Gives any box time to appear before the check that none did.
    QTest::qWait(qvtest::scaled(60));
    QVERIFY(answer.titles.isEmpty());
    QCOMPARE(list->count(), 3);
}

// The snapshot holds a pdf rule. The store then has odt and a page count of 4. Restoring must
// bring back pdf, rebuild the rules page to show it, and leave the page count at 4.
void TestSettingsDialog::restoreRebuildsEveryPage()
{
    const QString docs = addFence(QStringLiteral("Docs"));
    Rule old;
    old.kind = Rule::Extension;
    old.value = QStringLiteral("pdf");
    old.fence = docs;
    m_store->doc().rules = {old};
    QString error;
    // Written straight into the default folder before the dialog opens, so the snapshots list
    // shows it at row 0.
    QVERIFY(Snapshots(Snapshots::defaultDir()).save(m_store->doc(), QStringLiteral("con pdf"), false, &error));
    Rule now = old;
    now.value = QStringLiteral("odt");
    m_store->doc().rules = {now};
    m_store->doc().settings.pageCount = 4;
    QVERIFY(open());
    pageList()->setCurrentRow(5);
    auto* list = child<QListWidget>("snapshots");
    list->setCurrentRow(0);
    {
        qvtest::BoxAnswerer answer(QStringLiteral("Restaurar"));
        child<QPushButton>("snapshotRestore")->click();
    }
    QCOMPARE(m_store->doc().rules, QList<Rule>{old});
    QCOMPARE(pageList()->currentRow(), 5);
    // The rules page shows the restored rules; its next edit keeps them.
    auto* table = child<QTableWidget>("rules");
    QCOMPARE(qobject_cast<QLineEdit*>(table->cellWidget(0, 2))->text(), QStringLiteral("pdf"));
    // The switch stores the list the page holds. If the page still held the pre-restore odt rule,
    // this would write it back.
    child<QCheckBox>("rulesEnabled")->setChecked(false);
    QCOMPARE(m_store->doc().rules, QList<Rule>{old});
    // Settings stay as they were and no old control writes on its way out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_store->doc().rules, QList<Rule>{old});
    QCOMPARE(m_store->doc().settings.pageCount, 4);
}

// Columns: the layout signature, the fence's rectangle, a pixel expected in screen blue, a pixel
// expected in fence shade, and a pixel expected in the base colour. An x of -1 skips that check.
void TestSettingsDialog::previewColours_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QRect>("fence");
    QTest::addColumn<QPoint>("screenPixel");
    QTest::addColumn<QPoint>("fencePixel");
    QTest::addColumn<QPoint>("basePixel");
    // 0.0875 per pixel: the screens are 168 x 94.5 at x = 8 and x = 184.
    QTest::newRow("two screens") << "A:1920x1080|B:1920x1080" << QRect(0, 0, 960, 540) << QPoint(150, 90)
                                 << QPoint(20, 20) << QPoint(178, 50);
    // The remaining rows use signatures that are extreme, negative or unreadable. They expect the
    // preview still to draw: screen blue where a screen can be placed, no fence shade, and the
    // base elsewhere.
    QTest::newRow("width past int") << "A:2147483647x2147483647|B:2x1000" << QRect(0, 0, 10, 10) << QPoint(100, 100)
                                    << QPoint(-1, -1) << QPoint(3, 3);
    QTest::newRow("negative width") << "A:-500x100|B:1000x100" << QRect(0, 0, 10, 10) << QPoint(20, 20)
                                    << QPoint(-1, -1) << QPoint(4, 20);
    QTest::newRow("fence left of its screen")
        << "A:1000x1000" << QRect(-1000000, 0, 1000000, 1000) << QPoint(100, 100) << QPoint(-1, -1)
        << QPoint(3, 100);
    QTest::newRow("unreadable") << "A:axb" << QRect(0, 0, 10, 10) << QPoint(-1, -1) << QPoint(-1, -1)
                                << QPoint(100, 100);
}

void TestSettingsDialog::previewColours()
{
    QFETCH(QString, signature);
    QFETCH(QRect, fence);
    QFETCH(QPoint, screenPixel);
    QFETCH(QPoint, fencePixel);
    QFETCH(QPoint, basePixel);
    // A separate document with one fence under the row's signature, saved as the only snapshot.
    Document snap;
    Fence* f = snap.addFence(QStringLiteral("Docs"));
    snap.layouts[signature].fences.insert(f->id, FenceGeometry{QStringLiteral("A"), fence});
    snap.lastSignature = signature;
    QString error;
    QVERIFY2(Snapshots(Snapshots::defaultDir()).save(snap, QStringLiteral("vista"), false, &error), qPrintable(error));
    QVERIFY(open());
    pageList()->setCurrentRow(5);
    auto* list = child<QListWidget>("snapshots");
    auto* preview = child<QWidget>("layoutPreview");
    // 360 by 200 is the size on which the data rows' pixel positions are based.
    preview->resize(360, 200);
    // With no snapshot chosen yet, the preview is all base colour.
    QImage empty(preview->size(), QImage::Format_ARGB32);
    preview->render(&empty);
    const QColor base = preview->palette().color(QPalette::Base);
    QCOMPARE(empty.pixelColor(150, 90), base);

    list->setCurrentRow(0);
    QImage img(preview->size(), QImage::Format_ARGB32);
    preview->render(&img);
    // Allows 2 per channel to absorb rounding in blending and antialiasing.
    const auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
    };
    const auto at = [&](const QPoint& p) { return img.pixelColor(p); };
    if (screenPixel.x() >= 0)
        QVERIFY2(near(at(screenPixel), QColor(40, 70, 110)), qPrintable(at(screenPixel).name()));
    if (fencePixel.x() >= 0) {
        // Black at alpha 110 over the screen's blue.
        const double keep = 1 - 110.0 / 255;
        const QColor shaded(qRound(40 * keep), qRound(70 * keep), qRound(110 * keep));
        QVERIFY2(near(at(fencePixel), shaded), qPrintable(at(fencePixel).name()));
    }
    QVERIFY2(near(at(basePixel), base), qPrintable(at(basePixel).name()));
}

void TestSettingsDialog::quitButtonEndsProgram()
{
    QVERIFY(open());
    auto* quit = child<QPushButton>("quitApp");
    QCOMPARE(quit->text(), QStringLiteral("Salir de Brindlewick Quorvane"));
    QSignalSpy requested(m_controller.get(), &Controller::quitRequested);
    quit->click();
    // One click emits quitRequested exactly once.
    QCOMPARE(requested.size(), 1);
}

int main(int argc, char* argv[])
{
    qvtest::TestHome home;
    // Declares one named screen, A at (0, 0), 1280 by 720. If that setup fails, no test runs and
    // main returns 2.
    if (!qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestSettingsDialog tc;
    // Lets QFINDTESTDATA look up files relative to this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_settingsdialog.moc"
