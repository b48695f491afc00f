// The general, quick-hide and deployment pages of the settings dialog with
// the real controller and store in a temporary home: the language bar
// retranslating the dialog, the native icons panel in both of its modes
// with a test desktop, the peek editor and its warning line, export and
// import through the page with real files, templates and the lock, and the
// texts of the simulated Windows desktop, which must not name Windows.
#include "dialogs/settingsdialog.h"

#include "app/controller.h"
#include "app/i18n.h"
#include "core/paths.h"
#include "core/snapshots.h"
#include "core/store.h"
#include "dialogs/firstrunwizard.h"
#include "dialogs/languagebar.h"
#include "dialogs/nativeiconspanel.h"
#include "platform/hotkeys.h"
#include "platform/testing/desktopshell.h"
#include "shell/globalshortcuts.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/modalboxes.h"
#include "tests/common/namedscreens.h"
#include "tests/common/testmain.h"
#include "views/desktopsurface.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QJsonObject>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace qv;

namespace {

// A desktop whose icons the test controls; automatic or guided.
class TestDesktop : public NativeDesktop {
public:
    // The display name is the one every page text below embeds between the U+2068 and U+2069
    // isolate marks, as in the nativeIcons group title and the automatic checkbox text.
    QString id() const override { return QStringLiteral("prueba"); }
    QString displayName() const override { return QStringLiteral("Prueba"); }
    // Reads through the shared pointer, so a test that writes *m_iconState after open() changes
    // what the panel sees next, as panelGuided does while the poll runs.
    State state() const override { return *iconState; }
    // True gives the automatic mode, a hideNativeWhileRunning checkbox with the action and done
    // buttons hidden; false gives the guided mode with nativeAction, nativeDone and the written
    // steps.
    bool canChangeAutomatically() const override { return automatic; }
    // On failure the state and backup stay untouched and the error text is what
    // panelAutomaticFailure expects after "No se pudo hacer el cambio: ". On success the icons
    // count as hidden and the backup holds "hecho": true, which panelAutomatic then finds in
    // settings.nativeIconsBackup.
    bool hide(QJsonObject* backup, QString* error) override
    {
        if (!works) {
            *error = QStringLiteral("sin ventana");
            return false;
        }
        *iconState = Hidden;
        *backup = QJsonObject{{QStringLiteral("hecho"), true}};
        return true;
    }
    // The backup passed in is ignored; success only flips the shared state back to Shown, failure
    // gives the same "sin ventana" error as hide.
    bool restore(const QJsonObject&, QString* error) override
    {
        if (!works) {
            *error = QStringLiteral("sin ventana");
            return false;
        }
        *iconState = Shown;
        return true;
    }
    // Both texts are shown verbatim in the nativeSteps label of the guided mode, one for each
    // direction.
    QString hideInstructions() const override { return QStringLiteral("Paso 1: ocultar"); }
    QString restoreInstructions() const override { return QStringLiteral("Paso 1: mostrar"); }

    // Replaced in open() by the fixture's m_iconState, so the test keeps a handle to the state
    // after the controller takes ownership of the desktop.
    std::shared_ptr<State> iconState = std::make_shared<State>(Shown);
    bool automatic = true;
    // Set to false after open() to make both hide and restore fail.
    bool works = true;
};

// Chooses `path` in the file dialog that becomes modal; an empty path
// cancels it.
class FileAnswerer {
public:
    // Must be constructed before the click that opens the dialog: QFileDialog blocks inside its
    // own event loop, and this timer, firing every 20 ms in that loop, is what answers it. Ticks
    // with no visible modal file dialog do nothing.
    explicit FileAnswerer(QString path) : m_path(std::move(path))
    {
        m_timer.setInterval(20);
        // The lambda captures this, and the timer is a member, so polling stops when the object
        // goes out of scope; the tests put it in braces for that reason.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // Counts ticks that found a visible dialog; since each such tick closes it, one dialog
            // normally gives 1, and tests use seen == 1 to show the dialog came up exactly once.
            ++seen;
            // Kept so tests can check which of the page's file dialogs appeared, e.g. "Exportar la
            // configuración".
            title = dialog->windowTitle();
            if (m_path.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed as a user would: the whole path in the name field.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(m_path);
            // Accepting takes whatever the name field holds as the chosen file, so the page
            // receives the full path typed above.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        m_timer.start();
    }
    int seen = 0;
    QString title;

private:
    QString m_path;
    QTimer m_timer;
};

}  // namespace

// Each slot runs between init() and cleanup(); most tests reach the dialog through open(), which
// builds the controller lazily so a test can first change the store or the flags.
class TestSettingsPages : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void languageBarRetranslates();
    void generalPageStart();
    void noNativeGroupWithoutIcons();
    void panelAutomatic();
    void panelAutomaticFailure();
    void panelGuided();
    void panelGuidedEndsWithDialog();
    void quickHideControls();
    void peekEditorKeepsOneCombination();
    void peekTakenCombination();
    void peekNotBoundAtStart_data();
    void peekNotBoundAtStart();
    void peekLineAfterLanguageChange_data();
    void peekLineAfterLanguageChange();
    void peekKeyWithoutGlobalShortcuts();
    void peekKeysInTheDesktopsNames_data();
    void peekKeysInTheDesktopsNames();
    void exportAddsEndingBeforeQuestion_data();
    void exportAddsEndingBeforeQuestion();
    void exportFailureShown();
    void exportOntoWhatIsNoFileRefusedFirst_data();
    void exportOntoWhatIsNoFileRefusedFirst();
    void importRebuildsPages();
    void importCancelledChangesNothing();
    void centralConfiguration();
    void templates_data();
    void templates();
    void lockToggle();
    void render_data();
    void render();
    void noPageScrollsSideways_data();
    void noPageScrollsSideways();
    void simulatedDesktopTexts_data();
    void simulatedDesktopTexts();

private:
    // Returns the visible SettingsDialog after asking the controller to show it, or null, which
    // each QVERIFY(open()) turns into a failure.
    SettingsDialog* open();
    // Looks a named widget up anywhere in the dialog, whatever page is current; when it is missing
    // the warning names it before the null result is used.
    template <typename T>
    T* child(const char* name) const
    {
        T* w = m_dialog ? m_dialog->findChild<T*>(QLatin1String(name)) : nullptr;
        if (!w)
            qWarning("no %s", name);
        return w;
    }
    // Rows 0, 3 and 6 are the general, quick-hide and deployment pages the render test draws; the
    // peek editor tests select row 3 before reading its widgets.
    QListWidget* pageList() const { return m_dialog->findChild<QListWidget*>(); }
    QStackedWidget* stack() const { return m_dialog->findChild<QStackedWidget*>(); }
    // An empty surface list counts as not shown, so "hidden" checks can not pass merely because no
    // surfaces exist.
    bool surfacesShown() const
    {
        const QList<DesktopSurface*> all = m_controller->surfaces();
        return !all.isEmpty() && std::all_of(all.begin(), all.end(), [](auto* s) { return s->isVisible(); });
    }

