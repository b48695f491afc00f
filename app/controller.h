// The one object that owns the running state of the program: the shell
// backend, the desktop's own icon layer, the watched desktop folder and the
// per-fence item sources, thumbnails, the wormhole service, idle watcher and
// peek hotkey, one desktop surface per screen and the tray icon. It borrows
// the store (which owns the live document) and the language object.
//
// Views and dialogs never change the document themselves: they call the
// operations here, and the signals tell every view what changed. Almost
// every change ends in commit(true). GUI thread only.
//
// The operations are grouped in files by what they do: controller.cpp
// (construction, start-up, screens, shutdown), controllersettings.cpp
// (commit, settings, looks and metrics), controllerplacement.cpp (placement
// queries and placing fences and icons), controllersources.cpp
// (reconciliation, item sources, wormholes, native widgets),
// controllerstate.cpp (quick hide, peek, pages, clipboard, tray, snapshots,
// the desktop's own icons), controllerfences.cpp (creating, deleting,
// placing and grouping fences), controllerportals.cpp (folder portals,
// wormhole fences and what a fence shows), controlleritems.cpp (suggested
// fences, drops, paste, new folder, rename, open, trash and delete),
// controllerimport.cpp (configuration import, snapshot restore, load at
// start).
#pragma once

#include "app/iconpixmaps.h"
#include "app/shownorders.h"
#include "core/model.h"
#include "core/snapper.h"
#include "desktop/fileclipboard.h"  // clipboardIsCut, for the controller's users
#include "desktop/thumbnails.h"
#include "shell/globalshortcuts.h"
#include "shell/idlewatcher.h"
#include "views/droptarget.h"
#include "views/itempainter.h"
#include "wormhole/wormholeservice.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class QMimeData;
class QScreen;
class QSystemTrayIcon;
class QUrl;

namespace qv {

namespace platform {
class DesktopWatch;
}

class DesktopFolder;
class DesktopSurface;
class FirstFrames;
class FirstRunWizard;
class I18n;
struct ItemInfo;
class ItemView;
class NativeDesktop;
class SettingsDialog;
class ShellBackend;
class Store;

class Controller : public QObject {
    Q_OBJECT
public:
    // Built stopped: members made and connected, no timer of its own
    // running, no surface, no tray icon. The native desktop comes from
    // NativeDesktop::detect().
    Controller(Store* store, std::unique_ptr<ShellBackend> backend, I18n* i18n, QObject* parent = nullptr);
    // The same with a given native desktop (tests hand in their own).
    Controller(Store* store, std::unique_ptr<ShellBackend> backend, std::unique_ptr<NativeDesktop> nativeDesktop,
               I18n* i18n, QObject* parent = nullptr);
    // Deletes the surfaces at once, the item sources and the tray menu, then
    // the members in reverse order.
    ~Controller() override;

    // The start-up sequence; called once before the event loop runs. What
    // the first frame does not show (tray icon, wallpaper tint, hotkey, daily
    // snapshot, autostart entry) follows once the surfaces painted it and the
    // desktop folder is listed (or a second later), and startFinished says so.
    void start();
    void togglePeek();

    // What the views read.
    const Document& document() const;
    const CellMetrics& desktopMetrics() const { return m_metrics; }
    DesktopFolder* desktopSource() const { return m_desktop.get(); }
    Thumbnails* thumbnailCache() { return &m_thumbnails; }
    const QSet<QString>& cutItems() const { return m_cutPaths; }
    // The wormhole service: the wormhole dialog asks it for counts.
    WormholeService* wormholes() { return &m_wormholes; }
    int currentPage() const { return m_page; }
    bool peeking() const { return m_peek; }
    bool quickHideActive() const { return m_quickHidden; }
    // For the surfaces' painting and input mask: the step-aside timer runs,
    // the backend allows translucency.
    bool steppingAside() const { return m_stepAsideTimer.isActive(); }
    bool surfacesTranslucent() const;
    // The desktop's own icon layer and the language object, for the dialogs.
    NativeDesktop* nativeDesktop() const { return m_nativeDesktop.get(); }
    I18n* i18n() const { return m_i18n; }
    // The peek combination the hotkey service last reported as bound;
    // empty until a binding succeeded.
    QString portalPeekTrigger() const { return m_peekTrigger; }
    // Why the peek combination is not bound (taken by another program, a
    // key no global shortcut takes, a session without global shortcuts), for
    // the user in the interface language; empty while nothing says so (a
    // binding succeeded, or none was tried).
    QString peekShortcutProblem() const;

