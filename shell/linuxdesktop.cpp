/*
 * Maps each supported Linux desktop to the platform layer's icon, settings and menu functions. A
 * static table gives the desktop's id and shown name to NamedDesktop. Icon state, hiding and
 * restoring go through platform::*DesktopIcons. Hiding and take-over first make sure the desktop
 * guard exists. Menu entries appear only for settings pages that have a command, and their ids
 * route back through triggerDesktopAction.
 */
#include "shell/linuxdesktop.h"

#include "shell/desktopguard.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace qv {

namespace {

using platform::RunningDesktop;
using platform::SettingsPage;

struct Names {
    RunningDesktop desktop;
    const char* id;
    const char* name;
};

// Order does not matter; namesOf takes the first entry whose desktop matches.
const Names kNames[] = {
    {RunningDesktop::Xfce, "xfce", "Xfce"},
    {RunningDesktop::Gnome, "gnome", "GNOME"},
    {RunningDesktop::Cinnamon, "cinnamon", "Cinnamon"},
    {RunningDesktop::Mate, "mate", "MATE"},
    {RunningDesktop::Plasma, "plasma", "Plasma"},
};

const Names* namesOf(RunningDesktop desktop)
{
    for (const Names& n : kNames) {
        if (n.desktop == desktop)
            return &n;
    }
    // Any desktop not in the table, such as RunningDesktop::Other, has no names here.
    return nullptr;
}

// The text is translated in the same context that QT_TRANSLATE_NOOP uses at the call sites, so the
// marked strings are found at run time.
NativeDesktop::Action settingsAction(const char* id, const char* text, const char* iconName)
{
    NativeDesktop::Action a;
    a.id = QLatin1String(id);
    a.text = QCoreApplication::translate("qv::NativeDesktop", text);
    a.iconName = QLatin1String(iconName);
    return a;
}

}  // namespace

// A desktop without table names gets the id "linux" and an empty name, so nameText falls back to
// its unnamed text.
LinuxDesktop::LinuxDesktop(platform::RunningDesktop desktop)
    : NamedDesktop(namesOf(desktop) ? QLatin1String(namesOf(desktop)->id) : QStringLiteral("linux"),
                   namesOf(desktop) ? QLatin1String(namesOf(desktop)->name) : QString())
    , m_desktop(desktop)
    , m_menu(std::make_unique<platform::DesktopMenuWatch>(desktop))
{
}

NativeDesktop::State LinuxDesktop::state() const
{
    switch (platform::desktopIcons(m_desktop)) {
    case platform::DesktopIcons::None:
        return NoIcons;
    case platform::DesktopIcons::Shown:
        return Shown;
    case platform::DesktopIcons::Hidden:
        return Hidden;
    // Unknown falls out of the switch and becomes Undetermined.
    case platform::DesktopIcons::Unknown:
        break;
    }
    return Undetermined;
}

bool LinuxDesktop::canChangeAutomatically() const
{
    return platform::canHideDesktopIcons(m_desktop);
}

bool LinuxDesktop::hide(QJsonObject* backup, QString* error)
{
    // The watchdog is there before the icons go.
    ensureDesktopGuard();
    // The guard is set up before hiding, so a crash right after the icons go still finds it
    // running.
    return platform::hideDesktopIcons(m_desktop, backup, error);
}

bool LinuxDesktop::restore(const QJsonObject& backup, QString* error)
{
    // Only the backup is passed on; m_desktop plays no part in restoring.
    return platform::restoreDesktopIcons(backup, error);
}

bool LinuxDesktop::takeOver(const QJsonObject& backup, QString* error)
{
    // A second crash must find the commands and a watchdog again.
    if (!platform::keepRestoreCommands(backup, error))
        return false;
    // The guard is only started once the restore commands are kept; on failure, false is returned
    // and no guard is started.
    ensureDesktopGuard();
    return true;
}

QString LinuxDesktop::hideInstructions() const
{
    // Only Plasma has hand instructions; for the others hide and restore work by themselves or not
    // at all.
    if (m_desktop != RunningDesktop::Plasma)
        return QString();
    return QCoreApplication::translate(
        "qv::NativeDesktop",
        "Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En "
        "«Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».");
}

QString LinuxDesktop::restoreInstructions() const
{
    if (m_desktop != RunningDesktop::Plasma)
        return QString();
    return QCoreApplication::translate(
        "qv::NativeDesktop",
        "Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En "
        "«Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».");
}

QList<NativeDesktop::Action> LinuxDesktop::primaryActions(const QRect&) const
{
    // Only what the desktop has a program for: an entry that opens nothing
    // is worse than none.
    QList<Action> actions;
    // The ids "display" and "personalize" must match the strings tested in triggerDesktopAction.
    if (!platform::settingsCommand(m_desktop, SettingsPage::Display).isEmpty())
        actions << settingsAction("display", QT_TRANSLATE_NOOP("qv::NativeDesktop", "Configuración de pantalla"),
                                  "preferences-desktop-display");
    if (!platform::settingsCommand(m_desktop, SettingsPage::Appearance).isEmpty())
        actions << settingsAction("personalize", QT_TRANSLATE_NOOP("qv::NativeDesktop", "Personalizar"),
                                  "preferences-desktop-theme");
    return actions;
}

bool LinuxDesktop::triggerDesktopAction(const QString& id, const QRect&) const
{
    if (id == QLatin1String("display"))
        return platform::openDesktopSettings(m_desktop, SettingsPage::Display);
    if (id == QLatin1String("personalize"))
        return platform::openDesktopSettings(m_desktop, SettingsPage::Appearance);
    // Any other id, including an empty one, runs nothing.
    return false;
}

bool LinuxDesktop::hasNativeMenu() const
{
    // Answers from the watch made in the constructor instead of reading the desktop again on every
    // click.
    return m_menu->shown();
}

bool LinuxDesktop::hasWallpaperSettings() const
{
    // Wallpaper settings count as present only when the platform has a command for that page.
    return !platform::settingsCommand(m_desktop, SettingsPage::Wallpaper).isEmpty();
}

bool LinuxDesktop::openWallpaperSettings() const
{
    return platform::openDesktopSettings(m_desktop, SettingsPage::Wallpaper);
}

}  // namespace qv
