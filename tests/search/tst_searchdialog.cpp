// The search dialog: its form and the request it makes, a run over a
// temporary tree (names, document text, photo metadata, batches, stop,
// repeated paths), the order of its columns and the actions on its rows.
#include "search/searchdialog.h"

#include "desktop/desktopservices.h"
#include "desktop/fileclipboard.h"
#include "platform/filenames.h"
#include "tests/common/fakeopener.h"
#include "tests/common/fakesessionbus.h"
#include "tests/common/modalboxes.h"
#include "tests/common/rawnames.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"
#include "tests/common/testprocesses.h"
#include "tests/common/ziparchive.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDropEvent>
#include <QWindow>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <functional>
#include <memory>

using qv::SearchDialog;

namespace {

using qvtest::le;
using qvtest::zipOf;

// A minimal DOCX: a zip with a content-types entry and word/document.xml holding the text in one
// run, which the content search of findsByNameContentAndMetadata finds.
QByteArray docx(const QByteArray& text)
{
    return zipOf({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                  {QStringLiteral("word/document.xml"),
                   "<w:document xmlns:w=\"w\"><w:body><w:p><w:r><w:t>" + text + "</w:t></w:r></w:p></w:body></w:document>"}});
}

// A minimal ODT: a zip with the mimetype entry first, a manifest, and content.xml holding the text
// in one paragraph.
QByteArray odt(const QByteArray& text)
{
    return zipOf({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                  {QStringLiteral("META-INF/manifest.xml"), "<manifest/>"},
                  {QStringLiteral("content.xml"), "<office:document-content xmlns:office=\"o\" xmlns:text=\"t\">"
                                                  "<office:body><text:p>" + text + "</text:p></office:body>"
                                                  "</office:document-content>"}});
}

// A JPEG whose EXIF block names the camera's maker.
QByteArray jpegWithMaker(const QByteArray& maker)
{
    // The NUL is part of the value, so the count written in the entry includes it.
    const QByteArray value = maker + '\0';
    // TIFF header with the IFD at 8, then one entry: tag 0x010F, type 2, the count, and the
    // value's offset 26, which is 8 for the header, 2 for the count, 12 for the entry and 4 for
    // the zero next link; the value follows at exactly that point.
    const QByteArray tiff = QByteArray("II*\0", 4) + le(8, 4) + le(1, 2) + le(0x010F, 2) + le(2, 2)
        + le(quint32(value.size()), 4) + le(26, 4) + le(0, 4) + value;
    // The EXIF APP1 payload is "Exif" and two zero bytes before the TIFF data.
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    // The segment length counts its own two bytes and the payload, not the marker.
    const int length = int(app1.size()) + 2;
    // Start of image, the APP1 marker, the big-endian length, the payload, then end of image.
    return QByteArray("\xFF\xD8\xFF\xE1", 4) + char(length >> 8) + char(length & 0xFF) + app1
        + QByteArray("\xFF\xD9", 2);
}

// Answers the next text question with `answer`, or cancels it; `asked`,
// when given, receives the text the question showed first.
void answerTextQuestion(const QString& answer, bool accept = true, QString* asked = nullptr)
{
    // The question is shown modally, so the caller is blocked inside it; the answer therefore
    // comes from a timer whose ticks run within the question's own event loop. The timer has no
    // parent and is deleted only once it has answered.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, accept, asked] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // Until a visible QInputDialog is the active modal widget, each 20 ms tick does nothing.
        if (!box || !box->isVisible())
            return;
        // Read before setTextValue, so asked gets the text the question opened with.
        if (asked)
            *asked = box->textValue();
        box->setTextValue(answer);
        accept ? box->accept() : box->reject();
        // One question per call: the timer goes once it has answered.
        timer->deleteLater();
    });
    timer->start();
}

// The test program's own session bus, started before the application.
qvtest::FakeSessionBus* g_bus = nullptr;
// Set in main from the result of starting the bus; the menu rows that need a file manager on the
// bus skip when it is false.
bool g_haveBus = false;

}  // namespace

class TestSearchDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newDialogShowsTheDefaults();
    void formBecomesTheRequest_data();
    void formBecomesTheRequest();
    void refusedSearches_data();
    void refusedSearches();
    void findsByNameContentAndMetadata_data();
    void findsByNameContentAndMetadata();
    void rowsArriveInBatches();
    void languageChangeKeepsTheFields();
    void sizeTipShowsTheCurrentSize();
    void stopEndsTheRunAtOnce();
    void closingDuringARunDoesNotWait();
    void aPathFoundTwiceIsListedOnce();
    void sortsByEachColumn_data();
    void sortsByEachColumn();
    void opensThroughTheDesktopsOpener();
    void openFailureSaysWhy_data();
    void openFailureSaysWhy();
    void movedAwayByDragRowsStay();
    void clipboardOfCutAndCopy_data();
    void clipboardOfCutAndCopy();
    void copyPathsAndNamesFromTheMenu();
    void menuEntriesFollowTheSelection_data();
    void menuEntriesFollowTheSelection();
    void renameTrimsSkipsAndUpdatesItsRow();
    void trashMovesIntoTheXdgTrash();
    void deleteAsksFirst();
    void namesThatAreNotUtf8();

