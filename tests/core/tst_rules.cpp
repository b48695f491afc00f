/*
 * Checks the rule engine that assigns items to fences. It maps category keys, derives an item's
 * category from its MIME type and flags, matches each kind of rule against made-up items at a
 * fixed clock, picks the winning fence from a list of rules, and reads and writes rules as JSON.
 * Items come from file(), which fixes the modification time three hours before kNow, and rules
 * come from rule(), which defaults the fence to "f". Rule, ItemFacts and Category are declared as
 * metatypes so they can serve as QTest data columns.
 */
#include "core/rules.h"
#include "tests/common/testmain.h"

#include <limits>

using namespace qv;

namespace {

// The size defaults to 10 bytes and the MIME type to empty. The modification time is fixed on the
// same day as kNow, three hours earlier, so day-based rules give fixed answers unless a row
// overrides it.
ItemFacts file(const QString& name, qint64 size = 10, const QString& mime = QString())
{
    ItemFacts f;
    f.name = name;
    f.size = size;
    f.mimeName = mime;
    f.modified = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    return f;
}

Rule rule(Rule::Kind kind, const QString& value, const QString& fence = QStringLiteral("f"))
{
    Rule r;
    r.kind = kind;
    r.value = value;
    r.fence = fence;
    return r;
}

// A fixed "now" is passed to every match, so day-based rules never depend on the real clock.
const QDateTime kNow(QDate(2026, 12, 14), QTime(12, 0));

}  // namespace

Q_DECLARE_METATYPE(qv::Rule)
Q_DECLARE_METATYPE(qv::ItemFacts)
Q_DECLARE_METATYPE(qv::Category)

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void categoryKeys();
    void categoryOf_data();
    void categoryOf();
    void matches_data();
    void matches();
    void hugeSizesDoNotWrap_data();
    void hugeSizesDoNotWrap();
    void matchRulesOrder();
    void json_data();
    void json();
};

void TestRules::categoryKeys()
{
    // Keys are lowercase and matched exactly. "Video" and an empty key both fall back to Other.
    QCOMPARE(categoryKey(Category::Archive), QStringLiteral("archive"));
    QCOMPARE(categoryFromKey(QStringLiteral("video")), Category::Video);
    QCOMPARE(categoryFromKey(QStringLiteral("Video")), Category::Other);
    QCOMPARE(categoryFromKey(QString()), Category::Other);
}

void TestRules::categoryOf_data()
{
    QTest::addColumn<QString>("mime");
    QTest::addColumn<bool>("isDir");
    QTest::addColumn<bool>("program");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<Category>("expected");
    // The rows show the order of precedence. isDir wins over any MIME type, and the program flag
    // wins over "text/plain". After that the MIME type decides, with subtypes such as
    // "text/x-csrc" counting as Document and the "x-rar" alias as Archive.
    QTest::newRow("folder whatever its type") << "image/png" << true << false << false << Category::Folder;
    QTest::newRow("launcher") << "text/plain" << false << true << false << Category::Program;
    // The executable flag does not help an unknown or empty MIME type. Among these rows it turns
    // only "application/octet-stream" into Program, as the last row shows.
    QTest::newRow("unknown type, executable") << "x-nada/nada" << false << false << true << Category::Other;
    QTest::newRow("empty type") << "" << false << false << true << Category::Other;
    QTest::newRow("png") << "image/png" << false << false << false << Category::Image;
    QTest::newRow("svg") << "image/svg+xml" << false << false << false << Category::Image;
    QTest::newRow("mp3") << "audio/mpeg" << false << false << false << Category::Audio;
    QTest::newRow("mp4") << "video/mp4" << false << false << false << Category::Video;
    QTest::newRow("shell script") << "application/x-shellscript" << false << false << false << Category::Program;
    QTest::newRow("desktop entry, a launcher by its type") << "application/x-desktop" << false << false << false
                                                           << Category::Program;
    QTest::newRow("epub") << "application/epub+zip" << false << false << false << Category::Document;
    QTest::newRow("docx") << "application/vnd.openxmlformats-officedocument.wordprocessingml.document"
                          << false << false << false << Category::Document;
    QTest::newRow("c source inherits text") << "text/x-csrc" << false << false << false << Category::Document;
    QTest::newRow("zip") << "application/zip" << false << false << false << Category::Archive;
    QTest::newRow("rar alias") << "application/x-rar" << false << false << false << Category::Archive;
    QTest::newRow("tar.gz") << "application/x-compressed-tar" << false << false << false << Category::Archive;
    QTest::newRow("octet stream") << "application/octet-stream" << false << false << false << Category::Other;
    QTest::newRow("octet stream, executable") << "application/octet-stream" << false << false << true << Category::Program;
}

