/*
 * Exercises the simulated window tree kept in the shared state file. It covers creation with class
 * names, parents, rectangles and visibility, stacking order and lookups, destruction, reparenting,
 * a simulated desktop shell and the lookups built on it, the monitor list, and waiting for
 * processes to end. Each test starts from an empty windows.txt written in init. Damaged state
 * files are fed in to check what survives parsing. The same executable doubles as a child process:
 * with --hide-list, main hides the shell's icon list instead of running tests, showing that
 * another process reads a change.
 */
#include "platform/testing/desktopshell.h"
#include "platform/base/desktopview.h"
#include "platform/base/monitors.h"
#include "platform/base/processwait.h"
#include "platform/base/statedir.h"
#include "platform/base/wintree.h"
#include "tests/common/testmain.h"

#include <QProcess>

#include <QRegularExpression>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qv::platform;
using namespace qv::platform::testing;

namespace {

// Rect is in parent coordinates, and parent 0 makes a top-level window. createWindow returns 0 on
// refusal, as for an empty class name or a parent that no longer exists.
WindowId make(const char* cls, WindowId parent = 0, Rect rect = {}, bool shown = true)
{
    NewWindow w;
    w.className = cls;
    w.parent = parent;
    w.rect = rect;
    w.shown = shown;
    return createWindow(w);
}

}  // namespace

class TestWinTree : public QObject {
    Q_OBJECT
private slots:
    // An empty windows.txt before each test and each data row gives an empty tree.
    void init() { writeState("windows.txt", std::string()); }

    void findsWindowsInStackingOrder();
    void visibilityFollowsAncestors();
    void rectanglesAddUpTheParents();
    void destroyTakesDescendantsAndIdsAreNotReused();
    void reparentingRefusesCycles();
    void desktopShapes_data();
    void desktopShapes();
    void changesAreSharedWithOtherProcesses();
    void damagedStateFile_data();
    void damagedStateFile();
    void monitorsNearestToPoint();
    void waitsForProcessEnd();
    void refusesProcessesItCannotWaitOn_data();
    void refusesProcessesItCannotWaitOn();
};

void TestWinTree::findsWindowsInStackingOrder()
{
    const WindowId a = make("Top");
    const WindowId b = make("Top");
    QCOMPARE(findTopWindow("Top"), b);  // the newest is on top
    // topWindows lists the stack from top to bottom, and raising a moves it above b.
    QCOMPARE(topWindows(), std::vector<WindowId>({b, a}));
    QVERIFY(raiseWindow(a));
    QCOMPARE(findTopWindow("Top"), a);

    const WindowId c1 = make("Child", a);
    const WindowId c2 = make("Other", a);
    const WindowId c3 = make("Child", a);
    // Children are also listed newest first. The third argument starts the search after that
    // child: after c3 the next "Child" is c1, skipping c2, and an empty class matches any window,
    // giving c2.
    QCOMPARE(childWindows(a), std::vector<WindowId>({c3, c2, c1}));
    QCOMPARE(findChildWindow(a, "Child"), c3);
    QCOMPARE(findChildWindow(a, "Child", c3), c1);
    QCOMPARE(findChildWindow(a, std::string(), c3), c2);
    QCOMPARE(findChildWindow(b, "Child"), WindowId(0));
    QCOMPARE(findTopWindow("Child"), WindowId(0));  // children are not top-level
    QCOMPARE(findChildWindow(999999, "Child"), WindowId(0));
    // Each window records the process that made it, here the test itself; rootWindow climbs to the
    // top-level ancestor.
    QCOMPARE(windowProcess(c1), long(::getpid()));
    QCOMPARE(rootWindow(c1), a);
    QCOMPARE(parentWindow(c1), a);
}

void TestWinTree::visibilityFollowsAncestors()
{
    const WindowId top = make("Top");
    const WindowId view = make("View", top);
    const WindowId list = make("List", view);
    QVERIFY(isWindowVisible(list));
    // Visibility needs every ancestor shown. Hiding view hides list while leaving list's own shown
    // flag true.
    QVERIFY(setWindowVisible(view, false));
    QVERIFY(!isWindowVisible(list));
    QVERIFY(windowInfo(list)->shown);
    QVERIFY(setWindowVisible(view, true));
    // With view shown again, list hidden by its own flag is invisible while its parent stays
    // visible.
    QVERIFY(setWindowVisible(list, false));
    QVERIFY(!isWindowVisible(list));
    QVERIFY(isWindowVisible(view));
    // Id 0 is never visible, and an unknown id cannot be changed.
    QVERIFY(!isWindowVisible(0));
    QVERIFY(!setWindowVisible(123456789, true));
    // Each invalidateWindow call counts one repaint, so a single call gives 1.
    QVERIFY(invalidateWindow(list));
    QCOMPARE(windowInfo(list)->repaints, 1u);
}

