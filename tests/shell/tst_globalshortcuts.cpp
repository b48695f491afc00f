// The peek hotkey against the platform's hotkeys, keyboard hook and stand-in
// keyboard: presses and releases arrive as native events, as they would from
// the window system.
#include "platform/hotkeys.h"
#include "platform/keyboardhook.h"
#include "shell/globalshortcuts.h"
#include "tests/common/testmain.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>

#include <cstdio>
#include <unistd.h>

using qv::GlobalShortcuts;
namespace platform = qv::platform;

// Declared so that QList<quint32> can serve as a data column in releaseEndsPressOnce_data.
Q_DECLARE_METATYPE(QList<quint32>)

namespace {

// The hotkey id GlobalShortcuts is expected to register under; it is checked against the registry
// and used to forge presses below.
constexpr int kId = 20822;

// Keeps only registrations whose process id is this process, so the hotkey held by the --hold
// child never counts as ours.
QList<platform::HotkeyRegistration> ownHotkeys()
{
    QList<platform::HotkeyRegistration> own;
    for (const platform::HotkeyRegistration& r : platform::registeredHotkeys()) {
        if (r.pid == ::getpid())
            own.append(r);
    }
    return own;
}

// Runs what the key events posted, and what that posted in turn.
void flush()
{
    // Five rounds, because handling one event may post another; a chain deeper than that would
    // still be pending after flush.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Releases in the order given, then runs the resulting events once at the end.
void releaseAll(const QList<quint32>& keys)
{
    for (quint32 key : keys)
        platform::releaseKey(key);
    flush();
}

}  // namespace

class TestGlobalShortcuts : public QObject {
    Q_OBJECT
private slots:
    void keyAndModifierTables_data();
    void keyAndModifierTables();
    void unmappedKeyFails_data();
    void unmappedKeyFails();
    void emptySequenceUnregisters();
    void takenByAnotherProgram();
    void waylandSessionHasNoSimulatedKeyboard_data();
    void waylandSessionHasNoSimulatedKeyboard();
    void releaseEndsPressOnce_data();
    void releaseEndsPressOnce();
    void destructionEndsTheWatch();
    void onlyOurMessagesAreTaken();
};

void TestGlobalShortcuts::keyAndModifierTables_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<quint32>("key");
    QTest::addColumn<quint32>("modifiers");
    // Key codes: letters and digits use their upper-case character code (P is 80, 7 is 55), F1 to
    // F24 run from 112 to 135, and Return and Enter share 13. Modifiers: 0x4000 is set in every
    // row, plus Alt 1, Ctrl 2, Shift 4 and Meta 8, so Ctrl+Alt gives 0x4003 and all four give
    // 0x400F.
    QTest::newRow("Ctrl+Alt+Space") << "Ctrl+Alt+Space" << 32u << 0x4003u;
    QTest::newRow("F13") << "F13" << 124u << 0x4000u;
    QTest::newRow("F1") << "F1" << 112u << 0x4000u;
    QTest::newRow("F24") << "Shift+F24" << 135u << 0x4004u;
    QTest::newRow("letter") << "Ctrl+Shift+P" << 80u << 0x4006u;
    QTest::newRow("digit") << "Meta+7" << 55u << 0x4008u;
    QTest::newRow("all modifiers") << "Ctrl+Alt+Shift+Meta+A" << 65u << 0x400Fu;
    QTest::newRow("Esc") << "Ctrl+Esc" << 27u << 0x4002u;
    QTest::newRow("Tab") << "Alt+Tab" << 9u << 0x4001u;
    QTest::newRow("Backspace") << "Ctrl+Backspace" << 8u << 0x4002u;
    QTest::newRow("Return") << "Ctrl+Return" << 13u << 0x4002u;
    QTest::newRow("Enter") << "Ctrl+Enter" << 13u << 0x4002u;
    QTest::newRow("Ins") << "Ctrl+Ins" << 45u << 0x4002u;
    QTest::newRow("Del") << "Ctrl+Del" << 46u << 0x4002u;
    QTest::newRow("Pause") << "Pause" << 19u << 0x4000u;
    QTest::newRow("Print") << "Print" << 44u << 0x4000u;
    QTest::newRow("Home") << "Ctrl+Home" << 36u << 0x4002u;
    QTest::newRow("End") << "Ctrl+End" << 35u << 0x4002u;
    QTest::newRow("Left") << "Ctrl+Left" << 37u << 0x4002u;
    QTest::newRow("Up") << "Ctrl+Up" << 38u << 0x4002u;
    QTest::newRow("Right") << "Ctrl+Right" << 39u << 0x4002u;
    QTest::newRow("Down") << "Ctrl+Down" << 40u << 0x4002u;
    QTest::newRow("PgUp") << "Ctrl+PgUp" << 33u << 0x4002u;
    QTest::newRow("PgDown") << "Ctrl+PgDown" << 34u << 0x4002u;
    // Only the first combination of a sequence is registered, so this row expects the codes of
    // Ctrl+Alt+Space.
    QTest::newRow("two combinations") << "Ctrl+Alt+Space, F13" << 32u << 0x4003u;
}

