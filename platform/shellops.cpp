#include "platform/shellops.h"

#include "platform/portalrequest.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QVariantMap>

#include <fcntl.h>
#include <unistd.h>

namespace qv::platform {

namespace {

const char kFileManager[] = "org.freedesktop.FileManager1";
const char kFileManagerPath[] = "/org/freedesktop/FileManager1";
const char kPortal[] = "org.freedesktop.portal.Desktop";
const char kOpenUri[] = "org.freedesktop.portal.OpenURI";

// QDesktopServices needs the GUI application's platform services.
bool haveGui()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

bool serviceAvailable(const QDBusConnection& bus, const QString& name)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (bus.interface()->isServiceRegistered(name).value())
        return true;
    return bus.interface()->activatableServiceNames().value().contains(name);
}

bool sendTo(const QString& service, const QString& path, const QString& interface,
            const QString& method, const QVariantList& args)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!serviceAvailable(bus, service))
        return false;
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(args);
    return bus.send(message);
}

QStringList fileUris(const QStringList& paths)
{
    QStringList uris;
    for (const QString& path : paths)
        uris << QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded());
    return uris;
}

}  // namespace

bool openLocalPath(const QString& path, QString* error)
{
    if (haveGui() && !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    if (error)
        *error = path;
    return false;
}

bool openTarget(const QUrl& url)
{
    return haveGui() && url.isValid() && QDesktopServices::openUrl(url);
}

bool chooseProgramAndOpen(const QString& path, int timeoutMs)
{
    // The portal takes the file as a descriptor; O_PATH opens without
    // reading, also for files we may not read ourselves.
    const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return false;
    const QDBusUnixFileDescriptor descriptor(fd);  // keeps its own copy
    ::close(fd);
    if (!serviceAvailable(QDBusConnection::sessionBus(), QString::fromLatin1(kPortal)))
        return false;
    QVariantMap options;
    options.insert(QStringLiteral("ask"), true);
    // Only the user's answer tells whether a program was chosen and started.
    const std::optional<uint> response = PortalRequest::call(
        QString::fromLatin1(kOpenUri), QStringLiteral("OpenFile"),
        {QString(), QVariant::fromValue(descriptor), options}, timeoutMs);
    return response == 0u;
}

bool showItemsInFolder(const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    if (sendTo(QString::fromLatin1(kFileManager), QString::fromLatin1(kFileManagerPath),
               QString::fromLatin1(kFileManager), QStringLiteral("ShowItems"),
               {fileUris(paths), QString()}))
        return true;
    return openLocalPath(QFileInfo(paths.first()).absolutePath());
}

bool showItemProperties(const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    return sendTo(QString::fromLatin1(kFileManager), QString::fromLatin1(kFileManagerPath),
                  QString::fromLatin1(kFileManager), QStringLiteral("ShowItemProperties"),
                  {fileUris(paths), QString()});
}

}  // namespace qv::platform
