// The power state behind the wormhole schedule: read from a stand-in UPower
// (and power-profiles service) on a private session bus, else from a
// power_supply folder, else mains; and how it spaces the periodic scans.
#include "platform/power.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"
#include "wormhole/wormholeservice.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

using namespace qv;

using Props = QHash<QString, QVariant>;

namespace {

// Bus names the fake connection can own and the display-device path; a name registered with
// setUPower makes the lookups sent to it reach FakeProperties, and a name left out makes that
// service look absent.
const QString kUPower = QStringLiteral("org.freedesktop.UPower");
const QString kProfiles = QStringLiteral("org.freedesktop.UPower.PowerProfiles");
const QString kOldProfiles = QStringLiteral("net.hadess.PowerProfiles");
const QString kDisplay = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");

// Answers Properties.Get from a table "path|interface|name"; lives in a
// thread of its own, so that the blocking calls of the code under test
// are answered.
class FakeProperties : public QDBusVirtualObject {
public:
    // Replaces the whole table under the mutex, because handleMessage reads it on m_thread while
    // the test thread calls set.
    void set(const QHash<QString, QVariant>& values)
    {
        QMutexLocker lock(&m_mutex);
        m_values = values;
    }
    QString introspect(const QString&) const override { return QString(); }
    // Only Properties.Get with exactly two arguments (interface, property) is handled; anything
    // else returns false and is left unhandled.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1String("Get") || message.arguments().size() != 2)
            return false;
        // The key joins path, interface and property, e.g.
        // "/org/freedesktop/UPower|org.freedesktop.UPower|OnBattery", matching the keys built by
        // upower() and the test rows.
        const QString key = message.path() + QLatin1Char('|') + message.arguments().at(0).toString()
            + QLatin1Char('|') + message.arguments().at(1).toString();
        QMutexLocker lock(&m_mutex);
        // A property missing from the table gets an UnknownProperty error reply, so the caller
        // gets a failed call at once instead of waiting for a reply that never comes.
        if (!m_values.contains(key))
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"), key));
        else
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(m_values.value(key)))));
        return true;
    }

private:
    // Guards m_values between the test thread (set) and m_thread (handleMessage).
    QMutex m_mutex;
    QHash<QString, QVariant> m_values;
};

// IsPresent follows whether a level is given, and Percentage is only inserted when it is;
// upower(true, std::nullopt) is therefore a battery with no known level.
QHash<QString, QVariant> upower(bool onBattery, std::optional<double> percent)
{
    QHash<QString, QVariant> v;
    v.insert(QStringLiteral("/org/freedesktop/UPower|org.freedesktop.UPower|OnBattery"), onBattery);
    v.insert(kDisplay + QStringLiteral("|org.freedesktop.UPower.Device|IsPresent"), percent.has_value());
    if (percent)
        v.insert(kDisplay + QStringLiteral("|org.freedesktop.UPower.Device|Percentage"), *percent);
    return v;
}

}  // namespace

class TestWormholePower : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void powerFromItsParts_data();
    void powerFromItsParts();
    void fromUPower_data();
    void fromUPower();
    void fromPowerSupplyFolder_data();
    void fromPowerSupplyFolder();
    void powerStateSpacesThePeriodicScans_data();
    void powerStateSpacesThePeriodicScans();

private:
    void setUPower(const QHash<QString, QVariant>& values, const QStringList& names);
    qvtest::FakeSessionBus m_bus;
    // Stays false when the private bus cannot start; the bus tests then QSKIP, and init never
    // touches m_fake, which stays null.
    bool m_haveBus = false;
    FakeProperties* m_fake = nullptr;
    QThread m_thread;
    // Names currently owned by the fake connection, so the next setUPower can release them before
    // registering new ones.
    QStringList m_names;
    // Holds the per-row power_supply folders, the missing "/none" folder, and the home and cache
    // of the scan test.
    QTemporaryDir m_dir;
};

void TestWormholePower::initTestCase()
{
    // If the bus fails, return before anything is created, so cleanupTestCase must check m_haveBus
    // too.
    m_haveBus = m_bus.start();
    if (!m_haveBus)
        return;
    qputenv("QUORVANE_POWER_BUS", "session");
    m_fake = new FakeProperties;
    // A separate named connection to the same bus owns the service names, so the code under test
    // reaches the fake across the bus like a real service.
    QDBusConnection c = QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                                      QStringLiteral("fake-upower"));
    // SubPath lets the one object at "/" answer every path below it, e.g. kDisplay and the
    // PowerProfiles paths.
    QVERIFY(c.registerVirtualObject(QStringLiteral("/"), m_fake, QDBusConnection::SubPath));
    // The object is moved and the thread started only after registration; from then on the table
    // may only be touched through the locked set.
    m_fake->moveToThread(&m_thread);
    m_thread.start();
}

