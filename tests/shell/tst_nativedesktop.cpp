// The native desktop interface: its base answers, wallpaper settings turned
// into one image file, and the readers of the Linux desktops' files.
#include "shell/nativedesktop.h"
#include "tests/common/testmain.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace qv;

namespace {

// The base class with only what it must be given.
class Bare : public NativeDesktop {
public:
    QString id() const override { return QStringLiteral("bare"); }
    QString displayName() const override { return QStringLiteral("Bare"); }
    State state() const override { return NoIcons; }
};

// Parent directories are made first so nested paths such as sub/deeper/GRANDE.JPG can be written.
// The result is true only when the file opens and all size bytes of 'x' are written; a size of 0
// gives an empty file and still returns true.
bool writeFile(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(int(size), 'x')) == size;
}

}  // namespace

class TestNativeDesktop : public QObject {
    Q_OBJECT
private slots:
    void baseAnswersNothing();
    void detectGivesWindows();
    void actionKinds();
    void resolvesFilesAndUrls();
    void folderGivesLargestImage();
    void equalImagesFirstVisitedWins();
    // QtTest calls desktopEntryExec once for each row this data function adds, with that row's
    // text and words.
    void desktopEntryExec_data();
    void desktopEntryExec();
    void plasmaOptions_data();
    void plasmaOptions();
};

// Bare supplies only id, displayName and state, so every call here reaches the base class's own
// answer.
void TestNativeDesktop::baseAnswersNothing()
{
    Bare bare;
    QJsonObject backup;
    // The sentinel shows that a failing hide or restore leaves the error text alone instead of
    // clearing or filling it.
    QString error = QStringLiteral("untouched");
    QVERIFY(!bare.canChangeAutomatically());
    QVERIFY(!bare.hide(&backup, &error));
    QVERIFY(!bare.restore(backup, &error));
    QVERIFY(backup.isEmpty());
    QCOMPARE(error, QStringLiteral("untouched"));
    QVERIFY(!bare.hiddenByQuorvaneSignature());
    QVERIFY(bare.hideInstructions().isEmpty() && bare.restoreInstructions().isEmpty());
    QVERIFY(bare.wallpapers().isEmpty() && bare.desktopWidgets().isEmpty());
    // Even a non-empty screen rectangle yields no panel edges.
    QCOMPARE(bare.panelEdges(QRect(0, 0, 800, 600)), Qt::Edges());
    QVERIFY(bare.desktopActions(QRect()).isEmpty() && bare.primaryActions(QRect()).isEmpty());
    // A real-looking id such as "display" is still refused by the base.
    QVERIFY(!bare.triggerDesktopAction(QStringLiteral("display"), QRect()));
    QVERIFY(!bare.hasNativeMenu() && !bare.hasWallpaperSettings() && !bare.openWallpaperSettings());
}

void TestNativeDesktop::detectGivesWindows()
{
    // In this test run, detect is expected to return the simulated Windows desktop.
    const std::unique_ptr<NativeDesktop> desktop = NativeDesktop::detect();
    QVERIFY(desktop);
    QCOMPARE(desktop->id(), QStringLiteral("windows"));
    // Simulated on Linux: it has no name that would be true here.
    QVERIFY(desktop->displayName().isEmpty());
    // With an empty display name, nameText gives back the fallback rather than filling %1 in the
    // template.
    QCOMPARE(desktop->nameText(QStringLiteral("de %1"), QStringLiteral("sin nombre")), QStringLiteral("sin nombre"));
    QVERIFY(desktop->canChangeAutomatically());
    // No simulated shell runs here: its settings pages would open nothing.
    QVERIFY(!desktop->hasWallpaperSettings());
    QVERIFY(!desktop->hasNativeMenu());
}

void TestNativeDesktop::actionKinds()
{
    // A default Action has no id, text or children; it counts as a separator and starts enabled.
    NativeDesktop::Action separator;
    QVERIFY(separator.isSeparator());
    QVERIFY(separator.enabled);
    NativeDesktop::Action submenu;
    submenu.text = QStringLiteral("Nuevo");
    NativeDesktop::Action child;
    child.id = QStringLiteral("x");
    submenu.children << child;
    QVERIFY(!submenu.isSeparator());
    // An id alone is enough to stop an action being a separator.
    NativeDesktop::Action command;
    command.id = QStringLiteral("display");
    QVERIFY(!command.isSeparator());
}

