#include "platform/shellops.h"

#include "platform/desktopicons.h"
#include "platform/fileassoc.h"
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
const char kTrashAddress[] = "trash:///";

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

// The file managers that can be told by a bus name of their own: the
// desktop each belongs to, its desktop entries, and the name of its own
// connection, which serves the FileManager1 interface at the same path
// whoever holds the shared name. Several file managers installed each
// offer to start as FileManager1, and the bus starts any one of them.
struct KnownFileManager {
    RunningDesktop desktop;
    const char* ids[2];
    const char* busName;  // none: only the shared name reaches it
};
constexpr KnownFileManager kFileManagers[] = {
    {RunningDesktop::Xfce, {"thunar.desktop", "Thunar.desktop"}, "org.xfce.Thunar"},
    {RunningDesktop::Gnome, {"org.gnome.Nautilus.desktop", "nautilus.desktop"}, "org.gnome.Nautilus"},
    {RunningDesktop::Cinnamon, {"nemo.desktop", nullptr}, "org.Nemo"},
    {RunningDesktop::Mate, {"caja.desktop", "caja-browser.desktop"}, "org.mate.Caja"},
    {RunningDesktop::Plasma, {"org.kde.dolphin.desktop", nullptr}, nullptr},
};

// The bus name of the file manager to tell: the desktop's own where it is
// installed, else the one that opens folders by default; empty when that
// one has no name of its own.
QString preferredFileManagerName()
{
    const RunningDesktop desktop = runningDesktop();
    for (const KnownFileManager& known : kFileManagers) {
        if (known.desktop != desktop)
            continue;
        for (const char* id : known.ids) {
            if (id && applicationInstalled(QLatin1String(id)))
                return QString::fromLatin1(known.busName);
        }
    }
    const QString handler = defaultApplicationOfType(QStringLiteral("inode/directory"));
    for (const KnownFileManager& known : kFileManagers) {
        for (const char* id : known.ids) {
            if (id && handler == QLatin1String(id))
                return QString::fromLatin1(known.busName);
        }
    }
    return QString();
}

// Where the file manager's calls go: the preferred one by its own name
// when the bus has it, else whoever holds the shared name; empty when
// neither is there.
QString fileManagerDestination(const QDBusConnection& bus)
{
    const QString preferred = preferredFileManagerName();
    if (!preferred.isEmpty() && serviceAvailable(bus, preferred))
        return preferred;
    if (serviceAvailable(bus, QString::fromLatin1(kFileManager)))
        return QString::fromLatin1(kFileManager);
    return QString();
}

QStringList fileUris(const QStringList& paths)
{
    QStringList uris;
    for (const QString& path : paths)
        uris << QString::fromLatin1(fileUri(QFileInfo(path).absoluteFilePath()));
    return uris;
}

// Calls the file manager and follows its answer: `done` is told whether it
// did it, and when not the bus's reason (it cannot be started, or refuses
// the call), while `context` lives; without one a failure is only logged.
// False when no file manager is there at all.
bool callFileManager(const QString& method, const QStringList& uris, QObject* context,
                     std::function<void(bool done, const QString& reason)> done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString destination = fileManagerDestination(bus);
    if (destination.isEmpty())
        return false;
    QDBusMessage message = QDBusMessage::createMethodCall(
        destination, QString::fromLatin1(kFileManagerPath), QString::fromLatin1(kFileManager), method);
    message.setArguments({uris, QString()});
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), QCoreApplication::instance());
    const bool told = context != nullptr;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [alive = QPointer<QObject>(context), told, method, done = std::move(done)](
                         QDBusPendingCallWatcher* call) {
                         call->deleteLater();
                         QString reason;
                         if (call->isError()) {
                             reason = call->error().message();
                             qCWarning(lcPlatform, "The file manager did not do %s: %s", qPrintable(method),
                                       qPrintable(reason));
                         }
                         if (told && alive && done)
                             done(!call->isError(), reason);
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
    const auto openFolder = [folder](bool done, const QString&) {
        if (!done)
            openInDesktop(fileUrl(folder));
    };
    if (callFileManager(QStringLiteral("ShowItems"), fileUris(paths), QCoreApplication::instance(), openFolder))
        return true;
    return openInDesktop(fileUrl(folder));
}

bool showItemProperties(const QStringList& paths, QObject* context, std::function<void(const QString&)> failed)
{
    if (paths.isEmpty())
        return false;
    return callFileManager(QStringLiteral("ShowItemProperties"), fileUris(paths), context,
                           [failed = std::move(failed)](bool done, const QString& reason) {
                               if (!done && failed)
                                   failed(reason);
                           });
}

bool showTrashInFileManager(QObject* context, OpenReport report)
{
    const bool withContext = context != nullptr;
    const auto done = [alive = QPointer<QObject>(context), withContext, report](bool shown, const QString&) {
        const bool tell = withContext && alive && report;
        std::optional<OpenFailure> outcome;
        if (!shown) {
            // A file manager that fails still leaves the desktop's opener.
            OpenFailure failure = OpenFailure::Failed;
            if (openInDesktop(QUrl(QString::fromLatin1(kTrashAddress)), &failure, alive, tell ? report : OpenReport()))
                return;
            outcome = failure;
        }
        // Queued, as the opener tells: the report may run a modal box.
        if (tell)
            QMetaObject::invokeMethod(alive.data(), [report, outcome] { report(outcome); }, Qt::QueuedConnection);
    };
    return callFileManager(QStringLiteral("ShowFolders"), {QString::fromLatin1(kTrashAddress)},
                           QCoreApplication::instance(), done);
}

}  // namespace qv::platform
