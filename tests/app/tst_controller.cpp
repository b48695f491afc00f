// The controller on two named offscreen screens, A (1280 x 720, primary) and
// B (1000 x 600 to its right), with the real store in a temporary home: the
// order of start-up and shutdown, commit and settings changes, screen
// arrangements, placement, reconciliation, the state file and the clipboard.
#include "app/controller.h"

#include "app/i18n.h"
#include "core/configfile.h"
#include "core/paths.h"
#include "core/snapshots.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "desktop/iteminfo.h"
#include "dialogs/firstrunwizard.h"
#include "help/helpwindow.h"
#include "shell/autostart.h"
#include "platform/inifile.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/namedscreens.h"
#include "tests/common/screenchanges.h"
#include "tests/common/nodefiles.h"
#include "tests/common/testmain.h"
#include "tests/common/watchdogs.h"
#include "platform/base/wintree.h"
#include "platform/testing/desktopshell.h"
#include "shell/shellbackend.h"
#include "views/desktopsurface.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QThreadPool>

#include <utime.h>

using namespace qv;
using qvtest::Journal;
using qvtest::RecordingBackend;
using qvtest::RecordingDesktop;

namespace {

QString stateFile()
{
    return paths::configFile(QStringLiteral("state.ini"));
}

Fence* addFenceAt(Document& doc, const QString& title, const QString& screen, const QRect& rect,
                  const QString& signature)
{
    Fence* f = doc.addFence(title);
    doc.layouts[signature].fences.insert(f->id, FenceGeometry{screen, rect});
    return f;
}

const QString kTwoScreens = QStringLiteral("A:1280x720|B:1000x600");

}  // namespace

class TestController : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase() { QVERIFY(qvtest::endOwnWatchdogs()); }

    void startRunsInOrder();
    void opaqueSurfacesFollowCompositor();
    void productionChoices_data();
    void productionChoices();
    void nativeIconsFoundHidden_data();
    void nativeIconsFoundHidden();
    void nativePollOnlyOnItsDesktops_data();
    void nativePollOnlyOnItsDesktops();
    void destructionOrder();
    void commitAndItsExceptions();
    void unchangedSettingsDoNothing();
    void eachSettingReacts_data();
    void eachSettingReacts();
    void tintTimerFollowsTheLooks_data();
    void tintTimerFollowsTheLooks();
    void pagesAreClamped();
    void arrangementCarriesLayoutOver_data();
    void arrangementCarriesLayoutOver();
    void screensComeAndGo();
    void rehideAfterNewScreen_data();
    void rehideAfterNewScreen();
    void placementWaitsForPrimarySurface();
    void placesFencesAndIcons();
    void freeCellMatchesFullScan();
    void reconcile_data();
    void reconcile();
    void desktopReadInTheBackground();
    void listingBatchesTogether();
    void unchangedListingWaitsForFirstFrame();
    void loadAtStartStamps();
    void stateFileThatIsNoFile_data();
    void stateFileThatIsNoFile();
    void clipboardCutMarks_data();
    void clipboardCutMarks();
    void cutSetFollowsClipboard();
    void helpFromTrayFollowsLanguage();

private:
    std::unique_ptr<Controller> make(const QString& nativeId = QStringLiteral("windows"));

    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    Journal m_journal;
    RecordingDesktop* m_desktop = nullptr;  // owned by the controller
    RecordingBackend* m_backend = nullptr;
};

void TestController::init()
{
    qvtest::clearDesktop();
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
    QFile::remove(Store::defaultPath());
    QFile::remove(stateFile());
    m_store = std::make_unique<Store>(Store::defaultPath());
    Settings& s = m_store->doc().settings;
    s.firstRunDone = true;
    s.autostart = false;
    s.autoSnapshots = false;
    s.hideNativeWhileRunning = false;
    m_i18n = std::make_unique<I18n>();
    m_journal = std::make_shared<QStringList>();
}

void TestController::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_i18n.reset();
    m_store.reset();
    qvtest::clearDesktop();
    QDir(paths::dataDir()).removeRecursively();
}

std::unique_ptr<Controller> TestController::make(const QString& nativeId)
{
    auto backend = std::make_unique<RecordingBackend>(m_journal);
    auto desktop = std::make_unique<RecordingDesktop>(m_journal, nativeId);
    m_backend = backend.get();
    m_desktop = desktop.get();
    return std::make_unique<Controller>(m_store.get(), std::move(backend), std::move(desktop), m_i18n.get());
}

void TestController::startRunsInOrder()
{
    Settings& s = m_store->doc().settings;
    s.hideNativeWhileRunning = true;
    s.autoSnapshots = true;
    s.firstRunDone = false;
    s.look.tint = TintMode::Auto;  // so the tint asks for the wallpapers
    // The welcome wizard appears 400 ms after start, without parent.
    const auto wizard = [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* wizard = qobject_cast<FirstRunWizard*>(w); wizard && wizard->isVisible())
                return wizard;
        }
        return static_cast<FirstRunWizard*>(nullptr);
    };
    auto c = make();
    QVERIFY(m_journal->isEmpty());  // the constructor changes nothing outside
    QVERIFY(!c->findChild<QSystemTrayIcon*>());

    qvtest::listDesktopNow(*c);
    QElapsedTimer clock;
    clock.start();
    c->start();
    // What the first frame shows comes first; the rest waits for it.
    const QStringList beforeFrame = {
        QStringLiteral("hide"),
        QStringLiteral("prepare A"), QStringLiteral("afterShow A"),
        QStringLiteral("prepare B"), QStringLiteral("afterShow B"),
        QStringLiteral("widgets"),
    };
    QCOMPARE(*m_journal, beforeFrame);
    QVERIFY(ControllerProbe::hidNativeIcons(*c));
    QCOMPARE(ControllerProbe::signature(*c), kTwoScreens);
    QCOMPARE(m_store->doc().lastSignature, kTwoScreens);
    QVERIFY(c->surfaceFor(QStringLiteral("A")) && c->surfaceFor(QStringLiteral("B")));
    QVERIFY(!c->findChild<QSystemTrayIcon*>());
    QVERIFY(!ControllerProbe::timer(*c, "snapshot").isActive());
    QCOMPARE(Snapshots(Snapshots::defaultDir()).list().size(), 0);
    QVERIFY(!wizard());

    // Each surface's first paint goes to the journal as it comes.
    qvtest::FirstPaints paints(c->surfaces(), m_journal);
    QSignalSpy finished(c.get(), &Controller::startFinished);
    // No notification-area host here: said once, and start-up goes on.
    QTest::ignoreMessage(QtInfoMsg, "no hay área de notificación; el programa sigue sin ícono en ella");
    QVERIFY(finished.wait(qvtest::scaled(5000)));
    const QStringList expected = beforeFrame
        + QStringList{QStringLiteral("first paint"), QStringLiteral("first paint"), QStringLiteral("wallpapers")};
    QCOMPARE(*m_journal, expected);
    QVERIFY(c->findChild<QSystemTrayIcon*>());
    QVERIFY(ControllerProbe::timer(*c, "snapshot").isActive());
    ControllerProbe::waitForDailySnapshot(*c);
    QCOMPARE(Snapshots(Snapshots::defaultDir()).list().size(), 1);  // the daily one
    QCOMPARE(finished.size(), 1);
    // The loose desktop items got cells on the primary screen.
    QCOMPARE(c->looseItemsOn(QStringLiteral("A")), c->desktopSource()->items().keys());
    QVERIFY(ControllerProbe::timer(*c, "tint").isActive());
    QTRY_VERIFY(wizard());
    // Seen no sooner than it came: however late a busy machine looks, never
    // before its time (a coarse timer may come 5 % early).
    QVERIFY2(clock.elapsed() >= 380, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(wizard()->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!wizard()->parentWidget());
    wizard()->close();
    QVERIFY(m_store->doc().settings.firstRunDone);
}

