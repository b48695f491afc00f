// Whether the desktop program opens a menu of its own on a right click on
// the empty desktop, read once and then followed: the empty-desktop menu
// asks on every right click and must open at once, not wait for the
// desktop's tools.
//
// API: DesktopMenuWatch::shown().
// Real, no state file. The first reading, and a new one after each change,
// runs on a thread of its own (hasOwnDesktopMenu: "xfconf-query" for Xfce,
// "gsettings" for Cinnamon and MATE). Changes are followed by the same
// tools' monitors ("xfconf-query -m" on the menu's property, "gsettings
// monitor" on the desktop-icons key; settingsmonitor.h), which run beside
// the program and end with it. GNOME and Plasma always have their menu, other desktops none:
// nothing is run for them.
#pragma once

#include "platform/desktopicons.h"

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

namespace qv::platform {

class SettingsMonitor;

class DesktopMenuWatch : public QObject {
    Q_OBJECT
public:
    // Starts the first reading and the monitor at once.
    explicit DesktopMenuWatch(RunningDesktop desktop, QObject* parent = nullptr);
    ~DesktopMenuWatch() override;

    // The answer as last read; only a call before the first reading ended
    // waits for it. GUI thread.
    bool shown();

private:
    void startReading();
    void readingDone();
    void follow();

    RunningDesktop m_desktop;
    bool m_shown = false;
    bool m_known = false;
    bool m_again = false;  // a change came while a reading ran
    QThread* m_reading = nullptr;
    std::shared_ptr<std::atomic<bool>> m_result;  // of m_reading
    SettingsMonitor* m_monitor = nullptr;
};

}  // namespace qv::platform
