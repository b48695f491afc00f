// The watchdog's restore commands: only the desktops' own settings tools on
// their icon keys, with the values the program writes, are written, read
// back or run, whatever the file holds; what fails is kept for a later try.
#include "platform/base/iconrestore.h"
#include "platform/base/statedir.h"

#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QCoreApplication>

using namespace qv::platform;

namespace {

// Builds a RestoreCommand from Qt strings, one element per word in the same order, each converted
// with toStdString.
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
    void failedCommandsKept_data();
    void failedCommandsKept();
};

void TestIconRestore::allowed_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<bool>("allowed");
    // Shared xfconf prefix with the channel and property fixed. The rows vary only the words after
    // it.
    const QStringList style{"xfconf-query", "-c", "xfce4-desktop", "-p", "/desktop-icons/style"};
    QTest::newRow("xfconf set style") << style + QStringList{"-n", "-t", "int", "-s", "2"} << true;
    QTest::newRow("xfconf reset style") << style + QStringList{"-r"} << true;
    // The int type takes only a number as its value, so "2;rm" is refused.
    QTest::newRow("xfconf style not a number") << style + QStringList{"-n", "-t", "int", "-s", "2;rm"} << false;
    QTest::newRow("xfconf other property")
        << QStringList{"xfconf-query", "-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitor0/last-image", "-r"}
        << false;
    QTest::newRow("xfconf other channel")
        << QStringList{"xfconf-query", "-c", "xfce4-session", "-p", "/desktop-icons/style", "-r"} << false;
    // GNOME Shell's lists: only the icon extensions taken out of the
    // disabled one; any other value would switch any extension on.
    QTest::newRow("gsettings disabled extensions set")
        << QStringList{"gsettings", "set", "org.gnome.shell", "disabled-extensions", "['a@b.org']"} << false;
    QTest::newRow("gsettings disabled extensions reset")
        << QStringList{"gsettings", "reset", "org.gnome.shell", "disabled-extensions"} << false;
    QTest::newRow("gsettings enabled extensions")
        << QStringList{"gsettings", "set", "org.gnome.shell", "enabled-extensions", "['a@b.org']"} << false;
    // remove takes extension names as trailing words. The rows below accept one or two different
    // icon extensions, and refuse none at all, a repeated name or any other name.
    const QStringList remove{"gsettings", "remove", "org.gnome.shell", "disabled-extensions"};
    QTest::newRow("icon extension taken out") << remove + QStringList{"ding@rastersoft.com"} << true;
    QTest::newRow("both taken out or reset")
        << QStringList{"gsettings", "remove-or-reset", "org.gnome.shell", "disabled-extensions",
                       "gtk4-ding@smedius.gitlab.com", "ding@rastersoft.com"}
        << true;
    QTest::newRow("other extension taken out") << remove + QStringList{"a@b.org"} << false;
    QTest::newRow("icon extension twice") << remove + QStringList{"ding@rastersoft.com", "ding@rastersoft.com"}
                                          << false;
    QTest::newRow("nothing taken out") << remove << false;
    QTest::newRow("taken out of the enabled list")
        << QStringList{"gsettings", "remove", "org.gnome.shell", "enabled-extensions", "ding@rastersoft.com"} << false;
    QTest::newRow("taken out of another schema")
        << QStringList{"gsettings", "remove", "org.nemo.desktop", "desktop-layout", "ding@rastersoft.com"} << false;
    // A schema of the list, a key that is not.
    QTest::newRow("nemo, other key")
        << QStringList{"gsettings", "set", "org.nemo.desktop", "computer-icon-visible", "true"} << false;
    QTest::newRow("mate, other key")
        << QStringList{"gsettings", "set", "org.mate.background", "picture-filename", "'/tmp/x.png'"} << false;
    QTest::newRow("gnome shell, other key")
        << QStringList{"gsettings", "reset", "org.gnome.shell", "favorite-apps"} << false;
    QTest::newRow("gsettings nemo layout")
        << QStringList{"gsettings", "set", "org.nemo.desktop", "desktop-layout", "'true::false'"} << true;
    QTest::newRow("gsettings mate reset") << QStringList{"gsettings", "reset", "org.mate.background", "show-desktop-icons"}
                                          << true;
    QTest::newRow("gsettings other key")
        << QStringList{"gsettings", "set", "org.gnome.desktop.background", "picture-uri", "'file:///x'"} << false;
    QTest::newRow("gsettings extra word")
        << QStringList{"gsettings", "set", "org.nemo.desktop", "desktop-layout", "'a'", "more"} << false;
    // A line break or tab inside a word is refused. The saved file separates words with tabs and
    // commands with newlines, as damagedFileRunsNothing_data shows, so either would split the
    // command.
    QTest::newRow("value with a line break")
        << QStringList{"gsettings", "set", "org.nemo.desktop", "desktop-layout", "'a'\nrm -rf ~"} << false;
    QTest::newRow("value with a tab") << QStringList{"gsettings", "set", "org.nemo.desktop", "desktop-layout", "a\tb"}
                                      << false;
    // The program is judged by its first word: sh -c is refused even though its argument names an
    // allowed tool.
    QTest::newRow("another program") << QStringList{"sh", "-c", "gsettings"} << false;
    // A path to a tool with an allowed name is refused, as is caja by path below. Only the bare
    // name passes.
    QTest::newRow("tool by path") << QStringList{"/tmp/gsettings", "reset", "org.mate.background", "show-desktop-icons"}
                                  << false;
    QTest::newRow("empty") << QStringList{} << false;
    // caja is accepted with exactly these three words. One more argument makes it refused.
    QTest::newRow("caja started again") << QStringList{"caja", "-n", "--force-desktop"} << true;
    QTest::newRow("caja with a window") << QStringList{"caja", "-n", "--force-desktop", "/"} << false;
    QTest::newRow("caja by path") << QStringList{"/tmp/caja", "-n", "--force-desktop"} << false;
}

