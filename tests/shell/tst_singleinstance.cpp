// The single-instance channel between real processes: this program starts
// itself as the primary instance, as a second instance, or as a bare server.
#include "platform/base/process.h"
#include "platform/namedmutex.h"
#include "shell/singleinstance.h"
#include "tests/common/fullqueue.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>

#include <atomic>
#include <thread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using qv::SingleInstance;

namespace {

// The limit of every wait here, as long as the machine's load asks.
int limitMs()
{
    return qvtest::scaled(10000);
}

// The channel is named after the account of the user id.
QString socketPath()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/brindlewick-qvx-")
        + QString::fromStdString(qv::platform::accountName());
}

QProcessEnvironment withUserName(const QString& name)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("USERNAME"), name);
    return env;
}

// The next line the child prints, without its line feed; empty on time-out.
QByteArray nextLine(QProcess& p)
{
    QDeadlineTimer deadline(limitMs());
    while (!p.canReadLine()) {
        if (deadline.hasExpired() || !p.waitForReadyRead(int(deadline.remainingTime())))
            return p.canReadLine() ? p.readLine().trimmed() : QByteArray();
    }
    return p.readLine().trimmed();
}

// A child of this program in one of its roles.
class Child {
public:
    explicit Child(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(env);
        m_process.start(QCoreApplication::applicationFilePath(), args);
    }
    ~Child()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(limitMs());
        }
    }
    QProcess& p() { return m_process; }
    QByteArray line() { return nextLine(m_process); }
    int finish()
    {
        if (!m_process.waitForFinished(limitMs()) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_process.exitCode();
    }

private:
    QProcess m_process;
};

int runSecond(const QString& command, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    Child second({QStringLiteral("--second"), command}, env);
    return second.finish();
}

// Sends raw bytes on a fresh connection; the reply, or empty without one.
QByteArray exchange(const QByteArray& bytes, int waitMs = limitMs())
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(limitMs()))
        return "not connected";
    socket.write(bytes);
    socket.waitForBytesWritten(limitMs());
    QByteArray reply;
    QDeadlineTimer deadline(waitMs);
    while (!reply.endsWith('\n') && socket.waitForReadyRead(int(deadline.remainingTime())))
        reply += socket.readAll();
    return reply;
}

}  // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void commandsReachPrimary_data();
    void commandsReachPrimary();
    void repliesToRawLines_data();
    void repliesToRawLines();
    void lineWithoutFeedWaits();
    void nothingRunning();
    void stoppedPrimaryStillRuns();
    void commandGivenUpIsNotCarriedOut_data();
    void commandGivenUpIsNotCarriedOut();
    void staleSocketAfterKill();
    void liveSocketIsNeverRemoved();
    void userNameDoesNotSplitTheChannel();
    void commandNamesRoundTrip();
    void mutexIsNotInherited();
    void mutexLetGoWhenTheApplicationEnds();
    void probeNeverTurnsAStartAway();
    void peerOfAnotherUser();
    void serverRefusesAnotherUser();
};

void TestSingleInstance::commandsReachPrimary_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("settings") << "ShowSettings" << QByteArray("showSettingsRequested");
    QTest::newRow("toggle") << "ToggleQuickHide" << QByteArray("toggleQuickHideRequested");
    QTest::newRow("peek") << "Peek" << QByteArray("peekRequested");
    QTest::newRow("quit") << "Quit" << QByteArray("quitRequested");
}

void TestSingleInstance::commandsReachPrimary()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, signal);
    Child primary({QStringLiteral("--primary")});
    QCOMPARE(primary.line(), QByteArray("primary"));
    QVERIFY(QFileInfo(socketPath()).exists());
    QCOMPARE(runSecond(command), 0);
    QCOMPARE(primary.line(), signal);
    if (command == QLatin1String("Quit"))
        QCOMPARE(primary.finish(), 0);
    else
        QCOMPARE(exchange("Bogus\n"), QByteArray("no\n"));
}

