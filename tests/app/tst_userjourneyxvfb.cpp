// End to end, as a new user meets the program: the real brindlewick-qvx on a
// private X server, in one home folder, driven with the mouse and the keys
// (xdotool) and checked through what the user sees (screenshots, window
// titles), the files on disk and the stored configuration. The steps run in
// order and share the home folder and, where natural, the running program:
// the welcome wizard and its suggested fences, a new file sorted by a rule,
// a fence drawn, moved, rolled up and renamed, a folder portal, a Burrowlink
// of images, a search in a fence, quick hide and peek, a setting kept after
// a restart, another program's window kept above the desktop around the
// peek (on a bare X server and under openbox), export and import, the
// manual on F1, a restart with everything in place, and the desktop's own
// icons given back after a kill -9.
//
// With QV_JOURNEY_DESKTOP=xfce the same journey runs in an Xfce session
// instead: xfwm4 and xfdesktop (restarted after the program, as at a login)
// with xfconf's daemon on the test's own bus; the desktop's own icons are
// xfdesktop's, hidden and given back through xfconf.
//
// Set QV_KEEP_SCREENSHOTS to a folder to keep the screenshots of each step.
#include "core/model.h"
#include "core/rules.h"
#include "core/snapshots.h"
#include "platform/base/process.h"
#include "platform/base/wintree.h"
#include "platform/testing/desktopshell.h"
#include "tests/common/desktopstores.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"
#include "tests/common/xserver.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

using namespace qv::platform;

namespace {

const QSize kScreen(1280, 1024);
// The opaque background the surfaces paint without a compositor, and a
// fence's fill over it (black at 33 %).
const QColor kBackground(43, 47, 54);
const QColor kFenceFill(29, 31, 36);
// Away from every fence and icon: the bottom-left corner of the screen.
const QPoint kEmptySpot(12, kScreen.height() - 12);
// Beside it, for double clicks and the menus of the empty desktop.
const QPoint kEmptySpot2(60, kScreen.height() - 60);
// How far a fence keeps from others and from the screen's edges, so that
// snapping (12 px plus 10 px spacing) does not move it.
constexpr int kClearance = 40;

// The Xfce session's run (QV_JOURNEY_DESKTOP=xfce) rather than the bare X
// server's.
bool inXfce()
{
    return qEnvironmentVariable("QV_JOURNEY_DESKTOP") == QLatin1String("xfce");
}

qvtest::FakeSessionBus* g_bus = nullptr;

bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

QString configPath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME")
        + QStringLiteral("/brindlewick/brindlewick-qvx/brindlewick-qvx.json");
}

// The configuration as stored now.
QJsonObject stored()
{
    return qvtest::readJsonObject(configPath());
}

QString desktopFolder()
{
    return QDir::homePath() + QStringLiteral("/Desktop");
}

// One fence as the configuration stores it: its document entry and its
// rectangle in the current layout.
struct StoredFence {
    QString id;
    QString title;
    QRect rect;
    bool rolledUp = false;
    QJsonObject json;
};

QList<StoredFence> storedFences(const QJsonObject& config)
{
    const QString signature = config.value(QStringLiteral("lastSignature")).toString();
    const QJsonObject placed = config.value(QStringLiteral("layouts"))
                                   .toObject()
                                   .value(signature)
                                   .toObject()
                                   .value(QStringLiteral("fences"))
                                   .toObject();
    QList<StoredFence> fences;
    for (const QJsonValue& v : config.value(QStringLiteral("fences")).toArray()) {
        const QJsonObject f = v.toObject();
        StoredFence s;
        s.id = f.value(QStringLiteral("id")).toString();
        s.title = f.value(QStringLiteral("title")).toString();
        s.rolledUp = f.value(QStringLiteral("rolledUp")).toBool();
        s.json = f;
        const QJsonObject r = placed.value(s.id).toObject().value(QStringLiteral("rect")).toObject();
        s.rect = QRect(r.value(QStringLiteral("x")).toInt(), r.value(QStringLiteral("y")).toInt(),
                       r.value(QStringLiteral("w")).toInt(), r.value(QStringLiteral("h")).toInt());
        fences << s;
    }
    return fences;
}

std::optional<StoredFence> fenceWhere(const QJsonObject& config, const std::function<bool(const StoredFence&)>& test)
{
    for (const StoredFence& f : storedFences(config)) {
        if (test(f))
            return f;
    }
    return std::nullopt;
}

std::optional<StoredFence> fenceTitled(const QJsonObject& config, const QString& title)
{
    return fenceWhere(config, [&title](const StoredFence& f) { return f.title == title; });
}

QStringList entryNames(const StoredFence& fence)
{
    QStringList names;
    for (const QJsonValue& e : fence.json.value(QStringLiteral("entries")).toArray())
        names << e.toObject().value(QStringLiteral("name")).toString();
    return names;
}

// A point of a fence's icon area that no icon of a short list covers.
QPoint bodyPoint(const QRect& r)
{
    return QPoint(r.right() - 14, r.bottom() - 14);
}

// The title band (darker than the fill) and, unless rolled up, the fill of
// the icon area; rolled up, the background below the band.
bool fenceOnScreen(const QImage& image, const QRect& r, bool rolledUp = false)
{
    const QColor band = image.pixelColor(r.left() + 6, r.top() + 6);
    if (band.red() >= kFenceFill.red() || band == QColor(Qt::black))
        return false;
    const QColor body = image.pixelColor(bodyPoint(r));
    return rolledUp ? near(body, kBackground) : near(body, kFenceFill);
}

// Pixels of the icon area (below the title band) that are not the fill:
// icons and their labels.
int iconPixels(const QImage& image, const QRect& r)
{
    int n = 0;
    for (int y = r.top() + 34; y < r.bottom() - 4; y += 2)
        for (int x = r.left() + 6; x < r.right() - 16; x += 2)
            n += !near(image.pixelColor(x, y), kFenceFill, 6);
    return n;
}

// Strongly magenta pixels inside the rectangle: the test image's thumbnail.
int magentaPixels(const QImage& image, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 180 && c.green() < 80 && c.blue() > 180;
        }
    return n;
}

}  // namespace

class TestUserJourneyXvfb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void firstStartWithTheWizard();
    void newFileSortedByARule();
    void drawMoveRollAndRenameAFence();
    void folderPortal();
    void burrowlinkOfImages();
    void searchInAFence();
    void quickHideAndPeek();
    void otherProgramsStayOnTop_data();
    void otherProgramsStayOnTop();
    void settingKeptAfterRestart();
    void exportAndImport();
    void manualOnF1();
    void restartWithEverythingInPlace();
    void killedProgramGivesTheIconsBack();

