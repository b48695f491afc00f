/*
 * Implements the shared behaviour of an item view. It paints the items of a DesktopFolder that the
 * Controller supplies, keeps a selection with current and anchor items, moves it with the keyboard
 * or a rubber band, and renames items in place through a QLineEdit. It also builds the context
 * menus and runs drags and drops that carry a JSON description of the items alongside file URLs.
 * Per-view state is shared across the handlers: the selection, hover, drop-hover and renaming ids,
 * and the thumbnails still awaited. Several methods here are empty or pass-through defaults
 * (source, metrics, look, double-click on empty space, opening in place and others). Because
 * actions can delete the view, many handlers guard this with a QPointer after calling the
 * controller.
 */
#include "views/itemview.h"

#include "app/controller.h"
#include "app/messages.h"
#include "core/colors.h"
#include "desktop/desktopfolder.h"
#include "desktop/desktopservices.h"
#include "desktop/fileops.h"
#include "desktop/iteminfo.h"
#include "desktop/thumbnails.h"
#include "desktop/trash.h"
#include "platform/filenames.h"
#include "platform/fileurls.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Its presence marks a drag as started by an ItemView. The payload is a compact JSON object with
// names, hot, dir, hx and hy, written by startDrag and read back by dropEvent.
const QString kItemsMime = QStringLiteral("application/x-quorvane-items");
// Must equal the painter's hovered-label line count, or itemPaintRect would leave part of a
// hovered label unrepainted.
constexpr int kHoverLabelLines = 4;  // as many as a hovered label shows
// From this many tinted icons in one paint they are made off the GUI thread
// (about 1 ms each at 128 px): fewer are tinted in the paint itself, within
// a frame, and show tinted at once.
constexpr int kTintInBackgroundFrom = 16;

QPoint rounded(const QPointF& p)
{
    // lround rounds halves away from zero, so (10.5, -2.5) becomes (11, -3) before hit testing.
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

bool activatesOnSingleClick(const QWidget* w)
{
    // Decided by the widget's style, so the same view can open on single or double click depending
    // on the platform style in use.
    return w->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, w) != 0;
}

bool isRecycleBin(const ItemInfo& info)
{
    // The Recycle Bin is recognised as a launcher pointing at the trash URL, not as a folder.
    return info.isLauncher && trash::isTrashUrl(info.linkTarget);
}

}  // namespace

DropKind dropKind(const DropFacts& f)
{
    // Checked in order: Recycle Bin, folder, own internal move, plain URLs. An own drag in the
    // same folder with Ctrl held skips Internal and becomes a URL drop, which then copies. A
    // folder target with no URLs is ignored even for own items.
    if (f.onRecycleBin)
        return f.hasUrls ? DropKind::Trash : DropKind::Ignore;
    if (f.onFolder)
        return f.hasUrls ? DropKind::IntoFolder : DropKind::Ignore;
    if (f.ownItems && f.sameFolder && !f.ctrl)
        return DropKind::Internal;
    return f.hasUrls ? DropKind::Urls : DropKind::Ignore;
}

QPoint hotCellPoint(const QPoint& position, const QPoint& hotOffset, const QSize& cell)
{
    // Shifts from where the cursor grabbed the item to the centre of its cell. Example: position
    // (100, 100), hot offset (10, 20), cell 80 x 90 → (130, 125).
    return position - hotOffset + QPoint(cell.width() / 2, cell.height() / 2);
}

QString renamedId(const QString& oldId, const QString& text)
{
    // Everything up to and including the last '/' is kept, and an id with no '/' keeps nothing.
    // For "a/b.txt" the prefix is "a/" and only "b.txt" is passed on with the trimmed text.
    const qsizetype cut = oldId.lastIndexOf(QLatin1Char('/')) + 1;
    return oldId.left(cut) + platform::editedFileName(oldId.mid(cut), text.trimmed());
}

int renameSelectionLength(const QString& name, bool isFolder)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Selects the name without its extension: "photo.jpg" → 5. A leading dot is not an extension,
    // so ".bashrc" → 7. Folders always select the whole name.
    return !isFolder && dot > 0 ? int(dot) : int(name.size());
}

ItemView::ItemView(Controller* controller, QWidget* parent) : QWidget(parent), m_controller(controller)
{
    // Tracking without a pressed button is what lets mouseMoveEvent follow hover.
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus);
    // Tinted icons made off the GUI thread replace their plain stand-ins.
    connect(controller, &Controller::iconPixmapsReady, this, qOverload<>(&QWidget::update));
    // Every view except the one named drops its selection, and an already empty selection costs no
    // repaint.
    connect(controller, &Controller::clearSelections, this, [this](ItemView* except) {
        if (except != this && !selection.isEmpty()) {
            selection.clear();
            update();
        }
    });
    // A pointer move repaints the whole view.
    connect(controller, &Controller::pointerMovedSignal, this, qOverload<>(&QWidget::update));
    // A finished thumbnail repaints the cell of the item that waits for it,
    // in the views that asked for it only.
    connect(controller->thumbnailCache(), &Thumbnails::ready, this, [this](const QString& path) {
        // Each path maps to one waiting id. The entry is removed once served, so a later ready
        // signal for the same path repaints nothing unless paintItems asked for it again.
        const auto it = awaitedThumbnails.constFind(path);
        if (it == awaitedThumbnails.cend())
            return;
        const QString id = it.value();
        awaitedThumbnails.erase(it);
        update(itemPaintRect(id));
    });
}

