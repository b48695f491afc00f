#pragma once

#include <QString>

#include <memory>

class QScreen;
class QWidget;

namespace qv {

// How a per-screen desktop surface reaches the screen under the desktop shell
// in use. Exactly one backend exists per run; the controller owns it.
// Calling order per surface: prepare, show, afterShow; place when the
// screen's available geometry changes (unless compositorSizesSurface);
// prepare, show, afterShow again to show a hidden surface anew.
class ShellBackend {
public:
    virtual ~ShellBackend();

    // Short identifier: "window", "windows" or "gnome-shell".
    virtual QString name() const = 0;
    // Makes the surface ready to be shown on that screen.
    virtual void prepare(QWidget* surface, QScreen* screen) = 0;
    // Right after the surface was shown; nothing by default.
    virtual void afterShow(QWidget* surface, QScreen* screen);
    // By default the screen's available geometry; nothing without a screen.
    virtual void place(QWidget* surface, QScreen* screen);
    // True when the window system positions and sizes every surface itself.
    virtual bool compositorSizesSurface() const = 0;
    // Whether surfaces may be painted translucent; by default whether a
    // compositing manager runs (always on a platform without one to ask).
    virtual bool supportsTranslucency() const;
    // Peek mode: the surface above all other windows, or back.
    virtual void setPeek(QWidget* surface, bool on) = 0;

    // The backend for this run: the plain window when QUORVANE_BACKEND is
    // exactly "window", else the Windows desktop backend. Never null here;
    // `error` (may be null) is left alone. Where the window system has no
    // desktop layer (a window manager that does not keep desktop windows
    // below, Wayland itself) the plain window too, and `notice` (may be
    // null) gets the text that tells the user so.
    static std::unique_ptr<ShellBackend> create(QString* error, QString* notice = nullptr);
};

}  // namespace qv
