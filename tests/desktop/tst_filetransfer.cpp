// Transfer of dropped items, and the copy and move of one item.
#include "desktop/fileops.h"
#include "desktop/transferseam.h"
#include "help/helpcontext.h"
#include "platform/base/fileioseam.h"
#include "platform/filenames.h"
#include "platform/fileurls.h"
#include "tests/common/childprocess.h"
#include "tests/common/rawnames.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;

// Declaring the metatype lets a ConflictChoice be used as a QTest data column in askConflict_data.
Q_DECLARE_METATYPE(qv::FileOps::ConflictChoice)

namespace {

QByteArray content(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

QString linkText(const QString& path)
{
    char buffer[4096];
    // readlink does not add a NUL, so only the first n bytes are decoded. A path that is not a
    // link gives n < 0 and a null string, and text longer than the 4096-byte buffer is cut short.
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof(buffer));
    return n < 0 ? QString() : QString::fromUtf8(buffer, int(n));
}

void makeFifo(const QString& path)
{
    // The named pipe is a special file, which the copy must refuse.
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
}

// One line per entry under `root` (hidden ones included, links not
// followed): its relative path and its kind with content or link text.
QStringList describe(const QString& root)
{
    QStringList out;
    // QDirIterator does not follow links into folders unless asked to, so a link to a folder
    // appears once, as a link. QDir::System keeps broken links and pipes in the walk.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString rel = base.relativeFilePath(info.filePath());
        // A link is checked first, because isDir and isFile follow links. For example, "sublink"
        // becomes "sublink -> sub" rather than "sublink/".
        if (info.isSymLink())
            out << rel + " -> " + linkText(info.filePath());
        else if (info.isDir())
            out << rel + "/";
        else if (info.isFile())
            out << rel + " = " + QString::fromUtf8(content(info.filePath()));
        else
            out << rel + " (special)";
    }
    // The walk order depends on the file system, so the lines are sorted before trees are
    // compared.
    out.sort();
    return out;
}

// A folder with hidden entries, links (relative, absolute, broken) and a
// nested hidden folder.
void makeRichTree(const QString& root)
{
    // The links cover four cases: "rel" is relative into the tree, "abs" is absolute and outside
    // it, "broken" has no target, and "sublink" points to a folder.
    qvtest::writeFile(root + "/a.txt", "a");
    qvtest::writeFile(root + "/.hidden", "h");
    qvtest::writeFile(root + "/sub/x.txt", "x");
    qvtest::writeFile(root + "/sub/.cache/y", "y");
    QDir().mkpath(root + "/empty");
    QVERIFY(QFile::link("sub/x.txt", root + "/rel"));
    QVERIFY(QFile::link("/etc/hostname", root + "/abs"));
    QVERIFY(QFile::link("missing", root + "/broken"));
    QVERIFY(QFile::link("sub", root + "/sublink"));
}

dev_t deviceOf(const QString& path)
{
    struct stat st;
    // stat follows links. When it fails, the result is dev_t(-1), so two failures compare as the
    // same device and no second file system is assumed.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : dev_t(-1);
}

unsigned modeOf(const QString& path)
{
    struct stat st;
    // lstat gives the link's own mode for a link. The mask keeps the permission, setuid, setgid
    // and sticky bits, and 0 means the call failed.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A folder on another file system than the test's temporary folder, or an
// invalid one when there is none.
QTemporaryDir* otherFileSystem(const QString& than)
{
    // A folder is made under /dev/shm and kept only when its device differs from `than`. Otherwise
    // the function returns nullptr. The caller owns the folder it gets.
    auto* dir = new QTemporaryDir(QStringLiteral("/dev/shm/qv-test-XXXXXX"));
    if (dir->isValid() && deviceOf(dir->path()) != deviceOf(than))
        return dir;
    delete dir;
    return nullptr;
}

QList<QUrl> urls(const QStringList& paths)
{
    QList<QUrl> out;
    for (const QString& p : paths)
        out << qv::platform::fileUrl(p);  // the exact bytes, as the views give them
    return out;
}

// One call to the warn hook: the parent it was given, the title and the text.
struct Warning {
    QWidget* parent;
    QString title;
    QString text;
};

// In a child without the rights of root: copies the tree args[0] into the
// folder args[1] and moves it there; both errors, a line each.
const qvtest::ChildWorkName kCopyAndMove("copy and move", [](const QStringList& args) {
    // The move runs even when the copy fails. Both messages are returned, the copy's on the first
    // line and the move's on the second.
    QString copyError, moveError;
    FileOps::copyRecursively(args.value(0), args.value(1) + "/copy", &copyError);
    FileOps::moveOne(args.value(0), args.value(1) + "/tree", &moveError);
    return (copyError + '\n' + moveError).toUtf8();
});

// In a child on a full disk: moves ("move") or copies args[1] to args[2];
// the error, or "<copied>".
const qvtest::ChildWorkName kTransfer("transfer", [](const QStringList& args) {
    QString text;
    // The first argument picks the operation: "move" calls moveOne, anything else calls
    // copyRecursively. On success the reply is "<copied>" instead of the empty error.
    const bool ok = args.value(0) == QLatin1String("move") ? FileOps::moveOne(args.value(1), args.value(2), &text)
                                                           : FileOps::copyRecursively(args.value(1), args.value(2), &text);
    return ok ? QByteArray("<copied>") : text.toUtf8();
});

}  // namespace

