// The wormhole service on a temporary home folder: its schedule, the lists
// it accepts and announces, counts, cancellation, and the watch on the
// recently modified folders.
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"
#include "tests/common/timers.h"
#include "wormhole/wormhole.h"
#include "wormhole/wormholeservice.h"

#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

using namespace qv;

namespace {

// Tests WormholeService against a fixed tree of three files under a temporary folder, both through
// a live service and through direct calls to its static scan. Live tests start a scan with
// refreshNow and wait for busyChanged, which comes in true/false pairs, so two scans show as four
// signals. Timers are checked by interval in milliseconds with qvtest::activeTimers. Direct scan
// calls fill a shared Result and take a cancel flag that stays false. The index file lives outside
// the scanned home, except in the cache-folder test, and cleanup removes it so each test starts
// with no index.
WormholeSpec formats(const QStringList& extensions)
{
    WormholeSpec spec;
    spec.enabled = true;
    spec.byExtension = true;
    spec.extensions = extensions;
    return spec;
}

// Only the paths, kept in list order, so tests can compare order as well as content.
QStringList pathsOf(const QList<ListedFile>& files)
{
    QStringList out;
    for (const ListedFile& f : files)
        out << f.path;
    return out;
}

}  // namespace

class TestWormholeService : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keepsSpecsAndAcceptsNothingBeforeAScan();
    void scheduleFollowsSpecChanges();
    void announcesOnlyChangedLists();
    void listsAreCutToTheirLimitNewestFirst();
    void specChangedDuringAScan_data();
    void specChangedDuringAScan();
    void fullRefreshAskedDuringAScan_data();
    void fullRefreshAskedDuringAScan();
    void indexOfAnotherRootIsNotUsed();
    void countsAskedOfACancelledScanComeWithTheNext();
    void destructionCancelsTheScan();
    void recentFoldersSkipTheCacheFolder();
    void recentFoldersAreThoseOfTheLastDay();
    void recentFoldersAreTheNewest32();
    void aNewFileInAWatchedFolderReachesTheFence();
    void watchedFolderChanges_data();
    void watchedFolderChanges();

private:
    // The scanned root: a subfolder of the temporary folder, rebuilt by init for every test.
    QString home() const { return m_dir.path() + QStringLiteral("/home"); }
    // Outside home, so the index the scan writes is not itself a file under the scanned tree.
    QString indexFile() const { return m_dir.path() + QStringLiteral("/cache/wormhole.idx"); }
    void manyFolders(int count);
    void setModified(const QString& path, qint64 secondsAgo);
    QTemporaryDir m_dir;
};

// Every test starts from three files: a 4-byte pdf one level down and a jpg and a txt at the top,
// so a pdf spec lists exactly one file.
void TestWormholeService::init()
{
    QDir().mkpath(home() + QStringLiteral("/Documents"));
    qvtest::writeFile(home() + QStringLiteral("/Documents/a.pdf"), "aaaa");
    qvtest::writeFile(home() + QStringLiteral("/b.jpg"), "b");
    qvtest::writeFile(home() + QStringLiteral("/c.txt"), "c");
}

// Removing both home and cache means no index survives from one test to the next, so each first
// scan starts without one.
void TestWormholeService::cleanup()
{
    QDir(home()).removeRecursively();
    QDir(m_dir.path() + QStringLiteral("/cache")).removeRecursively();
}

// Spreads the folders over 50 parents (i % 50). With 3000 that gives 60 each, enough to keep a
// scan running long enough to be cancelled.
void TestWormholeService::manyFolders(int count)
{
    for (int i = 0; i < count; ++i)
        QDir().mkpath(home() + QStringLiteral("/many/%1/%2").arg(i % 50).arg(i));
}

