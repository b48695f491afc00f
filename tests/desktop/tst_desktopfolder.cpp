#include "desktop/desktopfolder.h"
#include "platform/base/dirwalk.h"
#include "platform/filenames.h"
#include "platform/knownfolders.h"
#include "platform/testing/statefiles.h"
#include "tests/common/fifoprobe.h"
#include "tests/common/rawnames.h"
#include "tests/common/sourcewait.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <mutex>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace qv;

namespace {

// Every report of a source, in the order it came.
struct Recorder {
    QList<std::pair<QString, QList<QString>>> events;
    explicit Recorder(DesktopFolder* source)
    {
        QObject::connect(source, &DesktopFolder::itemsRemoved, [this](const QList<QString>& n) { events.append({"removed", n}); });
        QObject::connect(source, &DesktopFolder::itemsAdded, [this](const QList<QString>& n) { events.append({"added", n}); });
        QObject::connect(source, &DesktopFolder::itemsChanged, [this](const QList<QString>& n) { events.append({"changed", n}); });
    }
};

using Events = QList<std::pair<QString, QList<QString>>>;

// A folder source reads its folder in the background: waits for the end of
// its first listing.
bool listed(const DesktopFolder& source)
{
    return QTest::qWaitFor([&source] { return source.isListed(); }, qvtest::scaled(5000));
}

void write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

}  // namespace

class TestDesktopFolder : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstListing();
    void firstListingComesInBatches();
    void changesWhileListingAreNotLost();
    void debouncedRescanReportsInOrder();
    void unchangedEntriesKeepTheirDescription();
    void publicDesktopShadowedByUserFile();
    void recycleBinSwitchAndFirstPlace();
    void recycleBinStateIsPolled();
    void folderThatVanishesAndReturns();
    void folderMadeLaterIsListed();
    void folderMadeInStepsIsListed();
    void folderMadeDuringItsListing();
    void folderReplacedIsWatchedAgain();
    void pathThatIsNoFolderSettles_data();
    void pathThatIsNoFolderSettles();
    void listSource();
    void renameListed();
    void folderSourceIgnoresListOperations();
    void specialFilesAreListedNotRead();
    void nameThatIsNotUtf8IsListed();
    void folderWhoseNameIsNotUtf8IsWatched();
    void listingThatIsNotWholeReportsNothing_data();
    void listingThatIsNotWholeReportsNothing();
    void failedListingIsTriedAgain();
    void failingListingBacksOff();
    void listsOnItsOwnThreads();
    void rescanReadsOffTheGuiThread();
    void quitLeavesABlockedListing();

private:
    QString m_desktop;
    QString m_public;
    QString m_trash;
};

void TestDesktopFolder::init()
{
    m_desktop = DesktopFolder::defaultDir();
    QCOMPARE(m_desktop, qEnvironmentVariable("HOME") + QStringLiteral("/Desktop"));
    m_public = QDir::cleanPath(qEnvironmentVariable("HOME") + QStringLiteral("/../public/Desktop"));
    m_trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
    QVERIFY(QDir().mkpath(m_desktop));
}

void TestDesktopFolder::cleanup()
{
    qvtest::emptyRawFolder(QFile::encodeName(m_desktop));
    platform::testing::setWalkHook({});
    QDir(m_desktop).removeRecursively();
    QDir(m_public).removeRecursively();
    QDir(m_trash).removeRecursively();
    platform::setKnownFolderPath(platform::KnownFolder::PublicDesktop, QString());
    platform::testing::setHideRecycleBinIconSetting(std::nullopt);
}

void TestDesktopFolder::firstListing()
{
    write(m_desktop + "/b.txt", "b");
    write(m_desktop + "/a.txt", "a");
    write(m_desktop + "/.hidden", "h");
    QVERIFY(QDir().mkpath(m_desktop + "/dir"));
    QVERIFY(QFile::link(m_desktop + "/nowhere", m_desktop + "/broken"));

    DesktopFolder source(m_desktop, true);
    QVERIFY(listed(source));
    QCOMPARE(source.items().keys(),
             QList<QString>({kRecycleBinName, "a.txt", "b.txt", "broken", "dir"}));
    QCOMPARE(source.pathOf(kRecycleBinName), kRecycleBinPath);
    QCOMPARE(source.pathOf("a.txt"), m_desktop + "/a.txt");
    QCOMPARE(source.pathOf("unknown"), m_desktop + "/unknown");
    QVERIFY(source.item("dir")->isDir);
    QVERIFY(!source.item(".hidden"));
    QVERIFY(source.exists());
    QCOMPARE(source.kind(), DesktopFolder::Folder);

    // Any other folder is a plain source: no Recycle Bin item.
    DesktopFolder other(m_desktop + "/dir", true);
    QVERIFY(listed(other));
    QVERIFY(other.items().isEmpty());
}

