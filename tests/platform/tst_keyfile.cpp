/*
 * Checks KeyFile's reading of grouped key=value text, its line and byte caps, and how it and
 * readRegularFile treat files that are not regular. Each values row feeds text through fromText
 * and checks both the string value() returns and whether it is null. Files live in a folder under
 * HOME made once in initTestCase and kept for every test. Each onlyRegularFilesAreRead row makes
 * its own entry file, FIFO and link, and removes them again at its end.
 */
#include "platform/keyfile.h"
#include "platform/regularfile.h"
#include "tests/common/fifoprobe.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QCoreApplication>

using namespace qv::platform;

class TestKeyFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void values_data();
    void values();
    void entriesAsWritten();
    void linesPastTheLimitAreNotRead();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void sizeLimit();

private:
    QString m_dir;
};

void TestKeyFile::initTestCase()
{
    // One folder serves all tests, so each test removes the files it makes; mkpath also succeeds
    // when the folder is left from an earlier run.
    m_dir = qEnvironmentVariable("HOME") + QStringLiteral("/keys");
    QVERIFY(QDir().mkpath(m_dir));
}

void TestKeyFile::values_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Whether value() returns a non-null string; QCOMPARE on QString treats null and empty as
    // equal, so this column alone tells a present empty value from a missing key.
    QTest::addColumn<bool>("found");
    const QString main = QStringLiteral("Desktop Entry");
    QTest::newRow("plain") << "[Desktop Entry]\nIcon=x\n" << main << "Icon" << "x" << true;
    // Header and key are matched after trimming, and the value loses only its outer blanks: " Icon
    // = x y \r" gives "x y", the carriage return included.
    QTest::newRow("blanks around = and lines") << "  [Desktop Entry]  \r\n Icon = x y \r\n" << main << "Icon" << "x y" << true;
    QTest::newRow("first of two wins") << "[Desktop Entry]\nExec=one\nExec=two\n" << main << "Exec" << "one" << true;
    // The first [Desktop Entry] has no Exec, so finding "b" shows a lookup goes on into a later
    // block with the same group name.
    QTest::newRow("group given twice") << "[Desktop Entry]\nName=n\n[A]\nExec=a\n[Desktop Entry]\nExec=b\n"
                                       << main << "Exec" << "b" << true;
    QTest::newRow("other group") << "[Desktop Action A]\nExec=a\n" << main << "Exec" << "" << false;
    // A line before any header belongs to no group, so it is not found under Desktop Entry.
    QTest::newRow("before any group") << "Exec=loose\n[Desktop Entry]\n" << main << "Exec" << "" << false;
    // Lines starting with # are comments even when they hold an =, so not even the key "#Exec" is
    // found.
    QTest::newRow("comment") << "[Desktop Entry]\n#Exec=c\n# Exec=d\n" << main << "#Exec" << "" << false;
    // A header without its closing bracket opens no group, so the Exec below it is not found under
    // Desktop Entry.
    QTest::newRow("header without bracket") << "[Desktop Entry\nExec=x\n" << main << "Exec" << "" << false;
    QTest::newRow("keys are case-sensitive") << "[Desktop Entry]\nexec=x\n" << main << "Exec" << "" << false;
    // Name[de] is matched as a whole key, never as Name, so the plain Name after it still gives
    // "n".
    QTest::newRow("localised key is another key") << "[Desktop Entry]\nName[de]=d\nName=n\n" << main << "Name" << "n" << true;
    // Only the first = splits key from value, so "a/b=x=y;" gives the value "x=y;".
    QTest::newRow("value with =") << "[MIME Cache]\na/b=x=y;\n" << "MIME Cache" << "a/b" << "x=y;" << true;
    QTest::newRow("empty value") << "[Desktop Entry]\nPath=\n" << main << "Path" << "" << true;
    QTest::newRow("no key") << "[Desktop Entry]\n=x\n" << main << "" << "" << false;
    // The group name runs from the first [ to the last ], so "[ActionPlugins][0]" is the group
    // "ActionPlugins][0".
    QTest::newRow("nested name") << "[ActionPlugins][0]\nk=v\n" << "ActionPlugins][0" << "k" << "v" << true;
}

void TestKeyFile::values()
{
    QFETCH(QString, text);
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, found);
    const QString got = KeyFile::fromText(text).value(group, key);
    QCOMPARE(got, value);
    // Ties the null check to found, since the compare above cannot tell null from empty.
    QCOMPARE(!got.isNull(), found);
}