void TestNativeDesktop::resolvesFilesAndUrls()
{
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("fondo.png"));
    QVERIFY(writeFile(image, 100));
    // The same file is also given as a file: URL, to check that both forms resolve to one local
    // path.
    const QString url = QUrl::fromLocalFile(image).toString();
    QVERIFY(url.startsWith(QLatin1String("file:")));

    QCOMPARE(NativeDesktop::resolveWallpaper(image), image);
    QCOMPARE(NativeDesktop::resolveWallpaper(url), image);
    // The scheme is matched with its case: in capitals it is a plain (missing) path.
    QCOMPARE(NativeDesktop::resolveWallpaper(QStringLiteral("FILE") + url.mid(4)), QString());
    QCOMPARE(NativeDesktop::resolveWallpaper(QString()), QString());
    QCOMPARE(NativeDesktop::resolveWallpaper(dir.filePath(QStringLiteral("missing.png"))), QString());
    // Any existing file counts, image or not.
    const QString text = dir.filePath(QStringLiteral("notas.txt"));
    QVERIFY(writeFile(text, 10));
    QCOMPARE(NativeDesktop::resolveWallpaper(text), text);

    // A relative path comes back absolute.
    const QString before = QDir::currentPath();
    // The current directory is process-wide, so it is set back at the end for the tests that
    // follow.
    QDir::setCurrent(dir.path());
    QCOMPARE(NativeDesktop::resolveWallpaper(QStringLiteral("fondo.png")), image);
    QDir::setCurrent(before);
}

// Sizes decide the pick. notas.txt (9000) is not an image, and the hidden .oculta.png (8000) is
// skipped. That leaves a.png (2000) against GRANDE.JPG (3000). The deeper file wins, which shows
// that subfolders are searched and capital extensions match.
void TestNativeDesktop::folderGivesLargestImage()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(writeFile(root + QStringLiteral("/a.png"), 2000));
    QVERIFY(writeFile(root + QStringLiteral("/notas.txt"), 9000));
    QVERIFY(writeFile(root + QStringLiteral("/.oculta.png"), 8000));
    QVERIFY(writeFile(root + QStringLiteral("/sub/deeper/GRANDE.JPG"), 3000));
    QCOMPARE(NativeDesktop::resolveWallpaper(root),
             root + QStringLiteral("/sub/deeper/GRANDE.JPG"));
    // A trailing separator is kept as the iterator reports it.
    QVERIFY(NativeDesktop::resolveWallpaper(root + QLatin1Char('/')).endsWith(
        QLatin1String("sub/deeper/GRANDE.JPG")));

    QTemporaryDir none;
    QVERIFY(writeFile(none.path() + QStringLiteral("/leeme.txt"), 500));
    // A folder holding only non-image files yields an empty result.
    QCOMPARE(NativeDesktop::resolveWallpaper(none.path()), QString());
    QTemporaryDir empty;
    QCOMPARE(NativeDesktop::resolveWallpaper(empty.path()), QString());
    // An empty image file still counts.
    QVERIFY(writeFile(empty.path() + QStringLiteral("/vacia.png"), 0));
    // The zero-byte image is the only candidate, so size zero does not rule it out.
    QCOMPARE(NativeDesktop::resolveWallpaper(empty.path()), empty.path() + QStringLiteral("/vacia.png"));
}