class TestFileTransfer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void copyKeepsHiddenEntriesAndLinks();
    void copyRefusesSpecialFiles();
    void copyNeverEntersItself();
    void crossDeviceMoveKeepsEverything();
    void crossDeviceMoveKeepsSourceWhenCopyFails();
    void crossDeviceMoveKeepsSourceWhenWritesFailLate_data();
    void crossDeviceMoveKeepsSourceWhenWritesFailLate();
    void unreadableEntryFailsTheCopy_data();
    void unreadableEntryFailsTheCopy();
    void copiedLinksKeepTheirTargets();
    void copyKeepsMode_data();
    void copyKeepsMode();
    void copyFailingPartWayLeavesNothing_data();
    void copyFailingPartWayLeavesNothing();
    void namesThatAreNotUtf8_data();
    void namesThatAreNotUtf8();

    void folderDroppedIntoItself_data();
    void folderDroppedIntoItself();
    void sameFolder_data();
    void sameFolder();
    void clashBetweenPlannedNames();
    void conflicts_data();
    void conflicts();
    void brokenLinkIsAConflict();
    void replaceNeverTrashesTheSource();
    void tenErrorsShown();
    void cancelStopsAfterCurrentStep();
    void parentGoneBeforeFinish();

    void askConflict_data();
    void askConflict();

private:
    // Runs a transfer and waits until its work has finished.
    QStringList run(const QStringList& paths, const QString& dest, Qt::DropAction action);
    // Where a test's items come from: the source folder, or with `across`
    // a folder on another file system, held by `other`; empty when there
    // is none.
    QString sourceRoot(bool across, std::unique_ptr<QTemporaryDir>& other);

    // m_src and m_dest are folders inside m_tmp. m_parent is the widget handed to transfer and to
    // the warnings. All of them are made in init() and removed in cleanup().
    QTemporaryDir* m_tmp = nullptr;
    QString m_src, m_dest;
    QWidget* m_parent = nullptr;
    // m_answers are the queued replies to conflict questions, taken first in, first out; the bool
    // of each reply is written to *all. m_asked keeps each name asked about, and m_warnings keeps
    // each warning, in order.
    QList<QPair<FileOps::ConflictChoice, bool>> m_answers;
    QStringList m_asked;
    QList<Warning> m_warnings;
};

void TestFileTransfer::init()
{
    m_tmp = new QTemporaryDir;
    m_src = m_tmp->filePath("src");
    m_dest = m_tmp->filePath("dest");
    QDir().mkpath(m_src);
    QDir().mkpath(m_dest);
    m_parent = new QWidget;
    m_answers.clear();
    m_asked.clear();
    m_warnings.clear();
    transferseam::Replacements hooks;
    // The ask hook stands in for the conflict dialog. When the queue is empty it answers Cancel,
    // so an unexpected question ends the transfer instead of waiting on a dialog.
    hooks.ask = [this](const QString& name, bool* all, QWidget*) {
        m_asked << name;
        if (m_answers.isEmpty())
            return FileOps::Cancel;
        const auto answer = m_answers.takeFirst();
        *all = answer.second;
        return answer.first;
    };
    // Warnings are collected instead of shown, so tests can check their parent, title and text.
    hooks.warn = [this](QWidget* parent, const QString& title, const QString& text) {
        m_warnings << Warning{parent, title, text};
    };
    transferseam::set(hooks);
}

void TestFileTransfer::cleanup()
{
    // Waiting for the global pool lets any worker still running finish first. Posted events are
    // then delivered, so its results reach the hooks before the hooks are reset and the parent is
    // deleted.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    transferseam::set({});
    delete m_parent;
    m_parent = nullptr;
    // The whole temporary folder is emptied by bytes first, so entries with names that are not
    // UTF-8 go as well.
    qvtest::emptyRawFolder(QFile::encodeName(m_tmp->path()));
    delete m_tmp;
    m_tmp = nullptr;
}

QStringList TestFileTransfer::run(const QStringList& paths, const QString& dest,
                                  Qt::DropAction action)
{
    const QStringList names = FileOps::transfer(urls(paths), dest, action, m_parent);
    // The wait is wrapped in a lambda because the QTest macros end with a bare return on failure,
    // which cannot compile in a function that returns a QStringList. The progress dialog going
    // away marks the end of the work, waited for up to 30 s.
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(m_parent->findChildren<QProgressDialog*>().isEmpty(), 30000);
    }();
    return names;
}

QString TestFileTransfer::sourceRoot(bool across, std::unique_ptr<QTemporaryDir>& other)
{
    // Without `across`, the items come from m_src. With it, `other` takes ownership of the folder
    // on the other file system, and an empty string means there is none.
    if (!across)
        return m_src;
    other.reset(otherFileSystem(m_dest));
    return other ? other->path() : QString();
}

void TestFileTransfer::copyKeepsHiddenEntriesAndLinks()
{
    makeRichTree(m_src + "/tree");
    QString error;
    QVERIFY2(FileOps::copyRecursively(m_src + "/tree", m_dest + "/tree", &error),
             qPrintable(error));
    // The copy must match the source entry by entry: hidden files, the empty folder, and each link
    // with its own text rather than the file it points to.
    QCOMPARE(describe(m_dest + "/tree"), describe(m_src + "/tree"));
    QCOMPARE(linkText(m_dest + "/tree/rel"), QStringLiteral("sub/x.txt"));  // still relative

    // A link on its own is copied as a link; an existing target fails.
    QVERIFY(FileOps::copyRecursively(m_src + "/tree/sublink", m_dest + "/l2", &error));
    QVERIFY(QFileInfo(m_dest + "/l2").isSymLink());
    // Copying onto a name that already exists fails and writes an error.
    QVERIFY(!FileOps::copyRecursively(m_src + "/tree/a.txt", m_dest + "/tree/a.txt", &error));
    QVERIFY(!error.isEmpty());
    // Nor is anything written through a broken link that holds the name.
    QVERIFY(!FileOps::copyRecursively(m_src + "/tree/a.txt", m_dest + "/tree/broken", &error));
    QVERIFY(!QFileInfo::exists(m_dest + "/tree/missing"));
}

