// The Linux desktops' own icons hidden and given back through their real
// settings stores (a private xfconf daemon, GSettings on a key file), by the
// program and by the watchdog after a crash; their settings programs in the
// empty-desktop menu; Plasma's state read from its layout file.
#include "platform/base/iconrestore.h"
#include "platform/base/process.h"
#include "platform/desktopicons.h"
#include "shell/linuxdesktop.h"
#include "shell/nativedesktop.h"

#include "tests/common/desktopstores.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/faketools.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"
#include "tests/common/watchdogs.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>
#include <csignal>
#include <unistd.h>

using namespace qv;
using platform::RunningDesktop;
using qvtest::DesktopStores;

// Declaring the metatype lets RunningDesktop serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(RunningDesktop)

namespace {

// The xfconf-query command for the xfce4-desktop channel. kStyle narrows it to the icon style
// property, and callers append -s, -r or -n as needed.
const QStringList kXfconf{QStringLiteral("xfconf-query"), QStringLiteral("-c"), QStringLiteral("xfce4-desktop")};
const QStringList kStyle = kXfconf + QStringList{QStringLiteral("-p"), QStringLiteral("/desktop-icons/style")};
// What the probe of a property reads when the channel does not hold it:
// xfconf-query fails.
const QString kUnset = QStringLiteral("<failed>");

// The properties the xfce4-desktop channel holds, sorted: the system's own
// defaults (Debian's desktop-base gives its backdrop) and what was set.
QStringList xfceProperties()
{
    // The -l option lists one property path per line. Sorting the list makes comparisons
    // independent of the order in which xfconf returns the paths.
    QStringList list = DesktopStores::run(kXfconf + QStringList{QStringLiteral("-l")})
                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    list.sort();
    return list;
}

// The same with the icon style set, as hiding leaves it.
QStringList withStyle(QStringList properties)
{
    // The style property is added only when it is missing, because hiding may create it.
    if (!properties.contains(QStringLiteral("/desktop-icons/style")))
        properties << QStringLiteral("/desktop-icons/style");
    properties.sort();
    return properties;
}

// Builds a gsettings command line. An empty value is left out, so this helper cannot set a key to
// the empty string.
QStringList gsettings(const QString& verb, const QString& schema, const QString& key, const QString& value = QString())
{
    QStringList c{QStringLiteral("gsettings"), verb, schema, key};
    if (!value.isEmpty())
        c << value;
    return c;
}

// Hides the icons of the desktop named by argv[2], says so and waits to be killed.
int hideStandIn(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QV_TEST_IDENTITY();
    // argv[2] is the enum's integer value, as the parent passes it with
    // QString::number(int(desktop)).
    LinuxDesktop desktop(RunningDesktop(QByteArray(argv[2]).toInt()));
    QJsonObject backup;
    QString error;
    if (!desktop.hide(&backup, &error)) {
        fprintf(stdout, "failed: %s\n", qUtf8Printable(error));
        return 1;
    }
    fprintf(stdout, "hidden\n%s\n", QJsonDocument(backup).toJson(QJsonDocument::Compact).constData());
    fflush(stdout);
    for (;;)
        ::pause();
}

// Takes over the icons of the desktop named by argv[2], hidden by an earlier
// run with the backup argv[3]; says so and waits to be killed.
int takeOverStandIn(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QV_TEST_IDENTITY();
    LinuxDesktop desktop(RunningDesktop(QByteArray(argv[2]).toInt()));
    QString error;
    // The take-over is tried only when the desktop reads as Hidden. Otherwise the process reports
    // "failed", possibly with an empty message.
    if (desktop.state() != NativeDesktop::Hidden
        || !desktop.takeOver(QJsonDocument::fromJson(argv[3]).object(), &error)) {
        fprintf(stdout, "failed: %s\n", qUtf8Printable(error));
        return 1;
    }
    fprintf(stdout, "taken\n");
    fflush(stdout);
    for (;;)
        ::pause();
}

}  // namespace

class TestLinuxDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hideAndRestore_data();
    void hideAndRestore();
    // The watchdog test reuses the hide rows, so every desktop and setting is also checked on the
    // crash path.
    void watchdogRestoresAfterKill_data() { hideAndRestore_data(); }
    void watchdogRestoresAfterKill();
    void secondCrash_data();
    void secondCrash();
    void cajaStartedAgain_data();
    void cajaStartedAgain();
    void gnomeWithoutIconExtension();
    void foreignBackupRunsNothing();
    void names_data();
    void names();
    void settingsPrograms_data();
    void settingsPrograms();
    void plasmaLayout_data();
    void plasmaLayout();
    void menuAsksNoToolPerClick_data();
    void menuAsksNoToolPerClick();
    void menuFollowsChanges_data();
    void menuFollowsChanges();

private:
    // The fake bus is declared before the stores, so it is constructed first and destroyed last,
    // and the stores always have a bus to start on.
    qvtest::FakeSessionBus m_bus;
    DesktopStores m_stores;
    QTemporaryDir m_dir;
};

