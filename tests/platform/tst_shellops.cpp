/*
 * Checks opening items through the desktop opener, the file manager over the session bus, the
 * program chooser portal, and the images and icons shown for items. initTestCase tries to start a
 * private session bus. Tests that need it skip when it is absent, after running any checks that
 * need no bus. cleanup unregisters fake services and deletes service files, so no name carries
 * over to the next test. Items are written under HOME/items by file(). Opener tests use
 * FakeOpener, which records the bytes it received and ends with a chosen exit code.
 */
#include "platform/fileurls.h"
#include "platform/opener.h"
#include "platform/recyclebin.h"
#include "platform/shellimages.h"
#include "platform/shellops.h"
#include "tests/common/fakeopener.h"
#include "tests/common/rawnames.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/testmain.h"

#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QIcon>
#include <QImage>
#include <QImageWriter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>

using namespace qv::platform;

using Outcome = std::optional<OpenFailure>;
// Registered so it can be a data column. An empty optional means the item opened.
Q_DECLARE_METATYPE(Outcome)

class TestShellOps : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void openerGivesItsOutcomeLater_data();
    void openerGivesItsOutcomeLater();
    void openerStillRunningHasOpened_data();
    void openerStillRunningHasOpened();
    void outcomeWithoutItsContextIsLogged();
    void withoutOpenerNothingStarts();
    void fileManagerFollowsTheBus();
    void activatableFileManagerCounts();
    void showItemsAsksTheFileManager();
    void showItemsWithoutFileManagerOpensTheFolder();
    void propertiesNeedTheFileManager();
    void fileManagerThatCannotStart();
    void theDesktopsOwnFileManager_data();
    void theDesktopsOwnFileManager();
    void programChooserIsThePortal_data();
    void programChooserIsThePortal();
    void cachedThumbnailIsValidForItsTime();
    void shellImagesArePremultipliedNeverInvisible_data();
    void shellImagesArePremultipliedNeverInvisible();
    void desktopEntryHasItsOwnIcon();
    void stockIcons();

private:
    // Creates parent folders and writes the content. A failed open is not checked, so the returned
    // path is the intended one either way.
    QString file(const QString& name, const QByteArray& content = "x");
    static QString cachedThumbnailPath(const QString& path);
    qvtest::FakeSessionBus m_bus;
    // False when the private bus could not start.
    bool m_haveBus = false;
    QString m_dir;
    QString m_services;  // where the bus finds the services it can start
};