void TestFileTransfer::copyRefusesSpecialFiles()
{
    qvtest::writeFile(m_src + "/tree/a.txt", "a");
    makeFifo(m_src + "/tree/pipe");
    QString error;
    QVERIFY(!FileOps::copyRecursively(m_src + "/tree", m_dest + "/tree", &error));
    // The error names the full path of the pipe found inside the tree, not the tree itself. The
    // pipe on its own is refused in the same way, and nothing is created for it.
    QCOMPARE(error, QStringLiteral("«\u2068%1\u2069» es un archivo especial (tubería, socket o dispositivo) "
                                   "y no se puede copiar.")
                        .arg(m_src + "/tree/pipe"));
    QVERIFY(!FileOps::copyRecursively(m_src + "/tree/pipe", m_dest + "/pipe", &error));
    QVERIFY(!QFileInfo::exists(m_dest + "/pipe"));
}

void TestFileTransfer::copyNeverEntersItself()
{
    qvtest::writeFile(m_src + "/A/sub/x", "x");
    // "link", outside the tree, points at A. A destination reached through it still lies inside A,
    // and must be refused just like the direct path.
    QVERIFY(QFile::link(m_src + "/A", m_tmp->filePath("link")));
    QString error;
    QVERIFY(!FileOps::copyRecursively(m_src + "/A", m_src + "/A/sub/A", &error));
    QCOMPARE(error, QStringLiteral("No se puede llevar una carpeta dentro de sí misma: \u2068A\u2069"));
    QVERIFY(!FileOps::copyRecursively(m_src + "/A", m_tmp->filePath("link/sub/A"), &error));
    QVERIFY(!FileOps::moveOne(m_src + "/A", m_tmp->filePath("link/sub/B"), &error));
    // None of the refused calls changed A.
    QCOMPARE(describe(m_src + "/A"), (QStringList{"sub/", "sub/x = x"}));
}

void TestFileTransfer::crossDeviceMoveKeepsEverything()
{
    QTemporaryDir shm(QStringLiteral("/dev/shm/qv-test-XXXXXX"));
    // The test needs /dev/shm on another device, so that the move must copy and then delete.
    // Otherwise it is skipped.
    if (!shm.isValid() || deviceOf(shm.path()) == deviceOf(m_dest))
        QSKIP("/dev/shm and the temporary folder are not two file systems here");
    const QString tree = shm.filePath("tree");
    makeRichTree(tree);
    const QStringList before = describe(tree);

    // The drop returns the names placed, and no warning is raised.
    QCOMPARE(run({tree}, m_dest, Qt::MoveAction), QStringList{"tree"});
    QVERIFY(m_warnings.isEmpty());
    QCOMPARE(describe(m_dest + "/tree"), before);
    QVERIFY(!QFileInfo::exists(tree));

    // A lone link crosses as a link too.
    QVERIFY(QFile::link("../elsewhere", shm.filePath("lonely")));
    QString error;
    QVERIFY(FileOps::moveOne(shm.filePath("lonely"), m_dest + "/lonely", &error));
    // ... that still points where it did, wherever it lands now.
    QCOMPARE(linkText(m_dest + "/lonely"),
             QDir::cleanPath(QFileInfo(shm.path()).canonicalFilePath() + "/../elsewhere"));
    // The source link is gone after the move.
    QVERIFY(!QFileInfo(shm.filePath("lonely")).isSymLink());
}

void TestFileTransfer::crossDeviceMoveKeepsSourceWhenCopyFails()
{
    QTemporaryDir shm(QStringLiteral("/dev/shm/qv-test-XXXXXX"));
    if (!shm.isValid() || deviceOf(shm.path()) == deviceOf(m_dest))
        QSKIP("/dev/shm and the temporary folder are not two file systems here");
    const QString tree = shm.filePath("tree");
    makeRichTree(tree);
    // A pipe deep inside the tree makes the copy fail part way.
    makeFifo(tree + "/sub/pipe");
    const QStringList before = describe(tree);

    QString error;
    QVERIFY(!FileOps::moveOne(tree, m_dest + "/tree", &error));
    QVERIFY(error.contains(QStringLiteral("archivo especial")));
    // The source is untouched, and the partial copy is removed from the destination.
    QCOMPARE(describe(tree), before);  // nothing of the source was deleted
    QCOMPARE(describe(m_dest), QStringList());  // nor left of the refused copy
}

void TestFileTransfer::crossDeviceMoveKeepsSourceWhenWritesFailLate_data()
{
    QTest::addColumn<bool>("inTree");
    QTest::addColumn<QString>("at");  // the call that reports the lost write
    // `code` is the errno that the chosen call reports.
    QTest::addColumn<int>("code");
    QTest::newRow("file, close fails (NFS)") << false << "close" << int(EIO);
    QTest::newRow("tree, close fails (quota)") << true << "close" << int(EDQUOT);
    QTest::newRow("file, sync fails") << false << "sync" << int(EIO);
    QTest::newRow("tree, sync fails") << true << "sync" << int(ENOSPC);
    // A failing disk: the write-back fails after every write and the close
    // succeeded, and the kernel reports it only to a sync whose descriptor
    // was opened before the loss.
    QTest::newRow("file, write-back lost (failing disk)") << false << "write-back" << int(EIO);
    QTest::newRow("tree, write-back lost (failing disk)") << true << "write-back" << int(EIO);
}

