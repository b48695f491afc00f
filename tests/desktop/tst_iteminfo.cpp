/*
 * Tests how readItemInfo and listedItemInfo describe items: display labels, type, size, dates and
 * flags of files, folders and links, the icon emblem for broken links, special files, the Recycle
 * Bin address and desktop launchers named by their entries. Each test writes its files into m_dir
 * through make(). main either runs the QTest class or, given "--labels", prints one label per
 * argument so that a fresh process reads the hide-extensions setting anew. initTestCase must run
 * before any other slot, because every path is built on m_dir.
 */
#include "desktop/iteminfo.h"
#include "core/rules.h"
#include "platform/testing/statefiles.h"
#include "tests/common/fifoprobe.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

#include <cstdio>

using namespace qv;

// QTest runs these private slots in the order they are declared. initTestCase creates m_dir, and
// settingIsReadOncePerRun relies on earlier slots having already made this process read the
// setting.
class TestItemInfo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void labels_data();
    void labels();
    void labelsWithExtensionsShown();
    void settingIsReadOncePerRun();
    void fileDescription();
    void folderAndLink();
    void missingPath();
    void brokenLinkWearsTheThemesEmblem();
    void specialFileIsNotOpened();
    void recycleBinItem();
    void listedEntries();
    void launcherByItsName_data();
    void launcherByItsName();

private:
    // Writes `content` into m_dir/name, replacing any earlier file of that name, and returns the
    // full path. The default content is 4 bytes.
    QString make(const QString& name, const QByteArray& content = "data");
    QString m_dir;
};

QString TestItemInfo::make(const QString& name, const QByteArray& content)
{
    const QString path = m_dir + QLatin1Char('/') + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

void TestItemInfo::initTestCase()
{
    // Every test file sits in one folder under HOME as it is set when the run starts.
    m_dir = qEnvironmentVariable("HOME") + QStringLiteral("/items");
    QVERIFY(QDir().mkpath(m_dir));
}

// Known types lose only their last extension, and shortcut endings are dropped in any case. A name
// that is nothing but an extension, or that ends in a dot, keeps its whole text.
void TestItemInfo::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::newRow("shortcut, any case") << "Notes.LNK" << "Notes";
    QTest::newRow("appref-ms") << "setup.appref-ms" << "setup";
    // Only the final ".JPG" goes, so the inner ".2024" stays in the label.
    QTest::newRow("known type") << "Holiday.2024.JPG" << "Holiday.2024";
    QTest::newRow("unregistered type") << "data.xyz123" << "data.xyz123";
    QTest::newRow("no extension") << "README" << "README";
    QTest::newRow("only an extension: url") << ".url" << ".url";
    QTest::newRow("only an extension: lnk") << ".lnk" << ".lnk";
    QTest::newRow("only an extension: known") << ".pdf" << ".pdf";
    QTest::newRow("trailing dot") << "notes." << "notes.";
}

void TestItemInfo::labels()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    // HideFileExt absent: extensions of known types are hidden.
    QCOMPARE(readItemInfo(make(name)).displayName, label);
}

void TestItemInfo::labelsWithExtensionsShown()
{
    // The setting is read once per run, so a fresh process reads it.
    platform::testing::setHideKnownExtensionsSetting(0);
    // The child takes the "--labels" branch of main and prints each label on its own line. With
    // the setting at 0, "photo.jpg" keeps its extension, "Mail.url" still loses ".url", and ".url"
    // alone stays as it is.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--labels"), make(QStringLiteral("photo.jpg")),
                 make(QStringLiteral("Mail.url")), make(QStringLiteral(".url"))});
    QVERIFY(child.waitForFinished(qvtest::scaled(30000)));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList({"photo.jpg", "Mail", ".url"}));
    // Setting it back to absent lets the following slots see extensions of known types hidden
    // again.
    platform::testing::setHideKnownExtensionsSetting(std::nullopt);
}