ItemView::~ItemView() = default;

DesktopFolder* ItemView::source() const
{
    // These three defaults read the controller's desktop folder, metrics and look.
    return m_controller->desktopSource();
}

CellMetrics ItemView::viewMetrics() const
{
    return m_controller->desktopMetrics();
}

Appearance ItemView::viewLook() const
{
    return m_controller->desktopLook();
}

// Default hooks with no effect. openInPlace returning false makes openOrEnter open items through
// the controller.
void ItemView::emptyDoubleClicked(const QPoint&) {}
bool ItemView::openInPlace(const QString&)
{
    return false;
}
void ItemView::ensureItemVisible(const QString&) {}
void ItemView::dragHover(const QPoint&, bool) {}
void ItemView::fillItemMenu(QMenu*, const QList<QString>&) {}
double ItemView::itemOpacity(const QString&) const
{
    return 1.0;
}

// --- Rename in place ---

void ItemView::startRename(const QString& id)
{
    // A rename already open is committed first, so only one editor exists at a time.
    if (editor)
        finishRename(true);
    const QRect r = itemRect(id);
    // A null rectangle means the item has no place in this view, so no editor opens.
    if (r.isNull())
        return;
    const CellMetrics metrics = viewMetrics();
    renamingItem = id;
    // The name as its label shows it; renamedId takes what was kept back
    // to the name's bytes.
    const QString text = platform::shownFileName(id.mid(id.lastIndexOf(QLatin1Char('/')) + 1));
    editor = new QLineEdit(text, this);
    editor->installEventFilter(this);
    // The editor takes the larger of the cell width + 40 and the text width + 24, capped at the
    // view width. A cell of 84 with text of 150 px gives max(124, 174) = 174.
    const int w = std::min(std::max(r.width() + 40, editor->fontMetrics().horizontalAdvance(text) + 24), width());
    const int h = editor->sizeHint().height();
    const int top = metrics.labelRect(r).top();
    const int room = width() - w;
    // Centred under the cell but clamped into [0, room] so it never leaves the view. When it is as
    // wide as the view it starts at 0.
    const int left = room > 0 ? std::clamp((r.left() + r.right()) / 2 - w / 2, 0, room) : 0;
    editor->setGeometry(left, top, w, h);
    const DesktopFolder* folder = source();
    const ItemInfo* info = folder ? folder->item(id) : nullptr;
    // Without item info the whole name is selected, as for a folder.
    editor->setSelection(0, info ? renameSelectionLength(text, info->isDir) : int(text.size()));
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    update();
}

void ItemView::finishRename(bool commit)
{
    // editor being null is the re-entry guard. It is cleared, and the filter removed, before hide,
    // so the FocusOut that hiding can send does not run this again.
    if (!editor)
        return;
    const QString old = renamingItem;
    const QString text = editor->text().trimmed();
    const QString newId = renamedId(old, text);
    QLineEdit* closing = editor;
    editor = nullptr;
    renamingItem.clear();
    closing->removeEventFilter(this);
    closing->hide();
    // Deferred because this may run from the editor's own key or focus event, where deleting it at
    // once would pull the object out from under the event dispatch.
    closing->deleteLater();
    // An empty or unchanged name commits nothing but still closes the editor.
    if (commit && !text.isEmpty() && newId != old) {
        QPointer<ItemView> guard(this);
        DesktopFolder* folder = source();
        const bool ok = folder && m_controller->renameItem(*folder, old, newId, this);
        // renameItem receives the view and may return after it is destroyed, so nothing here
        // touches members unless the guard still holds.
        if (!guard)
            return;
        if (ok)
            setSelection({newId});
    }
    setFocus(Qt::OtherFocusReason);
    update();
}

bool ItemView::eventFilter(QObject* watched, QEvent* event)
{
    // Enter commits and Escape cancels, and both are consumed so the line edit never sees them.
    // FocusOut commits but is passed on, letting the line edit finish its own focus handling.
    if (editor && watched == editor) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                finishRename(true);
                return true;
            }
            if (key == Qt::Key_Escape) {
                finishRename(false);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            finishRename(true);
            return false;
        }
    }
    return QObject::eventFilter(watched, event);
}

// --- Menus ---