// A write error that shows only when the copy is closed or put on disk
// (NFS, FUSE, a quota, a failing disk) fails the move: the source stays,
// nothing of the copy is left, and the user is told why.
void TestFileTransfer::crossDeviceMoveKeepsSourceWhenWritesFailLate()
{
    QFETCH(bool, inTree);
    QFETCH(QString, at);
    QFETCH(int, code);
    std::unique_ptr<QTemporaryDir> other;
    const QString root = sourceRoot(true, other);
    if (root.isEmpty())
        QSKIP("/dev/shm and the temporary folder are not two file systems here");
    const QString item = inTree ? root + "/tree" : root + "/a.txt";
    if (inTree)
        makeRichTree(item);
    else
        qvtest::writeFile(item, "a");
    const QStringList before = describe(root);

    platform::fileioseam::Faults faults;
    (at == "close" ? faults.closeError : at == "sync" ? faults.syncError : faults.writeBackError) = code;
    platform::fileioseam::set(faults);
    const auto clear = qScopeGuard([] { platform::fileioseam::set({}); });
    QString error;
    QVERIFY(!FileOps::moveOne(item, m_dest + "/" + QFileInfo(item).fileName(), &error));
    // The error must end with the system's text for the injected errno, showing that the reason
    // reaches the user.
    QVERIFY2(error.endsWith(qt_error_string(code)), qPrintable(error));
    QCOMPARE(describe(root), before);
    QCOMPARE(describe(m_dest), QStringList());

    // Dropped as a user would: the warning says why.
    QCOMPARE(run({item}, m_dest, Qt::MoveAction), QStringList{QFileInfo(item).fileName()});
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings.first().text.endsWith(qt_error_string(code)), qPrintable(m_warnings.first().text));
    QCOMPARE(describe(root), before);
    QCOMPARE(describe(m_dest), QStringList());
}

void TestFileTransfer::unreadableEntryFailsTheCopy_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<QString>("error");
    // Enter and write, but not list.
    QTest::newRow("unlistable folder") << "locked" << 0300u
                                       << "No se pudo leer la carpeta «\u2068%1\u2069»: %2";
    QTest::newRow("unreadable file") << "locked/secret.txt" << 0200u
                                     << "No se pudo copiar «\u2068%1\u2069»: %2";
}

void TestFileTransfer::unreadableEntryFailsTheCopy()
{
    QFETCH(QString, entry);
    QFETCH(uint, mode);
    QFETCH(QString, error);
    // The source must be on another file system, so that the move has to copy, and so read, every
    // entry.
    std::unique_ptr<QTemporaryDir> other(otherFileSystem(m_dest));
    if (!other)
        QSKIP("/dev/shm and the temporary folder are not two file systems here");
    const QString tree = other->filePath("tree");
    qvtest::writeFile(tree + "/a.txt", "a");
    qvtest::writeFile(tree + "/locked/secret.txt", "s");
    const QByteArray path = QFile::encodeName(tree + "/" + entry);
    QVERIFY(::chmod(path.constData(), mode) == 0);
    // The mode is set back when the test ends, so the tree can still be deleted after a failing
    // check.
    const auto unlock = qScopeGuard([&] { ::chmod(path.constData(), 0700); });
    // The error names the entry that failed, not the tree.
    const QString expected = error.arg(tree + "/" + entry, qt_error_string(EACCES));

    // The copy fails; a move whose copy is incomplete deletes nothing of
    // the source.
    const QByteArray errors = qvtest::runInChild({-1, true}, "copy and move", {tree, m_dest});
    QCOMPARE(QString::fromUtf8(errors), expected + '\n' + expected);
    ::chmod(path.constData(), 0700);
    QCOMPARE(content(tree + "/a.txt"), QByteArray("a"));
    QCOMPARE(content(tree + "/locked/secret.txt"), QByteArray("s"));
}

void TestFileTransfer::copiedLinksKeepTheirTargets()
{
    // The canonical path is used, so the absolute link texts expected below match resolved paths.
    const QString src = QFileInfo(m_src).canonicalFilePath();
    qvtest::writeFile(src + "/outside.txt", "o");
    qvtest::writeFile(src + "/tree/in.txt", "i");
    QDir().mkpath(src + "/tree/sub");
    QVERIFY(QFile::link("../in.txt", src + "/tree/sub/up"));
    QVERIFY(QFile::link("../../tree/in.txt", src + "/tree/sub/around"));
    QVERIFY(QFile::link("../outside.txt", src + "/tree/out"));
    QVERIFY(QFile::link("/etc/hostname", src + "/tree/abs"));
    QVERIFY(QFile::link("outside.txt", src + "/lone"));
    QString error;

    // Inside a copied tree: links into the tree stay relative and point
    // into the copy (also one whose text passes through the tree's old
    // name), links out of it keep their target.
    const QString copy = m_dest + "/tree (2)";
    QVERIFY2(FileOps::copyRecursively(src + "/tree", copy, &error), qPrintable(error));
    QCOMPARE(linkText(copy + "/sub/up"), QStringLiteral("../in.txt"));
    QCOMPARE(linkText(copy + "/sub/around"), QStringLiteral("../in.txt"));
    QCOMPARE(linkText(copy + "/out"), src + "/outside.txt");
    QCOMPARE(linkText(copy + "/abs"), QStringLiteral("/etc/hostname"));
    QCOMPARE(content(copy + "/out"), QByteArray("o"));

    // A link copied on its own points at the same target: its text where
    // that still resolves there, else the target's absolute path.
    QVERIFY(FileOps::copyRecursively(src + "/lone", m_dest + "/lone", &error));
    QCOMPARE(linkText(m_dest + "/lone"), src + "/outside.txt");
    QVERIFY(FileOps::copyRecursively(src + "/lone", src + "/lone2", &error));
    QCOMPARE(linkText(src + "/lone2"), QStringLiteral("outside.txt"));

    // Moved into another folder, it still points there too.
    QVERIFY(FileOps::moveOne(src + "/lone", m_dest + "/moved", &error));
    QCOMPARE(linkText(m_dest + "/moved"), src + "/outside.txt");
    QVERIFY(!QFileInfo(src + "/lone").isSymLink());
    QVERIFY(FileOps::moveOne(src + "/lone2", src + "/tree/../lone3", &error));
    QCOMPARE(linkText(src + "/lone3"), QStringLiteral("outside.txt"));
}

void TestFileTransfer::copyKeepsMode_data()
{
    QTest::addColumn<bool>("inTree");
    QTest::addColumn<bool>("move");
    QTest::newRow("file copied") << false << false;
    QTest::newRow("file in a tree moved across file systems") << true << true;
}