    // Released in cleanup() in reverse order of use: dialog, controller, deferred deletes, i18n,
    // store.
    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    std::unique_ptr<Controller> m_controller;
    QPointer<SettingsDialog> m_dialog;
    TestDesktop* m_desktop = nullptr;
    // Shared with TestDesktop::iconState; reset to Shown in init().
    std::shared_ptr<NativeDesktop::State> m_iconState;
    // Handed to the RecordingBackend in open(); init() gives each test a fresh list.
    qvtest::Journal m_journal;
    // Lives as long as the test object, so files persist between tests;
    // exportAddsEndingBeforeQuestion uses one subdirectory per data row to keep rows apart.
    QTemporaryDir m_files;
    bool m_automatic = true;
    bool m_simulatedWindows = false;  // the real native desktop instead of TestDesktop
};

// Clears the test desktop and creates a fresh store and i18n for every test; the controller is
// left for open().
void TestSettingsPages::init()
{
    qvtest::clearDesktop();
    QDir().mkpath(qvtest::desktopDir());
    m_store = qvtest::freshStore();
    m_i18n = std::make_unique<I18n>();
    m_journal = std::make_shared<QStringList>();
    m_iconState = std::make_shared<NativeDesktop::State>(NativeDesktop::Shown);
    // Both flags go back to their defaults so a test that chose guided mode or the simulated
    // desktop does not affect the next one.
    m_automatic = true;
    m_simulatedWindows = false;
}

// The dialog goes first, then the controller; posted deferred deletes are flushed before the i18n
// and store are destroyed, then the data and snapshot folders written by exports and imports are
// removed and any simulated desktop shell is stopped.
void TestSettingsPages::cleanup()
{
    // Deleting through a null QPointer is a no-op, so tests whose dialog already closed itself are
    // fine.
    delete m_dialog;
    m_controller.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_i18n.reset();
    m_store.reset();
    qvtest::clearDesktop();
    QDir(paths::dataDir()).removeRecursively();
    QDir(Snapshots::defaultDir()).removeRecursively();
    platform::testing::endDesktopShell();
}

// A second call within a test keeps the same controller and only shows the settings again, which
// is how tests reopen a closed dialog and read back stored values.
SettingsDialog* TestSettingsPages::open()
{
    if (!m_controller) {
        std::unique_ptr<NativeDesktop> native;
        // With m_simulatedWindows the platform's own detection runs, after simulatedDesktopTexts
        // has started a desktop shell, and m_desktop stays null.
        if (m_simulatedWindows) {
            native = NativeDesktop::detect();
        } else {
            auto desktop = std::make_unique<TestDesktop>();
            desktop->iconState = m_iconState;
            desktop->automatic = m_automatic;
            m_desktop = desktop.get();
            native = std::move(desktop);
        }
        m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(m_journal),
                                                    std::move(native), m_i18n.get());
        qvtest::startListed(*m_controller);
    }
    m_controller->showSettings();
    // Cleared first so a dialog that was closed earlier is not returned; among visible dialogs the
    // last one found wins.
    m_dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<SettingsDialog*>(w); d && d->isVisible())
            m_dialog = d;
    }
    return m_dialog;
}

// Clicking the English coin must change the i18n, write the stored language and retranslate the
// page list; the bar is fetched again afterwards because the checks read it from the dialog anew,
// and the test ends back in Spanish.
void TestSettingsPages::languageBarRetranslates()
{
    QVERIFY(open());
    auto* bar = m_dialog->findChild<LanguageBar*>();
    QVERIFY(bar);
    LanguageButton* english = nullptr;
    for (LanguageButton* b : bar->languageButtons()) {
        if (b->language().code == QLatin1String("en"))
            english = b;
    }
    // If no button has code "en", the pointer stays null and the click fails the test.
    QTest::mouseClick(english, Qt::LeftButton);
    QCOMPARE(m_i18n->current(), QStringLiteral("en"));
    QCOMPARE(m_store->doc().settings.language, QStringLiteral("en"));
    // Waited for, because the page list shows the new language only after retranslation has gone
    // through; the selection returns to the first row.
    QTRY_COMPARE(pageList()->item(1)->text(), QStringLiteral("Fences"));
    QCOMPARE(pageList()->currentRow(), 0);
    auto* newBar = m_dialog->findChild<LanguageBar*>();
    QCOMPARE(newBar->currentCode(), QStringLiteral("en"));
    QVERIFY(m_dialog->findChild<QCheckBox*>(QStringLiteral("autostart"))->text().startsWith(QLatin1String("Start")));
    // Right to left: the dialog mirrors, the coins keep their order.
    m_controller->setLanguage(QStringLiteral("he"));
    QTRY_COMPARE(m_dialog->layoutDirection(), Qt::RightToLeft);
    QTRY_VERIFY(m_dialog->findChild<LanguageBar*>()->currentCode() == QLatin1String("he"));
    QCOMPARE(m_dialog->findChild<LanguageBar*>()->layoutDirection(), Qt::LeftToRight);
    m_controller->setLanguage(QStringLiteral("es"));
    QTRY_COMPARE(pageList()->item(1)->text(), QStringLiteral("Cercos"));
}

// The autostart box writes to the store as soon as it changes, with no OK step; each click on
// openWizard adds one more wizard rather than reusing one.
void TestSettingsPages::generalPageStart()
{
    QVERIFY(open());
    auto* autostart = child<QCheckBox>("autostart");
    QVERIFY(!autostart->isChecked());
    autostart->setChecked(true);
    QVERIFY(m_store->doc().settings.autostart);
    // A new wizard on each click, not modal, parented to the dialog.
    child<QPushButton>("openWizard")->click();
    child<QPushButton>("openWizard")->click();
    // Exactly two wizards among the dialog's children shows each click made its own.
    const QList<FirstRunWizard*> wizards = m_dialog->findChildren<FirstRunWizard*>();
    QCOMPARE(wizards.size(), 2);
    for (FirstRunWizard* w : wizards) {
        QVERIFY(w->isVisible());
        QVERIFY(!w->isModal());
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    }
    auto* group = child<QGroupBox>("nativeIcons");
    QCOMPARE(group->title(), QStringLiteral("Íconos del escritorio de \u2068Prueba\u2069"));
}

