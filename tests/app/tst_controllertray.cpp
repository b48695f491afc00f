// The tray icon as the desktop sees it: under a private X server and a
// private session bus with a stand-in notification-area host, the icon
// registers over D-Bus and its menu is read back there, in Spanish and
// after a switch to English.
#include "app/controller.h"

#include "app/i18n.h"
#include "core/store.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/fakewatcher.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QProcess>
#include <QSystemTrayIcon>

using namespace qv;

namespace {

// The labels of a menu layout (id, properties, children), depth first;
// separators are left out.
void collectLabels(const QDBusArgument& arg, QStringList* labels)
{
    // Each layout node is a structure of an int id, a property map and an array of children, each
    // child a variant wrapping another such structure; the recursion walks them depth first, so a
    // parent's label comes before its children's. The begin and end calls must pair in this order
    // or the argument loses its read position.
    arg.beginStructure();
    int id = 0;
    QVariantMap properties;
    arg >> id >> properties;
    // A separator is skipped even if it carries a label, and a node without a label adds nothing,
    // but the children of both are still walked.
    if (properties.value(QStringLiteral("type")).toString() != QLatin1String("separator")
        && properties.contains(QStringLiteral("label")))
        labels->append(properties.value(QStringLiteral("label")).toString());
    arg.beginArray();
    while (!arg.atEnd()) {
        QDBusVariant child;
        arg >> child;
        collectLabels(child.variant().value<QDBusArgument>(), labels);
    }
    arg.endArray();
    arg.endStructure();
}

// Asks without blocking the event loop, which serves the menu.
std::optional<QDBusMessage> ask(const QDBusMessage& call)
{
    // A second, named connection to the same session bus carries the call, so qWaitFor can keep
    // spinning the event loop that the application's own connection needs to answer; the wait is a
    // scaled 6000 ms against the call's own 5000 ms timeout, and a timeout or an error reply gives
    // nullopt.
    QDBusConnection reader = QDBusConnection::connectToBus(
        QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("qvtest-reader"));
    QDBusPendingCall pending = reader.asyncCall(call, 5000);
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, qvtest::scaled(6000)) || pending.isError())
        return std::nullopt;
    return pending.reply();
}

}  // namespace

class TestControllerTray : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuOverDBus();

private:
    QStringList registeredItems();
    QStringList menuLabels(const QString& service);

    bool m_ready = false;
    QProcess m_watcher;
};

QStringList TestControllerTray::registeredItems()
{
    // Reads the watcher's RegisteredStatusNotifierItems property through the standard
    // Properties.Get; the reply's first argument is a variant holding a string list, and no reply
    // or an empty one gives an empty list.
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierWatcher") << QStringLiteral("RegisteredStatusNotifierItems");
    const std::optional<QDBusMessage> reply = ask(get);
    if (!reply || reply->arguments().isEmpty())
        return {};
    return reply->arguments().constFirst().value<QDBusVariant>().variant().toStringList();
}

QStringList TestControllerTray::menuLabels(const QString& service)
{
    QDBusMessage get = QDBusMessage::createMethodCall(service, QStringLiteral("/MenuBar"),
                                                      QStringLiteral("com.canonical.dbusmenu"),
                                                      QStringLiteral("GetLayout"));
    // Parent id 0 is the root, depth -1 asks for every level, and an empty list asks for all
    // properties.
    get << 0 << -1 << QStringList();
    const std::optional<QDBusMessage> reply = ask(get);
    QStringList labels;
    // A GetLayout reply carries a revision and then the layout, so only a two-argument reply is
    // read, from its second argument.
    if (reply && reply->arguments().size() == 2)
        collectLabels(reply->arguments().at(1).value<QDBusArgument>(), &labels);
    return labels;
}