private:
    // Writes bytes under the test's temporary folder and returns the full path, which tests
    // compare with rows, opener calls and clipboard contents; names such as "sub/informe.docx"
    // place the file in a subfolder.
    QString put(const QString& name, const QByteArray& bytes = QByteArray("x"))
    {
        const QString path = m_dir->filePath(name);
        qvtest::writeFile(path, bytes);
        return path;
    }
    SearchDialog* dialog(const SearchDialog::Scope& scope)
    {
        // Kept in a QPointer so cleanup can delete a dialog a test left open, yet sees null when a
        // test already deleted it, as closingDuringARunDoesNotWait and openFailureSaysWhy do.
        m_dialog = new SearchDialog(nullptr, scope, nullptr);
        return m_dialog;
    }
    // A scope labelled "prueba" over the whole temporary folder, with no single items.
    SearchDialog* dialogOverTheFolder() { return dialog({QStringLiteral("prueba"), {m_dir->path()}, {}}); }
    // Runs the search the form describes to its end.
    static bool search(SearchDialog* d)
    {
        // Succeeds only when the run ends within the scaled 20 s and the status has no style
        // sheet: a refused start paints the status red, so it fails here even though running is
        // false at once.
        d->onStartSearch();
        return QTest::qWaitFor([d] { return !d->running; }, qvtest::scaled(20000))
            && d->statusLabel->styleSheet().isEmpty();
    }
    // Texts of column c for the top-level rows in their present order, so any sort applied shows.
    static QStringList column(SearchDialog* d, int c)
    {
        QStringList out;
        for (int i = 0; i < d->results->topLevelItemCount(); ++i)
            out << d->results->topLevelItem(i)->text(c);
        return out;
    }
    static QTreeWidgetItem* row(SearchDialog* d, const QString& name)
    {
        // Matches the whole text of the name column; with several rows of one name the first is
        // taken.
        const QList<QTreeWidgetItem*> found = d->results->findItems(name, Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.constFirst();
    }
    // A folder of sparse files of 4 GiB each: a content search over it
    // reads for many seconds without using the disk.
    QString bigFiles(int count)
    {
        const QString folder = m_dir->filePath(QStringLiteral("grandes"));
        for (int i = 0; i < count; ++i) {
            QFile f(folder + QStringLiteral("/%1.bin").arg(i));
            QDir().mkpath(folder);
            if (!f.open(QIODevice::WriteOnly) || !f.resize(qint64(4) << 30))
                return QString();
        }
        return folder;
    }
    // A content search for "aguja" started over one small file that holds
    // it and 64 GiB of sparse files: the hit comes at once, the walk lasts.
    // Null when the big files could not be made.
    SearchDialog* startLongSearch()
    {
        // The small file lies outside the big folder and is given as a single item of the scope.
        const QString small = put(QStringLiteral("aguja.txt"), "aguja");
        // Sixteen files of 4 GiB, 64 GiB in all.
        const QString folder = bigFiles(16);
        if (folder.isEmpty())
            return nullptr;
        SearchDialog* d = dialog({QStringLiteral("prueba"), {folder}, {small}});
        d->contentEdit->setText(QStringLiteral("aguja"));
        // Started without waiting, so the caller finds the run still going.
        d->onStartSearch();
        return d;
    }

    // What the desktop's opener was given, sorted.
    QStringList opened() const
    {
        // Sorted so the order in which opens arrive does not matter; repeats stay, as {b, a, a}
        // shows.
        QStringList given = m_opener->opened();
        given.sort();
        return given;
    }

    // A fresh temporary folder per test, made in init and removed in cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
    QPointer<SearchDialog> m_dialog;
    std::unique_ptr<qvtest::FakeOpener> m_opener;
};

void TestSearchDialog::initTestCase()
{
    // The expected texts below are Spanish and the sizes use a decimal comma, so the default
    // locale is fixed once for the whole run.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

void TestSearchDialog::init()
{
    // Each test gets a fresh folder and opener, so nothing found or opened carries over from one
    // row to the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_opener = std::make_unique<qvtest::FakeOpener>();
}

void TestSearchDialog::cleanup()
{
    if (m_dialog) {
        // Cancels a run still going; the task ends before its files go.
        QFuture<Search::Hit> future = m_dialog->watcher ? m_dialog->watcher->future() : QFuture<Search::Hit>();
        delete m_dialog;
        future.waitForFinished();
    }
    m_opener.reset();
    // Drops any service a test put on the bus, such as the file manager of
    // menuEntriesFollowTheSelection.
    g_bus->removeAll();
    // The bus tells of the file manager's end a little later: the next row
    // must not see that late news after it has found its own one.
    QTRY_VERIFY(!qv::desktop::fileManagerAvailable());
    // The folder is emptied through its encoded byte path first, which also reaches the names that
    // are not UTF-8 written by namesThatAreNotUtf8.
    qvtest::emptyRawFolder(QFile::encodeName(m_dir->path()));
    m_dir.reset();
}

void TestSearchDialog::newDialogShowsTheDefaults()
{
    // The label is shown in the scope label exactly as given.
    SearchDialog* d = dialog({QStringLiteral("Los archivos y carpetas del cerco «Casa»"), {}, {}});
    QVERIFY(d->subfoldersBox->isChecked());
    QVERIFY(!d->hiddenBox->isChecked() && !d->foldersBox->isChecked() && !d->regexBox->isChecked());
    QVERIFY(!d->dateBox->isChecked());
    // The date range starts 30 days back and ends today, and both edits stay disabled until the
    // date box is checked.
    QCOMPARE(d->fromDateEdit->date(), QDate::currentDate().addDays(-30));
    QCOMPARE(d->toDateEdit->date(), QDate::currentDate());
    QVERIFY(!d->fromDateEdit->isEnabled() && !d->toDateEdit->isEnabled());
    QCOMPARE(d->statusLabel->text(), QStringLiteral("Listo"));
    QCOMPARE(d->scopeLabel->text(), QStringLiteral("Los archivos y carpetas del cerco «Casa»"));
    QVERIFY(d->searchButton->isEnabled() && !d->stopButton->isEnabled());
    QCOMPARE(d->windowTitle(), QStringLiteral("Buscar archivos"));
    d->dateBox->setChecked(true);
    QVERIFY(d->fromDateEdit->isEnabled() && d->toDateEdit->isEnabled());
    d->dateBox->setChecked(false);
    QVERIFY(!d->fromDateEdit->isEnabled());
    // With the date box unchecked again the request carries invalid dates, that is no date limit.
    QVERIFY(!d->currentOptions().from.isValid() && !d->currentOptions().to.isValid());
}

void TestSearchDialog::formBecomesTheRequest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("wantName");
    QTest::addColumn<QString>("wantContent");
    QTest::addColumn<qint64>("wantMin");
    QTest::addColumn<qint64>("wantMax");
    // An empty maximum becomes the largest qint64, no upper limit; an empty minimum becomes 0.
    const qint64 open = std::numeric_limits<qint64>::max();
    QTest::newRow("empty form") << "" << "" << "" << "" << "" << "" << qint64(0) << open;
    // A maximum of only blanks counts as empty, so the upper end stays open.
    QTest::newRow("blanks trimmed") << "  *.txt " << "  hola mundo  " << "" << "   " << "*.txt" << "hola mundo"
                                    << qint64(0) << open;
    QTest::newRow("sizes in bytes") << "" << "" << " 1500 " << "2000000" << "" << "" << qint64(1500)
                                    << qint64(2000000);
}

