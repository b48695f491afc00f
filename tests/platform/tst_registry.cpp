/*
 * Checks the state folder and the key store behind the registry calls on this platform. Values
 * written are read back, key paths and value names match whatever their case, writes from this
 * process and a child process at the same time all land, and two shell settings are read from
 * stored values. main runs either as that child writer, when given --child, or as the normal test
 * runner after making a TestHome.
 */
#include "platform/base/statedir.h"
#include "platform/desktopsettings.h"
#include "platform/registry.h"
#include "tests/common/testmain.h"

#include <QProcess>

using namespace qv::platform;

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void stateDirFollowsEnvironment();
    void valuesRoundTrip();
    void keysAndNamesIgnoreCase();
    void concurrentUpdatesAreNotLost();
    void shellSettings_data();
    void shellSettings();
};

void TestRegistry::stateDirFollowsEnvironment()
{
    // stateDir is expected to be exactly the value of this variable, and writeState and readState
    // work on files under it.
    QCOMPARE(QString::fromStdString(stateDir()), QString::fromLocal8Bit(qgetenv("QUORVANE_PLATFORM_DIR")));
    QVERIFY(writeState("x.txt", "uno"));
    std::string content;
    QVERIFY(readState("x.txt", &content));
    QCOMPARE(content, std::string("uno"));
    QVERIFY(!readState("missing.txt", &content));
}

void TestRegistry::valuesRoundTrip()
{
    const QString run = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    QVERIFY(!registryValue(run, QStringLiteral("App")));
    QVERIFY(setRegistryValue(run, QStringLiteral("App"), QStringLiteral("\"C:\\a b\\app.exe\"")));
    QCOMPARE(registryValue(run, QStringLiteral("App"))->toString(), QStringLiteral("\"C:\\a b\\app.exe\""));
    QVERIFY(setRegistryValue(run, QStringLiteral("Other"), 1));
    QCOMPARE(registryValue(run, QStringLiteral("Other"))->toInt(), 1);
    // Names come back as written, in this order.
    QCOMPARE(registryValueNames(run), QStringList({"App", "Other"}));
    QVERIFY(removeRegistryValue(run, QStringLiteral("App")));
    QVERIFY(!registryValue(run, QStringLiteral("App")));
    // Removing a name that was never set still counts as success.
    QVERIFY(removeRegistryValue(run, QStringLiteral("never")));
}

void TestRegistry::keysAndNamesIgnoreCase()
{
    QVERIFY(setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\X"), QStringLiteral("HideFileExt"), 1));
    // The all-lowercase key path and name find the value written in mixed case.
    QCOMPARE(registryValue(QStringLiteral("hkey_current_user\\software\\x"), QStringLiteral("hidefileext"))->toInt(), 1);
    QVERIFY(setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\X"), QStringLiteral("HIDEFILEEXT"), 0));
    // The write in other case replaced the same value rather than adding one, and the stored name
    // takes the case of the last write.
    QCOMPARE(registryValueNames(QStringLiteral("HKEY_CURRENT_USER\\Software\\X")), QStringList({"HIDEFILEEXT"}));
}

void TestRegistry::concurrentUpdatesAreNotLost()
{
    // Two writers in this process and one in a child: every value lands.
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Load");
    QProcess child;
    // Started before the loop, so the child's c0..c49 and this process's p0..p49 are written at
    // the same time; 100 names remain only if no write dropped another's.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
    for (int i = 0; i < 50; ++i)
        QVERIFY(setRegistryValue(key, QStringLiteral("p%1").arg(i), i));
    QVERIFY(child.waitForFinished(qvtest::scaled(30000)));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(registryValueNames(key).size(), 100);
}

void TestRegistry::shellSettings_data()
{
    QTest::addColumn<QVariant>("value");  // invalid: no value at all
    QTest::addColumn<bool>("hidesExtensions");
    QTest::addColumn<bool>("binHidden");
    // hidesKnownExtensions is true unless the value reads as a number other than 1, so a missing
    // value and "sí" both hide, while 0 and 2 do not.
    QTest::newRow("missing") << QVariant() << true << false;
    QTest::newRow("0") << QVariant(0) << false << false;
    // recycleBinIconHidden is true only for a number other than 0, so both 1 and 2 hide it.
    QTest::newRow("1") << QVariant(1) << true << true;
    QTest::newRow("2") << QVariant(2) << false << true;
    QTest::newRow("no number") << QVariant(QStringLiteral("sí")) << true << false;
    // Text that holds a number counts as that number, here the same as 0.
    QTest::newRow("number as text") << QVariant(QStringLiteral("0")) << false << false;
}

void TestRegistry::shellSettings()
{
    QFETCH(QVariant, value);
    QFETCH(bool, hidesExtensions);
    QFETCH(bool, binHidden);
    const QString advanced =
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced");
    const QString icons = QStringLiteral(
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\HideDesktopIcons\\NewStartPanel");
    const QString bin = QStringLiteral("{645FF040-5081-101B-9F08-00AA002F954E}");
    // The invalid row removes both values, so the results are those for a setting never made.
    if (value.isValid()) {
        QVERIFY(setRegistryValue(advanced, QStringLiteral("HideFileExt"), value));
        QVERIFY(setRegistryValue(icons, bin, value));
    } else {
        QVERIFY(removeRegistryValue(advanced, QStringLiteral("HideFileExt")));
        QVERIFY(removeRegistryValue(icons, bin));
    }
    QCOMPARE(hidesKnownExtensions(), hidesExtensions);
    QCOMPARE(recycleBinIconHidden(), binHidden);
}

int main(int argc, char* argv[])
{
    // The child writes its own 50 values and exits with 1 on the first failed write, which the
    // parent sees through exitCode.
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        for (int i = 0; i < 50; ++i) {
            if (!setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Load"), QStringLiteral("c%1").arg(i), i))
                return 1;
        }
        return 0;
    }
    // The home is made before QCoreApplication and before any registry call.
    qvtest::TestHome home;
    QCoreApplication app(argc, argv);
    TestRegistry tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_registry.moc"