// With no icons of its own the desktop gets neither the group nor the panel on the general page.
void TestSettingsPages::noNativeGroupWithoutIcons()
{
    *m_iconState = NativeDesktop::NoIcons;
    QVERIFY(open());
    QVERIFY(!m_dialog->findChild<QGroupBox*>(QStringLiteral("nativeIcons")));
    QVERIFY(!m_dialog->findChild<NativeIconsPanel*>());
}

// In automatic mode the checkbox text and the state sentence name the desktop, the guided buttons
// stay hidden, and ticking the box writes hideNativeWhileRunning and switches the sentence.
void TestSettingsPages::panelAutomatic()
{
    QVERIFY(open());
    auto* box = child<QCheckBox>("hideNativeWhileRunning");
    auto* state = child<QLabel>("nativeState");
    QCOMPARE(box->text(), QStringLiteral("Ocultar los íconos de \u2068Prueba\u2069 mientras Brindlewick Quorvane está abierto"));
    QVERIFY(!box->isChecked());
    QCOMPARE(state->text(),
             QStringLiteral("\u2068Prueba\u2069 muestra sus propios íconos debajo de Brindlewick\u00A0Quorvane: se verán dos "
                            "veces."));
    QVERIFY(!child<QPushButton>("nativeAction")->isVisible());
    QVERIFY(!child<QPushButton>("nativeDone")->isVisible());
    box->setChecked(true);
    QVERIFY(m_store->doc().settings.hideNativeWhileRunning);
    QCOMPARE(state->text(), QStringLiteral("Brindlewick\u00A0Quorvane dibuja todos los íconos del escritorio. Los de "
                                           "\u2068Prueba\u2069 vuelven solos al cerrar Brindlewick\u00A0Quorvane."));
    // The panel's own hide keeps the backup the desktop gave.
    auto* panel = m_dialog->findChild<NativeIconsPanel*>();
    *m_iconState = NativeDesktop::Shown;
    panel->hideOrRestore(true);
    QCOMPARE(m_store->doc().settings.nativeIconsBackup.value(QStringLiteral("hecho")).toBool(), true);
    // Restoring empties the stored backup again.
    panel->hideOrRestore(false);
    QVERIFY(m_store->doc().settings.nativeIconsBackup.isEmpty());
}

// A desktop that fails shows its error in the state label, and the whole Settings value compares
// equal to the copy taken before the attempt.
void TestSettingsPages::panelAutomaticFailure()
{
    QVERIFY(open());
    m_desktop->works = false;
    auto* panel = m_dialog->findChild<NativeIconsPanel*>();
    const Settings before = m_store->doc().settings;
    panel->hideOrRestore(true);
    QCOMPARE(child<QLabel>("nativeState")->text(), QStringLiteral("No se pudo hacer el cambio: sin ventana"));
    QVERIFY(m_store->doc().settings == before);
}

// Guided mode: the action hides the surfaces and shows the steps and done button while the panel
// polls the desktop; only the state the steps ask for ends the wait, after which the action offers
// the opposite direction.
void TestSettingsPages::panelGuided()
{
    m_automatic = false;
    QVERIFY(open());
    QVERIFY(surfacesShown());
    QVERIFY(!m_dialog->findChild<QCheckBox*>(QStringLiteral("hideNativeWhileRunning")));
    auto* action = child<QPushButton>("nativeAction");
    auto* done = child<QPushButton>("nativeDone");
    auto* state = child<QLabel>("nativeState");
    auto* steps = child<QLabel>("nativeSteps");
    QCOMPARE(action->text(), QStringLiteral("Ocultar los íconos de \u2068Prueba\u2069"));
    QVERIFY(!done->isVisible());
    action->click();
    QCOMPARE(steps->text(), QStringLiteral("Paso 1: ocultar"));
    QVERIFY(steps->isVisible());
    QVERIFY(done->isVisible());
    QVERIFY(!action->isVisible());
    QVERIFY(!surfacesShown());
    // Neither undetermined nor the opposite state ends the poll.
    *m_iconState = NativeDesktop::Undetermined;
    // 1700 scaled ms with an undetermined state must not end the wait; the surfaces stay hidden
    // throughout.
    QTest::qWait(qvtest::scaled(1700));
    QVERIFY(!surfacesShown());
    *m_iconState = NativeDesktop::Hidden;
    // Once the desktop reports Hidden the poll must see it within 3 s and bring the surfaces back.
    QTRY_VERIFY_WITH_TIMEOUT(surfacesShown(), 3000);
    QCOMPARE(state->text(),
             QStringLiteral("Los íconos de \u2068Prueba\u2069 están ocultos: Brindlewick\u00A0Quorvane los reemplaza."));
    QCOMPARE(action->text(), QStringLiteral("Volver a mostrar los íconos de \u2068Prueba\u2069"));
    QVERIFY(!done->isVisible());
    // Showing again, ended by "done" while the state has not changed.
    action->click();
    QCOMPARE(steps->text(), QStringLiteral("Paso 1: mostrar"));
    QVERIFY(!surfacesShown());
    // Done ends the wait even though the state is still Hidden, so the action keeps offering to
    // show the icons again.
    done->click();
    QVERIFY(surfacesShown());
    QCOMPARE(action->text(), QStringLiteral("Volver a mostrar los íconos de \u2068Prueba\u2069"));
    // States 0 and 3: a sentence, no action.
    *m_iconState = NativeDesktop::Undetermined;
    // refresh() rereads the desktop's state; an undetermined state gives only the sentence and
    // hides the action.
    m_dialog->findChild<NativeIconsPanel*>()->refresh();
    QCOMPARE(state->text(), QStringLiteral("No se pudo consultar si \u2068Prueba\u2069 muestra sus propios íconos."));
    QVERIFY(!action->isVisible());
}

// Closing the dialog in the middle of a guided step must delete it and bring the surfaces back, so
// they are never left hidden without the dialog.
void TestSettingsPages::panelGuidedEndsWithDialog()
{
    m_automatic = false;
    QVERIFY(open());
    child<QPushButton>("nativeAction")->click();
    QVERIFY(!surfacesShown());
    m_dialog->close();
    // The dialog is deleted through deleteLater, so the QPointer is null only after deferred
    // deletes are flushed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_dialog);
    QVERIFY(surfacesShown());
}

