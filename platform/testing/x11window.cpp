/*
 * Reads and fakes X11 window-manager state over the shared xcb connection for tests. x11AtomList
 * reads an atom-list property of a window and names each atom, and the state and type queries are
 * built on it. x11Stacking lists the root's children, and x11InputShape loads libXext at run time
 * to read a window's input shape. setX11ManagerName and setX11DesktopProgram publish helper
 * windows on the root, as a window manager's check window or a desktop program would. Given an
 * empty name, they delete the root property instead.
 */
#include "platform/testing/x11window.h"

#include "platform/xcbconnection.h"

#include <QGuiApplication>
#include <QWindow>

#include <dlfcn.h>


namespace qv::platform::testing {

namespace {

using xcb::connection;
using xcb::Reply;
using xcb::rootWindow;

// Laid out like Xlib's rectangle, so the array XShapeGetRectangles returns can be read in place.
struct XRect {  // XRectangle
    short x, y;
    unsigned short width, height;
};
using GetRectangles = XRect* (*)(void*, unsigned long, int, int*, int*);
using Free = int (*)(void*);
// The shape kind passed to XShapeGetRectangles to ask for the input shape.
constexpr int kShapeInput = 2;

}  // namespace

QStringList x11WindowStates(QWindow* window)
{
    return x11AtomList(window, "_NET_WM_STATE");
}

QStringList x11WindowTypes(QWindow* window)
{
    return x11AtomList(window, "_NET_WM_WINDOW_TYPE");
}

void setX11ManagerName(const QByteArray& name)
{
    // Made once and kept, so the root property keeps naming a live window after the call returns.
    static QWindow* check = nullptr;
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_window_t root = rootWindow(c);
    const xcb_atom_t property = xcb::atom(c, "_NET_SUPPORTING_WM_CHECK");
    if (name.isEmpty()) {
        xcb_delete_property(c, root, property);
        xcb_flush(c);
        return;
    }
    if (!check) {
        check = new QWindow;
        check->create();
    }
    const auto w = xcb_window_t(check->winId());
    // As EWMH's check convention has it, the helper window points at itself and carries the name
    // before the root is pointed at it.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, XCB_ATOM_WINDOW, 32, 1, &w);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, xcb::atom(c, "_NET_WM_NAME"), xcb::atom(c, "UTF8_STRING"), 8,
                        std::uint32_t(name.size()), name.constData());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, property, XCB_ATOM_WINDOW, 32, 1, &w);
    xcb_flush(c);
}

void setX11DesktopProgram(const QByteArray& windowClass)
{
    static QWindow* program = nullptr;
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_window_t root = rootWindow(c);
    const xcb_atom_t clients = xcb::atom(c, "_NET_CLIENT_LIST");
    // Each call replaces the previous fake program, destroying its window first.
    delete program;
    program = nullptr;
    if (windowClass.isEmpty()) {
        xcb_delete_property(c, root, clients);
        xcb_flush(c);
        return;
    }
    program = new QWindow;
    program->create();
    const auto w = xcb_window_t(program->winId());
    // WM_CLASS holds instance and class as two NUL-terminated strings; both get the same text.
    const QByteArray both = windowClass + '\0' + windowClass + '\0';
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        std::uint32_t(both.size()), both.constData());
    const xcb_atom_t desktop = xcb::atom(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, xcb::atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                        &desktop);
    // The client list is replaced by this one window alone.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, clients, XCB_ATOM_WINDOW, 32, 1, &w);
    xcb_flush(c);
}

QStringList x11AtomList(QWindow* window, const char* property)
{
    QStringList names;
    xcb_connection_t* c = connection();
    if (!c || !window || !window->handle())
        return names;
    const xcb_atom_t state = xcb::atom(c, property, true);
    // NONE means the server knows no such atom name, so no window can carry the property.
    if (state == XCB_ATOM_NONE)
        return names;
    // Asks for at most 256 32-bit units, that is 256 atoms, and leaves the property in place.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window->winId()), state, XCB_ATOM_ATOM, 0, 256),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return names;
    // The length is in bytes, four per atom: 12 bytes give 3 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < count; ++i) {
        // One round trip per atom; an atom whose name cannot be fetched is skipped.
        const Reply<xcb_get_atom_name_reply_t> n(
            xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr));
        if (n)
            names << QString::fromLatin1(xcb_get_atom_name_name(n.get()), xcb_get_atom_name_name_length(n.get()));
    }
    return names;
}

QList<quintptr> x11Stacking()
{
    QList<quintptr> windows;
    xcb_connection_t* c = connection();
    if (!c)
        return windows;
    const xcb_window_t root = rootWindow(c);
    if (!root)
        return windows;
    // The root's children come bottom to top in stacking order.
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree)
        return windows;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        windows << quintptr(children[i]);
    return windows;
}

QRegion x11InputShape(QWindow* window)
{
    QRegion region;
    void* display = xcb::display();
    if (!display || !window || !window->handle())
        return region;
    // Never closed: the extension stays hooked into the display.
    static void* lib = ::dlopen("libXext.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!lib)
        return region;
    // Both functions are looked up on every call; the returned array must be released with XFree.
    const auto rectangles = reinterpret_cast<GetRectangles>(::dlsym(lib, "XShapeGetRectangles"));
    const auto release = reinterpret_cast<Free>(::dlsym(lib, "XFree"));
    if (rectangles && release) {
        int count = 0;
        int ordering = 0;
        if (XRect* rects = rectangles(display, window->winId(), kShapeInput, &count, &ordering)) {
            // A count of zero leaves the region empty; overlapping rectangles merge in the union.
            for (int i = 0; i < count; ++i)
                region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
            release(rects);
        }
    }
    return region;
}

}  // namespace qv::platform::testing