private:
    // Whether the desktop's own icons show: the simulated shell's list, or
    // in the Xfce session xfdesktop's icon style (never set, or not "none").
    bool nativeIconsShown() const;
    bool waitForNativeIcons(bool shown);
    // Starts xfdesktop (again) and waits for its window; its id, or empty.
    QString startXfdesktop();
    // Starts the program and waits until its surface is painted.
    bool startProgram(const QStringList& args = {});
    bool quitProgram();
    int second(const QStringList& args, QString* err = nullptr);
    // A screenshot into m_image; photograph() takes them until `ready`
    // says yes. Both keep the last one under QV_KEEP_SCREENSHOTS as
    // <number>-<step>-<name>.png.
    bool shot(const QString& name);
    bool photograph(const QString& name, const std::function<bool()>& ready, int timeoutMs = 20000);
    void keep(const QString& name);
    bool waitForConfig(const std::function<bool(const QJsonObject&)>& ready, int timeoutMs = 20000);
    // A double click at `p`, taken again while `done` (which waits for its
    // effect) says it came to nothing.
    bool doubleClickUntil(const QPoint& p, const std::function<bool()>& done);
    // A right click at `p` until its menu shows beside it.
    bool menuAt(const QPoint& p, const QString& name);
    // Whether a menu (light, unlike the desktop and the fences) shows at
    // one of the corners beside the point where it was opened.
    bool menuBeside(const QPoint& p) const;
    // A spot of that size on the screen, kClearance away from every stored
    // fence, the screen's edges and the column of loose icons.
    QRect freeSpot(const QSize& size) const;
    // Draws a rectangle with the right button and picks the entry `downs`
    // steps down in the menu that appears.
    bool drawAndChoose(const QRect& r, int downs);

    qvtest::XServer m_x;
    QProcess m_program;
    QByteArray m_log;
    QImage m_image;
    QJsonObject m_config;
    testing::ShellWindows m_shell;
    qvtest::DesktopStores m_stores;
    QProcess m_xfwm4;
    QProcess m_xfdesktop;
    int m_shotCount = 0;
    QString m_drawnId;
    QList<StoredFence> m_beforeQuit;
};

// --- Helpers ---

bool TestUserJourneyXvfb::nativeIconsShown() const
{
    if (!inXfce())
        return isWindowVisible(m_shell.list);
    const QString style = qvtest::DesktopStores::run({QStringLiteral("xfconf-query"), QStringLiteral("-c"),
                                                      QStringLiteral("xfce4-desktop"), QStringLiteral("-p"),
                                                      QStringLiteral("/desktop-icons/style")});
    return style != QLatin1String("0");
}

bool TestUserJourneyXvfb::waitForNativeIcons(bool shown)
{
    return QTest::qWaitFor([&] { return nativeIconsShown() == shown; }, qvtest::scaled(20000));
}

QString TestUserJourneyXvfb::startXfdesktop()
{
    // As its package installs it: themes and defaults from the system's
    // folders; settings from the test's own xfconf.
    QProcessEnvironment env = m_x.environment();
    env.remove(QStringLiteral("XDG_DATA_DIRS"));
    env.remove(QStringLiteral("XDG_CONFIG_DIRS"));
    m_xfdesktop.setProcessEnvironment(env);
    m_xfdesktop.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_xfdesktop.start(QStandardPaths::findExecutable(QStringLiteral("xfdesktop")), {});
    if (!m_xfdesktop.waitForStarted(qvtest::scaled(10000)))
        return QString();
    QString id;
    QTest::qWaitFor([&] { return !(id = m_x.windowsOfClass(QStringLiteral("^xfdesktop$")).value(0)).isEmpty(); },
                    qvtest::scaled(20000));
    return id;
}

bool TestUserJourneyXvfb::startProgram(const QStringList& args)
{
    QProcessEnvironment env = m_x.environment();
    // A Spanish-speaking user's session.
    env.insert(QStringLiteral("LANG"), QStringLiteral("es_ES.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("es_ES.UTF-8"));
    if (inXfce())
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("XFCE"));
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::MergedChannels);
    m_program.start(QStringLiteral(QV_PROGRAM), args);
    if (!m_program.waitForStarted(qvtest::scaled(10000)))
        return false;
    // Up when the surface paints its background over the bare root window.
    return photograph(QStringLiteral("started"),
                      [this] { return m_image.pixelColor(kEmptySpot) == kBackground; });
}

bool TestUserJourneyXvfb::quitProgram()
{
    if (second({QStringLiteral("--quit")}) != 0)
        return false;
    if (!m_program.waitForFinished(qvtest::scaled(20000)))
        return false;
    m_log += m_program.readAll();
    return m_program.exitStatus() == QProcess::NormalExit && m_program.exitCode() == 0;
}

int TestUserJourneyXvfb::second(const QStringList& args, QString* err)
{
    // Not before a primary that runs takes commands: it is given three
    // seconds.
    const QString channel = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + QStringLiteral("/brindlewick-qvx-")
        + QString::fromStdString(qv::platform::accountName());
    if (!qvtest::primaryServes(QFile::encodeName(channel)))
        return -3;
    QProcess p;
    p.setProcessEnvironment(m_program.processEnvironment().isEmpty() ? m_x.environment()
                                                                     : m_program.processEnvironment());
    p.start(QStringLiteral(QV_PROGRAM), args);
    if (!p.waitForFinished(qvtest::scaled(30000))) {
        p.kill();
        p.waitForFinished(qvtest::scaled(5000));
        return -1;
    }
    if (err)
        *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

bool TestUserJourneyXvfb::shot(const QString& name)
{
    const bool taken = m_x.screenshot(&m_image);
    keep(name);
    return taken;
}

bool TestUserJourneyXvfb::photograph(const QString& name, const std::function<bool()>& ready, int timeoutMs)
{
    const bool seen = m_x.photograph(&m_image, ready, timeoutMs);
    keep(name);
    return seen;
}

void TestUserJourneyXvfb::keep(const QString& name)
{
    const QString folder = qEnvironmentVariable("QV_KEEP_SCREENSHOTS");
    if (folder.isEmpty() || m_image.isNull() || !QDir().mkpath(folder))
        return;
    m_image.save(QStringLiteral("%1/%2-%3-%4.png")
                     .arg(folder)
                     .arg(++m_shotCount, 2, 10, QLatin1Char('0'))
                     .arg(QString::fromLatin1(QTest::currentTestFunction()), name));
}

bool TestUserJourneyXvfb::waitForConfig(const std::function<bool(const QJsonObject&)>& ready, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            m_config = stored();
            return ready(m_config);
        },
        qvtest::scaled(timeoutMs));
}

bool TestUserJourneyXvfb::menuAt(const QPoint& p, const QString& name)
{
    // On a busy machine a click can come to nothing (held up behind the
    // last step's grab); a second one is a user's next try.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!m_x.click(p, 3))
            return false;
        if (photograph(name, [&] { return menuBeside(p); }, 10000))
            return true;
        qInfo("no menu after the right click at %d,%d; again", p.x(), p.y());
        m_x.keys({QStringLiteral("Escape")});
    }
    return false;
}

bool TestUserJourneyXvfb::doubleClickUntil(const QPoint& p, const std::function<bool()>& done)
{
    // The program sees a double click when the X server stamps the second
    // press within the double-click interval of the first; on a busy machine
    // xdotool or the server can be held up between the two, and the program
    // sees two single clicks, which change nothing here.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!m_x.doubleClick(p))
            return false;
        if (done())
            return true;
        qInfo("no effect of the double click at %d,%d; again", p.x(), p.y());
    }
    return false;
}

