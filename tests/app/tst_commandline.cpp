// The real program run as a process, in this test's own HOME and XDG
// folders, for everything that needs no desktop: help, version, parser
// errors, export, import, and commands with nothing running or with this
// test standing in for the running instance.
#include "core/store.h"
#include "shell/singleinstance.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Result of one run of the program. exitCode keeps -1 when the run was stopped for taking too
// long, and runProgram sets -2 when the process did not exit normally, so neither can be mistaken
// for an exit code the program chose.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The configuration file the program reads and writes, found under whatever XDG_CONFIG_HOME this
// process has, so it always points where the started program will look, since the program inherits
// the same environment.
QString configPath()
{
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/brindlewick/brindlewick-qvx/brindlewick-qvx.json");
}

// The folder the program keeps its snapshots in, under XDG_DATA_HOME; tests count its files to see
// whether an import made a copy of the former configuration.
QString snapshotDir()
{
    return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/brindlewick/brindlewick-qvx/snapshots");
}

// `fileSizeLimit`: the largest file the program may write (RLIMIT_FSIZE),
// with the limit's signal at its default, which ends the process; -1: any.
// `locale`: the system's locale the program starts in.
Run runProgram(const QString& program, const QStringList& args, bool withDisplay = false,
               qint64 fileSizeLimit = -1, const QString& locale = QStringLiteral("es_ES.UTF-8"))
{
    // The process is waited for with an event loop rather than waitForFinished, so that signals
    // reaching the StandIn in this same process are delivered while the program runs.
    QProcess p;
    if (fileSizeLimit >= 0) {
        // The modifier runs in the child between fork and exec, so the limit binds only the
        // program and never this test process. Soft and hard limits are both set, so the program
        // cannot raise its own.
        p.setChildProcessModifier([fileSizeLimit] {
            const struct rlimit limit = {rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, SIG_DFL);
        });
    }
    // DISPLAY and WAYLAND_DISPLAY are always removed, so a run never reaches a real desktop.
    // Without withDisplay the program sees no graphical session; with it, Qt's offscreen platform
    // stands in for one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (withDisplay)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // LC_ALL and LANG both carry the locale, so the program's system language is the one given,
    // Spanish by default, whatever the machine running the tests uses.
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    p.setProcessEnvironment(env);
    // The event loop runs meanwhile, so that a stand-in running instance in
    // this process can answer the program.
    QEventLoop loop;
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // Safety stop: if neither finished nor errorOccurred comes within the scaled limit, the loop
    // ends anyway and the check below kills the program.
    QTimer::singleShot(qvtest::scaled(60000), &loop, &QEventLoop::quit);
    p.start(program, args);
    Run r;
    // A start that failed at once leaves the process NotRunning, and the loop is skipped, since no
    // signal would be left to end it.
    if (p.state() != QProcess::NotRunning)
        loop.exec();
    // Still running here means the timer ended the loop; the program is killed and r is returned
    // with exitCode -1 and no output.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // A crash, or death by a signal such as SIGXFSZ, gives -2, so a test expecting 0 or 1 fails on
    // it.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// runProgram for the program under test, with the same defaults.
Run run(const QStringList& args, bool withDisplay = false, qint64 fileSizeLimit = -1,
        const QString& locale = QStringLiteral("es_ES.UTF-8"))
{
    return runProgram(QStringLiteral(QV_PROGRAM), args, withDisplay, fileSizeLimit, locale);
}

// The program given `args` as they are, byte for byte: a QString argument
// would reach it as UTF-8. The shell's printf makes each one from octal
// escapes.
Run runBytes(const QList<QByteArray>& args)
{
    // "$0" is the program path, passed as the third argument to sh, so the path itself needs no
    // quoting inside the script.
    QString script = QStringLiteral("exec \"$0\"");
    for (const QByteArray& arg : args) {
        QString escaped;
        for (const char c : arg)
            escaped += QStringLiteral("\\0%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
        // Each argument is its own double-quoted command substitution, so spaces or shell
        // characters in it stay inside one argument.
        script += QStringLiteral(" \"$(printf '%b' '") + escaped + QStringLiteral("')\"");
    }
    return runProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(QV_PROGRAM)});
}

// The names in a folder as the file system keeps them.
QSet<QByteArray> entryBytes(const QByteArray& folder)
{
    // Names come straight from readdir as bytes, with no decoding, so a name that is not UTF-8 is
    // compared as it is stored. A folder that cannot be opened gives an empty set.
    QSet<QByteArray> names;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(dir);
    return names;
}

void writeBytes(const QByteArray& path, const QByteArray& data)
{
    // Opened with the raw path bytes, so a name that is not UTF-8 is written as given. The QVERIFY
    // and QCOMPARE return only from this helper on failure, not from the calling test.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, data.constData(), size_t(data.size())), ssize_t(data.size()));
    ::close(fd);
}

QByteArray readBytes(const QByteArray& path)
{
    QByteArray data;
    // O_NONBLOCK lets the open return at once even when the path is a FIFO with no writer. A path
    // that cannot be opened gives empty data.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return data;
    char buffer[4096];
    // Reads until end of file or an error, appending only the bytes each read returned.
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        data.append(buffer, n);
    ::close(fd);
    return data;
}