QMenu* ItemView::buildItemMenu(const QString& id)
{
    DesktopFolder* folder = source();
    // A right-click on a selected item acts on the whole selection in view order; on any other
    // item, only on that one.
    const QList<QString> ids = selection.contains(id) ? selectedOrdered() : QList<QString>{id};
    QStringList paths;
    for (const QString& x : ids)
        paths << (folder ? folder->pathOf(x) : QString());
    // first is set only for a single item, so per-item entries such as Open with appear only then.
    const ItemInfo* first = folder && ids.size() == 1 ? folder->item(ids.first()) : nullptr;
    // Cut, copy, trash and delete only for real files and folders: the
    // Recycle Bin pseudo-item has nothing on disk to act on.
    bool realFiles = folder != nullptr;
    for (const QString& x : ids) {
        const ItemInfo* info = folder ? folder->item(x) : nullptr;
        if (!info || isRecycleBin(*info))
            realFiles = false;
    }
    // Menu actions can fire after the view is gone. Each lambda captures this QPointer and checks
    // it before reaching the controller.
    QPointer<ItemView> self(this);
    Controller* controller = m_controller;
    auto* menu = new QMenu(this);
    QAction* open = menu->addAction(QIcon::fromTheme(QStringLiteral("document-open")), tr("Abrir"));
    QFont bold = open->font();
    bold.setWeight(QFont::Bold);
    open->setFont(bold);
    connect(open, &QAction::triggered, this, [self, ids] {
        if (self && self->source())
            self->m_controller->openItems(*self->source(), ids, self);
    });
    // Open with is offered only for a single plain file, never for folders or launchers.
    if (first && !first->isDir && !first->isLauncher) {
        const QString path = paths.first();
        connect(menu->addAction(tr("Abrir con…")), &QAction::triggered, this, [path] { desktop::openWith(path); });
    }
    menu->addSeparator();
    if (realFiles) {
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("edit-cut")), tr("Cortar")), &QAction::triggered,
                this, [self, ids] {
                    if (self && self->source())
                        self->m_controller->copyItems(*self->source(), ids, true);
                });
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")), tr("Copiar")), &QAction::triggered,
                this, [self, ids] {
                    if (self && self->source())
                        self->m_controller->copyItems(*self->source(), ids, false);
                });
    }
    if (ids.size() == 1) {
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("edit-rename")), tr("Renombrar")),
                &QAction::triggered, this, [self, id = ids.first()] {
                    if (self)
                        self->startRename(id);
                });
    }
    if (realFiles) {
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("user-trash")), tr("Mover a la papelera")),
                &QAction::triggered, this, [self, ids] {
                    if (self && self->source())
                        self->m_controller->trashItems(*self->source(), ids, self);
                });
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Eliminar definitivamente")),
                &QAction::triggered, this, [self, ids] {
                    if (self && self->source())
                        self->m_controller->deleteItems(*self->source(), ids, self);
                });
    }
    menu->addSeparator();
    QAction* exclude = menu->addAction(tr("Excluir del ocultado rápido"));
    exclude->setCheckable(true);
    const QSet<QString>& excluded = controller->document().hideExcluded;
    // Checked only when every id is excluded; an empty list leaves it unchecked. Toggling then
    // applies the new state to all ids at once.
    bool all = !ids.isEmpty();
    for (const QString& x : ids)
        all = all && excluded.contains(x);
    exclude->setChecked(all);
    // Connected with the controller as context, so the toggle does not depend on the view still
    // existing.
    connect(exclude, &QAction::toggled, controller, [controller, ids](bool on) { controller->setHideExcluded(ids, on); });
    // The hook adds its entries after the common ones and before the file-manager section.
    fillItemMenu(menu, ids);
    if (desktop::fileManagerAvailable()) {
        menu->addSeparator();
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("folder-open")), tr("Mostrar en la carpeta")),
                &QAction::triggered, this, [paths] { desktop::showInFolder(paths); });
        connect(menu->addAction(QIcon::fromTheme(QStringLiteral("document-properties")), tr("Propiedades")),
                &QAction::triggered, this, [this, paths] {
                    // The failure may come after the view is gone: then the box stands alone.
                    const QPointer<ItemView> self(this);
                    desktop::showProperties(paths, QCoreApplication::instance(),
                                            [self, paths](bool, const QString& reason) {
                                                Controller::warnNoProperties(self, paths, reason);
                                            });
                });
    }
    return menu;
}

void ItemView::showItemMenu(const QString& id, const QPoint& globalPos)
{
    // On the heap, parented to the view: a relayout during the nested loop
    // may delete the view, and the menu with it.
    QPointer<QMenu> menu = buildItemMenu(id);
    menu->exec(globalPos);
    // The menu may already be gone with its parent view, hence the check before deleteLater.
    if (menu)
        menu->deleteLater();
}

void ItemView::showEmptyMenu(const QPoint& pos, const QPoint& globalPos)
{
    QPointer<QMenu> menu = new QMenu(this);
    fillEmptyMenu(menu, pos);
    // Nothing is shown when fillEmptyMenu added no actions, or when the menu was destroyed
    // meanwhile.
    if (menu && !menu->actions().isEmpty())
        menu->exec(globalPos);
    if (menu)
        menu->deleteLater();
}

// --- Selection and hit testing ---

void ItemView::setSelection(const QSet<QString>& ids)
{
    // An identical set returns early, so the controller is not notified and nothing repaints.
    if (ids == selection)
        return;
    selection = ids;
    // Only a non-empty selection is announced. Clearing goes through clearSelection, which
    // notifies no one.
    if (!selection.isEmpty())
        m_controller->notifySelection(this);
    update();
}

