/*
 * Exercises the HelpContent library with Qt Test. It covers reading topic files with a YAML-like
 * header, choosing markdown for one platform, loading the bundled manual with its language
 * fallback, turning markdown into HTML and plain text, index letters and order per language,
 * folding text for search, and search ranking with snippets. Each slot ending in _data adds
 * columns and rows, and QTest runs the slot of the same name once per row, with QFETCH reading
 * that row. One helper builds topics through the parser and another sets their fields directly, so
 * the search and index tests do not depend on parsing. The manual tests read the installed
 * content, and their counts (16 languages, 22 sections) hold only for that content.
 */
#include "help/helpcontent.h"
#include "tests/common/testmain.h"

using namespace HelpContent;

namespace {

// Holds the opening line and the three fields the parser requires, but no closing line, so each
// test can append more keys before its own closing "---".
const QString kHead = QStringLiteral("---\nid: t\ntitle: T\nsection: s\n");

// On failure the warning names the parser's error and t comes back default-built, because
// parseTopic leaves its target untouched (parseFailures checks this), so a bad row shows up as
// field mismatches.
Topic parsed(const QString& text)
{
    Topic t;
    QString error;
    if (!parseTopic(text, &t, &error))
        qWarning("parse failed: %s", qPrintable(error));
    return t;
}

// Skips the parser: section is always "s", and order, language, platforms and index terms keep
// their defaults.
Topic made(const QString& id, const QString& title, const QString& body,
           const QStringList& keywords = {})
{
    Topic t;
    t.id = id;
    t.title = title;
    t.section = QStringLiteral("s");
    t.body = body;
    t.keywords = keywords;
    return t;
}

}  // namespace

class TestHelpContent : public QObject {
    Q_OBJECT
private slots:
    void parseFields_data();
    void parseFields();
    void parseFailures_data();
    void parseFailures();
    void platformBlocks_data();
    void platformBlocks();
    void topicsAndFallback();
    void firstPageSaysWhatHoldsEverywhere();
    void html_data();
    void html();
    void indentedListLineIsParagraph();
    void plain();
    void letters_data();
    void letters();
    void indexOrder();
    void folding();
    void searchRanking();
    void snippets_data();
    void snippets();
};

// Each header row goes between kHead and the closing line. The order rows show that only a plain
// signed integer that fits an int is taken; letters, trailing letters, quotes or 99999999999
// (above 2147483647) all leave order at 0.
void TestHelpContent::parseFields_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QStringList>("platforms");
    QTest::addColumn<QString>("title");

    const QStringList none;
    QTest::newRow("negative order") << "order: -3\n" << -3 << none << none << "T";
    QTest::newRow("letters as order") << "order: abc\n" << 0 << none << none << "T";
    QTest::newRow("digits then letters") << "order: 12ab\n" << 0 << none << none << "T";
    QTest::newRow("quoted digits") << "order: \"4\"\n" << 0 << none << none << "T";
    QTest::newRow("too big for 32 bits") << "order: 99999999999\n" << 0 << none << none << "T";
    // A bare value becomes a one-item list, while empty brackets give an empty list rather than
    // one empty item.
    QTest::newRow("bare platform") << "platforms: windows\n" << 0 << none << QStringList{"windows"} << "T";
    QTest::newRow("empty brackets") << "platforms: []\n" << 0 << none << none << "T";
    // Inline lists split on commas outside quotes and strip the quotes; an unclosed quote runs to
    // the end and loses the closing bracket, giving "b, c".
    QTest::newRow("inline list, quoted comma")
        << "keywords: [uno, 'dos, tres', \"cuatro\"]\n" << 0 << QStringList{"uno", "dos, tres", "cuatro"}
        << none << "T";
    QTest::newRow("unclosed quote takes the rest")
        << "keywords: [a, 'b, c]\n" << 0 << QStringList{"a", "b, c"} << none << "T";
    // A key with no value opens a block of "  - item" lines; a known key such as title ends the
    // block and is still applied.
    QTest::newRow("block list closed by title")
        << "keywords:\n  - uno\n  - 'dos, tres'\ntitle: Otro\n" << 0 << QStringList{"uno", "dos, tres"}
        << none << "Otro";
    // Comment lines and lines without a colon are skipped without closing the block, but an
    // unknown key closes it, so a later "- b" is dropped; a repeated key appends to the earlier
    // list.
    QTest::newRow("comment and colonless line keep the block open")
        << "keywords:\n  - a\n# nota\nsuelta\n  - b\n" << 0 << QStringList{"a", "b"} << none << "T";
    QTest::newRow("unknown key closes the block")
        << "keywords:\n  - a\nautor: x\n  - b\n" << 0 << QStringList{"a"} << none << "T";
    QTest::newRow("block appends to an inline list")
        << "keywords: [a]\nkeywords:\n  - b\n" << 0 << QStringList{"a", "b"} << none << "T";
    // Matching quotes are stripped, but a lone opening quote stays part of the title.
    QTest::newRow("title in apostrophes") << "title: 'Hola'\n" << 0 << none << none << "Hola";
    QTest::newRow("title with opening quote only") << "title: \"Hola\n" << 0 << none << none << "\"Hola";
}

