// The program's start as a user waits for it: from the process start until
// the screen shows the desktop with its fences and their icons, beside an
// empty Qt Widgets program from its process start until its window shows.
// Both are whole processes on a private Xvfb of 1920x1080 (no window
// manager, no compositor: our surfaces paint their opaque background), and
// both are seen the same way, from outside: this program reads pixels of
// the screen from the server every millisecond or so until the picture is
// there, then reads the process's resident memory (VmRSS).
//
// Ours starts with a configuration written beforehand: 100 fences of 170x96
// in ten rows of ten, 20 desktop files in each, first run done. With
// --fences N (500: 10,000 icons), N fences in the same hundred places, a
// stack of N/100 in each (a fence placed off the screen would be moved onto
// it), so that one of each stack shows. Its picture: the background between
// the fences and, in a fence body, the fence's fill with icon pixels on it
// (first frame: any of five fences spread over the screen; then every
// visible fence, which is what a user waits for). The empty program (a mode of this binary)
// shows one window as big as the screen in a colour of its own; its picture:
// that colour at five points.
//
// The bare screen is white, so a window shown black before its first paint
// counts as black, from the moment the watched spots turn black.
// Every run has fresh HOME, XDG and platform folders. One warm-up run of
// each is not counted; then rounds alternate ours, empty, ours, empty...
// Every run is printed, then the medians and ranges and the ratios. With
// QV_BENCH_BEFORE naming another build of the program (its brindlewick-qvx),
// every round runs that one too, the empty program always between the two
// and the two taking turns at going first: ours, empty, before; before,
// empty, ours; ...
//   bench_startup [--rounds N] [--fences N] [--shots DIR] [--display N]
//   bench_startup [--fences N] --prepare DIR
// --shots DIR: one more run of each, not counted, with a screenshot (PNG) at
// every moment the runs time.
// --prepare DIR: only writes the folders of one run of ours under DIR and
// prints the environment that starts the program in them (for a profiler).
#include "bench/benchx.h"
#include "core/model.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <cstdio>

