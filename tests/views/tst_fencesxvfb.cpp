// End to end under a private X server: the real program with fences in its
// configuration, driven with the mouse through xdotool. A fence dragged by
// its title snaps to its neighbour at the spacing setting, a double click on
// a title rolls the fence up for good (also after a restart), and a double
// click on the empty desktop hides fences and icons and shows them again.
#include "tests/common/controllerfixture.h"
#include "tests/common/testmain.h"
#include "tests/common/xserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <functional>

namespace {

const QColor kBackground(43, 47, 54);

// The program on a private X server of 1024 x 768; everything it started
// ends with it.
class XSession {
public:
    ~XSession() { stopProgram(); }

    bool startServer() { return server.start(QSize(1024, 768)); }

    bool startProgram()
    {
        program.setProcessEnvironment(server.environment());
        program.start(QStringLiteral(QV_PROGRAM), {});
        return program.waitForStarted(qvtest::scaled(10000));
    }

    // Ends the program in order (SIGTERM: it saves and restores).
    bool stopProgram()
    {
        if (program.state() == QProcess::NotRunning)
            return true;
        program.terminate();
        if (program.waitForFinished(qvtest::scaled(10000)))
            return program.exitStatus() == QProcess::NormalExit;
        program.kill();
        program.waitForFinished(qvtest::scaled(10000));
        return false;
    }

    bool xdo(const QStringList& args) { return server.xdotool(args); }

    // Photographs the screen until `ready` says yes about it, at most about
    // fifteen seconds.
    bool waitForScreen(const std::function<bool(const QImage&)>& ready)
    {
        return server.photograph(&shot, [&] { return ready(shot); }, 15000);
    }

    qvtest::XServer server;  // declared first: it ends after the program
    QProcess program;
    QImage shot;  // the last photograph
};

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

// Pixels not of the background in a rectangle, every second one counted.
int marked(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2)
            n += image.pixelColor(x, y) != kBackground;
    return n;
}

QString configPath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/brindlewick/brindlewick-qvx/brindlewick-qvx.json");
}

bool writeConfig(const QByteArray& json)
{
    QDir().mkpath(QFileInfo(configPath()).path());
    QFile f(configPath());
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(json) == json.size();
}

QJsonObject readConfig()
{
    QFile f(configPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The stored rectangle of a fence in the layout of the last screen set.
QRect storedRect(const QJsonObject& config, const QString& id)
{
    const QString signature = config.value(QStringLiteral("lastSignature")).toString();
    const QJsonObject rect = config.value(QStringLiteral("layouts"))
                                 .toObject()
                                 .value(signature)
                                 .toObject()
                                 .value(QStringLiteral("fences"))
                                 .toObject()
                                 .value(id)
                                 .toObject()
                                 .value(QStringLiteral("rect"))
                                 .toObject();
    return QRect(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                 rect.value(QStringLiteral("w")).toInt(), rect.value(QStringLiteral("h")).toInt());
}

QJsonObject storedFence(const QJsonObject& config, const QString& id)
{
    for (const QJsonValue& v : config.value(QStringLiteral("fences")).toArray()) {
        if (v.toObject().value(QStringLiteral("id")).toString() == id)
            return v.toObject();
    }
    return {};
}

// Two fences side by side on the 1024 x 768 screen, with `settings` added.
QByteArray twoFences(const char* settings)
{
    return QByteArray(R"({"version": 1, "fences": [
        {"id": "f1", "title": "Documentos", "entries": [{"kind": "file", "name": "uno.txt"}]},
        {"id": "f2", "title": "Fotos"}],
      "layouts": {"screen:1024x768": {"fences": {
        "f1": {"screen": "screen", "rect": {"x": 100, "y": 300, "w": 300, "h": 240}},
        "f2": {"screen": "screen", "rect": {"x": 560, "y": 300, "w": 300, "h": 240}}}, "icons": {}}},
      "lastSignature": "screen:1024x768",
      "settings": {"language": "es", "firstRunDone": true)")
           + settings + "}}";
}

// The program is up (the bare server's screen is black, not the desktop's
// background) and both fences are drawn: their bodies show the fill.
bool fencesShown(const QImage& image)
{
    return image.pixelColor(980, 100) == kBackground && !near(image.pixelColor(250, 500), kBackground)
           && !near(image.pixelColor(710, 500), kBackground);
}

}  // namespace

class TestFencesXvfb : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dragTitleKeepsTheSpacing();
    void doubleClickTitleRollsUpForGood();
    void doubleClickDesktopHidesAndShows();

};

void TestFencesXvfb::init()
{
    if (!qvtest::XServer::missingTools().isEmpty())
        QSKIP("Xvfb, xdotool or ImageMagick's import is not installed");
    qvtest::clearDesktop();
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("uno.txt"), QStringLiteral("dos.txt")}));
}

void TestFencesXvfb::cleanup()
{
    QFile::remove(configPath());
    qvtest::clearDesktop();
}

