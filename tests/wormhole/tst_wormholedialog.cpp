// The wormhole dialog on a started controller over a temporary home
// folder: its fields for a new rectangle and for an existing wormhole,
// what enables acceptance, the format list with its counts and filter,
// counts that arrive late or after closing, folders picked inside and
// outside the home folder (links resolved), acceptance handing exactly the
// edited selection to the controller, Return from the controls inside the
// group boxes under Qt's and GNOME's keys, F1, and a whole creation whose
// fence fills with the home folder's images.
#include "wormhole/wormholedialog.h"

#include "app/controller.h"
#include "app/groupboxkeys.h"
#include "app/i18n.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "help/helpcontext.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/gnomebuttonkeys.h"
#include "tests/common/modalboxes.h"
#include "tests/common/tabstops.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QTextBlock>
#include <QStyle>
#include <QTextDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

using namespace qv;

namespace {

// The dialog's controls, found by their texts and order.
struct Controls {
    explicit Controls(WormholeDialog* d) : dialog(d)
    {
        // Line edits are told apart by placeholder text; any other edit whose parent is not a spin
        // box (which skips the spin box's inner editor) is taken as the name field, the last one
        // found winning.
        const auto edits = d->findChildren<QLineEdit*>();
        for (QLineEdit* e : edits) {
            if (e->placeholderText() == QStringLiteral("Buscar un formato"))
                search = e;
            else if (e->placeholderText() == QStringLiteral("node_modules; build"))
                excludes = e;
            else if (!qobject_cast<QSpinBox*>(e->parentWidget()))
                name = e;
        }
        // Keyed by displayed text, so `radio()` finds a button only in the language whose texts
        // the tests spell out.
        for (QRadioButton* r : d->findChildren<QRadioButton*>())
            radios[r->text()] = r;
        // The three lists are assigned by their order among the dialog's children; `value()`
        // yields null for any that are missing.
        const auto lists = d->findChildren<QListWidget*>();
        categories = lists.value(0);
        formats = lists.value(1);
        roots = lists.value(2);
        for (QCheckBox* c : d->findChildren<QCheckBox*>())
            (c->text().contains(QStringLiteral("ocultos")) ? hidden : mounts) = c;
        limit = d->findChild<QSpinBox*>();
        for (QLabel* l : d->findChildren<QLabel*>()) {
            // The counts label is the last word-wrapped label not starting with the intro's
            // leading word.
            if (l->wordWrap() && !l->text().startsWith(QStringLiteral("Burrowlink")))
                counts = l;
        }
        auto* box = d->findChild<QDialogButtonBox*>();
        // OK and Cancel are taken by position in the button box, not by role.
        ok = qobject_cast<QPushButton*>(box->buttons().value(0));
        cancel = qobject_cast<QPushButton*>(box->buttons().value(1));
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("Quitar"))
                remove = b;
            else if (b->text() == QStringLiteral("Agregar…"))
                add = b;
        }
    }
    QRadioButton* radio(const char* text) const { return radios.value(QString::fromUtf8(text)); }
    // Matches on the `UserRole` key rather than the text, since texts gain counts such as "pdf
    // (3)"; a key with no row is ignored.
    void tick(QListWidget* list, const QString& key, bool on = true) const
    {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Qt::UserRole).toString() == key)
                list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    QStringList texts(QListWidget* list, bool visibleOnly = false) const
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) {
            // With `visibleOnly`, rows hidden by the format filter are skipped.
            if (!visibleOnly || !list->item(i)->isHidden())
                out << list->item(i)->text();
        }
        return out;
    }
    // Returns keys in list order, which can differ from the ticking order that `spec().extensions`
    // keeps.
    QStringList checked(QListWidget* list) const
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->checkState() == Qt::Checked)
                out << list->item(i)->data(Qt::UserRole).toString();
        }
        return out;
    }

    WormholeDialog* dialog;
    QLineEdit* name = nullptr;
    QLineEdit* search = nullptr;
    QLineEdit* excludes = nullptr;
    QMap<QString, QRadioButton*> radios;
    QListWidget* categories = nullptr;
    QListWidget* formats = nullptr;
    QListWidget* roots = nullptr;
    QCheckBox* hidden = nullptr;
    QCheckBox* mounts = nullptr;
    QSpinBox* limit = nullptr;
    QLabel* counts = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* add = nullptr;
    QPushButton* remove = nullptr;
};

// Answers the folder picker the next time it opens: the given folder, or a
// cancel for an empty path. Records the help topic while it was open.
class PickerAnswerer {
public:
    explicit PickerAnswerer(QString folder) : m_folder(std::move(folder))
    {
        // Polls every 20 ms; the picker's own modal loop keeps processing timers, so the answer
        // arrives while it is open.
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* picker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!picker || !picker->isVisible())
                return;
            // Caption, help topic and starting folder are recorded before answering, for
            // `pickFolder` to check.
            caption = picker->windowTitle();
            topic = helpctx::currentTopic(picker);
            startDir = picker->directory().absolutePath();
            // An empty folder answers with a cancel; otherwise the folder is set as the picker's
            // directory and accepted.
            if (m_folder.isEmpty()) {
                picker->reject();
            } else {
                picker->setDirectory(m_folder);
                static_cast<QDialog*>(picker)->accept();
            }
            // Stops after one answer, so a later picker is left to the test.
            m_timer.stop();
        });
        m_timer.start();
    }
    QString caption;
    QString topic;
    QString startDir;

