// The colour button and the screen colour picker on two offscreen screens
// (the second at a device pixel ratio of 1.5): the swatch's text and icon,
// the colour dialog accepted and cancelled, a pick that takes a known pixel
// from a screen's frozen image, giving up by Escape or another button, one
// pick at a time, and no overlay left behind when the picker or its button
// goes, or when a screen goes away.
#include "dialogs/appearancedialog.h"
#include "dialogs/colorpicker.h"

#include "help/helpcontext.h"
#include "tests/common/namedscreens.h"
#include "tests/common/screenchanges.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace qv;

namespace {

// The picker's overlays on the screens: frameless tool windows that are
// not ours.
QList<QWidget*> overlays()
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && (w->windowFlags() & Qt::Tool) && (w->windowFlags() & Qt::FramelessWindowHint)
            && w->objectName() != QLatin1String("paint"))
            out << w;
    }
    return out;
}

QWidget* overlayOn(const QString& screen)
{
    for (QWidget* w : overlays()) {
        if (w->screen() && w->screen()->name() == screen)
            return w;
    }
    return nullptr;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Answers the next colour dialog: accepts it with the colour, or rejects
// it for an invalid one; records its title and the help topic meanwhile.
class ColorDialogAnswer {
public:
    explicit ColorDialogAnswer(QColor answer) : m_answer(answer)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            title = d->windowTitle();
            initial = d->currentColor();
            topic = helpctx::currentTopic(d);
            nonNative = d->testOption(QColorDialog::DontUseNativeDialog);
            if (m_answer.isValid()) {
                d->setCurrentColor(m_answer);
                d->accept();
            } else {
                d->reject();
            }
            m_timer.stop();
        });
        m_timer.start();
    }
    QString title;
    QColor initial;
    QString topic;
    bool nonNative = false;

private:
    QColor m_answer;
    QTimer m_timer;
};

}  // namespace

class TestColorPicker : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void swatchShowsTheColour();
    void colourDialog_data();
    void colourDialog();
    void eyedropperButton();
    void pickTakesThePixel_data();
    void pickTakesThePixel();
    void pickGivesUp_data();
    void pickGivesUp();
    void onePickAtATime();
    void buttonGoneClosesOverlays();
    void screenGoneDropsItsOverlay();

private:
    // Solid windows on both screens, so their grabs hold known colours.
    void paintScreens();
    QList<QWidget*> m_paint;
};

void TestColorPicker::init()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    paintScreens();
}

void TestColorPicker::cleanup()
{
    ColorPicker::setScreenGrabber(nullptr);
    for (QWidget* w : overlays())
        w->close();
    qDeleteAll(m_paint);
    m_paint.clear();
    settle();
    QVERIFY(!ColorPicker::picking());
}

void TestColorPicker::paintScreens()
{
    const struct {
        const char* screen;
        QRect rect;  // inside the screen, in its logical pixels
        QColor color;
    } paints[] = {
        {"A", QRect(0, 0, 50, 40), QColor(0x12, 0x34, 0x56)},
        {"A", QRect(50, 0, 50, 40), QColor(0xC0, 0xFF, 0xEE)},
        {"B", QRect(0, 0, 8, 20), QColor(0xAB, 0xCD, 0xEF)},
        {"B", QRect(8, 0, 32, 20), QColor(0x4F, 0xC3, 0xF7)},
    };
    for (const auto& p : paints) {
        QScreen* screen = qvtest::screenNamed(QString::fromLatin1(p.screen));
        auto* w = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        w->setObjectName(QStringLiteral("paint"));
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, p.color);
        w->setPalette(pal);
        w->setScreen(screen);
        w->setGeometry(p.rect.translated(screen->geometry().topLeft()));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        m_paint << w;
    }
}

void TestColorPicker::swatchShowsTheColour()
{
    ColorButton button;
    QSignalSpy changed(&button, &ColorButton::colorChanged);
    QVERIFY(!button.currentColor().isValid());
    button.setColor(QColor(0x4F, 0xC3, 0xF7));
    QCOMPARE(button.swatchButton()->text(), QStringLiteral("#4FC3F7"));
    const QImage chip = button.swatchButton()->icon().pixmap(16, 16).toImage();
    QCOMPARE(chip.size(), QSize(16, 16));
    QCOMPARE(chip.pixelColor(8, 8), QColor(0x4F, 0xC3, 0xF7));
    QCOMPARE(changed.count(), 0);
    QVERIFY(button.swatchButton()->minimumWidth() >= 90);
}

