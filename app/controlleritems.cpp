// Desktop items: the suggested fences, drops and paste, new folder, rename,
// open, trash and delete, and moving dropped files into a folder item.
// File operations never act on the Recycle Bin item or on a path that is
// not absolute.
#include "app/controller.h"

#include "app/messages.h"
#include "app/modaldialogs.h"
#include "core/bidi.h"
#include "core/rules.h"
#include "core/snapper.h"
#include "core/store.h"
#include "desktop/desktopfolder.h"
#include "desktop/desktopservices.h"
#include "desktop/fileops.h"
#include "desktop/launcher.h"
#include "desktop/pathcheck.h"
#include "help/helpcontext.h"
#include "platform/base/fileio.h"
#include "platform/filenames.h"
#include "platform/fileurls.h"
#include "views/desktopsurface.h"
#include "views/itemview.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace qv {

namespace {
// Margin for findFreeSpot, and the offset from the area's top-right corner where the first
// suggested fence is tried.
constexpr int kSuggestedMargin = 10;

// A path a file operation may act on.
bool isFilePath(const QString& path)
{
    // Refuses empty paths, the Recycle Bin item's path and relative paths.
    return !path.isEmpty() && path != kRecycleBinPath && QFileInfo(path).isAbsolute();
}

// The names of a source whose paths a file operation may act on.
QList<QString> fileNames(const DesktopFolder& source, const QList<QString>& names)
{
    // Keeps the names in their given order, dropping any whose path fails isFilePath.
    QList<QString> kept;
    for (const QString& name : names) {
        if (isFilePath(source.pathOf(name)))
            kept << name;
    }
    return kept;
}

// Does no filtering of its own; the file operations below pass it only names already kept by
// fileNames.
QStringList pathsOf(const DesktopFolder& source, const QList<QString>& names)
{
    QStringList paths;
    for (const QString& name : names)
        paths << source.pathOf(name);
    return paths;
}

// The absolute local path of a URL, or empty; a name keeps its exact
// bytes, also when they are not UTF-8.
QString localPath(const QUrl& url)
{
    // cleanPath removes "." and ".." parts, so "/home/u/Desktop/../x" becomes "/home/u/x".
    // Anything that is still relative gives an empty string, which callers skip.
    const QString path = QDir::cleanPath(platform::pathOfFileUrl(url));
    return QFileInfo(path).isAbsolute() ? path : QString();
}

// A link at `link` to `target`, by their bytes (QFile::link cannot name
// what is not UTF-8).
bool makeLink(const QString& target, const QString& link)
{
    return platform::makeLink(platform::nativePath(target), platform::nativePath(link));
}
}  // namespace

// Made absolute so it can be compared with QFileInfo::absolutePath in dropUrls and renameItem.
QString Controller::desktopFolderPath() const
{
    return QDir(m_desktop->path()).absolutePath();
}

bool Controller::desktopReadable() const
{
    const QFileInfo info(m_desktop->path());
    return info.isDir() && info.isReadable();
}

void Controller::reconcileIfDesktopBack()
{
    // Reconciles only when the desktop was marked gone and is readable again.
    if (m_desktopGone && desktopReadable())
        reconcile();
}

// Suggested fences.

