// A configuration that cannot be saved, where no notification area shows
// the tray's message (offscreen, no StatusNotifier watcher): the running
// controller tells it through the desktop's notification service, or in a
// box that waits for nobody when there is none, once per run of failures;
// a save that works again ends the run.
#include "app/controller.h"

#include "app/i18n.h"
#include "core/store.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QDBusConnection>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSystemTrayIcon>

using namespace qv;

namespace {

QList<QMessageBox*> shownBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

}  // namespace

class TestSaveNotice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void toldOncePerRun_data();
    void toldOncePerRun();
};

void TestSaveNotice::initTestCase()
{
    if (qgetenv("DBUS_SESSION_BUS_ADDRESS").isEmpty() || !QDBusConnection::sessionBus().isConnected())
        QSKIP("no private session bus (dbus-daemon) here");
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
}

void TestSaveNotice::toldOncePerRun_data()
{
    QTest::addColumn<bool>("service");  // a notification service on the bus
    QTest::newRow("notification service") << true;
    QTest::newRow("no notification service: a box") << false;
}

void TestSaveNotice::toldOncePerRun()
{
    QFETCH(bool, service);
    const qvtest::NotificationService notices(service);
    QCOMPARE(notices.registered(), service);
    const auto bodies = [&notices] { return notices.bodies(QStringLiteral("Brindlewick Quorvane")); };

    qvtest::clearDesktop();
    QDir().mkpath(qvtest::desktopDir());
    std::unique_ptr<Store> store = qvtest::freshStore();
    I18n i18n;
    i18n.apply(QStringLiteral("es"));
    auto journal = std::make_shared<QStringList>();
    auto c = std::make_unique<Controller>(store.get(), std::make_unique<qvtest::RecordingBackend>(journal),
                                          std::make_unique<qvtest::RecordingDesktop>(journal), &i18n);
    qvtest::startListed(*c);
    QVERIFY(store->saveNow(nullptr));

    // A folder holds the configuration's name: every save fails.
    const QString path = Store::defaultPath();
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    const auto unblocked = qScopeGuard([&] { QDir(path).removeRecursively(); });
    const QString told = QStringLiteral("No se pudo guardar la configuración: %1 no es un archivo normal").arg(path);
    QSignalSpy failed(store.get(), &Store::saveFailed);
    for (int i = 1; i <= 3; ++i) {
        c->changeSettings([i](Settings& s) { s.iconSize = 40 + i; });
        QTRY_COMPARE(failed.size(), i);
    }
    if (service) {
        QTRY_COMPARE(bodies(), QStringList{told});
        QVERIFY(shownBoxes().isEmpty());
    } else {
        QTRY_COMPARE(shownBoxes().size(), 1);
        QMessageBox* box = shownBoxes().constFirst();
        QCOMPARE(box->text(), told);
        QCOMPARE(box->windowTitle(), QStringLiteral("Brindlewick Quorvane"));
        // It waits for nobody: the desktop and the program go on.
        QCOMPARE(box->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
    }
    QTest::qWait(qvtest::scaled(100));  // a second notice or box would have come by now
    QCOMPARE(bodies().size(), service ? 1 : 0);
    QCOMPARE(shownBoxes().size(), service ? 0 : 1);

    // A save that works ends the run; the next failure is told again.
    QVERIFY(QDir(path).removeRecursively());
    QSignalSpy saved(store.get(), &Store::saved);
    c->changeSettings([](Settings& s) { s.iconSize = 48; });
    QTRY_COMPARE(saved.size(), 1);
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    if (!service)
        shownBoxes().constFirst()->close();
    c->changeSettings([](Settings& s) { s.iconSize = 64; });
    QTRY_COMPARE(failed.size(), 4);
    if (service) {
        QTRY_COMPARE(bodies(), (QStringList{told, told}));
    } else {
        QTRY_COMPARE(shownBoxes().size(), 1);
        QCOMPARE(shownBoxes().constFirst()->text(), told);
    }
    c.reset();
    // The controller's box goes with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(shownBoxes().isEmpty());
    store.reset();
    qvtest::clearDesktop();
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("DESKTOP_SESSION");
    QV_TEST_RUN_ON_PRIVATE_BUS(TestSaveNotice, QApplication);
}

#include "tst_savenotice.moc"