void TestHelpContent::parseFields()
{
    QFETCH(QString, header);
    QFETCH(int, order);
    QFETCH(QStringList, keywords);
    QFETCH(QStringList, platforms);
    QFETCH(QString, title);
    // The closing line and body use CRLF with blank lines around the text, and the expected body
    // "Cuerpo." shows that carriage returns and the surrounding blank lines are trimmed; the
    // parser never sets language.
    const Topic t = parsed(kHead + header + QStringLiteral("---\r\n\r\nCuerpo.\r\n\r\n"));
    QCOMPARE(t.id, QStringLiteral("t"));
    QCOMPARE(t.order, order);
    QCOMPARE(t.keywords, keywords);
    QCOMPARE(t.platforms, platforms);
    QCOMPARE(t.title, title);
    QCOMPARE(t.body, QStringLiteral("Cuerpo."));
    QVERIFY(t.language.isEmpty());
}

void TestHelpContent::parseFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    // A trailing blank after the hyphens means the opening line is not recognised. The "neither id
    // nor title" row shows that id is checked before title, and the "title of two quotes" row
    // shows that a title left empty after unquoting counts as missing.
    QTest::newRow("blank after the hyphens") << "--- \nid: a\n---\n" << "falta el encabezado YAML";
    QTest::newRow("never closed") << "---\nid: a\ntitle: b\nsection: c\n" << "el encabezado YAML no se cierra";
    QTest::newRow("neither id nor title") << "---\nsection: c\n---\n" << "falta id";
    QTest::newRow("title of two quotes") << "---\nid: a\ntitle: \"\"\nsection: c\n---\n" << "falta title";
    QTest::newRow("no section") << "---\nid: a\ntitle: b\n---\n" << "falta section";
}

void TestHelpContent::parseFailures()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    Topic t;
    t.id = QStringLiteral("untouched");
    QString why;
    // Every failure must leave t as it was, and a null error pointer must be accepted.
    QVERIFY(!parseTopic(text, &t, &why));
    QCOMPARE(why, error);
    QCOMPARE(t.id, QStringLiteral("untouched"));
    QVERIFY(!parseTopic(text, &t, nullptr));
    // The closing line as the file's last line: an empty body.
    QVERIFY(parseTopic(kHead + QStringLiteral("---"), &t, nullptr));
    QCOMPARE(t.body, QString());
}

void TestHelpContent::platformBlocks_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("linux");
    QTest::addColumn<QString>("windows");
    // Markers must stand alone on their line, with blanks around them and inside them optional. A
    // removed block takes its markers and one set of blank lines with it, so "A", blank, block,
    // blank, "B" becomes "A\n\nB".
    QTest::newRow("blocks") << "A\n\n<!-- linux -->\nL\n<!-- /linux -->\n\n<!-- windows -->\nW\n<!-- /windows -->\n\nB"
                            << "A\n\nL\n\nB" << "A\n\nW\n\nB";
    QTest::newRow("removed block collapses blank lines")
        << "A\n\n  <!-- linux -->  \nL\n<!--/linux-->\n\nB" << "A\n\nL\n\nB" << "A\n\nB";
    // With no closing marker the rest of the text belongs to the block's platform, so Linux keeps
    // only "A".
    QTest::newRow("unclosed block keeps the rest on its platform")
        << "A\n<!-- windows -->\nW\nX" << "A" << "A\nW\nX";
    // Only lowercase linux and windows markers on a line of their own count; other names, other
    // cases and markers after text stay as they are.
    QTest::newRow("other words and cases are text")
        << "<!-- mac -->\n<!-- Linux -->\nA <!-- linux -->" << "<!-- mac -->\n<!-- Linux -->\nA <!-- linux -->"
        << "<!-- mac -->\n<!-- Linux -->\nA <!-- linux -->";
    // An opening marker inside a block switches the platform, and a closing marker of either name
    // ends whatever block is open.
    QTest::newRow("opening switches, any closing ends")
        << "<!-- linux -->\nL\n<!-- windows -->\nW\n<!-- /linux -->\nB" << "L\nB" << "W\nB";
}

