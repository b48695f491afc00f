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
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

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

// Makes a database in `mime` from the system's package file and `own`
// packages by the system's tool; an empty text, or what went wrong.
QString makeDatabase(const QString& mime, const QList<QByteArray>& own)
{
    if (!QDir().mkpath(mime + QStringLiteral("/packages")))
        return QStringLiteral("cannot make ") + mime;
    if (!QFile::copy(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"),
                     mime + QStringLiteral("/packages/freedesktop.org.xml")))
        return QStringLiteral("cannot copy the system's package");
    for (int i = 0; i < own.size(); ++i) {
        QFile file(mime + QStringLiteral("/packages/qvtest%1.xml").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(own.at(i)) != own.at(i).size())
            return QStringLiteral("cannot write ") + file.fileName();
    }
    QProcess update;
    update.start(QStandardPaths::findExecutable(QStringLiteral("update-mime-database")), {mime});
    if (!update.waitForFinished(qvtest::scaled(60000)) || update.exitCode() != 0)
        return QStringLiteral("update-mime-database failed");
    if (!QFile::exists(mime + QStringLiteral("/mime.cache")) || !QFile::exists(mime + QStringLiteral("/globs2")))
        return QStringLiteral("no mime.cache or globs2 in ") + mime;
    return QString();
}

// A name the glob matches, or nearly: the star stands for nothing or for a
// few characters, "?" and sets for one, the letters' case changed here and
// there; now and then a character more at the end, a folder before it.
QString nameFromGlob(const QString& glob, QRandomGenerator& random)
{
    static const QString pool = QStringLiteral("aZq9._-~%, #v");
    const auto any = [&random] { return pool.at(int(random.bounded(pool.size()))); };
    QString name;
    for (qsizetype i = 0; i < glob.size(); ++i) {
        const QChar c = glob.at(i);
        if (c == QLatin1Char('*')) {
            const int length = int(random.bounded(4));
            for (int k = 0; k < length; ++k)
                name += any();
        } else if (c == QLatin1Char('?')) {
            name += any();
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = glob.indexOf(QLatin1Char(']'), i + 2);
            if (close < 0) {
                name += c;
                continue;
            }
            const QString set = glob.mid(i + 1, close - i - 1);
            const bool range = set.size() == 3 && set.at(1) == QLatin1Char('-');
            name += range ? QChar(set.at(0).unicode() + random.bounded(set.at(2).unicode() - set.at(0).unicode() + 1))
                          : set.at(int(random.bounded(set.size())));
            i = close;
        } else {
            name += random.bounded(4) == 0 ? (c.isUpper() ? c.toLower() : c.toUpper()) : c;
        }
    }
    switch (random.bounded(12)) {
    case 0: name += any(); break;
    case 1: name.prepend(QStringLiteral("carpeta.txt/")); break;
    default: break;
    }
    return name;
}

}  // namespace