bool TestUserJourneyXvfb::menuBeside(const QPoint& p) const
{
    // Most of a patch at that corner is the menu's background; its entries'
    // icons and text cover the rest.
    constexpr int kWide = 60;
    constexpr int kHigh = 30;
    for (const QPoint& d : {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)}) {
        int light = 0;
        for (int y = 1; y <= kHigh; ++y) {
            for (int x = 1; x <= kWide; ++x) {
                const QPoint q = p + QPoint(d.x() * x, d.y() * y);
                if (m_image.rect().contains(q) && qGray(m_image.pixel(q)) > 180)
                    ++light;
            }
        }
        if (light * 2 > kWide * kHigh)
            return true;
    }
    return false;
}

QRect TestUserJourneyXvfb::freeSpot(const QSize& size) const
{
    QList<QRect> taken;
    for (const StoredFence& f : storedFences(stored()))
        taken << f.rect.adjusted(-kClearance, -kClearance, kClearance, kClearance);
    // The loose icons' first columns, and the corner the test clicks in.
    taken << QRect(0, 0, 240, kScreen.height());
    for (int y = kClearance; y + size.height() + kClearance <= kScreen.height(); y += 20) {
        for (int x = kClearance; x + size.width() + kClearance <= kScreen.width(); x += 20) {
            const QRect candidate(QPoint(x, y), size);
            if (std::none_of(taken.cbegin(), taken.cend(), [&](const QRect& t) { return t.intersects(candidate); }))
                return candidate;
        }
    }
    return QRect();
}

bool TestUserJourneyXvfb::drawAndChoose(const QRect& r, int downs)
{
    if (!m_x.drag(r.topLeft(), r.bottomRight(), 3))
        return false;
    // The menu opens where the button was let go; its entries answer the
    // keys.
    if (!photograph(QStringLiteral("create-menu"), [&] { return menuBeside(r.bottomRight()); }))
        return false;
    QStringList presses;
    for (int i = 0; i < downs; ++i)
        presses << QStringLiteral("Down");
    presses << QStringLiteral("Return");
    return m_x.keys(presses);
}

// --- Set-up ---

void TestUserJourneyXvfb::initTestCase()
{
    const QString missing = qvtest::XServer::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing));
    QVERIFY2(m_x.start(kScreen), "Xvfb gave no display");

    // What a user already has: a few files on the desktop, a folder of
    // recipes and a picture in the home folder.
    const QString desk = desktopFolder();
    qvtest::writeFile(desk + QStringLiteral("/notas.txt"), "lista de la compra\n");
    QVERIFY(QDir().mkpath(desk + QStringLiteral("/Proyectos")));
    qvtest::writeFile(QDir::homePath() + QStringLiteral("/Recetas/paella.txt"), "arroz\n");
    qvtest::writeFile(QDir::homePath() + QStringLiteral("/Recetas/gazpacho.txt"), "tomate\n");
    QImage picture(128, 96, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    QVERIFY(QDir().mkpath(QDir::homePath() + QStringLiteral("/Imágenes")));
    QVERIFY(picture.save(QDir::homePath() + QStringLiteral("/Imágenes/atardecer.png")));

    if (inXfce()) {
        // xfwm4 without its compositor (the surfaces paint opaque, as the
        // screenshots expect) and xfdesktop, whose own icons the program hides.
        const QString tools = qvtest::XServer::missingTools({QStringLiteral("xfwm4"), QStringLiteral("xfdesktop"),
                                                             QStringLiteral("xprop")});
        if (!tools.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + tools));
        const QString stores = g_bus ? m_stores.start(*g_bus) : QStringLiteral("a private bus");
        if (!stores.isEmpty())
            QSKIP(qPrintable(QStringLiteral("missing: ") + stores));
        QProcessEnvironment env = m_x.environment();
        env.remove(QStringLiteral("XDG_DATA_DIRS"));
        env.remove(QStringLiteral("XDG_CONFIG_DIRS"));
        m_xfwm4.setProcessEnvironment(env);
        m_xfwm4.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_xfwm4.start(QStandardPaths::findExecutable(QStringLiteral("xfwm4")), {QStringLiteral("--compositor=off")});
        QVERIFY(m_xfwm4.waitForStarted(qvtest::scaled(10000)));
        QVERIFY2(QTest::qWaitFor(
                     [this] {
                         QByteArray out;
                         QProcess p;
                         p.setProcessEnvironment(m_x.environment());
                         p.start(QStandardPaths::findExecutable(QStringLiteral("xprop")),
                                 {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
                         return p.waitForFinished(5000) && p.readAllStandardOutput().contains("window id");
                     },
                     qvtest::scaled(20000)),
                 "xfwm4 did not start");
        QVERIFY2(!startXfdesktop().isEmpty(), "xfdesktop showed no window");
        QVERIFY(nativeIconsShown());
        return;
    }
    // The simulated desktop shell whose own icons the program hides.
    m_shell = testing::startDesktopShell(testing::DesktopShape::ViewUnderDesktop,
                                         Rect{0, 0, kScreen.width(), kScreen.height()});
    QVERIFY(isWindowVisible(m_shell.list));
}

void TestUserJourneyXvfb::cleanup()
{
    if (m_program.state() != QProcess::NotRunning)
        m_log += m_program.readAll();
    if (QTest::currentTestFailed()) {
        qInfo("the program's output so far:\n%s", m_log.constData());
        m_log.clear();
    }
}

void TestUserJourneyXvfb::cleanupTestCase()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(qvtest::scaled(10000));
    }
    // The watchdog gives the icons back and ends once the program is gone.
    if (!QTest::qWaitFor([this] { return nativeIconsShown(); }, qvtest::scaled(15000)))
        qWarning("the desktop's icons stayed hidden");
    for (QProcess* p : {&m_xfdesktop, &m_xfwm4}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(qvtest::scaled(10000))) {
                p->kill();
                p->waitForFinished(qvtest::scaled(5000));
            }
        }
    }
    if (!inXfce())
        testing::endDesktopShell();
    m_x.stop();
}

// --- The journey ---