void writeConfig(const QByteArray& json)
{
    // The configuration folder is made first, since init removes only the file and a test may have
    // removed the folder.
    QDir().mkpath(QFileInfo(configPath()).path());
    QFile f(configPath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(json);
}

// An unreadable file or one that is not a JSON object gives an empty object, so the checks that
// follow fail on missing keys rather than here.
QJsonObject readJson(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

}  // namespace

namespace {

// This process as the running instance; what reached it, in order. Made
// once: the instance keeps its guard until the process ends.
class StandIn {
public:
    // registerPrimary is called once for this process; registered records whether this process
    // became the running instance, and tests that need it check it first.
    StandIn()
    {
        registered = instance.registerPrimary();
        // record("X") makes a slot that appends X to seen, so each request signal leaves its own
        // name in the order it arrived.
        const auto record = [this](const char* name) { return [this, name] { seen << QByteArray(name); }; };
        QObject::connect(&instance, &qv::SingleInstance::showSettingsRequested, record("ShowSettings"));
        QObject::connect(&instance, &qv::SingleInstance::toggleQuickHideRequested, record("ToggleQuickHide"));
        QObject::connect(&instance, &qv::SingleInstance::quitRequested, record("Quit"));
        QObject::connect(&instance, &qv::SingleInstance::peekRequested, record("Peek"));
    }
    // Declared before registered and seen, so it is built first; the constructor body then fills
    // the other two.
    qv::SingleInstance instance;
    bool registered = false;
    QList<QByteArray> seen;
};

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void version_data();
    void version();
    void helpInSpanish_data();
    void helpInSpanish();
    void helpInEnglish();
    void parserErrors_data();
    void parserErrors();
    void exportWritesWholeConfiguration_data();
    void exportWritesWholeConfiguration();
    void damagedConfigurationBeforeExport();
    void damagedConfigurationInTheSystemLanguage_data();
    void damagedConfigurationInTheSystemLanguage();
    void exportRefusesWhatIsNoRegularFile_data();
    void exportRefusesWhatIsNoRegularFile();
    void importTakesSnapshotAndSaves();
    void namesTakenByTheirBytes_data();
    void namesTakenByTheirBytes();
    void importRefusesForeignFile();
    void importReportsFailedSave();
    void importPastFileSizeLimit();
    void importOfMissingFileNamesIt();
    void importOfWhatIsNoFile_data();
    void importOfWhatIsNoFile();
    void exportRefusedWhenConfigurationUnread_data();
    void exportRefusedWhenConfigurationUnread();
    void importStopsWithoutSnapshot();
    void nothingRunning_data();
    void nothingRunning();
    void commandsReachRunningInstance_data();
    void commandsReachRunningInstance();
    void transferRefusedWhileRunning_data();
    void transferRefusedWhileRunning();

private:
    // The stand-in running instance, made on first use (the tests without
    // one run before), with nothing seen yet.
    StandIn& running();
    // Null until the first call of running(); from then on it lives until the test object is
    // destroyed.
    std::unique_ptr<StandIn> m_running;
    // Removed with all it holds when the test object is destroyed; each test that writes a file
    // here also removes it, so later rows start without it.
    QTemporaryDir m_files;  // the files exported and imported
};

StandIn& TestCommandLine::running()
{
    if (!m_running)
        m_running = std::make_unique<StandIn>();
    m_running->seen.clear();
    return *m_running;
}

void TestCommandLine::init()
{
    // Each row starts with no configuration and no snapshots, so what a run leaves cannot change
    // the next one.
    QFile::remove(configPath());
    QDir(snapshotDir()).removeRecursively();
}

void TestCommandLine::version_data()
{
    QTest::addColumn<QString>("arg");
    QTest::newRow("long") << "--version";
    QTest::newRow("short") << "-v";
}

void TestCommandLine::version()
{
    QFETCH(QString, arg);
    // No configuration is written, so the version line must come out the same without one, and
    // nothing on stderr.
    const Run r = run({arg});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("Brindlewick Quorvane 3.2.3\n"));
    QCOMPARE(r.err, QString());
}

void TestCommandLine::helpInSpanish_data()
{
    QTest::addColumn<QString>("arg");
    QTest::newRow("--help") << "--help";
    QTest::newRow("-h") << "-h";
    QTest::newRow("-?") << "-?";
}