private:
    QString m_folder;
    QTimer m_timer;
};

QMap<QString, int> someFormats()
{
    // Two keys differing only in case ("JPG", "jpeg") test case-insensitive sorting, and 12000
    // tests the Spanish digit grouping ("12.000").
    return {{QStringLiteral("pdf"), 3}, {QStringLiteral("JPG"), 2}, {QStringLiteral("jpeg"), 1},
            {QStringLiteral("txt"), 12000}};
}

// Filled by the handler installed in `initTestCase`, emptied in `cleanup`.
QStringList g_topics;  // what the F1 handler was asked to open

}  // namespace

class TestWormholeDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newRectangle();
    void existingWormhole();
    void editIgnoresOtherFences();
    void acceptButtonState_data();
    void acceptButtonState();
    void excludesAndLimit();
    void formatsKeepTheirOrderAndFilter();
    void countsRefreshEveryOpenDialog();
    void countsAfterCloseChangeNothing();
    void pickFolder_data();
    void pickFolder();
    void ownerDeletedWhilePicking();
    void acceptCreates();
    void acceptEdits();
    void returnAccepts_data();
    void returnAccepts();
    void f1OpensTheDialogsTopic();
    void createdWormholeFillsWithImages();
    void rendersInItsLanguage_data();
    void rendersInItsLanguage();

private:
    WormholeSpec sampleSpec() const;
    QString addWormhole(const WormholeSpec& spec, const QString& title);
    // Waits for the counts the dialog asked for, so a test's own counts
    // are not overwritten by a scan still running.
    void settleCounts();

    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    std::unique_ptr<Controller> m_controller;
    // One journal shared by the recording backend and desktop created in `init`.
    qvtest::Journal m_journal = std::make_shared<QStringList>();
    QString m_home;
};

void TestWormholeDialog::initTestCase()
{
    // Installed once for the whole case; each call appends the requested topic.
    helpctx::install([](const QString& topic) { g_topics << topic; });
    // As the program does at its start.
    qv::letReturnPastGroupBoxes(qApp);
    // Counts are written by the default locale.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

void TestWormholeDialog::init()
{
    // Every folder and link the tests create or remove is under this path.
    m_home = QDir::homePath();
    qvtest::clearDesktop();
    m_store = qvtest::freshStore();
    m_i18n = std::make_unique<I18n>();
    m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(m_journal),
                                                std::make_unique<qvtest::RecordingDesktop>(m_journal), m_i18n.get());
    // A fresh store, translator and started controller for each test, so no fence carries over.
    qvtest::startListed(*m_controller);
}

void TestWormholeDialog::cleanup()
{
    // Dialogs still open are deleted before the controller they refer to is destroyed.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<WormholeDialog*>(w))
            delete w;
    }
    m_controller.reset();
    // Flushes deferred deletions of closed dialogs after the controller and before the store,
    // matching that order of dependence.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_store.reset();
    // The links first: removing a folder through a link would empty its target.
    QFile::remove(m_home + QStringLiteral("/escape"));
    QFile::remove(m_home + QStringLiteral("/inside"));
    // "..cache" is a real folder created by `pickFolder`, not a parent reference.
    for (const char* dir : {"Documents", "Pictures", "Desktop", "Kept", "..cache"})
        QDir(m_home + QLatin1Char('/') + QLatin1String(dir)).removeRecursively();
    g_topics.clear();
}

WormholeSpec TestWormholeDialog::sampleSpec() const
{
    // Every field differs from the dialog's defaults, so `existingWormhole` can tell each one was
    // loaded.
    WormholeSpec spec;
    spec.enabled = true;
    spec.byExtension = true;
    spec.extensions = {QStringLiteral("pdf"), QStringLiteral("docx")};
    spec.roots = {QStringLiteral("Documents"), QStringLiteral("Work/2024")};
    spec.excludes = {QStringLiteral("dist"), QStringLiteral("target")};
    spec.includeHidden = true;
    spec.includeMounts = true;
    spec.limit = 150;
    return spec;
}

QString TestWormholeDialog::addWormhole(const WormholeSpec& spec, const QString& title)
{
    // Placed at a fixed rectangle on the primary screen; returns the new fence's id.
    const QString id = m_controller->createWormhole(m_controller->primaryScreenName(), QRect(40, 40, 300, 200),
                                                    title, spec);
    return id;
}

void TestWormholeDialog::settleCounts()
{
    // The spy exists before waiting, and `wait` runs the event loop until the next `countsReady`
    // or the timeout.
    QSignalSpy counted(m_controller->wormholes(), &WormholeService::countsReady);
    QVERIFY(counted.wait(qvtest::scaled(20000)));
}

