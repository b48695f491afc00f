// Name order of 10k and 100k items (mixed case, numbers, accents), folders
// first, on 1 core and on 4 (the most sortFiles uses): the process is
// pinned to that many cores, and sortFiles and ICU both use one thread per
// core. The fairest anchor is ICU's collation keys used directly (the
// library QCollator wraps), set up as QCollator sets it up (numeric,
// case ignored, normalisation on): each thread makes the keys of its share
// of the names and sorts them, the sorted shares are merged. Two forms:
// one std::string per key, and every key in one buffer with an index sort
// by memcmp (the faster). Beside them: QCollator sort keys with a plain
// std::sort, one collator comparison per pair, and `ls -v` and `sort -V` on
// the same names (whole processes). Then names that all carry an accent
// (é, ñ, ü, ç, å, ß, æ, ø, œ, ł, ĉ...), and the same names under the C
// locale beside `LC_ALL=C sort -f`. Last, where more threads pay: 1, 2, 4
// and 8 threads and sortFiles' own choice at sizes around the size from
// which it takes more than one, beside ICU on as many (`--threads` runs
// that part alone; `--sizes 2000,5000,...` and `--rounds N` change it).
// Every contender runs in turn (A B A B ...); every run is printed beside
// the median.
#include "bench/benchutil.h"
#include "core/latinorder.h"
#include "core/sorter.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>

#ifdef QV_BENCH_ICU
#include <unicode/ucol.h>
#endif

using namespace qv;

namespace {

constexpr int kMaxThreads = 4;  // as sortFiles

QList<SortKey> makeKeys(int count, bool accented)
{
    static const char* const words[] = {"Informe", "foto", "Factura", "notas", "Árbol", "ñandú",
                                        "Presupuesto", "captura", "README", "Copia de", "vídeo",
                                        "Datos", "zeta", "Escaneo", "leeme"};
    static const char* const accentedWords[] = {"Árbol", "ñandú", "vídeo", "Canción", "Música",
                                                "Año", "Fotografía", "Reunión", "Página", "Límite",
                                                "Número", "Útil", "Menú", "Corazón", "Pingüino",
                                                "Façade", "Ångström", "Straße", "Smørrebrød", "Œuvre",
                                                "Größe", "Ærø", "Crème brûlée", "Łódź", "Ĉambro"};
    static const char* const exts[] = {".pdf", ".JPG", ".txt", ".odt", ".png", ".zip", ""};
    const char* const* pool = accented ? accentedWords : words;
    const int poolSize = accented ? int(std::size(accentedWords)) : int(std::size(words));
    QRandomGenerator rng(42);
    QList<SortKey> keys;
    keys.reserve(count);
    for (int i = 0; i < count; ++i) {
        SortKey k;
        k.label = QString::fromUtf8(pool[rng.bounded(poolSize)])
            + QLatin1Char(' ') + QString::number(rng.bounded(5000))
            + (rng.bounded(3) == 0 ? QStringLiteral(" v%1").arg(rng.bounded(30)) : QString())
            + QLatin1Char('-') + QString::number(i);  // unique, also as a file name
        k.name = k.label + QString::fromLatin1(exts[rng.bounded(int(std::size(exts)))]);
        k.label = k.name;
        k.isDir = rng.bounded(20) == 0;
        keys.append(k);
    }
    return keys;
}

// The process (and the threads it starts) on the first `cores` cores.
bool pinTo(int cores)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int i = 0; i < cores; ++i)
        CPU_SET(i, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

// The threads sortFiles starts on the cores the process may use.
int threadsNow()
{
    return std::clamp(QThread::idealThreadCount(), 1, kMaxThreads);
}

QCollator collator()
{
    QCollator c{QLocale()};
    c.setNumericMode(true);
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

// QCollator's sort keys, then a plain (unstable) sort: no index, no ties.
QStringList qcollatorKeys(const QList<SortKey>& keys)
{
    const QCollator c = collator();
    struct Item {
        QCollatorSortKey key;
        bool isDir;
        qsizetype index;
    };
    std::vector<Item> items;
    items.reserve(size_t(keys.size()));
    for (qsizetype i = 0; i < keys.size(); ++i)
        items.push_back({c.sortKey(keys.at(i).label), keys.at(i).isDir, i});
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.isDir != b.isDir)
            return a.isDir;
        return a.key.compare(b.key) < 0;
    });
    QStringList names;
    names.reserve(keys.size());
    for (const Item& item : items)
        names.append(keys.at(item.index).name);
    return names;
}

