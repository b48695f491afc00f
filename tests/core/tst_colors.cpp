/*
 * Checks the colour helpers of the core library against exact values on small images built in
 * memory: adjusting a colour's intensity and saturation, picking an image's dominant colour,
 * turning that colour into a tint, and tinting icons with and without a glow. Each `_data` slot
 * fills a table whose rows Qt Test runs through the slot of the same name, read back with QFETCH.
 * The helpers in the anonymous namespace make the images: a solid square, a transparent square
 * with an opaque block, and a count of the halo a glow leaves beside that block.
 */
#include "core/colors.h"
#include "tests/common/testmain.h"

#include <QPainter>

using namespace qv;

namespace {

// Every pixel gets `c`, premultiplied, so an opaque colour reads back unchanged and the middle
// pixel stands for them all.
QImage filled(int size, const QColor& c)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(c);
    return image;
}

// A square icon: transparent, with an opaque block in the middle.
QImage iconWithBlock(int size, int inset, const QColor& c)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // For size 16 and inset 4 the block covers columns and rows 4 to 11, leaving a 4-pixel
    // transparent border.
    p.fillRect(QRect(inset, inset, size - 2 * inset, size - 2 * inset), c);
    return image;
}

// How far the visible pixels reach left of column `inset` on the middle row.
int haloReach(const QImage& image, int inset)
{
    const int y = image.height() / 2;
    int reach = 0;
    // Walks left from the column just outside the block and stops at the first fully transparent
    // pixel or the image's edge. With inset 24, pixels 23 to 20 visible and 19 clear, the reach is
    // 4.
    for (int x = inset - 1; x >= 0 && qAlpha(image.pixel(x, y)) > 0; --x)
        ++reach;
    return reach;
}

}  // namespace

// Qt Test runs each private slot as a test function.
class TestColors : public QObject {
    Q_OBJECT
private slots:
    void adjustColor_data();
    void adjustColor();
    void dominantColor_data();
    void dominantColor();
    void greyOutweighsRedOnlyPastItsWeight();
    void tintFromWallpaper_data();
    void tintFromWallpaper();
    void greyWallpaperGivesNoPinkTint_data();
    void greyWallpaperGivesNoPinkTint();
    void tintImagePixels_data();
    void tintImagePixels();
    void tintImageUnchanged();
    void neonHalo_data();
    void neonHalo();
};

void TestColors::adjustColor_data()
{
    QTest::addColumn<QColor>("in");
    QTest::addColumn<int>("intensity");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<QColor>("expected");
    // The intensity is a percentage on the HSV value: 0.3 at 200 gives 0.6, and 0.8 at 200 is
    // capped at 1. Black has no value to scale, yet the rows expect value 0.5 at 150 and white
    // from 200 on. Saturation 0 leaves a grey at the colour's value (200 for orange).
    QTest::newRow("unchanged") << QColor(20, 120, 200) << 100 << 100 << QColor(20, 120, 200);
    QTest::newRow("grey unchanged") << QColor(90, 90, 90) << 100 << 100 << QColor(90, 90, 90);
    QTest::newRow("no saturation") << QColor(200, 100, 0) << 100 << 0 << QColor(200, 200, 200);
    QTest::newRow("black at 150") << QColor(Qt::black) << 150 << 100 << QColor::fromHsvF(0, 0, 0.5);
    QTest::newRow("black at 200") << QColor(Qt::black) << 200 << 100 << QColor(Qt::white);
    QTest::newRow("black at 250") << QColor(Qt::black) << 250 << 100 << QColor(Qt::white);
    QTest::newRow("dark blue doubled") << QColor::fromHsvF(0.66f, 1, 0.3f) << 200 << 100
                                       << QColor::fromHsvF(0.66f, 1, 0.6f);
    QTest::newRow("value capped") << QColor::fromHsvF(0.66f, 1, 0.8f) << 200 << 100
                                  << QColor::fromHsvF(0.66f, 1, 1);
    QTest::newRow("alpha kept") << QColor(10, 20, 30, 77) << 50 << 100
                                << QColor::fromHsvF(QColor(10, 20, 30).hsvHueF(),
                                                    QColor(10, 20, 30).hsvSaturationF(),
                                                    QColor(10, 20, 30).valueF() / 2, 77 / 255.0f);
}

void TestColors::adjustColor()
{
    QFETCH(QColor, in);
    QFETCH(int, intensity);
    QFETCH(int, saturation);
    QFETCH(QColor, expected);
    const QColor got = qv::adjustColor(in, intensity, saturation);
    QCOMPARE(got.rgba(), expected.rgba());
    // Qt gives a hue of -1 only to colours without saturation, so any other result must carry a
    // real hue.
    QVERIFY(got.hsvHueF() >= 0 || got.hsvSaturationF() == 0);
}

