/*
 * Checks the plain data model: the string keys of its enums in both directions, file lookups
 * inside a fence, how display texts are cleaned, the document's fence lookups, the portal folder
 * path, and how appearance and settings values are layered and compared. Each test builds its
 * values by hand and compares them with fixed results, and the data-driven tests take their cases
 * from the matching `_data` rows. Nothing reads or writes files or shows any UI, so
 * QCoreApplication is enough to run it.
 */
#include "core/model.h"
#include "tests/common/testmain.h"

using namespace qv;

class TestModel : public QObject {
    Q_OBJECT
private slots:
    void keyToValue_data();
    void keyToValue();
    void valueToKey_data();
    void valueToKey();
    void indexOfFileIgnoresSeparators();
    void plainTitle_data();
    void plainTitle();
    void plainFenceTexts();
    void documentLookups();
    void portalDir_data();
    void portalDir();
    void defaultsOverAnyLook();
    void overTakesEngagedMembersWhole();
    void lookEquality();
    void colourEqualityIsByValue();
    void settingsDefaults();
    void settingsEqualityCoversLook();
};

void TestModel::keyToValue_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    // Keys are matched exactly and case-sensitively, so "Name" is not "name". That row falls back
    // to value 0, the same as an unknown key ("never") and an empty one.
    QTest::newRow("sort name") << "sort" << "name" << 1;
    QTest::newRow("sort used") << "sort" << "used" << 5;
    QTest::newRow("sort capital") << "sort" << "Name" << 0;
    QTest::newRow("title hidden") << "title" << "hidden" << 2;
    QTest::newRow("title unknown") << "title" << "never" << 0;
    QTest::newRow("roll pause") << "roll" << "pause" << 2;
    QTest::newRow("label single") << "label" << "single" << 1;
    QTest::newRow("tint auto") << "tint" << "auto" << 2;
    QTest::newRow("tab underline") << "tab" << "underline" << 3;
    QTest::newRow("tab empty") << "tab" << "" << 0;
}

void TestModel::keyToValue()
{
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(int, value);
    // The -1 survives only if the table column names none of the six tables. No row does that, so
    // such a row would fail the compare rather than pass by accident.
    int got = -1;
    if (table == QLatin1String("sort"))
        got = int(sortModeFromKey(key));
    else if (table == QLatin1String("title"))
        got = int(titleModeFromKey(key));
    else if (table == QLatin1String("roll"))
        got = int(rollOpenFromKey(key));
    else if (table == QLatin1String("label"))
        got = int(labelModeFromKey(key));
    else if (table == QLatin1String("tint"))
        got = int(tintModeFromKey(key));
    else if (table == QLatin1String("tab"))
        got = int(tabStyleFromKey(key));
    QCOMPARE(got, value);
}

void TestModel::valueToKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // The key functions run while the rows are built, so each row carries only the resulting
    // string. Out-of-range values above the enum (9, 7) and below it (-1) still give a key rather
    // than an empty string.
    QTest::newRow("sort date") << sortModeKey(SortMode::Date) << "date";
    QTest::newRow("sort out of range") << sortModeKey(SortMode(9)) << "manual";
    QTest::newRow("title hover") << titleModeKey(TitleMode::Hover) << "hover";
    QTest::newRow("roll click") << rollOpenKey(RollOpen::Click) << "click";
    QTest::newRow("label out of range") << labelModeKey(LabelMode(7)) << "multi";
    QTest::newRow("tint color") << tintModeKey(TintMode::Color) << "color";
    QTest::newRow("tab segmented") << tabStyleKey(TabStyle::Segmented) << "segmented";
    QTest::newRow("tab negative") << tabStyleKey(TabStyle(-1)) << "classic";
}

void TestModel::valueToKey()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(key, expected);
}

void TestModel::indexOfFileIgnoresSeparators()
{
    // The separator carries the same name as the last file entry, so a lookup that did not skip
    // separators would answer 0 here.
    Fence f;
    f.entries = {{FenceEntry::Separator, QStringLiteral("doc.txt")},
                 {FenceEntry::File, QStringLiteral("a.txt")},
                 {FenceEntry::File, QStringLiteral("doc.txt")}};
    // The answer is 2 because the separator at 0 is passed over. The match is exact and
    // case-sensitive, so "A.txt" does not find "a.txt" at index 1.
    QCOMPARE(f.indexOfFile(QStringLiteral("doc.txt")), 2);
    QCOMPARE(f.indexOfFile(QStringLiteral("A.txt")), -1);
    f.entries.removeLast();
    // With the file entry gone, only the separator bears the name, and -1 means no file entry has
    // it.
    QCOMPARE(f.indexOfFile(QStringLiteral("doc.txt")), -1);
}

