#include "shell/singleinstance.h"

#include "platform/base/process.h"
#include "shell/logging.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>

#include <array>
#include <utility>

namespace qv {

namespace {

constexpr int kWaitMs = 3000;
constexpr int kProbeMs = 500;
// A request line, line feed included, is never longer.
constexpr int kMaxLine = 256;

using Command = SingleInstance::Command;

// The one table of the commands and their lines on the channel.
constexpr std::array<std::pair<Command, const char*>, 4> kCommands{{
    {Command::ShowSettings, "ShowSettings"},
    {Command::ToggleQuickHide, "ToggleQuickHide"},
    {Command::Quit, "Quit"},
    {Command::Peek, "Peek"},
}};

// Named after the account of the user id, never an environment variable:
// one user's starts must all meet on one channel, or two primaries would
// write one configuration.
QString channelName()
{
    return QStringLiteral("brindlewick-qvx-") + QString::fromStdString(platform::accountName());
}

QString mutexName()
{
    return QStringLiteral("Local\\") + channelName();
}

// The local server's socket: the channel name in the user's runtime folder.
QString serverPath()
{
    return platform::namedObjectPath(channelName());
}

bool senderGone(QLocalSocket* socket)
{
    return socket->state() != QLocalSocket::ConnectedState || platform::peerHasHungUp(socket->socketDescriptor());
}

// The mutex of this process's primary instance. It stays held past the
// instance's own end, through the configuration's last save, and is let go
// when the application object ends: a thread that the end of the process
// cannot stop (one blocked in a folder that does not answer) keeps the
// process's files open, and must not keep the next start out.
platform::MutexHandle g_heldMutex = platform::kNoMutex;

void releaseHeldMutex()
{
    platform::closeMutex(std::exchange(g_heldMutex, platform::kNoMutex));
}

void holdUntilTheApplicationEnds(platform::MutexHandle mutex)
{
    if (!QCoreApplication::instance())
        return;  // held until the process ends
    g_heldMutex = mutex;
    qAddPostRoutine(releaseHeldMutex);
}

bool answers(const QString& path, int waitMs)
{
    QLocalSocket socket;
    socket.connectToServer(path, QIODevice::ReadWrite);
    return socket.waitForConnected(waitMs);
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::registerPrimary()
{
    const platform::MutexResult mutex = platform::createNamedMutex(mutexName());
    if (mutex.handle != platform::kNoMutex && mutex.alreadyExists) {
        platform::closeMutex(mutex.handle);
        return false;
    }
    m_mutex = mutex.handle;

    const QString path = serverPath();
    if (path.isEmpty()) {
        holdUntilTheApplicationEnds(m_mutex);
        return true;
    }
    // A socket that still answers belongs to a live primary (one whose lock
    // file went away): leave it alone and act as the second instance.
    if (answers(path, kProbeMs)) {
        platform::closeMutex(m_mutex);
        m_mutex = platform::kNoMutex;
        return false;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path);  // a stale socket of an instance that died
    if (!m_server->listen(path)) {
        QLocalServer::removeServer(path);
        if (!m_server->listen(path)) {
            // Still the primary (the lock is ours), but nobody can reach it.
            qCWarning(lcShell, "no se pudo escuchar en %s: %s", qUtf8Printable(path),
                      qUtf8Printable(m_server->errorString()));
            holdUntilTheApplicationEnds(m_mutex);
            return true;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    holdUntilTheApplicationEnds(m_mutex);
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!platform::peerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(kMaxLine);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { handleLine(socket); });
        if (socket->bytesAvailable() > 0)
            handleLine(socket);
    }
}

void SingleInstance::handleLine(QLocalSocket* socket)
{
    const QByteArray head = socket->peek(kMaxLine);
    const qsizetype end = head.indexOf('\n');
    if (end < 0 && head.size() < kMaxLine)
        return;  // wait for the rest of the line

    std::optional<Command> command;
    if (end >= 0)
        command = commandFromName(socket->read(end + 1).trimmed());
    // One request per connection: answer, then close.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    // A sender that gave up waiting (this instance was stopped or too busy)
    // has told its user that the command was not taken: it is not carried
    // out now, long after.
    if (command && senderGone(socket)) {
        qCInfo(lcShell, "orden %s descartada: quien la envió ya no espera respuesta",
               commandName(*command).constData());
        socket->abort();
        return;
    }
    const QByteArray reply = command ? "ok\n" : "no\n";
    socket->write(reply);
    socket->flush();
    socket->disconnectFromServer();
    if (command)
        QMetaObject::invokeMethod(this, [this, c = *command] { run(c); }, Qt::QueuedConnection);
}

void SingleInstance::run(Command command)
{
    switch (command) {
    case Command::ShowSettings:
        ShowSettings();
        break;
    case Command::ToggleQuickHide:
        ToggleQuickHide();
        break;
    case Command::Quit:
        Quit();
        break;
    case Command::Peek:
        Peek();
        break;
    }
}

QByteArray SingleInstance::commandName(Command command)
{
    for (const auto& [c, name] : kCommands) {
        if (c == command)
            return QByteArray(name);
    }
    return QByteArray();
}

std::optional<Command> SingleInstance::commandFromName(const QByteArray& name)
{
    for (const auto& [c, text] : kCommands) {
        if (name == text)
            return c;
    }
    return std::nullopt;
}

bool SingleInstance::sendToPrimary(Command command)
{
    QLocalSocket socket;
    socket.connectToServer(serverPath(), QIODevice::ReadWrite);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    socket.write(commandName(command) + '\n');
    if (!socket.waitForBytesWritten(kWaitMs))
        return false;
    const QDeadlineTimer deadline(kWaitMs);
    while (!socket.canReadLine() && socket.bytesAvailable() < kMaxLine) {
        if (socket.waitForReadyRead(int(deadline.remainingTime())))
            continue;
        // An answer that came at the last moment still counts: the command
        // is being carried out.
        if (!socket.waitForReadyRead(0))
            return false;
    }
    return socket.readLine(kMaxLine).trimmed() == "ok";
}

bool SingleInstance::primaryRunning()
{
    // A busy primary may leave the channel unanswered for seconds; its mutex
    // stays held all along.
    return platform::namedMutexHeld(mutexName()) || answers(serverPath(), kProbeMs);
}

void SingleInstance::ShowSettings()
{
    emit showSettingsRequested();
}

void SingleInstance::ToggleQuickHide()
{
    emit toggleQuickHideRequested();
}

void SingleInstance::Quit()
{
    emit quitRequested();
}

void SingleInstance::Peek()
{
    emit peekRequested();
}

}  // namespace qv
