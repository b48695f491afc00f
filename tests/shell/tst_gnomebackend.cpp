// The GNOME Shell backend against a fake companion extension on a private
// session bus; the bus tests are skipped when dbus-daemon is not installed.
#include "shell/gnomebackend.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QScreen>
#include <QWidget>

#include <unistd.h>

using namespace qv;

namespace {

// The same string serves both as the bus name the fake claims and as the interface that
// FakeExtension accepts calls on.
const char kService[] = "org.brindlewick.Quorvane.Shell";

// The companion extension: answers "Launch" as told ("reply", "error" or
// "silent") and prints every "SetPeek".
class FakeExtension : public QDBusVirtualObject {
public:
    // The mode decides how "Launch" is answered; any other value behaves like "silent".
    explicit FakeExtension(const QString& mode) : m_mode(mode) {}
    // An empty introspection is enough, because the backend calls the methods directly.
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override
    {
        // Messages for any other interface are declined by returning false.
        if (message.interface() != QLatin1String(kService))
            return false;
        if (message.member() == QLatin1String("Launch")) {
            // In "silent" mode the call is marked as handled but never answered, so the caller's
            // own time-out decides the result.
            if (m_mode == QLatin1String("reply"))
                bus.send(message.createReply());
            else if (m_mode == QLatin1String("error"))
                bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                                  QStringLiteral("refused")));
            return true;
        }
        // Only a SetPeek call with exactly one argument is handled. It writes "peek on" or "peek
        // off" with write(2), unbuffered, so the parent's waitForReadyRead sees the line at once.
        // The return value is true only when the whole line was written.
        if (message.member() == QLatin1String("SetPeek") && message.arguments().size() == 1) {
            const QByteArray line = "peek " + QByteArray(message.arguments().at(0).toBool() ? "on" : "off") + '\n';
            return ::write(STDOUT_FILENO, line.constData(), size_t(line.size())) == line.size();
        }
        return false;
    }

private:
    QString m_mode;
};

// Runs in the child started with --fake-extension, with argv[2] as the mode.
int runFakeExtension(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    FakeExtension extension(QString::fromLocal8Bit(argv[2]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is registered at /Shell before the service name is claimed, so that it is already
    // served when the name appears on the bus. Exit code 2 means either step failed.
    if (!bus.registerVirtualObject(QStringLiteral("/Shell"), &extension)
        || !bus.registerService(QLatin1String(kService)))
        return 2;
    // The parent reads this line as the signal that the fake is on the bus; exit code 3 means it
    // could not be written.
    if (::write(STDOUT_FILENO, "ready\n", 6) != 6)
        return 3;
    return app.exec();
}

bool onPrivateBus()
{
    // The bus tests treat a connected session bus as the private one and skip when there is no
    // connection.
    return QDBusConnection::sessionBus().isConnected();
}

}  // namespace

class TestGnomeBackend : public QObject {
    Q_OBJECT
private slots:
    void delegation_data();
    void delegation();
    void delegationNeedsWayland();
    void prepareMarksTheSurface();
    void launch_data();
    void launch();
    void peekGoesToTheExtension();

private:
    bool startExtension(QProcess* process, const QString& mode);
};

void TestGnomeBackend::delegation_data()
{
    QTest::addColumn<QString>("platform");
    // A null QString stands for an unset variable. The "force empty" row shows that a set but
    // empty value differs from an unset one.
    QTest::addColumn<QString>("force");  // QUORVANE_GNOME_SHELL, null when unset
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<bool>("delegate");
    // Taken together, the rows say: the platform must be exactly "wayland"; "GNOME" must be one
    // whole colon-separated entry of the desktop list, in any case; and only the value "1" forces
    // a normal start, while any other set value delegates.
    QTest::newRow("GNOME") << "wayland" << QString() << "GNOME" << true;
    QTest::newRow("distribution first") << "wayland" << QString() << "ubuntu:GNOME" << true;
    QTest::newRow("lower case") << "wayland" << QString() << "gnome" << true;
    QTest::newRow("leading colons") << "wayland" << QString() << "::GNOME" << true;
    QTest::newRow("GNOME with suffix") << "wayland" << QString() << "GNOME-Classic" << false;
    QTest::newRow("other desktop") << "wayland" << QString() << "KDE" << false;
    QTest::newRow("no desktop") << "wayland" << QString() << QString() << false;
    QTest::newRow("X11") << "xcb" << QString() << "GNOME" << false;
    QTest::newRow("Wayland in capitals") << "Wayland" << QString() << "GNOME" << false;
    QTest::newRow("forced normal start") << "wayland" << "1" << "GNOME" << false;
    QTest::newRow("force word") << "wayland" << "true" << "GNOME" << true;
    QTest::newRow("force with blank") << "wayland" << " 1" << "GNOME" << true;
    QTest::newRow("force empty") << "wayland" << "" << "GNOME" << true;
}

void TestGnomeBackend::delegation()
{
    QFETCH(QString, platform);
    QFETCH(QString, force);
    QFETCH(QString, desktop);
    QFETCH(bool, delegate);
    // The three-argument overload takes its inputs as parameters, so these rows need no
    // environment.
    QCOMPARE(GnomeBackend::shouldDelegateToExtension(platform, force, desktop), delegate);
}

void TestGnomeBackend::delegationNeedsWayland()
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qunsetenv("QUORVANE_GNOME_SHELL");
    // The overload without arguments reads the environment and the running platform. Under the
    // offscreen platform it returns false even with a GNOME desktop.
    QVERIFY(!GnomeBackend::shouldDelegateToExtension());  // offscreen here
    qunsetenv("XDG_CURRENT_DESKTOP");
}

