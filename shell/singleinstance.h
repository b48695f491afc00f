// One running instance per user, and the command channel to it.
//
// The first start claims a per-user mutex and listens on a local socket; a
// later start finds the mutex taken (the mutex, not the channel, says whether
// the program runs) and passes one command line to the running (primary)
// instance, which answers "ok\n" for a known command and "no\n" for
// anything else, then closes the connection. A known command
// reaches its slot on a later turn of the primary's event loop, after the
// answer went out. A line whose sender has closed its end before the line
// was read (it gave up waiting) is dropped unanswered and not carried out. The channel is the user's own: it is named after the
// account of the user id, and a connection from another user is closed
// unread.
#pragma once

#include "platform/namedmutex.h"

#include <QByteArray>
#include <QObject>

#include <optional>

class QLocalServer;
class QLocalSocket;

namespace qv {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The commands a later start passes; each reaches the slot and the
    // signal of its name.
    enum class Command { ShowSettings, ToggleQuickHide, Quit, Peek };

    explicit SingleInstance(QObject* parent = nullptr);
    // Stops listening; the mutex stays held until the application object
    // ends (after the configuration's last save), or without one until the
    // process ends.
    ~SingleInstance() override;

    // False when another instance of this user runs (it may be reached with
    // sendToPrimary). True otherwise, also when the channel could not be
    // opened (the instance is then primary but hears no commands). Call once.
    bool registerPrimary();

    // Sends the command's line; true only when the primary answered "ok".
    // Blocks up to 3 s per step. False also from a primary that runs but was
    // too busy to take the command in that time.
    static bool sendToPrimary(Command command);
    // Whether another instance of this user runs: it holds the mutex (however
    // busy it is), or, a primary whose lock file went away, its channel
    // accepts a connection within 500 ms.
    static bool primaryRunning();

    // A command's line on the channel ("ShowSettings", ...), and back: the
    // command a line names exactly (case-sensitive), if any.
    static QByteArray commandName(Command command);
    static std::optional<Command> commandFromName(const QByteArray& name);

signals:
    void showSettingsRequested();
    void toggleQuickHideRequested();
    void quitRequested();
    void peekRequested();

public slots:
    // Each only emits its signal; reached through run() for its command.
    void ShowSettings();
    void ToggleQuickHide();
    void Quit();
    void Peek();

private:
    void acceptConnections();
    void handleLine(QLocalSocket* socket);
    void run(Command command);

    platform::MutexHandle m_mutex = platform::kNoMutex;
    QLocalServer* m_server = nullptr;
};

}  // namespace qv