void TestRules::categoryOf()
{
    QFETCH(QString, mime);
    QFETCH(bool, isDir);
    QFETCH(bool, program);
    QFETCH(bool, executable);
    QFETCH(Category, expected);
    ItemFacts f = file(QStringLiteral("x"), 1, mime);
    f.isDir = isDir;
    f.program = program;
    f.executable = executable;
    QCOMPARE(qv::categoryOf(f), expected);
}

void TestRules::matches_data()
{
    QTest::addColumn<Rule>("r");
    QTest::addColumn<ItemFacts>("item");
    QTest::addColumn<bool>("expected");

    // The list is split on ';'. Blanks and empty pieces are dropped, a leading dot is ignored, and
    // case does not matter, so ".PDF" matches "Informe.pdf" and "jpg" matches "foto.JPG".
    const Rule ext = rule(Rule::Extension, QStringLiteral(" .PDF ;; jpg ; "));
    QTest::newRow("ext upper .pdf") << ext << file(QStringLiteral("Informe.pdf")) << true;
    QTest::newRow("ext jpg upper") << ext << file(QStringLiteral("foto.JPG")) << true;
    // A name with no dot has no extension, even if the whole name equals one of the listed
    // endings.
    QTest::newRow("ext bare name") << ext << file(QStringLiteral("pdf")) << false;
    // A listed ending may itself contain a dot, so "tar.gz" matches the last two parts of
    // "a.tar.gz".
    QTest::newRow("ext double") << rule(Rule::Extension, QStringLiteral("tar.gz"))
                                << file(QStringLiteral("a.tar.gz")) << true;
    // " ; " leaves no pieces at all. So nothing matches, not even "a." with its empty ending.
    QTest::newRow("ext none") << rule(Rule::Extension, QStringLiteral(" ; ")) << file(QStringLiteral("a.")) << false;

    // A wildcard must match the whole name, ignoring case. "factura*" takes "Factura 2024.xlsx"
    // but not "mi factura.xlsx", where the word is not at the start.
    const Rule wild = rule(Rule::Wildcard, QStringLiteral("factura*"));
    QTest::newRow("wild prefix") << wild << file(QStringLiteral("Factura 2024.xlsx")) << true;
    QTest::newRow("wild whole name") << wild << file(QStringLiteral("mi factura.xlsx")) << false;
    const Rule two = rule(Rule::Wildcard, QStringLiteral("*.tmp;~*"));
    QTest::newRow("wild first of two") << two << file(QStringLiteral("x.TMP")) << true;
    QTest::newRow("wild second of two") << two << file(QStringLiteral("~lock")) << true;
    QTest::newRow("wild neither") << two << file(QStringLiteral("lock~")) << false;
    // Several patterns can be joined with ';'. Brackets act as a character class, and case is
    // ignored here too ("IMG7" against "img[0-9]").
    QTest::newRow("wild brackets") << rule(Rule::Wildcard, QStringLiteral("img[0-9].png"))
                                   << file(QStringLiteral("IMG7.png")) << true;

    // Day rules count calendar days back from kNow's date, not 24-hour windows. 00:01 today is
    // within 0 days, while 23:59 yesterday, only 12 h 1 min before kNow, is not, yet it is within
    // 1 day and older than 0 days.
    ItemFacts today = file(QStringLiteral("t"));
    today.modified = QDateTime(QDate(2026, 12, 14), QTime(0, 1));
    ItemFacts yesterday = file(QStringLiteral("y"));
    yesterday.modified = QDateTime(QDate(2026, 12, 13), QTime(23, 59));
    ItemFacts future = file(QStringLiteral("f"));
    future.modified = QDateTime(QDate(2026, 12, 20), QTime(1, 0));
    ItemFacts undated = file(QStringLiteral("u"));
    undated.modified = QDateTime();
    const Rule within0 = rule(Rule::ModifiedWithinDays, QStringLiteral("0"));
    const Rule older0 = rule(Rule::ModifiedOlderThanDays, QStringLiteral("0"));
    QTest::newRow("within 0, today") << within0 << today << true;
    QTest::newRow("within 0, yesterday") << within0 << yesterday << false;
    // A time after kNow counts as within any number of days.
    QTest::newRow("within 0, future") << within0 << future << true;
    QTest::newRow("within 1, yesterday") << rule(Rule::ModifiedWithinDays, QStringLiteral("1")) << yesterday << true;
    QTest::newRow("older 0, yesterday") << older0 << yesterday << true;
    QTest::newRow("older 0, today") << older0 << today << false;
    QTest::newRow("within, no date") << within0 << undated << false;
    // A value that is not a number, or that lies out of range (99999999999 days), makes the rule
    // match nothing rather than being clamped.
    QTest::newRow("within, not a number") << rule(Rule::ModifiedWithinDays, QStringLiteral("x")) << today << false;
    QTest::newRow("within, out of range") << rule(Rule::ModifiedWithinDays, QStringLiteral("99999999999")) << today << false;

    ItemFacts folder = file(QStringLiteral("dir"), 4096);
    folder.isDir = true;
    // Size bounds are strict and a KiB is 1024 bytes. Above 0 means at least one byte, so an empty
    // file fails. Below 1 takes 1023 bytes but not 1024.
    const Rule above0 = rule(Rule::SizeAboveKiB, QStringLiteral("0"));
    QTest::newRow("above 0, non-empty") << above0 << file(QStringLiteral("a"), 1) << true;
    QTest::newRow("above 0, empty") << above0 << file(QStringLiteral("a"), 0) << false;
    // A folder does not match a size rule, even with a size of 4096 bytes that would pass "above
    // 0".
    QTest::newRow("above 0, folder") << above0 << folder << false;
    QTest::newRow("below 1, 1023 bytes") << rule(Rule::SizeBelowKiB, QStringLiteral("1")) << file(QStringLiteral("a"), 1023) << true;
    QTest::newRow("below 1, 1024 bytes") << rule(Rule::SizeBelowKiB, QStringLiteral("1")) << file(QStringLiteral("a"), 1024) << false;
    QTest::newRow("above, not a number") << rule(Rule::SizeAboveKiB, QStringLiteral("lots")) << file(QStringLiteral("a"), 5000) << false;

    ItemFacts link = file(QStringLiteral("Juego.lnk"));
    link.target = QStringLiteral("C:\\Games\\Steam\\game.exe");
    // The search ignores case, so the lowercase value finds the capitalised folder name inside the
    // link target.
    QTest::newRow("target contains") << rule(Rule::TargetContains, QStringLiteral("steam")) << link << true;
    // An empty value matches nothing here, even though every string contains the empty string.
    QTest::newRow("target empty value") << rule(Rule::TargetContains, QString()) << link << false;
    // An empty category key reads as Other, and a non-executable octet-stream item is Other, so
    // the two meet.
    QTest::newRow("category other for unknown key") << rule(Rule::Category, QString())
                                                    << file(QStringLiteral("a"), 1, QStringLiteral("application/octet-stream")) << true;
    QTest::newRow("category image") << rule(Rule::Category, QStringLiteral("image"))
                                    << file(QStringLiteral("a.png"), 1, QStringLiteral("image/png")) << true;
    // Everything ignores its value and takes a folder too. A disabled rule matches nothing
    // whatever its kind.
    QTest::newRow("everything") << rule(Rule::Everything, QStringLiteral("ignored")) << folder << true;
    Rule off = rule(Rule::Everything, QString());
    off.enabled = false;
    QTest::newRow("disabled") << off << file(QStringLiteral("a")) << false;
}

