// Thumbnails of large JPEGs (default 1,000 of 3000x2000; the first argument
// sets the count): the time until all are ready, beside `vipsthumbnail`
// (libvips-tools) on the same files with the same parallelism and the same
// output (fitted into 256x256, orientation applied, uncompressed: ours in
// memory, vips in its own raw ".v" format so neither side pays for a
// compressor). Runs alternate, ours then vips, and every run is printed
// before the medians. While ours run, the longest stall of the GUI thread
// is measured too.
#include "bench/benchutil.h"
#include "desktop/thumbnails.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

#include <cstdio>

namespace {

constexpr int kWidth = 3000;
constexpr int kHeight = 2000;
constexpr int kRounds = 3;

void makeJpeg(const QString& path, int seed)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QLinearGradient g(0, 0, kWidth, kHeight);
    g.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 200, 220));
    g.setColorAt(1, QColor::fromHsv(seed * 91 % 360, 120, 90));
    QPainter p(&image);
    p.fillRect(image.rect(), g);
    QRandomGenerator rng(seed);
    for (int i = 0; i < 300; ++i) {
        p.setBrush(QColor::fromRgb(rng.generate()));
        p.drawEllipse(QPointF(rng.bounded(kWidth), rng.bounded(kHeight)), 10 + rng.bounded(200), 10 + rng.bounded(200));
    }
    p.end();
    image.save(path, "JPEG", 85);
}

struct OwnRun {
    double allMs = 0;
    double stallMs = 0;
    double longestGetMs = 0;
    qint64 cacheBytes = 0;       // at the end of the burst
    qint64 cacheBytesLater = 0;  // once the images are no longer in use
};

// One run of ours: a fresh object, every file asked for at once, as a view
// showing them all would.
OwnRun runOurs(const QString& folder, const QStringList& files, int* threads)
{
    qv::Thumbnails thumbs;
    *threads = thumbs.maxThreads();
    OwnRun run;
    int ready = 0;
    QEventLoop loop;
    QObject::connect(&thumbs, &qv::Thumbnails::ready, &loop, [&] {
        if (++ready == files.size())
            loop.quit();
    });
    // The GUI thread's longest gap between two ticks of a 1 ms timer.
    QElapsedTimer clock;
    qint64 lastTick = 0, longestGap = 0, longestGet = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = qMax(longestGap, now - lastTick);
        lastTick = now;
    });
    QList<QDateTime> times;
    for (const QString& f : files)
        times << QFileInfo(folder + QLatin1Char('/') + f).lastModified();
    clock.start();
    ticker.start();
    for (int i = 0; i < files.size(); ++i) {
        const qint64 before = clock.nsecsElapsed();
        thumbs.get(folder + QLatin1Char('/') + files[i], times[i]);
        longestGet = qMax(longestGet, clock.nsecsElapsed() - before);
    }
    lastTick = clock.nsecsElapsed();
    loop.exec();
    run.allMs = clock.nsecsElapsed() / 1e6;
    ticker.stop();
    run.stallMs = longestGap / 1e6;
    run.longestGetMs = longestGet / 1e6;
    run.cacheBytes = thumbs.cacheBytes();
    QEventLoop wait;
    QTimer::singleShot(qv::Thumbnails::kDefaultInUseMs + 200, &wait, &QEventLoop::quit);
    wait.exec();
    run.cacheBytesLater = thumbs.cacheBytes();
    return run;
}

// One run of vipsthumbnail: `threads` processes at a time, each on one
// thread, the files handed out in four batches per process so that process
// starts do not dominate and no process is left alone at the end.
double runVips(const QString& folder, const QString& out, int threads, int count, bool* ok)
{
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    const int batch = qMax(1, count / (threads * 4));
    const QString command = QStringLiteral(
        "cd '%1' && ls *.jpg | xargs -P %2 -n %4 vipsthumbnail --vips-concurrency=1 "
        "-s 256x256 -o '%3/%s.v'").arg(folder).arg(threads).arg(out).arg(batch);
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    *ok = p.waitForFinished(3600000) && p.exitCode() == 0;
    const double ms = t.nsecsElapsed() / 1e6;
    *ok = *ok && QDir(out).entryList({QStringLiteral("*.v")}, QDir::Files).size()
        == QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files).size();
    return ms;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress shows while it runs
    QTemporaryDir root;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root.path() + QStringLiteral("/cache")));
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 1000;
    const QString folder = root.path() + QStringLiteral("/photos");
    const QString out = root.path() + QStringLiteral("/vips");
    QDir().mkpath(folder);

    std::printf("Thumbnails: %d JPEGs of %dx%d, generating...\n", count, kWidth, kHeight);
    QList<int> seeds;
    for (int i = 0; i < count; ++i)
        seeds << i;
    QtConcurrent::blockingMap(seeds, [&](int i) {
        makeJpeg(QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 5, 10, QLatin1Char('0')), i);
    });
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    qint64 bytes = 0;
    for (const QString& f : files)
        bytes += QFileInfo(folder + QLatin1Char('/') + f).size();
    std::printf("  %d files, %.0f MB, in the page cache for every run (warm)\n",
                int(files.size()), bytes / 1e6);

    const bool haveVips = !QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail")).isEmpty();
    int threads = 1;
    QList<double> ours, stalls, gets, vips;
    std::printf("  runs, alternating (ours, vipsthumbnail):\n");
    for (int round = 1; round <= kRounds; ++round) {
        const OwnRun run = runOurs(folder, files, &threads);
        ours << run.allMs;
        stalls << run.stallMs;
        gets << run.longestGetMs;
        std::printf("  %d. ours: %9.2f ms (in memory: %.1f MB at the end, %.1f MB %d ms later;"
                    " GUI stall %.2f ms)\n", round, run.allMs, run.cacheBytes / 1e6,
                    run.cacheBytesLater / 1e6, qv::Thumbnails::kDefaultInUseMs + 200, run.stallMs);
        if (!haveVips)
            continue;
        bool ok = false;
        const double ms = runVips(folder, out, threads, int(files.size()), &ok);
        if (ok) {
            vips << ms;
            std::printf("  %d. vipsthumbnail: %9.2f ms\n", round, ms);
        } else {
            std::printf("  %d. vipsthumbnail: failed\n", round);
        }
    }
    std::printf("  parallelism: %d threads for both (machine: %d)\n", threads, QThread::idealThreadCount());
    bench::row("ours: all thumbnails ready (median)", median(ours));
    bench::row(QStringLiteral("vipsthumbnail -P %1, -s 256x256 (median)").arg(threads).toUtf8().constData(),
               haveVips && !vips.isEmpty() ? median(vips) : -1);
    bench::row("ours: longest GUI-thread stall (median)", median(stalls));
    bench::row("ours: longest single get() (median)", median(gets));
    return 0;
}
