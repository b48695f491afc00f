// Listing the desktop: 5,000 files on the user's desktop and 200 on the
// public desktop. The first listing, beside `ls -l` of the same folders,
// in alternating runs (ours, ls, ours, ls, ...); every run is printed
// before the medians. The first listing runs warm; with --cold, the
// kernel's caches are dropped before each run (the whole machine's: root,
// with /proc/sys/vm/drop_caches writable; every other program on the
// machine reads its files from the disk again), and without that right it
// runs warm and says so.
// The folder is read on a worker: a first listing is timed from the
// source's construction to the end of its listing (its items complete).
// Then the rescan after one change and the rescan of an unchanged folder,
// each from the call until its result is in (read on a worker too).
//
// Then, each run a process of its own on two CPUs (taskset -c 0,1), and
// with --before BINARY beside the same program built from the code before
// the item sources had threads of their own (runs alternate: ours, before,
// ours, ...):
//  - a folder of 3 files listed while two long tasks (as a copy and a
//    search would be) hold Qt's global thread pool, whose threads are as
//    many as the CPUs: from the source's construction to the end of its
//    first listing;
//  - the first listing of a folder of 50,000 files (on every CPU): from the
//    source's construction to its first items, and to the listing's end;
//  - a rescan of a folder of 50,000 files after one new file: the longest
//    the GUI thread did not answer (the largest gap between the ticks of a
//    1 ms timer, the rescan() call included) from the call until the new
//    file is an item, and that time; then the same right after the first
//    listing of a folder where 20,000 of the 50,000 names give no type (their
//    content is still being read).
//   bench_desktopfolder [--before BINARY] [--rounds N] [--cold]
#include "bench/benchutil.h"
#include "desktop/desktopfolder.h"
#include "platform/knownfolders.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <cstdio>

#include <unistd.h>

namespace {

constexpr int kUserFiles = 5000;
constexpr int kPublicFiles = 200;
constexpr int kRounds = 3;
constexpr int kBigFolder = 50000;
constexpr int kUntyped = 20000;
constexpr qint64 kLongTaskMs = 4000;

const char* const kSuffixes[] = {"txt", "pdf", "jpg", "png", "odt", "zip", "mp3", "lnk", "", "desktop"};

void fill(const QString& folder, const QString& prefix, int count)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QString suffix = QString::fromLatin1(kSuffixes[i % 10]);
        QFile f(QStringLiteral("%1/%2 %3%4%5").arg(folder, prefix).arg(i, 5, 10, QLatin1Char('0'))
                    .arg(suffix.isEmpty() ? QString() : QStringLiteral("."), suffix));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(64 + i % 512, 'x'));
    }
}

// Empties the page, dentry and inode caches; false when this process may not.
bool dropCaches()
{
    ::sync();
    QFile control(QStringLiteral("/proc/sys/vm/drop_caches"));
    return control.open(QIODevice::WriteOnly) && control.write("3\n") == 2 && control.flush();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values[values.size() / 2];
}

double timeMs(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

// Runs the event loop until the source's first listing has ended.
void waitListed(const qv::DesktopFolder& source)
{
    if (source.isListed())
        return;
    QEventLoop loop;
    QObject::connect(&source, &qv::DesktopFolder::listed, &loop, &QEventLoop::quit);
    loop.exec();
}

// Whether a rescan's result is in. The code before the change read the
// folder inside rescan() itself and has no such question: this program
// builds against both.
template <typename Source>
auto settled(const Source& source, int) -> decltype(source.isSettled())
{
    return source.isSettled();
}
template <typename Source>
bool settled(const Source&, long)
{
    return true;
}

void relist(qv::DesktopFolder& source)
{
    source.rescan();
    while (!settled(source, 0))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

// Helper: the 3-file folder listed while long tasks hold the global pool.
// Prints the time from the source's construction to its first listing's end.
int busyPool(const QString& folder)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int tasks = pool->maxThreadCount();
    std::atomic<bool> stop{false};
    QSemaphore running;
    for (int i = 0; i < tasks; ++i) {
        pool->start([&] {
            running.release();
            QElapsedTimer t;
            t.start();
            volatile unsigned spin = 0;
            while (!stop && t.elapsed() < kLongTaskMs)
                spin = spin + 1;
        });
    }
    running.acquire(tasks);
    QElapsedTimer t;
    t.start();
    double ms = 0;
    {
        qv::DesktopFolder source(folder, false);
        waitListed(source);
        ms = t.nsecsElapsed() / 1e6;
        if (source.items().size() != 3)
            return 1;
    }
    stop = true;
    pool->waitForDone();
    std::printf("%.3f\n", ms);
    return 0;
}

// Helper: one new file in the folder, then rescan() right after the first
// listing. Prints the longest gap of the GUI thread and the time until the
// new file is an item, both from the call.
int rescanStall(const QString& folder)
{
    qv::DesktopFolder source(folder, false);
    waitListed(source);
    const QString name = QStringLiteral("nuevo %1.txt").arg(::getpid());
    QFile f(folder + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly) || f.write("n") != 1)
        return 1;
    f.close();
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
    const auto tick = [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    };
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, tick);
    ticks.start();
    clock.start();
    source.rescan();
    tick();
    while (!source.item(name))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    tick();
    const double until = clock.nsecsElapsed() / 1e6;
    QFile::remove(f.fileName());
    std::printf("%.3f %.3f\n", worst / 1e6, until);
    return 0;
}

