#include "platform/base/statedir.h"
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
};

void TestRegistry::stateDirFollowsEnvironment()
{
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
    QCOMPARE(registryValueNames(run), QStringList({"App", "Other"}));
    QVERIFY(removeRegistryValue(run, QStringLiteral("App")));
    QVERIFY(!registryValue(run, QStringLiteral("App")));
    QVERIFY(removeRegistryValue(run, QStringLiteral("never")));
}

void TestRegistry::keysAndNamesIgnoreCase()
{
    QVERIFY(setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\X"), QStringLiteral("HideFileExt"), 1));
    QCOMPARE(registryValue(QStringLiteral("hkey_current_user\\software\\x"), QStringLiteral("hidefileext"))->toInt(), 1);
    QVERIFY(setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\X"), QStringLiteral("HIDEFILEEXT"), 0));
    QCOMPARE(registryValueNames(QStringLiteral("HKEY_CURRENT_USER\\Software\\X")), QStringList({"HIDEFILEEXT"}));
}

void TestRegistry::concurrentUpdatesAreNotLost()
{
    // Two writers in this process and one in a child: every value lands.
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Load");
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
    for (int i = 0; i < 50; ++i)
        QVERIFY(setRegistryValue(key, QStringLiteral("p%1").arg(i), i));
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(registryValueNames(key).size(), 100);
}

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        for (int i = 0; i < 50; ++i) {
            if (!setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Load"), QStringLiteral("c%1").arg(i), i))
                return 1;
        }
        return 0;
    }
    qvtest::TestHome home;
    QCoreApplication app(argc, argv);
    TestRegistry tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_registry.moc"