// 1. The first start: the welcome wizard appears on its own, and going
// through it with the keys makes the four suggested fences, which take in
// what is on the desktop.
void TestUserJourneyXvfb::firstStartWithTheWizard()
{
    QVERIFY(!QFile::exists(configPath()));
    QVERIFY(startProgram());
    // The desktop's own icons are hidden while the program runs.
    QVERIFY(waitForNativeIcons(false));
    QString wizard;
    QVERIFY2(m_x.waitForWindow(QStringLiteral("^Bienvenida"), &wizard), "no welcome wizard");
    const QRect frame = m_x.windowGeometry(wizard);
    QVERIFY(photograph(QStringLiteral("wizard"),
                       [&] { return !near(m_image.pixelColor(frame.center()), kBackground, 8); }));

    // Every page with its default choices (the suggested fences are
    // ticked): Enter is "Siguiente", and on the last page "Terminar". A click
    // on the page's text gives the window the keyboard, as a window manager
    // would.
    QVERIFY(m_x.click(frame.topLeft() + QPoint(frame.width() / 2, 8)));
    QVERIFY(m_x.waitForFocus(wizard));
    QImage page;
    for (int step = 0; step < 6 && !m_x.windowsNamed(QStringLiteral("^Bienvenida")).isEmpty(); ++step) {
        QVERIFY(m_x.screenshot(&page, wizard));
        // The next page, or no wizard any more. Under xfwm4 the first key
        // after the focus arrives can be lost: pressed again until then.
        QImage now;
        const auto turned = [&] {
            return m_x.windowsNamed(QStringLiteral("^Bienvenida")).isEmpty()
                || (m_x.screenshot(&now, wizard) && now != page);
        };
        bool seen = false;
        for (int press = 0; press < 5 && !seen; ++press) {
            QVERIFY(m_x.keys({QStringLiteral("Return")}));
            seen = QTest::qWaitFor(turned, qvtest::scaled(4000));
        }
        QVERIFY(seen);
        QVERIFY(shot(QStringLiteral("wizard-page")));
    }
    QVERIFY2(m_x.waitForNoWindow(QStringLiteral("^Bienvenida")), "the wizard did not close");

    const QStringList titles{QStringLiteral("Carpetas"), QStringLiteral("Documentos"),
                             QStringLiteral("Imágenes y multimedia"), QStringLiteral("Programas")};
    QVERIFY2(waitForConfig([&](const QJsonObject& c) {
                 return c.value(QStringLiteral("settings")).toObject().value(QStringLiteral("firstRunDone")).toBool()
                     && storedFences(c).size() == 4;
             }),
             QJsonDocument(m_config).toJson().constData());
    const QList<StoredFence> fences = storedFences(m_config);
    for (const QString& title : titles)
        QVERIFY2(fenceTitled(m_config, title), qPrintable(title));
    QVERIFY(entryNames(*fenceTitled(m_config, QStringLiteral("Documentos"))).contains(QStringLiteral("notas.txt")));
    QVERIFY(entryNames(*fenceTitled(m_config, QStringLiteral("Carpetas"))).contains(QStringLiteral("Proyectos")));
    // On the screen: four fences, with icons in the two that took files.
    QVERIFY(photograph(QStringLiteral("suggested-fences"), [&] {
        for (const StoredFence& f : fences) {
            if (!fenceOnScreen(m_image, f.rect))
                return false;
        }
        return iconPixels(m_image, fenceTitled(m_config, QStringLiteral("Documentos"))->rect) > 40
            && iconPixels(m_image, fenceTitled(m_config, QStringLiteral("Carpetas"))->rect) > 40;
    }));
}

// 2. A file that arrives in the desktop folder goes to its fence by the
// suggested fences' rules.
void TestUserJourneyXvfb::newFileSortedByARule()
{
    QVERIFY(m_program.state() == QProcess::Running);
    const std::optional<StoredFence> documents = fenceTitled(stored(), QStringLiteral("Documentos"));
    QVERIFY(documents);
    QVERIFY(shot(QStringLiteral("before")));
    const int before = iconPixels(m_image, documents->rect);

    qvtest::writeFile(desktopFolder() + QStringLiteral("/presupuesto.pdf"), "%PDF-1.4\n%%EOF\n");
    QVERIFY2(waitForConfig([](const QJsonObject& c) {
                 const std::optional<StoredFence> f = fenceTitled(c, QStringLiteral("Documentos"));
                 return f && entryNames(*f).contains(QStringLiteral("presupuesto.pdf"));
             }),
             QJsonDocument(m_config).toJson().constData());
    QVERIFY(photograph(QStringLiteral("sorted"), [&] { return iconPixels(m_image, documents->rect) > before + 40; }));
    // The file itself stays where it was put.
    QVERIFY(QFile::exists(desktopFolder() + QStringLiteral("/presupuesto.pdf")));
}

// 3. A fence drawn with a right-drag (its title is edited at once), moved by
// its title, rolled up by a double click on the title and renamed again from
// its menu.
void TestUserJourneyXvfb::drawMoveRollAndRenameAFence()
{
    QVERIFY(m_program.state() == QProcess::Running);
    const QSize size(260, 180);
    const QPoint moveBy(80, 60);
    const QRect spot = freeSpot(size + QSize(moveBy.x(), moveBy.y()));
    QVERIFY2(spot.isValid(), "no room on the screen for a new fence");
    const QRect drawn(spot.topLeft(), size);
    const QSet<QString> before = [] {
        QSet<QString> ids;
        for (const StoredFence& f : storedFences(stored()))
            ids << f.id;
        return ids;
    }();
    QVERIFY(drawAndChoose(drawn, 1));  // "Crear cerco aquí"
    QVERIFY(waitForConfig([&](const QJsonObject& c) {
        return fenceWhere(c, [&](const StoredFence& f) { return !before.contains(f.id); }).has_value();
    }));
    const StoredFence created = *fenceWhere(m_config, [&](const StoredFence& f) { return !before.contains(f.id); });
    m_drawnId = created.id;
    QCOMPARE(created.rect, drawn);
    // The new fence's title is open for typing: its editor, light over the
    // dark title band.
    QVERIFY(photograph(QStringLiteral("new-title"),
                       [&] { return qGray(m_image.pixel(created.rect.topLeft() + QPoint(12, 12))) > 180; }));
    QVERIFY(m_x.waitForFocus());
    QVERIFY(m_x.type(QStringLiteral("Trabajo")));
    QVERIFY(m_x.keys({QStringLiteral("Return")}));
    QVERIFY2(waitForConfig([this](const QJsonObject& c) {
                 const std::optional<StoredFence> f = fenceTitled(c, QStringLiteral("Trabajo"));
                 return f && f->id == m_drawnId;
             }),
             QJsonDocument(m_config).toJson().constData());

    // Moved by its title.
    const QPoint grab = created.rect.topLeft() + QPoint(created.rect.width() / 2, 12);
    QVERIFY(m_x.drag(grab, grab + moveBy, 1));
    QVERIFY2(waitForConfig([this, &created, &moveBy](const QJsonObject& c) {
                 const std::optional<StoredFence> f = fenceTitled(c, QStringLiteral("Trabajo"));
                 return f && f->rect == created.rect.translated(moveBy);
             }),
             QJsonDocument(m_config).toJson().constData());
    const QRect moved = created.rect.translated(moveBy);
    QVERIFY(photograph(QStringLiteral("moved"), [&] {
        return fenceOnScreen(m_image, moved)
            && near(m_image.pixelColor(created.rect.topLeft() + QPoint(6, 6)), kBackground);
    }));

    // Rolled up by a double click on its title; the pointer then leaves it.
    const QPoint title = moved.topLeft() + QPoint(moved.width() / 2, 12);
    QVERIFY(doubleClickUntil(title, [this] {
        return waitForConfig([](const QJsonObject& c) {
            const std::optional<StoredFence> f = fenceTitled(c, QStringLiteral("Trabajo"));
            return f && f->rolledUp;
        });
    }));
    QVERIFY(m_x.moveTo(kEmptySpot));
    QVERIFY(photograph(QStringLiteral("rolled-up"), [&] { return fenceOnScreen(m_image, moved, true); }));

    // Renamed from its menu: a right click on the title, "Renombrar el
    // cerco", the title editor.
    QVERIFY(menuAt(title, QStringLiteral("fence-menu")));
    QVERIFY(m_x.keys({QStringLiteral("Down"), QStringLiteral("Return")}));
    // The editor, light over the dark title band, holds the old title.
    const QPoint editor = moved.topLeft() + QPoint(12, 12);
    QVERIFY(photograph(QStringLiteral("title-editor"), [&] { return qGray(m_image.pixel(editor)) > 180; }));
    QVERIFY(m_x.keys({QStringLiteral("ctrl+a")}));
    QVERIFY(m_x.type(QStringLiteral("Trabajo 2027")));
    QVERIFY(m_x.keys({QStringLiteral("Return")}));
    QVERIFY2(waitForConfig([this](const QJsonObject& c) {
                 const std::optional<StoredFence> f = fenceTitled(c, QStringLiteral("Trabajo 2027"));
                 return f && f->id == m_drawnId && f->rolledUp;
             }),
             QJsonDocument(m_config).toJson().constData());
    QVERIFY(m_x.moveTo(kEmptySpot));
    QVERIFY(photograph(QStringLiteral("renamed"), [&] { return fenceOnScreen(m_image, moved, true); }));
}

