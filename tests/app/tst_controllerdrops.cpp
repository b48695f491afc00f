// Drops, paste, the clipboard, new folder, rename, open, trash and delete
// through the controller, on two named offscreen screens A (1280 x 720,
// primary) and B, with a real desktop folder in a temporary home. The views
// hand a drop's URLs and target to dropUrls; the tests do the same.
#include "app/controller.h"

#include "app/i18n.h"
#include "core/paths.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "desktop/transferseam.h"
#include "platform/filenames.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/fakeopener.h"
#include "tests/common/modalboxes.h"
#include "tests/common/namedscreens.h"
#include "tests/common/rawnames.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"
#include "views/itemview.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>

using namespace qv;

namespace {
// Layout key for the two screens that main sets up: A at 1280 x 720 and B at 1000 x 600.
// dropsLandWhereAnnounced stores a fence's geometry under this key so that the fence sits on
// screen B.
const QString kSig = QStringLiteral("A:1280x720|B:1000x600");
const QString kA = QStringLiteral("A");
// Clipboard formats that the controller writes and reads. Writing "1" under the cut-selection
// format marks a cut, and the tests expect it to be absent on a copy.
const QString kCutMime = QStringLiteral("application/x-kde-cutselection");
// Holds four bytes: \x05 after a copy and \x02 after a cut, as clipboardBytes checks.
const QString kEffect = QStringLiteral("application/x-qt-windows-mime;value=\"Preferred DropEffect\"");
// Holds the verb ("copy" or "cut") on the first line and then one encoded URL per line, with no
// newline after the last URL.
const QString kGnomeFiles = QStringLiteral("x-special/gnome-copied-files");

// Absolute path of a name inside the test home's desktop folder, which is where the controller's
// desktop source lists files.
QString onDesktop(const QString& name)
{
    return qvtest::desktopDir() + QLatin1Char('/') + name;
}

// Entry names in the fence's own order, so a comparison checks the order as well as which names
// are present.
QStringList entryNames(const Fence* f)
{
    QStringList n;
    for (const FenceEntry& e : f->entries)
        n << e.name;
    return n;
}

// Target for a loose drop on a grid cell of screen A, with no fence and no folder set.
DropTarget looseAt(const QPoint& cell)
{
    DropTarget t;
    t.screen = kA;
    t.cell = cell;
    return t;
}

// Target inside a fence at an insertion index. With the fence holding [a.txt, b.txt], index 1 puts
// the dropped names between the two.
DropTarget inFence(const QString& id, int index)
{
    DropTarget t;
    t.fenceId = id;
    t.insertIndex = index;
    return t;
}
}  // namespace

// An icon view that records where renaming was asked to start.
class RecordingView : public ItemView {
public:
    using ItemView::ItemView;
    // Only the rename request is kept. The other overrides return empty values or do nothing, so
    // the view needs no layout of its own.
    void startRename(const QString& key) override { renamed << key; }
    QList<QString> visibleItems() const override { return {}; }
    QRect itemRect(const QString&) const override { return QRect(); }
    void dropInternal(const QList<QString>&, const QString&, const QPoint&, const QPoint&) override {}
    DropTarget dropTargetAt(const QPoint&) const override { return DropTarget(); }
    void fillEmptyMenu(QMenu*, const QPoint&) override {}
    QStringList renamed;
};

class TestControllerDrops : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dropsLandWhereAnnounced();
    void desktopFileDroppedAgainIsReplaced();
    void clipboardBytes();
    void copyAfterCutEmptiesOnce();
    void pasteAfterCutMovesAfterCopyNumbers();
    void cutsOfOtherPrograms_data();
    void cutsOfOtherPrograms();
    void newFolderLandsAndRenames();
    void renameKeepsPlaceAndFolder();
    void openCountsUses();
    void openFailureSaysWhy_data();
    void openFailureSaysWhy();
    void trashAndDelete();
    void recycleBinAndRelativePathsUntouched();
    void namesThatAreNotUtf8KeepTheirBytes();

private:
    // Each controller gets a recording backend and a recording desktop that write to the same
    // m_journal.
    std::unique_ptr<Controller> make();
    QString outside(const QString& name);

    std::unique_ptr<Store> m_store;
    std::unique_ptr<I18n> m_i18n;
    qvtest::Journal m_journal;
    // Filled by the transfer seam's warn hook instead of a message box. cleanup fails the test if
    // anything arrived here.
    QStringList m_warnings;
};

void TestControllerDrops::init()
{
    // Every test starts with a.txt, b.txt and c.txt on an otherwise empty desktop.
    qvtest::clearDesktop();
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
    m_store = qvtest::freshStore();
    m_i18n = std::make_unique<I18n>();
    m_journal = std::make_shared<QStringList>();
    m_warnings.clear();
    // Transfers never ask about name clashes. KeepBoth with "all" set makes every clash produce a
    // numbered name, such as "a (2).txt".
    transferseam::Replacements seam;
    seam.ask = [](const QString&, bool* all, QWidget*) {
        *all = true;
        return FileOps::KeepBoth;
    };
    // Captures this, so the seam has to be cleared in cleanup before the fixture's members go
    // away.
    seam.warn = [this](QWidget*, const QString& title, const QString& text) { m_warnings << title + text; };
    transferseam::set(seam);
}

