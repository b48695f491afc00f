// The types kept per name ending are the database's own answers: checked
// against QMimeDatabase on a database of the test's own, made by the
// system's tool from the system's package file and one of the test's with
// patterns that tell names of the same last extension apart.
#include "desktop/nametypes.h"

#include "tests/common/testmain.h"
#include "tests/common/timers.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace qv;

namespace {

const char kOwnPackage[] =
    "<?xml version='1.0' encoding='UTF-8'?>\n"
    "<mime-info xmlns='http://www.freedesktop.org/standards/shared-mime-info'>\n"
    "  <mime-type type='application/x-qvtest-one'>\n"
    "    <comment>one</comment>\n"
    "    <glob pattern='*1.txt' weight='60'/>\n"
    "  </mime-type>\n"
    "  <mime-type type='application/x-qvtest-upper'>\n"
    "    <comment>upper</comment>\n"
    "    <glob pattern='*.QVT' case-sensitive='true'/>\n"
    "  </mime-type>\n"
    "  <mime-type type='application/x-qvtest-lower'>\n"
    "    <comment>lower</comment>\n"
    "    <glob pattern='*.qvt'/>\n"
    "  </mime-type>\n"
    "  <mime-type type='application/x-qvtest-notes'>\n"
    "    <comment>notes</comment>\n"
    "    <glob pattern='notas-*.md'/>\n"
    "    <glob pattern='Agenda'/>\n"
    "  </mime-type>\n"
    "</mime-info>\n";

QStringList namesOf(const QList<QMimeType>& types)
{
    QStringList names;
    for (const QMimeType& t : types)
        names << t.name();
    return names;
}

}  // namespace

class TestNameTypes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sameAsDatabase_data();
    void sameAsDatabase();
    void folderMadeLaterIsRead();

private:
    QTemporaryDir m_data;
};

void TestNameTypes::initTestCase()
{
    const QString system = QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml");
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!QFile::exists(system) || tool.isEmpty())
        QSKIP("the shared MIME database is not installed (Debian: shared-mime-info)");
    const QString mime = m_data.filePath(QStringLiteral("mime"));
    QVERIFY(QDir().mkpath(mime + QStringLiteral("/packages")));
    QVERIFY(QFile::copy(system, mime + QStringLiteral("/packages/freedesktop.org.xml")));
    QFile own(mime + QStringLiteral("/packages/qvtest.xml"));
    QVERIFY(own.open(QIODevice::WriteOnly));
    QVERIFY(own.write(kOwnPackage) > 0);
    own.close();
    QProcess update;
    update.start(tool, {mime});
    QVERIFY(update.waitForFinished(qvtest::scaled(60000)));
    QCOMPARE(update.exitCode(), 0);
    QVERIFY(QFile::exists(mime + QStringLiteral("/mime.cache")));
    QVERIFY(QFile::exists(mime + QStringLiteral("/globs2")));
    // Before the database is first asked: it reads only these folders.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_data.path()));
    QVERIFY(QMimeDatabase().mimeTypeForName(QStringLiteral("application/x-qvtest-one")).isValid());
}

void TestNameTypes::sameAsDatabase_data()
{
    QTest::addColumn<QStringList>("names");
    // Asked in this order: the first of a row fills the table, the others
    // must not take its answer unless the database gives the same.
    QTest::newRow("plain ending") << QStringList{"a.txt", "nota 000-00.txt", "B.TXT", "x.Txt"};
    QTest::newRow("longer ending tells apart") << QStringList{"nota 2.txt", "nota 1.txt", "1.txt", "21.txt", "nota 3.txt"};
    QTest::newRow("two extensions") << QStringList{"a.gz", "copia.tar.gz", "b.tar.gz", "tar.gz", "x.TAR.GZ"};
    QTest::newRow("case-sensitive pattern") << QStringList{"a.qvt", "b.QVT", "c.Qvt", "d.qvt", "e.QVT"};
    QTest::newRow("whole-name pattern") << QStringList{"Makefile", "makefile", "Makefile.am", "Agenda", "agenda", "Agenda.txt"};
    QTest::newRow("wildcard inside") << QStringList{"x.md", "notas-lunes.md", "notas-.md", "otras.md", "README", "README.md",
                                                    "readme.txt", "callgrind.out.1234", "libx.so.1", "libx.so.1.2"};
    QTest::newRow("man pages and backups") << QStringList{"ls.1", "ls.9", "ls.10", "nota~", "nota.txt~", "file,v"};
    QTest::newRow("no pattern") << QStringList{"sin extension", "otro", "a.zzzq", "b.zzzq", ".txt", "txt"};
    QTest::newRow("not ASCII") << QStringList{"árbol.txt", "ÁRBOL.TXT", "ﬁle.txt", "nota.tx\u0307t"};
}

void TestNameTypes::sameAsDatabase()
{
    QFETCH(QStringList, names);
    const QMimeDatabase db;
    for (int round = 0; round < 2; ++round) {
        for (const QString& name : std::as_const(names))
            QCOMPARE(namesOf(mimeTypesForName(name)), namesOf(db.mimeTypesForFileName(name)));
    }
}

// The user's own folder of types, made while the program runs (the first
// time a program installs a type for the user): the answers follow the
// database's once it reads the folder too.
void TestNameTypes::folderMadeLaterIsRead()
{
    const QString name = QStringLiteral("b notas.txt");
    const QString own = QStringLiteral("application/x-qvtest-own");
    QCOMPARE(namesOf(mimeTypesForName(name)), QStringList{QStringLiteral("text/plain")});

    const QString mime = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/mime");
    QVERIFY(QDir().mkpath(mime + QStringLiteral("/packages")));
    QFile package(mime + QStringLiteral("/packages/own.xml"));
    QVERIFY(package.open(QIODevice::WriteOnly));
    QVERIFY(package.write("<?xml version='1.0' encoding='UTF-8'?>\n"
                          "<mime-info xmlns='http://www.freedesktop.org/standards/shared-mime-info'>\n"
                          "  <mime-type type='application/x-qvtest-own'>\n"
                          "    <comment>own</comment>\n"
                          "    <glob pattern='*notas.txt' weight='80'/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n") > 0);
    package.close();
    QProcess update;
    update.start(QStandardPaths::findExecutable(QStringLiteral("update-mime-database")), {mime});
    QVERIFY(update.waitForFinished(qvtest::scaled(60000)));
    QCOMPARE(update.exitCode(), 0);

    // Both look at their folders again every few seconds.
    const QMimeDatabase db;
    QTRY_VERIFY_WITH_TIMEOUT(namesOf(db.mimeTypesForFileName(name)).contains(own), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(namesOf(mimeTypesForName(name)), namesOf(db.mimeTypesForFileName(name)), 30000);
    QVERIFY(QDir(mime).removeRecursively());
}

QV_TEST_MAIN(TestNameTypes, QCoreApplication)
#include "tst_nametypes.moc"
