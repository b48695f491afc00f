// The home-folder index: its walk (what is listed again, what is left out,
// links and devices) and its file (round trip, damaged files refused).
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"
#include "wormhole/wormholeindex.h"
#include "wormhole/wormholeservice.h"

#include <QDataStream>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;
using namespace qv::wormhole;

namespace {

// Sets a folder's write time an hour back, so that any change gives it a
// new one whatever the clock's resolution.
void age(const QString& path)
{
    // Entry 0 is the access time and entry 1 the write time; both are set to now minus 3600
    // seconds. AT_SYMLINK_NOFOLLOW makes a link's own times change rather than its target's.
    struct timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    times[1] = times[0];
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// Ages every folder under root, hidden ones included, and then root itself. A later write into any
// of them then gives a write time different from the stored one.
void ageTree(const QString& root)
{
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        age(it.next());
    age(root);
}

// Dir::files holds names joined by NUL bytes. Empty pieces are dropped and the rest sorted, so
// "b.pdf\0c.odt" becomes b.pdf, c.odt.
QStringList filesOf(const Dir& d)
{
    QStringList names;
    for (const QByteArray& n : d.files.split('\0'))
        if (!n.isEmpty())
            names << QString::fromUtf8(n);
    names.sort();
    return names;
}

// Every folder path of the index, and every file path.
QStringList foldersOf(const Index& index)
{
    QStringList out;
    // Starts at 1 because entry 0 is the root, whose path is empty.
    for (int i = 1; i < index.dirs.size(); ++i)
        out << pathOf(index, i);
    out.sort();
    return out;
}

QStringList allFiles(const Index& index)
{
    QStringList out;
    for (int i = 0; i < index.dirs.size(); ++i) {
        const QString dir = pathOf(index, i);
        for (const QString& f : filesOf(index.dirs.at(i)))
            out << (dir.isEmpty() ? f : dir + QLatin1Char('/') + f);
    }
    out.sort();
    return out;
}

// One index entry as written in the stream: parent index, name, write time, other-device flag
// byte, and file names joined by NUL bytes.
struct RawEntry {
    qint32 parent;
    QByteArray name;
    qint64 modified;
    quint8 other;
    QByteArray files;
};

// Writes root, a 40-byte signature of 'a' and a count, then the entries. The count is passed apart
// from the list, so a test can write a count that disagrees with it.
QByteArray payloadOf(qint32 count, const QList<RawEntry>& entries, const QByteArray& root = "/r")
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << root << QByteArray(40, 'a') << count;
    for (const RawEntry& e : entries)
        out << e.parent << e.name << e.modified << e.other << e.files;
    return payload;
}

// Eight header bytes (a 32-bit magic number and the version, big-endian) come before the qCompress
// output. That output begins with its own 4-byte big-endian uncompressed size, so bytes 8 to 11 of
// the file are that size.
QByteArray fileOf(const QByteArray& payload, quint32 version = 2)
{
    QByteArray bytes;
    QDataStream head(&bytes, QIODevice::WriteOnly);
    head << quint32(0x51565857) << version;
    return bytes + qCompress(payload, 6);
}

// A three-entry index: the root holds a.txt, Docs is under the root, and Work is under Docs. Their
// paths are "", "Docs" and "Docs/Work".
const QList<RawEntry> kGood = {
    {-1, QByteArray(), 1000, 0, "a.txt"},
    {0, "Docs", 2000, 0, QByteArray("b.pdf\0c.odt", 11)},
    {1, "Work", 3000, 0, QByteArray()},
};

}  // namespace

// Tests the index walk (refresh), the file format (save, load) and the path helpers on a temporary
// home tree.
class TestWormholeIndex : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void roundTripGivesTheSameIndexAndBytes();
    void fieldsLargerThanTheReadBuffer();
    void damagedFilesLoadEmptyAndAreRebuilt_data();
    void damagedFilesLoadEmptyAndAreRebuilt();
    void unchangedFoldersAreNotListedAgain();
    void changesArePickedUp();
    void hiddenEntriesAndExcludesByOption();
    void linksAreNeverFollowedButALinkedRootIs();
    void namesThatAreNotUtf8AreLeftOut();
    void otherDevicesByOption();
    void cancelLeavesTheIndexAsItWas();
    void pathOfJoinsNames();

