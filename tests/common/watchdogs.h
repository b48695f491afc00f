// The desktop icon watchdog as tests see it: the processes that watch a
// given process, and their end when the test is over (a watchdog started
// for a test program would otherwise outlive it).
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QtTest>

#include "core/buildinfo.h"
#include "tests/common/timers.h"

#include <signal.h>

namespace qvtest {

inline QString watchdogBeside(const QString& folder)
{
    return folder + QLatin1Char('/') + QLatin1String(qv::buildinfo::kWatchdogFile);
}

inline QString watchdogPath()
{
    return watchdogBeside(QCoreApplication::applicationDirPath());
}

// The processes running `program` with `pid` as their only argument.
inline QList<qint64> watchdogsFor(const QString& program, qint64 pid)
{
    const QString wanted = QFileInfo(program).canonicalFilePath();
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        bool ok = false;
        const qint64 p = name.toLongLong(&ok);
        if (!ok)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(p));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        QList<QByteArray> args = cmdline.readAll().split('\0');
        if (!args.isEmpty() && args.constLast().isEmpty())
            args.removeLast();
        const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(p)).symLinkTarget();
        if (args.size() == 2 && args.at(1) == QByteArray::number(pid) && !wanted.isEmpty() && exe == wanted)
            found << p;
    }
    return found;
}

// Ends the watchdogs of this test program; whether none is left.
inline bool endOwnWatchdogs()
{
    for (const qint64 pid : watchdogsFor(watchdogPath(), QCoreApplication::applicationPid()))
        ::kill(pid_t(pid), SIGTERM);
    return QTest::qWaitFor(
        [] { return watchdogsFor(watchdogPath(), QCoreApplication::applicationPid()).isEmpty(); }, scaled(10000));
}

}  // namespace qvtest