void TestHelpContent::platformBlocks()
{
    QFETCH(QString, markdown);
    QFETCH(QString, linux);
    QFETCH(QString, windows);
    QCOMPARE(forPlatform(markdown, QStringLiteral("linux")), linux);
    QCOMPARE(forPlatform(markdown, QStringLiteral("windows")), windows);
}

void TestHelpContent::topicsAndFallback()
{
    // The rows below pick topics for linux explicitly, but this line also requires
    // currentPlatform() to report linux, so the test passes only on that platform.
    QCOMPARE(currentPlatform(), QStringLiteral("linux"));
    QCOMPARE(languages().size(), 16);
    QCOMPARE(languages().first(), QStringLiteral("es"));

    // A translated topic is read in its language; an untranslated one falls
    // back to Spanish and says so.
    QCOMPARE(topic(QStringLiteral("en"), QStringLiteral("inicio"), QStringLiteral("linux")).language,
             QStringLiteral("en"));
    // A language with no folder of its own stands for one not yet translated.
    const Topic untranslated = topic(QStringLiteral("xx"), QStringLiteral("inicio"), QStringLiteral("linux"));
    QCOMPARE(untranslated.language, QStringLiteral("es"));
    QVERIFY(!untranslated.body.isEmpty());
    // An unknown id gives a Topic whose id is empty instead of failing.
    QVERIFY(topic(QStringLiteral("es"), QStringLiteral("no-existe"), QStringLiteral("linux")).id.isEmpty());

    // A Windows-only topic is not in the Linux manual, and the reverse.
    QVERIFY(topic(QStringLiteral("es"), QStringLiteral("escritorios-windows"), QStringLiteral("linux")).id.isEmpty());
    QVERIFY(!topic(QStringLiteral("es"), QStringLiteral("escritorios-windows"), QStringLiteral("windows")).id.isEmpty());

    // Spanish, English and Hebrew all get the same 22 sections from inicio to glosario, and each
    // section lists first the topic whose id equals the section id.
    for (const QString& language : {QStringLiteral("es"), QStringLiteral("en"), QStringLiteral("he")}) {
        const QList<Section> sections = manual(language, QStringLiteral("linux"));
        QCOMPARE(sections.size(), 22);
        QCOMPARE(sections.first().id, QStringLiteral("inicio"));
        QCOMPARE(sections.last().id, QStringLiteral("glosario"));
        QStringList ids;
        for (const Section& s : sections) {
            QVERIFY2(!s.topics.isEmpty(), qPrintable(s.id));
            QCOMPARE(s.topics.first().id, s.id);  // the overview first
            for (const Topic& t : s.topics) {
                QCOMPARE(t.section, s.id);
                ids << t.id;
            }
        }
        QVERIFY(ids.contains(QStringLiteral("escritorios-linux")));
        QVERIFY(!ids.contains(QStringLiteral("escritorios-windows")));
        // Section titles of the language, topics in Spanish until translated.
        const QString title = language == QLatin1String("en") ? QStringLiteral("Getting started")
            : language == QLatin1String("he")                 ? QStringLiteral("צעדים ראשונים")
                                                              : QStringLiteral("Primeros pasos");
        QCOMPARE(sections.first().title, title);
        // The first topic reports the requested language, so inicio is translated in all three
        // languages.
        QCOMPARE(sections.first().topics.first().language, language);
    }
}

