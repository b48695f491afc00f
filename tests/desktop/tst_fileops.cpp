// Single-item operations: names, rename, new folder, delete, trash.
#include "desktop/fileops.h"
#include "platform/base/fileioseam.h"
#include "platform/filenames.h"
#include "platform/recyclebin.h"
#include "tests/common/childprocess.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/rawnames.h"
#include "tests/common/testmain.h"

#include <QDir>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>

using namespace qv;

namespace {

// Creates the entries of `spec` in `dir`: "name" a file holding its own
// name, "name/" a folder, "name@target" a symbolic link.
void make(const QString& dir, const QStringList& spec)
{
    // An '@' after the first character makes a link whose text is everything after it, so
    // "b.txt@nowhere" makes a broken link "b.txt" pointing at "nowhere". A leading '@' gives a
    // plain file, because `at` must be above zero. A trailing '/' makes a folder, and anything
    // else makes a file.
    for (const QString& entry : spec) {
        const int at = entry.indexOf(QLatin1Char('@'));
        if (at > 0) {
            QVERIFY(QFile::link(entry.mid(at + 1), dir + '/' + entry.left(at)));
        } else if (entry.endsWith(QLatin1Char('/'))) {
            // mkpath is resolved against `dir` and also makes any missing parents, so "gone/sub/"
            // works whether or not "gone/" came first in the list.
            QVERIFY(QDir(dir).mkpath(entry));
        } else {
            // Each file holds its own name as bytes, so later checks can tell which original file
            // ended up under which name after a rename or a copy.
            QFile f(dir + '/' + entry);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(entry.toUtf8());
        }
    }
}

QByteArray content(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

QStringList listing(const QString& dir)
{
    // QDir::System is what keeps broken links in the list: without it QDir drops a link whose
    // target is missing. QDir::Hidden keeps dot-files. The result is sorted by name, so
    // comparisons with literal lists do not depend on directory order.
    QStringList names = QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    return names;
}

// In a child on a full disk: trashes args[0]; what was trashed, '|', the error.
const qvtest::ChildWorkName kTrashOnFullDisk("trash", [](const QStringList& args) {
    // The reply is the failed names joined by commas, then '|', then the error text, for example
    // "a.txt|No se pudo…". The parent compares this whole string, so both parts are checked at
    // once.
    QString error;
    return (FileOps::trash({args.value(0)}, &error).join(',') + '|' + error).toUtf8();
});

}  // namespace

class TestFileOps : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void isValidName_data();
    void isValidName();
    void rename_data();
    void rename();
    void uniqueName_data();
    void uniqueName();
    void createFolder();
    void removePermanentlyKeepsLinkTargets();
    void removePermanentlyGoesOnPastAFailure();
    void trashReportsFailures();
    void trailingSeparatorActsOnTheLink_data();
    void trailingSeparatorActsOnTheLink();
    void relativePathsAreRefused();
    void trashWithoutRestoreRecordKeepsTheFile();
    void trashWithoutTrashFolderKeepsTheFile();
    void namesThatAreNotUtf8();
    void trashRecordsAreEscaped_data();
    void trashRecordsAreEscaped();
    void trashRecordsOfEitherForm_data();
    void trashRecordsOfEitherForm();
    void textsShowNamesAsTheyAreShown();

private:
    // Each test gets a fresh temporary folder from init(), which cleanup() deletes. m_dir is its
    // subfolder "d", where every test makes its entries.
    QTemporaryDir* m_tmp = nullptr;
    QString m_dir;
};

void TestFileOps::init()
{
    // Making the folder anew for every test keeps entries, links and raw-named files left by one
    // test out of the next test's listing.
    m_tmp = new QTemporaryDir;
    m_dir = m_tmp->filePath(QStringLiteral("d"));
    QVERIFY(QDir().mkpath(m_dir));
}

void TestFileOps::cleanup()
{
    // The folder is emptied by its encoded bytes before the temporary folder goes, so entries
    // whose names are not UTF-8 are removed as well.
    qvtest::emptyRawFolder(QFile::encodeName(m_dir));
    delete m_tmp;
    m_tmp = nullptr;
}