void Controller::setupSuggestedFences()
{
    // Needs the primary screen's surface. Each of the four fences gets a size of at least 300×200.
    // For example, a cellHeight of 100 gives a height of 2×100+48=248, while a cellWidth of 90
    // gives 294, so the width stays 300.
    const DesktopSurface* surface = m_surfaces.value(primaryScreenName());
    if (!surface)
        return;
    const QSize size(std::max(300, 3 * m_metrics.cellWidth + 24), std::max(200, 2 * m_metrics.cellHeight + 48));
    const QRect bounds = placementArea(surface);
    // right() is inclusive, hence the +1: the first fence ends kSuggestedMargin px in from the
    // area's right edge.
    QPoint start(bounds.right() + 1 - size.width() - kSuggestedMargin, bounds.top() + kSuggestedMargin);
    struct Suggestion {
        QString title;
        QList<Category> categories;
    };
    const QList<Suggestion> suggestions = {
        {tr("Carpetas"), {Category::Folder}},
        {tr("Documentos"), {Category::Document, Category::Archive}},
        {tr("Imágenes y multimedia"), {Category::Image, Category::Audio, Category::Video}},
        {tr("Programas"), {Category::Program}},
    };
    Document& d = doc();
    for (const Suggestion& s : suggestions) {
        const QString id = d.addFence(s.title)->id;
        const QRect spot = findFreeSpot(size, start, surface->fenceRects(QString()), bounds, kSuggestedMargin);
        layout().fences.insert(id, FenceGeometry{surface->screenName(), spot});
        // bottom() is inclusive, so +11 leaves a 10 px gap. A spot ending at y 209 makes the next
        // search start at y 220.
        start = QPoint(spot.left(), spot.bottom() + 11);
        // Each fence gets one rule per category it collects.
        for (Category category : s.categories)
            d.rules << Rule{Rule::Category, categoryKey(category), id, true};
    }
    d.rulesEnabled = true;
    sortDesktopByRules();
    // What the desktop's first listing still brings is sorted once it ends.
    if (!m_desktop->isListed()) {
        // The helper object is the receiver, so deleting it on the first `listed` signal cuts the
        // connection. The sort then runs just once more.
        auto* once = new QObject(this);
        connect(m_desktop.get(), &DesktopFolder::listed, once, [this, once] {
            once->deleteLater();
            sortDesktopByRules();
        });
    }
}

// Only items not already in a fence are offered to the rules. The commit runs even if no rule
// matched.
void Controller::sortDesktopByRules()
{
    const QList<Rule> rules = usableRules();
    const QStringList names = m_desktop->items().keys();
    for (const QString& name : names) {
        if (doc().fenceOf(name).isEmpty())
            applyRules(name, rules);
    }
    commit(true);
}

// Drops and paste.

void Controller::dropUrls(const QList<QUrl>& urls, Qt::DropAction action, const DropTarget& target, QWidget* parent)
{
    // A portal target only gets file operations, with no document change. Links get a unique name
    // in the folder, so no existing file is overwritten.
    if (!target.folder.isEmpty()) {
        // A portal's own folder watch notices what arrives.
        if (action == Qt::LinkAction) {
            for (const QUrl& url : urls) {
                const QString path = localPath(url);
                if (path.isEmpty())
                    continue;
                const QString name = FileOps::uniqueName(target.folder, QFileInfo(path).fileName());
                makeLink(path, target.folder + QLatin1Char('/') + name);
            }
        } else {
            FileOps::transfer(urls, target.folder, action, parent);
        }
        return;
    }
    if (urls.isEmpty())
        return;

    const QString desktopDir = desktopFolderPath();
    QStringList onDesktop;
    QList<QUrl> toSend;
    for (const QUrl& url : urls) {
        const QString path = localPath(url);
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        // Desktop files that are moved or linked onto the desktop are only rearranged in the
        // document, with no file operation. A copy goes through transfer and gets new files.
        if (action != Qt::CopyAction && info.absolutePath() == desktopDir && m_desktop->item(info.fileName()))
            onDesktop << info.fileName();
        else
            toSend << platform::fileUrl(path);
    }
    if (!onDesktop.isEmpty()) {
        if (!target.fenceId.isEmpty()) {
            moveToFence(onDesktop, target.fenceId, target.insertIndex);
        } else {
            QList<QPoint> wanted;
            // Loose icons are placed in a column from the target cell: the first at `cell`, the
            // next one row below, and so on.
            for (int k = 0; k < onDesktop.size(); ++k)
                wanted << target.cell + QPoint(0, k);
            moveToLoose(onDesktop, target.screen, wanted);
        }
    }
    if (toSend.isEmpty())
        return;

    QStringList names;
    if (action == Qt::LinkAction) {
        for (const QUrl& url : std::as_const(toSend)) {
            const QString path = localPath(url);
            const QString name = FileOps::uniqueName(desktopDir, QFileInfo(path).fileName());
            // Only links that were actually made are placed.
            if (makeLink(path, desktopDir + QLatin1Char('/') + name))
                names << name;
        }
    } else {
        names = FileOps::transfer(toSend, desktopDir, action, parent);
    }
    // The transfer may have run an event loop: the target fence may be gone.
    const bool toFence = !target.fenceId.isEmpty();
    for (int k = 0; k < names.size(); ++k) {
        DropTarget own = target;
        // Each placed name keeps the drop's order. Insert index 2 gives 2, 3, 4; an index below
        // zero stays -1.
        if (toFence)
            own.insertIndex = target.insertIndex < 0 ? -1 : target.insertIndex + k;
        else
            own.cell = target.cell + QPoint(0, k);
        const QString& name = names.at(k);
        // Files the desktop listing has not reported yet wait in m_pendingDrops with their own
        // target.
        if (!m_desktop->item(name)) {
            m_pendingDrops.insert(name, own);
            continue;
        }
        if (toFence)
            doc().assign(name, own.fenceId, own.insertIndex);
        else
            layout().icons.insert(name, IconCell{own.screen, own.cell.x(), own.cell.y()});
    }
    commit(true);
}