void TestWinTree::rectanglesAddUpTheParents()
{
    // Top's rect is in screen coordinates, here left of the origin, and the child's is relative to
    // top. Left is -1920+5 = -1915, top is 10+6 = 16, right is -1920+105 = -1815 and bottom is
    // 10+206 = 216.
    const WindowId top = make("Top", 0, Rect{-1920, 10, 1920, 1090});
    const WindowId child = make("Child", top, Rect{5, 6, 105, 206});
    Rect r;
    QVERIFY(windowRect(child, &r));
    QCOMPARE(r, (Rect{-1915, 16, -1815, 216}));
    // Takes x, y, width and height relative to the parent. Left becomes -1920-3 = -1923, and the
    // size is kept as given.
    QVERIFY(setWindowPos(child, -3, 0, 1920, 1040));
    QVERIFY(windowRect(child, &r));
    QCOMPARE(r.width(), 1920);
    QCOMPARE(r.height(), 1040);
    QCOMPARE(r.left, -1923);
    QVERIFY(!windowRect(0, &r));
}

void TestWinTree::destroyTakesDescendantsAndIdsAreNotReused()
{
    const WindowId top = make("Top");
    const WindowId view = make("View", top);
    const WindowId list = make("List", view);
    // Focus on a descendant and foreground on the top window are both cleared when the tree under
    // top is destroyed.
    QVERIFY(setFocusWindow(list));
    QVERIFY(setForegroundWindow(top));
    QVERIFY(destroyWindow(top));
    QVERIFY(!windowExists(top));
    QVERIFY(!windowExists(view));
    QVERIFY(!windowExists(list));
    QCOMPARE(focusWindow(), WindowId(0));
    QCOMPARE(foregroundWindow(), WindowId(0));
    QVERIFY(!destroyWindow(top));
    const WindowId again = make("Top");
    // The new window's id is above every id given out before, though those windows are gone, so an
    // old id cannot reach a new window.
    QVERIFY(again > list);
    QCOMPARE(make("Orphan", list), WindowId(0));  // parent gone
    QCOMPARE(make(""), WindowId(0));
}

void TestWinTree::reparentingRefusesCycles()
{
    const WindowId a = make("A");
    const WindowId b = make("B", a);
    const WindowId c = make("C", b);
    // Making a a child of its own grandchild would form a loop. It is refused, as are a as its own
    // parent and a parent that does not exist.
    QVERIFY(!setWindowParent(a, c));
    QVERIFY(!setWindowParent(a, a));
    QVERIFY(!setWindowParent(a, 987654));
    const WindowId other = make("Other");
    QVERIFY(setWindowParent(c, other));
    QCOMPARE(rootWindow(c), other);
    // Parent 0 makes c top-level again, so findTopWindow finds it.
    QVERIFY(setWindowParent(c, 0));
    QCOMPARE(findTopWindow("C"), c);
}

void TestWinTree::desktopShapes_data()
{
    // Each shell shape, with whether a Progman top window exists, whether the view sits under the
    // worker instead of Progman, and whether the view holds an icon list.
    QTest::addColumn<DesktopShape>("shape");
    QTest::addColumn<bool>("progman");
    QTest::addColumn<bool>("viewUnderWorker");
    QTest::addColumn<bool>("list");
    QTest::newRow("view under desktop window") << DesktopShape::ViewUnderDesktop << true << false << true;
    QTest::newRow("view under a worker") << DesktopShape::ViewUnderWorker << true << true << true;
    QTest::newRow("no desktop window") << DesktopShape::NoDesktopWindow << false << true << true;
    QTest::newRow("no icon list") << DesktopShape::NoIconList << true << false << false;
}

