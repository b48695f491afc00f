// The real program as a process under a private X server, session bus and
// notification-area host, in this test's own HOME, XDG and platform folders:
// the primary's start, a second start's commands, the orderly quit by
// command and by signal, the desktop's own icons given back (by the program,
// or by its watchdog when it is killed), a primary that does not answer, and
// a damaged configuration, and files of the program's that are no files or
// were left by a killed write.
#include "core/buildinfo.h"
#include "core/configfile.h"
#include "core/fileio.h"
#include "core/model.h"
#include "core/snapshots.h"
#include "platform/base/process.h"
#include "platform/base/wintree.h"
#include "platform/testing/desktopshell.h"
#include "platform/x11hotkey.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/fakewatcher.h"
#include "tests/common/fullqueue.h"
#include "tests/common/nodefiles.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeySequence>
#include <QSocketNotifier>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv::platform;

namespace {

QString configPath()
{
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))
        + QStringLiteral("/brindlewick/brindlewick-qvx/brindlewick-qvx.json");
}

QJsonObject readJson(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

void collectLabels(const QDBusArgument& arg, QStringList* labels)
{
    arg.beginStructure();
    int id = 0;
    QVariantMap properties;
    arg >> id >> properties;
    if (properties.value(QStringLiteral("type")).toString() != QLatin1String("separator")
        && properties.contains(QStringLiteral("label")))
        labels->append(properties.value(QStringLiteral("label")).toString());
    arg.beginArray();
    while (!arg.atEnd()) {
        QDBusVariant child;
        arg >> child;
        collectLabels(child.variant().value<QDBusArgument>(), labels);
    }
    arg.endArray();
    arg.endStructure();
}

std::optional<QDBusMessage> ask(const QDBusMessage& call)
{
    QDBusConnection reader = QDBusConnection::connectToBus(
        QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("qvtest-reader"));
    QDBusPendingCall pending = reader.asyncCall(call, qvtest::scaled(5000));
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, qvtest::scaled(6000)) || pending.isError())
        return std::nullopt;
    return pending.reply();
}

// The labels of the first registered tray icon's menu; empty when none.
QStringList trayLabels()
{
    QDBusMessage items = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    items << QStringLiteral("org.kde.StatusNotifierWatcher") << QStringLiteral("RegisteredStatusNotifierItems");
    const std::optional<QDBusMessage> reply = ask(items);
    if (!reply || reply->arguments().isEmpty())
        return {};
    const QStringList registered = reply->arguments().constFirst().value<QDBusVariant>().variant().toStringList();
    if (registered.isEmpty())
        return {};
    QDBusMessage get = QDBusMessage::createMethodCall(registered.constLast().section(QLatin1Char('/'), 0, 0),
                                                      QStringLiteral("/MenuBar"),
                                                      QStringLiteral("com.canonical.dbusmenu"),
                                                      QStringLiteral("GetLayout"));
    get << 0 << -1 << QStringList();
    const std::optional<QDBusMessage> layout = ask(get);
    QStringList labels;
    if (layout && layout->arguments().size() == 2)
        collectLabels(layout->arguments().at(1).value<QDBusArgument>(), &labels);
    return labels;
}

// Whether a watchdog process (the program's file beside the tested one)
// holds a process descriptor of that process, that is waits for it to end.
QByteArray linkTarget(const QString& link)
{
    char target[4096];
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), target, sizeof target);
    return n > 0 ? QByteArray(target, int(n)) : QByteArray();
}

bool watchdogWaitsFor(qint64 pid)
{
    const QString watchdog =
        QFileInfo(QStringLiteral(QV_PROGRAM)).canonicalPath() + QLatin1Char('/') + QLatin1String(qv::buildinfo::kWatchdogFile);
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& process : processes) {
        const QString proc = QStringLiteral("/proc/") + process;
        if (linkTarget(proc + QStringLiteral("/exe")) != QFile::encodeName(watchdog))
            continue;
        const QStringList fds = QDir(proc + QStringLiteral("/fd")).entryList(QDir::Files | QDir::System);
        for (const QString& fd : fds) {
            if (linkTarget(proc + QStringLiteral("/fd/") + fd) != "anon_inode:[pidfd]")
                continue;
            QFile info(proc + QStringLiteral("/fdinfo/") + fd);
            if (info.open(QIODevice::ReadOnly)
                && info.readAll().contains("\nPid:\t" + QByteArray::number(pid) + '\n'))
                return true;
        }
    }
    return false;
}

}  // namespace

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void primaryAndSecondStarts();
    void endsInOrder_data();
    void endsInOrder();
    void quitWithNothingRunning();
    void watchdogAfterKill();
    void peekReturnsToTheDesktopView();
    void peekKeyTakenAtStart_data();
    void peekKeyTakenAtStart();
    void primaryThatDoesNotAnswer_data();
    void primaryThatDoesNotAnswer();
    void damagedConfiguration_data();
    void damagedConfiguration();
    void configurationNeitherReadNorSetAside();
    void failedSaveAfterImportIsShown();
    void failedSaveAtQuitIsSaid_data();
    void failedSaveAtQuitIsSaid();
    void filesThatAreNoFilesAtStart_data();
    void filesThatAreNoFilesAtStart();