void Controller::paste(const DropTarget& target, QWidget* parent)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    const QList<QUrl> urls = clipboardUrls(data);
    if (urls.isEmpty())
        return;
    const bool cut = clipboardIsCut(data);
    if (!cut) {
        dropUrls(urls, Qt::CopyAction, target, parent);
        return;
    }
    dropUrls(urls, Qt::MoveAction, target, parent);
    // Clearing the clipboard after a cut keeps a second paste from moving the files again. The
    // views are told only if cut paths were marked.
    clipboard->clear();
    if (!m_cutPaths.isEmpty()) {
        m_cutPaths.clear();
        emitItemsChanged();
    }
}

void Controller::newFolder(const DropTarget& target, ItemView* view)
{
    // createFolder and the warning below may outlive the view, so it is watched through a
    // QPointer.
    const QPointer<ItemView> asking(view);
    const bool portal = !target.folder.isEmpty();
    const QString folder = portal ? target.folder : desktopFolderPath();
    QString error;
    const QString name = FileOps::createFolder(folder, tr("Carpeta nueva"), &error);
    if (name.isEmpty()) {
        Messages::warning(view, tr("Nueva carpeta"), error);
        return;
    }
    // In a portal, the fence's own source is rescanned and renamed in. On the desktop, the folder
    // is first queued as a pending drop, so it lands at the target. The rename is then started on
    // the screen's surface for a loose target, or on the asking view otherwise.
    if (portal) {
        DesktopFolder* source = sourceFor(target.fenceId);
        source->rescan();
        renameWhenListed(source, name, asking);
        return;
    }
    m_pendingDrops.insert(name, target);
    m_desktop->rescan();
    DesktopSurface* surface = target.fenceId.isEmpty() ? m_surfaces.value(target.screen) : nullptr;
    renameWhenListed(m_desktop.get(), name, surface ? surface : asking.data());
}

// The folder is listed in the background: its rename starts once the
// listing has reported it (and the receivers before this one have placed
// it), on a view that still lives. A newer wait replaces an older one.
void Controller::renameWhenListed(DesktopFolder* source, const QString& name, ItemView* view)
{
    // Deleting the old wait object drops its connection. The new one is parented to `source`, so
    // it goes away with it, and the lambda acts only on the batch that contains `name`.
    delete m_renameWait;
    const QPointer<ItemView> target(view);
    if (!target)
        return;
    if (source->item(name)) {
        target->startRename(name);
        return;
    }
    m_renameWait = new QObject(source);
    connect(source, &DesktopFolder::itemsAdded, m_renameWait, [this, target, name](const QList<QString>& names) {
        if (!names.contains(name))
            return;
        m_renameWait->deleteLater();
        m_renameWait = nullptr;
        if (target)
            target->startRename(name);
    });
}

