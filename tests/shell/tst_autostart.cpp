/*
 * Checks that the session autostart entry is written, read back, judged current and removed as
 * asked, and that the platform layer's Exec line survives any program path. Two local helpers read
 * the entry the way a session would: entryText loads the file and execArguments turns an Exec
 * value back into arguments. init deletes the entry before each test, so every test starts with no
 * file, and the tests that plant odd entries rely on that. The last two tests make the write fail:
 * once with a plain file where the folder should be, and once with a device node, or a link to
 * one, as the entry.
 */
#include "platform/runatlogin.h"
#include "shell/autostart.h"
#include "tests/common/nodefiles.h"
#include "tests/common/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>


namespace {

// The Exec value read back the way a session starts it: the string escapes
// of the entry file first, then the quoting of one argument.
QStringList execArguments(const QString& written)
{
    // First pass undoes the entry file's escapes. A backslash followed by n or t gives a line
    // break or a tab, and followed by any other character gives that character. A lone trailing
    // backslash stays as it is.
    QString value;
    for (int i = 0; i < written.size(); ++i) {
        if (written[i] == QLatin1Char('\\') && i + 1 < written.size()) {
            const QChar n = written[++i];
            value += n == QLatin1Char('n') ? QChar(u'\n') : n == QLatin1Char('t') ? QChar(u'\t') : n;
        } else {
            value += written[i];
        }
    }
    // Second pass splits on spaces outside double quotes. Inside quotes a backslash takes the next
    // character literally, and in either place a doubled percent sign gives one. For example the
    // value "/a b/100%%" -x, quotes included, yields /a b/100% and -x.
    QStringList args;
    QString arg;
    bool quoted = false;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (quoted && c == QLatin1Char('\\') && i + 1 < value.size())
            arg += value[++i];
        else if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char(' '))
            args << std::exchange(arg, QString());
        else if (c == QLatin1Char('%') && i + 1 < value.size() && value[i + 1] == QLatin1Char('%'))
            arg += value[++i];
        else
            arg += c;
    }
    // The last argument is always appended, so an empty value gives one empty argument rather than
    // none.
    return args << arg;
}

// Returns the whole entry as UTF-8, or an empty string when it cannot be opened, so a missing file
// and an empty one read the same.
QString entryText()
{
    QFile file(qv::autostart::filePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Makes the autostart folder first so an entry can be planted in a fresh config location, and
// succeeds only when every byte was written.
bool writeEntry(const QByteArray& text)
{
    QDir().mkpath(QFileInfo(qv::autostart::filePath()).path());
    QFile file(qv::autostart::filePath());
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

}  // namespace

class TestAutostart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void enableAndDisable();
    void execQuotesThePath_data();
    void execQuotesThePath();
    void staleEntriesAreNotUpToDate_data();
    void staleEntriesAreNotUpToDate();
    void failedWriteIsReported();
    void entryThatIsNoFile_data();
    void entryThatIsNoFile();
};

void TestAutostart::init()
{
    // Runs before each test, so no entry from an earlier test or data row can change what
    // isEnabled and upToDate report.
    QFile::remove(qv::autostart::filePath());
}

void TestAutostart::enableAndDisable()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QCOMPARE(qv::autostart::filePath(), config + QStringLiteral("/autostart/brindlewick-qvx.desktop"));
    // With no entry the wanted state off already holds, so upToDate(false) is true.
    QVERIFY(qv::autostart::upToDate(false));
    QVERIFY(qv::autostart::setEnabled(false));  // nothing to remove

    QVERIFY(qv::autostart::setEnabled(true));
    const QString text = entryText();
    QVERIFY(text.startsWith(QLatin1String("[Desktop Entry]\n")));
    QVERIFY(text.contains(QLatin1String("\nType=Application\n")));
    QVERIFY(text.contains(QLatin1String("\nName=Brindlewick Quorvane\n")));
    QVERIFY(qv::autostart::isEnabled());
    QVERIFY(qv::autostart::upToDate(true));
    QVERIFY(!qv::autostart::upToDate(false));
    // The Exec line, split as a session would split it, must give exactly one argument: the path
    // of the running test binary.
    QCOMPARE(execArguments(*qv::platform::runAtLoginEntry(QStringLiteral("brindlewick-qvx"))),
             QStringList{QCoreApplication::applicationFilePath()});

    // Disabling deletes the file itself, after which both readings flip back.
    QVERIFY(qv::autostart::setEnabled(false));
    QVERIFY(!QFileInfo::exists(qv::autostart::filePath()));
    QVERIFY(!qv::autostart::isEnabled());
    QVERIFY(!qv::autostart::upToDate(true));
    QVERIFY(qv::autostart::upToDate(false));
}

void TestAutostart::execQuotesThePath_data()
{
    QTest::addColumn<QString>("program");
    // Each row is a path that a naive Exec line would split or mangle: blanks, double and single
    // quotes, shell characters with a backslash and a percent sign, and a line break with a tab.
    QTest::newRow("plain") << "/opt/qvx/brindlewick-qvx";
    QTest::newRow("blanks") << "/home/ana/Mis programas/brindlewick qvx";
    QTest::newRow("quotes") << "/home/ana/\"citas\" y 'otras'/qvx";
    QTest::newRow("reserved") << "/tmp/a$HOME`ls`\\b/100%/qvx";
    QTest::newRow("line break") << "/tmp/dos\nlíneas\t/qvx";
}

