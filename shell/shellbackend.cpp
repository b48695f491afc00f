/*
 * Chooses how desktop surfaces are shown and holds the behaviour that backends share. create
 * returns the plain-window backend when the environment asks for it, or when the session has no
 * desktop layer, and the Windows desktop backend otherwise. By default, place fills the screen's
 * available geometry and translucency follows whether a compositor runs. WindowBackend shows each
 * surface as a normal framed window.
 */
#include "shell/shellbackend.h"

#include "shell/windowsbackend.h"

#include "platform/inputshape.h"
#include "platform/session.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>

namespace qv {

namespace {

// Each surface as an ordinary framed window.
class WindowBackend : public ShellBackend {
public:
    QString name() const override { return QStringLiteral("window"); }

    void prepare(QWidget* surface, QScreen*) override
    {
        // Clears the frameless flag so the window manager gives the surface a normal frame; the
        // screen argument is not used.
        surface->setWindowFlag(Qt::FramelessWindowHint, false);
        // A fixed starting size; screen geometry plays no part.
        surface->resize(1024, 700);
    }

    bool compositorSizesSurface() const override { return false; }

    void setPeek(QWidget* surface, bool on) override
    {
        // Turning peek off does nothing; the window simply stays where it is in the stacking
        // order.
        if (on)
            surface->raise();
    }
};

}  // namespace

ShellBackend::~ShellBackend() = default;

void ShellBackend::afterShow(QWidget*, QScreen*)
{
}

void ShellBackend::place(QWidget* surface, QScreen* screen)
{
    // A null surface or screen makes this a no-op.
    if (surface && screen)
        surface->setGeometry(screen->availableGeometry());
}

bool ShellBackend::supportsTranslucency() const
{
    return platform::compositorActive();
}

std::unique_ptr<ShellBackend> ShellBackend::create(QString*, QString* notice)
{
    // Only the exact value "window" selects it; any other value goes on to the layer check.
    if (qEnvironmentVariable("QUORVANE_BACKEND") == QLatin1String("window"))
        return std::make_unique<WindowBackend>();
    // A full-screen surface that the window manager does not keep below
    // would cover the user's programs.
    if (!platform::desktopLayerAvailable()) {
        // The notice is written only when the caller asked for it.
        if (notice)
            *notice = QCoreApplication::translate(
                "qv::ShellBackend",
                "El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las "
                "demás. Brindlewick Quorvane se muestra en una ventana normal.");
        return std::make_unique<WindowBackend>();
    }
    return std::make_unique<WindowsBackend>();
}

}  // namespace qv