// A big folder: the items come in small batches, the first long before
// the end, each an itemsAdded; the end is listed(), with every item and nothing
// removed. Names without a type get theirs from the content afterwards.
void TestDesktopFolder::firstListingComesInBatches()
{
    const QString folder = m_desktop + "/big";
    QVERIFY(QDir().mkpath(folder));
    QSet<QString> names;
    for (int i = 0; i < 3000; ++i) {
        const QString name = QStringLiteral("f%1.txt").arg(i, 4, 10, QLatin1Char('0'));
        write(folder + QLatin1Char('/') + name, "x");
        names.insert(name);
    }
    write(folder + "/informe", "%PDF-1.4\n");
    names.insert("informe");

    DesktopFolder source(folder, false);
    QVERIFY(!source.isListed());  // nothing waited for the folder
    Recorder rec(&source);
    QSignalSpy done(&source, &DesktopFolder::listed);
    qsizetype reportsBefore = -1;
    QSet<QString> itemsAtEnd;
    QObject::connect(&source, &DesktopFolder::listed, [&] {
        reportsBefore = rec.events.size();
        itemsAtEnd = QSet<QString>(source.items().keyBegin(), source.items().keyEnd());
    });
    QVERIFY(done.wait(qvtest::scaled(5000)));
    QCOMPARE(done.size(), 1);
    QVERIFY(reportsBefore > 1);
    QSet<QString> added;
    for (qsizetype i = 0; i < reportsBefore; ++i) {
        QCOMPARE(rec.events.at(i).first, QStringLiteral("added"));
        // Small batches however big the folder: the GUI thread takes each
        // in a short slice.
        QVERIFY2(rec.events.at(i).second.size() <= 1024,
                 qPrintable(QStringLiteral("a batch of %1").arg(rec.events.at(i).second.size())));
        for (const QString& key : rec.events.at(i).second)
            added.insert(key);
    }
    QVERIFY(rec.events.first().second.size() < names.size());
    QCOMPARE(added, names);
    QCOMPARE(itemsAtEnd, names);

    QTRY_COMPARE(source.item("informe")->mimeName, QStringLiteral("application/pdf"));
    QCOMPARE(rec.events.mid(reportsBefore), Events({{"changed", {"informe"}}}));
    QCOMPARE(done.size(), 1);
}

// Files made, renamed and removed while the first listing reads the
// folder: once all is quiet the items are the folder's, whatever the
// listing had already read.
void TestDesktopFolder::changesWhileListingAreNotLost()
{
    const QString folder = m_desktop + "/busy";
    QVERIFY(QDir().mkpath(folder));
    for (int i = 0; i < 5000; ++i)
        write(folder + QStringLiteral("/f%1.txt").arg(i, 4, 10, QLatin1Char('0')), "x");
    DesktopFolder source(folder, false);
    write(folder + "/nuevo.txt", "n");
    QVERIFY(QFile::rename(folder + "/f4999.txt", folder + "/renombrado.txt"));
    QVERIFY(QFile::remove(folder + "/f0000.txt"));
    QVERIFY(listed(source));
    QTRY_VERIFY(source.item("nuevo.txt") && source.item("renombrado.txt") && !source.item("f4999.txt")
                && !source.item("f0000.txt"));
    QCOMPARE(source.items().size(), 5000);
}

void TestDesktopFolder::specialFilesAreListedNotRead()
{
    // FIFOs named like a launcher, a picture and a document: listing them
    // must not open them (a reader would wait for a writer for ever).
    qvtest::FifoProbe probe;
    for (const char* name : {"x.desktop", "x.jpg", "x.pdf"})
        QVERIFY(probe.make(m_desktop + QLatin1Char('/') + QLatin1String(name)));
    write(m_desktop + "/a.txt", "a");

    DesktopFolder source(m_desktop, true);
    QVERIFY(listed(source));
    QCOMPARE(source.items().keys(),
             QList<QString>({kRecycleBinName, "a.txt", "x.desktop", "x.jpg", "x.pdf"}));
    QVERIFY(qvtest::rescanNow(source));
    QTest::qWait(qvtest::scaled(100));
    QCOMPARE(probe.opened(), QStringList());
}

