// End to end under a private X server without a compositor: the desktop
// surface over a desktop folder with a few files, photographed from the
// screen. The icons are where the grid puts them and the rest of the screen
// is the opaque background. Then the program itself with three fences in
// its configuration: a plain one with files, a folder portal and a tab group.
#include "tests/common/controllerfixture.h"
#include "tests/common/testmain.h"
#include "tests/common/xserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

// A pause before each screenshot: the clicks and keys that follow one
// find the program settled.
constexpr int kSettleMs = 250;

namespace {

// Whether a drag runs on `display`: its source owns the drag selection.
bool dragRunning(const QString& display)
{
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    bool owned = false;
    if (!xcb_connection_has_error(c)) {
        static const char kName[] = "XdndSelection";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr);
        if (atom && atom->atom) {
            xcb_get_selection_owner_reply_t* owner =
                xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
            owned = owner && owner->owner;
            std::free(owner);
        }
        std::free(atom);
    }
    xcb_disconnect(c);
    return owned;
}

}  // namespace

class TestDesktopXvfb : public QObject {
    Q_OBJECT
private slots:
    void iconsOnTheScreen();
    void fencesOnTheScreen();
    void drawAFenceWithTheMouse();
    void renameAndTrashWithKeys();
    void dragAFileIntoAFence();
};

void TestDesktopXvfb::iconsOnTheScreen()
{
    if (!qvtest::XServer::missingTools({QStringLiteral("Xvfb"), QStringLiteral("import")}).isEmpty())
        QSKIP("Xvfb or ImageMagick's import is not installed");
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("uno.txt"), QStringLiteral("dos.txt"), QStringLiteral("tres.txt")}));

    qvtest::XServer server;
    QVERIFY2(server.start(), "Xvfb gave no display");
    const QProcessEnvironment env = server.environment();
    QProcess shot;
    shot.setProcessEnvironment(env);
    // Shown until the test has its picture and ends it.
    shot.start(QStringLiteral(QV_DESKTOPSHOT), {QStringLiteral("--hold"), QString::number(qvtest::scaled(120000))});
    QVERIFY(shot.waitForStarted(qvtest::scaled(10000)));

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
    const bool seen = server.photograph(
        &image, [&] { return image.pixelColor(700, 500) == background && iconPixels() > 50; }, 60000, kSettleMs);
    shot.kill();
    shot.waitForFinished(qvtest::scaled(10000));
    server.stop();
    QVERIFY2(seen, "no icons on an opaque background in the screenshot");
    // Nothing but the background far from the icons.
    for (int y = 300; y < 700; y += 20)
        for (int x = 400; x < 1000; x += 20)
            QCOMPARE(image.pixelColor(x, y), background);
}