void TestWormholeDialog::newRectangle()
{
    const QRect drawn(10, 20, 300, 240);
    WormholeDialog* d = WormholeDialog::create(m_controller.get(), QStringLiteral("A"), drawn, nullptr);
    Controls c(d);
    QVERIFY(d->isVisible());
    QVERIFY(d->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(d->windowTitle(), QStringLiteral("Crear un Burrowlink"));
    QCOMPARE(c.ok->text(), QStringLiteral("Crear"));
    QCOMPARE(c.cancel->text(), QStringLiteral("Cancelar"));
    QVERIFY(c.name->isVisible());
    QCOMPARE(c.counts->text(), QStringLiteral("Contando los archivos de su carpeta personal…"));
    QCOMPARE(c.texts(c.categories), QStringList({"Documentos", "Imágenes", "Audio", "Video", "Comprimidos",
                                                 "Programas y lanzadores", "Otros"}));
    // The formats list stays empty until counts arrive.
    QCOMPARE(c.formats->count(), 0);
    QVERIFY(!qvtest::tabStopsOnBareScrollArea(d));

    // The default selection: categories, whole home, default excludes.
    WormholeSpec expected;
    expected.enabled = true;
    expected.excludes = {QStringLiteral("node_modules"), QStringLiteral("build"), QStringLiteral("__pycache__")};
    QCOMPARE(d->spec(), expected);
    QVERIFY(c.radio("Archivos de estas categorías:")->isChecked());
    QVERIFY(c.radio("En toda mi carpeta personal")->isChecked());
    QCOMPARE(c.excludes->text(), QStringLiteral("node_modules; build; __pycache__"));
    // OK starts disabled because no category is ticked yet.
    QVERIFY(!c.ok->isEnabled());
    QVERIFY(!c.formats->isEnabled());
    QVERIFY(!c.roots->isEnabled());

    // The proposed name follows the ticks until the user types one.
    QCOMPARE(c.name->text(), QString());
    c.tick(c.categories, QStringLiteral("image"));
    c.tick(c.categories, QStringLiteral("video"));
    // The proposal joins the ticked categories in list order.
    QCOMPARE(c.name->text(), QStringLiteral("Imágenes, Video"));
    QCOMPARE(d->suggestedTitle(), QStringLiteral("Imágenes, Video"));
    QVERIFY(c.ok->isEnabled());
    c.name->selectAll();
    QTest::keyClicks(c.name, QStringLiteral("Mis fotos"));
    c.tick(c.categories, QStringLiteral("audio"));
    QCOMPARE(c.name->text(), QStringLiteral("Mis fotos"));
    // Categories come back in list order (image, audio, video), not in the order ticked (image,
    // video, audio).
    QCOMPARE(d->spec().categories, QStringList({"image", "audio", "video"}));

    // Sized and centred on the screen.
    const QRect g = QGuiApplication::primaryScreen()->availableGeometry();
    // Height is the available height less 40, capped at 720: 1040 available gives 720, 600 gives
    // 560.
    QCOMPARE(d->height(), std::min(g.height() - 40, 720));
    QVERIFY(d->width() >= 520);
    // Allows one pixel for rounding when a size is odd.
    QVERIFY(qAbs(d->geometry().center().x() - g.center().x()) <= 1);
}

void TestWormholeDialog::existingWormhole()
{
    const WormholeSpec spec = sampleSpec();
    const QString id = addWormhole(spec, QStringLiteral("Papeles"));
    QPointer<WormholeDialog> d = WormholeDialog::edit(m_controller.get(), id, nullptr);
    QVERIFY(d);
    Controls c(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Qué muestra el Burrowlink"));
    QCOMPARE(c.ok->text(), QStringLiteral("Aceptar"));
    // Editing hides the name field; `acceptEdits` shows the title stays as it was.
    QVERIFY(!c.name->isVisible());
    QVERIFY(c.radio("Archivos de estos formatos:")->isChecked());
    QVERIFY(c.radio("Solo en estas carpetas:")->isChecked());
    QVERIFY(!c.categories->isEnabled());
    QVERIFY(c.formats->isEnabled());
    // Before any counts: only the chosen formats, ticked, without counts.
    QCOMPARE(c.texts(c.formats), QStringList({"docx", "pdf"}));
    QCOMPARE(c.checked(c.formats), QStringList({"docx", "pdf"}));
    QCOMPARE(c.texts(c.roots), spec.roots);
    QVERIFY(c.hidden->isChecked());
    QVERIFY(c.mounts->isChecked());
    QCOMPARE(c.excludes->text(), QStringLiteral("dist; target"));
    QCOMPARE(c.limit->value(), 150);
    QCOMPARE(d->spec(), spec);  // read back unchanged, formats in ticking order
}

void TestWormholeDialog::editIgnoresOtherFences()
{
    const QString plain = m_controller->createFence(m_controller->primaryScreenName(), QRect(0, 0, 200, 200),
                                                    QStringLiteral("Plano"));
    // A fence without a wormhole and an unknown id both yield null and leave no dialog open.
    QVERIFY(!WormholeDialog::edit(m_controller.get(), plain, nullptr));
    QVERIFY(!WormholeDialog::edit(m_controller.get(), QStringLiteral("no-such-fence"), nullptr));
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<WormholeDialog*>(w));
}

void TestWormholeDialog::acceptButtonState_data()
{
    QTest::addColumn<bool>("byFormats");
    // `ticked` keys are ticked in both lists; `untick` keys are unticked in the formats list and,
    // as folder names, selected in the roots list for removal.
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<bool>("onlyFolders");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("untick");
    QTest::addColumn<bool>("enabled");

    const QStringList none;
    QTest::newRow("nothing chosen") << false << none << false << none << none << false;
    QTest::newRow("a category") << false << QStringList{"document"} << false << none << none << true;
    QTest::newRow("formats, none ticked") << true << none << false << none << none << false;
    QTest::newRow("categories ticked, formats shown")
        << true << QStringList{"document"} << false << none << none << false;
    QTest::newRow("a format") << true << QStringList{"pdf"} << false << none << none << true;
    QTest::newRow("format ticked then unticked")
        << true << QStringList{"pdf"} << false << none << QStringList{"pdf"} << false;
    QTest::newRow("only folders, none listed") << false << QStringList{"audio"} << true << none << none << false;
    QTest::newRow("only folders, one listed")
        << false << QStringList{"audio"} << true << QStringList{"Music"} << none << true;
    QTest::newRow("last folder removed")
        << false << QStringList{"audio"} << true << QStringList{"Music"} << QStringList{"Music"} << false;
}

void TestWormholeDialog::acceptButtonState()
{
    QFETCH(bool, byFormats);
    QFETCH(QStringList, ticked);
    QFETCH(bool, onlyFolders);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, untick);
    QFETCH(bool, enabled);

    WormholeSpec spec;
    spec.enabled = true;
    spec.roots = folders;
    const QString id = addWormhole(spec, QStringLiteral("w"));
    WormholeDialog* d = WormholeDialog::edit(m_controller.get(), id, nullptr);
    Controls c(d);
    // Fills the formats list so that ticking "pdf" finds a row.
    d->showCounts(someFormats(), {});
    for (const QString& key : ticked) {
        c.tick(c.categories, key);
        c.tick(c.formats, key);
    }
    if (byFormats)
        c.radio("Archivos de estos formatos:")->setChecked(true);
    if (onlyFolders)
        c.radio("Solo en estas carpetas:")->setChecked(true);
    for (const QString& key : untick)
        c.tick(c.formats, key, false);
    for (const QString& folder : untick) {
        for (QListWidgetItem* item : c.roots->findItems(folder, Qt::MatchExactly))
            item->setSelected(true);
    }
    // Remove is clicked only when folders were listed and something is to be removed, so "format
    // ticked then unticked" never clicks it.
    if (!untick.isEmpty() && !folders.isEmpty())
        c.remove->click();
    QCOMPARE(c.ok->isEnabled(), enabled);

    // An unusable selection is never handed on, even by a direct call.
    const WormholeSpec before = m_controller->document().fence(id)->wormhole;
    // Calls `accept` directly, bypassing the disabled button.
    d->accept();
    if (!enabled) {
        QVERIFY(d->isVisible());
        QCOMPARE(m_controller->document().fence(id)->wormhole, before);
    } else {
        QVERIFY(!d->isVisible());
    }
}

