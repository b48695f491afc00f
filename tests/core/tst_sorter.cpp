#include "core/sorter.h"
#include "tests/common/testmain.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

using namespace qv;

Q_DECLARE_METATYPE(qv::SortKey)

namespace {

const QDateTime kNoon(QDate(2024, 5, 10), QTime(12, 0));

// An item whose file name is its label with a suffix, so that the test sees
// names come back, not labels.
SortKey item(const char* label, bool isDir = false)
{
    SortKey k;
    k.label = QString::fromUtf8(label);
    k.name = k.label + (isDir ? QStringLiteral("/") : QStringLiteral(".f"));
    k.isDir = isDir;
    return k;
}

SortKey withType(SortKey k, const char* type)
{
    k.type = QString::fromUtf8(type);
    return k;
}

SortKey withDate(SortKey k, const QDateTime& when)
{
    k.modified = when;
    return k;
}

SortKey withSize(SortKey k, qint64 size)
{
    k.size = size;
    return k;
}

SortKey withUses(SortKey k, int uses)
{
    k.useCount = uses;
    return k;
}

QStringList names(const QList<SortKey>& keys, const QList<int>& order)
{
    QStringList out;
    for (int i : order)
        out.append(keys.at(i).name);
    return out;
}

}  // namespace

class TestSorter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void sortFiles_data();
    void sortFiles();
    void sortFollowsTheDefaultLocale();
    void caseIgnoredUnderEveryLocale_data();
    void caseIgnoredUnderEveryLocale();
    void manyNamesStayStable_data();
    void manyNamesStayStable();
    void firstNamesAreTheSortsFirst_data();
    void firstNamesAreTheSortsFirst();

private:
    QLocale m_saved;
};

void TestSorter::initTestCase()
{
    m_saved = QLocale();
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

void TestSorter::cleanupTestCase()
{
    QLocale::setDefault(m_saved);
}

void TestSorter::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

void TestSorter::sortFiles_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<SortKey>>("keys");
    QTest::addColumn<QList<int>>("order");  // indexes into keys

    const int manual = int(SortMode::Manual), name = int(SortMode::Name), type = int(SortMode::Type),
              date = int(SortMode::Date), size = int(SortMode::Size), used = int(SortMode::Used);

    for (int mode : {manual, name, type, date, size, used})
        QTest::addRow("empty, mode %d", mode) << mode << QList<SortKey>{} << QList<int>{};
    QTest::newRow("manual keeps the order")
        << manual << QList<SortKey>{item("b"), item("a", true), item("c")} << QList<int>{0, 1, 2};
    QTest::newRow("numbers by value, case ignored")
        << name << QList<SortKey>{item("Foto 10"), item("foto 2"), item("Foto 1")}
        << QList<int>{2, 1, 0};
    QTest::newRow("ñ is a letter after n")
        << name << QList<SortKey>{item("oso"), item("ñu"), item("nube")} << QList<int>{2, 1, 0};
    QTest::newRow("accents next to their letter")
        << name << QList<SortKey>{item("azul"), item("Árbol"), item("arbol"), item("Zona")}
        << QList<int>{2, 1, 0, 3};
    QTest::newRow("long runs of digits")
        << name << QList<SortKey>{item("v100000000000000000001"), item("v99"), item("v100")}
        << QList<int>{1, 2, 0};
    QTest::newRow("equal labels keep their order")
        << name << QList<SortKey>{item("Nota"), item("nota"), item("NOTA")} << QList<int>{0, 1, 2};
    QTest::newRow("name: folder first")
        << name << QList<SortKey>{item("Alfa"), item("Zeta", true)} << QList<int>{1, 0};
    QTest::newRow("type: folder first, then type, then label")
        << type
        << QList<SortKey>{withType(item("b"), "Imagen PNG"), withType(item("a"), "Imagen PNG"),
                          withType(item("z"), "Documento PDF"), withType(item("Zeta", true), "Carpeta")}
        << QList<int>{3, 2, 1, 0};
    QTest::newRow("date: newest first, undated last by label")
        << date
        << QList<SortKey>{withDate(item("viejo"), kNoon.addDays(-3)), item("sin fecha b"),
                          withDate(item("nuevo"), kNoon), item("sin fecha a"),
                          withDate(item("b igual"), kNoon.addDays(-1)),
                          withDate(item("a igual"), kNoon.addDays(-1))}
        << QList<int>{2, 5, 4, 0, 3, 1};
    QTest::newRow("date: folder first")
        << date << QList<SortKey>{withDate(item("Alfa"), kNoon), item("Zeta", true)}
        << QList<int>{1, 0};
    QTest::newRow("size: largest first, ties by label")
        << size
        << QList<SortKey>{withSize(item("pequeño"), 1024), withSize(item("grande"), 2 * 1024 * 1024),
                          withSize(item("b"), 500), withSize(item("a"), 500)}
        << QList<int>{1, 0, 3, 2};
    QTest::newRow("size: folder first")
        << size << QList<SortKey>{withSize(item("Alfa"), 9000), item("Zeta", true)}
        << QList<int>{1, 0};
    QTest::newRow("used: folders mixed in")
        << used
        << QList<SortKey>{withUses(item("carpeta", true), 2), withUses(item("archivo"), 5),
                          withUses(item("b"), 0), withUses(item("a"), 0)}
        << QList<int>{1, 0, 3, 2};
}

void TestSorter::sortFiles()
{
    QFETCH(int, mode);
    QFETCH(QList<SortKey>, keys);
    QFETCH(QList<int>, order);
    QCOMPARE(qv::sortFiles(keys, SortMode(mode)), names(keys, order));
}