private:
    QString home() const { return m_dir.path() + QStringLiteral("/home"); }
    // Builds a fresh index of home(). If listed is given, it receives the number of folders
    // refresh listed.
    Index built(const ScanOptions& options = ScanOptions(), int* listed = nullptr);
    QTemporaryDir m_dir;
    // The tmpfs mount made by otherDevicesByOption, kept so that cleanup can detach it even if a
    // check failed first.
    QString m_mount;
};

// Every test starts from four folders, one file in each: home, Documents, Documents/Work and
// Pictures. They are aged so that writes made during the test show as changes.
void TestWormholeIndex::init()
{
    QVERIFY(m_dir.isValid());
    QDir(home()).removeRecursively();
    QDir().mkpath(home() + QStringLiteral("/Documents/Work"));
    QDir().mkpath(home() + QStringLiteral("/Pictures"));
    qvtest::writeFile(home() + QStringLiteral("/top.txt"), "t");
    qvtest::writeFile(home() + QStringLiteral("/Documents/report.pdf"), "r");
    qvtest::writeFile(home() + QStringLiteral("/Documents/Work/plan.odt"), "p");
    qvtest::writeFile(home() + QStringLiteral("/Pictures/cat.jpg"), "c");
    ageTree(home());
}

void TestWormholeIndex::cleanup()
{
    if (!m_mount.isEmpty()) {
        ::umount2(QFile::encodeName(m_mount).constData(), MNT_DETACH);
        m_mount.clear();
    }
    QDir(home()).removeRecursively();
}

Index TestWormholeIndex::built(const ScanOptions& options, int* listed)
{
    Index index;
    index.root = home();
    // The false asks for a refresh that is not full, but an empty index lists every folder anyway.
    // The return value is the number of folders listed.
    const int n = refresh(index, options, false, nullptr);
    if (listed)
        *listed = n;
    return index;
}

void TestWormholeIndex::roundTripGivesTheSameIndexAndBytes()
{
    const Index index = built();
    QCOMPARE(index.dirs.size(), 4);
    // A refreshed index is not marked valid; only load sets that flag, as the checks on the loaded
    // copy show.
    QVERIFY(!index.valid);
    const QString file = m_dir.path() + QStringLiteral("/cache/wormhole.idx");
    QVERIFY(save(index, file));
    const Index back = load(file);
    QVERIFY(back.valid);
    QCOMPARE(back.root, index.root);
    QCOMPARE(back.signature, index.signature);
    QCOMPARE(back.signature.size(), 40);
    QCOMPARE(back.dirs.size(), index.dirs.size());
    for (int i = 0; i < index.dirs.size(); ++i) {
        const Dir& a = index.dirs.at(i);
        const Dir& b = back.dirs.at(i);
        QCOMPARE(b.parent, a.parent);
        QCOMPARE(b.name, a.name);
        QCOMPARE(b.modified, a.modified);
        QCOMPARE(b.otherDevice, a.otherDevice);
        QCOMPARE(b.files, a.files);
        QCOMPARE(b.children, a.children);
    }
    // The root's null name survives a save and load.
    QVERIFY(back.dirs.at(0).name.isNull());
    const QByteArray first = qvtest::readFile(file);
    // Saving the loaded copy gives the same bytes as the first save, so the file's contents depend
    // only on the index.
    QVERIFY(save(back, file));
    QCOMPARE(qvtest::readFile(file), first);
    // The hand-made good file loads, so the damaged rows below fail for
    // their damage alone.
    qvtest::writeFile(file, fileOf(payloadOf(3, kGood)));
    QVERIFY(load(file).valid);
    // Entry 2 is Work, whose parent is Docs, so its path joins the two names.
    QCOMPARE(pathOf(load(file), 2), QStringLiteral("Docs/Work"));
}

void TestWormholeIndex::fieldsLargerThanTheReadBuffer()
{
    // A folder of 20,000 files (a field read in one piece) among 3,000
    // small entries, whose fields straddle every piece the stream is read in.
    QList<RawEntry> entries = kGood;
    QByteArray many;
    for (int i = 0; i < 20000; ++i)
        many += (i ? QByteArray(1, '\0') : QByteArray()) + "file-" + QByteArray::number(i) + ".txt";
    entries[1].files = many;
    for (int i = 0; i < 3000; ++i)
        entries.append({i % 3, "d" + QByteArray::number(i), i, quint8(i % 2), i % 5 ? "f.pdf" : QByteArray()});
    const QString file = m_dir.path() + QStringLiteral("/cache/wormhole.idx");
    qvtest::writeFile(file, fileOf(payloadOf(qint32(entries.size()), entries)));
    const Index index = load(file);
    QVERIFY(index.valid);
    QCOMPARE(index.dirs.size(), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const Dir& d = index.dirs.at(i);
        QCOMPARE(d.parent, entries.at(i).parent);
        QCOMPARE(d.name, entries.at(i).name);
        QCOMPARE(d.modified, entries.at(i).modified);
        QCOMPARE(d.otherDevice, entries.at(i).other != 0);
        QCOMPARE(d.files, entries.at(i).files);
    }
    // Children lists are not in the file; load rebuilds them from the parents. The root gets Docs
    // plus the 1000 entries with i % 3 == 0.
    QCOMPARE(index.dirs.at(0).children.size(), 1 + 1000);
}

