// The search request's check and the matchers of name patterns and
// extension lists.
#include "search/searchengine.h"
#include "tests/common/testmain.h"

using namespace Search;

// This registration is needed for Options to be a QTest data column.
Q_DECLARE_METATYPE(Search::Options)

namespace {

// The name matcher a list of wildcard patterns must give, piece by piece.
QString wildcards(const QStringList& patterns)
{
    QStringList pieces;
    for (const QString& p : patterns)
        pieces.append(QStringLiteral("(?:%1)").arg(QRegularExpression::wildcardToRegularExpression(p)));
    return pieces.join(QLatin1Char('|'));
}

}  // namespace

class TestPatterns : public QObject {
    Q_OBJECT

private slots:
    void namePattern_data()
    {
        QTest::addColumn<QString>("patterns");
        QTest::addColumn<QStringList>("expanded");
        // A part without a wildcard is surrounded by stars, and one with a wildcard is kept as
        // written. Parts split at ';', are trimmed, and empty parts are dropped.
        QTest::newRow("plain word surrounded") << "informe" << QStringList{"*informe*"};
        QTest::newRow("word and braces") << "informe; *.{doc,odt}" << QStringList{"*informe*", "*.doc", "*.odt"};
        // The expansion order follows the text: the leftmost group varies slowest, so
        // "a{b,c}d{e,f}" gives abde, abdf, acde, acdf.
        QTest::newRow("two groups in order") << "a{b,c}d{e,f}" << QStringList{"*abde*", "*abdf*", "*acde*", "*acdf*"};
        // Nested groups flatten into one list, and an empty alternative gives the bare prefix.
        // Braces holding one alternative, or none, stay literal characters.
        QTest::newRow("nested") << "x{a,{b,c}}*" << QStringList{"xa*", "xb*", "xc*"};
        QTest::newRow("empty alternative") << "x{a,}*" << QStringList{"xa*", "x*"};
        QTest::newRow("single alternative literal") << "{a}*" << QStringList{"{a}*"};
        QTest::newRow("empty braces literal") << "{}*" << QStringList{"{}*"};
        QTest::newRow("wildcard kept") << " report* ;; " << QStringList{"report*"};
    }
    void namePattern()
    {
        QFETCH(QString, patterns);
        QFETCH(QStringList, expanded);
        const QRegularExpression re = nameRegex(patterns, false);
        QCOMPARE(re.pattern(), wildcards(expanded));
        // Name matching is case-insensitive even without any option from the caller.
        QVERIFY(re.patternOptions() & QRegularExpression::CaseInsensitiveOption);
    }

    void nameMatches_data()
    {
        QTest::addColumn<QString>("patterns");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("match");
        QTest::newRow("word any case") << "report" << false << "Annual REPORT 2024.xlsx" << true;
        // A pattern that keeps its star is anchored at the start, so "report*" does not match "my
        // report.txt".
        QTest::newRow("anchored start") << "report*" << false << "report.txt" << true;
        QTest::newRow("anchored not inside") << "report*" << false << "my report.txt" << false;
        QTest::newRow("braces ext") << "informe; *.{doc,odt}" << false << "Informe final.PDF" << true;
        QTest::newRow("braces second") << "*.{doc,odt}" << false << "carta.ODT" << true;
        // When no part is left after splitting, the matcher accepts every name.
        QTest::newRow("only separators") << ";;" << false << "anything" << true;
        QTest::newRow("blank parts") << "  ;  " << false << "anything" << true;
        // A brace left open is a literal character of the pattern.
        QTest::newRow("open brace literal") << "{a,b" << false << "x{a,b.txt" << true;
        QTest::newRow("open brace not expanded") << "{a,b" << false << "a.txt" << false;
        // The brace never closes, so '{' stays a literal character and "x{1*" needs the brace in
        // the name.
        QTest::newRow("open brace after a letter") << "x{1*" << false << "x{1.txt" << true;
        QTest::newRow("open brace not dropped") << "x{1*" << false << "x1.txt" << false;
        // An expansion that cannot compile is dropped, its siblings kept.
        QTest::newRow("bad expansion dropped") << "{a[b,c}*" << false << "cosa" << true;
        QTest::newRow("bad expansion matches nothing") << "{a[b,c}*" << false << "a[b" << false;
        // In regex mode the text is used as written and unanchored, so "o.t" finds "olt" inside
        // "Volta.txt".
        QTest::newRow("regex unanchored") << "o.t" << true << "Volta.txt" << true;
        QTest::newRow("regex no match") << "^x" << true << "Volta.txt" << false;
    }
    void nameMatches()
    {
        QFETCH(QString, patterns);
        QFETCH(bool, regex);
        QFETCH(QString, name);
        QFETCH(bool, match);
        QCOMPARE(nameRegex(patterns, regex).match(name).hasMatch(), match);
    }