private:
    bool startPrimary();
    QList<qv::SnapshotInfo> dailySnapshots();
    int second(const QStringList& args, QString* err = nullptr);
    QString primaryLog();

    QProcess m_watcher;
    QProcess m_primary;
    QByteArray m_log;
    QTemporaryDir m_files;  // files a second start is given
};

void TestProgram::initTestCase()
{
    if (qgetenv("QV_UNDER_XVFB").isEmpty())
        QSKIP("no private X server (xvfb-run) here");
    if (qgetenv("DBUS_SESSION_BUS_ADDRESS").isEmpty())
        QSKIP("no private session bus (dbus-daemon) here");
    m_watcher.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fake-watcher")});
    QVERIFY(m_watcher.waitForStarted(qvtest::scaled(30000)));
    QVERIFY(m_watcher.waitForReadyRead(qvtest::scaled(30000)));
    QCOMPARE(m_watcher.readLine().trimmed(), QByteArray("ready"));
}

void TestProgram::init()
{
    QFile::remove(configPath());
    QDir(qv::Snapshots::defaultDir()).removeRecursively();
    QDir(QFileInfo(configPath()).path()).removeRecursively();
    m_log.clear();
    // Only the windows the test's desktop shell makes; no shell by default.
    testing::endDesktopShell();
}

void TestProgram::cleanup()
{
    m_primary.setChildProcessModifier({});
    if (m_primary.state() != QProcess::NotRunning) {
        m_primary.kill();
        m_primary.waitForFinished(qvtest::scaled(5000));
    }
    testing::endDesktopShell();
}

void TestProgram::cleanupTestCase()
{
    if (m_watcher.state() != QProcess::NotRunning) {
        m_watcher.terminate();
        m_watcher.waitForFinished(qvtest::scaled(5000));
    }
}

// Starts the primary and waits until it has written its configuration.
bool TestProgram::startPrimary()
{
    m_primary.setProgram(QStringLiteral(QV_PROGRAM));
    m_primary.setArguments({});
    m_primary.start();
    if (!m_primary.waitForStarted(qvtest::scaled(60000)))
        return false;
    return QTest::qWaitFor([] { return !readJson(configPath()).isEmpty(); }, qvtest::scaled(60000));
}

// The snapshots once the day's is there: the primary writes it in the
// background once its fences show.
QList<qv::SnapshotInfo> TestProgram::dailySnapshots()
{
    QList<qv::SnapshotInfo> snapshots;
    if (!QTest::qWaitFor([&] { return !(snapshots = qv::Snapshots(qv::Snapshots::defaultDir()).list()).isEmpty(); },
                         qvtest::scaled(60000)))
        return {};
    return snapshots;
}

QString TestProgram::primaryLog()
{
    m_log += m_primary.readAllStandardError();
    return QString::fromUtf8(m_log);
}

// The primary's command channel.
QByteArray channelPath()
{
    return QFile::encodeName(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + QStringLiteral("/brindlewick-qvx-")
                             + QString::fromStdString(accountName()));
}

int TestProgram::second(const QStringList& args, QString* err)
{
    // A primary still starting has not opened its channel yet: a command
    // given then finds nobody and is not carried out.
    const auto channelOpen = [] { return QFileInfo::exists(QFile::decodeName(channelPath())); };
    if (m_primary.state() == QProcess::Running && !QTest::qWaitFor(channelOpen, qvtest::scaled(60000)))
        return -3;
    // Not before the primary takes commands: it is given three seconds.
    if (!qvtest::primaryServes(channelPath()))
        return -3;
    QProcess p;
    p.start(QStringLiteral(QV_PROGRAM), args);
    // The primary's events run meanwhile in its own process; this one only
    // waits, while serving nothing the program needs.
    if (!p.waitForFinished(qvtest::scaled(60000))) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (err)
        *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

// Whether a window whose name matches `pattern` (ASCII only) is shown on
// the test's X server.
bool windowShown(const QString& pattern)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), pattern});
    return p.waitForFinished(qvtest::scaled(10000)) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
        && !p.readAllStandardOutput().trimmed().isEmpty();
}