void TestWormholeDialog::excludesAndLimit()
{
    WormholeDialog* d = WormholeDialog::create(m_controller.get(), QStringLiteral("A"), QRect(0, 0, 9, 9), nullptr);
    Controls c(d);
    // Split on semicolons, trimmed, empties dropped: " node_modules ;; build; " gives node_modules
    // and build.
    c.excludes->setText(QStringLiteral(" node_modules ;; build; "));
    QCOMPARE(d->spec().excludes, QStringList({"node_modules", "build"}));
    c.excludes->setText(QStringLiteral(" ; ;"));
    QCOMPARE(d->spec().excludes, QStringList());

    QCOMPARE(c.limit->minimum(), 0);
    QCOMPARE(c.limit->maximum(), 100000);
    QCOMPARE(c.limit->singleStep(), 50);
    // Value 0 is shown as the special text; one step up from 0 gives 50.
    QCOMPARE(c.limit->text(), QStringLiteral("Todos"));
    c.limit->stepUp();
    QCOMPARE(c.limit->value(), 50);
    QCOMPARE(d->spec().limit, 50);
}

void TestWormholeDialog::formatsKeepTheirOrderAndFilter()
{
    WormholeSpec spec;
    spec.enabled = true;
    spec.byExtension = true;
    spec.extensions = {QStringLiteral("xcf")};  // no indexed file has it
    const QString id = addWormhole(spec, QStringLiteral("w"));
    WormholeDialog* d = WormholeDialog::edit(m_controller.get(), id, nullptr);
    Controls c(d);
    // Waits out the real scan first, so its result cannot overwrite the counts set next.
    settleCounts();
    d->showCounts(someFormats(), {{QStringLiteral("document"), 12003}, {QStringLiteral("image"), 3}});

    // Sorted by key regardless of case; the chosen format without files
    // stays, ticked, without a count.
    QCOMPARE(c.texts(c.formats), QStringList({"jpeg (1)", "JPG (2)", "pdf (3)", "txt (12.000)", "xcf"}));
    QCOMPARE(c.checked(c.formats), QStringList({"xcf"}));
    QCOMPARE(c.texts(c.categories).mid(0, 2), QStringList({"Documentos (12.003)", "Imágenes (3)"}));
    QCOMPARE(c.texts(c.categories).last(), QStringLiteral("Otros (0)"));
    // The total adds the category counts, 12003 + 3 = 12006; `countsRefreshEveryOpenDialog`
    // confirms this, where audio 7 gives 7 against format counts summing to 12006.
    QCOMPARE(c.counts->text(), QStringLiteral("Archivos encontrados en su carpeta personal: 12.006"));

    // Ticking keeps the order of ticking, not of the list.
    c.tick(c.formats, QStringLiteral("xcf"), false);
    c.tick(c.formats, QStringLiteral("pdf"));
    c.tick(c.formats, QStringLiteral("JPG"));
    QCOMPARE(d->spec().extensions, QStringList({"pdf", "JPG"}));
    QCOMPARE(d->suggestedTitle(), QStringLiteral("pdf, JPG"));

    // The filter hides keys without the text in either case, also across
    // a refill, and an empty filter shows every row again.
    c.search->setText(QStringLiteral(" JP "));
    QCOMPARE(c.texts(c.formats, true), QStringList({"jpeg (1)", "JPG (2)"}));
    d->showCounts(someFormats(), {});
    QCOMPARE(c.texts(c.formats, true), QStringList({"jpeg (1)", "JPG (2)"}));
    // Checked rows come in list order (JPG, pdf), while `spec()` keeps pdf, JPG.
    QCOMPARE(c.checked(c.formats), QStringList({"JPG", "pdf"}));
    c.search->clear();
    // Four rows: xcf, unticked and without files, was dropped by the refill.
    QCOMPARE(c.texts(c.formats, true).size(), 4);
}