void TestGnomeBackend::prepareMarksTheSurface()
{
    GnomeBackend backend;
    QCOMPARE(backend.name(), QStringLiteral("gnome-shell"));
    QVERIFY(backend.compositorSizesSurface());
    QVERIFY(backend.supportsTranslucency());
    QScreen* screen = QGuiApplication::primaryScreen();
    QWidget surface(nullptr, Qt::Tool);
    surface.move(33, 44);
    backend.prepare(&surface, screen);
    // prepare replaces the Tool flag with a plain frameless window.
    QCOMPARE(surface.windowFlags(), Qt::Window | Qt::FramelessWindowHint);
    // The title is a fixed prefix followed by the screen's name.
    QCOMPARE(surface.windowTitle(), QStringLiteral("brindlewick-qvx-desktop:") + screen->name());
    // The surface takes the size of the screen's available geometry, but keeps the position set
    // before.
    QCOMPARE(surface.size(), screen->availableGeometry().size());
    QCOMPARE(surface.windowHandle()->screen(), screen);
    QCOMPARE(surface.pos(), QPoint(33, 44));  // the position is left to the shell
}

bool TestGnomeBackend::startExtension(QProcess* process, const QString& mode)
{
    process->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fake-extension"), mode});
    // Returns true only when the child's first line is exactly "ready\n". readLine keeps the
    // newline, and the 30 s wait here is not scaled.
    return process->waitForReadyRead(30000) && process->readLine() == "ready\n";
}

void TestGnomeBackend::launch_data()
{
    QTest::addColumn<QString>("mode");  // empty: no extension on the bus
    QTest::addColumn<bool>("launched");
    QTest::newRow("reply") << "reply" << true;
    QTest::newRow("error reply") << "error" << false;
    // In this row the fake never replies, so askExtensionToLaunch must give up and return false by
    // itself; the test sets no limit of its own.
    QTest::newRow("no reply within the time-out") << "silent" << false;
    QTest::newRow("no extension") << QString() << false;
}

void TestGnomeBackend::launch()
{
    if (!onPrivateBus())
        QSKIP("dbus-daemon is not installed: no private session bus");
    QFETCH(QString, mode);
    QFETCH(bool, launched);
    // The QProcess destructor kills the fake at the end of each row, which frees the bus name for
    // the next row.
    QProcess extension;
    if (!mode.isEmpty())
        QVERIFY(startExtension(&extension, mode));
    QCOMPARE(GnomeBackend::askExtensionToLaunch(), launched);
}

void TestGnomeBackend::peekGoesToTheExtension()
{
    if (!onPrivateBus())
        QSKIP("dbus-daemon is not installed: no private session bus");
    QProcess extension;
    QVERIFY(startExtension(&extension, QStringLiteral("reply")));
    GnomeBackend backend;
    QWidget surface;
    backend.setPeek(&surface, true);
    QVERIFY(extension.waitForReadyRead(qvtest::scaled(30000)));
    QCOMPARE(extension.readLine(), QByteArray("peek on\n"));
    // The call is made with a null surface, which shows the surface is not needed to switch the
    // peek off.
    backend.setPeek(nullptr, false);  // the surface is not used
    QVERIFY(extension.waitForReadyRead(qvtest::scaled(30000)));
    QCOMPARE(extension.readLine(), QByteArray("peek off\n"));
}

int main(int argc, char* argv[])
{
    // The --fake-extension child takes this path before any test setup.
    if (argc > 2 && qstrcmp(argv[1], "--fake-extension") == 0)
        return runFakeExtension(argc, argv);
    QV_TEST_RUN_ON_PRIVATE_BUS(TestGnomeBackend, QApplication);
}

#include "tst_gnomebackend.moc"
