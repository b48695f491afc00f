/*
 * Shows one screen's desktop as a frameless ItemView: loose items in a grid of cells, FenceWidget
 * children for the fences the controller places on this screen, and overlays for quick-hide, peek,
 * step-aside and page changes. The controller's signals drive relayout, repaints and the input
 * shape. updateInputMask decides which parts of the window take clicks and passes the region to
 * platform::setInputShape. The empty-area menu, a right-button drag that frames a new fence or
 * portal, and fence drops in a private mime format all end in calls to the controller. Many
 * handlers capture a QPointer to the surface and check it after a menu or dialog returns, because
 * the surface may be destroyed meanwhile.
 */
#include "views/desktopsurface.h"

#include "app/controller.h"
#include "app/modaldialogs.h"
#include "shell/nativedesktop.h"
#include "wormhole/wormholedialog.h"
#include "core/snapper.h"
#include "help/helpcontext.h"
#include "platform/inputshape.h"
#include "views/fencewidget.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QMenu>
#include <QKeyEvent>
#include <QLocale>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSet>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
// Pixel offset of cell (0, 0) from the surface's top-left corner.
constexpr int kOrigin = 8;
constexpr int kMargins = 16;  // 8 pixels on each side
constexpr int kFadeMs = 220;
// Delay that gathers several scheduleEffectsUpdate calls into one updateInputMask.
constexpr int kEffectsMs = 80;
// How long the page dots stay visible after the last page change.
constexpr int kPageDotsMs = 1500;
// Fill used when the surface is not translucent.
const QColor kOpaqueBackground(43, 47, 54);
}  // namespace

// The screen's name is kept at construction so that screenName still answers once screenRef is
// null.
DesktopSurface::DesktopSurface(Controller* controller, QScreen* screen)
    : ItemView(controller, nullptr), screenRef(screen), keptScreenName(screen ? screen->name() : QString())
{
    helpctx::setTopic(this, "inicio");
    // Without a compositor the surface is an opaque window: the window
    // system then shows it as it is, instead of blending a window with
    // alpha over its parent, and nothing clears its pixels before each
    // paint, which covers all of them. The controller makes a new surface
    // should a compositor start later.
    if (controller->surfacesTranslucent())
        setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    fadeAnimation.setDuration(kFadeMs);
    effectsTimer.setSingleShot(true);
    effectsTimer.setInterval(kEffectsMs);
    pageDotsTimer.setSingleShot(true);
    pageDotsTimer.setInterval(kPageDotsMs);

    connect(&fadeAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        fadeOpacity = v.toDouble();
        update();
    });
    // Layout and settings changes both rebuild the fence widgets through relayout.
    connect(controller, &Controller::layoutChanged, this, &DesktopSurface::relayout);
    connect(controller, &Controller::itemsChanged, this, [this] {
        // Some desktop items: the cells of those that have one here.
        const QSet<QString>* only = this->controller()->itemsChangedOnly();
        // A null set means every item may have changed, so the whole surface is repainted.
        if (!only) {
            update();
            return;
        }
        for (const QString& name : *only) {
            // Names without a cell here get a null itemRect and cause no repaint.
            if (!itemRect(name).isNull())
                update(itemPaintRect(name));
        }
    });
    connect(controller, &Controller::settingsChanged, this, &DesktopSurface::relayout);
    connect(controller, &Controller::quickHideChanged, this, &DesktopSurface::animateQuickHide);
    connect(&effectsTimer, &QTimer::timeout, this, &DesktopSurface::updateInputMask);
    connect(&pageDotsTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(controller, &Controller::pageChanged, this, [this] {
        // Restarted on every change, so the dots stay up 1.5 s after the last one. The timer's
        // timeout repaints them away.
        pageDotsTimer.start();
        update();
    });
    connect(controller, &Controller::peekChanged, this, [this](bool on) {
        // Takes focus so that Escape reaches keyPressEvent and ends the peek.
        if (on)
            setFocus(Qt::OtherFocusReason);
        updateInputMask();
        update();
    });
    connect(controller, &Controller::nativeWidgetsChanged, this, &DesktopSurface::updateInputMask);
    connect(controller, &Controller::stepAsideChanged, this, [this] {
        updateInputMask();
        update();
    });
}

DesktopSurface::~DesktopSurface() = default;

// Uses the live screen while it exists, otherwise the name kept at construction.
QString DesktopSurface::screenName() const
{
    return screenRef ? screenRef->name() : keptScreenName;
}

QSize DesktopSurface::cellSize() const
{
    const CellMetrics& m = controller()->desktopMetrics();
    return QSize(m.cellWidth, m.cellHeight);
}

