// The one write gate as the program's files meet it: names as long as a
// folder allows, a target that turns into a FIFO while the new content is
// written, the permission bits of a file written over, and what writes that
// were killed before their rename leave behind.
#include "core/configfile.h"
#include "core/fileio.h"
#include "core/store.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qv;

namespace {

// Gives the path in the 8-bit file-name encoding QFile uses, so the POSIX calls below see the same
// bytes that Qt would.
QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Gives the entry itself (a link too) a last change an hour ago.
bool age(const QString& path)
{
    // Both slots get the same value, now minus 3600 seconds with zero nanoseconds. The first slot
    // is the access time and the second the modification time.
    const timespec past[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    // AT_SYMLINK_NOFOLLOW backdates a link itself rather than what it points at, which the "a
    // link" row needs. The call returns false if utimensat fails.
    return ::utimensat(AT_FDCWD, native(path).constData(), past, AT_SYMLINK_NOFOLLOW) == 0;
}

// Hidden and system entries are listed too, so a dot-named temporary or a FIFO shows up. The list
// is sorted by name so comparisons do not depend on disk order.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

bool isFifo(const QString& path)
{
    struct stat st {};
    // lstat is used, so a link to a FIFO does not count; only an entry that is itself a FIFO does.
    return ::lstat(native(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

unsigned modeOf(const QString& path)
{
    struct stat st {};
    // Returns the permission bits, including the set-id and sticky bits, of whatever the path
    // resolves to. It gives 0 when stat fails, so a missing file compares as mode 0.
    return ::stat(native(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

// A name of the shape the leftover sweep takes as its own: a dot, a fixed stem, a dash, twelve
// letters and digits, and ".tmp". Rows of onlyTheGatesLeftoversGo each change one feature of this
// shape.
const QString kTemp = QStringLiteral(".brindlewick-qvx-Ab3dEf6hIj9L.tmp");

}  // namespace

// Each test gets a fresh folder from init and loses it in cleanup. So entries() of that folder
// lists only what the test itself made.
class TestFileIo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void longestNames_data();
    void longestNames();
    void targetTurnsFifoBeforeCommit_data();
    void targetTurnsFifoBeforeCommit();
    void writtenFileKeepsItsMode_data();
    void writtenFileKeepsItsMode();
    void killedWriteIsCleanedUp();
    void onlyTheGatesLeftoversGo_data();
    void onlyTheGatesLeftoversGo();
    void temporaryInUseStays();

private:
    // Deleting this object in cleanup removes the folder and everything left in it.
    QTemporaryDir* m_dir = nullptr;
};

void TestFileIo::init()
{
    m_dir = new QTemporaryDir;
    // If no folder could be made, the test stops here rather than failing later on paths.
    QVERIFY(m_dir->isValid());
}

void TestFileIo::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
}

void TestFileIo::longestNames_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("existing");
    // Lengths are in bytes, and the names are ASCII so characters and bytes agree. 255 bytes is
    // the per-name limit of common Linux file systems.
    QTest::newRow("249 bytes") << 249 << false;
    QTest::newRow("255 bytes, new") << 255 << false;
    QTest::newRow("255 bytes, over a file") << 255 << true;
}

void TestFileIo::longestNames()
{
    // The temporary file is named apart from the target: a name the folder
    // takes is written whatever its length.
    QFETCH(int, length);
    QFETCH(bool, existing);
    // For example, a length of 255 gives 250 'n' characters followed by ".json", which is exactly
    // 255 bytes.
    const QString name = QString(length - 5, QLatin1Char('n')) + QStringLiteral(".json");
    const QString path = m_dir->filePath(name);
    if (existing)
        qvtest::writeFile(path, "antes");
    QString error;
    QVERIFY2(fileio::writeAtomically(path, "después", &error), qPrintable(error));
    QCOMPARE(qvtest::readFile(path), QByteArray("después"));
    // Only the target is left: a successful write leaves no temporary file beside it.
    QCOMPARE(entries(m_dir->path()), QStringList{name});
}

void TestFileIo::targetTurnsFifoBeforeCommit_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("over a file") << true << false;
    QTest::newRow("new file") << false << false;
    QTest::newRow("through a link") << true << true;
}

void TestFileIo::targetTurnsFifoBeforeCommit()
{
    // What the target was when the write began is looked at again just
    // before the rename: a FIFO that took its place meanwhile stays.
    QFETCH(bool, existing);
    QFETCH(bool, throughLink);
    const QString real = m_dir->filePath(QStringLiteral("real.json"));
    // In the link row, path is a symlink to real, and the FIFO later replaces the link's target
    // rather than the link.
    const QString path = throughLink ? m_dir->filePath(QStringLiteral("link.json")) : real;
    if (existing)
        qvtest::writeFile(real, "antes");
    if (throughLink)
        QVERIFY(QFile::link(real, path));

    // open, write and commit are called one by one, unlike writeAtomically, so the target can be
    // swapped between the write and the commit.
    fileio::AtomicFile file(path);
    QString error;
    QVERIFY2(file.open(&error), qPrintable(error));
    // 8 bytes, because "después" has 7 characters and the 'é' takes two bytes in UTF-8.
    QVERIFY(file.write("después", 8));
    // In the "new file" row nothing exists yet. The remove then does nothing, and the FIFO appears
    // where the new file would go.
    QFile::remove(real);
    QCOMPARE(::mkfifo(native(real).constData(), 0600), 0);
    // The error names the path the caller gave, which in the link row is the link and not the FIFO
    // behind it.
    QVERIFY(!file.commit(&error));
    QCOMPARE(error, QStringLiteral("%1 no es un archivo normal").arg(path));
    QVERIFY(isFifo(real));
    QStringList expected{QStringLiteral("real.json")};
    if (throughLink)
        expected.prepend(QStringLiteral("link.json"));
    // No temporary file is left after the refused commit. The link row also keeps its link
    // unchanged.
    QCOMPARE(entries(m_dir->path()), expected);
}

void TestFileIo::writtenFileKeepsItsMode_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("before");  // -1: no file
    QTest::addColumn<int>("after");
    // A 0640 file must keep its restrictive bits. A new file gets 0666 with the 022 umask removed,
    // which is 0644.
    QTest::newRow("export over 0644") << "export" << 0644 << 0644;
    QTest::newRow("export over 0640") << "export" << 0640 << 0640;
    QTest::newRow("save over 0644") << "save" << 0644 << 0644;
    QTest::newRow("new export") << "export" << -1 << 0644;
    QTest::newRow("new save") << "save" << -1 << 0644;
}

void TestFileIo::writtenFileKeepsItsMode()
{
    // The new content is written to a private file; the file it replaces
    // passes its own bits on. A new file gets the usual bits less the umask.
    QFETCH(QString, writer);
    QFETCH(int, before);
    QFETCH(int, after);
    const QString path = m_dir->filePath(QStringLiteral("conf.json"));
    if (before >= 0) {
        qvtest::writeFile(path, "{}");
        QCOMPARE(::chmod(native(path).constData(), mode_t(before)), 0);
    }
    // umask returns the old mask, and the old mask is put back right after the write. Setting 022
    // here fixes the expected bits for the new-file rows.
    const mode_t mask = ::umask(022);
    QString error;
    bool ok = false;
    if (writer == QLatin1String("export")) {
        // "export" writes an empty Document through configfile, and "save" goes through a Store on
        // the same path. Both must produce JSON with a "version" key.
        ok = configfile::write(Document(), path, &error);
    } else {
        Store store(path);
        ok = store.saveNow(&error);
    }
    ::umask(mask);
    QVERIFY2(ok, qPrintable(error));
    QVERIFY(qvtest::readFile(path).contains("\"version\""));
    // The modes are compared as octal strings, so a failure prints as 640 against 644 rather than
    // as the decimal 416 against 420.
    QCOMPARE(QString::number(modeOf(path), 8), QString::number(after, 8));
}

void TestFileIo::killedWriteIsCleanedUp()
{
    // A writer killed between its write and the rename: its temporary file,
    // a whole copy, is all that is left beside the target.
    const QString path = m_dir->filePath(QStringLiteral("brindlewick-qvx.json"));
    qvtest::writeFile(path, "antes");
    // The write runs in a child that kills itself before any commit, so no commit or destructor
    // cleanup in AtomicFile gets to run.
    const pid_t pid = ::fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        fileio::AtomicFile file(path);
        // The child has nowhere to report an error, so it passes nullptr. If open failed, the
        // count of leftover entries below would fail instead.
        if (file.open(nullptr))
            file.write("después", 8);
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    // WIFSIGNALED shows the child died from the signal and not through the _exit(1) fallback.
    QVERIFY(WIFSIGNALED(status));
    QStringList left = entries(m_dir->path());
    left.removeOne(QStringLiteral("brindlewick-qvx.json"));
    // Exactly one extra entry is expected, whatever its name, so the test does not depend on how
    // temporary files are named.
    QCOMPARE(left.size(), 1);
    const QString temp = m_dir->filePath(left.constFirst());
    // The temporary file holds the whole new content, while the target still holds the old
    // content, as the last check shows.
    QCOMPARE(qvtest::readFile(temp), QByteArray("después"));

    // Made during this run: not a leftover of an earlier one.
    fileio::removeLeftovers(m_dir->path());
    // The sweep just run kept the fresh file, even though its writer is dead.
    QVERIFY(QFileInfo::exists(temp));
    // Backdating the file by an hour is what lets the second sweep remove it. The target is never
    // touched by either sweep.
    QVERIFY(age(temp));
    fileio::removeLeftovers(m_dir->path());
    QCOMPARE(entries(m_dir->path()), QStringList{"brindlewick-qvx.json"});
    QCOMPARE(qvtest::readFile(path), QByteArray("antes"));
}

void TestFileIo::onlyTheGatesLeftoversGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");  // file, link, fifo, folder, foreign
    QTest::addColumn<bool>("aged");
    QTest::addColumn<bool>("removed");
    // Each row changes one thing: the shape of the name, the kind of entry, its age or its owner.
    // In these rows, only aged regular files whose names fit a known shape are removed.
    QTest::newRow("the gate's, from before") << kTemp << "file" << true << true;
    QTest::newRow("the gate's, of this run") << kTemp << "file" << false << false;
    // The suffixed form is the target's name, a dot and six letters and digits. It counts only
    // when the name before the suffix is one of the files passed to removeLeftovers, which is why
    // the "notas" row is kept.
    QTest::newRow("an earlier version's") << "brindlewick-qvx.json.aB3dE6" << "file" << true << true;
    QTest::newRow("an earlier version's, another file") << "notas.json.aB3dE6" << "file" << true << false;
    QTest::newRow("five letters") << "brindlewick-qvx.json.aB3dE" << "file" << true << false;
    QTest::newRow("seven letters") << "brindlewick-qvx.json.aB3dE6g" << "file" << true << false;
    QTest::newRow("eleven letters") << ".brindlewick-qvx-Ab3dEf6hIj9.tmp" << "file" << true << false;
    QTest::newRow("a sign among them") << ".brindlewick-qvx-Ab3dEf6hIj-L.tmp" << "file" << true << false;
    QTest::newRow("another ending") << ".brindlewick-qvx-Ab3dEf6hIj9L.tmp~" << "file" << true << false;
    QTest::newRow("no dot") << "brindlewick-qvx-Ab3dEf6hIj9L.tmp" << "file" << true << false;
    QTest::newRow("a link") << kTemp << "link" << true << false;
    QTest::newRow("a FIFO") << kTemp << "fifo" << true << false;
    QTest::newRow("a folder") << kTemp << "folder" << true << false;
    QTest::newRow("another user's") << kTemp << "foreign" << true << false;
}

void TestFileIo::onlyTheGatesLeftoversGo()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, aged);
    QFETCH(bool, removed);
    // "keep" lies outside the swept folder, and the link row points at it. The last check shows
    // the sweep leaves the link's target as it was.
    const QString keep = m_dir->filePath(QStringLiteral("keep"));
    const QString folder = m_dir->filePath(QStringLiteral("conf"));
    QVERIFY(QDir().mkpath(folder));
    qvtest::writeFile(keep, "del usuario");
    const QString path = folder + QLatin1Char('/') + name;
    if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(keep, path));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(native(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        qvtest::writeFile(path, "copia");
        // The file is given to a user and group other than the test's own. Where the process lacks
        // the right to do that, the row is skipped rather than failed.
        if (kind == QLatin1String("foreign") && ::lchown(native(path).constData(), 65534, 65534) != 0)
            QSKIP("no right to give a file to another user here");
    }
    if (aged)
        QVERIFY(age(path));
    fileio::removeLeftovers(folder, {QStringLiteral("brindlewick-qvx.json")});
    // A removed entry leaves the folder empty, and a kept one leaves exactly its own name.
    QCOMPARE(entries(folder), removed ? QStringList() : QStringList{name});
    QCOMPARE(qvtest::readFile(keep), QByteArray("del usuario"));
}

void TestFileIo::temporaryInUseStays()
{
    // This process's own write: its file stays whatever its time says.
    const QString path = m_dir->filePath(QStringLiteral("x.json"));
    // The fresh folder holds nothing else, so the single entry after the write is this
    // AtomicFile's temporary file.
    fileio::AtomicFile file(path);
    QString error;
    QVERIFY2(file.open(&error), qPrintable(error));
    QVERIFY(file.write("uno", 3));
    QStringList names = entries(m_dir->path());
    QCOMPARE(names.size(), 1);
    // The temporary file is backdated as in killedWriteIsCleanedUp, yet the sweep must tell this
    // live write from a dead one and keep it.
    QVERIFY(age(m_dir->filePath(names.constFirst())));
    fileio::removeLeftovers(m_dir->path());
    QCOMPARE(entries(m_dir->path()), names);
    // The commit can only succeed if the sweep left the temporary file in place. Success then puts
    // "uno" at the target.
    QVERIFY2(file.commit(&error), qPrintable(error));
    QCOMPARE(qvtest::readFile(path), QByteArray("uno"));
}

QV_TEST_MAIN(TestFileIo, QCoreApplication)
#include "tst_fileio.moc"