// Without a compositor the surfaces are opaque windows; once one runs they
// are made anew with alpha, fences and all, and opaque again when it stops
// (a window with alpha and no compositor shows its clear pixels black).
void TestController::opaqueSurfacesFollowCompositor()
{
    Document& d = m_store->doc();
    Fence* f = addFenceAt(d, QStringLiteral("F"), QStringLiteral("A"), QRect(100, 100, 300, 200), kTwoScreens);
    const QString id = f->id;
    auto c = make();
    m_backend->translucent = false;
    qvtest::startListed(*c);
    QPointer<DesktopSurface> before = c->surfaceFor(QStringLiteral("A"));
    QVERIFY(before && !before->isTranslucent());
    QVERIFY(ControllerProbe::timer(*c, "compositor").isActive());
    ControllerProbe::checkCompositor(*c);  // still none
    QCOMPARE(c->surfaceFor(QStringLiteral("A")), before.data());

    m_backend->translucent = true;
    ControllerProbe::checkCompositor(*c);
    DesktopSurface* after = c->surfaceFor(QStringLiteral("A"));
    QVERIFY(after && after != before && after->isTranslucent() && after->isVisible());
    QVERIFY(c->surfaceFor(QStringLiteral("B"))->isTranslucent());
    QVERIFY(after->fenceWidgetTable().value(id));
    QVERIFY(ControllerProbe::timer(*c, "compositor").isActive());
    QTRY_VERIFY(!before);
    ControllerProbe::checkCompositor(*c);  // still running
    QCOMPARE(c->surfaceFor(QStringLiteral("A")), after);

    QPointer<DesktopSurface> translucent = after;
    m_backend->translucent = false;
    ControllerProbe::checkCompositor(*c);
    DesktopSurface* opaque = c->surfaceFor(QStringLiteral("A"));
    QVERIFY(opaque && opaque != after && !opaque->isTranslucent() && opaque->isVisible());
    QVERIFY(!c->surfaceFor(QStringLiteral("B"))->isTranslucent());
    QVERIFY(opaque->fenceWidgetTable().value(id));
    QVERIFY(ControllerProbe::timer(*c, "compositor").isActive());
    QTRY_VERIFY(!translucent);
}

// The choices the program makes itself: the plain-window backend when the
// environment asks for it, else the desktop layer; and the Windows
// desktop's icon list, hidden at start and shown again when the application
// is about to quit, but only where the surfaces are the desktop: beside a
// plain window the desktop keeps its icons, and gets back those an earlier
// run left hidden.
void TestController::productionChoices_data()
{
    QTest::addColumn<QByteArray>("backend");  // QUORVANE_BACKEND
    QTest::addColumn<bool>("leftHidden");     // by an earlier run, with its record
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hides");
    QTest::newRow("desktop layer") << QByteArray() << false << "windows" << true;
    QTest::newRow("desktop layer, left hidden") << QByteArray() << true << "windows" << true;
    QTest::newRow("plain window") << QByteArray("window") << false << "window" << false;
    QTest::newRow("plain window, left hidden") << QByteArray("window") << true << "window" << false;
}

void TestController::productionChoices()
{
    using namespace qv::platform;
    QFETCH(QByteArray, backend);
    QFETCH(bool, leftHidden);
    QFETCH(QString, name);
    QFETCH(bool, hides);
    if (backend.isEmpty())
        qunsetenv("QUORVANE_BACKEND");
    else
        qputenv("QUORVANE_BACKEND", backend);
    const auto unset = qScopeGuard([] { qunsetenv("QUORVANE_BACKEND"); });
    QString error;
    std::unique_ptr<ShellBackend> shellBackend = ShellBackend::create(&error);
    QCOMPARE(shellBackend->name(), name);
    const testing::ShellWindows shell =
        testing::startDesktopShell(testing::DesktopShape::ViewUnderDesktop, Rect{0, 0, 2280, 720});
    const auto end = qScopeGuard([] { testing::endDesktopShell(); });
    Settings& s = m_store->doc().settings;
    s.hideNativeWhileRunning = true;
    if (leftHidden) {
        QVERIFY(setWindowVisible(shell.list, false));
        s.nativeIconsBackup = QJsonObject{{QStringLiteral("windowsIcons"), QStringLiteral("shown")}};
    }
    {
        Controller c(m_store.get(), std::move(shellBackend), m_i18n.get());
        qvtest::startListed(c);
        QCOMPARE(ControllerProbe::hidNativeIcons(c), hides);
        QCOMPARE(isWindowVisible(shell.list), !hides);
        QCOMPARE(m_store->doc().settings.nativeIconsBackup.isEmpty(), !hides);
        QVERIFY(ControllerProbe::timer(c, "poll").isActive());
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
        QVERIFY(isWindowVisible(shell.list));
        QVERIFY(!ControllerProbe::hidNativeIcons(c));
        QVERIFY(m_store->doc().settings.nativeIconsBackup.isEmpty());
        if (hides)
            QVERIFY(!m_store->savePending());  // saved at once
    }
}

// Icons found hidden at start: with a record (an earlier run ended without
// showing them) this run takes them over, ready to give them back should it
// end early too, and shows them at its end; without one they are the user's.
void TestController::nativeIconsFoundHidden_data()
{
    QTest::addColumn<bool>("record");
    QTest::addColumn<QStringList>("atStart");
    QTest::addColumn<QStringList>("atQuit");
    QTest::newRow("left by an earlier run") << true << QStringList{QStringLiteral("take over")}
                                            << QStringList{QStringLiteral("restore")};
    QTest::newRow("hidden by the user") << false << QStringList{} << QStringList{};
}