void TestCommandLine::helpInSpanish()
{
    QFETCH(QString, arg);
    writeConfig(R"({"settings": {"language": "es"}})");
    const Run r = run({arg});
    QCOMPARE(r.exitCode, 0);
    const QStringList expected = {
        QStringLiteral("Uso: "),
        QStringLiteral(" [opciones]\n"),
        QStringLiteral("Organizador de íconos del escritorio.\n"),
        QStringLiteral("Opciones:\n"),
        QStringLiteral("Mostrar esta ayuda de las opciones."),
        QStringLiteral("Mostrar la ayuda, con las opciones generales de Qt."),
        QStringLiteral("-v, --version"),
        QStringLiteral("Mostrar la versión."),
        QStringLiteral("--settings"),
        QStringLiteral("Abrir la configuración."),
        QStringLiteral("Ocultar o volver a mostrar los cercos y los íconos."),
        QStringLiteral("Cerrar Brindlewick Quorvane."),
        QStringLiteral("--export <archivo>"),
        QStringLiteral("Exportar la configuración completa a un archivo."),
        QStringLiteral("--import <archivo>"),
        QStringLiteral("Importar una configuración exportada."),
    };
    // Each piece is looked for only after the end of the one before, so the pieces must appear in
    // this order. For example, "Uso: " found at 0 moves the search to 5 before " [opciones]\n" is
    // looked for.
    int from = 0;
    for (const QString& piece : expected) {
        const int at = r.out.indexOf(piece, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1 missing or out of order in:\n%2").arg(piece, r.out)));
        from = at + piece.size();
    }
}

void TestCommandLine::helpInEnglish()
{
    writeConfig(R"({"settings": {"language": "en"}})");
    const Run r = run({QStringLiteral("--help")});
    QCOMPARE(r.exitCode, 0);
    // Each English piece must appear anywhere; the Spanish heading must not, so the language comes
    // from the configuration and not from the Spanish system locale.
    for (const char* piece : {"Usage: ", "Options:", "Show the version.", "Open the settings.",
                              "Show this help on the options."})
        QVERIFY2(r.out.contains(QLatin1String(piece)), qPrintable(r.out));
    QVERIFY(!r.out.contains(QStringLiteral("Opciones:")));
}

void TestCommandLine::parserErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // An option is matched by its exact case, so "--EXPORT" is unknown. The last row shows a
    // misused option still failing when another option, -v, would have ended the program with exit
    // code 0.
    QTest::newRow("unknown option") << QStringList{"--nada"} << "brindlewick-qvx: Opción desconocida: «nada».\n";
    QTest::newRow("capital export") << QStringList{"--EXPORT", "x"} << "brindlewick-qvx: Opción desconocida: «EXPORT».\n";
    QTest::newRow("missing value") << QStringList{"--export"} << "brindlewick-qvx: Falta un valor después de «--export».\n";
    QTest::newRow("unexpected value") << QStringList{"-v", "--quit=ya"} << "brindlewick-qvx: «--quit» no lleva valor.\n";
}

void TestCommandLine::parserErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    writeConfig(R"({"settings": {"language": "es"}})");
    const Run r = run(args);
    // Every parser error ends with exit code 1 and a single line on stderr in the configured
    // language.
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, message);
}

void TestCommandLine::exportWritesWholeConfiguration_data()
{
    QTest::addColumn<bool>("joined");
    QTest::addColumn<bool>("withDisplay");
    QTest::newRow("separate value") << false << false;
    QTest::newRow("--export=") << true << false;
    QTest::newRow("separate value, display") << false << true;
    QTest::newRow("--export=, display") << true << true;
}

void TestCommandLine::exportWritesWholeConfiguration()
{
    QFETCH(bool, joined);
    QFETCH(bool, withDisplay);
    // The stored settings hold only iconSize, so the export must fill in the rest; the exact count
    // of settings keys and the one fence are checked below.
    writeConfig(R"({"fences": [{"id": "f1", "title": "Trabajo"}], "settings": {"iconSize": 64}})");
    const QString target = m_files.filePath(QStringLiteral("export.json"));
    {
        const QStringList args = joined ? QStringList{QStringLiteral("--export=") + target}
                                        : QStringList{QStringLiteral("--export"), target};
        // Removed before the run, so a file left by an earlier row cannot pass for this row's
        // export.
        QFile::remove(target);
        const Run r = run(args, withDisplay);
        QCOMPARE(r.exitCode, 0);
        // A successful export prints nothing on either stream, with or without a display.
        QCOMPARE(r.out + r.err, QString());
        const QJsonObject o = readJson(target);
        QVERIFY(o.contains(QLatin1String("quorvaneExport")));
        // The exported settings object must have 33 keys although the stored file has one, so the
        // whole configuration is written, not only what was stored.
        QCOMPARE(o.value(QLatin1String("settings")).toObject().size(), 33);
        QCOMPARE(o.value(QLatin1String("settings")).toObject().value(QLatin1String("iconSize")).toInt(), 64);
        QCOMPARE(o.value(QLatin1String("fences")).toArray().size(), 1);
    }
    QFile::remove(target);
}

void TestCommandLine::exportRefusesWhatIsNoRegularFile_data()
{
    // For a /dev path the node itself is used, while "fifo" and "device" make a node in the
    // temporary folder.
    QTest::addColumn<QString>("node");    // "fifo", "device" (one of the test's own) or a path in /dev
    QTest::addColumn<int>("links");       // how many links lead to it
    QTest::newRow("FIFO") << "fifo" << 0;
    QTest::newRow("link to a FIFO") << "fifo" << 1;
    QTest::newRow("link to a link to a FIFO") << "fifo" << 2;
    QTest::newRow("device node") << "device" << 0;
    QTest::newRow("link to a device node") << "device" << 1;
    QTest::newRow("/dev/full") << "/dev/full" << 0;
    QTest::newRow("link to /dev/zero") << "/dev/zero" << 1;
}

