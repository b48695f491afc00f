#include "core/sorter.h"
#include "core/latinorder.h"
#include "tests/common/testmain.h"

#include <QCollator>
#include <QRandomGenerator>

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

QCollator naturalCollator()
{
    QCollator collator{QLocale()};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// A file name as people and programs make them: shared beginnings, a few
// letters in both cases, numbers with and without leading zeros, now and
// then one longer than the collator takes as one number, every printable
// ASCII character, and letters from other alphabets, accents (also
// combining ones) and digits of other scripts.
QString randomName(QRandomGenerator& rng)
{
    static const QString letters = QStringLiteral("aAbBcChHiIlLsSzZ");
    static const QStringList others = {
        QStringLiteral("á"), QStringLiteral("Á"), QStringLiteral("ñ"), QStringLiteral("Ñ"), QStringLiteral("ü"),
        QStringLiteral("ß"), QStringLiteral("ı"), QStringLiteral("İ"), QStringLiteral("ç"), QStringLiteral("å"),
        QStringLiteral("æ"), QStringLiteral("ĉ"), QStringLiteral("e\u0301"), QStringLiteral("Ж"), QStringLiteral("я"),
        QStringLiteral("日"), QStringLiteral("ア"), QStringLiteral("한"), QStringLiteral("ا"), QStringLiteral("ש"),
        QStringLiteral("क"), QStringLiteral("٣"), QStringLiteral("５"), QStringLiteral("²"), QStringLiteral("ﬁ"),
        QStringLiteral("\u00a0"), QStringLiteral("€"), QStringLiteral("é"), QStringLiteral("Ø"), QStringLiteral("œ"),
        QStringLiteral("ĳ"), QStringLiteral("ş"), QStringLiteral("ő"), QStringLiteral("ā"), QStringLiteral("ǎ")};
    // Beginnings of several lengths that many names share, as the names
    // of one camera or one report do.
    static const QStringList stems = {QStringLiteral("Informe"), QStringLiteral("IMG_2024"),
                                      QStringLiteral("captura 1"), QStringLiteral("Presupuesto anual"),
                                      QStringLiteral("presupuesto ANUAL 2")};
    QString name = rng.bounded(3) == 0 ? stems.at(rng.bounded(stems.size())) : QString();
    const int parts = rng.bounded(name.isEmpty() ? 1 : 0, 9);
    for (int p = 0; p < parts; ++p) {
        const int kind = rng.bounded(100);
        if (kind < 40) {
            name += letters.at(rng.bounded(letters.size()));
        } else if (kind < 62) {
            if (rng.bounded(3) == 0)
                name += QString(rng.bounded(1, 4), QLatin1Char('0'));
            name += QString::number(rng.bounded(rng.bounded(2) ? 10 : 100000));
        } else if (kind < 84) {
            name += QChar(char16_t(rng.bounded(0x20, 0x7f)));
        } else if (kind < 85) {
            for (int d = rng.bounded(240, 300); d > 0; --d)
                name += QChar(char16_t(u'0' + rng.bounded(10)));
        } else {
            name += others.at(rng.bounded(others.size()));
        }
    }
    return name;
}

// A name of Latin letters only, as most names with accents are: ASCII
// letters, digits and a few signs beside every letter of Latin-1 and Latin
// Extended-A (also ß, æ, œ, ĳ, which weigh as two), in both cases.
QString latinName(QRandomGenerator& rng)
{
    static const QString signs = QStringLiteral("aeinosuAEINOSU _-.() ");
    QString name;
    for (int p = rng.bounded(1, 10); p > 0; --p) {
        const int kind = rng.bounded(10);
        if (kind < 4) {
            char16_t c = 0;
            while (!QChar(c).isLetter())
                c = char16_t(rng.bounded(0xa0, 0x180));
            name += QChar(c);
        } else if (kind < 8) {
            name += signs.at(rng.bounded(signs.size()));
        } else {
            name += QString::number(rng.bounded(rng.bounded(2) ? 10 : 1000));
        }
    }
    return name;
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
    void keptOrderFollowsChanges_data();
    void keptOrderFollowsChanges();
    void manyNamesOrderAsTheCollator_data();
    void manyNamesOrderAsTheCollator();
    void accentsOrderAsTheCollator_data();
    void accentsOrderAsTheCollator();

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

void TestSorter::keptOrderFollowsChanges_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* name : {"C", "es_ES", "tr_TR"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// An order kept while items come and go is at every step the order a sort
// of all the items (in their ordinal name order, as a source holds them)
// gives: new items among the old ones, batches in the order shown (a
// folder filling), items gone, items whose key changed or did not, ties
// of every kind, in every mode.
void TestSorter::keptOrderFollowsChanges()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    QRandomGenerator rng(7);
    int serial = 0;
    const auto randomKey = [&](const QString& name) {
        SortKey k;
        k.name = name;
        // Few labels and types, so that ties are common.
        k.label = rng.bounded(4) == 0 ? QStringLiteral("Informe %1").arg(rng.bounded(5)) : randomName(rng);
        k.type = QStringList{QStringLiteral("texto"), QStringLiteral("Texto"), QStringLiteral("imagen"),
                             QString()}.at(rng.bounded(4));
        k.modified = rng.bounded(5) == 0 ? QDateTime() : kNoon.addSecs(rng.bounded(4));
        k.size = rng.bounded(3);
        k.useCount = rng.bounded(3);
        k.isDir = rng.bounded(6) == 0;
        return k;
    };
    const auto newName = [&] { return QStringLiteral("n%1 %2").arg(rng.bounded(1000)).arg(serial++); };
    for (SortMode mode : {SortMode::Name, SortMode::Type, SortMode::Date, SortMode::Size, SortMode::Used,
                          SortMode::Manual}) {
        QMap<QString, SortKey> held;
        SortedKeys kept(mode);
        QCOMPARE(kept.mode(), mode == SortMode::Manual ? SortMode::Name : mode);
        for (int step = 0; step < 30; ++step) {
            QList<QString> gone;
            QList<SortKey> keys;
            const int what = rng.bounded(4);
            if (what == 0 && !held.isEmpty()) {
                // Some go, some change, some are told again unchanged.
                const QStringList names = held.keys();
                for (int i = rng.bounded(1, 20); i > 0; --i) {
                    const QString& name = names.at(rng.bounded(names.size()));
                    if (gone.contains(name) || std::any_of(keys.cbegin(), keys.cend(), [&](const SortKey& k) { return k.name == name; }))
                        continue;
                    const int fate = rng.bounded(3);
                    if (fate == 0)
                        gone.append(name);
                    else
                        keys.append(fate == 1 ? randomKey(name) : held.value(name));
                }
            } else if (what == 1 && !held.isEmpty()) {
                // A batch that lies after every item held, as a filling folder's.
                const QStringList whole = qv::sortFiles(held.values(), kept.mode());
                SortKey last = held.value(whole.constLast());
                for (int i = rng.bounded(1, 200); i > 0; --i) {
                    SortKey k = last;
                    k.name = newName();
                    k.label = last.label + QStringLiteral(" %1").arg(i);
                    keys.append(k);
                }
            } else {
                for (int i = rng.bounded(1, what == 2 ? 4 : 400); i > 0; --i)
                    keys.append(randomKey(newName()));
            }
            // Names told as gone that were never held are skipped.
            gone.append(QStringLiteral("nunca"));
            for (const QString& name : std::as_const(gone))
                held.remove(name);
            for (const SortKey& k : std::as_const(keys))
                held.insert(k.name, k);
            kept.update(gone, keys);
            QStringList shown;
            for (const FenceEntry& e : kept.entries())
                shown << e.name;
            // Manual order counts as name order.
            QCOMPARE(shown, qv::sortFiles(held.values(), kept.mode()));
        }
    }
}

void TestSorter::manyNamesOrderAsTheCollator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("table");  // Latin texts keyed from a table
    // Every interface language, some in more than one country, and two
    // languages whose letters pair up ("ch", "aa") and so keep the
    // collator's own keys.
    for (const char* name : {"es_ES", "es_MX", "ja_JP", "en_US", "en_GB", "de_DE", "de_AT", "fr_FR", "fr_CA",
                             "it_IT", "pt_BR", "pt_PT", "ar_EG", "he_IL", "ru_RU", "zh_CN", "zh_TW", "ko_KR",
                             "nl_NL", "hi_IN", "tr_TR", "eo", "C"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    QTest::newRow("cs_CZ") << QStringLiteral("cs_CZ") << false;
    QTest::newRow("da_DK") << QStringLiteral("da_DK") << false;
}

// Enough names for the table and several threads: every pair of printable
// ASCII characters, random names of both kinds, and random names of Latin
// letters with and without accents. The order is the collator's
// comparison, stable, folders first.
void TestSorter::manyNamesOrderAsTheCollator()
{
    QFETCH(QString, locale);
    QFETCH(bool, table);
    QLocale::setDefault(QLocale(locale));
    const QCollator collator = naturalCollator();
    const std::optional<LatinOrder> order = LatinOrder::of(collator);
    QCOMPARE(order.has_value(), table);
    // Most letters with accents have keys from the table; Chinese gives
    // tones (ā á ǎ à) weights of their own that the table leaves out.
    if (table && locale != QLatin1String("C")) {
        const bool chinese = QLocale().language() == QLocale::Chinese;
        for (char16_t c : {u'é', u'ñ', u'ß', u'æ', u'Ø', u'ő'})
            QCOMPARE(order->covers(c), !chinese || c == u'ñ' || c == u'ß' || c == u'æ' || c == u'Ø' || c == u'ő');
    }

    QList<SortKey> keys;
    const auto add = [&](const QString& label, bool isDir) {
        SortKey k;
        k.label = label;
        k.name = QString::number(keys.size());
        k.isDir = isDir;
        keys << k;
    };
    for (char16_t a = 0x20; a < 0x7f; ++a) {
        for (char16_t b = 0x20; b < 0x7f; ++b)
            add(QString(QChar(a)) + QChar(b), false);
    }
    // Numbers around the length the collator takes as one number: a longer
    // run of digits is several numbers, each without its leading zeros.
    const QString run = QString(254, QLatin1Char('7'));
    for (const QString& head : {run.left(253), run, QStringLiteral("0") + run}) {
        for (const char* tail : {"", "0", "5", "05", "00", "a", " a", "55"})
            add(QStringLiteral("x") + head + QLatin1String(tail), false);
    }
    QRandomGenerator rng(7);
    for (int i = 0; i < 20000; ++i)
        add(randomName(rng), rng.bounded(10) == 0);
    for (int i = 0; i < 20000; ++i)
        add(latinName(rng), rng.bounded(10) == 0);

    // The collator's keys: its comparison of two texts is not always
    // consistent with its order of a third (numbers in several scripts).
    // Under the C locale its keys keep case apart: there its comparison.
    const bool c = QLocale().language() == QLocale::C;
    std::vector<QCollatorSortKey> sortKeys;
    for (const SortKey& k : std::as_const(keys))
        sortKeys.push_back(collator.sortKey(k.label));
    QList<int> expected(keys.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        const SortKey& x = keys.at(a);
        const SortKey& y = keys.at(b);
        if (x.isDir != y.isDir)
            return x.isDir;
        return (c ? collator.compare(x.label, y.label) : sortKeys[size_t(a)].compare(sortKeys[size_t(b)])) < 0;
    });
    QCOMPARE(qv::sortFiles(keys, SortMode::Name), names(keys, expected));
}

void TestSorter::accentsOrderAsTheCollator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("labels");        // in order; "=" between two: equal
    QTest::addColumn<QStringList>("collatorOnly");  // labels the table leaves to the collator
    const auto row = [](const char* name, const char* locale, const char* labels, const char* collatorOnly = "") {
        QTest::newRow(name) << QString::fromLatin1(locale) << QString::fromUtf8(labels).split(QLatin1Char('|'))
                            << QString::fromUtf8(collatorOnly).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    };
    row("accent decides only at the end", "es_ES", "resume|résumé|=|Résumé|resumen|résumés");
    row("accents compared from the start", "fr_FR", "cote|coté|côte|côté");
    row("accents compared from the end", "fr_CA", "cote|côte|coté|côté");
    row("ñ a letter after n", "es_ES", "nube|nuez|ñu|=|Ñu|oso");
    row("ñ an n with a mark", "en_US", "ñu|nube|nuez|oso");
    row("å ä ö after z", "sv_SE", "zeta|ål|äpple|öl", "zeta|ål|äpple|öl");
    row("å ä ö an a and o with marks", "de_DE", "ål|äpple|öl|zeta");
    row("ß as ss with a mark", "de_DE", "Strasse|Straße|=|STRAẞE|strasse2|Strassen", "STRAẞE");
    row("æ as ae with a mark", "en_US", "ae|aé|æ|=|Æ|af");
    row("œ and ĳ", "nl_NL", "ij|=|ĳ|=|IJ|ijs|oe|œ|oef");
    row("dotless and dotted i", "tr_TR", "ca|cb|ça|ıa|=|Ia|ıb|ia|=|İa|ib");
    row("letters of Esperanto", "eo", "cz|ĉa|=|Ĉa|d|sz|ŝ|u|ŭ");
    row("case ties", "it_IT", "Perché|=|perché|=|PERCHÉ|perchè");
    row("digits inside names", "pt_BR", "v1é|v2|v10é|vé1|Vê1|vé01a|vé1b");
    row("numbers before accents", "es_ES", "ano 3|año 2|Año 10|años");
    row("stroke and ligature letters", "en_US", "d|đ|e|l|ł|m|o|ø|p|þ");
}

// Hard cases of accents, letters of their own, letters that weigh as two,
// and accents weighed from the end: the collator's order, and the table's
// keys (where it has them) order as it does. Sorted among enough names for
// the table, with the table made first.
void TestSorter::accentsOrderAsTheCollator()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, collatorOnly);
    QLocale::setDefault(QLocale(locale));
    const QCollator collator = naturalCollator();
    struct Label {
        QString text;
        bool equalToPrevious;
    };
    std::vector<Label> expected;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (labels.at(i) == QLatin1String("="))
            continue;
        expected.push_back({labels.at(i), i > 0 && labels.at(i - 1) == QLatin1String("=")});
    }
    const std::optional<LatinOrder> order = LatinOrder::of(collator);
    for (size_t i = 0; i < expected.size(); ++i) {
        for (size_t j = 0; j < expected.size(); ++j) {
            bool equal = i == j;
            for (size_t k = std::min(i, j) + 1; k <= std::max(i, j); ++k)
                equal = expected[k].equalToPrevious && (k == std::min(i, j) + 1 || equal);
            const int want = equal ? 0 : i < j ? -1 : 1;
            const QString& a = expected[i].text;
            const QString& b = expected[j].text;
            const int c = collator.compare(a, b);
            QVERIFY2((c > 0) - (c < 0) == want, qPrintable(a + QLatin1String(" / ") + b));
            std::string ka, kb;
            const bool keyed = order && order->appendKey(a, ka) && order->appendKey(b, kb);
            QCOMPARE(keyed, !collatorOnly.contains(a) && !collatorOnly.contains(b));
            if (keyed) {
                const int k = ka.compare(kb);
                QVERIFY2((k > 0) - (k < 0) == want, qPrintable(QLatin1String("table: ") + a + QLatin1String(" / ") + b));
            }
        }
    }

    // Each label many times over, in reverse: a stable sort keeps equal
    // labels in that order.
    LatinOrder::forLocale(QLocale(), true);
    QList<SortKey> keys;
    for (int round = 0; round < 300; ++round) {
        for (qsizetype i = qsizetype(expected.size()) - 1; i >= 0; --i) {
            SortKey k;
            k.label = expected[size_t(i)].text;
            k.name = QString::number(keys.size());
            keys << k;
        }
    }
    QList<int> sorted(keys.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](int a, int b) { return collator.compare(keys.at(a).label, keys.at(b).label) < 0; });
    QCOMPARE(qv::sortFiles(keys, SortMode::Name), names(keys, sorted));
}

QV_TEST_MAIN(TestSorter, QCoreApplication)
#include "tst_sorter.moc"