void TestControllerDrops::cleanup()
{
    // Restores the default seam so that nothing set here outlives the test.
    transferseam::set({});
    // Clears the clipboard so that a later test's canPaste does not see files left over from this
    // one.
    QGuiApplication::clipboard()->clear();
    // Objects queued with deleteLater are destroyed before the I18n and the store are reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_i18n.reset();
    m_store.reset();
    // Works on byte paths, so entries whose names are not UTF-8 are also removed before
    // clearDesktop and removeRecursively run.
    qvtest::emptyRawFolder(QFile::encodeName(qvtest::desktopDir()));
    qvtest::emptyRawFolder(QFile::encodeName(QDir::homePath() + QStringLiteral("/work")));
    qvtest::clearDesktop();
    QDir(QDir::homePath() + QStringLiteral("/work")).removeRecursively();
    // Any warning that a transfer raised during the test fails it here.
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
}

std::unique_ptr<Controller> TestControllerDrops::make()
{
    return std::make_unique<Controller>(m_store.get(), std::make_unique<qvtest::RecordingBackend>(m_journal),
                                        std::make_unique<qvtest::RecordingDesktop>(m_journal), m_i18n.get());
}

// A file outside the desktop, made on demand.
QString TestControllerDrops::outside(const QString& name)
{
    // Path under work/fuera. The file's content is its own name in UTF-8, and the parent folders
    // are created when they are missing.
    const QString path = QDir::homePath() + QStringLiteral("/work/fuera/") + name;
    qvtest::writeFile(path, name.toUtf8());
    return path;
}

