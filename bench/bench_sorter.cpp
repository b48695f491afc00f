// Name order of 10k and 100k items (mixed case, numbers, accents), folders
// first. The fairest anchor is ICU's collation keys used directly (the
// library QCollator wraps): one key per name, then a plain stable sort of
// the keys. sortFiles makes the keys of many names on up to 4 threads (the
// row says so). Beside it: QCollator sort keys with a plain std::sort, one
// collator comparison per pair, and `ls -v` and `sort -V` on the same
// names. Every contender runs in turn (A B A B ...). Then the same names
// under the C locale, beside `LC_ALL=C sort -f`.
#include "bench/benchutil.h"
#include "core/sorter.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <string>

#ifdef QV_BENCH_ICU
#include <unicode/ucol.h>
#endif

using namespace qv;

namespace {

QList<SortKey> makeKeys(int count)
{
    static const char* const words[] = {"Informe", "foto", "Factura", "notas", "Árbol", "ñandú",
                                        "Presupuesto", "captura", "README", "Copia de", "vídeo",
                                        "Datos", "zeta", "Escaneo", "leeme"};
    static const char* const exts[] = {".pdf", ".JPG", ".txt", ".odt", ".png", ".zip", ""};
    QRandomGenerator rng(42);
    QList<SortKey> keys;
    keys.reserve(count);
    for (int i = 0; i < count; ++i) {
        SortKey k;
        k.label = QString::fromUtf8(words[rng.bounded(int(std::size(words)))])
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

QCollator collator()
{
    QCollator c{QLocale()};
    c.setNumericMode(true);
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

// QCollator's sort keys, then a plain (unstable) sort: no index, no ties.
bool qcollatorKeys(const QList<SortKey>& keys)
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
    return names.size() == keys.size();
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
// ICU itself: numeric collation at secondary strength (case ignored), as
// QCollator sets it up, one byte key per name, compared with memcmp.
bool icuKeys(const QList<SortKey>& keys)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator* c = ucol_open("es_ES", &status);
    ucol_setAttribute(c, UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
    ucol_setStrength(c, UCOL_SECONDARY);
    if (U_FAILURE(status)) {
        ucol_close(c);
        return false;
    }
    struct Item {
        std::string key;
        bool isDir;
        qsizetype index;
    };
    std::vector<Item> items;
    items.reserve(size_t(keys.size()));
    std::string buffer(256, '\0');
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString& label = keys.at(i).label;
        const auto text = reinterpret_cast<const UChar*>(label.utf16());
        int32_t n = ucol_getSortKey(c, text, int32_t(label.size()), reinterpret_cast<uint8_t*>(buffer.data()),
                                    int32_t(buffer.size()));
        if (n > int32_t(buffer.size())) {
            buffer.resize(size_t(n));
            n = ucol_getSortKey(c, text, int32_t(label.size()), reinterpret_cast<uint8_t*>(buffer.data()),
                                int32_t(buffer.size()));
        }
        items.push_back({buffer.substr(0, size_t(n)), keys.at(i).isDir, i});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.isDir != b.isDir)
            return a.isDir;
        return a.key < b.key;
    });
    QStringList names;
    names.reserve(keys.size());
    for (const Item& item : items)
        names.append(keys.at(item.index).name);
    ucol_close(c);
    return names.size() == keys.size();
}
#endif

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QTemporaryDir tmp;

    for (int count : {10000, 100000}) {
        const int rounds = count > 10000 ? 5 : 15;
        const QList<SortKey> keys = makeKeys(count);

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

        std::printf("name order, %d names, folders first (es_ES collation), median of %d, run in turn\n",
                    count, rounds);
        const std::vector<double> ms = bench::alternatingMediansMs(
            rounds, {
                        [&] { return sortFiles(keys, SortMode::Name).size() == keys.size(); },
#ifdef QV_BENCH_ICU
                        [&] { return icuKeys(keys); },
#else
                        [] { return false; },
#endif
                        [&] { return qcollatorKeys(keys); },
                        [&] { return perComparison(keys); },
                        [&] { return bench::runCommand(ls); },
                        [&] { return bench::runCommand(sortV); },
                    });
        bench::row(count >= 8192 ? "qv::sortFiles (keys on up to 4 threads, stable)"
                                 : "qv::sortFiles (collation keys, stable)",
                   ms[0]);
#ifdef QV_BENCH_ICU
        bench::row("ICU ucol_getSortKey + std::stable_sort", ms[1]);
#else
        std::printf("  %-46s %12s\n", "ICU ucol_getSortKey + std::stable_sort", "built without ICU: row skipped");
#endif
        bench::row("QCollator sort keys + std::sort", ms[2]);
        bench::row("QCollator::compare per comparison", ms[3]);
        bench::row("ls -v (same names in a folder, whole process)", ms[4]);
        bench::row("sort -V (same names from a file, whole process)", ms[5]);

        // The C locale: the collator compares characters with case ignored
        // (no numbers by value); the anchor is sort's own case folding.
        QLocale::setDefault(QLocale::c());
        const QString sortF = QStringLiteral("LC_ALL=C sort -f '%1' > /dev/null").arg(list.fileName());
        std::printf("name order, %d names, folders first (C locale), median of %d, run in turn\n",
                    count, rounds);
        const std::vector<double> c = bench::alternatingMediansMs(
            rounds, {
                        [&] { return sortFiles(keys, SortMode::Name).size() == keys.size(); },
                        [&] { return perComparison(keys); },
                        [&] { return bench::runCommand(sortF); },
                    });
        bench::row("qv::sortFiles (case-folded keys, stable)", c[0]);
        bench::row("QCollator::compare per comparison", c[1]);
        bench::row("LC_ALL=C sort -f (same names, whole process)", c[2]);
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    }
    return 0;
}