// Unregisters and disconnects first, then stops the thread and waits for it, so no message can
// reach m_fake after it is deleted.
void TestWormholePower::cleanupTestCase()
{
    if (!m_haveBus)
        return;
    QDBusConnection c(QStringLiteral("fake-upower"));
    c.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-upower"));
    m_thread.quit();
    m_thread.wait();
    delete m_fake;
}

void TestWormholePower::init()
{
    // Each test starts without a folder override and, when a bus exists, with an empty table and
    // no owned names, so nothing answers unless the test sets it up.
    qunsetenv("QUORVANE_POWER_SUPPLY_DIR");
    if (m_haveBus)
        setUPower({}, {});
}

void TestWormholePower::setUPower(const QHash<QString, QVariant>& values, const QStringList& names)
{
    // The table is filled before any name is registered, so a name never answers with the previous
    // row's values.
    m_fake->set(values);
    QDBusConnection c(QStringLiteral("fake-upower"));
    // Releasing the previous names first means a service left out of this row, e.g. kProfiles
    // after the "power-saver profile" row, really disappears.
    for (const QString& name : std::as_const(m_names))
        c.unregisterService(name);
    m_names = names;
    for (const QString& name : names)
        QVERIFY(c.registerService(name));
}

void TestWormholePower::powerFromItsParts_data()
{
    QTest::addColumn<bool>("onBattery");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("minutes");
    // On mains the level is ignored (5 % still gives AC and 10 minutes). On battery 20 % stays
    // Battery with 30 minutes, 19 % drops to PowerSaver with 0, and an unknown level (-1) stays
    // Battery. A power-saver profile overrides mains.
    QTest::newRow("mains") << false << 5.0 << "" << int(WormholeService::AC) << 10;
    QTest::newRow("battery 20 %") << true << 20.0 << "" << int(WormholeService::Battery) << 30;
    QTest::newRow("battery 19 %") << true << 19.0 << "" << int(WormholeService::PowerSaver) << 0;
    QTest::newRow("battery unknown") << true << -1.0 << "" << int(WormholeService::Battery) << 30;
    QTest::newRow("power saver on mains") << false << 90.0 << "power-saver" << int(WormholeService::PowerSaver) << 0;
}

void TestWormholePower::powerFromItsParts()
{
    QFETCH(bool, onBattery);
    QFETCH(double, percent);
    QFETCH(QString, profile);
    QFETCH(int, power);
    QFETCH(int, minutes);
    // Both functions are static and pure here: no bus or folder is involved.
    QCOMPARE(int(WormholeService::powerFrom(onBattery, percent, profile)), power);
    QCOMPARE(WormholeService::intervalMinutes(WormholeService::Power(power)), minutes);
}

void TestWormholePower::fromUPower_data()
{
    QTest::addColumn<Props>("values");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("power");
    QTest::newRow("mains") << upower(false, 40.0) << QStringList{kUPower} << int(WormholeService::AC);
    QTest::newRow("battery 55 %") << upower(true, 55.0) << QStringList{kUPower} << int(WormholeService::Battery);
    QTest::newRow("battery 19 %") << upower(true, 19.0) << QStringList{kUPower} << int(WormholeService::PowerSaver);
    QTest::newRow("battery, no level") << upower(true, std::nullopt) << QStringList{kUPower}
                                       << int(WormholeService::Battery);
    QHash<QString, QVariant> saver = upower(false, 80.0);
    saver.insert(QStringLiteral("/org/freedesktop/UPower/PowerProfiles|") + kProfiles + QStringLiteral("|ActiveProfile"),
                 QStringLiteral("power-saver"));
    QTest::newRow("power-saver profile") << saver << QStringList{kUPower, kProfiles} << int(WormholeService::PowerSaver);
    QHash<QString, QVariant> balanced = upower(false, 80.0);
    balanced.insert(QStringLiteral("/org/freedesktop/UPower/PowerProfiles|") + kProfiles + QStringLiteral("|ActiveProfile"),
                    QStringLiteral("balanced"));
    QTest::newRow("balanced profile") << balanced << QStringList{kUPower, kProfiles} << int(WormholeService::AC);
    QHash<QString, QVariant> old = upower(true, 70.0);
    old.insert(QStringLiteral("/net/hadess/PowerProfiles|") + kOldProfiles + QStringLiteral("|ActiveProfile"),
               QStringLiteral("power-saver"));
    QTest::newRow("older profile service") << old << QStringList{kUPower, kOldProfiles} << int(WormholeService::PowerSaver);
    // With no service owning a name, every lookup fails and the result falls back to AC.
    QTest::newRow("nothing answers") << QHash<QString, QVariant>() << QStringList() << int(WormholeService::AC);
}