// "An entry of the folder is always taken": also one whose name's bytes
// are not UTF-8, under a name that gives those bytes back.
void TestDesktopFolder::nameThatIsNotUtf8IsListed()
{
    const QByteArray desktop = QFile::encodeName(m_desktop);
    QVERIFY(qvtest::writeRawFile(desktop + '/' + qvtest::kRawName, "raw"));
    QVERIFY(qvtest::writeRawFile(desktop + "/bien.txt", "ok"));
    const QString shown = qvtest::rawShown();

    DesktopFolder source(m_desktop, true);
    QVERIFY(listed(source));
    QCOMPARE(source.items().keys(), QList<QString>({kRecycleBinName, "bien.txt", shown}));
    const ItemInfo* item = source.item(shown);
    QCOMPARE(item->path, m_desktop + '/' + shown);
    QCOMPARE(item->size, qint64(3));
    QCOMPARE(item->mimeName, QStringLiteral("text/plain"));
    QVERIFY(item->modified.isValid());
    // Shown as file managers show such bytes, whatever glyph a font has for
    // the code points that keep them.
    QVERIFY2(item->displayName.startsWith(QStringLiteral("malo") + QChar::ReplacementCharacter
                                          + QChar::ReplacementCharacter),
             qPrintable(item->displayName));

    // A relisting keeps it, and sees it go.
    Recorder rec(&source);
    QVERIFY(qvtest::rescanNow(source));
    QVERIFY(rec.events.isEmpty());
    QVERIFY(::unlink((desktop + '/' + qvtest::kRawName).constData()) == 0);
    QVERIFY(qvtest::rescanNow(source));
    QCOMPARE(rec.events, Events({{"removed", {shown}}}));
}

// A portal into a folder whose own name is not UTF-8 is watched like any
// other: what arrives there is listed unasked, also after the folder went
// away and came back.
void TestDesktopFolder::folderWhoseNameIsNotUtf8IsWatched()
{
    const QByteArray folder = QFile::encodeName(m_desktop) + "/caf\xe9";
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    QVERIFY(qvtest::writeRawFile(folder + "/uno.txt", "1"));
    DesktopFolder source(platform::decodeFileName(folder), false);
    QVERIFY(listed(source));
    QCOMPARE(source.items().keys(), QList<QString>({"uno.txt"}));
    QVERIFY(source.exists());
    Recorder rec(&source);

    QVERIFY(qvtest::writeRawFile(folder + "/dos\xff.txt", "2"));
    const QString dos = qvtest::rawShown("dos\xff.txt");
    QTRY_COMPARE_WITH_TIMEOUT(rec.events, Events({{"added", {dos}}}), 5000);
    QCOMPARE(source.item(dos)->size, qint64(1));

    rec.events.clear();
    const QByteArray away = QFile::encodeName(m_desktop) + "/lejos";
    QVERIFY(::rename(folder.constData(), away.constData()) == 0);
    QTRY_COMPARE_WITH_TIMEOUT(rec.events, Events({{"removed", {dos, "uno.txt"}}}), 5000);
    rec.events.clear();
    QVERIFY(::rename(away.constData(), folder.constData()) == 0);
    QTRY_COMPARE_WITH_TIMEOUT(rec.events, Events({{"added", {dos, "uno.txt"}}}), 5000);
    rec.events.clear();
    QVERIFY(qvtest::writeRawFile(folder + "/tres.txt", "3"));
    QTRY_COMPARE_WITH_TIMEOUT(rec.events, Events({{"added", {"tres.txt"}}}), 5000);
}

void TestDesktopFolder::debouncedRescanReportsInOrder()
{
    write(m_desktop + "/a.txt", "a");
    write(m_desktop + "/c.txt", "c");
    DesktopFolder source(m_desktop, true);
    QVERIFY(listed(source));
    Recorder rec(&source);

    // One burst: a rename, a new file and new content in place.
    QVERIFY(QFile::rename(m_desktop + "/a.txt", m_desktop + "/b.txt"));
    write(m_desktop + "/new.txt", "n");
    write(m_desktop + "/c.txt", "longer content");
    QTRY_VERIFY(!rec.events.isEmpty());
    QTest::qWait(qvtest::scaled(400));  // the listing reports everything at once
    QCOMPARE(rec.events, Events({{"removed", {"a.txt"}},
                                 {"added", {"b.txt", "new.txt"}},
                                 {"changed", {"c.txt"}}}));
    QCOMPARE(source.item("c.txt")->size, qint64(14));

    // A new file alone: only itemsAdded.
    rec.events.clear();
    write(m_desktop + "/d.txt", "d");
    QTRY_VERIFY(!rec.events.isEmpty());
    QTest::qWait(qvtest::scaled(400));
    QCOMPARE(rec.events, Events({{"added", {"d.txt"}}}));
}

void TestDesktopFolder::unchangedEntriesKeepTheirDescription()
{
    // Same time and size: the description is kept, even though the
    // content now has another type.
    const QString path = m_desktop + "/x.dat";
    write(path, "%PDF-1.4");
    DesktopFolder source(m_desktop, true);
    QVERIFY(listed(source));
    // The name gives no type: the content's comes after the listing.
    QTRY_COMPARE(source.item("x.dat")->mimeName, QStringLiteral("application/pdf"));
    const QDateTime when = QFileInfo(path).lastModified();
    write(path, "plain te");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    f.close();
    Recorder rec(&source);
    QVERIFY(qvtest::rescanNow(source));
    QVERIFY(rec.events.isEmpty());
    QCOMPARE(source.item("x.dat")->mimeName, QStringLiteral("application/pdf"));
}