void TestSingleInstance::repliesToRawLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("signal");
    const QByteArray none;
    QTest::newRow("CR LF") << QByteArray("Quit\r\n") << QByteArray("ok\n") << QByteArray("quitRequested");
    QTest::newRow("blanks") << QByteArray(" \tQuit  \n") << QByteArray("ok\n") << QByteArray("quitRequested");
    QTest::newRow("lower case") << QByteArray("quit\n") << QByteArray("no\n") << none;
    QTest::newRow("further word") << QByteArray("Quit now\n") << QByteArray("no\n") << none;
    QTest::newRow("empty line") << QByteArray("\n") << QByteArray("no\n") << none;
    QTest::newRow("slot name only") << QByteArray("deleteLater\n") << QByteArray("no\n") << none;
    // The line feed included, 256 bytes are read and no more.
    QTest::newRow("256 bytes") << QByteArray("Peek" + QByteArray(251, ' ') + '\n') << QByteArray("ok\n")
                               << QByteArray("peekRequested");
    QTest::newRow("257 bytes") << QByteArray("Peek" + QByteArray(252, ' ') + '\n') << QByteArray("no\n") << none;
    QTest::newRow("endless, no feed") << QByteArray(4000, 'a') << QByteArray("no\n") << none;
}

void TestSingleInstance::repliesToRawLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, signal);
    Child primary({QStringLiteral("--primary")});
    QCOMPARE(primary.line(), QByteArray("primary"));

    QLocalSocket socket;
    socket.connectToServer(socketPath());
    QVERIFY(socket.waitForConnected(limitMs()));
    socket.write(bytes);
    QVERIFY(socket.waitForReadyRead(limitMs()));
    QCOMPARE(socket.readAll(), reply);
    // One request per connection: the primary closes after answering.
    QVERIFY(socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(limitMs()));

    if (signal == "quitRequested") {
        QCOMPARE(primary.line(), signal);
        QCOMPARE(primary.finish(), 0);
        return;
    }
    // Whatever the line did is printed before what a following Peek does.
    QCOMPARE(exchange("Peek\n"), QByteArray("ok\n"));
    if (!signal.isEmpty())
        QCOMPARE(primary.line(), signal);
    QCOMPARE(primary.line(), QByteArray("peekRequested"));
}

void TestSingleInstance::lineWithoutFeedWaits()
{
    Child primary({QStringLiteral("--primary")});
    QCOMPARE(primary.line(), QByteArray("primary"));
    QLocalSocket idle;
    idle.connectToServer(socketPath());
    QVERIFY(idle.waitForConnected(limitMs()));
    idle.write("Peek");
    QVERIFY(idle.waitForBytesWritten(limitMs()));
    QVERIFY(!idle.waitForReadyRead(qvtest::scaled(1000)));  // no answer to half a line
    // The waiting client holds nobody else up.
    QCOMPARE(runSecond(QStringLiteral("ToggleQuickHide")), 0);
    QCOMPARE(primary.line(), QByteArray("toggleQuickHideRequested"));
    idle.write("\n");
    QVERIFY(idle.waitForReadyRead(limitMs()));
    QCOMPARE(idle.readAll(), QByteArray("ok\n"));
    QCOMPARE(primary.line(), QByteArray("peekRequested"));
}

void TestSingleInstance::nothingRunning()
{
    QVERIFY(!SingleInstance::primaryRunning());
    QVERIFY(!SingleInstance::sendToPrimary(SingleInstance::Command::Peek));
    Child primary({QStringLiteral("--primary")});
    QCOMPARE(primary.line(), QByteArray("primary"));
    QVERIFY(SingleInstance::primaryRunning());
}

// A primary that answers nothing for a while (stopped, its queue full) still
// runs: its mutex says so, while a command to it goes unanswered.
void TestSingleInstance::stoppedPrimaryStillRuns()
{
    Child primary({QStringLiteral("--primary")});
    QCOMPARE(primary.line(), QByteArray("primary"));
    const pid_t pid = pid_t(primary.p().processId());
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    {
        const qvtest::FullQueue queue(QFile::encodeName(socketPath()));
        QVERIFY(queue.full());
        QVERIFY(SingleInstance::primaryRunning());
        QCOMPARE(runSecond(QStringLiteral("Peek")), 1);
    }
    QCOMPARE(::kill(pid, SIGCONT), 0);
    // A start gives the primary three seconds: it first works through the
    // queue, long on a busy machine.
    QVERIFY(qvtest::primaryServes(QFile::encodeName(socketPath())));
    QCOMPARE(runSecond(QStringLiteral("ToggleQuickHide")), 0);
    QCOMPARE(primary.line(), QByteArray("toggleQuickHideRequested"));
}

