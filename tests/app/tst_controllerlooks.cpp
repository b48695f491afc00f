// The controller's icon pixmaps and the states it keeps apart from the
// document: the cache's keys and limits, tinted icons made off the GUI
// thread, the tint taken from the wallpaper, inactivity, the quick-hide and page queries and the daily
// snapshot.
#include "app/controller.h"

#include "app/i18n.h"
#include "core/colors.h"
#include "core/snapshots.h"
#include "core/store.h"
#include "desktop/iteminfo.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/fifoprobe.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

using namespace qv;

namespace {

QIcon colouredIcon(int n)
{
    QPixmap p(64, 64);
    p.fill(QColor::fromHsv(n % 360, 200, 50 + n % 200));
    return QIcon(p);
}

ItemInfo item(int n)
{
    ItemInfo info;
    info.name = QStringLiteral("f%1").arg(n);
    info.icon = colouredIcon(n);
    return info;
}

Appearance tintedLook()
{
    Appearance look;
    look.tint = TintMode::Color;
    look.tintColor = QColor(200, 40, 40);
    look.tintStrength = 60;
    look.neon = true;
    return look;
}

}  // namespace

class TestControllerLooks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cacheKeys();
    void cacheLimits_data();
    void cacheLimits();
    void surfaceTintedOffTheGuiThread();
    void wallpaperTintFollowsTheWallpaper();
    void inactivityHidesAndShows_data();
    void inactivityHidesAndShows();
    void quickHideAndPageQueries();
    void dailySnapshotPruned();
    void backgroundBatchMustFitTheCache();

private:
    std::unique_ptr<Controller> make();

    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    qvtest::Journal m_journal = std::make_shared<QStringList>();
};

void TestControllerLooks::init()
{
    m_store = qvtest::freshStore();
    m_i18n = std::make_unique<I18n>();
}

void TestControllerLooks::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_i18n.reset();
    m_store.reset();
    QDir(Snapshots::defaultDir()).removeRecursively();
}

std::unique_ptr<Controller> TestControllerLooks::make()
{
    return std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(m_journal),
                                        std::make_unique<qvtest::RecordingDesktop>(m_journal), m_i18n.get());
}

void TestControllerLooks::cacheKeys()
{
    auto c = make();
    const ItemInfo a = item(1);
    const QPixmap plain = c->iconPixmap(a, 48, 1, Appearance(), false);
    c->iconPixmap(a, 48, 1, Appearance(), true);
    QCOMPARE(ControllerProbe::pixmapCount(*c), 2);  // selected and not
    QCOMPARE(c->iconPixmap(a, 48, 1, Appearance(), false).cacheKey(), plain.cacheKey());

    // Strength 0, and "auto" before any wallpaper colour: the plain icon.
    Appearance none = tintedLook();
    none.tintStrength = 0;
    QCOMPARE(c->iconPixmap(a, 48, 1, none, false).toImage(), plain.toImage());
    Appearance automatic = tintedLook();
    automatic.tint = TintMode::Auto;
    QCOMPARE(c->iconPixmap(a, 48, 1, automatic, false).toImage(), plain.toImage());
    QCOMPARE(iconPixmapSpec(a.icon, 48, 1, none, false, QColor()).key().section(QLatin1Char('|'), 3, 3), QString());

    const QPixmap tinted = c->iconPixmap(a, 48, 1.5, tintedLook(), false);
    QCOMPARE(tinted.devicePixelRatio(), 1.5);
    QVERIFY(tinted.toImage() != c->iconPixmap(a, 48, 1.5, Appearance(), false).toImage());
}

void TestControllerLooks::cacheLimits_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("fits");
    // Each pixmap is side² × 4 bytes: 2,000 small ones fit by bytes; at 256
    // px and ratio 2 (1 MiB each) only 64 fit in 64 MiB.
    QTest::newRow("by count") << 16 << IconPixmapCache::kMaxEntries;
    QTest::newRow("by bytes") << 512 << 64;
}

