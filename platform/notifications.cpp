#include "platform/notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace qv::platform {

namespace {

// Long enough for a service that the bus starts on demand; short enough
// that an ending process never seems to hang.
constexpr int kDeliveryWaitMs = 2000;

// Only what markup would take for a tag or an entity: a server without
// markup shows any other escape as it is.
QString escapedBody(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QDBusMessage notifyCall(const QString& appName, const QString& text)
{
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The body may be read as markup: the text is escaped so that it shows
    // as it is. No replaced notice, no icon, no actions, the server's
    // expiry.
    notify << appName << uint(0) << QString() << appName << escapedBody(text) << QStringList() << QVariantMap()
           << int(-1);
    return notify;
}

QString noBus()
{
    return QStringLiteral("no session bus");
}

}  // namespace

bool showNotification(const QString& appName, const QString& text, QString* error)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        setError(error, noBus());
        return false;
    }
    const QDBusMessage reply = bus.call(notifyCall(appName, text), QDBus::Block, kDeliveryWaitMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        setError(error, reply.errorName() + QStringLiteral(": ") + reply.errorMessage());
        return false;
    }
    return true;
}

void showNotificationLater(const QString& appName, const QString& text, QObject* context,
                           std::function<void(bool shown, const QString& error)> done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QMetaObject::invokeMethod(context, [done = std::move(done)] { done(false, noBus()); }, Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notifyCall(appName, text), kDeliveryWaitMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [done = std::move(done)](QDBusPendingCallWatcher* call) {
                         call->deleteLater();
                         if (call->isError())
                             done(false, call->error().name() + QStringLiteral(": ") + call->error().message());
                         else
                             done(true, QString());
                     });
}

}  // namespace qv::platform
