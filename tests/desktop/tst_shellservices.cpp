/*
 * Tests how files, the trash and desktop-entry launchers are opened and how failures are reported.
 * initTestCase points the XDG data and config folders at a private system folder, where
 * writer.desktop is the only program and is registered only for OpenDocument text. init gives each
 * test a fresh m_opener, which records every item handed to it and ends with the exit code the
 * test sets, so opened() starts empty each time. The session bus starts once; the portal and
 * file-manager services a test adds are dropped in cleanup, and tests that need the bus skip when
 * it could not start. Launchers made here start untrusted, and several tests check that refusal
 * before markTrusted and success after it.
 */
#include "desktop/desktopservices.h"
#include "desktop/launcher.h"
#include "desktop/trash.h"
#include "platform/filenames.h"
#include "tests/common/fakeopener.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/fifoprobe.h"
#include "tests/common/rawnames.h"
#include "tests/common/testmain.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QStandardPaths>

#include <unistd.h>

using namespace qv;

// What an open told later: whether it opened, and why not.
struct Told {
    // Counts how many times the callback ran. Tests expect 0 right after the call returns, because
    // the result never comes during the call, and exactly 1 once it has come.
    int count = 0;
    bool opened = false;
    QString reason;
    // The returned callback captures this, so the Told must outlive any open still pending; each
    // test keeps it on the stack and waits with QTRY until count moves.
    desktop::OpenDone done()
    {
        return [this](bool ok, const QString& why) {
            ++count;
            opened = ok;
            reason = why;
        };
    }
};

class TestShellServices : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hasDefaultApp_data();
    void hasDefaultApp();
    void openUsesTheDefaultProgram();
    void openWithoutProgramAsksFirst_data();
    void openWithoutProgramAsksFirst();
    void openFailureSaysWhy_data();
    void openFailureSaysWhy();
    void fileManagerOnlyWhenOnTheBus();
    void showInFolderGroupsByFolder();
    void showPropertiesOfNothing();
    void isTrashUrl_data();
    void isTrashUrl();
    void trashState();
    void trashOpens();
    void launcherReadsDesktopEntries();
    void untrustedEntryNeverRuns();
    void everyRoadChecksTrust_data();
    void everyRoadChecksTrust();
    void specialFileEntryIsNotRead();
    void trustedEntries_data();
    void trustedEntries();
    void otherLaunchers();
    void launcherFailureSaysWhy_data();
    void launcherFailureSaysWhy();
    void launcherUnderRawFolderName();

private:
    // Relative names go under m_dir and absolute ones are used as they are. Missing parent folders
    // are created first.
    QString make(const QString& name, const QByteArray& content = "x");
    QStringList opened() const { return m_opener->opened(); }
    // Started once for the whole run; m_haveBus records whether that worked.
    qvtest::FakeSessionBus m_bus;
    bool m_haveBus = false;
    // Replaced in init and reset in cleanup, so exitWith and remove never carry over from one test
    // to the next.
    std::unique_ptr<qvtest::FakeOpener> m_opener;
    QString m_dir;
    QString m_system;
};