void TestIconRestore::allowed()
{
    QFETCH(QStringList, command);
    QFETCH(bool, allowed);
    QCOMPARE(isRestoreCommand(words(command)), allowed);
    // Encoding refuses what isRestoreCommand refuses: an empty text means the command would not be
    // written at all.
    const std::string text = encodeRestoreCommands({words(command)});
    QCOMPARE(!text.empty(), allowed);
    std::vector<RestoreCommand> back;
    if (allowed) {
        // An allowed command parses back as exactly one command with the same words.
        QVERIFY(parseRestoreCommands(text, &back));
        QCOMPARE(back.size(), std::size_t(1));
        QVERIFY(back.front() == words(command));
    }
}

// Uses the file that saveRestoreCommands writes, and clears it again before the end.
void TestIconRestore::fileRoundTrip()
{
    const std::vector<RestoreCommand> commands{
        words({"gsettings", "remove", "org.gnome.shell", "disabled-extensions", "ding@rastersoft.com"}),
        words({"xfconf-query", "-c", "xfce4-desktop", "-p", "/desktop-icons/style", "-r"}),
    };
    QVERIFY(saveRestoreCommands(commands));
    QVERIFY(savedRestoreCommands() == commands);
    // A save holding a refused command fails, and the file keeps the commands saved before it.
    QVERIFY(!saveRestoreCommands({words({"rm", "-rf", "/"})}));
    QVERIFY(savedRestoreCommands() == commands);
    QVERIFY(clearRestoreCommands());
    QVERIFY(savedRestoreCommands().empty());
    std::string error;
    // With the file cleared, a run still reports success.
    QVERIFY(runSavedRestoreCommands(&error));
}

void TestIconRestore::damagedFileRunsNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    // One command per line with tab-separated words. The test replaces %1 with the marker path, so
    // the foreign touch line would create the marker if it ran.
    QTest::newRow("a foreign command")
        << QByteArray("gsettings\treset\torg.mate.background\tshow-desktop-icons\ntouch\t%1\n");
    // An empty line counts as damage, even when a command follows it.
    QTest::newRow("an empty line") << QByteArray("\ntouch\t%1\n");
    // Nine copies of an allowed command are refused as too many, so the limit lies below nine
    // commands.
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
    // The marker path is put into the content before writing, so the touch line names the same
    // file checked below.
    QVERIFY(writeState("iconrestore.txt", content.replace("%1", marker.toUtf8()).toStdString()));
    std::string error;
    const bool ran = runSavedRestoreCommands(&error);
    qputenv("PATH", path);
    // The whole file is refused: even its allowed first line did not run, as the missing marker
    // shows.
    QVERIFY(!ran);
    QVERIFY(!error.empty());
    QVERIFY(!QFile::exists(marker));
}

