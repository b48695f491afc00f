// What a wormhole takes from the index: merged walk options, format keys,
// matching by format or category, the selection with folders, excludes and
// hidden entries, and the counts. Indexes are built in memory.
#include "tests/common/testmain.h"
#include "wormhole/wormhole.h"

using namespace qv;
using namespace qv::wormhole;

namespace {

// Adds a folder under `parent` with the given files; returns its position.
int addDir(Index& index, int parent, const QByteArray& name, const QList<QByteArray>& files, bool other = false)
{
    Dir d;
    d.parent = parent;
    // The root gets an empty name whatever is passed; only children carry names.
    d.name = parent < 0 ? QByteArray() : name;
    d.otherDevice = other;
    // File names are packed into one byte array separated by '\0', e.g. {"a", "b"} becomes "a\0b".
    d.files = files.isEmpty() ? QByteArray() : files.join('\0');
    index.dirs.append(d);
    const int p = int(index.dirs.size()) - 1;
    // Parents must already be in the list; the new position is appended to the parent's children,
    // giving each folder its place in the tree.
    if (parent >= 0)
        index.dirs[parent].children.append(p);
    return p;
}

// The tree pairs near-miss names on purpose: "build" and "Build", the hidden ".env" and ".config",
// "..old", a folder on another device, and upper-case extensions.
Index sample()
{
    Index index;
    index.root = QStringLiteral("/home/u");
    const int root = addDir(index, -1, {}, {"top.pdf", "photo.JPG", ".env"});
    const int docs = addDir(index, root, "Documents", {"report.pdf", "notes.txt"});
    addDir(index, docs, "build", {"out.pdf"});
    const int work = addDir(index, docs, "Work", {"plan.PDF", "x.tar.gz"});
    addDir(index, work, "Build", {"keep.pdf"});
    const int config = addDir(index, root, ".config", {"settings.pdf"});
    addDir(index, config, "deep", {"inner.pdf"});
    addDir(index, root, "..old", {"archived.pdf"});
    addDir(index, root, "Mounted", {"far.pdf"}, true);
    return index;
}

// A spec that matches only by the given extensions, with no categories.
WormholeSpec formats(const QStringList& extensions)
{
    WormholeSpec spec;
    spec.enabled = true;
    spec.byExtension = true;
    spec.extensions = extensions;
    return spec;
}

}  // namespace

class TestWormholeSelect : public QObject {
    Q_OBJECT
private slots:
    void mergedScanOptions();
    void formatKeys_data();
    void formatKeys();
    void matchesByFormatOrCategory_data();
    void matchesByFormatOrCategory();
    void selection_data();
    void selection();
    void counts();
};

// Excludes of the enabled specs are intersected ("build" is common to a and b), includeHidden is
// on if any enabled spec asks for it, and the disabled spec's includeMounts is ignored.
void TestWormholeSelect::mergedScanOptions()
{
    WormholeSpec a = formats({QStringLiteral("pdf")});
    a.excludes = {QStringLiteral("node_modules"), QStringLiteral("build")};
    WormholeSpec b = a;
    b.excludes = {QStringLiteral("build"), QStringLiteral("dist")};
    b.includeHidden = true;
    WormholeSpec off = a;
    off.enabled = false;
    off.includeMounts = true;
    off.excludes = {};
    ScanOptions merged = scanOptionsFor({a, b, off});
    QCOMPARE(merged.excludes, QStringList({QStringLiteral("build")}));
    QVERIFY(merged.includeHidden);
    QVERIFY(!merged.includeMounts);

    // With no enabled spec the result is the fixed list of three excludes and both flags off.
    merged = scanOptionsFor({off});
    QCOMPARE(merged.excludes, QStringList({QStringLiteral("__pycache__"), QStringLiteral("build"),
                                           QStringLiteral("node_modules")}));
    QVERIFY(!merged.includeHidden && !merged.includeMounts);

    WormholeSpec none = formats({QStringLiteral("pdf")});
    none.includeMounts = true;
    // An enabled spec with no excludes yields an empty list, not the fixed one.
    merged = scanOptionsFor({none});
    QVERIFY(merged.excludes.isEmpty());
    QVERIFY(merged.includeMounts);
}