void TestFileOps::isValidName_data()
{
    // Only the empty name, ".", "..", a name with '/' and a name with NUL are refused. Backslash,
    // colon, a trailing dot and a leading dot are all accepted as ordinary name characters.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "informe.pdf" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("slash") << "a/b" << false;
    // The NUL is joined in with QChar(0), because a string literal would end at it and the row
    // would test "a" instead.
    QTest::newRow("nul") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << false;
    QTest::newRow("backslash passes") << "a\\b" << true;
    QTest::newRow("colon passes") << "a:b" << true;
    QTest::newRow("trailing dot passes") << "nota." << true;
    QTest::newRow("hidden") << ".config" << true;
}

void TestFileOps::isValidName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(FileOps::isValidName(name), valid);
}

void TestFileOps::rename_data()
{
    // `error` holds the exact message expected, with the name between U+2068 and U+2069 (Unicode
    // first-strong isolate and pop). An empty `error` means the rename must succeed. `after` is
    // the listing expected afterwards.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("plain") << QStringList{"a.txt"} << "a.txt" << "b.txt" << ""
                           << QStringList{"b.txt"};
    // When only the letter case changes and no other entry holds the new spelling, the rename goes
    // through and the listing shows only the new spelling.
    QTest::newRow("letter case only") << QStringList{"foto.JPG"} << "foto.JPG" << "foto.jpg" << ""
                                      << QStringList{"foto.jpg"};
    // Renaming to the same name counts as success and leaves the folder unchanged.
    QTest::newRow("same name") << QStringList{"a.txt"} << "a.txt" << "a.txt" << ""
                               << QStringList{"a.txt"};
    // On a case-sensitive file system these are two files: never overwrite.
    QTest::newRow("case only onto another file")
        << QStringList{"foto.JPG", "foto.jpg"} << "foto.JPG" << "foto.jpg"
        << "Ya existe un elemento llamado «\u2068foto.jpg\u2069»." << QStringList{"foto.JPG", "foto.jpg"};
    QTest::newRow("onto existing") << QStringList{"a.txt", "b.txt"} << "a.txt" << "b.txt"
                                   << "Ya existe un elemento llamado «\u2068b.txt\u2069»."
                                   << QStringList{"a.txt", "b.txt"};
    // A broken link still occupies the name, even though QFileInfo::exists would say false. The
    // rename is refused, and the link stays in the listing.
    QTest::newRow("onto broken link") << QStringList{"a.txt", "b.txt@nowhere"} << "a.txt"
                                      << "b.txt" << "Ya existe un elemento llamado «\u2068b.txt\u2069»."
                                      << QStringList{"a.txt", "b.txt"};
    QTest::newRow("dot dot") << QStringList{"a.txt"} << "a.txt" << ".."
                             << "El nombre «\u2068..\u2069» no es válido." << QStringList{"a.txt"};
    QTest::newRow("empty") << QStringList{"a.txt"} << "a.txt" << ""
                           << "El nombre «\u2068\u2069» no es válido." << QStringList{"a.txt"};
    // "x/a.txt" is refused as a name. It is not taken as a move into folder x, so a.txt stays
    // where it is and x stays empty.
    QTest::newRow("slash") << QStringList{"a.txt", "x/"} << "a.txt" << "x/a.txt"
                           << "El nombre «\u2068x/a.txt\u2069» no es válido." << QStringList{"a.txt", "x"};
    // A missing source gives the general rename failure and creates nothing.
    QTest::newRow("missing") << QStringList{} << "a.txt" << "b.txt"
                             << "No se pudo renombrar «\u2068a.txt\u2069»." << QStringList{};
}

void TestFileOps::rename()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, error);
    QFETCH(QStringList, after);
    make(m_dir, existing);

    QString text;
    // The return value must be true exactly when no error text is expected, and the text must
    // match word for word, isolate marks included.
    QCOMPARE(FileOps::rename(m_dir, from, to, &text), error.isEmpty());
    QCOMPARE(text, error);
    QCOMPARE(listing(m_dir), after);
    // Every file still holds its own content; a renamed one its old name's.
    for (const QString& name : after) {
        const QFileInfo info(m_dir + '/' + name);
        // isFile follows links, so a broken link fails it and a link to a file passes it.
        // isSymLink then excludes links, leaving only real files whose content can be read.
        if (!info.isFile() || info.isSymLink())
            continue;
        // In the "plain" row, b.txt must hold "a.txt", the content of the file it came from. In
        // every failing row, and for every other name, a file must still hold its own name.
        const QString expected = error.isEmpty() && name == to ? from : name;
        QCOMPARE(content(info.filePath()), expected.toUtf8());
    }
}