// The size of a screenshot of the shown top-level window with that title on
// the test's X server (ImageMagick's import); invalid while there is none.
// The window is looked for by `pattern` first: import waits for ever for a
// window that is not there.
QSize windowShotSize(const QString& title, const QString& pattern)
{
    if (!windowShown(pattern))
        return QSize();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shot.png"));
    QProcess p;
    p.start(QStringLiteral("import"), {QStringLiteral("-window"), title, file});
    // A loaded machine may take its time; a shot is never left running.
    if (!p.waitForFinished(qvtest::scaled(60000))) {
        p.kill();
        p.waitForFinished(-1);
        return QSize();
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QSize();
    return QImage(file).size();
}

void TestProgram::primaryAndSecondStarts()
{
    QVERIFY(startPrimary());
    const QList<qv::SnapshotInfo> snapshots = dailySnapshots();
    QCOMPARE(snapshots.size(), 1);
    QCOMPARE(snapshots.constFirst().name, QStringLiteral("Automática"));
    QVERIFY(snapshots.constFirst().automatic);

    QStringList labels;
    QVERIFY2(QTest::qWaitFor([&] { return (labels = trayLabels()).size() == 4; }, qvtest::scaled(60000)),
             qPrintable(labels.join(QLatin1String(" | "))));
    QCOMPARE(labels.constFirst(), QStringLiteral("Ocultar cercos e íconos"));

    QCOMPARE(second({QStringLiteral("--toggle-hide")}), 0);
    QVERIFY(QTest::qWaitFor([&] { return trayLabels().value(0) == QStringLiteral("Mostrar cercos e íconos"); },
                            qvtest::scaled(60000)));
    // Peeking shows the hidden fences first.
    QCOMPARE(second({QStringLiteral("--peek")}), 0);
    QVERIFY(QTest::qWaitFor([&] { return trayLabels().value(0) == QStringLiteral("Ocultar cercos e íconos"); },
                            qvtest::scaled(60000)));
    // The settings window appears on the X server, once however often it is
    // asked for.
    const QString settingsTitle = QStringLiteral("Configuración");
    const QString settingsPattern = QStringLiteral("^Configuraci");
    QVERIFY(!windowShown(settingsPattern));
    QCOMPARE(second({QStringLiteral("--settings")}), 0);
    QVERIFY(QTest::qWaitFor([&] { return windowShotSize(settingsTitle, settingsPattern) == QSize(820, 600); },
                            qvtest::scaled(60000)));
    QCOMPARE(second({}), 0);
    QCOMPARE(windowShotSize(settingsTitle, settingsPattern), QSize(820, 600));

    QString err;
    const QString never = m_files.filePath(QStringLiteral("never.json"));
    QCOMPARE(second({QStringLiteral("--export"), never}, &err), 1);
    QVERIFY2(err.contains(QStringLiteral("Cierre Brindlewick Quorvane para exportar o importar desde la línea de "
                                         "órdenes.")),
             qPrintable(err));
    QVERIFY(!QFile::exists(never));

    QVERIFY(m_primary.state() == QProcess::Running);
    QCOMPARE(second({QStringLiteral("--quit")}), 0);
    QVERIFY(m_primary.waitForFinished(qvtest::scaled(60000)));
    QCOMPARE(m_primary.exitStatus(), QProcess::NormalExit);
    QVERIFY2(m_primary.exitCode() == 0, qvtest::endReport(m_primary, m_log).constData());
    QCOMPARE(readJson(configPath()).value(QStringLiteral("version")).toInt(), 1);
}

void TestProgram::endsInOrder_data()
{
    QTest::addColumn<bool>("bySignal");
    QTest::addColumn<int>("signal");
    QTest::newRow("--quit") << false << 0;
    QTest::newRow("SIGTERM") << true << int(SIGTERM);
    QTest::newRow("SIGINT") << true << int(SIGINT);
    QTest::newRow("SIGHUP") << true << int(SIGHUP);
}

// The desktop's icon list is hidden while the program runs and shown again
// when it ends, which also saves the configuration.
void TestProgram::endsInOrder()
{
    QFETCH(bool, bySignal);
    QFETCH(int, signal);
    const testing::ShellWindows shell =
        testing::startDesktopShell(testing::DesktopShape::ViewUnderDesktop, Rect{0, 0, 1600, 1000});
    QVERIFY(isWindowVisible(shell.list));
    QVERIFY(startPrimary());
    QVERIFY(QTest::qWaitFor([&] { return !isWindowVisible(shell.list); }, qvtest::scaled(10000)));
    QVERIFY(!readJson(configPath())
                 .value(QStringLiteral("settings"))
                 .toObject()
                 .value(QStringLiteral("nativeIconsBackup"))
                 .toObject()
                 .isEmpty());
    QFile::remove(configPath());  // the final saves write it again

    if (bySignal)
        QCOMPARE(::kill(pid_t(m_primary.processId()), signal), 0);
    else
        QCOMPARE(second({QStringLiteral("--quit")}), 0);
    QVERIFY(m_primary.waitForFinished(qvtest::scaled(15000)));
    QCOMPARE(m_primary.exitStatus(), QProcess::NormalExit);
    QVERIFY2(m_primary.exitCode() == 0, qvtest::endReport(m_primary, m_log).constData());
    QVERIFY(isWindowVisible(shell.list));
    const QJsonObject saved = readJson(configPath());
    QCOMPARE(saved.value(QStringLiteral("version")).toInt(), 1);
    QVERIFY(saved.value(QStringLiteral("settings"))
                .toObject()
                .value(QStringLiteral("nativeIconsBackup"))
                .toObject()
                .isEmpty());
}

// A quit asked while nothing runs ends at once and takes nothing: a
// program starting at that moment must not find the guard held by it.
void TestProgram::quitWithNothingRunning()
{
    const QString lock = QFile::decodeName(channelPath()) + QStringLiteral(".lock");
    QFile::remove(lock);
    QProcess quit;
    quit.start(QStringLiteral(QV_PROGRAM), {QStringLiteral("--quit")});
    QVERIFY(quit.waitForFinished(qvtest::scaled(60000)));
    QCOMPARE(quit.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quit.exitCode(), 0);
    QVERIFY2(!QFileInfo::exists(lock), qPrintable(lock));
    QVERIFY(!QFileInfo::exists(QFile::decodeName(channelPath())));
    QVERIFY(!QFileInfo::exists(configPath()));
}

void TestProgram::watchdogAfterKill()
{
    const testing::ShellWindows shell =
        testing::startDesktopShell(testing::DesktopShape::ViewUnderDesktop, Rect{0, 0, 1600, 1000});
    QVERIFY(startPrimary());
    QVERIFY(QTest::qWaitFor([&] { return !isWindowVisible(shell.list); }, qvtest::scaled(60000)));
    // The watchdog starts beside the program in its own time: killed before
    // the watchdog waits on it, nobody would be left to notice.
    QVERIFY(QTest::qWaitFor([&] { return watchdogWaitsFor(m_primary.processId()); }, qvtest::scaled(60000)));
    m_primary.kill();
    QVERIFY(m_primary.waitForFinished(qvtest::scaled(60000)));
    QVERIFY(QTest::qWaitFor([&] { return isWindowVisible(shell.list); }, qvtest::scaled(60000)));
}

// Peek takes the surface out of the desktop view and its end puts it back,
// although X11 gives the surface a new native window each time.
void TestProgram::peekReturnsToTheDesktopView()
{
    const testing::ShellWindows shell =
        testing::startDesktopShell(testing::DesktopShape::ViewUnderDesktop, Rect{0, 0, 1600, 1000});
    QVERIFY(startPrimary());
    const long pid = long(m_primary.processId());
    const auto surfacesInView = [&] {
        int n = 0;
        for (WindowId id : childWindows(shell.view))
            n += windowProcess(id) == pid ? 1 : 0;
        return n;
    };
    QVERIFY(QTest::qWaitFor([&] { return surfacesInView() == 1; }, qvtest::scaled(10000)));
    QCOMPARE(second({QStringLiteral("--peek")}), 0);
    QVERIFY(QTest::qWaitFor([&] { return surfacesInView() == 0; }, qvtest::scaled(10000)));
    QCOMPARE(second({QStringLiteral("--peek")}), 0);
    QVERIFY(QTest::qWaitFor([&] { return surfacesInView() == 1; }, qvtest::scaled(10000)));
}

void TestProgram::primaryThatDoesNotAnswer_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("display");
    QTest::addColumn<bool>("service");  // a notification service on the bus
    QTest::addColumn<bool>("notice");   // the message reaches it
    QTest::addColumn<QString>("message");
    const QString closeFirst =
        QStringLiteral("Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.");
    const QString noAnswer = QStringLiteral("Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.");
    QTest::newRow("export") << QStringList{"--export", "out.json"} << true << true << false << closeFirst;
    QTest::newRow("import, console") << QStringList{"--import", "in.json"} << false << true << false << closeFirst;
    QTest::newRow("plain start, console") << QStringList() << false << true << false << noAnswer;
    QTest::newRow("import, display: a notice") << QStringList{"--import", "in.json"} << true << true << true
                                               << closeFirst;
    QTest::newRow("plain start, display: a notice") << QStringList() << true << true << true << noAnswer;
    QTest::newRow("plain start, display, no notification service")
        << QStringList() << true << false << false << noAnswer;
}