void TestFileTransfer::copyKeepsMode()
{
    QFETCH(bool, inTree);
    QFETCH(bool, move);
    std::unique_ptr<QTemporaryDir> other;
    // For the move row the source must be on another file system, so that the mode has to be
    // copied rather than carried by a rename.
    const QString root = sourceRoot(move, other);
    if (root.isEmpty())
        QSKIP("/dev/shm and the temporary folder are not two file systems here");
    const QString item = inTree ? root + "/tree" : root + "/run.sh";
    const QString script = inTree ? item + "/bin/run.sh" : item;
    qvtest::writeFile(script, "#!/bin/sh\n");
    QVERIFY(::chmod(QFile::encodeName(script).constData(), 0755) == 0);
    const QString target = m_dest + "/" + QFileInfo(item).fileName();
    QString error;
    QVERIFY2(move ? FileOps::moveOne(item, target, &error)
                  : FileOps::copyRecursively(item, target, &error),
             qPrintable(error));
    // The script must keep its executable bits after the copy or the cross-device move.
    QCOMPARE(modeOf(inTree ? target + "/bin/run.sh" : target), 0755u);
}

void TestFileTransfer::copyFailingPartWayLeavesNothing_data()
{
    QTest::addColumn<bool>("inTree");
    QTest::addColumn<bool>("move");
    QTest::newRow("file copied") << false << false;
    QTest::newRow("file moved across file systems") << false << true;
    QTest::newRow("tree moved across file systems") << true << true;
}

void TestFileTransfer::copyFailingPartWayLeavesNothing()
{
    QFETCH(bool, inTree);
    QFETCH(bool, move);
    std::unique_ptr<QTemporaryDir> other;
    const QString root = sourceRoot(move, other);
    if (root.isEmpty())
        QSKIP("/dev/shm and the temporary folder are not two file systems here");
    const QString item = inTree ? root + "/tree" : root + "/big.bin";
    const QString big = inTree ? item + "/sub/big.bin" : item;
    // The file is 1 MiB, so a disk that fills up after 256 KiB stops the copy part way through it.
    const QByteArray data(1 << 20, 'b');
    qvtest::writeFile(big, data);
    if (inTree) {
        qvtest::writeFile(item + "/a.txt", "a");
        qvtest::writeFile(item + "/sub/z.txt", "z");
    }
    const QStringList before = describe(root);
    const QString target = m_dest + "/" + QFileInfo(item).fileName();

    // The disk fills up after 256 KB.
    const QByteArray error = qvtest::runInChild({256 * 1024, false}, "transfer",
                                                {move ? QStringLiteral("move") : QStringLiteral("copy"), item, target});
    // The error names the file and gives the system's reason.
    QCOMPARE(QString::fromUtf8(error),
             QStringLiteral("No se pudo copiar «\u2068%1\u2069»: %2").arg(big, qt_error_string(EFBIG)));
    // Nothing of the failed copy stays in the destination; the source is
    // whole.
    QCOMPARE(describe(m_dest), QStringList());
    QCOMPARE(describe(root), before);
}

void TestFileTransfer::namesThatAreNotUtf8_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("acrossFileSystems");
    QTest::newRow("copied") << false << false;
    QTest::newRow("moved") << true << false;
    QTest::newRow("moved across file systems") << true << true;
}

// Dropped items whose names (or whose entries' names) are not UTF-8 arrive
// under their exact bytes.
void TestFileTransfer::namesThatAreNotUtf8()
{
    QFETCH(bool, move);
    QFETCH(bool, acrossFileSystems);
    std::unique_ptr<QTemporaryDir> other;
    const QString root = sourceRoot(acrossFileSystems, other);
    if (root.isEmpty())
        QSKIP("/dev/shm and the temporary folder are not two file systems here");
    // The folder's byte path is used for the raw checks below, and the guard empties both sides by
    // bytes.
    const QByteArray src = QFile::encodeName(root);
    const QByteArray dest = QFile::encodeName(m_dest);
    const QByteArray folder = "carpeta\xff";
    const auto clean = qScopeGuard([&] {
        qvtest::emptyRawFolder(src);
        qvtest::emptyRawFolder(dest);
    });
    QVERIFY(qvtest::writeRawFile(src + '/' + qvtest::kRawName, "raw"));
    QVERIFY(::mkdir((src + '/' + folder).constData(), 0700) == 0);
    QVERIFY(qvtest::writeRawFile(src + '/' + folder + '/' + qvtest::kRawName, "inner"));

    // The shown names go into the file URLs, and the same names must come back from the drop.
    const QStringList names{qvtest::rawShown(), qvtest::rawShown(folder)};
    QCOMPARE(run({root + '/' + names[0], root + '/' + names[1]}, m_dest,
                 move ? Qt::MoveAction : Qt::CopyAction),
             names);
    QVERIFY(m_warnings.isEmpty());
    // Both the file and the folder arrive under their exact bytes, as does the file inside the
    // folder.
    QCOMPARE(qvtest::rawListing(dest), (QList<QByteArray>{folder, qvtest::kRawName}));
    QCOMPARE(qvtest::readRawFile(dest + '/' + qvtest::kRawName), QByteArray("raw"));
    QCOMPARE(qvtest::readRawFile(dest + '/' + folder + '/' + qvtest::kRawName),
             QByteArray("inner"));
    // A move leaves the source empty, while a copy leaves both of its entries in place.
    QCOMPARE(qvtest::rawListing(src).size(), move ? 0 : 2);
}

void TestFileTransfer::folderDroppedIntoItself_data()
{
    QTest::addColumn<QString>("dest");
    // Every destination is relative to m_tmp and lies inside folder A, either directly or through
    // a link.
    QTest::newRow("onto itself") << "src/A";
    QTest::newRow("onto its subfolder") << "src/A/sub";
    QTest::newRow("through a link") << "link/sub";
    QTest::newRow("through a link to its parent") << "plink/A/sub";
    // Resolved by its bytes, as QFileInfo cannot.
    QTest::newRow("through a link not named in UTF-8") << qv::platform::decodeFileName("link\xff/sub");
}