void ItemView::clearSelection()
{
    if (selection.isEmpty())
        return;
    selection.clear();
    update();
}

QList<QString> ItemView::selectedOrdered() const
{
    // The result follows visibleItems' order, not selection order, and drops selected ids that are
    // not visible.
    QList<QString> ids;
    const QList<QString> items = visibleItems();
    for (const QString& id : items) {
        if (selection.contains(id))
            ids << id;
    }
    return ids;
}

QList<QString> ItemView::itemsIn(const QRect& area) const
{
    // The default ignores the area and returns every visible item. Callers still filter each one
    // with itemRect.
    Q_UNUSED(area);
    return visibleItems();
}

QString ItemView::itemAt(const QPoint& position) const
{
    const QList<QString> items = itemsIn(QRect(position, QSize(1, 1)));
    // Searched back to front because paintItems draws in list order. When cells overlap, the one
    // drawn last, on top, wins.
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if (!invisible(*it) && itemRect(*it).contains(position))
            return *it;
    }
    return QString();
}

QString ItemView::neighbour(const QString& id, int key) const
{
    // Any other key has no direction and yields an empty id.
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return QString();
    const QPoint c = itemRect(id).center();
    QString best;
    int bestScore = 0;
    const QList<QString> items = visibleItems();
    for (const QString& other : items) {
        if (other == id || invisible(other))
            continue;
        const QPoint p = itemRect(other).center();
        const int dx = p.x() - c.x();
        const int dy = p.y() - c.y();
        int primary = 0;
        int cross = 0;
        switch (key) {
        case Qt::Key_Left: primary = -dx; cross = dy; break;
        case Qt::Key_Right: primary = dx; cross = dy; break;
        case Qt::Key_Up: primary = -dy; cross = dx; break;
        default: primary = dy; cross = dx; break;
        }
        // Items less than 3 px ahead are skipped, so one in the same column does not count as
        // being to the right.
        if (primary < 3)
            continue;
        // Sideways distance weighs three times as much as forward distance. Going Right from (100,
        // 100): (200, 100) scores 100 and (150, 140) scores 3 * 40 + 50 = 170, so the first wins.
        // On equal scores the earlier item is kept.
        const int score = 3 * std::abs(cross) + primary;
        if (best.isEmpty() || score < bestScore) {
            best = other;
            bestScore = score;
        }
    }
    return best;
}

void ItemView::openOrEnter(const QList<QString>& ids)
{
    // Only a single item may open in place; several always go to the controller.
    if (ids.size() == 1 && openInPlace(ids.first()))
        return;
    if (DesktopFolder* folder = source())
        m_controller->openItems(*folder, ids, this);
}

QRect ItemView::itemPaintRect(const QString& id) const
{
    const QRect cell = itemRect(id);
    const CellMetrics m = viewMetrics();
    // List rows and unknown items need only their cell.
    if (cell.isNull() || m.list)
        return cell;
    const int spacing = QFontMetrics(QGuiApplication::font()).lineSpacing();
    // Covers the tallest hovered label, which paintItem highlights to its top + lines * spacing +
    // 3. With a top of 56 and spacing of 16 this reaches 124, one pixel past that highlight's 123.
    const int bottom = m.labelRect(cell).top() + kHoverLabelLines * spacing + 4;
    return cell.united(QRect(cell.left(), cell.top(), cell.width(), bottom - cell.top() + 1));
}

QString ItemView::folderTargetAt(const QPoint& position, const QMimeData* data) const
{
    const QString id = itemAt(position);
    const DesktopFolder* folder = source();
    const ItemInfo* info = id.isEmpty() || !folder ? nullptr : folder->item(id);
    if (!info)
        return QString();
    // The Recycle Bin takes any drop, whatever the dragged URLs are.
    if (isRecycleBin(*info))
        return id;
    if (!info->isDir)
        return QString();
    if (data) {
        const QList<QUrl> urls = data->urls();
        for (const QUrl& url : urls) {
            // A folder dragged over itself is not a target, so it cannot be dropped into itself.
            if (url.isLocalFile() && platform::pathOfFileUrl(url) == info->path)
                return QString();
        }
    }
    return id;
}

// --- Keyboard ---

