// The peek hotkey grabbed on an X server's root window, pressed and released
// by xdotool under a private X server (Xvfb).
#include "shell/globalshortcuts.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QSignalSpy>
#include <QStandardPaths>

#include <cstdio>

using qv::GlobalShortcuts;

namespace {

// Runs xdotool with `args`, split at blanks.
bool xdotool(const QString& args)
{
    // Returns true only when xdotool exits with status 0. The arguments are split at single
    // spaces, so no argument can hold a blank, and two blanks in a row would pass an empty
    // argument.
    return QProcess::execute(QStringLiteral("xdotool"), args.split(QLatin1Char(' '))) == 0;
}

// Lets the X events in and whatever they queued run.
void settle()
{
    // The 150 ms pause is passed through qvtest::scaled rather than used as it stands. Tests call
    // this before checking counts a last time, so that a late duplicate signal would already have
    // been counted.
    QTest::qWait(qvtest::scaled(150));
}

}  // namespace

// Each test builds its own GlobalShortcuts and watches its signals with QSignalSpy, while xdotool
// types on the X server the test runs under.
class TestGlobalShortcutsX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pressAndRelease_data();
    void pressAndRelease();
    void modifierReleaseEndsThePeekOnce();
    void unrelatedKeyDoesNotEndThePeek();
    void holdingRepeatsNothing();
    void unmappedKeyFails();
    void rebindingReleasesTheOldKey();
    void takenByAnotherProgram();
    void noGrabInAWaylandSession();
};

void TestGlobalShortcutsX11::initTestCase()
{
    // main chooses the offscreen platform whenever the test does not run under xvfb-run, so in
    // that case this skips every test of the class.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("no X server (xvfb-run missing)");
    // Every test that presses keys does it through xdotool, so without xdotool none of them can
    // run.
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool missing");
}

void TestGlobalShortcutsX11::pressAndRelease_data()
{
    // Each row gives the sequence in Qt's notation for bind, the same keys in xdotool's notation
    // ("Meta" is typed as "super"), and an optional lock key that is on during the press.
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("locks");
    QTest::newRow("Ctrl+Alt+Space") << "Ctrl+Alt+Space" << "ctrl+alt+space" << "";
    QTest::newRow("Meta+F5") << "Meta+F5" << "super+F5" << "";
    // The lock rows check that the grab still matches while Caps Lock or Num Lock adds its
    // modifier to the key event.
    QTest::newRow("with Caps Lock on") << "Ctrl+Shift+P" << "ctrl+shift+p" << "Caps_Lock";
    QTest::newRow("with Num Lock on") << "Ctrl+Alt+Space" << "ctrl+alt+space" << "Num_Lock";
}

void TestGlobalShortcutsX11::pressAndRelease()
{
    QFETCH(QString, sequence);
    QFETCH(QString, keys);
    QFETCH(QString, locks);
    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    QSignalSpy failed(&shortcuts, &GlobalShortcuts::failed);
    QSignalSpy activated(&shortcuts, &GlobalShortcuts::activated);
    QSignalSpy deactivated(&shortcuts, &GlobalShortcuts::deactivated);
    // The counts are checked straight after bind without waiting, so bound or failed must be
    // emitted before bind returns.
    shortcuts.bind(sequence, QStringLiteral("Vista rápida"));
    QCOMPARE(failed.size(), 0);
    QCOMPARE(bound.size(), 1);

    // The lock key is tapped once before and once after the shortcut, so it is on during the press
    // and off again for the next row.
    if (!locks.isEmpty())
        QVERIFY(xdotool(QStringLiteral("key ") + locks));
    QVERIFY(xdotool(QStringLiteral("key --delay 200 ") + keys));
    if (!locks.isEmpty())
        QVERIFY(xdotool(QStringLiteral("key ") + locks));
    // Waiting for the release first and then settling makes sure that exactly one press and one
    // release were reported for the whole chord, with no extra signal arriving late.
    QTRY_COMPARE(deactivated.size(), 1);
    settle();
    QCOMPARE(activated.size(), 1);
    QCOMPARE(deactivated.size(), 1);
}