void TestControllerDrops::dropsLandWhereAnnounced()
{
    Document& d = m_store->doc();
    const QString id = d.addFence(QStringLiteral("F"))->id;
    // The fence is placed on screen B, so the loose drops on screen A below compete with no fence
    // geometry.
    d.layouts[kSig].fences.insert(id, FenceGeometry{QStringLiteral("B"), QRect(10, 10, 300, 300)});
    auto c = make();
    qvtest::startListed(*c);
    // After this call the fence holds [a.txt, b.txt] and the desktop keeps only c.txt loose.
    c->moveToFence({QStringLiteral("a.txt"), QStringLiteral("b.txt")}, id, -1);

    // Three outside files moved onto the cell (2, 1): one column down.
    const QList<QUrl> loose = {QUrl::fromLocalFile(outside(QStringLiteral("x1.txt"))),
                               QUrl::fromLocalFile(outside(QStringLiteral("x2.txt"))),
                               QUrl(QStringLiteral("https://example.org/x")),
                               QUrl::fromLocalFile(outside(QStringLiteral("x3.txt")))};
    // The https URL takes no cell. The three local files fill column 2 from the drop cell
    // downwards: (2, 1), (2, 2) and (2, 3).
    c->dropUrls(loose, Qt::MoveAction, looseAt(QPoint(2, 1)), nullptr);
    // Two into the fence at index 1.
    const QList<QUrl> fenced = {QUrl::fromLocalFile(outside(QStringLiteral("y1.txt"))),
                                QUrl::fromLocalFile(outside(QStringLiteral("y2.txt")))};
    // With the fence holding [a.txt, b.txt], index 1 gives a.txt, y1.txt, y2.txt, b.txt, as
    // compared further down.
    c->dropUrls(fenced, Qt::CopyAction, inFence(id, 1), nullptr);

    // Transfers finish asynchronously. The test waits for the last file of each drop to be listed
    // before checking cells and entries.
    QTRY_VERIFY_WITH_TIMEOUT(c->desktopSource()->item(QStringLiteral("y2.txt"))
                                 && c->desktopSource()->item(QStringLiteral("x3.txt")),
                             5000);
    QCOMPARE(*c->cellOf(QStringLiteral("x1.txt")), QPoint(2, 1));
    QCOMPARE(*c->cellOf(QStringLiteral("x2.txt")), QPoint(2, 2));
    QCOMPARE(*c->cellOf(QStringLiteral("x3.txt")), QPoint(2, 3));
    QCOMPARE(entryNames(d.fence(id)), QStringList({QStringLiteral("a.txt"), QStringLiteral("y1.txt"),
                                                   QStringLiteral("y2.txt"), QStringLiteral("b.txt")}));
    // A move action takes the file away from work/fuera, while a copy action leaves the source
    // file in place.
    QVERIFY(!QFile::exists(QDir::homePath() + QStringLiteral("/work/fuera/x1.txt")));  // moved
    QVERIFY(QFile::exists(QDir::homePath() + QStringLiteral("/work/fuera/y1.txt")));   // copied

    // A link drop makes a link under a free name, placed where it was dropped.
    const QString target = outside(QStringLiteral("c.txt"));
    c->dropUrls({QUrl::fromLocalFile(target)}, Qt::LinkAction, looseAt(QPoint(6, 1)), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(c->desktopSource()->item(QStringLiteral("c (2).txt")), 5000);
    QCOMPARE(QFileInfo(onDesktop(QStringLiteral("c (2).txt"))).symLinkTarget(), target);
    QCOMPARE(*c->cellOf(QStringLiteral("c (2).txt")), QPoint(6, 1));

    // A drop into a portal's folder changes no fence and no cell.
    const QString portalDir = QDir::homePath() + QStringLiteral("/work/portal");
    QDir().mkpath(portalDir);
    // Copy of the document taken before the drop, so that the fences and layouts can be compared
    // afterwards.
    const Document before = d;
    DropTarget portal;
    // Only the folder is set. There is no screen, cell or fence, so the drop goes into that folder
    // alone.
    portal.folder = portalDir;
    c->dropUrls({QUrl::fromLocalFile(outside(QStringLiteral("z.txt")))}, Qt::MoveAction, portal, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(portalDir + QStringLiteral("/z.txt")), 5000);
    QCOMPARE(d.fences, before.fences);
    QCOMPARE(d.layouts, before.layouts);
}

void TestControllerDrops::desktopFileDroppedAgainIsReplaced()
{
    auto c = make();
    qvtest::startListed(*c);
    const int listed = int(c->desktopSource()->items().size());
    // A desktop file moved onto the desktop only changes its cell. That happens at once, since no
    // QTRY is needed before the check.
    c->dropUrls({QUrl::fromLocalFile(onDesktop(QStringLiteral("a.txt")))}, Qt::MoveAction, looseAt(QPoint(4, 4)),
                nullptr);
    QCOMPARE(*c->cellOf(QStringLiteral("a.txt")), QPoint(4, 4));
    // Gives a transfer time to list a duplicate if one had been started. The item count must stay
    // the same.
    QTest::qWait(qvtest::scaled(400));
    QCOMPARE(int(c->desktopSource()->items().size()), listed);

    // Copied onto the desktop it goes through the transfer: a second file.
    c->dropUrls({QUrl::fromLocalFile(onDesktop(QStringLiteral("a.txt")))}, Qt::CopyAction, looseAt(QPoint(7, 1)),
                nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(c->desktopSource()->item(QStringLiteral("a (2).txt")), 5000);
    QCOMPARE(*c->cellOf(QStringLiteral("a (2).txt")), QPoint(7, 1));
}

void TestControllerDrops::clipboardBytes()
{
    auto c = make();
    qvtest::startListed(*c);
    DesktopFolder* desktop = c->desktopSource();
    const QList<QUrl> urls = {QUrl::fromLocalFile(onDesktop(QStringLiteral("b.txt"))),
                              QUrl::fromLocalFile(onDesktop(QStringLiteral("a.txt")))};
    // URLs appear in the order the names were given (b, then a), not in sorted order.
    c->copyItems(*desktop, {QStringLiteral("b.txt"), QStringLiteral("a.txt")}, false);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->urls(), urls);
    // Copy value of the effect format. The cut value checked below is \x02.
    QCOMPARE(data->data(kEffect), QByteArray("\x05\0\0\0", 4));
    QVERIFY(!data->hasFormat(kCutMime));
    // What the GTK file managers paste: the verb, then one address a line.
    const QByteArray list = urls.at(0).toEncoded() + '\n' + urls.at(1).toEncoded();
    QCOMPARE(data->data(kGnomeFiles), "copy\n" + list);
    // The same items as a cut: same URLs, a different effect value, the "1" mark and the "cut"
    // verb.
    c->copyItems(*desktop, {QStringLiteral("b.txt"), QStringLiteral("a.txt")}, true);
    data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->urls(), urls);
    QCOMPARE(data->data(kEffect), QByteArray("\x02\0\0\0", 4));
    QCOMPARE(data->data(kCutMime), QByteArray("1"));
    QCOMPARE(data->data(kGnomeFiles), "cut\n" + list);
}

// The clipboard reports its change inside setMimeData: the cut set must be
// in place first, or a copy after a cut empties it twice.
void TestControllerDrops::copyAfterCutEmptiesOnce()
{
    auto c = make();
    qvtest::startListed(*c);
    DesktopFolder* desktop = c->desktopSource();
    c->copyItems(*desktop, {QStringLiteral("a.txt")}, true);
    QCOMPARE(c->cutItems().size(), 1);
    // The spy is made after the cut, so it counts only what the copy causes.
    QSignalSpy items(c.get(), &Controller::itemsChanged);
    c->copyItems(*desktop, {QStringLiteral("b.txt")}, false);
    // Delivers queued events, so a second emptying of the cut set would show up in the spy before
    // the count is checked.
    QCoreApplication::processEvents();
    QVERIFY(c->cutItems().isEmpty());
    QCOMPARE(items.size(), 1);
}