void TestControllerTray::initTestCase()
{
    if (qgetenv("QV_UNDER_XVFB").isEmpty())
        QSKIP("no private X server (xvfb-run) here");
    if (qgetenv("DBUS_SESSION_BUS_ADDRESS").isEmpty())
        QSKIP("no private session bus (dbus-daemon) here");
    m_watcher.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fake-watcher")});
    QVERIFY(m_watcher.waitForStarted(qvtest::scaled(5000)));
    // The child prints "ready" once it serves the watcher; the tray icon must not register before
    // that, or it would find no host.
    QVERIFY(m_watcher.waitForReadyRead(qvtest::scaled(5000)));
    QCOMPARE(m_watcher.readLine().trimmed(), QByteArray("ready"));
    m_ready = true;
}

void TestControllerTray::cleanupTestCase()
{
    // Stopped only if still running, since a skipped initTestCase never starts it.
    if (m_watcher.state() != QProcess::NotRunning) {
        m_watcher.terminate();
        m_watcher.waitForFinished(qvtest::scaled(5000));
    }
}

void TestControllerTray::menuOverDBus()
{
    Store store(Store::defaultPath());
    store.doc().settings.firstRunDone = true;
    store.doc().settings.autostart = false;
    store.doc().settings.autoSnapshots = false;
    store.doc().settings.hideNativeWhileRunning = false;
    I18n i18n;
    i18n.apply(QStringLiteral("es"));
    auto journal = std::make_shared<QStringList>();
    Controller c(&store, std::make_unique<qvtest::RecordingBackend>(journal),
                 std::make_unique<qvtest::RecordingDesktop>(journal), &i18n);
    qvtest::startListed(c);
    QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());

    QStringList items;
    // Polls until at least one item is registered; an entry has the form service/path, and section
    // 0 keeps the bus name before the first slash.
    QVERIFY(QTest::qWaitFor([&] { return !(items = registeredItems()).isEmpty(); }, qvtest::scaled(5000)));
    const QString service = items.constFirst().section(QLatin1Char('/'), 0, 0);
    // The four tray entries in order; U+2068 and U+2069 isolate the program's name from the
    // direction of the surrounding text.
    const QStringList spanish = {QStringLiteral("Ocultar cercos e íconos"), QStringLiteral("Configuración…"),
                                 QStringLiteral("Ayuda"), QStringLiteral("Salir de \u2068Brindlewick-QVX\u2069")};
    QStringList labels;
    QVERIFY(QTest::qWaitFor([&] { return (labels = menuLabels(service)) == spanish; }, qvtest::scaled(5000)));

    c.toggleQuickHide();
    // Quick hide turns the first entry from hide to show, so only entry 0 is checked; on failure
    // the last labels read are printed.
    QVERIFY2(QTest::qWaitFor(
                 [&] { return (labels = menuLabels(service)).value(0) == QStringLiteral("Mostrar cercos e íconos"); },
                 qvtest::scaled(5000)),
             qPrintable(labels.join(QLatin1String(" | "))));

    // The language changes while the icons are still hidden, so the English menu is expected to
    // begin with "Show".
    c.setLanguage(QStringLiteral("en"));
    const QStringList english = {QStringLiteral("Show fences and icons"), QStringLiteral("Settings…"),
                                 QStringLiteral("Help"), QStringLiteral("Quit \u2068Brindlewick-QVX\u2069")};
    QVERIFY2(QTest::qWaitFor([&] { return (labels = menuLabels(service)) == english; }, qvtest::scaled(5000)),
             qPrintable(labels.join(QLatin1String(" | "))));
}

int main(int argc, char* argv[])
{
    // The watcher child is dispatched first, so it neither reruns under the X server nor sets up a
    // bus of its own.
    if (argc > 1 && qstrcmp(argv[1], "--fake-watcher") == 0)
        return qvtest::runFakeWatcher(argc, argv);
    // Once: run again under a private X server; without one the test skips.
    qvtest::rerunUnder("QV_UNDER_XVFB", QStringLiteral("xvfb-run"),
                       {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x800x24")}, argc,
                       argv);
    // Without the private X server the offscreen platform lets QApplication start, and
    // initTestCase then skips.
    if (qgetenv("QV_UNDER_XVFB").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("DESKTOP_SESSION");
    QV_TEST_RUN_ON_PRIVATE_BUS(TestControllerTray, QApplication);
}

#include "tst_controllertray.moc"
