/*
 * Checks three screen-signature functions of the model: matchSignature picks a known signature
 * whose screen sizes match, remapLayout renames the screens of a layout from one signature to
 * another, and scaleLayout renames them and also rescales fence rectangles. A signature is a list
 * of "name:WxH" entries joined by "|". Each check builds a small Layout with the helpers below,
 * runs one function, and compares screens, rectangles and icon cells entry by entry. The data rows
 * cover names and order that differ, repeated sizes, malformed entries and factors too large for
 * int.
 */
#include "core/model.h"
#include "tests/common/testmain.h"

using namespace qv;

// Registers FenceGeometry with the meta-type system, so scaleLayout_data can use it as a column
// type and QFETCH can read it back.
Q_DECLARE_METATYPE(qv::FenceGeometry)

namespace {

// Shorthand for a fence placement on a named screen, so each row of scaleLayout_data fits on one
// line.
FenceGeometry geo(const char* screen, int x, int y, int w, int h)
{
    return {QLatin1String(screen), QRect(x, y, w, h)};
}

// A layout of one fence "f<screen>" and one icon "i<screen>" per screen.
Layout onScreens(const QStringList& screens)
{
    Layout l;
    for (const QString& s : screens) {
        // Every fence gets the same rectangle and every icon gets cell (3, 4). A remapped entry
        // can then differ from the input only in its screen name.
        l.fences.insert(QStringLiteral("f") + s, {s, QRect(100, 50, 300, 200)});
        l.icons.insert(QStringLiteral("i") + s, {s, 3, 4});
    }
    return l;
}

}  // namespace

class TestSignature : public QObject {
    Q_OBJECT
private slots:
    void matchSignature_data();
    void matchSignature();
    void remapLayout_data();
    void remapLayout();
    void scaleLayout_data();
    void scaleLayout();
    void scaleKeepsIconCells();
};

void TestSignature::matchSignature_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QString>("expected");
    // The row's own signature is among the known ones, and the earlier "C|D" entry has the same
    // sizes. The expected result shows that an exact match wins over the first entry that matches
    // by size.
    QTest::newRow("known itself first")
        << "A:1280x1024|B:1920x1080"
        << QStringList{"C:1280x1024|D:1920x1080", "A:1280x1024|B:1920x1080"}
        << "A:1280x1024|B:1920x1080";
    QTest::newRow("same sizes by other names")
        << "C:1280x1024|D:1920x1080" << QStringList{"A:1280x1024|B:1920x1080"}
        << "A:1280x1024|B:1920x1080";
    // Sizes are compared regardless of names and order. Here 1920x1080 and 1280x1024 appear once
    // on each side, so X|Y matches.
    QTest::newRow("same sizes, other order of names")
        << "A:1920x1080|B:1280x1024" << QStringList{"X:1280x1024|Y:1920x1080"}
        << "X:1280x1024|Y:1920x1080";
    QTest::newRow("first of several by position in known")
        << "Z:800x600" << QStringList{"A:1024x768", "B:800x600", "C:800x600"} << "B:800x600";
    QTest::newRow("another number of screens")
        << "C:1280x1024|D:1920x1080" << QStringList{"A:1280x1024"} << "";
    // Each size is counted. Two 800x600 screens do not match a single one, so no signature is
    // chosen.
    QTest::newRow("a size twice is not the same as once")
        << "A:800x600|B:800x600" << QStringList{"C:800x600"} << "";
    // Only the last colon separates the name from the size. "D:1:800x600" has size 800x600 and so
    // matches "E:800x600".
    QTest::newRow("name with a colon")
        << "D:1:800x600" << QStringList{"E:800x600"} << "E:800x600";
    // An entry with no colon is taken whole as its size, so "X" is compared as the size "X" and
    // matches "A:X".
    QTest::newRow("entry without colon is its own size")
        << "X" << QStringList{"A:X", "B:1x1"} << "A:X";
    // The empty entry between "||" is skipped. That leaves sizes 1x1 and 2x2, which match C|D even
    // though the order is reversed.
    QTest::newRow("empty parts are dropped")
        << "A:1x1||B:2x2" << QStringList{"C:2x2|D:1x1"} << "C:2x2|D:1x1";
    QTest::newRow("no known") << "A:1x1" << QStringList{} << "";
    QTest::newRow("empty against empty known signature") << "" << QStringList{"A:1x1", ""} << "";
}