void TestControllerDrops::pasteAfterCutMovesAfterCopyNumbers()
{
    const QString folder = QDir::homePath() + QStringLiteral("/work/fuera");
    const QString file = outside(QStringLiteral("mover.txt"));
    auto c = make();
    qvtest::startListed(*c);
    // Cut from a folder portal's source, pasted on the desktop's cell (3, 3).
    const QString portal = c->createPortal(kA, QRect(600, 300, 300, 300), folder);
    DesktopFolder* source = c->sourceFor(portal);
    QVERIFY(qvtest::rescanNow(*source));
    c->copyItems(*source, {QStringLiteral("mover.txt")}, true);
    // The cut set holds absolute paths, not the keys of the source the items were cut from.
    QCOMPARE(c->cutItems(), QSet<QString>{file});
    // Pasting a cut empties the cut set at once and leaves no URLs on the clipboard; the clipboard
    // may even have no data at all.
    c->paste(looseAt(QPoint(3, 3)), nullptr);
    QVERIFY(c->cutItems().isEmpty());
    const QMimeData* left = QGuiApplication::clipboard()->mimeData();
    QVERIFY(!left || !left->hasUrls());
    QTRY_VERIFY_WITH_TIMEOUT(c->desktopSource()->item(QStringLiteral("mover.txt")), 5000);
    QVERIFY(!QFile::exists(file));
    QCOMPARE(*c->cellOf(QStringLiteral("mover.txt")), QPoint(3, 3));

    // Copied and pasted on the desktop: a numbered copy; the clipboard stays.
    c->copyItems(*c->desktopSource(), {QStringLiteral("b.txt")}, false);
    // Pasting a copy onto the folder that holds the original gives "b (2).txt". The clipboard
    // keeps its URLs, so canPaste stays true.
    c->paste(looseAt(QPoint(5, 0)), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(c->desktopSource()->item(QStringLiteral("b (2).txt")), 5000);
    QCOMPARE(*c->cellOf(QStringLiteral("b (2).txt")), QPoint(5, 0));
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasUrls());
    QVERIFY(c->canPaste());
}

void TestControllerDrops::cutsOfOtherPrograms_data()
{
    QTest::addColumn<QString>("mime");
    // The %1 placeholder is replaced by the file's encoded URL in cutsOfOtherPrograms.
    QTest::addColumn<QByteArray>("mark");  // "%1": the file's address
    QTest::addColumn<bool>("urlList");     // the plain URL list beside it
    QTest::addColumn<bool>("moves");
    QTest::newRow("cut selection mark") << kCutMime << QByteArray("1") << true << true;
    QTest::newRow("move drop effect") << kEffect << QByteArray("\x02\0\0\0", 4) << true << true;
    QTest::newRow("GTK file manager's cut") << kGnomeFiles << QByteArray("cut\n%1") << true << true;
    // No URL list is set here, so the GTK format alone has to supply the file. A trailing newline
    // is accepted.
    QTest::newRow("GTK file manager's cut, its list alone") << kGnomeFiles << QByteArray("cut\n%1\n") << false
                                                           << true;
    // A copy written with a "\r\n" line ending. moves is false, so the source file stays and the
    // clipboard can still be pasted.
    QTest::newRow("GTK file manager's copy, its list alone") << kGnomeFiles << QByteArray("copy\r\n%1") << false
                                                            << false;
}

