// The state folder and its files: only the user's own private folder is
// used, and only regular files of bounded size are read, so nothing planted
// there can hang or swell a reader (the watchdog reads the window tree too).
#include "platform/base/statedir.h"
#include "platform/base/wintree.h"
#include "platform/jsonstate.h"
#include "platform/registry.h"
#include "tests/common/testmain.h"

#include <QDeadlineTimer>
#include <QJsonObject>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qv::platform;

namespace {

// Runs `work` in a child process; its exit code, or -1 when it did not end
// within five seconds on a quiet machine (it was blocked or kept reading) and
// was killed.
int inChild(const std::function<int()>& work)
{
    // The child leaves through _exit so it never returns into the test framework or runs the
    // parent's exit handlers, and the value work returns becomes its exit status.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work());
    const QDeadlineTimer deadline(qvtest::scaled(5000));
    // Polls with WNOHANG every 10 ms instead of blocking in waitpid, so a child stuck opening a
    // FIFO or reading without end cannot hang the test itself. A child ended by a signal also
    // gives -1, since WIFEXITED is then false.
    while (!deadline.hasExpired()) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ::usleep(10000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Reached only after the deadline, once the killed child has been reaped so no zombie is left
    // behind.
    return -1;
}

// Sets an environment variable for the life of the object.
class EnvGuard {
public:
    // Records whether the variable was set at all, not just its value, so the destructor can tell
    // an unset variable from one set to empty. A null value, as QByteArray() gives, unsets the
    // variable instead of setting it to empty.
    EnvGuard(const char* name, const QByteArray& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Puts back the old value, or unsets the variable when it had not been set, so a test that
    // changes TMPDIR or XDG_RUNTIME_DIR leaves the rows and tests after it untouched.
    ~EnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept; every caller here passes a string literal, which outlives the
    // guard.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// The state folder as stateDir() resolves it under the environment at the moment of the call.
QString folder()
{
    return QString::fromStdString(stateDir());
}

}  // namespace

class TestStateDir : public QObject {
    Q_OBJECT
private slots:
    void init();
    void specialFilesReadAsMissing_data();
    void specialFilesReadAsMissing();
    void oversizedJsonReadsAsNothing();
    void fallbackFolder_data();
    void fallbackFolder();
    void foreignFallbackIsRefused();
};

// Runs before each test function and each data row, wiping the state folder so a FIFO, link or
// large file planted by one row cannot reach the next.
void TestStateDir::init()
{
    QDir(folder()).removeRecursively();
}

// Three ways a planted windows.txt could trouble a reader. Opening a FIFO for reading blocks until
// a writer appears, and a link to /dev/zero never reaches end of file. A regular file one byte
// past kMaxStateFile is over the size cap.
void TestStateDir::specialFilesReadAsMissing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("larger than the cap") << "large";
}

void TestStateDir::specialFilesReadAsMissing()
{
    QFETCH(QString, kind);
    const std::string path = statePath("windows.txt");
    if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(path.c_str(), 0600) == 0);
    else if (kind == QLatin1String("zero"))
        QVERIFY(::symlink("/dev/zero", path.c_str()) == 0);
    else
        QVERIFY(writeState("windows.txt", std::string(kMaxStateFile + 1, '\n')));

    // The read runs in a child, so a read that blocked on the FIFO or kept going on /dev/zero
    // shows as -1 instead of hanging the suite. 0 means readState reported no file.
    QCOMPARE(inChild([] {
                 std::string content;
                 return readState("windows.txt", &content) ? 1 : 0;
             }),
             0);
    // The window tree (what the watchdog reads) sees an empty desktop.
    QCOMPARE(inChild([] { return topWindows().empty() ? 0 : 1; }), 0);
    // An update replaces the planted file with a regular one.
    QCOMPARE(inChild([] {
                 // If createWindow still blocked on or read the planted entry, the child would be
                 // killed and give -1. Success means the write went through.
                 NewWindow w;
                 w.className = "Top";
                 return createWindow(w) != 0 ? 0 : 1;
             }),
             0);
    // Back in the parent, the tree read from the file holds the one window the child made, so the
    // change reached the file and did not stay in the child's memory.
    QCOMPARE(topWindows().size(), size_t(1));
    QVERIFY(QFileInfo(QString::fromStdString(path)).isFile());
    // isFile follows links, so the symlink check is what proves the link to /dev/zero was replaced
    // and not written through.
    QVERIFY(!QFileInfo(QString::fromStdString(path)).isSymLink());
}

void TestStateDir::oversizedJsonReadsAsNothing()
{
    // A value is written the normal way first, so a rejected file can be told apart from a read of
    // either the old 1 or the planted 2.
    QVERIFY(setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\X"), QStringLiteral("v"), 1));
    // The JSON is valid and sets the same key to 2, but the padding alone is kMaxStateFile bytes,
    // so the whole file is over the cap. The doubled backslashes are the JSON escape for the
    // single ones in the key.
    std::string big = "{\"HKEY_CURRENT_USER\\\\Software\\\\X\": {\"v\": 2}, \"pad\": \"";
    big += std::string(kMaxStateFile, 'x') + "\"}";
    QVERIFY(writeState("registry.json", big));
    // An over-cap file reads as no document at all rather than a truncated one, and the registry
    // then reports no value.
    QVERIFY(readJsonState("registry.json").isNull());
    QVERIFY(!registryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\X"), QStringLiteral("v")));
}

// Each row gives what already sits at the fallback path and whether stateDir should take it. A
// fresh folder and the user's own loosely opened folder are taken, while a symlink and a plain
// file are refused.
void TestStateDir::fallbackFolder_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("used");
    QTest::newRow("made fresh") << "" << true;
    QTest::newRow("own folder open to others") << "open" << true;
    QTest::newRow("link to another folder") << "link" << false;
    QTest::newRow("a plain file") << "file" << false;
}

void TestStateDir::fallbackFolder()
{
    QFETCH(QString, planted);
    QFETCH(bool, used);
    QTemporaryDir tmp;
    // With the override and XDG_RUNTIME_DIR unset, stateDir must fall back to a folder inside
    // TMPDIR named with the uid. For example, uid 1000 and TMPDIR /tmp/abc give
    // /tmp/abc/brindlewick-qvx-platform-1000.
    const EnvGuard platformDir("QUORVANE_PLATFORM_DIR", QByteArray());
    const EnvGuard runtime("XDG_RUNTIME_DIR", QByteArray());
    const EnvGuard tmpDir("TMPDIR", QFile::encodeName(tmp.path()));
    const QString expected = tmp.path() + QStringLiteral("/brindlewick-qvx-platform-%1").arg(::getuid());
    const QByteArray path = QFile::encodeName(expected);
    if (planted == QLatin1String("open")) {
        QVERIFY(QDir().mkdir(expected));
        QVERIFY(::chmod(path.constData(), 0777) == 0);
    } else if (planted == QLatin1String("link")) {
        QVERIFY(QDir().mkdir(tmp.filePath(QStringLiteral("elsewhere"))));
        // The link points at a real folder, so following it would succeed. The else branch below
        // checks that nothing landed in elsewhere.
        QVERIFY(QFile::link(tmp.filePath(QStringLiteral("elsewhere")), expected));
    } else if (planted == QLatin1String("file")) {
        QFile f(expected);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    std::string error;
    // On refusal stateDir returns an empty string and fills error.
    const QString dir = QString::fromStdString(stateDir(&error));
    QCOMPARE(dir, used ? expected : QString());
    QCOMPARE(writeState("x.txt", "uno"), used);
    if (used) {
        struct stat st {};
        QVERIFY(::stat(path.constData(), &st) == 0);
        // A folder chmod'ed to 0777 above must come back with its group and other bits cleared,
        // and a fresh one must be made 0700.
        QCOMPARE(int(st.st_mode & 0777), 0700);
    } else {
        // The refusal message has to name the offending path, and no write may have gone through
        // the link into elsewhere.
        QVERIFY2(QString::fromStdString(error).contains(expected), error.c_str());
        QVERIFY(!QFile::exists(tmp.filePath(QStringLiteral("elsewhere/x.txt"))));
    }
}

void TestStateDir::foreignFallbackIsRefused()
{
    // Giving a folder to another owner needs root, so the test is skipped for everyone else.
    if (::getuid() != 0)
        QSKIP("needs root to plant a folder of another user");
    QTemporaryDir tmp;
    const EnvGuard platformDir("QUORVANE_PLATFORM_DIR", QByteArray());
    const EnvGuard runtime("XDG_RUNTIME_DIR", QByteArray());
    const EnvGuard tmpDir("TMPDIR", QFile::encodeName(tmp.path()));
    // Another user made the folder first, open to all, with a lock file of
    // theirs that they could hold for ever.
    const QString planted = tmp.path() + QStringLiteral("/brindlewick-qvx-platform-0");
    const QByteArray path = QFile::encodeName(planted);
    QVERIFY(QDir().mkdir(planted));
    QVERIFY(::chmod(path.constData(), 0777) == 0);
    // The folder now belongs to another uid and gid, so it must be refused even though its name
    // matches the fallback for uid 0.
    QVERIFY(::chown(path.constData(), 65534, 65534) == 0);

    std::string error;
    // Refused entirely: no path, an error naming the folder, no state or registry write, and no
    // entry of any kind left inside the other user's folder.
    QCOMPARE(stateDir(&error), std::string());
    QVERIFY2(QString::fromStdString(error).contains(planted), error.c_str());
    QVERIFY(!writeState("x.txt", "uno"));
    QVERIFY(!setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\X"), QStringLiteral("v"), 1));
    QCOMPARE(QDir(planted).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QV_TEST_MAIN(TestStateDir, QCoreApplication)
#include "tst_statedir.moc"