void TestFileTransfer::folderDroppedIntoItself()
{
    QFETCH(QString, dest);
    qvtest::writeFile(m_src + "/A/sub/x", "x");
    qvtest::writeFile(m_src + "/other.txt", "o");
    QVERIFY(QFile::link(m_src + "/A", m_tmp->filePath("link")));
    QVERIFY(QFile::link(m_src, m_tmp->filePath("plink")));
    // "link\xff" is made by its bytes with symlink, because its name is not UTF-8.
    QVERIFY(::symlink(QFile::encodeName(m_src + "/A").constData(),
                      (QFile::encodeName(m_tmp->path()) + "/link\xff").constData()) == 0);
    const QString destination = m_tmp->filePath(dest);
    // The destination's bytes are used for the raw reads and the existence check below.
    const QByteArray bytes = qv::platform::encodeFileName(destination);

    // Only other.txt is placed. A is refused with a single warning and is not created inside
    // itself.
    QCOMPARE(run({m_src + "/A", m_src + "/other.txt"}, destination, Qt::CopyAction),
             QStringList{"other.txt"});
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings[0].title, QStringLiteral("No se puede"));
    QCOMPARE(m_warnings[0].text, QStringLiteral("No se puede llevar una carpeta dentro de sí misma: \u2068A\u2069"));
    QCOMPARE(qvtest::readRawFile(bytes + "/other.txt"), QByteArray("o"));
    QVERIFY(::access((bytes + "/A").constData(), F_OK) != 0);
}

void TestFileTransfer::sameFolder_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("viaLink");
    QTest::addColumn<QStringList>("expected");
    // Copying into the folder the items already lie in gives each a numbered name. Moving there
    // does nothing and returns no names. Both hold when the folder is reached through a link.
    QTest::newRow("copy numbered") << false << false << QStringList{"a (2).txt", "d (2)"};
    QTest::newRow("copy through a link numbered") << false << true
                                                  << QStringList{"a (2).txt", "d (2)"};
    QTest::newRow("move does nothing") << true << false << QStringList{};
    QTest::newRow("move through a link does nothing") << true << true << QStringList{};
}

void TestFileTransfer::sameFolder()
{
    QFETCH(bool, move);
    QFETCH(bool, viaLink);
    QFETCH(QStringList, expected);
    qvtest::writeFile(m_src + "/a.txt", "a");
    qvtest::writeFile(m_src + "/d/in", "i");
    QVERIFY(QFile::link(m_src, m_tmp->filePath("srclink")));
    const QString dest = viaLink ? m_tmp->filePath("srclink") : m_src;

    QCOMPARE(run({m_src + "/a.txt", m_src + "/d"}, dest, move ? Qt::MoveAction : Qt::CopyAction),
             expected);
    // No conflict question is asked and no warning is raised.
    QVERIFY(m_asked.isEmpty());
    QVERIFY(m_warnings.isEmpty());
    QCOMPARE(content(m_src + "/a.txt"), QByteArray("a"));
    if (!move) {
        QCOMPARE(content(m_src + "/a (2).txt"), QByteArray("a"));
        QCOMPARE(content(m_src + "/d (2)/in"), QByteArray("i"));
    }
}

void TestFileTransfer::clashBetweenPlannedNames()
{
    qvtest::writeFile(m_src + "/one/a.txt", "1");
    qvtest::writeFile(m_src + "/two/a.txt", "2");
    qvtest::writeFile(m_src + "/three/a.txt", "3");
    qvtest::writeFile(m_dest + "/a (2).txt", "old");
    const QStringList names = run({m_src + "/one/a.txt", m_src + "/two/a.txt",
                                   m_src + "/three/a.txt"},
                                  m_dest, Qt::CopyAction);
    // a.txt is free, so the first item takes it. "a (2).txt" already exists, so the second gets
    // "(3)". The third gets "(4)", because "(3)" is already planned even though nothing has been
    // written yet.
    QCOMPARE(names, (QStringList{"a.txt", "a (3).txt", "a (4).txt"}));
    // Numbering alone settles these clashes, so no question is asked.
    QVERIFY(m_asked.isEmpty());
    QCOMPARE(content(m_dest + "/a.txt"), QByteArray("1"));
    QCOMPARE(content(m_dest + "/a (2).txt"), QByteArray("old"));
    QCOMPARE(content(m_dest + "/a (3).txt"), QByteArray("2"));
    QCOMPARE(content(m_dest + "/a (4).txt"), QByteArray("3"));
}

void TestFileTransfer::conflicts_data()
{
    using Answers = QList<QPair<FileOps::ConflictChoice, bool>>;
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("after");

    // In every row x.txt and y.txt already exist in the destination and z.txt does not.
    QTest::newRow("keep both") << Answers{{FileOps::KeepBoth, false}, {FileOps::KeepBoth, false}}
                               << QStringList{"x.txt", "y.txt"}
                               << QStringList{"x (2).txt", "y (2).txt", "z.txt"}
                               << QStringList{"x (2).txt = new x", "x.txt = old x",
                                              "y (2).txt = new y", "y.txt = old y",
                                              "z.txt = new z"};
    // Skip with "for all" is asked once, for x. y is then skipped without a question, and only z
    // is copied.
    QTest::newRow("skip, for all") << Answers{{FileOps::Skip, true}} << QStringList{"x.txt"}
                                   << QStringList{"z.txt"}
                                   << QStringList{"x.txt = old x", "y.txt = old y",
                                                  "z.txt = new z"};
    // Cancel at y drops everything, even z and the keep-both answer already given for x. Every
    // question is therefore settled before anything is copied.
    QTest::newRow("cancel at the second") << Answers{{FileOps::KeepBoth, false},
                                                     {FileOps::Cancel, false}}
                                          << QStringList{"x.txt", "y.txt"} << QStringList{}
                                          << QStringList{"x.txt = old x", "y.txt = old y"};
    // Replace with "for all" is asked once. Both old files are replaced, and z is copied as usual.
    QTest::newRow("replace, for all") << Answers{{FileOps::Replace, true}}
                                      << QStringList{"x.txt"}
                                      << QStringList{"x.txt", "y.txt", "z.txt"}
                                      << QStringList{"x.txt = new x", "y.txt = new y",
                                                     "z.txt = new z"};
}

