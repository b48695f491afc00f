// The label wrap and the painting of one item, probed on renders.
#include "desktop/iteminfo.h"
#include "tests/common/testmain.h"
#include "views/itempainter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

using namespace qv;

namespace {

// The top-left at 10,10 leaves transparent pixels at x 8, which highlight reads as outside the
// cell. Only keepsThePainterState uses the 120 x 100 size, since render builds its cell from the
// metrics.
const QRect kCell(10, 10, 120, 100);

// Icon-view metrics in the application font with 2 as the last argument, matching the two-line
// label that hoverExtendsBelowACell expects when the item is not hovered.
CellMetrics iconMetrics(int iconSize = 48)
{
    return CellMetrics::forIconSize(iconSize, QApplication::font(), 2);
}

// Sets name and displayName to the same text, so the painted label is that text whichever field
// the painter reads.
ItemInfo named(const QString& label)
{
    ItemInfo info;
    info.name = label;
    info.displayName = label;
    return info;
}

// A transparent image with one item painted at kCell.
QImage render(const ItemInfo& info, const ItemState& state, const CellMetrics& m = iconMetrics(),
              const QImage& thumb = QImage(), const QPixmap& icon = QPixmap(),
              Qt::LayoutDirection direction = Qt::LeftToRight)
{
    // 260 x 220 holds a cell at 10,10 up to 240 wide and leaves room under a 100-high cell, so a
    // hovered label that grows past the cell bottom still lands inside the image.
    QImage image(260, 220, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setLayoutDirection(direction);
    // List metrics may carry no positive cellWidth; the cell is then 240 wide, and 10 + 240 still
    // ends inside the 260-pixel image.
    paintItem(p, QRect(kCell.topLeft(), QSize(m.cellWidth > 0 ? m.cellWidth : 240, m.cellHeight)), m, info, thumb,
              state, icon);
    return image;
}

// Blended alpha and colour channels can round by a unit or two, so pixel checks compare with a
// tolerance of 2 unless a caller passes another.
bool near(int a, int b, int tolerance = 2)
{
    return std::abs(a - b) <= tolerance;
}

}  // namespace

// QtTest runs each private slot as a test case, and a slot with a _data twin runs once for each
// row that twin adds.
class TestItemPainter : public QObject {
    Q_OBJECT
private slots:
    void labelLines_data();
    void labelLines();
    void lastLineHoldsTheRest();
    void highlight_data();
    void highlight();
    void selectionStroke();
    void hoverExtendsBelowACell();
    void renamingHidesTheLabel();
    void shadowedLabel();
    void labelDirection();
    void emblemSize_data();
    void emblemSize();
    void emblemPainted();
    void thumbnailWinsOverIcon();
    void keepsThePainterState();
};

void TestItemPainter::labelLines_data()
{
    // Each row gives a text, the line limit handed to layoutLabel and the expected count, where a
    // limit of 0 means no limit.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<int>("lines");
    const QString longText = QStringLiteral("uno dos tres cuatro cinco seis siete ocho nueve diez once doce");
    QTest::newRow("short, two allowed") << QStringLiteral("nota") << 2 << 1;
    QTest::newRow("long, one allowed") << longText << 1 << 1;
    QTest::newRow("long, two allowed") << longText << 2 << 2;
    QTest::newRow("long, four allowed") << longText << 4 << 4;
    QTest::newRow("long, no maximum") << longText << 0 << 7;  // every wrapped line (checked >=)
}

void TestItemPainter::labelLines()
{
    QFETCH(QString, text);
    QFETCH(int, maxLines);
    QFETCH(int, lines);
    const QFont font = QApplication::font();
    const QStringList result = layoutLabel(text, font, 80, maxLines);
    // The exact count without a limit depends on the installed font, so that row only requires
    // more than four lines.
    if (maxLines > 0)
        QCOMPARE(result.size(), lines);
    else
        QVERIFY(result.size() > 4);
    // Every returned line, including an elided last one, must fit the 80-pixel width; a failure
    // prints the offending line.
    const QFontMetrics fm(font);
    for (const QString& line : result)
        QVERIFY2(fm.horizontalAdvance(line) <= 80, qPrintable(line));
}

// The last allowed line is the whole rest of the text elided at the right,
// not the wrapped line that happened to fall there.
void TestItemPainter::lastLineHoldsTheRest()
{
    const QFont font = QApplication::font();
    const QFontMetrics fm(font);
    const QString text = QStringLiteral("informe anual de ventas del segundo trimestre revisado final.pdf");
    const int width = 90;
    // The unlimited layout gives the natural wrapped lines, and at least four are needed so that a
    // two-line limit has text left to cut.
    const QStringList all = layoutLabel(text, font, width, 0);
    QVERIFY(all.size() >= 4);
    const QStringList two = layoutLabel(text, font, width, 2);
    QCOMPARE(two.size(), 2);
    QCOMPARE(two.first(), all.first());
    // The first occurrence of the second natural line marks where the rest of the text begins; > 0
    // rules out both a miss (-1) and a match at the very start.
    const int restStart = int(text.indexOf(all.at(1)));
    QVERIFY(restStart > 0);
    QCOMPARE(two.at(1), fm.elidedText(text.mid(restStart), Qt::ElideRight, width));
    // The elided rest must differ from the plain second line and end in the single ellipsis
    // character U+2026.
    QVERIFY(two.at(1) != all.at(1));
    QVERIFY(two.at(1).endsWith(QChar(0x2026)));
    const QStringList one = layoutLabel(text, font, width, 1);
    // With one line allowed nothing is wrapped: the result is the whole text elided to the width.
    QCOMPARE(one, QStringList{fm.elidedText(text, Qt::ElideRight, width)});
}

void TestItemPainter::highlight_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("alpha");
    // Expected fills are the palette Highlight colour at alpha 110 when selected, white at 40 when
    // only hovered, and 55 when the item is both cut and selected; selected wins over hovered.
    const QColor h = QApplication::palette().color(QPalette::Highlight);
    QTest::newRow("selected") << true << false << false << h << 110;
    QTest::newRow("hovered") << false << true << false << QColor(Qt::white) << 40;
    QTest::newRow("selected and hovered") << true << true << false << h << 110;
    QTest::newRow("cut and selected: half") << true << false << true << h << 55;
    QTest::newRow("plain: none") << false << false << false << QColor(Qt::transparent) << 0;
}