void TestWormholeSelect::formatKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    // Keys are lower-cased; tar.gz, tar.bz2 and tar.zst stay two-part while tgz and a lone gz are
    // one part. A leading dot does not start an extension, so ".tar.gz" gives "gz" and ".bashrc"
    // gives nothing.
    QTest::newRow("upper case") << "Report.PDF" << "pdf";
    QTest::newRow("tar.gz") << "a.tar.gz" << "tar.gz";
    QTest::newRow("TAR.BZ2") << "A.TAR.BZ2" << "tar.bz2";
    QTest::newRow("tar.zst") << "b.tar.zst" << "tar.zst";
    QTest::newRow("tgz") << "x.tgz" << "tgz";
    QTest::newRow("gz alone") << "archive.gz" << "gz";
    QTest::newRow(".tar.gz only") << ".tar.gz" << "gz";
    QTest::newRow("dot file") << ".bashrc" << "";
    QTest::newRow("no dot") << "Makefile" << "";
    QTest::newRow("trailing dot") << "file." << "";
}

void TestWormholeSelect::formatKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QCOMPARE(extensionOf(name), key);
}

void TestWormholeSelect::matchesByFormatOrCategory_data()
{
    QTest::addColumn<WormholeSpec>("spec");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("match");
    // Entries are trimmed, lose a leading dot and ignore case; a "gz" entry also takes "x.tar.gz",
    // and a name with no dot never matches.
    QTest::newRow("PDF entry") << formats({QStringLiteral("PDF")}) << "Report.pdf" << true;
    QTest::newRow(".jpg entry") << formats({QStringLiteral(" .jpg ")}) << "IMG.JPG" << true;
    QTest::newRow("gz takes tar.gz") << formats({QStringLiteral("gz")}) << "x.tar.gz" << true;
    QTest::newRow("tar.gz entry") << formats({QStringLiteral("tar.gz")}) << "x.tar.gz" << true;
    QTest::newRow("no extension") << formats({QStringLiteral("pdf")}) << "pdf" << false;
    QTest::newRow("other format") << formats({QStringLiteral("pdf")}) << "a.odt" << false;
    WormholeSpec images;
    images.enabled = true;
    images.categories = {QStringLiteral("image")};
    QTest::newRow("image category") << images << "cat.png" << true;
    QTest::newRow("not an image") << images << "song.mp3" << false;
    WormholeSpec empty;
    empty.enabled = true;
    // A spec with neither extensions nor categories matches nothing.
    QTest::newRow("no category") << empty << "cat.png" << false;
}

void TestWormholeSelect::matchesByFormatOrCategory()
{
    QFETCH(WormholeSpec, spec);
    QFETCH(QString, name);
    QFETCH(bool, match);
    QCOMPARE(matches(spec, name, false), match);
}

