// Name order of 10k and 100k items (mixed case, numbers, accents) through
// collation sort keys, beside one collator comparison per pair, and beside
// `ls -v` and `sort -V` on the same names.
#include "bench/benchutil.h"
#include "core/sorter.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>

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

// One collator comparison per pair: what sortFiles avoids.
double perComparisonMs(const QList<SortKey>& keys, int runs)
{
    return bench::medianMs(runs, [&] {
        QCollator c{QLocale()};
        c.setNumericMode(true);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        QList<SortKey> copy = keys;
        std::stable_sort(copy.begin(), copy.end(), [&](const SortKey& a, const SortKey& b) {
            if (a.isDir != b.isDir)
                return a.isDir;
            return c.compare(a.label, b.label) < 0;
        });
    });
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QTemporaryDir tmp;

    for (int count : {10000, 100000}) {
        const int runs = count > 10000 ? 5 : 15;
        const QList<SortKey> keys = makeKeys(count);
        std::printf("sortFiles, name order, %d names (es_ES collation), median of %d\n", count, runs);
        bench::row("qv::sortFiles (collation sort keys)",
                   bench::medianMs(runs, [&] { sortFiles(keys, SortMode::Name); }));
        bench::row("QCollator::compare per comparison", perComparisonMs(keys, runs));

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
        bench::row("ls -v (same names in a folder)",
                   bench::commandMedianMs(runs, QStringLiteral("ls -v '%1' > /dev/null").arg(dir)));
        bench::row("sort -V (same names from a file)",
                   bench::commandMedianMs(runs, QStringLiteral("sort -V '%1' > /dev/null").arg(list.fileName())));
    }
    return 0;
}
