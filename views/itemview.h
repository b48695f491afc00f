// The base of the two icon views, the desktop surface and the fence body:
// the selection (one across all views: a view that selects tells the
// controller, which clears every other), hit testing, keyboard navigation
// and key commands, item painting, the mouse with rubber band and item
// drags, and drops onto folder items. What differs between the views is
// asked through the virtual operations below. Items are named by their key
// in the view's item source. GUI thread only.
#pragma once

#include "core/model.h"
#include "views/droptarget.h"
#include "views/itempainter.h"

#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QWidget>

class QLineEdit;
class QMenu;
class QMimeData;

namespace qv {

class Controller;
class DesktopFolder;

// What a drop does, decided from the facts alone so that it can be tested
// without a real drag (synthesised drop events carry no source).
enum class DropKind { Trash, IntoFolder, Internal, Urls, Ignore };
struct DropFacts {
    bool ownItems = false;     // this process's item format, with a source
    bool sameFolder = false;   // dragged from a view of the same folder
    bool ctrl = false;         // Ctrl held at the drop
    bool hasUrls = false;
    bool onRecycleBin = false; // a folder-target item that is the Recycle Bin
    bool onFolder = false;     // a folder item under the pointer
};
DropKind dropKind(const DropFacts& facts);
// The cell of the dragged hot item: the drop point less the press offset,
// moved to the cell's centre.
QPoint hotCellPoint(const QPoint& position, const QPoint& hotOffset, const QSize& cell);
// The id a rename gives: the old id's folder part kept ("docs/a/b.txt"
// with "c.txt" gives "docs/a/c.txt"), the text trimmed. The text is the
// edited form of the name as shown: what was kept keeps the name's bytes,
// what was typed is taken literally.
QString renamedId(const QString& oldId, const QString& text);
// The characters of an item name the rename editor selects first.
int renameSelectionLength(const QString& name, bool isFolder);

class ItemView : public QWidget {
    Q_OBJECT
public:
    ItemView(Controller* controller, QWidget* parent);
    ~ItemView() override;

    Controller* controller() const { return m_controller; }

    // --- What the derived views answer ---
    // The ids shown, in paint order (the last painted is on top).
    virtual QList<QString> visibleItems() const = 0;
    // Those of them whose cells may meet the area (view coordinates), in
    // the same order: what a paint, a click or a rubber band looks at. All
    // of them by default; a view of thousands answers the few on screen.
    virtual QList<QString> itemsIn(const QRect& area) const;
    // The item source; the controller's desktop folder by default.
    virtual DesktopFolder* source() const;
    // The cell geometry; the controller's desktop metrics by default.
    virtual CellMetrics viewMetrics() const;
    // The look of the items; the controller's desktop look by default.
    virtual Appearance viewLook() const;
    // The item's cell in view coordinates; null for an id not shown.
    virtual QRect itemRect(const QString& id) const = 0;
    // The view's own item drag dropped on it (names, pressed id, press
    // offset inside its cell, drop position).
    virtual void dropInternal(const QList<QString>& names, const QString& hot, const QPoint& hotOffset,
                              const QPoint& position) = 0;
    // Where URLs dropped or pasted at the position land.
    virtual DropTarget dropTargetAt(const QPoint& position) const = 0;
    // Adds the entries of the empty-space menu.
    virtual void fillEmptyMenu(QMenu* menu, const QPoint& position) = 0;
    // A double click on empty space; nothing by default.
    virtual void emptyDoubleClicked(const QPoint& position);
    // Enters the item inside the view; false (not done) by default.
    virtual bool openInPlace(const QString& id);
    // Scrolls the item into view; nothing by default.
    virtual void ensureItemVisible(const QString& id);
    // Feedback while a drag moves over the view (on empty space or not).
    virtual void dragHover(const QPoint& position, bool onEmptySpace);
    // Adds view-specific entries to the item menu; nothing by default.
    virtual void fillItemMenu(QMenu* menu, const QList<QString>& ids);
    // The item's opacity, 1.0 by default; at or below 0.01 the item is
    // invisible: not hit, not painted, not reached by keys or selections.
    virtual double itemOpacity(const QString& id) const;

    // --- Selection ---
    // Equal to the current one: nothing. Otherwise replaces it, tells the
    // controller when non-empty, repaints.
    void setSelection(const QSet<QString>& ids);
    // Empties it (repaints when it was non-empty); the controller is not told.
    void clearSelection();
    const QSet<QString>& selectedIds() const { return selection; }
    // The selected ids that are shown, in visibleItems() order.
    QList<QString> selectedOrdered() const;
    const QString& hoveredId() const { return hoverItem; }
    const QString& currentId() const { return currentItem; }

    // The topmost visible item at the position; empty when none.
    QString itemAt(const QPoint& position) const;
    // The item an arrow key moves to from `id`; empty when none.
    QString neighbour(const QString& id, int key) const;
    // One item entered in place when the view can, else opened through
    // the controller.
    void openOrEnter(const QList<QString>& ids);
    // The area an item may paint: its cell, and in icon mode down to the
    // fourth label line a hovered or selected item shows. Null when not shown.
    QRect itemPaintRect(const QString& id) const;
    // The folder or Recycle Bin item at the position that can take the
    // data; empty when none.
    QString folderTargetAt(const QPoint& position, const QMimeData* data) const;

    // Opens the in-place editor on the item (commits a running one first).
    virtual void startRename(const QString& id);
    // Closes the editor, renaming when `commit` holds and the name changed.
    void finishRename(bool commit);
    bool renaming() const { return editor != nullptr; }
    QLineEdit* renameEditor() const { return editor; }
    // Builds the item menu for `id` (or the selection holding it) without
    // running it; the caller owns it.
    QMenu* buildItemMenu(const QString& id);
    void showItemMenu(const QString& id, const QPoint& globalPos);
    void showEmptyMenu(const QPoint& pos, const QPoint& globalPos);
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // Arrow keys, Home, End and Ctrl+Space; true when the key was used.
    bool navigate(QKeyEvent* event);
    // Draws the visible items meeting `dirty`, the keyboard cue and the
    // rubber band; the derived views call it from their paint handlers.
    void paintItems(QPainter& painter, const QRect& dirty);
    // Starts the item drag of the selection.
    void startDrag();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    QSet<QString> selection;
    QString hoverItem;
    QString currentItem;
    bool keyboardCue = false;
    QString anchorItem;
    QString pressItem;
    QPoint pressPos;
    bool pressed = false;
    bool rubberActive = false;
    QRect rubberRect;
    QSet<QString> rubberBase;
    QLineEdit* editor = nullptr;
    QString renamingItem;
    QString dropHoverItem;

private:
    bool invisible(const QString& id) const { return itemOpacity(id) <= 0.01; }

    // Paths of the items painted without their thumbnail yet, with the id
    // of the item: its cell is painted again once the image is made.
    QHash<QString, QString> awaitedThumbnails;

    Controller* m_controller;
};

}  // namespace qv
