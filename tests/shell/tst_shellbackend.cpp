/*
 * Checks how ShellBackend::create picks a backend from QUORVANE_BACKEND, what the plain window
 * backend does to a surface in prepare and place, and when platform::preferXwayland sets
 * QT_QPA_PLATFORM. Each test sets the environment variables it needs and then unsets or restores
 * them, because both choices are read from the process environment.
 */
#include "platform/session.h"
#include "shell/shellbackend.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QWidget>

using namespace qv;

class TestShellBackend : public QObject {
    Q_OBJECT
private slots:
    void createFollowsEnvironment_data();
    void createFollowsEnvironment();
    void plainWindowBackend();
    void sessionPlatform_data();
    void sessionPlatform();
};

// Only the exact bytes "window" give the backend named "window"; a change of case, a blank on
// either side, another shell's name, an empty value or no variable at all each give the one named
// "windows".
void TestShellBackend::createFollowsEnvironment_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("name");
    QTest::newRow("window") << true << QByteArray("window") << "window";
    QTest::newRow("capital W") << true << QByteArray("Window") << "windows";
    QTest::newRow("leading blank") << true << QByteArray(" window") << "windows";
    QTest::newRow("trailing blank") << true << QByteArray("window ") << "windows";
    QTest::newRow("gnome-shell") << true << QByteArray("gnome-shell") << "windows";
    QTest::newRow("empty") << true << QByteArray() << "windows";
    QTest::newRow("unset") << false << QByteArray() << "windows";
}

void TestShellBackend::createFollowsEnvironment()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, value);
    QFETCH(QString, name);
    if (set)
        qputenv("QUORVANE_BACKEND", value);
    else
        qunsetenv("QUORVANE_BACKEND");
    // Preset so the last checks can see that create leaves the error text as it was when it
    // returns a backend.
    QString error = QStringLiteral("untouched");
    const std::unique_ptr<ShellBackend> backend = ShellBackend::create(&error);
    // Unset at once, before any check can end the test early, so the value does not reach later
    // tests.
    qunsetenv("QUORVANE_BACKEND");
    QVERIFY(backend);
    QCOMPARE(backend->name(), name);
    QCOMPARE(error, QStringLiteral("untouched"));
    // Whichever backend was chosen, it does not leave sizing the surface to a compositor, and it
    // supports translucency.
    QVERIFY(!backend->compositorSizesSurface());
    QVERIFY(backend->supportsTranslucency());
    QVERIFY(ShellBackend::create(nullptr));
}

void TestShellBackend::plainWindowBackend()
{
    qputenv("QUORVANE_BACKEND", "window");
    const std::unique_ptr<ShellBackend> backend = ShellBackend::create(nullptr);
    qunsetenv("QUORVANE_BACKEND");
    QScreen* screen = QGuiApplication::primaryScreen();
    // Starts frameless and unfocusable so that prepare can be seen to drop the first flag and keep
    // the second.
    QWidget surface(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    backend->prepare(&surface, screen);
    QVERIFY(!(surface.windowFlags() & Qt::FramelessWindowHint));
    QVERIFY(surface.windowFlags() & Qt::WindowDoesNotAcceptFocus);  // kept
    // prepare also gives the surface a fixed size of 1024 by 700.
    QCOMPARE(surface.size(), QSize(1024, 700));
    backend->place(&surface, nullptr);  // no screen: left alone
    QCOMPARE(surface.size(), QSize(1024, 700));
    backend->place(&surface, screen);
    // With a screen, place sets the geometry to the screen's available area.
    QCOMPARE(surface.geometry(), screen->availableGeometry());
}

// Under a Wayland session Qt's X11 platform is chosen only where Xwayland
// gives an X display; a platform the user named stays.
void TestShellBackend::sessionPlatform_data()
{
    QTest::addColumn<QByteArray>("wayland");      // WAYLAND_DISPLAY; empty: unset
    QTest::addColumn<QByteArray>("sessionType");  // XDG_SESSION_TYPE
    QTest::addColumn<QByteArray>("display");      // DISPLAY
    QTest::addColumn<QByteArray>("chosen");       // QT_QPA_PLATFORM before
    QTest::addColumn<bool>("x11");
    QTest::addColumn<QByteArray>("after");        // QT_QPA_PLATFORM after
    // Only a Wayland session together with an X display gets xcb; the after column is what
    // QT_QPA_PLATFORM must read once preferXwayland returns, empty meaning unset.
    QTest::newRow("Wayland with Xwayland") << QByteArray("wayland-1") << QByteArray("wayland") << QByteArray(":7")
                                           << QByteArray() << true << QByteArray("xcb");
    QTest::newRow("Wayland without Xwayland") << QByteArray("wayland-1") << QByteArray("wayland") << QByteArray()
                                              << QByteArray() << false << QByteArray();
    QTest::newRow("Wayland by session type, no X display") << QByteArray() << QByteArray("wayland") << QByteArray()
                                                           << QByteArray() << false << QByteArray();
    QTest::newRow("platform named by the user") << QByteArray("wayland-1") << QByteArray("wayland") << QByteArray(":7")
                                                << QByteArray("wayland") << false << QByteArray("wayland");
    QTest::newRow("X11 session") << QByteArray() << QByteArray("x11") << QByteArray(":7") << QByteArray() << false
                                 << QByteArray();
}

void TestShellBackend::sessionPlatform()
{
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, chosen);
    QFETCH(bool, x11);
    QFETCH(QByteArray, after);
    // The four variables the rows control, in the same order as the values array below, so the
    // loops and the guard can index both alike.
    const char* const names[] = {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY", "QT_QPA_PLATFORM"};
    // std::optional tells an unset variable from one set to an empty value, so each is put back
    // exactly as it was found.
    QList<std::optional<QByteArray>> saved;
    for (const char* name : names)
        saved << (qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
    // Restores the environment even when a failed check returns from the test early.
    const auto restore = qScopeGuard([&] {
        for (int i = 0; i < 4; ++i) {
            if (saved[i])
                qputenv(names[i], *saved[i]);
            else
                qunsetenv(names[i]);
        }
    });
    const QByteArray values[] = {wayland, sessionType, display, chosen};
    for (int i = 0; i < 4; ++i) {
        // An empty column means the variable is unset, not set to empty.
        if (values[i].isEmpty())
            qunsetenv(names[i]);
        else
            qputenv(names[i], values[i]);
    }
    QCOMPARE(platform::preferXwayland(), x11);
    // Checked apart from the value because qgetenv gives an empty array both for an unset variable
    // and for an empty one.
    QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !after.isEmpty());
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), after);
}

QV_TEST_MAIN(TestShellBackend, QApplication)

#include "tst_shellbackend.moc"