// The setting was already read by earlier slots in this process. Changing it to 0 here therefore
// leaves "b.jpg" labelled "b", just as "a.jpg" was.
void TestItemInfo::settingIsReadOncePerRun()
{
    QCOMPARE(readItemInfo(make(QStringLiteral("a.jpg"))).displayName, QStringLiteral("a"));
    platform::testing::setHideKnownExtensionsSetting(0);
    QCOMPARE(readItemInfo(make(QStringLiteral("b.jpg"))).displayName, QStringLiteral("b"));
    platform::testing::setHideKnownExtensionsSetting(std::nullopt);
}

void TestItemInfo::fileDescription()
{
    // "%PDF-1.4\n" is 9 bytes and "%..." is 4, giving the 13 checked in size below.
    const QString path = make(QStringLiteral("Informe.pdf"), "%PDF-1.4\n%...");
    // The owner's execute bit makes isExecutable and facts.executable true. Yet the PDF is still
    // not a program in its facts.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const ItemInfo item = readItemInfo(path);
    QCOMPARE(item.name, QStringLiteral("Informe.pdf"));
    QCOMPARE(item.path, path);
    QCOMPARE(item.displayName, QStringLiteral("Informe"));
    QCOMPARE(item.mimeName, QStringLiteral("application/pdf"));
    QVERIFY(!item.mimeComment.isEmpty());
    QCOMPARE(item.size, qint64(13));
    QCOMPARE(item.modified, QFileInfo(path).lastModified());
    QVERIFY(item.isExecutable && !item.isDir && !item.isLauncher && !item.isSymLink);
    QVERIFY(!item.icon.isNull());
    QVERIFY(item.stateName.isEmpty() && item.linkTarget.isEmpty());

    const ItemFacts facts = item.facts();
    QCOMPARE(facts.name, item.name);
    QCOMPARE(facts.mimeName, item.mimeName);
    QCOMPARE(facts.size, item.size);
    QVERIFY(facts.executable && !facts.program && !facts.isDir);
    // The 7 passed in comes back as useCount. The key's label is the display name and its type is
    // the MIME comment.
    const SortKey key = item.sortKey(7);
    QCOMPARE(key.label, QStringLiteral("Informe"));
    QCOMPARE(key.type, item.mimeComment);
    QCOMPARE(key.useCount, 7);
}

