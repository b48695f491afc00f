// The language bar on the offscreen platform: the wrapped grid for the
// widths that matter, a click selecting and emitting, the second lines in
// the selected language, left-to-right order under a right-to-left
// interface, and the painted coins, whose names read the same in either
// direction.
#include "dialogs/languagebar.h"

#include "app/i18n.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace qv;

class TestLanguageBar : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void grid_data();
    void grid();
    void clickSelectsAndEmits();
    void keepsOrderRightToLeft();
    void paintsCoins();
    void paintsFlags_data();
    void paintsFlags();
    void namesElideAtTheirEndRightToLeft();
    void wholeNamesForCutCoins();
};

void TestLanguageBar::cleanup()
{
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestLanguageBar::grid_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("firstX");       // first button of every full row
    QTest::addColumn<int>("lastX");        // the sixteenth button
    QTest::addColumn<int>("lastY");
    QTest::newRow("512: 8 columns") << 512 << 152 << 10 << 10 + 7 * 62 << 76;
    QTest::newRow("300: 4 columns") << 300 << 296 << 28 << 28 + 3 * 62 << 220;
    QTest::newRow("340: last alone") << 340 << 296 << 17 << 141 << 220;
    QTest::newRow("135: one column") << 135 << 1160 << 38 << 38 << 15 * 72 + 4;
    QTest::newRow("136: two columns") << 136 << 584 << 8 << 70 << 7 * 72 + 4;
}

void TestLanguageBar::grid()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, firstX);
    QFETCH(int, lastX);
    QFETCH(int, lastY);
    LanguageBar bar(QStringLiteral("es"));
    QCOMPARE(bar.languageButtons().size(), 16);
    QCOMPARE(bar.heightForWidth(width), height);
    QVERIFY(bar.hasHeightForWidth());
    bar.resize(width, height);
    bar.show();  // a hidden bar gets its resize event when shown
    const QList<LanguageButton*>& buttons = bar.languageButtons();
    QCOMPARE(buttons.first()->pos(), QPoint(firstX, 4));
    QCOMPARE(buttons.last()->pos(), QPoint(lastX, lastY));
    QCOMPARE(bar.sizeHint(), QSize(512, 152));
}

void TestLanguageBar::clickSelectsAndEmits()
{
    LanguageBar bar(QStringLiteral("es"));
    bar.resize(512, 152);
    bar.show();
    QSignalSpy selected(&bar, &LanguageBar::languageSelected);
    LanguageButton* german = nullptr;
    for (LanguageButton* b : bar.languageButtons()) {
        if (b->language().code == QLatin1String("de"))
            german = b;
        QCOMPARE(b->isSelected(), b->language().code == QLatin1String("es"));
    }
    QVERIFY(german);
    QCOMPARE(german->secondText(), languageNameIn(QStringLiteral("de"), QStringLiteral("es")));
    QTest::mouseClick(german, Qt::LeftButton);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("de"));
    QCOMPARE(bar.currentCode(), QStringLiteral("de"));
    QVERIFY(german->isSelected());
    // The second lines now name each language in German.
    QCOMPARE(bar.languageButtons().first()->secondText(), languageNameIn(QStringLiteral("es"), QStringLiteral("de")));
    // The language already selected: chosen again, emitted again.
    QTest::mouseClick(german, Qt::LeftButton);
    QCOMPARE(selected.size(), 2);
    // Selecting from the program emits nothing.
    bar.setCurrent(QStringLiteral("ja"));
    QCOMPARE(selected.size(), 2);
}

void TestLanguageBar::keepsOrderRightToLeft()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    LanguageBar bar(QStringLiteral("ar"));
    bar.resize(512, 152);
    bar.show();
    QCOMPARE(bar.layoutDirection(), Qt::LeftToRight);
    const QList<LanguageButton*>& buttons = bar.languageButtons();
    QCOMPARE(buttons.first()->language().code, QStringLiteral("es"));
    QVERIFY(buttons.at(0)->x() < buttons.at(1)->x());
}