    // Commit and settings.
    void commit(bool emitLayout);
    void changeSettings(const std::function<void(Settings&)>& edit);
    void setLanguage(const QString& code);
    void applyTemplate(Document::Template t);
    void surfaceResized(DesktopSurface* surface);

    // Screens, signature and surfaces.
    QString primaryScreenName() const;
    QList<DesktopSurface*> surfaces() const;
    DesktopSurface* surfaceFor(const QString& screen) const;
    void setSurfacesSuspended(bool suspended);
    bool signatureHasScreen(const QString& name) const;
    QString computeSignature(const QScreen* leaving) const;
    void updateSignature(const QScreen* leaving);
    Layout& layout();
    QPoint surfaceOrigin(const DesktopSurface* surface) const;
    QList<QRect> nativeWidgetsOn(const DesktopSurface* surface) const;
    // The part of the surface (in its coordinates) that the desktop's
    // panels leave free, where new fences go; the whole surface when the
    // panels leave no room or none are there.
    QRect placementArea(const DesktopSurface* surface) const;
    void rebuildSurfaces();

    // Placement queries (read only).
    std::optional<QPoint> cellOf(const QString& name) const;
    std::optional<FenceGeometry> fenceGeometry(const QString& id) const;
    QStringList fencesOn(const QString& screen) const;
    QString fenceTitleAt(const QPoint& globalPoint, const QString& leaveOut) const;
    bool cellBlocked(const QString& screen, const QPoint& cell, const QSet<QPoint>& taken,
                     const QSet<QString>& ignore) const;
    QPoint freeCell(const QString& screen, const std::optional<QPoint>& wanted, const QSet<QPoint>& taken,
                    const QSet<QString>& ignore) const;

    // Placing fences and loose icons.
    void placeUnplacedItems();
    void moveToFence(const QStringList& names, const QString& fenceId, int index);
    void moveToLoose(const QStringList& names, const QString& screen, const QList<QPoint>& wanted);
    QStringList looseItemsOn(const QString& screen) const;
    // The same, of those whose name `keep` takes; looked for among the
    // icons with a cell, not among every item (a paint of some cells).
    QStringList looseItemsOn(const QString& screen, const std::function<bool(const QString&)>& keep) const;
    void arrangeLoose(const QString& screen, SortMode mode);

    // Rules: stored and saved only; applied to the loose icons on request
    // (the number moved into fences).
    void setRules(const QList<Rule>& rules, bool enabled);
    int applyRulesNow();

    // Reconciliation, item sources, wormholes, native widgets.
    void reconcile();
    void releaseOrphanSources();
    DesktopFolder* sourceFor(const QString& fenceId);
    void syncWormholes();
    void refreshWormholes();
    void refreshNativeWidgets();

    // Looks, metrics and snapping.
    CellMetrics metricsFor(const Appearance& look, bool list) const;
    Appearance desktopLook() const;
    Appearance fenceLook(const QString& id) const;
    SnapParams snapParams() const;
    QString translatedSortName(SortMode mode) const;

    // Configuration import, snapshot restore and the load at start. Each
    // stops, changing nothing, when its safety snapshot cannot be written,
    // and is saved at once: when that save fails the document goes back
    // to what it was, and the result is false with the reason. The import
    // reads and checks the export first; then `confirm` (when given) may
    // still decline: false with an empty *error.
    bool importConfig(const QString& path, QString* error, const std::function<bool()>& confirm = {});
    bool restoreSnapshot(const QString& path, QString* error);
    void loadAtStart();