void TestColorPicker::colourDialog_data()
{
    QTest::addColumn<QColor>("answer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("emitted");
    QTest::newRow("accepted") << QColor(0x10, 0x20, 0x30) << "#102030" << 1;
    QTest::newRow("cancelled") << QColor() << "#ABCDEF" << 0;
}

void TestColorPicker::colourDialog()
{
    QFETCH(QColor, answer);
    QFETCH(QString, shown);
    QFETCH(int, emitted);
    ColorButton button;
    button.setColor(QColor(0xAB, 0xCD, 0xEF));
    QSignalSpy changed(&button, &ColorButton::colorChanged);
    ColorDialogAnswer dialog(answer);
    button.swatchButton()->click();
    QCOMPARE(dialog.title, QStringLiteral("Elegir un color"));
    QCOMPARE(dialog.initial, QColor(0xAB, 0xCD, 0xEF));
    QCOMPARE(dialog.topic, QStringLiteral("apariencia-colores"));
    QVERIFY(dialog.nonNative);
    QCOMPARE(button.swatchButton()->text(), shown);
    QCOMPARE(changed.count(), emitted);
    if (emitted)
        QCOMPARE(changed.at(0).at(0).value<QColor>(), answer);
}

void TestColorPicker::eyedropperButton()
{
    ColorButton button;
    button.show();
    QVERIFY(button.eyedropperButton()->isVisible());
    QVERIFY(button.eyedropperButton()->text().isEmpty());
    QVERIFY(!button.eyedropperButton()->icon().isNull());
    QCOMPARE(button.eyedropperButton()->toolTip(), QStringLiteral("Tomar un color de la pantalla"));
}

void TestColorPicker::pickTakesThePixel_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QColor>("expected");
    // The window system's grab of the first screen, with windows painted on it.
    QTest::newRow("first screen, left paint") << "A" << QPoint(10, 10) << QColor(0x12, 0x34, 0x56);
    QTest::newRow("first screen, right paint") << "A" << QPoint(60, 10) << QColor(0xC0, 0xFF, 0xEE);
    // A known image of the second screen at a pixel ratio of 1.5 (the
    // offscreen platform grabs every screen from the global origin): the
    // overlay point (10, 10) is its pixel (15, 15).
    QTest::newRow("second screen, inside the corner") << "B" << QPoint(8, 8) << QColor(0xAB, 0xCD, 0xEF);
    QTest::newRow("second screen, scaled") << "B" << QPoint(10, 10) << QColor(0x4F, 0xC3, 0xF7);
    // 13.5 rounds to 14, outside the corner.
    QTest::newRow("second screen, halves away from zero") << "B" << QPoint(9, 9) << QColor(0x4F, 0xC3, 0xF7);
}

void TestColorPicker::pickTakesThePixel()
{
    QFETCH(QString, screen);
    QFETCH(QPoint, click);
    QFETCH(QColor, expected);
    // Screen B: columns and rows below 14 in one colour, the rest in another.
    ColorPicker::setScreenGrabber([](QScreen* s) {
        if (s->name() != QLatin1String("B"))
            return s->grabWindow(0, 0, 0, -1, -1);
        QImage image(450, 300, QImage::Format_RGB32);
        image.fill(QColor(0x4F, 0xC3, 0xF7));
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 14; ++x)
                image.setPixelColor(x, y, QColor(0xAB, 0xCD, 0xEF));
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(1.5);
        return pixmap;
    });
    ColorButton button;
    button.setColor(Qt::white);
    QSignalSpy changed(&button, &ColorButton::colorChanged);
    button.eyedropperButton()->click();
    QVERIFY(ColorPicker::picking());
    QCOMPARE(overlays().size(), 2);
    QWidget* overlay = overlayOn(screen);
    QVERIFY(overlay);
    QCOMPARE(overlay->geometry(), qvtest::screenNamed(screen)->geometry());
    QCOMPARE(overlay->cursor().shape(), Qt::CrossCursor);
    QVERIFY(overlay->windowFlags() & Qt::WindowStaysOnTopHint);
    // The overlay shows the frozen screen.
    const QImage shown = overlay->grab().toImage();
    if (screen == QLatin1String("A"))
        QCOMPARE(shown.pixelColor(click), expected);

    QTest::mouseClick(overlay, Qt::LeftButton, {}, click);
    settle();
    QVERIFY(!ColorPicker::picking());
    QCOMPARE(overlays().size(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QColor>(), expected);
    QCOMPARE(button.currentColor(), expected);
    QCOMPARE(button.swatchButton()->text(), expected.name().toUpper());
    // The picker went after its answer.
    QCOMPARE(button.findChildren<ColorPicker*>().size(), 0);
}

