// The controller and its real desktop folder under change and failure: a
// desktop folder swapped for another and back (the rules sort what comes
// back), a folder that vanishes and returns while it is read, a folder read
// only in part or not opened at all (the arrangement is kept), and a
// portal's first listing coming in the order the portal shows it. On two
// named offscreen screens, with the real store in a temporary home.
#include "app/controller.h"

#include "app/i18n.h"
#include "core/paths.h"
#include "core/rules.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "platform/base/dirwalk.h"
#include "platform/filenames.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/namedscreens.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QApplication>

#include <atomic>
#include <cerrno>
#include <cstdio>

using namespace qv;

namespace {
const QString kSig = QStringLiteral("A:1280x720|B:1000x600");
const QString kA = QStringLiteral("A");

QStringList fileNames(const QList<FenceEntry>& entries)
{
    QStringList n;
    for (const FenceEntry& e : entries)
        n << e.name;
    return n;
}

// Whether the item source holds exactly these names (and the Recycle Bin).
bool holds(const DesktopFolder& source, QStringList names)
{
    names << kRecycleBinName;
    names.sort();
    return source.items().keys() == names;
}

// The native path of a folder, as the walk hook sees it.
std::string native(const QString& folder)
{
    return platform::nativePath(folder);
}
}  // namespace

class TestControllerSources : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rulesSortWhatASwappedFolderBrings_data();
    void rulesSortWhatASwappedFolderBrings();
    void listingThatIsNotWholeKeepsTheArrangement_data();
    void listingThatIsNotWholeKeepsTheArrangement();
    void portalFillsInTheOrderItShows_data();
    void portalFillsInTheOrderItShows();

private:
    std::unique_ptr<Controller> make();
    QString fenceAt(const QString& title, const QRect& rect);

    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    qvtest::Journal m_journal;
};

void TestControllerSources::init()
{
    qvtest::clearDesktop();
    QVERIFY(QDir().mkpath(qvtest::desktopDir()));
    m_store = qvtest::freshStore();
    m_i18n = std::make_unique<I18n>();
    m_journal = std::make_shared<QStringList>();
}