void TestController::nativeIconsFoundHidden()
{
    QFETCH(bool, record);
    QFETCH(QStringList, atStart);
    QFETCH(QStringList, atQuit);
    Settings& s = m_store->doc().settings;
    s.hideNativeWhileRunning = true;
    const QJsonObject backup{{QStringLiteral("shown"), true}};
    if (record)
        s.nativeIconsBackup = backup;
    auto c = make();
    *m_desktop->iconState = NativeDesktop::Hidden;
    qvtest::startListed(*c);
    const auto icons = [this] {
        QStringList events;
        for (const QString& e : std::as_const(*m_journal)) {
            if (e == QLatin1String("take over") || e == QLatin1String("restore") || e == QLatin1String("hide"))
                events << e;
        }
        return events;
    };
    QCOMPARE(icons(), atStart);
    QCOMPARE(ControllerProbe::hidNativeIcons(*c), record);
    if (record)
        QCOMPARE(*m_desktop->takenOver, backup);
    m_journal->clear();
    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    QCOMPARE(icons(), atQuit);
    QVERIFY(m_store->doc().settings.nativeIconsBackup.isEmpty());
}

void TestController::nativePollOnlyOnItsDesktops_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("polls");
    QTest::newRow("windows") << QStringLiteral("windows") << true;
    QTest::newRow("plasma") << QStringLiteral("plasma") << true;
    QTest::newRow("another desktop") << QStringLiteral("gnome") << false;
}

void TestController::nativePollOnlyOnItsDesktops()
{
    QFETCH(QString, id);
    QFETCH(bool, polls);
    auto c = make(id);
    qvtest::startListed(*c);
    QCOMPARE(ControllerProbe::timer(*c, "poll").isActive(), polls);
    if (!polls)
        return;
    // An unchanged poll emits nothing; a new widget over icons moves them.
    QSignalSpy widgets(c.get(), &Controller::nativeWidgetsChanged);
    QSignalSpy layout(c.get(), &Controller::layoutChanged);
    c->refreshNativeWidgets();
    QCOMPARE(widgets.size(), 0);
    const QPoint first = *c->cellOf(QStringLiteral("a.txt"));
    DesktopSurface* a = c->surfaceFor(QStringLiteral("A"));
    *m_desktop->widgets = {a->cellRect(first)};
    c->refreshNativeWidgets();
    QCOMPARE(widgets.size(), 1);
    QCOMPARE(layout.size(), 1);
    QVERIFY(*c->cellOf(QStringLiteral("a.txt")) != first);
}

void TestController::destructionOrder()
{
    Fence* portal = m_store->doc().addFence(QStringLiteral("Portal"));
    portal->portalPath = qvtest::desktopDir();
    const QString portalId = portal->id;
    auto c = make();
    qvtest::startListed(*c);
    DesktopFolder* source = c->sourceFor(portalId);
    QVERIFY(source != c->desktopSource());
    const QList<QObject*> watched = {c->surfaceFor(QStringLiteral("A")), c->surfaceFor(QStringLiteral("B")), source,
                                     ControllerProbe::trayMenu(*c), c->desktopSource(),
                                     c->findChild<QSystemTrayIcon*>()};
    const QStringList names = {QStringLiteral("surface A"), QStringLiteral("surface B"), QStringLiteral("portal source"),
                               QStringLiteral("tray menu"), QStringLiteral("desktop folder"),
                               QStringLiteral("tray icon")};
    for (int i = 0; i < watched.size(); ++i) {
        QVERIFY(watched.at(i));
        connect(watched.at(i), &QObject::destroyed, this, [this, name = names.at(i)] { *m_journal << name; });
    }
    m_journal->clear();
    c.reset();
    // Surfaces first and at once (their order is the table's), then the
    // sources, the menu, the members, the desktop folder, the native
    // desktop, the backend; the tray icon goes with the QObject children.
    QStringList got = *m_journal;
    QCOMPARE(got.size(), 8);
    QStringList surfaces = got.mid(0, 2);
    surfaces.sort();
    QCOMPARE(surfaces, QStringList({QStringLiteral("surface A"), QStringLiteral("surface B")}));
    QCOMPARE(got.mid(2), QStringList({QStringLiteral("portal source"), QStringLiteral("tray menu"),
                                      QStringLiteral("desktop folder"), QStringLiteral("native desktop deleted"),
                                      QStringLiteral("backend deleted"), QStringLiteral("tray icon")}));
}

void TestController::commitAndItsExceptions()
{
    auto c = make();
    qvtest::startListed(*c);
    QTRY_VERIFY(!m_store->savePending());
    QSignalSpy layout(c.get(), &Controller::layoutChanged);
    QSignalSpy items(c.get(), &Controller::itemsChanged);

    c->commit(true);
    QCOMPARE(layout.size(), 1);
    QVERIFY(m_store->savePending());
    QTRY_VERIFY(!m_store->savePending());

    // Rules only save.
    c->setRules({Rule{Rule::Everything, QString(), QStringLiteral("x"), true}}, false);
    QVERIFY(m_store->savePending());
    QCOMPARE(layout.size(), 1);
    QCOMPARE(items.size(), 0);
    QTRY_VERIFY(!m_store->savePending());

    // Quick-hide exclusions save and tell the views about the items.
    c->setHideExcluded({QStringLiteral("a.txt")}, true);
    QVERIFY(m_store->savePending());
    QCOMPARE(layout.size(), 1);
    QCOMPARE(items.size(), 1);
    QVERIFY(m_store->doc().hideExcluded.contains(QStringLiteral("a.txt")));
}

void TestController::unchangedSettingsDoNothing()
{
    auto c = make();
    qvtest::startListed(*c);
    QTRY_VERIFY(!m_store->savePending());
    QSignalSpy settings(c.get(), &Controller::settingsChanged);
    QSignalSpy layout(c.get(), &Controller::layoutChanged);
    const Settings same = m_store->doc().settings;
    c->changeSettings([same](Settings& s) { s = same; });
    QCOMPARE(settings.size(), 0);
    QCOMPARE(layout.size(), 0);
    QVERIFY(!m_store->savePending());
}

// One member changed at a time; each row checks the reaction of its member
// and that the common ones (settingsChanged, the commit) follow.
void TestController::eachSettingReacts_data()
{
    QTest::addColumn<QString>("member");
    for (const char* m : {"iconSize", "labels", "tint", "autoHideMinutes", "peekShortcut", "hideNative on",
                          "hideNative off", "autostart", "darkenTitle"})
        QTest::newRow(m) << QString::fromLatin1(m);
}

