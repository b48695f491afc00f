// The Windows native desktop on the simulated shell: the icon list on each
// shape of desktop, the backup record, the watchdog (started once, retried
// after a failed start, and showing the list again after a crash), the
// wallpaper and its settings page.
#include "core/buildinfo.h"
#include "platform/testing/desktopshell.h"
#include "platform/base/desktopview.h"
#include "platform/settingspages.h"
#include "platform/testing/statefiles.h"
#include "platform/wallpaper.h"
#include "shell/nativedesktop.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"
#include "tests/common/watchdogs.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <csignal>
#include <unistd.h>

using namespace qv;
using namespace qv::platform;
using namespace qv::platform::testing;
using qvtest::watchdogBeside;
using qvtest::watchdogPath;
using qvtest::watchdogsFor;

Q_DECLARE_METATYPE(qv::platform::testing::DesktopShape)

namespace {

// The one screen rectangle every simulated shell in this file is started with.
const Rect kDesktop{0, 0, 1920, 1080};

// Serialises a record as compact JSON so a test can compare keys and values byte for byte.
// QJsonObject keeps its keys sorted, so "other" comes before "windowsIcons" in the output.
QByteArray compact(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

}  // namespace

class TestWindowsDesktop : public QObject {
    Q_OBJECT
private slots:
    // Ending the shell before and after each test function means no test sees windows left over by
    // another one.
    void init() { endDesktopShell(); }
    void cleanup() { endDesktopShell(); }
    void cleanupTestCase();

