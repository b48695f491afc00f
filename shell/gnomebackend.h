#pragma once

#include "shell/shellbackend.h"

namespace qv {

// Leaves placement to the companion GNOME Shell extension: each surface is a
// frameless window titled "brindlewick-qvx-desktop:<screen name>", sized to
// the available geometry, and peek goes to the extension over the session
// D-Bus (method "SetPeek" on "/Shell"). Never chosen by ShellBackend::create.
class GnomeBackend : public ShellBackend {
public:
    QString name() const override;
    void prepare(QWidget* surface, QScreen* screen) override;
    bool compositorSizesSurface() const override;
    void setPeek(QWidget* surface, bool on) override;

    // True under Wayland in a GNOME session (XDG_CURRENT_DESKTOP) unless
    // QUORVANE_GNOME_SHELL is exactly "1".
    static bool shouldDelegateToExtension();
    // The same decision from given values; `forceNormalStart` is the value
    // of QUORVANE_GNOME_SHELL (null when unset).
    static bool shouldDelegateToExtension(const QString& platformName,
                                          const QString& forceNormalStart,
                                          const QString& currentDesktop);
    // Whether the extension holds its name on the session bus. Usable before
    // the application object exists (the program entry asks it to choose
    // the platform); false without a bus.
    static bool extensionOnBus();
    // Calls "Launch" on the extension and waits up to 3000 ms; true only for
    // a method reply (false for an error, a time-out or no bus).
    static bool askExtensionToLaunch();
};

}  // namespace qv
