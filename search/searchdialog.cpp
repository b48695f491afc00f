// The search dialog's frame, form and run: the criteria become a request,
// the request runs as one task on the global thread pool, and its hits
// become rows batch by batch. The actions on the rows are in
// searchdialogactions.cpp.
#include "search/searchdialog.h"

#include "core/bidi.h"
#include "search/searchdialogrows.h"

#include "desktop/pathcheck.h"
#include "help/helpcontext.h"
#include "platform/base/fileio.h"
#include "platform/filenames.h"
#include "platform/fileurls.h"

#include <QCheckBox>
#include <QCursor>
#include <QDateEdit>
#include <QDrag>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QFutureInterface>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QThreadPool>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <limits>
#include <optional>

namespace qv {

namespace {

// Set on the status label by showProblem; setRunning clears it when a search starts or ends.
const QString kProblemStyle = QStringLiteral("color: #d03030;");

// The list of hits: drags its rows out as file URLs and shows a file's
// current size when the pointer rests on its size cell.
class ResultsTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    ~ResultsTree() override = default;

protected:
    // Handles only tooltips over a size cell with text, which folder rows lack. The file is looked
    // up again from the path kept in column 0, so the tooltip shows its size now, in SI units,
    // while the cell shows the size found, in IEC units. A path that is no longer a file gets the
    // default tooltip.
    bool viewportEvent(QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QTreeWidget::viewportEvent(event);
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.column() != kSizeColumn || index.data().toString().isEmpty())
            return QTreeWidget::viewportEvent(event);
        // By the path's bytes: QFileInfo cannot reach a name that is not UTF-8.
        const platform::EntryFacts facts =
            platform::entryFacts(platform::nativePath(index.siblingAtColumn(0).data(kPathRole).toString()));
        if (!facts.isFile)
            return QTreeWidget::viewportEvent(event);
        QToolTip::showText(help->globalPos(), QLocale().formattedDataSize(facts.size, 2, QLocale::DataSizeSIFormat),
                           viewport(), visualRect(index));
        return true;
    }
    // The base class takes the dragged rows out of the list when the target
    // moved the files; here they stay until a trash or delete drops the
    // vanished ones.
    void startDrag(Qt::DropActions actions) override
    {
        // A drag with no selected row does nothing.
        const QList<QTreeWidgetItem*> items = selectedItems();
        if (items.isEmpty())
            return;
        auto* drag = new QDrag(this);
        drag->setMimeData(mimeData(items));
        // The picture under the pointer is the current row when it is selected, else the first
        // selected row.
        QTreeWidgetItem* shown = currentItem() && currentItem()->isSelected() ? currentItem() : items.constFirst();
        // Clipped to the visible area; a row scrolled fully out of view gives an empty rectangle
        // and a drag with no picture.
        const QRect rect = visualItemRect(shown).intersected(viewport()->rect());
        if (!rect.isEmpty()) {
            drag->setPixmap(viewport()->grab(rect));
            // The hot spot keeps the picture at the point of the row where the pointer grabbed it.
            drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - rect.topLeft());
        }
        // Qt disposes of the drag; the list may be gone when it ends, so
        // nothing of it is touched afterwards.
        drag->exec(actions, defaultDropAction());
    }
    QStringList mimeTypes() const override { return {QStringLiteral("text/uri-list")}; }
    // One file URL per row, from the full path in column 0's kPathRole; the QMimeData is handed to
    // the QDrag, which owns it.
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override
    {
        QList<QUrl> urls;
        for (const QTreeWidgetItem* item : items)
            urls << platform::fileUrl(item->data(0, kPathRole).toString());
        auto* data = new QMimeData;
        data->setUrls(urls);
        return data;
    }
    // Copy, move and link are offered; buildUi makes copy the default.
    Qt::DropActions supportedDropActions() const override
    {
        return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    }
};

// A row that sorts its size and date columns by their values: their texts
// ("900 bytes" after "1,50 MiB", day before month) would not.
class ResultItem : public QTreeWidgetItem {
public:
    // Size and date columns compare the kSortRole numbers: bytes, with -1 for folders so they sort
    // before every file ascending, and milliseconds since the epoch. A row not in a tree compares
    // as column 0.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == kSizeColumn || column == kDateColumn)
            return data(column, kSortRole).toLongLong() < other.data(column, kSortRole).toLongLong();
        return QTreeWidgetItem::operator<(other);
    }
};