void TestSearchDialog::formBecomesTheRequest()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(QString, min);
    QFETCH(QString, max);
    SearchDialog* d = dialogOverTheFolder();
    d->nameEdit->setText(name);
    d->contentEdit->setText(content);
    d->minSizeEdit->setText(min);
    d->maxSizeEdit->setText(max);
    // One day as both ends: the request runs from midnight to 23:59:59.999 local time of that day,
    // so the whole day counts.
    d->dateBox->setChecked(true);
    d->fromDateEdit->setDate(QDate(2024, 3, 5));
    d->toDateEdit->setDate(QDate(2024, 3, 5));
    const Search::Options o = d->currentOptions();
    QTEST(o.name, "wantName");
    QTEST(o.content, "wantContent");
    QTEST(o.minSize, "wantMin");
    QTEST(o.maxSize, "wantMax");
    // currentOptions holds only the form: the folder and items are left empty even though this
    // dialog has a folder scope.
    QVERIFY(o.folder.isEmpty() && o.items.isEmpty());
    QCOMPARE(o.from, QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime));
    QCOMPARE(o.to, QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59, 999), Qt::LocalTime));
    QVERIFY(o.subfolders && !o.includeHidden && !o.includeFolders && !o.regex);
}

void TestSearchDialog::refusedSearches_data()
{
    QTest::addColumn<bool>("emptyScope");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty fence") << true << "" << "" << ""
                                 << "No hay nada en qué buscar: este cerco está vacío.";
    // The value typed is quoted between U+2068 and U+2069, the Unicode first-strong isolate and
    // pop-isolate marks, so its text direction cannot spill into the sentence around it.
    QTest::newRow("minimum with a unit")
        << false << "10 MB" << "" << ""
        << "El tamaño mínimo «\u206810 MB\u2069» no es un número entero de bytes: escríbalo sin unidad.";
    QTest::newRow("maximum in letters")
        << false << "" << "mucho" << ""
        << "El tamaño máximo «\u2068mucho\u2069» no es un número entero de bytes: escríbalo sin unidad.";
    QTest::newRow("negative minimum")
        << false << "-5" << "" << ""
        << "El tamaño mínimo «\u2068-5\u2069» no es un número entero de bytes: escríbalo sin unidad.";
    // Both sizes are valid on their own; their order is checked apart.
    QTest::newRow("minimum above maximum") << false << "20" << "10" << ""
                                           << "El tamaño mínimo es mayor que el máximo.";
    // The message quotes only the piece that fails, a[b, not the whole field.
    QTest::newRow("name pattern that cannot compile") << false << "" << "" << "*.{jpg; a[b"
                                                      << "Patrón de nombre inválido: \u2068a[b\u2069";
}

// A refused start leaves the rows of the last search and shows why in red;
// the next good start clears the colour.
void TestSearchDialog::refusedSearches()
{
    QFETCH(bool, emptyScope);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, name);
    // One file, so a first good search leaves exactly one row whose survival can be checked.
    put(QStringLiteral("uno.txt"));
    SearchDialog* d = emptyScope ? dialog({QStringLiteral("vacío"), {}, {}}) : dialogOverTheFolder();
    // An empty scope cannot run at all, so there is no earlier search to keep.
    if (!emptyScope) {
        QVERIFY(search(d));
        QCOMPARE(d->results->topLevelItemCount(), 1);
    }
    d->minSizeEdit->setText(min);
    d->maxSizeEdit->setText(max);
    d->nameEdit->setText(name);
    d->onStartSearch();
    // A refused start never sets running.
    QVERIFY(!d->running);
    QTEST(d->statusLabel->text(), "message");
    QCOMPARE(d->statusLabel->styleSheet(), QStringLiteral("color: #d03030;"));
    QCOMPARE(d->results->topLevelItemCount(), emptyScope ? 0 : 1);
    if (!emptyScope) {
        d->minSizeEdit->clear();
        d->maxSizeEdit->clear();
        d->nameEdit->clear();
        // search() demands an empty style sheet, so passing here shows the red goes with the next
        // good start.
        QVERIFY(search(d));
        QCOMPARE(d->statusLabel->text(), QStringLiteral("1 resultado(s) encontrado(s)."));
    }
}

void TestSearchDialog::findsByNameContentAndMetadata_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QStringList>("found");
    // Only names count here; notas.txt and otro.txt match whatever they hold.
    QTest::newRow("name") << "*.txt" << "" << "" << QStringList{"notas.txt", "otro.txt"};
    // The word is found inside the zipped documents one and two folders down, since subfolders are
    // searched by default, and in the plain file too.
    QTest::newRow("content, also in documents")
        << "" << "ornitorrinco" << "" << QStringList{"acta.odt", "informe.docx", "notas.txt"};
    // The pattern is lower case while the maker is "Zorzal Optics", so the metadata match ignores
    // case.
    QTest::newRow("metadata of a photo") << "" << "" << "zorzal" << QStringList{"foto.jpg"};
    QTest::newRow("nothing") << "*.pdf" << "" << "" << QStringList{};
}

void TestSearchDialog::findsByNameContentAndMetadata()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(QString, metadata);
    QFETCH(QStringList, found);
    put(QStringLiteral("notas.txt"), "un ornitorrinco en el río");
    put(QStringLiteral("otro.txt"), "nada");
    put(QStringLiteral("sub/informe.docx"), docx("El ornitorrinco pone huevos"));
    put(QStringLiteral("sub/hondo/acta.odt"), odt("Acta del ornitorrinco"));
    put(QStringLiteral("foto.jpg"), jpegWithMaker("Zorzal Optics"));
    SearchDialog* d = dialogOverTheFolder();
    d->nameEdit->setText(name);
    d->contentEdit->setText(content);
    d->metadataEdit->setText(metadata);
    QVERIFY(search(d));
    // A run ends sorted by name, A to Z, until the user picks a column.
    QCOMPARE(column(d, 0), found);
    QCOMPARE(d->statusLabel->text(), QStringLiteral("%1 resultado(s) encontrado(s).").arg(found.size()));
    // The row's user-role data holds the full path, which starts with the temporary folder's path.
    if (!found.isEmpty())
        QCOMPARE(d->results->topLevelItem(0)->data(0, Qt::UserRole).toString().left(m_dir->path().size()),
                 m_dir->path());
}

