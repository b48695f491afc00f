/*
 * Exercises Store, which keeps a JSON document of fences and settings in one file, through Qt Test
 * slots that each get a fresh temporary folder from init and lose it in cleanup. The tests follow
 * load, or read then adopt, which classify the file and set a damaged or oversize one aside under
 * a timestamped name. They then follow saveNow and scheduleSave, which write, debounce and refuse
 * to overwrite what could not be read, and the destructor's flush of a pending save. A full disk
 * is simulated by a child process under a file size limit that runs the work named "save". The
 * last slot checks where paths puts config, data and cache files.
 */
#include "core/paths.h"
#include "core/store.h"
#include "tests/common/childprocess.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>

using namespace qv;

namespace {

// Includes folders, hidden and system entries because a folder or special file moved aside keeps
// its type, and it would otherwise be missed by the count.
QStringList asideFiles(const QString& dir)
{
    return QDir(dir).entryList({QStringLiteral("*.danado-*")},
                               QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System);
}

// One fence "f1" with entries numbered 0 to entries-1. The count sets the file size: 4000 entries
// give over 300 KB and 40000 give several MB.
Document withFence(int entries)
{
    Document d;
    Fence f;
    f.id = QStringLiteral("f1");
    f.title = QStringLiteral("Trabajo");
    for (int i = 0; i < entries; ++i)
        f.entries << FenceEntry{FenceEntry::File, QStringLiteral("informe-%1.pdf").arg(i)};
    d.fences << f;
    return d;
}

// In a child on a full disk: loads the store at args[0], renames its first
// fence and saves it.
const qvtest::ChildWorkName kSaveChanged("save", [](const QStringList& args) {
    // The parent passes the path of a store it has already saved with one fence, so first() has
    // something to rename.
    Store store(args.value(0));
    store.load(nullptr);
    store.doc().fences.first().title = QStringLiteral("Cambiado");
    QString error;
    const bool ok = store.saveNow(&error);
    // Hands ok and the error text back to the parent, which checks that the save failed and why.
    return qvtest::fullDiskResult(ok, error);
});

}  // namespace

class TestStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartHasNoFile();
    void savesAndReadsBack();
    void debouncedSaveWritesOnceAfterLastChange();
    void saveNowCancelsPendingSave();
    void destructorWritesPendingChange();
    void damagedFilesAreSetAside_data();
    void damagedFilesAreSetAside();
    void readingActsOnNoFile_data();
    void readingActsOnNoFile();
    void setAsideNameIsUnique();
    void unreadableFileIsNeverOverwritten();
    void fileThatCannotBeMovedIsKept();
    void saveFailureLeavesTargetAndReports();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void specialFilesAreNotRead_data();
    void specialFilesAreNotRead();
    void largeConfigurationLoadsWhole();
    void fileOverTheLimitIsSetAside();
    void documentOverTheLimitIsNotSaved();
    void paths();

private:
    // Created fresh by init for every slot and deleted by cleanup, which removes the folder and
    // whatever the slot left in it.
    QTemporaryDir* m_dir = nullptr;
    QString m_path;
};

void TestStore::init()
{
    m_dir = new QTemporaryDir;
    // The conf subfolder does not exist yet: some tests create it, and savesAndReadsBack relies on
    // the store creating it when it saves.
    m_path = m_dir->filePath(QStringLiteral("conf/brindlewick-qvx.json"));
}

void TestStore::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
}

void TestStore::firstStartHasNoFile()
{
    Store store(m_path);
    QString error;
    // A missing file is not an error: load succeeds, keeps the default document and creates
    // nothing on disk.
    QVERIFY(store.load(&error));
    QVERIFY(error.isEmpty());
    QCOMPARE(store.doc(), Document());
    QVERIFY(!QFile::exists(m_path));
}

void TestStore::savesAndReadsBack()
{
    Document saved;
    {
        Store store(m_path);
        QVERIFY(store.load(nullptr));
        Fence f;
        f.id = QStringLiteral("f1");
        f.title = QStringLiteral("Trabajo");
        f.entries << FenceEntry{FenceEntry::File, QStringLiteral("informe.pdf")};
        store.doc().fences << f;
        store.doc().settings.iconSize = 64;
        QString error;
        QVERIFY2(store.saveNow(&error), qPrintable(error));
        // Copied before the store goes out of scope so the expected text can be built once the
        // file is closed.
        saved = store.doc();
    }
    // The file is Qt's indented text of the document's JSON object, as
    // every earlier version wrote it.
    const QByteArray text = qvtest::readFile(m_path);
    QCOMPARE(text, QJsonDocument(saved.toJson()).toJson(QJsonDocument::Indented));
    Store again(m_path);
    QVERIFY(again.load(nullptr));
    QCOMPARE(again.doc().fences.size(), 1);
    QCOMPARE(again.doc().settings.iconSize, 64);
}