bool ItemView::navigate(QKeyEvent* event)
{
    QList<QString> items = visibleItems();
    // Invisible items are left out so keys never land on them and Home and End reach the first and
    // last shown item.
    items.removeIf([this](const QString& id) { return invisible(id); });
    if (items.isEmpty())
        return false;
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Ctrl+Space flips the current item in or out of the selection without moving it.
    if (key == Qt::Key_Space && (mods & Qt::ControlModifier)) {
        if (currentItem.isEmpty())
            return false;
        keyboardCue = true;
        QSet<QString> copy = selection;
        if (!copy.remove(currentItem))
            copy.insert(currentItem);
        setSelection(copy);
        update();
        return true;
    }
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down
        && key != Qt::Key_Home && key != Qt::Key_End)
        return false;

    keyboardCue = true;
    // With no usable current item, the first selected one takes over. If nothing is selected, the
    // first press only selects the first item and moves no further.
    if (currentItem.isEmpty() || !items.contains(currentItem)) {
        const QList<QString> selected = selectedOrdered();
        if (!selected.isEmpty()) {
            currentItem = selected.first();
        } else {
            currentItem = anchorItem = items.first();
            setSelection({currentItem});
            ensureItemVisible(currentItem);
            update();
            return true;
        }
    }
    QString target;
    if (key == Qt::Key_Home)
        target = items.first();
    else if (key == Qt::Key_End)
        target = items.last();
    else
        target = neighbour(currentItem, key);
    if (!target.isEmpty()) {
        currentItem = target;
        if (mods & Qt::ShiftModifier) {
            if (anchorItem.isEmpty() || !items.contains(anchorItem))
                anchorItem = currentItem;
            // The range runs by position in the visible list, not on screen. Anchor at index 2 and
            // current at 5 select indices 2 to 5.
            const qsizetype a = items.indexOf(anchorItem);
            const qsizetype c = items.indexOf(currentItem);
            QSet<QString> range;
            for (qsizetype i = std::min(a, c); i <= std::max(a, c); ++i)
                range.insert(items.at(i));
            setSelection(range);
        } else if (!(mods & Qt::ControlModifier)) {
            anchorItem = currentItem;
            setSelection({currentItem});
        }
        ensureItemVisible(currentItem);
        update();
    }
    // An arrow with no neighbour in that direction is still consumed.
    return true;
}

void ItemView::keyPressEvent(QKeyEvent* event)
{
    if (navigate(event))
        return;
    const QList<QString> ids = selectedOrdered();
    DesktopFolder* folder = source();
    // Shift+Delete before the Delete sequence: under X11 Cut includes
    // Shift+Delete, and Delete must not swallow a permanent deletion.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ShiftModifier) {
        if (!ids.isEmpty() && folder)
            m_controller->deleteItems(*folder, ids, this);
        return;
    }
    // Plain Delete moves items to the trash, while Shift+Delete above deletes them for good.
    if (event->matches(QKeySequence::Delete) && !ids.isEmpty()) {
        if (folder)
            m_controller->trashItems(*folder, ids, this);
        return;
    }
    if (event->key() == Qt::Key_F2 && ids.size() == 1) {
        startRename(ids.first());
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !ids.isEmpty()) {
        openOrEnter(ids);
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        QSet<QString> all;
        const QList<QString> items = visibleItems();
        for (const QString& id : items) {
            if (!invisible(id))
                all.insert(id);
        }
        setSelection(all);
        return;
    }
    if (event->matches(QKeySequence::Copy) && !ids.isEmpty()) {
        if (folder)
            m_controller->copyItems(*folder, ids, false);
        return;
    }
    if (event->matches(QKeySequence::Cut) && !ids.isEmpty()) {
        if (folder)
            m_controller->copyItems(*folder, ids, true);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Pastes onto whatever target lies under the cursor, even when the key came from
        // elsewhere.
        m_controller->paste(dropTargetAt(mapFromGlobal(QCursor::pos())), this);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        clearSelection();
        return;
    }
    QWidget::keyPressEvent(event);
}

// --- Painting ---