// A primary that takes no command for seconds (stopped, its channel's queue
// full, as on a heavily loaded machine) still runs: export and import are
// refused, and a start whose command it does not take says so and fails.
// Nobody has to click anything: the start ends by itself, and with a
// display its message also goes to the desktop's notification service.
void TestProgram::primaryThatDoesNotAnswer()
{
    QFETCH(QStringList, args);
    QFETCH(bool, display);
    QFETCH(bool, service);
    QFETCH(bool, notice);
    QFETCH(QString, message);
    if (args.size() == 2)
        args[1] = m_files.filePath(args.at(1));
    QFile in(m_files.filePath(QStringLiteral("in.json")));
    QVERIFY(in.open(QIODevice::WriteOnly | QIODevice::Truncate));
    in.write(R"({"quorvaneExport": 1, "fences": [{"id": "new", "title": "Nuevo"}]})");
    in.close();
    QFile::remove(m_files.filePath(QStringLiteral("out.json")));

    const qvtest::NotificationService notices(service);
    QCOMPARE(notices.registered(), service);

    QVERIFY(startPrimary());
    QCOMPARE(dailySnapshots().size(), 1);
    const pid_t pid = pid_t(m_primary.processId());
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    // Stopped, the primary writes nothing of its own until it goes on.
    QFile config(configPath());
    QVERIFY(config.open(QIODevice::ReadOnly));
    const QByteArray before = config.readAll();
    config.close();
    {
        const qvtest::FullQueue queue(channelPath());
        QVERIFY(queue.full());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!display) {
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QV_PROGRAM), args);
        QByteArray err;
        // It ends by itself; the event loop runs meanwhile for the service.
        const bool ended = QTest::qWaitFor(
            [&] {
                err += p.readAllStandardError();
                return p.state() == QProcess::NotRunning;
            },
            qvtest::scaled(30000));
        err += p.readAllStandardError();
        QVERIFY2(ended, err.constData());
        QVERIFY2(QString::fromUtf8(err).contains(message), err.constData());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        if (notice) {
            QCOMPARE(notices.calls().size(), 1);
            const qvtest::FakeCall& call = notices.calls().constFirst();
            QCOMPARE(call.member, QStringLiteral("Notify"));
            QCOMPARE(call.arguments.value(0).toString(), QStringLiteral("Brindlewick Quorvane"));
            QCOMPARE(call.arguments.value(4).toString(), message);
        } else {
            QVERIFY(notices.calls().isEmpty());
        }
    }
    QVERIFY(!QFile::exists(m_files.filePath(QStringLiteral("out.json"))));
    QVERIFY(config.open(QIODevice::ReadOnly));
    QCOMPARE(config.readAll(), before);
    QCOMPARE(qv::Snapshots(qv::Snapshots::defaultDir()).list().size(), 1);
    QCOMPARE(::kill(pid, SIGCONT), 0);
    QCOMPARE(second({QStringLiteral("--quit")}), 0);
    QVERIFY(m_primary.waitForFinished(qvtest::scaled(15000)));
    QVERIFY2(m_primary.exitCode() == 0, qvtest::endReport(m_primary, m_log).constData());
}