void TestColorPicker::pickGivesUp_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("right button") << "right";
    QTest::newRow("middle button") << "middle";
}

void TestColorPicker::pickGivesUp()
{
    QFETCH(QString, how);
    ColorButton button;
    button.setColor(QColor(0x11, 0x22, 0x33));
    QSignalSpy changed(&button, &ColorButton::colorChanged);
    ColorPicker picker;
    QSignalSpy picked(&picker, &ColorPicker::picked);
    QSignalSpy cancelled(&picker, &ColorPicker::cancelled);
    picker.pick();
    QWidget* overlay = overlayOn(QStringLiteral("B"));
    QVERIFY(overlay);
    QTest::keyClick(overlay, Qt::Key_A);  // other keys do nothing
    QVERIFY(ColorPicker::picking());
    if (how == QLatin1String("escape"))
        QTest::keyClick(overlay, Qt::Key_Escape);
    else
        QTest::mouseClick(overlay, how == QLatin1String("right") ? Qt::RightButton : Qt::MiddleButton, {},
                          QPoint(5, 5));
    settle();
    QCOMPARE(overlays().size(), 0);
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(picked.count(), 0);

    // Through the button: it keeps its colour and emits nothing.
    button.eyedropperButton()->click();
    QTest::keyClick(overlayOn(QStringLiteral("A")), Qt::Key_Escape);
    settle();
    QCOMPARE(button.currentColor(), QColor(0x11, 0x22, 0x33));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(button.findChildren<ColorPicker*>().size(), 0);
}

void TestColorPicker::onePickAtATime()
{
    ColorPicker first;
    ColorPicker second;
    QSignalSpy firstPicked(&first, &ColorPicker::picked);
    QSignalSpy secondPicked(&second, &ColorPicker::picked);
    QSignalSpy secondCancelled(&second, &ColorPicker::cancelled);
    first.pick();
    second.pick();
    QCOMPARE(overlays().size(), 2);
    ColorButton other;
    other.eyedropperButton()->click();
    QCOMPARE(overlays().size(), 2);
    QTest::mouseClick(overlayOn(QStringLiteral("A")), Qt::LeftButton, {}, QPoint(10, 10));
    settle();
    QCOMPARE(firstPicked.count(), 1);
    QCOMPARE(secondPicked.count(), 0);
    QCOMPARE(secondCancelled.count(), 0);
}

// Closing the dialog deletes its colour buttons during a pick: the frozen
// images go with them.
void TestColorPicker::buttonGoneClosesOverlays()
{
    auto* button = new ColorButton;
    button->eyedropperButton()->click();
    QCOMPARE(overlays().size(), 2);
    delete button;
    settle();
    QCOMPARE(overlays().size(), 0);
    QVERIFY(!ColorPicker::picking());

    // A picker of its own, deleted while its pick is open.
    auto* picker = new ColorPicker;
    picker->pick();
    QCOMPARE(overlays().size(), 2);
    delete picker;
    settle();
    QCOMPARE(overlays().size(), 0);
}

void TestColorPicker::screenGoneDropsItsOverlay()
{
    QScreen* added = qvtest::addScreen(QStringLiteral("C"), QRect(1000, 0, 200, 100));
    ColorPicker picker;
    QSignalSpy picked(&picker, &ColorPicker::picked);
    QSignalSpy cancelled(&picker, &ColorPicker::cancelled);
    picker.pick();
    QCOMPARE(overlays().size(), 3);
    qvtest::removeScreen(added);
    settle();
    // Its overlay is not moved, frozen, onto another screen.
    QCOMPARE(overlays().size(), 2);
    QVERIFY(overlayOn(QStringLiteral("A")));
    QVERIFY(overlayOn(QStringLiteral("B")));
    QVERIFY(ColorPicker::picking());
    QCOMPARE(cancelled.count(), 0);
    // The pick goes on on the screens left.
    QTest::mouseClick(overlayOn(QStringLiteral("A")), Qt::LeftButton, {}, QPoint(60, 10));
    settle();
    QCOMPARE(picked.count(), 1);
    QCOMPARE(overlays().size(), 0);
}

int main(int argc, char* argv[])
{
    qvtest::TestHome home;
    qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 400, 300, 1.0}, {"B", 400, 0, 300, 200, 1.5}});
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestColorPicker tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_colorpicker.moc"
