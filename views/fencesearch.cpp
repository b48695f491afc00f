// A fence as the scope of a search: its selection, the folder a portal
// shows, or the files and folders it lists.
#include "views/fencewidget.h"

#include "app/controller.h"
#include "core/bidi.h"
#include "desktop/desktopfolder.h"
#include "platform/filenames.h"

#include <QDir>

namespace qv {

std::optional<SearchDialog::Scope> FenceWidget::searchScope(const QString& fenceId)
{
    const Fence* f = controller->document().fence(fenceId);
    if (!f)
        return std::nullopt;
    const DesktopFolder* src = controller->sourceFor(fenceId);
    const QString name = f->title.isEmpty() ? tr("sin título") : f->title;
    SearchDialog::Scope scope;
    QStringList names;
    // A selection counts only for the tab currently shown, because the body holds only that tab's
    // items.
    if (fenceId == activeId()) {
        const QSet<QString>& selected = body->selectedIds();
        // Walking the visible items keeps the names in display order and leaves out selected ids
        // that are not visible.
        for (const QString& n : body->visibleItems())
            if (selected.contains(n))
                names << n;
    }
    // For example, three selected items in a fence titled Work give the title "Lo seleccionado en
    // «Work» (3)".
    if (!names.isEmpty()) {
        scope.title = tr("Lo seleccionado en «%1» (%2)").arg(isolated(name)).arg(names.size());
    } else if (!f->portalPath.isEmpty()) {
        const QString folder = QDir(f->portalDir()).absolutePath();
        scope.folders << folder;
        scope.title = tr("El portal de carpeta «%1»: %2").arg(isolated(name), isolated(platform::shownFileName(folder)));
        // A portal searches its whole folder, so it returns here without collecting item names.
        return scope;
    } else {
        for (const FenceEntry& e : controller->displayEntries(fenceId))
            if (e.kind != FenceEntry::Separator)
                names << e.name;
        scope.title = f->wormhole.enabled ? tr("Los archivos del Burrowlink «%1»").arg(isolated(name))
                                          : tr("Los archivos y carpetas del cerco «%1»").arg(isolated(name));
    }
    for (const QString& n : std::as_const(names)) {
        // Names the source does not know are skipped. A symbolic link to a folder goes into the
        // item list, not the folder list, so the search does not descend into it.
        const ItemInfo* info = src ? src->item(n) : nullptr;
        if (!info)
            continue;
        (info->isDir && !info->isSymLink ? scope.folders : scope.items) << src->pathOf(n);
    }
    return scope;
}

void FenceWidget::openSearch(const QString& fenceId)
{
    if (const std::optional<SearchDialog::Scope> scope = searchScope(fenceId))
        SearchDialog::open(controller, *scope, this);
}

}  // namespace qv