// 600 hits come as several blocks; rows are there before the end.
void TestSearchDialog::rowsArriveInBatches()
{
    // Names f000 to f599, zero-padded so they sort in number order.
    for (int i = 0; i < 600; ++i)
        put(QStringLiteral("f%1.txt").arg(i, 3, 10, QLatin1Char('0')));
    SearchDialog* d = dialogOverTheFolder();
    QList<int> countsSeen;
    // Notes the row count after each insertion, to see how many blocks came and how large the
    // first was.
    connect(d->results->model(), &QAbstractItemModel::rowsInserted, this, [&countsSeen, d] {
        countsSeen << d->results->topLevelItemCount();
    });
    QVERIFY(search(d));
    QCOMPARE(d->results->topLevelItemCount(), 600);
    // At least three insertions, the first below 600, show the rows came in blocks during the run.
    QVERIFY2(countsSeen.size() >= 3, qPrintable(QString::number(countsSeen.size())));
    QVERIFY(countsSeen.constFirst() < 600);
    QCOMPARE(d->resultCount, 600);
}

void TestSearchDialog::languageChangeKeepsTheFields()
{
    put(QStringLiteral("uno.txt"));
    SearchDialog* d = dialogOverTheFolder();
    d->nameEdit->setText(QStringLiteral("*.txt"));
    d->hiddenBox->setChecked(true);
    QVERIFY(search(d));
    QCOMPARE(d->statusLabel->text(), QStringLiteral("1 resultado(s) encontrado(s)."));
    // A language change retranslates the dialog: the status goes back to its idle text while the
    // fields and rows stay.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(d, &change);
    QCOMPARE(d->statusLabel->text(), QStringLiteral("Listo"));
    QCOMPARE(d->nameEdit->text(), QStringLiteral("*.txt"));
    QVERIFY(d->hiddenBox->isChecked());
    QCOMPARE(d->results->topLevelItemCount(), 1);
}

// The cell shows the size found, in powers of 1024; the tip the size now,
// in powers of 1000. A folder's empty cell has no tip.
void TestSearchDialog::sizeTipShowsTheCurrentSize()
{
    // 1,500,000 bytes: 1.43 in powers of 1024 for the cell, 1.50 in powers of 1000 for the tip.
    const QString file = put(QStringLiteral("grande.bin"), QByteArray(1500000, 'x'));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("grandecarpeta"))));
    SearchDialog* d = dialogOverTheFolder();
    d->nameEdit->setText(QStringLiteral("grande*"));
    d->foldersBox->setChecked(true);
    d->resize(900, 600);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d, qvtest::scaled(5000)));
    QVERIFY(search(d));
    const QLocale locale;
    QTreeWidgetItem* fileRow = row(d, QStringLiteral("grande.bin"));
    QVERIFY(fileRow);
    // The cell holds the size found during the run in IEC units, "1,43 MiB" in this locale.
    QCOMPARE(fileRow->text(2), locale.formattedDataSize(1500000, 2, QLocale::DataSizeIecFormat));
    const auto tipAt = [d](QTreeWidgetItem* item) {
        QToolTip::hideText();  // goes after a short delay
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, qvtest::scaled(5000)))
            return QStringLiteral("(the previous tip stayed)");
        // A point 10 pixels into the size column and 5 below the row's top, in viewport
        // coordinates; the event gets the same point in global ones too.
        const QPoint pos = d->results->visualItemRect(item).topLeft()
            + QPoint(d->results->columnViewportPosition(2) + 10, 5);
        QHelpEvent tip(QEvent::ToolTip, pos, d->results->viewport()->mapToGlobal(pos));
        // The help event goes straight to the viewport, where the list handles tool tips, instead
        // of waiting for the mouse to rest there.
        QCoreApplication::sendEvent(d->results->viewport(), &tip);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tipAt(fileRow), locale.formattedDataSize(1500000, 2, QLocale::DataSizeSIFormat));
    // The file shrinks to 2000 bytes after the search; the tip reads the size again, so it now
    // says 2,00 kB.
    qvtest::writeFile(file, QByteArray(2000, 'x'));
    QCOMPARE(tipAt(fileRow), locale.formattedDataSize(2000, 2, QLocale::DataSizeSIFormat));
    QTreeWidgetItem* folderRow = row(d, QStringLiteral("grandecarpeta"));
    QVERIFY(folderRow);
    // Folders have no size in the cell, and their empty cell gives no tip.
    QVERIFY(folderRow->text(2).isEmpty());
    QVERIFY(tipAt(folderRow).isEmpty());
    QToolTip::hideText();
}

void TestSearchDialog::stopEndsTheRunAtOnce()
{
    SearchDialog* d = startLongSearch();
    QVERIFY(d);
    QVERIFY(d->running);
    // Right after the start, before any hit, the status carries no count.
    QCOMPARE(d->statusLabel->text(), QStringLiteral("Buscando..."));
    QTRY_COMPARE(d->results->topLevelItemCount(), 1);
    // While running, the status counts the hits so far.
    QCOMPARE(d->statusLabel->text(), QStringLiteral("Buscando... 1 encontrado(s)"));
    d->stopButton->click();
    // The stop button is disabled at once, before the run has actually ended.
    QVERIFY(!d->stopButton->isEnabled());
    // 64 GiB of zeros take far longer than the wait here.
    QTRY_VERIFY_WITH_TIMEOUT(!d->running, 3000);
    // The stopped status reports the hits kept, and the row stays listed.
    QCOMPARE(d->statusLabel->text(), QStringLiteral("Detenido: 1 resultado(s)."));
    QCOMPARE(d->results->topLevelItemCount(), 1);
    QVERIFY(d->searchButton->isEnabled());
}

// Closing in the middle of a long walk cancels it; the task then ends by
// itself long before the walk would.
void TestSearchDialog::closingDuringARunDoesNotWait()
{
    SearchDialog* d = startLongSearch();
    QVERIFY(d);
    // One row means the small item is done and the walk over the big files is under way.
    QTRY_COMPARE(d->results->topLevelItemCount(), 1);  // now in the walk
    // Taken before the delete, since the watcher goes with the dialog.
    QFuture<Search::Hit> future = d->watcher->future();
    delete d;
    // Deleting the dialog cancels the task before the delete returns.
    QVERIFY(future.isCanceled());
    QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 3000);
    // The hit found before the cancel is still among the future's results.
    QCOMPARE(future.resultCount(), 1);
}