void TestLinuxDesktop::initTestCase()
{
    // The stores start on the private bus and return the names of any tools that are missing. If
    // any are missing, the whole class is skipped.
    QVERIFY(m_bus.start());
    const QString missing = m_stores.start(m_bus);
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing: ") + missing));
}

// Every row starts from the stores' defaults.
void TestLinuxDesktop::init()
{
    // Resets the Xfce icon style and four GSettings keys before each row. Only the GSettings
    // resets are checked to print nothing.
    DesktopStores::run(kStyle + QStringList{QStringLiteral("-r")});
    for (const auto& [schema, key] : {std::pair{"org.gnome.shell", "enabled-extensions"},
                                      std::pair{"org.gnome.shell", "disabled-extensions"},
                                      std::pair{"org.nemo.desktop", "desktop-layout"},
                                      std::pair{"org.mate.background", "show-desktop-icons"}})
        QCOMPARE(DesktopStores::run(gsettings("reset", schema, key)), QString());
}

void TestLinuxDesktop::cleanup()
{
    // Each row ends by stopping the watchdogs this process started and clearing the saved restore
    // commands, so that the next row finds none left over.
    QVERIFY(qvtest::endOwnWatchdogs());
    QVERIFY(platform::clearRestoreCommands());
}

void TestLinuxDesktop::hideAndRestore_data()
{
    QTest::addColumn<RunningDesktop>("desktop");
    // setup is a list of commands to run first; probe is the command whose output shows the state;
    // before and hidden are the outputs expected from probe before hiding and while hidden.
    QTest::addColumn<QList<QStringList>>("setup");
    QTest::addColumn<QStringList>("probe");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("hidden");
    // What the user changes while the icons are hidden, and what the probe
    // reads after the restore then (empty: `before`).
    QTest::addColumn<QList<QStringList>>("during");
    QTest::addColumn<QString>("after");
    // The GSettings key and whether the user has set it after the restore:
    // one never set stays unset, whatever its default; one set stays set,
    // also to its default.
    QTest::addColumn<QString>("userKey");
    QTest::addColumn<bool>("userSet");
    const QList<QStringList> none;

    // The style is created as an int set to 1. Hiding sets it to 0, and the restore must bring
    // back 1.
    QTest::newRow("Xfce, windows' icons") << RunningDesktop::Xfce
        << QList<QStringList>{kStyle + QStringList{QStringLiteral("-n"), QStringLiteral("-t"), QStringLiteral("int"),
                                                   QStringLiteral("-s"), QStringLiteral("1")}}
        << kStyle << "1" << "0" << none << "" << "" << false;
    // Never set: xfdesktop's default (file icons), and unset again after.
    // Only the style is the test's: the channel may hold the system's own
    // defaults besides (Debian's desktop-base gives its backdrop).
    QTest::newRow("Xfce, style never set") << RunningDesktop::Xfce << QList<QStringList>{} << kStyle << kUnset << "0"
                                           << none << "" << "" << false;
    const QString shell = QStringLiteral("org.gnome.shell");
    const QString disabled = QStringLiteral("disabled-extensions");
    const QString disabledKey = QStringLiteral("org/gnome/shell/disabled-extensions");
    // ding appears in the enabled list. Hiding appends it to the disabled list, after the entry
    // the user already had there.
    QTest::newRow("GNOME, icons extension enabled") << RunningDesktop::Gnome
        << QList<QStringList>{gsettings("set", shell, "enabled-extensions", "['ding@rastersoft.com', 'a@b.org']"),
                              gsettings("set", shell, disabled, "['c@d.org']")}
        << gsettings("get", shell, disabled) << "['c@d.org']" << "['c@d.org', 'ding@rastersoft.com']" << none << ""
        << disabledKey << true;
    // An extension the user switches off meanwhile stays off, one switched
    // on again stays on: only what the hide added is taken out.
    QTest::newRow("GNOME, list changed meanwhile") << RunningDesktop::Gnome
        << QList<QStringList>{gsettings("set", shell, "enabled-extensions", "['ding@rastersoft.com', 'a@b.org']"),
                              gsettings("set", shell, disabled, "['c@d.org']")}
        << gsettings("get", shell, disabled) << "['c@d.org']" << "['c@d.org', 'ding@rastersoft.com']"
        << QList<QStringList>{gsettings("set", shell, disabled, "['ding@rastersoft.com', 'a@b.org']")} << "['a@b.org']"
        << disabledKey << true;
    // "@as []" is how gsettings prints an empty string array. Here the user has set the key
    // explicitly to that default value, so it must still count as set after the restore.
    QTest::newRow("GNOME, disabled list set to its default") << RunningDesktop::Gnome
        << QList<QStringList>{gsettings("set", shell, "enabled-extensions", "['ding@rastersoft.com']"),
                              gsettings("set", shell, disabled, "@as []")}
        << gsettings("get", shell, disabled) << "@as []" << "['ding@rastersoft.com']" << none << "" << disabledKey
        << true;
    QTest::newRow("GNOME, disabled list never set") << RunningDesktop::Gnome
        << QList<QStringList>{gsettings("set", shell, "enabled-extensions", "['ding@rastersoft.com']")}
        << gsettings("get", shell, disabled) << "@as []" << "['ding@rastersoft.com']" << none << "" << disabledKey
        << false;
    QTest::newRow("GNOME, list never set, one switched off meanwhile") << RunningDesktop::Gnome
        << QList<QStringList>{gsettings("set", shell, "enabled-extensions", "['ding@rastersoft.com', 'a@b.org']")}
        << gsettings("get", shell, disabled) << "@as []" << "['ding@rastersoft.com']"
        << QList<QStringList>{gsettings("set", shell, disabled, "['ding@rastersoft.com', 'a@b.org']")} << "['a@b.org']"
        << disabledKey << true;
    const QString layoutKey = QStringLiteral("org/nemo/desktop/desktop-layout");
    // Hiding writes 'false::false' whatever the layout was before, and the restore writes back the
    // earlier layout.
    QTest::newRow("Cinnamon, both monitors") << RunningDesktop::Cinnamon
        << QList<QStringList>{gsettings("set", "org.nemo.desktop", "desktop-layout", "'true::true'")}
        << gsettings("get", "org.nemo.desktop", "desktop-layout") << "'true::true'" << "'false::false'" << none << ""
        << layoutKey << true;
    QTest::newRow("Cinnamon, layout set to its default") << RunningDesktop::Cinnamon
        << QList<QStringList>{gsettings("set", "org.nemo.desktop", "desktop-layout", "'true::false'")}
        << gsettings("get", "org.nemo.desktop", "desktop-layout") << "'true::false'" << "'false::false'" << none << ""
        << layoutKey << true;
    QTest::newRow("Cinnamon, default layout") << RunningDesktop::Cinnamon << QList<QStringList>{}
        << gsettings("get", "org.nemo.desktop", "desktop-layout") << "'true::false'" << "'false::false'" << none << ""
        << layoutKey << false;
    const QString mateKey = QStringLiteral("org/mate/desktop/background/show-desktop-icons");
    // The MATE key is never set in this row, so its default of true is what is read, and it must
    // stay unset after the restore.
    QTest::newRow("MATE") << RunningDesktop::Mate << QList<QStringList>{}
        << gsettings("get", "org.mate.background", "show-desktop-icons") << "true" << "false" << none << ""
        << mateKey << false;
    QTest::newRow("MATE, set to its default") << RunningDesktop::Mate
        << QList<QStringList>{gsettings("set", "org.mate.background", "show-desktop-icons", "true")}
        << gsettings("get", "org.mate.background", "show-desktop-icons") << "true" << "false" << none << ""
        << mateKey << true;
}

