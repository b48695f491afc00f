// The peek hotkey through the desktop portal's global shortcuts, against a
// stand-in portal on a private session bus.
#include "shell/globalshortcuts.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/testmain.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QSignalSpy>

using qv::GlobalShortcuts;

namespace {

// Object path and interface of the portal; the shortcut signals are sent from this path.
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kIface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// One shortcut as the portal carries it: an id with a map of properties such as description,
// preferred_trigger or trigger_description.
struct Shortcut {
    QString id;
    QVariantMap properties;
};

// Marshals a Shortcut as a D-Bus structure of string and map, the form the shortcut lists take in
// both directions.
QDBusArgument& operator<<(QDBusArgument& arg, const Shortcut& s)
{
    arg.beginStructure();
    arg << s.id << s.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, Shortcut& s)
{
    arg.beginStructure();
    arg >> s.id >> s.properties;
    arg.endStructure();
    return arg;
}

}  // namespace

// Together with the operators above, this lets qDBusRegisterMetaType register Shortcut in
// initTestCase.
Q_DECLARE_METATYPE(Shortcut)

namespace {

// The portal: answers the calls as the real one does, each request by a
// Response signal on the request's path.
class FakePortal : public qvtest::FakeService {
public:
    // Response code for BindShortcuts: 0 accepts, and a test sets 1 to refuse.
    uint bindResponse = 0;
    // Sent back as trigger_description for each shortcut; GlobalShortcuts reports it through
    // bound.
    QString trigger = QStringLiteral("Ctrl+Alt+Espacio");
    // The shortcut list from the latest BindShortcuts call.
    QList<Shortcut> bound;
    // Object paths that received Close, in order.
    QStringList closed;
    int sessions = 0;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Each call is recorded before it is answered, so session() can find the latest
        // BindShortcuts.
        calls << qvtest::FakeCall{message.member(), message.arguments(), QString()};
        const QString member = message.member();
        if (member == QLatin1String("Get")) {
            // Any property read gets the value 1, whatever property was asked for.
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(uint(1)))));
        } else if (member == QLatin1String("CreateSession")) {
            const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(0));
            // The reply carries the request path. The result follows as a Response signal on that
            // path, holding the session path built from the caller and its session_handle_token.
            const QString request = requestPath(message, options);
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
            const QString session = kPath + QStringLiteral("/session/") + sender(message) + QLatin1Char('/')
                                    + options.value(QStringLiteral("session_handle_token")).toString();
            ++sessions;
            respond(connection, request, 0, {{QStringLiteral("session_handle"), session}});
        } else if (member == QLatin1String("BindShortcuts")) {
            // BindShortcuts takes the session path first, the shortcut list second and its options
            // fourth.
            const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(3));
            const QString request = requestPath(message, options);
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
            bound = qdbus_cast<QList<Shortcut>>(message.arguments().value(1));
            QList<Shortcut> result;
            // Each shortcut comes back under its own id with the configured trigger text; the
            // results go out even when bindResponse refuses.
            for (const Shortcut& s : std::as_const(bound))
                result << Shortcut{s.id, {{QStringLiteral("trigger_description"), trigger}}};
            respond(connection, request, bindResponse,
                    {{QStringLiteral("shortcuts"), QVariant::fromValue(result)}});
        } else if (member == QLatin1String("Close")) {
            // Records the object path the call targeted, which is the session being closed.
            closed << message.path();
            connection.send(message.createReply());
        } else {
            // Any other member gets an UnknownMethod error reply.
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, member));
        }
        // Every message is claimed as handled.
        return true;
    }

    // The session the program holds now.
    QString session() const
    {
        // Walks the calls newest first, so after a rebind it gives the newest session; before any
        // bind it gives an empty string.
        for (auto it = calls.crbegin(); it != calls.crend(); ++it) {
            if (it->member == QLatin1String("BindShortcuts"))
                return it->arguments.value(0).value<QDBusObjectPath>().path();
        }
        return QString();
    }