QString TestShellServices::make(const QString& name, const QByteArray& content)
{
    const QString path = name.startsWith(QLatin1Char('/')) ? name : m_dir + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    f.close();
    // Owner read and write only, without the execute bit, so every launcher written here is
    // untrusted until markTrusted is called on it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

void TestShellServices::initTestCase()
{
    // A bus that fails to start is not a failure here; only the tests that need a portal or file
    // manager skip.
    m_haveBus = m_bus.start();
    m_dir = qEnvironmentVariable("HOME") + QStringLiteral("/Desktop");
    // Installed programs come only from our folders.
    m_system = QDir::cleanPath(qEnvironmentVariable("HOME") + QStringLiteral("/../system"));
    QDir().mkpath(m_system);
    // With XDG_DATA_DIRS replaced below, this link keeps the system MIME database findable, so
    // suffixes such as .odt and .png still map to types.
    QVERIFY(QFile::link(QStringLiteral("/usr/share/mime"), m_system + QStringLiteral("/mime")));
    // From here on, installed programs and associations can come only from m_system and its etc
    // folder.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_system));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_system + QStringLiteral("/etc")));
    make(m_system + QStringLiteral("/applications/writer.desktop"),
         "[Desktop Entry]\nType=Application\nExec=writer %U\n");
    // This cache is what gives carta.odt a default program; no other type has one, so foto.png and
    // data.xyz123 have none.
    make(m_system + QStringLiteral("/applications/mimeinfo.cache"),
         "[MIME Cache]\napplication/vnd.oasis.opendocument.text=writer.desktop;\n");
}

void TestShellServices::init()
{
    m_opener = std::make_unique<qvtest::FakeOpener>();
}

void TestShellServices::cleanup()
{
    m_opener.reset();
    m_bus.removeAll();
}

void TestShellServices::hasDefaultApp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("has");
    // The .exe and .lnk rows are true with no program registered for them, and the upper-case
    // suffix still counts; .odt is true only through mimeinfo.cache.
    QTest::newRow("own suffix, upper case") << "programa.EXE" << true;
    QTest::newRow("shortcut") << "Acceso.lnk" << true;
    QTest::newRow("registered type") << "carta.odt" << true;
    QTest::newRow("type without program") << "foto.png" << false;
    QTest::newRow("unregistered suffix") << "data.xyz123" << false;
    QTest::newRow("no suffix") << "LEEME" << false;
}

void TestShellServices::hasDefaultApp()
{
    QFETCH(QString, name);
    QFETCH(bool, has);
    QCOMPARE(desktop::hasDefaultApp(make(name)), has);
    // A folder counts as having a default program in every row.
    QVERIFY(desktop::hasDefaultApp(m_dir));  // a folder
}

void TestShellServices::openUsesTheDefaultProgram()
{
    const QString path = make(QStringLiteral("carta.odt"));
    Told told;
    // The callback runs later, so QTRY waits for it; the second open passes none and must still
    // reach the opener.
    QVERIFY(desktop::open(path, nullptr, this, told.done()));
    QTRY_COMPARE(told.count, 1);
    QVERIFY(told.opened);
    QCOMPARE(opened(), QStringList{path});
    QVERIFY(desktop::open(m_dir));
    // The extra parentheses keep the comma inside the list from splitting the macro's arguments.
    QTRY_COMPARE(opened(), (QStringList{path, m_dir}));
}

void TestShellServices::openWithoutProgramAsksFirst_data()
{
    QTest::addColumn<int>("chooser");         // the chooser's answer; -1: no chooser
    QTest::addColumn<int>("openerCode");      // how the desktop's opener ends
    QTest::addColumn<bool>("reachedOpener");  // the opener got the file
    QTest::addColumn<QString>("reason");      // empty: it opened
    const QString noProgram = QStringLiteral("Ningún programa abre este tipo de archivo.");
    // Chooser -1 means no portal is registered. A chooser answer of 0 is a pick, so the file never
    // reaches the opener; 1 is a cancel, after which the opener is still tried and its exit code
    // decides the result.
    QTest::newRow("no chooser: the opener") << -1 << 0 << true << QString();
    QTest::newRow("program chosen") << 0 << 0 << false << QString();
    QTest::newRow("cancelled: the opener still tried") << 1 << 0 << true << QString();
    QTest::newRow("cancelled, and nothing opens the type") << 1 << 3 << true << noProgram;
    // Some openers end with the same code for every failure.
    QTest::newRow("the opener fails: no program is known") << -1 << 4 << true << noProgram;
}