    void iconListOnEachShape_data();
    void iconListOnEachShape();
    void hidesAnAlreadyHiddenList();
    void followsTheShellAcrossARestart();
    void oneWatchdogPerRun();
    void failedStartIsRetriedOnce();
    void watchdogShowsTheListAfterACrash();
    void wallpapers_data();
    void wallpapers();
    void opensWallpaperSettings_data();
    void opensWallpaperSettings();
};

void TestWindowsDesktop::cleanupTestCase()
{
    // The watchdog started for this process would otherwise outlive it.
    QVERIFY(qvtest::endOwnWatchdogs());
}

// state holds the NativeDesktop state as an int, read before any hide. reached says whether hide()
// finds the icon list. The two shapes without a usable list give Undetermined and a failed hide.
void TestWindowsDesktop::iconListOnEachShape_data()
{
    QTest::addColumn<DesktopShape>("shape");
    QTest::addColumn<int>("state");  // before hiding
    QTest::addColumn<bool>("reached");
    QTest::newRow("view under desktop window") << DesktopShape::ViewUnderDesktop << int(NativeDesktop::Shown) << true;
    QTest::newRow("view under another window") << DesktopShape::ViewUnderWorker << int(NativeDesktop::Shown) << true;
    QTest::newRow("no desktop window") << DesktopShape::NoDesktopWindow << int(NativeDesktop::Undetermined) << false;
    QTest::newRow("icon list missing") << DesktopShape::NoIconList << int(NativeDesktop::Undetermined) << false;
}

void TestWindowsDesktop::iconListOnEachShape()
{
    QFETCH(DesktopShape, shape);
    QFETCH(int, state);
    QFETCH(bool, reached);
    // The returned ShellWindows gives the icon list's handle. The handle is zero or absent when
    // the shape has no list, which is why the failure branch tests shell.list before using it.
    const ShellWindows shell = startDesktopShell(shape, kDesktop, 4242);

    // One run hides and keeps the record; a later one shows the list with it.
    QJsonObject record;
    {
        // first lives only in this block, so it is destroyed before second is made. That shows the
        // record alone carries what restore needs from one run to the next.
        std::unique_ptr<NativeDesktop> first = makeWindowsDesktop();
        QCOMPARE(int(first->state()), state);
        QString error;
        QCOMPARE(first->hide(&record, &error), reached);
        if (!reached) {
            // On failure the error text is desktopIconListName(), and the record is left
            // untouched, so it stays empty.
            QCOMPARE(error, QString::fromLatin1(desktopIconListName()));
            QVERIFY(record.isEmpty());
            // A list outside the shapes the search knows is left alone.
            if (shell.list)
                QVERIFY(isWindowVisible(shell.list));
            QString restoreError;
            // With nothing to find, restore fails whether or not an error pointer is given, and
            // hide fails with both pointers null.
            QVERIFY(!first->restore(QJsonObject(), &restoreError));
            QCOMPARE(restoreError, QString::fromLatin1(desktopIconListName()));
            QVERIFY(!first->restore(QJsonObject(), nullptr));
            QVERIFY(!first->hide(nullptr, nullptr));
            return;
        }
        QVERIFY(error.isEmpty());
        // The record holds the state from before the hide: the list was shown, so windowsIcons is
        // "shown".
        QCOMPARE(compact(record), QByteArray(R"({"windowsIcons":"shown"})"));
        QVERIFY(!isWindowVisible(shell.list));
        QCOMPARE(int(first->state()), int(NativeDesktop::Hidden));
    }
    // Destroying first does not show the list again.
    QVERIFY(!isWindowVisible(shell.list));
    // The repaint counter is taken here so the check after restore can require exactly one more
    // repaint.
    const unsigned repaints = windowInfo(shell.list)->repaints;

    // This is made through NativeDesktop::detect(), not makeWindowsDesktop(), so detection on this
    // shell must also yield an object that can restore the list.
    std::unique_ptr<NativeDesktop> second = NativeDesktop::detect();
    QString error;
    QVERIFY(second->restore(record, &error));
    QVERIFY(error.isEmpty());
    QVERIFY(isWindowVisible(shell.list));
    QCOMPARE(windowInfo(shell.list)->repaints, repaints + 1);
    QCOMPARE(int(second->state()), int(NativeDesktop::Shown));
    // Showing a shown list again still succeeds, with no record at all.
    QVERIFY(second->restore(QJsonObject(), nullptr));
    QVERIFY(isWindowVisible(shell.list));
}

// The list is hidden behind the object's back before it is made. state() then reports Hidden, but
// the signature query answers false because hide() never ran.
void TestWindowsDesktop::hidesAnAlreadyHiddenList()
{
    const ShellWindows shell = startDesktopShell(DesktopShape::ViewUnderDesktop, kDesktop, 4242);
    setWindowVisible(shell.list, false);  // by another program
    std::unique_ptr<NativeDesktop> desktop = makeWindowsDesktop();
    QCOMPARE(int(desktop->state()), int(NativeDesktop::Hidden));
    QVERIFY(!desktop->hiddenByQuorvaneSignature());

    // The record arrives saying "hidden" with an unrelated key. hide() rewrites only windowsIcons,
    // to "shown", even though the list was already hidden, and keeps "other".
    QJsonObject record{{QStringLiteral("windowsIcons"), QStringLiteral("hidden")},
                       {QStringLiteral("other"), 1}};
    QVERIFY(desktop->hide(&record, nullptr));
    QCOMPARE(compact(record), QByteArray(R"({"other":1,"windowsIcons":"shown"})"));
    // A second hide on the hidden list still succeeds with both pointers null.
    QVERIFY(desktop->hide(nullptr, nullptr));
    QVERIFY(!isWindowVisible(shell.list));
}

void TestWindowsDesktop::followsTheShellAcrossARestart()
{
    const ShellWindows before = startDesktopShell(DesktopShape::ViewUnderDesktop, kDesktop, 4242);
    std::unique_ptr<NativeDesktop> desktop = makeWindowsDesktop();
    QVERIFY(desktop->hide(nullptr, nullptr));

    // Once the shell is gone, state() is Undetermined and restore() fails; the object keeps no
    // stale handle that would let it succeed.
    endDesktopShell();
    QCOMPARE(int(desktop->state()), int(NativeDesktop::Undetermined));
    QVERIFY(!desktop->restore(QJsonObject(), nullptr));

    // The new shell's windows have new ids; nothing of the old ones is kept.
    const ShellWindows after = startDesktopShell(DesktopShape::ViewUnderWorker, kDesktop, 4343);
    QVERIFY(after.list != before.list);
    // The same object finds the new shell by itself, here with a different shape, and hides and
    // shows the new list.
    QCOMPARE(int(desktop->state()), int(NativeDesktop::Shown));
    QVERIFY(desktop->hide(nullptr, nullptr));
    QVERIFY(!isWindowVisible(after.list));
    QVERIFY(desktop->restore(QJsonObject(), nullptr));
    QVERIFY(isWindowVisible(after.list));
}

void TestWindowsDesktop::oneWatchdogPerRun()
{
    // Earlier tests hid the list already; more hides and hidden states start
    // nothing more.
    const ShellWindows shell = startDesktopShell(DesktopShape::ViewUnderDesktop, kDesktop, 4242);
    std::unique_ptr<NativeDesktop> desktop = makeWindowsDesktop();
    std::unique_ptr<NativeDesktop> other = makeWindowsDesktop();
    // Each of three hides leaves the list hidden as a second object sees it. None of them may add
    // a watchdog, which the count below checks.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(desktop->hide(nullptr, nullptr));
        QCOMPARE(int(other->state()), int(NativeDesktop::Hidden));
    }
    const qint64 self = QCoreApplication::applicationPid();
    QCOMPARE(watchdogsFor(watchdogPath(), self).size(), 1);
    // Its only argument is this process's id in decimal.
    const qint64 watchdog = watchdogsFor(watchdogPath(), self).constFirst();
    // /proc/<pid>/cmdline separates arguments with NUL bytes, so element 1 of the split is the
    // first argument after the program path.
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(watchdog));
    QVERIFY(cmdline.open(QIODevice::ReadOnly));
    QCOMPARE(cmdline.readAll().split('\0').value(1), QByteArray::number(self));
    // Shows the list again so later tests start from a shown list.
    QVERIFY(desktop->restore(QJsonObject(), nullptr));
    QVERIFY(isWindowVisible(shell.list));
}

