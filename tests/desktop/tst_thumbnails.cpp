/*
 * Exercises the thumbnail service end to end. Each test writes pictures, FIFOs or device nodes
 * under m_dir, then asks for thumbnails in one of two ways: through the asynchronous get and ready
 * pair, or through the static generate and loadValid calls. It checks sizes, orientation, colours,
 * the on-disk cache files and their permissions. The memory cache tests set byte limits with
 * setCacheLimits, then read cacheBytes as images are requested, held and let go. waitFor turns the
 * asynchronous path into a blocking one, and initTestCase must run first because every path is
 * built from m_dir.
 */
#include "desktop/thumbnails.h"
#include "tests/common/nodefiles.h"
#include "tests/common/testmain.h"
#include "tests/common/ziparchive.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>


using namespace qv;

namespace {

// A JPEG whose EXIF block says "turn 90 degrees clockwise to show".
QByteArray rotatedJpeg(const QImage& stored)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Quality 100 keeps compression error small, so near() can still tell the two colour halves
    // apart after decoding.
    stored.save(&buffer, "JPEG", 100);
    // The TIFF bytes are given explicit lengths because they contain zero bytes, where a plain C
    // string would end.
    const QByteArray tiff = QByteArray("MM\x00\x2a\x00\x00\x00\x08", 8)   // header, IFD at 8
        + QByteArray("\x00\x01", 2)                                        // one entry
        + QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00", 12)  // Orientation = 6
        + QByteArray("\x00\x00\x00\x00", 4);                               // no next IFD
    const QByteArray payload = QByteArray("Exif\x00\x00", 6) + tiff;
    // A JPEG segment length counts its own two length bytes but not the marker. The payload here
    // is 6 + 26 = 32 bytes, so the length is 34, written as 0x00 0x22.
    const int length = payload.size() + 2;
    QByteArray app1("\xff\xe1", 2);
    // The length goes most significant byte first, as JPEG segment lengths require.
    app1 += char(length >> 8);
    app1 += char(length & 0xff);
    app1 += payload;
    // The segment is spliced in right after the two-byte start-of-image marker, so the reader
    // meets the EXIF data before the frame.
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

// Pixels with x below w / 2 get the left colour. With an odd width, the extra middle column keeps
// the right colour.
QImage halves(int w, int h, QColor left, QColor right)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(right);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            image.setPixel(x, y, left.rgb());
    return image;
}

bool near(QColor a, QColor b)
{
    // Each channel may differ by up to 39, which allows for JPEG loss and for blending during
    // scaling.
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

}  // namespace

// Qt Test runs each private slot as a test case, and a slot ending in _data supplies the rows for
// the slot with the same name minus that suffix.
class TestThumbnails : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void uprightFromExifRotation();
    void cachedByModificationTime();
    void unreadableFileIsRememberedAsNull();
    void sizes_data();
    void sizes();
    void doesNotNeedTheGlobalPool();
    void onDiskCache();
    void specialFileIsNotOpened();
    void cacheEntryThatIsNoFile_data();
    void cacheEntryThatIsNoFile();
    void gzipStreams_data();
    void gzipStreams();
    void cacheDropsLeastRecentlyUsed();
    void cacheKeepsImagesInUse_data();
    void cacheKeepsImagesInUse();
    void cacheShrinksOnceImagesAreNoLongerInUse();
    void cacheShrinksOnceHeldCopiesAreLetGo();

private:
    // Returns the thumbnail, or a null image if ready does not come within the scaled timeout.
    QImage waitFor(Thumbnails& thumbs, const QString& path, const QDateTime& when);
    // Directory under HOME that holds every picture the tests write.
    QString m_dir;
};

void TestThumbnails::initTestCase()
{
    m_dir = qEnvironmentVariable("HOME") + QStringLiteral("/pictures");
    // mkpath also succeeds when the directory is left over from an earlier run.
    QVERIFY(QDir().mkpath(m_dir));
}