QString TestShellOps::file(const QString& name, const QByteArray& content)
{
    const QString path = m_dir + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

void TestShellOps::initTestCase()
{
    m_haveBus = m_bus.start();
    m_services = m_bus.serviceDir();
    // The data rows build the expected byte paths from HOME, so the items folder must sit under
    // it.
    m_dir = qEnvironmentVariable("HOME") + QStringLiteral("/items");
}

void TestShellOps::cleanup()
{
    // Unregisters fake services so their bus names do not reach the next test.
    m_bus.removeAll();
    // The folder stays: the bus watches it.
    for (const QString& name : QDir(m_services).entryList(QDir::Files))
        QFile::remove(m_services + QLatin1Char('/') + name);
}

void TestShellOps::openerGivesItsOutcomeLater_data()
{
    QTest::addColumn<QString>("target");    // a name in the items folder, or an address
    QTest::addColumn<int>("code");          // the opener's exit code
    QTest::addColumn<QByteArray>("given");  // what the opener gets, its bytes
    QTest::addColumn<Outcome>("outcome");
    const QByteArray home = QFile::encodeName(qEnvironmentVariable("HOME"));
    const QByteArray path = home + "/items/a b.txt";
    // Exit codes map as follows: 0 opened, 2 NotFound, 3 NoProgram, and 1, 4 or any other code
    // Failed.
    QTest::newRow("opened") << "a b.txt" << 0 << path << Outcome();
    QTest::newRow("bad arguments") << "a b.txt" << 1 << path << Outcome(OpenFailure::Failed);
    QTest::newRow("no such file") << "a b.txt" << 2 << path << Outcome(OpenFailure::NotFound);
    QTest::newRow("no program for the type") << "a b.txt" << 3 << path << Outcome(OpenFailure::NoProgram);
    QTest::newRow("the program failed") << "a b.txt" << 4 << path << Outcome(OpenFailure::Failed);
    QTest::newRow("any other end") << "a b.txt" << 77 << path << Outcome(OpenFailure::Failed);
    // The space reaches the opener percent-encoded, since an address is passed in its encoded
    // form.
    QTest::newRow("an address, encoded") << "https://example.org/a b" << 0
                                         << QByteArray("https://example.org/a%20b") << Outcome();
    // Bytes that are not UTF-8 reach it whole, as a path: not every opener
    // takes the address of such a name.
    QTest::newRow("a name that is not UTF-8, as a path by its bytes")
        << qvtest::rawShown() << 0 << home + "/items/" + qvtest::kRawName << Outcome();
    // The given bytes begin with the working folder, never with the dash of "-x".
    QTest::newRow("a relative path, made absolute") << "./-x" << 0 << QFile::encodeName(QDir::currentPath()) + "/-x"
                                                    << Outcome();
}

// The opener runs as a child; its end is told later, never at once, and
// the outcome is the opener's exit code.
void TestShellOps::openerGivesItsOutcomeLater()
{
    QFETCH(QString, target);
    QFETCH(int, code);
    QFETCH(QByteArray, given);
    QFETCH(Outcome, outcome);
    qvtest::FakeOpener opener;
    opener.exitWith(code);
    QUrl url;
    // A colon marks an address, a leading dot a relative local path, and anything else is a file
    // created in the items folder.
    if (target.contains(QLatin1Char(':')))
        url = QUrl(target);
    else if (target.startsWith(QLatin1Char('.')))
        url = QUrl::fromLocalFile(target);
    else
        url = fileUrl(file(target));  // by its bytes, as the program gives it
    QObject context;
    QList<Outcome> reports;
    OpenFailure failure = OpenFailure::NoOpener;
    // The wait is long enough for the fake opener to end within it, yet the outcome must still
    // arrive through the callback.
    QVERIFY(openInDesktop(url, &failure, &context, [&reports](Outcome o) { reports << o; }, 60000));
    // Nothing may be reported during the call itself.
    QVERIFY(reports.isEmpty());
    QTRY_COMPARE(reports.size(), 1);
    QCOMPARE(reports.first(), outcome);
    QCOMPARE(opener.openedBytes(), QList<QByteArray>{given});
}

void TestShellOps::openerStillRunningHasOpened_data()
{
    QTest::addColumn<int>("code");       // how the opener ends after the wait
    QTest::addColumn<Outcome>("late");   // what is told then
    QTest::newRow("the program ends well") << 0 << Outcome();
    QTest::newRow("the program fails") << 4 << Outcome();
    QTest::newRow("the opener finds no program") << 3 << Outcome(OpenFailure::NoProgram);
    QTest::newRow("the opener finds no item") << 2 << Outcome(OpenFailure::NotFound);
}

// An opener still running after the wait counts as opened: it may run the
// program in its own foreground and end only with it, and that end is the
// program's. Its own verdict, however late, is told.
void TestShellOps::openerStillRunningHasOpened()
{
    QFETCH(int, code);
    QFETCH(Outcome, late);
    qvtest::FakeOpener opener;
    // Holding keeps the opener alive past the 0 ms wait, so the first report is "opened" before it
    // exits.
    opener.hold();
    opener.exitWith(code);
    QObject context;
    QList<Outcome> reports;
    QVERIFY(openInDesktop(QUrl::fromLocalFile(file(QStringLiteral("a.txt"))), nullptr, &context,
                          [&reports](Outcome o) { reports << o; }, 0));
    QTRY_COMPARE(reports.size(), 1);
    QCOMPARE(reports.first(), Outcome());
    QTRY_COMPARE(opener.opened().size(), 1);
    opener.release();
    QTRY_VERIFY(!opener.lastStillThere());
    if (late) {
        QTRY_COMPARE(reports.size(), 2);
        QCOMPARE(reports.last(), late);
    } else {
        // Two event-loop passes give any late report the chance to arrive, so the count check
        // below would catch an extra one.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QCOMPARE(reports.size(), late ? 2 : 1);
}

void TestShellOps::outcomeWithoutItsContextIsLogged()
{
    qvtest::FakeOpener opener;
    opener.exitWith(3);
    // The context is deleted before the opener ends. The outcome then goes to a warning, and the
    // callback must not run.
    auto* context = new QObject;
    bool told = false;
    QVERIFY(openInDesktop(QUrl::fromLocalFile(file(QStringLiteral("a.csv"))), nullptr, context,
                          [&told](Outcome) { told = true; }, 60000));
    delete context;
    // The ignore is registered before the warning can be emitted; the pattern requires the item's
    // name.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not open .*a\\.csv")));
    QTRY_COMPARE(opener.opened().size(), 1);
    QTRY_VERIFY(!opener.lastStillThere());
    QCoreApplication::processEvents();
    QVERIFY(!told);
}

void TestShellOps::withoutOpenerNothingStarts()
{
    qvtest::FakeOpener opener;
    // With no opener on the search path, the call fails at once. failure starts as Failed so the
    // check proves it was written.
    opener.remove();
    const QString path = file(QStringLiteral("a.txt"));
    bool told = false;
    OpenFailure failure = OpenFailure::Failed;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No xdg-open on the search path")));
    QVERIFY(!openInDesktop(QUrl::fromLocalFile(path), &failure, this, [&told](Outcome) { told = true; }));
    QCOMPARE(failure, OpenFailure::NoOpener);
    // An empty URL is reported as NotFound.
    QVERIFY(!openInDesktop(QUrl(), &failure));
    QCOMPARE(failure, OpenFailure::NotFound);
    QCoreApplication::processEvents();
    QVERIFY(!told);
}

// The item menus ask on every opening: the answer follows the bus.
void TestShellOps::fileManagerFollowsTheBus()
{
    // Checked before the skip, so a run without a bus also sees "no file manager".
    QVERIFY(!fileManagerAvailable());
    if (!m_haveBus)
        QSKIP("dbus-daemon is not available");
    qvtest::FakeService fm;
    QVERIFY(m_bus.addFileManager(&fm));
    QTRY_VERIFY(fileManagerAvailable());
    m_bus.removeAll();
    QTRY_VERIFY(!fileManagerAvailable());
}

// A file manager the bus starts on demand counts too; the bus is asked
// again after a few seconds.
void TestShellOps::activatableFileManagerCounts()
{
    if (!m_haveBus)
        QSKIP("dbus-daemon is not available");
    // Only a service file exists, and nothing owns the name yet. The long time-outs cover the
    // delay before the bus is asked again.
    qvtest::writeFile(m_services + QStringLiteral("/fm.service"),
                      "[D-BUS Service]\nName=org.freedesktop.FileManager1\nExec=/bin/false\n");
    QTRY_VERIFY_WITH_TIMEOUT(fileManagerAvailable(), 30000);
    QFile::remove(m_services + QStringLiteral("/fm.service"));
    QTRY_VERIFY_WITH_TIMEOUT(!fileManagerAvailable(), 30000);
}

void TestShellOps::showItemsAsksTheFileManager()
{
    if (!m_haveBus)
        QSKIP("dbus-daemon is not available");
    qvtest::FakeService fm;
    QVERIFY(m_bus.addFileManager(&fm));
    const QString a = file(QStringLiteral("a.txt"));
    const QString b = file(QStringLiteral("b é.txt"));
    // Both items go in one call as encoded file URIs, so the é appears percent-encoded. An empty
    // list is refused.
    QVERIFY(showItemsInFolder({a, b}));
    QTRY_COMPARE(fm.calls.size(), 1);
    QCOMPARE(fm.calls[0].member, QStringLiteral("ShowItems"));
    const QStringList uris = fm.calls[0].arguments.value(0).toStringList();
    QCOMPARE(uris, QStringList({QString::fromLatin1(QUrl::fromLocalFile(a).toEncoded()),
                                QString::fromLatin1(QUrl::fromLocalFile(b).toEncoded())}));
    QVERIFY(!showItemsInFolder({}));
}

void TestShellOps::showItemsWithoutFileManagerOpensTheFolder()
{
    qvtest::FakeOpener opener;
    const QString a = file(QStringLiteral("sub/a.txt"));
    QVERIFY(showItemsInFolder({a}));
    // Without a file manager, the opener gets the folder that holds the item.
    QTRY_COMPARE(opener.opened(), QStringList{m_dir + QStringLiteral("/sub")});
}

void TestShellOps::propertiesNeedTheFileManager()
{
    const QString a = file(QStringLiteral("a.txt"));
    // Properties have no fallback, so without a file manager the call fails. An empty list always
    // fails.
    QVERIFY(!showItemProperties({a}));
    QVERIFY(!showItemProperties({}));
    if (!m_haveBus)
        QSKIP("dbus-daemon is not available");
    qvtest::FakeService fm;
    QVERIFY(m_bus.addFileManager(&fm));
    QVERIFY(showItemProperties({a}));
    QTRY_COMPARE(fm.calls.size(), 1);
    QCOMPARE(fm.calls[0].member, QStringLiteral("ShowItemProperties"));
}

// A service file without its program: the bus offers the file manager,
// and its start fails. The folder opens all the same; the properties say
// why they are not shown.
void TestShellOps::fileManagerThatCannotStart()
{
    if (!m_haveBus)
        QSKIP("dbus-daemon is not available");
    qvtest::FakeOpener opener;
    qvtest::writeFile(m_services + QStringLiteral("/fm.service"),
                      "[D-BUS Service]\nName=org.freedesktop.FileManager1\nExec=/bin/false\n");
    QTRY_VERIFY_WITH_TIMEOUT(fileManagerAvailable(), 30000);
    const QRegularExpression logged(QStringLiteral("^The file manager did not do Show"));
    // Registered twice, once for each of the two calls that fail at the file manager.
    QTest::ignoreMessage(QtWarningMsg, logged);
    QTest::ignoreMessage(QtWarningMsg, logged);
    const QString a = file(QStringLiteral("sub/a.txt"));
    QVERIFY(showItemsInFolder({a}));
    QTRY_COMPARE_WITH_TIMEOUT(opener.opened(), QStringList{m_dir + QStringLiteral("/sub")}, 30000);
    QObject context;
    QStringList reasons;
    QVERIFY(showItemProperties({a}, &context, [&reasons](const QString& reason) { reasons << reason; }));
    QTRY_COMPARE_WITH_TIMEOUT(reasons.size(), 1, 30000);
    // The reason names the FileManager1 service that failed to start.
    QVERIFY(reasons.first().contains(QLatin1String("FileManager1")));
}

void TestShellOps::theDesktopsOwnFileManager_data()
{
    QTest::addColumn<QString>("desktop");         // XDG_CURRENT_DESKTOP
    QTest::addColumn<QStringList>("installed");   // desktop entries
    QTest::addColumn<QString>("folderDefault");   // the default program for folders
    QTest::addColumn<bool>("ownNameOnBus");       // the desktop's file manager by its own name
    QTest::addColumn<bool>("toOwn");              // it gets the calls, not the shared name's holder
    const QString thunar = QStringLiteral("thunar.desktop");
    const QString nautilus = QStringLiteral("org.gnome.Nautilus.desktop");
    // The desktop name picks the desktop's own file manager. With no name, the default program for
    // folders picks it. If that program is not installed or does not hold its own bus name, calls
    // go to the holder of the shared name.
    QTest::newRow("Xfce's own, though another holds the shared name")
        << "XFCE" << QStringList{thunar, nautilus} << nautilus << true << true;
    QTest::newRow("no desktop named: the default program for folders")
        << "" << QStringList{thunar, nautilus} << thunar << true << true;
    QTest::newRow("the desktop's own not installed: the shared name")
        << "XFCE" << QStringList{nautilus} << QString() << true << false;
    QTest::newRow("the desktop's own not on the bus: the shared name")
        << "XFCE" << QStringList{thunar, nautilus} << QString() << false << false;
}

// With two file managers installed, "show in folder", "properties" and the
// trash all go to the desktop's own, by its own name on the bus, not to
// whichever holds the shared FileManager1 name.
void TestShellOps::theDesktopsOwnFileManager()
{
    QFETCH(QString, desktop);
    QFETCH(QStringList, installed);
    QFETCH(QString, folderDefault);
    QFETCH(bool, ownNameOnBus);
    QFETCH(bool, toOwn);
    if (!m_haveBus)
        QSKIP("dbus-daemon is not available");
    // The environment's data dirs are used here as one folder. The guard restores it, the
    // association list and the desktop name even when a check fails.
    const QString apps = qEnvironmentVariable("XDG_DATA_DIRS") + QStringLiteral("/applications");
    const QString mimeapps = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list");
    const auto back = qScopeGuard([&] {
        QDir(apps).removeRecursively();
        QFile::remove(mimeapps);
        qunsetenv("XDG_CURRENT_DESKTOP");
    });
    for (const QString& id : installed) {
        // Each entry claims folders, so any of them could be the default program for folders.
        qvtest::writeFile(apps + QLatin1Char('/') + id,
                          "[Desktop Entry]\nType=Application\nName=" + id.toUtf8()
                              + "\nExec=/bin/true %U\nMimeType=inode/directory;\n");
    }
    if (!folderDefault.isEmpty())
        qvtest::writeFile(mimeapps, "[Default Applications]\ninode/directory=" + folderDefault.toUtf8() + "\n");
    if (!desktop.isEmpty())
        qputenv("XDG_CURRENT_DESKTOP", desktop.toUtf8());
    qvtest::FakeService shared;
    qvtest::FakeService own;
    QVERIFY(m_bus.addFileManager(&shared));
    if (ownNameOnBus)
        QVERIFY(m_bus.addOwnFileManager(QStringLiteral("org.xfce.Thunar"), &own));

    const QString a = file(QStringLiteral("a.txt"));
    QVERIFY(showItemsInFolder({a}));
    QVERIFY(showItemProperties({a}));
    QObject context;
    QList<Outcome> reports;
    QVERIFY(openTrash(nullptr, &context, [&reports](Outcome o) { reports << o; }));
    QTRY_COMPARE(reports.size(), 1);
    QCOMPARE(reports.first(), Outcome());
    qvtest::FakeService& asked = toOwn ? own : shared;
    // The chosen service receives all three calls in this order; the other receives none.
    QTRY_COMPARE(asked.calls.size(), 3);
    QCOMPARE(asked.calls[0].member, QStringLiteral("ShowItems"));
    QCOMPARE(asked.calls[1].member, QStringLiteral("ShowItemProperties"));
    QCOMPARE(asked.calls[2].member, QStringLiteral("ShowFolders"));
    QCOMPARE(asked.calls[2].arguments.value(0).toStringList(), QStringList{QStringLiteral("trash:///")});
    QCOMPARE((toOwn ? shared : own).calls.size(), 0);
}

void TestShellOps::programChooserIsThePortal_data()
{
    QTest::addColumn<int>("response");  // -1: the portal never answers
    QTest::addColumn<bool>("opened");
    QTest::newRow("program chosen") << 0 << true;
    QTest::newRow("cancelled") << 1 << false;
    QTest::newRow("ended otherwise") << 2 << false;
    QTest::newRow("no answer in time") << -1 << false;
}

// Only the user's answer on the request object says whether the file was
// opened; sending the request is not enough.
void TestShellOps::programChooserIsThePortal()
{
    QFETCH(int, response);
    QFETCH(bool, opened);
    const QString a = file(QStringLiteral("doc.xyz123"));
    // Fails before any portal is registered.
    QVERIFY(!chooseProgramAndOpen(a));  // no portal
    if (!m_haveBus)
        QSKIP("dbus-daemon is not available");
    qvtest::FakeService portal;
    if (response >= 0)
        portal.response = uint(response);
    QVERIFY(m_bus.addPortal(&portal));
    // A missing file fails without asking the portal; the single call counted below proves that.
    QVERIFY(!chooseProgramAndOpen(m_dir + QStringLiteral("/missing")));
    // An answer ends the wait, whatever it says; without one the wait ends
    // at its time-out.
    const QRegularExpression noAnswer(QStringLiteral("^No answer from the desktop portal"));
    // When the portal answers, the time-out warning must never appear. When it stays silent, the
    // warning is expected.
    if (response >= 0)
        QTest::failOnWarning(noAnswer);
    else
        QTest::ignoreMessage(QtWarningMsg, noAnswer);
    // A 300 ms limit keeps the silent case short.
    QCOMPARE(chooseProgramAndOpen(a, response >= 0 ? 30000 : 300), opened);
    QCOMPARE(portal.calls.size(), 1);
    QCOMPARE(portal.calls[0].member, QStringLiteral("OpenFile"));
    QCOMPARE(portal.calls[0].file, a);
    const QVariantMap options = qdbus_cast<QVariantMap>(portal.calls[0].arguments.value(2));
    // ask set to true makes the portal show the chooser even if a default program exists, and a
    // non-empty handle token is sent with the request.
    QCOMPARE(options.value(QStringLiteral("ask")).toBool(), true);
    QVERIFY(!options.value(QStringLiteral("handle_token")).toString().isEmpty());
}

// Where the shared thumbnail cache keeps the large thumbnail of `path`.
QString TestShellOps::cachedThumbnailPath(const QString& path)
{
    // The cache name is the MD5 hex of the encoded file URI plus .png under thumbnails/large, as
    // in the freedesktop thumbnail layout.
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/thumbnails/large/")
        + QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex())
        + QStringLiteral(".png");
    QDir().mkpath(QFileInfo(cache).absolutePath());
    return cache;
}

void TestShellOps::cachedThumbnailIsValidForItsTime()
{
    const QString photo = file(QStringLiteral("photo.png"));
    const qint64 mtime = QFileInfo(photo).lastModified().toSecsSinceEpoch();
    const QString cache = cachedThumbnailPath(photo);

    QImage thumb(300, 150, QImage::Format_ARGB32);
    thumb.fill(Qt::green);
    // A stored time 10 s older than the file marks the thumbnail as stale, so no image comes back.
    thumb.setText(QStringLiteral("Thumb::MTime"), QString::number(mtime - 10));
    QVERIFY(thumb.save(cache, "PNG"));
    QVERIFY(shellItemImage(photo, 256, true).isNull());  // stale

    thumb.setText(QStringLiteral("Thumb::MTime"), QString::number(mtime));
    QVERIFY(thumb.save(cache, "PNG"));
    const QImage image = shellItemImage(photo, 256, true);
    // The 300×150 thumbnail is fitted to 256 and keeps its 2:1 ratio, giving 256×128.
    QCOMPARE(image.size(), QSize(256, 128));
    QVERIFY(shellItemImage(photo, 256, false).isNull());  // no icon of its own
    QVERIFY(shellItemImage(cache, 256, true).isNull());   // never of the cache
}

void TestShellOps::shellImagesArePremultipliedNeverInvisible_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<uint>("fill");
    QTest::addColumn<uint>("corner");    // pixel (0, 0) of the stored image
    QTest::addColumn<uint>("expected");  // the middle of the result, premultiplied
    const int argb = QImage::Format_ARGB32;
    // With alpha 0 everywhere, the image is made opaque. One pixel of alpha 1 keeps transparency,
    // so the middle pixel stays 0. At half alpha, green 0xc0 premultiplied by 0x80/0xff becomes
    // 0x60.
    QTest::newRow("alpha zero everywhere: opaque")
        << argb << 0x0000c000u << 0x0000c000u << 0xff00c000u;
    QTest::newRow("one visible pixel: transparency kept")
        << argb << 0x0000c000u << 0x01000000u << 0x00000000u;
    QTest::newRow("half transparent") << argb << 0x8000c000u << 0x8000c000u << 0x80006000u;
    QTest::newRow("no alpha channel") << int(QImage::Format_RGB32) << 0xff00c000u << 0xff00c000u
                                      << 0xff00c000u;
}