void TestShellServices::openWithoutProgramAsksFirst()
{
    QFETCH(int, chooser);
    QFETCH(int, openerCode);
    QFETCH(bool, reachedOpener);
    QFETCH(QString, reason);
    const QString path = make(QStringLiteral("data.xyz123"));
    qvtest::FakeService portal;
    if (chooser >= 0) {
        if (!m_haveBus)
            QSKIP("dbus-daemon is not available");
        // The portal's answer is set before it is registered, so the first call already receives
        // it.
        portal.response = uint(chooser);
        QVERIFY(m_bus.addPortal(&portal));
    }
    m_opener->exitWith(openerCode);
    QString error;
    Told told;
    QVERIFY(desktop::open(path, &error, this, told.done()));
    // Even a result known early, such as a chosen program, comes only through the callback.
    QCOMPARE(told.count, 0);  // never at once
    QTRY_COMPARE(told.count, 1);
    QCOMPARE(told.opened, reason.isEmpty());
    QCOMPARE(told.reason, reason);
    // All of these rows get past the point where the call itself could fail, so any failure is
    // told only through the callback and never through error.
    QCOMPARE(error, QString());
    // The portal is asked exactly once, and only when it is on the bus; its call carries the
    // file's path.
    QCOMPARE(portal.calls.size(), chooser >= 0 ? 1 : 0);
    if (chooser >= 0)
        QCOMPARE(portal.calls[0].file, path);
    QCOMPARE(opened(), reachedOpener ? QStringList{path} : QStringList{});
}

void TestShellServices::openFailureSaysWhy_data()
{
    QTest::addColumn<int>("openerCode");  // -1: no opener at all
    QTest::addColumn<QString>("reason");
    // Exit codes map to reasons: 2 means the item is gone, 3 means nothing opens the type, 4 means
    // the program failed. With no opener at all, the call fails at once.
    QTest::newRow("no opener: at once") << -1 << "No hay ningún programa instalado para abrir archivos.";
    QTest::newRow("gone meanwhile") << 2 << "El elemento ya no existe.";
    QTest::newRow("nothing opens the type") << 3 << "Ningún programa abre este tipo de archivo.";
    QTest::newRow("the program failed") << 4 << "El programa que debía abrirlo falló.";
}

// The reason, not the path (the caller names the item itself).
void TestShellServices::openFailureSaysWhy()
{
    QFETCH(int, openerCode);
    QFETCH(QString, reason);
    const QString path = make(QStringLiteral("carta.odt"));  // has a program
    QString error;
    Told told;
    if (openerCode < 0) {
        // With the opener removed, open fails at once with a warning and sets error. processEvents
        // gives any queued callback its chance to run, so count staying 0 shows that none was
        // sent.
        m_opener->remove();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No xdg-open")));
        QVERIFY(!desktop::open(path, &error, this, told.done()));
        QCOMPARE(error, reason);
        QCoreApplication::processEvents();
        QCOMPARE(told.count, 0);
        return;
    }
    m_opener->exitWith(openerCode);
    QVERIFY(desktop::open(path, &error, this, told.done()));
    QTRY_COMPARE(told.count, 1);
    QVERIFY(!told.opened);
    QCOMPARE(told.reason, reason);
}

// Showing items and their properties needs the file manager's service.
void TestShellServices::fileManagerOnlyWhenOnTheBus()
{
    // Before any file manager registers, the service is unavailable. After registering, QTRY waits
    // because the answer may change only after the bus reports the new name.
    QVERIFY(!desktop::fileManagerAvailable());
    if (!m_haveBus)
        QSKIP("dbus-daemon is not available");
    qvtest::FakeService fm;
    QVERIFY(m_bus.addFileManager(&fm));
    QTRY_VERIFY(desktop::fileManagerAvailable());
}