void TestGlobalShortcuts::keyAndModifierTables()
{
    QFETCH(QString, sequence);
    QFETCH(quint32, key);
    QFETCH(quint32, modifiers);
    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    QSignalSpy failed(&shortcuts, &GlobalShortcuts::failed);
    // Binding one sequence and then another checks that the second replaces the first: exactly one
    // registration may remain.
    shortcuts.bind(QStringLiteral("Ctrl+Alt+F5"), QString());  // replaced below
    shortcuts.bind(sequence, QStringLiteral("Vista rápida"));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(bound.count(), 2);
    // bound carries the whole sequence in portable text, both combinations in the last row, even
    // though only the first is registered.
    QCOMPARE(bound.last().at(0).toString(),
             QKeySequence::fromString(sequence, QKeySequence::NativeText).toString(QKeySequence::PortableText));
    const auto own = ownHotkeys();
    QCOMPARE(own.size(), 1);
    QCOMPARE(own.first().id, kId);
    QCOMPARE(own.first().key, key);
    QCOMPARE(own.first().modifiers, modifiers);
}

void TestGlobalShortcuts::unmappedKeyFails_data()
{
    QTest::addColumn<QString>("sequence");
    // Keys with no code in the table: a comma, F25 one past the last mapped function key, and
    // Menu.
    QTest::newRow("punctuation") << "Ctrl+,";
    QTest::newRow("F25") << "Ctrl+F25";
    QTest::newRow("Menu") << "Menu";
}

void TestGlobalShortcuts::unmappedKeyFails()
{
    QFETCH(QString, sequence);
    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    QSignalSpy failed(&shortcuts, &GlobalShortcuts::failed);
    // A working binding comes first, so the failed bind must also have dropped it.
    shortcuts.bind(QStringLiteral("Ctrl+Alt+Space"), QString());
    shortcuts.bind(sequence, QString());
    QCOMPARE(bound.count(), 1);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), QLatin1String(GlobalShortcuts::kKeyNotBindable));
    QVERIFY(ownHotkeys().isEmpty());
    // A stale press of the old id is not taken for ours.
    platform::NativeMessage msg;
    // A press forged with the id the old binding used must not be consumed once that binding is
    // gone.
    msg.hotkeyId = kId;
    QVERIFY(!platform::dispatchNativeMessage(msg));
}

void TestGlobalShortcuts::emptySequenceUnregisters()
{
    GlobalShortcuts shortcuts;
    shortcuts.bind(QStringLiteral("Ctrl+Alt+Space"), QString());
    QCOMPARE(ownHotkeys().size(), 1);
    // The spies start after the first bind, so they count only what the empty bind emits, which
    // must be nothing.
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    QSignalSpy failed(&shortcuts, &GlobalShortcuts::failed);
    shortcuts.bind(QString(), QString());
    QVERIFY(ownHotkeys().isEmpty());
    QCOMPARE(bound.count() + failed.count(), 0);
}

void TestGlobalShortcuts::takenByAnotherProgram()
{
    QProcess holder;
    // Runs this same binary with --hold, which claims Ctrl+Alt+Space in its own process (see
    // main).
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold")});
    // Waits for the child's held line, so the key is taken before this process tries to bind it.
    QVERIFY(holder.waitForReadyRead(qvtest::scaled(10000)));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));

    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    QSignalSpy failed(&shortcuts, &GlobalShortcuts::failed);
    shortcuts.bind(QStringLiteral("Ctrl+Alt+Space"), QString());
    // The clash is reported through failed, and nothing is left registered for this process.
    QCOMPARE(failed.count(), 1);
    QVERIFY(ownHotkeys().isEmpty());

    holder.closeWriteChannel();  // the holder ends, and its hotkey with it
    QVERIFY(holder.waitForFinished(qvtest::scaled(10000)));
    // Once the child has exited, the same bind succeeds; bound counts one because the first
    // attempt emitted none.
    shortcuts.bind(QStringLiteral("Ctrl+Alt+Space"), QString());
    QCOMPARE(bound.count(), 1);
}