// Example: with 100x90 cells, cell (2, 1) is QRect(208, 98, 100, 90).
QRect DesktopSurface::cellRect(const QPoint& cell) const
{
    const QSize c = cellSize();
    return QRect(kOrigin + cell.x() * c.width(), kOrigin + cell.y() * c.height(), c.width(), c.height());
}

// A zero cell dimension is taken as 1 to avoid dividing by zero, and the grid is never smaller
// than 1x1. Example: width 1936 and cells 96 wide give (1936 - 16) / 96 = 20 columns.
QSize DesktopSurface::gridSize() const
{
    const QSize c = cellSize();
    const int cw = c.width() > 0 ? c.width() : 1;
    const int ch = c.height() > 0 ? c.height() : 1;
    return QSize(std::max(1, (width() - kMargins) / cw), std::max(1, (height() - kMargins) / ch));
}

// Points outside the grid are clamped to its nearest cell. With one row or column, or none, the
// index is 0.
QPoint DesktopSurface::cellAt(const QPoint& point) const
{
    const QSize c = cellSize();
    const int cw = c.width() > 0 ? c.width() : 1;
    const int ch = c.height() > 0 ? c.height() : 1;
    const int columns = (width() - kMargins) / cw;
    const int rows = (height() - kMargins) / ch;
    const int col = columns <= 1 ? 0 : std::clamp((point.x() - kOrigin) / cw, 0, columns - 1);
    const int row = rows <= 1 ? 0 : std::clamp((point.y() - kOrigin) / ch, 0, rows - 1);
    return QPoint(col, row);
}

// True once the surface has room for one cell plus the margins. resizeEvent uses this to choose
// whether to relayout itself.
bool DesktopSurface::hasValidSize() const
{
    const QSize c = cellSize();
    return width() >= c.width() + kMargins && height() >= c.height() + kMargins;
}

QRect DesktopSurface::itemRect(const QString& name) const
{
    // A null QRect for names the controller has no cell for, which callers test with isNull.
    const std::optional<QPoint> cell = controller()->cellOf(name);
    return cell ? cellRect(*cell) : QRect();
}

QStringList DesktopSurface::visibleItems() const
{
    return controller()->looseItemsOn(screenName());
}

// A paint under a fence looks at the cells it meets, not at every item.
QList<QString> DesktopSurface::itemsIn(const QRect& area) const
{
    // An empty area returns before the controller is asked at all.
    if (area.isEmpty())
        return {};
    return controller()->looseItemsOn(screenName(),
                                      [this, &area](const QString& name) { return itemRect(name).intersects(area); });
}

QList<QRect> DesktopSurface::fenceRects(const QString& except) const
{
    QList<QRect> rects;
    const QStringList ids = controller()->fencesOn(screenName());
    for (const QString& id : ids) {
        // An empty except skips no fence. fenceDropRect passes the dragged fence's id here so it
        // does not snap to itself.
        if (!except.isEmpty() && id == except)
            continue;
        if (const std::optional<FenceGeometry> g = controller()->fenceGeometry(id))
            rects << g->rect;
    }
    return rects;
}

void DesktopSurface::relayout()
{
    // With no screen left the widgets are kept as they are.
    if (!screenRef)
        return;
    const QStringList ids = controller()->fencesOn(screenName());
    // Looked up once per widget: a set, so that a relayout stays linear.
    const QSet<QString> shown(ids.cbegin(), ids.cend());
    // Removes the widgets of fences no longer on this screen before creating or syncing the
    // others.
    for (auto it = fenceWidgets.begin(); it != fenceWidgets.end();) {
        if (!shown.contains(it.key())) {
            // Off the screen at once: a box that follows (a failed import's)
            // runs its own loop, which deletes nothing posted before it.
            it.value()->hide();
            it.value()->deleteLater();
            it = fenceWidgets.erase(it);
        } else {
            ++it;
        }
    }
    for (const QString& id : ids) {
        // operator[] inserts a null entry for a new id, which is then filled with a widget
        // parented to this surface.
        FenceWidget*& widget = fenceWidgets[id];
        if (!widget)
            widget = new FenceWidget(controller(), this, id);
        widget->syncFromModel();
    }
    // Fence geometry may have changed, so the input shape follows before the repaint.
    updateInputMask();
    update();
}

void DesktopSurface::emptyDoubleClicked(const QPoint&)
{
    // Double-clicking empty space toggles quick-hide only when the setting allows it.
    if (controller()->document().settings.quickHideEnabled)
        controller()->toggleQuickHide();
}

DropTarget DesktopSurface::dropTargetAt(const QPoint& point) const
{
    DropTarget target;
    target.screen = screenName();
    target.cell = cellAt(point);
    return target;
}

