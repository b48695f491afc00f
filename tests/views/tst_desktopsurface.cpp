// The desktop surface's grid and the cell metrics it is laid out with.
#include "core/store.h"
#include "app/i18n.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/namedscreens.h"
#include "tests/common/screenchanges.h"
#include "tests/common/testmain.h"
#include "views/desktopsurface.h"
#include "views/itempainter.h"

#include <QApplication>
#include <QFontMetrics>

using namespace qv;

class TestDesktopSurface : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void grid_data();
    void grid();
    void validSize_data();
    void validSize();
    void cellMetrics_data();
    void cellMetrics();
    void listMetrics();
    void rectsInsideACell();
    void keepsItsScreenName();

private:
    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    std::unique_ptr<Controller> m_controller;
};

void TestDesktopSurface::init()
{
    m_store = std::make_unique<Store>(Store::defaultPath());
    m_i18n = std::make_unique<I18n>();
    auto journal = std::make_shared<QStringList>();
    m_controller = std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(journal),
                                                std::make_unique<qvtest::RecordingDesktop>(journal), m_i18n.get());
    ControllerProbe::setMetrics(*m_controller, 100, 90);
}

void TestDesktopSurface::cleanup()
{
    m_controller.reset();
    m_i18n.reset();
    m_store.reset();
}

void TestDesktopSurface::grid_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QSize>("grid");
    const QSize full(1920, 1080);
    QTest::newRow("bottom right corner") << full << QPoint(1919, 1079) << QPoint(18, 10) << QSize(19, 11);
    QTest::newRow("origin") << full << QPoint(0, 0) << QPoint(0, 0) << QSize(19, 11);
    QTest::newRow("above the surface") << full << QPoint(5, -40) << QPoint(0, 0) << QSize(19, 11);
    QTest::newRow("one column") << QSize(150, 1080) << QPoint(140, 500) << QPoint(0, 5) << QSize(1, 11);
    QTest::newRow("too small") << QSize(50, 50) << QPoint(40, 40) << QPoint(0, 0) << QSize(1, 1);
}

void TestDesktopSurface::grid()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, point);
    QFETCH(QPoint, cell);
    QFETCH(QSize, grid);
    DesktopSurface surface(m_controller.get(), nullptr);
    surface.resize(size);
    QCOMPARE(surface.cellAt(point), cell);
    QCOMPARE(surface.gridSize(), grid);
    QCOMPARE(surface.cellRect(QPoint(2, 1)), QRect(208, 98, 100, 90));
    QCOMPARE(surface.cellRect(QPoint(-1, 0)), QRect(-92, 8, 100, 90));
    QVERIFY(surface.itemRect(QStringLiteral("nada")).isNull());
}

void TestDesktopSurface::validSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("valid");
    QTest::newRow("115 wide") << QSize(115, 600) << false;
    QTest::newRow("116 wide") << QSize(116, 600) << true;
    QTest::newRow("105 high") << QSize(600, 105) << false;
    QTest::newRow("106 high") << QSize(600, 106) << true;
}

void TestDesktopSurface::validSize()
{
    QFETCH(QSize, size);
    QFETCH(bool, valid);
    DesktopSurface surface(m_controller.get(), nullptr);
    surface.resize(size);
    QCOMPARE(surface.hasValidSize(), valid);
    QVERIFY(surface.gridSize().width() >= 1 && surface.gridSize().height() >= 1);
}

void TestDesktopSurface::cellMetrics_data()
{
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("storedLines");
    QTest::newRow("five lines keep two") << 48 << 5 << 2;
    QTest::newRow("one line") << 48 << 1 << 1;
    QTest::newRow("no label") << 48 << 0 << 0;
    QTest::newRow("negative lines") << 48 << -1 << 0;
    QTest::newRow("small icon") << 16 << 2 << 2;
}

void TestDesktopSurface::cellMetrics()
{
    QFETCH(int, iconSize);
    QFETCH(int, lines);
    QFETCH(int, storedLines);
    const QFont font = QApplication::font();
    const QFontMetrics fm(font);
    const CellMetrics m = CellMetrics::forIconSize(iconSize, font, lines);
    QCOMPARE(m.labelLines, storedLines);
    QCOMPARE(m.iconSize, iconSize);
    QVERIFY(!m.list);
    QCOMPARE(m.cellWidth, std::max(12 * fm.averageCharWidth(), iconSize + 36));
    QCOMPARE(m.cellHeight, iconSize + 10 + (lines > 0 ? storedLines * fm.lineSpacing() + 4 : 0));
}

void TestDesktopSurface::listMetrics()
{
    for (int pixels : {8, 20}) {
        QFont font = QApplication::font();
        font.setPixelSize(pixels);
        const CellMetrics m = CellMetrics::forList(font);
        QVERIFY(m.list);
        QCOMPARE(m.iconSize, 20);
        QCOMPARE(m.labelLines, 1);
        QCOMPARE(m.cellWidth, 0);
        QCOMPARE(m.cellHeight, std::max(QFontMetrics(font).height() + 8, 26));
    }
}

void TestDesktopSurface::rectsInsideACell()
{
    CellMetrics icon;
    icon.iconSize = 48;
    const QRect cell(10, 20, 100, 90);
    QCOMPARE(icon.iconRect(cell), QRect(36, 24, 48, 48));
    QCOMPARE(icon.labelRect(cell), QRect(QPoint(12, 76), QPoint(107, 108)));
    CellMetrics list;
    list.list = true;
    list.iconSize = 20;
    const QRect row(0, 0, 300, 26);
    QCOMPARE(list.iconRect(row), QRect(4, 3, 20, 20));
    QCOMPARE(list.labelRect(row), QRect(QPoint(30, 0), QPoint(295, 25)));
}

// Built for a screen that then goes away: the name stays, the fence
// widgets are left as they are.
void TestDesktopSurface::keepsItsScreenName()
{
    QScreen* named = qvtest::screenNamed(QStringLiteral("A"));
    QVERIFY(named);
    DesktopSurface onA(m_controller.get(), named);
    QCOMPARE(onA.screenName(), QStringLiteral("A"));
    DesktopSurface none(m_controller.get(), nullptr);
    QVERIFY(none.screenName().isEmpty());

    QScreen* added = qvtest::addScreen(QStringLiteral("HDMI-2"), QRect(1280, 0, 800, 600));
    DesktopSurface surface(m_controller.get(), added);
    QCOMPARE(surface.targetScreen(), added);
    qvtest::removeScreen(added);
    QVERIFY(!surface.targetScreen());
    QCOMPARE(surface.screenName(), QStringLiteral("HDMI-2"));
    surface.relayout();
    QVERIFY(surface.fenceWidgetTable().isEmpty());
}

int main(int argc, char* argv[])
{
    qvtest::TestHome home;
    if (!qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestDesktopSurface tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_desktopsurface.moc"