// 4. A folder portal, made the way a user makes one: a rectangle drawn on
// the desktop, "Crear un portal de carpeta…", and the folder typed into the
// program's own folder chooser.
void TestUserJourneyXvfb::folderPortal()
{
    QVERIFY(m_program.state() == QProcess::Running);
    const QString folder = QDir::homePath() + QStringLiteral("/Recetas");
    const QRect spot = freeSpot(QSize(320, 240));
    QVERIFY2(spot.isValid(), "no room on the screen for a portal");
    QVERIFY(drawAndChoose(spot, 2));
    QString chooser;
    QVERIFY2(m_x.waitForWindow(QStringLiteral("^Carpeta que mostrar"), &chooser), "no folder chooser");
    QVERIFY(m_x.waitForFocus(chooser));
    QVERIFY(shot(QStringLiteral("chooser")));
    QVERIFY(m_x.type(folder));
    QVERIFY(m_x.keys({QStringLiteral("Return")}));
    // A completion list may take the first Return.
    if (!m_x.waitForNoWindow(QStringLiteral("^Carpeta que mostrar"), 3000))
        QVERIFY(m_x.keys({QStringLiteral("Return")}));
    QVERIFY(m_x.waitForNoWindow(QStringLiteral("^Carpeta que mostrar")));
    QVERIFY2(waitForConfig([&](const QJsonObject& c) {
                 return fenceWhere(c, [&](const StoredFence& f) {
                     return f.json.value(QStringLiteral("portalPath")).toString() == folder;
                 }).has_value();
             }),
             QJsonDocument(m_config).toJson().constData());
    const StoredFence portal = *fenceWhere(m_config, [&](const StoredFence& f) {
        return f.json.value(QStringLiteral("portalPath")).toString() == folder;
    });
    QCOMPARE(portal.title, QStringLiteral("Recetas"));
    // Its two files show as icons in it.
    QVERIFY(photograph(QStringLiteral("portal"), [&] {
        return fenceOnScreen(m_image, portal.rect) && iconPixels(m_image, portal.rect) > 80;
    }));
}

// 5. A Burrowlink of images, made from a drawn rectangle: the dialog with
// the keys (the category "Imágenes" ticked, then "Crear"); it shows the
// picture kept in the home folder, thumbnail and all.
void TestUserJourneyXvfb::burrowlinkOfImages()
{
    QVERIFY(m_program.state() == QProcess::Running);
    const QRect spot = freeSpot(QSize(320, 240));
    QVERIFY2(spot.isValid(), "no room on the screen for a Burrowlink");
    QVERIFY(drawAndChoose(spot, 3));
    QString dialog;
    QVERIFY2(m_x.waitForWindow(QStringLiteral("^Crear un Burrowlink"), &dialog), "no Burrowlink dialog");
    const QRect frame = m_x.windowGeometry(dialog);
    QVERIFY(photograph(QStringLiteral("dialog"),
                       [&] { return !near(m_image.pixelColor(frame.center()), kBackground, 8); }));
    // A click on the introduction gives the window the keyboard, in the
    // name; then the choice of categories and the category list, whose
    // first row is "Documentos" and the second "Imágenes".
    QVERIFY(m_x.click(frame.topLeft() + QPoint(frame.width() / 2, 14)));
    QVERIFY(m_x.waitForFocus(dialog));
    QVERIFY(m_x.keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Down"),
                  QStringLiteral("space")}));
    QVERIFY(shot(QStringLiteral("images-ticked")));
    QVERIFY(m_x.keys({QStringLiteral("Return")}));
    QVERIFY2(m_x.waitForNoWindow(QStringLiteral("^Crear un Burrowlink")), "the dialog did not close");
    const QString images = qv::categoryKey(qv::Category::Image);
    auto isBurrowlink = [&images](const StoredFence& f) {
        const QJsonObject w = f.json.value(QStringLiteral("wormhole")).toObject();
        return w.value(QStringLiteral("enabled")).toBool(true) && !w.isEmpty()
            && w.value(QStringLiteral("categories")).toArray() == QJsonArray{images};
    };
    QVERIFY2(waitForConfig([&](const QJsonObject& c) { return fenceWhere(c, isBurrowlink).has_value(); }),
             QJsonDocument(m_config).toJson().constData());
    const StoredFence burrow = *fenceWhere(m_config, isBurrowlink);
    // The picture's thumbnail, magenta, inside the fence.
    QVERIFY(photograph(QStringLiteral("burrowlink"), [&] {
        return fenceOnScreen(m_image, burrow.rect) && magentaPixels(m_image, burrow.rect) > 200;
    }));
    // Only shown there: the picture did not move.
    QVERIFY(QFile::exists(QDir::homePath() + QStringLiteral("/Imágenes/atardecer.png")));
}