// An export over a device or a FIFO, or a link to one, is refused with the
// reason; the node stays what it was, and nothing is left beside it.
void TestCommandLine::exportRefusesWhatIsNoRegularFile()
{
    QFETCH(QString, node);
    QFETCH(int, links);
    // A folder of the test's own holds the node and the links, and its listing before the run is
    // compared after it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString target = dir.filePath(QStringLiteral("node"));
    if (node == QLatin1String("fifo")) {
        // mkfifo needs no privileges, so the FIFO rows always run.
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (node == QLatin1String("device")) {
        if (::getuid() != 0)
            QSKIP("a device node of the test's own needs root");
        // The numbers of the null device, under a name of the test's own.
        QCOMPARE(::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    } else {
        // Were the refusal to fail, root would lose the machine's own node.
        if (::access("/dev", W_OK) == 0)
            QSKIP("the process may replace nodes in /dev; the test's own device node covers this");
        // The machine's own node is used only where this process cannot write in /dev, so a failed
        // refusal cannot replace it.
        target = node;
    }
    // lstat reads the node itself, not what a link leads to, so the inode, type and device numbers
    // below show it was not replaced.
    struct stat before {};
    QCOMPARE(::lstat(QFile::encodeName(target).constData(), &before), 0);
    QString given = target;
    // Builds a chain: link0.json points at the node, link1.json at link0.json, and so on; given
    // ends as the outermost link, or the node itself when links is 0.
    for (int i = 0; i < links; ++i) {
        const QString link = dir.filePath(QStringLiteral("link%1.json").arg(i));
        QVERIFY(QFile::link(given, link));
        given = link;
    }
    // The listing is taken before the run, so any file the program leaves beside the node, such as
    // a temporary one, shows up as a difference.
    const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    const Run r = run({QStringLiteral("--export"), given});
    QCOMPARE(r.exitCode, 1);
    // The message names the path as given, the outermost link, not the node it leads to.
    QCOMPARE(r.err, QStringLiteral("brindlewick-qvx: No se pudo exportar: %1 no es un archivo normal\n").arg(given));
    struct stat after {};
    QCOMPARE(::lstat(QFile::encodeName(target).constData(), &after), 0);
    // The same inode, mode and device numbers mean the node was neither replaced nor changed in
    // type.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_rdev, before.st_rdev);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entries);
}

void TestCommandLine::damagedConfigurationBeforeExport()
{
    // Not JSON at all, so the program sets the file aside and starts from defaults instead of
    // stopping.
    writeConfig("{ not json");
    const QString target = m_files.filePath(QStringLiteral("damaged.json"));
    const Run r = run({QStringLiteral("--export"), target});
    // The export still succeeds with exit code 0, and the warning on stderr names the set-aside
    // file, whose name carries ".danado-".
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.startsWith(QStringLiteral("brindlewick-qvx: La configuración guardada estaba dañada y se apartó; "
                                             "Brindlewick Quorvane empieza de cero.\n")),
             qPrintable(r.err));
    QVERIFY(r.err.contains(QStringLiteral(".danado-")));
    // The damaged file is gone from its place, moved aside, not overwritten in place.
    QVERIFY(!QFile::exists(configPath()));
    const QJsonObject o = readJson(target);
    QCOMPARE(o.value(QLatin1String("fences")).toArray().size(), 0);  // from the default document
    QFile::remove(target);
}

void TestCommandLine::damagedConfigurationInTheSystemLanguage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // The empty content is only a marker: that row is turned below into a file one byte past the
    // size the store accepts.
    QTest::newRow("not an object") << QByteArray("[]") << QStringLiteral("der Inhalt ist kein JSON-Objekt");
    QTest::newRow("too large") << QByteArray() << QStringLiteral("die Datei ist zu groß");
}

// The file is read before the language is set (the language is in the
// file); the damaged file's message and its reason still come in the
// language the program runs in, here the system's.
void TestCommandLine::damagedConfigurationInTheSystemLanguage()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    writeConfig(content);
    if (content.isEmpty()) {
        // Sparse: large on paper, no disk used.
        QFile big(configPath());
        // One byte more than qv::Store::kMaxFileSize, the smallest size that is too large.
        QVERIFY(big.resize(qv::Store::kMaxFileSize + 1));
    }
    const QString target = m_files.filePath(QStringLiteral("damaged.json"));
    // Run in the German system locale with no language set, since the configuration could not be
    // read.
    const Run r = run({QStringLiteral("--export"), target}, false, -1, QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(r.exitCode, 0);
    // The reason follows the first line and is followed by " → ", so a reason in another language
    // or in another place fails the check.
    QVERIFY2(r.err.startsWith(QStringLiteral("brindlewick-qvx: Die gespeicherte Konfiguration war beschädigt und "
                                             "wurde beiseitegelegt; Brindlewick Quorvane beginnt von vorn.\n")
                              + reason + QStringLiteral(" \u2192 ")),
             qPrintable(r.err));
    QFile::remove(target);
    // init removes only the configuration file, so the set-aside copies are removed here or they
    // would be left for later tests.
    const QDir folder(QFileInfo(configPath()).path());
    for (const QString& aside : folder.entryList({QStringLiteral("brindlewick-qvx.json.danado-*")}, QDir::Files))
        QFile::remove(folder.filePath(aside));
}

