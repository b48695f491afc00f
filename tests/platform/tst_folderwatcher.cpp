// Watching folders by any name: a folder whose own name, or whose parent's,
// is not UTF-8 is watched like any other, under the caller's path.
#include "platform/filenames.h"
#include "platform/folderwatcher.h"
#include "tests/common/rawnames.h"
#include "tests/common/testmain.h"

#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

using namespace qv::platform;

// Each test makes real folders with raw byte names using mkdir, then gives FolderWatcher the
// decoded text of those bytes. The watcher has to turn that text back into the same bytes to reach
// the folder, and report it under the caller's string.
class TestFolderWatcher : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void changesInsideAndTheFolderGoing_data();
    void changesInsideAndTheFolderGoing();
    void onlyFolders();

private:
    // Root for every test's folders. It is made once for the test object, so cleanup empties it
    // between rows instead of a new directory being made.
    QTemporaryDir m_dir;
};

void TestFolderWatcher::cleanup()
{
    // Empties by raw bytes, since names like "caf\xe9" need not survive a trip through a QString
    // path. Without this, the next row's mkdir would fail on a leftover folder.
    qvtest::emptyRawFolder(QFile::encodeName(m_dir.path()));
}

void TestFolderWatcher::changesInsideAndTheFolderGoing_data()
{
    QTest::addColumn<QByteArray>("folder");  // below the test's folder
    QTest::newRow("a plain name") << QByteArray("plain");
    QTest::newRow("a name that is not UTF-8") << QByteArray("caf\xe9");
    QTest::newRow("inside such a folder") << QByteArray("d\xff/sub");
    QTest::newRow("the bytes of an escape code point") << QByteArray("x\xee\xbf\xbf");
}

void TestFolderWatcher::changesInsideAndTheFolderGoing()
{
    QFETCH(QByteArray, folder);
    const QByteArray root = QFile::encodeName(m_dir.path());
    const QByteArray bytes = root + '/' + folder;
    QByteArray made = root;
    // Each level is made in turn, so "d\xff/sub" creates "d\xff" before "sub". mkdir does not
    // create parents.
    for (const QByteArray& part : folder.split('/')) {
        made += '/' + part;
        QVERIFY(::mkdir(made.constData(), 0700) == 0);
    }
    // The watcher must report exactly this string, not a fresh decoding of the bytes it watches.
    const QString path = decodeFileName(bytes);

    FolderWatcher watcher;
    QSignalSpy changed(&watcher, &FolderWatcher::directoryChanged);
    QVERIFY(watcher.addPath(path));
    QCOMPARE(watcher.directories(), QStringList{path});

    // The new file's name is not UTF-8 either, so the event is not tied to names Qt can hold.
    QVERIFY(qvtest::writeRawFile(bytes + "/n\xf1.txt", "x"));
    QVERIFY(changed.wait(5000));
    QCOMPARE(changed.constFirst().constFirst().toString(), path);
    QCOMPARE(watcher.directories(), QStringList{path});

    // Deleted: reported under its path, and no longer watched.
    changed.clear();
    QVERIFY(::unlink((bytes + "/n\xf1.txt").constData()) == 0);
    QVERIFY(::rmdir(bytes.constData()) == 0);
    // The watcher notices the removal on its own, so the test polls until it has dropped the path.
    QTRY_VERIFY_WITH_TIMEOUT(watcher.directories().isEmpty(), 5000);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.constLast().constFirst().toString(), path);

    // Made anew, it is watched again.
    QVERIFY(::mkdir(bytes.constData(), 0700) == 0);
    QVERIFY(watcher.addPath(path));
    changed.clear();
    QVERIFY(qvtest::writeRawFile(bytes + "/otro", "y"));
    QVERIFY(changed.wait(5000));
    QCOMPARE(changed.constFirst().constFirst().toString(), path);
    QVERIFY(watcher.removePath(path));
    QVERIFY(watcher.directories().isEmpty());
}

void TestFolderWatcher::onlyFolders()
{
    const QByteArray root = QFile::encodeName(m_dir.path());
    QVERIFY(qvtest::writeRawFile(root + "/f\xe9", "x"));
    FolderWatcher watcher;
    // A plain file is refused although it exists. A missing path is refused both when added and
    // when removed.
    QVERIFY(!watcher.addPath(decodeFileName(root + "/f\xe9")));
    QVERIFY(!watcher.addPath(decodeFileName(root + "/none\xe9")));
    QVERIFY(!watcher.removePath(decodeFileName(root + "/none\xe9")));
    QVERIFY(watcher.directories().isEmpty());
}

QV_TEST_MAIN(TestFolderWatcher, QCoreApplication)
#include "tst_folderwatcher.moc"
