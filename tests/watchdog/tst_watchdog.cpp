#include "core/buildinfo.h"
#include "platform/testing/desktopshell.h"
#include "platform/base/wintree.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"
#include "watchdog/watchdog.h"

#include <QDir>
#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qv::platform;
using namespace qv::platform::testing;

namespace {

QString watchdogPath()
{
    // The watchdog is looked up beside the test executable, so it must be built into the same
    // directory; `init` fails every test when it is absent.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/')
        + QLatin1String(qv::buildinfo::kWatchdogFile);
}

WindowId iconList()
{
    return desktopIconList();
}

// A process of ours that lives until its pipe is closed, and stays a zombie
// (still open to a wait) until reaped.
class Watched {
public:
    Watched()
    {
        // `O_CLOEXEC` keeps both ends out of programs started by exec, such as the watchdog under
        // `QProcess`; an inherited write end would keep the child's `read` from ever seeing end of
        // file. On failure `m_pid` stays -1, which tests reject through `pid() > 0`.
        if (::pipe2(m_fds, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(m_fds[1]);
            char c;
            // `read` returns 0 only once every copy of the write end is closed, i.e. after
            // `end()`; an error (-1) also ends the loop.
            while (::read(m_fds[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(m_fds[0]);
    }
    // `end()` must come first: the child exits only after the pipe closes, so waiting before
    // closing would block for good.
    ~Watched()
    {
        end();
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    pid_t pid() const { return m_pid; }
    // Can be called more than once: the descriptor is set to -1 after closing, so the destructor's
    // call after a test's own `end()` does nothing.
    void end()
    {
        if (m_fds[1] >= 0)
            ::close(m_fds[1]);
        m_fds[1] = -1;
    }

private:
    int m_fds[2] = {-1, -1};
    pid_t m_pid = -1;
};

// Wait function handed to `run` that fails at once with a message, so the failure path can be
// checked without a real poll error.
bool failingWait(int, std::string* error)
{
    if (error)
        *error = "poll: failed";
    return false;
}

// `None` passes no argument, `Text` passes the row's text as is, `Finished` passes the pid of a
// child already exited and reaped, and `Live` passes the `Watched` child's pid substituted into
// the row's text.
enum class Argument { None, Text, Finished, Live };

}  // namespace

// Needed so `QTest::addColumn` and `QFETCH` accept these types.
Q_DECLARE_METATYPE(Argument)
Q_DECLARE_METATYPE(qv::platform::testing::DesktopShape)

class TestWatchdog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { endDesktopShell(); }

    void readsProcessId_data();
    void readsProcessId();
    void exitCodesAndRestore_data();
    void exitCodesAndRestore();
    void failedWaitLeavesListAlone();
    void restoresListAfterCrash();
    void endsInOrderPastFileSizeLimit();
};

void TestWatchdog::init()
{
    // A shell left over from a test that failed midway would otherwise change what the next test
    // sees.
    endDesktopShell();
    QVERIFY(QFile::exists(watchdogPath()));
}

void TestWatchdog::readsProcessId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("pid");
    // Expected readings: leading blanks are skipped, digits stop at the first other character
    // ("99xyz 12" gives 99), a plus sign is accepted, and text with no digits gives 0.
    QTest::newRow("empty") << QString() << 0u;
    QTest::newRow("letters") << "abc" << 0u;
    QTest::newRow("zero") << "0" << 0u;
    QTest::newRow("plain") << "4242" << 4242u;
    QTest::newRow("blanks ahead") << " \t 17" << 17u;
    QTest::newRow("text after digits") << "99xyz 12" << 99u;
    QTest::newRow("plus sign") << "+8" << 8u;
    // "-1" gives the all-ones 32-bit value, the same result as a number too large for 32 bits, not
    // 0.
    QTest::newRow("minus sign") << "-1" << 4294967295u;
    QTest::newRow("too large") << "123456789012345" << 4294967295u;
    QTest::newRow("sign alone") << "-" << 0u;
}

void TestWatchdog::readsProcessId()
{
    QFETCH(QString, text);
    QFETCH(quint32, pid);
    QCOMPARE(qv::watchdog::parseProcessId(text.toStdString()), pid);
}

void TestWatchdog::exitCodesAndRestore_data()
{
    QTest::addColumn<Argument>("argument");
    QTest::addColumn<QString>("text");  // for Text; around the pid for Live ("%1")
    QTest::addColumn<DesktopShape>("shape");
    QTest::addColumn<bool>("hidden");   // the list at the start
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("shown");    // the list at the end

    const auto progman = DesktopShape::ViewUnderDesktop;
    // Unusable arguments give exit code 1 and leave the list hidden; a live pid gives 0 once that
    // process ends. In the last two rows `shown` is false because those shells have no window to
    // make visible.
    QTest::newRow("no argument") << Argument::None << QString() << progman << true << 1 << false;
    QTest::newRow("zero") << Argument::Text << "0" << progman << true << 1 << false;
    QTest::newRow("letters") << Argument::Text << "abc" << progman << true << 1 << false;
    QTest::newRow("finished process") << Argument::Finished << QString() << progman << true << 1 << false;
    QTest::newRow("live process") << Argument::Live << "%1" << progman << true << 0 << true;
    QTest::newRow("digits then text") << Argument::Live << "%1xyz" << progman << true << 0 << true;
    QTest::newRow("blanks before digits") << Argument::Live << "  %1" << progman << true << 0 << true;
    QTest::newRow("list already shown") << Argument::Live << "%1" << progman << false << 0 << true;
    QTest::newRow("view under another window") << Argument::Live << "%1" << DesktopShape::ViewUnderWorker << true << 0 << true;
    QTest::newRow("no desktop window") << Argument::Live << "%1" << DesktopShape::NoDesktopWindow << true << 0 << false;
    QTest::newRow("no icon list") << Argument::Live << "%1" << DesktopShape::NoIconList << true << 0 << false;
}

void TestWatchdog::exitCodesAndRestore()
{
    QFETCH(Argument, argument);
    QFETCH(QString, text);
    QFETCH(DesktopShape, shape);
    QFETCH(bool, hidden);
    QFETCH(int, exitCode);
    QFETCH(bool, shown);

    const ShellWindows shell = startDesktopShell(shape, Rect{0, 0, 1920, 1080}, 4242);
    // Some shapes have no icon list, so `shell.list` can be null; visibility is then neither set
    // nor checked.
    if (shell.list)
        setWindowVisible(shell.list, !hidden);

    Watched watched;
    // Only `Live` rows need the child; other rows still fork one, and the destructor reaps it.
    QVERIFY(argument != Argument::Live || watched.pid() > 0);
    QStringList args;
    if (argument == Argument::Text) {
        args << text;
    } else if (argument == Argument::Finished) {
        // The child exits at once and is reaped, so the pid passed names a process that has
        // already finished.
        const pid_t done = ::fork();
        if (done == 0)
            ::_exit(0);
        QCOMPARE(::waitpid(done, nullptr, 0), done);
        args << QString::number(done);
    } else if (argument == Argument::Live) {
        // `%1` takes the pid: with pid 5000, "%1xyz" becomes "5000xyz" and "  %1" becomes "
        // 5000", which the parser reads as 5000.
        args << text.arg(watched.pid());
    }

    QProcess watchdog;
    watchdog.start(watchdogPath(), args);
    QVERIFY(watchdog.waitForStarted());
    if (argument == Argument::Live) {
        // Waits until the watchdog holds a handle on the watched process, so ending that process
        // below cannot slip in before the watchdog starts watching.
        QTRY_VERIFY_WITH_TIMEOUT(qvtest::holdsProcessHandle(watchdog.processId()), 20000);
        // Waiting: nothing changes while the watched process runs.
        QCOMPARE(watchdog.state(), QProcess::Running);
        if (shell.list)
            QCOMPARE(isWindowVisible(shell.list), !hidden);
        // Closing the pipe lets the child exit; it stays a zombie until `watched` is destroyed,
        // and the watchdog must still see it as ended.
        watched.end();
    }
    QVERIFY(watchdog.waitForFinished(qvtest::scaled(30000)));
    QCOMPARE(watchdog.exitStatus(), QProcess::NormalExit);
    QCOMPARE(watchdog.exitCode(), exitCode);
    if (shell.list)
        QCOMPARE(isWindowVisible(shell.list), shown);
}

void TestWatchdog::failedWaitLeavesListAlone()
{
    // Runs the watchdog logic in this process with the test's own live pid; `run` returns 1 and
    // the hidden list stays hidden, so a failed wait is not taken for the process ending.
    const ShellWindows shell = startDesktopShell(DesktopShape::ViewUnderDesktop, Rect{0, 0, 800, 600});
    setWindowVisible(shell.list, false);
    const std::string self = std::to_string(::getpid());
    QCOMPARE(qv::watchdog::run(self, failingWait), 1);
    QVERIFY(!isWindowVisible(shell.list));
}

void TestWatchdog::restoresListAfterCrash()
{
    const ShellWindows shell = startDesktopShell(DesktopShape::ViewUnderDesktop, Rect{0, 0, 800, 600});
    QProcess guarded;
    guarded.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--stand-in")});
    QVERIFY(guarded.waitForStarted());
    QVERIFY(guarded.waitForReadyRead(qvtest::scaled(30000)));
    bool ok = false;
    // The line is a decimal pid ended by a newline, which `trimmed()` removes before parsing.
    const qint64 watchdog = guarded.readLine().trimmed().toLongLong(&ok);
    QVERIFY(ok && watchdog > 0);
    QVERIFY(!isWindowVisible(shell.list));

    QTRY_VERIFY_WITH_TIMEOUT(qvtest::holdsProcessHandle(watchdog), 20000);
    QVERIFY(!isWindowVisible(shell.list));
    ::kill(pid_t(guarded.processId()), SIGKILL);
    QVERIFY(guarded.waitForFinished(qvtest::scaled(30000)));
    QCOMPARE(guarded.exitStatus(), QProcess::CrashExit);

    QTRY_VERIFY_WITH_TIMEOUT(isWindowVisible(shell.list), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(qvtest::processGone(watchdog), 30000);
}

void TestWatchdog::endsInOrderPastFileSizeLimit()
{
    // Showing the list rewrites the desktop's state, which a file-size limit
    // this small refuses: the write fails, and the watchdog ends in order
    // rather than by the limit's signal.
    const ShellWindows shell = startDesktopShell(DesktopShape::ViewUnderDesktop, Rect{0, 0, 800, 600});
    setWindowVisible(shell.list, false);
    Watched watched;
    QVERIFY(watched.pid() > 0);
    QProcess watchdog;
    watchdog.setChildProcessModifier([] {
        // Soft and hard limits of 16 bytes; the lambda runs in the child before exec, so only the
        // watchdog is limited.
        const struct rlimit limit = {16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_DFL);
    });
    watchdog.start(watchdogPath(), {QString::number(watched.pid())});
    QVERIFY(watchdog.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(qvtest::holdsProcessHandle(watchdog.processId()), 20000);
    watched.end();
    QVERIFY(watchdog.waitForFinished(qvtest::scaled(30000)));
    QCOMPARE(watchdog.exitStatus(), QProcess::NormalExit);
    // Exit code 0 even though the write was refused, and a normal exit rather than death by
    // `SIGXFSZ`.
    QCOMPARE(watchdog.exitCode(), 0);
    // The state it could not write is left as it was.
    QVERIFY(!isWindowVisible(shell.list));
}

// Stands in for the main program: hides the icon list, starts the watchdog
// beside itself with its own process id, reports the watchdog's id and waits
// to be killed.
static int standIn(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Exit codes 2, 3 and 4 tell which step failed; the parent test only sees them as missing
    // output.
    if (!setWindowVisible(iconList(), false))
        return 2;
    qint64 watchdog = 0;
    // Started detached, with this process's own pid as argument, so the watchdog is not tied to
    // this process and keeps running after it is killed.
    if (!QProcess::startDetached(watchdogPath(), {QString::number(QCoreApplication::applicationPid())},
                                 QString(), &watchdog))
        return 3;
    const QByteArray line = QByteArray::number(watchdog) + '\n';
    // A direct write to the descriptor skips stdio buffering, so the parent's `waitForReadyRead`
    // gets the line at once.
    if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
        return 4;
    // Sleeps until a signal; the test ends it with `SIGKILL`.
    for (;;)
        ::pause();
}

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--stand-in") == 0)
        return standIn(argc, argv);
    qvtest::TestHome home;
    QCoreApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestWatchdog tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_watchdog.moc"