// Rename and open.

bool Controller::renameItem(DesktopFolder& source, const QString& oldKey, const QString& newKey, QWidget* parent)
{
    // A key may carry a subfolder. For "sub/a.txt": slash is 3, folderPart is "sub/", n is 4,
    // oldRest is "a.txt", and the file is renamed inside source.path()+"/sub". A key with no slash
    // gives slash −1 and an empty folderPart.
    const int slash = oldKey.lastIndexOf(QLatin1Char('/'));
    const QString folderPart = oldKey.left(slash + 1);
    const int n = int(folderPart.size());
    const QString oldRest = oldKey.mid(n);
    const QString newRest = newKey.mid(n);
    QString folder = source.path();
    if (!folderPart.isEmpty())
        folder += QLatin1Char('/') + folderPart.chopped(1);
    const QString oldPath = source.pathOf(oldKey);

    QString error;
    // A new key outside the old key's folder part is refused, so a rename never moves a file to
    // another folder.
    const bool renamed = newKey.startsWith(folderPart) && isFilePath(oldPath)
        && FileOps::rename(folder, oldRest, newRest, &error);
    if (!renamed) {
        Messages::warning(parent, tr("No se pudo renombrar"),
                          error.isEmpty() ? tr("El nombre «%1» no es válido.").arg(isolated(platform::shownFileName(newRest))) : error);
        return false;
    }
    // A cut mark follows the renamed file.
    if (m_cutPaths.remove(oldPath))
        m_cutPaths.insert(folder + QLatin1Char('/') + newRest);
    // Desktop items are renamed in the document. List sources rename their entry, and also the
    // document's entry when the folder is the desktop folder. Other sources are rescanned.
    if (&source == m_desktop.get()) {
        doc().renameFile(oldKey, newKey);
    } else if (source.kind() == DesktopFolder::List) {
        if (QDir(folder).absolutePath() == desktopFolderPath())
            doc().renameFile(oldRest, newRest);
        source.renameListed(oldKey, newKey);
    } else {
        source.rescan();
    }
    commit(true);
    return true;
}

void Controller::openItems(DesktopFolder& source, const QList<QString>& keys, QWidget* parent)
{
    const bool fromDesktop = &source == m_desktop.get();
    // An open may fail after the view that asked is gone.
    const QPointer<QWidget> boxParent(parent);
    for (const QString& key : keys) {
        const ItemInfo* found = source.item(key);
        if (!found)
            continue;
        // Boxes below run event loops: keep copies, not the pointer.
        const QString path = found->path;
        const QString label = found->displayName;
        const bool isLauncher = found->isLauncher;
        // The use count grows once the open is known to have worked.
        const desktop::OpenDone done = [this, boxParent, label, key, fromDesktop](bool opened, const QString& reason) {
            if (!opened) {
                warnNotOpened(boxParent, label, reason);
                return;
            }
            if (fromDesktop) {
                doc().useCount[key] += 1;
                commit(true);
            }
        };
        QString error;
        bool started = false;
        if (isLauncher) {
            // An untrusted "Application" launcher runs only after the user chooses to trust it and
            // the mark is written. A cancel or a failed mark goes on to the next key.
            if (launcher::read(path).type == QLatin1String("Application") && !launcher::isTrusted(path)) {
                helpctx::Guard topic("iconos-abrir");
                GuardedDialog<QMessageBox> box(new QMessageBox(QMessageBox::Warning, tr("Lanzador no confiable"),
                                                               tr("El lanzador «%1» no está marcado como de confianza.\n"
                                                                  "Ejecútelo solo si sabe de dónde viene.")
                                                                   .arg(isolated(label)),
                                                               QMessageBox::NoButton, boxParent));
                box->addButton(Messages::cancelText(), QMessageBox::RejectRole);
                QPushButton* trust = box->addButton(tr("Confiar y ejecutar"), QMessageBox::AcceptRole);
                Messages::keepVisible(box.get());
                box.exec();
                // Gone with the view it was asked from: not trusted.
                if (!box || box->clickedButton() != trust)
                    continue;
                QString why;
                if (!launcher::markTrusted(path, &why)) {
                    Messages::warning(boxParent, tr("No se pudo"), why);
                    continue;
                }
            }
            started = launcher::launch(path, &error, this, done);
        } else {
            started = desktop::open(path, &error, this, done);
        }
        // When the open did not even start, `done` is not counted on, and the warning is shown
        // here.
        if (!started)
            warnNotOpened(boxParent, label, error);
    }
    if (fromDesktop)
        commit(true);
}