void TestRules::matches()
{
    QFETCH(Rule, r);
    QFETCH(ItemFacts, item);
    QFETCH(bool, expected);
    QCOMPARE(r.matches(item, kNow), expected);
}

void TestRules::hugeSizesDoNotWrap_data()
{
    QTest::addColumn<QString>("kib");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("above");
    QTest::addColumn<bool>("below");
    const qint64 maxSize = std::numeric_limits<qint64>::max();
    // 2^54 KiB is 2^64 bytes: multiplied in 64 bits it wraps to 0.
    QTest::newRow("2^54 KiB") << QStringLiteral("18014398509481984") << qint64(100) << false << true;
    // The rows check that the size value times 1024 does not overflow: a huge KiB count must still
    // compare as huge. At the maximum KiB count, even the largest possible size is below the bound
    // and not above it.
    QTest::newRow("max KiB") << QStringLiteral("9223372036854775807") << maxSize << false << true;
    // A very negative KiB count puts every size, even 0 bytes, above the bound.
    QTest::newRow("negative huge") << QStringLiteral("-9223372036854775807") << qint64(0) << true << false;
    // maxSize / 1024 is 9007199254740991 KiB, and times 1024 that is 9223372036854774784 bytes. A
    // size exactly equal to the bound is neither above nor below it.
    QTest::newRow("exact limit") << QString::number(maxSize / 1024) << (maxSize / 1024) * 1024 << false << false;
}