void TestCommandLine::importTakesSnapshotAndSaves()
{
    // firstRunDone is true here and false in the imported file; the check below requires the saved
    // value to stay true.
    writeConfig(R"({"fences": [{"id": "old", "title": "Antes"}], "settings": {"language": "es", "firstRunDone": true}})");
    const QString source = m_files.filePath(QStringLiteral("import.json"));
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"quorvaneExport": 1, "fences": [{"id": "new", "title": "Nuevo"}],
                   "settings": {"language": "es", "autostart": false, "firstRunDone": false}})");
    }
    // The import is written to the configuration file at once, and the message says it is applied
    // the next time the program opens.
    const Run r = run({QStringLiteral("--import"), source});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QStringLiteral("brindlewick-qvx: Configuración importada. Se aplica la próxima vez que se abra "
                                   "Brindlewick Quorvane.\n"));
    const QJsonObject saved = readJson(configPath());
    const QJsonArray fences = saved.value(QLatin1String("fences")).toArray();
    QCOMPARE(fences.size(), 1);
    QCOMPARE(fences.at(0).toObject().value(QLatin1String("id")).toString(), QStringLiteral("new"));
    // The imported settings do not overwrite firstRunDone: the value from before the import is
    // kept.
    QVERIFY(saved.value(QLatin1String("settings")).toObject().value(QLatin1String("firstRunDone")).toBool());

    // Exactly one snapshot: the copy of the former configuration, labeled "Antes de importar" and
    // still holding the fence "old".
    const QStringList snaps = QDir(snapshotDir()).entryList(QDir::Files);
    QCOMPARE(snaps.size(), 1);
    // The snapshot is parsed and written back as JSON text so the checks can search it as a
    // string.
    const QString snapText = QString::fromUtf8(QJsonDocument(readJson(snapshotDir() + QLatin1Char('/') + snaps.first())).toJson());
    QVERIFY2(snapText.contains(QStringLiteral("Antes de importar")), qPrintable(snapText));
    QVERIFY(snapText.contains(QStringLiteral("\"old\"")));
    QFile::remove(source);
}

void TestCommandLine::namesTakenByTheirBytes_data()
{
    QTest::addColumn<QByteArray>("option");
    // When true, the name is a FIFO's, so both export and import must refuse it.
    QTest::addColumn<bool>("fifo");  // the name is a FIFO's
    QTest::newRow("export") << QByteArray("--export") << false;
    QTest::newRow("--export=") << QByteArray("--export=") << false;
    QTest::newRow("export onto a FIFO") << QByteArray("--export") << true;
    QTest::newRow("import") << QByteArray("--import") << false;
    QTest::newRow("import of a FIFO") << QByteArray("--import") << true;
}

// A file name given on the command line that is not UTF-8 (Latin-1 "café")
// names that file, not the one whose name has U+FFFD in its place.
void TestCommandLine::namesTakenByTheirBytes()
{
    QFETCH(QByteArray, option);
    QFETCH(bool, fifo);
    const QByteArray former = R"({"fences": [{"id": "old", "title": "Antes"}], "settings": {"language": "es"}})";
    writeConfig(former);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    // The name's bytes are not valid UTF-8, and lossy is the name those bytes would become if
    // decoded with U+FFFD in place of the bad byte.
    const QByteArray name = "caf\xe9.json";
    const QByteArray lossy = "caf\xef\xbf\xbd.json";
    const QByteArray path = folder + '/' + name;
    // Qt's own removal does not see such names.
    const auto removed = qScopeGuard([folder] {
        for (const QByteArray& entry : entryBytes(folder))
            ::unlink((folder + '/' + entry).constData());
    });
    // Matches both "--export" and "--export=".
    const bool exporting = option.startsWith("--export");
    if (fifo)
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    else if (!exporting)
        writeBytes(path, R"({"quorvaneExport": 1, "fences": [{"id": "new", "title": "Nuevo"}]})");
    // What the lossy name would reach instead.
    if (!exporting)
        writeBytes(folder + '/' + lossy, R"({"quorvaneExport": 1, "fences": [{"id": "decoy"}]})");
    // Export must create the named file and nothing else; import must leave both files and add
    // none.
    const QSet<QByteArray> entries = exporting ? QSet<QByteArray>{name} : QSet<QByteArray>{name, lossy};

    // "--export=" is passed as one argument with the path joined to it; the other options take the
    // path as a second argument.
    const Run r = runBytes(option.endsWith('=') ? QList<QByteArray>{option + path}
                                                : QList<QByteArray>{option, path});
    // How the path appears in messages: the bad byte is shown as U+FFFD, though the file itself is
    // reached by its bytes.
    const QString shown = dir.path() + QStringLiteral("/caf\uFFFD.json");
    struct stat st {};
    // The file at the real name must exist after every row, the FIFO included.
    QCOMPARE(::lstat(path.constData(), &st), 0);
    QCOMPARE(entryBytes(folder), entries);
    // A FIFO is refused with exit code 1 and stays a FIFO. The export message shows the full path,
    // while the import message shows only the file name.
    if (exporting && fifo) {
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QStringLiteral("brindlewick-qvx: No se pudo exportar: %1 no es un archivo normal\n").arg(shown));
        QVERIFY(S_ISFIFO(st.st_mode));
    } else if (exporting) {
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QString());
        // Read by bytes, since the name cannot reach Qt's file functions as a QString path.
        const QJsonObject o = QJsonDocument::fromJson(readBytes(path)).object();
        QVERIFY(o.contains(QLatin1String("quorvaneExport")));
        QCOMPARE(o.value(QLatin1String("fences")).toArray().at(0).toObject().value(QLatin1String("id")).toString(),
                 QStringLiteral("old"));
    } else if (fifo) {
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QStringLiteral("brindlewick-qvx: No se pudo importar «caf\uFFFD.json». No es un archivo "
                                       "normal.\n"));
        QVERIFY(S_ISFIFO(st.st_mode));
        // A refused import leaves the configuration byte for byte as it was.
        QCOMPARE(qvtest::readFile(configPath()), former);
    } else {
        QCOMPARE(r.exitCode, 0);
        // The fence "new" comes from the real name, not "decoy" from the lossy one.
        const QJsonArray fences = readJson(configPath()).value(QLatin1String("fences")).toArray();
        QCOMPARE(fences.size(), 1);
        QCOMPARE(fences.at(0).toObject().value(QLatin1String("id")).toString(), QStringLiteral("new"));
    }
}