void TestItemInfo::folderAndLink()
{
    // A folder whose name ends in ".zip" keeps its full name. It is typed inode/directory, is not
    // called executable despite its x bit, and reports size 0.
    const QString folder = m_dir + QStringLiteral("/Backup.zip");
    QVERIFY(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const ItemInfo dir = readItemInfo(folder);
    QCOMPARE(dir.displayName, QStringLiteral("Backup.zip"));
    QCOMPARE(dir.mimeName, QStringLiteral("inode/directory"));
    QVERIFY(dir.isDir && !dir.isExecutable);
    QCOMPARE(dir.size, qint64(0));

    const QString target = make(QStringLiteral("target.txt"));
    const QString link = m_dir + QStringLiteral("/link.txt");
    // linkTarget holds the absolute target path, and facts().target carries the same value.
    QVERIFY(QFile::link(target, link));
    const ItemInfo item = readItemInfo(link);
    QVERIFY(item.isSymLink);
    QCOMPARE(item.linkTarget, target);
    QCOMPARE(item.facts().target, target);
}

void TestItemInfo::missingPath()
{
    // A path that does not exist is still described from its name alone: type text/plain by its
    // ending, an invalid date and size 0.
    const ItemInfo item = readItemInfo(m_dir + QStringLiteral("/gone.txt"));
    QCOMPARE(item.name, QStringLiteral("gone.txt"));
    QCOMPARE(item.displayName, QStringLiteral("gone"));
    QCOMPARE(item.mimeName, QStringLiteral("text/plain"));
    QVERIFY(!item.isDir && !item.modified.isValid());
    QCOMPARE(item.size, qint64(0));
}

// A link whose target is gone is drawn with the theme's emblem for what
// cannot be reached; a link that works, and a theme without the emblem,
// keep the plain icon.
void TestItemInfo::brokenLinkWearsTheThemesEmblem()
{
    // Builds a minimal theme under XDG_DATA_HOME whose only icon is a plain red emblem-unreadable.
    // It is scalable from 8 to 256, so it is also used at 48 pixels.
    const QString icons = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/icons");
    const QString theme = icons + QStringLiteral("/qvtest");
    QVERIFY(QDir().mkpath(theme + QStringLiteral("/16x16/emblems")));
    QFile index(theme + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=qvtest\nDirectories=16x16/emblems\n\n"
                "[16x16/emblems]\nSize=16\nType=Scalable\nMinSize=8\nMaxSize=256\n");
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(theme + QStringLiteral("/16x16/emblems/emblem-unreadable.png")));
    QIcon::setThemeSearchPaths({icons});
    QIcon::setThemeName(QStringLiteral("qvtest"));

    const QString target = make(QStringLiteral("destino.txt"));
    const QString good = m_dir + QStringLiteral("/bueno.txt");
    const QString broken = m_dir + QStringLiteral("/roto.txt");
    QVERIFY(QFile::link(target, good));
    QVERIFY(QFile::link(m_dir + QStringLiteral("/perdido.txt"), broken));
    // At 48x48 the point (44,44) lies in the bottom-right corner where the emblem is drawn. A red
    // pixel there means the emblem was applied.
    const auto corner = [](const ItemInfo& item) {
        return item.icon.pixmap(48, 48).toImage().pixelColor(44, 44);
    };
    const ItemInfo plain = readItemInfo(target);
    const ItemInfo working = readItemInfo(good);
    const ItemInfo lost = readItemInfo(broken);
    QVERIFY(working.isSymLink && lost.isSymLink);
    // An equal cacheKey shows that a working link gets the very icon of its target's type.
    QCOMPARE(working.icon.cacheKey(), plain.icon.cacheKey());
    QVERIFY(corner(working) != QColor(Qt::red));
    QCOMPARE(corner(lost), QColor(Qt::red));
    // Its picture away from the corner is the type's own.
    QCOMPARE(lost.icon.pixmap(48, 48).toImage().pixelColor(20, 20),
             plain.icon.pixmap(48, 48).toImage().pixelColor(20, 20));
    // One icon for every such link of a type.
    QVERIFY(QFile::link(m_dir + QStringLiteral("/perdido2.txt"), m_dir + QStringLiteral("/roto2.txt")));
    // A second broken link of the same type gets the same cacheKey as the first, so one emblemed
    // icon is reused.
    QCOMPARE(readItemInfo(m_dir + QStringLiteral("/roto2.txt")).icon.cacheKey(), lost.icon.cacheKey());
    // Clearing the theme name keeps later slots off the test theme.
    QIcon::setThemeName(QString());
}

void TestItemInfo::specialFileIsNotOpened()
{
    qvtest::FifoProbe probe;
    // The ".desktop" ending would make a launcher be read from its content. The test checks that
    // the special file at this path is still not opened.
    const QString path = m_dir + QStringLiteral("/pipe.desktop");
    QVERIFY(probe.make(path));
    const ItemInfo item = readItemInfo(path);
    QCOMPARE(item.name, QStringLiteral("pipe.desktop"));
    // A listed launcher is described from the disk too.
    const ItemInfo listed = listedItemInfo(m_dir, {QStringLiteral("pipe.desktop"), {}, 0});
    QCOMPARE(listed.path, path);
    // The wait gives any opening of the pipe time to be recorded by the probe before the check.
    QTest::qWait(qvtest::scaled(100));
    QCOMPARE(probe.opened(), QStringList());
    QFile::remove(path);
}