void TestDesktopFolder::publicDesktopShadowedByUserFile()
{
    write(m_public + "/common.txt", "public");
    write(m_public + "/shared.lnk", "link");
    write(m_desktop + "/common.txt", "mine, longer");
    QVERIFY(platform::setKnownFolderPath(platform::KnownFolder::PublicDesktop, m_public));

    DesktopFolder source(m_desktop, true);
    QVERIFY(listed(source));
    QCOMPARE(source.items().keys(), QList<QString>({kRecycleBinName, "common.txt", "shared.lnk"}));
    QCOMPARE(source.pathOf("common.txt"), m_desktop + "/common.txt");
    QCOMPARE(source.pathOf("shared.lnk"), m_public + "/shared.lnk");
    QCOMPARE(source.item("shared.lnk")->displayName, QStringLiteral("shared"));
    // Its name gives no type: its content's comes after the listing, as a
    // change of its own, which must come before the one looked for.
    QTRY_COMPARE(source.item("shared.lnk")->mimeName, QStringLiteral("text/plain"));

    // The user's file goes: the public one shows through, as a change.
    Recorder rec(&source);
    QVERIFY(QFile::remove(m_desktop + "/common.txt"));
    QTRY_VERIFY(!rec.events.isEmpty());
    QCOMPARE(rec.events, Events({{"changed", {"common.txt"}}}));
    QCOMPARE(source.pathOf("common.txt"), m_public + "/common.txt");

    // A copy with the same time and size takes the user's path: delete and
    // rename must act on the user's file, not the all-users one.
    rec.events.clear();
    QVERIFY(QFile::copy(m_public + "/common.txt", m_desktop + "/common.txt"));
    QFile copy(m_desktop + "/common.txt");
    QVERIFY(copy.open(QIODevice::ReadWrite));
    QVERIFY(copy.setFileTime(QFileInfo(m_public + "/common.txt").lastModified(),
                             QFileDevice::FileModificationTime));
    copy.close();
    QVERIFY(qvtest::rescanNow(source));
    QCOMPARE(rec.events, Events({{"changed", {"common.txt"}}}));
    QCOMPARE(source.pathOf("common.txt"), m_desktop + "/common.txt");
}

void TestDesktopFolder::recycleBinSwitchAndFirstPlace()
{
    DesktopFolder source(m_desktop, true);
    QVERIFY(listed(source));
    QVERIFY(source.item(kRecycleBinName));
    Recorder rec(&source);

    platform::testing::setHideRecycleBinIconSetting(1);
    QTest::qWait(qvtest::scaled(300));
    QVERIFY(rec.events.isEmpty());  // the switch alone lists nothing
    QVERIFY(qvtest::rescanNow(source));
    QCOMPARE(rec.events, Events({{"removed", {kRecycleBinName}}}));

    rec.events.clear();
    platform::testing::setHideRecycleBinIconSetting(0);
    write(m_desktop + "/0.txt", "sorts before the key");
    QVERIFY(qvtest::rescanNow(source));
    QCOMPARE(rec.events.size(), 1);
    QCOMPARE(rec.events[0].first, QStringLiteral("added"));
    QCOMPARE(rec.events[0].second, QList<QString>({kRecycleBinName, "0.txt"}));
}

void TestDesktopFolder::recycleBinStateIsPolled()
{
    DesktopFolder source(m_desktop, true);
    QVERIFY(listed(source));
    QCOMPARE(source.item(kRecycleBinName)->stateName, QStringLiteral("empty"));
    Recorder rec(&source);
    write(m_trash + "/thrown.txt", "x");
    QTRY_VERIFY_WITH_TIMEOUT(!rec.events.isEmpty(), 5000);
    QCOMPARE(rec.events, Events({{"changed", {kRecycleBinName}}}));
    QCOMPARE(source.item(kRecycleBinName)->stateName, QStringLiteral("full"));

    rec.events.clear();
    QVERIFY(QDir(m_trash).removeRecursively());
    QTRY_VERIFY_WITH_TIMEOUT(!rec.events.isEmpty(), 5000);
    QCOMPARE(rec.events, Events({{"changed", {kRecycleBinName}}}));
    QCOMPARE(source.item(kRecycleBinName)->stateName, QStringLiteral("empty"));
}

