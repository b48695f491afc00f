// The first-run wizard with the real controller in a temporary home: its
// pages with and without the desktop's own icons, the buttons, the
// suggested fences and their rules, two wizards finishing one after the
// other, the first run marked however it ends, and the rebuild after a
// language change keeping page and ticks.
#include "dialogs/firstrunwizard.h"

#include "app/controller.h"
#include "app/i18n.h"
#include "core/paths.h"
#include "core/snapshots.h"
#include "core/store.h"
#include "dialogs/languagebar.h"
#include "dialogs/nativeiconspanel.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/namedscreens.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTextLayout>

using namespace qv;

// Drives FirstRunWizard windows against a real Controller that wizard() builds on its first call,
// with a RecordingDesktop and RecordingBackend that both write to m_journal. Each test sets up the
// store (settings, fences) before calling wizard(). Then it works the wizard through its stack,
// its buttons and check boxes found by object name, and checks the controller's document
// afterwards. Language switches rebuild the pages from a queued call, so tests hold a QPointer to
// the old stack and wait for it to be deleted before reading the new widgets. cleanup() removes
// leftover wizards before the controller, then the i18n, store and data directories.
class TestFirstRunWizard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pages_data();
    void pages();
    void suggestedFences();
    void secondWizardMakesNoSecondSet();
    void existingFencesDisableSuggestion();
    void escapeOnlyMarksFirstRun();
    void languageChangeKeepsPageAndTicks();
    void keyboardOnTheFlags();
    void productNameKeptWhole_data();
    void productNameKeptWhole();
    void settingsWithoutNotificationArea();
    void render_data();
    void render();

private:
    FirstRunWizard* wizard(QWidget* parent = nullptr);
    static QStackedWidget* stack(FirstRunWizard* w) { return w->findChild<QStackedWidget*>(); }
    static QPushButton* button(FirstRunWizard* w, const char* name)
    {
        return w->findChild<QPushButton*>(QLatin1String(name));
    }
    static QCheckBox* box(FirstRunWizard* w, const char* name) { return w->findChild<QCheckBox*>(QLatin1String(name)); }
    static void goToLast(FirstRunWizard* w)
    {
        // Stops at count() - 1. On the last page "next" reads "Terminar" and finishes the wizard,
        // so this loop never clicks it there.
        while (stack(w)->currentIndex() < stack(w)->count() - 1)
            button(w, "next")->click();
    }

    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    std::unique_ptr<Controller> m_controller;
    // Not owned: the desktop is moved into the controller, so this pointer is valid only while
    // m_controller exists.
    qvtest::RecordingDesktop* m_desktop = nullptr;
    // Shared by the desktop and the backend, so their calls land in one list in order.
    qvtest::Journal m_journal;
    // Icon state handed to the next desktop that wizard() makes. It only takes effect if set
    // before the controller exists, as pages() does.
    NativeDesktop::State m_state = NativeDesktop::Shown;
};

void TestFirstRunWizard::init()
{
    qvtest::clearDesktop();
    // Two files on the desktop give the wizard something to sort, for example into suggested
    // fences.
    qvtest::putOnDesktop({QStringLiteral("carta.odt"), QStringLiteral("foto.png")});
    // The store file is removed first so each test starts from an empty document rather than the
    // last test's saved one.
    QFile::remove(Store::defaultPath());
    m_store = std::make_unique<Store>(Store::defaultPath());
    Settings& s = m_store->doc().settings;
    s.firstRunDone = true;  // the controller's own opening is tested with it
    s.autostart = false;
    s.autoSnapshots = false;
    s.hideNativeWhileRunning = false;
    m_i18n = std::make_unique<I18n>();
    // A fresh list per test, so one test's recorded calls never show in the next.
    m_journal = std::make_shared<QStringList>();
    m_state = NativeDesktop::Shown;
}

void TestFirstRunWizard::cleanup()
{
    // Wizards are deleted before the controller is reset, since each one was built with the
    // controller's pointer.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<FirstRunWizard*>(w))
            delete w;
    }
    m_controller.reset();
    // Runs the pending deleteLater calls now, so those objects are destroyed before m_i18n and
    // m_store are reset below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_i18n.reset();
    m_store.reset();
    qvtest::clearDesktop();
    QDir(paths::dataDir()).removeRecursively();
    QDir(Snapshots::defaultDir()).removeRecursively();
}