// A command that fails (the session's bus not answering) stays in the file
// for the next try; those that ran do not. A file that a new run of the
// program rewrote meanwhile is left as that run wrote it.
void TestIconRestore::failedCommandsKept_data()
{
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("one fails") << false;
    QTest::newRow("rewritten meanwhile") << true;
}

void TestIconRestore::failedCommandsKept()
{
    QFETCH(bool, rewritten);
    const std::vector<RestoreCommand> ran{
        words({"gsettings", "set", "org.nemo.desktop", "desktop-layout", "'true::false'"}),
        words({"xfconf-query", "-c", "xfce4-desktop", "-p", "/desktop-icons/style", "-r"}),
    };
    const RestoreCommand fails = words({"gsettings", "reset", "org.mate.background", "show-desktop-icons"});
    const std::vector<RestoreCommand> newRun{words({"caja", "-n", "--force-desktop"})};
    // The failing command sits between two that succeed. The test can then see that the run goes
    // on after a failure, and that only the middle command is kept.
    QVERIFY(saveRestoreCommands({ran[0], fails, ran[1]}));

    // Stand-ins that note their arguments; the one for MATE's key fails, and
    // the other may write a new run's file first.
    QTemporaryDir dir;
    const QByteArray log = QFile::encodeName(dir.filePath(QStringLiteral("ran.log")));
    const QByteArray newFile = QByteArray::fromStdString(encodeRestoreCommands(newRun));
    const QByteArray rewrite = rewritten ? "printf '" + newFile + "' > '"
                                               + QByteArray::fromStdString(statePath("iconrestore.txt")) + "'\n"
                                         : QByteArray();
    for (const QString& name : {QStringLiteral("gsettings"), QStringLiteral("xfconf-query")}) {
        const QString tool = dir.filePath(name);
        qvtest::writeFile(tool, "#!/bin/sh\necho \"$*\" >> '" + log + "'\n"
                                    + (name == QLatin1String("xfconf-query") ? rewrite : QByteArray())
                                    + "case \"$*\" in *show-desktop-icons*) exit 1;; esac\nexit 0\n");
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.path()) + ":" + path);
    std::string error;
    const bool ok = runSavedRestoreCommands(&error);
    qputenv("PATH", path);
    // A single failure makes the run return false with an error message, although the other
    // commands ran.
    QVERIFY(!ok);
    QVERIFY(!error.empty());
    // Each ran once, in order.
    QCOMPARE(qvtest::readFile(QFile::decodeName(log)),
             QByteArray("set org.nemo.desktop desktop-layout 'true::false'\n"
                        "reset org.mate.background show-desktop-icons\n"
                        "-c xfce4-desktop -p /desktop-icons/style -r\n"));
    // A file rewritten during the run is left as the new run wrote it, not replaced by the failed
    // remainder.
    if (rewritten) {
        QVERIFY(savedRestoreCommands() == newRun);
        return;
    }
    // Otherwise the file holds only the command that failed.
    QVERIFY(savedRestoreCommands() == std::vector<RestoreCommand>{fails});

    // The next try, with the bus back: only what failed runs, and nothing is left.
    QFile::remove(QFile::decodeName(log));
    qvtest::writeFile(dir.filePath(QStringLiteral("gsettings")), "#!/bin/sh\necho \"$*\" >> '" + log + "'\n");
    qputenv("PATH", QFile::encodeName(dir.path()) + ":" + path);
    const bool again = runSavedRestoreCommands(&error);
    qputenv("PATH", path);
    QVERIFY(again);
    // Only the kept command ran. The two that succeeded earlier are not repeated.
    QCOMPARE(qvtest::readFile(QFile::decodeName(log)), QByteArray("reset org.mate.background show-desktop-icons\n"));
    // Once it succeeds, nothing is left to retry.
    QVERIFY(savedRestoreCommands().empty());
}

QV_TEST_MAIN(TestIconRestore, QCoreApplication)

#include "tst_iconrestore.moc"
