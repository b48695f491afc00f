#include "platform/runatlogin.h"
#include "platform/testing/statefiles.h"
#include "shell/autostart.h"
#include "tests/common/testmain.h"

#include <QDir>

namespace {

const QString kName = QStringLiteral("Brindlewick Quorvane");

QString quotedProgram()
{
    return QLatin1Char('"') + QDir::toNativeSeparators(QCoreApplication::applicationFilePath())
           + QLatin1Char('"');
}

}  // namespace

class TestAutostart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void enableAndDisable();
    void staleValuesAreNotUpToDate_data();
    void staleValuesAreNotUpToDate();
    void otherValuesAreLeftAlone();
    void failedWriteIsReported();
};

void TestAutostart::init()
{
    qv::platform::clearRunAtLogin(kName);
}

void TestAutostart::enableAndDisable()
{
    QCOMPARE(qv::autostart::filePath(), qv::platform::runAtLoginLocation(QStringLiteral("Brindlewick Quorvane")));
    QVERIFY(qv::autostart::upToDate(false));
    QVERIFY(qv::autostart::setEnabled(false));  // nothing to remove

    QVERIFY(qv::autostart::setEnabled(true));
    QCOMPARE(qv::platform::runAtLoginEntry(kName)->toString(), quotedProgram());
    QVERIFY(qv::autostart::isEnabled());
    QVERIFY(qv::autostart::upToDate(true));
    QVERIFY(!qv::autostart::upToDate(false));

    QVERIFY(qv::autostart::setEnabled(false));
    QVERIFY(!qv::platform::runAtLoginEntry(kName));
    QVERIFY(!qv::autostart::isEnabled());
    QVERIFY(!qv::autostart::upToDate(true));
    QVERIFY(qv::autostart::upToDate(false));
}

void TestAutostart::staleValuesAreNotUpToDate_data()
{
    QTest::addColumn<QVariant>("value");
    const QString program = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    QTest::newRow("no quotes") << QVariant(program);
    QTest::newRow("moved") << QVariant(QStringLiteral("\"/otra/carpeta/brindlewick-qvx\""));
    QTest::newRow("letter case") << QVariant(quotedProgram().toUpper());
    QTest::newRow("with argument") << QVariant(quotedProgram() + QStringLiteral(" --settings"));
    QTest::newRow("number") << QVariant(1);
}

void TestAutostart::staleValuesAreNotUpToDate()
{
    QFETCH(QVariant, value);
    QVERIFY(qv::platform::testing::setRunAtLoginEntry(kName, value));
    QVERIFY(qv::autostart::isEnabled());
    QVERIFY(!qv::autostart::upToDate(true));
    QVERIFY(!qv::autostart::upToDate(false));
    QVERIFY(qv::autostart::setEnabled(true));
    QVERIFY(qv::autostart::upToDate(true));
}

void TestAutostart::otherValuesAreLeftAlone()
{
    QVERIFY(qv::platform::setRunAtLogin(QStringLiteral("Otro"), QStringLiteral("\"otro.exe\"")));
    QVERIFY(qv::autostart::setEnabled(true));
    QVERIFY(qv::autostart::setEnabled(false));
    QCOMPARE(qv::platform::testing::runAtLoginNames(), QStringList{QStringLiteral("Otro")});
}

void TestAutostart::failedWriteIsReported()
{
    // A state folder that cannot be made: below a plain file.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("archivo")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray saved = qgetenv("QUORVANE_PLATFORM_DIR");
    qputenv("QUORVANE_PLATFORM_DIR", QFile::encodeName(file.fileName() + QStringLiteral("/platform")));
    QString error;
    const bool ok = qv::autostart::setEnabled(true, &error);
    qputenv("QUORVANE_PLATFORM_DIR", saved);
    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("No se pudo escribir en el registro de Windows."));
    QVERIFY(!qv::autostart::isEnabled());
}

QV_TEST_MAIN(TestAutostart, QCoreApplication)
#include "tst_autostart.moc"