void TestAutostart::execQuotesThePath()
{
    QFETCH(QString, program);
    // The display name carries a line break too, so the name line must also be escaped for the
    // entry to stay well formed.
    QVERIFY(qv::platform::setRunAtLogin(QStringLiteral("prueba"), QStringLiteral("Prueba\nde nombre"), program));
    const std::optional<QString> exec = qv::platform::runAtLoginEntry(QStringLiteral("prueba"));
    QVERIFY(exec);
    // A raw line break in Exec would end the key early, so the written value must hold it escaped.
    QVERIFY(!exec->contains(QLatin1Char('\n')));
    // The stored value must be exactly what runAtLoginCommand builds for the same program.
    QCOMPARE(*exec, qv::platform::runAtLoginCommand(program));
    QCOMPARE(execArguments(*exec), QStringList{program});
    QVERIFY(qv::platform::clearRunAtLogin(QStringLiteral("prueba")));
    QVERIFY(!qv::platform::runAtLoginEntry(QStringLiteral("prueba")));
}

void TestAutostart::staleEntriesAreNotUpToDate_data()
{
    // Each row plants an entry whose Exec differs from the current command, together with whether
    // it should still count as enabled.
    QTest::addColumn<QByteArray>("exec");
    QTest::addColumn<bool>("enabled");
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray quoted = qv::platform::runAtLoginCommand(QCoreApplication::applicationFilePath()).toUtf8();
    QTest::newRow("no quotes") << program << true;
    QTest::newRow("moved") << QByteArray("\"/otra/carpeta/brindlewick-qvx\"") << true;
    // Upper-casing the quoted command must make it stale, so the comparison is case-sensitive.
    QTest::newRow("letter case") << quoted.toUpper() << true;
    QTest::newRow("with argument") << quoted + " --settings" << true;
    // Appends a Hidden=true line after Exec; the row expects such an entry to count as disabled.
    QTest::newRow("hidden") << quoted + "\nHidden=true" << false;
}

void TestAutostart::staleEntriesAreNotUpToDate()
{
    QFETCH(QByteArray, exec);
    QFETCH(bool, enabled);
    QVERIFY(writeEntry("[Desktop Entry]\nType=Application\nExec=" + exec + "\n"));
    QCOMPARE(qv::autostart::isEnabled(), enabled);
    // No row matches the current command, so upToDate(true) is false in every row, and
    // upToDate(false) holds only where the entry counts as disabled.
    QVERIFY(!qv::autostart::upToDate(true));
    QCOMPARE(qv::autostart::upToDate(false), !enabled);
    // Enabling rewrites the stale entry, after which it matches.
    QVERIFY(qv::autostart::setEnabled(true));
    QVERIFY(qv::autostart::upToDate(true));
}

void TestAutostart::failedWriteIsReported()
{
    // The autostart folder cannot be made: a plain file holds its name.
    QVERIFY(QDir().mkpath(QFileInfo(QFileInfo(qv::autostart::filePath()).path()).path()));
    // Empties and removes the autostart folder so that a plain file can take its name.
    QDir(QFileInfo(qv::autostart::filePath()).path()).removeRecursively();
    QFile blocker(QFileInfo(qv::autostart::filePath()).path());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    const bool ok = qv::autostart::setEnabled(true, &error);
    // The blocker is removed before the checks, since a failing check returns at once and would
    // leave the folder name blocked for later tests.
    QVERIFY(blocker.remove());
    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("No se pudo escribir la entrada de inicio con la sesión."));
    QVERIFY(!qv::autostart::isEnabled());
}

void TestAutostart::entryThatIsNoFile_data()
{
    qvtest::addNodeRows();
}

void TestAutostart::entryThatIsNoFile()
{
    // An entry linked to a null device is a way to switch it off: the
    // program neither opens it nor writes its launcher over the node.
    QFETCH(QString, kind);
    QFETCH(bool, link);
    const QString entry = qv::autostart::filePath();
    QVERIFY(QDir().mkpath(QFileInfo(entry).path()));
    QTemporaryDir nodes;
    // With link set, the node is made in a temporary folder and the entry becomes a symbolic link
    // to it; otherwise the node sits at the entry path itself.
    const QString node = link ? nodes.filePath(QStringLiteral("node")) : entry;
    qvtest::FifoProbe probe;
    // Making device nodes needs privileges, so the row is skipped rather than failed.
    if (!qvtest::makeNode(probe, kind, node))
        QSKIP("no right to make a device node here (needs root)");
    if (link)
        QVERIFY(QFile::link(node, entry));

    QVERIFY(!qv::autostart::isEnabled());
    QVERIFY(!qv::autostart::upToDate(true));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^autostart: .*brindlewick-qvx.desktop: no es un archivo normal$")));
    QString error;
    QVERIFY(!qv::autostart::setEnabled(true, &error));
    QCOMPARE(error, QStringLiteral("No se pudo escribir la entrada de inicio con la sesión."));

    // Afterwards the node is still a node of the same kind and a link is still a link. The probe
    // saw no open, and the folder holds nothing but the entry, so no temporary or backup file was
    // left beside it.
    QVERIFY(qvtest::isNode(entry, kind));
    QCOMPARE(QFileInfo(entry).isSymLink(), link);
    QCOMPARE(probe.opened(), QStringList());
    QCOMPARE(QDir(QFileInfo(entry).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                     | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(entry).fileName()});
}

QV_TEST_MAIN(TestAutostart, QCoreApplication)
#include "tst_autostart.moc"
