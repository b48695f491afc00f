// A full disk without root: the work runs in a child process whose files
// may not grow past a limit (RLIMIT_FSIZE, with SIGXFSZ ignored), so every
// write past it fails with EFBIG, as on a full disk.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qvtest {

struct ChildResult {
    bool exited = false;  // the child ran to its end
    bool ok = false;      // what the work returned
    QString error;        // the error text it filled
};

// Runs `work` in a forked child limited to files of `limitBytes`.
inline ChildResult withFileSizeLimit(rlim_t limitBytes, const std::function<bool(QString*)>& work)
{
    ChildResult result;
    int fds[2];
    if (::pipe(fds) != 0)
        return result;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return result;
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limitBytes, limitBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QString error;
        const bool ok = work(&error);
        // A pipe is no file: the limit does not apply to it.
        const QByteArray message = QByteArray(ok ? "1" : "0") + error.toUtf8();
        qsizetype done = 0;
        while (done < message.size()) {
            const ssize_t n = ::write(fds[1], message.constData() + done, size_t(message.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray message;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        message.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !message.isEmpty();
    result.ok = message.startsWith('1');
    result.error = QString::fromUtf8(message.mid(1));
    return result;
}

}  // namespace qvtest