void TestStore::debouncedSaveWritesOnceAfterLastChange()
{
    Store store(m_path);
    // Must stay at zero: debouncing may delay a save but never fail it.
    QSignalSpy failed(&store, &Store::saveFailed);
    // Changes 100 ms apart, each within the 400 ms delay of the one before
    // (a coarse timer may come 5 % early). A machine that stalls past the
    // delay between two changes ends the burst itself: it is made again.
    bool whole = false;
    // Up to five bursts. Each removes the file first, so a write from an interrupted burst is not
    // taken for an early write in this one.
    for (int attempt = 0; attempt < 5 && !whole; ++attempt) {
        QFile::remove(m_path);
        whole = true;
        for (int i = 0; i < 10 && whole; ++i) {
            QElapsedTimer sinceChange;
            sinceChange.start();
            // Values 20 to 29, so the single write at the end must hold 29.
            store.doc().settings.iconSize = 20 + i;
            store.scheduleSave();
            QTest::qWait(100);
            if (QFile::exists(m_path)) {
                // A file may appear only if at least 380 ms (400 ms less 5 %) passed since the
                // latest change. Anything sooner means the change did not restart the timer.
                QVERIFY2(sinceChange.elapsed() >= 380, "written before the burst ended");
                whole = false;
            }
        }
    }
    QVERIFY2(whole, "the machine never left the burst whole");
    // The last change is still waiting, because 100 ms is shorter than the delay.
    QVERIFY(store.savePending());
    // QTRY_VERIFY polls until the delayed save lands or its timeout passes.
    QTRY_VERIFY(QFile::exists(m_path));
    QVERIFY(!store.savePending());
    Store reader(m_path);
    QVERIFY(reader.load(nullptr));
    QCOMPARE(reader.doc().settings.iconSize, 29);
    QCOMPARE(failed.count(), 0);
}

void TestStore::saveNowCancelsPendingSave()
{
    Store store(m_path);
    store.scheduleSave();
    QVERIFY(store.saveNow(nullptr));
    QVERIFY(!store.savePending());
    QFile::remove(m_path);
    // A scaled 600 ms exceeds the 400 ms delay, so a timer still armed would have rewritten the
    // file by now.
    QTest::qWait(qvtest::scaled(600));
    QVERIFY(!QFile::exists(m_path));  // the timer did not fire afterwards
}

void TestStore::destructorWritesPendingChange()
{
    {
        // Editing doc() does not mark the store as changed: without scheduleSave, destruction
        // writes nothing.
        Store clean(m_path);
        clean.doc().settings.iconSize = 99;
    }
    QVERIFY(!QFile::exists(m_path));
    {
        Store dirty(m_path);
        dirty.doc().settings.iconSize = 99;
        dirty.scheduleSave();
    }
    // Indented JSON puts a space after the colon, which this substring relies on.
    QVERIFY(qvtest::readFile(m_path).contains("\"iconSize\": 99"));
}

void TestStore::damagedFilesAreSetAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reasonStart");
    QTest::newRow("lone brace") << QByteArray("{") << QString();
    QTest::newRow("array") << QByteArray("[]") << QString();
    // A version above the supported 1 counts as damage. The message must start with "version 7 >
    // 1" and the arrow.
    QTest::newRow("newer version") << QByteArray(R"({"version": 7, "fences": [{"id": "a"}]})")
                                   << QStringLiteral("version 7 > 1 \u2192 ");
}