// Thumbnails and icons alike: the thumbnail is fitted (scaled down), the
// icon taken at its size.
void TestShellOps::shellImagesArePremultipliedNeverInvisible()
{
    QFETCH(int, format);
    QFETCH(uint, fill);
    QFETCH(uint, corner);
    QFETCH(uint, expected);
    QImage stored(300, 150, QImage::Format(format));
    stored.fill(fill);
    stored.setPixel(0, 0, corner);

    const QString photo = file(QStringLiteral("photo.png"));
    stored.setText(QStringLiteral("Thumb::MTime"),
                   QString::number(QFileInfo(photo).lastModified().toSecsSinceEpoch()));
    QVERIFY(stored.save(cachedThumbnailPath(photo), "PNG"));
    const QString icon = m_dir + QStringLiteral("/icon.png");
    QVERIFY(stored.save(icon, "PNG"));
    const QString entry = file(QStringLiteral("tool.desktop"),
                               "[Desktop Entry]\nType=Application\nIcon=" + icon.toUtf8() + "\n");

    // The same stored image is read as a cached thumbnail fitted to 256 and as a desktop entry's
    // icon requested at 512, larger than the image.
    for (const QImage& image : {shellItemImage(photo, 256, true), shellItemImage(entry, 512, false)}) {
        QVERIFY(!image.isNull());
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        const QRgb middle = reinterpret_cast<const QRgb*>(image.constScanLine(image.height() / 2))[image.width() / 2];
        QCOMPARE(middle, QRgb(expected));
    }
}

