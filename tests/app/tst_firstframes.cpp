// When the windows shown at start-up have put their first frame on the
// screen: after the paint pass of the last of them, never before; and
// for windows that never paint, at once or after the time limit.
#include "app/firstframes.h"

#include "tests/common/testmain.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QWidget>

#include <memory>

using namespace qv;

namespace {

// A window that notes in a shared list when it paints.
class Noting : public QWidget {
public:
    Noting(QStringList* notes, const QString& name) : m_notes(notes), m_name(name) { resize(100, 80); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::darkGray);
        *m_notes << m_name;
    }

private:
    QStringList* m_notes;
    QString m_name;
};

}  // namespace

class TestFirstFrames : public QObject {
    Q_OBJECT
private slots:
    void afterTheLastFirstPaint();
    void withoutWindows_data();
    void withoutWindows();
};

void TestFirstFrames::afterTheLastFirstPaint()
{
    QStringList notes;
    Noting a(&notes, QStringLiteral("a"));
    Noting b(&notes, QStringLiteral("b"));
    a.show();
    b.show();
    FirstFrames frames({&a, &b}, nullptr);
    connect(&frames, &FirstFrames::done, this, [&notes] { notes << QStringLiteral("done"); });
    QSignalSpy done(&frames, &FirstFrames::done);
    QVERIFY(done.isEmpty());  // not in the constructor
    QVERIFY(done.wait());
    QCOMPARE(notes.size(), 3);
    QCOMPARE(notes.last(), QStringLiteral("done"));
    // A later paint changes nothing.
    a.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(done.size(), 1);
}

void TestFirstFrames::withoutWindows_data()
{
    QTest::addColumn<int>("windows");  // 0: none given; 1: one never shown; 2: one deleted unpainted
    QTest::addColumn<int>("limitMs");
    QTest::newRow("none given: on the next pass") << 0 << 60000;
    QTest::newRow("never shown: after the limit") << 1 << 50;
    QTest::newRow("deleted before it painted") << 2 << 60000;
}

void TestFirstFrames::withoutWindows()
{
    QFETCH(int, windows);
    QFETCH(int, limitMs);
    auto hidden = std::make_unique<QWidget>();
    QList<QWidget*> given;
    if (windows != 0)
        given << hidden.get();
    FirstFrames frames(given, nullptr, limitMs);
    QSignalSpy done(&frames, &FirstFrames::done);
    if (windows == 2)
        hidden.reset();
    QVERIFY(done.isEmpty());
    QVERIFY(done.wait(10000));
    QCoreApplication::processEvents();
    QCOMPARE(done.size(), 1);
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qvtest::TestHome home;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestFirstFrames tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_firstframes.moc"