void TestFileTransfer::conflicts()
{
    using Answers = QList<QPair<FileOps::ConflictChoice, bool>>;
    QFETCH(Answers, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, names);
    QFETCH(QStringList, after);
    for (const char* n : {"x", "y", "z"})
        qvtest::writeFile(m_src + "/" + n + ".txt", QByteArray("new ") + n);
    qvtest::writeFile(m_dest + "/x.txt", "old x");
    qvtest::writeFile(m_dest + "/y.txt", "old y");
    m_answers = answers;

    QCOMPARE(run({m_src + "/x.txt", m_src + "/y.txt", m_src + "/z.txt"}, m_dest,
                 Qt::CopyAction),
             names);
    QCOMPARE(m_asked, asked);
    QVERIFY(m_warnings.isEmpty());
    QCOMPARE(describe(m_dest), after);
    // When x.txt is among the placed names, the old x.txt must be found in the trash.
    if (names.contains("x.txt")) {
        // The replaced item went to the (test home's) trash.
        const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + "/Trash/files";
        QVERIFY(QDir(trash).entryList().contains("x.txt"));
    }
}

void TestFileTransfer::brokenLinkIsAConflict()
{
    qvtest::writeFile(m_src + "/b.txt", "b");
    // A broken link in the destination counts as an existing item. It leads to a question, and
    // keeping both leaves the link's text unchanged.
    QVERIFY(QFile::link("nowhere", m_dest + "/b.txt"));
    m_answers = {{FileOps::KeepBoth, false}};
    QCOMPARE(run({m_src + "/b.txt"}, m_dest, Qt::CopyAction), QStringList{"b (2).txt"});
    QCOMPARE(m_asked, QStringList{"b.txt"});
    QCOMPARE(linkText(m_dest + "/b.txt"), QStringLiteral("nowhere"));
}

void TestFileTransfer::replaceNeverTrashesTheSource()
{
    // The dropped item lives inside the folder whose name it would replace.
    qvtest::writeFile(m_dest + "/Proj/inner/Proj/data", "d");
    const QStringList before = describe(m_dest);
    m_answers = {{FileOps::Replace, false}};
    // The answer is Replace and the planned name is returned, but the replacement is refused with
    // a warning. The destination tree is left exactly as before.
    QCOMPARE(run({m_dest + "/Proj/inner/Proj"}, m_dest, Qt::MoveAction), QStringList{"Proj"});
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings[0].title, QStringLiteral("Hubo problemas"));
    QCOMPARE(m_warnings[0].text, QStringLiteral("No se pudo reemplazar «\u2068Proj\u2069»."));
    QCOMPARE(describe(m_dest), before);
}

void TestFileTransfer::tenErrorsShown()
{
    QStringList fifos;
    // Eleven pipes are made, p00 to p10. Zero padding keeps the file names in the same order as
    // the indices.
    for (int i = 0; i < 11; ++i) {
        fifos << m_src + QStringLiteral("/p%1").arg(i, 2, 10, QLatin1Char('0'));
        makeFifo(fifos.last());
    }
    // All eleven names are returned as planned, even though every copy fails.
    QCOMPARE(run(fifos, m_dest, Qt::CopyAction).size(), 11);
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings[0].title, QStringLiteral("Hubo problemas"));
    QCOMPARE(m_warnings[0].parent, m_parent);
    const QStringList lines = m_warnings[0].text.split('\n');
    // The single warning shows ten lines, p00 through p09, so the eleventh failure is not among
    // them.
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.first(), QStringLiteral("\u2068p00\u2069: «\u2068%1\u2069» es un archivo especial (tubería, socket o "
                                           "dispositivo) y no se puede copiar.")
                                .arg(fifos.first()));
    QVERIFY(lines.last().startsWith("\u2068p09\u2069: "));
    QVERIFY(QDir(m_dest).isEmpty());
}

void TestFileTransfer::cancelStopsAfterCurrentStep()
{
    QStringList paths;
    for (int i = 1; i <= 5; ++i) {
        paths << m_src + QStringLiteral("/f%1").arg(i);
        qvtest::writeFile(paths.last(), "x");
    }
    std::atomic_int reached{-1};
    QSemaphore release;
    transferseam::Replacements hooks;
    // beforeStep is called with the step about to start, counting from zero. At step 2, the third
    // file, the worker waits on the semaphore until the test releases it.
    hooks.beforeStep = [&](int step) {
        reached = step;
        if (step == 2)
            release.acquire();
    };
    hooks.warn = [this](QWidget* p, const QString& t, const QString& x) {
        m_warnings << Warning{p, t, x};
    };
    // These hooks replace the ones from init(). There is no ask hook, and none is needed since
    // nothing here conflicts.
    transferseam::set(hooks);

    QCOMPARE(FileOps::transfer(urls(paths), m_dest, Qt::CopyAction, m_parent).size(), 5);
    QPointer<QProgressDialog> dialog = m_parent->findChild<QProgressDialog*>();
    QVERIFY(dialog);
    // The dialog exists as soon as transfer returns but stays hidden for the first 500 ms.
    QVERIFY(!dialog->isVisible());  // not before its delay
    QCOMPARE(dialog->minimumDuration(), 500);
    QCOMPARE(dialog->labelText(), QStringLiteral("Copiando al escritorio…"));
    QTRY_COMPARE(reached.load(), 2);
    QTRY_VERIFY(dialog->isVisible());  // the work outlasts the delay

    QPushButton* cancel = dialog->findChild<QPushButton*>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancelar"));
    // Cancel is clicked while step 2 is held, then the worker is released. The current step
    // finishes and no later step begins.
    cancel->click();
    // The QPointer is still set after the click, so the dialog has not been destroyed yet.
    QVERIFY(dialog);  // stays until the work ends
    release.release();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 30000);

    // f1, f2 and f3 are copied, from steps 0 to 2. `reached` staying at 2 shows step 3 never
    // started.
    QCOMPARE(describe(m_dest), (QStringList{"f1 = x", "f2 = x", "f3 = x"}));
    QCOMPARE(reached.load(), 2);
    QVERIFY(m_warnings.isEmpty());
}