// Sets both access and modification time of the path to secondsAgo before now. Flags 0 make
// utimensat follow symbolic links.
void TestWormholeService::setModified(const QString& path, qint64 secondsAgo)
{
    const time_t when = time_t(QDateTime::currentSecsSinceEpoch() - secondsAgo);
    struct timespec times[2] = {{when, 0}, {when, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Specs are stored and cleared without any scan running: no list, no 600 s timer left, no
// announcement and no index written.
void TestWormholeService::keepsSpecsAndAcceptsNothingBeforeAScan()
{
    WormholeService service(home(), indexFile());
    QSignalSpy results(&service, &WormholeService::resultsChanged);
    service.setSpecs({{QStringLiteral("f1"), formats({QStringLiteral("pdf")})}});
    QCOMPARE(service.specs().size(), 1);
    QVERIFY(service.filesFor(QStringLiteral("f1")).isEmpty());
    service.setSpecs({});
    QVERIFY(service.specs().isEmpty());
    QCOMPARE(qvtest::activeTimers(&service, 600000), 0);
    QCOMPARE(results.size(), 0);
    QVERIFY(!QFile::exists(indexFile()));
}

// A first set of specs arms two timers: 15 s for the first scan and 600 s for the periodic one.
void TestWormholeService::scheduleFollowsSpecChanges()
{
    WormholeService service(home(), indexFile());
    QCOMPARE(service.root(), home());
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    const QHash<QString, WormholeSpec> specs = {{QStringLiteral("f1"), formats({QStringLiteral("pdf")})}};
    service.setSpecs(specs);
    QCOMPARE(qvtest::activeTimers(&service, 15000), 1);  // before the first scan ever
    QCOMPARE(qvtest::activeTimers(&service, 600000), 1);
    // A manual refresh takes the place of the pending first scan, so its 15 s timer is stopped.
    // busyChanged(true) arrives before refreshNow returns.
    service.refreshNow(false);
    QCOMPARE(qvtest::activeTimers(&service, 15000), 0);
    QCOMPARE(busy.size(), 1);
    // Two more requests during the scan fold into one follow-up scan.
    service.refreshNow(false);
    service.refreshNow(false);
    // Four signals: true/false for the running scan, then true/false for the single follow-up
    // scan.
    QTRY_COMPARE_WITH_TIMEOUT(busy.size(), 4, 20000);
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), false);
    QCOMPARE(busy.at(2).at(0).toBool(), true);
    QCOMPARE(busy.at(3).at(0).toBool(), false);
    // A short extra wait shows that no third scan follows.
    QTest::qWait(qvtest::scaled(50));
    QCOMPARE(busy.size(), 4);
    // An equal set restarts nothing; a changed one waits 1500 ms now.
    QHash<QString, WormholeSpec> copy;
    copy.insert(QStringLiteral("f1"), formats({QStringLiteral("pdf")}));
    service.setSpecs(copy);
    // Specs equal to the current ones start no 1500 ms timer. Changing only the limit from the
    // default to 3 does start one.
    QCOMPARE(qvtest::activeTimers(&service, 1500), 0);
    copy[QStringLiteral("f1")].limit = 3;
    service.setSpecs(copy);
    QCOMPARE(qvtest::activeTimers(&service, 1500), 1);
    service.setSpecs({});
    QCOMPARE(qvtest::activeTimers(&service, 1500), 0);
    // Empty specs stop both the pending 1500 ms scan and the 600 s schedule.
    QCOMPARE(qvtest::activeTimers(&service, 600000), 0);
}

// resultsChanged carries the spec id and is emitted once per list whose content changed in that
// scan.
void TestWormholeService::announcesOnlyChangedLists()
{
    WormholeService service(home(), indexFile());
    QSignalSpy results(&service, &WormholeService::resultsChanged);
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    service.setSpecs({{QStringLiteral("pdf"), formats({QStringLiteral("pdf")})},
                      {QStringLiteral("jpg"), formats({QStringLiteral("jpg")})}});
    service.refreshNow(false);
    QTRY_COMPARE_WITH_TIMEOUT(busy.size(), 2, 20000);
    QCOMPARE(results.size(), 2);
    const QList<ListedFile> pdfs = service.filesFor(QStringLiteral("pdf"));
    QCOMPARE(pathsOf(pdfs), QStringList({QStringLiteral("Documents/a.pdf")}));
    // 4 bytes from the "aaaa" written by init. Paths are relative to the root.
    QCOMPARE(pdfs.first().size, 4);
    QVERIFY(pdfs.first().modified.isValid());
    QCOMPARE(pathsOf(service.filesFor(QStringLiteral("jpg"))), QStringList({QStringLiteral("b.jpg")}));
    // The live scan also saves the index, readable by wormhole::load.
    QVERIFY(wormhole::load(indexFile()).valid);

    results.clear();
    qvtest::writeFile(home() + QStringLiteral("/Documents/new.pdf"), "n");
    service.refreshNow(false);
    QTRY_COMPARE_WITH_TIMEOUT(busy.size(), 4, 20000);
    // Only the pdf list grew, so only "pdf" is announced. The jpg list stays unannounced.
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.at(0).at(0).toString(), QStringLiteral("pdf"));
    QCOMPARE(service.filesFor(QStringLiteral("pdf")).size(), 2);

    // Nothing changed: nothing announced.
    results.clear();
    service.refreshNow(false);
    QTRY_COMPARE_WITH_TIMEOUT(busy.size(), 6, 20000);
    QCOMPARE(results.size(), 0);
}