void TestColors::dominantColor_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QColor>("expected");
    // A null image yields mid grey (0x80) instead of failing.
    QTest::newRow("null") << QImage() << QColor(0x80, 0x80, 0x80);
    QTest::newRow("white") << filled(64, Qt::white) << QColor(Qt::white);
    QTest::newRow("black") << filled(64, Qt::black) << QColor(Qt::black);
    QTest::newRow("grey") << filled(300, QColor(100, 100, 100)) << QColor(100, 100, 100);
    QImage half(48, 48, QImage::Format_RGB32);
    half.fill(QColor(128, 128, 128));
    // The top 24 of 48 rows turn red: 1152 red pixels against 1152 grey ones, and red wins on its
    // weight.
    QPainter(&half).fillRect(0, 0, 48, 24, Qt::red);
    // The bin's middle hue (1/48) with the red pixels' saturation and value.
    QTest::newRow("half red, half grey") << half << QColor::fromHsvF(0.5f / 24, 1, 1);
    // Hue 0.6 falls in bin 14; saturation and value as the 8-bit pixel has them.
    const QColor blue = QColor::fromHsvF(0.6f, 0.3f, 0.4f).toRgb();
    QTest::newRow("dull blue") << filled(10, blue)
                               << QColor::fromHsvF(14.5f / 24, blue.hsvSaturationF(), blue.valueF());
}

void TestColors::dominantColor()
{
    QFETCH(QImage, image);
    QFETCH(QColor, expected);
    const QColor got = qv::dominantColor(image);
    // Only the colour is compared here; the alpha is checked apart from it, since the result must
    // be opaque.
    QCOMPARE(got.rgb(), expected.rgb());
    QCOMPARE(got.alpha(), 255);
}

// Each pure red pixel weighs 1.4, each grey one 0.15: grey wins from 28/3
// grey pixels per red one.
void TestColors::greyOutweighsRedOnlyPastItsWeight()
{
    // 223 red pixels weigh 223 × 1.4 = 312.2 against 2081 × 0.15 = 312.15, so red still leads; at
    // 222 it is 310.8 against 312.3. The red pixels fill the rows from the top left, in reading
    // order.
    const auto withRedPixels = [](int red) {
        QImage image(48, 48, QImage::Format_RGB32);
        image.fill(QColor(128, 128, 128));
        for (int i = 0; i < red; ++i)
            image.setPixel(i % 48, i / 48, qRgb(255, 0, 0));
        return image;
    };
    // 2304 pixels: 223 red ones against 2081 grey (9.33 each) stay red...
    QCOMPARE(qv::dominantColor(withRedPixels(223)).rgb(), QColor::fromHsvF(0.5f / 24, 1, 1).rgb());
    // ...222 red against 2082 grey (9.38 each) turn grey.
    QCOMPARE(qv::dominantColor(withRedPixels(222)).rgb(), QColor(128, 128, 128).rgb());
}

void TestColors::tintFromWallpaper_data()
{
    QTest::addColumn<QColor>("dominant");
    QTest::addColumn<QColor>("expected");
    // The hue stays. A dark, dull colour is lifted to saturation 0.45 and value 0.85, while a
    // vivid one keeps its value and is dulled to saturation 0.85. White and black both give the
    // same light grey, value 0.92.
    QTest::newRow("dark dull blue") << QColor::fromHsvF(0.6f, 0.2f, 0.3f)
                                    << QColor::fromHsvF(0.6f, 0.45f, 0.85f);
    QTest::newRow("vivid light red") << QColor::fromHsvF(0, 1, 0.95f) << QColor::fromHsvF(0, 0.85f, 0.95f);
    QTest::newRow("white") << QColor(Qt::white) << QColor::fromHsvF(0, 0, 0.92f);
    QTest::newRow("black") << QColor(Qt::black) << QColor::fromHsvF(0, 0, 0.92f);
}

void TestColors::tintFromWallpaper()
{
    QFETCH(QColor, dominant);
    QFETCH(QColor, expected);
    QCOMPARE(qv::tintFromWallpaper(dominant).rgba(), expected.rgba());
}

void TestColors::greyWallpaperGivesNoPinkTint_data()
{
    QTest::addColumn<QColor>("wallpaper");
    QTest::newRow("grey") << QColor(120, 120, 120);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("black") << QColor(Qt::black);
}

// The dominant grey comes out of HSV with hue 0; it must still read as
// having no hue.
void TestColors::greyWallpaperGivesNoPinkTint()
{
    QFETCH(QColor, wallpaper);
    // Goes through both steps as the program would. Equal red and blue rule out a pink cast,
    // because hue 0 with any saturation would put red above blue.
    const QColor tint = qv::tintFromWallpaper(qv::dominantColor(filled(200, wallpaper)));
    QCOMPARE(tint.rgb(), QColor::fromHsvF(0, 0, 0.92f).rgb());
    QCOMPARE(tint.red(), tint.blue());
}