void TestWinTree::desktopShapes()
{
    QFETCH(DesktopShape, shape);
    QFETCH(bool, progman);
    QFETCH(bool, viewUnderWorker);
    QFETCH(bool, list);
    const WindowId app = make("AppWindow");
    // The shell starts after app, yet app stays first in topWindows, so the shell's windows go
    // below the existing ones. 4242 is the process id recorded for them.
    const ShellWindows s = startDesktopShell(shape, Rect{0, 0, 1920, 1080}, 4242);
    QCOMPARE(findTopWindow("Progman") != 0, progman);
    QCOMPARE(s.progman != 0, progman);
    QVERIFY(s.view != 0);
    QCOMPARE(parentWindow(s.view), viewUnderWorker ? s.worker : s.progman);
    QCOMPARE(findChildWindow(s.view, "SysListView32") != 0, list);
    QCOMPARE(windowProcess(s.view), 4242L);
    QCOMPARE(topWindows().front(), app);  // the desktop stays below
    if (viewUnderWorker)
        QCOMPARE(findChildWindow(findTopWindow("WorkerW"), "SHELLDLL_DefView"), WindowId(0));
    // The one lookup the program and the watchdog share: no view at all
    // without the shell's desktop window.
    QCOMPARE(desktopWindow(), s.progman);
    // desktopView is found only through Progman, so it is 0 with no desktop window even though the
    // view exists. desktopIconList given the view finds the list in any shape that has one.
    QCOMPARE(desktopView(), progman ? s.view : WindowId(0));
    QCOMPARE(desktopIconList(), progman && list ? s.list : WindowId(0));
    QCOMPARE(desktopIconList(s.view), list ? s.list : WindowId(0));
    QCOMPARE(QByteArray(desktopIconListName()), QByteArray("SysListView32"));

    // Ending the shell removes only its own windows.
    endDesktopShell();
    QCOMPARE(topWindows(), std::vector<WindowId>({app}));
}

void TestWinTree::changesAreSharedWithOtherProcesses()
{
    const ShellWindows s = startDesktopShell(DesktopShape::ViewUnderDesktop, Rect{0, 0, 800, 600});
    QProcess child;
    // The child is this same executable run with --hide-list. It finds the list by class and hides
    // it, and the parent must then read that change from the shared state, with the view still
    // visible.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hide-list")});
    QVERIFY(child.waitForFinished(qvtest::scaled(30000)));
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(!isWindowVisible(s.list));
    QVERIFY(isWindowVisible(s.view));
}

void TestWinTree::damagedStateFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("windows");  // top-level windows that survive
    // A well-formed record, with text fields led by '='. Each row below adds one broken record
    // after it and expects only this window to survive at top level.
    const QByteArray good = "window 70000 0 1 1 0 0 10 10 0 =Good =\n";
    QTest::newRow("empty") << QByteArray() << 0;
    // Bytes that are not a record, and a record cut short, both drop out, leaving nothing.
    QTest::newRow("garbage") << QByteArray("\x01\xff window \n\n window 1 2\n") << 0;
    QTest::newRow("good line kept") << good << 1;
    // A broken record is dropped on its own: a number too large, a malformed '%' escape, a class
    // without its '=' marker, a missing parent, two windows parenting each other, a repeated id or
    // a window that is its own parent.
    QTest::newRow("number too large") << QByteArray(good + "window 70001 0 1 1 0 0 99999999999 10 0 =Big =\n") << 1;
    QTest::newRow("bad escape") << QByteArray(good + "window 70002 0 1 1 0 0 1 1 0 =A%G1 =\nwindow 70003 0 1 1 0 0 1 1 0 =A% =\n") << 1;
    QTest::newRow("no leading marker") << QByteArray(good + "window 70004 0 1 1 0 0 1 1 0 Bare =\n") << 1;
    QTest::newRow("orphan") << QByteArray(good + "window 70005 123 1 1 0 0 1 1 0 =Lost =\n") << 1;
    QTest::newRow("cycle") << QByteArray(good + "window 70006 70007 1 1 0 0 1 1 0 =X =\nwindow 70007 70006 1 1 0 0 1 1 0 =Y =\n") << 1;
    QTest::newRow("duplicate id") << QByteArray(good + "window 70000 0 1 1 0 0 1 1 0 =Again =\n") << 1;
    QTest::newRow("self parent") << QByteArray(good + "window 70008 70008 1 1 0 0 1 1 0 =Me =\n") << 1;
    // 5000 top-level records are cut to 4096 windows, which fills the tree.
    QByteArray many;
    for (int i = 0; i < 5000; ++i)
        many += "window " + QByteArray::number(80000 + i) + " 0 1 1 0 0 1 1 0 =M =\n";
    QTest::newRow("too many windows") << many << 4096;
    // A chain of 200 windows, each the parent of the next; its root is still the single top-level
    // window.
    QByteArray deep = "window 90000 0 1 1 0 0 1 1 0 =D =\n";
    for (int i = 1; i < 200; ++i)
        deep += "window " + QByteArray::number(90000 + i) + ' ' + QByteArray::number(90000 + i - 1) + " 1 1 0 0 1 1 0 =D =\n";
    QTest::newRow("too deep") << deep << 1;
    // A record with a 100000-byte class is dropped whole, as only the good window remains at top
    // level.
    QTest::newRow("long line") << QByteArray(good + "window 70009 0 1 1 0 0 1 1 0 =" + QByteArray(100000, 'x') + " =\n") << 1;
}