void DesktopSurface::dragHover(const QPoint& point, bool on)
{
    // A hover that ends sets a null rect, which paintEvent treats as no highlight. A repaint
    // happens only when the cell changes.
    const QRect cell = on ? cellRect(cellAt(point)) : QRect();
    if (cell != dropCell) {
        dropCell = cell;
        update();
    }
}

void DesktopSurface::dropInternal(const QList<QString>& names, const QString& hot, const QPoint& hotOffset,
                                  const QPoint& position)
{
    const QSize c = cellSize();
    // position minus hotOffset is the dragged item's top-left. Adding half a cell picks the cell
    // under the item's centre rather than under the pointer.
    const QPoint hotCell = cellAt(position - hotOffset + QPoint(c.width() / 2, c.height() / 2));
    const QStringList loose = controller()->looseItemsOn(screenName());
    const std::optional<QPoint> hotOld = controller()->cellOf(hot);
    // Keeping relative offsets needs the hot item to be loose on this screen with a known cell.
    const bool hotLoose = hotOld && loose.contains(hot);
    QList<QPoint> cells;
    int below = 0;
    for (const QString& name : names) {
        if (name == hot) {
            cells << hotCell;
            continue;
        }
        const std::optional<QPoint> own = controller()->cellOf(name);
        // Loose items keep their offset from the hot item. Example: hot lands on (5, 2) and an
        // item that sat one column to its right lands on (6, 2). All others stack one per row
        // below, at (5, 3), (5, 4) and so on.
        if (hotLoose && own && loose.contains(name))
            cells << hotCell + (*own - *hotOld);
        else
            cells << QPoint(hotCell.x(), hotCell.y() + ++below);
    }
    controller()->moveToLoose(names, screenName(), cells);
}

// Size for a fence or portal created from a point rather than a drawn frame. Example with 96x90
// cells: a fence is max(312, 320) x max(220, 220) = 320x220, a portal max(312, 340) x max(244,
// 260) = 340x260.
QRect DesktopSurface::defaultCreateRect(const QPoint& point, const QSize& cell, bool portal)
{
    const int w = std::max(3 * cell.width() + 24, portal ? 340 : 320);
    const int h = portal ? std::max(2 * cell.height() + 64, 260) : std::max(2 * cell.height() + 40, 220);
    return QRect(point, QSize(w, h));
}

namespace {

bool endsWithSeparator(const QMenu* menu)
{
    const QList<QAction*> actions = menu->actions();
    return !actions.isEmpty() && actions.last()->isSeparator();
}

// Native desktop entries: submenus, commands and separators never leading
// or doubled.
void addNativeActions(QMenu* menu, const QList<NativeDesktop::Action>& actions, NativeDesktop* native,
                      const QRect& geometry, int depth = 0)
{
    // Stops recursion when submenus are nested more than 8 levels deep.
    if (depth > 8)
        return;
    for (const NativeDesktop::Action& a : actions) {
        const QIcon icon = a.icon.isNull() ? QIcon::fromTheme(a.iconName) : a.icon;
        // An entry with children becomes a submenu, one with an id becomes a command, and one with
        // neither becomes a separator. A separator is added only after something and never twice.
        // A trailing one can remain, which the caller removes.
        if (!a.children.isEmpty()) {
            QMenu* sub = menu->addMenu(icon, a.text);
            sub->setEnabled(a.enabled);
            addNativeActions(sub, a.children, native, geometry, depth + 1);
        } else if (!a.id.isEmpty()) {
            QAction* action = menu->addAction(icon, a.text);
            action->setEnabled(a.enabled);
            const QString id = a.id;
            QObject::connect(action, &QAction::triggered, menu,
                             [native, id, geometry] { native->triggerDesktopAction(id, geometry); });
        } else if (!menu->actions().isEmpty() && !endsWithSeparator(menu)) {
            menu->addSeparator();
        }
    }
}

// The submenu's entries without the commands already shown in the menu
// itself (same id or same text), so that none appears twice.
QList<NativeDesktop::Action> withoutShown(const QList<NativeDesktop::Action>& own,
                                          const QList<NativeDesktop::Action>& shown)
{
    QList<NativeDesktop::Action> result;
    for (const NativeDesktop::Action& a : own) {
        // Only commands can be left out. Submenus and separators always pass through.
        const bool command = a.children.isEmpty() && !a.id.isEmpty();
        const bool twice = command && std::any_of(shown.cbegin(), shown.cend(), [&a](const NativeDesktop::Action& p) {
            return p.children.isEmpty() && !p.id.isEmpty() && (p.id == a.id || p.text == a.text);
        });
        if (!twice)
            result << a;
    }
    return result;
}

}  // namespace