// One collator comparison per pair: what sort keys avoid.
bool perComparison(const QList<SortKey>& keys)
{
    const QCollator c = collator();
    QList<SortKey> copy = keys;
    std::stable_sort(copy.begin(), copy.end(), [&](const SortKey& a, const SortKey& b) {
        if (a.isDir != b.isDir)
            return a.isDir;
        return c.compare(a.label, b.label) < 0;
    });
    return true;
}

#ifdef QV_BENCH_ICU
// ICU itself, set up as QCollator sets it up for numeric mode with case
// ignored: the same order as sortFiles.
UCollator* openIcu()
{
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = QLocale().bcp47Name().replace(QLatin1Char('-'), QLatin1Char('_')).toLatin1();
    UCollator* c = ucol_open(name.constData(), &status);
    ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(c, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(c, UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
    ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    if (U_FAILURE(status)) {
        ucol_close(c);
        return nullptr;
    }
    return c;
}

// The key of one text into `buffer` (grown when short); its length.
int32_t icuKey(UCollator* c, const QString& text, std::string& buffer, size_t at)
{
    const auto chars = reinterpret_cast<const UChar*>(text.utf16());
    if (buffer.size() < at + 256)
        buffer.resize(std::max(buffer.size() * 2, at + 256));
    int32_t n = ucol_getSortKey(c, chars, int32_t(text.size()), reinterpret_cast<uint8_t*>(&buffer[at]),
                                int32_t(buffer.size() - at));
    if (size_t(n) > buffer.size() - at) {
        buffer.resize(at + size_t(n));
        n = ucol_getSortKey(c, chars, int32_t(text.size()), reinterpret_cast<uint8_t*>(&buffer[at]), n);
    }
    return n;
}

// Shares of the input on `threads` threads, each with its own collator:
// `sortShare(collator, share number, from, to, &share)` makes the keys and sorts; the
// shares are then merged pairwise with `less`, the earlier on ties.
template <typename Item, typename SortShare, typename Less>
std::vector<Item> onThreads(size_t n, int threads, SortShare sortShare, Less less)
{
    std::vector<std::vector<Item>> shares{size_t(threads)};
    const size_t chunk = (n + size_t(threads) - 1) / size_t(threads);
    bool ok = true;
    const auto run = [&](size_t t) {
        UCollator* c = openIcu();
        if (!c) {
            ok = false;
            return;
        }
        sortShare(c, t, std::min(n, t * chunk), std::min(n, (t + 1) * chunk), &shares[t]);
        ucol_close(c);
    };
    std::vector<std::thread> workers;
    for (size_t t = 1; t < size_t(threads); ++t)
        workers.emplace_back(run, t);
    run(0);
    for (std::thread& w : workers)
        w.join();
    if (!ok)
        return {};
    while (shares.size() > 1) {
        std::vector<std::vector<Item>> merged;
        for (size_t i = 0; i + 1 < shares.size(); i += 2) {
            std::vector<Item> both;
            both.reserve(shares[i].size() + shares[i + 1].size());
            std::merge(std::make_move_iterator(shares[i].begin()), std::make_move_iterator(shares[i].end()),
                       std::make_move_iterator(shares[i + 1].begin()), std::make_move_iterator(shares[i + 1].end()),
                       std::back_inserter(both), less);
            merged.push_back(std::move(both));
        }
        if (shares.size() % 2 != 0)
            merged.push_back(std::move(shares.back()));
        shares = std::move(merged);
    }
    return std::move(shares.front());
}

// One std::string per key, a stable sort of the items.
QStringList icuStrings(const QList<SortKey>& keys, int threads)
{
    struct Item {
        std::string key;
        bool isDir;
        qsizetype index;
    };
    const auto less = [](const Item& a, const Item& b) {
        if (a.isDir != b.isDir)
            return a.isDir;
        return a.key < b.key;
    };
    const std::vector<Item> items = onThreads<Item>(
        size_t(keys.size()), threads,
        [&](UCollator* c, size_t, size_t from, size_t to, std::vector<Item>* share) {
            std::string buffer;
            share->reserve(to - from);
            for (size_t i = from; i < to; ++i) {
                const int32_t n = icuKey(c, keys.at(qsizetype(i)).label, buffer, 0);
                share->push_back({buffer.substr(0, size_t(n)), keys.at(qsizetype(i)).isDir, qsizetype(i)});
            }
            std::stable_sort(share->begin(), share->end(), less);
        },
        less);
    QStringList names;
    names.reserve(keys.size());
    for (const Item& item : items)
        names.append(keys.at(item.index).name);
    return names;
}

// Every key of a share in one buffer, a stable sort of small items
// (offset, length, folder flag, index) compared with memcmp.
QStringList icuArena(const QList<SortKey>& keys, int threads)
{
    struct Item {
        const unsigned char* key;
        uint32_t length;
        bool isDir;
        int index;
    };
    const auto less = [](const Item& a, const Item& b) {
        if (a.isDir != b.isDir)
            return a.isDir;
        const int c = std::memcmp(a.key, b.key, std::min(a.length, b.length));
        return c != 0 ? c < 0 : a.length < b.length;
    };
    std::vector<std::string> arenas{size_t(threads)};
    const std::vector<Item> items = onThreads<Item>(
        size_t(keys.size()), threads,
        [&](UCollator* c, size_t t, size_t from, size_t to, std::vector<Item>* share) {
            std::string& arena = arenas[t];
            std::vector<size_t> ends;
            ends.reserve(to - from);
            arena.resize(32 * (to - from));
            size_t used = 0;
            for (size_t i = from; i < to; ++i) {
                used += size_t(icuKey(c, keys.at(qsizetype(i)).label, arena, used));
                ends.push_back(used);
            }
            share->reserve(to - from);
            size_t start = 0;
            for (size_t i = from; i < to; ++i) {
                const size_t end = ends[i - from];
                share->push_back({reinterpret_cast<const unsigned char*>(arena.data()) + start,
                                  uint32_t(end - start), keys.at(qsizetype(i)).isDir, int(i)});
                start = end;
            }
            std::stable_sort(share->begin(), share->end(), less);
        },
        less);
    QStringList names;
    names.reserve(keys.size());
    for (const Item& item : items)
        names.append(keys.at(item.index).name);
    return names;
}
#endif

void ratioRow(const char* what, double ours, double theirs)
{
    if (ours <= 0 || theirs <= 0)
        return;
    const double r = ours / theirs;
    std::printf("  %-58s %6.2fx%s\n", what, r,
                r > 1.2 ? "  (over the goal of 1.2x: we lose)" : r > 1 ? "  (we lose)" : "");
}

// sortFiles beside ICU's two forms (and, when `others`, the rest) on the
// cores the process may use now.
void compare(const QList<SortKey>& keys, int rounds, const QString& ls, const QString& sortV, bool others)
{
    const int threads = threadsNow();
    std::vector<std::function<bool()>> contenders{
        [&] { return sortFiles(keys, SortMode::Name).size() == keys.size(); },
#ifdef QV_BENCH_ICU
        [&] { return icuStrings(keys, threads).size() == keys.size(); },
        [&] { return icuArena(keys, threads).size() == keys.size(); },
#endif
    };
    if (others) {
        contenders.push_back([&] { return qcollatorKeys(keys).size() == keys.size(); });
        contenders.push_back([&] { return perComparison(keys); });
        contenders.push_back([&] { return bench::runCommand(ls); });
        contenders.push_back([&] { return bench::runCommand(sortV); });
    }
    const std::vector<std::vector<double>> runs = bench::alternatingRunsMs(rounds, contenders);
    size_t i = 0;
    const QByteArray ours = QStringLiteral("qv::sortFiles (%1 thread(s), stable)").arg(threads).toLatin1();
    bench::runsRow(ours.constData(), runs[i++]);
#ifdef QV_BENCH_ICU
    const QByteArray strings = QStringLiteral("ICU keys as std::string, %1 thread(s)").arg(threads).toLatin1();
    const QByteArray arena = QStringLiteral("ICU keys in one buffer, %1 thread(s)").arg(threads).toLatin1();
    const std::vector<double>& icuS = runs[i++];
    const std::vector<double>& icuA = runs[i++];
    bench::runsRow(strings.constData(), icuS);
    bench::runsRow(arena.constData(), icuA);
#else
    std::printf("  %-58s %12s\n", "ICU", "built without ICU: rows skipped");
#endif
    if (others) {
        bench::runsRow("QCollator sort keys + std::sort (1 thread)", runs[i++]);
        bench::runsRow("QCollator::compare per comparison (1 thread)", runs[i++]);
        bench::runsRow("ls -v (same names in a folder, whole process)", runs[i++]);
        bench::runsRow("sort -V (same names from a file, whole process)", runs[i++]);
    }
#ifdef QV_BENCH_ICU
    ratioRow("sortFiles against ICU as std::string", bench::median(runs[0]), bench::median(icuS));
    ratioRow("sortFiles against ICU in one buffer", bench::median(runs[0]), bench::median(icuA));
#endif
}

double loadNow()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0).toDouble() : -1;
}