void TestCommandLine::importRefusesForeignFile()
{
    writeConfig(R"({"settings": {"language": "es"}})");
    const QString source = m_files.filePath(QStringLiteral("foreign.json"));
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Valid JSON, but not an object with the export marker, so it is refused as not an export.
        f.write("[]");
    }
    const Run r = run({QStringLiteral("--import"), source});
    QCOMPARE(r.exitCode, 1);
    // Only the file name appears in the message, not the full path.
    QCOMPARE(r.err, QStringLiteral("brindlewick-qvx: No se pudo importar «foreign.json». El archivo no es una "
                                   "configuración exportada de Brindlewick Quorvane.\n"));
    QFile::remove(source);
}

void TestCommandLine::importReportsFailedSave()
{
    // The configuration folder is a file: the import cannot be saved.
    const QString dir = QFileInfo(configPath()).path();
    QDir(dir).removeRecursively();
    QDir().mkpath(QFileInfo(dir).path());
    {
        QFile blocker(dir);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const QString source = m_files.filePath(QStringLiteral("nosave.json"));
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"quorvaneExport": 1, "settings": {"language": "es"}})");
    }
    const Run r = run({QStringLiteral("--import"), source});
    QCOMPARE(r.exitCode, 1);
    // The message starts with the file name; the reason after it is not checked, as it comes from
    // the system.
    QVERIFY2(r.err.contains(QStringLiteral("brindlewick-qvx: No se pudo importar «nosave.json». ")), qPrintable(r.err));
    QVERIFY(!r.err.contains(QStringLiteral("Configuración importada")));
    // Removed here, so later tests can make the configuration folder again.
    QFile::remove(dir);
    QFile::remove(source);
}

void TestCommandLine::importPastFileSizeLimit()
{
    // A 55 KB configuration where no file may pass 16 KiB: the save fails
    // with the system's reason and the program ends in order.
    const QByteArray former = R"({"fences": [{"id": "old", "title": "Antes"}], "settings": {"language": "es"}})";
    writeConfig(former);
    QJsonArray fences;
    // 800 fences: the check below requires the document to be more than 50 KiB, well past the 16
    // KiB limit.
    for (int i = 0; i < 800; ++i)
        fences.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("f%1").arg(i)},
                                  {QStringLiteral("title"), QStringLiteral("Cerco %1").arg(i)}});
    const QByteArray large =
        QJsonDocument(QJsonObject{{QStringLiteral("quorvaneExport"), 1}, {QStringLiteral("fences"), fences}}).toJson();
    QVERIFY(large.size() > 50 * 1024);
    // The PID in the name keeps runs of this test apart in the shared temporary folder.
    const QString source = QDir::temp().filePath(QStringLiteral("qv-large-%1.json").arg(QCoreApplication::applicationPid()));
    qvtest::writeFile(source, large);
    // A 16 KiB file size limit: reading the large file is allowed, but saving it as the
    // configuration passes the limit.
    const Run r = run({QStringLiteral("--import"), source}, false, 16 * 1024);
    QFile::remove(source);
    // Exit code 1, not -2, so the program is not ended by the signal: it reports the failed write
    // of the configuration path and exits.
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.startsWith(QStringLiteral("brindlewick-qvx: No se pudo importar «%1». no se pudo escribir %2: ")
                                  .arg(QFileInfo(source).fileName(), configPath())),
             qPrintable(r.err));
    // The former configuration is intact, so the failed save did not leave a truncated file in its
    // place.
    QCOMPARE(qvtest::readFile(configPath()), former);
}

void TestCommandLine::importOfMissingFileNamesIt()
{
    writeConfig(R"({"settings": {"language": "es"}})");
    const QString source = QDir::temp().filePath(QStringLiteral("qv-none-%1.json").arg(QCoreApplication::applicationPid()));
    // Removed before the run, in case an earlier run left it.
    QFile::remove(source);
    const Run r = run({QStringLiteral("--import"), source});
    QCOMPARE(r.exitCode, 1);
    // What failed, on which file, and the system's reason after it.
    const QString head = QStringLiteral("brindlewick-qvx: No se pudo importar «%1». no se pudo leer %2: ")
                             .arg(QFileInfo(source).fileName(), source);
    // After the head there must be more than the final newline, that is, a non-empty reason from
    // the system, and the message ends with a newline.
    QVERIFY2(r.err.startsWith(head) && r.err.size() > head.size() + 1 && r.err.endsWith(QLatin1Char('\n')),
             qPrintable(r.err));
    // Nothing was imported, so no snapshot may exist; a missing folder counts as empty.
    QVERIFY(!QDir(snapshotDir()).exists() || QDir(snapshotDir()).isEmpty());
}

