// One request to the desktop portal and the user's answer to it.
//
// API: PortalRequest::call().
// Real facility, no state file: org.freedesktop.portal.Desktop on the
// session bus. A portal method that involves the user returns at once with
// a request object; the outcome comes later as that object's Response
// signal (0 done, 1 cancelled by the user, 2 ended in another way).
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

class QEventLoop;

namespace qv::platform {

class PortalRequest : public QObject {
    Q_OBJECT
public:
    // Calls `method` of the portal's `interface` with `args`, whose last
    // element is the options map (a fresh "handle_token" is added to it),
    // and waits for the Response, at most `timeoutMs`. The event loop runs
    // meanwhile, so windows repaint, but user input waits until the answer.
    // The response code; nullopt when the call failed or no answer came.
    static std::optional<uint> call(const QString& interface, const QString& method, QVariantList args,
                                    int timeoutMs);

private slots:
    void onResponse(uint code, const QVariantMap& results);

private:
    explicit PortalRequest(const QDBusConnection& bus) : m_bus(bus) {}
    ~PortalRequest() override;
    void listen(const QString& path);

    QDBusConnection m_bus;
    QStringList m_paths;  // request objects listened to
    QEventLoop* m_loop = nullptr;
    std::optional<uint> m_code;
};

}  // namespace qv::platform