// Value 0 is shown as "Nunca" and others with a " min" suffix, up to 240; every control writes its
// setting at once, and the peekHold choice is read back by a freshly opened dialog.
void TestSettingsPages::quickHideControls()
{
    QVERIFY(open());
    auto* minutes = child<QSpinBox>("autoHideMinutes");
    QCOMPARE(minutes->maximum(), 240);
    QCOMPARE(minutes->text(), QStringLiteral("Nunca"));
    minutes->setValue(1);
    QCOMPARE(minutes->text(), QStringLiteral("1 min"));
    QCOMPARE(m_store->doc().settings.autoHideMinutes, 1);
    child<QCheckBox>("quickHideOnlyFences")->setChecked(true);
    QVERIFY(m_store->doc().settings.quickHideOnlyFences);
    child<QCheckBox>("autoHideShowOnReturn")->setChecked(false);
    QVERIFY(!m_store->doc().settings.autoHideShowOnReturn);
    auto* mode = child<QComboBox>("peekHold");
    QCOMPARE(mode->currentIndex(), 0);
    mode->setCurrentIndex(1);
    QVERIFY(m_store->doc().settings.peekHold);
    // Close and flush deferred deletes so the next open() builds a new dialog from the store
    // rather than showing the old one.
    m_dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(open());
    QCOMPARE(child<QComboBox>("peekHold")->currentText(), QStringLiteral("Mientras se mantiene apretado"));
}

// The editor keeps a single combination: each finished edit is written to the store, a new one
// replaces it, and a cleared editor puts the stored combination back without writing.
void TestSettingsPages::peekEditorKeepsOneCombination()
{
    QVERIFY(open());
    pageList()->setCurrentRow(3);
    auto* keys = child<QKeySequenceEdit>("peekShortcut");
    QCOMPARE(keys->keySequence(), QKeySequence(QStringLiteral("Ctrl+Alt+Space")));
    QSignalSpy finished(keys, &QKeySequenceEdit::editingFinished);
    keys->setFocus();
    QTest::keyClick(keys, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    // editingFinished comes after a pause following the key press, hence the retrying compare.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(m_store->doc().settings.peekShortcut, QStringLiteral("Ctrl+Alt+J"));
    // A second combination starts a new edit: again one combination, and
    // no late report of the first one.
    QTest::keyClick(keys, Qt::Key_L, Qt::ControlModifier);
    QTRY_COMPARE(finished.size(), 2);
    // Waiting past that pause shows the first combination is not reported again.
    QTest::qWait(qvtest::scaled(1200));
    QCOMPARE(finished.size(), 2);
    QCOMPARE(keys->keySequence(), QKeySequence(QStringLiteral("Ctrl+L")));
    QCOMPARE(m_store->doc().settings.peekShortcut, QStringLiteral("Ctrl+L"));
    QVERIFY(child<QLabel>("peekShortcutClash")->isHidden());
    // Cleared: the stored combination comes back, nothing written.
    keys->clear();
    // Emitted by hand to stand for the user leaving the empty editor.
    emit keys->editingFinished();
    QCOMPARE(keys->keySequence(), QKeySequence(QStringLiteral("Ctrl+L")));
    QCOMPARE(m_store->doc().settings.peekShortcut, QStringLiteral("Ctrl+L"));
}

// A combination held by another program is still stored and shown in the editor, but one box
// explains it, the old binding is already gone, and the page shows the unavailable line instead of
// the clash line.
void TestSettingsPages::peekTakenCombination()
{
    QVERIFY(open());
    QCOMPARE(m_controller->portalPeekTrigger(), QStringLiteral("Ctrl+Alt+Space"));
    // Another holder of Ctrl+Alt+K (virtual key 0x4B).
    QVERIFY(platform::registerHotkey(4711, platform::ModControl | platform::ModAlt, 0x4B));
    auto* keys = child<QKeySequenceEdit>("peekShortcut");
    // Created before the edit so the box that comes up is answered and its text recorded.
    qvtest::BoxAnswerer boxes;
    keys->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Alt+K")));
    emit keys->editingFinished();
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.first(),
             QStringLiteral("Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida."));
    // A short wait shows the box is not raised a second time.
    QTest::qWait(qvtest::scaled(100));
    QCOMPARE(boxes.texts.size(), 1);  // once
    QCOMPARE(keys->keySequence(), QKeySequence(QStringLiteral("Ctrl+Alt+K")));
    QCOMPARE(m_store->doc().settings.peekShortcut, QStringLiteral("Ctrl+Alt+K"));
    // Rebinding let go of Ctrl+Alt+Space first: nothing is bound now, and
    // the page says so and why instead of naming the old combination.
    QVERIFY(m_controller->portalPeekTrigger().isEmpty());
    QVERIFY(child<QLabel>("peekShortcutClash")->isHidden());
    auto* unavailable = child<QLabel>("peekShortcutUnavailable");
    QVERIFY(!unavailable->isHidden());
    QCOMPARE(unavailable->text(),
             QStringLiteral("⚠ El atajo «\u2068%1\u2069» no quedó asignado: otro programa ya usa esa combinación de "
                            "teclas. Elija otra.")
                 .arg(QKeySequence(QStringLiteral("Ctrl+Alt+K")).toString(QKeySequence::NativeText)));
    QVERIFY(platform::unregisterHotkey(4711));
    // Once free, choosing it again binds it and the line goes.
    keys->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Alt+L")));
    emit keys->editingFinished();
    keys->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Alt+K")));
    emit keys->editingFinished();
    QCOMPARE(m_controller->portalPeekTrigger(), QStringLiteral("Ctrl+Alt+K"));
    QVERIFY(unavailable->isHidden());
    QCOMPARE(boxes.texts.size(), 1);
}

// Two reasons a stored combination can fail at start: another program holding it, and a key no
// global hotkey can use; the "why" column is the ending appended to the common start of the
// warning line.
void TestSettingsPages::peekNotBoundAtStart_data()
{
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("why");
    QTest::newRow("taken by another program")
        << "Ctrl+Alt+Space" << true << "otro programa ya usa esa combinación de teclas. Elija otra.";
    QTest::newRow("key no hotkey takes")
        << "Ctrl+," << false << "esa tecla no se puede usar en un atajo global. Elija otra combinación.";
}