void TestWormholeIndex::damagedFilesLoadEmptyAndAreRebuilt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = fileOf(payloadOf(3, kGood));
    auto with = [](int i, auto edit) {
        QList<RawEntry> e = kGood;
        edit(e[i]);
        return fileOf(payloadOf(3, e));
    };
    // Six bytes are shorter than the 8-byte header.
    QTest::newRow("too short") << good.left(6);
    QTest::newRow("header only") << good.left(8);
    QTest::newRow("wrong version 1") << fileOf(payloadOf(3, kGood), 1);
    QTest::newRow("wrong version 3") << fileOf(payloadOf(3, kGood), 3);
    QByteArray flipped = good;
    // XORs one byte with 0x5a, halfway through what follows the header and the size field.
    flipped[12 + (flipped.size() - 12) / 2] = char(flipped[12 + (flipped.size() - 12) / 2] ^ 0x5a);
    QTest::newRow("flipped compressed byte") << flipped;
    // Only the first entry may lack a parent, and every parent must name an entry that exists.
    QTest::newRow("first entry with a parent") << with(0, [](RawEntry& e) { e.parent = 0; });
    QTest::newRow("third entry names parent 5") << with(2, [](RawEntry& e) { e.parent = 5; });
    QTest::newRow("later entry without parent") << with(2, [](RawEntry& e) { e.parent = -1; });
    QTest::newRow("count one too high") << fileOf(payloadOf(4, kGood));
    QTest::newRow("count one too low") << fileOf(payloadOf(2, kGood));
    // Counts no payload of this size can hold: refused before room is made.
    QTest::newRow("count of two billion") << fileOf(payloadOf(0x7fffffff, kGood));
    QTest::newRow("negative count") << fileOf(payloadOf(-1, kGood));
    // One stray byte after the last entry makes the file count as damaged.
    QTest::newRow("bytes after the last entry") << fileOf(payloadOf(3, kGood) + "x");
    // The qCompress stream is a zlib stream, which ends in a 4-byte Adler-32 checksum; these are
    // the bytes removed.
    QTest::newRow("stream without its checksum") << good.chopped(4);
    QTest::newRow("stream cut in the middle") << good.left(8 + (good.size() - 8) / 2);
    // Names that are empty, "." or "..", or that contain a slash, are refused in both folder and
    // file lists, and so is a name on the root entry.
    QTest::newRow("folder name ..") << with(1, [](RawEntry& e) { e.name = ".."; });
    QTest::newRow("folder name .") << with(1, [](RawEntry& e) { e.name = "."; });
    QTest::newRow("empty folder name") << with(1, [](RawEntry& e) { e.name = ""; });
    QTest::newRow("folder name with /") << with(2, [](RawEntry& e) { e.name = "../../etc"; });
    QTest::newRow("root entry with a name") << with(0, [](RawEntry& e) { e.name = "x"; });
    QTest::newRow("file name with /") << with(1, [](RawEntry& e) { e.files = "../../.ssh/id_rsa"; });
    QTest::newRow("file name ..") << with(1, [](RawEntry& e) { e.files = QByteArray("a\0..", 4); });
    QTest::newRow("empty file name") << with(1, [](RawEntry& e) { e.files = QByteArray("a\0\0b", 4); });
    // Deeper than any path can go: every path built from it would be long.
    QList<RawEntry> chain = {kGood.first()};
    // 2100 nested folders named "d" give a deepest path of 4199 characters, longer than a
    // 4096-byte path.
    for (int i = 1; i <= 2100; ++i)
        chain.append({i - 1, "d", 1, 0, QByteArray()});
    QTest::newRow("chain deeper than a path") << fileOf(payloadOf(qint32(chain.size()), chain));
    // A size header of 1 GiB before a few bytes of stream: refused before
    // anything is allocated for it.
    QByteArray huge = good;
    // Big-endian 0x40000000 is 1 GiB; the next row sets all four bytes to 0xff, the largest value
    // they can hold.
    huge[8] = 0x40;
    huge[9] = huge[10] = huge[11] = 0;
    QTest::newRow("huge size header") << huge;
    QByteArray tooBig = good;
    tooBig[8] = tooBig[9] = tooBig[10] = tooBig[11] = char(0xff);
    QTest::newRow("largest size header") << tooBig;
}

