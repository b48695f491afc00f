// Files whose names are not UTF-8, made and read by their bytes: Qt can
// neither name nor list them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvtest {

// Two bytes that are no UTF-8.
inline const QByteArray kRawName("malo\xff\xfe.txt");

// The text the program gives a name's bytes: each byte that is not part of
// UTF-8 as U+EF00 plus the byte.
inline QString rawShown(const QByteArray& bytes = kRawName)
{
    QString out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x80 ? QChar(byte) : QChar(char16_t(0xEF00 + byte));
    }
    return out;
}

inline bool writeRawFile(const QByteArray& path, const QByteArray& content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    return ::close(fd) == 0 && ok;
}

inline QByteArray readRawFile(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<none>";
    QByteArray out;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof(buffer))) > 0)
        out.append(buffer, qsizetype(n));
    ::close(fd);
    return out;
}

// The names in `dir` by their bytes, sorted ("." and ".." left out).
inline QList<QByteArray> rawListing(const QByteArray& dir)
{
    QList<QByteArray> names;
    if (DIR* d = ::opendir(dir.constData())) {
        while (const dirent* e = ::readdir(d)) {
            const QByteArray name(e->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Deletes everything in `dir` (not `dir` itself), links not followed:
// QTemporaryDir cannot remove what Qt cannot name.
inline void emptyRawFolder(const QByteArray& dir)
{
    for (const QByteArray& name : rawListing(dir)) {
        const QByteArray path = dir + '/' + name;
        struct stat st;
        if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
            emptyRawFolder(path);
            ::rmdir(path.constData());
        } else {
            ::unlink(path.constData());
        }
    }
}

}  // namespace qvtest
