// The home-folder index on a generated tree of 1,000,000 files in 100,000
// folders (under /tmp, removed at the end; warm cache). Full build beside
// `find -type f | wc -l` and `fdfind -t f -j 1`, in alternating runs; the
// refresh with nothing changed and after touching 100 folders; the index
// file's size, save and load; heap memory per indexed file; the selection of
// one wormhole and the counts over the whole index. Every run is printed
// before the medians.
#include "bench/benchutil.h"
#include "wormhole/wormhole.h"
#include "wormhole/wormholeindex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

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

void printRuns(const char* what, const QList<double>& runs)
{
    std::printf("  %-28s", what);
    for (double ms : runs)
        std::printf(" %9.1f", ms);
    std::printf("  ms\n");
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v[v.size() / 2];
}

double timeMs(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication app(argc, argv);
    QTemporaryDir dir(QStringLiteral("/tmp/bench-wormhole-XXXXXX"));
    const QString root = dir.path() + QStringLiteral("/home");
    const QByteArray rootBytes = QFile::encodeName(root);
    ::mkdir(rootBytes.constData(), 0700);
    std::printf("Generating %d files in %d folders under %s ...\n", (kTop * (kSubPerTop + 1)) * kFilesPerDir,
                kTop * (kSubPerTop + 1), qPrintable(root));
    std::printf("  %.1f s\n", timeMs([&] { makeTree(rootBytes); }) / 1000);

    const bool haveFd = !QStandardPaths::findExecutable(QStringLiteral("fdfind")).isEmpty();
    const QString find = QStringLiteral("find '%1' -type f | wc -l > /dev/null").arg(root);
    const QString fd = QStringLiteral("fdfind -t f -j 1 --no-ignore . '%1' | wc -l > /dev/null").arg(root);
    bench::runCommand(find);  // warm the caches

    std::printf("\nFull index build, runs alternating (ours, find, fdfind):\n");
    QList<double> ours, finds, fds;
    wormhole::Index index;
    const wormhole::ScanOptions options = wormhole::scanOptionsFor({});
    for (int r = 0; r < kRounds; ++r) {
        ours << timeMs([&] {
            index = wormhole::Index();
            index.root = root;
            wormhole::refresh(index, options, false, nullptr);
        });
        finds << timeMs([&] { bench::runCommand(find); });
        if (haveFd)
            fds << timeMs([&] { bench::runCommand(fd); });
    }
    printRuns("ours", ours);
    printRuns("find -type f | wc -l", finds);
    if (haveFd)
        printRuns("fdfind -t f -j 1 | wc -l", fds);
    std::printf("  indexed: %d folders, %d files\n", int(index.dirs.size()), fileCount(index));
    const double build = median(ours);
    bench::row("median: ours", build);
    bench::row("median: find -type f | wc -l", median(finds));
    bench::row("median: fdfind -t f -j 1 | wc -l", haveFd ? median(fds) : -1);
    std::printf("  ours / find: %.2fx\n", build / median(finds));

    std::printf("\nRefresh, runs alternating (nothing changed, full walk):\n");
    QList<double> unchanged, full;
    int listedUnchanged = -1;
    for (int r = 0; r < kRounds; ++r) {
        unchanged << timeMs([&] { listedUnchanged = wormhole::refresh(index, options, false, nullptr); });
        full << timeMs([&] { wormhole::refresh(index, options, true, nullptr); });
    }
    printRuns("nothing changed", unchanged);
    printRuns("full walk", full);
    std::printf("  folders listed when nothing changed: %d\n", listedUnchanged);
    bench::row("median: refresh, nothing changed", median(unchanged));
    bench::row("median: full walk", median(full));
    std::printf("  full walk / unchanged refresh: %.1fx\n", median(full) / median(unchanged));
    QList<QByteArray> paths;
    for (int i = 1; i < index.dirs.size(); ++i)
        paths << QFile::encodeName(root + QLatin1Char('/') + wormhole::pathOf(index, i));
    QList<double> stats;
    for (int r = 0; r < kRounds; ++r) {
        stats << timeMs([&] {
            struct stat st;
            for (const QByteArray& p : std::as_const(paths))
                ::lstat(p.constData(), &st);
        });
    }
    bench::row("median: one lstat per folder, nothing else", median(stats));

    std::printf("\nRefresh after touching 100 folders:\n");
    QList<double> touched;
    int listedTouched = 0;
    for (int r = 0; r < kRounds; ++r) {
        for (int k = 0; k < 100; ++k) {
            const QByteArray f = rootBytes + "/top" + QByteArray::number(k) + "/sub" + QByteArray::number(r * 7)
                + "/new" + QByteArray::number(r);
            const int h = ::open(f.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
            if (h >= 0)
                ::close(h);
        }
        touched << timeMs([&] { listedTouched = wormhole::refresh(index, options, false, nullptr); });
    }
    printRuns("100 folders touched", touched);
    std::printf("  folders listed: %d\n", listedTouched);
    bench::row("median: refresh after 100 touched", median(touched));

    std::printf("\nIndex file:\n");
    const QString file = dir.path() + QStringLiteral("/wormhole.idx");
    QList<double> saves, loads;
    wormhole::Index loaded;
    for (int r = 0; r < kRounds; ++r) {
        saves << timeMs([&] { wormhole::save(index, file); });
        loads << timeMs([&] { loaded = wormhole::load(file); });
    }
    printRuns("save", saves);
    printRuns("load", loads);
    std::printf("  size: %.2f MiB (%.1f bytes per file); loaded valid: %s\n",
                QFileInfo(file).size() / 1048576.0, double(QFileInfo(file).size()) / fileCount(index),
                loaded.valid ? "yes" : "NO");
    bench::row("median: save", median(saves));
    bench::row("median: load", median(loads));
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

    std::printf("\nSelection and counts over the whole index:\n");
    WormholeSpec images;
    images.enabled = true;
    images.categories = {QStringLiteral("image")};
    WormholeSpec formats;
    formats.enabled = true;
    formats.byExtension = true;
    formats.extensions = {QStringLiteral("pdf"), QStringLiteral("odt"), QStringLiteral("md")};
    int nImages = 0, nFormats = 0;
    const double selImages = bench::medianMs(kRounds, [&] { nImages = int(wormhole::select(index, images).size()); });
    const double selFormats = bench::medianMs(kRounds, [&] { nFormats = int(wormhole::select(index, formats).size()); });
    const double fmt = bench::medianMs(kRounds, [&] { wormhole::formatCounts(index); });
    const double cat = bench::medianMs(kRounds, [&] { wormhole::categoryCounts(index); });
    const QString findPdf = QStringLiteral("find '%1' -type f \\( -name '*.pdf' -o -name '*.odt' -o -name '*.md' \\) | wc -l > /dev/null").arg(root);
    const double findSel = bench::commandMedianMs(kRounds, findPdf);
    std::printf("  images: %d files; pdf, odt, md: %d files\n", nImages, nFormats);
    bench::row("median: select a category (image)", selImages);
    bench::row("median: select three formats", selFormats);
    bench::row("median: find -name for the three formats", findSel);
    bench::row("median: format counts", fmt);
    bench::row("median: category counts", cat);

    std::printf("\nRemoving the tree ...\n");
    dir.remove();
    return 0;
}
