// Work run in a forked child under limits a test cannot set on itself:
// - a full disk without root: files may not grow past a limit (RLIMIT_FSIZE,
//   with SIGXFSZ ignored so that a write fails with EFBIG instead of ending
//   the process);
// - the file rights of an ordinary user: a test run as root drops the
//   capabilities that let it read, write and enter anything, so a folder of
//   mode 0300 cannot be listed there either.
#pragma once

#include <QByteArray>
#include <QString>

#include <csignal>
#include <functional>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qvtest {

struct ChildLimits {
    long fileSizeBytes = -1;   // the largest file the child may write; -1: any
    bool ordinaryRights = false;  // no capabilities, even for root
};

// Runs `work` in a forked child under `limits` and returns what it returned
// (through a pipe, which no limit touches); "<no child>" when the child
// could not be started or did not finish.
inline QByteArray runInChild(const ChildLimits& limits, const std::function<QByteArray()>& work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "<no child>";
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return "<no child>";
    }
    if (pid == 0) {
        ::close(fds[0]);
        if (limits.fileSizeBytes >= 0) {
            const rlim_t bytes = rlim_t(limits.fileSizeBytes);
            const struct rlimit limit = {bytes, bytes};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, SIG_IGN);
        }
        if (limits.ordinaryRights) {
            __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
            __user_cap_data_struct none[2] = {};
            if (::syscall(SYS_capset, &header, none) != 0)
                ::_exit(1);
        }
        const QByteArray out = work();
        const char* data = out.constData();
        qsizetype left = out.size();
        while (left > 0) {
            const ssize_t n = ::write(fds[1], data, size_t(left));
            if (n <= 0)
                break;
            data += n;
            left -= n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray result;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        result.append(buffer, n);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : QByteArray("<no child>");
}

// What work that reports success and fills an error text did in a child
// whose files may not grow past `limitBytes`: a full disk.
struct ChildResult {
    bool exited = false;  // the child ran to its end
    bool ok = false;      // what the work returned
    QString error;        // the error text it filled
};

inline ChildResult withFileSizeLimit(long limitBytes, const std::function<bool(QString*)>& work)
{
    const QByteArray message = runInChild({limitBytes, false}, [&] {
        QString error;
        const bool ok = work(&error);
        return QByteArray(ok ? "1" : "0") + error.toUtf8();
    });
    ChildResult result;
    result.exited = message.startsWith('0') || message.startsWith('1');
    result.ok = message.startsWith('1');
    result.error = QString::fromUtf8(message.mid(1));
    return result;
}

}  // namespace qvtest