QImage TestThumbnails::waitFor(Thumbnails& thumbs, const QString& path, const QDateTime& when)
{
    // A non-null first result means the image is already cached. Otherwise the spy waits for one
    // ready, and the image is then read from the cache.
    QSignalSpy ready(&thumbs, &Thumbnails::ready);
    if (!thumbs.get(path, when).isNull())
        return thumbs.get(path, when);
    if (!ready.wait(qvtest::scaled(10000)))
        return QImage();
    return thumbs.get(path, when);
}

void TestThumbnails::uprightFromExifRotation()
{
    const QString path = m_dir + QStringLiteral("/rotated.jpg");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(rotatedJpeg(halves(40, 20, Qt::red, Qt::blue)));
    f.close();

    Thumbnails thumbs;
    const QImage image = waitFor(thumbs, path, QFileInfo(path).lastModified());
    // The stored 40 by 20 picture, turned a quarter turn, is 20 wide and 40 tall. Both sides are
    // under the 256 limit seen in sizes, so nothing is scaled.
    QCOMPARE(image.size(), QSize(20, 40));
    // The stored left half is the top once turned.
    QVERIFY(near(image.pixelColor(10, 5), Qt::red));
    // Rows 5 and 34 lie well inside the top and bottom halves, away from the seam at row 20.
    QVERIFY(near(image.pixelColor(10, 34), Qt::blue));
}

void TestThumbnails::cachedByModificationTime()
{
    const QString path = m_dir + QStringLiteral("/photo.png");
    QVERIFY(halves(60, 30, Qt::green, Qt::green).save(path));
    // The cache keys on the path plus the time the caller passes. Neither of these times is the
    // file's real modification time.
    const QDateTime first = QDateTime::fromSecsSinceEpoch(1000);
    const QDateTime second = QDateTime::fromSecsSinceEpoch(2000);

    Thumbnails thumbs;
    QSignalSpy ready(&thumbs, &Thumbnails::ready);
    QVERIFY(thumbs.get(path, first).isNull());
    QVERIFY(thumbs.get(path, first).isNull());  // still pending: no second worker
    QVERIFY(ready.wait(qvtest::scaled(10000)));
    // The extra wait gives a second, duplicate worker time to report, so the count below would
    // catch it.
    QTest::qWait(qvtest::scaled(100));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toString(), path);
    // Reading a finished image from the cache emits no further ready.
    QCOMPARE(thumbs.get(path, first).size(), QSize(60, 30));
    QCOMPARE(ready.count(), 1);

    // The file changed: the old image is not handed out meanwhile.
    QVERIFY(halves(30, 30, Qt::green, Qt::green).save(path));
    // A different time is a miss even though an image for the first time is cached.
    QVERIFY(thumbs.get(path, second).isNull());
    QVERIFY(ready.wait(qvtest::scaled(10000)));
    QCOMPARE(thumbs.get(path, second).size(), QSize(30, 30));
    QVERIFY(thumbs.get(path, first).isNull());  // replaced
}

void TestThumbnails::unreadableFileIsRememberedAsNull()
{
    const QString path = m_dir + QStringLiteral("/broken.jpg");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // It starts with the JPEG start-of-image marker, so the reader takes it for a JPEG, and then
    // decoding fails.
    f.write("\xff\xd8\xff not really a jpeg");
    f.close();
    const QDateTime when = QFileInfo(path).lastModified();

    Thumbnails thumbs;
    QSignalSpy ready(&thumbs, &Thumbnails::ready);
    QVERIFY(thumbs.get(path, when).isNull());
    QVERIFY(ready.wait(qvtest::scaled(10000)));
    // The failure is cached too: asking again for the same time starts no new worker, as the
    // single ready after 200 ms confirms.
    QVERIFY(thumbs.get(path, when).isNull());
    QTest::qWait(qvtest::scaled(200));
    QCOMPARE(ready.count(), 1);  // no new work for the same time
}

