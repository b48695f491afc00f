#include "platform/lastinput.h"
#include "platform/testing/statefiles.h"
#include "shell/idlewatcher.h"
#include "tests/common/testmain.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

using qv::IdleWatcher;
namespace platform = qv::platform;

namespace {

// One poll step, as the watcher's one-second timer gives it.
void tick(IdleWatcher& watcher)
{
    QTimer* timer = watcher.findChild<QTimer*>();
    QVERIFY(timer && timer->isActive());
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

// The simulated clock stands at `now`; the last input was `ago` ms before.
void setClock(quint32 now, quint32 ago)
{
    QVERIFY(platform::setSimulatedTickCount(now));
    QVERIFY(platform::setSimulatedLastInput(now - ago));
}

}  // namespace

class TestIdleWatcher : public QObject {
    Q_OBJECT
private slots:
    void init();
    void idleOnceThenResumed();
    void tickArithmeticWraps_data();
    void tickArithmeticWraps();
    void timeoutChanges();
    void nothingWithoutInputTime();
    void idleTimeFromXServer();
};

void TestIdleWatcher::init()
{
    platform::testing::removeSimulatedInput();
}

void TestIdleWatcher::idleOnceThenResumed()
{
    IdleWatcher watcher;
    QSignalSpy idle(&watcher, &IdleWatcher::idle);
    QSignalSpy resumed(&watcher, &IdleWatcher::resumed);
    QVERIFY(IdleWatcher::supported());
    watcher.setTimeout(5);

    setClock(1000000, 299999);
    tick(watcher);
    QCOMPARE(idle.count(), 0);
    setClock(1000001, 300000);
    tick(watcher);
    QCOMPARE(idle.count(), 1);
    setClock(1500000, 800000);
    tick(watcher);
    QCOMPARE(idle.count(), 1);  // once per idle phase

    setClock(1500000, 2000);  // input 2 s before the tick does not count yet
    tick(watcher);
    QCOMPARE(resumed.count(), 0);
    setClock(1500000, 1499);
    tick(watcher);
    QCOMPARE(resumed.count(), 1);
    tick(watcher);
    QCOMPARE(resumed.count(), 1);
    QCOMPARE(idle.count(), 1);
}

void TestIdleWatcher::tickArithmeticWraps_data()
{
    QTest::addColumn<quint32>("now");
    QTest::addColumn<quint32>("lastInput");
    QTest::addColumn<bool>("idle");
    QTest::newRow("before the wrap") << 0xFFFFFFF0u << 0xFFFFFFF0u - 300000 << true;
    QTest::newRow("across the wrap, idle") << 100u << 0xFFFFFFFFu - 299899 << true;
    QTest::newRow("across the wrap, 1 ms short") << 100u << 0xFFFFFFFFu - 299898 << false;
    QTest::newRow("at the wrap") << 0u << 0u - 300000 << true;
}

void TestIdleWatcher::tickArithmeticWraps()
{
    QFETCH(quint32, now);
    QFETCH(quint32, lastInput);
    QFETCH(bool, idle);
    IdleWatcher watcher;
    QSignalSpy idleSpy(&watcher, &IdleWatcher::idle);
    QSignalSpy resumed(&watcher, &IdleWatcher::resumed);
    watcher.setTimeout(5);
    QVERIFY(platform::setSimulatedTickCount(now));
    QVERIFY(platform::setSimulatedLastInput(lastInput));
    tick(watcher);
    QCOMPARE(idleSpy.count(), idle ? 1 : 0);
    if (!idle)
        return;
    // Input 1 s ago, across the wrap.
    QVERIFY(platform::setSimulatedTickCount(now + 300000));
    QVERIFY(platform::setSimulatedLastInput(now + 299000));
    tick(watcher);
    QCOMPARE(resumed.count(), 1);
}

void TestIdleWatcher::timeoutChanges()
{
    IdleWatcher watcher;
    QSignalSpy idle(&watcher, &IdleWatcher::idle);
    QSignalSpy resumed(&watcher, &IdleWatcher::resumed);
    watcher.setTimeout(1);
    setClock(5000000, 60000);
    tick(watcher);
    QCOMPARE(idle.count(), 1);

    // Setting it again while idle: watching anew, without resumed.
    watcher.setTimeout(2);
    QCOMPARE(resumed.count(), 0);
    tick(watcher);
    QCOMPARE(idle.count(), 1);  // 60 s is short of two minutes
    setClock(5000000, 120000);
    tick(watcher);
    QCOMPARE(idle.count(), 2);

    watcher.setTimeout(0);
    QVERIFY(!watcher.findChild<QTimer*>()->isActive());
    watcher.setTimeout(-3);
    QVERIFY(!watcher.findChild<QTimer*>()->isActive());
    QCOMPARE(resumed.count(), 0);
}

void TestIdleWatcher::nothingWithoutInputTime()
{
    IdleWatcher watcher;
    QSignalSpy idle(&watcher, &IdleWatcher::idle);
    watcher.setTimeout(1);
    QVERIFY(!platform::lastInputTick());
    tick(watcher);
    // A damaged clock file counts as no answer.
    QVERIFY(platform::testing::setSimulatedInputFile("{\"lastInputTick\": -5, \"tickCount\": \"x\"}"));
    QVERIFY(!platform::lastInputTick());
    tick(watcher);
    QCOMPARE(idle.count(), 0);
}

void TestIdleWatcher::idleTimeFromXServer()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("Xvfb is not installed");
    QProcess server;
    // The server writes the number of the display it took to its output.
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("320x240x24")});
    QVERIFY(server.waitForStarted(qvtest::scaled(10000)));
    QByteArray number;
    while (!number.endsWith('\n') && server.waitForReadyRead(qvtest::scaled(10000)))
        number += server.readAllStandardOutput();
    QVERIFY2(!number.trimmed().isEmpty(), "Xvfb gave no display");

    qputenv("DISPLAY", ':' + number.trimmed());
    const bool fromX = platform::inputFromXServer();
    const std::optional<quint32> last = platform::lastInputTick();
    const quint32 now = platform::tickCount();
    qunsetenv("DISPLAY");
    QVERIFY(!platform::inputFromXServer());  // closes the connection first
    server.terminate();
    server.waitForFinished(qvtest::scaled(10000));

    QVERIFY(fromX);
    QVERIFY(last.has_value());
    // Nobody has typed on the new server: idle since it started, well under a
    // minute, and never "in the future".
    QVERIFY2(now - *last < 60000, qPrintable(QString::number(now - *last)));
}

int main(int argc, char* argv[])
{
    qunsetenv("DISPLAY");  // the simulated clock unless a test sets a display
    qvtest::TestHome home;
    QCoreApplication app(argc, argv);
    TestIdleWatcher tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_idlewatcher.moc"