void TestFileOps::uniqueName_data()
{
    // Each row gives the existing entries, the name asked for, and the free name expected back.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList{"otra"} << "Carpeta nueva" << "Carpeta nueva";
    // "Carpeta nueva" and "Carpeta nueva (2)" are both taken, so numbering goes past them to
    // "(3)". A free name comes back unchanged, as the "free" row shows.
    QTest::newRow("numbered past taken")
        << QStringList{"Carpeta nueva/", "Carpeta nueva (2)/"} << "Carpeta nueva"
        << "Carpeta nueva (3)";
    // The number goes before the whole compound suffix: "informe.tar.gz" becomes "informe
    // (2).tar.gz", not "informe.tar (2).gz".
    QTest::newRow("compound suffix") << QStringList{"informe.tar.gz"} << "informe.tar.gz"
                                     << "informe (2).tar.gz";
    // A leading dot does not start a suffix, so ".config" becomes ".config (2)". A folder such as
    // "Fotos.2024" gets its number at the end of the full name.
    QTest::newRow("leading dot") << QStringList{".config"} << ".config" << ".config (2)";
    QTest::newRow("folder with a dot") << QStringList{"Fotos.2024/"} << "Fotos.2024"
                                       << "Fotos.2024 (2)";
    // Names containing "%1" or "%2", in the base or in the suffix, keep them literally. This shows
    // the number is not inserted by QString::arg on the name.
    QTest::newRow("placeholders in base") << QStringList{"%1 y %2.txt"} << "%1 y %2.txt"
                                          << "%1 y %2 (2).txt";
    QTest::newRow("placeholder in suffix") << QStringList{"a.%1"} << "a.%1" << "a (2).%1";
    // A broken link counts as taken here too, so the wanted "a.txt" becomes "a (2).txt".
    QTest::newRow("broken link is taken") << QStringList{"a.txt@nowhere"} << "a.txt"
                                          << "a (2).txt";
}

void TestFileOps::uniqueName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, wanted);
    QFETCH(QString, expected);
    make(m_dir, existing);
    QCOMPARE(FileOps::uniqueName(m_dir, wanted), expected);
}

void TestFileOps::createFolder()
{
    // createFolder returns the name it actually used. Here it is numbered, because the wanted name
    // is already a folder, and the error stays empty on success.
    make(m_dir, {"Carpeta nueva/"});
    QString error;
    QCOMPARE(FileOps::createFolder(m_dir, QStringLiteral("Carpeta nueva"), &error),
             QStringLiteral("Carpeta nueva (2)"));
    QVERIFY(error.isEmpty());
    QVERIFY(QFileInfo(m_dir + QStringLiteral("/Carpeta nueva (2)")).isDir());

    const QString missing = m_dir + QStringLiteral("/no/existe");
    // When the parent folder does not exist, nothing is made. The call returns an empty string and
    // the error names the folder it tried to create.
    QCOMPARE(FileOps::createFolder(missing, QStringLiteral("X"), &error), QString());
    QCOMPARE(error, QStringLiteral("No se pudo crear la carpeta «\u2068X\u2069»."));
}

void TestFileOps::removePermanentlyKeepsLinkTargets()
{
    make(m_dir, {"keep/", "keep/inside.txt", "gone/", "gone/.hidden", "gone/sub/",
                 "gone/sub/x", "file.txt"});
    // The link holds the absolute path of "keep". Removing the link must leave keep and its
    // content alone.
    make(m_dir, {"link@" + m_dir + "/keep"});
    const QStringList paths{m_dir + "/link", m_dir + "/missing", m_dir + "/gone",
                            m_dir + "/file.txt"};
    QString error;
    // Only the file name of a failed path is returned, not its full path. The error lists it after
    // the colon. The other three items are removed even though "missing" fails first.
    QCOMPARE(FileOps::removePermanently(paths, &error), QStringList{"missing"});
    QCOMPARE(error, QStringLiteral("No se pudo eliminar: \u2068missing\u2069"));
    // "gone" is removed with its hidden file and its subfolder, and the link is removed without
    // following it.
    QCOMPARE(listing(m_dir), QStringList{"keep"});
    QCOMPARE(listing(m_dir + "/keep"), QStringList{"inside.txt"});

    error.clear();
    // A call that succeeds returns an empty list and writes no error. The error was cleared
    // beforehand so that this can be seen.
    QVERIFY(FileOps::removePermanently({m_dir + "/keep"}, &error).isEmpty());
    QVERIFY(error.isEmpty());
}