void TestLinuxDesktop::hideAndRestore()
{
    QFETCH(RunningDesktop, desktop);
    QFETCH(QList<QStringList>, setup);
    QFETCH(QStringList, probe);
    QFETCH(QString, before);
    QFETCH(QString, hidden);
    QFETCH(QList<QStringList>, during);
    QFETCH(QString, after);
    QFETCH(QString, userKey);
    QFETCH(bool, userSet);
    // Commands that succeed print nothing, so any output here means the setup went wrong.
    for (const QStringList& command : setup)
        QCOMPARE(DesktopStores::run(command), QString());
    QCOMPARE(DesktopStores::run(probe), before);
    // The rows with changes made during the hide set the key themselves, so the user-value check
    // before hiding is made only for rows without such changes.
    if (!userKey.isEmpty() && during.isEmpty())
        QCOMPARE(DesktopStores::holdsUserValue(userKey), userSet);
    // Nothing but the style changes in the channel, and nothing stays.
    const bool xfce = desktop == RunningDesktop::Xfce;
    const QStringList properties = xfce ? xfceProperties() : QStringList();

    LinuxDesktop native(desktop);
    QVERIFY(native.canChangeAutomatically());
    QCOMPARE(native.state(), NativeDesktop::Shown);
    QJsonObject backup;
    QString error;
    QVERIFY2(native.hide(&backup, &error), qPrintable(error));
    QCOMPARE(DesktopStores::run(probe), hidden);
    if (xfce)
        QCOMPARE(xfceProperties(), withStyle(properties));
    QCOMPARE(native.state(), NativeDesktop::Hidden);
    // Hiding has saved restore commands for the watchdog. A successful restore must remove them
    // again, as checked at the end of the test.
    QVERIFY(!platform::savedRestoreCommands().empty());
    for (const QStringList& command : during)
        QCOMPARE(DesktopStores::run(command), QString());

    // The backup goes through the configuration file as JSON.
    const QJsonObject stored = QJsonDocument::fromJson(QJsonDocument(backup).toJson()).object();
    QVERIFY2(native.restore(stored, &error), qPrintable(error));
    QCOMPARE(DesktopStores::run(probe), after.isEmpty() ? before : after);
    if (xfce)
        QCOMPARE(xfceProperties(), properties);
    if (!userKey.isEmpty())
        QCOMPARE(DesktopStores::holdsUserValue(userKey), userSet);
    QCOMPARE(native.state(), NativeDesktop::Shown);
    QVERIFY(platform::savedRestoreCommands().empty());
}

