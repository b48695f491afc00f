// Work run in a child under limits a test cannot set on itself:
// - a full disk without root: files may not grow past a limit (RLIMIT_FSIZE,
//   with SIGXFSZ ignored so that a write fails with EFBIG instead of ending
//   the process);
// - the file rights of an ordinary user: a test run as root drops the
//   capabilities that let it read, write and enter anything, so a folder of
//   mode 0300 cannot be listed there either.
// The child is the test program started again, a process of its own: after
// a fork of the test, whose threads may hold locks, only async-signal-safe
// calls would be allowed, and the work starts threads and allocates. The
// child sets its limits before anything else runs, does the work named and
// prints what it returned.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "tests/common/timers.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qvtest {

struct ChildLimits {
    long fileSizeBytes = -1;   // the largest file the child may write; -1: any
    bool ordinaryRights = false;  // no capabilities, even for root
};

// A piece of work a child can do: the arguments it was given, what it returns.
using ChildWork = QByteArray (*)(const QStringList& args);

inline QHash<QByteArray, ChildWork>& childWorks()
{
    static QHash<QByteArray, ChildWork> works;
    return works;
}

// Names a piece of work of this test program for its children; one static
// object per piece.
struct ChildWorkName {
    ChildWorkName(const char* name, ChildWork work) { childWorks().insert(QByteArray(name), work); }
};

inline constexpr char kChildRole[] = "--limited-child";

// Runs the work named `name` with `args` in a child under `limits` and
// returns what it returned; "<no child>" when the child could not be
// started or did not finish.
inline QByteArray runInChild(const ChildLimits& limits, const char* name, const QStringList& args = {})
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QLatin1String(kChildRole), QString::number(limits.fileSizeBytes),
                            QString::number(limits.ordinaryRights ? 1 : 0), QLatin1String(name)}
                    + args);
    if (!child.waitForFinished(scaled(60000))) {
        child.kill();
        child.waitForFinished(scaled(10000));
        return "<no child>";
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return "<no child>";
    return child.readAllStandardOutput();
}

// The child's side, first thing in the test's main: the exit code when this
// process was started as a child, nothing otherwise.
inline std::optional<int> runAsChild(int argc, char* argv[])
{
    if (argc < 5 || std::strcmp(argv[1], kChildRole) != 0)
        return std::nullopt;
    const long bytes = std::atol(argv[2]);
    if (bytes >= 0) {
        const struct rlimit limit = {rlim_t(bytes), rlim_t(bytes)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 1;
        ::signal(SIGXFSZ, SIG_IGN);
    }
    if (std::strcmp(argv[3], "1") == 0) {
        __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[2] = {};
        if (::syscall(SYS_capset, &header, none) != 0)
            return 1;
    }
    const ChildWork work = childWorks().value(QByteArray(argv[4]));
    if (!work)
        return 1;
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewick"));
    QCoreApplication::setApplicationName(QStringLiteral("brindlewick-qvx"));
    const QByteArray out = work(QCoreApplication::arguments().mid(5));
    // Written whole: stdout is a pipe, which no limit touches.
    return std::fwrite(out.constData(), 1, size_t(out.size()), stdout) == size_t(out.size()) && std::fflush(stdout) == 0
        ? 0
        : 1;
}

// What work that reports success and fills an error text did in a child
// whose files may not grow past `limitBytes`: a full disk. The work returns
// "1" or "0" and then the error text (fullDiskResult).
struct ChildResult {
    bool exited = false;  // the child ran to its end
    bool ok = false;      // what the work returned
    QString error;        // the error text it filled
};

inline QByteArray fullDiskResult(bool ok, const QString& error)
{
    return QByteArray(ok ? "1" : "0") + error.toUtf8();
}

inline ChildResult withFileSizeLimit(long limitBytes, const char* name, const QStringList& args = {})
{
    const QByteArray message = runInChild({limitBytes, false}, name, args);
    ChildResult result;
    result.exited = message.startsWith('0') || message.startsWith('1');
    result.ok = message.startsWith('1');
    result.error = QString::fromUtf8(message.mid(1));
    return result;
}

}  // namespace qvtest