// The fences' fill darkens the background by a third (black at 33 %), the
// title band more, and the title is white text.
void TestDesktopXvfb::fencesOnTheScreen()
{
    if (!qvtest::XServer::missingTools({QStringLiteral("Xvfb"), QStringLiteral("import")}).isEmpty())
        QSKIP("Xvfb or ImageMagick's import is not installed");
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("uno.txt"), QStringLiteral("dos.txt")}));
    const QString photos = QDir::homePath() + QStringLiteral("/Fotos");
    QVERIFY(QDir().mkpath(photos + QStringLiteral("/verano")));
    const QString configDir = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/brindlewick/brindlewick-qvx");
    QVERIFY(QDir().mkpath(configDir));
    QFile config(configDir + QStringLiteral("/brindlewick-qvx.json"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    const QString json = QStringLiteral(R"({"version": 1, "fences": [
        {"id": "f1", "title": "Documentos", "entries": [{"kind": "file", "name": "uno.txt"}]},
        {"id": "f2", "title": "Fotos", "portalPath": "%1", "portalSub": "verano"},
        {"id": "f3", "title": "Trabajo", "tabs": ["f4"], "activeTab": "f3",
         "entries": [{"kind": "file", "name": "dos.txt"}]},
        {"id": "f4", "title": "Ocio", "hostId": "f3"}],
      "layouts": {"X:1024x768": {"fences": {
        "f1": {"screen": "X", "rect": {"x": 60, "y": 60, "w": 300, "h": 240}},
        "f2": {"screen": "X", "rect": {"x": 420, "y": 60, "w": 360, "h": 240}},
        "f3": {"screen": "X", "rect": {"x": 60, "y": 380, "w": 300, "h": 240}}}, "icons": {}}},
      "lastSignature": "X:1024x768",
      "settings": {"language": "es", "firstRunDone": true}})")
                             .arg(photos);
    QVERIFY(config.write(json.toUtf8()) > 0);
    config.close();

    qvtest::XServer server;
    QVERIFY2(server.start(), "Xvfb gave no display");
    const QProcessEnvironment env = server.environment();
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QV_PROGRAM), {});
    QVERIFY(program.waitForStarted(qvtest::scaled(10000)));

    const QColor background(43, 47, 54);
    const int fill = 33 * 255 / 100;
    const QColor fenceFill(qRound(43 * (255 - fill) / 255.0), qRound(47 * (255 - fill) / 255.0),
                           qRound(54 * (255 - fill) / 255.0));
    auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
    };
    QImage image;
    // Inside each fence's body, away from icons: the fill over the background.
    const QList<QPoint> bodies{{300, 270}, {740, 270}, {300, 590}};
    const bool seen = server.photograph(&image, [&] {
        for (const QPoint& p : bodies)
            if (!near(image.pixelColor(p), fenceFill))
                return false;
        return true;
    }, 60000, kSettleMs);
    program.terminate();
    if (!program.waitForFinished(qvtest::scaled(10000)))
        program.kill();
    server.stop();
    QDir(photos).removeRecursively();
    QVERIFY2(seen, "no fence fill in the screenshot");
    QCOMPARE(image.pixelColor(900, 700), background);
    // The title bands: darker than the fill, with white text in the middle.
    for (const QPoint& origin : {QPoint(60, 60), QPoint(420, 60)}) {
        const QColor band = image.pixelColor(origin + QPoint(12, 6));
        QVERIFY2(band.red() < fenceFill.red(), qPrintable(band.name()));
        int white = 0;
        for (int y = origin.y() + 4; y < origin.y() + 22; ++y)
            for (int x = origin.x() + 80; x < origin.x() + 220; ++x)
                white += image.pixelColor(x, y) == QColor(Qt::white);
        QVERIFY(white > 10);
    }
    // The tab group's strip: the active tab darker than the band beside it.
    QVERIFY(image.pixelColor(70, 392).red() < image.pixelColor(345, 392).red());
}

// A right-drag over empty desktop opens the create menu; its first entry
// stores a fence with the drawn rectangle.
void TestDesktopXvfb::drawAFenceWithTheMouse()
{
    if (!qvtest::XServer::missingTools({QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("import")})
             .isEmpty())
        QSKIP("Xvfb, xdotool or ImageMagick's import is not installed");
    const QString configDir = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/brindlewick/brindlewick-qvx");
    QVERIFY(QDir().mkpath(configDir));
    const QString path = configDir + QStringLiteral("/brindlewick-qvx.json");
    QFile::remove(path);
    QFile config(path);
    QVERIFY(config.open(QIODevice::WriteOnly));
    QVERIFY(config.write(R"({"version": 1, "settings": {"language": "es", "firstRunDone": true}})") > 0);
    config.close();

    qvtest::XServer server;
    QVERIFY2(server.start(), "Xvfb gave no display");
    const QProcessEnvironment env = server.environment();
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QV_PROGRAM), {});
    QVERIFY(program.waitForStarted(qvtest::scaled(10000)));
    QImage image;
    QVERIFY(server.photograph(
        &image, [&image] { return image.pixelColor(700, 500) == QColor(43, 47, 54); }, 60000, kSettleMs));
    auto xdo = [&server](const QStringList& args) { return server.xdotool(args); };
    QVERIFY(xdo({QStringLiteral("mousemove"), QStringLiteral("600"), QStringLiteral("400"), QStringLiteral("mousedown"),
                 QStringLiteral("3")}));
    for (int step = 1; step <= 5; ++step)
        QVERIFY(xdo({QStringLiteral("mousemove"), QString::number(600 + 299 * step / 5),
                     QString::number(400 + 249 * step / 5)}));
    QVERIFY(xdo({QStringLiteral("mouseup"), QStringLiteral("3")}));
    // The create menu opens at the pointer: keys wait for it on the screen.
    const bool menuShown = server.photograph(&image, [&image] {
        int n = 0;
        for (int y = 420; y < 768; y += 2)
            for (int x = 600; x < 1024; x += 2)
                n += image.pixelColor(x, y).lightness() > 200;
        return n > 1000;
    }, 60000, kSettleMs);
    if (menuShown) {
        QVERIFY(xdo({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return")}));
        // Read again below, whatever this wait saw.
        (void)QTest::qWaitFor([&path] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) && f.readAll().contains("\"w\": 300");
        }, qvtest::scaled(60000));
    }
    program.terminate();
    if (!program.waitForFinished(qvtest::scaled(10000)))
        program.kill();
    server.stop();
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY2(menuShown, "no create menu on the screen");
    QVERIFY2(text.contains("\"w\": 300") && text.contains("\"h\": 250") && text.contains("\"x\": 600"),
             text.constData());
}