void TestModel::plainTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    // Printable text passes through unchanged, including the middle dot and non-ASCII letters.
    QTest::newRow("ordinary") << "Fotos 2024 · ñandú" << "Fotos 2024 · ñandú";
    QTest::newRow("right-to-left letters and marks kept")
        << QStringLiteral("\u05E2\u05D1\u05D5\u05D3\u05D4 \u0639\u0645\u0644\u200F")
        << QStringLiteral("\u05E2\u05D1\u05D5\u05D3\u05D4 \u0639\u0645\u0644\u200F");
    QTest::newRow("surrogate pair kept") << QStringLiteral("a\U0001F4C1b") << QStringLiteral("a\U0001F4C1b");
    // The NUL is dropped outright, not replaced by a space, so the two halves join into one word.
    QTest::newRow("NUL") << QString(QStringLiteral("Tra") + QChar(0) + QStringLiteral("bajo")) << "Trabajo";
    // Only the ESC character itself goes. The rest of the escape sequence is printable and stays
    // in the title.
    QTest::newRow("ESC sequence") << "\x1b[31mRojo\x1b[0m" << "[31mRojo[0m";
    QTest::newRow("DEL and C1") << QStringLiteral("a\u007Fb\u009Bc\u0080") << "abc";
    QTest::newRow("override") << QStringLiteral("\u202Egpj.exe") << "gpj.exe";
    QTest::newRow("every embedding and isolate")
        << QStringLiteral("\u202Aa\u202Bb\u202Cc\u202Dd\u2066e\u2067f\u2068g\u2069") << "abcdefg";
    // These rows show one spacing rule: a run of breaks (CR, LF, tab, U+2028, U+2029, U+0085)
    // becomes one space only between two non-blank characters. At either end of the text, or next
    // to an existing blank, the run is dropped. So "a \n b" gives two spaces, not three, and
    // "\r\n\x1b\t" gives nothing.
    QTest::newRow("CR LF between words") << "Fotos\r\nViejas" << "Fotos Viejas";
    QTest::newRow("tab and line separator") << QStringLiteral("a\tb\u2028c\u2029d\u0085e") << "a b c d e";
    QTest::newRow("break next to a blank") << "a \n b" << "a  b";
    QTest::newRow("breaks at the ends") << "\n\r a b \n" << " a b ";
    QTest::newRow("only controls") << "\r\n\x1b\t" << "";
    // U+FFFE, U+FFFF and both ends of the U+FDD0 to U+FDEF block are removed. The next row keeps
    // U+FDCF and U+FDF0, which pins the exact edges of that block.
    QTest::newRow("noncharacters") << QStringLiteral("a\uFFFEb\uFFFFc\uFDD0d\uFDEFe") << "abcde";
    QTest::newRow("noncharacters of other planes")
        << (QStringLiteral("a") + QString::fromUcs4(U"\U0001FFFE\U0010FFFF") + QStringLiteral("b")) << "ab";
    QTest::newRow("characters next to them kept")
        << QStringLiteral("\uFFFD\uFDCF\uFDF0") << QStringLiteral("\uFFFD\uFDCF\uFDF0");
}

void TestModel::plainTitle()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QCOMPARE(qv::plainTitle(text), plain);
}

void TestModel::plainFenceTexts()
{
    Fence f;
    f.title = QStringLiteral("Uno\nDos");
    f.entries = {{FenceEntry::File, QStringLiteral("raro\n\u202Ename.txt")},
                 {FenceEntry::Separator, QStringLiteral("\x1bGrupo\r\n")}};
    f.makeTextsPlain();
    QCOMPARE(f.title, QStringLiteral("Uno Dos"));
    // A file entry names a file on disk: it stays as the file is called.
    QCOMPARE(f.entries.at(0).name, QStringLiteral("raro\n\u202Ename.txt"));
    // Separator names count as display text. The leading ESC is removed, and the trailing CR LF
    // sits at the end of the text, so by the spacing rule it leaves no space behind.
    QCOMPARE(f.entries.at(1).name, QStringLiteral("Grupo"));
}