void TestGlobalShortcuts::releaseEndsPressOnce_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QList<quint32>>("held");
    QTest::addColumn<quint32>("released");
    // held lists the key codes pressed in order, and released is the one let go first. The rows
    // hold the same modifiers under different codes, left and right as the row names say, so
    // letting go of either side of a modifier, or of the key itself, ends the press.
    QTest::newRow("left Shift") << "Ctrl+Shift+P" << QList<quint32>{162, 160, 80} << 160u;
    QTest::newRow("right Shift") << "Ctrl+Shift+P" << QList<quint32>{163, 161, 80} << 161u;
    QTest::newRow("the key") << "Ctrl+Shift+P" << QList<quint32>{17, 16, 80} << 80u;
    QTest::newRow("Alt") << "Ctrl+Alt+Space" << QList<quint32>{162, 164, 32} << 164u;
    QTest::newRow("right Ctrl") << "Ctrl+Alt+Space" << QList<quint32>{163, 165, 32} << 163u;
    QTest::newRow("Windows key") << "Meta+F13" << QList<quint32>{92, 124} << 92u;
}

void TestGlobalShortcuts::releaseEndsPressOnce()
{
    QFETCH(QString, sequence);
    QFETCH(QList<quint32>, held);
    QFETCH(quint32, released);
    GlobalShortcuts shortcuts;
    QSignalSpy activated(&shortcuts, &GlobalShortcuts::activated);
    QSignalSpy deactivated(&shortcuts, &GlobalShortcuts::deactivated);
    shortcuts.bind(sequence, QString());
    // No keyboard hook exists before a press; it is installed on the press and removed on the
    // release.
    QCOMPARE(platform::keyboardHookCount(), 0);

    for (quint32 key : held)
        platform::pressKey(key);
    flush();
    QCOMPARE(activated.count(), 1);
    QCOMPARE(platform::keyboardHookCount(), 1);

    // An unrelated key does not end the peek.
    platform::pressKey(88);
    platform::releaseKey(88);
    flush();
    QCOMPARE(deactivated.count(), 0);

    platform::releaseKey(released);
    flush();
    QCOMPARE(deactivated.count(), 1);
    QCOMPARE(platform::keyboardHookCount(), 0);  // only while a press is held

    // The remaining keys are released afterwards and neither signal may fire again, so one press
    // yields exactly one activated and one deactivated.
    held.removeOne(released);
    releaseAll(held);
    QCOMPARE(deactivated.count(), 1);
    QCOMPARE(activated.count(), 1);
}

void TestGlobalShortcuts::destructionEndsTheWatch()
{
    // Made on the heap so it can be deleted in the middle of a held press.
    auto* shortcuts = new GlobalShortcuts;
    QSignalSpy activated(shortcuts, &GlobalShortcuts::activated);
    shortcuts->bind(QStringLiteral("Ctrl+Alt+Space"), QString());
    platform::pressKey(17);
    platform::pressKey(18);
    platform::pressKey(32);
    flush();
    QCOMPARE(activated.count(), 1);
    QCOMPARE(platform::keyboardHookCount(), 1);

    // The release reaches the hook, whose report is still queued.
    platform::releaseKey(32);
    // Delivers only the events posted to the application object; events for other receivers stay
    // queued while the object is deleted.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance());
    delete shortcuts;
    // Deleting the object removes both the hook and its hotkey even while its press is held.
    QCOMPARE(platform::keyboardHookCount(), 0);
    QVERIFY(ownHotkeys().isEmpty());
    // These releases arrive after the deletion and must reach nothing of the deleted object.
    releaseAll({17, 18});

    // Held by the destroyed object while its press was held: the next one
    // starts clean.
    GlobalShortcuts next;
    QSignalSpy nextActivated(&next, &GlobalShortcuts::activated);
    QSignalSpy nextDeactivated(&next, &GlobalShortcuts::deactivated);
    next.bind(QStringLiteral("Ctrl+Alt+Space"), QString());
    platform::pressKey(17);
    platform::pressKey(18);
    platform::pressKey(32);
    flush();
    delete new GlobalShortcuts;  // another object's end leaves this watch alone
    releaseAll({32, 18, 17});
    // The new object sees exactly one press and one release, despite the object deleted during its
    // press.
    QCOMPARE(nextActivated.count(), 1);
    QCOMPARE(nextDeactivated.count(), 1);
}