// The first page says what every desktop shows: the notification area and
// translucency are there only where the desktop offers them.
void TestHelpContent::firstPageSaysWhatHoldsEverywhere()
{
    // Every listed language must have its own inicio, with no Spanish fallback, and it must link
    // to escritorios.md.
    for (const QString& language : languages()) {
        const Topic first = topic(language, QStringLiteral("inicio"), QStringLiteral("linux"));
        QCOMPARE(first.language, language);
        QVERIFY2(first.body.contains(QLatin1String("](escritorios.md)")), qPrintable(language));
    }
}

void TestHelpContent::html_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("html");
    QTest::newRow("empty") << "" << "";
    // Lines of one paragraph are joined with a space, and a blank line starts a new paragraph.
    QTest::newRow("paragraphs") << "uno\ndos\n\ntres" << "<p>uno dos</p>\n<p>tres</p>\n";
    // Code spans escape their content and stop emphasis inside them, while bold around them still
    // applies; & and > are escaped and a tag such as kbd passes through.
    QTest::newRow("bold around code")
        << "**a `<b>*x*` c**" << "<p><b>a <code>&lt;b&gt;*x*</code> c</b></p>\n";
    QTest::newRow("escapes and tags") << "a & b > c < d <kbd>F1</kbd>"
                                      << "<p>a &amp; b &gt; c < d <kbd>F1</kbd></p>\n";
    // A .md target becomes an internal anchor, and a "#part" becomes "/part", so vallas.md#arriba
    // gives #vallas/arriba and #abajo gives #/abajo. Other URLs are kept, and link text gets
    // inline formatting.
    QTest::newRow("links")
        << "[A](vallas-crear.md) [B](vallas.md#arriba) [C](#abajo) [D](https://x.org/a) [**E**](mailto:a@b.c)"
        << "<p><a href=\"#vallas-crear\">A</a> <a href=\"#vallas/arriba\">B</a> <a href=\"#/abajo\">C</a> "
           "<a href=\"https://x.org/a\">D</a> <a href=\"mailto:a@b.c\"><b>E</b></a></p>\n";
    // Only two and three hashes make headings; four stay paragraph text.
    QTest::newRow("headings") << "## Dos\n### Tres\n#### cuatro" << "<h2>Dos</h2>\n<h3>Tres</h3>\n<p>#### cuatro</p>\n";
    // Lines starting with ">", with or without a blank after it, are joined into one note table,
    // and a line without ">" ends the note.
    QTest::newRow("note") << "> uno\n>dos\nfin" << "<table class=\"note\" width=\"100%\"><tr><td>uno dos</td></tr></table>\n<p>fin</p>\n";
    // The fence's info word is dropped, while the content is escaped and keeps its indentation; an
    // unclosed fence runs to the end, blank lines included.
    QTest::newRow("code fence") << "```sh\na <b>\n  b\n```\nfin" << "<pre>a &lt;b&gt;\n  b</pre>\n<p>fin</p>\n";
    QTest::newRow("code fence never closed") << "```\na\n\nb" << "<pre>a\n\nb</pre>\n";
    // A dash separator row makes the row above it a header of th cells; without a separator every
    // row uses td cells.
    QTest::newRow("table with header")
        << "| a | b |\n|---|---|\n| c | **d** |"
        << "<table class=\"grid\" width=\"100%\">\n<tr><th>a</th><th>b</th></tr>\n<tr><td>c</td><td><b>d</b></td></tr>\n</table>\n";
    QTest::newRow("table without header")
        << "| a |\n| b |" << "<table class=\"grid\" width=\"100%\">\n<tr><td>a</td></tr>\n<tr><td>b</td></tr>\n</table>\n";
    // Two-blank-indented markers nest a list inside the previous item. An indented line without a
    // matching marker, even "3. tres" under a bullet, continues the item's text.
    QTest::newRow("ordered with nested bullets")
        << "1. uno\n  - a\n  - b\n2. dos\n\nfin"
        << "<ol><li>uno<ul><li>a</li><li>b</li></ul></li><li>dos</li></ol>\n<p>fin</p>\n";
    QTest::newRow("continuation and indented number")
        << "- uno\n  sigue\n- dos\n  3. tres\nfin"
        << "<ul><li>uno sigue</li><li>dos 3. tres</li></ul>\n<p>fin</p>\n";
    // Switching between bullet and numbered markers closes one list and opens another.
    QTest::newRow("other list kind starts a new list")
        << "- a\n1. b" << "<ul><li>a</li></ul>\n<ol><li>b</li></ol>\n";
}