void TestThumbnails::sizes_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("expected");
    // 4000 by 3000 scales so that its longer side is 256, giving 3000 * 256 / 4000 = 192.
    QTest::newRow("large photograph") << QSize(4000, 3000) << "jpg" << QSize(256, 192);
    // The height is the longer side here: 300 * 256 / 1200 = 64.
    QTest::newRow("tall image") << QSize(300, 1200) << "png" << QSize(64, 256);
    QTest::newRow("small image keeps its size") << QSize(100, 50) << "png" << QSize(100, 50);
}

void TestThumbnails::sizes()
{
    QFETCH(QSize, stored);
    QFETCH(QString, format);
    QFETCH(QSize, expected);
    const QString path = m_dir + QStringLiteral("/size-%1x%2.%3").arg(stored.width()).arg(stored.height()).arg(format);
    QVERIFY(halves(stored.width(), stored.height(), Qt::yellow, Qt::cyan).save(path));
    Thumbnails thumbs;
    const QImage image = waitFor(thumbs, path, QFileInfo(path).lastModified());
    QCOMPARE(image.size(), expected);
    // halves builds RGB32 images, yet each row expects ARGB32 back.
    QCOMPARE(image.format(), QImage::Format_ARGB32);
}

void TestThumbnails::doesNotNeedTheGlobalPool()
{
    // Every thread of the global pool busy (as during a long file
    // transfer): thumbnails still come.
    QThreadPool* global = QThreadPool::globalInstance();
    QSemaphore release;
    const int threads = global->maxThreadCount();
    // Each task blocks on the semaphore, so nothing queued on the global pool can run until the
    // release below.
    for (int i = 0; i < threads; ++i)
        global->start([&release] { release.acquire(); });
    const QString path = m_dir + QStringLiteral("/busy.png");
    QVERIFY(halves(20, 20, Qt::red, Qt::red).save(path));

    Thumbnails thumbs;
    // The image can only arrive if its work runs in a pool of its own, which reports between 1 and
    // 4 threads.
    QVERIFY(thumbs.maxThreads() >= 1 && thumbs.maxThreads() <= 4);
    const QImage image = waitFor(thumbs, path, QFileInfo(path).lastModified());
    // The tasks are freed before the size check, so a failing comparison cannot leave the global
    // pool blocked for later tests.
    release.release(threads);
    global->waitForDone();
    QCOMPARE(image.size(), QSize(20, 20));
}

void TestThumbnails::onDiskCache()
{
    const QString path = m_dir + QStringLiteral("/disk.png");
    QVERIFY(halves(512, 256, Qt::red, Qt::blue).save(path));
    const QDateTime when = QFileInfo(path).lastModified();
    // cachePathFor only names the file, which does not exist yet at this point.
    const QString target = Thumbnails::cachePathFor(path, QStringLiteral("large"));
    QVERIFY(target.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                              + QStringLiteral("/thumbnails/large/")));
    QVERIFY(Thumbnails::loadValid(path, when).isNull());

    const QImage made = Thumbnails::generate(path, when);
    // 512 by 256 halves to 256 by 128 for the large size.
    QCOMPARE(made.size(), QSize(256, 128));
    QVERIFY(QFileInfo::exists(target));
    // The 0x7077 mask drops Qt's user bits and keeps the owner, group and other bits. Only owner
    // read and write may remain.
    QCOMPARE(QFileInfo(target).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(QFileInfo(QFileInfo(target).absolutePath()).permissions() & 0x7077,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QImage loaded = Thumbnails::loadValid(path, when);
    QCOMPARE(loaded.size(), QSize(256, 128));
    QCOMPARE(loaded.text(QStringLiteral("Software")), QStringLiteral("Brindlewick Quorvane"));
    // The stored size is the source file's byte count, which is compared as text.
    QCOMPARE(loaded.text(QStringLiteral("Thumb::Size")), QString::number(QFileInfo(path).size()));
    // A time five seconds off the stored one makes the entry invalid.
    QVERIFY(Thumbnails::loadValid(path, when.addSecs(5)).isNull());

    // Made again over a copy someone opened to others: private again.
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                              | QFile::ReadOther));
    // Generating again over a widened copy must reset its mode rather than keep it.
    QCOMPARE(Thumbnails::generate(path, when).size(), QSize(256, 128));
    QCOMPARE(QFileInfo(target).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);

    // Never a thumbnail of the cache itself.
    const QString inner = Thumbnails::cachePathFor(target, QStringLiteral("large"));
    // A path inside the thumbnail cache gets no thumbnail, and no nested entry is written for it.
    QVERIFY(Thumbnails::generate(target, QFileInfo(target).lastModified()).isNull());
    QVERIFY(!QFileInfo::exists(inner));
}

