// A wormhole fence through the controller: once the service has scanned,
// the fence's list source holds the home folder's files of its kind.
#include "app/controller.h"

#include "app/i18n.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "tests/common/controllerfixture.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QApplication>

using namespace qv;

// Checks that an enabled wormhole fence, once the controller has scanned, lists the matching files
// from the real home folder.
class TestWormholeFence : public QObject {
    Q_OBJECT
private slots:
    void fillsWithTheHomeFoldersFilesOfItsKind();
};

void TestWormholeFence::fillsWithTheHomeFoldersFilesOfItsKind()
{
    // The files go into the real home folder: two PDFs, one with an upper-case extension and one
    // in a subfolder, one text file of another kind, and one PDF inside a hidden folder. The three
    // checks below expect only the two Documents PDFs plus the desktop one, so matching ignores
    // case and the hidden folder is passed over.
    const QString home = QDir::homePath();
    qvtest::writeFile(home + QStringLiteral("/Documents/report.pdf"), "r");
    qvtest::writeFile(home + QStringLiteral("/Documents/Old/plan.PDF"), "p");
    qvtest::writeFile(home + QStringLiteral("/Documents/notes.txt"), "n");
    qvtest::writeFile(home + QStringLiteral("/.hidden/secret.pdf"), "s");
    QVERIFY(qvtest::putOnDesktop({QStringLiteral("desk.pdf")}));

    Store store(Store::defaultPath());
    // These stored settings are turned off before the store is handed to the controller.
    store.doc().settings.firstRunDone = true;
    store.doc().settings.autostart = false;
    store.doc().settings.autoSnapshots = false;
    store.doc().settings.hideNativeWhileRunning = false;
    // Only the new fence's id is kept, because later lookups go through the id.
    const QString worm = store.doc().addFence(QStringLiteral("pdf"))->id;
    WormholeSpec& spec = store.doc().fence(worm)->wormhole;
    spec.enabled = true;
    spec.byExtension = true;
    spec.extensions = {QStringLiteral("pdf")};
    I18n i18n;
    // The recording backend and the recording desktop both write to this one journal.
    auto journal = std::make_shared<QStringList>();
    {
        // The controller lives in its own block, so it is destroyed before deferred deletions are
        // flushed and the test files are removed.
        Controller c(&store, std::make_unique<qvtest::RecordingBackend>(journal),
                     std::make_unique<qvtest::RecordingDesktop>(journal), &i18n);
        qvtest::startListed(c);
        DesktopFolder* source = c.sourceFor(worm);
        QCOMPARE(source->kind(), DesktopFolder::List);
        // The scan finishes later, so the check below polls for up to 20 seconds until the source
        // holds three items.
        c.refreshWormholes();
        QTRY_COMPARE_WITH_TIMEOUT(source->items().size(), 3, 20000);
        // Item paths are relative to the home folder.
        QVERIFY(source->items().contains(QStringLiteral("Documents/report.pdf")));
        QVERIFY(source->items().contains(QStringLiteral("Documents/Old/plan.PDF")));
        QVERIFY(source->items().contains(QStringLiteral("Desktop/desk.pdf")));
    }
    // Objects queued for deleteLater while the controller shut down are destroyed here, before
    // their files are removed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir(home + QStringLiteral("/Documents")).removeRecursively();
    QDir(home + QStringLiteral("/.hidden")).removeRecursively();
    qvtest::clearDesktop();
}

QV_TEST_MAIN(TestWormholeFence, QApplication)

#include "tst_wormholefence.moc"
