// The wallpaper of the running desktop, read where the desktop can be asked,
// and the simulated setting otherwise.
#include "platform/wallpaper.h"
#include "tests/common/faketools.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QStandardPaths>

using namespace qv::platform;

namespace {

// Set through setDesktopWallpaper before each row. A row expects it back whenever the desktop
// cannot be asked or names no picture.
const QString kSimulated = QStringLiteral("/simulado/fondo.png");
// Command prefixes as the fake tools receive them; a row appends the key name to form the full
// call.
const QString kGnome = QStringLiteral("gsettings get org.gnome.desktop.background ");
const QString kCinnamon = QStringLiteral("gsettings get org.cinnamon.desktop.background ");

// Plasma's desktop settings inside the generic config location. Each row removes the file first
// and writes it only when it has Plasma text, so rows never see each other's file.
QString appletsrc()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/plasma-org.kde.plasma.desktop-appletsrc");
}

}  // namespace

class TestWallpaper : public QObject {
    Q_OBJECT
private slots:
    void readsTheRunningDesktop_data();
    void readsTheRunningDesktop();
};

void TestWallpaper::readsTheRunningDesktop_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QStringList>("answers");  // call, output, call, output...
    QTest::addColumn<QByteArray>("plasma");
    QTest::addColumn<QString>("wallpaper");

    // Answers shared by the light and dark GNOME rows. The values are wrapped in single quotes and
    // end in a newline, so the reader must strip both to get the bare URI.
    const QStringList gnome{kGnome + "picture-uri", "'file:///fondos/claro.png'\n",
                            kGnome + "picture-uri-dark", "'file:///fondos/oscuro.png'\n",
                            kGnome + "picture-options", "'zoom'\n"};
    const QString scheme = QStringLiteral("gsettings get org.gnome.desktop.interface color-scheme");
    // color-scheme picks the picture: 'default' gives picture-uri and 'prefer-dark' gives
    // picture-uri-dark. XDG_CURRENT_DESKTOP may list several names separated by colons, as in
    // 'ubuntu:GNOME'.
    QTest::newRow("GNOME light") << QByteArray("ubuntu:GNOME") << (gnome + QStringList{scheme, "'default'\n"})
                                 << QByteArray() << "file:///fondos/claro.png";
    QTest::newRow("GNOME dark") << QByteArray("GNOME") << (gnome + QStringList{scheme, "'prefer-dark'\n"})
                                << QByteArray() << "file:///fondos/oscuro.png";
    // An empty dark URI falls back to the light picture rather than giving an empty wallpaper.
    QTest::newRow("GNOME dark without a dark picture")
        << QByteArray("GNOME")
        << QStringList{kGnome + "picture-uri", "'file:///fondos/claro.png'\n", kGnome + "picture-uri-dark", "''\n",
                       scheme, "'prefer-dark'\n"}
        << QByteArray() << "file:///fondos/claro.png";
    // picture-options 'none' means a plain colour, so the answer is an empty string, not the
    // simulated path.
    QTest::newRow("GNOME plain colour") << QByteArray("GNOME")
                                        << QStringList{kGnome + "picture-uri", "'file:///fondos/claro.png'\n",
                                                       kGnome + "picture-options", "'none'\n"}
                                        << QByteArray() << "";
    // With no answers the settings cannot be read, and the simulated setting is returned.
    QTest::newRow("GNOME, the settings unreadable") << QByteArray("GNOME") << QStringList() << QByteArray() << kSimulated;
    // Cinnamon is asked through its own schema, and the percent escape in the URI comes back as it
    // was.
    QTest::newRow("Cinnamon") << QByteArray("X-Cinnamon")
                              << QStringList{kCinnamon + "picture-uri", "'file:///fondos/canela%20uno.jpg'\n"}
                              << QByteArray() << "file:///fondos/canela%20uno.jpg";
    // Only containments with a Wallpaper org.kde.image General group count. The empty Image of
    // containment 2 loses to containment 3, whose value is trimmed of the spaces around '='.
    QTest::newRow("Plasma") << QByteArray("KDE") << QStringList()
                            << QByteArray("[Containments][1]\nplugin=org.kde.panel\n"
                                          "[Containments][2][Wallpaper][org.kde.image][General]\nImage=\n"
                                          "[Containments][3][Wallpaper][org.kde.image][General]\n"
                                          "FillMode=2\nImage = file:///usr/share/wallpapers/Next/\n")
                            << "file:///usr/share/wallpapers/Next/";
    // An Image key outside a Wallpaper group is ignored, so this file names no picture.
    QTest::newRow("Plasma without a picture") << QByteArray("KDE") << QStringList()
                                              << QByteArray("[Containments][1][General]\nImage=x\n") << kSimulated;
    // The property list is read first. Only the workspace0 last-image is then queried, neither the
    // workspace1 entry listed before it nor image-style, and the non-ASCII path comes back
    // unchanged.
    QTest::newRow("Xfce") << QByteArray("XFCE")
                          << QStringList{"xfconf-query -c xfce4-desktop -l",
                                         "/backdrop/screen0/monitorVirtual-1/workspace1/last-image\n"
                                         "/backdrop/screen0/monitorVirtual-1/workspace0/image-style\n"
                                         "/backdrop/screen0/monitorVirtual-1/workspace0/last-image\n",
                                         "xfconf-query -c xfce4-desktop -p /backdrop/screen0/monitorVirtual-1/workspace0/last-image",
                                         "/home/ana/Imágenes/montaña.jpg\n"}
                          << QByteArray() << "/home/ana/Imágenes/montaña.jpg";
    // A desktop the code does not handle, and an unset XDG_CURRENT_DESKTOP, both fall back to the
    // simulated setting.
    QTest::newRow("another desktop") << QByteArray("LXQt") << QStringList() << QByteArray() << kSimulated;
    QTest::newRow("no desktop") << QByteArray() << QStringList() << QByteArray() << kSimulated;
}

void TestWallpaper::readsTheRunningDesktop()
{
    QFETCH(QByteArray, desktop);
    QFETCH(QStringList, answers);
    QFETCH(QByteArray, plasma);
    QFETCH(QString, wallpaper);

    qvtest::FakeTools tools;
    // Each call/output pair registers one command line with the output it answers; an odd last
    // entry would be skipped.
    for (int i = 0; i + 1 < answers.size(); i += 2)
        tools.answer(answers[i], answers[i + 1].toUtf8());
    QFile::remove(appletsrc());
    if (!plasma.isEmpty())
        qvtest::writeFile(appletsrc(), plasma);
    QVERIFY(setDesktopWallpaper(kSimulated));
    if (desktop.isEmpty())
        qunsetenv("XDG_CURRENT_DESKTOP");
    else
        qputenv("XDG_CURRENT_DESKTOP", desktop);

    // The environment and the Plasma file are reset before any check, because a failing QVERIFY
    // returns at once and would leave them to the next row.
    const std::optional<QString> found = desktopWallpaper();
    qunsetenv("XDG_CURRENT_DESKTOP");
    QFile::remove(appletsrc());
    // Every row must give a value. An empty string, the plain colour, is a real answer and differs
    // from none.
    QVERIFY(found);
    QCOMPARE(*found, wallpaper);
}

QV_TEST_MAIN(TestWallpaper, QCoreApplication)
#include "tst_wallpaper.moc"
