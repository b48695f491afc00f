#include "platform/namedmutex.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qv::platform {

namespace {

const QLatin1String kLocalNamespace("Local\\");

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
    const QString path = namedObjectPath(name);
    if (path.isEmpty())
        return result;
    const QByteArray encoded = QFile::encodeName(path + QLatin1String(".lock"));
    const int fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return result;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    result.handle = fd;
    result.alreadyExists = rc != 0;
    return result;
}

void closeMutex(MutexHandle handle)
{
    if (handle >= 0)
        ::close(handle);
}

}  // namespace qv::platform