void ItemView::paintItems(QPainter& painter, const QRect& dirty)
{
    const CellMetrics metrics = viewMetrics();
    const Appearance look = viewLook();
    const DesktopFolder* folder = source();
    if (!folder)
        return;
    const double dpr = devicePixelRatioF();
    const QSet<QString>& cut = m_controller->cutItems();
    Thumbnails* thumbnails = m_controller->thumbnailCache();
    const QList<QString> items = itemsIn(dirty);
    struct Planned {
        QString id;
        QRect rect;
        const ItemInfo* info;
        QImage image;
    };
    QList<Planned> planned;
    for (const QString& id : items) {
        if (invisible(id))
            continue;
        const QRect rect = itemRect(id);
        if (!rect.intersects(dirty))
            continue;
        const ItemInfo* info = folder->item(id);
        if (!info)
            continue;
        QImage image;
        if (!info->isDir && !info->isLauncher) {
            image = thumbnails->get(info->path, info->modified);
            // A missing thumbnail still being made registers its item, and the ready handler in
            // the constructor then repaints only that cell.
            if (image.isNull() && thumbnails->isPending(info->path))
                awaitedThumbnails.insert(info->path, id);
        }
        planned.append({id, rect, info, image});
    }
    // Many tinted icons at once go to the workers first; iconPixmap then
    // answers their plain form until iconPixmapsReady repaints the view.
    if (planned.size() >= kTintInBackgroundFrom
        && iconPixmapSpec(QIcon(), metrics.iconSize, dpr, look, false, m_controller->wallpaperTint()).tinted()) {
        QList<ItemInfo> tinted;
        for (const Planned& p : std::as_const(planned)) {
            // Selected and drop-hover items are left out because they are asked for with the
            // selected flag, not the plain form prepared here.
            if (p.image.isNull() && !selection.contains(p.id) && p.id != dropHoverItem)
                tinted.append(*p.info);
        }
        if (tinted.size() >= kTintInBackgroundFrom)
            m_controller->prepareIconPixmaps(tinted, metrics.iconSize, dpr, look, false);
    }
    for (const Planned& p : std::as_const(planned)) {
        const QString& id = p.id;
        const QRect& rect = p.rect;
        const ItemInfo* info = p.info;
        const QImage& image = p.image;
        ItemState state;
        // An item under a drag shows as selected.
        state.selected = selection.contains(id) || id == dropHoverItem;
        state.hovered = id == hoverItem;
        state.cut = cut.contains(info->path);
        state.renaming = id == renamingItem;
        // A thumbnail makes the icon pixmap unnecessary, so none is asked for.
        const QPixmap pixmap = image.isNull() ? m_controller->iconPixmap(*info, metrics.iconSize, dpr, look, state.selected)
                                                    : QPixmap();
        painter.save();
        // The item's own opacity and the controller's opacity at the item's screen centre multiply
        // into the painter's current opacity.
        painter.setOpacity(painter.opacity() * itemOpacity(id)
                           * m_controller->chameleonOpacity(mapToGlobal(rect.center())));
        paintItem(painter, rect, metrics, *info, image, state, pixmap);
        painter.restore();
    }

    // The dashed focus frame appears only after keyboard use. A mouse press clears keyboardCue.
    if (keyboardCue && hasFocus() && !currentItem.isEmpty() && items.contains(currentItem)) {
        const QRect rect = itemRect(currentItem);
        if (rect.intersects(dirty)) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(QPen(QColor(255, 255, 255, 200), 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
            painter.restore();
        }
    }

    // The press sets an inverted rectangle, so nothing is drawn until the first move. Right and
    // bottom shrink by one so the 1 px pen stays inside the area.
    if (rubberActive && rubberRect.left() <= rubberRect.right() && rubberRect.top() <= rubberRect.bottom()) {
        const QColor h = palette().brush(QPalette::Highlight).color();
        QColor fill = h;
        fill.setAlpha(60);
        painter.save();
        painter.setPen(QPen(h, 1.0, Qt::SolidLine));
        painter.setBrush(fill);
        const QRect r = rubberRect.normalized();
        painter.drawRect(QRect(QPoint(r.left(), r.top()), QPoint(r.right() - 1, r.bottom() - 1)));
        painter.restore();
    }
}

// --- Mouse ---

void ItemView::mousePressEvent(QMouseEvent* event)
{
    if (editor) {
        QPointer<ItemView> guard(this);
        // The pending rename is committed before the click is handled, and the view may be gone
        // afterwards.
        finishRename(true);
        if (!guard)
            return;
    }
    const QPoint pos = rounded(event->position());
    const QString id = itemAt(pos);
    if (keyboardCue) {
        keyboardCue = false;
        update();
    }
    if (event->button() == Qt::LeftButton) {
        pressed = true;
        pressPos = pos;
        pressItem = id;
        const bool ctrl = event->modifiers() & Qt::ControlModifier;
        if (!id.isEmpty()) {
            currentItem = id;
            // Shift keeps the anchor so a later Shift+arrow extends from the earlier item.
            if (!(event->modifiers() & Qt::ShiftModifier))
                anchorItem = id;
            if (ctrl) {
                QSet<QString> copy = selection;
                if (!copy.remove(id))
                    copy.insert(id);
                setSelection(copy);
            } else if (!selection.contains(id)) {
                setSelection({id});
            }
        } else {
            rubberActive = true;
            // Right and bottom sit left of and above the press point, so the empty rectangle is
            // neither painted nor hit until the mouse moves.
            rubberRect = QRect(QPoint(pos.x(), pos.y()), QPoint(pos.x() - 2, pos.y() - 2));
            if (ctrl) {
                // With Ctrl the band adds to the existing selection rather than replacing it.
                rubberBase = selection;
            } else {
                rubberBase.clear();
                clearSelection();
            }
            // Announced even when the selection is now empty, so other views drop theirs when a
            // band starts here.
            m_controller->notifySelection(this);
        }
    } else if (event->button() == Qt::RightButton) {
        // A right-click outside the selection selects that item so the menu acts on it.
        if (!id.isEmpty() && !selection.contains(id))
            setSelection({id});
    }
    event->accept();
}

void ItemView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = rounded(event->position());
    if (rubberActive) {
        rubberRect = QRect(pressPos, pos).normalized();
        QSet<QString> chosen = rubberBase;
        const QList<QString> items = itemsIn(rubberRect);
        for (const QString& id : items) {
            if (!invisible(id) && itemRect(id).intersects(rubberRect))
                chosen.insert(id);
        }
        // Assigned directly, skipping setSelection and its notify. The controller hears of the
        // final result on release.
        selection = chosen;
        update();
        return;
    }
    // Measured as Manhattan distance from the press. Once it reaches the platform threshold, the
    // press becomes a drag and stops being a click.
    if (pressed && !pressItem.isEmpty()
        && (pos - pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        pressed = false;
        startDrag();
        return;
    }
    m_controller->pointerMoved();
    const QString id = itemAt(pos);
    if (id != hoverItem) {
        // Only the two items involved are painted again.
        if (!hoverItem.isEmpty())
            update(itemPaintRect(hoverItem));
        hoverItem = id;
        if (activatesOnSingleClick(this) && !id.isEmpty())
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
        if (!id.isEmpty())
            update(itemPaintRect(id));
    }
}

void ItemView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = rounded(event->position());
    if (event->button() == Qt::LeftButton) {
        if (rubberActive) {
            rubberActive = false;
            rubberRect = QRect();
            if (!selection.isEmpty())
                m_controller->notifySelection(this);
            update();
            pressed = false;
            return;
        }
        // A Ctrl click already toggled on press, and a press that turned into a drag or started on
        // empty space has nothing more to do.
        if (!pressed || pressItem.isEmpty() || (event->modifiers() & Qt::ControlModifier)) {
            pressed = false;
            return;
        }
        setSelection({pressItem});
        if (!activatesOnSingleClick(this) || (event->modifiers() & Qt::ShiftModifier)) {
            pressed = false;
            return;
        }
        pressed = false;
        // Opens only when the button is released over the item that was pressed.
        if (itemAt(pos) == pressItem)
            openOrEnter({pressItem});
    } else if (event->button() == Qt::RightButton) {
        const QString id = itemAt(pos);
        if (id.isEmpty())
            showEmptyMenu(pos, event->globalPosition().toPoint());
        else
            showItemMenu(id, event->globalPosition().toPoint());
    }
}

