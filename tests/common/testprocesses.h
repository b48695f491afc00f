// What a test can tell about another process from /proc.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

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

}  // namespace qvtest
