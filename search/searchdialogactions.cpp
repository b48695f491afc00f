// The search dialog's actions on its rows: open, open with, show in the
// folder, the clipboard, rename, trash, delete for good and properties,
// from the context menu, the list's keys and a double click. Every modal
// step may outlive the dialog: nothing of it is touched after one unless
// the dialog still lives.
#include "search/searchdialog.h"

#include "core/bidi.h"
#include "search/searchdialogrows.h"

#include "app/controller.h"
#include "app/messages.h"
#include "desktop/desktopservices.h"
#include "desktop/fileclipboard.h"
#include "desktop/fileops.h"
#include "desktop/pathcheck.h"
#include "help/helpcontext.h"
#include "platform/filenames.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeWidget>
#include <QUrl>

#include <functional>

namespace qv {

namespace {

// The help topic that each helpctx::Guard below holds while one of this file's boxes is shown.
const char kTopic[] = "busqueda";
// openPaths asks before opening more rows than this: 11 selected rows bring a confirmation, 10
// open at once.
constexpr int kOpenWithoutAsking = 10;

// Translates in the Controller's context, so a text marked there with QT_TRANSLATE_NOOP finds the
// Controller's own translation, as the title in deletePathsPermanently does.
QString controllerText(const char* text)
{
    return QCoreApplication::translate("qv::Controller", text);
}

}  // namespace

// Reads the path kept in kPathRole of column 0 of each selected row; with no selection the list is
// empty, which every action below treats as nothing to do.
QStringList SearchDialog::selectedPaths() const
{
    QStringList paths;
    for (const QTreeWidgetItem* item : results->selectedItems())
        paths << item->data(0, kPathRole).toString();
    return paths;
}

// Widget shortcuts fire only while the results list has focus, and each acts on the selection at
// the moment the key is pressed.
void SearchDialog::addKeyActions()
{
    const auto add = [this](const QKeySequence& key, const std::function<void()>& run) {
        auto* action = new QAction(results);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, run);
        results->addAction(action);
    };
    add(QKeySequence::Copy, [this] { putOnClipboard(selectedPaths(), false); });
    add(QKeySequence::Cut, [this] { putOnClipboard(selectedPaths(), true); });
    add(QKeySequence::Delete, [this] { deletePaths(selectedPaths()); });
    add(QKeySequence(Qt::SHIFT | Qt::Key_Delete), [this] { deletePathsPermanently(selectedPaths()); });
    add(QKeySequence(Qt::Key_F2), [this] {
        const QList<QTreeWidgetItem*> rows = results->selectedItems();
        // Rename needs exactly one selected row; with none or several, F2 does nothing.
        if (rows.size() == 1)
            renamePath(rows.constFirst()->data(0, kPathRole).toString(), rows.constFirst());
    });
    add(QKeySequence(Qt::Key_Return), [this] { openPaths(selectedPaths()); });
    add(QKeySequence(Qt::Key_Enter), [this] { openPaths(selectedPaths()); });
}

// The column is ignored, and a null item opens nothing.
void SearchDialog::onOpenResult(QTreeWidgetItem* item, int)
{
    if (item)
        openPath(item->data(0, kPathRole).toString());
}