// Only the first call builds the controller. Later calls, such as the second wizard in
// secondWizardMakesNoSecondSet, share it and its document.
FirstRunWizard* TestFirstRunWizard::wizard(QWidget* parent)
{
    if (!m_controller) {
        auto desktop = std::make_unique<qvtest::RecordingDesktop>(m_journal);
        *desktop->iconState = m_state;
        m_desktop = desktop.get();
        m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(m_journal),
                                                    std::move(desktop), m_i18n.get());
        qvtest::startListed(*m_controller);
    }
    auto* w = new FirstRunWizard(m_controller.get(), parent);
    // With WA_DeleteOnClose, finishing or Escape deletes the window. Tests see this through a
    // QPointer after flushing deferred deletes.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

void TestFirstRunWizard::pages_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("count");
    // NoIcons leaves out the native-icons page (3 pages); Shown adds it and a NativeIconsPanel (4
    // pages).
    QTest::newRow("no icons of its own") << int(NativeDesktop::NoIcons) << 3;
    QTest::newRow("icons shown") << int(NativeDesktop::Shown) << 4;
}

void TestFirstRunWizard::pages()
{
    QFETCH(int, state);
    QFETCH(int, count);
    m_state = NativeDesktop::State(state);
    FirstRunWizard* w = wizard();
    QCOMPARE(w->windowTitle(), QStringLiteral("Bienvenida"));
    QVERIFY(!w->isModal());
    QCOMPARE(stack(w)->count(), count);
    QCOMPARE(bool(w->findChild<NativeIconsPanel*>()), count == 4);
    QVERIFY(w->findChild<LanguageBar*>());
    QVERIFY(!button(w, "back")->isEnabled());
    QCOMPARE(button(w, "next")->text(), QStringLiteral("Siguiente"));
    QVERIFY(button(w, "next")->isDefault());
    button(w, "next")->click();
    QVERIFY(button(w, "back")->isEnabled());
    goToLast(w);
    QCOMPARE(button(w, "next")->text(), QStringLiteral("Terminar"));
    button(w, "back")->click();
    // From the last page, "back" goes one step: with 4 pages, from index 3 to index 2.
    QCOMPARE(stack(w)->currentIndex(), count - 2);
    QCOMPARE(button(w, "next")->text(), QStringLiteral("Siguiente"));
}

void TestFirstRunWizard::suggestedFences()
{
    m_store->doc().settings.firstRunDone = false;
    FirstRunWizard* w = wizard();
    QPointer<FirstRunWizard> guard(w);
    QVERIFY(box(w, "suggestFences")->isChecked());
    QVERIFY(box(w, "suggestFences")->isEnabled());
    goToLast(w);
    QVERIFY(!box(w, "autostart")->isChecked());
    box(w, "autostart")->setChecked(true);
    button(w, "next")->click();  // "Terminar"
    // The finished wizard deletes itself through deleteLater; flushing makes the guard below go
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    const Document& doc = m_controller->document();
    // The suggestion ticked by default makes four fences.
    QCOMPARE(doc.fences.size(), 4);
    QVERIFY(!doc.rules.isEmpty());
    // Each suggested rule must point at a fence that exists in the document.
    for (const Rule& rule : doc.rules)
        QVERIFY(doc.fence(rule.fence));
    QVERIFY(doc.settings.autostart);
    QVERIFY(doc.settings.firstRunDone);
}

void TestFirstRunWizard::secondWizardMakesNoSecondSet()
{
    FirstRunWizard* first = wizard();
    // Both wizards start with the suggestion ticked, because neither has finished yet when they
    // are shown.
    FirstRunWizard* second = wizard();
    QVERIFY(box(first, "suggestFences")->isChecked());
    QVERIFY(box(second, "suggestFences")->isChecked());
    goToLast(first);
    button(first, "next")->click();
    QCOMPARE(m_controller->document().fences.size(), 4);
    const int rules = int(m_controller->document().rules.size());
    goToLast(second);
    button(second, "next")->click();
    // The second finish adds nothing: still four fences and the same rule count as after the
    // first.
    QCOMPARE(m_controller->document().fences.size(), 4);
    QCOMPARE(int(m_controller->document().rules.size()), rules);
}

void TestFirstRunWizard::existingFencesDisableSuggestion()
{
    m_store->doc().addFence(QStringLiteral("Mía"));
    FirstRunWizard* w = wizard();
    QCheckBox* suggest = box(w, "suggestFences");
    QVERIFY(!suggest->isEnabled());
    QVERIFY(!suggest->isChecked());
    // Ticking the disabled box from code is still not enough: with a fence already there,
    // finishing adds none.
    suggest->setChecked(true);
    goToLast(w);
    button(w, "next")->click();
    QCOMPARE(m_controller->document().fences.size(), 1);
}