// 6. A search inside a fence, from its menu's "Buscar…": a word inside
// one of the portal's files finds it, and the hit is renamed from the list.
void TestUserJourneyXvfb::searchInAFence()
{
    QVERIFY(m_program.state() == QProcess::Running);
    const std::optional<StoredFence> recipes = fenceTitled(stored(), QStringLiteral("Recetas"));
    QVERIFY(recipes);
    const QPoint title = recipes->rect.topLeft() + QPoint(recipes->rect.width() / 2, 12);
    QVERIFY(menuAt(title, QStringLiteral("fence-menu")));
    // A portal's menu: rename, sort, view, title, looks, roll up, the two
    // portal rows, then "Buscar…".
    for (int i = 0; i < 9; ++i)
        QVERIFY(m_x.keys({QStringLiteral("Down")}));
    QVERIFY(m_x.keys({QStringLiteral("Return")}));
    QString dialog;
    QVERIFY2(m_x.waitForWindow(QStringLiteral("^Buscar archivos$"), &dialog), "no search dialog");
    const QRect frame = m_x.windowGeometry(dialog);
    QVERIFY(photograph(QStringLiteral("search-dialog"),
                       [&] { return !near(m_image.pixelColor(frame.center()), kBackground, 8); }));
    // A click on the form's frame gives the window the keyboard, with the
    // name field focused; two tabs on is the content field.
    QVERIFY(m_x.click(frame.topLeft() + QPoint(frame.width() / 2, 6)));
    QVERIFY(m_x.waitForFocus(dialog));
    QVERIFY(m_x.keys({QStringLiteral("Tab"), QStringLiteral("Tab")}));
    QVERIFY(m_x.type(QStringLiteral("arroz")));
    QVERIFY(m_x.keys({QStringLiteral("Return")}));
    // Back to the list (the focus chain wraps), the first row selected and
    // F2, until the rename question shows that the hit is listed.
    QVERIFY(m_x.keys({QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab")}));
    const bool asked = QTest::qWaitFor(
        [&] {
            m_x.keys({QStringLiteral("Home"), QStringLiteral("space"), QStringLiteral("F2")});
            return m_x.waitForWindow(QStringLiteral("^Renombrar$"), nullptr, 500);
        },
        qvtest::scaled(20000));
    QVERIFY(shot(QStringLiteral("search-hit")));
    QVERIFY2(asked, "the search listed no hit to rename");
    QString rename;
    QVERIFY(m_x.waitForWindow(QStringLiteral("^Renombrar$"), &rename));
    QVERIFY(m_x.waitForFocus(rename));
    QVERIFY(m_x.keys({QStringLiteral("ctrl+a")}));
    QVERIFY(m_x.type(QStringLiteral("paella-hallada.txt")));
    QVERIFY(m_x.keys({QStringLiteral("Return")}));
    const QString folder = QDir::homePath() + QStringLiteral("/Recetas/");
    QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(folder + QStringLiteral("paella-hallada.txt")); },
                             qvtest::scaled(20000)),
             "the hit was not renamed");
    QVERIFY(!QFile::exists(folder + QStringLiteral("paella.txt")));
    // The dialog closes with Escape, once a click has given it the keyboard.
    QVERIFY(m_x.waitForNoWindow(QStringLiteral("^Renombrar$")));
    QVERIFY(m_x.click(frame.topLeft() + QPoint(frame.width() / 2, 6)));
    QVERIFY(m_x.waitForFocus(dialog));
    QVERIFY(m_x.keys({QStringLiteral("Escape")}));
    QVERIFY2(m_x.waitForNoWindow(QStringLiteral("^Buscar archivos$")), "the search dialog did not close");
    QVERIFY(photograph(QStringLiteral("search-closed"), [&] { return fenceOnScreen(m_image, recipes->rect); }));
}

// 7. Quick hide by a double click on the empty desktop, and back; the peek
// by its hotkey (Ctrl+Alt+Space, grabbed on the X server) and back by the
// command channel (a second start with --peek).
void TestUserJourneyXvfb::quickHideAndPeek()
{
    QVERIFY(m_program.state() == QProcess::Running);
    const QList<StoredFence> fences = storedFences(stored());
    QVERIFY(!fences.isEmpty());
    auto allShown = [&] {
        for (const StoredFence& f : fences) {
            if (!fenceOnScreen(m_image, f.rect, f.rolledUp))
                return false;
        }
        return true;
    };
    auto allGone = [&] {
        for (const StoredFence& f : fences) {
            if (!near(m_image.pixelColor(f.rect.left() + 6, f.rect.top() + 6), kBackground))
                return false;
        }
        return true;
    };
    QVERIFY(photograph(QStringLiteral("before"), allShown));
    QVERIFY2(doubleClickUntil(kEmptySpot2, [&] { return photograph(QStringLiteral("hidden"), allGone); }),
             "quick hide left fences on the screen");
    QVERIFY2(doubleClickUntil(kEmptySpot2, [&] { return photograph(QStringLiteral("shown-again"), allShown); }),
             "the fences did not come back");

    // The peek darkens the empty desktop behind the fences, which stay.
    auto peeking = [&] {
        const QColor dimmed = m_image.pixelColor(kEmptySpot);
        if (dimmed.red() > kBackground.red() - 8)
            return false;
        for (const StoredFence& f : fences) {
            if (m_image.pixelColor(f.rect.left() + 6, f.rect.top() + 6).red() > dimmed.red() - 4)
                return false;
        }
        return true;
    };
    QVERIFY(m_x.moveTo(kEmptySpot2));
    QVERIFY(m_x.keys({QStringLiteral("ctrl+alt+space")}));
    QVERIFY2(photograph(QStringLiteral("peek"), peeking), "the peek hotkey did nothing");
    QCOMPARE(second({QStringLiteral("--peek")}), 0);
    QVERIFY2(photograph(QStringLiteral("peek-ended"),
                        [&] { return m_image.pixelColor(kEmptySpot) == kBackground && allShown(); }),
             "the peek did not end");
}

// 7b. Another program's window over a fence: above the desktop before the
// peek, under the fences while it lasts, and above the desktop again after
// each way of ending it (the command again, Escape, the hotkey) and after a
// quick hide and show. Once on the bare X server, once under openbox.
void TestUserJourneyXvfb::otherProgramsStayOnTop_data()
{
    QTest::addColumn<bool>("windowManager");  // openbox started for the row
    if (inXfce()) {
        QTest::newRow("xfwm4 and xfdesktop") << false;
        return;
    }
    QTest::newRow("bare X server") << false;
    QTest::newRow("openbox") << true;
}