void TestHelpContent::html()
{
    QFETCH(QString, markdown);
    QFETCH(QString, html);
    QCOMPARE(toHtml(markdown), html);
}

void TestHelpContent::indentedListLineIsParagraph()
{
    // Three blanks before a list marker with no list open: this used to
    // loop for ever.
    QCOMPARE(toHtml(QStringLiteral("texto\n   - suelto\n    1. otro\nfin")),
             QStringLiteral("<p>texto - suelto 1. otro fin</p>\n"));
    // Leading blanks are dropped and the marker stays as text.
    QCOMPARE(toHtml(QStringLiteral("   * solo")), QStringLiteral("<p>* solo</p>\n"));
}

void TestHelpContent::plain()
{
    // A null input gives an empty result. The longer sample shows that headings, list markers,
    // link targets, tags, table separators and note markers are removed, entities are decoded, and
    // everything is joined with single spaces and trimmed.
    QCOMPARE(plainText(QString()), QString());
    QCOMPARE(plainText(QStringLiteral("## Título\n\n1. Abra [la ayuda](inicio.md) con <kbd>F1</kbd>.\n"
                                      "- **uno** `dos`\n| a | b |\n|---|---|\n> nota &amp; &lt;x&gt;\n\n\n")),
             QStringLiteral("Título Abra la ayuda con F1. uno dos a b nota & <x>"));
}

void TestHelpContent::letters_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("letter");
    // The heading letter is taken from the language's alphabet. Accents fold to the base letter
    // unless the alphabet has the letter itself, as ñ does in Spanish, and digits or an empty term
    // give "#".
    QTest::newRow("es ñ") << "es" << "ñandú" << "Ñ";
    QTest::newRow("es accent") << "es" << "Ícono" << "I";
    QTest::newRow("es digit") << "es" << "3D" << "#";
    QTest::newRow("es empty") << "es" << " |x" << "#";
    QTest::newRow("en accent") << "en" << "éclair" << "E";
    QTest::newRow("tr dotless i") << "tr" << "ışık" << "I";
    QTest::newRow("tr dotted i") << "tr" << "iğne" << "İ";
    QTest::newRow("ru yo") << "ru" << "ёлка" << "Е";
    // In a non-Latin language a Latin term still gets its own capital letter.
    QTest::newRow("ru latin") << "ru" << "Burrowlink" << "B";
    // Hamza forms file under alef, Hebrew final forms under their base letter, and Korean doubled
    // initials under the plain consonant.
    QTest::newRow("ar hamza") << "ar" << "أيقونة" << "ا";
    QTest::newRow("ar letter") << "ar" << "قاعدة" << "ق";
    QTest::newRow("he final form") << "he" << "ךלל" << "כ";
    QTest::newRow("ko doubled initial") << "ko" << "까치" << "ㄱ";
    QTest::newRow("ko plain") << "ko" << "바탕" << "ㅂ";
    QTest::newRow("ko latin") << "ko" << "wormhole" << "W";
    // Text after "|" is a reading. Japanese uses it (katakana to hiragana, voiced kana to the
    // plain one) and Chinese uses pinyin with the tone removed, but Spanish ignores it. A kanji
    // term with no reading gets "#".
    QTest::newRow("ja katakana reading") << "ja" << "設定|セッテイ" << "さ";
    QTest::newRow("ja voiced") << "ja" << "パネル" << "は";
    QTest::newRow("ja kanji without reading") << "ja" << "検索" << "#";
    QTest::newRow("zh pinyin") << "zh" << "搜索|sōusuǒ" << "S";
    QTest::newRow("zh toned first letter") << "zh" << "安装|ānzhuāng" << "A";
    QTest::newRow("es reading ignored for letter") << "es" << "bar|zeta" << "B";
}

void TestHelpContent::letters()
{
    QFETCH(QString, language);
    QFETCH(QString, term);
    QFETCH(QString, letter);
    QCOMPARE(indexLetter(term, language), letter);
}

