// The fence menu: what a right click on a fence's title, tab or empty icon
// area offers. Entries about what a fence shows act on the clicked fence;
// entries about the window on the desktop act on the group's host.
#include "views/fencewidget.h"

#include "app/controller.h"
#include "desktop/desktopservices.h"
#include "dialogs/appearancedialog.h"
#include "views/desktopsurface.h"
#include "wormhole/wormholedialog.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QScreen>

namespace qv {

namespace {

// An exclusive group of checkable actions in a submenu.
template <typename Value, typename Apply>
void addChoices(QMenu* sub, const QList<QPair<QString, Value>>& choices, const Value& current, Apply apply)
{
    auto* group = new QActionGroup(sub);
    group->setExclusive(true);
    for (const auto& choice : choices) {
        QAction* a = sub->addAction(choice.first);
        a->setCheckable(true);
        a->setChecked(choice.second == current);
        group->addAction(a);
        const Value value = choice.second;
        QObject::connect(a, &QAction::triggered, sub, [apply, value] { apply(value); });
    }
}

}  // namespace

void FenceWidget::fillFenceMenu(QMenu* menu, const QString& fenceId)
{
    // An empty id means the click did not land on a specific tab, so the menu acts on the tab
    // currently shown.
    const QString fid = fenceId.isEmpty() ? activeId() : fenceId;
    const Fence* f = controller->document().fence(fid);
    const Fence* h = host();
    // Without both the clicked fence and its host there is nothing to act on, and the menu stays
    // empty.
    if (!f || !h)
        return;
    Controller* ctl = controller;
    const Settings& settings = ctl->document().settings;
    // While the configuration is locked, the menu holds a single disabled entry that says so and
    // offers nothing else.
    if (settings.configLocked) {
        menu->addAction(tr("La configuración de Brindlewick Quorvane está bloqueada"))->setEnabled(false);
        return;
    }
    // Host-level actions capture the host id by value instead of this widget, so they can still
    // update the document if the widget is gone when they fire.
    const QString hostId = id;
    const bool locked = h->locked;
    // A portal path takes precedence: a fence that has both a portal path and an enabled wormhole
    // is treated only as a portal.
    const bool portal = !f->portalPath.isEmpty();
    const bool wormhole = !portal && f->wormhole.enabled;
    // Every action that calls into this widget first checks this QPointer, so a widget destroyed
    // before the action fires is not touched.
    QPointer<FenceWidget> self(this);

    connect(menu->addAction(QIcon::fromTheme(QStringLiteral("edit-rename")), tr("Renombrar el cerco")), &QAction::triggered, this,
            [self, fid] {
                if (self)
                    self->startTitleRename(fid);
            });

    QMenu* sortMenu = menu->addMenu(QIcon::fromTheme(QStringLiteral("view-sort")), tr("Ordenar por"));
    // Portal and wormhole fences get only the four content-based orders; manual placement and the
    // usage order are offered only to ordinary fences.
    QList<SortMode> modes{SortMode::Name, SortMode::Type, SortMode::Date, SortMode::Size};
    if (!portal && !wormhole)
        modes = {SortMode::Manual, SortMode::Name, SortMode::Type, SortMode::Date, SortMode::Size, SortMode::Used};
    QList<QPair<QString, SortMode>> sorts;
    for (SortMode m : modes)
        sorts.append({ctl->translatedSortName(m), m});
    // The sort order belongs to the clicked fence (fid), while the title mode below is stored on
    // the host.
    addChoices(sortMenu, sorts, f->sort,
               [ctl, fid](SortMode m) { ctl->updateFence(fid, [m](Fence& x) { x.sort = m; }); });

    QMenu* viewMenu = menu->addMenu(QIcon::fromTheme(QStringLiteral("view-list-icons")), tr("Ver como"));
    addChoices(viewMenu, QList<QPair<QString, bool>>{{tr("Íconos"), false}, {tr("Lista"), true}}, f->listView,
               [ctl, fid](bool list) { ctl->updateFence(fid, [list](Fence& x) { x.listView = list; }); });

    QMenu* titleMenu = menu->addMenu(tr("Título"));
    // -1 stands for "unset" in the choice list.
    addChoices(titleMenu,
               QList<QPair<QString, int>>{{tr("Usar el ajuste general"), -1},
                                          {tr("Siempre visible"), int(TitleMode::Always)},
                                          {tr("Visible al pasar el mouse"), int(TitleMode::Hover)},
                                          {tr("Oculto"), int(TitleMode::Hidden)}},
               h->titleMode ? int(*h->titleMode) : -1, [ctl, hostId](int mode) {
                   // The -1 choice maps back to an empty optional, so the host falls back to the
                   // general setting; any other value is cast back to TitleMode.
                   ctl->updateFence(hostId, [mode](Fence& x) {
                       x.titleMode = mode < 0 ? std::optional<TitleMode>() : std::optional<TitleMode>(TitleMode(mode));
                   });
               });

    connect(menu->addAction(QIcon::fromTheme(QStringLiteral("color-management")), tr("Apariencia del cerco…")), &QAction::triggered,
            this, [self, ctl, fid] {
                if (self)
                    FenceAppearanceDialog::open(ctl, fid, self);
            });

    // Rolling up collapses the fence to its title bar, so this entry appears only when the fence
    // has a visible title.
    if (titleHeight() != 0) {
        QAction* roll = menu->addAction(h->rolledUp ? tr("Desplegar") : tr("Plegar"));
        roll->setEnabled(!locked);
        // The handler re-reads the host when it fires instead of using h, because the document may
        // have changed since the menu was built. It also clears any temporary hover opening before
        // it flips the stored state.
        connect(roll, &QAction::triggered, this, [self, ctl, hostId] {
            const Fence* now = ctl->document().fence(hostId);
            if (!now)
                return;
            if (self)
                self->temporarilyOpen = false;
            const bool rolled = !now->rolledUp;
            ctl->updateFence(hostId, [rolled](Fence& x) { x.rolledUp = rolled; });
        });
    }

    if (portal) {
        menu->addSeparator();
        QAction* nav = menu->addAction(tr("Permitir entrar a las subcarpetas"));
        nav->setCheckable(true);
        nav->setChecked(f->portalNavigate);
        // Turning navigation off also clears the current subfolder, so the portal returns to its
        // root folder.
        connect(nav, &QAction::toggled, this, [ctl, fid](bool on) {
            ctl->updateFence(fid, [on](Fence& x) {
                x.portalNavigate = on;
                if (!on)
                    x.portalSub.clear();
            });
        });
        // This entry appears only while a subfolder is shown; an empty sub path means the portal
        // is already at its root.
        if (!f->portalSub.isEmpty())
            connect(menu->addAction(QIcon::fromTheme(QStringLiteral("go-home")), tr("Volver a la carpeta del portal")),
                    &QAction::triggered, this, [ctl, fid] { ctl->portalSetSub(fid, QString()); });
        // The directory is resolved now and captured by value, so the action opens the folder that
        // was shown when the menu was built.
        const QString dir = f->portalDir();
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("folder-open")), tr("Abrir la carpeta")), &QAction::triggered, this,
                [dir] { desktop::open(dir); });
    } else if (wormhole) {
        menu->addSeparator();
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("edit-find")), tr("Qué muestra el Burrowlink…")), &QAction::triggered,
                this, [self, ctl, fid] {
                    if (self)
                        WormholeDialog::edit(ctl, fid, self);
                });
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("view-refresh")), tr("Actualizar")), &QAction::triggered, this,
                [ctl] { ctl->refreshWormholes(); });
    } else {
        // Separators are offered only to ordinary fences, whose entries list is stored in the
        // document; each new separator is appended at the end.
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("insert-horizontal-rule")), tr("Agregar un separador")),
                &QAction::triggered, this, [ctl, fid] {
                    ctl->updateFence(fid, [](Fence& x) {
                        FenceEntry e;
                        e.kind = FenceEntry::Separator;
                        x.entries.append(e);
                    });
                });
    }

    connect(menu->addAction(QIcon::fromTheme(QStringLiteral("edit-find")), tr("Buscar…")), &QAction::triggered, this,
            [self, fid] {
                if (self)
                    self->openSearch(fid);
            });

    // Moving to another screen, choosing a page and detaching a tab all change the window on the
    // desktop, so a locked host leaves them out entirely.
    if (!locked) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        // The screen submenu needs at least two screens, and it skips the fence's current screen,
        // so with two screens it lists exactly one.
        if (screens.size() >= 2) {
            QMenu* screenMenu = menu->addMenu(tr("Mover a la pantalla"));
            const QString own = surface->screenName();
            for (QScreen* s : screens) {
                if (s->name() == own)
                    continue;
                const QString name = s->name();
                // A screen named "DP-1" whose model is "X" is shown as "DP-1 (X)"; a screen
                // without a model shows only its name.
                const QString text = s->model().isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, s->model());
                connect(screenMenu->addAction(text), &QAction::triggered, this,
                        [ctl, hostId, name] { ctl->moveFenceToScreen(hostId, name); });
            }
        }
        if (settings.pagesEnabled && ctl->pageCount() >= 0) {
            QMenu* pageMenu = menu->addMenu(tr("Página"));
            // The value -1 puts the fence on every page. The other entries are zero-based indices
            // shown one-based in the locale's digits, so index 0 reads as "Página 1".
            QList<QPair<QString, int>> pages{{tr("En todas las páginas"), -1}};
            for (int n = 0; n < ctl->pageCount(); ++n)
                pages.append({tr("Página %1").arg(QLocale().toString(n + 1)), n});
            addChoices(pageMenu, pages, h->page,
                       [ctl, hostId](int page) { ctl->updateFence(hostId, [page](Fence& x) { x.page = page; }); });
        }
        // A non-empty hostId means this fence is a tab inside another fence's group, so it can be
        // split out.
        if (!f->hostId.isEmpty()) {
            const QString screen = surface->screenName();
            // The detached tab gets the group's geometry shifted 30 px right and 30 px down, so it
            // appears beside the group instead of exactly on top of it.
            const QRect wanted = modelRect.translated(30, 30);
            connect(menu->addAction(tr("Separar esta pestaña")), &QAction::triggered, this,
                    [ctl, fid, screen, wanted] { ctl->detachTab(fid, screen, wanted); });
        }
    }

    menu->addSeparator();
    // Each toggle writes its flag on the host through a plain function pointer; the captureless
    // lambdas passed below convert to that pointer type.
    auto toggle = [&](const QIcon& icon, const QString& text, bool checked, void (*set)(Fence&, bool)) {
        QAction* a = menu->addAction(icon, text);
        a->setCheckable(true);
        a->setChecked(checked);
        // toggled fires on every change of the check state, so unchecking stores false just as
        // checking stores true.
        connect(a, &QAction::toggled, this,
                [ctl, hostId, set](bool on) { ctl->updateFence(hostId, [set, on](Fence& x) { set(x, on); }); });
    };
    toggle(QIcon::fromTheme(QStringLiteral("object-locked")), tr("Bloquear el cerco"), locked,
           [](Fence& x, bool on) { x.locked = on; });
    toggle(QIcon(), tr("Excluir del ocultado rápido"), h->excludeFromHide,
           [](Fence& x, bool on) { x.excludeFromHide = on; });
    toggle(QIcon(), tr("Invisible hasta pasar el mouse"), h->invisibleUntilHover,
           [](Fence& x, bool on) { x.invisibleUntilHover = on; });

    menu->addSeparator();
    QAction* del = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-delete")),
                                   h->tabs.isEmpty() ? tr("Borrar el cerco") : tr("Borrar esta pestaña"));
    // On a locked host, deletion is shown but disabled rather than left out.
    del->setEnabled(!locked);
    connect(del, &QAction::triggered, this, [self, ctl, fid] { ctl->deleteFence(fid, self); });
}

}  // namespace qv
