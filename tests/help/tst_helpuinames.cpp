// The manual names the interface as the interface shows it: every
// <span class="ui">NAME</span> of a language's manual is a text of that
// language's catalogue (Spanish: a source text, or one of its plural forms).
// A trailing colon or ellipsis does not count, nor an accelerator's "&";
// a %1 or %n of the interface text stands for any text.
#include "tests/common/testmain.h"

#include <QDir>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Resources are read straight from the source tree under this root, not from the Qt resources.
const QString kRoot = QStringLiteral(QV_TEST_DATA "/../..");

QString read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Decodes numeric references first, in one pass that copies the text between matches, then the
// five named entities. &amp; is replaced last, so "&amp;lt;" becomes "&lt;" and not "<", and
// "&amp;#65;" becomes "&#65;" and not "A".
QString unescapeHtml(QString s)
{
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9A-Fa-f]{1,6});"));
    QString out;
    qsizetype last = 0;
    for (auto it = numeric.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        bool ok = false;
        // An "x" selects base 16, otherwise base 10. A value that fails to parse, such as "&#AB;"
        // read in base 10, keeps the reference as written.
        const uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        out += s.mid(last, m.capturedStart() - last);
        out += ok ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1) : m.captured(0);
        last = m.capturedEnd();
    }
    out += s.mid(last);
    out.replace(QLatin1String("&nbsp;"), QString(QChar(0x00A0)));
    out.replace(QLatin1String("&lt;"), QLatin1String("<"));
    out.replace(QLatin1String("&gt;"), QLatin1String(">"));
    out.replace(QLatin1String("&quot;"), QLatin1String("\""));
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return out;
}

// A name as compared: entities read, accelerators dropped, a trailing colon
// or ellipsis cut.
QString normalised(const QString& text)
{
    // An & followed by a non-space is an accelerator. "Copiar & pegar" keeps its ampersand because
    // a space follows it.
    static const QRegularExpression accelerator(QStringLiteral("&(?=\\S)"));
    // Removes any trailing run of ASCII or full-width colons, ellipsis characters or three dots,
    // together with the spaces before them. "Elegir..." and "Elegir…" both give "Elegir".
    static const QRegularExpression trailing(QStringLiteral("(\\s*[:\\x{FF1A}\\x{2026}]|\\.\\.\\.)+$"));
    // Entities are decoded first, so an "&amp;" from the manual then follows the accelerator rule
    // like a literal "&".
    QString s = unescapeHtml(text);
    s.remove(accelerator);
    // Trimming first lets the $ anchor reach a colon that is followed by spaces. Trimming again
    // removes the space left before it.
    s = s.trimmed();
    s.remove(trailing);
    return s.trimmed();
}

// Interface texts in normalised form, plus one anchored pattern for each text that holds
// placeholders.
struct Names {
    QSet<QString> exact;
    QList<QRegularExpression> patterns;  // texts with placeholders

    void add(const QString& text)
    {
        const QString n = normalised(text);
        if (n.isEmpty())
            return;
        // Matches %1, %L1, %n and %Ln.
        static const QRegularExpression placeholder(QStringLiteral("%(?:L?\\d+|L?n)"));
        // The text itself is also kept, so a manual name that writes the placeholder literally
        // still matches.
        exact.insert(n);
        if (!n.contains(placeholder))
            return;
        QString pattern;
        qsizetype last = 0;
        for (auto it = placeholder.globalMatch(n); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Literal pieces are escaped, and each placeholder becomes ".+", which needs at least
            // one character. So "Página %1" rejects "Página ", which normalises to "Página".
            pattern += QRegularExpression::escape(n.mid(last, m.capturedStart() - last)) + QLatin1String(".+");
            last = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(n.mid(last));
        // The pattern is anchored, so it must match the whole name. DotMatchesEverythingOption
        // lets a placeholder span a line break.
        patterns << QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                       QRegularExpression::DotMatchesEverythingOption);
    }

    bool contains(const QString& name) const
    {
        // The name is normalised the same way as the stored texts, then tried exactly and then
        // against each pattern. Letter case must match.
        const QString n = normalised(name);
        if (exact.contains(n))
            return true;
        for (const QRegularExpression& p : patterns) {
            if (p.match(n).hasMatch())
                return true;
        }
        return false;
    }
};

