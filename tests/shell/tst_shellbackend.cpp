#include "shell/shellbackend.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

using namespace qv;

class TestShellBackend : public QObject {
    Q_OBJECT
private slots:
    void createFollowsEnvironment_data();
    void createFollowsEnvironment();
    void plainWindowBackend();
};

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
    QString error = QStringLiteral("untouched");
    const std::unique_ptr<ShellBackend> backend = ShellBackend::create(&error);
    qunsetenv("QUORVANE_BACKEND");
    QVERIFY(backend);
    QCOMPARE(backend->name(), name);
    QCOMPARE(error, QStringLiteral("untouched"));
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
    QWidget surface(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    backend->prepare(&surface, screen);
    QVERIFY(!(surface.windowFlags() & Qt::FramelessWindowHint));
    QVERIFY(surface.windowFlags() & Qt::WindowDoesNotAcceptFocus);  // kept
    QCOMPARE(surface.size(), QSize(1024, 700));
    backend->place(&surface, nullptr);  // no screen: left alone
    QCOMPARE(surface.size(), QSize(1024, 700));
    backend->place(&surface, screen);
    QCOMPARE(surface.geometry(), screen->availableGeometry());
}

QV_TEST_MAIN(TestShellBackend, QApplication)

#include "tst_shellbackend.moc"