// Three single files, two of them inside the scope's folder too.
void TestSearchDialog::aPathFoundTwiceIsListedOnce()
{
    // a and b are single items and also inside the scope's folder; c is only an item, d only in
    // the folder.
    const QString a = put(QStringLiteral("dentro/a.txt"));
    const QString b = put(QStringLiteral("dentro/b.txt"));
    const QString c = put(QStringLiteral("fuera/c.txt"));
    put(QStringLiteral("dentro/d.txt"));
    SearchDialog* d = dialog({QStringLiteral("prueba"), {m_dir->filePath(QStringLiteral("dentro"))}, {a, b, c}});
    QVERIFY(search(d));
    d->results->sortByColumn(0, Qt::AscendingOrder);
    // Four rows: a.txt and b.txt once each, though two routes reach them.
    QCOMPARE(column(d, 0), (QStringList{"a.txt", "b.txt", "c.txt", "d.txt"}));
}

void TestSearchDialog::sortsByEachColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("name") << 0 << QStringList{"a.txt", "b.txt", "c.txt", "carpeta"};
    // By folder: c.txt sits in the temporary folder itself, a.txt in m, carpeta in p and b.txt in
    // z, so the parent paths sort in that order.
    QTest::newRow("folder") << 1 << QStringList{"c.txt", "a.txt", "carpeta", "b.txt"};
    // By size: the folder first, then 900, 2048 and 1,572,864 bytes, though their texts would sort
    // otherwise.
    QTest::newRow("size, folder first") << 2 << QStringList{"carpeta", "b.txt", "c.txt", "a.txt"};
    // By date: 5 Nov 2023, 9 Jan 2024, 10 Feb 2024, then the folder, made during the test.
    QTest::newRow("date") << 3 << QStringList{"c.txt", "a.txt", "b.txt", "carpeta"};
}

// Sizes and dates whose texts sort otherwise: "900 bytes" after
// "2,00 KiB", "10/2/24" before "5/11/23".
void TestSearchDialog::sortsByEachColumn()
{
    QFETCH(int, column);
    QFETCH(QStringList, order);
    // Writes a file of the given size and sets its modification time to noon of the given day.
    const auto make = [this](const QString& name, qint64 size, const QDate& day) {
        const QString path = put(name, QByteArray(size, 'x'));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime(day, QTime(12, 0)), QFileDevice::FileModificationTime));
    };
    make(QStringLiteral("m/a.txt"), 1572864, QDate(2024, 1, 9));
    make(QStringLiteral("z/b.txt"), 900, QDate(2024, 2, 10));
    make(QStringLiteral("c.txt"), 2048, QDate(2023, 11, 5));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("p/carpeta"))));  // modified now
    SearchDialog* d = dialogOverTheFolder();
    d->foldersBox->setChecked(true);
    // Two patterns separated by ";": the .txt files, and the folder named carpeta, listed because
    // folders are included.
    d->nameEdit->setText(QStringLiteral("*.txt;carpeta"));
    QVERIFY(search(d));
    d->results->sortByColumn(column, Qt::AscendingOrder);
    QCOMPARE(this->column(d, 0), order);
    // Descending is the exact reverse in every column, so by size the folder goes last.
    d->results->sortByColumn(column, Qt::DescendingOrder);
    std::reverse(order.begin(), order.end());
    QCOMPARE(this->column(d, 0), order);
}

// A double click, and Return or the keypad's Enter on two selected rows,
// open through the desktop's opener.
void TestSearchDialog::opensThroughTheDesktopsOpener()
{
    const QString a = put(QStringLiteral("uno.txt"));
    const QString b = put(QStringLiteral("dos.txt"));
    SearchDialog* d = dialogOverTheFolder();
    QVERIFY(search(d));
    // Opening works from any column; 2 is the size column.
    d->onOpenResult(row(d, QStringLiteral("uno.txt")), 2);
    QTRY_COMPARE(opened(), QStringList{a});
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d, qvtest::scaled(5000)));
    // Both rows are selected and the list has focus, so Return opens each of them.
    d->results->selectAll();
    d->results->setFocus();
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
    QTest::keyClick(d->results, Qt::Key_Return);
    // Sorted by path, dos.txt before uno.txt: the earlier open of a plus one open of each row.
    QTRY_COMPARE(opened(), (QStringList{b, a, a}));
    QTest::keyClick(d->results, Qt::Key_Enter, Qt::KeypadModifier);
    // The keypad's Enter reaches the same action and opens both again.
    QTRY_COMPARE(opened(), (QStringList{b, b, a, a, a}));
}

void TestSearchDialog::openFailureSaysWhy_data()
{
    QTest::addColumn<int>("openerCode");
    QTest::addColumn<bool>("dialogGoesFirst");  // closed before the failure comes
    QTest::addColumn<QString>("reason");
    QTest::newRow("nothing opens the type") << 3 << false << "Ningún programa abre este tipo de archivo.";
    QTest::newRow("the dialog is gone by then") << 3 << true << "Ningún programa abre este tipo de archivo.";
    QTest::newRow("gone meanwhile") << 2 << false << "El elemento ya no existe.";
}

// The opener's failure comes after the open was handed over: the box names
// the file and says why, with or without the dialog.
void TestSearchDialog::openFailureSaysWhy()
{
    QFETCH(int, openerCode);
    QFETCH(bool, dialogGoesFirst);
    QFETCH(QString, reason);
    put(QStringLiteral("datos.csv"), "a;b\n");
    // The fake opener is told which exit code to end with; each row pairs a code with the reason
    // the box has to give.
    m_opener->exitWith(openerCode);
    if (dialogGoesFirst)
        m_opener->hold();
    SearchDialog* d = dialogOverTheFolder();
    QVERIFY(search(d));
    // Collects the message boxes shown from here on.
    qvtest::BoxAnswerer boxes;
    d->onOpenResult(row(d, QStringLiteral("datos.csv")), 0);
    if (dialogGoesFirst) {
        // The open has been handed over once the opener has one path; only then is the dialog
        // deleted and the opener let go.
        QTRY_COMPARE(m_opener->opened().size(), 1);
        delete d;
        m_opener->release();
    }
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("No se pudo abrir")});
    // The box names the file between isolation marks, then gives the reason on its own line.
    QCOMPARE(boxes.texts.first(), QStringLiteral("No se pudo abrir «\u2068datos.csv\u2069».\n") + reason);
}

// A drop target that takes the drag as a move.
class MoveTarget : public QWidget {
public:
    // Accepts drops so a drag ending over it is delivered here.
    MoveTarget() { setAcceptDrops(true); }
    QList<QUrl> urls;
    Qt::DropActions offered;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override { e->acceptProposedAction(); }
    // Asks for a move on every move event, so the drag ends as a move whatever action was
    // proposed.
    void dragMoveEvent(QDragMoveEvent* e) override
    {
        e->setDropAction(Qt::MoveAction);
        e->accept();
    }
    // Keeps the dropped URLs and the actions the source offered, and answers with a move.
    void dropEvent(QDropEvent* e) override
    {
        urls = e->mimeData()->urls();
        offered = e->possibleActions();
        e->setDropAction(Qt::MoveAction);
        e->accept();
    }
};