// Twelve md files aged 1000 s down to 890 s (i * 10 apart), so n11 is the newest and n0 the
// oldest.
void TestWormholeService::listsAreCutToTheirLimitNewestFirst()
{
    for (int i = 0; i < 12; ++i) {
        const QString path = home() + QStringLiteral("/Documents/n%1.md").arg(i);
        qvtest::writeFile(path, "x");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-1000 + i * 10), QFileDevice::FileModificationTime));
    }
    WormholeSpec ten = formats({QStringLiteral("md")});
    ten.limit = 10;
    WormholeSpec all = formats({QStringLiteral("md")});
    auto result = std::make_shared<WormholeService::Result>();
    // A direct scan with the final argument true. The check of countsValid below depends on it.
    WormholeService::scan(indexFile(), home(), wormhole::scanOptionsFor({ten, all}), false,
                          std::make_shared<std::atomic<bool>>(false),
                          {{QStringLiteral("ten"), ten}, {QStringLiteral("all"), all}}, result, true);
    QVERIFY(result->valid);
    const QList<ListedFile> cut = result->files.value(QStringLiteral("ten"));
    QCOMPARE(cut.size(), 10);
    QCOMPARE(cut.first().path, QStringLiteral("Documents/n11.md"));
    // Newest first and cut to 10: n11 down to n2, so n1 and n0 are left out.
    QCOMPARE(cut.last().path, QStringLiteral("Documents/n2.md"));
    QCOMPARE(result->files.value(QStringLiteral("all")).size(), 12);
    // Format counts cover the whole tree, not only the specs' extensions: the pdf from init is
    // counted too.
    QVERIFY(result->countsValid);
    QCOMPARE(result->formats.value(QStringLiteral("md")), 12);
    QCOMPARE(result->formats.value(QStringLiteral("pdf")), 1);

    // A file gone since the index saw it is left out: the folder keeps the
    // write time the index holds, so its name is still indexed.
    const wormhole::Index before = wormhole::load(indexFile());
    QVERIFY(before.valid);
    qint64 ms = -1;
    for (const wormhole::Dir& d : before.dirs)
        if (d.name == "Documents")
            ms = d.modified;
    QVERIFY(QFile::remove(home() + QStringLiteral("/Documents/n0.md")));
    // Splits the milliseconds into seconds and nanoseconds: 12345 ms becomes {12, 345000000}. The
    // same time is given for access and modification.
    struct timespec times[2] = {{ms / 1000, (ms % 1000) * 1000000}, {ms / 1000, (ms % 1000) * 1000000}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(home() + QStringLiteral("/Documents")).constData(), times, 0), 0);
    auto again = std::make_shared<WormholeService::Result>();
    // The final argument is false here, so countsValid is expected to be false.
    WormholeService::scan(indexFile(), home(), wormhole::scanOptionsFor({all}), false,
                          std::make_shared<std::atomic<bool>>(false), {{QStringLiteral("all"), all}}, again, false);
    // 11, not 12: n0.md is no longer listed, although the folder's time matches the index.
    QCOMPARE(again->files.value(QStringLiteral("all")).size(), 11);
    QVERIFY(!again->countsValid);
}