void TestRules::hugeSizesDoNotWrap()
{
    QFETCH(QString, kib);
    QFETCH(qint64, size);
    QFETCH(bool, above);
    QFETCH(bool, below);
    const ItemFacts item = file(QStringLiteral("big.iso"), size);
    QCOMPARE(rule(Rule::SizeAboveKiB, kib).matches(item, kNow), above);
    QCOMPARE(rule(Rule::SizeBelowKiB, kib).matches(item, kNow), below);
}

void TestRules::matchRulesOrder()
{
    const ItemFacts item = file(QStringLiteral("a.pdf"));
    Rule disabled = rule(Rule::Everything, QString(), QStringLiteral("off"));
    disabled.enabled = false;
    // The first rule matches but has an empty fence, so it is passed over rather than returned.
    // The disabled rule is skipped, and "txt" fails. That makes "pdf" the first real match, ahead
    // of the later Everything rule.
    const QList<Rule> rules = {rule(Rule::Everything, QString(), QString()), disabled,
                               rule(Rule::Extension, QStringLiteral("txt"), QStringLiteral("t")),
                               rule(Rule::Extension, QStringLiteral("pdf"), QStringLiteral("p")),
                               rule(Rule::Everything, QString(), QStringLiteral("all"))};
    QCOMPARE(matchRules(rules, item, kNow), QStringLiteral("p"));
    // The first three rules yield no fence, so the result is an empty string. An empty list gives
    // the same.
    QCOMPARE(matchRules(rules.mid(0, 3), item, kNow), QString());
    QCOMPARE(matchRules({}, item, kNow), QString());
}

void TestRules::json_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Rule>("expected");
    Rule numeric = rule(Rule::SizeAboveKiB, QString(), QStringLiteral("f1"));
    // A numeric JSON value is not turned into text: it reads as an empty value.
    QTest::newRow("number value reads empty")
        << QByteArray(R"({"kind":"sizeAboveKiB","value":30,"fence":"f1"})") << numeric;
    // Kind keys are case-sensitive. "Category" is unknown and falls back to Everything, while its
    // value and fence are still read.
    Rule capital = rule(Rule::Everything, QStringLiteral("image"), QStringLiteral("f2"));
    QTest::newRow("capitalised kind")
        << QByteArray(R"({"kind":"Category","value":"image","fence":"f2","enabled":true})") << capital;
    Rule off = rule(Rule::Wildcard, QStringLiteral("*.tmp"), QStringLiteral("f3"));
    off.enabled = false;
    QTest::newRow("disabled")
        << QByteArray(R"({"kind":"wildcard","value":"*.tmp","fence":"f3","enabled":false})") << off;
    // Missing keys give kind Everything with an empty value and fence, the same as a plain rule()
    // with those fields.
    Rule missing = rule(Rule::Everything, QString(), QString());
    QTest::newRow("empty object") << QByteArray("{}") << missing;
}

void TestRules::json()
{
    QFETCH(QByteArray, json);
    QFETCH(Rule, expected);
    const Rule r = Rule::fromJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(r, expected);
    const QJsonObject written = r.toJson();
    // Each row writes four keys, and the kind is stored by its ruleKindKey name. Reading the
    // object back gives an equal Rule, so the round trip loses nothing.
    QCOMPARE(written.size(), 4);
    QCOMPARE(written.value(QLatin1String("kind")).toString(), ruleKindKey(expected.kind));
    QCOMPARE(Rule::fromJson(written), r);
}

QV_TEST_MAIN(TestRules, QCoreApplication)
#include "tst_rules.moc"