void TestShellOps::desktopEntryHasItsOwnIcon()
{
    QImage png(64, 64, QImage::Format_ARGB32);
    png.fill(Qt::red);
    const QString icon = m_dir + QStringLiteral("/icon.png");
    QVERIFY(png.save(icon));
    const QString entry = file(QStringLiteral("tool.desktop"),
                               "[Desktop Entry]\nType=Application\nIcon=" + icon.toUtf8() + "\n");
    const QImage image = shellItemImage(entry, 48, false);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() <= 48);
    // The middle pixel must be the icon's red, whatever size the icon is scaled to.
    QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(Qt::red));
    // The Icon key outside the Desktop Entry group is ignored. The entry's own icon does not
    // exist, so the result is null.
    const QString broken = file(QStringLiteral("broken.desktop"),
                                "[Other]\nIcon=" + icon.toUtf8() + "\n[Desktop Entry]\nIcon=/nonexistent.png\n");
    QVERIFY(shellItemImage(broken, 48, false).isNull());
}

void TestShellOps::stockIcons()
{
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    // The host needs an icon theme with a trash icon for the first checks.
    if (QIcon::fromTheme(QStringLiteral("user-trash")).isNull())
        QSKIP("no icon theme with a trash icon");
    const QImage image = stockIconImage(StockIcon::RecycleBinEmpty, 32);
    QVERIFY(!image.isNull());
    // A size of 0 gives no image.
    QVERIFY(stockIconImage(StockIcon::RecycleBinEmpty, 0).isNull());
    // A theme without a trash icon: our own picture of it.
    QTemporaryDir noThemes;
    QVERIFY(noThemes.isValid());
    // With themes searched only in an empty folder, no theme can supply the icon, so the bundled
    // fallback picture is used.
    QIcon::setThemeSearchPaths({noThemes.path()});
    QIcon::setThemeName(QStringLiteral("none"));
    QIcon::setFallbackThemeName(QStringLiteral("none"));
    QVERIFY(QFile::exists(QStringLiteral(":/icons/fallback/user-trash-full.svg")));
    QVERIFY(!stockIconImage(StockIcon::RecycleBinFull, 32).isNull());
}

QV_TEST_MAIN(TestShellOps, QGuiApplication)
#include "tst_shellops.moc"
