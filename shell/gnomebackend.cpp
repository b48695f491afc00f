/*
 * Implements a shell backend that hands surface placement and peek to a companion shell extension
 * over the session D-Bus. Static helpers let the program entry decide whether to delegate to that
 * extension, probe the bus for it and ask it to launch. prepare titles and sizes each surface so
 * the extension can recognise it, and setPeek sends its call without waiting for a reply.
 */
#include "shell/gnomebackend.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace qv {

namespace {

// The companion extension's bus name, also its interface name.
const char kService[] = "org.brindlewick.Quorvane.Shell";
const char kPath[] = "/Shell";
const char kTitlePrefix[] = "brindlewick-qvx-desktop:";
constexpr int kLaunchTimeout = 3000;

QDBusMessage extensionCall(const QString& method)
{
    return QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                          QLatin1String(kService), method);
}

}  // namespace

QString GnomeBackend::name() const
{
    return QStringLiteral("gnome-shell");
}

void GnomeBackend::prepare(QWidget* surface, QScreen* screen)
{
    surface->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    surface->setWindowTitle(QLatin1String(kTitlePrefix) + (screen ? screen->name() : QString()));
    // winId forces the native window to exist; windowHandle returns null until then, and the
    // following setScreen needs it.
    surface->winId();
    if (screen) {
        surface->windowHandle()->setScreen(screen);
        surface->resize(screen->availableGeometry().size());
    }
}

bool GnomeBackend::compositorSizesSurface() const
{
    return true;
}

void GnomeBackend::setPeek(QWidget*, bool on)
{
    QDBusMessage call = extensionCall(QStringLiteral("SetPeek"));
    call << on;
    QDBusConnection::sessionBus().send(call);
}

bool GnomeBackend::shouldDelegateToExtension()
{
    return shouldDelegateToExtension(QGuiApplication::platformName(),
                                     qEnvironmentVariable("QUORVANE_GNOME_SHELL"),
                                     qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
}

bool GnomeBackend::shouldDelegateToExtension(const QString& platformName,
                                             const QString& forceNormalStart,
                                             const QString& currentDesktop)
{
    // Example: platform "wayland", override unset and desktop "ubuntu:GNOME" splits into [ubuntu,
    // GNOME] and matches case-insensitively, so the result is true. Platform "xcb", or override
    // "1", returns false before the desktop is looked at.
    if (platformName != QLatin1String("wayland") || forceNormalStart == QLatin1String("1"))
        return false;
    const QStringList parts = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return parts.contains(QLatin1String("GNOME"), Qt::CaseInsensitive);
}

bool GnomeBackend::extensionOnBus()
{
    // A connection of its own, closed again: the shared one would be made
    // before the application object it belongs with.
    const QString name = QStringLiteral("qv-gnome-probe");
    bool present = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        if (bus.isConnected() && bus.interface())
            present = bus.interface()->isServiceRegistered(QLatin1String(kService)).value();
    }
    // The inner scope ends the local handle before the named connection is closed.
    QDBusConnection::disconnectFromBus(name);
    return present;
}

bool GnomeBackend::askExtensionToLaunch()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusMessage reply =
        bus.call(extensionCall(QStringLiteral("Launch")), QDBus::Block, kLaunchTimeout);
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace qv