void TestWindowsDesktop::failedStartIsRetriedOnce()
{
    // A copy of this program in a folder without the watchdog: the first
    // start fails; the child then puts the watchdog beside itself.
    QTemporaryDir dir;
    // The copy runs from a temporary folder, so nothing sits beside it until the child copies in
    // the watchdog whose path it receives as argv[2].
    const QString copy = dir.filePath(QStringLiteral("stand-in"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    // Owner read, write and execute bits let the copied binary run.
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const ShellWindows shell = startDesktopShell(DesktopShape::ViewUnderDesktop, kDesktop, 4242);

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(copy, {QStringLiteral("--retry-stand-in"), watchdogPath()});
    QVERIFY(child.waitForStarted());
    // The child writes one line of counts and then blocks. The timeout is scaled by
    // qvtest::scaled.
    QVERIFY(child.waitForReadyRead(qvtest::scaled(60000)));
    // Watchdogs running after: a hide without the file, then with the file a
    // state finding the list hidden, a hide, a state finding it shown, a hide.
    QCOMPARE(child.readLine().trimmed(), QByteArray("0 1 1 1 1"));

    // This is the watchdog the child copied beside itself, in the temporary folder. Exactly one
    // must be running for the child's process id.
    const QString watchdog = watchdogBeside(dir.path());
    const QList<qint64> running = watchdogsFor(watchdog, child.processId());
    QCOMPARE(running.size(), 1);
    // The test waits until holdsProcessHandle reports true for the watchdog, so the SIGKILL below
    // comes only after that point.
    QTRY_VERIFY_WITH_TIMEOUT(qvtest::holdsProcessHandle(running.constFirst()), 20000);
    QVERIFY(!isWindowVisible(shell.list));
    ::kill(pid_t(child.processId()), SIGKILL);
    // After SIGKILL, the list must become visible again without the child's help, and then the
    // watchdog process must exit.
    QVERIFY(child.waitForFinished(qvtest::scaled(30000)));
    QTRY_VERIFY_WITH_TIMEOUT(isWindowVisible(shell.list), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(qvtest::processGone(running.constFirst()), 30000);
}

void TestWindowsDesktop::watchdogShowsTheListAfterACrash()
{
    const ShellWindows shell = startDesktopShell(DesktopShape::ViewUnderDesktop, kDesktop, 4242);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--crash-stand-in")});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(qvtest::scaled(60000)));
    QCOMPARE(child.readLine().trimmed(), QByteArray(R"({"windowsIcons":"shown"})"));
    QVERIFY(!isWindowVisible(shell.list));

    QList<qint64> running;
    // The watchdog is found by polling, since it may not yet be running when the child's record
    // line arrives.
    QTRY_VERIFY_WITH_TIMEOUT((running = watchdogsFor(watchdogPath(), child.processId())).size() == 1,
                             20000);
    QTRY_VERIFY_WITH_TIMEOUT(qvtest::holdsProcessHandle(running.constFirst()), 20000);
    QVERIFY(!isWindowVisible(shell.list));

    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(qvtest::scaled(30000)));
    // Dying from SIGKILL makes QProcess report CrashExit, not a normal exit.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QTRY_VERIFY_WITH_TIMEOUT(isWindowVisible(shell.list), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(qvtest::processGone(running.constFirst()), 30000);
}

// In setting, "%1" becomes the test folder; an empty setting with set true is a plain colour and
// gives no files. The folder row expects only sub/grande.jpg (500 bytes), though fondo.png (100
// bytes) lies in the folder itself. A file URL gives the bare path, and a missing file gives
// nothing.
void TestWindowsDesktop::wallpapers_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("setting");  // "%1": the test folder
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing reported") << false << QString() << QString();
    QTest::newRow("plain colour") << true << QString() << QString();
    QTest::newRow("image file") << true << "%1/fondo.png" << "%1/fondo.png";
    QTest::newRow("file URL") << true << "file://%1/fondo.png" << "%1/fondo.png";
    QTest::newRow("folder") << true << "%1" << "%1/sub/grande.jpg";
    QTest::newRow("missing file") << true << "%1/nada.png" << QString();
}

void TestWindowsDesktop::wallpapers()
{
    QFETCH(bool, set);
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // Builds the two files with the sizes shown: fondo.png at the top and sub/grande.jpg in a
    // subfolder.
    QDir(dir.path()).mkpath(QStringLiteral("sub"));
    for (const auto& [name, size] : {std::pair{"fondo.png", 100}, std::pair{"sub/grande.jpg", 500}}) {
        QFile f(dir.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
    }
    // Removing the setting first keeps one row's wallpaper from reaching the next, above all the
    // "nothing reported" row.
    removeWallpaperSetting();
    // An empty setting is passed unchanged; any other gets the test folder put in for %1.
    if (set)
        QVERIFY(setDesktopWallpaper(setting.isEmpty() ? setting : setting.arg(dir.path())));
    const QStringList files = makeWindowsDesktop()->wallpapers();
    // An empty expected value means wallpapers() must return an empty list.
    QCOMPARE(files, expected.isEmpty() ? QStringList() : QStringList{expected.arg(dir.path())});
}

void TestWindowsDesktop::opensWallpaperSettings_data()
{
    QTest::addColumn<bool>("shell");
    QTest::newRow("the simulated shell runs") << true;
    // A real window manager with no desktop of its own: the page exists
    // nowhere, so no entry may pretend to open it.
    QTest::newRow("no shell") << false;
}

void TestWindowsDesktop::opensWallpaperSettings()
{
    QFETCH(bool, shell);
    // init() ended any earlier shell, so the "no shell" row runs with none at all.
    if (shell)
        startDesktopShell(DesktopShape::ViewUnderDesktop, kDesktop, 4242);
    // A snapshot of the pages already opened, to show that the no-shell row opens nothing new.
    const QStringList before = openedSettingsPages();
    std::unique_ptr<NativeDesktop> desktop = makeWindowsDesktop();
    QCOMPARE(desktop->hasWallpaperSettings(), shell);
    QCOMPARE(desktop->openWallpaperSettings(), shell);
    // With a shell, the newest opened page must be the background personalization URI; without
    // one, the list is unchanged.
    if (shell)
        QCOMPARE(openedSettingsPages().value(openedSettingsPages().size() - 1),
                 QStringLiteral("ms-settings:personalization-background"));
    else
        QCOMPARE(openedSettingsPages(), before);
}

namespace {

// Watchdogs running for this process, beside it.
int ownWatchdogs()
{
    // Counts the watchdog processes at the path beside this executable that watch this process's
    // id.
    return watchdogsFor(watchdogBeside(QCoreApplication::applicationDirPath()),
                        QCoreApplication::applicationPid()).size();
}

// report() goes straight to write() on standard output, with no buffering, so the parent's
// waitForReadyRead sees the line while this process blocks in pause(). A short write ends the
// process with status 4.
void report(const QByteArray& line)
{
    const QByteArray text = line + '\n';
    if (::write(STDOUT_FILENO, text.constData(), size_t(text.size())) != text.size())
        ::_exit(4);
}

// Stands in for the main program from a folder without the watchdog.
int retryStandIn(int argc, char* argv[])
{
    // QCoreApplication is needed for applicationDirPath() and applicationPid(). Exit codes 2, 3, 5
    // and 6 tell the parent which step failed: missing argument, copy failed, list not hidden,
    // list not shown.
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    std::unique_ptr<NativeDesktop> desktop = makeWindowsDesktop();
    QList<int> counts;
    // With no watchdog beside the executable, this hide must start none, so the first count is 0.
    desktop->hide(nullptr, nullptr);
    counts << ownWatchdogs();
    if (!QFile::copy(QFile::decodeName(argv[2]), watchdogBeside(QCoreApplication::applicationDirPath())))
        return 3;
    // The next occasion is the list found hidden.
    if (desktop->state() != NativeDesktop::Hidden)
        return 5;
    counts << ownWatchdogs();
    desktop->hide(nullptr, nullptr);
    counts << ownWatchdogs();
    desktop->restore(QJsonObject(), nullptr);
    if (desktop->state() != NativeDesktop::Shown)
        return 6;
    counts << ownWatchdogs();
    desktop->hide(nullptr, nullptr);
    counts << ownWatchdogs();
    QByteArray line;
    // Joins the counts with single spaces, e.g. 0,1,1,1,1 gives "0 1 1 1 1", the line the parent
    // compares.
    for (int n : counts)
        line += (line.isEmpty() ? "" : " ") + QByteArray::number(n);
    report(line);
    // Blocks until the parent's SIGKILL, so the watchdog sees an abnormal end.
    for (;;)
        ::pause();
}

// Stands in for the main program: hides the list, reports the record and
// waits to be killed.
int crashStandIn(int argc, char* argv[])
{
    // Hides the list, printing the record on success or returning 2 on failure, then pauses until
    // killed.
    QCoreApplication app(argc, argv);
    QJsonObject record;
    if (!makeWindowsDesktop()->hide(&record, nullptr))
        return 2;
    report(compact(record));
    for (;;)
        ::pause();
}

}  // namespace

int main(int argc, char* argv[])
{
    // The flags are checked before QTest runs, so the same binary serves as the child process.
    // Those paths skip TestHome and QGuiApplication.
    if (argc > 1 && qstrcmp(argv[1], "--retry-stand-in") == 0)
        return retryStandIn(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--crash-stand-in") == 0)
        return crashStandIn(argc, argv);
    qvtest::TestHome home;
    QGuiApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestWindowsDesktop tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_windowsdesktop.moc"