// F2 renames an icon on disk; Delete moves it to the trash.
void TestDesktopXvfb::renameAndTrashWithKeys()
{
    if (!qvtest::XServer::missingTools({QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("import")})
             .isEmpty())
        QSKIP("Xvfb, xdotool or ImageMagick's import is not installed");
    qvtest::clearDesktop();
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("uno.txt")}));
    const QString desk = qvtest::desktopDir() + QLatin1Char('/');
    const QString configDir = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/brindlewick/brindlewick-qvx");
    QVERIFY(QDir().mkpath(configDir));
    QFile config(configDir + QStringLiteral("/brindlewick-qvx.json"));
    QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(config.write(R"({"version": 1, "settings": {"language": "es", "firstRunDone": true}})") > 0);
    config.close();

    qvtest::XServer server;
    QVERIFY2(server.start(), "Xvfb gave no display");
    const QProcessEnvironment env = server.environment();
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QV_PROGRAM), {});
    QVERIFY(program.waitForStarted(qvtest::scaled(10000)));
    const QColor background(43, 47, 54);
    QImage image;
    // The icon in the cell below the Recycle Bin's.
    QVERIFY(server.photograph(&image, [&] {
        int n = 0;
        for (int y = 110; y < 200; y += 2)
            for (int x = 8; x < 90; x += 2)
                n += image.pixelColor(x, y) != background;
        return n > 50;
    }, 60000, kSettleMs));
    auto xdo = [&server](const QStringList& args) { return server.xdotool(args); };
    const QString trashed = qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"))
                            + QStringLiteral("/Trash/files/dos.txt");
    // Light pixels around the icon: the rename editor's field adds many.
    auto light = [&image] {
        int n = 0;
        for (int y = 100; y < 240; ++y)
            for (int x = 0; x < 160; ++x)
                n += image.pixelColor(x, y).lightness() > 200;
        return n;
    };
    const int lightBefore = light();
    // Each step waits for what the last one did: the editor on the screen,
    // the file on disk. A key the program had no use for yet (the click
    // not handled, the renamed file not listed) is given again.
    bool editing = false;
    bool renamed = false;
    QString wrongName;
    const QDeadlineTimer renameDeadline(qvtest::scaled(120000));
    while (!renamed && !renameDeadline.hasExpired()) {
        QVERIFY(xdo({QStringLiteral("mousemove"), QStringLiteral("50"), QStringLiteral("140"), QStringLiteral("click"),
                     QStringLiteral("1")}));
        QVERIFY(xdo({QStringLiteral("key"), QStringLiteral("F2")}));
        if (!server.photograph(&image, [&] { return light() > lightBefore + 600; }, 5000, kSettleMs))
            continue;
        editing = true;
        QVERIFY(xdo({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
        QVERIFY(xdo({QStringLiteral("type"), QStringLiteral("dos.txt")}));
        QVERIFY(xdo({QStringLiteral("key"), QStringLiteral("Return")}));
        renamed = QTest::qWaitFor([&] { return QFile::exists(desk + QStringLiteral("dos.txt")); },
                                  qvtest::scaled(15000));
        // An editor the program closed before the keys came leaves the
        // name as it was: the click after this ends any editor still open.
        if (!renamed && !QFile::exists(desk + QStringLiteral("uno.txt"))) {
            wrongName = QDir(desk).entryList(QDir::Files).join(QLatin1Char(' '));
            break;
        }
    }
    bool inTrash = false;
    const QDeadlineTimer trashDeadline(qvtest::scaled(60000));
    while (renamed && !inTrash && !trashDeadline.hasExpired()) {
        QVERIFY(xdo({QStringLiteral("key"), QStringLiteral("Delete")}));
        inTrash = QTest::qWaitFor(
            [&] { return QFile::exists(trashed) && !QFile::exists(desk + QStringLiteral("dos.txt")); },
            qvtest::scaled(3000));
    }
    program.terminate();
    if (!program.waitForFinished(qvtest::scaled(10000)))
        program.kill();
    server.stop();
    QVERIFY2(editing, "F2 opened no rename editor");
    QVERIFY2(wrongName.isEmpty(), qPrintable(QStringLiteral("the icon was renamed otherwise: ") + wrongName));
    QVERIFY2(renamed, "F2 did not rename the icon on disk");
    QVERIFY2(inTrash, "Delete did not move the file to the trash");
}

// A loose icon dragged with the mouse onto a fence's body lands in that fence.
void TestDesktopXvfb::dragAFileIntoAFence()
{
    if (!qvtest::XServer::missingTools().isEmpty())
        QSKIP("Xvfb, xdotool or ImageMagick's import is not installed");
    qvtest::clearDesktop();
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("uno.txt")}));
    const QString configDir = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/brindlewick/brindlewick-qvx");
    QVERIFY(QDir().mkpath(configDir));
    const QString path = configDir + QStringLiteral("/brindlewick-qvx.json");
    QFile config(path);
    QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(config.write(R"({"version": 1, "fences": [{"id": "f1", "title": "Documentos"}],
      "layouts": {"X:1024x768": {"fences": {
        "f1": {"screen": "X", "rect": {"x": 500, "y": 100, "w": 300, "h": 240}}}, "icons": {}}},
      "lastSignature": "X:1024x768",
      "settings": {"language": "es", "firstRunDone": true}})") > 0);
    config.close();

    qvtest::XServer server;
    QVERIFY2(server.start(), "Xvfb gave no display");
    const QProcessEnvironment env = server.environment();
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QV_PROGRAM), {});
    QVERIFY(program.waitForStarted(qvtest::scaled(10000)));
    const QColor background(43, 47, 54);
    QImage image;
    // The fence is up and the icon sits in the cell below the Recycle Bin's.
    QVERIFY(server.photograph(&image, [&] {
        int n = 0;
        for (int y = 110; y < 200; y += 2)
            for (int x = 8; x < 90; x += 2)
                n += image.pixelColor(x, y) != background;
        return n > 50 && image.pixelColor(650, 250) != background;
    }, 60000, kSettleMs));
    auto xdo = [&server](const QStringList& args) { return server.xdotool(args); };
    // The gesture is taken again when its drag never started: on a busy
    // machine the press can come before the icon takes input.
    bool started = false;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        if (attempt > 0) {
            QVERIFY(xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
            QTest::qWait(qvtest::scaled(500));
        }
        QVERIFY(xdo({QStringLiteral("mousemove"), QStringLiteral("50"), QStringLiteral("140"),
                     QStringLiteral("mousedown"), QStringLiteral("1")}));
        for (int step = 1; step <= 12; ++step) {
            QVERIFY(xdo({QStringLiteral("mousemove"), QString::number(50 + 600 * step / 12),
                         QString::number(140 + 110 * step / 12)}));
            QTest::qWait(60);
        }
        // Released only once the drag runs: the program can still be on
        // the press when the moves are done.
        started = QTest::qWaitFor([&] { return dragRunning(server.display()); }, qvtest::scaled(10000));
    }
    QVERIFY2(started, "the drag never started");
    QTest::qWait(qvtest::scaled(300));
    QVERIFY(xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
    bool landed = false;
    QByteArray text;
    (void)QTest::qWaitFor([&] {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            text = f.readAll();
        const QJsonArray fences = QJsonDocument::fromJson(text).object().value(QStringLiteral("fences")).toArray();
        for (const QJsonValue& fence : fences) {
            if (fence.toObject().value(QStringLiteral("id")).toString() == QLatin1String("f1"))
                landed = QJsonDocument(fence.toObject()).toJson().contains("uno.txt");
        }
        return landed;
    }, qvtest::scaled(60000));
    program.terminate();
    if (!program.waitForFinished(qvtest::scaled(10000)))
        program.kill();
    server.stop();
    QVERIFY2(landed, text.constData());
    QVERIFY(QFile::exists(qvtest::desktopDir() + QStringLiteral("/uno.txt")));
}

QV_TEST_MAIN(TestDesktopXvfb, QGuiApplication)

#include "tst_desktopxvfb.moc"
