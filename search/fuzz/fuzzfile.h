// The file readers take paths: each input is written to one scratch file
// of this process, removed at exit.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdlib>
#include <unistd.h>

namespace fuzz {

inline QString scratchPath()
{
    static const QString path = [] {
        const QString p = QDir::tempPath() + QStringLiteral("/qvsearch-fuzz-%1").arg(getpid());
        std::atexit([] { QFile::remove(QDir::tempPath() + QStringLiteral("/qvsearch-fuzz-%1").arg(getpid())); });
        return p;
    }();
    return path;
}

inline QString writeScratch(const uint8_t* data, size_t size)
{
    QFile f(scratchPath());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    return f.fileName();
}

// The scratch file with the input, opened the way the readers are given it.
inline bool openScratch(QFile& file, const uint8_t* data, size_t size)
{
    file.setFileName(writeScratch(data, size));
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

}  // namespace fuzz