void TestWormholeIndex::damagedFilesLoadEmptyAndAreRebuilt()
{
    QFETCH(QByteArray, bytes);
    const QString file = m_dir.path() + QStringLiteral("/cache/wormhole.idx");
    qvtest::writeFile(file, bytes);
    const Index index = load(file);
    // A failed load gives an empty index: not valid, with no folders and a null root and
    // signature.
    QVERIFY(!index.valid);
    QVERIFY(index.dirs.isEmpty());
    QVERIFY(index.root.isNull());
    QVERIFY(index.signature.isNull());

    // The scan then builds the index from nothing and saves a good file.
    WormholeSpec spec;
    spec.enabled = true;
    spec.byExtension = true;
    spec.extensions = {QStringLiteral("pdf")};
    auto result = std::make_shared<WormholeService::Result>();
    // Scans with a cancel flag that is never set and one PDF fence keyed "f". The damaged file is
    // the index path, so the scan must replace it.
    WormholeService::scan(file, home(), ScanOptions(), false, std::make_shared<std::atomic<bool>>(false),
                          {{QStringLiteral("f"), spec}}, result, false);
    QVERIFY(result->valid);
    QCOMPARE(result->files.value(QStringLiteral("f")).size(), 1);
    // Only Documents/report.pdf matches the extension; the other three files have other kinds.
    QCOMPARE(result->files.value(QStringLiteral("f")).first().path, QStringLiteral("Documents/report.pdf"));
    const Index rebuilt = load(file);
    QVERIFY(rebuilt.valid);
    QCOMPARE(rebuilt.root, home());
    QCOMPARE(rebuilt.dirs.size(), 4);
}

void TestWormholeIndex::unchangedFoldersAreNotListedAgain()
{
    int listed = 0;
    Index index = built(ScanOptions(), &listed);
    // The first refresh lists all four folders. The second lists none, because no folder's write
    // time has changed.
    QCOMPARE(listed, 4);
    QCOMPARE(refresh(index, ScanOptions(), false, nullptr), 0);
    qvtest::writeFile(home() + QStringLiteral("/Documents/Work/new.txt"), "n");
    // A new file changes only Work's write time, so only that one folder is listed again.
    QCOMPARE(refresh(index, ScanOptions(), false, nullptr), 1);
    QVERIFY(allFiles(index).contains(QStringLiteral("Documents/Work/new.txt")));
    QCOMPARE(refresh(index, ScanOptions(), false, nullptr), 0);
    // A full refresh lists everything and keeps the signature.
    const QString signature = index.signature;
    // A full refresh lists every folder even when nothing changed.
    QCOMPARE(refresh(index, ScanOptions(), true, nullptr), 4);
    QCOMPARE(index.signature, signature);
    // Another option: another signature, everything listed again.
    ScanOptions hidden;
    hidden.includeHidden = true;
    // The signature depends on the options, so a new option makes every folder count as changed.
    QCOMPARE(refresh(index, hidden, false, nullptr), 4);
    QVERIFY(index.signature != signature);
}

