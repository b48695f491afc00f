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

int lockNoWait(int fd, int operation)
{
    int rc;
    do {
        rc = ::flock(fd, operation | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc;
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
    result.alreadyExists = lockNoWait(fd, LOCK_EX) != 0;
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
    const bool held = lockNoWait(fd, LOCK_SH) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

void closeMutex(MutexHandle handle)
{
    if (handle >= 0)
        ::close(handle);
}

}  // namespace qv::platform
