#include "platform/shellops.h"

#include "platform/filenames.h"
#include "platform/fileurls.h"
#include "platform/logging.h"
#include "platform/opener.h"
#include "platform/portalrequest.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusUnixFileDescriptor>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <QVariantMap>

#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace qv::platform {

namespace {

const char kFileManager[] = "org.freedesktop.FileManager1";
const char kFileManagerPath[] = "/org/freedesktop/FileManager1";
const char kPortal[] = "org.freedesktop.portal.Desktop";
const char kOpenUri[] = "org.freedesktop.portal.OpenURI";

// The bus answers at once when it works; one that hangs must not hold up a
// menu.
constexpr int kBusAnswerMs = 250;
// How long the list of services the bus can start is taken as it was.
constexpr qint64 kActivatableLifeMs = 3000;

std::optional<QVariant> askBus(const QDBusConnection& bus, const QString& method, const QVariantList& args = {})
{
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), method);
    message.setArguments(args);
    const QDBusMessage reply = bus.call(message, QDBus::Block, kBusAnswerMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().constFirst();
}

bool serviceRunning(const QDBusConnection& bus, const QString& name)
{
    return askBus(bus, QStringLiteral("NameHasOwner"), {name}).value_or(false).toBool();
}

bool serviceActivatable(const QDBusConnection& bus, const QString& name)
{
    return askBus(bus, QStringLiteral("ListActivatableNames")).value_or(QVariant()).toStringList().contains(name);
}

bool serviceAvailable(const QDBusConnection& bus, const QString& name)
{
    return serviceRunning(bus, name) || serviceActivatable(bus, name);
}

// Follows the file manager's service on the session bus.
class FileManagerWatch : public QObject {
public:
    explicit FileManagerWatch(QObject* parent)
        : QObject(parent), m_bus(QDBusConnection::sessionBus()),
          m_watcher(QString::fromLatin1(kFileManager), m_bus, QDBusServiceWatcher::WatchForOwnerChange)
    {
        connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& owner) { m_running = !owner.isEmpty(); });
        m_running = serviceRunning(m_bus, QString::fromLatin1(kFileManager));
    }

    bool available()
    {
        if (m_running)
            return true;
        if (!m_asked.isValid() || m_asked.hasExpired(kActivatableLifeMs)) {
            m_activatable = serviceActivatable(m_bus, QString::fromLatin1(kFileManager));
            m_asked.start();
        }
        return m_activatable;
    }

private:
    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
    bool m_running = false;
    bool m_activatable = false;
    QElapsedTimer m_asked;
};

QStringList fileUris(const QStringList& paths)
{
    QStringList uris;
    for (const QString& path : paths)
        uris << QString::fromLatin1(fileUri(QFileInfo(path).absoluteFilePath()));
    return uris;
}

// Calls the file manager and follows its answer: an error (it cannot be
// started, or refuses the call) goes to `failed` with the bus's reason,
// while `context` lives; without one it is only logged. False when the
// service is not there at all.
bool callFileManager(const QString& method, const QStringList& paths, QObject* context,
                     std::function<void(const QString& reason)> failed)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!serviceAvailable(bus, QString::fromLatin1(kFileManager)))
        return false;
    QDBusMessage message = QDBusMessage::createMethodCall(
        QString::fromLatin1(kFileManager), QString::fromLatin1(kFileManagerPath), QString::fromLatin1(kFileManager),
        method);
    message.setArguments({fileUris(paths), QString()});
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), QCoreApplication::instance());
    const bool told = context != nullptr;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [alive = QPointer<QObject>(context), told, method, failed = std::move(failed)](
                         QDBusPendingCallWatcher* call) {
                         call->deleteLater();
                         if (!call->isError())
                             return;
                         const QString reason = call->error().message();
                         qCWarning(lcPlatform, "The file manager did not do %s: %s", qPrintable(method),
                                   qPrintable(reason));
                         if (told && alive && failed)
                             failed(reason);
                     });
    return true;
}

}  // namespace

bool programChooserAvailable()
{
    return serviceAvailable(QDBusConnection::sessionBus(), QString::fromLatin1(kPortal));
}

bool chooseProgramAndOpen(const QString& path, int timeoutMs)
{
    // The portal takes the file as a descriptor; O_PATH opens without
    // reading, also for files we may not read ourselves.
    const int fd = ::open(encodeFileName(path).constData(), O_PATH | O_CLOEXEC);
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

bool fileManagerAvailable()
{
    static QPointer<FileManagerWatch> watch;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return serviceAvailable(QDBusConnection::sessionBus(), QString::fromLatin1(kFileManager));
    if (!watch)
        watch = new FileManagerWatch(app);
    return watch->available();
}

bool showItemsInFolder(const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    // A file manager that cannot start still leaves the folder to open.
    const QString folder = QFileInfo(paths.first()).absolutePath();
    const auto openFolder = [folder](const QString&) { openInDesktop(fileUrl(folder)); };
    if (callFileManager(QStringLiteral("ShowItems"), paths, QCoreApplication::instance(), openFolder))
        return true;
    return openInDesktop(fileUrl(folder));
}

bool showItemProperties(const QStringList& paths, QObject* context, std::function<void(const QString&)> failed)
{
    if (paths.isEmpty())
        return false;
    return callFileManager(QStringLiteral("ShowItemProperties"), paths, context, std::move(failed));
}

}  // namespace qv::platform