    // --- Fence operations (controllerfences.cpp) ---
    QString createFence(const QString& screen, const QRect& rect, const QString& title);
    void deleteFence(const QString& id, QWidget* parent);
    void setFenceGeometry(const QString& id, const QString& screen, const QRect& rect);
    void moveFenceToScreen(const QString& id, const QString& screen);
    // Runs `edit` on the fence, keeps its title and separators plain
    // (Fence::makeTextsPlain) and commits.
    void updateFence(const QString& id, const std::function<void(Fence&)>& edit);
    bool stackFence(const QString& id, const QString& ontoId);
    void detachTab(const QString& id, const QString& screen, const QRect& rect);
    void setActiveTab(const QString& hostId, const QString& tabId);

    // --- Portal and wormhole fences (controllerportals.cpp) ---
    QString createPortal(const QString& screen, const QRect& rect, const QString& folder);
    void portalSetSub(const QString& id, const QString& sub);
    void portalEnter(const QString& id, const QString& name);
    QString createWormhole(const QString& screen, const QRect& rect, const QString& title, const WormholeSpec& spec);
    void setWormhole(const QString& id, const WormholeSpec& spec);
    QList<FenceEntry> displayEntries(const QString& id);

    // --- Desktop items, drops and file operations (controlleritems.cpp) ---
    void setupSuggestedFences();
    void dropUrls(const QList<QUrl>& urls, Qt::DropAction action, const DropTarget& target, QWidget* parent);
    void paste(const DropTarget& target, QWidget* parent);
    void newFolder(const DropTarget& target, ItemView* view);
    bool renameItem(DesktopFolder& source, const QString& oldKey, const QString& newKey, QWidget* parent);
    void openItems(DesktopFolder& source, const QList<QString>& keys, QWidget* parent);
    void trashItems(DesktopFolder& source, const QList<QString>& names, QWidget* parent);
    void deleteItems(DesktopFolder& source, const QList<QString>& names, QWidget* parent);
    static bool confirmDeletePermanently(QWidget* parent, const QList<QString>& labels);
    // The box that says an item (by its label) was not opened, and why.
    static void warnNotOpened(QWidget* parent, const QString& label, const QString& reason);
    // The box that says the properties of `paths` could not be shown.
    static void warnNoProperties(QWidget* parent, const QStringList& paths, const QString& reason);
    // True when anything was planned to move or copy into the folder.
    bool moveIntoFolder(const QList<QUrl>& urls, const QString& folder, Qt::DropAction action, QWidget* parent);

    // Quick hide, peek, pages, selection.
    int pageCount() const;
    void setPage(int page);
    void edgeHover(int direction);
    void toggleQuickHide();
    bool hiddenByQuickHide(const QString& fenceId) const;
    void setPeek(bool on);
    void stepAsideForNativeMenu();
    double chameleonOpacity(const QPoint& globalPoint) const;
    void pointerMoved();
    void notifySelection(ItemView* view);
    void setHideExcluded(const QList<QString>& names, bool excluded);

    // Clipboard.
    void copyItems(const DesktopFolder& folder, const QList<QString>& ids, bool cut);
    bool canPaste() const;

    // The desktop's own icons, wallpaper tint, snapshots, hotkey.
    void hideNativeIcons();
    void restoreNativeIcons();
    void refreshWallpaperTint();
    void takeDailySnapshotIfNeeded();
    void bindPeekShortcut(bool announce);

    // Quick hide, peek, pages and inactivity: the queries the views and the
    // settings code use besides the operations above.
    bool itemHiddenByQuickHide(const QString& name) const;
    void applyAutoHide();
    bool fenceOnCurrentPage(const QString& fenceId) const;
    // Whether the desktop offers a peek shortcut of its own: never here.
    bool nativePeekShortcut() const { return false; }

    // Snapshots and the export file.
    bool saveSnapshot(const QString& name, QString* error);
    bool exportConfig(const QString& path, QString* error) const;