// Bound at start, when nobody is at the page: no box, but the page says the
// combination does not work and why.
void TestSettingsPages::peekNotBoundAtStart()
{
    // The shortcut is written to the store before open(), so the controller binds it while
    // starting.
    QFETCH(QString, shortcut);
    QFETCH(bool, taken);
    QFETCH(QString, why);
    m_store->doc().settings.peekShortcut = shortcut;
    // Another holder of Ctrl+Alt+Space (virtual key 0x20).
    if (taken)
        QVERIFY(platform::registerHotkey(4711, platform::ModControl | platform::ModAlt, 0x20));
    // The guard unregisters the other holder even when a check returns early, so later tests can
    // bind Ctrl+Alt+Space.
    const auto release = qScopeGuard([taken] {
        if (taken)
            platform::unregisterHotkey(4711);
    });
    // Created before open() so any box raised at start would be recorded; none may be.
    qvtest::BoxAnswerer boxes;
    QVERIFY(open());
    pageList()->setCurrentRow(3);
    QVERIFY(m_controller->portalPeekTrigger().isEmpty());
    QVERIFY(child<QLabel>("peekShortcutClash")->isHidden());
    auto* unavailable = child<QLabel>("peekShortcutUnavailable");
    QVERIFY(!unavailable->isHidden());
    QCOMPARE(unavailable->text(),
             QStringLiteral("⚠ El atajo «\u2068%1\u2069» no quedó asignado: ")
                     .arg(QKeySequence(shortcut).toString(QKeySequence::NativeText))
                 + why);
    QTest::qWait(qvtest::scaled(100));
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));

    // In the interface's language, also after a change of it.
    m_controller->setLanguage(QStringLiteral("en"));
    QTRY_COMPARE(m_dialog->findChild<LanguageBar*>()->currentCode(), QStringLiteral("en"));
    // The label is looked up again after the language change, since the check reads the current
    // widget in the dialog.
    pageList()->setCurrentRow(3);
    unavailable = child<QLabel>("peekShortcutUnavailable");
    QVERIFY(!unavailable->isHidden());
    QVERIFY2(unavailable->text().startsWith(QStringLiteral("⚠ The shortcut")), qPrintable(unavailable->text()));
    m_controller->setLanguage(QStringLiteral("es"));
    QTRY_COMPARE(m_dialog->findChild<LanguageBar*>()->currentCode(), QStringLiteral("es"));
}

// Five languages, Spanish among them, so the no-change case is covered as well.
void TestSettingsPages::peekLineAfterLanguageChange_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : {"fr", "ja", "ar", "de", "es"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The combination bound while the program spoke Spanish is the one in the
// editor, whatever language follows: no warning line.
void TestSettingsPages::peekLineAfterLanguageChange()
{
    QFETCH(QString, language);
    // Applied before open(), so the controller binds the default combination while Spanish is
    // current.
    m_i18n->apply(QStringLiteral("es"));
    QVERIFY(open());
    m_controller->setLanguage(language);
    QTRY_COMPARE(m_dialog->findChild<LanguageBar*>()->currentCode(), language);
    pageList()->setCurrentRow(3);
    auto* clash = child<QLabel>("peekShortcutClash");
    // The clash line must stay hidden in every language and the editor keep Ctrl+Alt+Space.
    QVERIFY2(clash->isHidden(), qPrintable(clash->text()));
    QCOMPARE(child<QKeySequenceEdit>("peekShortcut")->keySequence(), QKeySequence(QStringLiteral("Ctrl+Alt+Space")));
    m_controller->setLanguage(QStringLiteral("es"));
    QTRY_COMPARE(m_dialog->findChild<LanguageBar*>()->currentCode(), QStringLiteral("es"));
}

// A Wayland session without the portal: the page says the key does not work
// here and why, and a new combination is not taken for one another program
// holds.
void TestSettingsPages::peekKeyWithoutGlobalShortcuts()
{
    // The guard removes the variable even on failure so later tests are not run as a Wayland
    // session.
    qputenv("WAYLAND_DISPLAY", "wayland-1");
    const auto restore = qScopeGuard([] { qunsetenv("WAYLAND_DISPLAY"); });
    QVERIFY(open());
    pageList()->setCurrentRow(3);
    QVERIFY(m_controller->portalPeekTrigger().isEmpty());
    auto* unavailable = child<QLabel>("peekShortcutUnavailable");
    QVERIFY(!unavailable->isHidden());
    // The page shows this text behind the warning sign, and the box for a new combination repeats
    // it word for word.
    const QString why = GlobalShortcuts::noGlobalShortcutsText();
    QCOMPARE(unavailable->text(), QStringLiteral("⚠ ") + why);
    QVERIFY(why.contains(QStringLiteral("sesión Wayland")));

    auto* keys = child<QKeySequenceEdit>("peekShortcut");
    qvtest::BoxAnswerer boxes;
    keys->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Alt+K")));
    emit keys->editingFinished();
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.first(), why);
    // The line stays after the edit, and the clash line is not used for this reason.
    QVERIFY(!unavailable->isHidden());
    QVERIFY(child<QLabel>("peekShortcutClash")->isHidden());
}

// Three languages checked for the key names the editor shows.
void TestSettingsPages::peekKeysInTheDesktopsNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Spanish") << "es";
    QTest::newRow("German") << "de";
    QTest::newRow("Japanese") << "ja";
}

// The editor names the keys as the desktop's own key bindings do: Super,
// not Qt's Meta.
void TestSettingsPages::peekKeysInTheDesktopsNames()
{
    QFETCH(QString, language);
    // Stored before open(), so the editor starts with it.
    m_store->doc().settings.peekShortcut = QStringLiteral("Meta+H");
    QVERIFY(open());
    m_controller->setLanguage(language);
    QTRY_COMPARE(m_dialog->findChild<LanguageBar*>()->currentCode(), language);
    // The guard puts Spanish back even if a check fails.
    const auto spanish = qScopeGuard([this] { m_controller->setLanguage(QStringLiteral("es")); });
    pageList()->setCurrentRow(3);
    auto* keys = child<QKeySequenceEdit>("peekShortcut");
    // Read from the editor's inner line edit, i.e. the text the user sees, not the QKeySequence
    // value.
    const QString shown = keys->findChild<QLineEdit*>()->text();
    QVERIFY2(shown.startsWith(QStringLiteral("Super+")), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("Meta")), qPrintable(shown));
}

// Chosen name and the name written: no ending gets the export ending appended, ".json" is kept,
// and the check is case sensitive, so "casa.JSON" still gets the ending.
void TestSettingsPages::exportAddsEndingBeforeQuestion_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no ending") << "casa" << "casa.brindlewick-qvx.json";
    QTest::newRow("json kept") << "casa.json" << "casa.json";
    QTest::newRow("upper case JSON") << "casa.JSON" << "casa.JSON.brindlewick-qvx.json";
}