void TestWormholePower::fromUPower()
{
    if (!m_haveBus)
        QSKIP("no dbus-daemon: no private session bus");
    QFETCH(Props, values);
    QFETCH(QStringList, names);
    QFETCH(int, power);
    // No power_supply folder either, whatever the machine has.
    qputenv("QUORVANE_POWER_SUPPLY_DIR", QFile::encodeName(m_dir.path() + QStringLiteral("/none")));
    setUPower(values, names);
    QCOMPARE(int(WormholeService::currentPower()), power);
}

void TestWormholePower::fromPowerSupplyFolder_data()
{
    QTest::addColumn<QStringList>("files");  // "supply/file=value"
    QTest::addColumn<int>("power");
    // A discharging battery at 15 % with mains offline gives PowerSaver; mains online wins even
    // over a charging battery at 10 %; an empty folder gives AC.
    QTest::newRow("battery 15 %, mains off")
        << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/capacity=15", "AC/type=Mains", "AC/online=0"}
        << int(WormholeService::PowerSaver);
    QTest::newRow("battery 60 %")
        << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/capacity=60"}
        << int(WormholeService::Battery);
    QTest::newRow("mains on, battery charging")
        << QStringList{"BAT0/type=Battery", "BAT0/status=Charging", "BAT0/capacity=10", "AC/type=Mains", "AC/online=1"}
        << int(WormholeService::AC);
    QTest::newRow("no supplies") << QStringList() << int(WormholeService::AC);
}

// Runs even without a bus; with one, init has left no names owned, so the bus lookups fail and the
// folder is what decides.
void TestWormholePower::fromPowerSupplyFolder()
{
    QFETCH(QStringList, files);
    QFETCH(int, power);
    // One folder per data tag, so files written for one row never show up in another.
    const QString dir = m_dir.path() + QStringLiteral("/supply-") + QString::fromLatin1(QTest::currentDataTag());
    QDir().mkpath(dir);
    for (const QString& f : files) {
        // Each entry is split at '=' into the path below the folder and the value, e.g.
        // "BAT0/capacity=15" writes "15\n" to BAT0/capacity.
        const QStringList parts = f.split(QLatin1Char('='));
        qvtest::writeFile(dir + QLatin1Char('/') + parts.at(0), parts.at(1).toUtf8() + '\n');
    }
    qputenv("QUORVANE_POWER_SUPPLY_DIR", QFile::encodeName(dir));
    QCOMPARE(int(WormholeService::currentPower()), power);
}

void TestWormholePower::powerStateSpacesThePeriodicScans_data()
{
    QTest::addColumn<Props>("values");
    QTest::addColumn<bool>("scans");
    // Only the 19 % battery row is expected to skip the scan, matching the PowerSaver rows above.
    QTest::newRow("mains") << upower(false, 50.0) << true;
    QTest::newRow("battery 50 %") << upower(true, 50.0) << true;
    QTest::newRow("battery 19 %") << upower(true, 19.0) << false;
}

void TestWormholePower::powerStateSpacesThePeriodicScans()
{
    if (!m_haveBus)
        QSKIP("no dbus-daemon: no private session bus");
    QFETCH(Props, values);
    QFETCH(bool, scans);
    setUPower(values, {kUPower});
    const QString home = m_dir.path() + QStringLiteral("/home");
    QDir().mkpath(home);
    // Home and index file both live in the temporary directory, so the scan only walks the empty
    // "home" folder.
    WormholeService service(home, m_dir.path() + QStringLiteral("/cache/wormhole.idx"));
    // The test expects one busyChanged emission when a scan begins and a second when it ends.
    QSignalSpy busy(&service, &WormholeService::busyChanged);
    WormholeSpec spec;
    spec.enabled = true;
    spec.categories = {QStringLiteral("document")};
    // One enabled spec for documents, so the tick has something to scan.
    service.setSpecs({{QStringLiteral("f"), spec}});
    // No scan has ended yet: the tick scans unless the power is saved.
    QVERIFY(QMetaObject::invokeMethod(&service, "tick"));
    QCOMPARE(busy.size(), scans ? 1 : 0);
    if (!scans)
        return;
    // The scan of the empty home runs asynchronously; wait up to 20 s for its end to be signalled.
    QTRY_COMPARE_WITH_TIMEOUT(busy.size(), 2, 20000);
    // One just ended: the next tick waits for its interval.
    QVERIFY(QMetaObject::invokeMethod(&service, "tick"));
    // A second tick right after the scan ended must not start another, so the count stays at 2.
    QCOMPARE(busy.size(), 2);
}

QV_TEST_MAIN(TestWormholePower, QCoreApplication)

#include "tst_wormholepower.moc"
