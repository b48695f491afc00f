#pragma once

#include "shell/shellbackend.h"

#include "platform/base/wintree.h"

#include <QList>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QTimer>
#include <QWindow>

namespace qv {

namespace winshell {

// The desktop view window: the one under the shell's desktop window, else
// the first top-level window (top first) that holds one; 0 without a desktop
// window or without any view (platform::desktopView).
platform::WindowId defView();

}  // namespace winshell

// Embeds each surface into the shell's desktop view, over its monitor's work
// area and above the icon list, and keeps it there when the shell makes its
// desktop anew (checked every 2000 ms) or the desktop window changes size.
class WindowsBackend : public ShellBackend {
public:
    // One surface that prepare was called for; a null surface counts as gone.
    struct Placed {
        QPointer<QWidget> surface;
        QPointer<QScreen> screen;  // null when the caller passed none
    };

    WindowsBackend();
    ~WindowsBackend() override;

    QString name() const override;
    void prepare(QWidget* surface, QScreen* screen) override;
    void afterShow(QWidget* surface, QScreen* screen) override;
    void place(QWidget* surface, QScreen* screen) override;
    bool compositorSizesSurface() const override;
    void setPeek(QWidget* surface, bool on) override;

    // The wrapper of the desktop view window, made anew when the view
    // changed; null when there is no view.
    QWindow* host();
    // Re-embeds surfaces whose native window or host died (once a new
    // desktop view exists) and re-places them when the host's rectangle moved.
    void checkHost();

    // The surfaces in order of first preparation.
    const QList<Placed>& placed() const { return m_placed; }

private:
    void placeOnMonitor(QWidget* surface, QScreen* screen);

    QPointer<QWindow> m_host;
    platform::WindowId m_hostHandle = 0;
    platform::Rect m_hostRect;
    QList<Placed> m_placed;
    QPointer<QTimer> m_checkTimer;  // a child of the application
};

}  // namespace qv