void TestSignature::matchSignature()
{
    QFETCH(QString, signature);
    QFETCH(QStringList, known);
    QFETCH(QString, expected);
    QCOMPARE(qv::matchSignature(signature, known), expected);
}

void TestSignature::remapLayout_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("screens");   // screens of the layout
    QTest::addColumn<QStringList>("expected");  // where each one lands
    QTest::newRow("by size, same order")
        << "A:1280x1024|B:1920x1080" << "C:1280x1024|D:1920x1080"
        << QStringList{"A", "B"} << QStringList{"C", "D"};
    // A's 1280x1024 is D's size and B's 1920x1080 is C's, so A lands on D and B on C.
    QTest::newRow("by size, crossed")
        << "A:1280x1024|B:1920x1080" << "C:1920x1080|D:1280x1024"
        << QStringList{"A", "B"} << QStringList{"D", "C"};
    // Two screens of one size pair in the order they appear: first with first, second with second.
    QTest::newRow("equal sizes in signature order")
        << "A:1920x1080|B:1920x1080" << "C:1920x1080|D:1920x1080"
        << QStringList{"A", "B"} << QStringList{"C", "D"};
    // B's 800x600 has no partner in the one-screen target, and Q is not in the source signature at
    // all. Both keep their names.
    QTest::newRow("screen without partner keeps its name")
        << "A:1920x1080|B:800x600" << "C:1920x1080"
        << QStringList{"A", "B", "Q"} << QStringList{"C", "B", "Q"};
}

void TestSignature::remapLayout()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, screens);
    QFETCH(QStringList, expected);
    // remapLayout only renames screens. The loop checks that every fence keeps the rectangle
    // onScreens gave it, and that each icon moves to the same screen as its fence.
    const Layout result = qv::remapLayout(onScreens(screens), from, to);
    for (int i = 0; i < screens.size(); ++i) {
        const FenceGeometry g = result.fences.value(QStringLiteral("f") + screens.at(i));
        QCOMPARE(g.screen, expected.at(i));
        QCOMPARE(g.rect, QRect(100, 50, 300, 200));
        QCOMPARE(result.icons.value(QStringLiteral("i") + screens.at(i)).screen, expected.at(i));
    }
}

