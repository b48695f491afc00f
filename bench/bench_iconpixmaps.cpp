// A surface of tinted icons with the neon halo, painted from a cold pixmap
// cache: 500 icons at 128 px, and 240 at 256 px (the most of that size the
// 64 MiB cache holds at once). Ours: prepareIconPixmaps hands the tinting to the
// thread pool and the surface repaints (plain icons meanwhile) whenever a
// batch is in the cache. Beside it the way the icon painting asks for them
// alone: the first paint makes every tinted pixmap on the GUI thread.
// Printed for each: the time until a paint shows all 500 tinted, and the
// longest stall of the GUI thread meanwhile (a 1 ms heartbeat timer),
// beside the frame budget of 16.7 ms. Runs alternate; every run is printed.
#include "app/controller.h"
#include "app/i18n.h"
#include "bench/benchsurface.h"
#include "bench/benchutil.h"
#include "core/store.h"
#include "desktop/iteminfo.h"
#include "shell/shellbackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace qv;

namespace {

constexpr int kRounds = 5;

class NoBackend : public ShellBackend {
public:
    QString name() const override { return QStringLiteral("bench"); }
    void prepare(QWidget*, QScreen*) override {}
    bool compositorSizesSurface() const override { return false; }
    void setPeek(QWidget*, bool) override {}
};

QList<ItemInfo> makeItems(int count, int side)
{
    QList<ItemInfo> items;
    for (int i = 0; i < count; ++i) {
        QPixmap p(side, side);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor::fromHsv(i * 7 % 360, 160, 120 + i % 120));
        painter.drawRoundedRect(QRect(side / 10, side / 16, side - side / 5, side - side / 8), side / 10, side / 10);
        painter.end();
        ItemInfo info;
        info.name = QStringLiteral("file%1").arg(i);
        info.icon = QIcon(p);
        items << info;
    }
    return items;
}

Appearance neonLook()
{
    Appearance look;
    look.tint = TintMode::Color;
    look.tintColor = QColor(40, 160, 220);
    look.tintStrength = 60;
    look.neon = true;
    return look;
}

struct Run {
    double untilPaintedMs = 0;
    double longestStallMs = 0;
    double longestPaintMs = 0;  // one paint of the whole surface
};

// Paints every icon into a surface-sized image; how many came tinted.
int paintSurface(Controller& c, const QList<ItemInfo>& items, const QList<qint64>& plainKeys, int side,
                 QImage* surface)
{
    QPainter p(surface);
    int tinted = 0;
    const Appearance look = neonLook();
    for (int i = 0; i < items.size(); ++i) {
        const QPixmap pixmap = c.iconPixmap(items.at(i), side, 1, look, false);
        p.drawPixmap((i % 25) * 64, (i / 25) * 64, 64, 64, pixmap);
        // Until its tinted form is ready, an icon comes as its own plain pixmap.
        tinted += pixmap.cacheKey() != plainKeys.at(i) ? 1 : 0;
    }
    return tinted;
}

Run runOnce(const QList<ItemInfo>& items, int side, bool offThread)
{
    QTemporaryDir dir;
    Store store(dir.filePath(QStringLiteral("c.json")));
    I18n i18n;
    Controller c(&store, std::make_unique<NoBackend>(), std::make_unique<bench::QuietDesktop>(), &i18n);
    QImage surface(1600, 1280, QImage::Format_ARGB32_Premultiplied);
    QList<qint64> plainKeys;
    for (const ItemInfo& item : items)
        plainKeys << item.icon.pixmap(side, side).cacheKey();

    // The heartbeat: the longest gap between two ticks, less its interval.
    QElapsedTimer beat;
    double longest = 0;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        longest = std::max(longest, beat.nsecsElapsed() / 1e6 - 1.0);
        beat.restart();
    });
    heartbeat.start(1);

    QElapsedTimer clock;
    QEventLoop loop;
    Run run;
    const auto paintAndCheck = [&] {
        QElapsedTimer paint;
        paint.start();
        const int tinted = paintSurface(c, items, plainKeys, side, &surface);
        run.longestPaintMs = std::max(run.longestPaintMs, paint.nsecsElapsed() / 1e6);
        if (tinted == items.size()) {
            run.untilPaintedMs = clock.nsecsElapsed() / 1e6;
            loop.quit();
        }
    };
    QObject::connect(&c, &Controller::iconPixmapsReady, &loop, paintAndCheck);
    QTimer::singleShot(5, &loop, [&] {
        beat.start();
        clock.start();
        if (offThread)
            c.prepareIconPixmaps(items, side, 1, neonLook(), false);
        paintAndCheck();  // the first paint: plain icons, or all tinted here
    });
    loop.exec();
    // The last paint ran after the last tick.
    run.longestStallMs = std::max(longest, beat.nsecsElapsed() / 1e6 - 1.0);
    return run;
}

}  // namespace

int main(int argc, char* argv[])
{
    bench::offscreenByDefault();
    QApplication app(argc, argv);
    std::printf("neon tint, %d pool threads; runs alternate (ours, GUI thread alone)\n",
                QThreadPool::globalInstance()->maxThreadCount());
    for (const auto& [count, side] : {std::pair{500, 128}, std::pair{240, 256}}) {
        const QList<ItemInfo> items = makeItems(count, side);
        std::printf("%d icons of %d px:\n", count, side);
        std::vector<double> oursDone, oursStall, plainDone, plainStall;
        for (int r = 0; r < kRounds; ++r) {
            const Run ours = runOnce(items, side, true);
            const Run plain = runOnce(items, side, false);
            std::printf("  round %d: ours %7.1f ms painted, stall %5.1f ms | GUI thread %7.1f ms painted, "
                        "stall %7.1f ms (ours' longest paint %.1f ms)\n",
                        r + 1, ours.untilPaintedMs, ours.longestStallMs, plain.untilPaintedMs,
                        plain.longestStallMs, ours.longestPaintMs);
            oursDone.push_back(ours.untilPaintedMs);
            oursStall.push_back(ours.longestStallMs);
            plainDone.push_back(plain.untilPaintedMs);
            plainStall.push_back(plain.longestStallMs);
        }
        std::printf("  medians:\n");
        bench::row("ours: until fully painted", bench::percentile(oursDone, 0.5));
        bench::row("ours: longest GUI stall", bench::percentile(oursStall, 0.5));
        bench::row("GUI thread alone: until fully painted", bench::percentile(plainDone, 0.5));
        bench::row("GUI thread alone: longest GUI stall", bench::percentile(plainStall, 0.5));
    }
    bench::row("frame budget", 1000.0 / 60);
    return 0;
}
