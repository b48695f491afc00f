/*
 * Checks that known folders, file types, default applications and the trash are answered from a
 * controlled environment. initTestCase must run first. It makes a private system folder the only
 * XDG data and config location, links the host MIME database into it, and writes the desktop
 * entries, MIME cache and mimeapps.list that the default-application rows depend on. The
 * known-folder test changes the state file directly. The trash tests create and delete folders
 * under XDG_DATA_HOME/Trash, and the second one clears that folder itself.
 */
#include "platform/base/statedir.h"
#include "platform/fileassoc.h"
#include "platform/knownfolders.h"
#include "platform/recyclebin.h"
#include "tests/common/testmain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

using namespace qv::platform;

class TestShellFolders : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void publicDesktopComesFromState();
    void desktopIsTheXdgOne();
    void knownTypes_data();
    void knownTypes();
    void defaultApplications_data();
    void defaultApplications();
    void trashEmptyOrFull();
    void trashThatCannotBeReadIsNotEmpty();

private:
    // Creates missing parent folders first. QVERIFY inside this helper returns only from the
    // helper, so a failed open marks the test failed while the caller keeps running.
    static void write(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QString m_data;
    QString m_config;
    QString m_system;
};

void TestShellFolders::initTestCase()
{
    // Installed programs come only from our folders; the MIME database
    // stays the system's.
    m_data = qEnvironmentVariable("XDG_DATA_HOME");
    m_config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The folder sits beside the data home, not inside it, so installed entries and the user's own
    // entries stay in separate trees.
    m_system = QDir(m_data).absoluteFilePath(QStringLiteral("../system"));
    QDir().mkpath(m_system);
    // Replacing XDG_DATA_DIRS would otherwise hide the host MIME database, and suffixes such as
    // jpg, pdf and c could no longer be recognised.
    QVERIFY(QFile::link(QStringLiteral("/usr/share/mime"), m_system + QStringLiteral("/mime")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_system));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_system + QStringLiteral("/etc")));
    // Without a desktop name, no desktop-specific association list can take part in the lookups.
    qunsetenv("XDG_CURRENT_DESKTOP");

    const QByteArray app = "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\n";
    write(m_system + QStringLiteral("/applications/sys-viewer.desktop"), app);
    write(m_data + QStringLiteral("/applications/my-editor.desktop"), app);
    // pdf and text/plain map to the installed viewer. png maps to an entry that has no desktop
    // file, which gives the "handler not installed" row.
    write(m_system + QStringLiteral("/applications/mimeinfo.cache"),
          "[MIME Cache]\napplication/pdf=sys-viewer.desktop;\n"
          "text/plain=sys-viewer.desktop;\nimage/png=missing.desktop;\n");
    // odt gets the user's editor as default. pdf loses its only cached association, so it ends
    // with no application.
    write(m_config + QStringLiteral("/mimeapps.list"),
          "[Default Applications]\napplication/vnd.oasis.opendocument.text=my-editor.desktop\n"
          "[Removed Associations]\napplication/pdf=sys-viewer.desktop;\n");
}

void TestShellFolders::publicDesktopComesFromState()
{
    // There is no value until one is set. The stored value loses its trailing slash.
    QVERIFY(knownFolderPath(KnownFolder::PublicDesktop).isEmpty());
    QVERIFY(setKnownFolderPath(KnownFolder::PublicDesktop, QStringLiteral("/srv/public/Desktop/")));
    QCOMPARE(knownFolderPath(KnownFolder::PublicDesktop), QStringLiteral("/srv/public/Desktop"));
    // Relative paths written by someone else are not taken.
    QVERIFY(writeState("knownfolders.json", R"({"PublicDesktop": "rel/Desktop"})"));
    QVERIFY(knownFolderPath(KnownFolder::PublicDesktop).isEmpty());
    // An empty path clears the stored value and still counts as success.
    QVERIFY(setKnownFolderPath(KnownFolder::PublicDesktop, QString()));
    QVERIFY(knownFolderPath(KnownFolder::PublicDesktop).isEmpty());
    // Desktop cannot be set; it comes from the XDG location checked below.
    QVERIFY(!setKnownFolderPath(KnownFolder::Desktop, QStringLiteral("/tmp")));
}

