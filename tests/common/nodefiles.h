// Files that are no files, where the program expects one of its own: a
// FIFO (which a plain open for reading waits on for ever) or a character
// device like the null device (a common way to switch a file off), made by
// the test in its own folder, and read back to see that nothing replaced it.
#pragma once

#include "tests/common/fifoprobe.h"

#include <QFile>
#include <QString>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace qvtest {

// The columns "kind" and "link" (whether the path is a link to the node)
// and the rows of every such case.
inline void addNodeRows()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("link");
    QTest::newRow("FIFO") << QStringLiteral("fifo") << false;
    QTest::newRow("link to a FIFO") << QStringLiteral("fifo") << true;
    QTest::newRow("device") << QStringLiteral("device") << false;
    QTest::newRow("link to a device") << QStringLiteral("device") << true;
}

// Makes `kind` ("fifo" or "device") at `node`: a FIFO through `probe`, which
// sees every open of it, or a copy of the null device. False when that is
// not allowed: a device node needs root.
inline bool makeNode(FifoProbe& probe, const QString& kind, const QString& node)
{
    if (kind == QLatin1String("fifo"))
        return probe.make(node);
    return ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

// Whether what `path` leads to is still a node of `kind`.
inline bool isNode(const QString& path, const QString& kind)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return kind == QLatin1String("fifo") ? S_ISFIFO(st.st_mode) : S_ISCHR(st.st_mode);
}

}  // namespace qvtest