void TestWormholeIndex::changesArePickedUp()
{
    Index index = built();
    QDir h(home());
    // A rename at the root, a deletion in Pictures, two new nested folders and a rename of
    // Pictures to Photos are all applied before one refresh.
    QVERIFY(QFile::rename(home() + QStringLiteral("/top.txt"), home() + QStringLiteral("/renamed.txt")));
    QVERIFY(QFile::remove(home() + QStringLiteral("/Pictures/cat.jpg")));
    QVERIFY(h.mkpath(QStringLiteral("Documents/Work/Deep/Deeper")));
    qvtest::writeFile(home() + QStringLiteral("/Documents/Work/Deep/Deeper/d.md"), "d");
    QVERIFY(h.rename(QStringLiteral("Pictures"), QStringLiteral("Photos")));
    refresh(index, ScanOptions(), false, nullptr);
    // cat.jpg is gone, Photos is listed in place of Pictures, and the new Deep and Deeper folders
    // are found under Work.
    QCOMPARE(allFiles(index), QStringList({QStringLiteral("Documents/Work/Deep/Deeper/d.md"),
                                           QStringLiteral("Documents/Work/plan.odt"),
                                           QStringLiteral("Documents/report.pdf"),
                                           QStringLiteral("renamed.txt")}));
    QCOMPARE(foldersOf(index), QStringList({QStringLiteral("Documents"), QStringLiteral("Documents/Work"),
                                            QStringLiteral("Documents/Work/Deep"),
                                            QStringLiteral("Documents/Work/Deep/Deeper"),
                                            QStringLiteral("Photos")}));
    QVERIFY(QDir(home() + QStringLiteral("/Documents/Work/Deep")).removeRecursively());
    refresh(index, ScanOptions(), false, nullptr);
    // Deleting Deep removes it and Deeper from the index, while their parent stays.
    QVERIFY(!contains(index, QStringLiteral("Documents/Work/Deep")));
    QVERIFY(contains(index, QStringLiteral("Documents/Work")));
    // Parents precede children, and children lists match the parents.
    for (int i = 1; i < index.dirs.size(); ++i) {
        // Each parent comes before its children, and each child is in its parent's children list.
        QVERIFY(index.dirs.at(i).parent >= 0 && index.dirs.at(i).parent < i);
        QVERIFY(index.dirs.at(index.dirs.at(i).parent).children.contains(i));
    }
}

void TestWormholeIndex::hiddenEntriesAndExcludesByOption()
{
    QDir().mkpath(home() + QStringLiteral("/.config/app"));
    QDir().mkpath(home() + QStringLiteral("/code/node_modules/lib"));
    QDir().mkpath(home() + QStringLiteral("/code/Node_modules"));
    QDir().mkpath(home() + QStringLiteral("/..old"));
    qvtest::writeFile(home() + QStringLiteral("/.env"), "e");
    qvtest::writeFile(home() + QStringLiteral("/.config/app/rc"), "r");
    qvtest::writeFile(home() + QStringLiteral("/code/node_modules/lib/x.js"), "x");
    qvtest::writeFile(home() + QStringLiteral("/..old/kept.txt"), "k");
    ::mkfifo(QFile::encodeName(home() + QStringLiteral("/pipe.txt")).constData(), 0600);

    ScanOptions options;
    // Excludes match folder names by case: node_modules is left out, Node_modules is kept.
    options.excludes = {QStringLiteral("node_modules")};
    Index plain = built(options);
    QVERIFY(!allFiles(plain).contains(QStringLiteral(".env")));
    QVERIFY(!contains(plain, QStringLiteral(".config")));
    QVERIFY(!contains(plain, QStringLiteral("code/node_modules")));
    QVERIFY(contains(plain, QStringLiteral("code/Node_modules")));
    QVERIFY(!allFiles(plain).contains(QStringLiteral("pipe.txt")));  // only regular files

    options.includeHidden = true;
    Index hidden = built(options);
    QVERIFY(allFiles(hidden).contains(QStringLiteral(".env")));
    QVERIFY(allFiles(hidden).contains(QStringLiteral(".config/app/rc")));
    // "..old" is treated as an ordinary hidden folder, not as "..".
    QVERIFY(allFiles(hidden).contains(QStringLiteral("..old/kept.txt")));
    // Excludes still apply when hidden entries are included.
    QVERIFY(!contains(hidden, QStringLiteral("code/node_modules")));
}

void TestWormholeIndex::linksAreNeverFollowedButALinkedRootIs()
{
    // A loop and a link to a folder with files: neither is entered.
    QVERIFY(QFile::link(home(), home() + QStringLiteral("/Documents/loop")));
    QVERIFY(QFile::link(home() + QStringLiteral("/Pictures"), home() + QStringLiteral("/pics")));
    QVERIFY(QFile::link(home() + QStringLiteral("/top.txt"), home() + QStringLiteral("/top-link.txt")));
    int listed = 0;
    const Index index = built(ScanOptions(), &listed);
    // The count is still four: no link is entered, so the loop does not recurse.
    QCOMPARE(listed, 4);
    QCOMPARE(foldersOf(index), QStringList({QStringLiteral("Documents"), QStringLiteral("Documents/Work"),
                                            QStringLiteral("Pictures")}));
    QVERIFY(!allFiles(index).contains(QStringLiteral("top-link.txt")));

    // The home folder itself may be a link (a home on another disk).
    const QString linked = m_dir.path() + QStringLiteral("/linked-home");
    // When the root itself is a link, refresh follows it and finds the same four folders and the
    // same files.
    QVERIFY(QFile::link(home(), linked));
    Index viaLink;
    viaLink.root = linked;
    QCOMPARE(refresh(viaLink, ScanOptions(), false, nullptr), 4);
    QCOMPARE(allFiles(viaLink), allFiles(index));
    QVERIFY(QFile::remove(linked));
}

