// Thumbnails of 1,000 large JPEGs: the time until all are ready and the
// longest stall of the GUI thread while they are made, beside
// ImageMagick's `convert -thumbnail` on the same files.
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

constexpr int kFiles = 1000;
constexpr int kWidth = 3000;
constexpr int kHeight = 2000;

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

// The first `convert` on the path that is ImageMagick's.
QString imageMagick()
{
    for (const QString& dir : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString candidate = dir + QStringLiteral("/convert");
        if (!QFileInfo(candidate).isExecutable())
            continue;
        QProcess p;
        p.start(candidate, {QStringLiteral("-version")});
        if (p.waitForFinished(10000) && p.readAllStandardOutput().contains("ImageMagick"))
            return candidate;
    }
    return QString();
}

}  // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress shows while it runs
    QTemporaryDir root;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root.path() + QStringLiteral("/cache")));
    QGuiApplication app(argc, argv);
    const QString folder = root.path() + QStringLiteral("/photos");
    QDir().mkpath(folder);

    std::printf("Thumbnails: %d JPEGs of %dx%d, generating...\n", kFiles, kWidth, kHeight);
    QList<int> seeds;
    for (int i = 0; i < kFiles; ++i)
        seeds << i;
    QtConcurrent::blockingMap(seeds, [&](int i) {
        makeJpeg(QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 4, 10, QLatin1Char('0')), i);
    });
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    qint64 bytes = 0;
    for (const QString& f : files)
        bytes += QFileInfo(folder + QLatin1Char('/') + f).size();
    std::printf("  %d files, %.0f MB\n", int(files.size()), bytes / 1e6);

    qv::Thumbnails thumbs;
    int ready = 0;
    QObject::connect(&thumbs, &qv::Thumbnails::ready, [&] { ++ready; });

    // The GUI thread's longest gap between two ticks of a 1 ms timer, and
    // the longest single get().
    QElapsedTimer clock;
    qint64 lastTick = 0, longestGap = 0, longestGet = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = qMax(longestGap, now - lastTick);
        lastTick = now;
    });

    QEventLoop loop;
    QObject::connect(&thumbs, &qv::Thumbnails::ready, &loop, [&] {
        if (ready == files.size())
            loop.quit();
    });
    clock.start();
    ticker.start();
    for (const QString& f : files) {
        const QString path = folder + QLatin1Char('/') + f;
        const qint64 before = clock.nsecsElapsed();
        thumbs.get(path, QFileInfo(path).lastModified());
        longestGet = qMax(longestGet, clock.nsecsElapsed() - before);
    }
    lastTick = clock.nsecsElapsed();
    loop.exec();
    const double all = clock.nsecsElapsed() / 1e6;
    ticker.stop();

    const int threads = thumbs.maxThreads();
    std::printf("  own pool of %d threads (machine: %d)\n", threads, QThread::idealThreadCount());
    bench::row("all 1,000 thumbnails ready", all);
    bench::row("longest GUI-thread stall", longestGap / 1e6);
    bench::row("longest single get()", longestGet / 1e6);

    const QString convert = imageMagick();
    if (convert.isEmpty()) {
        bench::row("convert -thumbnail 256x256, one by one", -1);
        bench::row("convert -thumbnail, same number of processes", -1);
        return 0;
    }
    const QString out = root.path() + QStringLiteral("/im");
    QDir().mkpath(out);
    const QString one = QStringLiteral("cd '%1' && for f in *.jpg; do '%2' \"$f\" -thumbnail 256x256 '%3'/\"$f\".png || exit 1; done")
                            .arg(folder, convert, out);
    bench::row("convert -thumbnail 256x256, one by one", bench::commandMedianMs(1, one));
    const QString parallel = QStringLiteral("cd '%1' && ls *.jpg | xargs -P %4 -I{} '%2' {} -thumbnail 256x256 '%3'/{}.png")
                                 .arg(folder, convert, out).arg(threads);
    bench::row("convert -thumbnail, same number of processes", bench::commandMedianMs(1, parallel));
    return 0;
}