void TestDesktopFolder::folderThatVanishesAndReturns()
{
    const QString folder = m_desktop + "/portal";
    write(folder + "/one.txt", "1");
    DesktopFolder source(folder, false);
    QVERIFY(listed(source));
    QCOMPARE(source.items().keys(), QList<QString>({"one.txt"}));
    QVERIFY(!source.item(kRecycleBinName));
    Recorder rec(&source);

    QVERIFY(QDir(folder).removeRecursively());
    QTRY_VERIFY(!rec.events.isEmpty());
    QCOMPARE(rec.events, Events({{"removed", {"one.txt"}}}));
    QVERIFY(!source.exists());

    // Back again: a direct listing finds it and watches it again.
    rec.events.clear();
    write(folder + "/two.txt", "2");
    QVERIFY(qvtest::rescanNow(source));
    QCOMPARE(rec.events, Events({{"added", {"two.txt"}}}));
    rec.events.clear();
    write(folder + "/three.txt", "3");
    QTRY_COMPARE(rec.events, Events({{"added", {"three.txt"}}}));
}

// A folder that does not exist yet (two levels missing) is listed by
// itself once it is made; so is one that vanished and comes back.
void TestDesktopFolder::folderMadeLaterIsListed()
{
    const QString folder = m_desktop + "/later/inner";
    DesktopFolder source(folder, false);
    QVERIFY(listed(source));
    QVERIFY(source.items().isEmpty());
    Recorder rec(&source);
    write(folder + "/one.txt", "1");
    QTRY_COMPARE(rec.events, Events({{"added", {"one.txt"}}}));

    rec.events.clear();
    QVERIFY(QDir(m_desktop + "/later").removeRecursively());
    QTRY_COMPARE(rec.events, Events({{"removed", {"one.txt"}}}));
    rec.events.clear();
    write(folder + "/two.txt", "2");
    QTRY_COMPARE(rec.events, Events({{"added", {"two.txt"}}}));
}

// Made one level at a time, each step seen on its own before the next:
// the watch goes down with the steps and the folder is still listed.
void TestDesktopFolder::folderMadeInStepsIsListed()
{
    const QString top = m_desktop + "/pasos";
    const QString folder = top + "/uno/dos";
    DesktopFolder source(folder, false);
    QVERIFY(listed(source));
    Recorder rec(&source);
    for (const QString& step : {top, top + "/uno", folder}) {
        QVERIFY(QDir().mkdir(step));
        // Past the debounce, so each step is checked alone.
        QTest::qWait(400);
    }
    write(folder + "/uno.txt", "1");
    QTRY_COMPARE(rec.events, Events({{"added", {"uno.txt"}}}));
}

// The folder is made while its listing runs, and a file put in it after it
// was read but before any watch was on it: the file is still listed.
void TestDesktopFolder::folderMadeDuringItsListing()
{
    const QString folder = m_desktop + "/nuevo";
    DesktopFolder source(folder, false);
    QVERIFY(listed(source));
    Recorder rec(&source);
    const std::string path = platform::nativePath(folder);
    const std::string file = platform::nativePath(folder + "/nota.txt");
    std::atomic<bool> made{false};
    platform::testing::setWalkHook([&](const char* walked, int at, const platform::FolderWalk*) {
        if (path != walked)
            return 0;
        if (at == 0 && !made.exchange(true))
            ::mkdir(path.c_str(), 0700);
        else if (at == -1 && made)
            std::fclose(std::fopen(file.c_str(), "w"));
        return 0;
    });
    source.rescan();
    QTRY_VERIFY(made.load());
    QTRY_VERIFY(source.isSettled());
    platform::testing::setWalkHook({});
    QTRY_COMPARE(rec.events, Events({{"added", {"nota.txt"}}}));
}

// The folder moved away and a new one made under its name: the new one is
// listed (the old items removed), and watched from then on.
void TestDesktopFolder::folderReplacedIsWatchedAgain()
{
    write(m_desktop + "/viejo.txt", "v");
    DesktopFolder source(m_desktop, true);
    QVERIFY(listed(source));
    QVERIFY(source.item("viejo.txt"));
    QVERIFY(QFile::rename(m_desktop, m_desktop + "-aparte"));
    QVERIFY(QDir().mkpath(m_desktop));
    write(m_desktop + "/tercero.txt", "t");
    QTRY_VERIFY(source.item("tercero.txt") && !source.item("viejo.txt"));
    write(m_desktop + "/cuarto.txt", "c");
    QTRY_VERIFY(source.item("cuarto.txt"));
    QVERIFY(QDir(m_desktop + "-aparte").removeRecursively());
}

void TestDesktopFolder::pathThatIsNoFolderSettles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("regular file") << "file";
    QTest::newRow("link to a file") << "link";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("device") << "device";
}