// exportFileName is checked alone first, then through the page: the first export asks nothing, a
// second onto the existing file asks once naming the written name, cancelling keeps the file and
// "Reemplazar" overwrites it.
void TestSettingsPages::exportAddsEndingBeforeQuestion()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(SettingsDialog::exportFileName(chosen), written);
    QVERIFY(open());
    pageList()->setCurrentRow(6);
    // One folder per data row inside m_files, which outlives each row.
    const QString dir = m_files.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(dir));
    {
        FileAnswerer files(dir + QLatin1Char('/') + chosen);
        qvtest::BoxAnswerer boxes;
        child<QPushButton>("exportConfig")->click();
        QCOMPARE(files.title, QStringLiteral("Exportar la configuración"));
        QVERIFY(boxes.texts.isEmpty());
    }
    // The file on disk carries the written name, e.g. "casa.brindlewick-qvx.json" for "casa".
    QVERIFY(QFileInfo::exists(dir + QLatin1Char('/') + written));
    // Again: the question names the file really written, and "Cancelar"
    // leaves it alone.
    QFile f(dir + QLatin1Char('/') + written);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("viejo");
    f.close();
    {
        FileAnswerer files(dir + QLatin1Char('/') + chosen);
        // Answers the question with its default, which leaves "viejo" in the file.
        qvtest::BoxAnswerer boxes;
        child<QPushButton>("exportConfig")->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(written), qPrintable(boxes.texts.first()));
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("viejo"));
    f.close();
    {
        FileAnswerer files(dir + QLatin1Char('/') + chosen);
        qvtest::BoxAnswerer boxes(QStringLiteral("Reemplazar"));
        child<QPushButton>("exportConfig")->click();
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() != QByteArray("viejo"));
}

// A path under a regular file cannot be written, so the page shows a single box titled "Exportar"
// and no file appears.
void TestSettingsPages::exportFailureShown()
{
    QVERIFY(open());
    // A "folder" that is a file: no export can be written inside it.
    const QString locked = m_files.path() + QLatin1String("/archivo");
    QFile plain(locked);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    FileAnswerer files(locked + QLatin1String("/x.json"));
    qvtest::BoxAnswerer boxes;
    child<QPushButton>("exportConfig")->click();
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Exportar")});
    QVERIFY(!QFileInfo::exists(locked + QLatin1String("/x.json")));
}

void TestSettingsPages::exportOntoWhatIsNoFileRefusedFirst_data()
{
    // 0 targets the FIFO itself, 1 goes through a symbolic link to it.
    QTest::addColumn<int>("links");  // how many links lead to the FIFO
    QTest::newRow("FIFO") << 0;
    QTest::newRow("link to a FIFO") << 1;
}

// Nothing that is no regular file is ever replaced: said at once, without
// asking first whether to replace it.
void TestSettingsPages::exportOntoWhatIsNoFileRefusedFirst()
{
    QFETCH(int, links);
    QVERIFY(open());
    pageList()->setCurrentRow(6);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("tubo.json"));
    // Mode 0600; mkfifo returns 0 on success.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString chosen = fifo;
    if (links > 0) {
        chosen = dir.filePath(QStringLiteral("enlace.json"));
        QVERIFY(QFile::link(fifo, chosen));
    }
    // Listed before the export so the end can show nothing was added, removed or replaced in the
    // folder.
    const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    {
        FileAnswerer files(chosen);
        // "Reemplazar" is ready to answer a question, so if the page asked first the test would
        // see a second box.
        qvtest::BoxAnswerer boxes(QStringLiteral("Reemplazar"));
        child<QPushButton>("exportConfig")->click();
        // The dialog came up once: the refusal does not reopen it.
        QCOMPARE(files.seen, 1);
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Exportar")});
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("«\u2068%1\u2069» no es un archivo normal; elija otro nombre.")
                                              .arg(chosen)});
    }
    // The FIFO still exists and is still no regular file.
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entries);
}

// An export is written with values differing from the current ones; importing it through the page
// asks once, then every page is rebuilt from the imported document on the same row.
void TestSettingsPages::importRebuildsPages()
{
    QVERIFY(open());
    const QString file = m_files.path() + QLatin1String("/otra.brindlewick-qvx.json");
    m_store->doc().settings.autoHideMinutes = 30;
    m_store->doc().settings.loadAtStartPath = QStringLiteral("/srv/central.json");
    QString error;
    QVERIFY2(m_controller->exportConfig(file, &error), qPrintable(error));
    m_store->doc().settings.autoHideMinutes = 0;
    m_store->doc().settings.loadAtStartPath.clear();
    // Reopened so the pages show the reset values, 0 minutes, before the import.
    m_dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(open());
    pageList()->setCurrentRow(6);
    QCOMPARE(child<QSpinBox>("autoHideMinutes")->value(), 0);
    // Guarded so the test can see the old page widget destroyed by the rebuild.
    QPointer<QWidget> oldPage = stack()->currentWidget();
    {
        FileAnswerer files(file);
        qvtest::BoxAnswerer boxes(QStringLiteral("Importar"));
        child<QPushButton>("importConfig")->click();
        QCOMPARE(files.title, QStringLiteral("Importar una configuración"));
        QCOMPARE(boxes.texts, QStringList{QStringLiteral(
                                  "La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?")});
    }
    QCOMPARE(m_store->doc().settings.autoHideMinutes, 30);
    // Every page is built from the imported document, on the same page.
    QTRY_VERIFY(!oldPage);
    QCOMPARE(pageList()->currentRow(), 6);
    QCOMPARE(child<QSpinBox>("autoHideMinutes")->value(), 30);
    QCOMPARE(child<QLineEdit>("loadAtStartPath")->text(), QStringLiteral("/srv/central.json"));
    // A file that is no export: the reader's reason, nothing changed.
    const QString bad = m_files.path() + QLatin1String("/mala.json");
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{}");
    f.close();
    // These answerers stay alive to the end of the test.
    FileAnswerer files(bad);
    qvtest::BoxAnswerer boxes(QStringLiteral("Importar"));
    child<QPushButton>("importConfig")->click();
    // Read and checked before the question: one box, naming the file.
    QCOMPARE(boxes.titles.size(), 1);
    QCOMPARE(boxes.titles.last(), QStringLiteral("Importar"));
    QCOMPARE(boxes.texts.last(), QStringLiteral("No se pudo importar «\u2068mala.json\u2069». El archivo no es una "
                                                "configuración exportada de Brindlewick Quorvane."));
    QCOMPARE(m_store->doc().settings.autoHideMinutes, 30);
}