void TestItemInfo::recycleBinItem()
{
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Trash/files");
    // An absent Trash/files folder is what makes the bin's state "empty" below.
    QDir(trash).removeRecursively();
    // This exact address becomes the bin's fixed name and path, and it links to that same path.
    // Its facts mark it a program but not a folder, even though its type is inode/directory.
    ItemInfo bin = readItemInfo(QStringLiteral("shell:RecycleBinFolder"));
    QCOMPARE(bin.name, kRecycleBinName);
    QCOMPARE(bin.path, kRecycleBinPath);
    QCOMPARE(bin.linkTarget, kRecycleBinPath);
    QCOMPARE(bin.stateName, QStringLiteral("empty"));
    QCOMPARE(bin.mimeName, QStringLiteral("inode/directory"));
    QVERIFY(!bin.displayName.isEmpty());
    QVERIFY(!bin.modified.isValid());
    QVERIFY(bin.facts().program && !bin.facts().isDir);

    QVERIFY(QDir().mkpath(trash));
    QFile(trash + QStringLiteral("/old.txt")).open(QIODevice::WriteOnly);
    // A single file in Trash/files turns the state to "full". The bin's own path is accepted as an
    // address too.
    QCOMPARE(readItemInfo(kRecycleBinPath).stateName, QStringLiteral("full"));
    QDir(trash).removeRecursively();

    // Only the exact address is the Recycle Bin.
    const ItemInfo other = readItemInfo(QStringLiteral("shell:recycleBinFolder"));
    // Only the letter case differs from the real address, yet this is neither a launcher nor given
    // a state.
    QVERIFY(!other.isLauncher);
    QVERIFY(other.stateName.isEmpty());
}

void TestItemInfo::listedEntries()
{
    const QString folder = m_dir + QStringLiteral("/portal");
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1700000000);
    // The listed entry is {path relative to folder, modified, size}. The name is the last segment,
    // and the date and size come from the listing, since the folder does not exist yet.
    ItemInfo item = listedItemInfo(folder, {QStringLiteral("Music/Live/Track 01.mp3"), when, 1234});
    QCOMPARE(item.name, QStringLiteral("Track 01.mp3"));
    QCOMPARE(item.path, folder + QStringLiteral("/Music/Live/Track 01.mp3"));
    QCOMPARE(item.displayName, QStringLiteral("Track 01"));
    QCOMPARE(item.mimeName, QStringLiteral("audio/mpeg"));
    QCOMPARE(item.modified, when);
    QCOMPARE(item.size, qint64(1234));

    // One icon per extension, shared.
    const ItemInfo a = listedItemInfo(folder, {QStringLiteral("a.pdf"), when, 1});
    // These differ in folder and size but share the ".pdf" ending, so they get one icon object.
    const ItemInfo b = listedItemInfo(folder, {QStringLiteral("x/b.pdf"), when, 2});
    QCOMPARE(a.icon.cacheKey(), b.icon.cacheKey());

    // Desktop entries are read from disk.
    QVERIFY(QDir().mkpath(folder));
    const QString entry = folder + QStringLiteral("/tool.desktop");
    QFile f(entry);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Desktop Entry]\nType=Application\n");
    f.close();
    // For a desktop entry, the listed size 999 and date give way to the file's own size and date
    // on disk.
    const ItemInfo launcher = listedItemInfo(folder, {QStringLiteral("tool.desktop"), when, 999});
    QCOMPARE(launcher.size, QFileInfo(entry).size());
    QCOMPARE(launcher.modified, QFileInfo(entry).lastModified());
}