// A portal on a path that names a file, a FIFO or a device lists nothing,
// once, and is not listed again until the name becomes a folder: then what
// is in it comes.
void TestDesktopFolder::pathThatIsNoFolderSettles()
{
    QFETCH(QString, kind);
    const QString path = m_desktop + "/nota";
    const QByteArray native = QFile::encodeName(path);
    qvtest::FifoProbe probe;
    if (kind == "file") {
        write(path, "texto");
    } else if (kind == "link") {
        write(m_desktop + "/destino.txt", "texto");
        QVERIFY(QFile::link("destino.txt", path));
    } else if (kind == "fifo") {
        QVERIFY(probe.make(path));
    } else if (::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
        QSKIP(qPrintable("no device node can be made here: " + qt_error_string(errno)));
    }
    std::atomic<int> walks{0};
    const std::string walked = platform::nativePath(path);
    platform::testing::setWalkHook([&](const char* at, int step, const platform::FolderWalk*) {
        if (walked == at && step == 0)
            ++walks;
        return 0;
    });

    DesktopFolder source(path, false);
    QVERIFY(listed(source));
    QTRY_VERIFY_WITH_TIMEOUT(source.isSettled(), qvtest::scaled(5000));
    QVERIFY(source.items().isEmpty());
    QVERIFY(!source.exists());
    const int once = walks.load();
    QCOMPARE(once, 1);
    Recorder rec(&source);

    // Changes beside it, and to the file itself, list nothing again.
    write(m_desktop + "/vecino.txt", "v");
    if (kind == "file")
        write(path, "otro texto");
    QTest::qWait(qvtest::scaled(500));
    QCOMPARE(walks.load(), once);
    QVERIFY(source.isSettled());
    QCOMPARE(probe.opened(), QStringList());

    // Made a folder under that name: listed, and watched from then on.
    QVERIFY(::unlink(native.constData()) == 0);
    QVERIFY(QDir().mkdir(path));
    write(path + "/uno.txt", "1");
    QTRY_COMPARE(rec.events, Events({{"added", {"uno.txt"}}}));
    rec.events.clear();
    write(path + "/dos.txt", "2");
    QTRY_COMPARE(rec.events, Events({{"added", {"dos.txt"}}}));
    platform::testing::setWalkHook({});
}

void TestDesktopFolder::listSource()
{
    const QString folder = m_desktop + "/home";
    write(folder + "/Music/a.mp3", "aaaa");
    write(folder + "/b.pdf", "bb");
    DesktopFolder source(folder, DesktopFolder::List);
    QVERIFY(source.items().isEmpty());
    Recorder rec(&source);

    const QDateTime t = QDateTime::fromSecsSinceEpoch(1700000000);
    const QList<ListedFile> files = {{"b.pdf", t, 2}, {"Music/a.mp3", t, 4}};
    source.setList(files);
    QCOMPARE(rec.events, Events({{"added", {"b.pdf", "Music/a.mp3"}}}));
    QCOMPARE(source.pathOf("Music/a.mp3"), folder + "/Music/a.mp3");
    QCOMPARE(source.pathOf("not/listed"), folder + "/not/listed");

    rec.events.clear();
    source.setList(files);
    QVERIFY(rec.events.isEmpty());
    source.setList({{"b.pdf", t, 3}, {"Music/a.mp3", t, 4}});
    QCOMPARE(rec.events, Events({{"changed", {"b.pdf"}}}));

    // Against the disk: b.pdf gone, a.mp3 with its real time and size.
    rec.events.clear();
    QVERIFY(QFile::remove(folder + "/b.pdf"));
    source.rescanList();
    QCOMPARE(rec.events, Events({{"removed", {"b.pdf"}}, {"changed", {"Music/a.mp3"}}}));
    QCOMPARE(source.item("Music/a.mp3")->modified, QFileInfo(folder + "/Music/a.mp3").lastModified());

    rec.events.clear();
    source.setList({});
    QCOMPARE(rec.events, Events({{"removed", {"Music/a.mp3"}}}));
}

void TestDesktopFolder::renameListed()
{
    const QString folder = m_desktop + "/home";
    write(folder + "/new.txt", "n");
    DesktopFolder source(folder, DesktopFolder::List);
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1700000000);
    source.setList({{"old.txt", t, 1}, {"other.txt", t, 1}});
    Recorder rec(&source);

    source.renameListed("old.txt", "old.txt");
    source.renameListed("unknown.txt", "new.txt");
    QVERIFY(rec.events.isEmpty());
    source.renameListed("old.txt", "new.txt");
    QCOMPARE(rec.events, Events({{"removed", {"old.txt"}}, {"added", {"new.txt"}}}));
    QCOMPARE(source.item("new.txt")->size, qint64(1));

    rec.events.clear();
    source.renameListed("other.txt", "missing.txt");
    QCOMPARE(rec.events, Events({{"removed", {"other.txt"}}}));
}

void TestDesktopFolder::folderSourceIgnoresListOperations()
{
    write(m_desktop + "/a.txt", "a");
    DesktopFolder source(m_desktop + "/", false);
    QVERIFY(listed(source));
    QCOMPARE(source.path(), m_desktop);
    Recorder rec(&source);
    source.setList({{"zzz", QDateTime::currentDateTime(), 1}});
    source.renameListed("a.txt", "b.txt");
    QVERIFY(rec.events.isEmpty());
    QCOMPARE(source.items().keys(), QList<QString>({"a.txt"}));
    // A folder source on the Desktop folder without the desktop role has
    // no Recycle Bin item and paths under its folder.
    QCOMPARE(source.pathOf("a.txt"), m_desktop + "/a.txt");
}