void TestShellServices::showInFolderGroupsByFolder()
{
    if (!m_haveBus)
        QSKIP("dbus-daemon is not available");
    qvtest::FakeService fm;
    QVERIFY(m_bus.addFileManager(&fm));
    const QString b1 = make(QStringLiteral("b/one.txt"));
    const QString a1 = make(QStringLiteral("a/one.txt"));
    const QString b2 = make(QStringLiteral("b/two.txt"));
    // The items are given as b, a, b, yet there is one call per folder: a's call comes first, and
    // b's keeps b1 before b2.
    QVERIFY(desktop::showInFolder({b1, a1, b2}));
    QTRY_COMPARE(fm.calls.size(), 2);
    // The file manager receives encoded file URLs, so the expected lists are built the same way.
    const auto uris = [](const QStringList& paths) {
        QStringList out;
        for (const QString& p : paths)
            out << QString::fromLatin1(QUrl::fromLocalFile(p).toEncoded());
        return out;
    };
    QCOMPARE(fm.calls[0].arguments.value(0).toStringList(), uris({a1}));
    QCOMPARE(fm.calls[1].arguments.value(0).toStringList(), uris({b1, b2}));
    // An empty list is refused at once.
    QVERIFY(!desktop::showInFolder({}));
}

void TestShellServices::showPropertiesOfNothing()
{
    QVERIFY(!desktop::showProperties({}));
}

void TestShellServices::isTrashUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("trash");
    // Only the exact, lower-case shell:RecycleBinFolder with nothing after it is the trash, while
    // anything starting with lower-case trash: is.
    QTest::newRow("address") << "shell:RecycleBinFolder" << true;
    QTest::newRow("capital S") << "Shell:RecycleBinFolder" << false;
    QTest::newRow("with more") << "shell:RecycleBinFolder\\x" << false;
    QTest::newRow("trash root") << "trash:///" << true;
    QTest::newRow("trash anything") << "trash:x" << true;
    QTest::newRow("Trash") << "Trash:/" << false;
    QTest::newRow("file") << "/home/u/.local/share/Trash" << false;
}

void TestShellServices::isTrashUrl()
{
    QFETCH(QString, text);
    QFETCH(bool, trash);
    QCOMPARE(trash::isTrashUrl(text), trash);
}

void TestShellServices::trashState()
{
    const QString files = trash::filesDir();
    // The trash's files live under the generic data location, in Trash/files.
    QCOMPARE(files, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        + QStringLiteral("/Trash/files"));
    QVERIFY(trash::isEmpty());
    make(files + QStringLiteral("/thrown.txt"));
    QVERIFY(!trash::isEmpty());
    QDir(files).removeRecursively();
    // When the folder cannot be listed, the trash is reported as not empty rather than empty.
    make(files);  // a file where the folder should be: the query fails
    QVERIFY(!trash::isEmpty());
    QFile::remove(files);
    QVERIFY(trash::chooseOpener(true, false, {}, {}, {}).isEmpty());
}

void TestShellServices::trashOpens()
{
    Told told;
    QVERIFY(trash::open(nullptr, this, told.done()));
    QTRY_COMPARE(told.count, 1);
    QVERIFY(told.opened);
    QCOMPARE(opened(), QStringList{QStringLiteral("trash:///")});
    // The opener ending with 4 makes the launch start but report failure later; the size of 2
    // shows the item was still handed over.
    m_opener->exitWith(4);
    QVERIFY(launcher::launch(QStringLiteral("shell:RecycleBinFolder"), nullptr, this, told.done()));
    QTRY_COMPARE(told.count, 2);
    QVERIFY(!told.opened);
    QCOMPARE(opened().size(), 2);

    // Nothing to show it with: the error names the Recycle Bin item's address.
    m_opener->remove();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No xdg-open")));
    QString error;
    QVERIFY(!trash::open(&error));
    QCOMPARE(error, QStringLiteral("shell:RecycleBinFolder"));
    error.clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No xdg-open")));
    QVERIFY(!launcher::launch(QStringLiteral("shell:RecycleBinFolder"), &error));
    QCOMPARE(error, QStringLiteral("shell:RecycleBinFolder"));
}