void SearchDialog::onResultsMenu(const QPoint& pos)
{
    // Only a click on a row brings up the menu. A row outside the selection becomes the only
    // selected row, so the menu acts on it alone; a click inside the selection keeps all the
    // selected rows.
    QTreeWidgetItem* row = results->itemAt(pos);
    if (!row)
        return;
    if (!row->isSelected()) {
        results->clearSelection();
        row->setSelected(true);
    }
    // Moves the current index to the clicked row without changing the selection, so keyboard focus
    // follows the menu's row.
    results->selectionModel()->setCurrentIndex(results->model()->index(results->indexOfTopLevelItem(row), 0),
                                               QItemSelectionModel::NoUpdate);
    const QStringList paths = selectedPaths();
    const QString path = row->data(0, kPathRole).toString();
    const bool single = paths.size() == 1;
    const bool folder = pathcheck::isFolder(path);
    const bool manager = desktop::fileManagerAvailable();

    // Each entry's work runs after the menu has closed and only while the
    // dialog lives; the paths are those of the moment the menu was built.
    auto* menu = new QMenu(this);
    // Each action keeps its index in `work` as its data, and the chosen action's index picks the
    // function to run after exec returns.
    QList<std::function<void()>> work;
    const auto add = [&](const QString& icon, const QString& text, const std::function<void()>& run) {
        QAction* action = icon.isEmpty() ? menu->addAction(text) : menu->addAction(QIcon::fromTheme(icon), text);
        action->setData(int(work.size()));
        work << run;
        return action;
    };
    // The open entry is the bold default; a single folder gets a folder icon, anything else a
    // document icon.
    QAction* open = add(single && folder ? QStringLiteral("folder-open") : QStringLiteral("document-open"),
                        tr("Abrir"), [this, paths] { openPaths(paths); });
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
    if (single && !folder)
        add(QString(), tr("Abrir con…"), [path] { desktop::openWith(path); });
    if (single && manager)
        add(QStringLiteral("folder-open"), tr("Mostrar en la carpeta"), [path] { desktop::showInFolder({path}); });
    menu->addSeparator();
    add(QStringLiteral("edit-cut"), tr("Cortar"), [this, paths] { putOnClipboard(paths, true); });
    add(QStringLiteral("edit-copy"), tr("Copiar"), [this, paths] { putOnClipboard(paths, false); });
    // Text holds no bytes that are not UTF-8: the names go as shown.
    add(QStringLiteral("edit-copy"), tr("Copiar ruta"), [paths] {
        QStringList lines;
        for (const QString& p : paths)
            lines << QDir::toNativeSeparators(platform::shownFileName(p));
        QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')), QClipboard::Clipboard);
    });
    add(QStringLiteral("edit-copy"), tr("Copiar nombre"), [paths] {
        QStringList lines;
        for (const QString& p : paths)
            lines << platform::shownFileName(QFileInfo(p).fileName());
        QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')), QClipboard::Clipboard);
    });
    menu->addSeparator();
    add(QStringLiteral("user-trash"), tr("Mover a la papelera"), [this, paths] { deletePaths(paths); })
        ->setShortcut(QKeySequence::Delete);
    add(QStringLiteral("edit-delete"), tr("Eliminar definitivamente"), [this, paths] {
        deletePathsPermanently(paths);
    })->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    if (single) {
        // A persistent index follows the row while hits are added or rows are dropped before the
        // user chooses; if the row is removed the index turns invalid and the entry does nothing.
        const QPersistentModelIndex where(results->model()->index(results->indexOfTopLevelItem(row), 0));
        add(QStringLiteral("edit-rename"), tr("Renombrar"), [this, path, where] {
            if (where.isValid())
                renamePath(path, results->topLevelItem(where.row()));
        })->setShortcut(QKeySequence(Qt::Key_F2));
    }
    if (single && manager) {
        menu->addSeparator();
        add(QStringLiteral("document-properties"), tr("Propiedades"), [this, path] {
            // The properties result may arrive after the dialog has closed; the QPointer then
            // turns null and the warning has no parent.
            const QPointer<SearchDialog> self(this);
            desktop::showProperties({path}, QCoreApplication::instance(), [self, path](bool, const QString& reason) {
                helpctx::Guard topic(kTopic);
                Controller::warnNoProperties(self, {path}, reason);
            });
        });
    }

    // exec runs a nested event loop in which the dialog, the menu's parent, may be destroyed. The
    // menu is therefore deleted through a QPointer that is null if it went with the dialog. A
    // function runs only while the dialog still lives and for an index inside `work`.
    QPointer<SearchDialog> self(this);
    QPointer<QMenu> guard(menu);
    const QAction* chosen = menu->exec(results->viewport()->mapToGlobal(pos));
    const int index = chosen ? chosen->data().toInt() : -1;
    delete guard.data();
    if (self && index >= 0 && index < work.size())
        work.at(index)();
}

void SearchDialog::openPath(const QString& path)
{
    // The failure may come after the dialog has closed: then the box stands
    // alone.
    const QPointer<SearchDialog> self(this);
    // The shown name is worked out now and captured by value, so a late warning reads nothing from
    // the dialog except the QPointer.
    const auto warnNotOpened = [self, name = platform::shownFileName(QFileInfo(path).fileName())](
                                   const QString& reason) {
        helpctx::Guard topic(kTopic);
        Controller::warnNotOpened(self, name, reason);
    };
    QString error;
    // A failure is reported either at once, through a false return and `error`, or later, through
    // the callback with opened false; both lead to the same warning.
    const bool started = desktop::open(path, &error, QCoreApplication::instance(),
                                       [warnNotOpened](bool opened, const QString& reason) {
                                           if (!opened)
                                               warnNotOpened(reason);
                                       });
    if (!started)
        warnNotOpened(error);
}

