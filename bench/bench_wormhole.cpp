// The home-folder index on a generated tree of 1,000,000 files in 100,000
// folders (in the temporary folder TMPDIR names, else /tmp; removed at the
// end; warm cache), measured as the program pays for it and beside the
// tools a user would reach for, each timed the same way:
// - the full build in a fresh process (this program started again in a
//   helper mode), beside `find -type f` and `fdfind -t f` with its default
//   threads and with -j1, each a whole process started directly (no shell,
//   no pipe; output to /dev/null);
// - the start with nothing changed (load the index file, refresh, as the
//   scan does it), in a fresh process, and the same on a later tick in the
//   running program (this process);
// - the refresh after touching 100 folders, the full walk and a bare lstat
//   per folder, in this process;
// - the index file: size, save, and the load in a fresh process (and in
//   this process, whose heap has grown);
// - heap per indexed file; the selection of one wormhole and the counts in
//   this process, beside `find -name` as a whole process.
// Contenders run in turn (A B A B ...); every run is printed beside the
// median. A helper's own time (the call alone) and its whole process
// (start, work, exit) are separate rows.
#include "bench/benchutil.h"
#include "wormhole/wormhole.h"
#include "wormhole/wormholeindex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;

namespace {

constexpr int kTop = 100;
constexpr int kSubPerTop = 999;  // with the top folders: 100,000 folders
constexpr int kFilesPerDir = 10;
constexpr int kRounds = 5;

const char* const kExt[] = {"txt", "pdf", "jpg", "png", "odt", "mp3", "zip", "c", "h", "md"};

void makeTree(const QByteArray& root)
{
    auto files = [](const QByteArray& dir) {
        for (int f = 0; f < kFilesPerDir; ++f) {
            const QByteArray name = dir + "/file" + QByteArray::number(f) + "." + kExt[f];
            const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
            if (fd >= 0)
                ::close(fd);
        }
    };
    for (int t = 0; t < kTop; ++t) {
        const QByteArray top = root + "/top" + QByteArray::number(t);
        ::mkdir(top.constData(), 0700);
        files(top);
        for (int s = 0; s < kSubPerTop; ++s) {
            const QByteArray sub = top + "/sub" + QByteArray::number(s);
            ::mkdir(sub.constData(), 0700);
            files(sub);
        }
    }
}

// Bytes the allocator has handed out and not taken back.
size_t heapInUse()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

int fileCount(const wormhole::Index& index)
{
    int n = 0;
    for (const wormhole::Dir& d : index.dirs)
        n += d.files.isEmpty() ? 0 : int(d.files.count('\0')) + 1;
    return n;
}

double timeMs(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

// The index steps of a scan (WormholeService::scan): the folders listed.
int scanIndex(const QString& file, const QString& root, const wormhole::ScanOptions& options)
{
    int listed = -1;
    wormhole::upToDate(file, root, options, false, nullptr, &listed);
    return listed;
}

// The helper modes: one measured call in a fresh process, its time on the
// standard output. Returns the exit code, or -1 when no helper was asked.
int helper(const QStringList& args)
{
    if (args.size() < 3)
        return -1;
    const QString& mode = args.at(1);
    const wormhole::ScanOptions options = wormhole::scanOptionsFor({});
    QElapsedTimer t;
    bool ok = false;
    if (mode == QLatin1String("--load") && args.size() == 3) {
        t.start();
        const wormhole::Index index = wormhole::load(args.at(2));
        ok = index.valid && index.dirs.size() > 1;
    } else if (mode == QLatin1String("--start") && args.size() == 4) {
        t.start();
        ok = scanIndex(args.at(2), args.at(3), options) == 0;
    } else if (mode == QLatin1String("--build") && args.size() == 3) {
        t.start();
        wormhole::Index index;
        index.root = args.at(2);
        ok = wormhole::refresh(index, options, false, nullptr) > 1;
    } else {
        return -1;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    if (!ok)
        return 1;
    std::printf("%f\n", ms);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication app(argc, argv);
    const int helped = helper(app.arguments());
    if (helped >= 0)
        return helped;

    // Where TMPDIR says: a million files may not fit /tmp. Qt gives an empty
    // path for a TMPDIR that names no folder, which would put the tree at
    // the root: refused.
    const QString temp = QDir::tempPath();
    if (temp.isEmpty() || !QFileInfo(temp).isDir()) {
        std::printf("TMPDIR (%s) names no folder\n", qgetenv("TMPDIR").constData());
        return 1;
    }
    QTemporaryDir dir(temp + QStringLiteral("/bench-wormhole-XXXXXX"));
    if (!dir.isValid()) {
        std::printf("cannot create a folder in %s: %s\n", qPrintable(temp), qPrintable(dir.errorString()));
        return 1;
    }
    const QString root = dir.path() + QStringLiteral("/home");
    const QByteArray rootBytes = QFile::encodeName(root);
    ::mkdir(rootBytes.constData(), 0700);
    std::printf("Generating %d files in %d folders under %s ...\n", (kTop * (kSubPerTop + 1)) * kFilesPerDir,
                kTop * (kSubPerTop + 1), qPrintable(root));
    std::printf("  %.1f s\n", timeMs([&] { makeTree(rootBytes); }) / 1000);

    const QString find = QStringLiteral("find");
    const QString fd = QStandardPaths::findExecutable(QStringLiteral("fdfind"));
    const QStringList findArgs = {root, QStringLiteral("-type"), QStringLiteral("f")};
    const QStringList fdArgs = {QStringLiteral("-t"), QStringLiteral("f"), QStringLiteral("--no-ignore"),
                                QStringLiteral("."), root};
    bench::runProgram(find, findArgs);  // warm the caches
    const auto fdRun = [&](const QStringList& extra) {
        return [&fd, &fdArgs, extra] { return !fd.isEmpty() && bench::runProgram(fd, extra + fdArgs); };
    };
    const wormhole::ScanOptions options = wormhole::scanOptionsFor({});

    std::printf("\nFull index build, whole processes started directly, output to /dev/null, %d rounds in turn:\n",
                kRounds);
    std::vector<double> ownBuild;
    const std::vector<std::vector<double>> build = bench::alternatingRunsMs(
        kRounds, {
                     bench::selfTimed({QStringLiteral("--build"), root}, &ownBuild),
                     [&] { return bench::runProgram(find, findArgs); },
                     fdRun({}),
                     fdRun({QStringLiteral("-j"), QStringLiteral("1")}),
                 });
    bench::runsRow("ours: this program building the index", build[0]);
    bench::runsRow("find -type f", build[1]);
    bench::runsRow("fdfind -t f (default threads)", build[2]);
    bench::runsRow("fdfind -t f -j 1", build[3]);
    bench::runsRow("ours, the build alone (the helper's own time)", bench::ownTimes(build[0], ownBuild));
    std::printf("  this machine has %d processors\n", QThread::idealThreadCount());

    wormhole::Index index;
    index.root = root;
    wormhole::refresh(index, options, false, nullptr);
    std::printf("  indexed: %d folders, %d files\n", int(index.dirs.size()), fileCount(index));

    const QString file = dir.path() + QStringLiteral("/wormhole.idx");
    if (!wormhole::save(index, file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }

    std::printf("\nStart with nothing changed (load the index file, refresh), %d rounds in turn:\n", kRounds);
    std::vector<double> ownStart;
    const std::vector<std::vector<double>> start = bench::alternatingRunsMs(
        kRounds, {
                     bench::selfTimed({QStringLiteral("--start"), file, root}, &ownStart),
                     [&] { return scanIndex(file, root, options) == 0; },
                     [&] { return wormhole::refresh(index, options, true, nullptr) > 0; },
                 });
    bench::runsRow("at start: fresh process (the helper's own time)", bench::ownTimes(start[0], ownStart));
    bench::runsRow("at start: the whole process", start[0]);
    bench::runsRow("a later tick, in the running program (this process)", start[1]);
    bench::runsRow("full walk, every folder listed (this process)", start[2]);
    QList<QByteArray> paths;
    for (int i = 1; i < index.dirs.size(); ++i)
        paths << QFile::encodeName(root + QLatin1Char('/') + wormhole::pathOf(index, i));
    std::vector<double> stats;
    for (int r = 0; r < kRounds; ++r) {
        stats.push_back(timeMs([&] {
            struct stat st;
            for (const QByteArray& p : std::as_const(paths))
                ::lstat(p.constData(), &st);
        }));
    }
    bench::runsRow("one bare lstat per folder, nothing else (this process)", stats);

    std::printf("\nRefresh after touching 100 folders (this process):\n");
    std::vector<double> touched;
    int listedTouched = 0;
    for (int r = 0; r < kRounds; ++r) {
        for (int k = 0; k < 100; ++k) {
            const QByteArray f = rootBytes + "/top" + QByteArray::number(k) + "/sub" + QByteArray::number(r * 7)
                + "/new" + QByteArray::number(r);
            const int h = ::open(f.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
            if (h >= 0)
                ::close(h);
        }
        touched.push_back(timeMs([&] { listedTouched = wormhole::refresh(index, options, false, nullptr); }));
    }
    bench::runsRow("refresh after 100 touched", touched);
    std::printf("  folders listed: %d\n", listedTouched);

    std::printf("\nIndex file, %d rounds in turn:\n", kRounds);
    wormhole::save(index, file);
    std::vector<double> ownLoad;
    wormhole::Index loaded;
    const std::vector<std::vector<double>> fileRuns = bench::alternatingRunsMs(
        kRounds, {
                     bench::selfTimed({QStringLiteral("--load"), file}, &ownLoad),
                     [&] {
                         loaded = wormhole::load(file);
                         return loaded.valid;
                     },
                     [&] { return wormhole::save(index, file); },
                 });
    std::printf("  size: %.2f MiB (%.1f bytes per file)\n", QFileInfo(file).size() / 1048576.0,
                double(QFileInfo(file).size()) / fileCount(index));
    bench::runsRow("load, fresh process (the helper's own time)", bench::ownTimes(fileRuns[0], ownLoad));
    bench::runsRow("load, the whole process", fileRuns[0]);
    bench::runsRow("load in this process (its heap already grown)", fileRuns[1]);
    bench::runsRow("save (this process)", fileRuns[2]);
    loaded = wormhole::Index();

    std::printf("\nMemory:\n");
    const size_t before = heapInUse();
    wormhole::Index second;
    second.root = root;
    wormhole::refresh(second, options, false, nullptr);
    const double grown = double(heapInUse()) - double(before);
    std::printf("  heap held by a second index: %.1f MiB, %.1f bytes per file (names %.1f bytes per file)\n",
                grown / 1048576.0, grown / fileCount(second), [&] {
                    qint64 names = 0;
                    for (const wormhole::Dir& d : second.dirs)
                        names += d.files.size();
                    return double(names) / fileCount(second);
                }());
    second = wormhole::Index();

    std::printf("\nSelection and counts over the whole index, %d rounds in turn:\n", kRounds);
    WormholeSpec images;
    images.enabled = true;
    images.categories = {QStringLiteral("image")};
    WormholeSpec formats;
    formats.enabled = true;
    formats.byExtension = true;
    formats.extensions = {QStringLiteral("pdf"), QStringLiteral("odt"), QStringLiteral("md")};
    int nImages = 0;
    int nFormats = 0;
    const QStringList findFormats = {root,
                                     QStringLiteral("-type"), QStringLiteral("f"),
                                     QStringLiteral("("),
                                     QStringLiteral("-name"), QStringLiteral("*.pdf"), QStringLiteral("-o"),
                                     QStringLiteral("-name"), QStringLiteral("*.odt"), QStringLiteral("-o"),
                                     QStringLiteral("-name"), QStringLiteral("*.md"),
                                     QStringLiteral(")")};
    const std::vector<std::vector<double>> selection = bench::alternatingRunsMs(
        kRounds, {
                     [&] { return (nImages = int(wormhole::select(index, images).size())) > 0; },
                     [&] { return (nFormats = int(wormhole::select(index, formats).size())) > 0; },
                     [&] { return bench::runProgram(find, findFormats); },
                     [&] { return !wormhole::formatCounts(index).isEmpty(); },
                     [&] { return !wormhole::categoryCounts(index).isEmpty(); },
                 });
    std::printf("  images: %d files; pdf, odt, md: %d files\n", nImages, nFormats);
    bench::runsRow("select a category, image (this process)", selection[0]);
    bench::runsRow("select three formats (this process)", selection[1]);
    bench::runsRow("find -name for the three formats (a whole process)", selection[2]);
    bench::runsRow("format counts (this process)", selection[3]);
    bench::runsRow("category counts (this process)", selection[4]);

    std::printf("\nRemoving the tree ...\n");
    dir.remove();
    return 0;
}
