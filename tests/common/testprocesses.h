// What a test can tell about another process from /proc.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <vector>

#include "tests/common/timers.h"

namespace qvtest {

// For the message of a failed check on a program that ended: its exit code
// and its output, `read` (what the test already took of it) and the rest,
// where a sanitizer's report comes last. The rest stays unread for the test.
inline QByteArray endReport(QProcess& process, const QByteArray& read = QByteArray())
{
    QByteArray rest = process.peek(process.bytesAvailable());
    if (process.processChannelMode() == QProcess::SeparateChannels) {
        const QProcess::ProcessChannel channel = process.readChannel();
        process.setReadChannel(channel == QProcess::StandardOutput ? QProcess::StandardError
                                                                   : QProcess::StandardOutput);
        rest += process.peek(process.bytesAvailable());
        process.setReadChannel(channel);
    }
    return "exit code " + QByteArray::number(process.exitCode()) + "; its output:\n" + read + rest;
}

// Whether the process holds a pidfd, i.e. has begun to wait for a process.
inline bool holdsProcessHandle(qint64 pid)
{
    const QString dir = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& name : QDir(dir).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[128] = {};
        const QByteArray path = QFile::encodeName(dir + QLatin1Char('/') + name);
        if (::readlink(path.constData(), target, sizeof target - 1) > 0
            && qstrcmp(target, "anon_inode:[pidfd]") == 0)
            return true;
    }
    return false;
}

// Whether the process has ended (gone, or a zombie not yet reaped).
inline bool processGone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const int paren = line.lastIndexOf(')');
    return paren > 0 && line.mid(paren + 2, 1) == "Z";
}

// Waits until the running primary serves its channel at `socketPath`: it
// answers a line within a second (an unknown line, which it refuses and
// acts on in no way). A later start gives the primary three seconds to
// answer and then reports it as not answering; on a busy machine a primary
// that is still starting up can take longer. True also when nobody listens
// there; false when it never answered in time within the limit (following
// the load).
inline bool primaryServes(const QByteArray& socketPath, int limitMs = 60000)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (socketPath.isEmpty() || size_t(socketPath.size()) >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, socketPath.constData(), size_t(socketPath.size()));
    LoadDeadline deadline(limitMs);
    do {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == ENOENT || error == ECONNREFUSED)
                return true;
            ::usleep(100 * 1000);  // its queue is full: it accepts nothing now
            continue;
        }
        char reply[8] = {};
        pollfd in{fd, POLLIN, 0};
        const bool answered = ::send(fd, "?\n", 2, MSG_NOSIGNAL) == 2 && ::poll(&in, 1, 1000) == 1
            && ::recv(fd, reply, sizeof reply - 1, 0) > 0;
        ::close(fd);
        if (answered)
            return true;
    } while (!deadline.hasExpired());
    return false;
}

// Runs this test program again under a wrapper such as xvfb-run or
// dbus-run-session, once: `marker` is set in the environment of the run
// inside. Returns only when the wrapper is not installed (or could not be
// started), or in the run inside; `marker` is then set only inside.
inline void rerunUnder(const char* marker, const QString& wrapper, const QStringList& wrapperArgs,
                       int argc, char* argv[])
{
    if (!qgetenv(marker).isEmpty())
        return;
    const QString runner = QStandardPaths::findExecutable(wrapper);
    if (runner.isEmpty())
        return;
    const QByteArray program = QFile::encodeName(runner);
    std::vector<QByteArray> own;
    for (const QString& arg : wrapperArgs)
        own.push_back(arg.toLocal8Bit());
    std::vector<char*> args = {const_cast<char*>(program.constData())};
    for (QByteArray& arg : own)
        args.push_back(arg.data());
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    qputenv(marker, "1");
    ::execv(program.constData(), args.data());
    qunsetenv(marker);
}

}  // namespace qvtest