void TestFirstRunWizard::escapeOnlyMarksFirstRun()
{
    m_store->doc().settings.firstRunDone = false;
    m_store->doc().settings.autostart = true;
    FirstRunWizard* w = wizard();
    QPointer<FirstRunWizard> guard(w);
    box(w, "autostart")->setChecked(false);
    // Escape closes the wizard without applying its pages.
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    const Document& doc = m_controller->document();
    QVERIFY(doc.settings.firstRunDone);
    // The unticked autostart was not applied, so the stored true remains, and no fences were made.
    QVERIFY(doc.settings.autostart);
    QVERIFY(doc.fences.isEmpty());
}

void TestFirstRunWizard::languageChangeKeepsPageAndTicks()
{
    m_store->doc().settings.autostart = true;
    FirstRunWizard* w = wizard();
    box(w, "suggestFences")->setChecked(false);
    goToLast(w);
    box(w, "autostart")->setChecked(false);
    QPointer<QStackedWidget> old = stack(w);
    m_controller->setLanguage(QStringLiteral("en"));
    // Two switches in a row; the check below waits until the first stack is deleted by a queued
    // rebuild.
    m_controller->setLanguage(QStringLiteral("de"));
    QTRY_VERIFY(!old);
    QCOMPARE(w->windowTitle(), QStringLiteral("Willkommen"));
    // The rebuilt wizard reopens on the last page with the ticks made before the switch.
    QCOMPARE(stack(w)->currentIndex(), stack(w)->count() - 1);
    QVERIFY(!box(w, "autostart")->isChecked());
    QVERIFY(!box(w, "suggestFences")->isChecked());
    // From the welcome page's own bar: still the welcome page, the new
    // language's coin marked.
    while (stack(w)->currentIndex() > 0)
        button(w, "back")->click();
    LanguageBar* bar = w->findChild<LanguageBar*>();
    for (LanguageButton* b : bar->languageButtons()) {
        // Picks the Spanish flag on the welcome page's bar.
        if (b->language().code == QLatin1String("es"))
            b->click();
    }
    QTRY_COMPARE(w->windowTitle(), QStringLiteral("Bienvenida"));
    QCOMPARE(stack(w)->currentIndex(), 0);
    QCOMPARE(w->findChild<LanguageBar*>()->currentCode(), QStringLiteral("es"));
}

// Tab reaches the flags and the flag that has the focus shows it; Space
// picks that language, and after the rebuild in it the focus is on the
// flag just picked, drawn as focused.
void TestFirstRunWizard::keyboardOnTheFlags()
{
    FirstRunWizard* w = wizard();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    const auto focusedFlag = [] { return qobject_cast<LanguageButton*>(QApplication::focusWidget()); };
    // At most 40 Tabs from wherever the focus is, until a flag has it; after that focusedFlag() is
    // null and the test fails.
    for (int i = 0; i < 40 && !focusedFlag(); ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
    LanguageButton* first = focusedFlag();
    QVERIFY(first);
    // Image of the flag while it has the focus; after the next Tab it must look different.
    const QImage focused = first->grab().toImage();
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(focusedFlag() && focusedFlag() != first);
    QVERIFY2(first->grab().toImage() != focused, "the focused flag looks like the others");

    // On to German, and Space.
    for (int i = 0; i < 20 && focusedFlag() && focusedFlag()->language().code != QLatin1String("de"); ++i)
        QTest::keyClick(focusedFlag(), Qt::Key_Tab);
    QVERIFY(focusedFlag());
    QCOMPARE(focusedFlag()->language().code, QStringLiteral("de"));
    QPointer<QStackedWidget> old = stack(w);
    QTest::keyClick(focusedFlag(), Qt::Key_Space);
    QTRY_VERIFY(!old);
    QCOMPARE(w->windowTitle(), QStringLiteral("Willkommen"));
    LanguageButton* now = focusedFlag();
    QVERIFY(now);
    QCOMPARE(now->language().code, QStringLiteral("de"));
    QVERIFY(now->isSelected());
    QVERIFY(w->isAncestorOf(now));
    // Still the keyboard's focus, drawn as such.
    QCOMPARE(now->focusReason(), Qt::TabFocusReason);
    // Returns to Spanish and waits for that rebuild before the test ends.
    m_controller->setLanguage(QStringLiteral("es"));
    QTRY_COMPARE(w->windowTitle(), QStringLiteral("Bienvenida"));
}

void TestFirstRunWizard::productNameKeptWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("es") << "es";
    QTest::newRow("de") << "de";
    QTest::newRow("ar") << "ar";
}