void TestController::eachSettingReacts()
{
    QFETCH(QString, member);
    Settings& s = m_store->doc().settings;
    s.hideNativeWhileRunning = member == QLatin1String("hideNative off");
    auto c = make();
    qvtest::startListed(*c);
    m_journal->clear();
    const CellMetrics before = c->desktopMetrics();
    QSignalSpy settings(c.get(), &Controller::settingsChanged);
    QSignalSpy layout(c.get(), &Controller::layoutChanged);
    QSignalSpy trigger(c.get(), &Controller::portalPeekTriggerChanged);
    QTimer* idleTimer = ControllerProbe::idleWatcher(*c)->findChild<QTimer*>();
    QVERIFY(idleTimer && !idleTimer->isActive());

    std::function<void(Settings&)> edit;
    if (member == QLatin1String("iconSize"))
        edit = [](Settings& s) { s.iconSize = 96; };
    else if (member == QLatin1String("labels"))
        edit = [](Settings& s) { s.look.labels = LabelMode::Hidden; };
    else if (member == QLatin1String("tint"))
        edit = [](Settings& s) { s.look.tint = TintMode::Auto; };
    else if (member == QLatin1String("autoHideMinutes"))
        edit = [](Settings& s) { s.autoHideMinutes = 5; };
    else if (member == QLatin1String("peekShortcut"))
        edit = [](Settings& s) { s.peekShortcut = QStringLiteral("Ctrl+Alt+F9"); };
    else if (member == QLatin1String("hideNative on"))
        edit = [](Settings& s) { s.hideNativeWhileRunning = true; };
    else if (member == QLatin1String("hideNative off"))
        edit = [](Settings& s) { s.hideNativeWhileRunning = false; };
    else if (member == QLatin1String("autostart"))
        edit = [](Settings& s) { s.autostart = true; };
    else
        edit = [](Settings& s) { s.darkenTitle = !s.darkenTitle; };
    c->changeSettings(edit);

    QCOMPARE(settings.size(), 1);
    QCOMPARE(layout.size(), 1);
    QVERIFY(m_store->savePending() || member.startsWith(QLatin1String("hideNative")));
    const bool metricsChanged = member == QLatin1String("iconSize") || member == QLatin1String("labels");
    QCOMPARE(c->desktopMetrics().cellHeight != before.cellHeight, metricsChanged);
    QCOMPARE(ControllerProbe::timer(*c, "tint").isActive(), member == QLatin1String("tint"));
    QCOMPARE(idleTimer->isActive(), member == QLatin1String("autoHideMinutes"));
    QCOMPARE(trigger.size(), member == QLatin1String("peekShortcut") ? 1 : 0);
    QCOMPARE(m_journal->contains(QStringLiteral("hide")), member == QLatin1String("hideNative on"));
    QCOMPARE(m_journal->contains(QStringLiteral("restore")), member == QLatin1String("hideNative off"));
    QCOMPARE(autostart::isEnabled(), member == QLatin1String("autostart"));
    if (member == QLatin1String("autostart"))
        QVERIFY(autostart::setEnabled(false));
}

// The 5-minute wallpaper check runs while the general look or any fence's
// own look follows the wallpaper, and stops once none does.
void TestController::tintTimerFollowsTheLooks_data()
{
    QTest::addColumn<int>("general");
    QTest::addColumn<int>("fence");  // -1: the fence sets no tint of its own
    QTest::addColumn<bool>("runs");
    QTest::newRow("general follows") << int(TintMode::Auto) << -1 << true;
    QTest::newRow("only a fence follows") << int(TintMode::Color) << int(TintMode::Auto) << true;
    QTest::newRow("colours everywhere") << int(TintMode::Color) << int(TintMode::Color) << false;
    QTest::newRow("no tint") << int(TintMode::Off) << -1 << false;
}

void TestController::tintTimerFollowsTheLooks()
{
    QFETCH(int, general);
    QFETCH(int, fence);
    QFETCH(bool, runs);
    Document& d = m_store->doc();
    d.settings.look.tint = TintMode::Auto;
    const QString id = d.addFence(QStringLiteral("F"))->id;
    auto c = make();
    qvtest::startListed(*c);
    const QTimer& timer = ControllerProbe::timer(*c, "tint");
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), 300000);
    d.settings.look.tint = TintMode(general);
    if (fence >= 0)
        d.fence(id)->look.tint = TintMode(fence);
    c->refreshWallpaperTint();
    QCOMPARE(timer.isActive(), runs);
}

void TestController::pagesAreClamped()
{
    Document& d = m_store->doc();
    d.settings.pagesEnabled = true;
    d.settings.pageCount = 4;
    const QString three = d.addFence(QStringLiteral("3"))->id;
    d.fence(three)->page = 3;
    const QString all = d.addFence(QStringLiteral("todas"))->id;
    d.fence(all)->page = -1;
    auto c = make();
    qvtest::startListed(*c);
    c->setPage(3);
    QCOMPARE(c->currentPage(), 3);

    c->changeSettings([](Settings& s) { s.pageCount = 6; });
    QCOMPARE(d.fence(three)->page, 3);
    c->changeSettings([](Settings& s) { s.pageCount = 2; });
    QCOMPARE(d.fence(three)->page, 1);
    QCOMPARE(d.fence(all)->page, -1);
    QCOMPARE(c->currentPage(), 1);

    c->changeSettings([](Settings& s) {
        s.pageCount = 3;
        s.pagesEnabled = false;
    });
    QCOMPARE(d.fence(three)->page, 1);
    QCOMPARE(c->currentPage(), 0);
    QCOMPARE(c->pageCount(), 1);

    // With pages off, any later change clamps the pages again.
    d.fence(three)->page = 5;
    c->changeSettings([](Settings& s) { s.darkenTitle = !s.darkenTitle; });
    QCOMPARE(d.fence(three)->page, 2);
    QCOMPARE(d.fence(all)->page, -1);
}

void TestController::arrangementCarriesLayoutOver_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("isLast");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QRect>("rect");
    // The same sizes under other names: the layout is renamed as it is.
    QTest::newRow("same sizes, other names") << QStringLiteral("X:1280x720|Y:1000x600") << false
                                             << QStringLiteral("A") << QRect(100, 100, 320, 220);
    // The last arrangement, screens paired by name, rectangles scaled.
    QTest::newRow("paired by name") << QStringLiteral("A:2560x1440|B:1000x600") << true << QStringLiteral("A")
                                    << QRect(50, 50, 160, 110);
    // No name in common: paired by position.
    QTest::newRow("paired by position") << QStringLiteral("P:2560x1440|Q:2000x1200") << true
                                        << QStringLiteral("A") << QRect(50, 50, 160, 110);
}