void TestDesktopFolder::listingThatIsNotWholeReportsNothing_data()
{
    QTest::addColumn<int>("step");   // of the folder's walk: 0 the open, n the n-th readdir, -1 its end
    QTest::addColumn<int>("error");  // made to fail with it
    QTest::addColumn<bool>("away");  // moved away first, back at the end of the walk that missed it
    QTest::newRow("read error part-way") << 2 << EIO << false;
    QTest::newRow("read error at once") << 1 << EIO << false;
    QTest::newRow("out of file descriptors") << 0 << EMFILE << false;
    QTest::newRow("network mount lost") << 0 << EIO << false;
    QTest::newRow("gone and back while read") << -1 << 0 << true;
}

// A listing cut short, one that could not open the folder, and one that
// read the folder's absence while it came back, are thrown away and run
// again: nothing is reported gone (or new) that is there as it was.
void TestDesktopFolder::listingThatIsNotWholeReportsNothing()
{
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(bool, away);
    const QString folder = m_desktop + "/portal";
    for (const char* name : {"uno.txt", "dos.txt", "tres.txt", "cuatro.txt"})
        write(folder + QLatin1Char('/') + QLatin1String(name), "x");
    DesktopFolder source(folder, false);
    QVERIFY(listed(source));
    QCOMPARE(source.items().size(), 4);
    Recorder rec(&source);

    const std::string path = platform::nativePath(folder);
    const std::string moved = platform::nativePath(m_desktop + "/fuera");
    std::atomic<int> hits{0};
    platform::testing::setWalkHook([&](const char* walked, int at, const platform::FolderWalk* walk) {
        if (path != walked || at != step || hits > 0)
            return 0;
        if (!away) {
            ++hits;
            return error;
        }
        if (walk && walk->end == platform::WalkEnd::Missing) {
            std::rename(moved.c_str(), path.c_str());
            ++hits;
        }
        return 0;
    });
    if (away)
        QVERIFY(QDir().rename(folder, m_desktop + "/fuera"));
    source.rescan();
    QTRY_COMPARE_WITH_TIMEOUT(hits.load(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(source.isSettled(), 5000);
    QCOMPARE(rec.events, Events());
    QCOMPARE(source.items().size(), 4);
}

// A listing that fails is tried again on its own: a file whose arrival
// started it shows without any further change in the folder.
void TestDesktopFolder::failedListingIsTriedAgain()
{
    const QString folder = m_desktop + "/portal";
    write(folder + "/uno.txt", "1");
    DesktopFolder source(folder, false);
    QVERIFY(listed(source));
    QTRY_VERIFY(source.isSettled());
    Recorder rec(&source);

    const std::string path = platform::nativePath(folder);
    std::atomic<int> walks{0};
    platform::testing::setWalkHook([&](const char* walked, int step, const platform::FolderWalk*) {
        if (path != walked || step != 0)
            return 0;
        return ++walks == 1 ? EIO : 0;
    });
    // Moved in whole: one change in the folder, which the failing walk reads.
    write(m_desktop + "/nuevo.txt", "n");
    QVERIFY(QFile::rename(m_desktop + "/nuevo.txt", folder + "/nuevo.txt"));
    QTRY_COMPARE_WITH_TIMEOUT(rec.events, Events({{"added", {"nuevo.txt"}}}), 5000);
    QVERIFY(walks.load() >= 2);
    QTRY_VERIFY(source.isSettled());
}

// A folder that cannot be read is tried again less and less often: at
// once, then after a quarter, a half and a whole second, so no more than
// four times in its first two seconds, not four times a second for ever.
void TestDesktopFolder::failingListingBacksOff()
{
    const QString folder = m_desktop + "/portal";
    write(folder + "/uno.txt", "1");
    DesktopFolder source(folder, false);
    QVERIFY(listed(source));
    QTRY_VERIFY(source.isSettled());

    using Clock = std::chrono::steady_clock;
    const std::string path = platform::nativePath(folder);
    std::mutex lock;
    QList<Clock::time_point> walks;
    platform::testing::setWalkHook([&](const char* walked, int step, const platform::FolderWalk*) {
        if (path != walked || step != 0)
            return 0;
        const std::lock_guard<std::mutex> guard(lock);
        walks.append(Clock::now());
        return EIO;
    });
    const auto count = [&] {
        const std::lock_guard<std::mutex> guard(lock);
        return walks.size();
    };
    source.rescan();
    QTRY_VERIFY(count() >= 2);  // tried again
    // A busy machine only makes the tries later: two seconds after the
    // first, no more than four.
    const Clock::time_point first = [&] {
        const std::lock_guard<std::mutex> guard(lock);
        return walks.constFirst();
    }();
    while (Clock::now() < first + std::chrono::milliseconds(2100))
        QTest::qWait(50);
    platform::testing::setWalkHook({});
    const qsizetype early = std::count_if(walks.cbegin(), walks.cend(), [&](const Clock::time_point& t) {
        return t - first <= std::chrono::milliseconds(2000);
    });
    QVERIFY2(early <= 4, qPrintable(QString::number(early)));
}

// Listings do not wait behind long tasks on Qt's global pool (copies,
// searches, icon work): the item sources have threads of their own.
void TestDesktopFolder::listsOnItsOwnThreads()
{
    write(m_desktop + "/a.txt", "a");
    QThreadPool* pool = QThreadPool::globalInstance();
    QSemaphore release;
    QSemaphore running;
    const int busy = pool->maxThreadCount();
    for (int i = 0; i < busy; ++i) {
        pool->start([&] {
            running.release();
            release.acquire();
        });
    }
    QVERIFY(running.tryAcquire(busy, 5000));
    DesktopFolder source(m_desktop, true);
    const bool done = listed(source);
    release.release(busy);
    pool->waitForDone();
    QVERIFY(done);
    QVERIFY(source.item("a.txt"));
}

// rescan() reads nothing on the calling thread, content included: it
// returns at once, and the folder is read on a listing thread.
void TestDesktopFolder::rescanReadsOffTheGuiThread()
{
    write(m_desktop + "/informe", "%PDF-1.4\n");
    write(m_desktop + "/a.txt", "a");
    DesktopFolder source(m_desktop, true);
    QVERIFY(listed(source));
    // The first listing's type from content comes after it: on a busy
    // machine it would be the first event recorded below.
    QTRY_COMPARE(source.item("informe")->mimeName, QStringLiteral("application/pdf"));
    Recorder rec(&source);
    const std::string path = platform::nativePath(m_desktop);
    std::mutex mutex;
    QList<QThread*> readers;
    platform::testing::setWalkHook([&](const char* walked, int at, const platform::FolderWalk*) {
        if (path == walked && at == 0) {
            const std::lock_guard<std::mutex> lock(mutex);
            readers << QThread::currentThread();
        }
        return 0;
    });
    write(m_desktop + "/b.txt", "b");
    write(m_desktop + "/sin tipo", "%PDF-1.4\n");
    source.rescan();
    QVERIFY(!source.isSettled());
    QVERIFY(!source.item("b.txt"));
    QTRY_VERIFY(source.isSettled() && source.item("b.txt"));
    QCOMPARE(source.item("sin tipo")->mimeName, QStringLiteral("application/pdf"));
    platform::testing::setWalkHook({});
    QVERIFY(!readers.isEmpty());
    for (QThread* reader : std::as_const(readers))
        QVERIFY(reader != QThread::currentThread());
    QCOMPARE(rec.events.first(), (std::pair<QString, QList<QString>>("added", {"b.txt", "sin tipo"})));
}

// A folder that no longer answers (a hard-mounted network folder gone):
// the quit ends the program, and with it its single-instance lock, a few
// seconds later, without the listing blocked in it.
void TestDesktopFolder::quitLeavesABlockedListing()
{
    const QString folder = m_desktop + "/red";
    QVERIFY(QDir().mkpath(folder));
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--quit-while-listing"), folder});
    QVERIFY(child.waitForStarted());
    const bool ended = child.waitForFinished(qvtest::scaled(60000));
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(ended, "the program did not end while a listing was blocked");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.readAllStandardOutput(), QByteArray("blocked\nended\n"));
    QCOMPARE(child.exitCode(), 0);
}

namespace {

// The child of quitLeavesABlockedListing: a source on `argv[2]` whose
// listing blocks in the folder's open for ever; the source goes, as the
// controller's do at quit, and then the application.
int quitWhileListing(int argc, char* argv[])
{
    const std::string walked = argv[2];
    static QSemaphore never;  // outlives main: the blocked thread waits on it
    static std::atomic<bool> blocked{false};
    int code = 0;
    {
        QApplication app(argc, argv);
        platform::testing::setWalkHook([walked](const char* at, int step, const platform::FolderWalk*) {
            if (walked == at && step == 0) {
                blocked = true;
                never.acquire();
            }
            return 0;
        });
        {
            DesktopFolder source(QFile::decodeName(argv[2]), false);
            while (!blocked)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            std::printf("blocked\n");
            std::fflush(stdout);
        }
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        code = QApplication::exec();
    }
    std::printf("ended\n");
    std::fflush(stdout);
    return code;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 2 && qstrcmp(argv[1], "--quit-while-listing") == 0)
        return quitWhileListing(argc, argv);
    qvtest::TestHome home;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestDesktopFolder tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_desktopfolder.moc"