// An entry that cannot go (a mount point, an immutable file: refused even
// to root) keeps only itself and the folders above it.
void TestFileOps::removePermanentlyGoesOnPastAFailure()
{
    // The tree holds two entries named "stuck": a file under "one" and a folder under "two". Each
    // has a sibling "other" that can still be removed.
    make(m_dir, {"gone/", "gone/one/", "gone/one/stuck", "gone/one/other", "gone/two/", "gone/two/stuck/",
                 "gone/two/other", "gone/.hidden", "gone/three/", "gone/three/x", "kept"});
    // From here on, removing an entry named "stuck" fails with EBUSY, as a mount point would.
    // Every other removal goes through.
    platform::fileioseam::Faults faults;
    faults.removeError = EBUSY;
    faults.removeName = "stuck";
    platform::fileioseam::set(faults);
    // The guard restores empty faults when the test ends, even when a QCOMPARE returns early, so
    // later tests run without injected failures.
    const auto clear = qScopeGuard([] { platform::fileioseam::set({}); });
    QString error;
    // Only "gone" fails. "kept", which comes after it, is still removed.
    QCOMPARE(FileOps::removePermanently({m_dir + "/gone", m_dir + "/kept"}, &error), QStringList{"gone"});
    QCOMPARE(error, QStringLiteral("No se pudo eliminar: \u2068gone\u2069"));
    QCOMPARE(listing(m_dir), QStringList{"gone"});
    // "three" and ".hidden" are gone. "one" and "two" stay only because each still holds a "stuck"
    // entry, and their "other" siblings are gone.
    QCOMPARE(listing(m_dir + "/gone"), (QStringList{"one", "two"}));
    QCOMPARE(listing(m_dir + "/gone/one"), QStringList{"stuck"});
    QCOMPARE(listing(m_dir + "/gone/two"), QStringList{"stuck"});
}

void TestFileOps::trashReportsFailures()
{
    make(m_dir, {"a.txt", "c/", "c/.inner"});
    QString error;
    const QStringList failed =
        FileOps::trash({m_dir + "/a.txt", m_dir + "/b.txt", m_dir + "/c"}, &error);
    QCOMPARE(failed, QStringList{"b.txt"});
    // Each failure names the item and gives the system's reason.
    QCOMPARE(error, QStringLiteral("No se pudo enviar a la papelera «\u2068b.txt\u2069»: %1")
                        .arg(qt_error_string(ENOENT)));
    QVERIFY(listing(m_dir).isEmpty());
    // The real trash of the (temporary) home.
    const QString trash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
    QCOMPARE(content(trash + "/a.txt"), QByteArray("a.txt"));
    // A trashed folder keeps its hidden entries.
    QVERIFY(QFileInfo::exists(trash + "/c/.inner"));
}

void TestFileOps::trailingSeparatorActsOnTheLink_data()
{
    QTest::addColumn<bool>("toTrash");
    QTest::addColumn<QString>("failure");
    QTest::newRow("delete") << false << "No se pudo eliminar: \u2068missing\u2069";
    // Only the beginning of the trash message is fixed; the system's reason follows it. The test
    // therefore compares with startsWith rather than for equality.
    QTest::newRow("trash") << true << "No se pudo enviar a la papelera «\u2068missing\u2069»: ";
}

void TestFileOps::trailingSeparatorActsOnTheLink()
{
    QFETCH(bool, toTrash);
    QFETCH(QString, failure);
    make(m_dir, {"real/", "real/inside.txt"});
    make(m_dir, {"link@" + m_dir + "/real"});
    // With a trailing '/', "link/" would resolve to the folder behind the link. Both operations
    // must remove the link itself and report "missing" without the separator.
    const QStringList paths{m_dir + "/link/", m_dir + "/missing/"};
    QString error;
    const QStringList failed =
        toTrash ? FileOps::trash(paths, &error) : FileOps::removePermanently(paths, &error);
    // The link goes, the folder behind it stays whole; a failure is named.
    QCOMPARE(failed, QStringList{"missing"});
    QVERIFY2(error.startsWith(failure), qPrintable(error));
    QCOMPARE(listing(m_dir), QStringList{"real"});
    QCOMPARE(listing(m_dir + "/real"), QStringList{"inside.txt"});
}

