// What a test can tell about another process from /proc.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <unistd.h>

#include <vector>

namespace qvtest {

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