void TestThumbnails::specialFileIsNotOpened()
{
    // A FIFO named like a photograph: reading it would wait for a writer,
    // and the destructor would wait for that worker.
    qvtest::FifoProbe probe;
    const QString path = m_dir + QStringLiteral("/pipe.jpg");
    QVERIFY(probe.make(path));
    {
        Thumbnails thumbs;
        // Both the asynchronous and the static path must give up on a FIFO without reading it.
        QVERIFY(waitFor(thumbs, path, QFileInfo(path).lastModified()).isNull());
        QVERIFY(Thumbnails::generate(path, QDateTime::currentDateTime()).isNull());
    }
    // The Thumbnails object is already destroyed here. The short wait lets any late open reach the
    // probe, which must record none.
    QTest::qWait(qvtest::scaled(100));
    QCOMPARE(probe.opened(), QStringList());
    QFile::remove(path);
}

void TestThumbnails::cacheEntryThatIsNoFile_data()
{
    // The rows supply the kind and link columns fetched below.
    qvtest::addNodeRows();
}

void TestThumbnails::cacheEntryThatIsNoFile()
{
    // The cache's entry for a picture is a FIFO, or links to a device: the
    // picture is still made, and the entry is neither opened nor replaced.
    QFETCH(QString, kind);
    QFETCH(bool, link);
    const QString path = m_dir + QStringLiteral("/node.png");
    QVERIFY(halves(64, 32, Qt::red, Qt::blue).save(path));
    const QDateTime when = QFileInfo(path).lastModified();
    const QString target = Thumbnails::cachePathFor(path, QStringLiteral("large"));
    // The cache directory is made by hand so the node can sit at the cache path before generate
    // runs.
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    QTemporaryDir nodes;
    // With link set, the node lives in a temporary directory and the cache path is a symbolic link
    // to it.
    const QString node = link ? nodes.filePath(QStringLiteral("node")) : target;
    qvtest::FifoProbe probe;
    if (!qvtest::makeNode(probe, kind, node))
        QSKIP("no right to make a device node here (needs root)");
    if (link)
        QVERIFY(QFile::link(node, target));
    // Removes the node or link at the cache path even when a check fails, so later runs start
    // without it.
    const auto cleanUp = qScopeGuard([&] { QFile::remove(target); });
    // The listing includes hidden and system entries, so a temporary file left beside the node
    // would show up.
    const auto cached = [&] {
        return QDir(QFileInfo(target).path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList before = cached();

    // The picture is still returned even though its cache entry cannot be written, and loadValid
    // finds no valid entry afterwards.
    QCOMPARE(Thumbnails::generate(path, when).size(), QSize(64, 32));
    QVERIFY(Thumbnails::loadValid(path, when).isNull());
    QVERIFY(qvtest::isNode(target, kind));
    QCOMPARE(QFileInfo(target).isSymLink(), link);
    QCOMPARE(probe.opened(), QStringList());
    QCOMPARE(cached(), before);
}

void TestThumbnails::gzipStreams_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QSize>("expected");  // invalid: no picture
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"16\">"
                           "<rect width=\"32\" height=\"16\" fill=\"red\"/></svg>";
    // Each row's content is gzip data, whatever the name ending says.
    QTest::newRow("compressed text") << "notas.txt.gz" << qvtest::deflated("hola\n", 31) << QSize();
    QTest::newRow("compressed, without a name ending") << "copia" << qvtest::deflated("hola\n", 31) << QSize();
    QTest::newRow("compressed SVG") << "dibujo.svgz" << qvtest::deflated(svg, 31) << QSize(32, 16);
    QTest::newRow("compressed SVG, long name ending") << "dibujo.svg.gz" << qvtest::deflated(svg, 31)
                                                      << QSize(32, 16);
    // 40 MiB of comment in a file of some 40 KiB: not inflated to the end.
    const QByteArray bomb = svg.left(svg.size() - 6) + "<!--" + QByteArray(40 * 1024 * 1024, ' ') + "--></svg>";
    QTest::newRow("compressed SVG inflating past the limit") << "bomba.svgz" << qvtest::deflated(bomb, 31) << QSize();
}

// Any gzip stream looks like a compressed SVG to the image reader: only a
// real one is read, and no other makes it warn.
void TestThumbnails::gzipStreams()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QSize, expected);
    const QString path = m_dir + u'/' + name;
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(content), content.size());
    f.close();
    // Any warning at all fails the row, so rejecting a gzip stream that is not an SVG must stay
    // silent.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const QImage image = Thumbnails::generate(path, QFileInfo(path).lastModified());
    // No picture means a null QImage, whose size is 0 by 0.
    QCOMPARE(image.size(), expected.isValid() ? expected : QSize(0, 0));
    QVERIFY(QFile::remove(path));
}