void TestWormholeIndex::namesThatAreNotUtf8AreLeftOut()
{
    // Neither this file name nor the folder name below is valid UTF-8.
    const QByteArray bad = QFile::encodeName(home()) + "/bad\xff.txt";
    const int fd = ::open(bad.constData(), O_CREAT | O_WRONLY, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
    const QByteArray badDir = QFile::encodeName(home()) + "/dir\xc0\xaf";
    QCOMPARE(::mkdir(badDir.constData(), 0700), 0);
    const Index index = built();
    // Both are skipped, so the count and the root's file list are unchanged.
    QCOMPARE(index.dirs.size(), 4);
    QCOMPARE(filesOf(index.dirs.at(0)), QStringList({QStringLiteral("top.txt")}));
    ::unlink(bad.constData());
    ::rmdir(badDir.constData());
}

void TestWormholeIndex::otherDevicesByOption()
{
    const QString mount = home() + QStringLiteral("/Mounted");
    QDir().mkpath(mount);
    // Mounting tmpfs needs privileges, so the test is skipped when the mount fails.
    if (::mount("none", QFile::encodeName(mount).constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP("no tmpfs can be mounted here (needs privileges)");
    // Recorded only after a successful mount, so cleanup unmounts only what was mounted.
    m_mount = mount;
    qvtest::writeFile(mount + QStringLiteral("/far.txt"), "f");
    const Index without = built();
    // By default the walk stays on the root's device and leaves out the mounted folder.
    QVERIFY(!contains(without, QStringLiteral("Mounted")));
    ScanOptions options;
    options.includeMounts = true;
    const Index with = built(options);
    QVERIFY(allFiles(with).contains(QStringLiteral("Mounted/far.txt")));
    for (int i = 0; i < with.dirs.size(); ++i)
        QCOMPARE(with.dirs.at(i).otherDevice, pathOf(with, i) == QLatin1String("Mounted"));
}

void TestWormholeIndex::cancelLeavesTheIndexAsItWas()
{
    Index index = built();
    const QString signature = index.signature;
    QDir().mkpath(home() + QStringLiteral("/New"));
    // The cancel flag is already set, so refresh lists nothing. This holds even though new options
    // would otherwise relist every folder, and the new folder is not picked up.
    std::atomic<bool> cancel(true);
    ScanOptions hidden;
    hidden.includeHidden = true;
    QCOMPARE(refresh(index, hidden, false, &cancel), 0);
    QCOMPARE(index.signature, signature);
    QCOMPARE(index.dirs.size(), 4);
    // A missing root leaves it untouched too.
    Index gone = index;
    gone.root = m_dir.path() + QStringLiteral("/nowhere");
    QCOMPARE(refresh(gone, ScanOptions(), false, nullptr), 0);
    QCOMPARE(gone.dirs.size(), 4);
    QCOMPARE(gone.signature, signature);
}

void TestWormholeIndex::pathOfJoinsNames()
{
    const Index index = built();
    QCOMPARE(pathOf(index, 0), QString());
    QCOMPARE(pathOf(index, -3), QString());
    // Negative and out-of-range indexes give an empty path, like the root.
    QCOMPARE(pathOf(index, 99), QString());
    QVERIFY(contains(index, QStringLiteral("Documents/Work")));
    // contains compares paths by case.
    QVERIFY(!contains(index, QStringLiteral("documents/work")));
    int work = -1;
    for (int i = 0; i < index.dirs.size(); ++i)
        if (index.dirs.at(i).name == "Work")
            work = i;
    QCOMPARE(pathOf(index, work), QStringLiteral("Documents/Work"));
}

// Runs with a QCoreApplication; these tests need no GUI.
QV_TEST_MAIN(TestWormholeIndex, QCoreApplication)

#include "tst_wormholeindex.moc"