void TestFileTransfer::parentGoneBeforeFinish()
{
    qvtest::writeFile(m_src + "/a.txt", "a");
    QSemaphore release;
    transferseam::Replacements hooks;
    // The worker waits until the parent has been deleted, then removes the source, so its step is
    // sure to fail.
    hooks.beforeStep = [&](int) {
        release.acquire();
        QFile::remove(m_src + "/a.txt");  // the step will fail
    };
    hooks.warn = [this](QWidget* p, const QString& t, const QString& x) {
        m_warnings << Warning{p, t, x};
    };
    transferseam::set(hooks);

    auto* parent = new QWidget;
    QCOMPARE(FileOps::transfer(urls({m_src + "/a.txt"}), m_dest, Qt::MoveAction, parent),
             QStringList{"a.txt"});
    QCOMPARE(parent->findChild<QProgressDialog*>()->labelText(),
             QStringLiteral("Moviendo al escritorio…"));
    // Deleting the parent also deletes the progress dialog, because it is a child of the parent.
    delete parent;  // takes the progress dialog with it
    release.release();
    QTRY_COMPARE_WITH_TIMEOUT(m_warnings.size(), 1, 30000);
    // The failure warning still arrives, but with no parent, because the original parent is gone.
    QCOMPARE(m_warnings[0].parent, nullptr);
    QCOMPARE(m_warnings[0].title, QStringLiteral("Hubo problemas"));
    QVERIFY(m_warnings[0].text.startsWith("\u2068a.txt\u2069: "));
}

void TestFileTransfer::askConflict_data()
{
    // `action` is a key press, a close, or the text of the button to click. `tick` is the state
    // given to the check box before acting.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<FileOps::ConflictChoice>("expected");
    QTest::newRow("Escape cancels") << "escape" << false << FileOps::Cancel;
    QTest::newRow("closing cancels") << "close" << false << FileOps::Cancel;
    QTest::newRow("Enter keeps both") << "enter" << false << FileOps::KeepBoth;
    QTest::newRow("replace") << "Reemplazar" << false << FileOps::Replace;
    QTest::newRow("skip for all") << "Omitir" << true << FileOps::Skip;
    QTest::newRow("cancel button") << "Cancelar" << true << FileOps::Cancel;
}

void TestFileTransfer::askConflict()
{
    QFETCH(QString, action);
    QFETCH(bool, tick);
    QFETCH(FileOps::ConflictChoice, expected);
    QString title, text, topic, check;
    QStringList buttons;
    QString defaultButton;
    bool stillOpen = false;
    // askConflict blocks inside the box's event loop. A 5 ms timer therefore finds the active
    // modal box, records what it shows, and then answers it.
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [&, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        title = box->windowTitle();
        text = box->text();
        topic = helpctx::currentTopic(nullptr);
        check = box->checkBox() ? box->checkBox()->text() : QString();
        for (QAbstractButton* b : box->buttons())
            buttons << QStringLiteral("%1 %2").arg(b->text()).arg(box->buttonRole(b));
        buttons.sort();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        if (box->checkBox())
            box->checkBox()->setChecked(tick);
        if (action == "escape") {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (action == "enter") {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (action == "close") {
            box->close();
        } else {
            for (QAbstractButton* b : box->buttons())
                if (b->text() == action)
                    b->click();
        }
        stillOpen = box->isVisible();
        // If the answer did not close the box, the default button closes it so the test cannot
        // hang, and the stillOpen check below fails.
        if (stillOpen)  // the answer did not end the box: end it, and fail below
            box->defaultButton()->click();
    });
    poll->start(5);
    // `all` starts as the opposite of `tick`, so a match afterwards proves that askConflict wrote
    // it.
    bool all = !tick;
    const FileOps::ConflictChoice choice =
        FileOps::askConflict(QStringLiteral("%2 informe.txt"), &all, nullptr);
    QVERIFY(!stillOpen);
    QCOMPARE(choice, expected);
    QCOMPARE(all, tick);
    QCOMPARE(title, QStringLiteral("El archivo ya existe"));
    QCOMPARE(text, QStringLiteral("Ya existe un elemento llamado «\u2068%2 informe.txt\u2069» en el "
                                  "escritorio.\n¿Qué desea hacer?"));
    // While the box is open, the help topic is "arrastrar-conflictos". After it closes, the topic
    // is back to "inicio".
    QCOMPARE(topic, QStringLiteral("arrastrar-conflictos"));
    QCOMPARE(check, QStringLiteral("Hacer lo mismo con los demás conflictos"));
    // Cancelar and Omitir both have the reject role, Conservar ambos the accept role, and
    // Reemplazar the destructive role. Conservar ambos is the default, which is why Enter keeps
    // both.
    const QStringList roles{
        QStringLiteral("Cancelar %1").arg(QMessageBox::RejectRole),
        QStringLiteral("Conservar ambos %1").arg(QMessageBox::AcceptRole),
        QStringLiteral("Omitir %1").arg(QMessageBox::RejectRole),
        QStringLiteral("Reemplazar %1").arg(QMessageBox::DestructiveRole)};
    QCOMPARE(buttons, roles);
    QCOMPARE(defaultButton, QStringLiteral("Conservar ambos"));
    QCOMPARE(helpctx::currentTopic(nullptr), QStringLiteral("inicio"));
}

QV_TEST_MAIN(TestFileTransfer, QApplication)
#include "tst_filetransfer.moc"