// Four 64 by 64 images; the cache holds three.
static QStringList fourImages(const QString& dir)
{
    QStringList paths;
    // The names are the same on every call, so each test overwrites the previous test's files.
    for (const char* name : {"a", "b", "c", "d"}) {
        paths << dir + QStringLiteral("/lru-%1.png").arg(QLatin1String(name));
        halves(64, 64, Qt::red, Qt::blue).save(paths.last());
    }
    return paths;
}

// 64 * 64 pixels at 4 bytes each is 16384 bytes, the unit every cache limit below is set in.
static constexpr qint64 kImageBytes = 64 * 64 * 4;

void TestThumbnails::cacheDropsLeastRecentlyUsed()
{
    const QStringList paths = fourImages(m_dir);
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1000);
    Thumbnails thumbs;
    // The limit is three images. The second argument is the in-use window in milliseconds, named
    // inUseMs in cacheKeepsImagesInUse, and 0 here.
    thumbs.setCacheLimits(3 * kImageBytes, 0);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!waitFor(thumbs, paths[i], when).isNull());
    QCOMPARE(thumbs.cacheBytes(), 3 * kImageBytes);
    // After a, b and c load in that order, asking for a again makes b the least recently used.
    QVERIFY(!thumbs.get(paths[0], when).isNull());  // a is used again: b is the oldest
    QVERIFY(!waitFor(thumbs, paths[3], when).isNull());
    // Adding d goes over the limit by one image and evicts b, which leaves three.
    QCOMPARE(thumbs.cacheBytes(), 3 * kImageBytes);

    QSignalSpy ready(&thumbs, &Thumbnails::ready);
    for (const int kept : {0, 2, 3})
        QVERIFY(!thumbs.get(paths[kept], when).isNull());
    QVERIFY(thumbs.get(paths[1], when).isNull());  // dropped: made again
    // Only b, the evicted one, needs a worker. ready names it, and the limit still holds
    // afterwards.
    QVERIFY(ready.wait(qvtest::scaled(10000)));
    QCOMPARE(ready.at(0).at(0).toString(), paths[1]);
    QVERIFY(thumbs.cacheBytes() <= 3 * kImageBytes);
}