void TestCommandLine::importOfWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    // Two paths reach the same device: directly, and through a link named "entrada" in the test's
    // files.
    QTest::newRow("/dev/zero") << "device";
    QTest::newRow("link to /dev/zero") << "link";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
}

// The reason is what the path is, said without reading from it.
void TestCommandLine::importOfWhatIsNoFile()
{
    QFETCH(QString, kind);
    writeConfig(R"({"settings": {"language": "es"}})");
    QString source = m_files.filePath(QStringLiteral("entrada"));
    if (kind == QLatin1String("device"))
        source = QStringLiteral("/dev/zero");
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), source));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(source));
    // Cleanup runs before the checks, so a failed check does not leave the FIFO, link or folder
    // for the next row. /dev/zero is the system's and is left.
    const Run r = run({QStringLiteral("--import"), source});
    if (kind == QLatin1String("folder"))
        QDir(source).removeRecursively();
    else if (kind != QLatin1String("device"))
        QFile::remove(source);
    QCOMPARE(r.exitCode, 1);
    // The name shown is the last part of the path given: "zero" for the device, "entrada" for the
    // others.
    QCOMPARE(r.err, QStringLiteral("brindlewick-qvx: No se pudo importar «%1». No es un archivo normal.\n")
                        .arg(QFileInfo(source).fileName()));
}

void TestCommandLine::exportRefusedWhenConfigurationUnread_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("folder") << "folder";
}

// The configuration could not be read and stays where it is: no message
// that it was set aside, and no default configuration exported for it.
void TestCommandLine::exportRefusedWhenConfigurationUnread()
{
    QFETCH(QString, kind);
    // The configuration's place is taken by a link to /dev/zero or by a folder, neither of which
    // can be read as a file.
    QDir().mkpath(QFileInfo(configPath()).path());
    if (kind == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), configPath()));
    else
        QVERIFY(QDir().mkpath(configPath()));
    const QString target = QDir::temp().filePath(QStringLiteral("qv-unread-%1.json").arg(QCoreApplication::applicationPid()));
    QFile::remove(target);
    const Run r = run({QStringLiteral("--export"), target});
    // kept is computed before cleanup, since the cleanup removes what it checks.
    const QFileInfo config(configPath());
    const bool kept = kind == QLatin1String("zero") ? config.symLinkTarget() == QLatin1String("/dev/zero") : config.isDir();
    // Both removals run, since the path is either a link or a folder; they come before the checks
    // so that a failure cannot leave it for later tests.
    QFile::remove(configPath());
    QDir(configPath()).removeRecursively();
    QCOMPARE(r.exitCode, 1);
    // Two messages in order: the configuration is kept and not overwritten, with the reason, then
    // the export is refused instead of writing defaults.
    QCOMPARE(r.err, QStringLiteral("brindlewick-qvx: La configuración guardada no se pudo leer; se conserva y no se "
                                   "sobrescribe.\n%1 no es un archivo normal\n"
                                   "brindlewick-qvx: No se pudo exportar: la configuración guardada no se pudo leer, "
                                   "y no se exporta la predeterminada en su lugar.\n")
                       .arg(configPath()));
    // No default configuration may be exported in place of the unread one.
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(kept);
    // Unlike a damaged file, an unread one is not set aside.
    QVERIFY(QDir(QFileInfo(configPath()).path()).entryList({QStringLiteral("*.danado-*")}).isEmpty());
}

void TestCommandLine::importStopsWithoutSnapshot()
{
    // The snapshot folder's place is taken by a file: the copy of the
    // former configuration cannot be written, so nothing is replaced.
    const QByteArray former = R"({"fences": [{"id": "old", "title": "Antes"}], "settings": {"language": "es"}})";
    writeConfig(former);
    // Any earlier snapshot folder is removed so that a file can take its place.
    QDir(snapshotDir()).removeRecursively();
    QDir().mkpath(QFileInfo(snapshotDir()).path());
    {
        QFile blocker(snapshotDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const QString source = m_files.filePath(QStringLiteral("nosnap.json"));
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"quorvaneExport": 1, "fences": [{"id": "new"}], "settings": {"language": "es"}})");
    }
    const Run r = run({QStringLiteral("--import"), source});
    // Cleanup before the checks, so a failed check does not leave the file blocking the snapshot
    // folder.
    QFile::remove(snapshotDir());
    QFile::remove(source);
    QCOMPARE(r.exitCode, 1);
    // The import stops on the failed snapshot; its reason in parentheses comes from the system and
    // is not checked.
    QVERIFY2(r.err.startsWith(QStringLiteral("brindlewick-qvx: No se pudo importar «nosnap.json». no se pudo guardar "
                                             "la copia «Antes de importar» de la configuración actual (")),
             qPrintable(r.err));
    QVERIFY(!r.err.contains(QStringLiteral("Configuración importada")));
    QFile config(configPath());
    QVERIFY(config.open(QIODevice::ReadOnly));
    // The former configuration is kept byte for byte, since the import stopped before saving.
    QCOMPARE(config.readAll(), former);
}