void TestStore::damagedFilesAreSetAside()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reasonStart);
    QDir().mkpath(QFileInfo(m_path).path());
    qvtest::writeFile(m_path, content);

    Store store(m_path);
    // Proves that a failed load resets the document rather than keeping what was there.
    store.doc().settings.iconSize = 77;  // replaced by defaults
    QString error;
    QVERIFY(!store.load(&error));
    QCOMPARE(store.doc(), Document());
    QVERIFY(!QFile::exists(m_path));
    const QStringList aside = asideFiles(QFileInfo(m_path).path());
    QCOMPARE(aside.size(), 1);
    const QString asidePath = QFileInfo(m_path).path() + QLatin1Char('/') + aside.first();
    QCOMPARE(qvtest::readFile(asidePath), content);
    // The aside name is the file name, ".danado-" and the local date and time as yyyyMMdd-HHmmss.
    QVERIFY(QRegularExpression(QStringLiteral("\\.danado-\\d{8}-\\d{6}$")).match(aside.first()).hasMatch());
    // The error ends with the arrow and the full aside path, so the moved file can be found from
    // the message.
    QVERIFY2(error.endsWith(QStringLiteral(" \u2192 ") + asidePath), qPrintable(error));
    if (!reasonStart.isEmpty())
        QVERIFY2(error.startsWith(reasonStart), qPrintable(error));

    // The next save writes a fresh file at the store's path.
    QVERIFY(store.saveNow(nullptr));
    // The fresh file loads, and the set-aside copy is still byte for byte what it was.
    QVERIFY(Store(m_path).load(nullptr));
    QCOMPARE(qvtest::readFile(asidePath), content);
}

void TestStore::readingActsOnNoFile_data()
{
    // Any non-empty content is written as the file.
    QTest::addColumn<QByteArray>("content");  // empty: a folder at the path
    QTest::addColumn<int>("kind");
    QTest::newRow("good") << QByteArray(R"({"version": 1, "fences": [{"id": "a", "title": "Uno"}]})")
                          << int(Store::Reading::Read);
    QTest::newRow("lone brace") << QByteArray("{") << int(Store::Reading::Damaged);
    QTest::newRow("newer version") << QByteArray(R"({"version": 7})") << int(Store::Reading::Damaged);
    QTest::newRow("folder") << QByteArray() << int(Store::Reading::Unreadable);
}

void TestStore::readingActsOnNoFile()
{
    // The program reads its file on another thread while the GUI starts:
    // only the store that adopts the reading may move the file aside.
    QFETCH(QByteArray, content);
    QFETCH(int, kind);
    const QString dir = QFileInfo(m_path).path();
    QDir().mkpath(dir);
    if (content.isEmpty())
        QVERIFY(QDir().mkpath(m_path));
    else
        qvtest::writeFile(m_path, content);

    // read only classifies the file and holds the result. It moves nothing and leaves the file as
    // found.
    Store::Reading reading = Store::read(m_path);
    QCOMPARE(int(reading.kind), kind);
    QVERIFY(asideFiles(dir).isEmpty());
    if (!content.isEmpty())
        QCOMPARE(qvtest::readFile(m_path), content);

    // Adopted, it does what load does.
    Store adopted(m_path);
    QString adoptError;
    // adopt then acts on the held result as load would: it moves a damaged file aside and marks an
    // unreadable one to be kept.
    const bool adoptedOk = adopted.adopt(std::move(reading), &adoptError);
    QCOMPARE(adoptedOk, kind == Store::Reading::Read);
    QCOMPARE(asideFiles(dir).size(), kind == Store::Reading::Damaged ? 1 : 0);
    // Only an Unreadable reading sets this. Such a store sets the file aside on its first save
    // instead of at load.
    QCOMPARE(adopted.keepsUnreadFile(), kind == Store::Reading::Unreadable);
    if (kind == Store::Reading::Read) {
        QCOMPARE(adopted.doc().fences.size(), 1);
        QCOMPARE(adopted.doc().fences.first().title, QStringLiteral("Uno"));
    }
}

void TestStore::setAsideNameIsUnique()
{
    QDir().mkpath(QFileInfo(m_path).path());
    const QDateTime now = QDateTime::currentDateTime();
    // Names for this second and the next are taken already.
    for (int s = 0; s < 2; ++s) {
        // Takes the timestamped names for now and now+1 s, so a load in either second finds its
        // name in use. The test expects the chosen name to end in "-2".
        qvtest::writeFile(m_path + QStringLiteral(".danado-")
                      + now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss")),
                  "older");
    }
    qvtest::writeFile(m_path, "not json");
    Store store(m_path);
    QString error;
    QVERIFY(!store.load(&error));
    QVERIFY2(error.endsWith(QStringLiteral("-2")), qPrintable(error));
    // Two planted files plus the new one: neither older file was overwritten.
    QCOMPARE(asideFiles(QFileInfo(m_path).path()).size(), 3);
}