namespace {

const QSize kScreen(1920, 1080);
const QColor kBackground(43, 47, 54);  // the surfaces' opaque background
const QColor kEmptyColour(190, 40, 140);
int g_fences = 100;  // --fences
constexpr int kIconsEach = 20;
constexpr int kColumns = 10;
// The fences leave the first column of the grid to the loose Recycle Bin.
constexpr int kLeft = 100;
constexpr int kTop = 6;
const QSize kFenceSize(170, 96);
const QSize kPitch(182, 107);
// Below the title band (29 px), clear of the scroll bar at the right.
constexpr int kBodyTop = 34;
constexpr int kScrollBar = 24;

constexpr int kPlaces = 100;

// The place of fence `i`: one of a hundred, in rows of ten.
QRect fenceRect(int i)
{
    i %= kPlaces;
    return QRect(QPoint(kLeft + (i % kColumns) * kPitch.width(), kTop + (i / kColumns) * kPitch.height()), kFenceSize);
}

// Rows across the body of a fence, through its first icon.
QList<QRect> bodyRows(int i)
{
    const QRect r = fenceRect(i);
    return bench::rowsAcross(QRect(r.left() + 6, r.top() + kBodyTop, r.width() - 6 - kScrollBar, r.height() - kBodyTop - 6),
                             12);
}

// Small squares of the background: between fence columns and in the
// column left to the Recycle Bin, away from it.
QList<QRect> backgroundSpots()
{
    const int gap = kPitch.width() - kFenceSize.width();
    QList<QRect> spots;
    for (int column : {0, 4, 8}) {
        const int x = fenceRect(column).right() + gap / 2;
        spots << QRect(x, 300, 2, 2) << QRect(x, 850, 2, 2);
    }
    spots << QRect(40, 540, 2, 2);
    return spots;
}

QList<QRect> emptySpots()
{
    return {QRect(10, 10, 2, 2), QRect(kScreen.width() - 12, 10, 2, 2), QRect(kScreen.width() / 2, kScreen.height() / 2, 2, 2),
            QRect(10, kScreen.height() - 12, 2, 2), QRect(kScreen.width() - 12, kScreen.height() - 12, 2, 2)};
}

// One fence of each place: what a user sees (the body's pixels tell a
// place's icons, whichever fence of its stack is on top).
QList<int> visibleFences()
{
    QList<int> visible;
    for (int i = 0; i < std::min(g_fences, kPlaces); ++i)
        visible << i;
    return visible;
}

QString fileName(int fence, int icon)
{
    return QStringLiteral("nota %1-%2.txt").arg(fence, 3, 10, QLatin1Char('0')).arg(icon, 2, 10, QLatin1Char('0'));
}

// The configuration: the fences in their places.
QByteArray configuration()
{
    qv::Document doc;
    for (int i = 0; i < g_fences; ++i) {
        qv::Fence* f = doc.addFence(QStringLiteral("Valla %1").arg(i + 1));
        for (int j = 0; j < kIconsEach; ++j)
            f->entries.append({qv::FenceEntry::File, fileName(i, j)});
        bench::placeFence(doc, f->id, fenceRect(i), kScreen);
    }
    return bench::startConfiguration(doc, kScreen);
}

// The moments of one run in ms from the process start (-1: not seen), and
// the resident memory at the first picture and the full one.
struct Moments {
    bench::FirstSight sight;
    double desktop = -1;
    double first = -1;
    double all = -1;
    double rssFirst = -1;
    double rssAll = -1;
};

// The configuration and the desktop files of a run in its home.
bool writeHome(const QString& home, const QString& configFile, const QByteArray& config)
{
    if (!bench::writeFile(configFile, config))
        return false;
    for (int i = 0; i < g_fences; ++i) {
        for (int j = 0; j < kIconsEach; ++j) {
            if (!bench::writeFile(home + QStringLiteral("/Desktop/") + fileName(i, j), "x"))
                return false;
        }
    }
    return true;
}

Moments runOurs(bench::XSession& x, const QByteArray& config, const QString& programPath)
{
    bench::RunHome home;
    Moments m;
    if (!writeHome(home.home(), home.configFile(), config))
        return m;
    const QList<QRect> spots = backgroundSpots();
    const QList<int> probes = {0, 9, 45, 90, 99};
    const QList<int> all = visibleFences();
    QProcess program;
    QList<QImage> images;
    const auto poll = [&](const QElapsedTimer& clock) {
        const QList<int>& fences = m.first < 0 ? probes : all;
        QList<QRect> rects = spots;
        for (int i : fences)
            rects += bodyRows(i);
        const double ms = x.look(clock, rects, spots.size(), m.desktop >= 0, &images, &m.sight);
        const bool background = bench::firstAllOf(images, spots.size(), kBackground);
        int shown = 0;
        const int perFence = int(bodyRows(0).size());
        for (int i = spots.size(); i + perFence <= images.size(); i += perFence)
            shown += bench::showsItems(images.mid(i, perFence), {kBackground});
        if (background && m.desktop < 0) {
            m.desktop = ms;
            x.shoot(QStringLiteral("ours-1-desktop"));
        }
        if (m.first < 0) {
            if (background && shown > 0) {
                m.first = ms;
                m.rssFirst = bench::residentMiB(program.processId());
                x.shoot(QStringLiteral("ours-2-first-fences"));
            }
            return false;
        }
        if (background && shown == fences.size()) {
            m.all = ms;
            m.rssAll = bench::residentMiB(program.processId());
            x.shoot(QStringLiteral("ours-3-all-fences"));
            return true;
        }
        return false;
    };
    bench::startAndWatch(program, programPath, {}, x.environment(home), poll);
    x.stop(program, spots + bodyRows(0));
    return m;
}

Moments runEmpty(bench::XSession& x)
{
    bench::RunHome home;
    Moments m;
    const QList<QRect> spots = emptySpots();
    QProcess program;
    QList<QImage> images;
    const auto poll = [&](const QElapsedTimer& clock) {
        const double ms = x.look(clock, spots, spots.size(), false, &images, &m.sight);
        if (!bench::firstAllOf(images, spots.size(), kEmptyColour))
            return false;
        m.first = ms;
        m.rssFirst = bench::residentMiB(program.processId());
        x.shoot(QStringLiteral("empty-frame"));
        return true;
    };
    bench::startAndWatch(program, QCoreApplication::applicationFilePath(), {QStringLiteral("--empty-widgets")},
                         x.environment(home), poll);
    x.stop(program, spots);
    return m;
}

// The empty Qt Widgets program: one window over the whole screen, filled
// with its colour by Qt's own background fill; it runs until it is ended.
int emptyWidgets(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kEmptyColour);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setGeometry(app.primaryScreen()->geometry());
    window.show();
    return app.exec();
}