void TestSingleInstance::commandGivenUpIsNotCarriedOut_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("Quit") << "Quit" << QByteArray("quitRequested");
    QTest::newRow("ToggleQuickHide") << "ToggleQuickHide" << QByteArray("toggleQuickHideRequested");
}

// A second start that gave up on a stopped primary told its user that the
// command was not taken: the primary, going on, does not carry it out.
void TestSingleInstance::commandGivenUpIsNotCarriedOut()
{
    QFETCH(QString, command);
    Child primary({QStringLiteral("--primary")});
    QCOMPARE(primary.line(), QByteArray("primary"));
    const pid_t pid = pid_t(primary.p().processId());
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    // Connected and written into the socket's buffer, but never answered.
    QCOMPARE(runSecond(command), 1);
    QCOMPARE(::kill(pid, SIGCONT), 0);
    // Serving again (an unknown line it refuses does nothing), within the
    // three seconds a start gives it also on a busy machine.
    QVERIFY(qvtest::primaryServes(QFile::encodeName(socketPath())));
    // The next command is the first thing the primary does.
    QCOMPARE(runSecond(QStringLiteral("Peek")), 0);
    QCOMPARE(primary.line(), QByteArray("peekRequested"));
    QVERIFY(primary.p().state() == QProcess::Running);
}

void TestSingleInstance::staleSocketAfterKill()
{
    {
        Child first({QStringLiteral("--primary")});
        QCOMPARE(first.line(), QByteArray("primary"));
        first.p().kill();  // SIGKILL: nothing is cleaned up
        QVERIFY(first.p().waitForFinished(limitMs()));
    }
    QVERIFY(QFileInfo::exists(socketPath()));
    QVERIFY(!SingleInstance::primaryRunning());

    Child next({QStringLiteral("--primary")});
    QCOMPARE(next.line(), QByteArray("primary"));
    QCOMPARE(runSecond(QStringLiteral("Peek")), 0);
    QCOMPARE(next.line(), QByteArray("peekRequested"));
}

void TestSingleInstance::liveSocketIsNeverRemoved()
{
    // A server that listens on the channel without holding the mutex (a
    // primary whose lock file was removed) and never answers.
    Child mute({QStringLiteral("--mute-server")});
    QCOMPARE(mute.line(), QByteArray("listening"));

    Child start({QStringLiteral("--primary")});
    QCOMPARE(start.line(), QByteArray("secondary"));
    QCOMPARE(start.finish(), 2);
    QVERIFY(SingleInstance::primaryRunning());
    QVERIFY(mute.p().state() == QProcess::Running);

    // Connected, but the answer never comes: the read wait gives up.
    QVERIFY(!SingleInstance::sendToPrimary(SingleInstance::Command::Peek));
}

void TestSingleInstance::userNameDoesNotSplitTheChannel()
{
    // Two starts of one user with different USERNAME values meet on one
    // channel: the second is no primary of its own.
    Child ana({QStringLiteral("--primary")}, withUserName(QStringLiteral("ana")));
    QCOMPARE(ana.line(), QByteArray("primary"));
    QVERIFY(QFileInfo::exists(socketPath()));
    QCOMPARE(runSecond(QStringLiteral("Peek"), withUserName(QStringLiteral("bob"))), 0);
    QCOMPARE(ana.line(), QByteArray("peekRequested"));
    QProcessEnvironment unset = QProcessEnvironment::systemEnvironment();
    unset.remove(QStringLiteral("USERNAME"));
    QCOMPARE(runSecond(QStringLiteral("ToggleQuickHide"), unset), 0);
    QCOMPARE(ana.line(), QByteArray("toggleQuickHideRequested"));
}

void TestSingleInstance::commandNamesRoundTrip()
{
    using C = SingleInstance::Command;
    for (const C c : {C::ShowSettings, C::ToggleQuickHide, C::Quit, C::Peek})
        QCOMPARE(SingleInstance::commandFromName(SingleInstance::commandName(c)), std::optional<C>(c));
    QCOMPARE(SingleInstance::commandName(C::ToggleQuickHide), QByteArray("ToggleQuickHide"));
    QVERIFY(!SingleInstance::commandFromName("peek"));
    QVERIFY(!SingleInstance::commandFromName(""));
}