// sortFiles' order with at most `threads` making the keys (0: as many as
// it picks itself).
QStringList oursWith(const QList<SortKey>& keys, int threads)
{
    QStringList names;
    names.reserve(keys.size());
    for (int index : sortedIndexes(keys, SortMode::Name, threads))
        names.append(keys.at(index).name);
    return names;
}

// Where more threads pay: ours with 1, 2, 4 and 8 threads making the keys
// and with as many as it picks itself, beside ICU's keys in one buffer on
// as many threads, at sizes around the size from which ours takes more
// than one; every core of the machine, rounds in turn. The machine's
// one-minute load is printed with every row.
void threadRows(const QList<int>& sizes, int rounds)
{
    const std::vector<int> counts{1, 2, 4, 8};
    std::printf("\nthreads: name order, folders first (es_ES), all %d cores, %d rounds in turn; ours with 1, 2, 4, 8\n"
                "threads and with its own choice, ICU in one buffer with 1, 2, 4, 8\n",
                int(sysconf(_SC_NPROCESSORS_ONLN)), rounds);
    for (int count : sizes) {
        const QList<SortKey> keys = makeKeys(count, false);
        std::vector<std::function<bool()>> contenders;
        contenders.push_back([&] { return oursWith(keys, 0).size() == keys.size(); });
        for (int t : counts)
            contenders.push_back([&keys, t] { return oursWith(keys, t).size() == keys.size(); });
#ifdef QV_BENCH_ICU
        for (int t : counts)
            contenders.push_back([&keys, t] { return icuArena(keys, t).size() == keys.size(); });
#endif
        const double loadBefore = loadNow();
        const std::vector<std::vector<double>> runs = bench::alternatingRunsMs(rounds, contenders);
        const double loadAfter = loadNow();
        std::printf("\n  %d names (load %.1f before, %.1f after):\n", count, loadBefore, loadAfter);
        size_t i = 0;
        bench::runsRow("qv::sortFiles, its own choice of threads", runs[i++]);
        const double one = bench::median(runs[1]);
        for (int t : counts) {
            const QByteArray what = QStringLiteral("qv::sortFiles, %1 thread(s)").arg(t).toLatin1();
            const std::vector<double>& r = runs[i++];
            bench::runsRow(what.constData(), r);
            if (t > 1 && bench::median(r) > one)
                std::printf("  %-58s %s\n", "", "(slower than one thread)");
        }
#ifdef QV_BENCH_ICU
        for (int t : counts) {
            const QByteArray what = QStringLiteral("ICU keys in one buffer, %1 thread(s)").arg(t).toLatin1();
            bench::runsRow(what.constData(), runs[i++]);
        }
#endif
        const double own = bench::median(runs[0]);
        double best = one;
        for (size_t k = 1; k <= counts.size(); ++k)
            best = std::min(best, bench::median(runs[k]));
        std::printf("  %-58s %6.2fx of one thread, %6.2fx of the best count%s\n", "its own choice:", own / one,
                    own / best, own > one * 1.05 ? "  (slower than one thread: we lose)" : "");
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QList<int> threadSizes;
    int threadRounds = 15;
    bool onlyThreads = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--threads"))
            onlyThreads = true;
        else if (args.at(i) == QLatin1String("--sizes") && i + 1 < args.size())
            for (const QString& size : args.at(++i).split(QLatin1Char(',')))
                threadSizes << size.toInt();
        else if (args.at(i) == QLatin1String("--rounds") && i + 1 < args.size())
            threadRounds = std::max(1, args.at(++i).toInt());
    }
    if (threadSizes.isEmpty())
        threadSizes = {2000, 5000, 10000, 20000, 50000, 100000};
    QTemporaryDir tmp;
    const int many = std::min(kMaxThreads, int(sysconf(_SC_NPROCESSORS_ONLN)));
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly))
        std::printf("load average at the start: %s", loadavg.readAll().constData());

    {
        // Once per locale and process, before any run below: the table of
        // the collator's order of the Latin letters.
        QCollator c = collator();
        QElapsedTimer t;
        t.start();
        const bool made = LatinOrder::of(c).has_value();
        std::printf("table of Latin letters for es_ES made once per process: %s, %.1f ms\n", made ? "yes" : "NO",
                    t.nsecsElapsed() / 1e6);
        LatinOrder::forLocale(QLocale(), true);
    }
    if (onlyThreads) {
        threadRows(threadSizes, threadRounds);
        return 0;
    }