// A file manager that takes the rows as a move: the rows stay listed.
void TestSearchDialog::movedAwayByDragRowsStay()
{
    // The drag needs a real display server; the offscreen platform cannot carry one out.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a display server's drag and drop: run as tst_searchdialog_drag, under xvfb-run");
    const QString a = put(QStringLiteral("uno.txt"));
    put(QStringLiteral("dos.txt"));
    SearchDialog* d = dialogOverTheFolder();
    QVERIFY(search(d));
    d->setGeometry(0, 0, 700, 500);
    d->show();
    MoveTarget target;
    // Placed below the dialog's 500-pixel height, so the two windows do not overlap.
    target.setGeometry(0, 520, 200, 70);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(d, qvtest::scaled(5000))
            && QTest::qWaitForWindowExposed(&target, qvtest::scaled(5000)));
    QTreeWidgetItem* item = row(d, QStringLiteral("uno.txt"));
    QVERIFY(item);
    // The current row is the one the drag carries.
    d->results->setCurrentItem(item);
    // Ends the drag over the target once it runs, or cancels it should that
    // fail.
    QWindow* over = target.windowHandle();
    const qvtest::StepInLoop drop(qvtest::dragging(d->results), [over] {
        QTest::mouseMove(over, QPoint(100, 35));
        QTest::mouseMove(over, QPoint(101, 35));
        QTest::mouseRelease(over, Qt::LeftButton, {}, QPoint(101, 35));
    });
    // If the drop never comes, Escape after the scaled 3 s ends the drag so the test does not
    // hang.
    QTimer::singleShot(qvtest::scaled(3000), &target, [over] { QTest::keyClick(over, Qt::Key_Escape); });
    // The list's own start of a drag, as a press and move on a row make it.
    struct View : QAbstractItemView {
        using QAbstractItemView::startDrag;
    };
    QTest::mousePress(over, Qt::LeftButton, {}, QPoint(5, 5));
    (d->results->*(&View::startDrag))(d->results->model()->supportedDragActions());
    QTRY_COMPARE(target.urls, QList<QUrl>{QUrl::fromLocalFile(a)});
    // The list offers copy, move and link.
    QCOMPARE(target.offered, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    // Both rows are still there after a drop answered as a move.
    QCOMPARE(d->results->topLevelItemCount(), 2);
    QVERIFY(row(d, QStringLiteral("uno.txt")));
}

void TestSearchDialog::clipboardOfCutAndCopy_data()
{
    QTest::addColumn<bool>("cut");
    QTest::newRow("copy") << false;
    QTest::newRow("cut") << true;
}

void TestSearchDialog::clipboardOfCutAndCopy()
{
    QFETCH(bool, cut);
    // A space and a non-ASCII letter, to check how both are written into the clipboard's URIs.
    const QString a = put(QStringLiteral("con espacio.txt"));
    const QString b = put(QStringLiteral("año.txt"));
    SearchDialog* d = dialogOverTheFolder();
    d->putOnClipboard({a, b}, cut);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    // The standard URL list holds both files in the order given.
    QCOMPARE(data->urls(), (QList<QUrl>{QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)}));
    const QByteArray uris = QUrl::fromLocalFile(a).toEncoded() + '\n' + QUrl::fromLocalFile(b).toEncoded();
    QVERIFY(uris.contains("con%20espacio.txt"));
    // The GNOME form: "copy" or "cut", a newline, then the encoded URIs one per line with no
    // newline after the last.
    QCOMPARE(data->data(QStringLiteral("x-special/gnome-copied-files")),
             QByteArray(cut ? "cut\n" : "copy\n") + uris);
    // The KDE mark is "1" for a cut and absent for a copy.
    QCOMPARE(data->data(QStringLiteral("application/x-kde-cutselection")), cut ? QByteArray("1") : QByteArray());
    // Reading the clipboard back tells a cut from a copy.
    QCOMPARE(qv::clipboardIsCut(data), cut);
}

void TestSearchDialog::copyPathsAndNamesFromTheMenu()
{
    const QString a = put(QStringLiteral("uno.txt"));
    const QString b = put(QStringLiteral("dos.txt"));
    SearchDialog* d = dialogOverTheFolder();
    QVERIFY(search(d));
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d, qvtest::scaled(5000)));
    // Sorted so dos.txt comes first in the copied text.
    d->results->sortByColumn(0, Qt::AscendingOrder);
    d->results->selectAll();
    // onResultsMenu returns only once its menu closes, so the entry is chosen from a timer that
    // fires while the menu is open; an entry not found closes the menu so the call still returns.
    const auto pick = [d](const QString& entry) {
        QTimer::singleShot(50, [entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* action : menu->actions()) {
                if (action->text() == entry) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            menu->close();
        });
        // The menu is asked for at the centre of the first row, in the list viewport's
        // coordinates.
        d->onResultsMenu(d->results->visualItemRect(d->results->topLevelItem(0)).center());
    };
    pick(QStringLiteral("Copiar ruta"));
    // Full paths, one per line, in row order.
    QCOMPARE(QGuiApplication::clipboard()->text(), b + QLatin1Char('\n') + a);
    pick(QStringLiteral("Copiar nombre"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("dos.txt\nuno.txt"));
}