// The folders of one run under `root`, kept, and the lines that set the
// environment of a program started in them, as runOurs starts it.
int prepare(const QString& root, const QByteArray& config)
{
    const QDir dir(root);
    for (const auto& pair : qvtest::kPrivateFolders) {
        // The machine's programs, icon themes and MIME defaults stay.
        if (qstrcmp(pair[0], "XDG_DATA_DIRS") == 0 || qstrcmp(pair[0], "XDG_CONFIG_DIRS") == 0)
            continue;
        const QString path = dir.absoluteFilePath(QLatin1String(pair[1]));
        if (!QDir().mkpath(path))
            return 1;
        std::printf("export %s='%s'\n", pair[0], qPrintable(path));
    }
    for (const char* folder : {"runtime", "platform"})
        QFile::setPermissions(dir.absoluteFilePath(QLatin1String(folder)),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const auto& pair : qvtest::kPrivateBuses)
        std::printf("export %s='unix:path=%s'\n", pair[0], qPrintable(dir.absoluteFilePath(QLatin1String(pair[1]))));
    for (const char* name : qvtest::kSessionVariables)
        std::printf("unset %s\n", name);
    const QString home = dir.absoluteFilePath(QStringLiteral("home"));
    if (!writeHome(home, home + QStringLiteral("/.config/brindlewick/brindlewick-qvx/brindlewick-qvx.json"), config))
        return 1;
    std::printf("export QT_QPA_PLATFORM=xcb\n");
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--empty-widgets") == 0)
        return emptyWidgets(argc, argv);
    QCoreApplication app(argc, argv);
    int rounds = 9;
    QString shots;
    QStringList args = app.arguments();
    if (!bench::takeDisplayOption(&args))
        return 2;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--rounds"))
            rounds = std::max(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--shots"))
            shots = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--fences"))
            g_fences = std::clamp(args.at(i + 1).toInt(), 100, 999);
    }
    const QByteArray config = configuration();
    if (config.isEmpty())
        return 1;
    const qsizetype prepareAt = args.indexOf(QStringLiteral("--prepare"));
    if (prepareAt > 0 && prepareAt + 1 < args.size())
        return prepare(args.at(prepareAt + 1), config);
    bench::XSession x;
    if (!x.start(kScreen))
        return 1;

    std::printf("Start to the first painted frame, seen on the X server (Xvfb %dx%d, no window manager, no compositor);\n"
                "whole process against whole process, fresh HOME, XDG and platform folders every run.\n"
                "Ours: %d fences with %d desktop files (%d icons each), in %d places on the screen, first run\n"
                "done. Other: an empty Qt Widgets program, one window as big as the screen. One warm-up run of each,\n"
                "then %d rounds (ours, empty). \"first frame\": any of five fences spread over the screen shows its\n"
                "icons; \"every visible fence painted\": all %d on the screen do, what a user waits for.\n",
                kScreen.width(), kScreen.height(), g_fences, g_fences * kIconsEach, kIconsEach,
                int(visibleFences().size()), rounds, int(visibleFences().size()));
    const QString ours = QCoreApplication::applicationDirPath() + QStringLiteral("/brindlewick-qvx");
    const QString before = qEnvironmentVariable("QV_BENCH_BEFORE");
    if (!before.isEmpty())
        std::printf("The code before: %s, the empty program between it and ours in every round.\n",
                    qPrintable(before));
    runOurs(x, config, ours);
    runEmpty(x);
    if (!before.isEmpty())
        runOurs(x, config, before);
    bench::Series beforeFirst, beforeAll, beforeRss, beforeRatio;
    bench::Series mapped, black, desktop, first, all, rssFirst, rssAll, emptyMapped, emptyBlack, emptyFirst, emptyRss,
        roundRatio, roundAllRatio;
    std::printf("  every run, ms from the process start (MiB resident; -1: not seen):\n");
    for (int r = 0; r < rounds; ++r) {
        const bool withBefore = !before.isEmpty();
        const bool beforeGoesFirst = withBefore && r % 2 == 1;
        Moments o, e, b;
        if (beforeGoesFirst)
            b = runOurs(x, config, before);
        else
            o = runOurs(x, config, ours);
        e = runEmpty(x);
        if (beforeGoesFirst)
            o = runOurs(x, config, ours);
        else if (withBefore)
            b = runOurs(x, config, before);
        roundRatio.add(bench::ratioOf(o.first, e.first));
        roundAllRatio.add(bench::ratioOf(o.all, e.first));
        std::printf("  %2d  ours: mapped %6.1f  black %6.1f  background %6.1f  first frame %6.1f (%4.1f MiB)"
                    "  every visible fence painted %6.1f (%4.1f MiB)"
                    " | empty: mapped %6.1f  black %6.1f  frame %6.1f (%4.1f MiB) | %.2fx, every visible %.2fx\n",
                    r + 1, o.sight.mapped, o.sight.black, o.desktop, o.first, o.rssFirst, o.all, o.rssAll, e.sight.mapped,
                    e.sight.black, e.first, e.rssFirst, bench::ratioOf(o.first, e.first), bench::ratioOf(o.all, e.first));
        std::fflush(stdout);
        mapped.add(o.sight.mapped);
        black.add(o.sight.black < 0 ? -1 : o.desktop - o.sight.black);
        emptyBlack.add(e.sight.black < 0 ? -1 : e.first - e.sight.black);
        desktop.add(o.desktop);
        first.add(o.first);
        all.add(o.all);
        rssFirst.add(o.rssFirst);
        rssAll.add(o.rssAll);
        emptyMapped.add(e.sight.mapped);
        emptyFirst.add(e.first);
        emptyRss.add(e.rssFirst);
        if (!withBefore)
            continue;
        std::printf("      before: mapped %6.1f  black %6.1f  background %6.1f  fences %6.1f (%4.1f MiB)  all %6.1f (%4.1f MiB)"
                    " | %.2fx (%s)\n",
                    b.sight.mapped, b.sight.black, b.desktop, b.first, b.rssFirst, b.all, b.rssAll,
                    bench::ratioOf(b.first, e.first), beforeGoesFirst ? "ran first" : "ran last");
        std::fflush(stdout);
        beforeFirst.add(b.first);
        beforeAll.add(b.all);
        beforeRss.add(b.rssFirst);
        beforeRatio.add(bench::ratioOf(b.first, e.first));
    }
    std::printf("medians (ranges), from the process start:\n");
    mapped.print("ours: first window mapped (not yet painted)", "ms");
    black.print("ours: screen black until the first frame", "ms", "without black");
    desktop.print("ours: desktop's first frame (background)", "ms");
    first.print("ours: first frame (any of five fences with icons)", "ms");
    all.print("ours: every visible fence painted", "ms");
    rssFirst.print("ours: resident memory at the first frame with fences", "MiB");
    rssAll.print("ours: resident memory when every visible fence is painted", "MiB");
    emptyMapped.print("empty Qt Widgets program: window mapped", "ms");
    emptyBlack.print("empty Qt Widgets program: screen black until its frame", "ms", "without black");
    emptyFirst.print("empty Qt Widgets program: first frame", "ms");
    emptyRss.print("empty Qt Widgets program: resident memory then", "MiB");
    std::printf("ratios of the medians, ours / empty program (goals: first frame 1.5x at 100 fences, 2x at 500;\n"
                "every visible fence painted by 2x):\n");
    bench::printRatio("every visible fence painted", all.median(), emptyFirst.median());
    bench::printRatio("first frame (any of five fences with icons)", first.median(), emptyFirst.median());
    roundAllRatio.print("every visible fence painted, round by round", "x", "failed", 2);
    roundRatio.print("first frame, round by round", "x", "failed", 2);
    bench::printRatio("resident memory at the first frame with fences", rssFirst.median(), emptyRss.median());
    if (!before.isEmpty()) {
        std::printf("the code before, in the same rounds:\n");
        beforeFirst.print("before: first frame with fences and icons", "ms");
        beforeAll.print("before: every visible fence painted", "ms");
        beforeRss.print("before: resident memory at the first frame with fences", "MiB");
        bench::printRatio("before: first frame with fences and icons", beforeFirst.median(), emptyFirst.median());
        beforeRatio.print("before: first frame with fences and icons, round by round", "x", "failed", 2);
        bench::printRatio("ours / before, first frame with fences and icons", first.median(), beforeFirst.median());
    }

    if (!shots.isEmpty() && QDir().mkpath(shots)) {
        x.setShots(shots);
        runOurs(x, config, ours);
        runEmpty(x);
        std::printf("screenshots of one more run of each (not counted) in %s\n", qPrintable(shots));
    }
    return 0;
}