void TestGlobalShortcutsX11::modifierReleaseEndsThePeekOnce()
{
    GlobalShortcuts shortcuts;
    QSignalSpy activated(&shortcuts, &GlobalShortcuts::activated);
    QSignalSpy deactivated(&shortcuts, &GlobalShortcuts::deactivated);
    shortcuts.bind(QStringLiteral("Ctrl+Shift+P"), QString());

    // keydown holds the three keys without releasing them, so the peek has to stay active until a
    // key of the chord is let go.
    QVERIFY(xdotool(QStringLiteral("keydown --delay 100 ctrl+shift+p")));
    QTRY_COMPARE(activated.size(), 1);
    QCOMPARE(deactivated.size(), 0);
    // Releasing a single modifier ends the peek. Releasing the rest of the chord afterwards must
    // not report a second deactivation.
    QVERIFY(xdotool(QStringLiteral("keyup shift")));
    QTRY_COMPARE(deactivated.size(), 1);
    QVERIFY(xdotool(QStringLiteral("keyup --delay 100 ctrl+p")));
    settle();
    QCOMPARE(activated.size(), 1);
    QCOMPARE(deactivated.size(), 1);
}

void TestGlobalShortcutsX11::unrelatedKeyDoesNotEndThePeek()
{
    GlobalShortcuts shortcuts;
    QSignalSpy activated(&shortcuts, &GlobalShortcuts::activated);
    QSignalSpy deactivated(&shortcuts, &GlobalShortcuts::deactivated);
    shortcuts.bind(QStringLiteral("Ctrl+Alt+Space"), QString());

    QVERIFY(xdotool(QStringLiteral("keydown --delay 100 ctrl+alt+space")));
    QTRY_COMPARE(activated.size(), 1);
    // Tapping a key outside the chord while the chord is held must leave the peek running.
    QVERIFY(xdotool(QStringLiteral("key a")));
    settle();
    QCOMPARE(deactivated.size(), 0);
    // The keys are released in the reverse order, with space first. The first release ends the
    // peek, and the later ones must add nothing.
    QVERIFY(xdotool(QStringLiteral("keyup --delay 100 space+alt+ctrl")));
    QTRY_COMPARE(deactivated.size(), 1);
    settle();
    QCOMPARE(deactivated.size(), 1);
}

void TestGlobalShortcutsX11::holdingRepeatsNothing()
{
    GlobalShortcuts shortcuts;
    QSignalSpy activated(&shortcuts, &GlobalShortcuts::activated);
    QSignalSpy deactivated(&shortcuts, &GlobalShortcuts::deactivated);
    shortcuts.bind(QStringLiteral("Ctrl+Alt+Space"), QString());
    QVERIFY(xdotool(QStringLiteral("keydown --delay 50 ctrl+alt+space")));
    QTRY_COMPARE(activated.size(), 1);
    // Longer than the keyboard's repeat delay: its repeats are no new press
    // and no release.
    QTest::qWait(qvtest::scaled(1500));
    // Auto-repeat during the long wait must not add an activation.
    QCOMPARE(activated.size(), 1);
    QCOMPARE(deactivated.size(), 0);
    QVERIFY(xdotool(QStringLiteral("keyup --delay 50 space+alt+ctrl")));
    QTRY_COMPARE(deactivated.size(), 1);
    settle();
    QCOMPARE(activated.size(), 1);
}

void TestGlobalShortcutsX11::unmappedKeyFails()
{
    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    QSignalSpy failed(&shortcuts, &GlobalShortcuts::failed);
    // This sequence is expected to fail inside bind. The first argument of the failed signal names
    // the reason.
    shortcuts.bind(QStringLiteral("Ctrl+,"), QString());
    QCOMPARE(bound.size(), 0);
    QCOMPARE(failed.size(), 1);
    // first().first() is the first argument of the first emission of failed.
    QCOMPARE(failed.first().first().toString(), QLatin1String(GlobalShortcuts::kKeyNotBindable));
}

void TestGlobalShortcutsX11::rebindingReleasesTheOldKey()
{
    GlobalShortcuts shortcuts;
    QSignalSpy activated(&shortcuts, &GlobalShortcuts::activated);
    shortcuts.bind(QStringLiteral("Ctrl+Alt+Space"), QString());
    // The second bind replaces the first, so the old chord gives nothing and only the new one
    // activates.
    shortcuts.bind(QStringLiteral("Ctrl+Alt+K"), QString());
    QVERIFY(xdotool(QStringLiteral("key --delay 100 ctrl+alt+space")));
    settle();
    QCOMPARE(activated.size(), 0);
    QVERIFY(xdotool(QStringLiteral("key --delay 100 ctrl+alt+k")));
    QTRY_COMPARE(activated.size(), 1);
}