void TestSearchDialog::menuEntriesFollowTheSelection_data()
{
    QTest::addColumn<bool>("fileManager");  // on the session bus
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("openIcon");
    // The empty strings are the menu's separators, whose text is empty.
    const QStringList clipboard{"", "Cortar", "Copiar", "Copiar ruta", "Copiar nombre", "",
                                "Mover a la papelera", "Eliminar definitivamente"};
    // A single file has "Abrir con…" besides showing its folder, renaming and properties.
    QTest::newRow("one file") << true << QStringList{} << "uno.txt"
                              << (QStringList{"Abrir", "Abrir con…", "Mostrar en la carpeta"} + clipboard
                                  + QStringList{"Renombrar", "", "Propiedades"})
                              << "document-open";
    // A folder gets no "Abrir con…", and its open entry takes the folder icon.
    QTest::newRow("one folder") << true << QStringList{} << "carpeta"
                                << (QStringList{"Abrir", "Mostrar en la carpeta"} + clipboard
                                    + QStringList{"Renombrar", "", "Propiedades"})
                                << "folder-open";
    // With two rows selected only the entries that act on several rows remain.
    QTest::newRow("two rows") << true << QStringList{"uno.txt", "carpeta"} << "carpeta"
                              << (QStringList{"Abrir"} + clipboard) << "document-open";
    // Right-clicking a row outside the selection selects it alone, so the menu is that of one
    // folder.
    QTest::newRow("unselected row among selected ones")
        << true << QStringList{"uno.txt", "dos.txt"} << "carpeta"
        << (QStringList{"Abrir", "Mostrar en la carpeta"} + clipboard + QStringList{"Renombrar", "", "Propiedades"})
        << "folder-open";
    // Nothing would show the folder or the properties: not offered.
    QTest::newRow("one file, no file manager")
        << false << QStringList{} << "uno.txt" << (QStringList{"Abrir", "Abrir con…"} + clipboard + QStringList{"Renombrar"})
        << "document-open";
    // With no file manager the separator before Propiedades goes with it.
    QTest::newRow("one folder, no file manager")
        << false << QStringList{} << "carpeta" << (QStringList{"Abrir"} + clipboard + QStringList{"Renombrar"})
        << "folder-open";
}

// The menu's entries for the row clicked and the selection; the row alone
// is selected when it was not.
void TestSearchDialog::menuEntriesFollowTheSelection()
{
    QFETCH(bool, fileManager);
    QFETCH(QStringList, selected);
    QFETCH(QString, clicked);
    QFETCH(QStringList, entries);
    QFETCH(QString, openIcon);
    // The fake file manager, put on the bus only for the rows that want one.
    qvtest::FakeService fm;
    if (fileManager) {
        if (!g_haveBus)
            QSKIP("dbus-daemon is not available");
        QVERIFY(g_bus->addFileManager(&fm));
    }
    // Waits until the dialog's view of the bus matches the row, since news of a service arrives a
    // little later.
    QTRY_COMPARE(qv::desktop::fileManagerAvailable(), fileManager);
    put(QStringLiteral("uno.txt"));
    put(QStringLiteral("dos.txt"));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("carpeta"))));
    SearchDialog* d = dialogOverTheFolder();
    d->foldersBox->setChecked(true);
    QVERIFY(search(d));
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d, qvtest::scaled(5000)));
    // The row's selection is set before the menu is asked for.
    for (const QString& name : selected)
        row(d, name)->setSelected(true);
    QStringList seen;
    QString icon;
    QTimer::singleShot(50, [&seen, &icon] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* action : menu->actions())
            seen << action->text();
        // The first action is "Abrir"; its icon follows the kind of row clicked.
        icon = menu->actions().constFirst()->icon().name();
        menu->close();
    });
    d->onResultsMenu(d->results->visualItemRect(row(d, clicked)).center());
    QCOMPARE(seen, entries);
    // Theme icons may be absent where the test runs; the name is compared only when the theme has
    // it.
    if (QIcon::hasThemeIcon(openIcon))
        QCOMPARE(icon, openIcon);
    QStringList nowSelected;
    for (const QTreeWidgetItem* item : d->results->selectedItems())
        nowSelected << item->text(0);
    // The selection is kept when the clicked row is in it; otherwise only the clicked row is
    // selected.
    QCOMPARE(nowSelected, selected.contains(clicked) ? selected : QStringList{clicked});
    // Empty space under the rows: no menu.
    d->onResultsMenu(QPoint(5, d->results->viewport()->height() - 2));
    QVERIFY(!QApplication::activePopupWidget());
}

void TestSearchDialog::renameTrimsSkipsAndUpdatesItsRow()
{
    const QString old = put(QStringLiteral("viejo.txt"));
    put(QStringLiteral("otro.txt"));
    SearchDialog* d = dialogOverTheFolder();
    QVERIFY(search(d));
    QTreeWidgetItem* item = row(d, QStringLiteral("viejo.txt"));
    QVERIFY(item);
    qvtest::BoxAnswerer boxes;

    // Unchanged after trimming, and blanks only: nothing happens.
    for (const QString& answer : {QStringLiteral("  viejo.txt  "), QStringLiteral("   ")}) {
        answerTextQuestion(answer);
        d->renamePath(old, item);
        QVERIFY(QFile::exists(old));
    }
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));

    // The blanks around the new name are trimmed before renaming.
    answerTextQuestion(QStringLiteral("  nuevo.txt "));
    d->renamePath(old, item);
    const QString renamed = m_dir->filePath(QStringLiteral("nuevo.txt"));
    QVERIFY(QFile::exists(renamed));
    QCOMPARE(item->text(0), QStringLiteral("nuevo.txt"));
    // The row takes the new path as well as the new name, so opening it afterwards gives the
    // renamed file.
    QCOMPARE(item->data(0, Qt::UserRole).toString(), renamed);
    QVERIFY(row(d, QStringLiteral("otro.txt")));
    // The other row is untouched and no row is added.
    QCOMPARE(d->results->topLevelItemCount(), 2);
    d->onOpenResult(item, 0);
    QTRY_COMPARE(opened(), QStringList{renamed});

    // A name that is taken: the file operation's refusal in a warning.
    answerTextQuestion(QStringLiteral("otro.txt"));
    d->renamePath(renamed, item);
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Renombrar")});
    QCOMPARE(item->text(0), QStringLiteral("nuevo.txt"));
}

void TestSearchDialog::trashMovesIntoTheXdgTrash()
{
    const QString a = put(QStringLiteral("uno.txt"), "1");
    const QString b = put(QStringLiteral("dos.txt"), "2");
    SearchDialog* d = dialogOverTheFolder();
    QVERIFY(search(d));
    // Where trashed files go under the XDG data folder.
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files/");
    {
        // With no button named the answerer declines, so the file stays where it was.
        qvtest::BoxAnswerer no;
        d->deletePaths({a});
        QCOMPARE(no.texts, QStringList{QStringLiteral("¿Mover a la papelera «\u2068uno.txt\u2069»?")});
    }
    QVERIFY(QFile::exists(a));
    // Presses the button named "Mover a la papelera" on the confirmation.
    qvtest::BoxAnswerer yes(QStringLiteral("Mover a la papelera"));
    d->deletePaths({a});
    QVERIFY(!QFile::exists(a));
    QCOMPARE(qvtest::readFile(trash + QStringLiteral("uno.txt")), QByteArray("1"));
    // The trashed row goes and the status counts what is left.
    QCOMPARE(column(d, 0), QStringList{QStringLiteral("dos.txt")});
    QCOMPARE(d->statusLabel->text(), QStringLiteral("1 resultado(s) encontrado(s)."));
    // Clears the trashed copy so a later test that trashes uno.txt starts from an empty trash.
    QFile::remove(trash + QStringLiteral("uno.txt"));
}