void TestFileOps::relativePathsAreRefused()
{
    // The Recycle Bin item's address is no path: never resolved against
    // the working folder, where a file of that name may lie.
    const QString bin = QStringLiteral("shell:RecycleBinFolder");
    // make() turns the name into an ordinary file, since it has neither '@' nor a trailing '/'. A
    // relative lookup from the working folder would therefore find a real file.
    make(m_dir, {bin, "d/"});
    const QString saved = QDir::currentPath();
    // m_dir becomes the working folder, so any call that resolved a relative path would reach the
    // file and folder made above.
    QVERIFY(QDir::setCurrent(m_dir));
    // The working folder is restored when the test ends, even after a failing check, so later
    // tests are not affected.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(saved); });
    QString error;
    // Both calls return the given text unchanged as their failure. The message checked next is the
    // one written by the trash call.
    QCOMPARE(FileOps::removePermanently({bin}, &error), QStringList{bin});
    QCOMPARE(FileOps::trash({bin}, &error), QStringList{bin});
    QCOMPARE(error, "«\u2068" + bin + "\u2069» no es una ruta absoluta.");
    QVERIFY(!FileOps::copyRecursively(bin, m_dir + "/copy", &error));
    QCOMPARE(error, "«\u2068" + bin + "\u2069» no es una ruta absoluta.");
    QVERIFY(!FileOps::moveOne(bin, m_dir + "/moved", &error));
    // A relative destination is refused as well, and the message names the destination, not the
    // source.
    QVERIFY(!FileOps::moveOne(m_dir + "/d", "moved", &error));
    QCOMPARE(error, QStringLiteral("«\u2068moved\u2069» no es una ruta absoluta."));
    // A folder given as "." is relative too, so the rename is refused before the name is looked
    // at.
    QVERIFY(!FileOps::rename(QStringLiteral("."), bin, QStringLiteral("x"), &error));
    QVERIFY(FileOps::createFolder(QStringLiteral("d"), QStringLiteral("x"), &error).isEmpty());
    // Nothing was removed, moved, copied or created: only the original file and the empty folder
    // "d" remain.
    QCOMPARE(listing(m_dir), (QStringList{"d", bin}));
    QCOMPARE(listing(m_dir + "/d"), QStringList{});
}

void TestFileOps::trashWithoutRestoreRecordKeepsTheFile()
{
    make(m_dir, {"a.txt"});
    const QString trash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    // The trash may already hold items from earlier tests, so its two folders are recorded here
    // and compared afterwards.
    const QStringList files = listing(trash + "/files");
    const QStringList infos = listing(trash + "/info");
    // A full disk: the restore record cannot be written, and the error says so.
    const QByteArray result = qvtest::runInChild({0, false}, "trash", {m_dir + "/a.txt"});
    QCOMPARE(QString::fromUtf8(result),
             QStringLiteral("a.txt|No se pudo enviar a la papelera «\u2068a.txt\u2069»: No se pudo escribir el "
                            "registro para restaurarlo: %1")
                 .arg(qt_error_string(EFBIG)));
    // The file keeps its place and its content. No half-made record or item is left in either
    // trash folder.
    QCOMPARE(content(m_dir + "/a.txt"), QByteArray("a.txt"));
    QCOMPARE(listing(trash + "/files"), files);
    QCOMPARE(listing(trash + "/info"), infos);
}

