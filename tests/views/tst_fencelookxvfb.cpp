// End to end under a private X server: a fence on a real desktop surface,
// its appearance dialog open, and a new background colour picked in the
// dialog's colour row. A screenshot of the display must show the fence body
// in the new colour at once, without a restart.
#include "tests/common/appearancefixture.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace qv;

class TestFenceLookXvfb : public QObject {
    Q_OBJECT
private slots:
    void init() { fx.start(); }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<FenceAppearanceDialog*>(w))
                delete w;
        }
        fx.stop();
    }
    void colourPickRepaintsTheFence();

private:
    // Photographs the display until `ready` says yes, at most twenty seconds
    // on a quiet machine.
    bool photograph(QImage* image, const std::function<bool()>& ready);

    qvtest::AppearanceFixture fx;
};

bool TestFenceLookXvfb::photograph(QImage* image, const std::function<bool()>& ready)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("screen.png"));
    const QDeadlineTimer deadline(qvtest::scaled(20000));
    do {
        QTest::qWait(250);  // lets the event loop paint between shots
        QProcess grab;
        grab.start(QStandardPaths::findExecutable(QStringLiteral("import")),
                   {QStringLiteral("-window"), QStringLiteral("root"), png});
        if (grab.waitForFinished(qvtest::scaled(10000)) && grab.exitCode() == 0 && image->load(png) && ready())
            return true;
    } while (!deadline.hasExpired());
    return false;
}

void TestFenceLookXvfb::colourPickRepaintsTheFence()
{
    if (qgetenv("QV_UNDER_XVFB").isEmpty() || QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty())
        QSKIP("xvfb-run or ImageMagick's import is not installed");
    // The fixture's fence lies at (40, 40, 300 x 200); a point low in its
    // body, away from the title band and any icon.
    const QPoint body(70, 210);
    QImage image;
    QColor before;
    QVERIFY2(photograph(&image,
                        [&] {
                            // The fence is up once its white title shows.
                            int white = 0;
                            for (int y = 44; y < 64; ++y)
                                for (int x = 60; x < 320; ++x)
                                    white += image.pixelColor(x, y) == QColor(Qt::white);
                            before = image.pixelColor(body);
                            return white > 10;
                        }),
             "no fence in the first screenshot");

    FenceAppearanceDialog* d = FenceAppearanceDialog::open(fx.controller.get(), fx.fenceId, nullptr);
    d->move(900, 200);  // clear of the fence, so the screenshot sees the fence
    QVERIFY(QTest::qWaitForWindowExposed(d, qvtest::scaled(10000)));

    const qvtest::EditorRow background = qvtest::editorRow(d->appearanceEditor(), "Color del fondo:");
    QVERIFY(background.same && background.control<ColorButton>());
    background.same->setChecked(false);
    // Fully opaque, so the screen shows the picked colour itself.
    const qvtest::EditorRow opacity = qvtest::editorRow(d->appearanceEditor(), "Opacidad del fondo:");
    opacity.same->setChecked(false);
    opacity.control<QSlider>()->setValue(opacity.control<QSlider>()->maximum());
    const QColor picked(0xC8, 0x14, 0x1E);
    emit background.control<ColorButton>()->colorChanged(picked);  // what a pick ends in
    QCOMPARE(fx.controller->fenceLook(fx.fenceId).background, std::optional<QColor>(picked));

    QVERIFY2(before.red() < 0x60, qPrintable(before.name()));  // the default fill is dark

    QColor after;
    const bool seen = photograph(&image, [&] {
        after = image.pixelColor(body);
        return qAbs(after.red() - picked.red()) <= 12 && qAbs(after.green() - picked.green()) <= 12
            && qAbs(after.blue() - picked.blue()) <= 12;
    });
    QVERIFY2(seen, qPrintable(QStringLiteral("fence body %1 before, %2 after the pick of %3")
                                  .arg(before.name(), after.name(), picked.name())));
}

int main(int argc, char* argv[])
{
    // Once: run again under a private X server; without one the test skips.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qvtest::rerunUnder("QV_UNDER_XVFB", QStringLiteral("xvfb-run"),
                       {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24")},
                       argc, argv);
    if (qgetenv("QV_UNDER_XVFB").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qvtest::TestHome home;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestFenceLookXvfb tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_fencelookxvfb.moc"