void TestSearchDialog::deleteAsksFirst()
{
    const QString a = put(QStringLiteral("uno.txt"));
    const QString b = put(QStringLiteral("dos.txt"));
    SearchDialog* d = dialogOverTheFolder();
    QVERIFY(search(d));
    {
        qvtest::BoxAnswerer no;
        d->deletePathsPermanently({a, b});
        // Declined, the two files get one confirmation titled as the action.
        QCOMPARE(no.titles, QStringList{QStringLiteral("Eliminar definitivamente")});
    }
    QVERIFY(QFile::exists(a) && QFile::exists(b));
    QCOMPARE(d->results->topLevelItemCount(), 2);
    qvtest::BoxAnswerer yes(QStringLiteral("Eliminar definitivamente"));
    // Accepted for one path: only that file and its row go.
    d->deletePathsPermanently({a});
    QVERIFY(!QFile::exists(a) && QFile::exists(b));
    QCOMPARE(column(d, 0), QStringList{QStringLiteral("dos.txt")});
}

// A name that is not UTF-8: its row shows "�" for the byte and keeps the
// real path; a drag and the clipboard give other programs its bytes; a
// rename keeps what was not typed over; a trash keeps the other rows.
void TestSearchDialog::namesThatAreNotUtf8()
{
    const QByteArray dir = QFile::encodeName(m_dir->path());
    // A lone 0xE9 byte in the name, which is not valid UTF-8.
    QVERIFY(qvtest::writeRawFile(dir + "/caf\xe9.txt", "uno"));
    QVERIFY(qvtest::writeRawFile(dir + "/t\xe9.txt", "dos"));
    // The decoded path the dialog keeps for the row; the rename and trash below rely on it leading
    // back to these bytes.
    const QString cafe = qv::platform::decodeFileName(dir + "/caf\xe9.txt");
    const QString te = qv::platform::decodeFileName(dir + "/t\xe9.txt");
    const QString bad(QChar::ReplacementCharacter);
    SearchDialog* d = dialogOverTheFolder();
    d->nameEdit->setText(QStringLiteral("*.txt"));
    QVERIFY(search(d));
    QTreeWidgetItem* item = row(d, "caf" + bad + ".txt");
    QVERIFY(item);
    QCOMPARE(item->data(0, Qt::UserRole).toString(), cafe);
    // The folder column begins with U+200E, the left-to-right mark, before the path.
    QCOMPARE(item->text(1), QChar(0x200E) + m_dir->path());
    QVERIFY(row(d, "t" + bad + ".txt"));

    // Dragged out and put on the clipboard: the bytes, percent-encoded.
    struct Tree : QTreeWidget {
        using QTreeWidget::mimeData;
    };
    const std::unique_ptr<QMimeData> dragged((d->results->*(&Tree::mimeData))({item}));
    // The raw byte appears as %E9, the folder's bytes are percent-encoded apart from slashes, and
    // the line ends with CRLF as in a URI list.
    QCOMPARE(dragged->data(QStringLiteral("text/uri-list")), "file://" + dir.toPercentEncoding("/") + "/caf%E9.txt\r\n");
    d->putOnClipboard({cafe}, false);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->data(QStringLiteral("text/uri-list")), "file://" + dir.toPercentEncoding("/") + "/caf%E9.txt\r\n");
    // The GNOME form holds the same URI with no line ending after it.
    QCOMPARE(data->data(QStringLiteral("x-special/gnome-copied-files")),
             "copy\nfile://" + dir.toPercentEncoding("/") + "/caf%E9.txt");

    // The question shows the name as the row does; the stray byte stays.
    {
        qvtest::BoxAnswerer boxes;
        QString asked;
        // The answer keeps the replacement character where the stray byte stands; the rename
        // changes only the extension and keeps byte 0xE9.
        answerTextQuestion("caf" + bad + ".md", true, &asked);
        d->renamePath(cafe, item);
        QCOMPARE(asked, "caf" + bad + ".txt");
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
    }
    QCOMPARE(qvtest::readRawFile(dir + "/caf\xe9.md"), QByteArray("uno"));
    QCOMPARE(item->text(0), "caf" + bad + ".md");
    const QString renamed = qv::platform::decodeFileName(dir + "/caf\xe9.md");
    QCOMPARE(item->data(0, Qt::UserRole).toString(), renamed);

    // Trashed: only its own row goes.
    qvtest::BoxAnswerer yes(QStringLiteral("Mover a la papelera"));
    d->deletePaths({renamed});
    QCOMPARE(yes.texts.constFirst(), "¿Mover a la papelera «\u2068caf" + bad + ".md\u2069»?");
    QCOMPARE(qvtest::readRawFile(dir + "/caf\xe9.md"), QByteArray("<none>"));
    // Only the other non-UTF-8 row remains.
    QCOMPARE(column(d, 0), QStringList{"t" + bad + ".txt"});
}

// Run with QT_QPA_PLATFORM=xcb (tst_searchdialog_drag), the program runs
// itself again under xvfb-run for the cases that need a display server.
int main(int argc, char* argv[])
{
    // Under the xcb platform the program starts itself again inside xvfb-run with an automatic
    // display number and a 1024x768 screen at 24 bits; QV_UNDER_XVFB marks the copy that runs
    // there.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb") {
        qvtest::rerunUnder("QV_UNDER_XVFB", QStringLiteral("xvfb-run"),
                           {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1024x768x24")},
                           argc, argv);
        // Reached with the variable still unset, this process runs offscreen instead, where the
        // drag case skips.
        if (qgetenv("QV_UNDER_XVFB").isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qvtest::TestHome home;
    // The bus is started before QApplication is made, as its comment above requires, and whether
    // it started decides which menu rows run.
    qvtest::FakeSessionBus bus;
    g_bus = &bus;
    g_haveBus = bus.start();
    QApplication app(argc, argv);
    QV_TEST_IDENTITY();
    TestSearchDialog tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_searchdialog.moc"
