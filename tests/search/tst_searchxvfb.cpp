// End to end under a private X server: the program with one fence of two
// files; the fence menu's "Buscar…" opens the search dialog, a word that
// is inside one of the files finds it, and F2 on the hit renames that file
// on disk, which shows the row was there.
#include "tests/common/controllerfixture.h"
#include "tests/common/testmain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Every wait below ends when what it waits for is there; this bound (on a
// quiet machine, scaled by the load) only ends a test that would otherwise
// wait for ever.
constexpr int kLastGuardMs = 120000;

}  // namespace

class TestSearchXvfb : public QObject {
    Q_OBJECT
private slots:
    void searchAFenceAndActOnTheHit();
};

void TestSearchXvfb::searchAFenceAndActOnTheHit()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    const QString import = QStandardPaths::findExecutable(QStringLiteral("import"));
    if (xvfb.isEmpty() || xdotool.isEmpty() || import.isEmpty())
        QSKIP("Xvfb, xdotool or ImageMagick's import is not installed");
    const QString desk = qvtest::desktopDir();
    QVERIFY(QDir().mkpath(desk));
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QVERIFY(write(desk + QStringLiteral("/uno.txt"), "vimos un ornitorrinco en el río"));
    QVERIFY(write(desk + QStringLiteral("/dos.txt"), "nada que ver"));
    const QString configDir = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/brindlewick/brindlewick-qvx");
    QVERIFY(QDir().mkpath(configDir));
    QVERIFY(write(configDir + QStringLiteral("/brindlewick-qvx.json"), R"({"version": 1, "fences": [
        {"id": "f1", "title": "Documentos",
         "entries": [{"kind": "file", "name": "uno.txt"}, {"kind": "file", "name": "dos.txt"}]}],
      "layouts": {"X:1024x768": {"fences": {
        "f1": {"screen": "X", "rect": {"x": 100, "y": 100, "w": 300, "h": 240}}}, "icons": {}}},
      "lastSignature": "X:1024x768",
      "settings": {"language": "es", "firstRunDone": true}})"));

    QProcess server;
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1024x768x24")});
    QVERIFY(server.waitForStarted(qvtest::scaled(10000)));
    QByteArray number;
    while (!number.endsWith('\n') && server.waitForReadyRead(qvtest::scaled(10000)))
        number += server.readAllStandardOutput();
    QVERIFY2(!number.trimmed().isEmpty(), "Xvfb gave no display");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QV_PROGRAM), {});
    QVERIFY(program.waitForStarted(qvtest::scaled(10000)));
    const auto stop = [&] {
        program.terminate();
        if (!program.waitForFinished(qvtest::scaled(10000)))
            program.kill();
        server.terminate();
        server.waitForFinished(qvtest::scaled(10000));
    };

    QTemporaryDir shots;
    QImage image;
    // Polls `ready` until it says yes (each round after a short pause).
    const auto waitUntil = [](const std::function<bool()>& ready, int pauseMs) {
        const QDeadlineTimer guard(qvtest::scaled(kLastGuardMs));
        while (!guard.hasExpired()) {
            QTest::qWait(pauseMs);
            if (ready())
                return true;
        }
        return false;
    };
    // Photographs the screen until `ready` says yes of the picture.
    const auto photograph = [&](const std::function<bool()>& ready) {
        const QString png = shots.filePath(QStringLiteral("screen.png"));
        return waitUntil([&] {
            QProcess grab;
            grab.setProcessEnvironment(env);
            grab.start(import, {QStringLiteral("-window"), QStringLiteral("root"), png});
            return grab.waitForFinished(qvtest::scaled(kLastGuardMs)) && grab.exitCode() == 0 && image.load(png)
                && ready();
        }, 250);
    };
    const auto xdoOutput = [&](const QStringList& args, QByteArray* out) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(xdotool, args);
        const bool ok = p.waitForFinished(qvtest::scaled(kLastGuardMs)) && p.exitCode() == 0;
        if (out)
            *out = p.readAllStandardOutput();
        return ok;
    };
    const auto xdo = [&](const QStringList& args) { return xdoOutput(args, nullptr); };
    // Gives the keyboard to the visible window of that title, waiting for
    // the window itself to be there.
    const auto focusWindow = [&](const QString& title) {
        return xdo({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), title, QStringLiteral("windowfocus"), QStringLiteral("--sync")});
    };
    const auto windowShown = [&](const QString& title) {
        return xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title});
    };
    // Whether one of the program's visible windows has its top left corner
    // at the point: a popup menu opened there (a tooltip lies below it).
    QByteArray windowsSeen;
    const auto windowAt = [&](const QByteArray& position) {
        QByteArray ids;
        xdoOutput({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                   QStringLiteral("^brindlewick-qvx$")}, &ids);
        windowsSeen.clear();
        for (const QByteArray& id : ids.split('\n')) {
            QByteArray geometry;
            if (id.isEmpty() || !xdoOutput({QStringLiteral("getwindowgeometry"), QString::fromLatin1(id)}, &geometry))
                continue;
            windowsSeen += geometry.simplified() + "; ";
            if (geometry.contains("Position: " + position + " "))
                return true;
        }
        return false;
    };

    const QColor background(43, 47, 54);
    // The fence is up: its body darkens the background.
    if (!photograph([&] { return image.pixelColor(300, 300) != background; })) {
        stop();
        QFAIL("the fence did not appear");
    }
    // A right click on the title band opens the fence menu, light over the
    // dark fence; "Buscar…" is its eighth entry for a plain fence. The keys
    // go to the menu once its window is mapped and painted.
    const QColor underMenu = image.pixelColor(300, 160);
    if (windowAt("250,108")) {
        stop();
        QFAIL("a window of the program lies where the menu will open");
    }
    // A click that comes while the program still sets up its surface after
    // the first paint opens nothing: the click is given again until the
    // menu's window is there (one that opened late is found all the same;
    // a click on its corner does nothing).
    QDeadlineTimer clickAgain(0);
    const auto menuOpened = [&] {
        if (clickAgain.hasExpired()) {
            if (!xdo({QStringLiteral("mousemove"), QStringLiteral("250"), QStringLiteral("108"),
                      QStringLiteral("click"), QStringLiteral("3")}))
                return false;
            clickAgain.setRemainingTime(qvtest::scaled(3000));
        }
        return windowAt("250,108");
    };
    if (!waitUntil(menuOpened, 100) || !photograph([&] { return image.pixelColor(300, 160) != underMenu; })) {
        if (qEnvironmentVariableIsSet("QV_SEARCH_SCREENSHOT")) {
            photograph([] { return true; });
            image.save(qEnvironmentVariable("QV_SEARCH_SCREENSHOT"));
        }
        stop();
        QFAIL(qPrintable(QStringLiteral("the fence menu did not open; windows: ") + QString::fromLatin1(windowsSeen)));
    }
    bool ok = true;
    for (int i = 0; ok && i < 8; ++i)
        ok = xdo({QStringLiteral("key"), QStringLiteral("Down")});
    ok = ok && xdo({QStringLiteral("key"), QStringLiteral("Return")}) && focusWindow(QStringLiteral("^Buscar archivos$"));
    if (!ok) {
        stop();
        QFAIL("the search dialog did not open from the fence menu");
    }
    // Name, extensions, then the content field; Enter starts the search.
    ok = xdo({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("Tab")})
        && xdo({QStringLiteral("type"), QStringLiteral("ornitorrinco")})
        && xdo({QStringLiteral("key"), QStringLiteral("Return")});
    // Back to the list (the focus chain wraps), then the first row made
    // current and selected, and F2, until the rename question shows that
    // the row is there.
    ok = ok && xdo({QStringLiteral("key"), QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"),
                    QStringLiteral("shift+Tab")});
    // The row comes when the search has run: the keys are sent again until
    // the question is there.
    bool asked = false;
    ok = ok && waitUntil([&] {
        if (!xdo({QStringLiteral("key"), QStringLiteral("Home"), QStringLiteral("space"), QStringLiteral("F2")}))
            return true;  // ends the wait; `asked` stays false
        const QDeadlineTimer again(qvtest::scaled(400));
        while (!asked && !again.hasExpired()) {
            QTest::qWait(100);
            asked = windowShown(QStringLiteral("^Renombrar$"));
        }
        return asked;
    }, 0);
    // A picture of the dialog with its hit, kept when asked for.
    if (qEnvironmentVariableIsSet("QV_SEARCH_SCREENSHOT")) {
        photograph([] { return true; });
        image.save(qEnvironmentVariable("QV_SEARCH_SCREENSHOT"));
    }
    const QString renamed = desk + QStringLiteral("/hallado.txt");
    ok = asked && focusWindow(QStringLiteral("^Renombrar$")) && xdo({QStringLiteral("key"), QStringLiteral("ctrl+a")})
        && xdo({QStringLiteral("type"), QStringLiteral("hallado.txt")})
        && xdo({QStringLiteral("key"), QStringLiteral("Return")});
    const bool done = ok && waitUntil([&] { return QFile::exists(renamed); }, 100);
    stop();
    QVERIFY2(asked, "no hit to rename in the search dialog");
    QVERIFY2(done, "the hit was not renamed");
    QVERIFY(!QFile::exists(desk + QStringLiteral("/uno.txt")));
    QVERIFY(QFile::exists(desk + QStringLiteral("/dos.txt")));
}

QV_TEST_MAIN(TestSearchXvfb, QGuiApplication)

#include "tst_searchxvfb.moc"