void TestWormholeDialog::countsRefreshEveryOpenDialog()
{
    WormholeDialog* first = WormholeDialog::create(m_controller.get(), QStringLiteral("A"), QRect(), nullptr);
    WormholeDialog* second = WormholeDialog::create(m_controller.get(), QStringLiteral("A"), QRect(), nullptr);
    // Real counts of the temporary home folder reach both.
    QSignalSpy counted(m_controller->wormholes(), &WormholeService::countsReady);
    QVERIFY(counted.wait(qvtest::scaled(20000)));
    for (WormholeDialog* d : {first, second})
        QVERIFY(Controls(d).counts->text().startsWith(QStringLiteral("Archivos encontrados")));
    // Emitting the signal directly stands in for a later scan; each open dialog takes it, and the
    // total 7 comes from the one category count.
    emit m_controller->wormholes()->countsReady(someFormats(), {{QStringLiteral("audio"), 7}});
    for (WormholeDialog* d : {first, second}) {
        Controls c(d);
        QCOMPARE(c.formats->count(), 4);
        QCOMPARE(c.counts->text(), QStringLiteral("Archivos encontrados en su carpeta personal: 7"));
    }
}

void TestWormholeDialog::countsAfterCloseChangeNothing()
{
    QPointer<WormholeDialog> d =
        WormholeDialog::create(m_controller.get(), QStringLiteral("A"), QRect(), nullptr);
    Controls c(d);
    // Cancel hides the dialog; `WA_DeleteOnClose` only schedules its deletion, so `d` is still
    // alive.
    c.cancel->click();
    QVERIFY(d);  // deleted later, not yet
    QVERIFY(!d->isVisible());
    emit m_controller->wormholes()->countsReady(someFormats(), {{QStringLiteral("audio"), 7}});
    // A hidden dialog ignores counts; the lists keep their state from before.
    QCOMPARE(c.formats->count(), 0);
    QCOMPARE(c.counts->text(), QStringLiteral("Contando los archivos de su carpeta personal…"));
    QCOMPARE(c.texts(c.categories).first(), QStringLiteral("Documentos"));

    // Once deleted, the scan it asked for still ends without harm.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d);
    QSignalSpy counted(m_controller->wormholes(), &WormholeService::countsReady);
    // The scan started for the deleted dialog still finishes and emits with no dialog left to
    // update.
    QVERIFY(counted.wait(qvtest::scaled(20000)));
}

void TestWormholeDialog::pickFolder_data()
{
    QTest::addColumn<QString>("pick");  // relative to the home folder; "<out>" the outside folder
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<bool>("onlyFolders");
    QTest::addColumn<bool>("warned");

    QTest::newRow("inside") << "Documents/Fotos" << QStringList{"Kept", "Documents/Fotos"} << true << false;
    QTest::newRow("already listed") << "Kept" << QStringList{"Kept"} << true << false;
    // Picking the home folder itself adds no row and switches to the whole-home choice, so
    // `spec().roots` is empty.
    QTest::newRow("the home folder itself") << "." << QStringList{"Kept"} << false << false;
    QTest::newRow("outside") << "<out>" << QStringList{"Kept"} << true << true;
    // Links are resolved before checking: "escape" leads outside and is refused with a warning;
    // "inside" adds its target's relative path.
    QTest::newRow("link leading outside") << "escape" << QStringList{"Kept"} << true << true;
    QTest::newRow("link leading inside") << "inside" << QStringList{"Kept", "Documents/Fotos"} << true << false;
    // A name starting with ".." stays inside the home folder and is accepted.
    QTest::newRow("name beginning with two dots") << "..cache" << QStringList{"Kept", "..cache"} << true << false;
    QTest::newRow("cancelled") << "" << QStringList{"Kept"} << true << false;
}

