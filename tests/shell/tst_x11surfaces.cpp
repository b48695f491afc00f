// Surfaces as real X11 windows: the test runs itself again under xvfb-run
// and skips when that is not installed.
#include "platform/testing/x11window.h"
#include "shell/shellbackend.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>


using namespace qv;

namespace {

std::unique_ptr<ShellBackend> backendFor(const char* value)
{
    qputenv("QUORVANE_BACKEND", value);
    std::unique_ptr<ShellBackend> backend = ShellBackend::create(nullptr);
    qunsetenv("QUORVANE_BACKEND");
    return backend;
}

}  // namespace

class TestX11Surfaces : public QObject {
    Q_OBJECT
private slots:
    void init();
    void opensFramedAtItsOwnSize();
    void peekOffLeavesTheSurface();
    void desktopBackendWithoutShell();
};

void TestX11Surfaces::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("xvfb-run is not installed: no X server to show real windows");
}

void TestX11Surfaces::opensFramedAtItsOwnSize()
{
    const auto backend = backendFor("window");
    QCOMPARE(backend->name(), QStringLiteral("window"));
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen->size() != QSize(1024, 700));
    QWidget surface(nullptr, Qt::FramelessWindowHint);
    backend->prepare(&surface, screen);
    surface.show();
    backend->afterShow(&surface, screen);
    QVERIFY(QTest::qWaitForWindowExposed(&surface, qvtest::scaled(5000)));
    QVERIFY(!(surface.windowFlags() & Qt::FramelessWindowHint));
    QCOMPARE(surface.size(), QSize(1024, 700));

    // The screen's available geometry changed: the default placement.
    backend->place(&surface, screen);
    QTRY_COMPARE(surface.geometry(), screen->availableGeometry());
    QVERIFY(surface.isVisible());
}

void TestX11Surfaces::peekOffLeavesTheSurface()
{
    const auto backend = backendFor("window");
    QScreen* screen = QGuiApplication::primaryScreen();
    QWidget surface(nullptr, Qt::FramelessWindowHint);
    backend->prepare(&surface, screen);
    surface.move(120, 80);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface, qvtest::scaled(5000)));
    const QRect before = surface.geometry();

    backend->setPeek(&surface, true);
    backend->setPeek(&surface, false);
    QTest::qWait(qvtest::scaled(50));
    QCOMPARE(surface.geometry(), before);
    QVERIFY(surface.isVisible());
}

void TestX11Surfaces::desktopBackendWithoutShell()
{
    // No simulated desktop shell: a free bottom-most window over the
    // available geometry, with the native event filter seeing X events.
    const auto backend = backendFor("");
    QCOMPARE(backend->name(), QStringLiteral("windows"));
    QScreen* screen = QGuiApplication::primaryScreen();
    QWidget surface;
    backend->prepare(&surface, screen);
    surface.show();
    backend->afterShow(&surface, screen);
    QVERIFY(QTest::qWaitForWindowExposed(&surface, qvtest::scaled(5000)));
    QVERIFY(surface.windowFlags() & Qt::WindowStaysOnBottomHint);
    QTRY_COMPARE(surface.geometry(), screen->availableGeometry());
    QTest::mouseClick(surface.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::qWait(qvtest::scaled(50));
    QVERIFY(surface.isVisible());

    // A user's window shown after it stays above it, also after a peek,
    // which gives the surface a new X window on the way back (no window
    // manager stacks it here).
    QWidget user;
    user.setGeometry(100, 100, 300, 200);
    user.show();
    QVERIFY(QTest::qWaitForWindowExposed(&user, qvtest::scaled(5000)));
    const auto surfaceBelowUser = [&] {
        const QList<quintptr> stack = platform::testing::x11Stacking();
        const qsizetype s = stack.indexOf(surface.windowHandle()->winId());
        const qsizetype u = stack.indexOf(user.windowHandle()->winId());
        return s >= 0 && u >= 0 && s < u;
    };
    QTRY_VERIFY(surfaceBelowUser());
    backend->setPeek(&surface, true);
    QVERIFY(QTest::qWaitForWindowExposed(&surface, qvtest::scaled(5000)));
    QTRY_VERIFY(!surfaceBelowUser());
    backend->setPeek(&surface, false);
    QVERIFY(QTest::qWaitForWindowExposed(&surface, qvtest::scaled(5000)));
    QVERIFY(surface.windowFlags() & Qt::WindowStaysOnBottomHint);
    QTRY_VERIFY(surfaceBelowUser());
}

int main(int argc, char* argv[])
{
    // Once: run again under a private X server; without one the tests skip.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qvtest::rerunUnder("QV_UNDER_XVFB", QStringLiteral("xvfb-run"),
                       {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24")},
                       argc, argv);
    if (qgetenv("QV_UNDER_XVFB").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qvtest::TestHome home;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestX11Surfaces tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_x11surfaces.moc"
