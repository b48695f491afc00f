// The small INI file of top-level values: what Qt's settings class wrote
// reads here and what is written here reads in it, a change leaves every
// other line as it was, and a path that is no regular file is neither
// opened nor replaced.
#include "platform/inifile.h"
#include "tests/common/nodefiles.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QSettings>
#include <QTemporaryDir>


using namespace qv::platform;

namespace {

const QString kStamp = QStringLiteral("2024-05-01T12:34:56");

}  // namespace

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void valuesReadBothWays_data();
    void valuesReadBothWays();
    void otherLinesStay();
    void nothingToRemoveWritesNothing();
    void specialFilesStay_data();
    void specialFilesStay();

private:
    QTemporaryDir* m_dir = nullptr;
    QString m_path;
};

void TestIniFile::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("state.ini"));
}

void TestIniFile::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
}

void TestIniFile::valuesReadBothWays_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("stamp") << kStamp;
    QTest::newRow("stamp with offset") << QStringLiteral("2024-05-01T12:34:56+02:00");
    QTest::newRow("separators") << QStringLiteral("a;b,c=d");
    QTest::newRow("quotes and backslashes") << QStringLiteral("dijo \"sí\" en C:\\x");
    QTest::newRow("blanks at the ends") << QStringLiteral(" dentro ");
    QTest::newRow("at sign") << QStringLiteral("@Invalid()");
    QTest::newRow("line break") << QStringLiteral("uno\ndos\ttres");
    QTest::newRow("not ASCII") << QStringLiteral("cañón 東京");
    QTest::newRow("empty") << QString(QLatin1String(""));
}

void TestIniFile::valuesReadBothWays()
{
    QFETCH(QString, value);
    {
        QSettings qt(m_path, QSettings::IniFormat);
        qt.setValue(QStringLiteral("peekPortalBound"), QStringLiteral("1"));
        qt.setValue(QStringLiteral("loadedStamp"), value);
    }
    QCOMPARE(iniValue(m_path, QStringLiteral("loadedStamp")), value);
    QCOMPARE(iniValue(m_path, QStringLiteral("peekPortalBound")), QStringLiteral("1"));
    QVERIFY(iniValue(m_path, QStringLiteral("otra")).isNull());

    QFile::remove(m_path);
    QString error;
    QVERIFY2(setIniValue(m_path, QStringLiteral("loadedStamp"), value, &error), qPrintable(error));
    QVERIFY2(setIniValue(m_path, QStringLiteral("peekPortalBound"), QStringLiteral("1"), &error),
             qPrintable(error));
    QCOMPARE(iniValue(m_path, QStringLiteral("loadedStamp")), value);
    QSettings qt(m_path, QSettings::IniFormat);
    QCOMPARE(qt.status(), QSettings::NoError);
    QCOMPARE(qt.value(QStringLiteral("loadedStamp")).toString(), value);
    QCOMPARE(qt.value(QStringLiteral("peekPortalBound")).toString(), QStringLiteral("1"));
    QCOMPARE(qt.allKeys().size(), 2);
}

void TestIniFile::otherLinesStay()
{
    const QByteArray before = "; de otro programa\n"
                              "[General]\n"
                              "peekPortalBound=1\n"
                              "loadedStamp=viejo\n"
                              "\n"
                              "[Otro]\n"
                              "loadedStamp=no es este\n";
    qvtest::writeFile(m_path, before);
    QString error;
    QVERIFY2(setIniValue(m_path, QStringLiteral("loadedStamp"), kStamp, &error), qPrintable(error));
    QCOMPARE(qvtest::readFile(m_path), QByteArray(before).replace("viejo", kStamp.toUtf8()));
    QVERIFY2(removeIniValue(m_path, QStringLiteral("peekPortalBound"), &error), qPrintable(error));
    QCOMPARE(qvtest::readFile(m_path), QByteArray("; de otro programa\n[General]\nloadedStamp=") + kStamp.toUtf8()
                                          + "\n\n[Otro]\nloadedStamp=no es este\n");
    QCOMPARE(QSettings(m_path, QSettings::IniFormat).value(QStringLiteral("Otro/loadedStamp")).toString(),
             QStringLiteral("no es este"));

    // A file without the top-level group gets it first, as Qt writes it.
    qvtest::writeFile(m_path, "[Otro]\nclave=valor\n");
    QVERIFY2(setIniValue(m_path, QStringLiteral("loadedStamp"), kStamp, &error), qPrintable(error));
    QCOMPARE(qvtest::readFile(m_path),
             QByteArray("[General]\nloadedStamp=") + kStamp.toUtf8() + "\n\n[Otro]\nclave=valor\n");
}

void TestIniFile::nothingToRemoveWritesNothing()
{
    QVERIFY(removeIniValue(m_path, QStringLiteral("peekPortalBound")));
    QVERIFY(!QFileInfo::exists(m_path));
    qvtest::writeFile(m_path, "[General]\nloadedStamp=x\n");
    const QDateTime before = QFileInfo(m_path).lastModified();
    const QStringList names = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(removeIniValue(m_path, QStringLiteral("peekPortalBound")));
    QCOMPARE(QFileInfo(m_path).lastModified(), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), names);
}

void TestIniFile::specialFilesStay_data()
{
    qvtest::addNodeRows();
}

void TestIniFile::specialFilesStay()
{
    // A FIFO is never opened (that would wait for a writer), a device node
    // never renamed over.
    QFETCH(QString, kind);
    QFETCH(bool, link);
    const QString node = link ? m_dir->filePath(QStringLiteral("node")) : m_path;
    qvtest::FifoProbe probe;
    if (!qvtest::makeNode(probe, kind, node))
        QSKIP("no right to make a device node here (needs root)");
    if (link)
        QVERIFY(QFile::link(node, m_path));
    QString error;
    QVERIFY(iniValue(m_path, QStringLiteral("loadedStamp"), &error).isNull());
    QCOMPARE(error, m_path + QStringLiteral(": no es un archivo normal"));
    error.clear();
    QVERIFY(!setIniValue(m_path, QStringLiteral("loadedStamp"), kStamp, &error));
    QCOMPARE(error, m_path + QStringLiteral(": no es un archivo normal"));
    QVERIFY(!removeIniValue(m_path, QStringLiteral("peekPortalBound")));

    QVERIFY(qvtest::isNode(m_path, kind));
    QCOMPARE(QFileInfo(m_path).isSymLink(), link);
    QCOMPARE(probe.opened(), QStringList());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                 .size(),
             link ? 2 : 1);
}

QV_TEST_MAIN(TestIniFile, QCoreApplication)
#include "tst_inifile.moc"