// Pasted from another program: its mark decides between a move and a copy.
void TestControllerDrops::cutsOfOtherPrograms()
{
    QFETCH(QString, mime);
    QFETCH(QByteArray, mark);
    QFETCH(bool, urlList);
    QFETCH(bool, moves);
    const QString file = outside(QStringLiteral("ajeno.txt"));
    auto c = make();
    qvtest::startListed(*c);
    // Ownership of the QMimeData passes to the clipboard through setMimeData.
    auto* data = new QMimeData;
    if (urlList)
        data->setUrls({QUrl::fromLocalFile(file)});
    // QByteArray::replace changes mark in place, and the result is the exact bytes stored under
    // the format.
    data->setData(mime, mark.replace("%1", QUrl::fromLocalFile(file).toEncoded()));
    QGuiApplication::clipboard()->setMimeData(data);
    QVERIFY(c->canPaste());
    c->paste(looseAt(QPoint(1, 1)), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(c->desktopSource()->item(QStringLiteral("ajeno.txt")), 5000);
    QCOMPARE(*c->cellOf(QStringLiteral("ajeno.txt")), QPoint(1, 1));
    // A move removes the source file. A copy keeps it, and then the clipboard can still be pasted.
    QCOMPARE(QFile::exists(file), !moves);
    QCOMPARE(c->canPaste(), !moves);
}

void TestControllerDrops::newFolderLandsAndRenames()
{
    // A folder with the default name already exists, so the new one has to be named "Carpeta nueva
    // (2)".
    QDir().mkpath(onDesktop(QStringLiteral("Carpeta nueva")));
    Document& d = m_store->doc();
    const QString id = d.addFence(QStringLiteral("F"))->id;
    auto c = make();
    qvtest::startListed(*c);
    c->moveToFence({QStringLiteral("a.txt")}, id, -1);
    RecordingView view(c.get(), nullptr);
    // Index 0 places the new folder before a.txt, as the entry comparison below shows.
    c->newFolder(inFence(id, 0), &view);
    // Listed in the background: renamed once it is there.
    QTRY_COMPARE(view.renamed, QStringList{QStringLiteral("Carpeta nueva (2)")});
    QCOMPARE(entryNames(d.fence(id)), QStringList({QStringLiteral("Carpeta nueva (2)"), QStringLiteral("a.txt")}));

    // In a portal: made in its folder and listed at once.
    const QString folder = QDir::homePath() + QStringLiteral("/work/portal");
    QDir().mkpath(folder);
    const QString portal = c->createPortal(kA, QRect(600, 300, 300, 300), folder);
    // Called only for its effect: the portal's source is asked for before the folder is made in
    // it.
    c->sourceFor(portal);
    DropTarget target = inFence(portal, -1);
    // With the folder set, the new folder goes into the portal's folder. That folder is empty, so
    // the plain name is free.
    target.folder = folder;
    c->newFolder(target, &view);
    QTRY_COMPARE(view.renamed.size(), 2);
    QVERIFY(c->sourceFor(portal)->item(QStringLiteral("Carpeta nueva")));
}

void TestControllerDrops::renameKeepsPlaceAndFolder()
{
    Document& d = m_store->doc();
    const QString id = d.addFence(QStringLiteral("F"))->id;
    // The use count is stored under the old name and has to follow the rename to B2.txt.
    d.useCount.insert(QStringLiteral("b.txt"), 3);
    auto c = make();
    qvtest::startListed(*c);
    c->moveToFence({QStringLiteral("a.txt"), QStringLiteral("b.txt")}, id, -1);
    // c.txt is pinned to cell (4, 2) so the test can check that the cell survives the rename.
    c->moveToLoose({QStringLiteral("c.txt")}, kA, {QPoint(4, 2)});
    // The cut set holds b.txt's absolute path. After the rename it has to hold the new path.
    c->copyItems(*c->desktopSource(), {QStringLiteral("b.txt")}, true);

    QVERIFY(c->renameItem(*c->desktopSource(), QStringLiteral("b.txt"), QStringLiteral("B2.txt"), nullptr));
    QCOMPARE(entryNames(d.fence(id)), QStringList({QStringLiteral("a.txt"), QStringLiteral("B2.txt")}));
    QCOMPARE(d.useCount.value(QStringLiteral("B2.txt")), 3);
    QCOMPARE(c->cutItems(), QSet<QString>{onDesktop(QStringLiteral("B2.txt"))});
    QVERIFY(c->renameItem(*c->desktopSource(), QStringLiteral("c.txt"), QStringLiteral("c2.txt"), nullptr));
    QCOMPARE(*c->cellOf(QStringLiteral("c2.txt")), QPoint(4, 2));
    {
        qvtest::BoxAnswerer answer;
        // Renaming onto an existing name fails, and the failure is shown in a box whose title the
        // BoxAnswerer records.
        QVERIFY(!c->renameItem(*c->desktopSource(), QStringLiteral("a.txt"), QStringLiteral("c2.txt"), nullptr));
        QCOMPARE(answer.titles, QStringList{QStringLiteral("No se pudo renombrar")});
    }

    // A wormhole's list: the file is renamed inside its own folder.
    const QString worm = c->createWormhole(kA, QRect(600, 300, 300, 300), QString(), WormholeSpec{});
    qvtest::writeFile(QDir::homePath() + QStringLiteral("/work/w/sub/uno.txt"), "1");
    DesktopFolder* list = c->sourceFor(worm);
    QCOMPARE(list->kind(), DesktopFolder::List);
    // The list is set by hand, so its single key is the relative path of a file that really
    // exists.
    list->setList({ListedFile{QStringLiteral("work/w/sub/uno.txt"), QDateTime::currentDateTime(), 1}});
    QVERIFY(c->renameItem(*list, QStringLiteral("work/w/sub/uno.txt"), QStringLiteral("work/w/sub/dos.txt"),
                          nullptr));
    QVERIFY(QFile::exists(QDir::homePath() + QStringLiteral("/work/w/sub/dos.txt")));
    QVERIFY(list->item(QStringLiteral("work/w/sub/dos.txt")));
    QVERIFY(!list->item(QStringLiteral("work/w/sub/uno.txt")));
    qvtest::BoxAnswerer answer;
    // A new key in another folder is refused. The text takes the new key from the length of the
    // old key's folder part, "work/w/sub/" (11 characters), so "work/w/tres.txt".mid(11) gives
    // ".txt".
    QVERIFY(!c->renameItem(*list, QStringLiteral("work/w/sub/dos.txt"), QStringLiteral("work/w/tres.txt"), nullptr));
    // The text names what follows the old key's folder part.
    QCOMPARE(answer.texts,
             QStringList{QStringLiteral("El nombre «\u2068%1\u2069» no es válido.").arg(QStringLiteral("work/w/tres.txt").mid(11))});
    QVERIFY(QFile::exists(QDir::homePath() + QStringLiteral("/work/w/sub/dos.txt")));
}

// A use counts once the open is known to have worked.
void TestControllerDrops::openCountsUses()
{
    // Two real folders. "nada" in the call below names nothing and so is never handed to the
    // opener.
    QDir().mkpath(onDesktop(QStringLiteral("uno")));
    QDir().mkpath(onDesktop(QStringLiteral("dos")));
    // dos starts at 2 and should reach 3 after a single successful open.
    m_store->doc().useCount.insert(QStringLiteral("dos"), 2);
    qvtest::FakeOpener opener;
    auto c = make();
    qvtest::startListed(*c);
    QSignalSpy layout(c.get(), &Controller::layoutChanged);
    c->openItems(*c->desktopSource(),
                 {QStringLiteral("uno"), QStringLiteral("nada"), QStringLiteral("dos"), kRecycleBinName}, nullptr);
    // One layoutChanged comes right away, before any count. Each counted open adds one more: 1 + 3
    // = 4.
    QCOMPARE(layout.size(), 1);
    // The count has not moved yet, because a use is counted only after the open is known to have
    // worked.
    QCOMPARE(m_store->doc().useCount.value(QStringLiteral("uno")), 0);
    QTRY_COMPARE(m_store->doc().useCount.value(QStringLiteral("uno")), 1);
    QTRY_COMPARE(m_store->doc().useCount.value(QStringLiteral("dos")), 3);
    QTRY_COMPARE(m_store->doc().useCount.value(kRecycleBinName), 1);  // the Recycle Bin, as a launcher
    QCOMPARE(layout.size(), 4);
    QStringList given = opener.opened();
    // Sorted because the order in which items are opened is not part of what is checked.
    given.sort();
    QCOMPARE(given, (QStringList{onDesktop(QStringLiteral("dos")), onDesktop(QStringLiteral("uno")),
                                 QStringLiteral("trash:///")}));
    // A portal's items are opened but not counted, and nothing is committed.
    const QString portal = c->createPortal(kA, QRect(600, 300, 300, 300), qvtest::desktopDir());
    layout.clear();
    QVERIFY(qvtest::rescanNow(*c->sourceFor(portal)));
    c->openItems(*c->sourceFor(portal), {QStringLiteral("uno")}, nullptr);
    // Four opens in total: three from the desktop and one from the portal.
    QTRY_COMPARE(opener.opened().size(), 4);
    // Waits for the fourth opener to finish, so that any count it could cause would already have
    // landed.
    QTRY_VERIFY(!opener.lastStillThere());
    QCoreApplication::processEvents();
    QCOMPARE(m_store->doc().useCount.value(QStringLiteral("uno")), 1);
    QCOMPARE(layout.size(), 0);
}

void TestControllerDrops::openFailureSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("openerCode");
    // When true, the opener is held and the asking widget is destroyed before it is released.
    QTest::addColumn<bool>("viewGoesFirst");  // the view that asked is gone when the failure comes
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("openerAsked");
    const QString noProgram = QStringLiteral("Ningún programa abre este tipo de archivo.");
    QTest::newRow("nothing opens the type: told when the opener ends")
        << "datos.csv" << QByteArray("a;b\n") << 3 << false << noProgram << true;
    QTest::newRow("the view is gone by then") << "datos.csv" << QByteArray("a;b\n") << 3 << true << noProgram << true;
    QTest::newRow("a launcher without its program: at once")
        << "xterm.desktop" << QByteArray("[Desktop Entry]\nType=Application\nName=XTerm\nExec=qvtest-no-xterm\n") << 0
        << false << "No se encuentra el programa «\u2068qvtest-no-xterm\u2069»." << false;
    // "content" "->name": a link to that name beside it, which is missing.
    const QString lost = qvtest::desktopDir() + QStringLiteral("/perdido.pdf");
    QTest::newRow("a link whose target is missing: at once, naming it")
        << "enlace.pdf" << QByteArray("->perdido.pdf") << 4 << false
        << "El enlace apunta a «\u2068" + lost + "\u2069», que no existe." << false;
}