// Without a data folder Qt would put the item in "files" of the working
// folder, where no desktop looks for it: refused, with the reason.
void TestFileOps::trashWithoutTrashFolderKeepsTheFile()
{
    make(m_dir, {"a.txt", "work/"});
    // XDG_DATA_HOME is saved so the guard can put it back. Pointing it at a folder that does not
    // exist moves the generic data location there.
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    const QString missing = m_tmp->filePath(QStringLiteral("no-data"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(missing));
    const QString work = QDir::currentPath();
    // The working folder becomes "work". A relative "files" folder, if one were made, would show
    // up in its listing.
    QVERIFY(QDir::setCurrent(m_dir + "/work"));
    const auto back = qScopeGuard([&] {
        qputenv("XDG_DATA_HOME", data);
        QDir::setCurrent(work);
    });
    // This confirms that QStandardPaths now reports the missing folder, so the refusal below is
    // due to that folder.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), missing);
    QString error;
    QCOMPARE(FileOps::trash({m_dir + "/a.txt"}, &error), QStringList{"a.txt"});
    QCOMPARE(error, QStringLiteral("No se pudo enviar a la papelera «\u2068a.txt\u2069»: No hay papelera: no existe la "
                                   "carpeta %1.")
                        .arg(missing));
    QCOMPARE(listing(m_dir), (QStringList{"a.txt", "work"}));
    QCOMPARE(listing(m_dir + "/work"), QStringList{});
    // The trash call must not create the missing data folder.
    QVERIFY(!QFileInfo::exists(missing));
}

void TestFileOps::namesThatAreNotUtf8()
{
    const QByteArray dir = QFile::encodeName(m_dir);
    // The file is written by its raw bytes. rawShown() gives the QString form under which the
    // program shows that name.
    QVERIFY(qvtest::writeRawFile(dir + '/' + qvtest::kRawName, "raw"));
    const QString shown = qvtest::rawShown();
    QString error;

    // Renamed away and back by its real bytes.
    QVERIFY2(FileOps::rename(m_dir, shown, "bien.txt", &error), qPrintable(error));
    QCOMPARE(qvtest::rawListing(dir), QList<QByteArray>{"bien.txt"});
    QVERIFY2(FileOps::rename(m_dir, "bien.txt", shown, &error), qPrintable(error));
    QCOMPARE(qvtest::rawListing(dir), QList<QByteArray>{qvtest::kRawName});
    QCOMPARE(qvtest::readRawFile(dir + '/' + qvtest::kRawName), QByteArray("raw"));
    // Its name is taken: a copy beside it gets the next free one.
    QCOMPARE(FileOps::uniqueName(m_dir, shown), qvtest::rawShown("malo\xff\xfe (2).txt"));

    // Trashed, with a record that restores it under its real name.
    QVERIFY2(FileOps::trash({m_dir + '/' + shown}, &error).isEmpty(), qPrintable(error));
    QCOMPARE(qvtest::rawListing(dir), QList<QByteArray>{});
    const QString info =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/info";
    // The expected record line is the raw path percent-encoded with '/' left as is. Earlier tests
    // may have left records in the same trash, so all of them are scanned and exactly one must
    // match.
    const QByteArray path = "\nPath=" + (dir + '/' + qvtest::kRawName).toPercentEncoding("/") + '\n';
    int records = 0;
    for (const QString& name : listing(info))
        records += content(info + '/' + name).contains(path) ? 1 : 0;
    QCOMPARE(records, 1);

    // Deleted for good: a folder of such a name, with one inside.
    const QByteArray folder = dir + "/carpeta\xff";
    // The folder is made by its bytes with mkdir, and its raw-named file is written inside.
    // Removing it through its shown name must then empty m_dir.
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    QVERIFY(qvtest::writeRawFile(folder + '/' + qvtest::kRawName, "raw"));
    QVERIFY2(FileOps::removePermanently({m_dir + '/' + qvtest::rawShown("carpeta\xff")}, &error)
                 .isEmpty(),
             qPrintable(error));
    QCOMPARE(qvtest::rawListing(dir), QList<QByteArray>{});
}

void TestFileOps::trashRecordsAreEscaped_data()
{
    QTest::addColumn<QByteArray>("name");
    // `escaped` is the part of the Path= line after the escaped folder. `glibShows` is how gio
    // prints the original path it reads back.
    QTest::addColumn<QByteArray>("escaped");    // the record's Path= after the folder
    QTest::addColumn<QByteArray>("glibShows");  // what gio prints of the original name
    // '%' itself becomes "%25", so a name that already looks escaped, such as "cien%41", reads
    // back literally instead of turning into "cienA".
    QTest::newRow("a percent sign") << QByteArray("cien%41.txt") << QByteArray("cien%2541.txt")
                                    << QByteArray("cien%41.txt");
    QTest::newRow("a blank") << QByteArray("ya renombrado.txt") << QByteArray("ya%20renombrado.txt")
                             << QByteArray("ya renombrado.txt");
    // Characters with a meaning in URLs are escaped as uppercase hex, while letters and '.' stay
    // as they are.
    QTest::newRow("reserved bytes") << QByteArray("a#b?c[1];d=e&f.txt")
                                    << QByteArray("a%23b%3Fc%5B1%5D%3Bd%3De%26f.txt")
                                    << QByteArray("a#b?c[1];d=e&f.txt");
    // gio shows each byte that is not ASCII as an escape.
    QTest::newRow("letters that are not ASCII") << QByteArray("\xc3\xb1" "and\xc3\xba.txt")
                                                << QByteArray("%C3%B1and%C3%BA.txt")
                                                << QByteArray("\\xc3\\xb1and\\xc3\\xba.txt");
    // Each byte that is not ASCII is escaped on its own, whether or not it belongs to valid UTF-8.
    QTest::newRow("a name that is not UTF-8") << QByteArray("malo\xff.txt") << QByteArray("malo%FF.txt")
                                              << QByteArray("malo\\xff.txt");
}

// The restore record holds the path escaped as a URL path, as the file
// managers write it, reads back to the item's own path, and GLib, which the desktops'
// file managers restore with, reads the same path from it.
void TestFileOps::trashRecordsAreEscaped()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, escaped);
    QFETCH(QByteArray, glibShows);
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    // The whole trash is removed first, so the listing below holds only this test's record and
    // exactly one file is expected.
    QVERIFY(QDir(trash).removeRecursively());  // what the tests before left there
    const QByteArray dir = QFile::encodeName(m_dir);
    QVERIFY(qvtest::writeRawFile(dir + '/' + name, "x"));
    // decodeFileName gives the QString path for the raw bytes, which is the path the trash record
    // must read back to.
    const QString path = platform::decodeFileName(dir + '/' + name);
    QString error;
    QVERIFY2(FileOps::trash({path}, &error).isEmpty(), qPrintable(error));
    QCOMPARE(qvtest::rawListing(dir), QList<QByteArray>{});
    const QString info = trash + "/info";
    const QStringList records = listing(info);
    QCOMPARE(records.size(), 1);
    const QByteArray record = content(info + '/' + records.first());
    QVERIFY2(record.contains("\nPath=" + dir.toPercentEncoding("/") + '/' + escaped + '\n'), record.constData());
    // Reading the record back must give exactly the path that was trashed.
    QCOMPARE(platform::trashRecordPath(record), path);

    // GLib reads the trash through gvfs, on the session bus.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    // Without the gio tool, or without the gvfs service file, GLib's side cannot be checked. The
    // test then ends as skipped rather than failed.
    if (gio.isEmpty())
        QSKIP("gio (libglib2.0-bin) is not installed: GLib's reading of the record is not checked");
    const QString gvfs = QStringLiteral("/usr/share/dbus-1/services/org.gtk.vfs.Daemon.service");
    if (!QFileInfo::exists(gvfs))
        QSKIP("gvfs is not installed: gio cannot list the trash, GLib's reading of the record is not checked");
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // The current bus address is saved and put back when the test ends, in case the fake bus
    // changes it.
    const auto back = qScopeGuard([&] { qputenv("DBUS_SESSION_BUS_ADDRESS", address); });
    qvtest::FakeSessionBus bus;
    QVERIFY(bus.start());
    // The gvfs service file is copied into the fake bus's service folder, so the bus can start
    // that service when gio asks for it.
    QVERIFY(QFile::copy(gvfs, bus.serviceDir() + QStringLiteral("/org.gtk.vfs.Daemon.service")));
    QProcess list;
    list.start(gio, {QStringLiteral("trash"), QStringLiteral("--list")});
    QVERIFY(list.waitForFinished(qvtest::scaled(20000)));
    QCOMPARE(list.exitCode(), 0);
    const QList<QByteArray> lines = list.readAllStandardOutput().split('\n');
    // gio lists one trashed item per line, so splitting on '\n' leaves that line and one empty
    // trailing part. The original path is printed after a tab.
    QVERIFY2(lines.size() == 2 && lines.first().endsWith('\t' + dir + '/' + glibShows),
             lines.first().constData());
}