void TestSingleInstance::mutexIsNotInherited()
{
    using namespace qv::platform;
    const QString name = QStringLiteral("Local\\test-inherit");
    const MutexResult held = createNamedMutex(name);
    QVERIFY(held.handle != kNoMutex);
    QVERIFY(!held.alreadyExists);
    const MutexResult again = createNamedMutex(name);
    QVERIFY(again.alreadyExists);
    closeMutex(again.handle);

    // A program started while the mutex is held must not keep it.
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(sleeper.waitForStarted(limitMs()));
    closeMutex(held.handle);
    const MutexResult after = createNamedMutex(name);
    QVERIFY(!after.alreadyExists);
    closeMutex(after.handle);
    sleeper.kill();
    sleeper.waitForFinished(limitMs());
}

// Asking whether the mutex is held never holds it, not for a moment: a
// start meanwhile always becomes the owner.
// The mutex outlives the instance, through the last save, and is let go
// when the application ends: not only when the process does, which a thread
// blocked in a folder that does not answer can put off for ever.
void TestSingleInstance::mutexLetGoWhenTheApplicationEnds()
{
    Child child({QStringLiteral("--end-of-application")});
    QCOMPARE(child.line(), QByteArray("held after the instance"));
    QCOMPARE(child.line(), QByteArray("free after the application"));
    QCOMPARE(child.finish(), 0);
}

void TestSingleInstance::probeNeverTurnsAStartAway()
{
    using namespace qv::platform;
    const QString name = QStringLiteral("Local\\test-probe");
    closeMutex(createNamedMutex(name).handle);  // the lock file exists
    std::atomic<bool> stop{false};
    std::atomic<int> probes{0};
    // A pause of a random length between calls, so that the two loops do
    // not fall into step (the folder lookup of each call is serialised)
    // and every moment of a probe meets a start.
    const auto pause = [](QRandomGenerator& random) {
        for (volatile int n = random.bounded(2000); n > 0; n = n - 1) {
        }
    };
    std::thread prober([&] {
        QRandomGenerator random(1);
        while (!stop.load()) {
            namedMutexHeld(name);
            ++probes;
            pause(random);
        }
    });
    int turnedAway = 0;
    QRandomGenerator random(2);
    for (int i = 0; i < 5000 || probes.load() < 5000; ++i) {
        pause(random);
        const MutexResult start = createNamedMutex(name);
        turnedAway += start.alreadyExists ? 1 : 0;
        closeMutex(start.handle);
    }
    stop = true;
    prober.join();
    QCOMPARE(turnedAway, 0);

    // It still tells a held mutex from a free one.
    QVERIFY(!namedMutexHeld(name));
    const MutexResult held = createNamedMutex(name);
    QVERIFY(!held.alreadyExists);
    QVERIFY(namedMutexHeld(name));
    closeMutex(held.handle);
    QVERIFY(!namedMutexHeld(name));
}

void TestSingleInstance::peerOfAnotherUser()
{
    if (::getuid() != 0)
        QSKIP("needs root to connect as another user");
    // A socket another user may reach, in a folder of its own.
    QTemporaryDir dir(QStringLiteral("/tmp/qv-peer-XXXXXX"));
    QVERIFY(dir.isValid());
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    const QByteArray path = QFile::encodeName(dir.path() + QStringLiteral("/s"));
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    qstrncpy(addr.sun_path, path.constData(), sizeof addr.sun_path);
    QVERIFY(::bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0);
    QVERIFY(::chmod(path.constData(), 0777) == 0);
    QVERIFY(::listen(server, 4) == 0);

    const auto connectAs = [&](uid_t uid) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (uid != 0 && ::setuid(uid) != 0)
                ::_exit(1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            ::_exit(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 ? 0 : 1);
        }
        const int fd = ::accept(server, nullptr, nullptr);
        int status = 0;
        ::waitpid(child, &status, 0);
        const bool same = qv::platform::peerIsSameUser(fd);
        ::close(fd);
        return same;
    };
    QVERIFY(connectAs(0));
    QVERIFY(!connectAs(65534));
    ::close(server);
}