void TestWormholeDialog::pickFolder()
{
    QFETCH(QString, pick);
    QFETCH(QStringList, roots);
    QFETCH(bool, onlyFolders);
    QFETCH(bool, warned);

    QTemporaryDir outside;
    QVERIFY(QDir().mkpath(m_home + QStringLiteral("/Documents/Fotos")));
    QVERIFY(QDir().mkpath(m_home + QStringLiteral("/Kept")));
    QVERIFY(QDir().mkpath(m_home + QStringLiteral("/..cache")));
    // Links are made for every row; `cleanup` removes them before the folders they point to.
    QVERIFY(QFile::link(outside.path(), m_home + QStringLiteral("/escape")));
    QVERIFY(QFile::link(m_home + QStringLiteral("/Documents/Fotos"), m_home + QStringLiteral("/inside")));

    WormholeSpec spec;
    spec.enabled = true;
    spec.categories = {QStringLiteral("image")};
    spec.roots = {QStringLiteral("Kept")};
    const QString id = addWormhole(spec, QStringLiteral("w"));
    QPointer<WormholeDialog> d = WormholeDialog::edit(m_controller.get(), id, nullptr);
    Controls c(d);

    // Empty means cancel, "<out>" the temporary outside folder, anything else an absolute path
    // ("." cleans to the home folder itself).
    const QString folder = pick.isEmpty()         ? QString()
                           : pick == QLatin1String("<out>") ? outside.path()
                                                            : QDir::cleanPath(m_home + QLatin1Char('/') + pick);
    // Records the titles and texts of message boxes shown during the pick.
    qvtest::BoxAnswerer boxes;
    PickerAnswerer picker(folder);
    c.add->click();
    QVERIFY(d);
    QCOMPARE(picker.caption, QStringLiteral("Carpeta donde buscar"));
    QCOMPARE(picker.topic, QStringLiteral("burrowlink-crear"));
    QCOMPARE(picker.startDir, m_home);
    QCOMPARE(c.texts(c.roots), roots);
    QCOMPARE(c.radio("Solo en estas carpetas:")->isChecked(), onlyFolders);
    // Roots reach the spec only while the only-folders choice is on.
    QCOMPARE(d->spec().roots, onlyFolders ? roots : QStringList());
    if (warned) {
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Carpeta donde buscar")});
        QCOMPARE(boxes.texts,
                 QStringList{QStringLiteral("La carpeta tiene que estar dentro de su carpeta personal.")});
    } else {
        QVERIFY(boxes.titles.isEmpty());
    }
}