void TestFileOps::trashRecordsOfEitherForm_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("path");
    // Records are built from a head line, an optional Path= line and a deletion-date line.
    const QByteArray head = "[Trash Info]\n";
    const QByteArray date = "DeletionDate=2024-05-01T10:00:00\n";
    QTest::newRow("escaped") << head + "Path=/home/u/cien%2541.txt\n" + date << QStringLiteral("/home/u/cien%41.txt");
    QTest::newRow("escaped blank") << head + "Path=/home/u/ya%20renombrado.txt\n" + date
                                   << QStringLiteral("/home/u/ya renombrado.txt");
    QTest::newRow("escaped bytes that are not UTF-8") << head + "Path=/home/u/malo%FF%FE.txt\n" + date
                                                      << "/home/u/" + qvtest::rawShown();
    QTest::newRow("escaped UTF-8") << head + "Path=/home/u/%C3%B1.txt\n" + date << QStringLiteral("/home/u/\u00f1.txt");
    QTest::newRow("bare blank") << head + "Path=/home/u/ya renombrado.txt\n" + date
                                << QStringLiteral("/home/u/ya renombrado.txt");
    // A bare blank shows the record was not escaped, so "%41" in the same path is kept literally
    // and not decoded.
    QTest::newRow("bare blank and percent") << head + "Path=/home/u/cien %41.txt\n" + date
                                            << QStringLiteral("/home/u/cien %41.txt");
    // A '%' not followed by two hex digits starts no escape and stays in the path.
    QTest::newRow("bare percent that starts no escape") << head + "Path=/home/u/100%.txt\n" + date
                                                        << QStringLiteral("/home/u/100%.txt");
    QTest::newRow("bare UTF-8") << head + "Path=/home/u/\xc3\xb1.txt\n" + date << QStringLiteral("/home/u/\u00f1.txt");
    // A carriage return before the newline is dropped from the path.
    QTest::newRow("line ends with a carriage return") << head + "Path=/home/u/a%20b\r\n" + date
                                                      << QStringLiteral("/home/u/a b");
    // A record with no Path= line gives an empty path, and so does one whose escapes decode to a
    // NUL byte.
    QTest::newRow("no path") << head + date << QString();
    QTest::newRow("an escaped NUL") << head + "Path=/home/u/a%00b\n" + date << QString();
}