void TestSorter::sortFollowsTheDefaultLocale()
{
    const QList<SortKey> keys{item("oso"), item("ñu"), item("nube")};
    QCOMPARE(qv::sortFiles(keys, SortMode::Name), names(keys, {2, 1, 0}));
    // English collation knows no letter ñ: it sorts as n with a tilde.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(qv::sortFiles(keys, SortMode::Name), names(keys, {1, 2, 0}));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

void TestSorter::caseIgnoredUnderEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* name : {"C", "POSIX", "es_ES", "en_US", "de_DE", "tr_TR"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Name and type order are the collator's own comparison, stable: labels that
// differ only in case keep their given order, whatever the locale.
void TestSorter::caseIgnoredUnderEveryLocale()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    QCollator collator{QLocale()};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    const QList<SortKey> plain{item("b"), item("B"), item("a"), item("A")};
    QCOMPARE(qv::sortFiles(plain, SortMode::Name), names(plain, {2, 3, 0, 1}));

    QList<SortKey> keys;
    for (const char* label : {"b", "B", "a", "A", "Zeta", "zeta", "ábaco", "Ábaco", "foto 2", "Foto 10",
                              "ÑU", "ñu", "Straße", "STRASSE", "ǆ", "ǅ", "Ǆ", "Ω", "ω", "𐐀",
                              "𐐨", "_x", "[y]", "", "10", "9"}) {
        keys << withType(item(label), label);
    }
    QList<int> expected(keys.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        return collator.compare(keys.at(a).label, keys.at(b).label) < 0;
    });
    QCOMPARE(qv::sortFiles(keys, SortMode::Name), names(keys, expected));
    QCOMPARE(qv::sortFiles(keys, SortMode::Type), names(keys, expected));
}

void TestSorter::manyNamesStayStable_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("name") << int(SortMode::Name);
    QTest::newRow("type") << int(SortMode::Type);
    QTest::newRow("size") << int(SortMode::Size);
}

// Enough names that the keys are made on several threads: the order is the
// collator's, and equal labels (in every share) keep their given order.
void TestSorter::manyNamesStayStable()
{
    QFETCH(int, mode);
    QCollator collator{QLocale()};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<SortKey> keys;
    for (int i = 0; i < 30000; ++i) {
        SortKey k = withType(item(i % 3 == 0 ? "Informe" : i % 3 == 1 ? "informe 2" : "Árbol 10", i % 7 == 0),
                             i % 2 == 0 ? "texto" : "imagen");
        k.name = QString::number(i);
        k.size = i % 5;
        keys << k;
    }
    const auto key = [&](int i) {
        const SortKey& k = keys.at(i);
        return mode == int(SortMode::Type) ? k.type : QString();
    };
    QList<int> expected(keys.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        const SortKey& x = keys.at(a);
        const SortKey& y = keys.at(b);
        if (x.isDir != y.isDir)
            return x.isDir;
        if (const int c = collator.compare(key(a), key(b)); c != 0)
            return c < 0;
        if (mode == int(SortMode::Size) && x.size != y.size)
            return x.size > y.size;
        return collator.compare(x.label, y.label) < 0;
    });
    QCOMPARE(qv::sortFiles(keys, SortMode(mode)), names(keys, expected));
}

void TestSorter::firstNamesAreTheSortsFirst_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* name : {"C", "es_ES", "tr_TR"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// What a view shows first is picked before the rest is sorted: it must be
// exactly the beginning of the whole sort, or icons would move when the
// rest comes. Ties (labels equal but for case, equal sizes) included.
void TestSorter::firstNamesAreTheSortsFirst()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    QList<SortKey> keys;
    int i = 0;
    for (const char* label : {"b", "B", "a", "A", "Zeta", "zeta", "ábaco", "Ábaco", "foto 2", "Foto 10", "ÑU", "ñu",
                              "Straße", "STRASSE", "ǆ", "ǅ", "Ω", "ω", "𐐀", "𐐨", "_x", "[y]", "10", "9", "a", "b"}) {
        SortKey k = withSize(withType(item(label, i % 5 == 3), i % 2 ? "texto" : "imagen"), i % 3);
        k.modified = kNoon.addSecs(i % 4);
        k.name = QString::fromUtf8(label) + QStringLiteral(" %1").arg(i++);
        keys << k;
    }
    // A folder's keys come in their ordinal order.
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) { return a.name < b.name; });
    for (SortMode mode : {SortMode::Name, SortMode::Type, SortMode::Date, SortMode::Size, SortMode::Manual}) {
        const QStringList whole = qv::sortFiles(keys, mode);
        for (int count : {1, 7, int(keys.size()), int(keys.size()) + 3})
            QCOMPARE(qv::firstFiles(keys, mode, count), whole.mid(0, count));
    }

    // Name order from items offered one by one, in any order.
    const QStringList whole = qv::sortFiles(keys, SortMode::Name);
    for (int count : {1, 7, int(keys.size())}) {
        FirstByName first(count);
        for (qsizetype k = keys.size() - 1; k >= 0; --k)
            first.offer(keys.at(k).name, keys.at(k).label, keys.at(k).isDir, k);
        QStringList picked;
        for (qsizetype k : first.ids())
            picked << keys.at(k).name;
        QCOMPARE(picked, whole.mid(0, count));
    }
}

QV_TEST_MAIN(TestSorter, QCoreApplication)
#include "tst_sorter.moc"
