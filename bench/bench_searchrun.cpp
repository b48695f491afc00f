// The search run beside the tools a user would reach for. Names: a name
// pattern over a generated tree beside `find -iname` and `fdfind -j1`, one
// core. Content: one word over generated text files of three sizes (20,000
// of 26 KB, 2,000 of 256 KB, files of 4 MiB) beside `rg -l -F -uuu` and
// `grep -rlF`, with the same number of threads on both sides: all cores,
// then one core; then the reader pool and rg pinned to 1, 2, 4 and 8 cores.
// Our run is timed inside this process; it is also run as a process of its
// own (this program again, Qt's start included) beside the other tools,
// which are always whole processes. Metadata: the checked-in reader
// fixtures (photos, tagged audio, video, PDF, office files) copied many
// times into one folder, one core, beside exiftool given -fast2 and an -if
// query that asks the same (the text in any tag's value). Runs alternate
// (A B A B); every run is printed, then the medians, with the processor
// time of the whole processes (user and system, their children included).
// Usage: bench_searchrun [name files] [small files] [256 KB files]
// [4 MiB MiB] [fixture copies] (defaults: 1000000 20000 2000 512 100).
// With QV_BENCH_BEFORE naming another build of this program, the content
// rows run it too, as a whole process beside ours.
// bench_searchrun --search <folder> <text> runs one content search and
// prints its hits.
#include "bench/bench_searchtext.h"
#include "bench/benchutil.h"
#include "search/searchengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kRounds = 5;
const char* const kWord = bench::kSoughtWord;

int allCores()
{
    return int(sysconf(_SC_NPROCESSORS_ONLN));
}

bool pinTo(int cores)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int i = 0; i < cores; ++i)
        CPU_SET(i, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

int runSearch(const Search::Options& o)
{
    int hits = 0;
    Search::run(o, [] { return false; }, [&](const QList<Search::Hit>& batch) { hits += int(batch.size()); });
    return hits;
}

void makeTree(const QString& root, int files)
{
    const int perDir = 1000;
    for (int d = 0; d * perDir < files; ++d) {
        const QString dir = root + QStringLiteral("/d%1/e%2").arg(d / 32).arg(d);
        QDir().mkpath(dir);
        for (int i = 0; i < perDir && d * perDir + i < files; ++i) {
            QFile f(dir + QStringLiteral("/file%1%2").arg(i).arg(i % 97 == 0 ? QStringLiteral(".JPG") : QStringLiteral(".txt")));
            f.open(QIODevice::WriteOnly);
        }
    }
}

struct Contender {
    QString name;
    std::function<bool()> work;
    std::vector<double> times;
};

double loadNow()
{
    double load[1] = {-1};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// Every contender once per round, in turn; every run with the one-minute
// load average beside it, then the medians.
std::vector<double> compare(std::vector<Contender>& list)
{
    double lowest = 1e9;
    double highest = 0;
    // Processor time of the processes each contender ran, run by run.
    std::vector<std::vector<double>> cpus(list.size());
    for (int r = 0; r < kRounds; ++r) {
        for (size_t i = 0; i < list.size(); ++i) {
            Contender& c = list[i];
            const double load = loadNow();
            lowest = std::min(lowest, load);
            highest = std::max(highest, load);
            const double cpuBefore = bench::childrenCpuMs();
            QElapsedTimer t;
            t.start();
            const bool ok = c.work();
            const double ms = ok ? t.nsecsElapsed() / 1e6 : -1;
            const double cpu = bench::childrenCpuMs() - cpuBefore;
            c.times.push_back(ms);
            cpus[i].push_back(cpu);
            std::printf("    round %d  %-52s %10.1f ms  (load %.1f", r + 1, qPrintable(c.name), ms, load);
            if (cpu > 0)
                std::printf("; processor %.1f ms", cpu);
            std::printf(")\n");
        }
    }
    std::printf("  medians (one-minute load %.1f to %.1f):\n", lowest, highest);
    std::vector<double> medians;
    for (size_t i = 0; i < list.size(); ++i) {
        const Contender& c = list[i];
        std::vector<double> sorted = c.times;
        std::sort(sorted.begin(), sorted.end());
        medians.push_back(sorted[sorted.size() / 2]);
        std::printf("  %-52s %9.1f ms (runs %.1f to %.1f)", qPrintable(c.name), medians.back(), sorted.front(),
                    sorted.back());
        std::vector<double>& cpu = cpus[i];
        std::sort(cpu.begin(), cpu.end());
        if (cpu.back() > 0)
            std::printf(", processor %.1f ms", cpu[cpu.size() / 2]);
        std::printf("\n");
    }
    return medians;
}

// Copies every fixture file (not the scripts that made them) `copies` times
// into `root`; the number of files made.
int copyFixtures(const QString& root, int copies)
{
    const QDir source(QStringLiteral(QV_SEARCH_FIXTURES));
    const QStringList names = source.entryList(QDir::Files).filter(QRegularExpression(QStringLiteral("^(?!make_)")));
    int made = 0;
    for (int c = 0; c < copies; ++c) {
        const QString sub = root + QStringLiteral("/c%1").arg(c);
        QDir().mkpath(sub);
        for (const QString& n : names)
            made += QFile::copy(source.filePath(n), sub + QLatin1Char('/') + n) ? 1 : 0;
    }
    return made;
}

bool have(const char* program)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

int countLines(const QString& shellCommand)
{
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), shellCommand});
    p.waitForFinished(600000);
    return int(p.readAllStandardOutput().count('\n'));
}