void DesktopSurface::addCreateActions(QMenu* menu, const QPoint& point, const QRect& rect)
{
    // A default QRect has right() == left() - 1, so it counts as not drawn and the default sizes
    // at point are used.
    const bool valid = rect.right() >= rect.left() && rect.bottom() >= rect.top();
    const QSize cell = cellSize();
    const QRect fenceRect = valid ? rect : defaultCreateRect(point, cell, false);
    const QRect portalRect = valid ? rect : defaultCreateRect(point, cell, true);
    // The actions fire after the menu closes, when this surface may already be gone. Each lambda
    // checks self first.
    QPointer<DesktopSurface> self(this);
    connect(menu->addAction(QIcon::fromTheme(QStringLiteral("list-add")), tr("Crear cerco aquí")),
            &QAction::triggered, this, [self, fenceRect] {
                if (!self)
                    return;
                const QString id = self->controller()->createFence(self->screenName(), fenceRect, QString());
                if (!id.isEmpty())
                    self->beginNewFenceRename(id);
            });
    QIcon portalIcon = QIcon::fromTheme(QStringLiteral("folder-cloud"));
    if (portalIcon.isNull())
        portalIcon = QIcon::fromTheme(QStringLiteral("folder-remote"));
    connect(menu->addAction(portalIcon, tr("Crear un portal de carpeta…")), &QAction::triggered, this,
            [self, portalRect] {
                if (!self)
                    return;
                QString folder;
                {
                    helpctx::Guard topic("portales-crear");
                    folder = existingDirectory(self, tr("Carpeta que mostrará el portal"), QDir::homePath());
                }
                // self is checked again because the modal dialog may outlive the surface.
                if (self && !folder.isEmpty())
                    self->controller()->createPortal(self->screenName(), portalRect, folder);
            });
    connect(menu->addAction(QIcon::fromTheme(QStringLiteral("edit-find")), tr("Crear un Burrowlink…")),
            &QAction::triggered, this, [self, portalRect] {
                // A Burrowlink uses the same rectangle as a portal.
                if (self)
                    WormholeDialog::create(self->controller(), self->screenName(), portalRect, self);
            });
}