void TestKeyFile::entriesAsWritten()
{
    // Callers that need the text as written get it: keys keep their blanks.
    const KeyFile file = KeyFile::fromText(QStringLiteral("[G]\nkey =value\n[H]\n"));
    QCOMPARE(file.groups().size(), 2);
    QCOMPARE(file.groups()[0].name, QStringLiteral("G"));
    QCOMPARE(file.groups()[0].entries.size(), 1);
    // The stored entry keeps the blank before =, unlike the trimmed key value() matches on.
    QCOMPARE(file.groups()[0].entries[0].key, QStringLiteral("key "));
    QCOMPARE(file.groups()[0].entries[0].value, QStringLiteral("value"));
    // A group with no entries is still listed, in file order.
    QVERIFY(file.groups()[1].entries.isEmpty());
}

void TestKeyFile::linesPastTheLimitAreNotRead()
{
    QString text = QStringLiteral("[G]\n");
    text += QStringLiteral("\n").repeated(KeyFile::kMaxLines - 2);
    const QString inside = text + QStringLiteral("last=1\n");
    QCOMPARE(KeyFile::fromText(inside).value(QStringLiteral("G"), QStringLiteral("last")), QStringLiteral("1"));
    const QString beyond = text + QStringLiteral("\nlast=1\n");
    QVERIFY(KeyFile::fromText(beyond).value(QStringLiteral("G"), QStringLiteral("last")).isNull());
}

void TestKeyFile::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::newRow("regular file") << "file" << true;
    QTest::newRow("link to a regular file") << "link" << true;
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("link to a FIFO") << "fifolink" << false;
    QTest::newRow("folder") << "dir" << false;
    QTest::newRow("device") << "device" << false;
    QTest::newRow("missing") << "missing" << false;
}

void TestKeyFile::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);
    qvtest::FifoProbe probe;
    const QString file = m_dir + QStringLiteral("/entry.desktop");
    const QString fifo = m_dir + QStringLiteral("/pipe.desktop");
    qvtest::writeFile(file, "[Desktop Entry]\nName=n\n");
    QVERIFY(probe.make(fifo));
    // This name is used as is for the link kinds, the folder and "missing", which is never made.
    QString path = m_dir + QStringLiteral("/") + kind;
    if (kind == QLatin1String("file"))
        path = file;
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(file, path));
    else if (kind == QLatin1String("fifo"))
        path = fifo;
    else if (kind == QLatin1String("fifolink"))
        QVERIFY(QFile::link(fifo, path));
    else if (kind == QLatin1String("dir"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");

    QString error;
    const std::optional<KeyFile> loaded = KeyFile::load(path, &error);
    QCOMPARE(loaded.has_value(), read);
    // An error text is set exactly when load gives nothing.
    QCOMPARE(error.isEmpty(), read);
    if (read)
        QCOMPARE(loaded->value(QStringLiteral("Desktop Entry"), QStringLiteral("Name")), QStringLiteral("n"));
    // isRegularFile follows a link and agrees with load on every row.
    QCOMPARE(isRegularFile(path), read);
    // Gives a reader that did open the FIFO time to show up in the probe before it is checked.
    QTest::qWait(qvtest::scaled(60));
    QCOMPARE(probe.opened(), QStringList());
    QFile::remove(fifo);
    QFile::remove(file);
    if (kind == QLatin1String("dir"))
        QDir(path).removeRecursively();
    else if (path.startsWith(m_dir))
        QFile::remove(path);
}

void TestKeyFile::sizeLimit()
{
    const QString path = m_dir + QStringLiteral("/big.list");
    qvtest::writeFile(path, QByteArray(100, 'x'));
    QString error;
    // The cap is inclusive: a 100-byte file reads with a cap of 100 and fails with 99, which also
    // sets an error text.
    QVERIFY(readRegularFile(path, 100, &error).has_value());
    QVERIFY(!readRegularFile(path, 99, &error).has_value());
    QVERIFY(!error.isEmpty());
    // A file that states no size, as /proc's do, is read on to its end, and
    // its real length meets the cap.
    const QString stated0 = QStringLiteral("/proc/self/cmdline");
    QFile proc(stated0);
    QVERIFY(proc.open(QIODevice::ReadOnly));
    const QByteArray whole = proc.readAll();
    // At least two bytes, so the cap of whole.size()-1 below is positive and still too small.
    QVERIFY(whole.size() > 1);
    QCOMPARE(readRegularFile(stated0, 1 << 20, &error), std::optional<QByteArray>(whole));
    // One byte short of what was actually read fails, so the cap is checked against the bytes read
    // and not against the size the file states.
    QVERIFY(!readRegularFile(stated0, whole.size() - 1, &error).has_value());
    // The header and one entry come first, yet the kMaxBytes of '#' after them put the file over
    // the byte cap, so load gives nothing at all.
    qvtest::writeFile(path, "[G]\nk=v\n" + QByteArray(KeyFile::kMaxBytes, '#'));
    QVERIFY(!KeyFile::load(path).has_value());
    QFile::remove(path);
}

QV_TEST_MAIN(TestKeyFile, QCoreApplication)
#include "tst_keyfile.moc"
