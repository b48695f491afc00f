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

using namespace qv;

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
        while (stack(w)->currentIndex() < stack(w)->count() - 1)
            button(w, "next")->click();
    }

    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    std::unique_ptr<Controller> m_controller;
    qvtest::RecordingDesktop* m_desktop = nullptr;
    qvtest::Journal m_journal;
    NativeDesktop::State m_state = NativeDesktop::Shown;
};

void TestFirstRunWizard::init()
{
    qvtest::clearDesktop();
    qvtest::putOnDesktop({QStringLiteral("carta.odt"), QStringLiteral("foto.png")});
    QFile::remove(Store::defaultPath());
    m_store = std::make_unique<Store>(Store::defaultPath());
    Settings& s = m_store->doc().settings;
    s.firstRunDone = true;  // the controller's own opening is tested with it
    s.autostart = false;
    s.autoSnapshots = false;
    s.hideNativeWhileRunning = false;
    m_i18n = std::make_unique<I18n>();
    m_journal = std::make_shared<QStringList>();
    m_state = NativeDesktop::Shown;
}

void TestFirstRunWizard::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<FirstRunWizard*>(w))
            delete w;
    }
    m_controller.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_i18n.reset();
    m_store.reset();
    qvtest::clearDesktop();
    QDir(paths::dataDir()).removeRecursively();
    QDir(Snapshots::defaultDir()).removeRecursively();
}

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
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

void TestFirstRunWizard::pages_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("count");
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    const Document& doc = m_controller->document();
    QCOMPARE(doc.fences.size(), 4);
    QVERIFY(!doc.rules.isEmpty());
    for (const Rule& rule : doc.rules)
        QVERIFY(doc.fence(rule.fence));
    QVERIFY(doc.settings.autostart);
    QVERIFY(doc.settings.firstRunDone);
}

void TestFirstRunWizard::secondWizardMakesNoSecondSet()
{
    FirstRunWizard* first = wizard();
    FirstRunWizard* second = wizard();
    QVERIFY(box(first, "suggestFences")->isChecked());
    QVERIFY(box(second, "suggestFences")->isChecked());
    goToLast(first);
    button(first, "next")->click();
    QCOMPARE(m_controller->document().fences.size(), 4);
    const int rules = int(m_controller->document().rules.size());
    goToLast(second);
    button(second, "next")->click();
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
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    const Document& doc = m_controller->document();
    QVERIFY(doc.settings.firstRunDone);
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
    m_controller->setLanguage(QStringLiteral("de"));
    QTRY_VERIFY(!old);
    QCOMPARE(w->windowTitle(), QStringLiteral("Willkommen"));
    QCOMPARE(stack(w)->currentIndex(), stack(w)->count() - 1);
    QVERIFY(!box(w, "autostart")->isChecked());
    QVERIFY(!box(w, "suggestFences")->isChecked());
    // From the welcome page's own bar: still the welcome page, the new
    // language's coin marked.
    while (stack(w)->currentIndex() > 0)
        button(w, "back")->click();
    LanguageBar* bar = w->findChild<LanguageBar*>();
    for (LanguageButton* b : bar->languageButtons()) {
        if (b->language().code == QLatin1String("es"))
            b->click();
    }
    QTRY_COMPARE(w->windowTitle(), QStringLiteral("Bienvenida"));
    QCOMPARE(stack(w)->currentIndex(), 0);
    QCOMPARE(w->findChild<LanguageBar*>()->currentCode(), QStringLiteral("es"));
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
    if (!qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestFirstRunWizard tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_firstrunwizard.moc"