// The pixmap after the last that fits empties the cache, which then holds
// that one pixmap.
void TestControllerLooks::cacheLimits()
{
    QFETCH(int, side);
    QFETCH(int, fits);
    IconPixmapCache cache;
    QPixmap p(side, side);
    p.fill(Qt::red);
    for (int i = 0; i < fits; ++i)
        cache.insert(QString::number(i), p);
    QCOMPARE(cache.size(), fits);
    QVERIFY(cache.bytes() <= IconPixmapCache::kMaxBytes);
    cache.insert(QStringLiteral("one more"), p);
    QCOMPARE(cache.size(), 1);
    QVERIFY(cache.contains(QStringLiteral("one more")));
    cache.insert(QStringLiteral("one more"), p);  // the same key again
    QCOMPARE(cache.bytes(), IconPixmapCache::bytesOf(p));
}

void TestControllerLooks::surfaceTintedOffTheGuiThread()
{
    auto c = make();
    QList<ItemInfo> items;
    for (int i = 0; i < 40; ++i)
        items << item(i);
    items << items.at(3);  // the same icon twice is made once
    QSignalSpy ready(c.get(), &Controller::iconPixmapsReady);
    c->prepareIconPixmaps(items, 64, 1, tintedLook(), false);
    QCOMPARE(ControllerProbe::pixmapCount(*c), 0);  // nothing on the caller's turn
    QTRY_VERIFY(ControllerProbe::pixmapCount(*c) >= 40);
    QTRY_VERIFY(!ready.isEmpty());  // the batch's end comes after its last result
    QCOMPARE(ControllerProbe::pixmapCount(*c), 40);

    // What the workers made is what the GUI thread would have made.
    auto other = make();
    for (int i : {0, 3, 39}) {
        const QImage made = c->iconPixmap(items.at(i), 64, 1, tintedLook(), false).toImage();
        QCOMPARE(made, other->iconPixmap(items.at(i), 64, 1, tintedLook(), false).toImage());
    }
    QCOMPARE(ControllerProbe::pixmapCount(*c), 40);
}