void SearchDialog::openPaths(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    QPointer<SearchDialog> self(this);
    // Above the limit a confirmation is asked first; refusing it, or the dialog closing while it
    // is shown, opens nothing.
    if (paths.size() > kOpenWithoutAsking) {
        helpctx::Guard topic(kTopic);
        const QString title = tr("Abrir");
        if (!Messages::confirm(this, title, tr("¿Abrir %Ln elementos a la vez?", nullptr, int(paths.size())), title,
                               false)
            || !self)
            return;
    }
    // Each openPath may show a modal warning during which the dialog can close, so the loop stops
    // as soon as it has gone.
    for (const QString& path : paths) {
        openPath(path);
        if (!self)
            return;
    }
}

void SearchDialog::putOnClipboard(const QStringList& paths, bool cut)
{
    if (paths.isEmpty())
        return;
    // fileClipboardData builds the file list with the cut or copy mark, and the clipboard takes
    // ownership of the mime data.
    QGuiApplication::clipboard()->setMimeData(fileClipboardData(paths, cut), QClipboard::Clipboard);
}

void SearchDialog::renamePath(const QString& path, QTreeWidgetItem* row)
{
    // The folder and old name come from the stored path at call time and are used again after the
    // question.
    const QFileInfo info(path);
    const QString oldName = info.fileName();
    const QString folder = info.absolutePath();
    // The row is found again after the question: rows may come and go
    // while it is asked.
    const int at = row ? results->indexOfTopLevelItem(row) : -1;
    const QPersistentModelIndex where(at >= 0 ? results->model()->index(at, 0) : QModelIndex());
    QPointer<SearchDialog> self(this);
    bool ok = false;
    QString answer;
    {
        helpctx::Guard topic(kTopic);
        // The name as the list shows it; what the user keeps of it keeps
        // its bytes, what they type is taken literally.
        answer = QInputDialog::getText(this, tr("Renombrar"), tr("Nombre:"), QLineEdit::Normal,
                                       platform::shownFileName(oldName), &ok);
    }
    if (!self || !ok)
        return;
    // editedFileName joins the old name with the trimmed answer; an empty result or the unchanged
    // name leaves the file alone.
    const QString newName = platform::editedFileName(oldName, answer.trimmed());
    if (newName.isEmpty() || newName == oldName)
        return;
    QString error;
    if (!FileOps::rename(folder, oldName, newName, &error)) {
        helpctx::Guard topic(kTopic);
        Messages::warning(this, tr("Renombrar"), error);
        return;
    }
    // The row is updated only if it still exists and still holds the renamed path; otherwise the
    // list is left as it is. Its new path is the folder joined with the new name.
    QTreeWidgetItem* item = where.isValid() ? results->topLevelItem(where.row()) : nullptr;
    if (!item || item->data(0, kPathRole).toString() != path)
        return;
    item->setText(0, platform::shownFileName(newName));
    item->setData(0, kPathRole, QDir(folder).filePath(newName));
}

void SearchDialog::deletePaths(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // One path is named in the question; several are counted, for example "3".
    const QString question = paths.size() == 1
        ? tr("¿Mover a la papelera «%1»?").arg(isolated(platform::shownFileName(QFileInfo(paths.constFirst()).fileName())))
        : tr("¿Mover a la papelera %Ln elemento(s)?", nullptr, int(paths.size()));
    const QString title = tr("Mover a la papelera");
    QPointer<SearchDialog> self(this);
    helpctx::Guard topic(kTopic);
    if (!Messages::confirm(this, title, question, title, false) || !self)
        return;
    QString error;
    // The list is pruned even after an error: dropVanishedResults removes the rows whose files did
    // go, so a partial trash still updates the list.
    FileOps::trash(paths, &error);
    if (!error.isEmpty()) {
        Messages::warning(this, title, error);
        if (!self)
            return;
    }
    dropVanishedResults();
}

void SearchDialog::deletePathsPermanently(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // The names are listed in the same shown form as the rows, for the Controller's confirmation.
    QStringList names;
    for (const QString& path : paths)
        names << platform::shownFileName(QFileInfo(path).fileName());
    QPointer<SearchDialog> self(this);
    if (!Controller::confirmDeletePermanently(this, names) || !self)
        return;
    QString error;
    FileOps::removePermanently(paths, &error);
    if (!error.isEmpty()) {
        helpctx::Guard topic(kTopic);
        // The title uses the Controller's wording for this action, so it matches the confirmation
        // the Controller showed just before.
        Messages::warning(this, controllerText(QT_TRANSLATE_NOOP("qv::Controller", "Eliminar definitivamente")), error);
        if (!self)
            return;
    }
    dropVanishedResults();
}

}  // namespace qv