    void braceExpansionStopsAt256()
    {
        // 2^9 = 512 combinations: the first 256 in order, the rest dropped.
        const QString nine = QString(QStringLiteral("{0,1}")).repeated(9);
        const QRegularExpression re = nameRegex(nine + QLatin1Char('*'), false);
        QCOMPARE(re.pattern().count(QStringLiteral("\\A")), 256);
        // The first digit is 0 for the first 2^8 = 256 expansions. "011111111" is the 256th and is
        // kept, while "100000000" would be the 257th and is dropped.
        QVERIFY(re.match(QStringLiteral("011111111")).hasMatch());
        QVERIFY(!re.match(QStringLiteral("100000000")).hasMatch());
        // A deep nest of groups is cut, not followed to the bottom.
        const QString deep = QString(QStringLiteral("{a,")).repeated(5000) + QString(QLatin1Char('}')).repeated(5000);
        // The test asks only that the result holds 256 expansions or fewer, and that building it
        // finishes.
        QVERIFY(nameRegex(deep + QLatin1Char('*'), false).pattern().count(QStringLiteral("\\A")) <= 256);
    }

    void extensionPattern_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("pattern");
        // Commas, semicolons and blanks separate the entries. A leading "*." or "." is removed,
        // braces expand, dots are escaped, and the alternatives sit between \. and $, so ".tar.gz"
        // becomes tar\.gz.
        QTest::newRow("separators and braces") << "jpg, *.PNG; .tar.gz {htm,html}"
                                               << "\\.(?:jpg|PNG|tar\\.gz|htm|html)$";
        // A star becomes [^.]* and a question mark becomes [^.], so a wildcard never reaches past
        // the extension's own dots.
        QTest::newRow("wildcards stop at dots") << "j*g\tt?t" << "\\.(?:j[^.]*g|t[^.]t)$";
        // A negated set "[!o]" becomes "[^o.]", with the dot added to the excluded characters.
        QTest::newRow("negated set") << "[!o]dt" << "\\.(?:[^o.]dt)$";
        QTest::newRow("bracket first in set") << "[]a]x" << "\\.(?:[]a]x)$";
        QTest::newRow("lone bracket literal") << "a[b" << "\\.(?:a\\[b)$";
        QTest::newRow("spaces inside braces") << "{a b,c}" << "\\.(?:a\\ b|c)$";
        // No-break space (U+00A0) and U+0085 separate entries, just as a comma does.
        QTest::newRow("nbsp separates") << QString::fromUtf8("a\u00A0b\u0085c") << "\\.(?:a|b|c)$";
        // An entry that is only a dot, or a star and a dot, leaves no pattern. The empty
        // expression then matches every name.
        QTest::newRow("dot alone") << "." << "";
        QTest::newRow("star dot alone") << "*." << "";
    }
    void extensionPattern()
    {
        QFETCH(QString, list);
        QFETCH(QString, pattern);
        const QRegularExpression re = extensionRegex(list);
        QCOMPARE(re.pattern(), pattern);
        QVERIFY(re.isValid());
    }

    void extensionMatches_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("match");
        const QString list = QStringLiteral("jpg, *.PNG; .tar.gz {htm,html}");
        QTest::newRow("upper case") << list << "Foto.JPG" << true;
        QTest::newRow("double extension") << list << "a.b.tar.gz" << true;
        QTest::newRow("html") << list << "index.html" << true;
        // The pattern needs a dot before the extension, so a bare "jpg" is refused.
        QTest::newRow("no dot") << list << "jpg" << false;
        QTest::newRow("not at end") << list << "x.jpg.bak" << false;
        QTest::newRow("negated set other") << "[!o]dt" << "x.pdt" << true;
        QTest::newRow("negated set excluded") << "[!o]dt" << "x.odt" << false;
        // Case-insensitivity reaches into the negated set, so "[!o]" excludes 'O' too.
        QTest::newRow("negated set case") << "[!o]dt" << "x.ODT" << false;
        QTest::newRow("negated set no dot") << "[!o]dt" << "x..dt" << false;
        QTest::newRow("dot alone accepts all") << "." << "anything" << true;
    }
    void extensionMatches()
    {
        QFETCH(QString, list);
        QFETCH(QString, name);
        QFETCH(bool, match);
        QCOMPARE(extensionRegex(list).match(name).hasMatch(), match);
    }

    void validation_data()
    {
        QTest::addColumn<Options>("options");
        QTest::addColumn<QString>("message");
        const QString dir = QDir::tempPath();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        Options ok;
        ok.folder = dir;
        QTest::newRow("runs") << ok << "";
        // The messages wrap the offending value between U+2068 and U+2069 isolate marks. An empty
        // request fails on its folder, with nothing between the marks.
        QTest::newRow("empty request") << Options() << "La carpeta de búsqueda no existe: \u2068\u2069";
        Options items;
        // A list of items takes the place of the folder, so no folder check is made.
        items.items = {QStringLiteral("/x")};
        QTest::newRow("items without folder") << items << "";
        Options file = ok;
        file.folder = QCoreApplication::applicationFilePath();
        QTest::newRow("folder is a file") << file << "La carpeta de búsqueda no existe: \u2068" + file.folder + "\u2069";
        Options re = ok;
        re.regex = true;
        re.name = QStringLiteral("abc(");
        // Each regex message carries Qt's own errorString for the same text, so the check compiles
        // the field exactly as typed.
        QTest::newRow("bad name regex") << re << "Expresión regular inválida en el nombre: \u2068"
                + QRegularExpression(re.name).errorString() + QChar(0x2069);
        re.name.clear();
        re.content = QStringLiteral("[");
        QTest::newRow("bad content regex") << re << "Expresión regular inválida en el contenido: \u2068"
                + QRegularExpression(re.content).errorString() + QChar(0x2069);
        re.content.clear();
        re.metadata = QStringLiteral("a**+(");
        QTest::newRow("bad metadata regex") << re << "Expresión regular inválida en los metadatos: \u2068"
                + QRegularExpression(re.metadata).errorString() + QChar(0x2069);
        Options wild = ok;
        wild.name = QStringLiteral("foto; a[b");
        // Only the part that fails is quoted, not the whole list.
        QTest::newRow("unterminated bracket") << wild << "Patrón de nombre inválido: \u2068a[b\u2069";
        wild.name = QStringLiteral("*.{doc,odt");
        QTest::newRow("unterminated brace passes") << wild << "";
        wild.name = QStringLiteral("x{1");
        QTest::newRow("open brace passes") << wild << "";
        wild.name = QStringLiteral("{a[b,c}*");
        // The check passes as long as at least one expansion of a part compiles. The next row,
        // where none does, quotes that part.
        QTest::newRow("one expansion compiles") << wild << "";
        wild.name = QStringLiteral("foto; {a[b,[z-a]}*");
        QTest::newRow("no expansion compiles") << wild << "Patrón de nombre inválido: \u2068{a[b,[z-a]}*\u2069";
        // Each part compiles alone, but not all 90 x 256 expansions together.
        const QString part = QStringLiteral("{a,b}{c,d}{e,f}{g,h}{i,j}{k,l}{m,n}{o,p}{q,r}");
        wild.name = QString(part + QLatin1Char(';')).repeated(90);
        QTest::newRow("too many together") << wild << "Patrón de nombre inválido: \u2068" + wild.name + "\u2069";
        wild.name = QStringLiteral("{a}; x}");
        // Braces with a single alternative, and a stray closing brace, are literal characters and
        // pass.
        QTest::newRow("literal braces pass") << wild << "";
        Options sizes = ok;
        sizes.minSize = 10;
        sizes.maxSize = 9;
        QTest::newRow("min above max") << sizes << "El tamaño mínimo es mayor que el máximo.";
        sizes.maxSize = 10;
        // Equal limits are allowed for sizes and for dates; only a minimum above the maximum, or a
        // start after the end, is refused.
        QTest::newRow("min equals max") << sizes << "";
        Options dates = ok;
        dates.from = now;
        dates.to = now.addSecs(-1);
        QTest::newRow("from after to") << dates << "La fecha inicial es posterior a la final.";
        dates.to = now;
        QTest::newRow("from equals to") << dates << "";
    }
    void validation()
    {
        QFETCH(Options, options);
        QFETCH(QString, message);
        // An empty string means the request passes.
        QCOMPARE(validate(options), message);
    }

    void invalidExtensionListRefused()
    {
        // Only a set that Qt cannot compile makes the list invalid: an
        // inverted range.
        Options o;
        o.items = {QStringLiteral("/x")};
        o.extensions = QStringLiteral("[z-a]");
        QVERIFY(!extensionRegex(o.extensions).isValid());
        QCOMPARE(validate(o), QStringLiteral("Lista de extensiones inválida: \u2068[z-a]\u2069"));
        // Of a brace pattern, only the expansion that does not compile goes.
        o.extensions = QStringLiteral("{jpg,[z-a]}");
        // "jpg" survives the drop of "[z-a]", and the case-insensitive match then accepts
        // "foto.JPG".
        QCOMPARE(validate(o), QString());
        QVERIFY(extensionRegex(o.extensions).match(QStringLiteral("foto.JPG")).hasMatch());
    }

    void braceWorkBounded()
    {
        // 256 expansions of four thousand characters each: expansion stops
        // once the patterns would make an expression longer than one
        // compile may take; those before are kept, in order.
        const QString longPart = QString(QStringLiteral("{a,b}")).repeated(8) + QString(4000, QLatin1Char('x'));
        const QRegularExpression name = nameRegex(longPart, false);
        QVERIFY(name.isValid());
        QVERIFY(name.pattern().size() <= 65536);
        // The first expansion, a eight times, is kept; the last one, b eight times, is gone.
        QVERIFY(name.match(QStringLiteral("aaaaaaaa") + QString(4000, QLatin1Char('x'))).hasMatch());
        QVERIFY(!name.match(QStringLiteral("bbbbbbbb") + QString(4000, QLatin1Char('x'))).hasMatch());
        const QRegularExpression extension = extensionRegex(longPart);
        QVERIFY(extension.isValid());
        QVERIFY(extension.pattern().size() <= 65536);
        // Short parts, too many together: refused before any compile, by
        // both builders and by the check.
        const QString many = QString(QStringLiteral("{a,b}{c,d}{e,f}{g,h}{i,j}{k,l}{m,n}{o,p};")).repeated(40);
        // When there is too much in total, both builders return an invalid expression rather than
        // a partial one.
        QVERIFY(!nameRegex(many, false).isValid());
        QVERIFY(!extensionRegex(many).isValid());
        Options o;
        o.items = {QStringLiteral("/x")};
        o.name = many;
        QCOMPARE(validate(o), QStringLiteral("Patrón de nombre inválido: \u2068") + many + QChar(0x2069));
        o.name.clear();
        o.extensions = many;
        QCOMPARE(validate(o), QStringLiteral("Lista de extensiones inválida: \u2068") + many + QChar(0x2069));
    }
};

QV_TEST_MAIN(TestPatterns, QCoreApplication)
#include "tst_patterns.moc"