// Records written escaped and records older programs wrote bare are both
// read back to the path they name.
void TestFileOps::trashRecordsOfEitherForm()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, path);
    QCOMPARE(platform::trashRecordPath(record), path);
}

// A message names a file as its label shows it: "�" for a byte that is not
// UTF-8, never the code point that keeps it. A new folder is made inside a
// folder of such a name too.
void TestFileOps::textsShowNamesAsTheyAreShown()
{
    const QByteArray dir = QFile::encodeName(m_dir);
    QVERIFY(qvtest::writeRawFile(dir + '/' + qvtest::kRawName, "raw"));
    QVERIFY(qvtest::writeRawFile(dir + "/otro.txt", "otro"));
    const QString raw = qvtest::rawShown();
    // `raw` is the name as the program keeps it. `shown` is the same name with U+FFFD for each of
    // its two bytes that are not UTF-8.
    const QString shown = QStringLiteral("malo") + QChar::ReplacementCharacter + QChar::ReplacementCharacter
        + QStringLiteral(".txt");
    QString error;
    // otro.txt cannot take the raw name because it is taken. The message shows the taken name with
    // replacement characters.
    QVERIFY(!FileOps::rename(m_dir, "otro.txt", raw, &error));
    QCOMPARE(error, QStringLiteral("Ya existe un elemento llamado «\u2068%1\u2069».").arg(shown));
    // Adding "x" gives a name that does not exist, so the rename fails and the message shows "x"
    // after the replacement characters.
    QVERIFY(!FileOps::rename(m_dir, raw + "x", "nuevo.txt", &error));
    QCOMPARE(error, QStringLiteral("No se pudo renombrar «\u2068%1\u2069».").arg(shown + "x"));
    QCOMPARE(FileOps::removePermanently({m_dir + '/' + raw + "x"}, &error), QStringList{raw + "x"});
    QCOMPARE(error, QStringLiteral("No se pudo eliminar: \u2068%1\u2069").arg(shown + "x"));
    // otro.txt already exists, so the copy fails. The message names the full source path in its
    // shown form.
    QVERIFY(!FileOps::copyRecursively(m_dir + '/' + raw, m_dir + "/otro.txt", &error));
    QVERIFY2(error.startsWith(QStringLiteral("No se pudo copiar «\u2068%1\u2069»: ").arg(m_dir + '/' + shown)), qPrintable(error));

    const QByteArray folder = dir + "/carpeta\xff";
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    // The parent is the shown form of a folder whose name is not UTF-8. The new folder must still
    // be made inside that very folder, which the byte listing confirms.
    QCOMPARE(FileOps::createFolder(qvtest::rawShown(folder), "Nueva", &error), QStringLiteral("Nueva"));
    QCOMPARE(qvtest::rawListing(folder), QList<QByteArray>{"Nueva"});
}

QV_TEST_MAIN(TestFileOps, QCoreApplication)
#include "tst_fileops.moc"