// The fence the dialog was opened from is deleted while the folder picker
// is open (its model changed, its screen went): Qt deletes the dialog and
// the picker with it, which must be the only time they are freed.
void TestWormholeDialog::ownerDeletedWhilePicking()
{
    WormholeSpec spec;
    spec.enabled = true;
    spec.categories = {QStringLiteral("image")};
    const QString id = addWormhole(spec, QStringLiteral("w"));
    // A plain shown widget acts as the fence window and parents the dialog.
    auto* fence = new QWidget;
    fence->show();
    QPointer<WormholeDialog> d = WormholeDialog::edit(m_controller.get(), id, fence);
    QVERIFY(d);
    Controls c(d);
    QPointer<QWidget> picker;
    // Once the picker is the active modal widget, the second function records it and deletes the
    // fence from inside the picker's loop.
    qvtest::StepInLoop deleteFence([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                                   [&] {
                                       picker = QApplication::activeModalWidget();
                                       delete fence;
                                   });
    c.add->click();
    QVERIFY(deleteFence.taken());
    // Both pointers are null: dialog and picker went with their parent, and `click()` returned
    // without using them again.
    QVERIFY(!d);
    QVERIFY(!picker);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestWormholeDialog::acceptCreates()
{
    const QString screen = m_controller->primaryScreenName();
    const QRect drawn(100, 100, 320, 240);
    // Ids before creation, so the new fence can be found afterwards.
    const QStringList before = [this] {
        QStringList ids;
        for (const Fence& f : m_controller->document().fences)
            ids << f.id;
        return ids;
    }();
    QPointer<WormholeDialog> d = WormholeDialog::create(m_controller.get(), screen, drawn, nullptr);
    Controls c(d);
    c.tick(c.categories, QStringLiteral("document"));
    c.tick(c.categories, QStringLiteral("archive"));
    c.radio("Solo en estas carpetas:")->setChecked(true);
    c.roots->addItem(QStringLiteral("Documents"));
    // A row added directly skips the picker, so the enabled state is recomputed by hand.
    d->updateState();
    c.hidden->setChecked(true);
    c.excludes->setText(QStringLiteral("dist"));
    c.limit->setValue(500);
    c.name->selectAll();
    // A name of blanks counts as none, so the proposal "Documentos, Comprimidos" is used.
    QTest::keyClicks(c.name, QStringLiteral("   "));  // blanks: the proposal is used
    const WormholeSpec edited = d->spec();
    QVERIFY(c.ok->isEnabled());
    c.ok->click();
    // After OK the dialog is either already deleted or hidden.
    QVERIFY(!d || !d->isVisible());

    const Fence* made = nullptr;
    for (const Fence& f : m_controller->document().fences) {
        if (!before.contains(f.id))
            made = &f;
    }
    QVERIFY(made);
    QCOMPARE(made->title, QStringLiteral("Documentos, Comprimidos"));
    QCOMPARE(made->wormhole, edited);
    QCOMPARE(made->wormhole.roots, QStringList{QStringLiteral("Documents")});
    QCOMPARE(made->wormhole.limit, 500);
    const std::optional<FenceGeometry> g = m_controller->fenceGeometry(made->id);
    QVERIFY(g);
    QCOMPARE(g->screen, screen);
    // Only the size is compared; the placed position is not checked.
    QCOMPARE(g->rect.size(), drawn.size());
}

void TestWormholeDialog::acceptEdits()
{
    const QString id = addWormhole(sampleSpec(), QStringLiteral("Papeles"));
    WormholeDialog* d = WormholeDialog::edit(m_controller.get(), id, nullptr);
    Controls c(d);
    const int fences = m_controller->document().fences.size();
    // Switching to categories and the whole home folder drops the formats and roots from the spec.
    c.radio("Archivos de estas categorías:")->setChecked(true);
    c.tick(c.categories, QStringLiteral("audio"));
    c.radio("En toda mi carpeta personal")->setChecked(true);
    c.mounts->setChecked(false);
    const WormholeSpec edited = d->spec();
    QCOMPARE(edited.categories, QStringList{QStringLiteral("audio")});
    QVERIFY(edited.extensions.isEmpty());
    QVERIFY(edited.roots.isEmpty());
    c.ok->click();

    const Fence* fence = m_controller->document().fence(id);
    QVERIFY(fence);
    QCOMPARE(fence->wormhole, edited);
    QCOMPARE(fence->title, QStringLiteral("Papeles"));  // the title is left alone
    QCOMPARE(m_controller->document().fences.size(), fences);
}

void TestWormholeDialog::returnAccepts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("gnomeKeys");
    // Four controls under each kind of keys, eight rows.
    for (const bool gnome : {false, true}) {
        const char* keys = gnome ? "GNOME's keys" : "Qt's keys";
        for (const char* control : {"category list", "excluded folders", "most files", "name"})
            QTest::addRow("%s, %s", control, keys) << QString::fromLatin1(control) << gnome;
    }
}

// Return and Enter accept the dialog, as its default button, from a
// control inside either group box as from one outside them, whichever keys
// the desktop's theme has press a button.
void TestWormholeDialog::returnAccepts()
{
    QFETCH(QString, control);
    QFETCH(bool, gnomeKeys);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        const int fences = m_controller->document().fences.size();
        QPointer<WormholeDialog> d = WormholeDialog::create(m_controller.get(), m_controller->primaryScreenName(),
                                                            QRect(60, 60, 320, 240), nullptr);
        Controls c(d);
        d->activateWindow();
        // Key events need the dialog active to reach the focused control.
        QVERIFY(QTest::qWaitForWindowActive(d));
        // "Imágenes" ticked and current, as the keys leave it.
        c.categories->setFocus();
        // Row 1 is "Imágenes", ticked next, as keyboard use would leave it.
        c.categories->setCurrentRow(1);
        c.tick(c.categories, QStringLiteral("image"));
        const QMap<QString, QWidget*> controls{{QStringLiteral("category list"), c.categories},
                                               {QStringLiteral("excluded folders"), c.excludes},
                                               {QStringLiteral("most files"), c.limit},
                                               {QStringLiteral("name"), c.name}};
        QWidget* target = controls.value(control);
        target->setFocus();
        QVERIFY(target->hasFocus());
        // The theme override lives only for the key press; resetting it keeps it from reaching the
        // next key in the loop.
        std::optional<qvtest::GnomeButtonKeys> theme;
        if (gnomeKeys)
            theme.emplace();
        QTest::keyClick(QApplication::focusWidget(), key);
        theme.reset();
        QVERIFY2(!d || !d->isVisible(), "the dialog is still open");
        // Each key creates one fence, so the count is compared with the one taken at the start of
        // this iteration.
        QCOMPARE(m_controller->document().fences.size(), fences + 1);
        QCOMPARE(m_controller->document().fences.constLast().wormhole.categories, QStringList{QStringLiteral("image")});
    }
}

void TestWormholeDialog::f1OpensTheDialogsTopic()
{
    WormholeDialog* d = WormholeDialog::create(m_controller.get(), QStringLiteral("A"), QRect(), nullptr);
    d->activateWindow();
    Controls c(d);
    // F1 from a control opens the same topic the folder picker carries.
    QTest::keyClick(c.excludes, Qt::Key_F1);
    QCOMPARE(g_topics, QStringList{QStringLiteral("burrowlink-crear")});
}