void TestStore::unreadableFileIsNeverOverwritten()
{
    // A folder where the file should be cannot be opened for reading.
    QDir().mkpath(m_path + QStringLiteral("/keep"));
    Store store(m_path);
    QString error;
    QVERIFY(!store.load(&error));
    QVERIFY(!error.isEmpty());
    // No arrow, because nothing was moved.
    QVERIFY(!error.contains(QStringLiteral("\u2192")));
    QVERIFY(asideFiles(QFileInfo(m_path).path()).isEmpty());  // load leaves it alone

    // Saving first sets it aside, whole, then writes.
    QVERIFY(store.saveNow(&error));
    const QStringList aside = asideFiles(QFileInfo(m_path).path());
    QCOMPARE(aside.size(), 1);
    // The folder moved as a whole, with its keep subfolder inside.
    QVERIFY(QDir(QFileInfo(m_path).path() + QLatin1Char('/') + aside.first()).exists(QStringLiteral("keep")));
    QVERIFY(QFileInfo(m_path).isFile());
}

void TestStore::fileThatCannotBeMovedIsKept()
{
    // A damaged file on a file system that refuses the rename.
    const QString path = QStringLiteral("/proc/version");
    // Snapshot used at the end to prove neither loading nor the refused saves changed the file.
    const QByteArray before = qvtest::readFile(path);
    Store store(path);
    QString error;
    QVERIFY(!store.load(&error));
    QVERIFY2(!error.contains(QStringLiteral("\u2192")), qPrintable(error));
    // The move failed, so the message gives the reason instead of an arrow and path.
    QVERIFY(error.contains(QStringLiteral("no se pudo apartar")));
    QCOMPARE(store.doc(), Document());

    QSignalSpy failed(&store, &Store::saveFailed);
    // A file that could neither be parsed nor moved aside is not overwritten; saveNow returns
    // false with that reason.
    QVERIFY(!store.saveNow(&error));
    QVERIFY2(error.contains(QStringLiteral("no se sobrescribe")), qPrintable(error));
    store.scheduleSave();
    // A scheduled save reports the same refusal through saveFailed, with the message as the
    // signal's first argument.
    QVERIFY(failed.wait(qvtest::scaled(2000)));
    QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("no se sobrescribe")));
    QCOMPARE(qvtest::readFile(path), before);
}

void TestStore::saveFailureLeavesTargetAndReports()
{
    // The folder of the file is a file: nothing can be written there.
    qvtest::writeFile(m_dir->filePath(QStringLiteral("conf")), "I am a file");
    // saveNow cannot create conf/ because a file holds that name.
    Store store(m_path);
    QString error;
    QVERIFY(!store.saveNow(&error));
    QVERIFY(!error.isEmpty());
    // The blocking file is left as it was.
    QCOMPARE(qvtest::readFile(m_dir->filePath(QStringLiteral("conf"))), QByteArray("I am a file"));
}

void TestStore::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("limit");
    // A few KB: small enough to sit in a write buffer.
    QTest::newRow("a few KB") << 10 << 512;
    // Written in several pieces: the disk fills after the first.
    QTest::newRow("a few MB") << 40000 << 300 * 1024;
}

void TestStore::fullDiskKeepsTheOldFile()
{
    QFETCH(int, entries);
    QFETCH(int, limit);
    Store first(m_path);
    first.doc() = withFence(entries);
    QVERIFY(first.saveNow(nullptr));
    const QByteArray before = qvtest::readFile(m_path);
    // The old file must be bigger than the child's limit (over 1024 bytes against 512, for
    // example), so rewriting it must exceed the limit.
    QVERIFY(before.size() > 1024 && before.size() > limit);

    // Runs kSaveChanged on m_path in a child whose file size limit is limit bytes.
    const qvtest::ChildResult child = qvtest::withFileSizeLimit(limit, "save", {m_path});
    QVERIFY(child.exited);
    QVERIFY2(!child.ok, "a save that could not be written reported success");
    QVERIFY2(child.error.contains(QDir::toNativeSeparators(m_path)), qPrintable(child.error));
    // The message carries the system text for EFBIG, the error a write past the size limit gets.
    QVERIFY2(child.error.contains(qt_error_string(EFBIG)), qPrintable(child.error));
    QCOMPARE(qvtest::readFile(m_path), before);
    // No temporary file is left beside it.
    QCOMPARE(QDir(QFileInfo(m_path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(m_path).fileName()});
}

void TestStore::specialFilesAreNotRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << QStringLiteral("fifo");
    QTest::newRow("link to /dev/zero") << QStringLiteral("zero");
}

