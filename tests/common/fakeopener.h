// A stand-in for the desktop's opener ("xdg-open"), first on the search
// path while the object lives: it records each item it is given and ends
// with the exit code the test chose (0 at first). Held, it stays running
// after recording until released, as the opener does while it runs a
// program in its own foreground.
#pragma once

#include "tests/common/testfiles.h"

#include <QTemporaryDir>

#include <signal.h>

namespace qvtest {

class FakeOpener {
public:
    FakeOpener() : m_path(qgetenv("PATH"))
    {
        writeFile(script(), "#!/bin/sh\n"
                            "d=\"${0%/*}/..\"\n"
                            "echo $$ > \"$d/pid\"\n"
                            "printf '%s\\n' \"$*\" >> \"$d/opened\"\n"
                            "while [ -e \"$d/hold\" ]; do /bin/sleep 0.02; done\n"
                            "code=0\n"
                            "[ -f \"$d/code\" ] && read code < \"$d/code\"\n"
                            "exit \"$code\"\n");
        QFile::setPermissions(script(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("bin"))) + ":/usr/bin:/bin");
    }
    ~FakeOpener()
    {
        release();
        qputenv("PATH", m_path);
    }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    void exitWith(int code) { writeFile(m_dir.filePath(QStringLiteral("code")), QByteArray::number(code) + "\n"); }
    void hold() { writeFile(m_dir.filePath(QStringLiteral("hold")), QByteArray()); }
    void release() { QFile::remove(m_dir.filePath(QStringLiteral("hold"))); }
    // No opener at all: the search path holds nothing else either.
    void remove()
    {
        QFile::remove(script());
        qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("bin"))));
    }

    // What it was given, one call a line, in order.
    QStringList opened() const
    {
        const QString text = QString::fromUtf8(readFile(m_dir.filePath(QStringLiteral("opened"))));
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The same, each call as the bytes it got.
    QList<QByteArray> openedBytes() const
    {
        QList<QByteArray> calls = readFile(m_dir.filePath(QStringLiteral("opened"))).split('\n');
        calls.removeAll(QByteArray());
        return calls;
    }
    // Whether the last opener started still exists (it is gone only once
    // its parent has collected it).
    bool lastStillThere() const
    {
        const qint64 pid = readFile(m_dir.filePath(QStringLiteral("pid"))).trimmed().toLongLong();
        return pid > 0 && ::kill(pid_t(pid), 0) == 0;
    }

private:
    QString script() const { return m_dir.filePath(QStringLiteral("bin/xdg-open")); }

    QTemporaryDir m_dir;
    QByteArray m_path;
};

}  // namespace qvtest