private:
    static QString sender(const QDBusMessage& message)
    {
        // Turns a unique bus name into a path element: :1.42 becomes 1_42.
        QString s = message.service();
        return s.remove(QLatin1Char(':')).replace(QLatin1Char('.'), QLatin1Char('_'));
    }
    static QString requestPath(const QDBusMessage& message, const QVariantMap& options)
    {
        // Builds the request path from the caller's name and its handle_token, for example
        // .../request/1_42/ followed by the token.
        return kPath + QStringLiteral("/request/") + sender(message) + QLatin1Char('/')
               + options.value(QStringLiteral("handle_token")).toString();
    }
    static void respond(const QDBusConnection& connection, const QString& path, uint code,
                        const QVariantMap& results)
    {
        // Response goes out on the request path under the Request interface, carrying the code and
        // the result map.
        QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        signal << code << results;
        connection.send(signal);
    }
};

}  // namespace

class TestGlobalShortcutsPortal : public QObject {
    Q_OBJECT
public:
    // A null bus means the private bus did not start, and initTestCase then skips the whole case.
    explicit TestGlobalShortcutsPortal(qvtest::FakeSessionBus* bus) : m_bus(bus) {}

private slots:
    void initTestCase();
    void init();
    void bindsAndReportsPressAndRelease();
    void refusedBindingFails();
    void rebindingOpensANewSession();
    void triggerNames_data();
    void triggerNames();

private:
    void emitShortcutSignal(const QString& name, const QString& session, const QString& id);

    qvtest::FakeSessionBus* m_bus;
    // One portal object serves the whole test case; init resets its per-test state.
    FakePortal m_portal;
};

void TestGlobalShortcutsPortal::initTestCase()
{
    if (!m_bus)
        QSKIP("no private session bus (dbus-daemon missing)");
    // The Shortcut types are registered before the portal is added to the bus.
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<QList<Shortcut>>();
    QVERIFY(m_bus->addPortal(&m_portal));
}

void TestGlobalShortcutsPortal::init()
{
    // calls, closed and bindResponse are reset for each test. bound is replaced by the next
    // BindShortcuts call, and trigger is never changed.
    m_portal.calls.clear();
    m_portal.closed.clear();
    m_portal.bindResponse = 0;
}

void TestGlobalShortcutsPortal::emitShortcutSignal(const QString& name, const QString& session, const QString& id)
{
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kIface, name);
    // Signal arguments: the session path, the shortcut id, a timestamp of 1 and an empty option
    // map.
    signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1) << QVariantMap();
    // Sent over a connection named qvtest-fakes to the private bus; Qt hands back the existing
    // connection when that name is already in use.
    QDBusConnection::connectToBus(QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
                                  QStringLiteral("qvtest-fakes"))
        .send(signal);
}

void TestGlobalShortcutsPortal::bindsAndReportsPressAndRelease()
{
    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    QSignalSpy failed(&shortcuts, &GlobalShortcuts::failed);
    QSignalSpy activated(&shortcuts, &GlobalShortcuts::activated);
    QSignalSpy deactivated(&shortcuts, &GlobalShortcuts::deactivated);
    shortcuts.bind(QStringLiteral("Ctrl+Alt+Space"), QStringLiteral("Vista rápida"));
    QVERIFY(bound.wait(qvtest::scaled(5000)));
    // bound reports the portal's trigger description, not the sequence that was asked for.
    QCOMPARE(bound.first().first().toString(), QStringLiteral("Ctrl+Alt+Espacio"));
    QCOMPARE(failed.size(), 0);
    QCOMPARE(m_portal.bound.size(), 1);
    QCOMPARE(m_portal.bound.first().id, QStringLiteral("peek"));
    QCOMPARE(m_portal.bound.first().properties.value(QStringLiteral("description")).toString(),
             QStringLiteral("Vista rápida"));
    // The preferred trigger is the sequence in the portal's naming: upper-case modifiers and a
    // lower-case key name.
    QCOMPARE(m_portal.bound.first().properties.value(QStringLiteral("preferred_trigger")).toString(),
             QStringLiteral("CTRL+ALT+space"));

    const QString session = m_portal.session();
    QVERIFY(!session.isEmpty());
    // Another shortcut or another session's is not ours.
    emitShortcutSignal(QStringLiteral("Activated"), session, QStringLiteral("otro"));
    emitShortcutSignal(QStringLiteral("Activated"), kPath + QStringLiteral("/session/x/y"), QStringLiteral("peek"));
    emitShortcutSignal(QStringLiteral("Activated"), session, QStringLiteral("peek"));
    QVERIFY(activated.wait(qvtest::scaled(5000)));
    emitShortcutSignal(QStringLiteral("Deactivated"), session, QStringLiteral("peek"));
    QVERIFY(deactivated.wait(qvtest::scaled(5000)));
    QCOMPARE(activated.size(), 1);
    QCOMPARE(deactivated.size(), 1);

    // An empty sequence ends the session and reports nothing.
    shortcuts.bind(QString(), QString());
    // Close arrives asynchronously, hence the retrying compare; bound and failed must stay as they
    // were.
    QTRY_COMPARE(m_portal.closed, QStringList{session});
    QCOMPARE(bound.size(), 1);
    QCOMPARE(failed.size(), 0);
}