void TestShellServices::launcherReadsDesktopEntries()
{
    // Only the [Desktop Entry] group is read, so the Type in [Other] is ignored; NoDisplay=true is
    // what sets hidden.
    const QString path = make(QStringLiteral("editor.desktop"),
                              "# comment\n[Other]\nType=Link\n[Desktop Entry]\nType=Application\n"
                              "Name=Editor\nName[de]=Bearbeiter\nIcon=accessories-text-editor\n"
                              "Exec=editor --new %F\nPath=/tmp\nTerminal=true\nNoDisplay=true\n");
    const launcher::Entry entry = launcher::read(path);
    QCOMPARE(entry.type, QStringLiteral("Application"));
    QCOMPARE(entry.name, QStringLiteral("Editor"));
    QCOMPARE(entry.icon, QStringLiteral("accessories-text-editor"));
    QCOMPARE(entry.exec, QStringLiteral("editor --new %F"));
    QCOMPARE(entry.workingDir, QStringLiteral("/tmp"));
    QVERIFY(entry.terminal && entry.hidden);
    // A file without the .desktop suffix is not read as an entry, even when its content is one.
    QVERIFY(launcher::read(make(QStringLiteral("notes.txt"), "[Desktop Entry]\nType=Application\n")).type.isEmpty());
}

void TestShellServices::untrustedEntryNeverRuns()
{
    const QString marker = m_dir + QStringLiteral("/ran");
    // The command touches marker, so the marker's existence is the proof that the entry ran.
    const QString path = make(QStringLiteral("run.desktop"),
                              "[Desktop Entry]\nType=Application\nExec=sh -c \"touch '" + marker.toUtf8() + "'\" %u\n");
    QVERIFY(!launcher::isTrusted(path));
    QString error;
    QVERIFY(!launcher::launch(path, &error));
    // The message names the entry and says why it was refused.
    QVERIFY2(error.contains(path) && error.contains(QStringLiteral("confianza")), qPrintable(error));
    // Opening the entry with a given command or with an installed program is refused as well.
    QVERIFY(!launcher::openWithCommand(path, QStringLiteral("sh -c true")));
    QVERIFY(!launcher::openWithApp(path, QStringLiteral("writer.desktop")));
    // The wait gives any wrongly started command time to create the marker before the check.
    QTest::qWait(qvtest::scaled(300));
    QVERIFY(!QFileInfo::exists(marker));
    QVERIFY(opened().isEmpty());  // not handed to the desktop either

    // After markTrusted, the same launch succeeds and the command runs.
    QVERIFY(launcher::markTrusted(path));
    QVERIFY(launcher::isTrusted(path));
    QVERIFY(launcher::launch(path));
    QTRY_VERIFY(QFileInfo::exists(marker));
}

void TestShellServices::everyRoadChecksTrust_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");  // the name the entry is opened by
    // Each of the three types gets five rows: one for each of the three roads, plus two rows that
    // open through a link.
    for (const char* type : {"Application", "Link", "Directory"}) {
        for (const char* road : {"launch", "open", "openWithDefault"}) {
            QTest::addRow("%s by %s", type, road) << road << type << "entry.desktop";
        }
        // A link with another name still leads to a desktop entry, also
        // one whose name is not UTF-8.
        QTest::addRow("%s by open, through a link", type) << "open" << type << "LEEME";
        QTest::addRow("%s by open, through a link not named in UTF-8", type)
            << "open" << type << platform::decodeFileName("LEEME\xff");
    }
}