// A selection changed while a scan runs: the scan's list was made for the
// old one and is dropped; the scan that follows the change delivers the
// new one. Changed and changed back, the running scan's list holds.
void TestWormholeService::specChangedDuringAScan_data()
{
    QTest::addColumn<QStringList>("meanwhile");  // extensions set during the scan, in turn
    QTest::addColumn<QStringList>("announced");  // the lists announced, in turn
    QTest::newRow("changed") << QStringList{"jpg"} << QStringList{"b.jpg"};
    QTest::newRow("changed and changed back") << QStringList{"jpg", "pdf"} << QStringList{"Documents/a.pdf"};
}

// seen records each announced list as one comma-joined string, in the order the announcements
// come.
void TestWormholeService::specChangedDuringAScan()
{
    QFETCH(QStringList, meanwhile);
    QFETCH(QStringList, announced);
    WormholeService service(home(), indexFile());
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    QStringList seen;
    connect(&service, &WormholeService::resultsChanged, this,
            [&](const QString& id) { seen << pathsOf(service.filesFor(id)).join(QLatin1Char(',')); });
    service.setSpecs({{QStringLiteral("f"), formats({QStringLiteral("pdf")})}});
    service.refreshNow(false);
    // The scan has started before any change below is made.
    QCOMPARE(busy.size(), 1);
    // The scan's end is handled on this thread's loop: whenever the worker
    // ends, the change below comes first.
    for (const QString& extension : std::as_const(meanwhile))
        service.setSpecs({{QStringLiteral("f"), formats({extension})}});
    // The change's own scan follows 1.5 s later.
    QTRY_COMPARE_WITH_TIMEOUT(busy.size(), 4, 60000);
    // "changed": only the jpg scan's list is announced. "changed and changed back": the first
    // scan's pdf list is announced once, and the follow-up scan finds the same list and announces
    // nothing.
    QCOMPARE(seen, announced);
    QCOMPARE(pathsOf(service.filesFor(QStringLiteral("f"))).join(QLatin1Char(',')), announced.constLast());
    // The service reports that list f has been announced.
    QVERIFY(service.announced(QStringLiteral("f")));
}

// A complete rebuild asked for during a scan is not folded into a quick
// one: a file added to a folder whose time stayed as it was is found only
// by the rebuild.
void TestWormholeService::fullRefreshAskedDuringAScan_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("complete") << true << QStringList{"Documents/a.pdf", "Documents/hidden-by-time.pdf"};
    QTest::newRow("quick") << false << QStringList{"Documents/a.pdf"};
}

void TestWormholeService::fullRefreshAskedDuringAScan()
{
    QFETCH(bool, full);
    QFETCH(QStringList, found);
    WormholeService service(home(), indexFile());
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    service.setSpecs({{QStringLiteral("f"), formats({QStringLiteral("pdf")})}});
    service.refreshNow(false);
    // A first complete scan, so the index holds the Documents folder with its current time.
    QTRY_COMPARE_WITH_TIMEOUT(busy.size(), 2, 60000);

    const QByteArray docs = QFile::encodeName(home() + QStringLiteral("/Documents"));
    struct stat before {};
    QCOMPARE(::stat(docs.constData(), &before), 0);
    qvtest::writeFile(home() + QStringLiteral("/Documents/hidden-by-time.pdf"), "h");
    // Puts back the access and modification times taken before the write, so the folder looks
    // unchanged to a scan that trusts its index.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, docs.constData(), times, 0), 0);

    // Starts a quick scan, then asks during it for a second one that is quick or complete as the
    // row says.
    service.refreshNow(false);
    service.refreshNow(full);
    // Six signals are three scans: the first, the quick one and the follow-up.
    QTRY_COMPARE_WITH_TIMEOUT(busy.size(), 6, 60000);
    QStringList listed = pathsOf(service.filesFor(QStringLiteral("f")));
    listed.sort();
    QCOMPARE(listed, found);
}