void TestSingleInstance::serverRefusesAnotherUser()
{
    if (::getuid() != 0)
        QSKIP("needs root to connect as another user");
    Child primary({QStringLiteral("--primary")});
    QCOMPARE(primary.line(), QByteArray("primary"));
    // Open the primary's socket to everybody through a second name in a
    // folder others may pass, so only the peer check stands in the way.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qv-refuse-XXXXXX"));
    QVERIFY(dir.isValid());
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0711) == 0);
    const QByteArray socket = QFile::encodeName(socketPath());
    const QByteArray open = QFile::encodeName(dir.path() + QStringLiteral("/s"));
    QVERIFY(::link(socket.constData(), open.constData()) == 0);
    QVERIFY(::chmod(open.constData(), 0777) == 0);

    // Another user's request: connected, then closed without an answer.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setuid(65534) != 0)
            ::_exit(10);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        qstrncpy(addr.sun_path, open.constData(), sizeof addr.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            ::_exit(11);
        // The server may close before the request is even sent: refused
        // too. No SIGPIPE, which would end the child.
        const ssize_t sent = ::send(fd, "Peek\n", 5, MSG_NOSIGNAL);
        if (sent != 5)
            ::_exit(sent < 0 && (errno == EPIPE || errno == ECONNRESET) ? 0 : 12);
        char reply[8];
        ::_exit(::read(fd, reply, sizeof reply) <= 0 ? 0 : 13);  // closed unanswered
    }
    int status = -1;
    QVERIFY(::waitpid(child, &status, 0) == child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    ::unlink(open.constData());

    // The user's own request still goes through, and it is the only one seen.
    QCOMPARE(exchange("ToggleQuickHide\n"), QByteArray("ok\n"));
    QCOMPARE(primary.line(), QByteArray("toggleQuickHideRequested"));
}

int main(int argc, char* argv[])
{
    const QByteArray role = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (role == "--primary") {
        QCoreApplication app(argc, argv);
        SingleInstance instance;
        const bool primary = instance.registerPrimary();
        std::printf("%s\n", primary ? "primary" : "secondary");
        std::fflush(stdout);
        if (!primary)
            return 2;
        const auto say = [](const char* text) {
            return [text] {
                std::printf("%s\n", text);
                std::fflush(stdout);
            };
        };
        QObject::connect(&instance, &SingleInstance::showSettingsRequested, say("showSettingsRequested"));
        QObject::connect(&instance, &SingleInstance::toggleQuickHideRequested, say("toggleQuickHideRequested"));
        QObject::connect(&instance, &SingleInstance::peekRequested, say("peekRequested"));
        QObject::connect(&instance, &SingleInstance::quitRequested, say("quitRequested"));
        QObject::connect(&instance, &SingleInstance::quitRequested, &app, &QCoreApplication::quit);
        return app.exec();
    }
    if (role == "--second" && argc > 2) {
        QCoreApplication app(argc, argv);
        SingleInstance instance;
        if (instance.registerPrimary())
            return 2;
        const std::optional<SingleInstance::Command> command = SingleInstance::commandFromName(argv[2]);
        return command && SingleInstance::sendToPrimary(*command) ? 0 : 1;
    }
    if (role == "--end-of-application") {
        const QString mutex = QStringLiteral("Local\\brindlewick-qvx-") + QString::fromStdString(qv::platform::accountName());
        {
            QCoreApplication app(argc, argv);
            {
                SingleInstance instance;
                if (!instance.registerPrimary())
                    return 2;
            }
            std::printf("%s after the instance\n", qv::platform::namedMutexHeld(mutex) ? "held" : "free");
            std::fflush(stdout);
        }
        std::printf("%s after the application\n", qv::platform::namedMutexHeld(mutex) ? "held" : "free");
        std::fflush(stdout);
        return 0;
    }
    if (role == "--mute-server") {
        QCoreApplication app(argc, argv);
        QLocalServer server;
        QLocalServer::removeServer(socketPath());
        if (!server.listen(socketPath()))
            return 3;
        std::printf("listening\n");
        std::fflush(stdout);
        return app.exec();
    }
    qvtest::TestHome home;
    QCoreApplication app(argc, argv);
    TestSingleInstance tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_singleinstance.moc"