void TestControllerSources::cleanup()
{
    platform::testing::setWalkHook({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_i18n.reset();
    m_store.reset();
    qvtest::clearDesktop();
    for (const char* aside : {".b", ".c"})
        QDir(qvtest::desktopDir() + QLatin1String(aside)).removeRecursively();
    QDir(paths::dataDir()).removeRecursively();
    QDir(QDir::homePath() + QStringLiteral("/work")).removeRecursively();
}

std::unique_ptr<Controller> TestControllerSources::make()
{
    return std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(m_journal),
                                        std::make_unique<qvtest::RecordingDesktop>(m_journal), m_i18n.get());
}

QString TestControllerSources::fenceAt(const QString& title, const QRect& rect)
{
    Fence* f = m_store->doc().addFence(title);
    m_store->doc().layouts[kSig].fences.insert(f->id, FenceGeometry{kA, rect});
    return f->id;
}

void TestControllerSources::rulesSortWhatASwappedFolderBrings_data()
{
    QTest::addColumn<bool>("missingBetween");
    // mv Desktop Desktop.c && mv Desktop.b Desktop
    QTest::newRow("swapped back in one go") << false;
    // The same with a pause the program notices between the two moves.
    QTest::newRow("gone for a while between") << true;
}

// Eight category rules sort 52 files; the desktop folder is replaced by
// another for a while (the fences let go of the files), then swapped back.
// What comes back is new to the desktop: the rules sort it, a photo saved
// meanwhile included, and the other folder's files are forgotten.
void TestControllerSources::rulesSortWhatASwappedFolderBrings()
{
    QFETCH(bool, missingBetween);
    const QString desktop = qvtest::desktopDir();
    const QString away = desktop + QStringLiteral(".b");
    const QString other = desktop + QStringLiteral(".c");
    QStringList files;
    const QStringList suffixes = {QStringLiteral("odt"), QStringLiteral("pdf"), QStringLiteral("png"),
                                  QStringLiteral("jpg"), QStringLiteral("mp3"), QStringLiteral("ogg"),
                                  QStringLiteral("mp4"), QStringLiteral("mkv"), QStringLiteral("zip"),
                                  QStringLiteral("exe"), QStringLiteral("qqq")};
    for (int i = 0; i < 48; ++i)
        files << QStringLiteral("archivo %1.%2").arg(i, 2, 10, QLatin1Char('0')).arg(suffixes.at(i % suffixes.size()));
    QVERIFY(qvtest::putOnDesktop(files));
    for (int i = 0; i < 4; ++i) {
        files << QStringLiteral("carpeta %1").arg(i);
        QVERIFY(QDir().mkpath(desktop + QLatin1Char('/') + files.last()));
    }
    QCOMPARE(files.size(), 52);

    Document& d = m_store->doc();
    QList<Rule> rules;
    for (int k = 0; k <= int(Category::Other); ++k) {
        const QString id = fenceAt(QStringLiteral("F%1").arg(k), QRect(10 + 150 * (k % 4), 10 + 300 * (k / 4), 140, 280));
        rules << Rule{Rule::Category, categoryKey(Category(k)), id, true};
    }
    auto c = make();
    qvtest::startListed(*c);
    c->setRules(rules, true);
    QCOMPARE(c->applyRulesNow(), 53);  // and the Recycle Bin, a program
    const auto sortedByRules = [&](const QStringList& names) {
        for (const QString& name : names) {
            const ItemInfo* info = c->desktopSource()->item(name);
            const QString wanted = info ? matchRules(rules, info->facts(), QDateTime::currentDateTime()) : QString();
            if (wanted.isEmpty() || d.fenceOf(name) != wanted) {
                qWarning("%s: in fence '%s', its rule says '%s'", qPrintable(name), qPrintable(d.fenceOf(name)),
                         qPrintable(wanted));
                return false;
            }
        }
        return true;
    };
    QVERIFY(sortedByRules(files));

    // Another folder takes the desktop's place: the fences let go.
    QVERIFY(QDir().rename(desktop, away));
    QVERIFY(QDir().mkpath(desktop));
    const QStringList others = {QStringLiteral("ajeno 1.txt"), QStringLiteral("ajeno 2.png")};
    QVERIFY(qvtest::putOnDesktop(others));
    QTRY_VERIFY_WITH_TIMEOUT(holds(*c->desktopSource(), others), 5000);
    for (const QString& name : std::as_const(files))
        QVERIFY2(d.fenceOf(name).isEmpty(), qPrintable(name));
    // Meanwhile a photo is saved into the folder that is away.
    qvtest::writeFile(away + QStringLiteral("/foto nueva.jpg"), "x");
    files << QStringLiteral("foto nueva.jpg");

    QVERIFY(QDir().rename(desktop, other));
    if (missingBetween)
        QTRY_VERIFY_WITH_TIMEOUT(holds(*c->desktopSource(), {}), 5000);
    QVERIFY(QDir().rename(away, desktop));
    QTRY_VERIFY_WITH_TIMEOUT(holds(*c->desktopSource(), files), 5000);
    QTRY_VERIFY(c->desktopSource()->isSettled());
    QVERIFY(sortedByRules(files));
    for (const QString& name : others) {
        QVERIFY(d.fenceOf(name).isEmpty());
        QVERIFY(!c->cellOf(name));
    }
}

void TestControllerSources::listingThatIsNotWholeKeepsTheArrangement_data()
{
    QTest::addColumn<int>("step");   // of the desktop's walk: 0 the open, n the n-th readdir, -1 its end
    QTest::addColumn<int>("error");  // made to fail with it
    QTest::addColumn<bool>("away");  // the folder is moved away first and comes back at the walk's end
    QTest::newRow("read error part-way") << 2 << EIO << false;
    QTest::newRow("out of file descriptors") << 0 << EMFILE << false;
    QTest::newRow("gone and back while read") << -1 << 0 << true;
}

// A fence holds a.txt and b.txt, c.txt has its cell. A listing of the
// desktop that is cut short, cannot open the folder, or read the folder's
// absence while it came back before the result was taken in, is no removal:
// the arrangement stays, and the folder is listed again.
void TestControllerSources::listingThatIsNotWholeKeepsTheArrangement()
{
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(bool, away);
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
    const QString id = fenceAt(QStringLiteral("F"), QRect(10, 10, 300, 300));
    m_store->doc().fence(id)->entries = {FenceEntry{FenceEntry::File, QStringLiteral("a.txt")},
                                         FenceEntry{FenceEntry::File, QStringLiteral("b.txt")}};
    auto c = make();
    qvtest::startListed(*c);
    c->moveToLoose({QStringLiteral("c.txt")}, kA, {QPoint(5, 2)});
    const Document before = m_store->doc();

    const QString desktop = qvtest::desktopDir();
    const QString moved = QDir::homePath() + QStringLiteral("/work/fuera");
    QVERIFY(QDir().mkpath(QFileInfo(moved).path()));
    const std::string desktopPath = native(desktop);
    const std::string movedPath = native(moved);
    std::atomic<int> hits{0};
    platform::testing::setWalkHook([&](const char* path, int at, const platform::FolderWalk* walk) {
        if (desktopPath != path || at != step || hits > 0)
            return 0;
        if (away && walk && walk->end == platform::WalkEnd::Missing) {
            // Back before the listing of its absence reaches the program.
            std::rename(movedPath.c_str(), desktopPath.c_str());
            ++hits;
            return 0;
        }
        if (away)
            return 0;
        ++hits;
        return error;
    });
    if (away)
        QVERIFY(QDir().rename(desktop, moved));
    c->desktopSource()->rescan();
    QTRY_COMPARE_WITH_TIMEOUT(hits.load(), 1, 5000);
    // The listing that failed is followed by one that does not.
    QTRY_VERIFY_WITH_TIMEOUT(c->desktopSource()->isSettled(), 5000);
    QVERIFY(QFileInfo(desktop + QStringLiteral("/a.txt")).exists());
    QCOMPARE(fileNames(m_store->doc().fence(id)->entries), QStringList({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    QCOMPARE(m_store->doc().layouts, before.layouts);
    QCOMPARE(*c->cellOf(QStringLiteral("c.txt")), QPoint(5, 2));
    QVERIFY(holds(*c->desktopSource(), {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
}

void TestControllerSources::portalFillsInTheOrderItShows_data()
{
    QTest::addColumn<int>("sort");
    QTest::newRow("by name") << int(SortMode::Name);
    QTest::newRow("by size") << int(SortMode::Size);
    QTest::newRow("in manual order (by name)") << int(SortMode::Manual);
}

// A portal's first listing hands its items over in batches; each batch
// lies after every item shown before, so what the portal shows while it
// fills keeps its place (the order after each batch begins with the order
// after the one before).
void TestControllerSources::portalFillsInTheOrderItShows()
{
    QFETCH(int, sort);
    const QString folder = QDir::homePath() + QStringLiteral("/work/grande");
    QVERIFY(QDir().mkpath(folder));
    for (int i = 0; i < 3000; ++i) {
        // Sizes that do not follow the names; a few folders among them.
        const QString name = QStringLiteral("archivo %1").arg(i);
        if (i % 500 == 7)
            QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + name));
        else
            qvtest::writeFile(folder + QLatin1Char('/') + name + QStringLiteral(".txt"), QByteArray((i * 7919) % 997, 'x'));
    }
    const QString id = fenceAt(QStringLiteral("Grande"), QRect(10, 10, 300, 300));
    m_store->doc().fence(id)->portalPath = folder;
    m_store->doc().fence(id)->sort = SortMode(sort);
    auto c = make();
    qvtest::startListed(*c);

    QList<QStringList> shown;
    DesktopFolder* source = c->sourceFor(id);
    connect(source, &DesktopFolder::itemsAdded, this, [&] { shown << fileNames(c->displayEntries(id)); });
    QTRY_VERIFY_WITH_TIMEOUT(source->isListed(), 10000);
    QVERIFY2(shown.size() > 1, "the listing came in one piece");
    const QStringList whole = fileNames(c->displayEntries(id));
    QCOMPARE(whole.size(), 3000);
    for (const QStringList& step : std::as_const(shown))
        QCOMPARE(whole.mid(0, step.size()), step);
}

int main(int argc, char* argv[])
{
    qvtest::TestHome home;
    if (!qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}, {"B", 1280, 0, 1000, 600, 1}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestControllerSources tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_controllersources.moc"