#ifdef QV_BENCH_ICU
    for (bool accented : {false, true}) {
        // The anchor sorts as we do.
        const QList<SortKey> keys = makeKeys(20000, accented);
        const QStringList ours = sortFiles(keys, SortMode::Name);
        std::printf("same order as ICU%s (std::string / one buffer): %s / %s\n", accented ? ", accented names" : "",
                    ours == icuStrings(keys, 2) ? "yes" : "NO", ours == icuArena(keys, 2) ? "yes" : "NO");
    }
#endif

    for (int count : {10000, 100000}) {
        const int rounds = count > 10000 ? 7 : 15;
        const QList<SortKey> keys = makeKeys(count, false);

        const QString dir = tmp.filePath(QStringLiteral("names%1").arg(count));
        QDir().mkpath(dir);
        QFile list(tmp.filePath(QStringLiteral("names%1.txt").arg(count)));
        if (!list.open(QIODevice::WriteOnly))
            return 1;
        for (const SortKey& k : keys) {
            QFile(dir + QLatin1Char('/') + k.name).open(QIODevice::WriteOnly);
            list.write(k.name.toUtf8() + '\n');
        }
        list.close();
        const QString ls = QStringLiteral("ls -v '%1' > /dev/null").arg(dir);
        const QString sortV = QStringLiteral("sort -V '%1' > /dev/null").arg(list.fileName());

        for (int cores : {1, many}) {
            if (!pinTo(cores)) {
                std::printf("cannot pin to %d core(s)\n", cores);
                return 1;
            }
            std::printf("\nname order, %d names, folders first (es_ES collation), %d core(s), %d rounds in turn\n",
                        count, cores, rounds);
            compare(keys, rounds, ls, sortV, true);
        }

        // Every name with an accent.
        const QList<SortKey> accented = makeKeys(count, true);
        for (int cores : {1, many}) {
            pinTo(cores);
            std::printf("\nname order, %d names that all carry an accent, %d core(s), %d rounds in turn\n", count,
                        cores, rounds);
            compare(accented, rounds, ls, sortV, false);
        }
        pinTo(many);

        // The C locale: the collator compares characters with case ignored
        // (no numbers by value); the anchor is sort's own case folding.
        QLocale::setDefault(QLocale::c());
        LatinOrder::forLocale(QLocale(), true);  // made before the runs, as es_ES's
        const QString sortF = QStringLiteral("LC_ALL=C sort -f '%1' > /dev/null").arg(list.fileName());
        std::printf("\nname order, %d names, folders first (C locale), %d core(s), %d rounds in turn\n", count,
                    many, rounds);
        const std::vector<std::vector<double>> c = bench::alternatingRunsMs(
            rounds, {
                        [&] { return sortFiles(keys, SortMode::Name).size() == keys.size(); },
                        [&] { return perComparison(keys); },
                        [&] { return bench::runCommand(sortF); },
                    });
        bench::runsRow("qv::sortFiles (Latin table and case-folded keys)", c[0]);
        bench::runsRow("QCollator::compare per comparison (1 thread)", c[1]);
        bench::runsRow("LC_ALL=C sort -f (same names, whole process)", c[2]);
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    }
    pinTo(int(sysconf(_SC_NPROCESSORS_ONLN)));
    threadRows(threadSizes, threadRounds);
    return 0;
}