void ItemView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = rounded(event->position());
    const QString id = itemAt(pos);
    pressed = false;
    rubberActive = false;
    if (!id.isEmpty()) {
        // With single-click activation the first click already opened the item, so the double
        // click does nothing more.
        if (activatesOnSingleClick(this))
            return;
        // A double click on a selected item opens the whole selection in view order.
        openOrEnter(selection.contains(id) ? selectedOrdered() : QList<QString>{id});
    } else {
        emptyDoubleClicked(pos);
    }
}

void ItemView::leaveEvent(QEvent* event)
{
    if (!hoverItem.isEmpty()) {
        update(itemPaintRect(hoverItem));
        hoverItem.clear();
        unsetCursor();
    }
    QWidget::leaveEvent(event);
}

// --- Item drags and drops ---

void ItemView::startDrag()
{
    const QList<QString> ids = selectedOrdered();
    DesktopFolder* folder = source();
    if (ids.isEmpty() || !folder)
        return;
    // The cursor's offset inside the pressed cell. It becomes the drag hot spot and is sent as hx
    // and hy so an internal drop can place items where they were grabbed.
    const QPoint hot = pressPos - itemRect(pressItem).topLeft();
    auto* data = new QMimeData;
    QList<QUrl> urls;
    QJsonArray names;
    for (const QString& id : ids) {
        urls << platform::fileUrl(folder->pathOf(id));
        names << id;
    }
    data->setUrls(urls);
    const QJsonObject obj{{QStringLiteral("names"), names},
                          {QStringLiteral("hot"), pressItem},
                          {QStringLiteral("dir"), folder->path()},
                          {QStringLiteral("hx"), hot.x()},
                          {QStringLiteral("hy"), hot.y()}};
    data->setData(kItemsMime, QJsonDocument(obj).toJson(QJsonDocument::Compact));

    CellMetrics metrics = viewMetrics();
    // List metrics have a cell width of 0, so the image is painted with the controller's desktop
    // cell instead.
    if (metrics.list)
        metrics = m_controller->desktopMetrics();
    const double dpr = devicePixelRatioF();
    // Sized in device pixels: an 84 px cell plus 16 at a ratio of 1.5 gives 150 px wide.
    QPixmap image(int(std::lround((metrics.cellWidth + 16) * dpr)), int(std::lround((metrics.cellHeight + 16) * dpr)));
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    // At most three items are painted: the pressed one first, then the next two selected. The loop
    // below draws from the back, so the pressed item lands on top at offset 0 with the others at 8
    // and 16 px.
    QList<QString> stack{pressItem};
    for (const QString& id : ids) {
        if (stack.size() >= 3)
            break;
        if (id != pressItem)
            stack << id;
    }
    {
        QPainter p(&image);
        p.setOpacity(0.85);
        ItemState state;
        state.selected = true;
        for (qsizetype j = stack.size() - 1; j >= 0; --j) {
            if (const ItemInfo* info = folder->item(stack.at(j)))
                paintItem(p, QRect(8 * int(j), 8 * int(j), metrics.cellWidth, metrics.cellHeight), metrics, *info,
                          QImage(), state, QPixmap());
        }
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(image);
    drag->setHotSpot(hot);
    // exec runs a nested loop until the drop ends, with a move proposed by default.
    drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::MoveAction);
}