void TestWinTree::damagedStateFile()
{
    QFETCH(QByteArray, text);
    QFETCH(int, windows);
    QVERIFY(writeState("windows.txt", text.toStdString()));
    QCOMPARE(int(topWindows().size()), windows);
    // The tree stays usable, and a new window never takes the id of one
    // that was read.
    if (windows == 4096) {  // full
        // A full tree refuses any new window.
        QCOMPARE(make("After"), WindowId(0));
        return;
    }
    // Collects the ids from the text that survived parsing, so the new window's id can be checked
    // to be above each.
    std::vector<WindowId> kept;
    const QRegularExpression ids(QStringLiteral("window (\\d+)"));
    for (auto it = ids.globalMatch(QString::fromLatin1(text)); it.hasNext();) {
        const WindowId read = it.next().captured(1).toULongLong();
        if (windowExists(read))
            kept.push_back(read);
    }
    const WindowId id = make("After");
    QVERIFY(id != 0);
    for (const WindowId read : kept)
        QVERIFY(id > read);
}

void TestWinTree::monitorsNearestToPoint()
{
    Monitor m;
    // Before any monitors are set, the lookup fails.
    QVERIFY(!monitorFromPoint(0, 0, &m));
    const std::vector<Monitor> list = {
        {Rect{0, 0, 1920, 1080}, Rect{0, 0, 1920, 1040}, true},
        {Rect{1920, 0, 3200, 1024}, Rect{1920, 0, 3200, 1024}, false},
    };
    QVERIFY(setMonitors(list));
    QCOMPARE(int(monitors().size()), 2);
    QVERIFY(monitorFromPoint(1, 1, &m));
    QVERIFY(m.primary);
    // work is the work area, here shorter than the primary's full rect.
    QCOMPARE(m.work.bottom, 1040);
    QVERIFY(monitorFromPoint(1920, 500, &m));
    QVERIFY(!m.primary);
    QVERIFY(monitorFromPoint(5000, 100, &m));  // nearest: right of the second
    QVERIFY(!m.primary);
    // A point left of the primary and outside every monitor goes to the primary as the nearest.
    QVERIFY(monitorFromPoint(-50, 1070, &m));
    QVERIFY(m.primary);
}

void TestWinTree::waitsForProcessEnd()
{
    int fds[2];
    // O_CLOEXEC keeps the pipe out of processes started later. The child reads until every write
    // end is closed, so it lives exactly as long as the parent holds fds[1].
    QVERIFY(::pipe2(fds, O_CLOEXEC) == 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[1]);
        char c;
        while (::read(fds[0], &c, 1) > 0) {
        }
        ::_exit(0);
    }
    ::close(fds[0]);
    std::string error;
    // The handle is opened while the child is certainly alive, since it cannot end before the
    // write end is closed below.
    const int handle = openProcessForWait(pid, &error);
    QVERIFY2(handle >= 0, error.c_str());
    ::close(fds[1]);  // lets the child end
    QVERIFY(waitForProcessEnd(handle, &error));
    closeProcessHandle(handle);
    int status = 0;
    // waitpid still collects the child here, so waitForProcessEnd returned without reaping it.
    QCOMPARE(::waitpid(pid, &status, 0), pid);

    // An invalid handle fails and fills the error.
    QVERIFY(!waitForProcessEnd(-1, &error));
    QVERIFY(!error.empty());
}

void TestWinTree::refusesProcessesItCannotWaitOn_data()
{
    QTest::addColumn<long>("pid");
    // A child forked and reaped here supplies the pid of a process that has already ended and been
    // collected.
    const pid_t reaped = ::fork();
    if (reaped == 0)
        ::_exit(0);
    ::waitpid(reaped, nullptr, 0);
    QTest::newRow("zero") << 0L;
    QTest::newRow("negative") << -5L;
    QTest::newRow("too large") << 4294967295L;
    QTest::newRow("ended and reaped") << long(reaped);
}

void TestWinTree::refusesProcessesItCannotWaitOn()
{
    QFETCH(long, pid);
    std::string error;
    QCOMPARE(openProcessForWait(pid, &error), -1);
    QVERIFY(!error.empty());
}

static int hideListInChild()
{
    // Runs in the child started by changesAreSharedWithOtherProcesses. It finds the shell's
    // windows by class, and its exit code reports whether hiding the list worked.
    const WindowId view = findChildWindow(findTopWindow("Progman"), "SHELLDLL_DefView");
    return setWindowVisible(findChildWindow(view, "SysListView32"), false) ? 0 : 1;
}

int main(int argc, char* argv[])
{
    // Handled before the test home, the application object and the test identity are set up, so
    // the child only hides the list and exits.
    if (argc > 1 && qstrcmp(argv[1], "--hide-list") == 0)
        return hideListInChild();
    qvtest::TestHome home;
    QCoreApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestWinTree tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_wintree.moc"