void TestGlobalShortcutsX11::takenByAnotherProgram()
{
    // This program again, as another X client holding Ctrl+Alt+J.
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs this same executable with --hold, which main sends to holdShortcut. That process prints
    // "bound" once its grab of Ctrl+Alt+J is in place.
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), QStringLiteral("Ctrl+Alt+J")});
    // The test waits up to ten scaled seconds for the child's first line and accepts only "bound".
    // A "failed" line, or nothing at all, ends the test here.
    QVERIFY(holder.waitForReadyRead(qvtest::scaled(10000)));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("bound"));

    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    QSignalSpy failed(&shortcuts, &GlobalShortcuts::failed);
    // ignoreMessage also makes the test fail unless bind actually logs this warning.
    QTest::ignoreMessage(QtWarningMsg, "hotkey: the key combination is taken by another program");
    shortcuts.bind(QStringLiteral("Ctrl+Alt+J"), QString());
    QCOMPARE(bound.size(), 0);
    QCOMPARE(failed.size(), 1);
    // The reason passed with failed here is the string "RegisterHotKey", not a constant of
    // GlobalShortcuts.
    QCOMPARE(failed.first().first().toString(), QStringLiteral("RegisterHotKey"));

    // Nothing of the failed binding stays: once the other program is gone,
    // binding again works.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(qvtest::scaled(10000)));
    shortcuts.bind(QStringLiteral("Ctrl+Alt+J"), QString());
    QCOMPARE(bound.size(), 1);
}

// Through Xwayland the grab would see the keys only while an X11 window has
// the focus, never while the user works in the session's own windows.
void TestGlobalShortcutsX11::noGrabInAWaylandSession()
{
    // The variable is set only around bind and removed right after, so bind must check it at call
    // time, and later tests are not affected by it.
    qputenv("WAYLAND_DISPLAY", "wayland-1");
    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    QSignalSpy failed(&shortcuts, &GlobalShortcuts::failed);
    QSignalSpy activated(&shortcuts, &GlobalShortcuts::activated);
    shortcuts.bind(QStringLiteral("Ctrl+Alt+Space"), QString());
    qunsetenv("WAYLAND_DISPLAY");
    QCOMPARE(bound.size(), 0);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toString(), QLatin1String(GlobalShortcuts::kNoGlobalShortcuts));
    // The chord is typed anyway, to show that no grab was made in the background.
    QVERIFY(xdotool(QStringLiteral("key ctrl+alt+space")));
    settle();
    QCOMPARE(activated.size(), 0);
}

// The other program: binds the sequence, says so and waits for its input to
// close.
int holdShortcut(int argc, char* argv[])
{
    // The child inherits this process's environment, including the X display and platform chosen
    // by main, so it grabs on the same X server.
    QGuiApplication app(argc, argv);
    GlobalShortcuts shortcuts;
    // stdout is a pipe to the parent, so each line is flushed at once. Otherwise the parent's
    // waitForReadyRead would wait for a buffer that never fills.
    QObject::connect(&shortcuts, &GlobalShortcuts::bound, [] { std::puts("bound"); std::fflush(stdout); });
    QObject::connect(&shortcuts, &GlobalShortcuts::failed, [] { std::puts("failed"); std::fflush(stdout); });
    // argv[2] holds the sequence; main calls this function only when argc > 2.
    shortcuts.bind(QString::fromLocal8Bit(argv[2]), QString());
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    return app.exec();
}

int main(int argc, char* argv[])
{
    // The --hold child takes this path before any test setup.
    if (argc > 2 && qstrcmp(argv[1], "--hold") == 0)
        return holdShortcut(argc, argv);
    // Once: run again under a private X server; without one the test skips.
    qvtest::rerunUnder("QV_UNDER_XVFB", QStringLiteral("xvfb-run"),
                       {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1024x768x24")}, argc,
                       argv);
    // The empty-variable case falls back to offscreen, where initTestCase skips. Under Xvfb the
    // xcb platform is forced, so Qt talks to the X server.
    qputenv("QT_QPA_PLATFORM", qgetenv("QV_UNDER_XVFB").isEmpty() ? "offscreen" : "xcb");
    // A session bus without the portal: the grab is what is tested.
    QV_TEST_RUN_ON_PRIVATE_BUS(TestGlobalShortcutsX11, QGuiApplication);
}

#include "tst_globalshortcutsx11.moc"
