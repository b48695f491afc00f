#include "platform/notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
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

}  // namespace

bool showNotification(const QString& appName, const QString& text, QString* error)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        setError(error, QStringLiteral("no session bus"));
        return false;
    }
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The body may be read as markup: the text is escaped so that it shows
    // as it is. No replaced notice, no icon, no actions, the server's
    // expiry.
    notify << appName << uint(0) << QString() << appName << escapedBody(text) << QStringList() << QVariantMap()
           << int(-1);
    const QDBusMessage reply = bus.call(notify, QDBus::Block, kDeliveryWaitMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        setError(error, reply.errorName() + QStringLiteral(": ") + reply.errorMessage());
        return false;
    }
    return true;
}

}  // namespace qv::platform