void TestLanguageBar::paintsCoins()
{
    LanguageBar bar(QStringLiteral("es"));
    bar.resize(512, 152);
    bar.show();
    QImage image(bar.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    bar.render(&image);
    // The white panel, and the navy ring around the selected (first) coin:
    // the ring shows left of the coin's body at the coin's middle height.
    QCOMPARE(image.pixelColor(5, 70), QColor(Qt::white));
    const QPoint first = bar.languageButtons().first()->pos();
    const QColor ring = image.pixelColor(first.x() + 11 - 1, first.y() + 4 + 18);
    QVERIFY2(ring.blue() > ring.red() + 40, qPrintable(ring.name()));
    // The unselected second coin has no ring there.
    const QPoint second = bar.languageButtons().at(1)->pos();
    const QColor plain = image.pixelColor(second.x() + 11 - 1, second.y() + 4 + 18);
    QVERIFY2(plain.red() > 180, qPrintable(plain.name()));
    const QString keep = qEnvironmentVariable("QV_RENDER_DIR");
    if (!keep.isEmpty())
        image.save(keep + QLatin1String("/languagebar.png"));
}

void TestLanguageBar::paintsFlags_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << qreal(1);
    QTest::newRow("ratio 2") << qreal(2);
}

// Each coin carries its flag, read from its picture at the screen's pixels.
void TestLanguageBar::paintsFlags()
{
    QFETCH(qreal, ratio);
    LanguageBar bar(QStringLiteral("es"));
    bar.resize(512, 152);
    QImage image(bar.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    bar.render(&image);
    // The middle of each coin: Spain's yellow band, Japan's red disc.
    const auto middle = [&](int i) {
        const QPoint at = bar.languageButtons().at(i)->pos() + QPoint(29, 22);
        return image.pixelColor(at * ratio);
    };
    QCOMPARE(bar.languageButtons().at(1)->language().code, QStringLiteral("ja"));
    const QColor spain = middle(0);
    QVERIFY2(spain.red() > 200 && spain.green() > 150 && spain.blue() < 80, qPrintable(spain.name()));
    const QColor japan = middle(1);
    QVERIFY2(japan.red() > 150 && japan.green() < 60 && japan.blue() < 80, qPrintable(japan.name()));
}

// A painter on a widget takes the interface's direction: right to left, an
// elided "Nederlands" would read "…Nederla". Wide letter spacing makes
// every name too long for its coin, whatever the font.
void TestLanguageBar::namesElideAtTheirEndRightToLeft()
{
    LanguageBar bar(QStringLiteral("ar"));
    bar.resize(512, 152);
    bar.show();
    QFont wide = bar.font();
    wide.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    bar.setFont(wide);
    LanguageButton* dutch = nullptr;
    for (LanguageButton* b : bar.languageButtons())
        dutch = b->language().code == QLatin1String("nl") ? b : dutch;
    QVERIFY(dutch);
    QFont first = dutch->font();
    first.setPixelSize(10);
    first.setWeight(QFont::Bold);
    QVERIFY(QFontMetrics(first).horizontalAdvance(dutch->language().nativeName) > dutch->width());

    QList<QImage> leftToRight;
    for (LanguageButton* b : bar.languageButtons())
        leftToRight << b->grab().toImage();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    for (qsizetype i = 0; i < leftToRight.size(); ++i) {
        LanguageButton* b = bar.languageButtons().at(i);
        QVERIFY2(b->grab().toImage() == leftToRight.at(i), qPrintable(b->language().code));
    }
}

// The coin cuts long names ("Niederländi…"): its tooltip and the name a
// screen reader gives hold both whole, the language's own name first.
void TestLanguageBar::wholeNamesForCutCoins()
{
    LanguageBar bar(QStringLiteral("de"));
    const LanguageButton* dutch = nullptr;
    const LanguageButton* german = nullptr;
    for (const LanguageButton* b : bar.languageButtons()) {
        if (b->language().code == QLatin1String("nl"))
            dutch = b;
        if (b->language().code == QLatin1String("de"))
            german = b;
    }
    QVERIFY(dutch && german);
    QCOMPARE(dutch->toolTip(), QStringLiteral("Nederlands\nNiederländisch"));
    QCOMPARE(dutch->accessibleName(), QStringLiteral("Nederlands, Niederländisch"));
    QCOMPARE(german->toolTip(), QStringLiteral("Deutsch"));
    QCOMPARE(german->accessibleName(), QStringLiteral("Deutsch"));
    bar.setCurrent(QStringLiteral("ja"));
    QCOMPARE(dutch->accessibleName(), QStringLiteral("Nederlands, オランダ語"));
}

int main(int argc, char* argv[])
{
    qvtest::TestHome home;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestLanguageBar tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_languagebar.moc"