void ItemView::dragEnterEvent(QDragEnterEvent* event)
{
    // Either the item format or plain URLs is enough to follow the drag; dropEvent decides later
    // what to do.
    if (event->mimeData()->hasFormat(kItemsMime) || event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ItemView::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint pos = rounded(event->position());
    const QString target = folderTargetAt(pos, event->mimeData());
    if (target != dropHoverItem) {
        dropHoverItem = target;
        update();
    }
    // The hook is told whether the point is free space, meaning no folder or Recycle Bin lies
    // under it.
    dragHover(pos, target.isEmpty());
    event->acceptProposedAction();
}

void ItemView::dragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event);
    dropHoverItem.clear();
    // Clears drop feedback in the hook, reporting a folder or bin target as before.
    dragHover(QPoint(0, 0), false);
    update();
}

namespace {

// Takes a drop with the action when it was carried out, else refuses it.
void answerDrop(QDropEvent* event, bool done, Qt::DropAction action)
{
    event->setDropAction(done ? action : Qt::IgnoreAction);
    event->setAccepted(done);
}

}  // namespace

void ItemView::dropEvent(QDropEvent* event)
{
    const QPoint pos = rounded(event->position());
    const QMimeData* data = event->mimeData();
    const QString target = folderTargetAt(pos, data);
    dropHoverItem.clear();
    dragHover(QPoint(0, 0), false);
    // Without the item format the data is empty, so obj is an empty object and every field read
    // from it is empty or 0.
    const QJsonObject obj = QJsonDocument::fromJson(data->data(kItemsMime)).object();
    DesktopFolder* folder = source();
    // The item format only counts as own when the drag comes from this application, as a non-null
    // event source shows.
    const bool own = event->source() && data->hasFormat(kItemsMime);
    const bool sameDir = own && folder && obj.value(QStringLiteral("dir")).toString() == folder->path();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Own items move unless Ctrl is held, which copies; drags from elsewhere keep the action they
    // proposed.
    const Qt::DropAction action = own ? (ctrl ? Qt::CopyAction : Qt::MoveAction) : event->proposedAction();
    const ItemInfo* info = !target.isEmpty() && folder ? folder->item(target) : nullptr;
    DropFacts facts;
    facts.ownItems = own;
    facts.sameFolder = sameDir;
    facts.ctrl = ctrl;
    facts.hasUrls = data->hasUrls();
    facts.onRecycleBin = info && isRecycleBin(*info);
    // folderTargetAt yields only folders or the Recycle Bin, so any other item found here is a
    // folder.
    facts.onFolder = info && !facts.onRecycleBin;
    QPointer<ItemView> guard(this);

    switch (dropKind(facts)) {
    case DropKind::Trash: {
        QStringList paths;
        const QList<QUrl> urls = data->urls();
        for (const QUrl& url : urls) {
            const QString path = platform::pathOfFileUrl(url);
            // URLs without a local path are skipped. If none remain, nothing is sent to the trash
            // and the drop is refused.
            if (!path.isEmpty())
                paths << path;
        }
        QString error;
        const QStringList failed = paths.isEmpty() ? QStringList() : FileOps::trash(paths, &error);
        if (!failed.isEmpty())
            Messages::warning(this, tr("Papelera"), error);
        if (!guard)
            return;
        // The desktop is rescanned, and this view's folder too when it differs, so trashed files
        // vanish from both.
        if (DesktopFolder* desktop = m_controller->desktopSource()) {
            desktop->rescan();
            if (source() && source() != desktop)
                source()->rescan();
        }
        // Move only when every file went: a source that deletes after a
        // move would otherwise lose the ones still there.
        answerDrop(event, !paths.isEmpty() && failed.isEmpty(), Qt::MoveAction);
        update();
        return;
    }
    case DropKind::IntoFolder: {
        // Within the same folder a drop onto a subfolder always moves, even with Ctrl held.
        const Qt::DropAction into = sameDir ? Qt::MoveAction : action;
        const bool done = m_controller->moveIntoFolder(data->urls(), folder->pathOf(target), into, this);
        if (!guard)
            return;
        answerDrop(event, done, into);
        update();
        return;
    }
    case DropKind::Internal: {
        QList<QString> names;
        const QJsonArray array = obj.value(QStringLiteral("names")).toArray();
        for (const QJsonValue& v : array) {
            // At most 100000 names are read from the payload.
            if (names.size() >= 100000)
                break;
            names << v.toString();
        }
        // The hot item and grab offset travel with the names so dropInternal can place the items
        // relative to where the pointer holds them.
        dropInternal(names, obj.value(QStringLiteral("hot")).toString(),
                     QPoint(obj.value(QStringLiteral("hx")).toInt(), obj.value(QStringLiteral("hy")).toInt()), pos);
        if (!guard)
            return;
        event->setDropAction(Qt::MoveAction);
        event->accept();
        update();
        return;
    }
    case DropKind::Urls:
        // Foreign URLs go to the controller with the action proposed for them and whatever target
        // lies under the drop point.
        m_controller->dropUrls(data->urls(), action, dropTargetAt(pos), this);
        if (!guard)
            return;
        event->acceptProposedAction();
        break;
    case DropKind::Ignore:
        event->ignore();
        break;
    }
    update();
}

}  // namespace qv