void TestStore::specialFilesAreNotRead()
{
    // Reading either would block or grow without end.
    QFETCH(QString, kind);
    QDir().mkpath(QFileInfo(m_path).path());
    // mkfifo takes the path in the local 8-bit encoding.
    const QByteArray native = QFile::encodeName(m_path);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_path));

    Store store(m_path);
    QString error;
    // load fails without hanging on the pipe or reading /dev/zero without end. The error names the
    // path with native separators.
    QVERIFY(!store.load(&error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(m_path)), qPrintable(error));
    QCOMPARE(store.doc(), Document());
    QVERIFY(asideFiles(QFileInfo(m_path).path()).isEmpty());

    // The save moves it aside untouched and writes a file of its own.
    QVERIFY2(store.saveNow(&error), qPrintable(error));
    QCOMPARE(asideFiles(QFileInfo(m_path).path()).size(), 1);
    // The link is replaced by a regular file rather than written through.
    QVERIFY(QFileInfo(m_path).isFile() && !QFileInfo(m_path).isSymLink());
    QVERIFY(Store(m_path).load(nullptr));
}

void TestStore::largeConfigurationLoadsWhole()
{
    // Hundreds of KB: far from the limit, and loaded back whole.
    Store writer(m_path);
    writer.doc() = withFence(4000);
    QVERIFY(writer.saveNow(nullptr));
    // Over 300 KB, the same size the full-disk row limits the child to, yet still under
    // kMaxFileSize.
    QVERIFY(QFileInfo(m_path).size() > 300 * 1024);

    Store reader(m_path);
    QString error;
    QVERIFY2(reader.load(&error), qPrintable(error));
    QCOMPARE(reader.doc(), writer.doc());
    QVERIFY(asideFiles(QFileInfo(m_path).path()).isEmpty());
}

void TestStore::fileOverTheLimitIsSetAside()
{
    // A sparse file one byte over the limit: large on paper, no disk used.
    QDir().mkpath(QFileInfo(m_path).path());
    {
        QFile big(m_path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Resizing the new empty file extends it without writing data.
        QVERIFY(big.resize(Store::kMaxFileSize + 1));
    }
    Store store(m_path);
    QString error;
    QVERIFY(!store.load(&error));
    // An oversize file counts as damaged: it is moved aside, and the arrow precedes its new path.
    QVERIFY2(error.startsWith(QStringLiteral("el archivo es demasiado grande \u2192 ")), qPrintable(error));
    QCOMPARE(asideFiles(QFileInfo(m_path).path()).size(), 1);
    QVERIFY(!QFileInfo::exists(m_path));
}

void TestStore::documentOverTheLimitIsNotSaved()
{
    Store store(m_path);
    store.doc() = withFence(3);
    QVERIFY(store.saveNow(nullptr));
    const QByteArray before = qvtest::readFile(m_path);

    // Control characters take six bytes each in the file: past the limit.
    store.doc().fences.first().title = QString(int(Store::kMaxFileSize / 6) + 1000, QChar(0x01));
    // fitsLoadLimit checks whether the document would stay loadable once written. saveNow must
    // refuse with exactly its message.
    QString expected;
    QVERIFY(!Store::fitsLoadLimit(store.doc(), &expected));
    QString error;
    QVERIFY(!store.saveNow(&error));
    QCOMPARE(error, expected);
    // The refused save left the old file and no temporary beside it.
    QCOMPARE(qvtest::readFile(m_path), before);
    QCOMPARE(QDir(QFileInfo(m_path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(m_path).fileName()});
}

void TestStore::paths()
{
    const QString state = paths::configFile(QStringLiteral("state.ini"));
    QCOMPARE(state, paths::configDir() + QStringLiteral("/state.ini"));
    QVERIFY(state.endsWith(QStringLiteral("/brindlewick/brindlewick-qvx/state.ini")));
    // Building these paths does not create the config folder.
    QVERIFY(!QFileInfo::exists(paths::configDir()));
    QCOMPARE(Store::defaultPath(), paths::configDir() + QStringLiteral("/brindlewick-qvx.json"));
    QCOMPARE(paths::dataFile(QStringLiteral("snapshots")), paths::dataDir() + QStringLiteral("/snapshots"));
    QCOMPARE(paths::cacheFile(QStringLiteral("wormhole.idx")), paths::cacheDir() + QStringLiteral("/wormhole.idx"));
    // configDir lies under whatever XDG_CONFIG_HOME holds in this process's environment.
    QVERIFY(paths::configDir().startsWith(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))));
}

// A QCoreApplication is enough: the tests use timers, signals and files but no widgets.
QV_TEST_MAIN(TestStore, QCoreApplication)
#include "tst_store.moc"