    // Icon pixmaps: the item's icon at that size and ratio, tinted as the
    // look says, from the shared cache. prepareIconPixmaps makes the tinted
    // ones of a whole surface off the GUI thread and emits
    // iconPixmapsReady when a batch is in the cache; until then iconPixmap
    // answers an icon still being made with its plain form, uncached. A
    // batch that would not fit in the cache beside what it holds and what is
    // being made is left to iconPixmap.
    QPixmap iconPixmap(const ItemInfo& item, int size, double devicePixelRatio, const Appearance& look,
                       bool selected);
    void prepareIconPixmaps(const QList<ItemInfo>& items, int size, double devicePixelRatio,
                            const Appearance& look, bool selected);
    QColor wallpaperTint() const { return m_wallpaperTint; }

    // Tray, settings and help.
    void setupTray();
    void retranslateTray();
    void showSettings();
    void showHelp(const QString& topic);
    void quit();

    // While itemsChanged is sent for some items of the desktop folder alone
    // (come, or their type or stamp changed): their names; a view that
    // shows none of them stays as it is. Null when anything may have
    // changed.
    const QSet<QString>* itemsChangedOnly() const { return m_itemsChangedOnly; }

signals:
    void layoutChanged();
    void itemsChanged();
    void quickHideChanged(bool hidden);
    void settingsChanged();
    void clearSelections(qv::ItemView* except);
    void pointerMovedSignal();
    void pageChanged(int page);
    void peekChanged(bool on);
    void portalPeekTriggerChanged(const QString& trigger);
    void peekShortcutProblemChanged();
    void nativeWidgetsChanged();
    void stepAsideChanged(bool on);
    void quitRequested();
    // Tinted pixmaps asked for by prepareIconPixmaps are in the cache.
    void iconPixmapsReady();
    // The rest of the start-up has run, after the surfaces' first frame.
    void startFinished();

private:
    friend class ControllerProbe;  // tests only
    class Occupancy;

    void connectMembers();
    void onItemsAdded(const QList<QString>& names);
    // itemsChanged once for the first listing's batches handed over on one
    // pass of the event loop; emitItemsChangedHeld sends it now.
    void holdItemsChanged(const QList<QString>& names);
    void emitItemsChangedHeld();
    // itemsChanged for anything, or for those desktop items alone.
    void emitItemsChanged();
    void emitItemsChangedFor(const QSet<QString>& names);
    // A fence source reported a change: itemsChanged at most once a frame,
    // so that the batches of a filling folder are laid out together.
    void itemsChangedSoon();
    void emitItemsChangedNow();
    void onItemsRemoved(const QList<QString>& names);
    void onScreenAdded(QScreen* screen);
    void onScreenRemoved(QScreen* screen);
    void onLanguageChanged(const QString& code);
    void onBindFailed(const QString& why);
    void setPeekShortcutProblem(const QString& why);
    // Tells the user once, at start, that the peek combination is not bound
    // and where to choose another: the tray's message, else the desktop's
    // notification service.
    void tellPeekNotBound();
    void onClipboardChanged();
    void nativePoll();
    void nativeDesktopChanged();
    void flipPage();
    void openFirstRunWizard();
    void finishStart();
    void finishStartRest();
    void checkCompositor();
    QList<Rule> usableRules() const;
    // Puts every desktop item that is in no fence where the rules say.
    void sortDesktopByRules();
    bool applyRules(const QString& name, const QList<Rule>& rules);
    QSet<QString> fencedNames() const;
    const Layout* currentLayout() const;
    void recomputeMetrics();
    Document& doc();

    // --- Operations' helpers (controllerfences.cpp, controllerportals.cpp,
    // controlleritems.cpp, controllerimport.cpp) ---
    void clearTakenIcons(const QString& fenceId);
    QString desktopFolderPath() const;
    bool desktopReadable() const;
    void renameWhenListed(DesktopFolder* source, const QString& name, ItemView* view);
    void reconcileIfDesktopBack();
    void followSettings(const Settings& before);
    bool saveSafetySnapshot(const QString& name, QString* error);
    void replaceDocument(const Document& merged);
    bool saveOrGoBack(const Document& before, QString* error);
    void dropSources();