void TestGlobalShortcutsPortal::refusedBindingFails()
{
    m_portal.bindResponse = 1;  // the user said no
    // The refusal must log a warning carrying the code 1.
    QTest::ignoreMessage(QtWarningMsg, "global shortcut portal: BindShortcuts 1");
    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    QSignalSpy failed(&shortcuts, &GlobalShortcuts::failed);
    shortcuts.bind(QStringLiteral("Ctrl+Shift+P"), QStringLiteral("Vista rápida"));
    QVERIFY(failed.wait(qvtest::scaled(5000)));
    // The refusal is reported with the reason RegisterHotKey.
    QCOMPARE(failed.first().first().toString(), QStringLiteral("RegisterHotKey"));
    QCOMPARE(bound.size(), 0);
}

void TestGlobalShortcutsPortal::rebindingOpensANewSession()
{
    GlobalShortcuts shortcuts;
    QSignalSpy bound(&shortcuts, &GlobalShortcuts::bound);
    shortcuts.bind(QStringLiteral("Ctrl+Alt+Space"), QStringLiteral("uno"));
    QVERIFY(bound.wait(qvtest::scaled(5000)));
    const QString first = m_portal.session();
    // Rebinding binds in a new session and closes the old one, and the new session must stay open.
    shortcuts.bind(QStringLiteral("Meta+F5"), QStringLiteral("dos"));
    QVERIFY(bound.wait(qvtest::scaled(5000)));
    QVERIFY(m_portal.session() != first);
    QTRY_VERIFY(m_portal.closed.contains(first));
    QVERIFY(!m_portal.closed.contains(m_portal.session()));
    // Meta is named LOGO in the trigger.
    QCOMPARE(m_portal.bound.first().properties.value(QStringLiteral("preferred_trigger")).toString(),
             QStringLiteral("LOGO+F5"));
}

void TestGlobalShortcutsPortal::triggerNames_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("trigger");
    // Modifiers in upper case, Meta as LOGO, letters in lower case, named keys such as Page_Down,
    // only the first combination, and an empty string for a key with no name.
    QTest::newRow("letter") << "Ctrl+Shift+P" << "CTRL+SHIFT+p";
    QTest::newRow("digit") << "Alt+7" << "ALT+7";
    QTest::newRow("page down") << "Meta+PgDown" << "LOGO+Page_Down";
    QTest::newRow("function key") << "F13" << "F13";
    QTest::newRow("first combination only") << "Ctrl+A, Ctrl+B" << "CTRL+a";
    QTest::newRow("no name") << "Ctrl+," << "";
}

void TestGlobalShortcutsPortal::triggerNames()
{
    QFETCH(QString, sequence);
    QFETCH(QString, trigger);
    QCOMPARE(GlobalShortcuts::toPortalTrigger(sequence), trigger);
}

int main(int argc, char* argv[])
{
    qvtest::TestHome home;
    qvtest::FakeSessionBus bus;
    // The bus is started before the application object; if it fails to start, the test object gets
    // null and initTestCase skips.
    const bool started = bus.start();
    QGuiApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestGlobalShortcutsPortal tc(started ? &bus : nullptr);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_globalshortcutsportal.moc"