void TestThumbnails::cacheKeepsImagesInUse_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("inUseMs");
    // The rows cover two ways an image counts as in use: a caller still holds a QImage copy, or it
    // was asked for within inUseMs.
    QTest::newRow("a copy is held") << true << 0;
    QTest::newRow("asked for a moment ago") << false << 60000;
}

void TestThumbnails::cacheKeepsImagesInUse()
{
    QFETCH(bool, held);
    QFETCH(int, inUseMs);
    const QStringList paths = fourImages(m_dir);
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1000);
    Thumbnails thumbs;
    thumbs.setCacheLimits(3 * kImageBytes, inUseMs);
    QImage copy = waitFor(thumbs, paths[0], when);
    if (!held)
        copy = QImage();
    for (int i = 1; i < 4; ++i)
        QVERIFY(!waitFor(thumbs, paths[i], when).isNull());
    // What a view shows is never dropped, even over the limit.
    QVERIFY(!thumbs.get(paths[0], when).isNull());
    QVERIFY(thumbs.cacheBytes() >= 3 * kImageBytes);
    // With a held and a window of 0, adding d evicts b, the oldest unheld image, and three stay.
    // With a 60 s window, all four were asked for recently, so 4 * 16384 bytes stay.
    if (held)
        QVERIFY(thumbs.get(paths[1], when).isNull());  // the oldest unheld one went
    else
        QCOMPARE(thumbs.cacheBytes(), 4 * kImageBytes);
}

void TestThumbnails::cacheShrinksOnceImagesAreNoLongerInUse()
{
    // A burst of new images takes the cache over its limit; with no new
    // image after it, the cache still comes back under the limit.
    const QStringList paths = fourImages(m_dir);
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1000);
    Thumbnails thumbs;
    // The limit is two images with a 500 ms window, so the four quick loads first push the cache
    // over its limit.
    thumbs.setCacheLimits(2 * kImageBytes, 500);
    for (const QString& path : paths)
        QVERIFY(!waitFor(thumbs, path, when).isNull());
    // QTRY_COMPARE polls until the window has passed and the cache shrinks on its own, with no new
    // request.
    QTRY_COMPARE(thumbs.cacheBytes(), 2 * kImageBytes);
    QVERIFY(!thumbs.get(paths[3], when).isNull());  // the newest stay
    // a, the oldest, is among the two dropped.
    QVERIFY(thumbs.get(paths[0], when).isNull());
}

void TestThumbnails::cacheShrinksOnceHeldCopiesAreLetGo()
{
    // A view holds copies of the two oldest images while new ones come:
    // they stay, over the limit. Once the view lets them go, the cache
    // comes back under its limit without waiting for another new image.
    const QStringList paths = fourImages(m_dir);
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1000);
    Thumbnails thumbs;
    // With a window of 0, only held copies protect an image.
    thumbs.setCacheLimits(2 * kImageBytes, 0);
    QList<QImage> held;
    for (int i = 0; i < 2; ++i)
        held << waitFor(thumbs, paths[i], when);
    for (int i = 2; i < 4; ++i)
        QVERIFY(!waitFor(thumbs, paths[i], when).isNull());
    // The finished requests keep no copy: only the view's two hold the
    // cache over its limit.
    QCOMPARE(thumbs.cacheBytes(), 3 * kImageBytes);
    // Releasing the copies is the only change. The cache must notice it and shrink to two images.
    held.clear();
    QTRY_COMPARE(thumbs.cacheBytes(), 2 * kImageBytes);
    QVERIFY(!thumbs.get(paths[3], when).isNull());  // the newest stays
}

QV_TEST_MAIN(TestThumbnails, QGuiApplication)
#include "tst_thumbnails.moc"