const QIcon& folderIcon()
{
    // Built on first use and kept; a theme without the icon gives a null icon and folder rows show
    // none.
    static const QIcon icon = QIcon::fromTheme(QStringLiteral("folder"));
    return icon;
}

// A size field's bytes: digits only, blanks around them allowed; nothing
// for any other text (a unit, letters, a sign, a value past 64 bits).
std::optional<qint64> sizeBytes(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Only ASCII digits pass, so a sign never reaches toLongLong and neither "-5" nor "+5" is a
    // size.
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = t.toLongLong(&ok, 10);
    // toLongLong fails on a value past 64 bits: "99999999999999999999" gives nothing, "  1024 "
    // gives 1024.
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// The search task: the scope's single paths, then each folder, one row per
// path however many roots find it.
void runSearch(QFutureInterface<Search::Hit>& promise, const Search::Options& request,
               const SearchDialog::Scope& scope)
{
    // The lambdas capture locals by reference, so they are good only while runSearch runs.
    QSet<QString> seen;
    const std::function<bool()> cancel = [&promise] { return promise.isCanceled(); };
    const std::function<void(const QList<Search::Hit>&)> deliver = [&](const QList<Search::Hit>& batch) {
        QList<Search::Hit> kept;
        kept.reserve(batch.size());
        for (const Search::Hit& hit : batch) {
            // A path already reported is dropped, so a file found under two overlapping folders
            // gives one row.
            if (seen.contains(hit.path))
                continue;
            seen.insert(hit.path);
            kept.append(hit);
        }
        if (!kept.isEmpty())
            promise.reportResults(kept);  // refused once cancelled
    };
    // The request carries the scope's single items; the folders go to runEach as its roots.
    Search::Options o = request;
    o.items = scope.items;
    Search::runEach(o, scope.folders, cancel, deliver);
}

}  // namespace