void Controller::warnNotOpened(QWidget* parent, const QString& label, const QString& reason)
{
    QString text = tr("No se pudo abrir «%1».").arg(isolated(label));
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    Messages::warning(parent, tr("No se pudo abrir"), text);
}

void Controller::warnNoProperties(QWidget* parent, const QStringList& paths, const QString& reason)
{
    QStringList names;
    // The shown names are joined with commas into one quoted list.
    for (const QString& path : paths)
        names << platform::shownFileName(QFileInfo(path).fileName());
    QString text = tr("No se pudieron mostrar las propiedades de «%1».").arg(isolated(names.join(QStringLiteral(", "))));
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    Messages::warning(parent, tr("No se pudieron mostrar las propiedades"), text);
}

// Trash, delete and moving into a folder item.

void Controller::trashItems(DesktopFolder& source, const QList<QString>& names, QWidget* parent)
{
    // Only items with file paths are trashed. A non-empty result from FileOps::trash brings the
    // warning. The source is rescanned in every case.
    const QStringList paths = pathsOf(source, fileNames(source, names));
    QString error;
    if (!paths.isEmpty() && !FileOps::trash(paths, &error).isEmpty())
        Messages::warning(parent, tr("Papelera"), error);
    source.rescan();
}

void Controller::deleteItems(DesktopFolder& source, const QList<QString>& names, QWidget* parent)
{
    const QList<QString> files = fileNames(source, names);
    QList<QString> labels;
    for (const QString& name : files) {
        const ItemInfo* info = source.item(name);
        labels << (info ? info->displayName : name);
    }
    // confirmDeletePermanently refuses an empty list, so a selection with no file paths deletes
    // nothing and skips the rescan.
    if (!confirmDeletePermanently(parent, labels))
        return;
    QString error;
    if (!FileOps::removePermanently(pathsOf(source, files), &error).isEmpty())
        Messages::warning(parent, tr("Eliminar definitivamente"), error);
    source.rescan();
}

bool Controller::confirmDeletePermanently(QWidget* parent, const QList<QString>& labels)
{
    if (labels.isEmpty())
        return false;
    // A single item is named; several are counted.
    const QString question = labels.size() == 1
        ? tr("¿Eliminar definitivamente «%1»?").arg(isolated(labels.constFirst()))
        : tr("¿Eliminar definitivamente los elementos seleccionados (%1)?").arg(labels.size());
    const QString title = tr("Eliminar definitivamente");
    helpctx::Guard topic("iconos-papelera");
    return Messages::confirm(parent, title,
                             question + QStringLiteral("\n\n")
                                 + tr("Esta acción no pasa por la papelera y no se puede deshacer."),
                             title, true);
}

bool Controller::moveIntoFolder(const QList<QUrl>& urls, const QString& folder, Qt::DropAction action,
                                QWidget* parent)
{
    // The folder must be absolute and pass pathcheck. Any action other than copy, a link included,
    // becomes a move. Returns true when at least one name came back from the transfer.
    if (!QFileInfo(folder).isAbsolute() || !pathcheck::isFolder(folder))
        return false;
    return !FileOps::transfer(urls, folder, action == Qt::CopyAction ? Qt::CopyAction : Qt::MoveAction, parent)
                .isEmpty();
}

}  // namespace qv