// An index file written for another folder is not taken for this one's:
// the scan lists this folder and saves the index as this folder's.
void TestWormholeService::indexOfAnotherRootIsNotUsed()
{
    // A second root next to home, holding a pdf that home lacks.
    const QString other = m_dir.path() + QStringLiteral("/other");
    QDir().mkpath(other + QStringLiteral("/Documents"));
    qvtest::writeFile(other + QStringLiteral("/Documents/z.pdf"), "z");
    const WormholeSpec pdf = formats({QStringLiteral("pdf")});
    const wormhole::ScanOptions options = wormhole::scanOptionsFor({pdf});
    auto there = std::make_shared<WormholeService::Result>();
    WormholeService::scan(indexFile(), other, options, false, std::make_shared<std::atomic<bool>>(false),
                          {{QStringLiteral("f"), pdf}}, there, false);
    QCOMPARE(pathsOf(there->files.value(QStringLiteral("f"))), QStringList{"Documents/z.pdf"});
    // The shared index file now records the other root.
    QCOMPARE(wormhole::load(indexFile()).root, other);

    auto here = std::make_shared<WormholeService::Result>();
    // Same index file, different root: the stored index must not supply the other root's folders.
    WormholeService::scan(indexFile(), home(), options, false, std::make_shared<std::atomic<bool>>(false),
                          {{QStringLiteral("f"), pdf}}, here, false);
    QVERIFY(here->valid);
    QCOMPARE(pathsOf(here->files.value(QStringLiteral("f"))), QStringList{"Documents/a.pdf"});
    const wormhole::Index saved = wormhole::load(indexFile());
    QVERIFY(saved.valid);
    QCOMPARE(saved.root, home());
    // The saved index now names home as its root and contains home's Documents.
    QVERIFY(wormhole::contains(saved, QStringLiteral("Documents")));
    QDir(other).removeRecursively();
}

// The counts asked for belong to a scan that gets cancelled. They arrive once, from the next scan.
void TestWormholeService::countsAskedOfACancelledScanComeWithTheNext()
{
    // Enough folders that setSpecs({}) below comes while the scan is still running.
    manyFolders(3000);
    WormholeService service(home(), indexFile());
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    QSignalSpy counts(&service, &WormholeService::countsReady);
    service.setSpecs({{QStringLiteral("f"), formats({QStringLiteral("pdf")})}});
    // Taken by the scan this request starts.
    service.requestCounts();
    service.setSpecs({});  // cancels the scan that took the request
    // The counts still arrive, although the specs are empty by now.
    QTRY_COMPARE_WITH_TIMEOUT(counts.size(), 1, 30000);
    const auto formatsCounted = counts.at(0).at(0).value<QMap<QString, int>>();
    QCOMPARE(formatsCounted.value(QStringLiteral("pdf")), 1);
    // Two scans as true/false pairs, and the list of the removed spec stays empty.
    QCOMPARE(busy.size(), 4);  // the cancelled scan and the one that counted
    QVERIFY(service.filesFor(QStringLiteral("f")).isEmpty());
}

