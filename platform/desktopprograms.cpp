/*
 * Tells which desktop runs from what the X server shows. desktopOnScreen walks the window
 * manager's client list, keeps the windows of the desktop type, and passes each word of their
 * WM_CLASS to desktopOfProgram; the first word that names a known program decides. When none does,
 * or the root, an atom or the list is missing, the window manager's own name on the root goes
 * through desktopOfManager. Without a connection the answer is Other.
 */
#include "platform/desktopprograms.h"

#include "platform/xcbconnection.h"

namespace qv::platform {

namespace {

// Counted in 32-bit units, one per window id, so a client list longer than 4096 windows is read
// only up to that many.
constexpr std::uint32_t kMaxClients = 4096;  // windows read from the client list
// Also in 32-bit units: at most 256 bytes of WM_CLASS are read, and a longer value is cut short.
constexpr std::uint32_t kMaxClassWords = 64;

using xcb::atom;
using xcb::connection;
using xcb::isDesktopType;
using xcb::Reply;
using xcb::rootWindow;

// WM_CLASS: instance and class, each ended by a zero byte.
QList<QByteArray> windowClass(xcb_connection_t* c, xcb_window_t w)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, kMaxClassWords), nullptr));
    // A missing property, or anything but 8-bit STRING data, gives no words at all.
    if (!reply || reply->type != XCB_ATOM_STRING || reply->format != 8)
        return {};
    const QByteArray bytes(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    // Splitting "a\0b\0" gives "a", "b" and a trailing empty piece, which desktopOfProgram maps to
    // Other.
    return bytes.split('\0');
}

}  // namespace

RunningDesktop desktopOfProgram(const QByteArray& windowClass)
{
    // Lower case lets the instance "xfdesktop" and a class spelled "Xfdesktop" match alike.
    const QByteArray name = windowClass.toLower();
    if (name == "xfdesktop")
        return RunningDesktop::Xfce;
    if (name == "nemo-desktop")
        return RunningDesktop::Cinnamon;
    if (name == "caja")
        return RunningDesktop::Mate;
    if (name == "plasmashell")
        return RunningDesktop::Plasma;
    return RunningDesktop::Other;
}

// Unlike desktopOfProgram, names are compared exactly, letter case included.
RunningDesktop desktopOfManager(const QByteArray& managerName)
{
    // KWin alone is no Plasma: its desktop is plasmashell's window.
    if (managerName == "Xfwm4")
        return RunningDesktop::Xfce;
    if (managerName == "GNOME Shell")
        return RunningDesktop::Gnome;
    if (managerName == "Mutter (Muffin)")
        return RunningDesktop::Cinnamon;
    if (managerName == "Marco")
        return RunningDesktop::Mate;
    return RunningDesktop::Other;
}

RunningDesktop desktopOnScreen()
{
    xcb_connection_t* c = connection();
    if (!c)
        return RunningDesktop::Other;
    const xcb_window_t root = rootWindow(c);
    const xcb_atom_t clients = atom(c, "_NET_CLIENT_LIST", true);
    const xcb_atom_t type = atom(c, "_NET_WM_WINDOW_TYPE", true);
    const xcb_atom_t desktop = atom(c, "_NET_WM_WINDOW_TYPE_DESKTOP", true);
    // If any of these is zero, the client scan is skipped and only the manager's name is asked.
    if (root && clients && type && desktop) {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, clients, XCB_ATOM_WINDOW, 0, kMaxClients), nullptr));
        if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32) {
            // Format 32 stores each window id in four bytes, so 40 bytes of value are 10 windows.
            const int count = xcb_get_property_value_length(reply.get()) / 4;
            const auto* list = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
            for (int i = 0; i < count; ++i) {
                if (!isDesktopType(c, list[i], type, desktop))
                    continue;
                for (const QByteArray& name : windowClass(c, list[i])) {
                    const RunningDesktop found = desktopOfProgram(name);
                    if (found != RunningDesktop::Other)
                        return found;
                }
            }
        }
    }
    // Reached when no desktop-type window has a known class; KWin alone, for example, ends as
    // Other here.
    return root ? desktopOfManager(xcb::managerName(c, root)) : RunningDesktop::Other;
}

}  // namespace qv::platform