class TestNameTypes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void namesWithoutEndingAfterBackups();
    void sameAsDatabase_data();
    void sameAsDatabase();
    void namesFromThePatterns();
    void folderMadeLaterIsRead();
    void answerKeptOnlyOnceTheDatabaseLooked();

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
    const QString made = makeDatabase(mime, {QByteArray(kOwnPackage)});
    QVERIFY2(made.isEmpty(), qPrintable(made));
    // Made an hour ago, as a database usually is: the table keeps answers
    // from the start (it waits for the database to see files made just now).
    const QDateTime before = QDateTime::currentDateTime().addSecs(-3600);
    for (const char* name : {"/mime.cache", "/globs2"}) {
        QFile file(mime + QLatin1String(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
    }
    // Before the database is first asked: it reads only these folders.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_data.path()));
    QVERIFY(QMimeDatabase().mimeTypeForName(QStringLiteral("application/x-qvtest-one")).isValid());
}

// The first names asked in the run: a name that is a pattern's ending by
// itself ("~" is a backup file) tells nothing of names that end like no
// pattern at all.
void TestNameTypes::namesWithoutEndingAfterBackups()
{
    const QMimeDatabase db;
    const QStringList names{"~", "LICENSE", "%", "notas", ",v", "datos_2024", ".txt", "copia", "a~", "Léame",
                            "otra copia~", "sin_nombre"};
    for (int round = 0; round < 2; ++round) {
        for (const QString& name : names)
            QCOMPARE(namesOf(mimeTypesForName(name)), namesOf(db.mimeTypesForFileName(name)));
    }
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

// Many names made from every pattern of the machine's database (and the
// test's own), asked in a random order and then again in another, each
// beside the database's own answer.
void TestNameTypes::namesFromThePatterns()
{
    QString globs = QStringLiteral("/usr/share/mime/globs2");
    if (!QFile::exists(globs))
        globs = m_data.filePath(QStringLiteral("mime/globs2"));
    QFile file(globs);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList patterns;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(':');
        if (!line.startsWith('#') && fields.size() >= 3)
            patterns << QString::fromUtf8(fields.at(2));
    }
    patterns << QStringLiteral("*1.txt") << QStringLiteral("*.QVT") << QStringLiteral("*.qvt")
             << QStringLiteral("notas-*.md") << QStringLiteral("Agenda");
    QVERIFY(patterns.size() > 500);

    const quint32 seed = 59;
    QRandomGenerator random(seed);
    QStringList names;
    for (int round = 0; round < 3; ++round) {
        for (const QString& glob : std::as_const(patterns))
            names << nameFromGlob(glob, random);
    }
    // Short names of signs and letters alone.
    static const QString signs = QStringLiteral("~%,v.aZ1#-_");
    for (int i = 0; i < 800; ++i) {
        QString name;
        for (int k = 1 + int(random.bounded(3)); k > 0; --k)
            name += signs.at(int(random.bounded(signs.size())));
        names << name;
    }
    const QMimeDatabase db;
    for (int round = 0; round < 2; ++round) {
        std::shuffle(names.begin(), names.end(), random);
        for (const QString& name : std::as_const(names)) {
            const QStringList ours = namesOf(mimeTypesForName(name));
            const QStringList theirs = namesOf(db.mimeTypesForFileName(name));
            if (ours != theirs) {
                QFAIL(qPrintable(QStringLiteral("seed %1, round %2, «%3»: %4 where the database says %5")
                                     .arg(seed).arg(round).arg(name, ours.join(QLatin1Char(',')),
                                                               theirs.join(QLatin1Char(',')))));
            }
        }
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

// The table sees a change of the database's files before the database
// does (each looks every few seconds, each on its own clock): what the
// database still answers from before is passed on, never kept. The test
// lines the two clocks up so: the table last looked over five seconds ago,
// the database looks now; then the files change, and the table is asked
// first.
void TestNameTypes::answerKeptOnlyOnceTheDatabaseLooked()
{
    const QString name = QStringLiteral("caso.qvnuevo");
    const QString own = QStringLiteral("application/x-qvtest-nuevo");
    const QString live = m_data.filePath(QStringLiteral("mime"));
    const QString next = m_data.filePath(QStringLiteral("next/mime"));
    const QString made = makeDatabase(next, {QByteArray(kOwnPackage),
                                             "<?xml version='1.0' encoding='UTF-8'?>\n"
                                             "<mime-info xmlns='http://www.freedesktop.org/standards/shared-mime-info'>\n"
                                             "  <mime-type type='application/x-qvtest-nuevo'>\n"
                                             "    <comment>nuevo</comment>\n"
                                             "    <glob pattern='*.qvnuevo'/>\n"
                                             "  </mime-type>\n"
                                             "</mime-info>\n"});
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QMimeDatabase db;
    QCOMPARE(namesOf(mimeTypesForName(QStringLiteral("otro.txt"))), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(namesOf(mimeTypesForName(name)), QStringList());

    // Nobody asks for over five seconds: the next question makes either look.
    QTest::qWait(5500);
    QCOMPARE(namesOf(db.mimeTypesForFileName(name)), QStringList());
    // The database's own files, its cache (which it looks at) last.
    for (const char* file : {"/application/x-qvtest-nuevo.xml", "/types", "/globs2", "/mime.cache"}) {
        QFile::remove(live + QLatin1String(file));
        QVERIFY(QFile::rename(next + QLatin1String(file), live + QLatin1String(file)));
    }
    // The table first: it looks, and asks the database, which does not yet.
    mimeTypesForName(name);
    if (namesOf(db.mimeTypesForFileName(name)).contains(own))
        qWarning("the database looked at its files before the table: nothing was caught between the two");
    QTRY_VERIFY_WITH_TIMEOUT(namesOf(db.mimeTypesForFileName(name)).contains(own), 30000);
    QCOMPARE(namesOf(mimeTypesForName(name)), QStringList{own});
}

QV_TEST_MAIN(TestNameTypes, QCoreApplication)
#include "tst_nametypes.moc"