void TestItemInfo::launcherByItsName_data()
{
    QTest::addColumn<QByteArray>("entry");
    // Untrusted rows leave out the owner's execute bit and make the file readable by others
    // instead.
    QTest::addColumn<bool>("trusted");  // the user's own, runnable by its owner only
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("label");
    const QByteArray terminal = "[Desktop Entry]\nType=Application\nName=Terminal XTerm\nName[de]=XTerm-Terminal\n"
                                "Name[pt_BR]=Terminal do XTerm\nName[pt]=Terminal XTerm (pt)\nExec=xterm\n";
    // There is no Name[es], so the plain Name is used.
    QTest::newRow("the name it gives itself") << terminal << true << "es_ES" << "Terminal XTerm";
    QTest::newRow("in the interface language") << terminal << true << "de_DE" << "XTerm-Terminal";
    // Name[pt_BR] wins over Name[pt] when the locale is pt_BR.
    QTest::newRow("language and country first") << terminal << true << "pt_BR" << "Terminal do XTerm";
    QTest::newRow("a link entry") << QByteArray("[Desktop Entry]\nType=Link\nName=Manual\nURL=https://example.org/\n")
                                  << true << "es_ES" << "Manual";
    // "\s" and the "\n" escape, the control byte and the tab each become one space, so the label
    // stays on a single line.
    QTest::newRow("escapes and control characters: one line")
        << QByteArray("[Desktop Entry]\nType=Application\nName=Uno\\sDos\\nTres\x01\tCuatro\nExec=x\n") << true
        << "es_ES" << "Uno Dos Tres Cuatro";
    // A Name outside the [Desktop Entry] group is ignored. The label falls back to the file name
    // without ".desktop".
    QTest::newRow("a name of another group only") << QByteArray("[Otro]\nName=Falso\n[Desktop Entry]\nType=Application\n")
                                                  << true << "es_ES" << "terminal";
    // Not trusted: it could call itself anything ("factura.pdf").
    QTest::newRow("not trusted: the file's name") << terminal << false << "es_ES" << "terminal";
}

// A desktop entry is the desktop's program shortcut: a program for the
// rules (the suggested "Programas" fence takes it), shown by the name it
// gives itself where it is trusted.
void TestItemInfo::launcherByItsName()
{
    QFETCH(QByteArray, entry);
    QFETCH(bool, trusted);
    QFETCH(QString, locale);
    QFETCH(QString, label);
    const QString path = make(QStringLiteral("terminal.desktop"), entry);
    // Every row writes the same file name, so the guard removes it even when a check fails
    // partway.
    const auto remove = qScopeGuard([&path] { QFile::remove(path); });
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner
                                            | (trusted ? QFile::ExeOwner : QFile::ReadOther)));
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    // Restores the default locale so later rows and slots start from the same one.
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });

    const ItemInfo item = readItemInfo(path);
    QCOMPARE(item.displayName, label);
    QVERIFY(item.isLauncher && !item.isDir);
    QCOMPARE(item.mimeName, QStringLiteral("application/x-desktop"));
    QCOMPARE(categoryOf(item.facts()), Category::Program);
    const QList<Rule> suggested = {Rule{Rule::Category, QStringLiteral("document"), QStringLiteral("documentos"), true},
                                   Rule{Rule::Category, QStringLiteral("program"), QStringLiteral("programas"), true}};
    // Of the two suggested category rules, only the program rule matches. Its label comes back
    // even though it is listed second.
    QCOMPARE(matchRules(suggested, item.facts(), QDateTime::currentDateTime()), QStringLiteral("programas"));
    // A result list describes it from the disk alike.
    QCOMPARE(listedItemInfo(m_dir, {QStringLiteral("terminal.desktop"), {}, 0}).displayName, label);
}

int main(int argc, char* argv[])
{
    // The child run skips TestHome and uses the environment it inherits from the parent run. It
    // prints each argument's display name as UTF-8 and exits 0.
    if (argc > 1 && qstrcmp(argv[1], "--labels") == 0) {
        QApplication app(argc, argv);
        for (int i = 2; i < argc; ++i)
            std::printf("%s\n", readItemInfo(QString::fromLocal8Bit(argv[i])).displayName.toUtf8().constData());
        return 0;
    }
    qvtest::TestHome home;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestItemInfo tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_iteminfo.moc"
