/*
 * Answers questions about the graphical session from environment variables, the Qt platform name
 * and, under X11, the window manager's _NET_SUPPORTED property on the root window, read through
 * the shared xcb helpers. preferXwayland works by setting QT_QPA_PLATFORM, so it only has an
 * effect before the application object picks its platform.
 */
#include "platform/session.h"

#include "platform/xcbconnection.h"

#include <QGuiApplication>
#include <QtGlobal>

namespace qv::platform {

namespace {

// The length argument of xcb_get_property counts 32-bit units, so at most 1024 atoms (4096 bytes)
// are read and any listed beyond them go unseen.
constexpr std::uint32_t kMaxAtoms = 1024;  // atoms read from _NET_SUPPORTED

using xcb::atom;
using xcb::Reply;
using xcb::managerRuns;

bool supports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t wanted)
{
    const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
    // An atom of 0 means the name is not known to the server, so nothing can be listed under it.
    if (!supported || !wanted)
        return false;
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, kMaxAtoms), nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    // The value length is in bytes and format 32 means 4 bytes per atom: 48 bytes give 12 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == wanted)
            return true;
    }
    return false;
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

bool waylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

bool preferXwayland()
{
    // A platform the user set, no X display to fall back to, or a session that is not Wayland all
    // leave the choice to Qt.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY")
        || !waylandSession())
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

bool desktopLayerAvailable()
{
    if (onWayland())
        return false;
    xcb_connection_t* c = xcb::connection();
    // No X connection, as under the offscreen platform, counts as having the layer.
    if (!c)
        return true;
    const xcb_window_t root = xcb::rootWindow(c);
    if (!root)
        return false;
    // Without a window manager nothing restacks the window, so it can keep itself lowest.
    if (!managerRuns(c, root))
        return true;
    return supports(c, root, atom(c, "_NET_WM_WINDOW_TYPE_DESKTOP", true));
}

bool simulatedKeyboard()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen") && !waylandSession();
}

}  // namespace qv::platform