void DesktopSurface::fillEmptyMenu(QMenu* menu, const QPoint& point)
{
    Controller* c = controller();
    const Settings& settings = c->document().settings;
    QPointer<DesktopSurface> self(this);
    // A locked configuration leaves only a disabled notice, settings, help and quit.
    if (settings.configLocked) {
        menu->addAction(tr("La configuración de Brindlewick Quorvane está bloqueada"))->setEnabled(false);
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("configure")), tr("Configuración de Brindlewick Quorvane…")),
                &QAction::triggered, c, [c] { c->showSettings(); });
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("help-contents")), tr("Ayuda")), &QAction::triggered,
                c, [c] { c->showHelp(QString()); });
        menu->addSeparator();
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("application-exit")), tr("Salir de Brindlewick Quorvane")),
                &QAction::triggered, c, [c] { c->quit(); });
        return;
    }
    addCreateActions(menu, point, QRect());
    // The cell under the click, captured so that new folders and pastes land there.
    const QPoint cell = cellAt(point);
    connect(menu->addAction(QIcon::fromTheme(QStringLiteral("folder-new")), tr("Nueva carpeta")), &QAction::triggered,
            this, [self, cell] {
                if (!self)
                    return;
                DropTarget target;
                target.screen = self->screenName();
                target.cell = cell;
                self->controller()->newFolder(target, self);
            });
    QAction* paste = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-paste")), tr("Pegar"));
    paste->setEnabled(c->canPaste());
    connect(paste, &QAction::triggered, this, [self, cell] {
        if (!self)
            return;
        DropTarget target;
        target.screen = self->screenName();
        target.cell = cell;
        self->controller()->paste(target, self);
    });
    QMenu* arrange = menu->addMenu(tr("Ordenar los íconos sueltos"));
    for (SortMode mode : {SortMode::Name, SortMode::Type, SortMode::Date, SortMode::Size}) {
        connect(arrange->addAction(c->translatedSortName(mode)), &QAction::triggered, this, [self, mode] {
            if (self)
                self->controller()->arrangeLoose(self->screenName(), mode);
        });
    }
    QAction* rules = menu->addAction(QIcon::fromTheme(QStringLiteral("view-sort")), tr("Ordenar el escritorio con las reglas"));
    // Disabled when the document has no rules.
    rules->setEnabled(!c->document().rules.isEmpty());
    connect(rules, &QAction::triggered, c, [c] { c->applyRulesNow(); });
    if (settings.pagesEnabled) {
        QMenu* pages = menu->addMenu(tr("Páginas"));
        // Clamped to 1..64, so a bad stored count still gives a usable menu. Page numbers are
        // formatted for the locale.
        const int count = std::clamp(settings.pageCount, 1, 64);
        for (int i = 0; i < count; ++i) {
            QAction* page = pages->addAction(tr("Página %1").arg(QLocale().toString(i + 1)));
            page->setCheckable(true);
            page->setChecked(i == c->currentPage());
            connect(page, &QAction::triggered, c, [c, i] { c->setPage(i); });
        }
        pages->addSeparator();
        QAction* add = pages->addAction(QIcon::fromTheme(QStringLiteral("list-add")), tr("Agregar una página"));
        add->setEnabled(settings.pageCount < 64);
        connect(add, &QAction::triggered, c, [c] {
            // Adds one page up to 64 and switches to the new last page, whose index is n - 1.
            const int n = std::min(c->document().settings.pageCount + 1, 64);
            c->changeSettings([n](Settings& s) { s.pageCount = n; });
            c->setPage(n - 1);
        });
    }
    menu->addSeparator();
    connect(menu->addAction(c->quickHideActive() ? tr("Mostrar cercos e íconos") : tr("Ocultar cercos e íconos")),
            &QAction::triggered, c, [c] { c->toggleQuickHide(); });
    menu->addSeparator();
    NativeDesktop* native = c->nativeDesktop();
    const QRect geometry = screenRef ? screenRef->geometry() : QRect();
    if (native) {
        const QList<NativeDesktop::Action> primary = native->primaryActions(geometry);
        // The separator after the primary native actions is added only when they added something.
        const int before = int(menu->actions().size());
        addNativeActions(menu, primary, native, geometry);
        if (int(menu->actions().size()) > before && !endsWithSeparator(menu))
            menu->addSeparator();
        // Commands already shown from primary are left out of the desktop submenu.
        const QList<NativeDesktop::Action> own = withoutShown(native->desktopActions(geometry), primary);
        // The submenu is created only when it would hold at least one entry.
        if (native->hasWallpaperSettings() || native->hasNativeMenu() || !own.isEmpty()) {
            QMenu* sub = menu->addMenu(QIcon::fromTheme(QStringLiteral("user-desktop")),
                                       native->nameText(tr("Escritorio de %1"), tr("Escritorio del sistema")));
            if (native->hasWallpaperSettings())
                connect(sub->addAction(QIcon::fromTheme(QStringLiteral("preferences-desktop-wallpaper")),
                                       tr("Fondo de pantalla…")),
                        &QAction::triggered, sub, [native] { native->openWallpaperSettings(); });
            addNativeActions(sub, own, native, geometry);
            if (native->hasNativeMenu()) {
                if (!sub->actions().isEmpty() && !endsWithSeparator(sub))
                    sub->addSeparator();
                connect(sub->addAction(QIcon::fromTheme(QStringLiteral("application-menu")),
                                       native->nameText(tr("Menú del escritorio de %1…"),
                                                        tr("Menú propio del escritorio…"))),
                        &QAction::triggered, c, [c] { c->stepAsideForNativeMenu(); });
            }
            // Drops a separator left at the end by addNativeActions.
            if (endsWithSeparator(sub))
                sub->removeAction(sub->actions().last());
        }
    }
    connect(menu->addAction(QIcon::fromTheme(QStringLiteral("configure")), tr("Configuración de Brindlewick Quorvane…")),
            &QAction::triggered, c, [c] { c->showSettings(); });
    connect(menu->addAction(QIcon::fromTheme(QStringLiteral("help-contents")), tr("Ayuda")), &QAction::triggered, c,
            [c] { c->showHelp(QString()); });
    menu->addSeparator();
    connect(menu->addAction(QIcon::fromTheme(QStringLiteral("application-exit")), tr("Salir de Brindlewick Quorvane")),
            &QAction::triggered, c, [c] { c->quit(); });
}

// --- Effects ---

void DesktopSurface::animateQuickHide(bool hidden)
{
    // Starts from the current opacity, so a reversal during a fade continues from where it is
    // without a jump.
    fadeAnimation.stop();
    fadeAnimation.setStartValue(fadeOpacity);
    fadeAnimation.setEndValue(hidden ? 0.0 : 1.0);
    fadeAnimation.start();
    if (hidden)
        clearSelection();
}

double DesktopSurface::itemOpacity(const QString& name) const
{
    const Document& doc = controller()->document();
    // Items excluded from hiding, and all items when only fences hide, stay fully visible.
    if (doc.hideExcluded.contains(name) || doc.settings.quickHideOnlyFences)
        return 1.0;
    return fadeOpacity;
}