// Helper: a folder's first listing. Prints the time from the source's
// construction to its first items, and to the end of the listing.
int firstItems(const QString& folder)
{
    QElapsedTimer t;
    t.start();
    double first = -1;
    qv::DesktopFolder source(folder, false);
    QObject::connect(&source, &qv::DesktopFolder::itemsAdded, [&] {
        if (first < 0)
            first = t.nsecsElapsed() / 1e6;
    });
    waitListed(source);
    std::printf("%.3f %.3f\n", first, t.nsecsElapsed() / 1e6);
    return 0;
}

// A folder of `count` small files, the first `untyped` without a suffix
// (their type is in their content).
bool makeFolder(const QString& folder, int count, int untyped)
{
    if (QFileInfo::exists(folder))
        return true;
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QFile f(QStringLiteral("%1/archivo %2%3").arg(folder).arg(i, 5, 10, QLatin1Char('0'))
                    .arg(i < untyped ? QString() : QStringLiteral(".txt")));
        if (!f.open(QIODevice::WriteOnly) || f.write("texto\n") != 6)
            return false;
    }
    return true;
}

// One helper run of `binary`, on two CPUs when `pinned`; its printed
// figures, or none.
std::vector<double> helperRun(const QString& binary, const QStringList& arguments, bool pinned)
{
    QByteArray out;
    const bool ran = pinned ? bench::runProgram(QStringLiteral("taskset"),
                                                QStringList{QStringLiteral("-c"), QStringLiteral("0,1"), binary} + arguments, &out)
                            : bench::runProgram(binary, arguments, &out);
    if (!ran)
        return {};
    std::vector<double> figures;
    for (const QByteArray& word : out.simplified().split(' ')) {
        bool ok = false;
        const double value = word.toDouble(&ok);
        if (ok)
            figures.push_back(value);
    }
    return figures;
}

