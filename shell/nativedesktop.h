#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QJsonObject;

namespace qv {

// What the system needs of the desktop environment's own desktop layer: its
// own icons (state, hide, show again), the wallpaper files, the areas its
// panels and widgets take, the entries of its background menu and its
// wallpaper settings. The controller makes one with detect() and owns it.
class NativeDesktop {
public:
    enum State {
        NoIcons = 0,       // the desktop draws no icons of its own
        Shown = 1,
        Hidden = 2,
        Undetermined = 3,  // the desktop's windows were not found
    };

    // One entry of the empty-desktop menu. An empty id with no children is a
    // separator; an empty id with children a submenu; otherwise a command
    // whose id goes to triggerDesktopAction.
    struct Action {
        QString id;
        QString text;      // shown as is; "&" marks a mnemonic
        QString iconName;  // an icon-theme name, used when icon is null
        QIcon icon;
        bool enabled = true;
        QList<Action> children;

        bool isSeparator() const { return id.isEmpty() && children.isEmpty(); }
    };

    virtual ~NativeDesktop();

    // A short stable identifier ("windows").
    virtual QString id() const = 0;
    // The desktop's name as users see it, for texts such as "Ocultar los
    // íconos de %1"; empty when it has none to show (the simulated Windows
    // desktop on Linux).
    virtual QString displayName() const = 0;
    // `named` with %1 filled by displayName(), isolated for a sentence of
    // either direction, or `unnamed` when that is empty. For shown texts.
    QString nameText(const QString& named, const QString& unnamed) const;
    virtual State state() const = 0;
    // Whether hide and restore change the desktop's icons by themselves.
    virtual bool canChangeAutomatically() const;
    // Hides the icons and fills `backup` (may be null) with what restore
    // needs; false with `error` (may be null) set when it could not.
    virtual bool hide(QJsonObject* backup, QString* error);
    virtual bool restore(const QJsonObject& backup, QString* error);
    // Icons found hidden by an earlier run that did not show them again,
    // which this run will: makes sure they come back with `backup` should
    // this run end without that too. False with `error` (may be null) set
    // when it could not; nothing to do by default.
    virtual bool takeOver(const QJsonObject& backup, QString* error);
    // Whether icons found hidden were hidden by this system itself.
    virtual bool hiddenByQuorvaneSignature() const;
    // Steps for the user to hide or show the icons by hand; empty when none.
    virtual QString hideInstructions() const;
    virtual QString restoreInstructions() const;
    virtual QStringList wallpapers() const;
    // Rectangles of the desktop's own widgets that icons must avoid.
    virtual QList<QRect> desktopWidgets() const;
    // The screen edges the desktop's own panels take on that screen.
    virtual Qt::Edges panelEdges(const QRect& screenGeometry) const;
    // How deep the panels reach into that screen at each edge, for placing
    // new fences beside them: as the window system says (the panels'
    // struts and the work area under X11).
    virtual QMargins panelMargins(const QRect& screenGeometry) const;
    // Entries for the empty-desktop menu's submenu named after the desktop.
    virtual QList<Action> desktopActions(const QRect& screenGeometry) const;
    // Entries shown directly in the empty-desktop menu.
    virtual QList<Action> primaryActions(const QRect& screenGeometry) const;
    // Runs the entry with that id; whether it ran.
    virtual bool triggerDesktopAction(const QString& id, const QRect& screenGeometry) const;
    // Whether the desktop's own background menu can be reached by stepping aside.
    virtual bool hasNativeMenu() const;
    virtual bool hasWallpaperSettings() const;
    virtual bool openWallpaperSettings() const;

    // The implementation for this platform; never null.
    static std::unique_ptr<NativeDesktop> detect();
    // One image file for a wallpaper setting (a file, a "file:" URL or a
    // folder, whose largest image is taken); empty when there is none.
    static QString resolveWallpaper(const QString& setting);
};

// The Windows desktop: the shell's icon list, the watchdog that shows it
// again should this program die, the wallpaper and the shell's background menu.
std::unique_ptr<NativeDesktop> makeWindowsDesktop();

// Readers for the Linux desktops' own files.
namespace nativemenu {

// The program and arguments of a desktop entry's command, without field
// codes; empty when the entry has none.
QStringList desktopEntryExec(const QString& text);
// The options of the Plasma desktop's right-click menu and whether each is
// on; empty when the right button does not open the standard menu.
QHash<QString, bool> plasmaContextMenuOptions(const QString& text);

}  // namespace nativemenu

}  // namespace qv