void TestProgram::damagedConfiguration_data()
{
    QTest::addColumn<bool>("failedImport");
    QTest::newRow("one box") << false;
    // The quit closes the import's box; the load warning's box would then
    // run the queued quit in its own loop, and the program would go on.
    QTest::newRow("quit during the first of two boxes") << true;
}

// The warning box stays open; the program runs on a default document and
// a quit that arrives while a start-up box is open still ends it.
void TestProgram::damagedConfiguration()
{
    QFETCH(bool, failedImport);
    QDir().mkpath(QFileInfo(configPath()).path());
    {
        QFile f(configPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{ \"version\": 1, ");
    }
    if (failedImport) {
        m_primary.setProgram(QStringLiteral(QV_PROGRAM));
        m_primary.setArguments({QStringLiteral("--import"), m_files.filePath(QStringLiteral("none.json"))});
        m_primary.start();
        QVERIFY(m_primary.waitForStarted(qvtest::scaled(10000)));
        QVERIFY(QTest::qWaitFor([&] { return primaryLog().contains(QStringLiteral("no se pudo importar")); },
                                qvtest::scaled(15000)));
        // The box's title says what failed.
        QVERIFY(QTest::qWaitFor([] { return windowShown(QStringLiteral("^Importar")); }, qvtest::scaled(10000)));
    } else {
        QVERIFY(startPrimary());
        QVERIFY(QTest::qWaitFor([&] { return primaryLog().contains(QStringLiteral("estaba dañada y se apartó")); },
                                qvtest::scaled(10000)));
        const QStringList aside = QDir(QFileInfo(configPath()).path())
                                      .entryList({QStringLiteral("brindlewick-qvx.json.danado-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
    }
    QTest::qWait(qvtest::scaled(500));  // time to end, were it to end on its own
    QVERIFY(m_primary.state() == QProcess::Running);
    QCOMPARE(second({QStringLiteral("--quit")}), 0);
    QVERIFY(m_primary.waitForFinished(qvtest::scaled(15000)));
    QVERIFY2(m_primary.exitCode() == 0, qvtest::endReport(m_primary, m_log).constData());
    QCOMPARE(readJson(configPath()).value(QStringLiteral("version")).toInt(), 1);
}

// Every name the file could be set aside under is taken: the file stays
// as it was, through the start-up saves and the final one, and the box
// says so.
void TestProgram::configurationNeitherReadNorSetAside()
{
    const QString dir = QFileInfo(configPath()).path();
    QDir().mkpath(dir);
    const QByteArray damaged = "{ \"version\": 1, ";
    {
        QFile f(configPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    // Every name it could be set aside under is taken, from now until ten
    // seconds (scaled) after the last is made: each start that reads it
    // starts within them. A busy machine takes longer to make them.
    QDateTime taken = QDateTime::currentDateTime();
    const auto takeNames = [&] {
        while (taken <= QDateTime::currentDateTime().addMSecs(qvtest::scaled(10000))) {
            const QString base =
                configPath() + QStringLiteral(".danado-") + taken.toString(QStringLiteral("yyyyMMdd-HHmmss"));
            QFile(base).open(QIODevice::WriteOnly);
            for (int n = 2; n <= 1001; ++n)
                QFile(base + QLatin1Char('-') + QString::number(n)).open(QIODevice::WriteOnly);
            taken = taken.addSecs(1);
        }
    };
    takeNames();
    m_primary.setProgram(QStringLiteral(QV_PROGRAM));
    m_primary.setArguments({});
    m_primary.start();
    QVERIFY(m_primary.waitForStarted(qvtest::scaled(10000)));
    QVERIFY(QTest::qWaitFor(
        [&] { return primaryLog().contains(QStringLiteral("no se pudo leer ni apartar; sigue en su sitio")); },
        qvtest::scaled(15000)));
    // The later start reads it too.
    takeNames();
    QCOMPARE(second({QStringLiteral("--quit")}), 0);
    // The save at the quit fails like every other: a box says so (there is
    // no notification service here); the end of the session closes it.
    QVERIFY2(QTest::qWaitFor([] { return windowShown(QStringLiteral("^Brindlewick Quorvane")); },
                             qvtest::scaled(15000)),
             qPrintable(primaryLog()));
    QVERIFY2(QTest::qWaitFor(
                 [&] { return primaryLog().contains(QStringLiteral("no se pudo guardar la configuración al salir")); },
                 qvtest::scaled(15000)),
             qPrintable(primaryLog()));
    QCOMPARE(::kill(pid_t(m_primary.processId()), SIGTERM), 0);
    QVERIFY(m_primary.waitForFinished(qvtest::scaled(15000)));
    QVERIFY2(m_primary.exitCode() == 0, qvtest::endReport(m_primary, m_log).constData());
    QFile f(configPath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), damaged);
    f.close();
    QDir(dir).removeRecursively();
}

// An import that cannot be saved (no file may pass 16 KiB here) is not
// done: a box says why, even without a tray, and the configuration stays
// the former one, also after the quit, once saves work again: the running
// document went back to what the file holds.
void TestProgram::failedSaveAfterImportIsShown()
{
    const QByteArray former = R"({"fences": [{"id": "old", "title": "Antes"}], "settings": {"language": "es"}})";
    QDir().mkpath(QFileInfo(configPath()).path());
    {
        QFile f(configPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(former);
    }
    QJsonArray fences;
    for (int i = 0; i < 800; ++i)
        fences.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("f%1").arg(i)},
                                  {QStringLiteral("title"), QStringLiteral("Cerco %1").arg(i)}});
    const QString source = m_files.filePath(QStringLiteral("large.json"));
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{QStringLiteral("quorvaneExport"), 1}, {QStringLiteral("fences"), fences}})
                    .toJson());
        QVERIFY(f.size() > 50 * 1024);
    }
    const auto fenceIds = [] {
        QStringList ids;
        for (const QJsonValue& f : readJson(configPath()).value(QStringLiteral("fences")).toArray())
            ids << f.toObject().value(QStringLiteral("id")).toString();
        return ids;
    };

    // The soft limit only: the test lifts it later.
    m_primary.setChildProcessModifier([] {
        const struct rlimit limit = {16 * 1024, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    m_primary.setProgram(QStringLiteral(QV_PROGRAM));
    m_primary.setArguments({QStringLiteral("--import"), source});
    m_primary.start();
    QVERIFY(m_primary.waitForStarted(60000));
    QVERIFY2(QTest::qWaitFor([] { return windowShown(QStringLiteral("^Importar")); }, 120000),
             qPrintable(primaryLog()));
    const QString why = QStringLiteral("no se pudo importar %1: no se pudo escribir %2: ").arg(source, configPath());
    QVERIFY2(QTest::qWaitFor([&] { return primaryLog().contains(why); }, 60000), qPrintable(primaryLog()));
    QCOMPARE(fenceIds(), QStringList{"old"});
    // Any size may be written now: the saves at the quit write the document
    // the program holds.
    const struct rlimit unlimited = {RLIM_INFINITY, RLIM_INFINITY};
    QCOMPARE(::prlimit(pid_t(m_primary.processId()), RLIMIT_FSIZE, &unlimited, nullptr), 0);
    QCOMPARE(::kill(pid_t(m_primary.processId()), SIGTERM), 0);
    QVERIFY(m_primary.waitForFinished(60000));
    QCOMPARE(m_primary.exitStatus(), QProcess::NormalExit);
    QVERIFY2(m_primary.exitCode() == 0, qvtest::endReport(m_primary, m_log).constData());
    QCOMPARE(fenceIds(), QStringList{"old"});
}

void TestProgram::failedSaveAtQuitIsSaid_data()
{
    QTest::addColumn<bool>("service");  // a notification service on the bus
    QTest::newRow("notification service") << true;
    QTest::newRow("no notification service: a box") << false;
}

// No save can be written (no file may pass 16 KiB, and the configuration is
// larger): the save at the quit fails too, and the user is told before the
// program ends, by a notice, else by a box (which the end of the session
// closes). The file keeps what it held.
void TestProgram::failedSaveAtQuitIsSaid()
{
    QFETCH(bool, service);
    // Rules stay whatever the desktop holds.
    qv::Document doc;
    const QString id = doc.addFence(QStringLiteral("Documentos"))->id;
    for (int i = 0; i < 400; ++i) {
        qv::Rule rule;
        rule.kind = qv::Rule::Extension;
        rule.value = QStringLiteral("extension-bastante-larga-%1").arg(i);
        rule.fence = id;
        doc.rules << rule;
    }
    doc.settings.language = QStringLiteral("es");
    const QByteArray config = QJsonDocument(doc.toJson()).toJson();
    QVERIFY(config.size() > 20 * 1024);
    QDir().mkpath(QFileInfo(configPath()).path());
    {
        QFile f(configPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(config);
    }

    const qvtest::NotificationService notices(service);
    QCOMPARE(notices.registered(), service);
    const QString told = QStringLiteral("No se pudo guardar la configuración al salir; se pierden los cambios que no "
                                        "se guardaron: no se pudo escribir %1: ")
                             .arg(configPath());
    const auto toldAtQuit = [&] {
        const QStringList bodies = notices.bodies(QStringLiteral("Brindlewick Quorvane"));
        return std::count_if(bodies.cbegin(), bodies.cend(), [&](const QString& b) { return b.startsWith(told); });
    };

    m_primary.setChildProcessModifier([] {
        const struct rlimit limit = {16 * 1024, 16 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    m_primary.setProgram(QStringLiteral(QV_PROGRAM));
    m_primary.setArguments({});
    m_primary.start();
    QVERIFY(m_primary.waitForStarted(qvtest::scaled(60000)));
    const QString boxTitle = QStringLiteral("^Brindlewick Quorvane");
    QVERIFY(!windowShown(boxTitle));
    QCOMPARE(second({QStringLiteral("--quit")}), 0);
    // This process's event loop runs meanwhile: it is the service.
    const auto ended = [&] { return m_primary.state() == QProcess::NotRunning; };
    if (service) {
        QVERIFY2(QTest::qWaitFor(ended, qvtest::scaled(60000)), qPrintable(primaryLog()));
        QVERIFY2(toldAtQuit() == 1, qPrintable(notices.bodies(QStringLiteral("Brindlewick Quorvane")).join(QLatin1String(" | "))
                                              + QStringLiteral(" / ") + primaryLog()));
    } else {
        QVERIFY2(QTest::qWaitFor([&] { return windowShown(boxTitle); }, qvtest::scaled(60000)),
                 qPrintable(primaryLog()));
        QVERIFY(!ended());
        QCOMPARE(::kill(pid_t(m_primary.processId()), SIGTERM), 0);
        QVERIFY(QTest::qWaitFor(ended, qvtest::scaled(60000)));
    }
    QCOMPARE(m_primary.exitStatus(), QProcess::NormalExit);
    QVERIFY2(m_primary.exitCode() == 0, qvtest::endReport(m_primary, m_log).constData());
    QVERIFY2(primaryLog().contains(QStringLiteral("no se pudo guardar la configuración al salir: no se pudo escribir")),
             qPrintable(primaryLog()));
    QCOMPARE(qvtest::readFile(configPath()), config);
}

// The state file a FIFO, the autostart entry a link to a node of the
// test's own (a way to switch it off), and beside the configuration and
// the snapshots the temporary files of writes killed before their rename,
// with the configuration set to load a file at start: the start neither
// waits nor replaces a node, what the killed writes left goes, and the
// program answers.
void TestProgram::filesThatAreNoFilesAtStart_data()
{
    QTest::addColumn<QString>("entryNode");
    QTest::newRow("entry linked to a FIFO") << "fifo";
    QTest::newRow("entry linked to a device") << "device";
}

void TestProgram::filesThatAreNoFilesAtStart()
{
    QFETCH(QString, entryNode);
    const QString folder = QFileInfo(configPath()).path();
    QVERIFY(QDir().mkpath(folder));
    QTemporaryDir nodes;
    qvtest::FifoProbe probe;
    const QString node = nodes.filePath(QStringLiteral("null"));
    if (!qvtest::makeNode(probe, entryNode, node))
        QSKIP("no right to make a device node here (needs root)");
    const QString entry = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))
        + QStringLiteral("/autostart/brindlewick-qvx.desktop");
    QVERIFY(QDir().mkpath(QFileInfo(entry).path()));
    QFile::remove(entry);
    QVERIFY(QFile::link(node, entry));
    const QString state = folder + QStringLiteral("/state.ini");
    QVERIFY(probe.make(state));
    const auto cleanUp = qScopeGuard([&] { QFile::remove(entry); QFile::remove(state); });

    qv::Document exported;
    exported.addFence(QStringLiteral("Desde el archivo"));
    const QString load = m_files.filePath(QStringLiteral("despliegue.json"));
    QString error;
    QVERIFY2(qv::configfile::write(exported, load, &error), qPrintable(error));
    qv::Document doc;
    doc.settings.firstRunDone = true;
    doc.settings.autostart = true;
    doc.settings.loadAtStartPath = load;
    QVERIFY2(qv::configfile::write(doc, configPath(), &error), qPrintable(error));

    // Writes killed between their write and the rename, by this version and
    // by an earlier one, all from before this start; and a user's file.
    const QString snapshots = qv::Snapshots::defaultDir();
    QVERIFY(QDir().mkpath(snapshots));
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& target : {configPath(), snapshots + QStringLiteral("/20240101-120000000-auto.json")}) {
        QProcess killed;
        killed.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--killed-write"), target});
        QVERIFY(killed.waitForFinished(qvtest::scaled(30000)));
        QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    }
    QFile(configPath()).copy(folder + QStringLiteral("/brindlewick-qvx.json.aB3dE6"));
    QFile(configPath()).copy(folder + QStringLiteral("/notas.json.aB3dE6"));
    const QString users = folder + QStringLiteral("/notas.json.aB3dE6");
    QStringList left;
    for (const QString& dir : {folder, snapshots}) {
        for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
            const QString path = dir + QLatin1Char('/') + name;
            if (before.contains(name))
                continue;
            const timespec past[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), past, 0), 0);
            if (path != users)
                left << path;
        }
    }
    QCOMPARE(left.size(), 3);

    m_primary.setProgram(QStringLiteral(QV_PROGRAM));
    m_primary.setArguments({});
    m_primary.start();
    QVERIFY(m_primary.waitForStarted(qvtest::scaled(60000)));
    // The daily snapshot is taken after the clean-up.
    const auto daily = [&] {
        for (const qv::SnapshotInfo& info : qv::Snapshots(snapshots).list()) {
            if (info.automatic && info.when.date() == QDate::currentDate())
                return true;
        }
        return false;
    };
    QVERIFY2(QTest::qWaitFor(daily, qvtest::scaled(60000)), qPrintable(primaryLog()));
    QCOMPARE(second({QStringLiteral("--quit")}), 0);
    QVERIFY(m_primary.waitForFinished(qvtest::scaled(60000)));
    QCOMPARE(m_primary.exitStatus(), QProcess::NormalExit);
    QVERIFY2(m_primary.exitCode() == 0, qvtest::endReport(m_primary, m_log).constData());

    QCOMPARE(probe.opened(), QStringList());
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(state).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    QVERIFY(QFileInfo(entry).isSymLink());
    QVERIFY(qvtest::isNode(entry, entryNode));
    for (const QString& path : std::as_const(left))
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    QVERIFY(QFileInfo::exists(users));
    // The load at start was done, and what could not be kept is said.
    const QJsonArray fences = readJson(configPath()).value(QStringLiteral("fences")).toArray();
    QCOMPARE(fences.size(), 1);
    QCOMPARE(fences.at(0).toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Desde el archivo"));
    const QString log = primaryLog();
    QVERIFY2(log.contains(QStringLiteral("no se pudo guardar el estado: %1: no es un archivo normal").arg(state)),
             qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("no se pudo actualizar el inicio con la sesión")), qPrintable(log));
}

