// End to end under a private X server without a compositor: the desktop
// surface over a desktop folder with a few files, photographed from the
// screen. The icons are where the grid puts them and the rest of the screen
// is the opaque background.
#include "tests/common/controllerfixture.h"
#include "tests/common/testmain.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestDesktopXvfb : public QObject {
    Q_OBJECT
private slots:
    void iconsOnTheScreen();
};

void TestDesktopXvfb::iconsOnTheScreen()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString import = QStandardPaths::findExecutable(QStringLiteral("import"));
    if (xvfb.isEmpty() || import.isEmpty())
        QSKIP("Xvfb or ImageMagick's import is not installed");
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("uno.txt"), QStringLiteral("dos.txt"), QStringLiteral("tres.txt")}));

    QProcess server;
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1024x768x24")});
    QVERIFY(server.waitForStarted(10000));
    QByteArray number;
    while (!number.endsWith('\n') && server.waitForReadyRead(10000))
        number += server.readAllStandardOutput();
    QVERIFY2(!number.trimmed().isEmpty(), "Xvfb gave no display");
    const QString display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess shot;
    shot.setProcessEnvironment(env);
    shot.start(QStringLiteral(QV_DESKTOPSHOT), {QStringLiteral("--hold"), QStringLiteral("20000")});
    QVERIFY(shot.waitForStarted(10000));

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("screen.png"));
    const QColor background(43, 47, 54);
    QImage image;
    auto iconPixels = [&image, &background] {
        // The first column of cells below the Recycle Bin's: icons and labels.
        int n = 0;
        for (int y = 110; y < 380; y += 2)
            for (int x = 8; x < 90; x += 2)
                n += image.pixelColor(x, y) != background;
        return n;
    };
    bool seen = false;
    for (int attempt = 0; attempt < 40 && !seen; ++attempt) {
        QTest::qWait(250);
        QProcess grab;
        grab.setProcessEnvironment(env);
        grab.start(import, {QStringLiteral("-window"), QStringLiteral("root"), png});
        if (!grab.waitForFinished(10000) || grab.exitCode() != 0 || !image.load(png))
            continue;
        seen = image.pixelColor(700, 500) == background && iconPixels() > 50;
    }
    shot.kill();
    shot.waitForFinished(10000);
    server.terminate();
    server.waitForFinished(10000);
    QVERIFY2(seen, "no icons on an opaque background in the screenshot");
    // Nothing but the background far from the icons.
    for (int y = 300; y < 700; y += 20)
        for (int x = 400; x < 1000; x += 20)
            QCOMPARE(image.pixelColor(x, y), background);
}

QV_TEST_MAIN(TestDesktopXvfb, QGuiApplication)

#include "tst_desktopxvfb.moc"