void TestController::arrangementCarriesLayoutOver()
{
    QFETCH(QString, stored);
    QFETCH(bool, isLast);
    QFETCH(QString, screen);
    QFETCH(QRect, rect);
    Document& d = m_store->doc();
    const QString first = stored.section(QLatin1Char(':'), 0, 0);
    Fence* f = addFenceAt(d, QStringLiteral("F"), first, QRect(100, 100, 320, 220), stored);
    const QString id = f->id;
    if (isLast)
        d.lastSignature = stored;
    auto c = make();
    qvtest::startListed(*c);
    QCOMPARE(ControllerProbe::signature(*c), kTwoScreens);
    QVERIFY(d.layouts.contains(kTwoScreens));
    const std::optional<FenceGeometry> g = c->fenceGeometry(id);
    QVERIFY(g);
    QCOMPARE(g->screen, screen);
    QCOMPARE(g->rect, rect);
    QCOMPARE(d.layouts.value(stored).fences.value(id).rect, QRect(100, 100, 320, 220));  // kept as it was
}

void TestController::screensComeAndGo()
{
    auto c = make();
    qvtest::startListed(*c);
    QScreen* added = qvtest::addScreen(QStringLiteral("C"), QRect(2280, 0, 800, 600));
    QVERIFY(added);
    const QString three = QStringLiteral("A:1280x720|B:1000x600|C:800x600");
    QCOMPARE(ControllerProbe::signature(*c), three);
    QPointer<DesktopSurface> onC = c->surfaceFor(QStringLiteral("C"));
    QVERIFY(onC);

    // A fence and an icon on the new screen.
    Document& d = m_store->doc();
    Fence* f = addFenceAt(d, QStringLiteral("C"), QStringLiteral("C"), QRect(20, 20, 300, 200), three);
    const QString id = f->id;
    c->moveToLoose({QStringLiteral("c.txt")}, QStringLiteral("C"), {QPoint(0, 0)});
    QCOMPARE(c->looseItemsOn(QStringLiteral("C")), QStringList{QStringLiteral("c.txt")});

    qvtest::resizeScreen(added, QRect(2280, 0, 1024, 768));
    const QString resized = QStringLiteral("A:1280x720|B:1000x600|C:1024x768");
    QCOMPARE(ControllerProbe::signature(*c), resized);

    qvtest::removeScreen(added);
    QCOMPARE(ControllerProbe::signature(*c), kTwoScreens);
    QVERIFY(!c->surfaceFor(QStringLiteral("C")));
    QTRY_VERIFY(!onC);
    // What was on the screen that went is placed again on the primary one.
    QCOMPARE(c->fenceGeometry(id)->screen, QStringLiteral("A"));
    QCOMPARE(d.layouts.value(kTwoScreens).fences.value(id).screen, QStringLiteral("A"));
    QCOMPARE(d.layouts.value(kTwoScreens).icons.value(QStringLiteral("c.txt")).screen, QStringLiteral("A"));
    QVERIFY(c->looseItemsOn(QStringLiteral("A")).contains(QStringLiteral("c.txt")));
}

void TestController::rehideAfterNewScreen_data()
{
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("hiddenByRun");
    QTest::addColumn<bool>("rehidden");
    QTest::newRow("hidden by this run") << true << true << true;
    QTest::newRow("found hidden by someone else") << true << false << false;
    QTest::newRow("setting off") << false << false << false;
}

void TestController::rehideAfterNewScreen()
{
    QFETCH(bool, setting);
    QFETCH(bool, hiddenByRun);
    QFETCH(bool, rehidden);
    Settings& s = m_store->doc().settings;
    s.hideNativeWhileRunning = setting;
    // A backup exists in every row: the earlier fault re-hid on its own.
    s.nativeIconsBackup = QJsonObject{{QStringLiteral("shown"), true}};
    auto c = make();
    // Not hidden by this run: the desktop's windows were not found at start.
    *m_desktop->iconState = hiddenByRun ? NativeDesktop::Shown : NativeDesktop::Undetermined;
    qvtest::startListed(*c);
    QCOMPARE(ControllerProbe::hidNativeIcons(*c), hiddenByRun);

    // The new screen makes the desktop show its icons again.
    *m_desktop->iconState = NativeDesktop::Shown;
    m_journal->clear();
    QScreen* added = qvtest::addScreen(QStringLiteral("D"), QRect(2280, 0, 640, 480));
    // Hidden again once the screen has settled (1.5 s), or still not when
    // that time is long past.
    if (rehidden)
        QTRY_COMPARE(m_journal->count(QStringLiteral("hide")), 1);
    else
        QTest::qWait(qvtest::scaled(1800));
    QCOMPARE(m_journal->count(QStringLiteral("hide")), rehidden ? 1 : 0);
    qvtest::removeScreen(added);
}