void DesktopSurface::scheduleEffectsUpdate()
{
    // Only a timer that is not running is started, so a burst of calls gives one updateInputMask
    // 80 ms after the first.
    if (!effectsTimer.isActive())
        effectsTimer.start();
}

QRegion DesktopSurface::inputMask() const
{
    // Before a native window exists, the region reported is empty whatever was recorded.
    return windowHandle() ? appliedMask : QRegion();
}

void DesktopSurface::setInputMask(const QRegion& region)
{
    QWindow* window = windowHandle();
    if (!window || region == appliedMask)
        return;
    // The region is recorded only when the platform call succeeds, so a failed shape is tried
    // again on the next update instead of being skipped as equal.
    if (platform::setInputShape(window, region))
        appliedMask = region;
}

void DesktopSurface::updateInputMask()
{
    const bool peeking = controller()->peeking();
    QList<QRect> fences;
    for (FenceWidget* w : std::as_const(fenceWidgets)) {
        if (w && w->isVisible())
            fences << w->geometry();
    }
    QRegion mask;
    // While stepping aside, only visible fences take input. With none, a single-pixel region keeps
    // the mask from being empty, which is what the other branches pass for no shape.
    if (controller()->steppingAside() && !peeking) {
        for (const QRect& r : std::as_const(fences))
            mask += r;
        if (mask.isEmpty())
            mask = QRegion(0, 0, 1, 1);
    } else if (!peeking) {
        const QList<QRect> widgets = controller()->nativeWidgetsOn(this);
        if (!widgets.isEmpty())
            mask = inputRegion(rect(), widgets, fences);
    }
    setInputMask(mask);
}

// True when another screen lies directly against that edge and overlaps it along the edge. QRect's
// right() is left + width - 1, so adjacency is right() + 1 == left(). Example: this screen at x
// 1920 and one spanning 0 to 1919 touch at the left edge.
bool DesktopSurface::edgeTouchesScreen(Qt::Edge edge) const
{
    if (!screenRef)
        return false;
    const QRect me = screenRef->geometry();
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* other : screens) {
        if (other == screenRef)
            continue;
        const QRect o = other->geometry();
        const bool vertical = o.top() <= me.bottom() && me.top() <= o.bottom();
        const bool horizontal = o.left() <= me.right() && me.left() <= o.right();
        switch (edge) {
        case Qt::LeftEdge:
            if (o.right() + 1 == me.left() && vertical)
                return true;
            break;
        case Qt::RightEdge:
            if (o.left() == me.right() + 1 && vertical)
                return true;
            break;
        case Qt::TopEdge:
            if (o.bottom() + 1 == me.top() && horizontal)
                return true;
            break;
        case Qt::BottomEdge:
            if (o.top() == me.bottom() + 1 && horizontal)
                return true;
            break;
        }
    }
    return false;
}

// --- Painting ---

void DesktopSurface::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    QPainter painter(this);
    // Source mode replaces the pixels of the area rather than blending with them. The following
    // fills and drawings use SourceOver again.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, isTranslucent() && controller()->surfacesTranslucent() ? QColor(0, 0, 0, 1)
                                                                                   : kOpaqueBackground);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // Peeking dims the whole area.
    if (controller()->peeking())
        painter.fillRect(area, QColor(10, 12, 18, 120));

    if (!dropCell.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QColor(255, 255, 255, 150), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(QColor(255, 255, 255, 30));
        // Inset 2 px inside the cell.
        painter.drawRoundedRect(QRectF(dropCell).adjusted(2, 2, -2, -2), 6, 6);
        painter.restore();
    }

    paintItems(painter, area);

    if (controller()->steppingAside()) {
        const QString text =
            controller()->nativeDesktop()->nameText(tr("Haga clic derecho en el escritorio para abrir el menú de %1"),
                                                    tr("Haga clic derecho en el escritorio para abrir su propio menú"));
        QFont font = this->font();
        font.setPointSizeF(font.pointSizeF() * 1.1);
        const QFontMetrics fm(font);
        const int advance = fm.horizontalAdvance(text);
        const int fh = fm.height();
        // Centred horizontally around y 40, with 16 px padding left and right and 9 above and
        // below. Example: text 400 px wide and 20 high gives a pill 432x38 at y 22.
        const QRect pill(width() / 2 - (advance + 31) / 2, 40 - (fh + 17) / 2, advance + 32, fh + 18);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 170));
        painter.drawRoundedRect(pill, pill.height() / 2.0, pill.height() / 2.0);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(pill, Qt::AlignCenter, text);
        painter.restore();
    }

    const int pages = controller()->pageCount();
    if (pageDotsTimer.isActive() && pages > 1) {
        // Dots are 10 px wide at a 20 px pitch, so the row is 20 * pages - 10 wide and centred.
        // Example: 3 pages on 1920 px give x0 935, dots at 935, 955 and 975, and a backing from
        // 923, 74 px wide.
        const int x0 = (width() - 20 * pages + 10) / 2;
        const int h = height();
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 120));
        painter.drawRoundedRect(QRectF(x0 - 12, h - 40, 20 * pages + 14, 24), 12, 12);
        const int current = controller()->currentPage();
        for (int i = 0; i < pages; ++i) {
            painter.setBrush(i == current ? QColor(255, 255, 255) : QColor(255, 255, 255, 90));
            painter.drawEllipse(QRect(x0 + 20 * i, h - 33, 10, 10));
        }
        painter.restore();
    }

    // The frame of a right-button drag, drawn only once the pointer has moved past the drag
    // distance.
    if (drawMoved) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(QColor(0, 0, 0, 70));
        painter.drawRoundedRect(QRectF(drawRect), 6, 6);
        painter.restore();
    }
}