void TestUserJourneyXvfb::otherProgramsStayOnTop()
{
    QFETCH(bool, windowManager);
    QVERIFY(m_program.state() == QProcess::Running);
    if (windowManager) {
        const QString missing = qvtest::XServer::missingTools({QStringLiteral("openbox")});
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + missing));
        QVERIFY2(m_x.startWindowManager(), "openbox did not start");
    }
    const auto endManager = qScopeGuard([this] { m_x.stopWindowManager(); });
    const QString missing = qvtest::XServer::missingTools({QStringLiteral("xmessage"), QStringLiteral("xwininfo"),
                                                           QStringLiteral("xprop")});
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not installed: ") + missing));

    // xfdesktop started again after the program, as at a login: its window
    // maps after the surfaces, which stay above it all the same.
    QString xfdesktop;
    if (inXfce()) {
        m_xfdesktop.terminate();
        QVERIFY(m_xfdesktop.waitForFinished(qvtest::scaled(10000)));
        xfdesktop = startXfdesktop();
        QVERIFY2(!xfdesktop.isEmpty(), "xfdesktop showed no window");
    }

    const std::optional<StoredFence> fence = fenceWhere(stored(), [](const StoredFence& f) { return !f.rolledUp; });
    QVERIFY(fence);
    // The other program: a red window over the fence.
    QProcess other;
    other.setProcessEnvironment(m_x.environment());
    const QPoint at = fence->rect.center() - QPoint(100, 60);
    other.start(QStandardPaths::findExecutable(QStringLiteral("xmessage")),
                {QStringLiteral("-geometry"), QStringLiteral("200x120+%1+%2").arg(at.x()).arg(at.y()),
                 QStringLiteral("-bg"), QStringLiteral("red"), QStringLiteral("-fg"), QStringLiteral("red"),
                 QStringLiteral("x")});
    const auto endOther = qScopeGuard([&other] {
        other.kill();
        other.waitForFinished(qvtest::scaled(5000));
    });
    QString otherId;
    QVERIFY2(m_x.waitForWindow(QStringLiteral("^xmessage$"), &otherId), "xmessage showed no window");

    // The desktop surface: the program's window as big as the screen (a new
    // X window after each peek).
    const auto surface = [this] {
        for (const QString& id : m_x.windowsOfClass(QStringLiteral("^brindlewick-qvx$"))) {
            if (m_x.windowGeometry(id).size() == kScreen)
                return id;
        }
        return QString();
    };
    // What the user sees of the red window, and the order the X server holds.
    const auto otherOnTop = [&](bool onTop) {
        const QRect r = m_x.windowGeometry(otherId);
        const QString desktop = surface();
        if (r.isEmpty() || desktop.isEmpty())
            return false;
        const QColor seen = m_image.pixelColor(r.bottomRight() - QPoint(6, 6));
        const bool red = seen.red() > 200 && seen.green() < 40 && seen.blue() < 40;
        return red == onTop && m_x.above(otherId, desktop) == onTop
            && (xfdesktop.isEmpty() || m_x.above(desktop, xfdesktop));
    };
    const auto expect = [&](const QString& step, bool onTop) {
        return photograph(step, [&] { return otherOnTop(onTop); });
    };
    QVERIFY2(expect(QStringLiteral("before"), true), "the desktop covers the other window before any peek");

    // Peek, and its end by the command once more.
    QCOMPARE(second({QStringLiteral("--peek")}), 0);
    QVERIFY2(expect(QStringLiteral("peek-command"), false), "the peek left the other window above the fences");
    QCOMPARE(second({QStringLiteral("--peek")}), 0);
    QVERIFY2(expect(QStringLiteral("ended-by-command"), true), "after the peek the desktop covers the other window");

    // By Escape, with the keyboard on the peeking desktop.
    QCOMPARE(second({QStringLiteral("--peek")}), 0);
    QVERIFY2(expect(QStringLiteral("peek-escape"), false), "the peek left the other window above the fences");
    QVERIFY(m_x.waitForFocus(surface()));
    QVERIFY(m_x.keys({QStringLiteral("Escape")}));
    QVERIFY2(expect(QStringLiteral("ended-by-escape"), true), "after Escape the desktop covers the other window");

    // By the hotkey, pressed twice.
    QVERIFY(m_x.keys({QStringLiteral("ctrl+alt+space")}));
    QVERIFY2(expect(QStringLiteral("peek-hotkey"), false), "the hotkey left the other window above the fences");
    QVERIFY(m_x.keys({QStringLiteral("ctrl+alt+space")}));
    QVERIFY2(expect(QStringLiteral("ended-by-hotkey"), true), "after the hotkey the desktop covers the other window");

    // Quick hide and show by the command channel.
    QCOMPARE(second({QStringLiteral("--toggle-hide")}), 0);
    QCOMPARE(second({QStringLiteral("--toggle-hide")}), 0);
    QVERIFY2(expect(QStringLiteral("hidden-and-shown"), true),
             "after a quick hide and show the desktop covers the other window");
}