void TestWormholeSelect::selection_data()
{
    QTest::addColumn<WormholeSpec>("spec");
    QTest::addColumn<QStringList>("expected");
    const WormholeSpec pdf = formats({QStringLiteral("pdf")});
    // Hidden folders, "..old" and the other-device folder are skipped by default; paths are
    // relative to the root.
    QTest::newRow("whole home") << pdf
        << QStringList{"top.pdf", "Documents/report.pdf", "Documents/build/out.pdf", "Documents/Work/plan.PDF",
                       "Documents/Work/Build/keep.pdf"};
    WormholeSpec excl = pdf;
    excl.excludes = {QStringLiteral("build")};
    // Excludes are case-sensitive: "build" removes Documents/build but keeps Documents/Work/Build.
    QTest::newRow("build excluded, Build kept") << excl
        << QStringList{"top.pdf", "Documents/report.pdf", "Documents/Work/plan.PDF",
                       "Documents/Work/Build/keep.pdf"};
    WormholeSpec docs = pdf;
    // A trailing slash on a root is accepted.
    docs.roots = {QStringLiteral("Documents/Work/")};
    QTest::newRow("one folder") << docs << QStringList{"Documents/Work/plan.PDF", "Documents/Work/Build/keep.pdf"};
    // A folder name that begins with two dots is inside the home folder
    // (and hidden, as every name with a leading dot).
    WormholeSpec old = pdf;
    old.includeHidden = true;
    old.roots = {QStringLiteral("..old")};
    QTest::newRow("..old folder") << old << QStringList{"..old/archived.pdf"};
    WormholeSpec outside = pdf;
    outside.roots = {QStringLiteral(".."), QStringLiteral("../x"), QStringLiteral("/home"), QStringLiteral("."),
                     QStringLiteral("Documents/../..")};
    // Roots that leave home, are absolute or are "." are all dropped; with none left the whole
    // home is selected.
    QTest::newRow("outside roots dropped") << outside
        << QStringList{"top.pdf", "Documents/report.pdf", "Documents/build/out.pdf", "Documents/Work/plan.PDF",
                       "Documents/Work/Build/keep.pdf"};
    WormholeSpec hidden = pdf;
    hidden.includeHidden = true;
    hidden.roots = {QStringLiteral(".config")};
    // includeHidden is needed to enter .config, and its subfolder "deep" comes along.
    QTest::newRow("hidden folder") << hidden << QStringList{".config/settings.pdf", ".config/deep/inner.pdf"};
    WormholeSpec mounts = pdf;
    mounts.includeMounts = true;
    mounts.roots = {QStringLiteral("Mounted")};
    QTest::newRow("other device") << mounts << QStringList{"Mounted/far.pdf"};
    WormholeSpec images;
    images.enabled = true;
    images.categories = {QStringLiteral("image")};
    // Only photo.JPG is an image in the tree; matching ignores the upper-case extension.
    QTest::newRow("category") << images << QStringList{"photo.JPG"};
    WormholeSpec envs = formats({QStringLiteral("env")});
    QTest::newRow("hidden file skipped") << envs << QStringList();
    envs.includeHidden = true;
    QTest::newRow("hidden file wanted") << envs << QStringList();  // ".env" has no extension
    WormholeSpec disabled = pdf;
    disabled.enabled = false;
    QTest::newRow("disabled") << disabled << QStringList();
    WormholeSpec noCategory;
    noCategory.enabled = true;
    QTest::newRow("no category") << noCategory << QStringList();
}

void TestWormholeSelect::selection()
{
    QFETCH(WormholeSpec, spec);
    QFETCH(QStringList, expected);
    QCOMPARE(select(sample(), spec), expected);
    // An empty index selects nothing for every spec.
    QVERIFY(select(Index(), spec).isEmpty());
}

void TestWormholeSelect::counts()
{
    Index index;
    const int root = addDir(index, -1, {}, {"a.PDF", "b.pdf", "c.tar.gz", "README"});
    addDir(index, root, ".hidden", {"d.png", "e.mp3"});
    // Counts take in files of the hidden folder too, keyed by lower-cased format; README has no
    // extension and gets no entry.
    const QMap<QString, int> formats = formatCounts(index);
    QCOMPARE(formats, (QMap<QString, int>{{"pdf", 2}, {"tar.gz", 1}, {"png", 1}, {"mp3", 1}}));
    const QMap<QString, int> categories = categoryCounts(index);
    QVERIFY(!categories.contains(QStringLiteral("folder")));
    QCOMPARE(categories.value(QStringLiteral("document")), 3);  // README is text
    QCOMPARE(categories.value(QStringLiteral("image")), 1);
    QCOMPARE(categories.value(QStringLiteral("audio")), 1);
    // The six files add up to 6 across the categories, so each file is counted exactly once,
    // c.tar.gz included under a category not checked by name.
    int total = 0;
    for (int n : categories)
        total += n;
    QCOMPARE(total, 6);
}

QV_TEST_MAIN(TestWormholeSelect, QCoreApplication)

#include "tst_wormholeselect.moc"