void TestColors::tintImagePixels_data()
{
    QTest::addColumn<QColor>("pixel");
    QTest::addColumn<int>("strength");
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<QRgb>("expected");
    const QColor work(100, 200, 50);
    // At full strength black becomes 35% of the tint (100, 200, 50 → 35, 70, 17, the last cut down
    // from 17.5) and white becomes the tint itself. A strength of 250 gives the same as 100.
    QTest::newRow("black at 100") << QColor(Qt::black) << 100 << work << qRgba(35, 70, 17, 255);
    QTest::newRow("white at 100") << QColor(Qt::white) << 100 << work << qRgba(100, 200, 50, 255);
    QTest::newRow("above 100 acts as 100") << QColor(Qt::black) << 250 << work << qRgba(35, 70, 17, 255);
    // 0.5 x 255 + 0.5 x 100 x 1 etc.
    QTest::newRow("white at 50") << QColor(Qt::white) << 50 << work << qRgba(177, 227, 152, 255);
    // Half-transparent white: mixed un-premultiplied, premultiplied again.
    QTest::newRow("half alpha") << QColor(255, 255, 255, 128) << 100 << work << qRgba(50, 100, 25, 128);
}

void TestColors::tintImagePixels()
{
    QFETCH(QColor, pixel);
    QFETCH(int, strength);
    QFETCH(QColor, tint);
    QFETCH(QRgb, expected);
    const QImage out = qv::tintImage(filled(4, pixel), tint, strength, false);
    QCOMPARE(out.format(), QImage::Format_ARGB32_Premultiplied);
    // Reads the inner pixel (1, 1) as stored, still premultiplied; the rows above expect it that
    // way.
    const QRgb got = reinterpret_cast<const QRgb*>(out.constScanLine(1))[1];  // premultiplied
    QCOMPARE(got, expected);
}

void TestColors::tintImageUnchanged()
{
    const QImage icon = iconWithBlock(16, 4, QColor(10, 200, 30));
    // A strength of zero or below returns the image unchanged, and a null image stays null.
    QCOMPARE(qv::tintImage(icon, Qt::red, 0, true), icon);
    QCOMPARE(qv::tintImage(icon, Qt::red, -5, false), icon);
    QVERIFY(qv::tintImage(QImage(), Qt::red, 100, true).isNull());
    // Fully transparent pixels are never touched.
    const QImage out = qv::tintImage(icon, Qt::red, 100, false);
    // (0, 0) and (3, 8) lie in the transparent border, and (4, 8) is the block's first column.
    QCOMPARE(out.pixel(0, 0), 0u);
    QCOMPARE(out.pixel(3, 8), 0u);
    QVERIFY(out.pixel(4, 8) != icon.pixel(4, 8));
}

void TestColors::neonHalo_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<int>("reach");
    QTest::addColumn<QColor>("glow");
    QTest::newRow("16 px, 1 pixel") << 16 << QColor(200, 60, 60) << 1 << QColor(255, 0, 0);
    QTest::newRow("96 px, 4 pixels") << 96 << QColor(60, 60, 200) << 4 << QColor(0, 0, 255);
    // No hue to saturate: a grey tint glows white, not red.
    QTest::newRow("grey tint glows white") << 48 << QColor::fromHsvF(0, 0, 0.92f) << 2
                                           << QColor(255, 255, 255);
}

void TestColors::neonHalo()
{
    QFETCH(int, size);
    QFETCH(QColor, tint);
    QFETCH(int, reach);
    QFETCH(QColor, glow);
    // The inset is a quarter of the size (16 → 4, 48 → 12, 96 → 24); the rows expect a halo of 1,
    // 2 and 4 pixels.
    const int inset = size / 4;
    const QImage icon = iconWithBlock(size, inset, QColor(Qt::white));
    const QImage out = qv::tintImage(icon, tint, 100, true);
    QCOMPARE(out.size(), icon.size());
    QCOMPARE(haloReach(out, inset), reach);
    // The halo pixel is the glow colour at low opacity.
    const QColor halo = QColor::fromRgba(qUnpremultiply(out.pixel(inset - 1, size / 2)));
    QVERIFY(halo.alpha() > 0 && halo.alpha() < 255);
    // A channel reads above 200 exactly where the glow has 255. A reddish tint (200, 60, 60) glows
    // pure red, a grey one white.
    QCOMPARE(halo.red() > 200, glow.red() == 255);
    QCOMPARE(halo.green() > 200, glow.green() == 255);
    QCOMPARE(halo.blue() > 200, glow.blue() == 255);
    // The icon itself is tinted with the glow colour: white stays the glow.
    QCOMPARE(QColor(out.pixel(size / 2, size / 2)).rgb(), glow.rgb());
}

QV_TEST_MAIN(TestColors, QGuiApplication)
#include "tst_colors.moc"