// Cancelling the question must leave the settings, the number of snapshots and the page widgets as
// they were.
void TestSettingsPages::importCancelledChangesNothing()
{
    QVERIFY(open());
    const QString file = m_files.path() + QLatin1String("/c.brindlewick-qvx.json");
    m_store->doc().settings.autoHideMinutes = 12;
    QString error;
    QVERIFY(m_controller->exportConfig(file, &error));
    m_store->doc().settings.autoHideMinutes = 0;
    // Counted before the import so a snapshot written despite the cancel would show.
    const int snapshots = Snapshots(Snapshots::defaultDir()).list().size();
    QPointer<QWidget> page = stack()->widget(6);
    FileAnswerer files(file);
    qvtest::BoxAnswerer boxes;  // cancels the question
    child<QPushButton>("importConfig")->click();
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(m_store->doc().settings.autoHideMinutes, 0);
    QCOMPARE(Snapshots(Snapshots::defaultDir()).list().size(), snapshots);
    // A short wait gives any deferred rebuild the chance to delete the page; it must survive.
    QTest::qWait(qvtest::scaled(20));
    QVERIFY(page);
}

// A central configuration is chosen through its own file dialog; the next start imports it, a
// start with the file unchanged does not, and the line's text is written even when the dialog is
// cancelled.
void TestSettingsPages::centralConfiguration()
{
    QVERIFY(open());
    auto* line = child<QLineEdit>("loadAtStartPath");
    QCOMPARE(line->placeholderText(), QStringLiteral("(ninguna)"));
    // A real export holding one fence, as on a network share.
    const QString file = m_files.path() + QLatin1String("/central.brindlewick-qvx.json");
    m_store->doc().addFence(QStringLiteral("Central"));
    QString error;
    QVERIFY2(m_controller->exportConfig(file, &error), qPrintable(error));
    // Cleared so the fence can only come back through the import at start.
    m_store->doc().fences.clear();
    {
        FileAnswerer files(file);
        child<QPushButton>("chooseCentral")->click();
        QCOMPARE(files.title, QStringLiteral("Configuración central"));
    }
    QCOMPARE(m_store->doc().settings.loadAtStartPath, file);
    // The next start imports it; the one after, with the file unchanged, not.
    const auto restart = [this] {
        delete m_dialog;
        m_controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(open());
    };
    restart();
    QCOMPARE(m_store->doc().fences.size(), 1);
    QCOMPARE(m_store->doc().fences.first().title, QStringLiteral("Central"));
    m_store->doc().fences.clear();
    restart();
    QVERIFY(m_store->doc().fences.isEmpty());
    line = child<QLineEdit>("loadAtStartPath");
    QCOMPARE(line->text(), file);
    // Cancelled: the line's trimmed text is written all the same.
    line->setText(QStringLiteral("  /srv/otra.json  "));
    {
        // An empty path makes the answerer cancel the dialog.
        FileAnswerer files{QString()};
        child<QPushButton>("chooseCentral")->click();
        QCOMPARE(files.seen, 1);
    }
    QCOMPARE(m_store->doc().settings.loadAtStartPath, QStringLiteral("/srv/otra.json"));
    // An empty line written on editingFinished clears the central path.
    line->setText(QString());
    emit line->editingFinished();
    QVERIFY(m_store->doc().settings.loadAtStartPath.isEmpty());
}

// Template index and what applying it must leave: "locked" locks fences and configuration,
// "flexible" only fences, "free" neither.
void TestSettingsPages::templates_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("fencesLocked");
    QTest::addColumn<bool>("configLocked");
    QTest::newRow("locked") << 0 << true << true;
    QTest::newRow("flexible") << 1 << true << false;
    QTest::newRow("free") << 2 << false << false;
}

// One fence exists before open() so the template has a fence to lock; applying after the question
// rebuilds the pages on row 6 with the combo back at its first entry.
void TestSettingsPages::templates()
{
    QFETCH(int, index);
    QFETCH(bool, fencesLocked);
    QFETCH(bool, configLocked);
    m_store->doc().addFence(QStringLiteral("Uno"));
    QVERIFY(open());
    pageList()->setCurrentRow(6);
    auto* combo = child<QComboBox>("deployTemplate");
    QCOMPARE(combo->currentIndex(), 0);
    combo->setCurrentIndex(index);
    QPointer<QWidget> oldPage = stack()->currentWidget();
    {
        qvtest::BoxAnswerer boxes(QStringLiteral("Aplicar"));
        child<QPushButton>("applyTemplate")->click();
        // The question names the template by the combo's text at that index.
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("¿Aplicar «%1»?").arg(combo->itemText(index))});
    }
    QCOMPARE(m_store->doc().fences.first().locked, fencesLocked);
    QCOMPARE(m_store->doc().settings.configLocked, configLocked);
    QTRY_VERIFY(!oldPage);
    QCOMPARE(pageList()->currentRow(), 6);
    QCOMPARE(child<QComboBox>("deployTemplate")->currentIndex(), 0);  // always starts at the first
    for (int i = 0; i < stack()->count(); ++i)
        QCOMPARE(stack()->widget(i)->isEnabled(), !configLocked || i == 6 || i == 8);
    QCOMPARE(child<QPushButton>("exportConfig")->isEnabled(), !configLocked);
    QCOMPARE(child<QPushButton>("applyTemplate")->isEnabled(), !configLocked);
    // The lock checkbox itself stays enabled so the lock can be undone.
    QVERIFY(child<QCheckBox>("configLocked")->isEnabled());
}

// Ticking the lock writes configLocked and disables the other pages while row 6 stays current;
// unticking enables them again.
void TestSettingsPages::lockToggle()
{
    QVERIFY(open());
    pageList()->setCurrentRow(6);
    child<QCheckBox>("configLocked")->setChecked(true);
    QVERIFY(m_store->doc().settings.configLocked);
    // Waited for, since the pages change only after the rebuild.
    QTRY_VERIFY(!stack()->widget(0)->isEnabled());
    QCOMPARE(pageList()->currentRow(), 6);
    QVERIFY(!child<QPushButton>("importConfig")->isEnabled());
    QVERIFY(!child<QLineEdit>("loadAtStartPath")->isEnabled());
    child<QCheckBox>("configLocked")->setChecked(false);
    QTRY_VERIFY(stack()->widget(0)->isEnabled());
    QVERIFY(child<QPushButton>("importConfig")->isEnabled());
}