// The box names the item and says why; nothing is counted.
void TestControllerDrops::openFailureSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, openerCode);
    QFETCH(bool, viewGoesFirst);
    QFETCH(QString, reason);
    QFETCH(bool, openerAsked);
    // "->name" makes a symbolic link whose relative target is beside it on the desktop. The target
    // does not exist.
    if (content.startsWith("->")) {
        QVERIFY(QFile::link(QString::fromUtf8(content.mid(2)), onDesktop(name)));
    } else {
        qvtest::writeFile(onDesktop(name), content);
        // Owner read, write and execute, so the launcher row is a file the opener can try to run.
        QVERIFY(QFile::setPermissions(onDesktop(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    qvtest::FakeOpener opener;
    opener.exitWith(openerCode);
    // Held so the test can destroy the view while the opener is still running.
    if (viewGoesFirst)
        opener.hold();
    auto c = make();
    qvtest::startListed(*c);
    const ItemInfo* item = c->desktopSource()->item(name);
    QVERIFY(item);
    // The box names the item by its display name, not by its file name.
    const QString label = item->displayName;
    auto view = std::make_unique<QWidget>();
    qvtest::BoxAnswerer answer;
    c->openItems(*c->desktopSource(), {name}, view.get());
    if (viewGoesFirst) {
        QTRY_COMPARE(opener.opened().size(), 1);
        // The widget that asked is gone before the opener ends. The box is still expected to
        // appear.
        view.reset();
        opener.release();
    }
    QTRY_COMPARE(answer.texts.size(), 1);
    QCOMPARE(answer.titles, QStringList{QStringLiteral("No se pudo abrir")});
    QCOMPARE(answer.texts.first(), QStringLiteral("No se pudo abrir «\u2068%1\u2069».\n%2").arg(label, reason));
    QVERIFY(!m_store->doc().useCount.contains(name));
    // The launcher and link rows fail before the opener is reached. The "datos.csv" rows reach it
    // and fail through its exit code.
    QCOMPARE(!opener.opened().isEmpty(), openerAsked);
}

void TestControllerDrops::trashAndDelete()
{
    auto c = make();
    qvtest::startListed(*c);
    DesktopFolder* desktop = c->desktopSource();
    // The file leaves the disk at once, but the listing catches up on its own, so that check
    // waits.
    c->trashItems(*desktop, {QStringLiteral("a.txt")}, nullptr);
    QVERIFY(!QFile::exists(onDesktop(QStringLiteral("a.txt"))));
    QTRY_VERIFY(!desktop->item(QStringLiteral("a.txt")));  // listed again by itself
    {
        // Clicks no button, which declines the box, so both files have to stay.
        qvtest::BoxAnswerer answer;  // declined
        c->deleteItems(*desktop, {QStringLiteral("b.txt"), QStringLiteral("c.txt")}, nullptr);
        QCOMPARE(answer.titles, QStringList{QStringLiteral("Eliminar definitivamente")});
        QCOMPARE(answer.texts, QStringList{QStringLiteral("¿Eliminar definitivamente los elementos seleccionados "
                                                          "(2)?\n\nEsta acción no pasa por la papelera y no se "
                                                          "puede deshacer.")});
        QVERIFY(QFile::exists(onDesktop(QStringLiteral("b.txt"))));
    }
    // Answers with the button that carries this text, which confirms the deletion.
    qvtest::BoxAnswerer answer(QStringLiteral("Eliminar definitivamente"));
    const QString label = desktop->item(QStringLiteral("b.txt"))->displayName;
    c->deleteItems(*desktop, {QStringLiteral("b.txt")}, nullptr);
    // With one item, the question names it instead of giving a count.
    QVERIFY(answer.texts.constFirst().startsWith(QStringLiteral("¿Eliminar definitivamente «\u2068%1\u2069»?").arg(label)));
    QVERIFY(!QFile::exists(onDesktop(QStringLiteral("b.txt"))));
    QTRY_VERIFY(!desktop->item(QStringLiteral("b.txt")));
}

void TestControllerDrops::recycleBinAndRelativePathsUntouched()
{
    auto c = make();
    qvtest::startListed(*c);
    DesktopFolder* desktop = c->desktopSource();
    QVERIFY(desktop->item(kRecycleBinName));
    qvtest::BoxAnswerer answer(QStringLiteral("Eliminar definitivamente"));
    // Neither call on the Recycle Bin item asks anything or removes the item.
    c->deleteItems(*desktop, {kRecycleBinName}, nullptr);
    c->trashItems(*desktop, {kRecycleBinName}, nullptr);
    QTest::qWait(qvtest::scaled(60));
    QVERIFY(answer.titles.isEmpty());
    QVERIFY(desktop->item(kRecycleBinName));
    // Copying only the Recycle Bin puts nothing on the clipboard that can be pasted.
    c->copyItems(*desktop, {kRecycleBinName}, false);
    QVERIFY(!c->canPaste());

    // A relative folder, or a file, is no place to move into.
    const QString file = outside(QStringLiteral("queda.txt"));
    // With work as the current folder, "fuera/.." would resolve to work if relative paths were
    // accepted. The file has to stay where it is.
    QDir::setCurrent(QDir::homePath() + QStringLiteral("/work"));
    c->moveIntoFolder({QUrl::fromLocalFile(file)}, QStringLiteral("fuera/.."), Qt::MoveAction, nullptr);
    // A file is not a folder, so this target is refused as well.
    c->moveIntoFolder({QUrl::fromLocalFile(file)}, onDesktop(QStringLiteral("a.txt")), Qt::MoveAction, nullptr);
    // Gives any transfer that had wrongly started time to remove the file.
    QTest::qWait(qvtest::scaled(200));
    QVERIFY(QFile::exists(file));
    QDir::setCurrent(QDir::homePath());
    // An existing folder takes it.
    c->moveIntoFolder({QUrl::fromLocalFile(file)}, qvtest::desktopDir(), Qt::LinkAction, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(onDesktop(QStringLiteral("queda.txt"))), 5000);
    QVERIFY(!QFile::exists(file));
}

int main(int argc, char* argv[])
{
    // Temporary home for the whole run. The named screens are set up under it before QApplication
    // is created.
    qvtest::TestHome home;
    // A at the origin, with B to its right starting at x 1280. The run ends with code 2 if the
    // screens cannot be set up.
    if (!qvtest::useNamedScreens(home.root(), {{"A", 0, 0, 1280, 720, 1}, {"B", 1280, 0, 1000, 600, 1}}))
        return 2;
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestControllerDrops tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

// A name that is not UTF-8 keeps its bytes on every road: a portal into a
// folder whose own name is not UTF-8 is watched; what is copied from it
// reaches the clipboard as the bytes percent-encoded and is pasted on the
// desktop; another program's cut of such a file (its address as such
// programs write it) is pasted into the portal; a link drop links it.
void TestControllerDrops::namesThatAreNotUtf8KeepTheirBytes()
{
    // Byte paths throughout, so names that are not UTF-8 are never passed through QString on the
    // way to the system.
    const QByteArray work = QFile::encodeName(QDir::homePath()) + "/work";
    // The folder name ends in the byte \xff, which is not valid UTF-8.
    const QByteArray folder = work + "/portal\xff";
    const QByteArray desktop = QFile::encodeName(qvtest::desktopDir());
    QVERIFY(QDir().mkpath(QDir::homePath() + QStringLiteral("/work/fuera")));
    // Created with mkdir on the raw bytes, then turned into a QString path by the platform decoder
    // for the portal.
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    const QString portalPath = qv::platform::decodeFileName(folder);
    // Percent-encodes every byte except '/', so a byte such as \xff appears in the URI as %FF.
    const auto uri = [](const QByteArray& path) { return "file://" + path.toPercentEncoding("/"); };
    // The key a source uses for a raw name, which is the same decoding used for portalPath.
    const auto key = [](const QByteArray& name) { return qv::platform::decodeFileName(name); };

    auto c = make();
    qvtest::startListed(*c);
    const QString portal = c->createPortal(kA, QRect(600, 300, 300, 300), portalPath);
    DesktopFolder* source = c->sourceFor(portal);
    // The portal's watch has to be running before another program writes into the folder.
    QVERIFY(QTest::qWaitFor([source] { return source->isListed(); }));

    // Made there by another program: the portal's watch sees it.
    QVERIFY(qvtest::writeRawFile(folder + "/t\xe9.txt", "te"));
    QTRY_VERIFY_WITH_TIMEOUT(source->item(key("t\xe9.txt")), 5000);

    // Copied from the portal, pasted on the desktop.
    c->copyItems(*source, {key("t\xe9.txt")}, false);
    // The plain URI list carries the raw bytes percent-encoded, followed by "\r\n".
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/uri-list")),
             uri(folder + "/t\xe9.txt") + "\r\n");
    c->paste(looseAt(QPoint(2, 2)), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(c->desktopSource()->item(key("t\xe9.txt")), 5000);
    // The pasted file is read back by its raw byte name, so content and name are both checked.
    QCOMPARE(qvtest::readRawFile(desktop + "/t\xe9.txt"), QByteArray("te"));
    QCOMPARE(*c->cellOf(key("t\xe9.txt")), QPoint(2, 2));

    // Cut by another program, pasted into the portal: moved, bytes and all.
    QVERIFY(qvtest::writeRawFile(work + "/fuera/caf\xe9.txt", "cafe"));
    auto* data = new QMimeData;
    // Written the way another program would: the raw URI list plus the cut mark, with no QUrl
    // conversion.
    data->setData(QStringLiteral("text/uri-list"), uri(work + "/fuera/caf\xe9.txt") + "\r\n");
    data->setData(kCutMime, "1");
    QGuiApplication::clipboard()->setMimeData(data);
    DropTarget into = inFence(portal, -1);
    into.folder = portalPath;
    c->paste(into, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(qvtest::readRawFile(folder + "/caf\xe9.txt"), QByteArray("cafe"), 5000);
    QCOMPARE(qvtest::readRawFile(work + "/fuera/caf\xe9.txt"), QByteArray("<none>"));
    QTRY_VERIFY_WITH_TIMEOUT(source->item(key("caf\xe9.txt")), 5000);

    // Linked from the desktop into the portal: the link holds the bytes.
    c->dropUrls({QUrl::fromEncoded(uri(desktop + "/t\xe9.txt"))}, Qt::LinkAction, into, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(source->item(key("t\xe9 (2).txt")), 5000);
    char target[4096];
    // readlink returns -1 on failure and does not end the buffer with a null byte, so the length
    // is clamped at 0 and passed explicitly.
    const ssize_t length = ::readlink((folder + "/t\xe9 (2).txt").constData(), target, sizeof(target));
    QCOMPARE(QByteArray(target, int(qMax<ssize_t>(length, 0))), desktop + "/t\xe9.txt");
}

#include "tst_controllerdrops.moc"