void TestProgram::peekKeyTakenAtStart_data()
{
    QTest::addColumn<bool>("tray");
    QTest::newRow("through the tray") << true;
    QTest::newRow("no tray, the notification service") << false;
}

// Another program holds the peek's combination when the program starts (a
// custom shortcut of the desktop): the user is told once, in the interface's
// language, where to choose another.
void TestProgram::peekKeyTakenAtStart()
{
    QFETCH(bool, tray);
    const auto watcherBack = qScopeGuard([this] {
        if (m_watcher.state() != QProcess::NotRunning)
            return;
        m_watcher.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fake-watcher")});
        if (!m_watcher.waitForReadyRead(qvtest::scaled(30000)) || m_watcher.readLine().trimmed() != "ready")
            qWarning("the notification-area host did not come back");
    });
    if (!tray) {
        m_watcher.terminate();
        QVERIFY(m_watcher.waitForFinished(qvtest::scaled(10000)));
    }
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), QStringLiteral("Ctrl+Alt+Space")});
    QVERIFY(holder.waitForReadyRead(qvtest::scaled(30000)));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("grabbed"));
    const auto release = qScopeGuard([&holder] {
        holder.closeWriteChannel();
        holder.waitForFinished(qvtest::scaled(10000));
    });

    qvtest::FakeService notices;
    const QString noticesName = QStringLiteral("org.freedesktop.Notifications");
    const QString noticesPath = QStringLiteral("/org/freedesktop/Notifications");
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
                                                        QStringLiteral("qvtest-notices"));
    const auto gone = qScopeGuard([&] {
        bus.unregisterObject(noticesPath);
        bus.unregisterService(noticesName);
        QDBusConnection::disconnectFromBus(QStringLiteral("qvtest-notices"));
    });
    QVERIFY(bus.registerVirtualObject(noticesPath, &notices));
    QVERIFY(bus.registerService(noticesName));

    QVERIFY(startPrimary());
    const auto told = [&notices] {
        QList<qvtest::FakeCall> notes;
        for (const qvtest::FakeCall& call : std::as_const(notices.calls)) {
            if (call.member == QLatin1String("Notify"))
                notes << call;
        }
        return notes;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!told().isEmpty(), qvtest::scaled(60000));
    const QVariantList note = told().constFirst().arguments;
    const QString body = note.value(4).toString();
    // The combination in Qt's Spanish names of the keys.
    QVERIFY2(body.startsWith(QStringLiteral("El atajo «\u2068")), qPrintable(body));
    QVERIFY2(body.endsWith(QStringLiteral("» no quedó asignado: otro programa ya usa esa combinación de teclas. "
                                          "Elija otra.\nSe cambia en la configuración, en la página "
                                          "«\u2068Ocultado\u2069».")),
             qPrintable(body));
    // The tray's message carries its warning icon; the program's own notice
    // none.
    QCOMPARE(note.value(2).toString(), tray ? QStringLiteral("dialog-warning") : QString());
    // Once: the program goes on without asking again.
    QCOMPARE(second({QStringLiteral("--toggle-hide")}), 0);
    QTest::qWait(qvtest::scaled(300));
    QCOMPARE(told().size(), 1);
    QCOMPARE(second({QStringLiteral("--quit")}), 0);
    QVERIFY(m_primary.waitForFinished(qvtest::scaled(60000)));
}

