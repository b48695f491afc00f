// A desktop's own icons that appear while the program runs: a desktop
// program that starts after it (xfdesktop, nemo-desktop or caja under a
// window manager that draws no desktop: KWin alone, openbox), or GNOME
// Shell's desktop-icons extension enabled again. The owner then asks again
// which desktop runs and whether its icons show, and hides them as at the
// start.
//
// API: DesktopWatch.
// Real, followed by events, not on a clock: under X11 the root window's
// client list (_NET_CLIENT_LIST, whose changes Qt selects on the root
// itself) tells of every window a window manager takes or lets go, and the
// desktop on the screen is looked at again then (desktopprograms.h); on
// GNOME its extension lists are followed by "gsettings monitor
// org.gnome.shell" (settingsmonitor.h). No state file.
#pragma once

#include "platform/desktopicons.h"

#include <QObject>

#include <memory>

namespace qv::platform {

namespace xcb {
class RootPropertyWatch;
}
class SettingsMonitor;

class DesktopWatch : public QObject {
    Q_OBJECT
public:
    explicit DesktopWatch(QObject* parent = nullptr);
    ~DesktopWatch() override;

    // The desktop as last seen.
    RunningDesktop desktop() const { return m_desktop; }

signals:
    // Another desktop took the screen, or the switches of the desktop's
    // icons changed.
    void changed();

private:
    void lookAgain();
    void follow();

    RunningDesktop m_desktop;
    std::unique_ptr<xcb::RootPropertyWatch> m_clients;  // the root's client list
    SettingsMonitor* m_monitor = nullptr;
};

}  // namespace qv::platform