void TestHelpContent::indexOrder()
{
    // termText trims and drops everything from "|" on.
    QCOMPARE(alphabet(QStringLiteral("es")).size(), 27);
    QCOMPARE(alphabet(QStringLiteral("ko")).size(), 14);
    QCOMPARE(alphabet(QStringLiteral("hi")).size(), 43);
    QCOMPARE(alphabet(QStringLiteral("nl")).size(), 26);
    QCOMPARE(termText(QStringLiteral(" 設定 | せってい ")), QStringLiteral("設定"));

    // Wraps the terms in one topic of one section and lists each index entry as "letter:term" in
    // the order returned.
    const auto order = [](const QString& language, const QStringList& terms) {
        Section s;
        Topic t = made(QStringLiteral("t"), QStringLiteral("T"), QString());
        t.index_terms = terms;
        s.topics << t;
        QStringList shown;
        for (const IndexEntry& e : alphabeticalIndex({s}, language))
            shown << e.letter + QLatin1Char(':') + e.term;
        return shown;
    };
    // Accented words sort with their base letter, Ñ comes after N, and numbers inside terms
    // compare by value (2 before 10). "Zeta|a" sorts and files as Zeta, since Spanish ignores
    // readings, and "#" entries come last.
    QCOMPARE(order(QStringLiteral("es"), {"ñu", "Nube", "oso", "cerco 10", "cerco 2", "árbol", "4x4", "Zeta|a"}),
             QStringList({"A:árbol", "C:cerco 2", "C:cerco 10", "N:Nube", "Ñ:ñu", "O:oso", "Z:Zeta", "#:4x4"}));
    QCOMPARE(order(QStringLiteral("en"), {"pages", "Pages", "fence"}),
             QStringList({"F:fence", "P:pages", "P:Pages"}));
    // The language's own letters come before Latin ones, and Japanese sorts by reading rather than
    // by the written term.
    QCOMPARE(order(QStringLiteral("ru"), {"Burrowlink", "ярлык", "ёлка", "атлас"}),
             QStringList({"А:атлас", "Е:ёлка", "Я:ярлык", "B:Burrowlink"}));
    QCOMPARE(order(QStringLiteral("ja"), {"設定|せってい", "検索|けんさく", "アイコン|あいこん", "Linux"}),
             QStringList({"あ:アイコン", "か:検索", "さ:設定", "L:Linux"}));
    QCOMPARE(order(QStringLiteral("ar"), {"قاعدة", "أيقونة", "باب"}),
             QStringList({"ا:أيقونة", "ب:باب", "ق:قاعدة"}));
    QCOMPARE(order(QStringLiteral("ko"), {"바탕", "까치", "가방", "Zip"}),
             QStringList({"ㄱ:가방", "ㄱ:까치", "ㅂ:바탕", "Z:Zip"}));
}