// The wallpaper's colour is worked out in the background: a wallpaper that
// cannot be read keeps the tint there is (a FIFO is not even opened: its
// reader would wait for ever, and the quit for it); a readable one with
// another colour replaces it, empties the pixmap cache and repaints once;
// the same colour again repaints nothing.
void TestControllerLooks::wallpaperTintFollowsTheWallpaper()
{
    m_store->doc().settings.look.tint = TintMode::Auto;
    auto desktop = std::make_unique<qvtest::RecordingDesktop>(m_journal);
    const std::shared_ptr<QStringList> files = desktop->wallpaperFiles;
    Controller c(m_store.get(), std::make_unique<qvtest::RecordingBackend>(m_journal), std::move(desktop),
                 m_i18n.get());
    QSignalSpy repaints(&c, &Controller::itemsChanged);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("\x89PNG not really") > 0);
    f.close();
    const auto picture = [&dir](const char* name, const QColor& colour) {
        QImage image(640, 400, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(QString::fromLatin1(name));
        return image.save(path) ? path : QString();
    };
    const QString red = picture("red.png", QColor(200, 30, 30));
    const QString blue = picture("blue.png", QColor(30, 40, 190));
    QVERIFY(!red.isEmpty() && !blue.isEmpty());
    qvtest::FifoProbe probe;
    const QString pipe = dir.filePath(QStringLiteral("pipe.png"));
    QVERIFY(probe.make(pipe));
    const auto expected = [](const QString& path) { return tintFromWallpaper(dominantColor(QImage(path))); };
    const auto settle = [] {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    *files = {broken};
    c.refreshWallpaperTint();
    settle();
    QVERIFY(!c.wallpaperTint().isValid());
    QCOMPARE(repaints.size(), 0);

    *files = {red, blue};  // the first wallpaper is the one that counts
    ControllerProbe::putPixmap(c);
    c.refreshWallpaperTint();
    QTRY_COMPARE(repaints.size(), 1);
    QCOMPARE(c.wallpaperTint(), expected(red));
    QCOMPARE(ControllerProbe::pixmapCount(c), 0);

    for (const QString& same : {broken, pipe, red}) {
        *files = {same};
        c.refreshWallpaperTint();
        settle();
        QCOMPARE(c.wallpaperTint(), expected(red));
        QCOMPARE(repaints.size(), 1);
    }
    QCOMPARE(probe.opened(), QStringList());

    *files = {blue};
    c.refreshWallpaperTint();
    QTRY_COMPARE(repaints.size(), 2);
    QCOMPARE(c.wallpaperTint(), expected(blue));
    QVERIFY(expected(blue) != expected(red));
}

void TestControllerLooks::inactivityHidesAndShows_data()
{
    QTest::addColumn<bool>("userHidFirst");
    QTest::addColumn<bool>("showOnReturn");
    QTest::addColumn<bool>("hiddenAfterReturn");
    QTest::newRow("idle, back") << false << true << false;
    QTest::newRow("idle, stays hidden") << false << false << true;
    QTest::newRow("user hid first") << true << true << true;
}

void TestControllerLooks::inactivityHidesAndShows()
{
    QFETCH(bool, userHidFirst);
    QFETCH(bool, showOnReturn);
    QFETCH(bool, hiddenAfterReturn);
    m_store->doc().settings.autoHideShowOnReturn = showOnReturn;
    auto c = make();
    qvtest::startListed(*c);
    if (userHidFirst)
        c->toggleQuickHide();
    QSignalSpy changed(c.get(), &Controller::quickHideChanged);
    QObject* idle = ControllerProbe::idleWatcher(*c);
    QVERIFY(QMetaObject::invokeMethod(idle, "idle"));
    QVERIFY(c->quickHideActive());
    QCOMPARE(changed.size(), userHidFirst ? 0 : 1);
    QVERIFY(QMetaObject::invokeMethod(idle, "resumed"));
    QCOMPARE(c->quickHideActive(), hiddenAfterReturn);
    // The mark is gone: a manual toggle acts normally.
    c->toggleQuickHide();
    QCOMPARE(c->quickHideActive(), !hiddenAfterReturn);
}

void TestControllerLooks::quickHideAndPageQueries()
{
    Document& d = m_store->doc();
    Fence* f = d.addFence(QStringLiteral("F"));
    f->page = 1;
    const QString id = f->id;
    Fence* all = d.addFence(QStringLiteral("G"));
    all->page = -1;
    const QString everywhere = all->id;
    auto c = make();
    qvtest::startListed(*c);
    c->setHideExcluded({QStringLiteral("kept.txt")}, true);
    QVERIFY(!c->itemHiddenByQuickHide(QStringLiteral("a.txt")));
    c->toggleQuickHide();
    QVERIFY(c->itemHiddenByQuickHide(QStringLiteral("a.txt")));
    QVERIFY(!c->itemHiddenByQuickHide(QStringLiteral("kept.txt")));
    c->changeSettings([](Settings& s) { s.quickHideOnlyFences = true; });
    QVERIFY(!c->itemHiddenByQuickHide(QStringLiteral("a.txt")));

    QVERIFY(c->fenceOnCurrentPage(id));  // paging off
    c->changeSettings([](Settings& s) {
        s.pagesEnabled = true;
        s.pageCount = 3;
    });
    QVERIFY(!c->fenceOnCurrentPage(id));
    QVERIFY(c->fenceOnCurrentPage(everywhere));
    QVERIFY(!c->fenceOnCurrentPage(QStringLiteral("no such fence")));
    // At the first page the left edge never flips.
    QSignalSpy page(c.get(), &Controller::pageChanged);
    c->edgeHover(-1);
    QVERIFY(!ControllerProbe::pageFlipTimer(*c).isActive());
    emit ControllerProbe::pageFlipTimer(*c).timeout({});
    QCOMPARE(page.size(), 0);
    c->edgeHover(0);
    c->setPage(1);
    QVERIFY(c->fenceOnCurrentPage(id));
    QVERIFY(!c->nativePeekShortcut());
}

// 14 automatic snapshots of earlier days and a manual one: the day's
// snapshot is taken once and the oldest automatic one pruned.
void TestControllerLooks::dailySnapshotPruned()
{
    const QString dir = Snapshots::defaultDir();
    QDir().mkpath(dir);
    const Snapshots snapshots(dir);
    QString error;
    QVERIFY(snapshots.save(m_store->doc(), QStringLiteral("Mía"), false, &error));
    for (int day = 1; day <= 14; ++day) {
        const QDateTime when = QDateTime::currentDateTime().addDays(-day);
        QFile f(dir + QLatin1Char('/') + when.toString(QStringLiteral("yyyyMMdd-HHmmsszzz")) + QStringLiteral("-auto.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QJsonObject about{{QStringLiteral("name"), QStringLiteral("Automática")},
                          {QStringLiteral("when"), when.toString(Qt::ISODateWithMs)},
                          {QStringLiteral("automatic"), true}};
        QJsonObject content = m_store->doc().layoutJson();
        content.insert(QStringLiteral("snapshot"), about);
        f.write(QJsonDocument(content).toJson());
    }
    QCOMPARE(snapshots.list().size(), 15);
    m_store->doc().settings.autoSnapshots = true;
    // The day's snapshot is written off the GUI thread.
    QMutex mutex;
    QSet<QThread*> writers;
    setSnapshotWriteHook([&](const QString&, qint64) {
        const QMutexLocker lock(&mutex);
        writers.insert(QThread::currentThread());
    });
    auto c = make();
    qvtest::startListed(*c);
    setSnapshotWriteHook({});
    QVERIFY(!writers.isEmpty());
    QVERIFY(!writers.contains(QThread::currentThread()));
    QList<SnapshotInfo> list = snapshots.list();
    QCOMPARE(list.size(), 15);
    QCOMPARE(list.constFirst().name, QStringLiteral("Automática"));
    QCOMPARE(list.constFirst().when.date(), QDate::currentDate());
    QCOMPARE(std::count_if(list.cbegin(), list.cend(), [](const SnapshotInfo& s) { return !s.automatic; }), 1);
    c->takeDailySnapshotIfNeeded();  // already taken today
    QCOMPARE(snapshots.list().size(), 15);
    QVERIFY(c->saveSnapshot(QStringLiteral("Otra"), &error));
    QCOMPARE(snapshots.list().size(), 16);

    const QString exported = dir + QStringLiteral("/export.json");
    QVERIFY2(c->exportConfig(exported, &error), qPrintable(error));
    QFile f(exported);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(QJsonDocument::fromJson(f.readAll()).object().contains(QStringLiteral("quorvaneExport")));
    QVERIFY(!c->exportConfig(dir + QStringLiteral("/no/such/folder/x.json"), &error));
    QVERIFY(!error.isEmpty());
}

// A batch goes to the workers only when it fits in the cache beside what it
// holds and what is still being made; otherwise iconPixmap tints in place,
// so a surface larger than the cache cannot ask for its icons forever.
void TestControllerLooks::backgroundBatchMustFitTheCache()
{
    auto c = make();
    constexpr int kSide = 512;  // 1 MiB of cache each: 40 fit, 40 + 30 do not
    QList<ItemInfo> first;
    QList<ItemInfo> second;
    for (int i = 0; i < 70; ++i)
        (i < 40 ? first : second) << item(i);
    QSignalSpy ready(c.get(), &Controller::iconPixmapsReady);
    c->prepareIconPixmaps(first, kSide, 1, tintedLook(), false);
    c->iconPixmap(first.constFirst(), kSide, 1, tintedLook(), false);
    QCOMPARE(ControllerProbe::pixmapCount(*c), 0);  // still being made

    c->prepareIconPixmaps(second, kSide, 1, tintedLook(), false);
    c->iconPixmap(second.constFirst(), kSide, 1, tintedLook(), false);
    QCOMPARE(ControllerProbe::pixmapCount(*c), 1);  // refused: tinted here
    QTRY_COMPARE(ControllerProbe::pixmapCount(*c), 41);
    QTRY_VERIFY(!ready.isEmpty());
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qvtest::TestHome home;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestControllerLooks tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_controllerlooks.moc"