// --- Input ---

void DesktopSurface::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos(int(std::lround(event->position().x())), int(std::lround(event->position().y())));
    // While peeking, a click on empty space only ends the peek and goes no further.
    if (controller()->peeking() && itemAt(pos).isEmpty()) {
        controller()->setPeek(false);
        return;
    }
    // A right press on empty space with the configuration unlocked starts a possible frame. The
    // base class does not see it.
    if (event->button() == Qt::RightButton && itemAt(pos).isEmpty() && !controller()->document().settings.configLocked) {
        drawing = true;
        drawMoved = false;
        drawStart = pos;
        event->accept();
        return;
    }
    ItemView::mousePressEvent(event);
}

void DesktopSurface::mouseMoveEvent(QMouseEvent* event)
{
    const int x = int(std::lround(event->position().x()));
    // -1 or +1 within 2 px of the left or right edge. Held to 0 without the left button, while
    // peeking, or where another screen continues on that side. Every move reports to the
    // controller, so leaving the edge ends the hover.
    int direction = x < 2 ? -1 : (x >= width() - 2 ? 1 : 0);
    if (!(event->buttons() & Qt::LeftButton) || controller()->peeking()
        || (direction < 0 && edgeTouchesScreen(Qt::LeftEdge)) || (direction > 0 && edgeTouchesScreen(Qt::RightEdge)))
        direction = 0;
    controller()->edgeHover(direction);
    if (drawing) {
        // A frame whose right button is no longer held is neither extended nor passed to the base
        // class.
        if (!(event->buttons() & Qt::RightButton))
            return;
        const QPoint p(x, int(std::lround(event->position().y())));
        if (!drawMoved) {
            // The frame begins only once the Manhattan distance reaches the platform's drag
            // distance, so a plain right click does not become a frame.
            if (std::abs(drawStart.x() - p.x()) + std::abs(p.y() - drawStart.y()) < QApplication::startDragDistance())
                return;
            drawMoved = true;
        }
        // Normalized so that dragging up or left still gives a positive size, and clipped to the
        // surface.
        drawRect = QRect(drawStart, p).normalized().intersected(rect());
        update();
        return;
    }
    ItemView::mouseMoveEvent(event);
}

void DesktopSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && drawing) {
        drawing = false;
        if (drawMoved) {
            drawMoved = false;
            update();
            // right() - left() is width - 1, so the frame must be at least 80x60 before the
            // creation menu appears.
            if (drawRect.right() - drawRect.left() > 78 && drawRect.bottom() - drawRect.top() > 58) {
                QPointer<DesktopSurface> guard(this);
                QPointer<QMenu> menu = new QMenu(this);
                addCreateActions(menu, drawRect.topLeft(), drawRect);
                menu->exec(event->globalPosition().toPoint());
                // The menu is a child of this surface and can be destroyed with it during exec,
                // hence the QPointer checks.
                if (menu)
                    menu->deleteLater();
                if (!guard)
                    return;
            }
            // A frame that was too small, or whose menu has closed, is cleared. A right press that
            // never moved falls through to ItemView.
            drawRect = QRect();
            return;
        }
    }
    ItemView::mouseReleaseEvent(event);
}

void DesktopSurface::keyPressEvent(QKeyEvent* event)
{
    if (controller()->peeking() && event->key() == Qt::Key_Escape) {
        controller()->setPeek(false);
        return;
    }
    ItemView::keyPressEvent(event);
}

// --- Fence drops ---

namespace {
const QString kFenceMime = QStringLiteral("application/x-quorvane-fence");
// 32768, twice as large as 1 << 14.
constexpr int kMaxFenceSide = 1 << 15;  // a fence larger than any screen is someone else's data
}  // namespace