void TestModel::documentLookups()
{
    // "twin" is a copy of "two" with the same id and the same file but no host. It sits at index
    // 2, so lookups that return the first match in list order land on index 1.
    Document d;
    Fence one;
    one.id = QStringLiteral("one");
    one.entries = {{FenceEntry::File, QStringLiteral("x")}};
    Fence two;
    two.id = QStringLiteral("two");
    two.hostId = QStringLiteral("one");
    two.entries = {{FenceEntry::File, QStringLiteral("x")}};
    Fence twin = two;
    twin.hostId.clear();
    d.fences = {one, two, twin};

    // fenceOf returns the id of the first fence holding the file, in list order. Fences two and
    // twin also hold "x", but "one" comes first.
    QCOMPARE(d.fenceOf(QStringLiteral("x")), QStringLiteral("one"));
    QCOMPARE(d.fenceOf(QStringLiteral("y")), QString());
    QCOMPARE(d.fence(QStringLiteral("two")), &d.fences.at(1));
    QVERIFY(!d.fence(QStringLiteral("three")));
    // hostOf gives the fence's hostId when one is set, and otherwise the id it was asked about.
    // That fallback holds even for an id no fence has, such as "nobody".
    QCOMPARE(d.hostOf(QStringLiteral("two")), QStringLiteral("one"));
    QCOMPARE(d.hostOf(QStringLiteral("one")), QStringLiteral("one"));
    QCOMPARE(d.hostOf(QStringLiteral("nobody")), QStringLiteral("nobody"));

    // Lookups follow every change of the list, made in any way.
    d.fences.removeFirst();
    // Addresses are compared, so each lookup must point at the element now in that position. After
    // removeFirst, "two" has moved from index 1 to index 0.
    QCOMPARE(d.fence(QStringLiteral("two")), &d.fences.at(0));
    QVERIFY(!d.fence(QStringLiteral("one")));
    // Renaming twin through the non-const operator[] is a direct write to the list. The lookup for
    // "three" must still see the new id.
    d.fences[1].id = QStringLiteral("three");
    QCOMPARE(d.fence(QStringLiteral("three")), &d.fences.at(1));
    QCOMPARE(d.fence(QStringLiteral("two")), &d.fences.at(0));
    d.fences.prepend(one);
    QCOMPARE(d.fence(QStringLiteral("one")), &d.fences.at(0));
    QCOMPARE(d.fence(QStringLiteral("three")), &d.fences.at(2));
    // The copy must answer with addresses inside its own list. The clear that follows empties d,
    // and the copy's lookups must not be affected by it.
    const Document copy = d;
    d.fences.clear();
    QVERIFY(!d.fence(QStringLiteral("one")));
    QCOMPARE(copy.fence(QStringLiteral("three")), &copy.fences.at(2));
}

void TestModel::portalDir_data()
{
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("expected");
    // Each sub-folder is split into parts on "/" and "\". A part equal to exactly ".." makes the
    // whole sub-folder be ignored, so the portal folder itself is returned. Names that merely
    // contain dots, such as "a..b", "..c" or "...", are kept as parts of the path.
    QTest::newRow("folder itself") << "" << "/srv/fotos";
    QTest::newRow("two parts") << "2024/verano" << "/srv/fotos/2024/verano";
    QTest::newRow("plain parts") << "a/b" << "/srv/fotos/a/b";
    QTest::newRow("dots in a name") << "a..b/..c" << "/srv/fotos/a..b/..c";
    QTest::newRow("slash") << "a/../../etc" << "/srv/fotos";
    QTest::newRow("backslash") << "a\\..\\..\\etc" << "/srv/fotos";
    QTest::newRow("alone") << ".." << "/srv/fotos";
    QTest::newRow("last part") << "a/.." << "/srv/fotos";
    QTest::newRow("three dots") << "a/.../b" << "/srv/fotos/a/.../b";
}

void TestModel::portalDir()
{
    QFETCH(QString, sub);
    QFETCH(QString, expected);
    Fence f;
    f.portalPath = QStringLiteral("/srv/fotos");
    f.portalSub = sub;
    QCOMPARE(f.portalDir(), expected);
    // A sub-folder is ignored exactly when it could climb out of the portal.
    QCOMPARE(hasDotDotPart(sub), !sub.isEmpty() && expected == QLatin1String("/srv/fotos"));
}