// 8. A setting changed in the settings dialog (opened from the desktop
// menu) is in force at once and kept after a restart: rolled-up fences open
// on a click on the title instead of under the pointer.
void TestUserJourneyXvfb::settingKeptAfterRestart()
{
    QVERIFY(m_program.state() == QProcess::Running);
    const QString hover = qv::rollOpenKey(qv::RollOpen::Hover);
    const QString onClick = qv::rollOpenKey(qv::RollOpen::Click);
    auto rollOpen = [](const QJsonObject& c) {
        return c.value(QStringLiteral("settings")).toObject().value(QStringLiteral("rollOpen")).toString();
    };
    QCOMPARE(rollOpen(stored()), hover);

    // The desktop menu's entry just above "Ayuda" and "Salir de ...".
    QVERIFY(menuAt(kEmptySpot2, QStringLiteral("desktop-menu")));
    QVERIFY(m_x.keys({QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")}));
    QString dialog;
    QVERIFY2(m_x.waitForWindow(QStringLiteral("^Configuraci"), &dialog), "no settings dialog");
    const QRect frame = m_x.windowGeometry(dialog);
    QVERIFY(photograph(QStringLiteral("dialog"),
                       [&] { return !near(m_image.pixelColor(frame.center()), kBackground, 8); }));
    QVERIFY(m_x.waitForFocus(dialog));
    // The page list has the focus: "c" picks "Cercos"; then the title
    // choice and the roll-up choice.
    QVERIFY(m_x.keys({QStringLiteral("c"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Down")}));
    QVERIFY2(waitForConfig([&](const QJsonObject& c) { return rollOpen(c) == onClick; }),
             qPrintable(rollOpen(m_config)));
    QVERIFY(shot(QStringLiteral("changed")));
    // Nothing else changed on the way.
    QCOMPARE(m_config.value(QStringLiteral("settings")).toObject().value(QStringLiteral("titleMode")).toString(),
             qv::titleModeKey(qv::TitleMode::Always));
    QVERIFY(m_x.keys({QStringLiteral("Escape")}));
    QVERIFY(m_x.waitForNoWindow(QStringLiteral("^Configuraci")));

    QVERIFY(quitProgram());
    QVERIFY(startProgram());
    QCOMPARE(rollOpen(stored()), onClick);
    // In force: a click on the rolled-up fence's title opens it, and a
    // second click (a little aside, so that it makes no double click) rolls
    // it up again under the pointer, which would keep it open were it still
    // opened by the pointer.
    const std::optional<StoredFence> work = fenceTitled(stored(), QStringLiteral("Trabajo 2027"));
    QVERIFY(work);
    const QPoint title = work->rect.topLeft() + QPoint(work->rect.width() / 2, 12);
    QVERIFY(m_x.moveTo(title));
    QVERIFY(photograph(QStringLiteral("hovered"), [&] { return fenceOnScreen(m_image, work->rect, true); }));
    QVERIFY(m_x.click(title));
    QVERIFY2(photograph(QStringLiteral("clicked-open"), [&] { return fenceOnScreen(m_image, work->rect); }),
             "a click on the title did not open the rolled-up fence");
    QVERIFY(m_x.click(title + QPoint(40, 0)));
    QVERIFY2(photograph(QStringLiteral("clicked-shut"), [&] { return fenceOnScreen(m_image, work->rect, true); }),
             "a second click on the title did not roll the fence up again");
    QVERIFY(m_x.moveTo(kEmptySpot));
}

// 9. Export and import by the command line: the export is refused while the
// program runs and, once it is closed, holds every fence; a start with the
// import keeps a copy of the configuration it replaces and shows the
// fences as they were.
void TestUserJourneyXvfb::exportAndImport()
{
    QVERIFY(m_program.state() == QProcess::Running);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mi-escritorio.json"));
    QString err;
    QCOMPARE(second({QStringLiteral("--export"), file}, &err), 1);
    QVERIFY2(err.contains(QStringLiteral("Cierre Brindlewick Quorvane")), qPrintable(err));
    QVERIFY(!QFile::exists(file));

    QVERIFY(quitProgram());
    const QList<StoredFence> before = storedFences(stored());
    QCOMPARE(second({QStringLiteral("--export"), file}, &err), 0);
    QVERIFY(QFile::exists(file));
    QList<QString> exported;
    for (const QJsonValue& v : qvtest::readJsonObject(file).value(QStringLiteral("fences")).toArray())
        exported << v.toObject().value(QStringLiteral("title")).toString();
    for (const StoredFence& f : before)
        QVERIFY2(exported.contains(f.title), qPrintable(f.title));

    auto keptBeforeImport = [] {
        const QList<qv::SnapshotInfo> snapshots = qv::Snapshots(qv::Snapshots::defaultDir()).list();
        return std::any_of(snapshots.cbegin(), snapshots.cend(),
                           [](const qv::SnapshotInfo& s) { return s.name == QStringLiteral("Antes de importar"); });
    };
    QVERIFY(!keptBeforeImport());
    QVERIFY(startProgram({QStringLiteral("--import"), file}));
    QVERIFY2(QTest::qWaitFor(keptBeforeImport, qvtest::scaled(20000)),
             "no copy of the configuration before the import");
    const QList<StoredFence> after = storedFences(stored());
    QCOMPARE(after.size(), before.size());
    for (const StoredFence& f : before) {
        const std::optional<StoredFence> again = fenceTitled(stored(), f.title);
        QVERIFY2(again, qPrintable(f.title));
        QCOMPARE(again->rect, f.rect);
    }
    QVERIFY(photograph(QStringLiteral("after-import"), [&] {
        for (const StoredFence& f : after) {
            if (!fenceOnScreen(m_image, f.rect, f.rolledUp))
                return false;
        }
        return true;
    }));
}

// 10. F1 on the desktop opens the manual.
void TestUserJourneyXvfb::manualOnF1()
{
    QVERIFY(m_program.state() == QProcess::Running);
    QVERIFY(m_x.windowsNamed(QStringLiteral("^Ayuda")).isEmpty());
    QVERIFY(m_x.click(kEmptySpot2));
    QVERIFY(m_x.waitForFocus());
    QVERIFY(m_x.keys({QStringLiteral("F1")}));
    QString help;
    QVERIFY2(m_x.waitForWindow(QStringLiteral("^Ayuda"), &help), "F1 opened no manual");
    QVERIFY(m_x.waitForFocus(help));
    const QRect geometry = m_x.windowGeometry(help);
    QVERIFY2(geometry.width() > 300 && geometry.height() > 200,
             qPrintable(QStringLiteral("%1x%2").arg(geometry.width()).arg(geometry.height())));
    QVERIFY(photograph(QStringLiteral("manual"), [&] {
        // Text on the page: dark and light pixels inside the window.
        int dark = 0;
        int light = 0;
        for (int y = geometry.top() + 40; y < geometry.bottom() - 10; y += 3)
            for (int x = geometry.left() + 10; x < geometry.right() - 10; x += 3) {
                const int v = qGray(m_image.pixel(x, y));
                dark += v < 80;
                light += v > 200;
            }
        return dark > 50 && light > 50;
    }));
    // Escape closes it.
    QVERIFY(m_x.keys({QStringLiteral("Escape")}));
    QVERIFY2(m_x.waitForNoWindow(QStringLiteral("^Ayuda")), "Escape left the manual open");
}

// 11. Quit from the desktop menu and start again: every fence with its
// title, place and state.
void TestUserJourneyXvfb::restartWithEverythingInPlace()
{
    QVERIFY(m_program.state() == QProcess::Running);
    const QList<StoredFence> before = storedFences(stored());
    // Four suggested, one drawn, a portal and (not yet under xfwm4) a Burrowlink.
    QVERIFY(before.size() >= (inXfce() ? 6 : 7));
    // "Salir de Brindlewick Quorvane", the menu's last entry.
    QVERIFY(menuAt(kEmptySpot2, QStringLiteral("desktop-menu")));
    QVERIFY(m_x.keys({QStringLiteral("Up"), QStringLiteral("Return")}));
    QVERIFY2(m_program.waitForFinished(qvtest::scaled(20000)), "the program did not quit");
    m_log += m_program.readAll();
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(m_program.exitCode() == 0, qvtest::endReport(m_program, m_log).constData());
    // The desktop's own icons come back with an orderly quit.
    QVERIFY(waitForNativeIcons(true));
    QVERIFY(startProgram());
    QVERIFY(waitForNativeIcons(false));
    QVERIFY(m_x.windowsNamed(QStringLiteral("^Ayuda")).isEmpty());
    const QList<StoredFence> after = storedFences(stored());
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        QCOMPARE(after.at(i).id, before.at(i).id);
        QCOMPARE(after.at(i).title, before.at(i).title);
        QCOMPARE(after.at(i).rect, before.at(i).rect);
        QCOMPARE(after.at(i).rolledUp, before.at(i).rolledUp);
    }
    // Every fence in its place, the portal's files and the Burrowlink's
    // picture in them again.
    m_config = stored();
    const std::optional<StoredFence> recipes = fenceTitled(m_config, QStringLiteral("Recetas"));
    const std::optional<StoredFence> images = fenceTitled(m_config, QStringLiteral("Imágenes"));
    QVERIFY(recipes && (images || inXfce()));
    QVERIFY(photograph(QStringLiteral("restarted"), [&] {
        for (const StoredFence& f : after) {
            if (!fenceOnScreen(m_image, f.rect, f.rolledUp))
                return false;
        }
        return iconPixels(m_image, recipes->rect) > 80 && (!images || magentaPixels(m_image, images->rect) > 200);
    }));
    m_beforeQuit = after;
}

// 12. The program killed outright: its watchdog shows the desktop's own
// icons again, and the stored configuration is whole.
void TestUserJourneyXvfb::killedProgramGivesTheIconsBack()
{
    QVERIFY(m_program.state() == QProcess::Running);
    QVERIFY(!nativeIconsShown());
    m_program.kill();
    QVERIFY(m_program.waitForFinished(qvtest::scaled(10000)));
    QVERIFY2(waitForNativeIcons(true), "the desktop's icons stayed hidden");
    const QList<StoredFence> kept = storedFences(stored());
    QCOMPARE(kept.size(), m_beforeQuit.size());
    for (int i = 0; i < kept.size(); ++i) {
        QCOMPARE(kept.at(i).title, m_beforeQuit.at(i).title);
        QCOMPARE(kept.at(i).rect, m_beforeQuit.at(i).rect);
    }
}

int main(int argc, char* argv[])
{
    qunsetenv("QUORVANE_BACKEND");
    qunsetenv("DESKTOP_SESSION");
    // A private session bus: no portal and no tray host on it, so the peek
    // hotkey is grabbed on the X server; xfconf's daemon on it for Xfce.
    qvtest::TestHome home;
    qvtest::FakeSessionBus bus;
    bus.start();
    g_bus = &bus;
    QCoreApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestUserJourneyXvfb tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_userjourneyxvfb.moc"