// The other program: holds the combination on the X server until its input
// closes.
int holdShortcut(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    qv::platform::X11Hotkey hotkey;
    const QKeySequence keys(QString::fromLatin1(argv[2]));
    std::puts(!keys.isEmpty() && hotkey.grab(keys[0]) ? "grabbed" : "failed");
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    return app.exec();
}

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--fake-watcher") == 0)
        return qvtest::runFakeWatcher(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--hold") == 0)
        return holdShortcut(argc, argv);
    // A write killed between its write and its rename.
    if (argc > 2 && qstrcmp(argv[1], "--killed-write") == 0) {
        qv::fileio::AtomicFile file(QString::fromLocal8Bit(argv[2]));
        if (file.open(nullptr))
            file.write("copia", 5);
        ::raise(SIGKILL);
        return 1;
    }
    qvtest::rerunUnder("QV_UNDER_XVFB", QStringLiteral("xvfb-run"),
                       {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24")}, argc,
                       argv);
    // The program runs on the private X server; this test needs no display.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LC_ALL", "es_ES.UTF-8");
    qputenv("LANG", "es_ES.UTF-8");
    qunsetenv("QUORVANE_BACKEND");
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("DESKTOP_SESSION");
    QV_TEST_RUN_ON_PRIVATE_BUS(TestProgram, QCoreApplication);
}

#include "tst_program.moc"