void TestItemPainter::highlight()
{
    QFETCH(bool, selected);
    QFETCH(bool, hovered);
    QFETCH(bool, cut);
    QFETCH(QColor, colour);
    QFETCH(int, alpha);
    ItemState state;
    state.selected = selected;
    state.hovered = hovered;
    state.cut = cut;
    // A one-letter label keeps text away from the sampled point at 14,30.
    const QImage image = render(named(QStringLiteral("a")), state);
    // Inside the highlight, left of the icon and above the label.
    const QColor px = image.pixelColor(kCell.x() + 4, kCell.y() + 20);
    // Alpha is checked first, and the channels only when something is painted, because a fully
    // transparent pixel carries no meaningful colour.
    QVERIFY2(near(px.alpha(), alpha), qPrintable(QString::number(px.alpha())));
    if (alpha > 0) {
        QVERIFY(near(px.red(), colour.red(), 3));
        QVERIFY(near(px.green(), colour.green(), 3));
        QVERIFY(near(px.blue(), colour.blue(), 3));
    }
    // Outside the cell nothing is painted.
    QCOMPARE(image.pixelColor(kCell.x() - 2, kCell.y() + 20).alpha(), 0);
}

void TestItemPainter::selectionStroke()
{
    ItemState state;
    state.selected = true;
    const QImage image = render(named(QStringLiteral("a")), state);
    // The 1-pixel outline on x + 1 adds alpha over the fill's 110.
    const int fill = image.pixelColor(kCell.x() + 4, kCell.y() + 20).alpha();
    const int edge = image.pixelColor(kCell.x() + 1, kCell.y() + 20).alpha();
    QVERIFY2(edge > fill + 20, qPrintable(QStringLiteral("%1 %2").arg(edge).arg(fill)));
    // Hover has no outline.
    ItemState hover;
    hover.hovered = true;
    const QImage hovered = render(named(QStringLiteral("a")), hover);
    // At the outline column a hovered item may show no more than the hover fill's 40.
    QVERIFY(hovered.pixelColor(kCell.x() + 1, kCell.y() + 20).alpha() <= 40);
}

