// Stand-ins for a desktop's command-line tools ("gsettings", "xfconf-query"):
// each answers a call with the text given for exactly those arguments and
// fails any other call, also while no answer is given (so a real tool on the
// machine is never asked). Put first on the search path while the object
// lives. Every call is recorded.
#pragma once

#include "tests/common/testfiles.h"

#include <QTemporaryDir>

namespace qvtest {

class FakeTools {
public:
    FakeTools() : m_path(qgetenv("PATH"))
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("bin")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("answers")));
        qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("bin"))) + ":/usr/bin:/bin");
        for (const char* tool : {"gsettings", "xfconf-query"}) {
            const QString bin = m_dir.filePath(QStringLiteral("bin/") + QLatin1String(tool));
            writeFile(bin, "#!/bin/sh\n"
                           "k=$(printf '%s' \"${0##*/} $*\" | tr / _)\n"
                           "printf '%s\\n' \"$k\" >> \"${0%/*}/../calls\"\n"
                           "f=\"${0%/*}/../answers/$k\"\n"
                           "[ -f \"$f\" ] || exit 1\n"
                           "exec cat \"$f\"\n");
            QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    ~FakeTools() { qputenv("PATH", m_path); }
    FakeTools(const FakeTools&) = delete;
    FakeTools& operator=(const FakeTools&) = delete;

    // `call` is the tool's name and its arguments joined by blanks.
    void answer(const QString& call, const QByteArray& output)
    {
        QString name = call;
        name.replace(QLatin1Char('/'), QLatin1Char('_'));
        writeFile(m_dir.filePath(QStringLiteral("answers/") + name), output);
    }

    // Every call so far, in order, as `answer` names them ("/" as "_").
    QStringList calls() const
    {
        return QString::fromUtf8(readFile(m_dir.filePath(QStringLiteral("calls")))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

}  // namespace qvtest
