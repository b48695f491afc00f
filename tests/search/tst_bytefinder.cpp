// The raw scan's substring search: the same answer as a plain search for
// every needle and place, at the ends of a block and across the steps of
// its vector loops, whatever bytes the needle holds and whichever vector
// instructions the processor has.
#include "search/bytefinder.h"
#include "tests/common/testmain.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>
#include <vector>

using Search::ByteFinder;

namespace {

qsizetype plainFind(const QByteArray& data, const QByteArray& needle)
{
    if (needle.isEmpty())
        return -1;
    const auto it = std::search(data.begin(), data.end(), needle.begin(), needle.end());
    return it == data.end() ? -1 : qsizetype(it - data.begin());
}

// Every kind of finder this processor runs.
const std::vector<std::pair<const char*, ByteFinder::Vectors>>& kinds()
{
    static const std::vector<std::pair<const char*, ByteFinder::Vectors>> kAll = [] {
        std::vector<std::pair<const char*, ByteFinder::Vectors>> all;
        for (const auto& kind : {std::pair{"none", ByteFinder::Vectors::None}, std::pair{"sse2", ByteFinder::Vectors::Sse2},
                                 std::pair{"avx2", ByteFinder::Vectors::Avx2}}) {
            if (ByteFinder::supports(kind.second))
                all.push_back(kind);
        }
        return all;
    }();
    return kAll;
}

}  // namespace

class TestByteFinder : public QObject {
    Q_OBJECT

private slots:
    void findsWhatAPlainSearchFinds_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("needle");
        const QByteArray filler = QByteArray("de la casa que por ").repeated(20);
        QTest::newRow("empty needle") << filler << QByteArray();
        QTest::newRow("needle longer than the data") << QByteArray("orni") << QByteArray("ornitorrinco");
        QTest::newRow("one byte") << filler + "Z" << QByteArray("Z");
        QTest::newRow("at the start") << "ornitorrinco" + filler << QByteArray("ornitorrinco");
        QTest::newRow("at the very end") << filler + "ornitorrinco" << QByteArray("ornitorrinco");
        QTest::newRow("the whole data") << QByteArray("ornitorrinco") << QByteArray("ornitorrinco");
        QTest::newRow("rare bytes right, the rest wrong") << filler + "xxxxtxxxxxcx" + filler << QByteArray("ornitorrinco");
        QTest::newRow("first of two") << filler + "ornitorrinco ornitorrinco" << QByteArray("ornitorrinco");
        QTest::newRow("one byte repeated") << QByteArray(100, 'a') + "b" << QByteArray("aab");
        QTest::newRow("utf-8 letters") << filler + "camión" << QByteArray("camión");
        QTest::newRow("utf-16") << filler + QByteArray("I\0n\0f\0o\0", 8) << QByteArray("I\0n\0f\0o\0", 8);
        QTest::newRow("bytes with the high bit") << QByteArray(70, '\xFF') + "\xFE\xFF" << QByteArray("\xFF\xFE\xFF");
        QTest::newRow("absent") << filler << QByteArray("ornitorrinco");
    }
    void findsWhatAPlainSearchFinds()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, needle);
        for (const auto& [name, vectors] : kinds()) {
            if (ByteFinder(needle, vectors).find(data.constData(), data.size()) != plainFind(data, needle))
                QFAIL(qPrintable(QStringLiteral("with vectors %1").arg(QLatin1String(name))));
        }
    }

    void everyPlaceInBlocksOfEverySize_data()
    {
        QTest::addColumn<int>("vectors");
        for (const auto& [name, vectors] : kinds())
            QTest::newRow(name) << int(vectors);
    }
    void everyPlaceInBlocksOfEverySize()
    {
        // The needle at each place of blocks of 0 to 200 bytes (several
        // steps of the widest loop, then the narrower ones and the rest),
        // with the rest of the block made of its own bytes, so that
        // candidates abound.
        QFETCH(int, vectors);
        QRandomGenerator rng(11);
        for (const QByteArray& needle : {QByteArray("ab"), QByteArray("ornitorrinco"), QByteArray("xyzzy-xyzzy-xyzzy-xyzzy-xyzzy-xyzzy")}) {
            const ByteFinder finder(needle, ByteFinder::Vectors(vectors));
            for (int size = 0; size <= 200; ++size) {
                for (int place = -1; place + needle.size() <= size; ++place) {
                    QByteArray data(size, '\0');
                    for (char& c : data)
                        c = needle[rng.bounded(int(needle.size()))];
                    if (place >= 0)
                        data.replace(place, needle.size(), needle);
                    QCOMPARE(finder.find(data.constData(), data.size()), plainFind(data, needle));
                }
            }
        }
    }
};

QV_TEST_MAIN(TestByteFinder, QCoreApplication)
#include "tst_bytefinder.moc"