void TestCommandLine::nothingRunning_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    const QString noSession = QStringLiteral(
        "brindlewick-qvx: No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no "
        "desde una conexión remota (SSH) ni desde un script.\n");
    // --quit with nothing running ends quietly with exit code 0; every other command needs a
    // graphical session, which runProgram removes without withDisplay.
    QTest::newRow("quit") << QStringList{"--quit"} << 0 << QString();
    QTest::newRow("no argument") << QStringList{} << 1 << noSession;
    QTest::newRow("settings") << QStringList{"--settings"} << 1 << noSession;
    QTest::newRow("toggle-hide") << QStringList{"--toggle-hide"} << 1 << noSession;
    QTest::newRow("peek") << QStringList{"--peek"} << 1 << noSession;
}

void TestCommandLine::nothingRunning()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    writeConfig(R"({"settings": {"language": "es"}})");
    const Run r = run(args);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.err, err);
    // No row may write anything to stdout.
    QCOMPARE(r.out, QString());
}

void TestCommandLine::commandsReachRunningInstance_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("withDisplay");
    QTest::addColumn<QByteArray>("command");
    for (const bool display : {false, true}) {
        const char* road = display ? ", display" : "";
        // With no argument the settings are shown, like --settings, so both rows expect
        // ShowSettings.
        QTest::addRow("no argument%s", road) << QStringList{} << display << QByteArray("ShowSettings");
        QTest::addRow("settings%s", road) << QStringList{"--settings"} << display << QByteArray("ShowSettings");
        QTest::addRow("toggle-hide%s", road) << QStringList{"--toggle-hide"} << display << QByteArray("ToggleQuickHide");
        QTest::addRow("peek%s", road) << QStringList{"--peek"} << display << QByteArray("Peek");
        QTest::addRow("quit%s", road) << QStringList{"--quit"} << display << QByteArray("Quit");
        // With both options given, only Peek reaches the instance, not ToggleQuickHide as well.
        QTest::addRow("peek wins over toggle-hide%s", road)
            << QStringList{"--toggle-hide", "--peek"} << display << QByteArray("Peek");
    }
}

void TestCommandLine::commandsReachRunningInstance()
{
    QFETCH(QStringList, args);
    QFETCH(bool, withDisplay);
    QFETCH(QByteArray, command);
    writeConfig(R"({"settings": {"language": "es"}})");
    StandIn& running = this->running();
    // The checks below assume this process is the running instance; if it could not register, they
    // would be meaningless.
    QVERIFY(running.registered);
    const Run r = run(args, withDisplay);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QString());
    // QTRY_COMPARE keeps the event loop running until the one command arrives or its time runs
    // out; seen must then hold exactly that one command.
    QTRY_COMPARE(running.seen, QList<QByteArray>{command});
}

void TestCommandLine::transferRefusedWhileRunning_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("withDisplay");
    // With a display, import takes the GUI road, whose refusal is a message
    // box; export never needs one.
    QTest::newRow("import") << "--import" << false;
    // Import is tried only without a display: with one, its refusal would be a message box, which
    // this test cannot read.
    QTest::newRow("export") << "--export" << false;
    QTest::newRow("export, display") << "--export" << true;
}

void TestCommandLine::transferRefusedWhileRunning()
{
    QFETCH(QString, option);
    QFETCH(bool, withDisplay);
    const QByteArray config = R"({"fences": [{"id": "old", "title": "Antes"}], "settings": {"language": "es"}})";
    writeConfig(config);
    const QString file = m_files.filePath(QStringLiteral("refused.json"));
    QFile::remove(file);
    if (option == QLatin1String("--import"))
        qvtest::writeFile(file, R"({"quorvaneExport": 1, "fences": [{"id": "new", "title": "Nuevo"}]})");
    StandIn& running = this->running();
    QVERIFY(running.registered);
    // With an instance running, export and import are both refused with exit code 1 before any
    // file is touched.
    const Run r = run({option, file}, withDisplay);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QStringLiteral("brindlewick-qvx: Cierre Brindlewick Quorvane para exportar o importar desde la "
                                   "línea de órdenes.\n"));
    // Configuration byte for byte unchanged, no snapshot, and for export no file written.
    QCOMPARE(qvtest::readFile(configPath()), config);
    QVERIFY(!QDir(snapshotDir()).exists() || QDir(snapshotDir()).isEmpty());
    if (option == QLatin1String("--export"))
        QVERIFY(!QFile::exists(file));
    QFile::remove(file);
    // Gives any command the program might have sent time to arrive, so the empty seen list shows
    // that none was sent.
    QCoreApplication::processEvents();
    QCOMPARE(running.seen, QList<QByteArray>());
}

// A QCoreApplication is enough, since the program runs in its own process.
QV_TEST_MAIN(TestCommandLine, QCoreApplication)
#include "tst_commandline.moc"