void TestItemPainter::hoverExtendsBelowACell()
{
    const CellMetrics m = iconMetrics();
    // Long enough to need four lines at the label width, which the check on the next lines guards.
    const QString text = QStringLiteral("uno dos tres cuatro cinco seis siete ocho nueve diez once doce trece");
    const int spacing = QFontMetrics(QApplication::font()).lineSpacing();
    const QRect cell(kCell.topLeft(), QSize(m.cellWidth, m.cellHeight));
    // If the text wrapped to fewer than four lines the samples below would test nothing.
    QCOMPARE(layoutLabel(text, QApplication::font(), m.labelRect(cell).width(), 4).size(), 4);
    ItemState state;
    state.hovered = true;
    const QImage image = render(named(text), state, m);
    // Middle of the fourth line: label top plus three line spacings and half of another, so with a
    // spacing of 16 it is top + 56.
    const int fourthLineY = m.labelRect(cell).top() + 3 * spacing + spacing / 2;
    // The sample must fall below the cell, so any paint there can only come from the hovered label
    // growing out of it.
    QVERIFY(fourthLineY > cell.bottom());
    QVERIFY(image.pixelColor(cell.x() + 3, fourthLineY).alpha() > 0);
    // Not hovered: the label stops at two lines inside the cell.
    const QImage plain = render(named(text), ItemState(), m);
    QCOMPARE(plain.pixelColor(cell.x() + 3, fourthLineY).alpha(), 0);
}

void TestItemPainter::renamingHidesTheLabel()
{
    const CellMetrics m = iconMetrics();
    const QRect cell(kCell.topLeft(), QSize(m.cellWidth, m.cellHeight));
    const QRect label = m.labelRect(cell);
    ItemState state;
    state.selected = true;
    state.renaming = true;
    // Wide glyphs, so the sampled row would be covered by text if the label were drawn.
    const QImage image = render(named(QStringLiteral("WWWWWW")), state, m);
    // Only the highlight's fill colour inside the label area: no white text.
    for (int x = label.left() + 4; x < label.right() - 4; ++x) {
        const QColor px = image.pixelColor(x, label.top() + 6);
        QVERIFY(px.alpha() <= 120);
    }
    // The highlight ends at the cell's bottom edge.
    QVERIFY(image.pixelColor(cell.x() + 10, cell.bottom() + 3).alpha() == 0);
}

void TestItemPainter::shadowedLabel()
{
    const CellMetrics m = iconMetrics();
    const QRect cell(kCell.topLeft(), QSize(m.cellWidth, m.cellHeight));
    // Wide glyphs put enough text and shadow pixels inside the label rect for both counts.
    const QImage image = render(named(QStringLiteral("MMMM")), ItemState(), m);
    // The scan reaches one pixel past the label rect on the right and at the bottom.
    const QRect label = m.labelRect(cell).adjusted(0, 0, 1, 1);
    int white = 0;
    int shadow = 0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            const QColor px = image.pixelColor(x, y);
            // Near-white and almost opaque counts as label text.
            if (px.alpha() > 200 && px.red() > 200 && px.green() > 200 && px.blue() > 200)
                ++white;
            // Near-black with alpha 120 to 175 counts as shadow; the band keeps text edges blended
            // over shadow out of the count.
            if (px.alpha() >= 120 && px.alpha() <= 175 && px.red() < 40 && px.green() < 40 && px.blue() < 40)
                ++shadow;
        }
    }
    // More than five pixels of each kind, so a few stray antialiased pixels cannot pass for a
    // label.
    QVERIFY2(white > 5, qPrintable(QString::number(white)));
    QVERIFY2(shadow > 5, qPrintable(QString::number(shadow)));
    // Nothing darker than the shadow's alpha: it is black at 170.
    QVERIFY(image.pixelColor(label.left(), label.top()).alpha() <= 170);
}

// A Latin name elided under a right-to-left language keeps its ellipsis at
// the right: it is drawn exactly as under a left-to-right one.
void TestItemPainter::labelDirection()
{
    // Same as iconMetrics except 1 as the last argument; the name is long enough to be elided in
    // this cell.
    const CellMetrics m = CellMetrics::forIconSize(48, QApplication::font(), 1);
    const ItemInfo info = named(QStringLiteral("Informe anual de ventas del segundo trimestre"));
    // The list metrics go through render, which widens the cell to 240 if their cellWidth is not
    // positive.
    CellMetrics list = CellMetrics::forList(QApplication::font());
    const QImage ltr = render(info, ItemState(), m);
    const QImage ltrList = render(info, ItemState(), list);
    const QImage rtl = render(info, ItemState(), m, QImage(), QPixmap(), Qt::RightToLeft);
    const QImage rtlList = render(info, ItemState(), list, QImage(), QPixmap(), Qt::RightToLeft);
    // QImage equality compares every pixel, so any shift of text or ellipsis between the two
    // directions fails.
    QVERIFY(ltr == rtl);
    QVERIFY(ltrList == rtlList);
}

void TestItemPainter::emblemSize_data()
{
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("edge");
    // The rows fit a third of the icon edge in integer division with a floor of 12: 39 / 3 = 13,
    // 96 / 3 = 32, while 16 / 3 = 5 is raised to 12.
    QTest::newRow("38") << 38 << 12;
    QTest::newRow("39") << 39 << 13;
    QTest::newRow("48") << 48 << 16;
    QTest::newRow("96") << 96 << 32;
    QTest::newRow("16") << 16 << 12;
}