void TestLinuxDesktop::watchdogRestoresAfterKill()
{
    QFETCH(RunningDesktop, desktop);
    QFETCH(QList<QStringList>, setup);
    QFETCH(QStringList, probe);
    QFETCH(QString, before);
    QFETCH(QString, hidden);
    QFETCH(QList<QStringList>, during);
    QFETCH(QString, after);
    QFETCH(QString, userKey);
    QFETCH(bool, userSet);
    for (const QStringList& command : setup)
        QCOMPARE(DesktopStores::run(command), QString());
    QCOMPARE(DesktopStores::run(probe), before);
    const bool xfce = desktop == RunningDesktop::Xfce;
    const QStringList properties = xfce ? xfceProperties() : QStringList();

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child hides the icons in its own process, so the watchdog started for it is the one that
    // must give them back.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--hide-stand-in"), QString::number(int(desktop))});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(qvtest::scaled(60000)));
    QCOMPARE(child.readLine().trimmed(), QByteArray("hidden"));
    QCOMPARE(DesktopStores::run(probe), hidden);
    for (const QStringList& command : during)
        QCOMPARE(DesktopStores::run(command), QString());

    QList<qint64> running;
    // The watchdog is found by the child's process id. Exactly one must exist for it, and it must
    // hold a handle on the child before the kill.
    QTRY_VERIFY_WITH_TIMEOUT((running = qvtest::watchdogsFor(qvtest::watchdogPath(), child.processId())).size() == 1,
                             20000);
    QTRY_VERIFY_WITH_TIMEOUT(qvtest::holdsProcessHandle(running.constFirst()), 20000);
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(qvtest::scaled(30000)));
    // The state is read only after the watchdog has exited, so that its restore is complete.
    QTRY_VERIFY_WITH_TIMEOUT(qvtest::processGone(running.constFirst()), 30000);
    QCOMPARE(DesktopStores::run(probe), after.isEmpty() ? before : after);
    if (xfce)
        QCOMPARE(xfceProperties(), properties);
    if (!userKey.isEmpty())
        QCOMPARE(DesktopStores::holdsUserValue(userKey), userSet);
    QVERIFY(platform::savedRestoreCommands().empty());
}

// Two crashes in a row: the first one's watchdog finds the session's settings
// service not answering and keeps what it could not do; the next start finds
// the icons still hidden and takes them over with the backup from its
// configuration, so that the second crash's watchdog gives them back.
void TestLinuxDesktop::secondCrash_data()
{
    QTest::addColumn<RunningDesktop>("desktop");
    QTest::addColumn<QList<QStringList>>("setup");
    QTest::addColumn<QStringList>("probe");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("hidden");
    const QString shell = QStringLiteral("org.gnome.shell");
    QTest::newRow("GNOME") << RunningDesktop::Gnome
        << QList<QStringList>{gsettings("set", shell, "enabled-extensions", "['ding@rastersoft.com']")}
        << gsettings("get", shell, "disabled-extensions") << "@as []" << "['ding@rastersoft.com']";
    QTest::newRow("Cinnamon") << RunningDesktop::Cinnamon << QList<QStringList>{}
        << gsettings("get", "org.nemo.desktop", "desktop-layout") << "'true::false'" << "'false::false'";
}