bool DesktopSurface::acceptsFenceDrag(const QMimeData* data, const QObject* source)
{
    // Another program could hand any id and size in this format.
    return data && source && data->hasFormat(kFenceMime);
}

QRect DesktopSurface::fenceDropRect(const QMimeData* data, const QPoint& point, QString* id) const
{
    // Missing or malformed fields read as 0, which the clamps keep in range.
    const QJsonObject obj = QJsonDocument::fromJson(data->data(kFenceMime)).object();
    if (id)
        *id = obj.value(QStringLiteral("id")).toString();
    const int w = std::clamp(obj.value(QStringLiteral("w")).toInt(), 0, kMaxFenceSide);
    const int h = std::clamp(obj.value(QStringLiteral("h")).toInt(), 0, kMaxFenceSide);
    // The grab offset is kept inside the fence. Example: a drop at (500, 300) with grab (40, 10)
    // puts the fence's top-left at (460, 290) before snapping.
    const int gx = std::clamp(obj.value(QStringLiteral("gx")).toInt(), 0, w);
    const int gy = std::clamp(obj.value(QStringLiteral("gy")).toInt(), 0, h);
    const QRect candidate(point - QPoint(gx, gy), QSize(w, h));
    // Snaps against this screen's other fences and the surface's bounds.
    return snapMove(candidate, fenceRects(id ? *id : QString()), QRect(0, 0, width(), height()),
                    controller()->snapParams());
}

void DesktopSurface::fenceDropped(const QMimeData* data, const QPoint& point)
{
    QString id;
    const QRect r = fenceDropRect(data, point, &id);
    // Without an id there is no fence to move.
    if (id.isEmpty())
        return;
    // The dragging fence learns from this that its fence was taken.
    FenceWidget::s_droppedFence = id;
    controller()->setFenceGeometry(id, screenName(), r);
}

void DesktopSurface::dragEnterEvent(QDragEnterEvent* event)
{
    // A fence is answered on entry as on every move.
    if (event->mimeData()->hasFormat(kFenceMime)) {
        // QDragEnterEvent is a QDragMoveEvent, so entry takes the same accept-or-ignore path as a
        // move.
        DesktopSurface::dragMoveEvent(event);
        return;
    }
    ItemView::dragEnterEvent(event);
}

void DesktopSurface::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(kFenceMime)) {
        if (acceptsFenceDrag(event->mimeData(), event->source()))
            event->acceptProposedAction();
        else
            event->ignore();
        return;
    }
    ItemView::dragMoveEvent(event);
}

void DesktopSurface::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasFormat(kFenceMime)) {
        if (!acceptsFenceDrag(event->mimeData(), event->source())) {
            event->ignore();
            return;
        }
        fenceDropped(event->mimeData(),
                     QPoint(int(std::lround(event->position().x())), int(std::lround(event->position().y()))));
        // A move action, since the fence changes place rather than being copied.
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    ItemView::dropEvent(event);
}

void DesktopSurface::leaveEvent(QEvent* event)
{
    // The pointer left the surface, so no edge hover is in progress.
    controller()->edgeHover(0);
    ItemView::leaveEvent(event);
}

void DesktopSurface::showEvent(QShowEvent* event)
{
    ItemView::showEvent(event);
    // After the base class, so the controller sees a shown surface.
    controller()->surfaceResized(this);
}

void DesktopSurface::resizeEvent(QResizeEvent* event)
{
    ItemView::resizeEvent(event);
    updateInputMask();
    // With room for a cell the controller answers with layoutChanged, which
    // lays the fences out; a resize that comes as the surface is being
    // shown leaves that to the show event, which follows at once.
    if (!hasValidSize())
        relayout();
    // Hidden surfaces do not report their size.
    if (isVisible())
        controller()->surfaceResized(this);
}

// --- Fence titles ---

FenceWidget* DesktopSurface::fenceTitleAt(const QPoint& point, const FenceWidget* except) const
{
    // Children are kept in stacking order: the last one is on top.
    const QObjectList& kids = children();
    // Scans from the top of the stack down, so with overlapping fences the one on top wins. except
    // is skipped, so a dragged fence does not find itself.
    for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
        auto* fence = qobject_cast<FenceWidget*>(*it);
        if (fence && fence != except && fence->titleGrabbableAt(point))
            return fence;
    }
    return nullptr;
}

void DesktopSurface::beginNewFenceRename(const QString& fenceId)
{
    // The fence was just created in the model, so relayout makes its widget before rename starts.
    // An id with no widget starts nothing.
    relayout();
    if (FenceWidget* fence = fenceWidgets.value(fenceId))
        fence->startTitleRename(QString());
}

}  // namespace qv
