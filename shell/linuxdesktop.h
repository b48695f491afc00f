// The Linux desktops' own desktop layer (Xfce, GNOME, Cinnamon, MATE,
// Plasma): their icons through their own settings, their settings programs
// in the empty-desktop menu, their own background menu reached by stepping
// aside. Everyone else goes through NativeDesktop::detect().
#pragma once

#include "platform/desktopicons.h"
#include "platform/desktopmenu.h"
#include "shell/nameddesktop.h"

#include <memory>

namespace qv {

class LinuxDesktop : public NamedDesktop {
public:
    explicit LinuxDesktop(platform::RunningDesktop desktop);

    State state() const override;
    bool canChangeAutomatically() const override;
    bool hide(QJsonObject* backup, QString* error) override;
    bool restore(const QJsonObject& backup, QString* error) override;
    bool takeOver(const QJsonObject& backup, QString* error) override;
    QString hideInstructions() const override;
    QString restoreInstructions() const override;
    QList<Action> primaryActions(const QRect& screenGeometry) const override;
    bool triggerDesktopAction(const QString& id, const QRect& screenGeometry) const override;
    bool hasNativeMenu() const override;
    bool hasWallpaperSettings() const override;
    bool openWallpaperSettings() const override;

private:
    platform::RunningDesktop m_desktop;
    // Read once and followed: the empty-desktop menu asks on every click.
    std::unique_ptr<platform::DesktopMenuWatch> m_menu;
};

}  // namespace qv