void TestGlobalShortcuts::onlyOurMessagesAreTaken()
{
    GlobalShortcuts shortcuts;
    QSignalSpy activated(&shortcuts, &GlobalShortcuts::activated);
    shortcuts.bind(QStringLiteral("Ctrl+Alt+Space"), QString());
    platform::NativeMessage msg;
    msg.kind = platform::NativeMessage::Hotkey;
    msg.hotkeyId = kId;

    // The same bytes under another event type are not ours to read.
    qintptr result = 0;
    // The message is handed to the event dispatcher under the xcb type name; it must pass through
    // unfiltered and trigger nothing.
    QVERIFY(!QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &msg, &result));
    QCOMPARE(activated.count(), 0);
    // An id other than ours is left for others: dispatch reports it as not taken.
    msg.hotkeyId = 7;
    QVERIFY(!platform::dispatchNativeMessage(msg));
    QCOMPARE(activated.count(), 0);

    msg.hotkeyId = kId;
    // Our id is taken, emits activated and installs the hook that waits for the release.
    QVERIFY(platform::dispatchNativeMessage(msg));
    QCOMPARE(activated.count(), 1);
    QCOMPARE(platform::keyboardHookCount(), 1);
    // A second press while held keeps the one hook.
    QVERIFY(platform::dispatchNativeMessage(msg));
    QCOMPARE(platform::keyboardHookCount(), 1);
}

void TestGlobalShortcuts::waylandSessionHasNoSimulatedKeyboard_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    // Either variable alone marks the session as Wayland.
    QTest::newRow("compositor socket") << QByteArray("WAYLAND_DISPLAY") << QByteArray("wayland-1");
    QTest::newRow("session type") << QByteArray("XDG_SESSION_TYPE") << QByteArray("wayland");
}

// Without the portal a Wayland session has nothing that binds the key: the
// binding fails for that reason, and nothing claims it.
void TestGlobalShortcuts::waylandSessionHasNoSimulatedKeyboard()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    // Set only around the bind and unset before the checks, so a failing check cannot leave the
    // variable set for later tests.
    qputenv(variable.constData(), value);
    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    QSignalSpy failed(&shortcuts, &GlobalShortcuts::failed);
    shortcuts.bind(QStringLiteral("Ctrl+Alt+Space"), QString());
    qunsetenv(variable.constData());
    QCOMPARE(bound.count(), 0);
    QCOMPARE(failed.count(), 1);
    // The reason is kNoGlobalShortcuts, not the unbindable-key reason, since Ctrl+Alt+Space maps
    // to a code.
    QCOMPARE(failed.first().at(0).toString(), QLatin1String(GlobalShortcuts::kNoGlobalShortcuts));
    QVERIFY(ownHotkeys().isEmpty());
}

int main(int argc, char* argv[])
{
    // The --hold mode used by takenByAnotherProgram; it runs before any application object is
    // made.
    if (argc > 1 && qstrcmp(argv[1], "--hold") == 0) {
        // Another program holding Ctrl+Alt+Space until its input closes.
        if (!platform::registerHotkey(1, platform::ModControl | platform::ModAlt, 32))
            return 1;
        // The parent waits for this line. Flushing matters because standard output to a pipe is
        // buffered, and without it the line could stay unsent while the parent waits.
        std::printf("held\n");
        std::fflush(stdout);
        char buffer[16];
        // Reads until end of input, which comes when the parent closes its write channel;
        // returning then ends the process and frees the hotkey.
        while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
        }
        return 0;
    }
    // TestHome is set up before the application object and lives for the whole run.
    qvtest::TestHome home;
    QGuiApplication app(argc, argv);
    TestGlobalShortcuts tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_globalshortcuts.moc"