void TestWormholeService::destructionCancelsTheScan()
{
    // A large tree, so the service is destroyed while its scan is still walking folders.
    manyFolders(3000);
    {
        WormholeService service(home(), indexFile());
        service.setSpecs({{QStringLiteral("f"), formats({QStringLiteral("pdf")})}});
        service.refreshNow(false);
    }
    // The scan stopped at a folder and saved nothing.
    QVERIFY(!QFile::exists(indexFile()));
}

// The index sits inside a hidden cache folder under home, and hidden folders are scanned.
void TestWormholeService::recentFoldersSkipTheCacheFolder()
{
    const QString cacheIndex = home() + QStringLiteral("/.cache/app/wormhole.idx");
    QDir().mkpath(home() + QStringLiteral("/.cache/app"));
    QDir().mkpath(home() + QStringLiteral("/Old"));
    // One million seconds after the epoch, far outside the last day.
    struct timespec old[2] = {{1000000, 0}, {1000000, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(home() + QStringLiteral("/Old")).constData(), old, 0), 0);
    WormholeSpec hidden = formats({QStringLiteral("pdf")});
    hidden.includeHidden = true;
    auto result = std::make_shared<WormholeService::Result>();
    WormholeService::scan(cacheIndex, home(), wormhole::scanOptionsFor({hidden}), false,
                          std::make_shared<std::atomic<bool>>(false), {{QStringLiteral("f"), hidden}}, result, false);
    QVERIFY(result->valid);
    // Only Documents: neither the new .cache and .cache/app folders, the old folder nor the root
    // itself is listed. Entries are absolute paths.
    QCOMPARE(result->recentDirs, QList<QString>({home() + QStringLiteral("/Documents")}));
}

// A folder counts as recent for 24 hours after its last change: a minute
// inside that day it is watched, a minute past it not.
void TestWormholeService::recentFoldersAreThoseOfTheLastDay()
{
    QDir().mkpath(home() + QStringLiteral("/Inside"));
    QDir().mkpath(home() + QStringLiteral("/Outside"));
    // Inside changed 86340 s ago and Outside 86460 s ago. Documents, at 3600 s, is the newest.
    setModified(home() + QStringLiteral("/Inside"), 86400 - 60);
    setModified(home() + QStringLiteral("/Outside"), 86400 + 60);
    setModified(home() + QStringLiteral("/Documents"), 3600);
    const WormholeSpec pdf = formats({QStringLiteral("pdf")});
    auto result = std::make_shared<WormholeService::Result>();
    WormholeService::scan(indexFile(), home(), wormhole::scanOptionsFor({pdf}), false,
                          std::make_shared<std::atomic<bool>>(false), {{QStringLiteral("f"), pdf}}, result, false);
    QVERIFY(result->valid);
    // Newest first: Documents (1 h), then Inside (about 24 h).
    QCOMPARE(result->recentDirs,
             QList<QString>({home() + QStringLiteral("/Documents"), home() + QStringLiteral("/Inside")}));
}

// Of 40 folders changed within the day, the 32 newest are watched, newest
// first.
void TestWormholeService::recentFoldersAreTheNewest32()
{
    // Two days old, so Documents drops out and the 40 new folders are the only candidates.
    setModified(home() + QStringLiteral("/Documents"), 2 * 86400);
    QList<QString> newest;
    for (int i = 0; i < 40; ++i) {
        // Zero-padded names r00 to r39. r00 is modified 60 s ago and r39 2400 s ago, so r00 to r31
        // are the newest 32 in that order.
        const QString dir = home() + QStringLiteral("/r%1").arg(i, 2, 10, QLatin1Char('0'));
        QDir().mkpath(dir);
        setModified(dir, 60 * (i + 1));
        if (i < 32)
            newest << dir;
    }
    const WormholeSpec pdf = formats({QStringLiteral("pdf")});
    auto result = std::make_shared<WormholeService::Result>();
    WormholeService::scan(indexFile(), home(), wormhole::scanOptionsFor({pdf}), false,
                          std::make_shared<std::atomic<bool>>(false), {{QStringLiteral("f"), pdf}}, result, false);
    QVERIFY(result->valid);
    QCOMPARE(result->recentDirs, newest);
}

