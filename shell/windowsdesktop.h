// Internal to the Windows native desktop (windowsdesktop.cpp for the icon
// list, watchdog and wallpaper; windowsdesktopmenu.cpp for the shell's
// background menu). Everyone else goes through makeWindowsDesktop().
#pragma once

#include "shell/nameddesktop.h"

#include <QMap>

#include <memory>

namespace qv {

struct ShellMenu;

class WindowsDesktop : public NamedDesktop {
public:
    WindowsDesktop();
    ~WindowsDesktop() override;

    State state() const override;
    bool canChangeAutomatically() const override;
    bool hide(QJsonObject* backup, QString* error) override;
    bool restore(const QJsonObject& backup, QString* error) override;
    QList<Action> desktopActions(const QRect& screenGeometry) const override;
    QList<Action> primaryActions(const QRect& screenGeometry) const override;
    bool triggerDesktopAction(const QString& id, const QRect& screenGeometry) const override;
    bool hasWallpaperSettings() const override;
    bool openWallpaperSettings() const override;

private:
    // The shell menus kept for later invocation, by menu key; at most four,
    // the newest.
    mutable QMap<int, std::shared_ptr<ShellMenu>> m_shellMenus;
    mutable int m_lastMenuKey = 0;
};

}  // namespace qv
