// A private session bus for one test program, with stand-ins for the file
// manager (org.freedesktop.FileManager1) and the desktop portal
// (org.freedesktop.portal.Desktop) that record the calls they get; the
// portal answers its requests as `response` says.
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

#include "tests/common/timers.h"

namespace qvtest {

struct FakeCall {
    QString member;
    QVariantList arguments;
    QString file;  // the file behind a descriptor argument
};

class FakeService : public QDBusVirtualObject {
public:
    QList<FakeCall> calls;

    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        FakeCall call{message.member(), message.arguments(), QString()};
        for (const QVariant& arg : message.arguments()) {
            if (arg.canConvert<QDBusUnixFileDescriptor>()) {
                const int fd = arg.value<QDBusUnixFileDescriptor>().fileDescriptor();
                call.file = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
            }
        }
        calls << call;
        if (message.member() == QLatin1String("OpenFile"))
            answerRequest(message, connection, 2);
        else
            connection.send(message.createReply());
        return true;
    }

    // The user's answer to a portal request (0 done, 1 cancelled, 2 ended
    // otherwise); none: the request is never answered.
    std::optional<uint> response;

private:
    // As the portal does: the request object is named after the caller and
    // its token, and the answer follows as that object's Response signal.
    void answerRequest(const QDBusMessage& message, const QDBusConnection& connection, int optionsAt)
    {
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(optionsAt));
        QString sender = message.service();
        sender.remove(QLatin1Char(':')).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString request = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender
            + QLatin1Char('/') + options.value(QStringLiteral("handle_token"), QStringLiteral("t")).toString();
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        if (!response)
            return;
        QDBusMessage signal = QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        signal << *response << QVariantMap();
        connection.send(signal);
    }
};

// A stand-in for the desktop's notification service
// (org.freedesktop.Notifications) on a connection of its own to the test's
// bus, answered by this process's event loop (a blocking call from this
// process would wait for ever); gone with the object. Left unregistered,
// the name stays free, as on a desktop without one.
class NotificationService {
public:
    explicit NotificationService(bool registered)
        : m_bus(QDBusConnection::connectToBus(QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
                                              connectionName()))
    {
        if (registered)
            m_registered = m_bus.registerVirtualObject(path(), &m_service) && m_bus.registerService(name());
    }
    ~NotificationService()
    {
        m_bus.unregisterObject(path());
        m_bus.unregisterService(name());
        QDBusConnection::disconnectFromBus(connectionName());
    }
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    bool registered() const { return m_registered; }
    // Every call taken, in order.
    const QList<FakeCall>& calls() const { return m_service.calls; }
    // The texts of the notices that the application `appName` sent.
    QStringList bodies(const QString& appName) const
    {
        QStringList texts;
        for (const FakeCall& call : m_service.calls) {
            if (call.member == QLatin1String("Notify") && call.arguments.value(0).toString() == appName)
                texts << call.arguments.value(4).toString();
        }
        return texts;
    }

private:
    static QString connectionName() { return QStringLiteral("qvtest-notices"); }
    static QString name() { return QStringLiteral("org.freedesktop.Notifications"); }
    static QString path() { return QStringLiteral("/org/freedesktop/Notifications"); }

    FakeService m_service;
    QDBusConnection m_bus;
    bool m_registered = false;
};

// A dbus-daemon of the test's own, on a configuration of its own: it
// listens in the bus's own folder and starts only the services of
// serviceDir() (never the machine's or the user's, which the standard
// session configuration would add). Start it before anything touches the
// session bus.
class FakeSessionBus {
public:
    bool start()
    {
        if (!m_dir.isValid() || !QDir().mkpath(serviceDir()))
            return false;
        const QString config = m_dir.filePath(QStringLiteral("session.conf"));
        QFile file(config);
        const QByteArray text =
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n"
            "  <type>session</type>\n"
            "  <keep_umask/>\n"
            "  <listen>unix:dir=" + m_dir.path().toHtmlEscaped().toUtf8() + "</listen>\n"
            "  <auth>EXTERNAL</auth>\n"
            "  <servicedir>" + serviceDir().toHtmlEscaped().toUtf8() + "</servicedir>\n"
            "  <policy context=\"default\">\n"
            "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
            "    <allow eavesdrop=\"true\"/>\n"
            "    <allow own=\"*\"/>\n"
            "  </policy>\n"
            "</busconfig>\n";
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush())
            return false;
        file.close();
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(scaled(5000)) || !m_daemon.waitForReadyRead(scaled(5000)))
            return false;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        if (m_address.isEmpty())
            return false;
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        return true;
    }
    // The folder of the services the bus can start (".service" files); it
    // notices files added and removed.
    QString serviceDir() const { return m_dir.filePath(QStringLiteral("services")); }
    // The file manager at its usual name and path.
    bool addFileManager(FakeService* service)
    {
        return add(QStringLiteral("org.freedesktop.FileManager1"),
                   QStringLiteral("/org/freedesktop/FileManager1"), service);
    }
    // Also below its path: the portal's requests and sessions live there.
    bool addPortal(FakeService* service)
    {
        return add(QStringLiteral("org.freedesktop.portal.Desktop"),
                   QStringLiteral("/org/freedesktop/portal/desktop"), service, QDBusConnection::SubPath);
    }
    // Another file manager, by a bus name of its own on a connection of its
    // own, serving the FileManager1 interface at the same path.
    bool addOwnFileManager(const QString& name, FakeService* service)
    {
        return add(name, QStringLiteral("/org/freedesktop/FileManager1"), service, QDBusConnection::SingleNode,
                   QStringLiteral("qvtest-fakes-") + name);
    }
    void removeAll()
    {
        for (const Registered& r : m_registered) {
            QDBusConnection c = connection(r.connection);
            c.unregisterService(r.name);
            c.unregisterObject(r.path);
            if (r.connection != QLatin1String("qvtest-fakes"))
                QDBusConnection::disconnectFromBus(r.connection);
        }
        m_registered.clear();
    }
    ~FakeSessionBus()
    {
        for (const Registered& r : m_registered)
            QDBusConnection::disconnectFromBus(r.connection);
        QDBusConnection::disconnectFromBus(QStringLiteral("qvtest-fakes"));
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            m_daemon.waitForFinished(scaled(5000));
        }
    }

private:
    struct Registered {
        QString name;
        QString path;
        QString connection;
    };
    QDBusConnection connection(const QString& name = QStringLiteral("qvtest-fakes"))
    {
        return QDBusConnection::connectToBus(m_address, name);
    }
    bool add(const QString& name, const QString& path, FakeService* service,
             QDBusConnection::VirtualObjectRegisterOption option = QDBusConnection::SingleNode,
             const QString& connectionName = QStringLiteral("qvtest-fakes"))
    {
        QDBusConnection c = connection(connectionName);
        if (!c.registerService(name) || !c.registerVirtualObject(path, service, option))
            return false;
        m_registered.append({name, path, connectionName});
        return true;
    }
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QList<Registered> m_registered;
};

}  // namespace qvtest

// The end of a test program's main(): its own temporary home and private
// session bus (without dbus-daemon, no session bus at all), then the tests.
// Needs "tests/common/testmain.h".
#define QV_TEST_RUN_ON_PRIVATE_BUS(TestObject, AppClass)                      \
    do {                                                                      \
        qvtest::TestHome home;                                                \
        qvtest::FakeSessionBus bus;                                           \
        bus.start();                                                          \
        AppClass app(argc, argv);                                             \
        QV_TEST_IDENTITY();                                                   \
        TestObject tc;                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        return QTest::qExec(&tc, argc, argv);                                 \
    } while (false)