// The texts a catalogue holds: its translations and plural forms, and its
// sources too when `withSources`.
bool addCatalogue(const QString& path, bool withSources, Names* names, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QLatin1String(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            const QString text = xml.readElementText();
            if (withSources)
                names->add(text);
        } else if (name == QLatin1String("translation")) {
            if (!numerus) {
                names->add(xml.readElementText());
                continue;
            }
            // readNextStartElement visits each child of the translation and returns false at its
            // end tag.
            while (xml.readNextStartElement())
                names->add(xml.readElementText());
        }
    }
    if (xml.hasError()) {
        *error = path + QLatin1String(": ") + xml.errorString();
        return false;
    }
    return true;
}

}  // namespace

class TestHelpUiNames : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void manual_data();
    void manual();
};

void TestHelpUiNames::rule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    // Each row adds one interface text and tests one manual name against it. The last four rows
    // show what is rejected: an empty placeholder, a paraphrase, part of a text and a difference
    // in letter case.
    QTest::newRow("same") << "Ocultado" << "Ocultado" << true;
    QTest::newRow("colon of a label") << "Tamaño de los íconos:" << "Tamaño de los íconos" << true;
    QTest::newRow("ellipsis of a menu") << "Buscar…" << "Buscar" << true;
    QTest::newRow("three dots") << "Elegir..." << "Elegir…" << true;
    QTest::newRow("full-width colon") << "言語：" << "言語" << true;
    QTest::newRow("accelerator") << "&Abrir" << "Abrir" << true;
    QTest::newRow("entity in the manual") << "Copiar & pegar" << "Copiar &amp; pegar" << true;
    QTest::newRow("placeholder") << "Salir de %1" << "Salir de Brindlewick-QVX" << true;
    QTest::newRow("plural") << "%n resultado(s)" << "12 resultado(s)" << true;
    QTest::newRow("placeholder needs text") << "Página %1" << "Página " << false;
    QTest::newRow("paraphrase") << "Crear cerco aquí" << "Crear un cerco aquí" << false;
    QTest::newRow("part of a text") << "Íconos propios del escritorio" << "Íconos del escritorio" << false;
    QTest::newRow("letter case") << "Ayuda" << "ayuda" << false;
}

void TestHelpUiNames::rule()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    Names names;
    names.add(text);
    QCOMPARE(names.contains(name), matches);
}

void TestHelpUiNames::manual_data()
{
    QTest::addColumn<QString>("code");
    // The language codes are the folder names under resources/help, and at least 16 are required.
    const QStringList codes = QDir(kRoot + QLatin1String("/resources/help")).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                                                       QDir::Name);
    QVERIFY(codes.size() >= 16);
    for (const QString& code : codes)
        QTest::newRow(qPrintable(code)) << code;
}

void TestHelpUiNames::manual()
{
    QFETCH(QString, code);
    const QString i18n = kRoot + QLatin1String("/resources/i18n/brindlewick-qvx_");
    Names names;
    QString error;
    // Only Spanish adds catalogue sources. For other languages only translations count, so a
    // manual name that matches only an untranslated source text fails.
    QVERIFY2(addCatalogue(i18n + code + QLatin1String(".ts"), code == QLatin1String("es"), &names, &error),
             qPrintable(error));
    // Spanish is the source language: its catalogue holds only plural forms,
    // the sources are read from another one.
    if (code == QLatin1String("es"))
        QVERIFY2(addCatalogue(i18n + QLatin1String("en.ts"), true, &names, &error), qPrintable(error));
    // More than 300 names shows that the catalogue was actually read.
    QVERIFY(names.exact.size() > 300);

    // Non-greedy, and the dot also matches line breaks, so a name wrapped across lines is still
    // caught.
    static const QRegularExpression span(QStringLiteral("<span class=\"ui\">(.*?)</span>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QDir dir(kRoot + QLatin1String("/resources/help/") + code);
    const QStringList topics = dir.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
    QVERIFY(topics.size() >= 58);
    int marked = 0;
    QStringList wrong;
    for (const QString& topic : topics) {
        const QString text = read(dir.filePath(topic));
        QVERIFY2(!text.isEmpty(), qPrintable(dir.filePath(topic)));
        for (auto it = span.globalMatch(text); it.hasNext();) {
            const QString name = it.next().captured(1);
            ++marked;
            // Wrong names are collected rather than failing at the first one, so a single run
            // lists them all.
            if (!names.contains(name))
                wrong << topic + QLatin1String(": ") + name;
        }
    }
    // Requiring at least one marked name keeps a change in the span markup from passing with
    // nothing checked.
    QVERIFY2(marked > 0, "no interface name is marked");
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 marked names are not interface texts of %3:\n")
                                             .arg(wrong.size())
                                             .arg(marked)
                                             .arg(code)
                                         + wrong.join(QLatin1Char('\n'))));
}

QV_TEST_MAIN(TestHelpUiNames, QCoreApplication)
#include "tst_helpuinames.moc"