void TestShellServices::everyRoadChecksTrust()
{
    QFETCH(QString, road);
    QFETCH(QString, type);
    QFETCH(QString, name);
    const QString marker = m_dir + QStringLiteral("/ran");
    QFile::remove(marker);
    // The entry has both URL and Exec, so whatever its type, it has something that could run.
    const QString entry = make(QStringLiteral("target/entry.desktop"),
                               "[Desktop Entry]\nType=" + type.toUtf8() + "\nURL=https://example.org/x\n"
                               "Exec=sh -c \"touch '" + marker.toUtf8() + "'\"\n");
    QString path = entry;
    if (name != QLatin1String("entry.desktop")) {
        path = m_dir + QLatin1Char('/') + name;
        ::unlink(platform::encodeFileName(path).constData());
        QVERIFY(::symlink(QFile::encodeName(entry).constData(), platform::encodeFileName(path).constData()) == 0);
    }
    // When no link is made, path is the entry itself and this unlink finds it already removed.
    const auto unlink = qScopeGuard([&path] { ::unlink(platform::encodeFileName(path).constData()); });
    const auto openBy = [&](QString* error) {
        if (road == QLatin1String("launch"))
            return launcher::launch(path, error);
        if (road == QLatin1String("open"))
            return desktop::open(path, error);
        // openWithDefault takes no error string, so only the other two roads are checked for the
        // message.
        return launcher::openWithDefault(path);
    };

    QString error;
    QVERIFY(!openBy(&error));
    if (road != QLatin1String("openWithDefault"))
        QVERIFY2(error.contains(QStringLiteral("confianza")), qPrintable(error));
    QTest::qWait(qvtest::scaled(200));
    QVERIFY(!QFileInfo::exists(marker));
    // A refused entry is not passed on to the opener either.
    QVERIFY(opened().isEmpty());  // not handed to the desktop's opener

    // Once trusted, the entry opens as its type says; a folder entry opens
    // nothing, and is not handed to the desktop either.
    QVERIFY(launcher::markTrusted(entry));
    // Once trusted, Link hands over its URL, Application runs its command, and Directory returns
    // false without handing anything over.
    const bool opens = type != QLatin1String("Directory");
    QCOMPARE(openBy(&error), opens);
    if (type == QLatin1String("Link"))
        QTRY_COMPARE(opened(), QStringList{QStringLiteral("https://example.org/x")});
    else
        QVERIFY(opened().isEmpty());
    if (type == QLatin1String("Application"))
        QTRY_VERIFY(QFileInfo::exists(marker));
    QFile::remove(marker);
    QFile::remove(entry);
    if (path != entry)
        QFile::remove(path);
}

void TestShellServices::specialFileEntryIsNotRead()
{
    qvtest::FifoProbe probe;
    const QString path = m_dir + QStringLiteral("/pipe.desktop");
    QVERIFY(probe.make(path));
    // The special file is never read: no type, no trust, no launch, no open.
    QVERIFY(launcher::read(path).type.isEmpty());
    QVERIFY(!launcher::isTrusted(path));
    QVERIFY(!launcher::markTrusted(path));
    QVERIFY(!launcher::launch(path));
    QVERIFY(!desktop::open(path));
    QTest::qWait(qvtest::scaled(100));
    // The probe records every open of its file, and none of the calls above opened it.
    QCOMPARE(probe.opened(), QStringList());
    QVERIFY(opened().isEmpty());
    QFile::remove(path);
}

void TestShellServices::trustedEntries_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<bool>("trusted");
    const int rw = QFile::ReadOwner | QFile::WriteOwner;
    // In the user's folder, trust needs the owner's execute bit and no write permission for group
    // or others.
    QTest::newRow("own, executable") << "desktop" << (rw | QFile::ExeOwner) << true;
    QTest::newRow("own, not executable") << "desktop" << rw << false;
    QTest::newRow("others may write") << "desktop" << (rw | QFile::ExeOwner | QFile::WriteOther) << false;
    QTest::newRow("group may write") << "desktop" << (rw | QFile::ExeOwner | QFile::WriteGroup) << false;
    // An installed entry is trusted without the execute bit, unless others may write it. It is
    // reached here through a link in m_dir, so trust follows the link's target.
    QTest::newRow("installed") << "installed" << rw << true;
    QTest::newRow("installed, others may write") << "installed" << (rw | QFile::WriteOther) << false;
}