void TestHelpContent::folding()
{
    QList<int> positions;
    // positions receives, for each unit of the output, the index of the input unit it came from,
    // which lets a match found in folded text be mapped back.
    QCOMPARE(normalized(QStringLiteral("CONFIGURACIÓN"), &positions), QStringLiteral("configuracion"));
    QCOMPARE(positions.size(), 13);
    // Compatibility forms split; simple case folding keeps ß.
    QCOMPARE(normalized(QStringLiteral("ﬁn Straße"), &positions), QStringLiteral("fin straße"));
    // The ligature at index 0 expands to "fi", so the first two positions are both 0; after that
    // each output unit maps one to one, up to 8 for the final "e".
    QCOMPARE(positions, QList<int>({0, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // Greek tonos and the diaeresis of ё are removed along with case.
    QCOMPARE(normalized(QStringLiteral("Άλφα Ёлка"), nullptr), QStringLiteral("αλφα елка"));
    // Devanagari vowel signs and kana voicing marks stay.
    QVERIFY(normalized(QStringLiteral("कि"), nullptr) != normalized(QStringLiteral("क"), nullptr));
    QVERIFY(normalized(QStringLiteral("が"), nullptr) != normalized(QStringLiteral("か"), nullptr));
    // Outside the BMP: one character, two units, both from position 0.
    QCOMPARE(normalized(QStringLiteral("𝐀"), &positions), QStringLiteral("a"));
    QCOMPARE(positions, QList<int>({0}));
    // A query of blanks only has no words, so it returns no hits even before any topic is looked
    // at.
    QVERIFY(search({}, QStringLiteral("   ")).isEmpty());
}

void TestHelpContent::searchRanking()
{
    Section s;
    s.id = QStringLiteral("s");
    s.title = QStringLiteral("Ayuda");
    // Only "d" lacks one of the query words, and "c" has "reglas" only as a keyword, so three
    // topics are found.
    s.topics << made("a", "Varios", "Configuración y reglas. configuracion CONFIGURACIÓN")
             << made("b", "Configuración de reglas", "Nada más.")
             << made("c", "Ayuda", "La configuración.", {"reglas"})
             << made("d", "Solo", "reglas sin la otra palabra");
    const QList<Hit> hits = search({s}, QStringLiteral("CONFIGURACION reglas"));
    QStringList ids;
    for (const Hit& h : hits)
        ids << h.topic;
    // Every word in the title first, whatever the counts; then by count.
    QCOMPARE(ids, QStringList({"b", "a", "c"}));
    // The hit title joins the section and topic titles with U+203A; when both are equal, as for
    // "c", only one is shown.
    QCOMPARE(hits.at(0).title, QStringLiteral("Ayuda \u203A Configuración de reglas"));
    QCOMPARE(hits.at(1).score, 4);
    QCOMPARE(hits.at(2).title, QStringLiteral("Ayuda"));  // title equals the section's
    // Found in the title only: the beginning of the body, no ellipsis.
    QCOMPARE(hits.at(0).snippet, QStringLiteral("Nada más."));
    // A partial word still matches: "conf" finds all three topics with configuración.
    QCOMPARE(search({s}, QStringLiteral("conf")).size(), 3);
    QVERIFY(search({s}, QStringLiteral("inexistente")).isEmpty());
}

void TestHelpContent::snippets_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("snippet");
    // Ten words, 53 characters in all; repeating them places the match far from both ends of the
    // body.
    const QString words40 = QStringLiteral("uno dos tres cuatro cinco seis siete ocho nueve diez ");
    QTest::newRow("early match") << "Aquí está el cerco y algo más." << "cerco" << "Aquí está el cerco y algo más.";
    // The window starts 50 characters before the match and moves forward to the next word, so
    // "uno" is dropped, and an ellipsis marks text removed on either side.
    QTest::newRow("late match, both ellipses")
        << words40 + words40 + QStringLiteral("cerco ") + words40 + words40 + words40 << "cerco"
        << QStringLiteral("…dos tres cuatro cinco seis siete ocho nueve diez cerco uno dos tres cuatro cinco "
                          "seis siete ocho nueve diez uno dos tres cuatro cinco seis siete ocho nueve…");
    // No closing ellipsis, because the body ends at the match.
    QTest::newRow("match near the end") << words40 + words40 + QStringLiteral("final") << "final"
                                        << QStringLiteral("…dos tres cuatro cinco seis siete ocho nueve diez final");
    // Text without blanks: 50 characters before the match, not the start
    // of the topic.
    QTest::newRow("no blanks") << QString(80, QChar(0x6587)) + QStringLiteral("搜索") + QString(200, QChar(0x5B57))
                               << "搜索"
                               << QChar(0x2026) + QString(50, QChar(0x6587)) + QStringLiteral("搜索")
                                      + QString(108, QChar(0x5B57)) + QChar(0x2026);
    // With no blank before the match the start is cut at exactly 50 characters, but the end stops
    // at the blank 20 characters after the match instead of running on.
    QTest::newRow("blank only after the match")
        << QString(80, QChar(0x6587)) + QStringLiteral("搜索") + QString(20, QChar(0x5B57)) + QStringLiteral(" ")
               + QString(200, QChar(0x5B57))
        << "搜索"
        << QChar(0x2026) + QString(50, QChar(0x6587)) + QStringLiteral("搜索") + QString(20, QChar(0x5B57))
               + QChar(0x2026);
}

void TestHelpContent::snippets()
{
    QFETCH(QString, body);
    QFETCH(QString, word);
    QFETCH(QString, snippet);
    Section s;
    s.topics << made("t", "T", body);
    // The body has one topic and the word occurs in it, so exactly one hit is expected.
    const QList<Hit> hits = search({s}, word);
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.first().snippet, snippet);
}

QV_TEST_MAIN(TestHelpContent, QCoreApplication)
#include "tst_helpcontent.moc"