    Store* m_store;
    std::unique_ptr<ShellBackend> m_backend;
    std::unique_ptr<NativeDesktop> m_nativeDesktop;
    // Desktops replaced by one that appeared later: an open menu or dialog
    // may still hold the one it asked.
    std::vector<std::unique_ptr<NativeDesktop>> m_formerDesktops;
    bool m_followsDesktop = false;  // detected, not handed in: followed
    std::unique_ptr<platform::DesktopWatch> m_desktopWatch;
    I18n* m_i18n;
    std::unique_ptr<DesktopFolder> m_desktop;  // deleted after the members below it
    Thumbnails m_thumbnails;
    WormholeService m_wormholes;
    CellMetrics m_metrics;
    QString m_signature;
    QHash<QString, DesktopSurface*> m_surfaces;
    QHash<QString, DropTarget> m_pendingDrops;
    QPointer<QObject> m_renameWait;  // a new folder waiting to be listed, to rename it
    QSet<QString> m_cutPaths;
    QHash<QString, DesktopFolder*> m_sources;
    ShownOrders m_shownOrders;
    QTimer m_itemsFrame;          // runs while an itemsChanged waits for the next frame
    QElapsedTimer m_itemsEmitted;  // since the last one
    IconPixmapCache m_pixmaps;
    QColor m_wallpaperTint;
    QTimer m_tintTimer;
    IdleWatcher m_idleWatcher;
    bool m_autoHidden = false;
    int m_page = 0;
    int m_edgeDirection = 0;
    QTimer m_pageFlipTimer;
    bool m_peek = false;
    bool m_announceBindFailure = false;
    QString m_peekTrigger;
    QString m_peekBinding;  // the combination being bound, portable text
    QString m_peekFailure;  // why it is not bound; GlobalShortcuts' reason
    QString m_peekFailed;   // the combination that failed
    GlobalShortcuts m_shortcuts;
    QTimer m_snapshotTimer;
    QFuture<void> m_dailySnapshot;  // the day's automatic snapshot being written
    QTimer m_nativePollTimer;
    bool m_hidNativeIcons = false;
    QTimer m_stepAsideTimer;
    QList<QRect> m_nativeWidgets;
    QHash<QString, Qt::Edges> m_panelEdges;
    bool m_quickHidden = false;
    QSystemTrayIcon* m_tray = nullptr;
    QMenu* m_trayMenu = nullptr;
    QAction* m_toggleHideAction = nullptr;
    QAction* m_settingsAction = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_quitAction = nullptr;
    // Windows without a parent that this object opened; they go before it.
    QPointer<SettingsDialog> m_settingsDialog;
    QPointer<FirstRunWizard> m_firstRunWizard;
    // Operations: the desktop folder went missing and was not reconciled
    // since; an import runs inside the load at start.
    bool m_desktopGone = false;
    bool m_loadingAtStart = false;
    bool m_itemsChangedHeld = false;
    QSet<QString> m_heldNames;  // the desktop items the held itemsChanged is for
    const QSet<QString>* m_itemsChangedOnly = nullptr;
    // Waits for the surfaces' first frame; null once the start has finished.
    FirstFrames* m_startRest = nullptr;
    // From start until its first frame is on the screen, and whether the
    // views' layout waits for that frame.
    bool m_firstFramePending = false;
    bool m_layoutAfterFirstFrame = false;
    bool m_startFinished = false;
    // Runs while there are surfaces: they follow the compositor's coming and going.
    QTimer m_compositorCheck;
    // metricsFor's answers for the application font they were made with.
    mutable QHash<qint64, CellMetrics> m_metricsCache;
    mutable QFont m_metricsFont;

    // Icon pixmaps being tinted off the GUI thread: the specs still to
    // render, by key, and the keys whose tinting runs.
    void pumpIconPixmaps();
    QList<IconPixmapSpec> m_pixmapQueue;
    QSet<QString> m_pixmapsPending;
    qint64 m_pixmapsPendingBytes = 0;  // the cache room the pending ones will take
    bool m_pixmapPumpPosted = false;
};

}  // namespace qv