void TestShellServices::trustedEntries()
{
    QFETCH(QString, where);
    QFETCH(int, permissions);
    QFETCH(bool, trusted);
    const QString file = where == QLatin1String("installed")
        ? m_system + QStringLiteral("/applications/t.desktop")
        : m_dir + QStringLiteral("/t.desktop");
    make(file, "[Desktop Entry]\nType=Application\nExec=true\n");
    QVERIFY(QFile::setPermissions(file, QFile::Permissions(permissions)));
    QString link = file;
    if (where == QLatin1String("installed")) {
        link = m_dir + QStringLiteral("/linked.desktop");
        QFile::remove(link);
        QVERIFY(QFile::link(file, link));
    }
    QCOMPARE(launcher::isTrusted(link), trusted);
    // A missing file is never trusted.
    QVERIFY(!launcher::isTrusted(m_dir + QStringLiteral("/missing.desktop")));
}

void TestShellServices::otherLaunchers()
{
    const QString link = make(QStringLiteral("site.desktop"),
                              "[Desktop Entry]\nType=Link\nURL=https://example.org/a\n");
    QVERIFY(launcher::markTrusted(link));
    // A trusted Link entry hands its URL to the opener.
    QVERIFY(launcher::launch(link));
    QTRY_COMPARE(opened(), QStringList{QStringLiteral("https://example.org/a")});
    const QString doc = make(QStringLiteral("carta.odt"));
    // A plain document launches by being handed to the opener as its own path.
    QVERIFY(launcher::launch(doc));
    QTRY_COMPARE(opened().size(), 2);
    QCOMPARE(opened().last(), doc);
    // The space in the address reaches the opener encoded as %20.
    QVERIFY(launcher::openWithDefault(QStringLiteral("https://example.org/b c")));
    QTRY_COMPARE(opened().size(), 3);
    QCOMPARE(opened().last(), QStringLiteral("https://example.org/b%20c"));
    QVERIFY(launcher::openWithDefault(doc));
    QTRY_COMPARE(opened().size(), 4);
    QCOMPARE(opened().last(), doc);
}

void TestShellServices::launcherFailureSaysWhy_data()
{
    QTest::addColumn<QByteArray>("entry");  // the main group's lines
    QTest::addColumn<int>("openerCode");
    QTest::addColumn<QString>("error");     // at once; empty: it started
    QTest::addColumn<QString>("reason");    // told later; empty: it opened
    // error is what the call reports at once, and reason is what the callback reports later. A
    // program missing from the search path or from its own path fails at once, with the name
    // between the Unicode isolate marks U+2068 and U+2069.
    QTest::newRow("program not on the search path")
        << QByteArray("Type=Application\nExec=qvtest-no-such-program --new %f\n") << 0
        << "No se encuentra el programa «\u2068qvtest-no-such-program\u2069»." << QString();
    QTest::newRow("program path that does not exist")
        << QByteArray("Type=Application\nExec=/nonexistent/qvtool\n") << 0
        << "No se encuentra el programa «\u2068/nonexistent/qvtool\u2069»." << QString();
    QTest::newRow("program found") << QByteArray("Type=Application\nExec=true %U\n") << 0 << QString()
                                   << QString();
    QTest::newRow("nothing to run") << QByteArray("Type=Application\n") << 0
                                    << "El lanzador no indica ningún programa ni dirección que se pueda abrir."
                                    << QString();
    // The address starts, and the opener's exit code 3 later becomes the reason.
    QTest::newRow("an address nothing opens") << QByteArray("Type=Link\nURL=qvtest:x\n") << 3 << QString()
                                              << "Ningún programa abre este tipo de archivo.";
    // Another launcher is never opened from one, however its path is spelt.
    const QString other = m_dir + QStringLiteral("/noconf.desktop");
    const QString toOther = QStringLiteral("El lanzador apunta a otro lanzador («\u2068%1\u2069»), que no se abre desde aquí.")
                                .arg(other);
    // Four spellings of the same path, with a trailing slash, "." parts, doubled slashes and
    // "sub/..", must all be recognised as another launcher and refused at once.
    for (const QString& spelling : {other, other + QLatin1Char('/'), m_dir + QStringLiteral("/./noconf.desktop//"),
                                    m_dir + QStringLiteral("/sub/../noconf.desktop/")}) {
        // Each row is named by the part of the spelling after m_dir.
        QTest::addRow("a link to %s", qPrintable(spelling.mid(m_dir.size())))
            << ("Type=Link\nURL=file://" + spelling.toUtf8() + "\n") << 0 << toOther << QString();
    }
    // What is missing is what the launcher points at, not the launcher.
    const QString gone = m_dir + QStringLiteral("/gone.txt");
    // gone.txt is never created, so the refusal comes at once and names the target.
    QTest::newRow("a link to a file that is gone")
        << ("Type=Link\nURL=file://" + gone.toUtf8() + "\n") << 0
        << QStringLiteral("El lanzador apunta a algo que no existe: \u2068%1\u2069").arg(gone) << QString();
    // m_dir exists, so the launch starts; exit code 2 then reports the target as gone, naming it.
    QTest::newRow("a link to a file that goes before it opens")
        << ("Type=Link\nURL=file://" + m_dir.toUtf8() + "\n") << 2 << QString()
        << QStringLiteral("El lanzador apunta a algo que no existe: \u2068%1\u2069").arg(m_dir);
}