void TestLinuxDesktop::secondCrash()
{
    QFETCH(RunningDesktop, desktop);
    QFETCH(QList<QStringList>, setup);
    QFETCH(QStringList, probe);
    QFETCH(QString, before);
    QFETCH(QString, hidden);
    for (const QStringList& command : setup)
        QCOMPARE(DesktopStores::run(command), QString());
    // The stand-ins' gsettings: the real one, failing while the bus is "down".
    const QString real = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    QVERIFY(!real.isEmpty());
    QTemporaryDir bin;
    const QString down = bin.filePath(QStringLiteral("down"));
    const QString tool = bin.filePath(QStringLiteral("gsettings"));
    // The wrapper exits with status 1 while the file `down` exists; otherwise it replaces itself
    // with the real gsettings and passes on all arguments.
    qvtest::writeFile(tool, "#!/bin/sh\n[ -e '" + down.toUtf8() + "' ] && exit 1\nexec '" + real.toUtf8() + "' \"$@\"\n");
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    // A stand-in that says `said` once it is done, and its watchdog waiting for it.
    const auto start = [&env](QProcess& child, const QStringList& args, const QByteArray& said, qint64* watchdog) {
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), args);
        if (!child.waitForStarted() || !child.waitForReadyRead(qvtest::scaled(60000)) || child.readLine().trimmed() != said)
            return false;
        QList<qint64> found;
        return qvtest::waitFor(
                   [&] { return (found = qvtest::watchdogsFor(qvtest::watchdogPath(), child.processId())).size() == 1; },
                   20000)
            && qvtest::waitFor([&] { return qvtest::holdsProcessHandle(*watchdog = found.constFirst()); }, 20000);
    };
    // Kills the child, then waits until the child and its watchdog have both exited. Returns false
    // if either wait times out.
    const auto crash = [](QProcess& child, qint64 watchdog) {
        ::kill(pid_t(child.processId()), SIGKILL);
        return child.waitForFinished(qvtest::scaled(30000)) && qvtest::waitFor([&] { return qvtest::processGone(watchdog); }, 30000);
    };

    QProcess first;
    qint64 watchdog = 0;
    QVERIFY(start(first, {QStringLiteral("--hide-stand-in"), QString::number(int(desktop))}, "hidden", &watchdog));
    // The backup is the line after "hidden" and may already be in the buffer, so it is read
    // without waiting when a line is available.
    QVERIFY(first.canReadLine() || first.waitForReadyRead(10000));
    const QByteArray backup = first.readLine().trimmed();
    QCOMPARE(DesktopStores::run(probe), hidden);
    // From here on the wrapper fails, so the watchdog of the first crash cannot restore anything.
    qvtest::writeFile(down, QByteArray());
    QVERIFY(crash(first, watchdog));
    QCOMPARE(DesktopStores::run(probe), hidden);
    // What the watchdog could not do is still there for the next try.
    QVERIFY(!platform::savedRestoreCommands().empty());
    QVERIFY(QFile::remove(down));

    // Had it been lost, the next start writes it again from its backup.
    QVERIFY(platform::clearRestoreCommands());
    QProcess second;
    QVERIFY(start(second, {QStringLiteral("--take-over-stand-in"), QString::number(int(desktop)), QString::fromUtf8(backup)},
                  "taken", &watchdog));
    // The take-over has saved restore commands again, and the second watchdog uses them.
    QVERIFY(!platform::savedRestoreCommands().empty());
    QCOMPARE(DesktopStores::run(probe), hidden);
    QVERIFY(crash(second, watchdog));
    // With the wrapper working again, the second watchdog brings back the state from before the
    // first hide.
    QCOMPARE(DesktopStores::run(probe), before);
    QVERIFY(platform::savedRestoreCommands().empty());
}

// Caja ends when its desktop icons are switched off: the restore starts it
// again, but only when it ran before.
void TestLinuxDesktop::cajaStartedAgain_data()
{
    QTest::addColumn<bool>("cajaRan");
    QTest::addColumn<bool>("byWatchdog");
    QTest::newRow("caja ran, quit") << true << false;
    QTest::newRow("caja ran, killed") << true << true;
    QTest::newRow("no caja, quit") << false << false;
}