// The dialog is not modal and deletes itself on close; raise and activateWindow bring an open
// window to the front.
void SearchDialog::open(Controller* controller, const Scope& scope, QWidget* parent)
{
    auto* dialog = new SearchDialog(controller, scope, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

// Widgets are built without texts; retranslateUi fills them, the same path a language change
// takes.
SearchDialog::SearchDialog(Controller* controller, const Scope& scope, QWidget* parent)
    : QDialog(parent), controller(controller), scope(scope)
{
    setMinimumSize(700, 500);
    helpctx::setTopic(this, "busqueda");
    buildUi();
    retranslateUi();
}

SearchDialog::~SearchDialog()
{
    // Cancelling only asks the task to stop; it holds its own copies and may end after the dialog
    // is gone, while the watcher, a child of the dialog, goes with it.
    if (watcher)
        watcher->cancel();
}

void SearchDialog::buildUi()
{
    auto* layout = new QVBoxLayout(this);

    criteriaBox = new QGroupBox(this);
    criteriaForm = new QFormLayout(criteriaBox);
    nameEdit = new QLineEdit(criteriaBox);
    extensionsEdit = new QLineEdit(criteriaBox);
    contentEdit = new QLineEdit(criteriaBox);
    metadataEdit = new QLineEdit(criteriaBox);
    scopeLabel = new QLabel(criteriaBox);
    scopeLabel->setWordWrap(true);

    sizeRow = new QWidget(criteriaBox);
    auto* sizeLayout = new QHBoxLayout(sizeRow);
    sizeLayout->setContentsMargins(0, 0, 0, 0);
    minSizeEdit = new QLineEdit(sizeRow);
    minSizeEdit->setPlaceholderText(QStringLiteral("0"));
    maxSizeEdit = new QLineEdit(sizeRow);
    sizeUnitLabel = new QLabel(sizeRow);
    sizeLayout->addWidget(minSizeEdit);
    sizeLayout->addWidget(new QLabel(QStringLiteral("\u2014"), sizeRow));
    sizeLayout->addWidget(maxSizeEdit);
    sizeLayout->addWidget(sizeUnitLabel);

    dateRow = new QWidget(criteriaBox);
    auto* dateLayout = new QHBoxLayout(dateRow);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    dateBox = new QCheckBox(dateRow);
    const QDate today = QDate::currentDate();
    // The range defaults to the last 30 days and stays disabled until the check box is ticked.
    fromDateEdit = new QDateEdit(today.addDays(-30), dateRow);
    toDateEdit = new QDateEdit(today, dateRow);
    for (QDateEdit* edit : {fromDateEdit, toDateEdit}) {
        edit->setCalendarPopup(true);
        edit->setEnabled(false);
        connect(dateBox, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    }
    dateLayout->addWidget(dateBox);
    dateLayout->addWidget(fromDateEdit);
    dateLayout->addWidget(new QLabel(QStringLiteral("\u2014"), dateRow));
    dateLayout->addWidget(toDateEdit);
    dateLayout->addStretch();

    subfoldersBox = new QCheckBox(criteriaBox);
    subfoldersBox->setChecked(true);
    hiddenBox = new QCheckBox(criteriaBox);
    foldersBox = new QCheckBox(criteriaBox);
    regexBox = new QCheckBox(criteriaBox);

    // Each field gets an empty label; retranslateUi finds it again through labelForField to set
    // its text.
    for (QWidget* field : {static_cast<QWidget*>(nameEdit), static_cast<QWidget*>(extensionsEdit),
                           static_cast<QWidget*>(contentEdit), static_cast<QWidget*>(metadataEdit),
                           static_cast<QWidget*>(scopeLabel), sizeRow, dateRow})
        criteriaForm->addRow(new QLabel(criteriaBox), field);
    for (QCheckBox* box : {subfoldersBox, hiddenBox, foldersBox, regexBox})
        criteriaForm->addRow(box);
    layout->addWidget(criteriaBox);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    searchButton = new QPushButton(this);
    // Enter in any field starts a search.
    searchButton->setDefault(true);
    stopButton = new QPushButton(this);
    stopButton->setEnabled(false);
    buttons->addWidget(searchButton);
    buttons->addWidget(stopButton);
    layout->addLayout(buttons);

    // Columns are name, path, size and modified; the first three get fixed widths and the last
    // stretches.
    results = new ResultsTree(this);
    results->setColumnCount(4);
    results->setColumnWidth(0, 200);
    results->setColumnWidth(1, 280);
    results->setColumnWidth(2, 80);
    results->header()->setStretchLastSection(true);
    results->setAlternatingRowColors(true);
    results->setSortingEnabled(true);
    // The header starts descending; a list of names reads A to Z first.
    results->sortByColumn(0, Qt::AscendingOrder);
    results->setRootIsDecorated(false);
    results->setSelectionMode(QAbstractItemView::ExtendedSelection);
    results->setDragEnabled(true);
    results->setDragDropMode(QAbstractItemView::DragOnly);
    // A drop with no chosen action copies, so a drag out never moves a file by default.
    results->setDefaultDropAction(Qt::CopyAction);
    // The menu is built by onResultsMenu.
    results->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(results, &QTreeWidget::itemDoubleClicked, this, &SearchDialog::onOpenResult);
    connect(results, &QWidget::customContextMenuRequested, this, &SearchDialog::onResultsMenu);
    addKeyActions();
    layout->addWidget(results, 1);

    statusLabel = new QLabel(this);
    layout->addWidget(statusLabel);

    connect(searchButton, &QPushButton::clicked, this, &SearchDialog::onStartSearch);
    connect(stopButton, &QPushButton::clicked, this, &SearchDialog::onStopSearch);
}

void SearchDialog::retranslateUi()
{
    setWindowTitle(tr("Buscar archivos"));
    criteriaBox->setTitle(tr("Criterios de búsqueda"));
    nameEdit->setPlaceholderText(tr("*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}"));
    extensionsEdit->setPlaceholderText(QStringLiteral("pdf, doc*, od?"));
    extensionsEdit->setToolTip(
        tr("Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del "
           "nombre."));
    contentEdit->setPlaceholderText(tr("Texto dentro del archivo..."));
    metadataEdit->setPlaceholderText(tr("Autor, título, cámara, artista..."));
    metadataEdit->setToolTip(
        tr("Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las "
           "fotos, artista y álbum de la música. No distingue mayúsculas."));
    scopeLabel->setText(scope.title);
    maxSizeEdit->setPlaceholderText(tr("sin límite"));
    sizeUnitLabel->setText(tr("bytes"));
    subfoldersBox->setText(tr("Buscar en subcarpetas"));
    hiddenBox->setText(tr("Incluir archivos ocultos"));
    foldersBox->setText(tr("Incluir carpetas"));
    foldersBox->setToolTip(tr("También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por "
                              "contenido, tamaño, extensión o metadatos."));
    regexBox->setText(tr("Usar expresión regular (nombre, contenido y metadatos)"));
    dateBox->setText(tr("entre"));
    searchButton->setText(tr("Buscar"));
    stopButton->setText(tr("Detener"));
    results->setHeaderLabels({tr("Nombre"), tr("Ruta"), tr("Tamaño"), tr("Modificado")});
    // Each pair must name a field added as a form row in buildUi; a field with no label is skipped
    // by the null check.
    const QList<QPair<QWidget*, QString>> rows{
        {nameEdit, tr("Nombre (comodines):")}, {extensionsEdit, tr("Extensiones:")},
        {contentEdit, tr("Contenido:")},       {metadataEdit, tr("Metadatos:")},
        {scopeLabel, tr("Buscar en:")},        {sizeRow, tr("Tamaño:")},
        {dateRow, tr("Modificado:")},
    };
    for (const auto& row : rows) {
        if (auto* label = qobject_cast<QLabel*>(criteriaForm->labelForField(row.first)))
            label->setText(row.second);
    }
    // During a search the progress text stays; a language change then leaves it until the next
    // batch.
    if (!running)
        statusLabel->setText(tr("Listo"));
}

void SearchDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// Texts are trimmed. An unreadable minimum becomes 0, an empty maximum means no limit and an
// unreadable one 0, though onStartSearch refuses both before this runs.
Search::Options SearchDialog::currentOptions() const
{
    Search::Options o;
    o.name = nameEdit->text().trimmed();
    o.extensions = extensionsEdit->text().trimmed();
    o.content = contentEdit->text().trimmed();
    o.metadata = metadataEdit->text().trimmed();
    o.regex = regexBox->isChecked();
    o.subfolders = subfoldersBox->isChecked();
    o.includeHidden = hiddenBox->isChecked();
    o.includeFolders = foldersBox->isChecked();
    o.minSize = sizeBytes(minSizeEdit->text()).value_or(0);
    o.maxSize = maxSizeEdit->text().trimmed().isEmpty() ? std::numeric_limits<qint64>::max()
                                                        : sizeBytes(maxSizeEdit->text()).value_or(0);
    if (dateBox->isChecked()) {
        // The range takes whole days in local time: from midnight of the first day to the last
        // millisecond of the second.
        o.from = QDateTime(fromDateEdit->date(), QTime(0, 0), Qt::LocalTime);
        o.to = QDateTime(toDateEdit->date(), QTime(23, 59, 59, 999), Qt::LocalTime);
    }
    return o;
}

QString SearchDialog::sizeProblem() const
{
    // A unit or a word typed into a size field would otherwise turn into 0
    // bytes and the search would quietly find almost nothing.
    const QString min = minSizeEdit->text().trimmed();
    if (!min.isEmpty() && !sizeBytes(min))
        return tr("El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.").arg(isolated(min));
    const QString max = maxSizeEdit->text().trimmed();
    if (!max.isEmpty() && !sizeBytes(max))
        return tr("El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.").arg(isolated(max));
    // The empty string means both fields are usable.
    return QString();
}

void SearchDialog::showProblem(const QString& text)
{
    statusLabel->setStyleSheet(kProblemStyle);
    statusLabel->setText(text);
}

void SearchDialog::setRunning(bool on)
{
    // Also clears any problem style, so normal status text is not shown in red.
    running = on;
    searchButton->setEnabled(!on);
    stopButton->setEnabled(on);
    statusLabel->setStyleSheet(QString());
}

// Refuses a second run, an empty scope, a bad size and whatever Search::validate rejects, in that
// order, each with a message in the status label. Validation sees the first folder and the items,
// though the request keeps neither; runSearch adds them.
void SearchDialog::onStartSearch()
{
    if (running)
        return;
    if (scope.folders.isEmpty() && scope.items.isEmpty()) {
        showProblem(tr("No hay nada en qué buscar: este cerco está vacío."));
        return;
    }
    const QString badSize = sizeProblem();
    if (!badSize.isEmpty()) {
        showProblem(badSize);
        return;
    }
    const Search::Options request = currentOptions();
    Search::Options check = request;
    check.folder = scope.folders.value(0);
    check.items = scope.items;
    const QString refused = Search::validate(check);
    if (!refused.isEmpty()) {
        showProblem(refused);
        return;
    }

    results->clear();
    // Sorting is off while rows arrive so each batch keeps its place; onSearchFinished turns it
    // back on, which sorts all rows once.
    results->setSortingEnabled(false);
    resultCount = 0;
    setRunning(true);
    statusLabel->setText(tr("Buscando..."));

    if (watcher) {
        // The old watcher is disconnected first so none of its late signals reach this run's
        // slots, then cancelled and deleted later.
        disconnect(watcher, nullptr, this, nullptr);
        watcher->cancel();
        watcher->deleteLater();
    }
    watcher = new QFutureWatcher<Search::Hit>(this);
    connect(watcher, &QFutureWatcherBase::resultsReadyAt, this, &SearchDialog::onResultsReady);
    connect(watcher, &QFutureWatcherBase::finished, this, &SearchDialog::onSearchFinished);

    // The task holds the promise and copies of the request and the scope:
    // it never touches the dialog, which may be gone before it ends.
    QFutureInterface<Search::Hit> promise;
    // Started before the task is queued, so the watcher sees a running future from the start.
    promise.reportStarted();
    const QFuture<Search::Hit> future = promise.future();
    // The lambda keeps a copy of the promise sharing the future's state, and copies of the request
    // and scope; it is mutable because reporting changes the promise.
    QThreadPool::globalInstance()->start([promise, request, scope = scope]() mutable {
        runSearch(promise, request, scope);
        // Finishing makes the watcher emit finished, which ends the run in onSearchFinished.
        promise.reportFinished();
    });
    watcher->setFuture(future);
}

void SearchDialog::onStopSearch()
{
    // Stop only asks: running stays true until finished arrives, and the button is disabled so it
    // is not asked twice.
    if (!running || !watcher)
        return;
    watcher->cancel();
    stopButton->setEnabled(false);
}

void SearchDialog::onResultsReady(int begin, int end)
{
    // begin and end index the results the task reported since the last batch.
    const QFuture<Search::Hit> future = watcher->future();
    const QLocale locale;
    QList<QTreeWidgetItem*> rows;
    rows.reserve(end - begin);
    for (int i = begin; i < end; ++i) {
        const Search::Hit hit = future.resultAt(i);
        const QFileInfo info(hit.path);
        auto* row = new ResultItem;
        row->setText(0, platform::shownFileName(info.fileName()));
        // A left-to-right mark keeps the leading separator at the left in a
        // right-to-left interface.
        row->setText(1, QChar(0x200E) + QDir::toNativeSeparators(platform::shownFileName(info.absolutePath())));
        if (hit.isDir) {
            row->setIcon(0, folderIcon());
            // Folders show no size; -1 sorts them first, and the empty cell keeps the size tooltip
            // off.
            row->setData(kSizeColumn, kSortRole, qint64(-1));
        } else {
            // IEC units, 1024 based: 1536 bytes show as 1.50 KiB, with the locale's decimal sign.
            row->setText(kSizeColumn, locale.formattedDataSize(hit.size, 2, QLocale::DataSizeIecFormat));
            row->setData(kSizeColumn, kSortRole, hit.size);
        }
        row->setText(kDateColumn, locale.toString(QDateTime::fromMSecsSinceEpoch(hit.modified), QLocale::ShortFormat));
        row->setData(kDateColumn, kSortRole, hit.modified);
        // The full path in column 0 is what the tooltip, the drag, the actions and
        // dropVanishedResults go by.
        row->setData(0, kPathRole, hit.path);
        rows << row;
    }
    results->addTopLevelItems(rows);
    resultCount += int(rows.size());
    // %Ln picks the plural form and formats the count by the locale.
    statusLabel->setText(tr("Buscando... %Ln encontrado(s)", nullptr, resultCount));
}

void SearchDialog::onSearchFinished()
{
    // A stopped run and a finished one report the same count with different texts.
    const bool cancelled = watcher->future().isCanceled();
    setRunning(false);
    results->setSortingEnabled(true);
    statusLabel->setText(cancelled ? tr("Detenido: %Ln resultado(s).", nullptr, resultCount)
                                   : tr("%Ln resultado(s) encontrado(s).", nullptr, resultCount));
}

void SearchDialog::dropVanishedResults()
{
    // Walked from the end, so taking a row out does not shift the rows still to check.
    for (int i = results->topLevelItemCount() - 1; i >= 0; --i) {
        // A link to nothing stays; by the bytes, so a name that is not
        // UTF-8 is not taken for gone.
        if (pathcheck::entryExists(results->topLevelItem(i)->data(0, kPathRole).toString()))
            continue;
        // takeTopLevelItem only detaches the row; delete frees it.
        delete results->takeTopLevelItem(i);
        --resultCount;
    }
    // While a search runs, the next batch rewrites the status with the lowered count.
    if (!running)
        statusLabel->setText(tr("%Ln resultado(s) encontrado(s).", nullptr, resultCount));
}

}  // namespace qv