void TestWormholeDialog::createdWormholeFillsWithImages()
{
    qvtest::writeFile(m_home + QStringLiteral("/Pictures/beach.png"), "p");
    qvtest::writeFile(m_home + QStringLiteral("/Pictures/2024/cat.JPG"), "j");
    qvtest::writeFile(m_home + QStringLiteral("/Documents/report.pdf"), "r");
    // Of four files, only the two pictures qualify: the pdf is no image and node_modules is
    // excluded by default.
    qvtest::writeFile(m_home + QStringLiteral("/Documents/node_modules/logo.png"), "n");

    QPointer<WormholeDialog> d = WormholeDialog::create(m_controller.get(), m_controller->primaryScreenName(),
                                                        QRect(50, 50, 400, 300), nullptr);
    Controls c(d);
    c.tick(c.categories, QStringLiteral("image"));
    c.ok->click();

    QString id;
    for (const Fence& f : m_controller->document().fences) {
        if (f.wormhole.enabled)
            id = f.id;
    }
    QVERIFY(!id.isEmpty());
    const Fence* fence = m_controller->document().fence(id);
    QCOMPARE(fence->title, QStringLiteral("Imágenes"));
    QCOMPARE(fence->wormhole.categories, QStringList{QStringLiteral("image")});
    DesktopFolder* source = m_controller->sourceFor(id);
    QCOMPARE(source->kind(), DesktopFolder::List);
    // Waits for the background scan to fill the list.
    QTRY_COMPARE_WITH_TIMEOUT(source->items().size(), 2, 20000);
    QVERIFY(source->items().contains(QStringLiteral("Pictures/beach.png")));
    QVERIFY(source->items().contains(QStringLiteral("Pictures/2024/cat.JPG")));
}

void TestWormholeDialog::rendersInItsLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("Spanish") << "es" << "Crear un Burrowlink" << false;
    QTest::newRow("Arabic") << "ar" << "إنشاء Burrowlink" << true;
    QTest::newRow("Hebrew") << "he" << "יצירת Burrowlink" << true;
}

// Built in a language, the dialog reads in it and mirrors for a
// right-to-left one; a later change of language leaves its texts alone.
// With QV_RENDER_DIR set, the renders are kept there as PNG files.
void TestWormholeDialog::rendersInItsLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(bool, rightToLeft);

    // The language is applied before creation, since texts are fixed when the dialog is built.
    m_i18n->apply(code);
    WormholeDialog* d = WormholeDialog::create(m_controller.get(), m_controller->primaryScreenName(),
                                               QRect(0, 0, 300, 200), nullptr);
    Controls c(d);
    c.tick(c.categories, QStringLiteral("image"));
    d->showCounts(someFormats(), {{QStringLiteral("image"), 1234}, {QStringLiteral("document"), 56}});
    QCOMPARE(d->windowTitle(), title);
    QCOMPARE(d->isRightToLeft(), rightToLeft);
    // The introduction starts with the product's Latin name; its paragraph
    // still runs in the dialog's direction, its punctuation at the right end.
    auto* intro = d->findChild<QLabel*>(QStringLiteral("intro"));
    QVERIFY(intro);
    QTextDocument paragraph;
    paragraph.setPlainText(intro->text());
    QCOMPARE(paragraph.firstBlock().textDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const QImage shot = d->grab().toImage();
    QVERIFY(!shot.isNull());
    const QString keep = qEnvironmentVariable("QV_RENDER_DIR");
    if (!keep.isEmpty()) {
        QVERIFY(shot.save(keep + QStringLiteral("/wormholedialog-%1.png").arg(code)));
        // The whole scrolled content, the part below the fold included.
        QWidget* content = d->findChild<QScrollArea*>()->widget();
        QVERIFY(content->grab().save(keep + QStringLiteral("/wormholedialog-%1-content.png").arg(code)));
    }

    // The first radio button's drawing (indicator and text) hugs the
    // leading edge: the left one, or the right one when mirrored.
    const QImage radio = d->findChildren<QRadioButton*>().value(0)->grab().toImage();
    // Background colour is sampled at the middle of the top row.
    const QRgb background = radio.pixel(radio.width() / 2, 0);
    int first = radio.width(), last = -1;
    for (int x = 0; x < radio.width(); ++x) {
        for (int y = 0; y < radio.height(); ++y) {
            // A pixel counts as drawn when its grey is more than 60 below the background; `first`
            // and `last` track the leftmost and rightmost drawn columns.
            if (qGray(radio.pixel(x, y)) < qGray(background) - 60) {
                first = std::min(first, x);
                last = x;
            }
        }
    }
    QVERIFY(last >= 0);
    // Leading edge is right when the right gap is smaller: width 200 with drawing in columns 150
    // to 190 gives 9 < 150, mirrored.
    QCOMPARE(radio.width() - 1 - last < first, rightToLeft);

    // Every category row is as high as the list's font, whatever the
    // script's own font measures (Arabic's is lower), and all seven show.
    const int rowHeight = std::max(c.categories->fontMetrics().height(),
                                   c.categories->style()->pixelMetric(QStyle::PM_IndicatorHeight) + 2);
    for (int row = 0; row < c.categories->count(); ++row) {
        const QRect rect = c.categories->visualItemRect(c.categories->item(row));
        QVERIFY2(rect.height() >= rowHeight, qPrintable(QString::number(rect.height())));
        QVERIFY(c.categories->viewport()->rect().contains(rect));
    }

    // After a switch to another language, the title and a freshly found OK button keep the texts
    // set at creation.
    m_i18n->apply(code == QLatin1String("es") ? QStringLiteral("en") : QStringLiteral("es"));
    QCOMPARE(d->windowTitle(), title);
    QCOMPARE(c.ok->text(), Controls(d).ok->text());
    // Spanish is restored for the rows and tests that follow.
    m_i18n->apply(QStringLiteral("es"));
}

QV_TEST_MAIN(TestWormholeDialog, QApplication)

#include "tst_wormholedialog.moc"
