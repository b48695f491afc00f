// The translation catalogues keep pace with the code: every text the code
// marks is translated in every language, nothing stale stays behind, and
// each translation keeps the placeholders of its source (a plural form may
// spell its count out, or write it in the interface's digits). Spanish, the
// source language, holds the plural forms of the %n texts and nothing else.
#include "tests/resources/catalogues_config.h"
#include "tests/common/testmain.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString source;
    QStringList translations;  // one per plural form
    QString type;              // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
};

// Messages by "context\nsource\ncomment".
using Catalogue = QMap<QString, Message>;

bool readCatalogue(const QString& path, Catalogue* out, QString* language, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message m;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            QString comment;
            while (xml.readNextStartElement()) {
                const auto name = xml.name();
                if (name == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (name == QLatin1String("comment")) {
                    comment = xml.readElementText();
                } else if (name == QLatin1String("translation")) {
                    m.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (m.numerus) {
                        while (xml.readNextStartElement())
                            m.translations << xml.readElementText();
                    } else {
                        m.translations << xml.readElementText();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            out->insert(context + QLatin1Char('\n') + m.source + QLatin1Char('\n') + comment, m);
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
        return false;
    }
    return true;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("%(L?n|L?\\d{1,2})"));
    QStringList found;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

// A plural form may leave the count out (a language that names one or two
// in words) and may write it in the interface's digits (%Ln for %n).
QStringList pluralPlaceholders(const QString& text)
{
    QStringList found = placeholders(text);
    found.removeAll(QStringLiteral("%n"));
    found.removeAll(QStringLiteral("%Ln"));
    return found;
}

bool countIn(const QString& text)
{
    return text.contains(QLatin1String("%n")) || text.contains(QLatin1String("%Ln"));
}

QString shortKey(const QString& key)
{
    QString k = key;
    return k.replace(QLatin1Char('\n'), QLatin1String(" | "));
}

}  // namespace

class TestCatalogues : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void spanishPluralsOnly();
    void catalogue_data();
    void catalogue();
    void arabicPlurals();

private:
    Catalogue m_template;
    QTemporaryDir m_tmp;
};

void TestCatalogues::initTestCase()
{
    // What the code marks for translation now.
    const QString ts = m_tmp.filePath(QStringLiteral("template.ts"));
    QStringList args = {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                        QStringLiteral("-source-language"), QStringLiteral("es"),
                        QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                        QStringLiteral("-I"), QStringLiteral(QV_SOURCE_ROOT)};
    args << QStringLiteral(QV_TEXT_PATHS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    args << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.start(QStringLiteral(QV_LUPDATE), args);
    QVERIFY2(lupdate.waitForFinished(qvtest::scaled(120000)), "lupdate did not finish");
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    QString language;
    QString error;
    QVERIFY2(readCatalogue(ts, &m_template, &language, &error), qPrintable(error));
}

namespace {

// What keeps a catalogue from matching `expected`, the messages it must hold.
QStringList problemsOf(const Catalogue& cat, const Catalogue& expected)
{
    QStringList problems;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!cat.contains(it.key()))
            problems << QStringLiteral("missing: ") + shortKey(it.key());
    }
    for (auto it = cat.cbegin(); it != cat.cend(); ++it) {
        const Message& m = it.value();
        if (!expected.contains(it.key())) {
            problems << QStringLiteral("stale: ") + shortKey(it.key());
            continue;
        }
        if (!m.type.isEmpty())
            problems << m.type + QStringLiteral(": ") + shortKey(it.key());
        if (m.translations.isEmpty())
            problems << QStringLiteral("untranslated: ") + shortKey(it.key());
        for (const QString& t : m.translations) {
            const bool differ = m.numerus ? pluralPlaceholders(t) != pluralPlaceholders(m.source)
                                          : placeholders(t) != placeholders(m.source);
            if (t.isEmpty())
                problems << QStringLiteral("empty: ") + shortKey(it.key());
            else if (differ)
                problems << QStringLiteral("placeholders differ: ") + shortKey(it.key()) + QStringLiteral(" => ") + t;
        }
        // Every form but those a language may spell out keeps the count.
        if (m.numerus && !m.translations.isEmpty() && !countIn(m.translations.constLast()))
            problems << QStringLiteral("no count in the last form: ") + shortKey(it.key());
    }
    return problems;
}

}  // namespace

void TestCatalogues::spanishPluralsOnly()
{
    // The source language needs a catalogue only where %n picks a form.
    Catalogue plurals;
    for (auto it = m_template.cbegin(); it != m_template.cend(); ++it) {
        if (it.value().numerus)
            plurals.insert(it.key(), it.value());
    }
    QVERIFY(!plurals.isEmpty());
    Catalogue es;
    QString language;
    QString error;
    QVERIFY2(readCatalogue(QStringLiteral(QV_I18N_DIR "/brindlewick-qvx_es.ts"), &es, &language, &error),
             qPrintable(error));
    QCOMPARE(language, QStringLiteral("es"));
    QStringList problems = problemsOf(es, plurals);
    for (auto it = es.cbegin(); it != es.cend(); ++it) {
        if (it.value().translations.size() != 2)
            problems << QStringLiteral("not two forms (one, other): ") + shortKey(it.key());
        else if (it.value().translations.first() == it.value().source)
            problems << QStringLiteral("singular kept the source: ") + shortKey(it.key());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestCatalogues::catalogue_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : QStringLiteral(QV_TRANSLATED_LANGUAGES).split(QLatin1Char('|')))
        QTest::newRow(qPrintable(code)) << code;
}

void TestCatalogues::catalogue()
{
    QFETCH(QString, code);
    Catalogue cat;
    QString language;
    QString error;
    const QString path = QStringLiteral(QV_I18N_DIR "/brindlewick-qvx_") + code + QStringLiteral(".ts");
    QVERIFY2(readCatalogue(path, &cat, &language, &error), qPrintable(error));
    QCOMPARE(language, code);
    const QStringList problems = problemsOf(cat, m_template);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}


// Arabic names one and two by the noun's own forms and never writes a
// digit before them ("نتيجتان", not "٢ نتيجتين"); every other count is in
// the interface's digits (%Ln), as every other number on the page.
void TestCatalogues::arabicPlurals()
{
    Catalogue ar;
    QString language;
    QString error;
    QVERIFY2(readCatalogue(QStringLiteral(QV_I18N_DIR "/brindlewick-qvx_ar.ts"), &ar, &language, &error),
             qPrintable(error));
    QStringList problems;
    int plurals = 0;
    for (auto it = ar.cbegin(); it != ar.cend(); ++it) {
        const Message& m = it.value();
        if (!m.numerus)
            continue;
        ++plurals;
        // Qt's Arabic forms: zero, one, two, few, many, other.
        if (m.translations.size() != 6) {
            problems << QStringLiteral("not six forms: ") + shortKey(it.key());
            continue;
        }
        for (int form : {1, 2}) {
            if (countIn(m.translations.at(form)))
                problems << QStringLiteral("a number in form %1: ").arg(form) + shortKey(it.key());
        }
        for (const QString& t : m.translations) {
            if (t.contains(QLatin1String("%n")))
                problems << QStringLiteral("Latin digits: ") + shortKey(it.key()) + QStringLiteral(" => ") + t;
        }
    }
    QVERIFY(plurals > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QV_TEST_MAIN(TestCatalogues, QCoreApplication)
#include "tst_catalogues.moc"