// A launcher's failure says what went wrong, not where the launcher is.
void TestShellServices::launcherFailureSaysWhy()
{
    QFETCH(QByteArray, entry);
    QFETCH(int, openerCode);
    QFETCH(QString, error);
    QFETCH(QString, reason);
    const QString path = make(QStringLiteral("tool.desktop"), "[Desktop Entry]\n" + entry);
    QVERIFY(launcher::markTrusted(path));
    m_opener->exitWith(openerCode);
    // Both roads must give the same answer for the same entry; the opener's exit code applies to
    // each.
    for (const bool byOpen : {false, true}) {
        QString got;
        Told told;
        const bool started = byOpen ? desktop::open(path, &got, this, told.done())
                                    : launcher::launch(path, &got, this, told.done());
        QCOMPARE(started, error.isEmpty());
        QCOMPARE(got, error);
        // An entry refused at once sends no callback to wait for.
        if (!started)
            continue;
        QTRY_COMPARE(told.count, 1);
        QCOMPARE(told.opened, reason.isEmpty());
        QCOMPARE(told.reason, reason);
    }
}

// A launcher in a folder whose name is not UTF-8 is reached by its bytes:
// read, checked for trust and opened like any other.
void TestShellServices::launcherUnderRawFolderName()
{
    // mkdir takes the raw bytes, and an existing folder left by an earlier run is accepted.
    const QByteArray folder = QFile::encodeName(m_dir) + "/malo\xff";
    QVERIFY(::mkdir(folder.constData(), 0755) == 0 || errno == EEXIST);
    const QByteArray file = folder + "/site.desktop";
    QVERIFY(qvtest::writeRawFile(file, "[Desktop Entry]\nType=Link\nURL=https://example.org/raw\n"));
    // The path is built as the QString form of the raw folder name, and the calls below must map
    // it back to the same bytes on disk.
    const QString path = m_dir + QLatin1Char('/') + qvtest::rawShown("malo\xff") + QStringLiteral("/site.desktop");
    QVERIFY(launcher::isDesktopEntry(path));
    QCOMPARE(launcher::read(path).url, QStringLiteral("https://example.org/raw"));
    QVERIFY(!launcher::isTrusted(path));
    QVERIFY(launcher::markTrusted(path));
    QVERIFY(launcher::isTrusted(path));
    QString error;
    QVERIFY2(launcher::launch(path, &error), qPrintable(error));
    QTRY_COMPARE(opened(), QStringList{QStringLiteral("https://example.org/raw")});
    ::unlink(file.constData());
    ::rmdir(folder.constData());
}

QV_TEST_MAIN(TestShellServices, QGuiApplication)
#include "tst_shellservices.moc"