// After a first scan the service watches the recent folders, and Documents is one of them.
void TestWormholeService::aNewFileInAWatchedFolderReachesTheFence()
{
    WormholeService service(home(), indexFile());
    QSignalSpy results(&service, &WormholeService::resultsChanged);
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    service.setSpecs({{QStringLiteral("f"), formats({QStringLiteral("pdf")})}});
    service.refreshNow(false);
    QTRY_COMPARE_WITH_TIMEOUT(busy.size(), 2, 20000);
    // Clears the first scan's announcements so that only the one caused by the new file is
    // counted.
    results.clear();

    // A file no wormhole shows starts nothing; a new pdf does, within
    // 1 s of collecting, 5 s of quiet and 20 s after the last scan.
    qvtest::writeFile(home() + QStringLiteral("/Documents/ignored.txt"), "i");
    QTest::qWait(qvtest::scaled(1500));
    QCOMPARE(qvtest::activeTimers(&service, 5000), 0);
    qvtest::writeFile(home() + QStringLiteral("/Documents/fresh.pdf"), "f");
    // The 5000 ms quiet timer appears within 3 s of writing the pdf.
    QTRY_COMPARE_WITH_TIMEOUT(qvtest::activeTimers(&service, 5000), 1, 3000);
    // The long timeout covers the 20 s that must pass after the last scan.
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 40000);
    QVERIFY(pathsOf(service.filesFor(QStringLiteral("f"))).contains(QStringLiteral("Documents/fresh.pdf")));
}

// Which changes in a watched folder count: a new sub-folder does unless its
// name is excluded, rewriting a file already there does not, and a watched
// folder that goes away lists as empty.
void TestWormholeService::watchedFolderChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("counts");
    QTest::newRow("new sub-folder") << "mkdir Nueva" << true;
    QTest::newRow("new sub-folder of an excluded name") << "mkdir node_modules" << false;
    QTest::newRow("file rewritten in place") << "rewrite a.pdf" << false;
    QTest::newRow("watched folder removed") << "remove" << true;
}

// The row's change string is a verb and, for mkdir and rewrite, a name taken as its second
// space-separated word.
void TestWormholeService::watchedFolderChanges()
{
    QFETCH(QString, change);
    QFETCH(bool, counts);
    WormholeService service(home(), indexFile());
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    WormholeSpec spec = formats({QStringLiteral("pdf")});
    spec.excludes = {QStringLiteral("node_modules")};
    service.setSpecs({{QStringLiteral("f"), spec}});
    service.refreshNow(false);
    QTRY_COMPARE_WITH_TIMEOUT(busy.size(), 2, 20000);

    const QString docs = home() + QStringLiteral("/Documents");
    const QString arg = change.section(QLatin1Char(' '), 1);
    // "mkdir" makes a sub-folder, "rewrite" writes a longer content over the existing file, and
    // anything else removes Documents with everything in it.
    if (change.startsWith(QLatin1String("mkdir")))
        QVERIFY(QDir(docs).mkdir(arg));
    else if (change.startsWith(QLatin1String("rewrite")))
        qvtest::writeFile(docs + QLatin1Char('/') + arg, "longer now");
    else
        QVERIFY(QDir(docs).removeRecursively());
    // Reports are collected for 1 s; a relevant change then waits for quiet.
    if (counts) {
        // A relevant change arms the 5000 ms quiet timer within 3 s.
        QTRY_COMPARE_WITH_TIMEOUT(qvtest::activeTimers(&service, 5000), 1, 3000);
    } else {
        QTest::qWait(qvtest::scaled(1500));
        QCOMPARE(qvtest::activeTimers(&service, 5000), 0);
    }
}

// Runs the tests under QCoreApplication, with no GUI.
QV_TEST_MAIN(TestWormholeService, QCoreApplication)

#include "tst_wormholeservice.moc"