void TestItemPainter::emblemSize()
{
    QFETCH(int, iconSize);
    QFETCH(int, edge);
    QCOMPARE(linkEmblemSize(iconSize), edge);
}

// A link gets the emblem in its icon's bottom-left corner, of that edge.
void TestItemPainter::emblemPainted()
{
    // Two icon sizes, for which emblemSize_data expects emblem edges of 16 and 32.
    for (int size : {48, 96}) {
        const CellMetrics m = iconMetrics(size);
        const QRect cell(kCell.topLeft(), QSize(m.cellWidth, m.cellHeight));
        const QRect icon = m.iconRect(cell);
        ItemInfo info = named(QStringLiteral("enlace"));
        // The two renders differ only in isSymLink, so every changed pixel in the icon rect
        // belongs to the emblem.
        const QImage plain = render(info, ItemState(), m);
        info.isSymLink = true;
        const QImage linked = render(info, ItemState(), m);
        const int edge = linkEmblemSize(size);
        QRect painted;
        for (int y = icon.top(); y <= icon.bottom(); ++y) {
            for (int x = icon.left(); x <= icon.right(); ++x) {
                if (linked.pixel(x, y) != plain.pixel(x, y))
                    painted |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(!painted.isNull(), "no emblem painted");
        // The bottom-left edge x edge square of the icon; for size 48 it spans rows icon.bottom()
        // - 15 to icon.bottom().
        const QRect square(icon.left(), icon.bottom() - edge + 1, edge, edge);
        QVERIFY2(square.contains(painted), qPrintable(QStringLiteral("%1: emblem outside its square").arg(size)));
        // At least half the edge in each direction, so a few stray pixels in the corner do not
        // pass as the emblem.
        QVERIFY(painted.width() >= edge / 2 && painted.height() >= edge / 2);
    }
}

void TestItemPainter::thumbnailWinsOverIcon()
{
    const CellMetrics m = iconMetrics();
    const QRect cell(kCell.topLeft(), QSize(m.cellWidth, m.cellHeight));
    const QRect icon = m.iconRect(cell);
    // Green thumbnail and red pixmap, so one sampled colour shows which of the two was drawn.
    QImage thumb(40, 20, QImage::Format_ARGB32);
    thumb.fill(QColor(0, 200, 0));
    QPixmap pix(48, 48);
    pix.fill(QColor(200, 0, 0));
    const QImage image = render(named(QStringLiteral("foto")), ItemState(), m, thumb, pix);
    // 40 x 20 fitted into 48 x 48 is 48 x 24, centred vertically.
    const int top = icon.top() + (48 - 24) / 2;
    // top + 12 is the middle row of the 24-row fitted thumbnail; it must be exactly the
    // thumbnail's green.
    QCOMPARE(image.pixelColor(icon.center().x(), top + 12), QColor(0, 200, 0));
    // Above the thumbnail: neither the pixmap nor anything else.
    QCOMPARE(image.pixelColor(icon.center().x(), icon.top() + 2).alpha(), 0);
    // The shadow below-right of it.
    const QColor shadow = image.pixelColor(icon.left() + 24, top + 24);
    QVERIFY(near(shadow.alpha(), 70, 3) && shadow.red() == 0);
    // Without a thumbnail the given pixmap is drawn centred.
    const QImage withPixmap = render(named(QStringLiteral("foto")), ItemState(), m, QImage(), pix);
    // With an empty thumbnail image the red pixmap shows at the icon's centre.
    QCOMPARE(withPixmap.pixelColor(icon.center()), QColor(200, 0, 0));
}

void TestItemPainter::keepsThePainterState()
{
    // paintItem is called directly with its own painter, so the painter's opacity and pen can be
    // set beforehand and read afterwards.
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setOpacity(0.7);
    p.setPen(Qt::red);
    ItemState state;
    // Cut and selected together give the half-alpha highlight; afterwards the painter must still
    // have opacity 0.7 and a red pen.
    state.cut = true;
    state.selected = true;
    // kCell is passed unchanged here, 120 x 100, rather than a cell sized by render.
    paintItem(p, kCell, iconMetrics(), named(QStringLiteral("x")), QImage(), state, QPixmap());
    QCOMPARE(p.opacity(), 0.7);
    QCOMPARE(p.pen().color(), QColor(Qt::red));
}

QV_TEST_MAIN(TestItemPainter, QApplication)

#include "tst_itempainter.moc"