// The title of the right fence dragged to 6 px beyond the spacing from the
// left one, and 5 px below its top: it snaps to the spacing and the top.
void TestFencesXvfb::dragTitleKeepsTheSpacing()
{
    constexpr int kSpacing = 23;
    QVERIFY(writeConfig(twoFences(R"(, "snapEnabled": true, "snapSpacing": 23)")));
    XSession x;
    QVERIFY2(x.startServer(), "Xvfb gave no display");
    QVERIFY(x.startProgram());
    QVERIFY2(x.waitForScreen(fencesShown), "the fences did not appear");

    const QPoint grab(710, 312);  // in f2's title band
    const QPoint by(100 + 300 + kSpacing + 6 - 560, 5);
    QVERIFY(x.xdo({QStringLiteral("mousemove"), QString::number(grab.x()), QString::number(grab.y()),
                   QStringLiteral("mousedown"), QStringLiteral("1")}));
    for (int step = 1; step <= 8; ++step) {
        const QPoint p = grab + by * step / 8;
        QVERIFY(x.xdo({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())}));
    }
    QVERIFY(x.xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));

    const QRect left(100, 300, 300, 240);
    QTRY_VERIFY_WITH_TIMEOUT(storedRect(readConfig(), QStringLiteral("f2")) != QRect(560, 300, 300, 240), 10000);
    const QRect moved = storedRect(readConfig(), QStringLiteral("f2"));
    QCOMPARE(moved.left() - (left.left() + left.width()), kSpacing);
    QCOMPARE(moved.top(), left.top());
    QCOMPARE(moved.size(), QSize(300, 240));
    QCOMPARE(storedRect(readConfig(), QStringLiteral("f1")), left);
    // And the screen shows it there: the fill in the gap's neighbourhood.
    QVERIFY(x.waitForScreen([&](const QImage& image) {
        return !near(image.pixelColor(moved.left() + 20, 500), kBackground)
               && near(image.pixelColor(moved.left() - kSpacing / 2, 500), kBackground)
               && near(image.pixelColor(moved.right() + 40, 500), kBackground);
    }));
}

// A double click on the title stores the fence rolled up; quitting and
// starting again keeps it so, and the fence is drawn as its title band.
void TestFencesXvfb::doubleClickTitleRollsUpForGood()
{
    QVERIFY(writeConfig(twoFences("")));
    XSession x;
    QVERIFY2(x.startServer(), "Xvfb gave no display");
    QVERIFY(x.startProgram());
    QVERIFY2(x.waitForScreen(fencesShown), "the fences did not appear");

    QVERIFY(x.xdo({QStringLiteral("mousemove"), QStringLiteral("250"), QStringLiteral("312"), QStringLiteral("click"),
                   QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"),
                   QStringLiteral("1")}));
    QTRY_VERIFY_WITH_TIMEOUT(storedFence(readConfig(), QStringLiteral("f1")).value(QStringLiteral("rolledUp")).toBool(),
                             10000);
    // Away from the fence, so that no hover opens it for the moment.
    QVERIFY(x.xdo({QStringLiteral("mousemove"), QStringLiteral("900"), QStringLiteral("700")}));
    auto rolled = [](const QImage& image) {
        return image.pixelColor(980, 100) == kBackground && !near(image.pixelColor(250, 306), kBackground) && near(image.pixelColor(250, 400), kBackground)
               && near(image.pixelColor(250, 500), kBackground) && !near(image.pixelColor(710, 500), kBackground);
    };
    QVERIFY2(x.waitForScreen(rolled), "the fence was not drawn rolled up");
    QVERIFY(x.stopProgram());
    QVERIFY(storedFence(readConfig(), QStringLiteral("f1")).value(QStringLiteral("rolledUp")).toBool());
    // The stored rectangle keeps the full height.
    QCOMPARE(storedRect(readConfig(), QStringLiteral("f1")), QRect(100, 300, 300, 240));

    QVERIFY(x.startProgram());
    QVERIFY2(x.waitForScreen(rolled), "the fence was not rolled up after a restart");
    QVERIFY(x.stopProgram());
    QVERIFY(storedFence(readConfig(), QStringLiteral("f1")).value(QStringLiteral("rolledUp")).toBool());
    QVERIFY(!storedFence(readConfig(), QStringLiteral("f2")).value(QStringLiteral("rolledUp")).toBool());
}

// Quick hide by a double click on the empty desktop: fences and loose icons
// fade away, and a second double click brings them back.
void TestFencesXvfb::doubleClickDesktopHidesAndShows()
{
    QVERIFY(writeConfig(twoFences(R"(, "quickHideEnabled": true)")));
    XSession x;
    QVERIFY2(x.startServer(), "Xvfb gave no display");
    QVERIFY(x.startProgram());
    // The loose icon "dos.txt" sits in the cell below the Recycle Bin's.
    const QRect icon(8, 110, 82, 90);
    auto shown = [&](const QImage& image) { return fencesShown(image) && marked(image, icon) > 50; };
    QVERIFY2(x.waitForScreen(shown), "fences and icons did not appear");

    const QStringList doubleClick{QStringLiteral("mousemove"), QStringLiteral("900"),    QStringLiteral("680"),
                                  QStringLiteral("click"),     QStringLiteral("--repeat"), QStringLiteral("2"),
                                  QStringLiteral("--delay"),   QStringLiteral("80"),     QStringLiteral("1")};
    QVERIFY(x.xdo(doubleClick));
    const bool hidden = x.waitForScreen([&](const QImage& image) {
        return marked(image, QRect(100, 300, 300, 240)) == 0 && marked(image, QRect(560, 300, 300, 240)) == 0
               && marked(image, icon) == 0;
    });
    QVERIFY2(hidden, "something still shows after the first double click");

    QVERIFY(x.xdo(doubleClick));
    QVERIFY2(x.waitForScreen(shown), "fences and icons did not come back after the second double click");
}

int main(int argc, char* argv[])
{
    qvtest::TestHome home;
    QGuiApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestFencesXvfb tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_fencesxvfb.moc"
