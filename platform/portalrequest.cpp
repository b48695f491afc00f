/*
 * Calls a desktop portal method and waits for the portal's Response signal, returning its response
 * code. call gives each request a fresh handle_token, subscribes to the predicted request path
 * before sending, then runs a local event loop. The loop ends when a Response arrives, the method
 * call is refused, or the timeout passes. PortalRequest holds the subscribed paths and the loop,
 * and onResponse keeps only the first code.
 */
#include "platform/portalrequest.h"

#include "platform/logging.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QTimer>

#include <atomic>

namespace qv::platform {

namespace {

const QLatin1String kService("org.freedesktop.portal.Desktop");
const QLatin1String kPath("/org/freedesktop/portal/desktop");
const QLatin1String kRequest("org.freedesktop.portal.Request");
const QLatin1String kResponse("Response");

// Process-wide counter that keeps each token unique; atomic, so callers on different threads never
// share a number.
std::atomic<int> g_requests{0};

// The portal's rule for the request object: the caller's unique name
// without ":" and with "." as "_", then the token.
QString requestPath(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService();
    // For example, base service ":1.42" becomes "1_42", giving .../request/1_42/qvx_request3.
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0).replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

}  // namespace

PortalRequest::~PortalRequest()
{
    // Each path listened to is unsubscribed with the same match it was connected with.
    for (const QString& path : std::as_const(m_paths))
        m_bus.disconnect(kService, path, kRequest, kResponse, this, SLOT(onResponse(uint, QVariantMap)));
}

void PortalRequest::listen(const QString& path)
{
    // The same path can come twice, predicted and then returned by the portal; the check keeps a
    // single subscription.
    if (m_paths.contains(path))
        return;
    m_paths << path;
    m_bus.connect(kService, path, kRequest, kResponse, this, SLOT(onResponse(uint, QVariantMap)));
}

void PortalRequest::onResponse(uint code, const QVariantMap&)
{
    // A later Response, from another listened path, is ignored; the first code wins.
    if (m_code)
        return;
    m_code = code;
    if (m_loop)
        m_loop->quit();
}

std::optional<uint> PortalRequest::call(const QString& interface, const QString& method, QVariantList args,
                                        int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The options map must be the last argument, so an empty list has nowhere to carry the token.
    if (!bus.isConnected() || args.isEmpty())
        return std::nullopt;
    const QString token = QStringLiteral("qvx_request%1").arg(++g_requests);
    // The token replaces any handle_token the caller already put in the trailing options map.
    QVariantMap options = args.last().toMap();
    options.insert(QStringLiteral("handle_token"), token);
    args.last() = options;

    PortalRequest request(bus);
    // Before the call: the answer may come before the call returns.
    request.listen(requestPath(bus, token));
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, interface, method);
    message.setArguments(args);

    QEventLoop loop;
    request.m_loop = &loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool refused = false;
    // timeoutMs bounds both the D-Bus reply and, through the timer, the whole wait for Response.
    QDBusPendingCallWatcher watcher(bus.asyncCall(message, timeoutMs));
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, [&] {
        const QDBusPendingReply<QDBusObjectPath> reply = watcher;
        if (reply.isError()) {
            qCWarning(lcPlatform, "The desktop portal refused %s: %s", qPrintable(method),
                      qPrintable(reply.error().message()));
            refused = true;
            loop.quit();
        } else {
            // A portal older than the token names the request itself.
            request.listen(reply.value().path());
        }
    });
    timer.start(timeoutMs);
    // User input events are held back while this nested loop waits.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    request.m_loop = nullptr;
    if (!request.m_code && !refused)
        qCWarning(lcPlatform, "No answer from the desktop portal to %s", qPrintable(method));
    // No value after a timeout or a refusal; otherwise the portal's code, where 0 is success, 1
    // cancelled and 2 another end.
    return request.m_code;
}

}  // namespace qv::platform