// Ours and, when given, the code before, alternating; every run printed,
// then the medians of each figure.
void helperRows(const char* what, const QStringList& arguments, const QStringList& figureNames,
                const QString& before, int rounds, bool pinned = true)
{
    std::printf("\n%s\n", what);
    QList<std::pair<QString, QString>> contenders = {{QStringLiteral("ours"), QCoreApplication::applicationFilePath()}};
    if (!before.isEmpty())
        contenders << std::pair<QString, QString>(QStringLiteral("before"), before);
    QList<QList<std::vector<double>>> runs(contenders.size(), QList<std::vector<double>>(figureNames.size()));
    for (int r = 1; r <= rounds; ++r) {
        for (qsizetype c = 0; c < contenders.size(); ++c) {
            const std::vector<double> figures = helperRun(contenders.at(c).second, arguments, pinned);
            std::printf("  %d. %-7s", r, qPrintable(contenders.at(c).first));
            if (figures.size() != size_t(figureNames.size())) {
                std::printf(" failed\n");
                continue;
            }
            for (qsizetype k = 0; k < figureNames.size(); ++k) {
                runs[c][k].push_back(figures[size_t(k)]);
                std::printf("  %s %9.2f ms", qPrintable(figureNames.at(k)), figures[size_t(k)]);
            }
            std::printf("\n");
        }
    }
    std::printf("  medians:\n");
    for (qsizetype c = 0; c < contenders.size(); ++c) {
        for (qsizetype k = 0; k < figureNames.size(); ++k)
            bench::row(qPrintable(contenders.at(c).first + QStringLiteral(": ") + figureNames.at(k)),
                       bench::median(runs[c][k]));
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc == 3 && argv[1][0] == '-' && argv[1][1] == '-' && qstrcmp(argv[1], "--before") != 0
        && qstrcmp(argv[1], "--rounds") != 0 && qstrcmp(argv[1], "--cold") != 0) {
        // A helper run, in the folders its caller made.
        bench::offscreenByDefault();
        QApplication app(argc, argv);
        const QString folder = QString::fromLocal8Bit(argv[2]);
        if (qstrcmp(argv[1], "--busy-pool") == 0)
            return busyPool(folder);
        if (qstrcmp(argv[1], "--rescan-stall") == 0)
            return rescanStall(folder);
        if (qstrcmp(argv[1], "--first-items") == 0)
            return firstItems(folder);
        return 2;
    }
    // A desktop of our own: nothing of the user's is touched.
    QTemporaryDir root;
    const QString home = root.path() + QStringLiteral("/home");
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
    qputenv("QUORVANE_PLATFORM_DIR", QFile::encodeName(root.path() + QStringLiteral("/platform")));
    qunsetenv("XDG_DESKTOP_DIR");
    bench::offscreenByDefault();
    QApplication app(argc, argv);
    QString before;
    int rounds = 5;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--before"))
            before = QFileInfo(args.at(++i)).absoluteFilePath();
        else if (args.at(i) == QLatin1String("--rounds"))
            rounds = std::max(1, args.at(++i).toInt());
    }
    // The whole machine's caches go only when asked for.
    const bool askedCold = args.contains(QStringLiteral("--cold"));

    const QString desktop = qv::DesktopFolder::defaultDir();
    const QString shared = root.path() + QStringLiteral("/public/Desktop");
    fill(desktop, QStringLiteral("file"), kUserFiles);
    fill(shared, QStringLiteral("shared"), kPublicFiles);
    qv::platform::setKnownFolderPath(qv::platform::KnownFolder::PublicDesktop, shared);
    const QString ls = QStringLiteral("ls -l '%1' '%2' > /dev/null").arg(desktop, shared);

    std::printf("Desktop listing: %d files + %d public files\n", kUserFiles, kPublicFiles);
    const bool cold = askedCold && dropCaches();
    const char* state = cold ? "cold" : askedCold ? "warm: caches could not be dropped" : "warm (--cold: cold)";
    std::printf("  first listing, runs alternating (ours, ls -l), %s:\n", state);
    QList<double> ours, theirs;
    for (int round = 1; round <= kRounds; ++round) {
        if (cold)
            dropCaches();
        ours << timeMs([&] {
            qv::DesktopFolder source(desktop, true);
            waitListed(source);
            if (source.items().size() != kUserFiles + kPublicFiles + 1)
                std::printf("  unexpected item count %d\n", int(source.items().size()));
        });
        if (cold)
            dropCaches();
        theirs << bench::commandMedianMs(1, ls);
        std::printf("  %d. ours %9.2f ms   ls -l %9.2f ms\n", round, ours.last(), theirs.last());
    }
    std::printf("  warm runs, alternating:\n");
    QList<double> oursWarm, theirsWarm;
    for (int round = 1; round <= kRounds; ++round) {
        oursWarm << timeMs([&] {
            qv::DesktopFolder source(desktop, true);
            waitListed(source);
        });
        theirsWarm << bench::commandMedianMs(1, ls);
        std::printf("  %d. ours %9.2f ms   ls -l %9.2f ms\n", round, oursWarm.last(), theirsWarm.last());
    }

    qv::DesktopFolder source(desktop, true);
    waitListed(source);
    int changed = 0, added = 0, removed = 0;
    QObject::connect(&source, &qv::DesktopFolder::itemsChanged, [&](const QList<QString>& n) { changed += n.size(); });
    QObject::connect(&source, &qv::DesktopFolder::itemsAdded, [&](const QList<QString>& n) { added += n.size(); });
    QObject::connect(&source, &qv::DesktopFolder::itemsRemoved, [&](const QList<QString>& n) { removed += n.size(); });
    int round = 0;
    const double rescan = bench::medianMs(5, [&] {
        QFile f(desktop + QStringLiteral("/file 00007.lnk"));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(1000 + ++round, 'y'));
        f.close();
        relist(source);
    });
    const double unchanged = bench::medianMs(5, [&] { relist(source); });

    std::printf("  medians:\n");
    bench::row(cold ? "first listing, cold: ours" : "first listing, warm, first series: ours", median(ours));
    bench::row(cold ? "first listing, cold: ls -l of both folders" : "first listing, warm, first series: ls -l",
               median(theirs));
    bench::row("first listing, warm: ours", median(oursWarm));
    bench::row("first listing, warm: ls -l of both folders", median(theirsWarm));
    bench::row("rescan after one change (median of 5)", rescan);
    bench::row("rescan, nothing changed (median of 5)", unchanged);
    std::printf("  rescans re-read %d item(s) for %d changes (added %d, removed %d)\n",
                changed, round, added, removed);

    const QString small = root.path() + QStringLiteral("/tres");
    const QString big = root.path() + QStringLiteral("/grande");
    const QString untyped = root.path() + QStringLiteral("/grande sin tipos");
    if (!makeFolder(small, 3, 0) || !makeFolder(big, kBigFolder, 0) || !makeFolder(untyped, kBigFolder, kUntyped))
        return 1;
    if (before.isEmpty())
        std::printf("\n(no --before BINARY: ours alone)\n");
    helperRows("Three files listed while two long tasks hold Qt's global pool; 2 CPUs, a process each,\n"
               "from the source's construction to the end of its first listing:",
               {QStringLiteral("--busy-pool"), small}, {QStringLiteral("listed after")}, before, rounds);
    helperRows("First listing of 50,000 files, all CPUs, a process each, from the source's construction:",
               {QStringLiteral("--first-items"), big}, {QStringLiteral("first items"), QStringLiteral("listed")},
               before, rounds, false);
    helperRows("Rescan of 50,000 files after one new file; 2 CPUs, a process each, from the call:",
               {QStringLiteral("--rescan-stall"), big}, {QStringLiteral("longest stall"), QStringLiteral("new file in")},
               before, rounds);
    helperRows("The same right after the first listing, 20,000 of the names giving no type:",
               {QStringLiteral("--rescan-stall"), untyped},
               {QStringLiteral("longest stall"), QStringLiteral("new file in")}, before, rounds);
    return 0;
}