void TestShellFolders::desktopIsTheXdgOne()
{
    QCOMPARE(knownFolderPath(KnownFolder::Desktop),
             qEnvironmentVariable("HOME") + QStringLiteral("/Desktop"));
}

void TestShellFolders::knownTypes_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("known");
    QTest::newRow("jpg") << "jpg" << true;
    // Matching is case-insensitive.
    QTest::newRow("upper case") << "JPG" << true;
    QTest::newRow("pdf") << "pdf" << true;
    QTest::newRow("unregistered") << "xyz123" << false;
    QTest::newRow("empty") << "" << false;
}

void TestShellFolders::knownTypes()
{
    QFETCH(QString, suffix);
    QFETCH(bool, known);
    QCOMPARE(isKnownFileType(suffix), known);
}

void TestShellFolders::defaultApplications_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("app");
    QTest::newRow("user default") << "odt" << "my-editor.desktop";
    QTest::newRow("installed handler") << "txt" << "sys-viewer.desktop";
    // c is a C source type whose parent is text/plain; it has no handler of its own, so the
    // parent's handler is used.
    QTest::newRow("parent type's handler") << "c" << "sys-viewer.desktop";
    // The removed association leaves nothing to fall back on, so the answer is empty rather than
    // the cached viewer.
    QTest::newRow("removed association") << "pdf" << "";
    // A cached handler without an installed desktop file is skipped, and no other handler remains.
    QTest::newRow("handler not installed") << "png" << "";
    QTest::newRow("unknown type") << "xyz123" << "";
    QTest::newRow("no suffix") << "" << "";
}

void TestShellFolders::defaultApplications()
{
    QFETCH(QString, suffix);
    QFETCH(QString, app);
    QCOMPARE(defaultApplication(suffix), app);
}

void TestShellFolders::trashEmptyOrFull()
{
    const QString files = m_data + QStringLiteral("/Trash/files");
    // nullopt means the trash could not be read. A trash folder that does not exist counts as
    // empty.
    QCOMPARE(trashIsEmpty(), std::optional<bool>(true));  // no trash yet
    QVERIFY(QDir().mkpath(files));
    QCOMPARE(trashIsEmpty(), std::optional<bool>(true));
    QVERIFY(trashFilesFolders().contains(files));
    // Hidden entries count as content.
    write(files + QStringLiteral("/.hidden"), "x");
    QCOMPARE(trashIsEmpty(), std::optional<bool>(false));
    QVERIFY(QFile::remove(files + QStringLiteral("/.hidden")));
    QCOMPARE(trashIsEmpty(), std::optional<bool>(true));
    QVERIFY(!recycleBinName().isEmpty());
}

void TestShellFolders::trashThatCannotBeReadIsNotEmpty()
{
    const QString trash = m_data + QStringLiteral("/Trash");
    QDir(trash).removeRecursively();
    // A plain file where the files folder belongs cannot be listed, so the answer is unknown
    // rather than empty.
    write(trash + QStringLiteral("/files"), "not a folder");
    QCOMPARE(trashIsEmpty(), std::nullopt);
    QDir(trash).removeRecursively();
    // Root ignores permission bits, so the unreadable-folder case runs only for other users.
    if (::geteuid() != 0) {
        QVERIFY(QDir().mkpath(trash + QStringLiteral("/files")));
        // Write-only: the folder exists but cannot be listed.
        QFile::setPermissions(trash + QStringLiteral("/files"), QFile::WriteOwner);
        QCOMPARE(trashIsEmpty(), std::nullopt);
        // Permissions are restored so the temporary folder can be deleted afterwards.
        QFile::setPermissions(trash + QStringLiteral("/files"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QV_TEST_MAIN(TestShellFolders, QGuiApplication)
#include "tst_shellfolders.moc"
