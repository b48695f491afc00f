// The search run beside the tools a user would reach for. Names: a name
// pattern over a generated tree beside `find -iname` and `fdfind -j1`.
// Content: a fixed string over generated text files beside `grep -rlF` and
// `rg -l -F -uuu -j1`, with the run held to one core, then the reader pool
// at 1, 2, 4 and 8 cores (the pool takes as many threads as the cores the
// process may use). Runs alternate (A B A B); every run is printed, then
// the medians. Metadata: the checked-in reader fixtures (photos, tagged
// audio, video, PDF, office files) copied many times into one folder,
// searched with a metadata criterion beside `exiftool -r -q`. Usage:
// bench_searchrun [files] [content MiB] [fixture copies] (defaults:
// 1000000 files, 2048 MiB, 100 copies).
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

#include <cstdio>

namespace {

constexpr int kRounds = 3;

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

void makeText(const QString& root, qint64 mib)
{
    QDir().mkpath(root);
    QByteArray line = "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor\n";
    QByteArray block;
    while (block.size() < 1024 * 1024)
        block += line;
    block.truncate(1024 * 1024);
    // Files of 4 MiB; one in 16 holds the needle near its end.
    for (qint64 i = 0; i < mib / 4; ++i) {
        QFile f(root + QStringLiteral("/t%1.txt").arg(i));
        f.open(QIODevice::WriteOnly);
        for (int k = 0; k < 4; ++k)
            f.write(block);
        if (i % 16 == 0)
            f.write("Contrato firmado\n");
    }
}

struct Contender {
    const char* name;
    std::function<bool()> work;
    std::vector<double> times;
};

void compare(std::vector<Contender>& list)
{
    for (int r = 0; r < kRounds; ++r) {
        for (Contender& c : list) {
            QElapsedTimer t;
            t.start();
            const bool ok = c.work();
            const double ms = ok ? t.nsecsElapsed() / 1e6 : -1;
            c.times.push_back(ms);
            std::printf("    round %d  %-40s %10.1f ms\n", r + 1, c.name, ms);
        }
    }
    std::printf("  medians:\n");
    for (Contender& c : list) {
        std::sort(c.times.begin(), c.times.end());
        bench::row(c.name, c.times[c.times.size() / 2]);
    }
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? atoi(argv[1]) : 1000000;
    const qint64 mib = argc > 2 ? atoll(argv[2]) : 2048;
    const int copies = argc > 3 ? atoi(argv[3]) : 100;
    QTemporaryDir dir;
    const QString tree = dir.filePath(QStringLiteral("tree"));
    const QString text = dir.filePath(QStringLiteral("text"));
    std::printf("making %d files and %lld MiB of text...\n", files, static_cast<long long>(mib));
    makeTree(tree, files);
    makeText(text, mib);

    std::printf("names: *.jpg over %d files (one core)\n", files);
    pinTo(1);
    Search::Options names;
    names.folder = tree;
    names.name = QStringLiteral("*.jpg");
    std::vector<Contender> nameRows = {
        {"Search::run", [&] { return runSearch(names) > 0; }, {}},
        {"find -iname", [&] { return bench::runCommand(QStringLiteral("find '%1' -iname '*.jpg' >/dev/null").arg(tree)); }, {}},
    };
    if (have("fdfind"))
        nameRows.push_back({"fdfind -j1", [&] {
            return bench::runCommand(QStringLiteral("fdfind -j1 -uu -g '*.jpg' '%1' >/dev/null").arg(tree));
        }, {}});
    std::printf("  hits: %d\n", runSearch(names));
    compare(nameRows);

    std::printf("content: fixed string over %lld MiB (one core)\n", static_cast<long long>(mib));
    Search::Options content;
    content.folder = text;
    content.content = QStringLiteral("Contrato firmado");
    std::vector<Contender> contentRows = {
        {"Search::run, 1 reader", [&] { return runSearch(content) > 0; }, {}},
        {"grep -rlF", [&] { return bench::runCommand(QStringLiteral("grep -rlF 'Contrato firmado' '%1' >/dev/null").arg(text)); }, {}},
    };
    if (have("rg"))
        contentRows.push_back({"rg -l -F -uuu -j1", [&] {
            return bench::runCommand(QStringLiteral("rg -l -F -uuu -j1 'Contrato firmado' '%1' >/dev/null").arg(text));
        }, {}});
    else
        std::printf("  rg -l -F -uuu -j1: skipped: rg not installed\n");
    std::printf("  hits: %d of %lld files\n", runSearch(content), static_cast<long long>(mib / 4));
    compare(contentRows);

    std::printf("content: reader pool scaling\n");
    std::vector<Contender> poolRows;
    static const char* const kNames[] = {"1 core", "2 cores", "4 cores", "8 cores"};
    const int cores[] = {1, 2, 4, 8};
    for (int i = 0; i < 4; ++i) {
        const int n = cores[i];
        poolRows.push_back({kNames[i], [&, n] {
            pinTo(n);
            return QThread::idealThreadCount() == n && runSearch(content) > 0;
        }, {}});
    }
    compare(poolRows);

    std::printf("metadata: reader fixtures x%d (one core)\n", copies);
    pinTo(1);
    const QString meta = dir.filePath(QStringLiteral("meta"));
    const int metaFiles = copyFixtures(meta, copies);
    Search::Options metadata;
    metadata.folder = meta;
    metadata.metadata = QStringLiteral("Ana Pérez");
    std::printf("  files: %d, hits: %d\n", metaFiles, runSearch(metadata));
    if (!have("exiftool")) {
        std::printf("  exiftool -r -q: skipped: exiftool not installed\n");
        return 0;
    }
    // Same alternation through the shared helper; every round is printed
    // by the contenders themselves.
    int round = 0;
    const auto timed = [&](const char* name, const std::function<bool()>& work) {
        return [=, &round]() {
            QElapsedTimer t;
            t.start();
            const bool ok = work();
            std::printf("    round %d  %-40s %10.1f ms\n", round / 2 + 1, name, ok ? t.nsecsElapsed() / 1e6 : -1.0);
            ++round;
            return ok;
        };
    };
    const std::vector<double> medians = bench::alternatingMediansMs(kRounds, {
        timed("Search::run, metadata", [&] { return runSearch(metadata) > 0; }),
        timed("exiftool -r -q", [&] { return bench::runCommand(QStringLiteral("exiftool -r -q '%1' >/dev/null").arg(meta)); }),
    });
    std::printf("  medians:\n");
    bench::row("Search::run, metadata", medians[0]);
    bench::row("exiftool -r -q", medians[1]);
    return 0;
}