// Wherever a line of a wizard's text would end after "Brindlewick", the
// whole name goes to the next line.
void TestFirstRunWizard::productNameKeptWhole()
{
    QFETCH(QString, language);
    FirstRunWizard* w = wizard();
    QPointer<QStackedWidget> old = stack(w);
    m_controller->setLanguage(language);
    QTRY_VERIFY(!old);
    int labels = 0;
    for (QLabel* label : w->findChildren<QLabel*>()) {
        const QString text = label->text();
        const qsizetype at = text.indexOf(QLatin1String("Brindlewick"));
        // Only labels that wrap and contain the name are checked.
        if (!label->wordWrap() || at < 0)
            continue;
        ++labels;
        // Just wide enough for the text up to the first word of the name.
        const QFontMetricsF metrics(label->font());
        // 11 is the length of "Brindlewick", so the width fits the text up to the name's end, plus
        // 2 pixels of slack. For example, with the name at index 20, the width covers characters 0
        // to 30.
        const qreal width = metrics.horizontalAdvance(text.left(at + 11)) + 2;
        QTextLayout layout(text, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Every line is laid out at that same width; no line may end right after the name.
            line.setLineWidth(width);
            const QString piece = text.mid(line.textStart(), line.textLength()).trimmed();
            QVERIFY2(!piece.endsWith(QLatin1String("Brindlewick")), qPrintable(text));
        }
        layout.endLayout();
    }
    // At least two wrapped labels must mention the name in each language, so the check cannot pass
    // on nothing.
    QVERIFY(labels >= 2);
    m_controller->setLanguage(QStringLiteral("es"));
    QTRY_COMPARE(w->windowTitle(), QStringLiteral("Bienvenida"));
}

// Without a notification area there is no tray icon: the last page says
// how else the settings open.
void TestFirstRunWizard::settingsWithoutNotificationArea()
{
    // The test relies on the platform having no tray; otherwise the page's text would differ.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    FirstRunWizard* w = wizard();
    goToLast(w);
    QStringList texts;
    for (QLabel* label : stack(w)->currentWidget()->findChildren<QLabel*>())
        texts << label->text();
    const QString all = texts.join(QLatin1Char('\n'));
    QVERIFY2(!all.contains(QStringLiteral("bandeja")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("• La configuración está en el menú del escritorio (clic derecho en un "
                                         "espacio vacío). También se abre al iniciar Brindlewick\u00A0Quorvane otra "
                                         "vez, por ejemplo desde el menú de aplicaciones.")),
             qPrintable(all));
}

// With QV_RENDER_DIR set, every page is kept there as a PNG file.
void TestFirstRunWizard::render_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("es") << "es";
    QTest::newRow("ar") << "ar";
    QTest::newRow("he") << "he";
}

void TestFirstRunWizard::render()
{
    QFETCH(QString, language);
    FirstRunWizard* w = wizard();
    // The language change rebuilds the pages (Spanish again too) from a
    // queued call, and the new pages show and lay out from posted events.
    QPointer<QStackedWidget> old = stack(w);
    m_controller->setLanguage(language);
    QTRY_VERIFY(!old);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w->findChild<LanguageBar*>()->currentCode(), language);
    // Arabic and Hebrew lay out right to left; Spanish left to right.
    QCOMPARE(w->layoutDirection(), language == QLatin1String("es") ? Qt::LeftToRight : Qt::RightToLeft);
    const QString keep = qEnvironmentVariable("QV_RENDER_DIR");
    // The rebuild in the new language is queued, and its layout with it: a
    // render does not wait for either.
    QCoreApplication::sendPostedEvents();
    w->layout()->activate();
    QCOMPARE(stack(w)->currentIndex(), 0);
    for (int i = 0; i < stack(w)->count(); ++i) {
        if (i > 0)
            button(w, "next")->click();
        // The image matches the window's size and is painted by render(), not by a screen grab.
        QImage image(w->size(), QImage::Format_ARGB32);
        w->render(&image);
        // The page's heading is drawn: not one flat colour.
        QVERIFY(image.pixelColor(30, 30) != image.pixelColor(w->width() / 2, 140) || i > 0);
        if (!keep.isEmpty())
            image.save(QStringLiteral("%1/wizard-%2-%3.png").arg(keep, language).arg(i + 1));
    }
    m_controller->setLanguage(QStringLiteral("es"));
    QTRY_COMPARE(w->windowTitle(), QStringLiteral("Bienvenida"));
}

int main(int argc, char* argv[])
{
    qvtest::TestHome home;
    // Screens are set up before QApplication is made. If that fails, the run ends with code 2 and
    // no test is run.
    if (!qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestFirstRunWizard tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_firstrunwizard.moc"