void TestSignature::scaleLayout_data()
{
    QTest::addColumn<QString>("oldSig");
    QTest::addColumn<QString>("newSig");
    QTest::addColumn<FenceGeometry>("before");
    QTest::addColumn<FenceGeometry>("after");
    // Going from 1920x1080 to 1280x720 is a factor of 2/3 on both axes: 100→66.67→67, 50→33.33→33,
    // 300→200, 200→133.33→133.
    QTest::newRow("by name, smaller")
        << "A:1920x1080" << "A:1280x720" << geo("A", 100, 50, 300, 200) << geo("A", 67, 33, 200, 133);
    // The factor is 1/2: 3→1.5→2, -3→-1.5→-2, 5→2.5→3, 7→3.5→4. Halves round away from zero on
    // both sides of zero.
    QTest::newRow("halves away from zero")
        << "A:200x200" << "A:100x100" << geo("A", 3, -3, 5, 7) << geo("A", 2, -2, 3, 4);
    // A has the same size in both signatures, so its factor is 1 and the rectangle stays, even
    // though B and C differ.
    QTest::newRow("same size by name stays")
        << "A:1920x1080|B:1280x1024" << "A:1920x1080|C:2560x1440"
        << geo("A", 10, 20, 30, 40) << geo("A", 10, 20, 30, 40);
    // B has no namesake in the new signature, so it pairs with C, second with second. The x factor
    // is 2560/1280 = 2 and the y factor is 1440/1024 = 1.40625: 100→200, 100→140.6→141, 300→600,
    // 200→281.25→281.
    QTest::newRow("by position, scaled")
        << "A:1920x1080|B:1280x1024" << "A:1920x1080|C:2560x1440"
        << geo("B", 100, 100, 300, 200) << geo("C", 200, 141, 600, 281);
    // B has no namesake, and with two screens against one no pairing by position is made, so the
    // fence keeps its screen and its rectangle.
    QTest::newRow("names differ and counts differ: unpaired")
        << "A:1920x1080|B:1280x1024" << "C:2560x1440"
        << geo("B", 100, 100, 300, 200) << geo("B", 100, 100, 300, 200);
    // "1920x" gives no usable size. The pairing still renames A to B, but the rectangle is left
    // unscaled. The next row does the same for a size of three numbers.
    QTest::newRow("unreadable size renames only")
        << "A:1920x" << "B:1280x720" << geo("A", 100, 50, 300, 200) << geo("B", 100, 50, 300, 200);
    QTest::newRow("size of three parts renames only")
        << "A:1x2x3" << "B:1280x720" << geo("A", 100, 50, 300, 200) << geo("B", 100, 50, 300, 200);
    QTest::newRow("entry without colon")
        << "X" << "Y:1280x720" << geo("X", 1, 2, 3, 4) << geo("Y", 1, 2, 3, 4);
    // 5 times 2000000000 is 10^10, which is beyond the range of int. The expected 1000000 shows
    // that the scaled coordinates are bounded.
    QTest::newRow("huge factor stays in range")
        << "A:1x1" << "A:2000000000x1" << geo("A", 5, 0, 5, 5) << geo("A", 1000000, 0, 1000000, 5);
}

void TestSignature::scaleLayout()
{
    QFETCH(QString, oldSig);
    QFETCH(QString, newSig);
    QFETCH(FenceGeometry, before);
    QFETCH(FenceGeometry, after);
    Layout l;
    // There is a single fence under key "f" and no icons; scaleKeepsIconCells covers icons.
    l.fences.insert(QStringLiteral("f"), before);
    const Layout result = qv::scaleLayout(l, oldSig, newSig);
    QCOMPARE(result.fences.value(QStringLiteral("f")).screen, after.screen);
    QCOMPARE(result.fences.value(QStringLiteral("f")).rect, after.rect);
}

void TestSignature::scaleKeepsIconCells()
{
    Layout l = onScreens({QStringLiteral("A"), QStringLiteral("B")});
    const Layout result = qv::scaleLayout(l, QStringLiteral("A:1000x1000|B:500x500"),
                                          QStringLiteral("B:1000x1000|C:2000x2000"));
    // B pairs with B by name (scaled by 2), A with C by position (by 2).
    QCOMPARE(result.icons.value(QStringLiteral("iA")), (IconCell{QStringLiteral("C"), 3, 4}));
    QCOMPARE(result.icons.value(QStringLiteral("iB")), (IconCell{QStringLiteral("B"), 3, 4}));
    // Both fences scale by 2 from (100, 50, 300, 200) to (200, 100, 600, 400). The icon cells keep
    // column 3 and row 4 and change only their screen.
    QCOMPARE(result.fences.value(QStringLiteral("fA")).rect, QRect(200, 100, 600, 400));
    QCOMPARE(result.fences.value(QStringLiteral("fB")).rect, QRect(200, 100, 600, 400));
    QCOMPARE(result.fences.value(QStringLiteral("fA")).screen, QStringLiteral("C"));
}

QV_TEST_MAIN(TestSignature, QCoreApplication)
#include "tst_signature.moc"