// The content rows over one folder: all cores, then one core.
void contentRows(const char* title, const QString& folder, int files)
{
    Search::Options o;
    o.folder = folder;
    o.content = QString::fromLatin1(kWord);
    const QString self = QCoreApplication::applicationFilePath();
    const QString rgHits = QStringLiteral("rg -l -F -uuu %1 '%2'").arg(QLatin1String(kWord), folder);
    for (const int cores : {allCores(), 1}) {
        pinTo(cores);
        std::printf("content: %s, %d files, %d core%s (our pool takes %d readers)\n", title, files, cores,
                    cores == 1 ? "" : "s", qBound(1, QThread::idealThreadCount(), 8));
        std::printf("  hits: ours %d, rg %d\n", runSearch(o), countLines(rgHits));
        std::vector<Contender> rows = {
            {QStringLiteral("Search::run, in this process"), [&] { return runSearch(o) > 0; }, {}},
            {QStringLiteral("Search::run, a process of its own"), [&] {
                return bench::runCommand(QStringLiteral("'%1' --search '%2' %3 >/dev/null").arg(self, folder, QLatin1String(kWord)));
            }, {}},
            {QStringLiteral("rg -l -F -uuu -j%1").arg(cores), [&] {
                return bench::runCommand(QStringLiteral("rg -l -F -uuu -j%1 %2 '%3' >/dev/null").arg(cores).arg(QLatin1String(kWord), folder));
            }, {}},
        };
        // Another build of this program, to compare before and after a change.
        const QString before = qEnvironmentVariable("QV_BENCH_BEFORE");
        if (!before.isEmpty())
            rows.push_back({QStringLiteral("the build before, a process of its own"), [&] {
                return bench::runCommand(QStringLiteral("'%1' --search '%2' %3 >/dev/null").arg(before, folder, QLatin1String(kWord)));
            }, {}});
        if (cores == 1)
            rows.push_back({QStringLiteral("grep -rlF (one thread)"), [&] {
                return bench::runCommand(QStringLiteral("grep -rlF %1 '%2' >/dev/null").arg(QLatin1String(kWord), folder));
            }, {}});
        compare(rows);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--search") == 0) {
        Search::Options o;
        o.folder = QString::fromLocal8Bit(argv[2]);
        o.content = QString::fromLocal8Bit(argv[3]);
        std::printf("%d\n", runSearch(o));
        return 0;
    }
    const int nameFiles = argc > 1 ? atoi(argv[1]) : 1000000;
    const int smallFiles = argc > 2 ? atoi(argv[2]) : 20000;
    const int midFiles = argc > 3 ? atoi(argv[3]) : 2000;
    const qint64 bigMib = argc > 4 ? atoll(argv[4]) : 512;
    const int copies = argc > 5 ? atoi(argv[5]) : 100;
    if (!have("rg"))
        std::printf("rg is not installed: its rows fail (Debian: apt-get install ripgrep)\n");
    QTemporaryDir dir;
    const QString tree = dir.filePath(QStringLiteral("tree"));
    const QString small = dir.filePath(QStringLiteral("small"));
    const QString mid = dir.filePath(QStringLiteral("mid"));
    const QString big = dir.filePath(QStringLiteral("big"));
    std::printf("making %d empty files, %d of 26 KB, %d of 256 KB and %lld MiB in 4 MiB files...\n", nameFiles,
                smallFiles, midFiles, static_cast<long long>(bigMib));
    makeTree(tree, nameFiles);
    bench::makeText(small, smallFiles, 26 * 1024);
    bench::makeText(mid, midFiles, 256 * 1024);
    bench::makeText(big, int(bigMib / 4), 4 * 1024 * 1024);
    // Warm: every file read once.
    bench::runCommand(QStringLiteral("find '%1' -type f -exec cat {} + >/dev/null").arg(dir.path()));

    std::printf("names: *.jpg over %d files (one core)\n", nameFiles);
    pinTo(1);
    Search::Options names;
    names.folder = tree;
    names.name = QStringLiteral("*.jpg");
    std::vector<Contender> nameRows = {
        {QStringLiteral("Search::run, in this process"), [&] { return runSearch(names) > 0; }, {}},
        {QStringLiteral("find -iname"), [&] { return bench::runCommand(QStringLiteral("find '%1' -iname '*.jpg' >/dev/null").arg(tree)); }, {}},
    };
    if (have("fdfind"))
        nameRows.push_back({QStringLiteral("fdfind -j1"), [&] {
            return bench::runCommand(QStringLiteral("fdfind -j1 -uu -g '*.jpg' '%1' >/dev/null").arg(tree));
        }, {}});
    std::printf("  hits: %d\n", runSearch(names));
    compare(nameRows);

    contentRows("26 KB files", small, smallFiles);
    contentRows("256 KB files", mid, midFiles);
    contentRows("4 MiB files", big, int(bigMib / 4));

    std::printf("content: reader pool and rg pinned to 1, 2, 4 and 8 cores, 26 KB files\n");
    Search::Options o;
    o.folder = small;
    o.content = QString::fromLatin1(kWord);
    std::vector<Contender> poolRows;
    for (const int n : {1, 2, 4, 8}) {
        if (n > allCores())
            break;
        poolRows.push_back({QStringLiteral("Search::run, %1 core(s)").arg(n), [&o, n] {
            pinTo(n);
            return QThread::idealThreadCount() == n && runSearch(o) > 0;
        }, {}});
        poolRows.push_back({QStringLiteral("rg -j%1, %1 core(s)").arg(n), [&, n] {
            pinTo(n);
            return bench::runCommand(QStringLiteral("rg -l -F -uuu -j%1 %2 '%3' >/dev/null").arg(n).arg(QLatin1String(kWord), small));
        }, {}});
    }
    const std::vector<double> pool = compare(poolRows);
    for (size_t i = 2; i < pool.size(); i += 2) {
        const int n = 1 << (i / 2);
        std::printf("  speed-up per added core at %d cores: ours %.2f, rg %.2f\n", n,
                    (pool[0] / pool[i] - 1) / (n - 1), (pool[1] / pool[i + 1] - 1) / (n - 1));
    }

    std::printf("metadata: reader fixtures x%d (one core)\n", copies);
    pinTo(1);
    const QString meta = dir.filePath(QStringLiteral("meta"));
    const int metaFiles = copyFixtures(meta, copies);
    Search::Options metadata;
    metadata.folder = meta;
    metadata.metadata = QStringLiteral("Ana Pérez");
    // The same question: the text, letter case ignored, in any tag's value.
    const QString exiftool = QStringLiteral(
        "exiftool -fast2 -r -q -if 'grep { !ref($_) and /Ana Pérez/i } values %{$$self{VALUE}}' "
        "-p '$Directory/$FileName' '%1'").arg(meta);
    if (!have("exiftool")) {
        std::printf("  files: %d, hits: %d; exiftool: skipped: not installed\n", metaFiles, runSearch(metadata));
        return 0;
    }
    std::printf("  files: %d, hits: ours %d, exiftool %d\n", metaFiles, runSearch(metadata),
                countLines(exiftool + QStringLiteral(" 2>/dev/null")));
    std::vector<Contender> metaRows = {
        {QStringLiteral("Search::run, metadata, in this process"), [&] { return runSearch(metadata) > 0; }, {}},
        {QStringLiteral("exiftool -fast2 -r -q -if (any tag)"), [&] { return bench::runCommand(exiftool + QStringLiteral(" >/dev/null 2>&1")); }, {}},
    };
    compare(metaRows);
    return 0;
}