void TestLinuxDesktop::cajaStartedAgain()
{
    QFETCH(bool, cajaRan);
    QFETCH(bool, byWatchdog);
    // The check looks at the user's programs: a MATE desktop's own caja would answer.
    if (platform::userProgramRuns("caja"))
        QSKIP("caja runs on this machine");
    // A stand-in caja: stays as the desktop with "--stay", else notes its arguments.
    QTemporaryDir bin;
    const QString log = bin.filePath(QStringLiteral("started.log"));
    const QString caja = bin.filePath(QStringLiteral("caja"));
    // Run with --stay, the script loops forever as the running desktop. Any other call appends its
    // arguments to started.log and exits, which records what the restore started.
    qvtest::writeFile(caja, "#!/bin/sh\nif [ \"$1\" = --stay ]; then while :; do sleep 1; done; fi\nprintf '%s\\n' \"$*\" >> '"
                                + log.toUtf8() + "'\n");
    QFile::setPermissions(caja, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
    QProcess desktop;
    if (cajaRan) {
        desktop.start(caja, {QStringLiteral("--stay")});
        QVERIFY(desktop.waitForStarted());
        QTRY_VERIFY(platform::userProgramRuns("caja"));
    }

    const QStringList probe = gsettings("get", "org.mate.background", "show-desktop-icons");
    LinuxDesktop native(RunningDesktop::Mate);
    QJsonObject backup;
    QString error;
    QProcess child;
    QList<qint64> watchdogs;
    if (byWatchdog) {
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--hide-stand-in"), QString::number(int(RunningDesktop::Mate))});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(qvtest::scaled(60000)));
        QCOMPARE(child.readLine().trimmed(), QByteArray("hidden"));
        QTRY_VERIFY_WITH_TIMEOUT((watchdogs = qvtest::watchdogsFor(qvtest::watchdogPath(), child.processId())).size() == 1,
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(qvtest::holdsProcessHandle(watchdogs.constFirst()), 20000);
    } else {
        QVERIFY2(native.hide(&backup, &error), qPrintable(error));
    }
    QCOMPARE(DesktopStores::run(probe), QStringLiteral("false"));
    const std::vector<platform::RestoreCommand> kept = platform::savedRestoreCommands();
    // A start command is saved only when caja was running at hide time, which is what the
    // comparison with cajaRan checks.
    const bool keepsStart = std::any_of(kept.cbegin(), kept.cend(),
                                        [](const platform::RestoreCommand& c) { return platform::isStartCommand(c); });
    QCOMPARE(keepsStart, cajaRan);
    // Its desktop window closed, caja leaves.
    if (cajaRan) {
        desktop.kill();
        QVERIFY(desktop.waitForFinished());
    }

    if (byWatchdog) {
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(qvtest::scaled(30000)));
        QTRY_VERIFY_WITH_TIMEOUT(qvtest::processGone(watchdogs.constFirst()), 30000);
    } else {
        QVERIFY2(native.restore(backup, &error), qPrintable(error));
    }
    QCOMPARE(DesktopStores::run(probe), QStringLiteral("true"));
    if (cajaRan)
        QTRY_COMPARE(qvtest::readFile(log).trimmed(), QByteArray("-n --force-desktop"));
    else
        QVERIFY(!QFile::exists(log));
    // The next row starts with no caja.
    QTRY_VERIFY(!platform::userProgramRuns("caja"));
}

void TestLinuxDesktop::gnomeWithoutIconExtension()
{
    const QString shell = QStringLiteral("org.gnome.shell");
    // With no ding in the enabled list the state reads as NoIcons.
    QCOMPARE(DesktopStores::run(gsettings("set", shell, "enabled-extensions", "['a@b.org']")), QString());
    LinuxDesktop native(RunningDesktop::Gnome);
    QCOMPARE(native.state(), NativeDesktop::NoIcons);
    // Installed where the session may switch it on by itself.
    const QString installed = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/gnome-shell/extensions/ding@rastersoft.com");
    QVERIFY(QDir().mkpath(installed));
    QCOMPARE(native.state(), NativeDesktop::Shown);
    // The directory is removed so that later tests do not see the extension as installed.
    QVERIFY(QDir(installed).removeRecursively());
}

void TestLinuxDesktop::foreignBackupRunsNothing()
{
    const QString marker = m_dir.filePath(QStringLiteral("ran"));
    QJsonObject backup;
    // The backup carries a shell command that would create the marker file. Because restore
    // refuses this backup, the file must never appear.
    backup.insert(QStringLiteral("commands"),
                  QJsonArray{QJsonArray{QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("touch ") + marker}});
    LinuxDesktop native(RunningDesktop::Xfce);
    QString error;
    QVERIFY(!native.restore(backup, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(marker));
    // Nor is it kept for the watchdog.
    error.clear();
    // takeOver refuses the same backup and saves no restore commands, so a later watchdog has
    // nothing to run from it.
    QVERIFY(!native.takeOver(backup, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(platform::savedRestoreCommands().empty());
    // A backup of the simulated desktop gives nothing back here either.
    QVERIFY(!native.restore(QJsonObject{{QStringLiteral("windowsIcons"), QStringLiteral("shown")}}, &error));
}

void TestLinuxDesktop::names_data()
{
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    // session is the XDG_CURRENT_DESKTOP value for the row. id and name are what the detected
    // desktop must report for it.
    QTest::newRow("Xfce") << QByteArray("XFCE") << "xfce" << "Xfce";
    QTest::newRow("GNOME on Ubuntu") << QByteArray("ubuntu:GNOME") << "gnome" << "GNOME";
    QTest::newRow("Cinnamon") << QByteArray("X-Cinnamon") << "cinnamon" << "Cinnamon";
    QTest::newRow("MATE") << QByteArray("MATE") << "mate" << "MATE";
    QTest::newRow("Plasma") << QByteArray("KDE") << "plasma" << "Plasma";
    // No known desktop: the simulated one, named nowhere.
    QTest::newRow("openbox") << QByteArray() << "windows" << "";
}

void TestLinuxDesktop::names()
{
    QFETCH(QByteArray, session);
    QFETCH(QString, id);
    QFETCH(QString, name);
    if (session.isEmpty())
        qunsetenv("XDG_CURRENT_DESKTOP");
    else
        qputenv("XDG_CURRENT_DESKTOP", session);
    // detect reads the variable when it is called, so the variable can be removed right after the
    // call.
    const std::unique_ptr<NativeDesktop> native = NativeDesktop::detect();
    qunsetenv("XDG_CURRENT_DESKTOP");
    QCOMPARE(native->id(), id);
    QCOMPARE(native->displayName(), name);
    if (!name.isEmpty())
        QCOMPARE(native->nameText(QStringLiteral("Escritorio de %1"), QString()), QStringLiteral("Escritorio de \u2068") + name + QChar(0x2069));
}

void TestLinuxDesktop::settingsPrograms_data()
{
    QTest::addColumn<RunningDesktop>("desktop");
    QTest::addColumn<QStringList>("installed");  // programs on the search path
    QTest::addColumn<QStringList>("entries");    // ids in the menu
    QTest::addColumn<QString>("display");        // what "display" runs
    QTest::addColumn<QString>("wallpaper");      // what the wallpaper entry runs; empty: none offered

    QTest::newRow("Xfce, all") << RunningDesktop::Xfce
        << QStringList{"xfce4-display-settings", "xfce4-appearance-settings", "xfdesktop-settings"}
        << QStringList{"display", "personalize"} << "xfce4-display-settings" << "xfdesktop-settings";
    QTest::newRow("Xfce, no display settings") << RunningDesktop::Xfce << QStringList{"xfdesktop-settings"}
                                               << QStringList{} << "" << "xfdesktop-settings";
    QTest::newRow("GNOME") << RunningDesktop::Gnome << QStringList{"gnome-control-center"}
                           << QStringList{"display", "personalize"} << "gnome-control-center display"
                           << "gnome-control-center background";
    QTest::newRow("Cinnamon") << RunningDesktop::Cinnamon << QStringList{"cinnamon-settings"}
                              << QStringList{"display", "personalize"} << "cinnamon-settings display"
                              << "cinnamon-settings backgrounds";
    QTest::newRow("MATE, appearance only") << RunningDesktop::Mate << QStringList{"mate-appearance-properties"}
                                           << QStringList{"personalize"} << ""
                                           << "mate-appearance-properties --show-page=background";
    QTest::newRow("Plasma") << RunningDesktop::Plasma << QStringList{"systemsettings"}
                            << QStringList{"display", "personalize"} << "systemsettings kcm_kscreen" << "";
    QTest::newRow("nothing installed") << RunningDesktop::Xfce << QStringList{} << QStringList{} << "" << "";
}

void TestLinuxDesktop::settingsPrograms()
{
    QFETCH(RunningDesktop, desktop);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, entries);
    QFETCH(QString, display);
    QFETCH(QString, wallpaper);

    QTemporaryDir bin;
    const QString log = bin.filePath(QStringLiteral("ran.log"));
    for (const QString& program : installed) {
        const QString path = bin.filePath(program);
        qvtest::writeFile(path, "#!/bin/sh\necho ${0##*/} \"$@\" >> '" + log.toUtf8() + "'\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    // PATH is set to the temporary directory alone, so only the fakes listed in the row can be
    // found. The row with no programs installed therefore finds nothing.
    qputenv("PATH", QFile::encodeName(bin.path()));

    LinuxDesktop native(desktop);
    QStringList ids;
    for (const NativeDesktop::Action& a : native.primaryActions(QRect()))
        ids << a.id;
    QCOMPARE(ids, entries);
    // LinuxDesktop offers no actions of its own on the desktop itself.
    QVERIFY(native.desktopActions(QRect()).isEmpty());
    QCOMPARE(native.hasWallpaperSettings(), !wallpaper.isEmpty());
    QCOMPARE(native.triggerDesktopAction(QStringLiteral("display"), QRect()), !display.isEmpty());
    QCOMPARE(native.openWallpaperSettings(), !wallpaper.isEmpty());
    // An action id it does not know, such as "terminal", returns false.
    QVERIFY(!native.triggerDesktopAction(QStringLiteral("terminal"), QRect()));
    qputenv("PATH", path);

    QStringList expected;
    // Each expected line is the program's name followed by its arguments. A row whose entry is
    // empty adds no line.
    for (const QString& line : {display, wallpaper}) {
        if (!line.isEmpty())
            expected << line;
    }
    // The programs start asynchronously and may finish in any order, so the test waits until the
    // log has as many lines as expected and then compares both lists sorted.
    QTRY_COMPARE(QString::fromUtf8(qvtest::readFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(),
                 expected.size());
    QStringList ran = QString::fromUtf8(qvtest::readFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ran.sort();
    expected.sort();
    QCOMPARE(ran, expected);
}

void TestLinuxDesktop::plasmaLayout_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<int>("state");
    // A panel containment with an empty activityId, which the desktop state must not depend on.
    // The desktop containment comes in the rows: the folder plugin gives Shown, desktopcontainment
    // gives Hidden, and neither, or no file at all, gives Undetermined.
    const QByteArray panel = "[Containments][2]\nactivityId=\nplugin=org.kde.panel\n";
    QTest::newRow("folder view") << panel + "[Containments][1]\nactivityId=a1\nplugin=org.kde.plasma.folder\n"
                                 << int(NativeDesktop::Shown);
    QTest::newRow("plain desktop") << panel + "[Containments][1]\nactivityId=a1\nplugin=org.kde.desktopcontainment\n"
                                   << int(NativeDesktop::Hidden);
    QTest::newRow("panels only") << panel << int(NativeDesktop::Undetermined);
    QTest::newRow("no file") << QByteArray() << int(NativeDesktop::Undetermined);
}

void TestLinuxDesktop::plasmaLayout()
{
    QFETCH(QByteArray, config);
    QFETCH(int, state);
    // The layout file is read from under XDG_CONFIG_HOME. The "no file" row removes it so that
    // none exists.
    const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/plasma-org.kde.plasma.desktop-appletsrc");
    if (config.isEmpty())
        QFile::remove(path);
    else
        qvtest::writeFile(path, config);
    LinuxDesktop native(RunningDesktop::Plasma);
    QCOMPARE(int(native.state()), state);
    // Its folder view cannot be switched off safely from outside: the user is told how.
    QVERIFY(!native.canChangeAutomatically());
    QJsonObject backup;
    // hide accepts a null error pointer, returns false, and leaves the backup empty.
    QVERIFY(!native.hide(&backup, nullptr));
    QVERIFY(backup.isEmpty());
    QVERIFY(!native.hideInstructions().isEmpty());
    QVERIFY(!native.restoreInstructions().isEmpty());
    QFile::remove(path);
}

void TestLinuxDesktop::menuAsksNoToolPerClick_data()
{
    QTest::addColumn<RunningDesktop>("desktop");
    // The list holds pairs: a command line, then the output the fake tool gives for it.
    QTest::addColumn<QStringList>("answers");  // a call, then its output
    QTest::addColumn<bool>("shown");
    QTest::newRow("Xfce, menu switched off")
        << RunningDesktop::Xfce
        << QStringList{"xfconf-query -c xfce4-desktop -l", "/desktop-icons/style\n/desktop-menu/show\n",
                       "xfconf-query -c xfce4-desktop -p /desktop-menu/show", "false\n"}
        << false;
    QTest::newRow("Cinnamon, icons shown")
        << RunningDesktop::Cinnamon << QStringList{"gsettings get org.nemo.desktop desktop-layout", "'true::false'\n"}
        << true;
    QTest::newRow("MATE, icons shown")
        << RunningDesktop::Mate << QStringList{"gsettings get org.mate.background show-desktop-icons", "true\n"}
        << true;
}

// Every right click on the desktop asks twice whether the desktop has a
// menu of its own; the desktop's tools run a few times in all, not for
// each click.
void TestLinuxDesktop::menuAsksNoToolPerClick()
{
    QFETCH(RunningDesktop, desktop);
    QFETCH(QStringList, answers);
    QFETCH(bool, shown);
    qvtest::FakeTools tools;
    // The answers are read two at a time; a trailing entry without a partner would be skipped.
    for (int i = 0; i + 1 < answers.size(); i += 2)
        tools.answer(answers.at(i), answers.at(i + 1).toUtf8());
    LinuxDesktop native(desktop);
    // The first reading, a monitor, and a reading or two after it.
    const int most = 3 * (answers.size() / 2) + 1;
    // Two batches of 50 clicks each, with two calls per click. The limit is checked after each
    // batch, so a call count that grows with the number of clicks fails at the latest after the
    // second batch.
    for (int batch = 0; batch < 2; ++batch) {
        for (int click = 0; click < 50; ++click) {
            QCOMPARE(native.hasNativeMenu(), shown);
            QCOMPARE(native.hasNativeMenu(), shown);
            QCoreApplication::processEvents();
        }
        // The failure message lists every recorded call, one per line.
        QVERIFY2(tools.calls().size() <= most, qPrintable(tools.calls().join(QLatin1Char('\n'))));
    }
}

void TestLinuxDesktop::menuFollowsChanges_data()
{
    QTest::addColumn<RunningDesktop>("desktop");
    QTest::addColumn<QStringList>("change");  // what takes the menu away
    QTest::addColumn<QStringList>("undo");
    // The change sets /desktop-menu/show to false, creating the property if needed; the undo
    // resets the property.
    QTest::newRow("Xfce") << RunningDesktop::Xfce
                          << kXfconf + QStringList{"-n", "-t", "bool", "-p", "/desktop-menu/show", "-s", "false"}
                          << kXfconf + QStringList{"-r", "-p", "/desktop-menu/show"};
    QTest::newRow("Cinnamon") << RunningDesktop::Cinnamon
                              << gsettings("set", "org.nemo.desktop", "desktop-layout", "'false::false'")
                              << gsettings("reset", "org.nemo.desktop", "desktop-layout");
    QTest::newRow("MATE") << RunningDesktop::Mate
                          << gsettings("set", "org.mate.background", "show-desktop-icons", "false")
                          << gsettings("reset", "org.mate.background", "show-desktop-icons");
}

// The answer follows the desktop's settings, changed by anyone.
void TestLinuxDesktop::menuFollowsChanges()
{
    QFETCH(RunningDesktop, desktop);
    QFETCH(QStringList, change);
    QFETCH(QStringList, undo);
    LinuxDesktop native(desktop);
    QVERIFY(native.hasNativeMenu());
    QCOMPARE(DesktopStores::run(change), QString());
    // The change made by another process reaches the object asynchronously, so the test keeps
    // asking until the answer flips.
    QTRY_VERIFY(!native.hasNativeMenu());
    QCOMPARE(DesktopStores::run(undo), QString());
    QTRY_VERIFY(native.hasNativeMenu());
}

int main(int argc, char* argv[])
{
    if (argc > 2 && qstrcmp(argv[1], "--hide-stand-in") == 0)
        return hideStandIn(argc, argv);
    if (argc > 3 && qstrcmp(argv[1], "--take-over-stand-in") == 0)
        return takeOverStandIn(argc, argv);
    QV_TEST_RUN_ON_PRIVATE_BUS(TestLinuxDesktop, QGuiApplication);
}

#include "tst_linuxdesktop.moc"