// With QV_RENDER_DIR set, the general, quick-hide and deployment pages are
// kept there as PNG files.
void TestSettingsPages::render_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("es") << "es";
    QTest::newRow("he") << "he";
    QTest::newRow("ar") << "ar";
}

// Each row is painted into an image whether or not it is saved, so painting runs in every
// language; saved names take the form settings-he-3.png.
void TestSettingsPages::render()
{
    QFETCH(QString, language);
    QVERIFY(open());
    m_controller->setLanguage(language);
    QTRY_COMPARE(m_dialog->findChild<LanguageBar*>()->currentCode(), language);
    // Only Spanish of the three rows is left to right.
    QCOMPARE(m_dialog->layoutDirection(), language == QLatin1String("es") ? Qt::LeftToRight : Qt::RightToLeft);
    const QString keep = qEnvironmentVariable("QV_RENDER_DIR");
    for (int row : {0, 3, 6}) {
        pageList()->setCurrentRow(row);
        QImage image(m_dialog->size(), QImage::Format_ARGB32);
        m_dialog->render(&image);
        if (!keep.isEmpty())
            image.save(QStringLiteral("%1/settings-%2-%3.png").arg(keep, language).arg(row));
    }
    m_controller->setLanguage(QStringLiteral("es"));
    QTRY_COMPARE(m_dialog->findChild<LanguageBar*>()->currentCode(), QStringLiteral("es"));
}

// One row per language the program lists.
void TestSettingsPages::noPageScrollsSideways_data()
{
    QTest::addColumn<QString>("language");
    for (const LanguageInfo& language : languages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

// At the dialog's first size every page of every language fits its width:
// long words wrap or the controls give way, nothing needs a scroll bar.
// With QV_RENDER_DIR set, the pages are kept there as PNG files.
void TestSettingsPages::noPageScrollsSideways()
{
    QFETCH(QString, language);
    QVERIFY(open());
    m_controller->setLanguage(language);
    QTRY_COMPARE(m_dialog->findChild<LanguageBar*>()->currentCode(), language);
    QCOMPARE(m_dialog->size(), QSize(820, 600));
    auto* stack = m_dialog->findChild<QStackedWidget*>();
    const QString keep = qEnvironmentVariable("QV_RENDER_DIR");
    QStringList clipped;
    for (int row = 0; row < pageList()->count(); ++row) {
        pageList()->setCurrentRow(row);
        // Pending layout requests and events are handled first so the scroll bars reflect the
        // page's final geometry.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        if (!keep.isEmpty()) {
            QImage image(m_dialog->size(), QImage::Format_ARGB32);
            m_dialog->render(&image);
            image.save(QStringLiteral("%1/pages-%2-%3.png").arg(keep, language).arg(row));
        }
        // The page's own scroll area is added when the page is one; qobject_cast gives null
        // otherwise, which the loop skips.
        const QList<QScrollArea*> areas = stack->currentWidget()->findChildren<QScrollArea*>()
            << qobject_cast<QScrollArea*>(stack->currentWidget());
        for (QScrollArea* area : areas) {
            // A failing entry reads like "Cercos (812 > 790)": page name, minimum width of the
            // content, viewport width.
            if (area && area->widget() && area->horizontalScrollBar()->maximum() > 0)
                clipped << QStringLiteral("%1 (%2 > %3)")
                               .arg(pageList()->item(row)->text())
                               .arg(area->widget()->minimumSizeHint().width())
                               .arg(area->viewport()->width());
        }
    }
    m_controller->setLanguage(QStringLiteral("es"));
    QTRY_COMPARE(m_dialog->findChild<LanguageBar*>()->currentCode(), QStringLiteral("es"));
    // Checked only after Spanish is back, so a failure leaves the language reset.
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

// Each row is a text that must be found somewhere in the collected texts of the dialog, wizard or
// menu.
void TestSettingsPages::simulatedDesktopTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("icons group") << QStringLiteral("Íconos propios del escritorio");
    QTest::newRow("while running") << QStringLiteral(
        "Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto");
    QTest::newRow("icons shown") << QStringLiteral(
        "El escritorio muestra sus propios íconos debajo de Brindlewick\u00A0Quorvane: se verán dos veces.");
    QTest::newRow("wizard page") << QStringLiteral("Los íconos propios del escritorio");
    QTest::newRow("peek") << QStringLiteral(
        "El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.");
    QTest::newRow("about") << QStringLiteral("Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.");
    QTest::newRow("desktop menu") << QStringLiteral("Escritorio del sistema");
}

// Here the desktop that stands in for Windows' is simulated: no text a user
// sees in the dialog, the wizard or the desktop menu calls it Windows.
void TestSettingsPages::simulatedDesktopTexts()
{
    QFETCH(QString, text);
    // Started before open(), so the controller's detection finds the shell covering the 1280 by
    // 720 screen.
    platform::testing::startDesktopShell(platform::testing::DesktopShape::ViewUnderDesktop,
                                         platform::Rect{0, 0, 1280, 720});
    m_simulatedWindows = true;
    QVERIFY(open());
    QCOMPARE(m_controller->nativeDesktop()->state(), NativeDesktop::Shown);
    // Opened as a child of the dialog, so findChildren below collects the wizard's texts as well.
    child<QPushButton>("openWizard")->click();  // a child of the dialog

    QStringList seen;
    for (const QLabel* label : m_dialog->findChildren<QLabel*>())
        seen << label->text();
    for (const QAbstractButton* button : m_dialog->findChildren<QAbstractButton*>())
        seen << button->text();
    for (const QGroupBox* group : m_dialog->findChildren<QGroupBox*>())
        seen << group->title();
    QVERIFY(!m_controller->surfaces().isEmpty());
    QMenu menu;
    // The first surface fills the menu shown on an empty spot; its actions are found as the menu's
    // children.
    m_controller->surfaces().first()->fillEmptyMenu(&menu, QPoint(50, 50));
    for (const QAction* action : menu.findChildren<QAction*>())
        seen << action->text();
    QVERIFY2(seen.contains(text), qPrintable(seen.join(QLatin1Char('\n'))));
    for (const QString& t : std::as_const(seen))
        QVERIFY2(!t.contains(QLatin1String("Windows")), qPrintable(t));
}

// The test home and the one named screen are set up before the QApplication exists; the program
// exits with 2 when the screens can not be set up.
int main(int argc, char* argv[])
{
    qvtest::TestHome home;
    if (!qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestSettingsPages tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_settingspages.moc"