void TestController::placementWaitsForPrimarySurface()
{
    auto c = make();
    m_backend->fixedSize = QSize(40, 40);  // too small for one cell
    qvtest::startListed(*c);
    QVERIFY(!c->surfaceFor(QStringLiteral("A"))->hasValidSize());
    Document& d = m_store->doc();
    QVERIFY(d.layouts.value(kTwoScreens).icons.isEmpty());

    QSignalSpy layout(c.get(), &Controller::layoutChanged);
    DesktopSurface* b = c->surfaceFor(QStringLiteral("B"));
    b->resize(1000, 600);  // not the primary surface: still nothing
    QVERIFY(d.layouts.value(kTwoScreens).icons.isEmpty());

    DesktopSurface* a = c->surfaceFor(QStringLiteral("A"));
    a->resize(1280, 720);
    QVERIFY(layout.size() >= 1);
    // In name order, column by column.
    const QStringList names = c->desktopSource()->items().keys();
    QCOMPARE(d.layouts.value(kTwoScreens).icons.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(c->cellOf(names.at(i)), std::optional<QPoint>(QPoint(0, i)));
}

void TestController::placesFencesAndIcons()
{
    auto c = make();
    qvtest::startListed(*c);
    Document& d = m_store->doc();
    DesktopSurface* a = c->surfaceFor(QStringLiteral("A"));

    // A new fence takes the first free 320 x 220 spot, 10 px from others.
    Fence* first = d.addFence(QStringLiteral("1"));
    const QString firstId = first->id;
    Fence* second = d.addFence(QStringLiteral("2"));
    const QString secondId = second->id;
    c->commit(true);
    QCOMPARE(c->fenceGeometry(firstId)->rect, QRect(10, 10, 320, 220));
    const QRect r2 = c->fenceGeometry(secondId)->rect;
    QCOMPARE(r2.size(), QSize(320, 220));
    QVERIFY(!r2.adjusted(-10, -10, 10, 10).intersects(QRect(10, 10, 320, 220)));

    // A tab never gets a geometry.
    QVERIFY(d.stackFence(secondId, firstId));
    c->commit(true);
    QVERIFY(!d.layouts.value(kTwoScreens).fences.contains(secondId));

    // Two icons in one cell: the first in name order keeps it.
    Layout& lay = d.layouts[kTwoScreens];
    const QPoint far(10, 5);
    lay.icons.insert(QStringLiteral("a.txt"), IconCell{QStringLiteral("A"), far.x(), far.y()});
    lay.icons.insert(QStringLiteral("b.txt"), IconCell{QStringLiteral("A"), far.x(), far.y()});
    c->commit(true);
    QCOMPARE(*c->cellOf(QStringLiteral("a.txt")), far);
    const QPoint moved = *c->cellOf(QStringLiteral("b.txt"));
    QCOMPARE((moved - far).manhattanLength(), 1);

    // An icon under a fence moves to a free cell near it.
    const QPoint under = a->cellAt(QPoint(50, 50));
    lay.icons.insert(QStringLiteral("c.txt"), IconCell{QStringLiteral("A"), under.x(), under.y()});
    c->commit(true);
    const QPoint out = *c->cellOf(QStringLiteral("c.txt"));
    QVERIFY(!a->cellRect(out).adjusted(4, 4, -4, -4).intersects(QRect(10, 10, 320, 220)));

    // Two icons dropped on one cell: the second goes next to the first.
    c->moveToLoose({QStringLiteral("a.txt"), QStringLiteral("b.txt")}, QStringLiteral("B"),
                   {QPoint(2, 2), QPoint(2, 2)});
    QCOMPARE(*c->cellOf(QStringLiteral("a.txt")), QPoint(2, 2));
    QCOMPARE((*c->cellOf(QStringLiteral("b.txt")) - QPoint(2, 2)).manhattanLength(), 1);
    QCOMPARE(c->looseItemsOn(QStringLiteral("B")), QStringList({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
}

// The index a placing run builds answers as testing every fence and every
// icon for each cell does.
void TestController::freeCellMatchesFullScan()
{
    QStringList names;
    for (int i = 0; i < 60; ++i)
        names << QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0'));
    QVERIFY(qvtest::putOnDesktop(names));
    Document& d = m_store->doc();
    addFenceAt(d, QStringLiteral("x"), QStringLiteral("B"), QRect(95, 37, 300, 210), kTwoScreens);
    addFenceAt(d, QStringLiteral("y"), QStringLiteral("B"), QRect(600, 300, 200, 150), kTwoScreens);
    auto c = make();
    qvtest::startListed(*c);
    c->moveToLoose(names.mid(0, 40), QStringLiteral("B"), {});
    DesktopSurface* b = c->surfaceFor(QStringLiteral("B"));
    const QSize grid = b->gridSize();
    const QList<QRect> fences = b->fenceRects(QString());
    const QSet<QString> ignore = {names.at(3), names.at(7)};
    const QSet<QPoint> taken = {QPoint(grid.width() - 1, 0)};

    auto blockedByHand = [&](const QPoint& cell) {
        if (cell.x() < 0 || cell.y() < 0 || cell.x() >= grid.width() || cell.y() >= grid.height()
            || taken.contains(cell))
            return true;
        const QRect r = b->cellRect(cell).adjusted(4, 4, -4, -4);
        for (const QRect& f : fences) {
            if (r.intersects(f))
                return true;
        }
        for (const QString& n : names) {
            const IconCell ic = d.layouts.value(kTwoScreens).icons.value(n);
            if (!ignore.contains(n) && ic.screen == QLatin1String("B") && QPoint(ic.col, ic.row) == cell
                && d.fenceOf(n).isEmpty() && d.layouts.value(kTwoScreens).icons.contains(n))
                return true;
        }
        return false;
    };
    for (int col = -1; col <= grid.width(); ++col) {
        for (int row = -1; row <= grid.height(); ++row) {
            const QPoint cell(col, row);
            QCOMPARE(c->cellBlocked(QStringLiteral("B"), cell, taken, ignore), blockedByHand(cell));
            // The nearest free cell, scanning column by column.
            QPoint best = cell;
            long bestD = -1;
            if (blockedByHand(cell)) {
                for (int x = 0; x < grid.width(); ++x) {
                    for (int y = 0; y < grid.height(); ++y) {
                        const long dd = long(x - col) * (x - col) + long(y - row) * (y - row);
                        if (!blockedByHand(QPoint(x, y)) && (bestD < 0 || dd < bestD)) {
                            bestD = dd;
                            best = QPoint(x, y);
                        }
                    }
                }
            }
            QCOMPARE(c->freeCell(QStringLiteral("B"), cell, taken, ignore), best);
        }
    }
}

void TestController::reconcile_data()
{
    QTest::addColumn<bool>("readable");
    QTest::newRow("folder read") << true;
    QTest::newRow("folder gone") << false;
}

void TestController::reconcile()
{
    QFETCH(bool, readable);
    Document& d = m_store->doc();
    Fence* f = d.addFence(QStringLiteral("F"));
    f->entries = {FenceEntry{FenceEntry::File, QStringLiteral("gone.txt")},
                  FenceEntry{FenceEntry::Separator, QString()}, FenceEntry{FenceEntry::File, QStringLiteral("a.txt")}};
    const QString id = f->id;
    d.layouts[QStringLiteral("old:10x10")].icons.insert(QStringLiteral("gone.txt"), IconCell{});
    d.useCount.insert(QStringLiteral("gone.txt"), 3);
    d.hideExcluded.insert(QStringLiteral("gone.txt"));
    auto c = make();
    qvtest::listDesktopNow(*c);
    // The folder goes away for a moment (an unmounted drive, a sync tool).
    if (!readable)
        qvtest::clearDesktop();
    QVERIFY(!m_store->savePending());
    c->reconcile();
    QCOMPARE(m_store->savePending(), readable);
    QCOMPARE(d.fence(id)->entries.size(), readable ? 2 : 3);
    QCOMPARE(d.fence(id)->entries.first().kind, readable ? int(FenceEntry::Separator) : int(FenceEntry::File));
    QCOMPARE(d.layouts.value(QStringLiteral("old:10x10")).icons.contains(QStringLiteral("gone.txt")), !readable);
    QCOMPARE(d.useCount.contains(QStringLiteral("gone.txt")), !readable);
    QCOMPARE(d.hideExcluded.contains(QStringLiteral("gone.txt")), !readable);
}

// Started before the desktop folder is read: nothing waits for it, the
// fences keep entries whose files the listing has not reached yet, the
// files that were there get no rule and take their cells once the listing
// ends, and a file that comes later goes where the rules say.
void TestController::desktopReadInTheBackground()
{
    for (int i = 0; i < 400; ++i)
        QVERIFY(qvtest::putOnDesktop({QStringLiteral("viejo%1.txt").arg(i, 3, 10, QLatin1Char('0'))}));
    Document& d = m_store->doc();
    Fence* f = d.addFence(QStringLiteral("F"));
    f->entries = {FenceEntry{FenceEntry::File, QStringLiteral("viejo399.txt")}};
    const QString id = f->id;
    d.rules = {Rule{Rule::Extension, QStringLiteral("txt"), id, true}};
    d.rulesEnabled = true;

    auto c = make();
    // However fast the worker is, the surfaces are up before the listing
    // is taken in.
    bool surfaceBeforeListing = false;
    connect(c->desktopSource(), &DesktopFolder::listed, this,
            [&] { surfaceBeforeListing = c->surfaceFor(QStringLiteral("A")) != nullptr; });
    c->start();
    QVERIFY(c->surfaceFor(QStringLiteral("A")));
    QTRY_VERIFY(c->desktopSource()->isListed());
    QVERIFY(surfaceBeforeListing);
    QCOMPARE(d.fence(id)->entries.size(), 1);
    QCOMPARE(d.fence(id)->entries.first().name, QStringLiteral("viejo399.txt"));
    QVERIFY(c->cellOf(QStringLiteral("viejo000.txt")));
    QVERIFY(c->cellOf(QStringLiteral("a.txt")));

    QVERIFY(qvtest::putOnDesktop({QStringLiteral("nuevo.txt")}));
    QTRY_COMPARE(d.fenceOf(QStringLiteral("nuevo.txt")), id);
    QCOMPARE(d.fenceOf(QStringLiteral("viejo000.txt")), QString());
}

// Batches of the first listing that wait together are taken in together:
// the views hear of them once, and lay themselves out once.
void TestController::listingBatchesTogether()
{
    for (int i = 0; i < 400; ++i)
        QVERIFY(qvtest::putOnDesktop({QStringLiteral("lote%1.txt").arg(i, 3, 10, QLatin1Char('0'))}));
    auto c = make();
    QSignalSpy listed(c->desktopSource(), &DesktopFolder::listed);
    QSignalSpy added(c->desktopSource(), &DesktopFolder::itemsAdded);
    QSignalSpy changed(c.get(), &Controller::itemsChanged);
    // The worker hands over its first batch early, then the rest.
    auto* listing = qApp->findChild<QThreadPool*>(QStringLiteral("qv-listing"));
    QVERIFY(listing);
    QVERIFY(listing->waitForDone(qvtest::scaled(30000)));
    c->start();
    QCOMPARE(listed.size(), 1);
    QVERIFY(added.size() >= 2);
    QCOMPARE(changed.size(), 1);
    QVERIFY(c->cellOf(QStringLiteral("lote399.txt")));
}

// A listing that ends before the first frame and changes nothing (every
// file in its fence, every loose icon in its cell) leaves the views'
// layout until that frame is shown; the frame is not held up by it.
void TestController::unchangedListingWaitsForFirstFrame()
{
    for (int i = 0; i < 40; ++i)
        QVERIFY(qvtest::putOnDesktop({QStringLiteral("sin cambio%1.txt").arg(i, 2, 10, QLatin1Char('0'))}));
    Fence* f = m_store->doc().addFence(QStringLiteral("F"));
    for (int i = 0; i < 20; ++i)
        f->entries.append({FenceEntry::File, QStringLiteral("sin cambio%1.txt").arg(i, 2, 10, QLatin1Char('0'))});
    QTest::ignoreMessage(QtInfoMsg, "no hay área de notificación; el programa sigue sin ícono en ella");
    {
        // A run before gives every loose icon its cell.
        auto before = make();
        qvtest::startListed(*before);
    }
    const Document stored = m_store->doc();
    auto c = make();
    QSignalSpy layouts(c.get(), &Controller::layoutChanged);
    QSignalSpy finished(c.get(), &Controller::startFinished);
    auto* listing = qApp->findChild<QThreadPool*>(QStringLiteral("qv-listing"));
    QVERIFY(listing);
    QVERIFY(listing->waitForDone(qvtest::scaled(30000)));
    c->start();
    QVERIFY(c->desktopSource()->isListed());
    QCOMPARE(m_store->doc(), stored);
    const qsizetype beforeFrame = layouts.size();
    QVERIFY(finished.wait(qvtest::scaled(5000)));
    QCOMPARE(layouts.size(), beforeFrame + 1);
    QCOMPARE(c->looseItemsOn(QStringLiteral("A")).size(), c->desktopSource()->items().size() - 20);
}

void TestController::loadAtStartStamps()
{
    const QString file = QDir::homePath() + QStringLiteral("/despliegue.json");
    Document exported;
    exported.addFence(QStringLiteral("Desde el archivo"));
    QString error;
    QVERIFY2(configfile::write(exported, file, &error), qPrintable(error));
    auto titles = [this] {
        QStringList t;
        for (const Fence& f : m_store->doc().fences)
            t << f.title;
        return t;
    };
    auto startOnce = [&] {
        m_store->doc().settings.loadAtStartPath = file;
        auto c = make();
        qvtest::startListed(*c);
        return titles();
    };
    auto stamp = [] { return platform::iniValue(stateFile(), QStringLiteral("loadedStamp")); };

    QCOMPARE(startOnce(), QStringList{QStringLiteral("Desde el archivo")});
    QCOMPARE(stamp(), QFileInfo(file).lastModified().toString(Qt::ISODate));
    QCOMPARE(m_store->doc().settings.loadAtStartPath, file);

    // Unchanged since: not imported again.
    m_store->doc().fences.clear();
    QCOMPARE(startOnce(), QStringList());

    // Touched: imported again.
    const time_t later = QFileInfo(file).lastModified().toSecsSinceEpoch() + 60;
    utimbuf times{later, later};
    QVERIFY(::utime(QFile::encodeName(file).constData(), &times) == 0);
    QCOMPARE(startOnce(), QStringList{QStringLiteral("Desde el archivo")});
    const QString second = stamp();
    QCOMPARE(second, QFileInfo(file).lastModified().toString(Qt::ISODate));

    // Not an export: logged, not stamped, tried again next time.
    QFile broken(file);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("{}");
    broken.close();
    const time_t evenLater = later + 60;
    utimbuf times2{evenLater, evenLater};
    QVERIFY(::utime(QFile::encodeName(file).constData(), &times2) == 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no se pudo cargar")));
    startOnce();
    QCOMPARE(stamp(), second);
    QFile::remove(file);
}

void TestController::stateFileThatIsNoFile_data()
{
    qvtest::addNodeRows();
}

void TestController::stateFileThatIsNoFile()
{
    // The state file a FIFO: the start neither waits for a writer nor
    // replaces it; nor a device node the file links to. The load at start
    // goes on as without a stamp, and the stamp is not kept.
    QFETCH(QString, kind);
    QFETCH(bool, link);
    const QString file = QDir::homePath() + QStringLiteral("/despliegue.json");
    Document exported;
    exported.addFence(QStringLiteral("Desde el archivo"));
    QString error;
    QVERIFY2(configfile::write(exported, file, &error), qPrintable(error));
    m_store->doc().settings.loadAtStartPath = file;

    QTemporaryDir nodes(QDir::homePath() + QStringLiteral("/nodes-XXXXXX"));
    QVERIFY(QDir().mkpath(QFileInfo(stateFile()).path()));
    const QString node = link ? nodes.filePath(QStringLiteral("node")) : stateFile();
    qvtest::FifoProbe probe;
    if (!qvtest::makeNode(probe, kind, node))
        QSKIP("no right to make a device node here (needs root)");
    if (link)
        QVERIFY(QFile::link(node, stateFile()));
    const auto cleanUp = qScopeGuard([&] { QFile::remove(stateFile()); QFile::remove(file); });

    const QRegularExpression notKept(
        QStringLiteral("no se pudo guardar el estado: .*state.ini: no es un archivo normal"));
    QTest::ignoreMessage(QtWarningMsg, notKept);
    auto c = make();
    qvtest::startListed(*c);
    QCOMPARE(m_store->doc().fences.size(), 1);
    QCOMPARE(m_store->doc().fences.constFirst().title, QStringLiteral("Desde el archivo"));

    // The hotkey that cannot be bound leaves it alone too.
    QTest::ignoreMessage(QtWarningMsg, "atajo por el portal: ocupado");
    QTest::ignoreMessage(QtWarningMsg, notKept);
    emit ControllerProbe::shortcuts(*c).failed(QStringLiteral("ocupado"));

    QVERIFY(qvtest::isNode(stateFile(), kind));
    QCOMPARE(QFileInfo(stateFile()).isSymLink(), link);
    QCOMPARE(probe.opened(), QStringList());
}

void TestController::clipboardCutMarks_data()
{
    QTest::addColumn<QString>("mime");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("cut");
    const QString kde = QStringLiteral("application/x-kde-cutselection");
    const QString win = QStringLiteral("application/x-qt-windows-mime;value=\"Preferred DropEffect\"");
    QTest::newRow("kde mark") << kde << QByteArray("1") << true;
    QTest::newRow("kde mark zero") << kde << QByteArray("0") << false;
    QTest::newRow("kde mark longer") << kde << QByteArray("11") << false;
    QTest::newRow("move effect") << win << QByteArray("\x02\0\0\0", 4) << true;
    QTest::newRow("move effect with link bit") << win << QByteArray("\x06\0\0\0", 4) << true;
    QTest::newRow("copy effect") << win << QByteArray("\x05\0\0\0", 4) << false;
    QTest::newRow("effect too short") << win << QByteArray("\x02\0\0", 3) << false;
    QTest::newRow("plain text") << QStringLiteral("text/plain") << QByteArray("1") << false;
    const QString gtk = QStringLiteral("x-special/gnome-copied-files");
    QTest::newRow("GTK cut") << gtk << QByteArray("cut\nfile:///tmp/a") << true;
    QTest::newRow("GTK cut, Windows line ends") << gtk << QByteArray("cut\r\nfile:///tmp/a\r\n") << true;
    QTest::newRow("GTK copy") << gtk << QByteArray("copy\nfile:///tmp/a") << false;
    QTest::newRow("GTK cut word inside an address") << gtk << QByteArray("copy\nfile:///cut") << false;
}

void TestController::clipboardCutMarks()
{
    QFETCH(QString, mime);
    QFETCH(QByteArray, data);
    QFETCH(bool, cut);
    QMimeData m;
    m.setData(mime, data);
    QCOMPARE(clipboardIsCut(&m), cut);
    QVERIFY(!clipboardIsCut(nullptr));
}

void TestController::cutSetFollowsClipboard()
{
    auto c = make();
    qvtest::startListed(*c);
    DesktopFolder* desktop = c->desktopSource();
    QSignalSpy items(c.get(), &Controller::itemsChanged);
    const QString a = desktop->pathOf(QStringLiteral("a.txt"));

    // The Recycle Bin is never put on the clipboard as a file.
    QVERIFY(desktop->item(kRecycleBinName));
    c->copyItems(*desktop, {kRecycleBinName, QStringLiteral("a.txt")}, true);
    QCOMPARE(ControllerProbe::cutPaths(*c), QSet<QString>{a});
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->urls(), QList<QUrl>{QUrl::fromLocalFile(a)});
    QVERIFY(clipboardIsCut(data));
    QVERIFY(c->canPaste());
    QCoreApplication::processEvents();
    QCOMPARE(ControllerProbe::cutPaths(*c).size(), 1);  // its own change keeps the cut
    items.clear();

    // Anything else on the clipboard ends the cut, once.
    QGuiApplication::clipboard()->setText(QStringLiteral("otra cosa"));
    QCoreApplication::processEvents();
    QVERIFY(ControllerProbe::cutPaths(*c).isEmpty());
    QCOMPARE(items.size(), 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("y otra"));
    QCoreApplication::processEvents();
    QCOMPARE(items.size(), 1);

    // A copy marks nothing.
    c->copyItems(*desktop, {QStringLiteral("a.txt")}, false);
    QVERIFY(ControllerProbe::cutPaths(*c).isEmpty());
    QVERIFY(!clipboardIsCut(QGuiApplication::clipboard()->mimeData()));
}

// The tray's "Ayuda" opens the manual at its start in the interface
// language; a later language switch shows the same topic in the new one.
void TestController::helpFromTrayFollowsLanguage()
{
    m_i18n->apply(QStringLiteral("es"));
    auto c = make();
    QTest::ignoreMessage(QtInfoMsg, "no hay área de notificación; el programa sigue sin ícono en ella");
    qvtest::startListed(*c);
    auto* tray = c->findChild<QSystemTrayIcon*>();
    QVERIFY(tray && tray->contextMenu());
    QAction* help = nullptr;
    for (QAction* a : tray->contextMenu()->actions())
        help = a->text() == QLatin1String("Ayuda") ? a : help;
    QVERIFY(help);
    help->trigger();
    QPointer<HelpWindow> window = HelpWindow::s_instance;
    const auto closeHelp = qScopeGuard([&window] { delete window.data(); });
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->language(), QStringLiteral("es"));
    QCOMPARE(window->currentTopic(), QStringLiteral("inicio"));

    window->open(QStringLiteral("configuracion-reglas"), QString(), true);
    c->setLanguage(QStringLiteral("en"));
    QCOMPARE(window->language(), QStringLiteral("en"));
    QCOMPARE(window->currentTopic(), QStringLiteral("configuracion-reglas"));
    QVERIFY(window->shownHtml().contains(QStringLiteral("Rules")));
    QCOMPARE(help->text(), QStringLiteral("Help"));
    m_i18n->apply(QStringLiteral("es"));
}

int main(int argc, char* argv[])
{
    qvtest::TestHome home;
    if (!qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}, {"B", 1280, 0, 1000, 600, 1}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestController tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_controller.moc"
