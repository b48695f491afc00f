/*
 * Turns SIGTERM, SIGINT and SIGHUP into a call made from the Qt event loop. The signal handler
 * only writes a byte into one end of a non-blocking socket pair, and a QSocketNotifier on the
 * other end runs the callback. s_pipe is shared by both sides and also serves as the once-only
 * flag.
 */
#include "platform/quitsignals.h"

#include <QObject>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace qv::platform {

#ifdef Q_OS_UNIX
namespace {

// The handler's end and the event loop's end of one socket pair.
int s_pipe[2] = {-1, -1};

void onSignalCaught(int)
{
    // errno is saved and restored so the interrupted code sees no change caused by write.
    const int saved = errno;
    const char byte = 1;
    // Async-signal-safe; a full socket already holds a wake-up.
    [[maybe_unused]] const ssize_t n = ::write(s_pipe[0], &byte, 1);
    errno = saved;
}

}  // namespace

bool callOnTerminationSignals(QObject* context, std::function<void()> onSignal, QString* error)
{
    if (s_pipe[0] >= 0) {
        if (error)
            *error = QStringLiteral("already set up");
        return false;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_pipe) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    auto* notifier = new QSocketNotifier(s_pipe[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [onSignal = std::move(onSignal)] {
        char buffer[64];
        // Drains every queued byte, so several signals in a row end in a single call of onSignal.
        while (::read(s_pipe[1], buffer, sizeof buffer) > 0) {
        }
        onSignal();
    });
    struct sigaction action = {};
    action.sa_handler = onSignalCaught;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        if (::sigaction(sig, &action, nullptr) != 0) {
            if (error)
                *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    return true;
}
#else
bool callOnTerminationSignals(QObject*, std::function<void()>, QString*)
{
    // Windows ends a session through the session manager only.
    return true;
}
#endif

}  // namespace qv::platform