// The two images are the same size and c.txt is excluded, so the tie goes to whichever image the
// directory walk meets first.
void TestNativeDesktop::equalImagesFirstVisitedWins()
{
    QTemporaryDir dir;
    const QString png = dir.path() + QStringLiteral("/a.png");
    const QString jpeg = dir.path() + QStringLiteral("/sub/b.jpeg");
    QVERIFY(writeFile(png, 2000));
    QVERIFY(writeFile(jpeg, 2000));
    QVERIFY(writeFile(dir.path() + QStringLiteral("/c.txt"), 9000));
    QString first;
    // Walk order depends on the file system, so the test asks an iterator with the same filters
    // which image comes first.
    QDirIterator it(dir.path(), {QStringLiteral("*.png"), QStringLiteral("*.jpeg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    if (it.hasNext())
        first = it.next();
    QVERIFY(first == png || first == jpeg);
    QCOMPARE(NativeDesktop::resolveWallpaper(dir.path()), first);
}

// Only the first Exec line inside [Desktop Entry] is read, with lines trimmed first. Its words are
// split with quotes honoured. Two-character field codes such as %U, %f and %% are dropped.
void TestNativeDesktop::desktopEntryExec_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("field code dropped")
        << "[Desktop Entry]\nName=Editor\nExec=gedit --new-window %U\n"
        << QStringList{"gedit", "--new-window"};
    QTest::newRow("quoted word and three-letter percent")
        << "[Desktop Entry]\nExec=\"/opt/My App/run\" %%x %% %f\n"
        << QStringList{"/opt/My App/run", "%%x"};
    QTest::newRow("blanks around lines") << "  [Desktop Entry]  \n   Exec=prog -a  \n"
                                         << QStringList{"prog", "-a"};
    QTest::newRow("first Exec only") << "[Desktop Entry]\nExec=one\nExec=two\n"
                                     << QStringList{"one"};
    QTest::newRow("other group ignored")
        << "[Desktop Action New]\nExec=other\n[Desktop Entry]\nName=x\n" << QStringList();
    QTest::newRow("Exec after leaving the main group")
        << "[Desktop Entry]\nName=x\n[Desktop Action New]\nExec=other\n" << QStringList();
    // An Exec before any group header belongs to no group and is ignored.
    QTest::newRow("before any group") << "Exec=loose\n[Desktop Entry]\n" << QStringList();
    QTest::newRow("no command") << "[Desktop Entry]\nName=x\n" << QStringList();
    QTest::newRow("empty") << QString() << QStringList();
    // Leaving [Desktop Entry] and coming back still lets its Exec count.
    QTest::newRow("main group back again")
        << "[Desktop Action A]\nExec=a\n[Desktop Entry]\nExec=b\n" << QStringList{"b"};
}

void TestNativeDesktop::desktopEntryExec()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(nativemenu::desktopEntryExec(text), words);
}

// Options come only from the [ActionPlugins][0][RightButton;NoModifier] group. They are kept only
// when the right-button plugin is org.kde.contextmenu; any other plugin value empties the whole
// result, whichever group comes first.
void TestNativeDesktop::plasmaOptions_data()
{
    using Options = QHash<QString, bool>;
    QTest::addColumn<QString>("text");
    QTest::addColumn<Options>("options");
    const QString plugins = QStringLiteral("[ActionPlugins][0]\nRightButton;NoModifier=");
    const QString menu = QStringLiteral("[ActionPlugins][0][RightButton;NoModifier]\n");

    QTest::newRow("standard menu") << plugins + "org.kde.contextmenu\n" + menu
            + "_add panel=true\nconfigure=false\n_lock_screen=true\n"
                                   << Options{{"_add panel", true}, {"configure", false}, {"_lock_screen", true}};
    // The menu group is read before the plugins line here, yet the later org.kde.paste value still
    // empties everything.
    QTest::newRow("another plugin empties all")
        << menu + "configure=true\n" + plugins + "org.kde.paste\n" << Options();
    // Only the exact text "true" gives true. Other casings, or a leading blank, give false but
    // still add the key.
    QTest::newRow("only exact true counts")
        << menu + "a=True\nb=TRUE\nc= true\nd=true\n"
        << Options{{"a", false}, {"b", false}, {"c", false}, {"d", true}};
    QTest::newRow("blank before = stays in the key")
        << menu + "configure =true\n" << Options{{"configure ", true}};
    QTest::newRow("later line replaces") << menu + "x=true\nx=false\n" << Options{{"x", false}};
    // A line with an empty key or no '=' adds nothing.
    QTest::newRow("lines without a key") << menu + "=true\nnovalue\n" << Options();
    // [ActionPlugins][1] is a different group from [0], so its lines are ignored, as are [General]
    // and ungrouped lines.
    QTest::newRow("other groups and ungrouped lines")
        << "y=true\n[General]\nz=true\n[ActionPlugins][1][RightButton;NoModifier]\nw=true\n"
        << Options();
    // The line is split at its first '=', so the value "a=b" is not true.
    QTest::newRow("value with =") << menu + "k=a=b\n" << Options{{"k", false}};
}

void TestNativeDesktop::plasmaOptions()
{
    using Options = QHash<QString, bool>;
    QFETCH(QString, text);
    QFETCH(Options, options);
    // QHash equality ignores order, so only the keys and their values matter.
    QCOMPARE(nativemenu::plasmaContextMenuOptions(text), options);
}

QV_TEST_MAIN(TestNativeDesktop, QGuiApplication)
#include "tst_nativedesktop.moc"