void TestModel::defaultsOverAnyLook()
{
    Appearance x;
    x.opacity = 90;
    x.iconSize = 64;
    x.background = QColor(Qt::red);
    // The receiver's set members win in over(). The defaults set opacity and background but leave
    // iconSize unset. So only x's iconSize (64) comes through, while its opacity of 90 and its red
    // background are overridden.
    const Appearance r = Appearance::defaults().over(x);
    Appearance expected = Appearance::defaults();
    expected.iconSize = 64;
    QCOMPARE(r, expected);
    // The defaults are left unchanged by over(), and their iconSize is still unset.
    QVERIFY(!Appearance::defaults().iconSize);
}

void TestModel::overTakesEngagedMembersWhole()
{
    Appearance fence;
    fence.titleFont = QStringLiteral("Sans,12,-1,5,700,0,0,0,0,0");
    fence.tint = TintMode::Auto;
    const Appearance r = fence.over(Appearance::defaults());
    // The font string is taken as one whole value from the fence, not merged field by field with
    // the default font.
    QCOMPARE(*r.titleFont, *fence.titleFont);
    QCOMPARE(*r.tint, TintMode::Auto);
    QCOMPARE(*r.opacity, 33);
    // The unset members are filled from the defaults, which gives an opacity of 33. iconSize stays
    // unset because neither side sets it.
    QVERIFY(!r.iconSize);
}

void TestModel::lookEquality()
{
    Appearance a;
    Appearance b;
    // b sets tintColor to the default's value while a leaves it unset. Giving a the colour 4F C3
    // F7 then makes the two equal, which shows the default tint colour equals that RGB value.
    b.tintColor = Appearance::defaults().tintColor;
    QVERIFY(a != b);  // unset differs from set, even to the default value
    a.tintColor = QColor(0x4F, 0xC3, 0xF7);
    QVERIFY(a == b);
    // neon counts as set once it is false, while a's neon is still unset, so the two differ again.
    b.neon = false;
    QVERIFY(a != b);
}

void TestModel::colourEqualityIsByValue()
{
    Appearance a;
    Appearance b;
    a.background = QColor(200, 40, 40);
    // The HSV copy holds the same colour as the RGB value. The Appearance comparison must look
    // past the colour model.
    b.background = QColor(200, 40, 40).toHsv();
    QVERIFY(a.background != b.background);  // Qt compares the colour model too
    QVERIFY(a == b);
    // A difference of one in blue already breaks equality, so no tolerance is allowed.
    b.background = QColor(200, 40, 41);
    QVERIFY(a != b);
    // Two invalid colours count as the same, while an invalid colour and black do not.
    QVERIFY(sameColor(QColor(), QColor()));
    QVERIFY(!sameColor(QColor(), QColor(Qt::black)));
}

void TestModel::settingsDefaults()
{
    const Settings s;
    QCOMPARE(s.peekShortcut, QStringLiteral("Ctrl+Alt+Space"));
    QCOMPARE(s.pageCount, 2);
    QCOMPARE(s.edgeDelayMs, 400);
    QCOMPARE(s.chameleonMin, 35);
    QCOMPARE(s.iconSize, 48);
    QVERIFY(s.autostart && s.hideNativeWhileRunning && s.snapEnabled);
    QVERIFY(s.nativeIconsBackup.isEmpty());
    // A fresh Settings starts its look from Appearance::defaults(), so its iconSize is unset while
    // background, titleFont and neon are set.
    QCOMPARE(s.look, Appearance::defaults());
    QVERIFY(!s.look.iconSize);
    QVERIFY(s.look.background && s.look.titleFont && s.look.neon);

    const Document d;
    // A new Document has rules switched on and no fences, rules or layouts.
    QVERIFY(d.rulesEnabled);
    QVERIFY(d.fences.isEmpty() && d.rules.isEmpty() && d.layouts.isEmpty());
}

void TestModel::settingsEqualityCoversLook()
{
    Settings a;
    Settings b;
    QVERIFY(a == b);
    // White in HSL equals white in RGB by value, so the settings stay equal. A red channel of 254
    // is a real change.
    b.look.titleText = QColor(255, 255, 255).toHsl();
    QVERIFY(a == b);
    b.look.titleText = QColor(254, 255, 255);
    QVERIFY(a != b);
    b = a;
    // nativeIconsBackup takes part in equality. One extra key makes two otherwise equal settings
    // differ.
    b.nativeIconsBackup.insert(QStringLiteral("k"), 1);
    QVERIFY(a != b);
}

QV_TEST_MAIN(TestModel, QCoreApplication)
#include "tst_model.moc"
