#include "platform/namedmutex.h"

#include "platform/filenames.h"

#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qv::platform {

namespace {

const QLatin1String kLocalNamespace("Local\\");

// The lock file that stands for the mutex; empty without a runtime folder.
QByteArray lockFile(const QString& name)
{
    const QString path = namedObjectPath(name);
    return path.isEmpty() ? QByteArray() : encodeFileName(path + QLatin1String(".lock"));
}

// An open-file-description lock on the whole file: it belongs to the
// descriptor (closed with it, never passed on to a child, as the file is
// close-on-exec), and unlike flock it can be asked about without being
// taken.
struct flock wholeFile(short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return lock;
}

}  // namespace

QString namedObjectPath(const QString& name)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        return QString();
    QString file = name.startsWith(kLocalNamespace) ? name.mid(kLocalNamespace.size()) : name;
    // Object names may hold any character but a file name cannot hold '/'.
    file.replace(QLatin1Char('%'), QLatin1String("%25"));
    file.replace(QLatin1Char('/'), QLatin1String("%2F"));
    return dir + QLatin1Char('/') + file;
}

MutexResult createNamedMutex(const QString& name)
{
    MutexResult result;
    const QByteArray file = lockFile(name);
    if (file.isEmpty())
        return result;
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return result;
    result.handle = fd;
    struct flock lock = wholeFile(F_WRLCK);
    int rc;
    do {
        rc = ::fcntl(fd, F_OFD_SETLK, &lock);
    } while (rc != 0 && errno == EINTR);
    // Held with flock as well, as earlier versions hold and ask for it: one
    // of those still running is not joined by a second primary.
    if (rc == 0) {
        do {
            rc = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (rc != 0 && errno == EINTR);
    }
    result.alreadyExists = rc != 0;
    return result;
}

bool namedMutexHeld(const QString& name)
{
    const QByteArray file = lockFile(name);
    if (file.isEmpty())
        return false;
    // Not created here: a missing file means nobody ever held it. Without
    // waiting, whatever else may sit at that name.
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    // Asked, not taken: a primary that starts in this moment must find the
    // mutex free.
    struct flock lock = wholeFile(F_WRLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

void closeMutex(MutexHandle handle)
{
    if (handle >= 0)
        ::close(handle);
}

}  // namespace qv::platform
