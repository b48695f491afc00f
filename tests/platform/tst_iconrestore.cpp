// The watchdog's restore commands: only the desktops' own settings tools on
// their icon keys are written, read back or run, whatever the file holds.
#include "platform/base/iconrestore.h"
#include "platform/base/statedir.h"

#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QCoreApplication>

using namespace qv::platform;

namespace {

RestoreCommand words(const QStringList& list)
{
    RestoreCommand c;
    for (const QString& w : list)
        c.push_back(w.toStdString());
    return c;
}

}  // namespace

class TestIconRestore : public QObject {
    Q_OBJECT

private slots:
    void allowed_data();
    void allowed();
    void fileRoundTrip();
    void damagedFileRunsNothing_data();
    void damagedFileRunsNothing();
};

void TestIconRestore::allowed_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<bool>("allowed");
    const QStringList style{"xfconf-query", "-c", "xfce4-desktop", "-p", "/desktop-icons/style"};
    QTest::newRow("xfconf set style") << style + QStringList{"-n", "-t", "int", "-s", "2"} << true;
    QTest::newRow("xfconf reset style") << style + QStringList{"-r"} << true;
    QTest::newRow("xfconf style not a number") << style + QStringList{"-n", "-t", "int", "-s", "2;rm"} << false;
    QTest::newRow("xfconf other property")
        << QStringList{"xfconf-query", "-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitor0/last-image", "-r"}
        << false;
    QTest::newRow("xfconf other channel")
        << QStringList{"xfconf-query", "-c", "xfce4-session", "-p", "/desktop-icons/style", "-r"} << false;
    QTest::newRow("gsettings extensions")
        << QStringList{"gsettings", "set", "org.gnome.shell", "disabled-extensions", "['a@b.org']"} << true;
    QTest::newRow("gsettings nemo layout")
        << QStringList{"gsettings", "set", "org.nemo.desktop", "desktop-layout", "'true::false'"} << true;
    QTest::newRow("gsettings mate reset") << QStringList{"gsettings", "reset", "org.mate.background", "show-desktop-icons"}
                                          << true;
    QTest::newRow("gsettings other key")
        << QStringList{"gsettings", "set", "org.gnome.desktop.background", "picture-uri", "'file:///x'"} << false;
    QTest::newRow("gsettings extra word")
        << QStringList{"gsettings", "set", "org.nemo.desktop", "desktop-layout", "'a'", "more"} << false;
    QTest::newRow("value with a line break")
        << QStringList{"gsettings", "set", "org.nemo.desktop", "desktop-layout", "'a'\nrm -rf ~"} << false;
    QTest::newRow("value with a tab") << QStringList{"gsettings", "set", "org.nemo.desktop", "desktop-layout", "a\tb"}
                                      << false;
    QTest::newRow("another program") << QStringList{"sh", "-c", "gsettings"} << false;
    QTest::newRow("tool by path") << QStringList{"/tmp/gsettings", "reset", "org.mate.background", "show-desktop-icons"}
                                  << false;
    QTest::newRow("empty") << QStringList{} << false;
    QTest::newRow("caja started again") << QStringList{"caja", "-n", "--force-desktop"} << true;
    QTest::newRow("caja with a window") << QStringList{"caja", "-n", "--force-desktop", "/"} << false;
    QTest::newRow("caja by path") << QStringList{"/tmp/caja", "-n", "--force-desktop"} << false;
}

void TestIconRestore::allowed()
{
    QFETCH(QStringList, command);
    QFETCH(bool, allowed);
    QCOMPARE(isRestoreCommand(words(command)), allowed);
    const std::string text = encodeRestoreCommands({words(command)});
    QCOMPARE(!text.empty(), allowed);
    std::vector<RestoreCommand> back;
    if (allowed) {
        QVERIFY(parseRestoreCommands(text, &back));
        QCOMPARE(back.size(), std::size_t(1));
        QVERIFY(back.front() == words(command));
    }
}

void TestIconRestore::fileRoundTrip()
{
    const std::vector<RestoreCommand> commands{
        words({"gsettings", "set", "org.gnome.shell", "disabled-extensions", "@as []"}),
        words({"xfconf-query", "-c", "xfce4-desktop", "-p", "/desktop-icons/style", "-r"}),
    };
    QVERIFY(saveRestoreCommands(commands));
    QVERIFY(savedRestoreCommands() == commands);
    QVERIFY(!saveRestoreCommands({words({"rm", "-rf", "/"})}));
    QVERIFY(savedRestoreCommands() == commands);
    QVERIFY(clearRestoreCommands());
    QVERIFY(savedRestoreCommands().empty());
    std::string error;
    QVERIFY(runSavedRestoreCommands(&error));
}

void TestIconRestore::damagedFileRunsNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("a foreign command")
        << QByteArray("gsettings\treset\torg.mate.background\tshow-desktop-icons\ntouch\t%1\n");
    QTest::newRow("an empty line") << QByteArray("\ntouch\t%1\n");
    QTest::newRow("too many commands")
        << QByteArray("gsettings\treset\torg.mate.background\tshow-desktop-icons\n").repeated(9);
}

void TestIconRestore::damagedFileRunsNothing()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("ran"));
    // A stand-in gsettings that leaves a mark, first on the search path.
    const QString tool = dir.filePath(QStringLiteral("gsettings"));
    qvtest::writeFile(tool, "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n");
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.path()) + ":" + path);
    QVERIFY(writeState("iconrestore.txt", content.replace("%1", marker.toUtf8()).toStdString()));
    std::string error;
    const bool ran = runSavedRestoreCommands(&error);
    qputenv("PATH", path);
    QVERIFY(!ran);
    QVERIFY(!error.empty());
    QVERIFY(!QFile::exists(marker));
}

QV_TEST_MAIN(TestIconRestore, QCoreApplication)

#include "tst_iconrestore.moc"
