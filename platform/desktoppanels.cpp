/*
 * Works out how much room panels reserve at each edge of one screen under X11, as margins in Qt's
 * logical pixels. Each candidate window's strut is read in one batch and its band at each edge is
 * cut to the screen's extent in root pixels, keeping the deepest per edge. When the screen is the
 * whole root, the window manager's work area for the current desktop may deepen the margins too.
 * Without an X connection, a root window or a valid screen geometry, the margins are empty.
 */
#include "platform/desktoppanels.h"

#include "platform/xcbconnection.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::platform {

using xcb::Reply;

namespace {

// Caps both the client list read from the root and the root's children looked at in the fallback.
constexpr quint32 kMaxWindows = 4096;

// A panel's reserved room in root coordinates: the depth at each edge and
// the stretch of that edge it covers (first and last pixel).
struct Strut {
    quint32 depth[4] = {0, 0, 0, 0};  // left, right, top, bottom
    // Filled from the partial strut's start/end pairs: for the left and right edges these are y
    // coordinates, for top and bottom they are x coordinates.
    quint32 from[4] = {0, 0, 0, 0};
    quint32 to[4] = {0, 0, 0, 0};
};

std::vector<quint32> cardinals(xcb_connection_t* c, xcb_get_property_cookie_t cookie)
{
    std::vector<quint32> values;
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32)
        return values;
    // The value length is in bytes, so a format-32 list of n cardinals gives n; a missing
    // property, another type or another format yields an empty vector.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    values.assign(data, data + std::max(0, count));
    return values;
}

// The windows that may be panels: the window manager's clients, else the
// root's windows that are shown.
std::vector<xcb_window_t> candidates(xcb_connection_t* c, xcb_window_t root)
{
    std::vector<xcb_window_t> windows;
    const xcb_atom_t list = xcb::atom(c, "_NET_CLIENT_LIST", true);
    if (list != XCB_ATOM_NONE) {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, list, XCB_ATOM_WINDOW, 0, kMaxWindows), nullptr));
        if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32) {
            const int count = xcb_get_property_value_length(reply.get()) / 4;
            const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
            windows.assign(ids, ids + std::max(0, count));
            // A readable client list is used as it stands, even when empty; only its absence or a
            // wrong type leads to the tree walk.
            return windows;
        }
    }
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree)
        return windows;
    const int count = std::min<int>(xcb_query_tree_children_length(tree.get()), int(kMaxWindows));
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    // All attribute requests go out before any reply is awaited, so the whole tree costs a single
    // round trip.
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    cookies.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        cookies.push_back(xcb_get_window_attributes(c, children[i]));
    for (int i = 0; i < count; ++i) {
        const Reply<xcb_get_window_attributes_reply_t> attrs(
            xcb_get_window_attributes_reply(c, cookies[size_t(i)], nullptr));
        if (attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE)
            windows.push_back(children[i]);
    }
    return windows;
}

std::vector<Strut> struts(xcb_connection_t* c, xcb_window_t root, quint32 rootWidth, quint32 rootHeight)
{
    std::vector<Strut> found;
    const xcb_atom_t partial = xcb::atom(c, "_NET_WM_STRUT_PARTIAL", true);
    const xcb_atom_t plain = xcb::atom(c, "_NET_WM_STRUT", true);
    if (partial == XCB_ATOM_NONE && plain == XCB_ATOM_NONE)
        return found;
    const std::vector<xcb_window_t> windows = candidates(c, root);
    // Every question first, then the answers: one round trip for all.
    std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> cookies;
    cookies.reserve(windows.size());
    for (xcb_window_t w : windows) {
        cookies.emplace_back(xcb_get_property(c, 0, w, partial, XCB_ATOM_CARDINAL, 0, 12),
                             xcb_get_property(c, 0, w, plain, XCB_ATOM_CARDINAL, 0, 4));
    }
    for (const auto& [partialCookie, plainCookie] : cookies) {
        const std::vector<quint32> p = cardinals(c, partialCookie);
        const std::vector<quint32> s = cardinals(c, plainCookie);
        Strut strut;
        // The partial form is preferred when all twelve values came back; a window with neither
        // property is left out.
        if (p.size() >= 12) {
            for (int e = 0; e < 4; ++e) {
                strut.depth[e] = p[size_t(e)];
                strut.from[e] = p[size_t(4 + 2 * e)];
                strut.to[e] = p[size_t(5 + 2 * e)];
            }
        } else if (s.size() >= 4) {
            // The older form covers its whole edge.
            for (int e = 0; e < 4; ++e) {
                strut.depth[e] = s[size_t(e)];
                // The plain strut spans its whole edge, so the range runs from 0 to the last row
                // or column: a left strut of 40 on a 1920x1080 root covers rows 0 to 1079.
                strut.to[e] = (e < 2 ? rootHeight : rootWidth) - 1;
            }
        } else {
            continue;
        }
        found.push_back(strut);
    }
    return found;
}

// The window manager's work area of the current desktop, or an empty one.
QRect workArea(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_atom_t areaAtom = xcb::atom(c, "_NET_WORKAREA", true);
    if (areaAtom == XCB_ATOM_NONE)
        return QRect();
    const xcb_atom_t currentAtom = xcb::atom(c, "_NET_CURRENT_DESKTOP", true);
    const xcb_get_property_cookie_t areaCookie =
        xcb_get_property(c, 0, root, areaAtom, XCB_ATOM_CARDINAL, 0, 4 * 64);
    const std::vector<quint32> current = currentAtom == XCB_ATOM_NONE
        ? std::vector<quint32>()
        : cardinals(c, xcb_get_property(c, 0, root, currentAtom, XCB_ATOM_CARDINAL, 0, 1));
    const std::vector<quint32> area = cardinals(c, areaCookie);
    size_t desktop = current.empty() ? 0 : current.front();
    // _NET_WORKAREA holds four values per desktop; with current desktop 2 but only eight values
    // (two desktops), 8 < 12 and desktop 0 is used.
    if (area.size() < 4 * (desktop + 1))
        desktop = 0;
    if (area.size() < 4)
        return QRect();
    const quint32* a = area.data() + 4 * desktop;
    // A zero-sized area or any value above 1u << 20 is treated as no work area.
    if (a[2] == 0 || a[3] == 0 || a[0] > 1u << 20 || a[1] > 1u << 20 || a[2] > 1u << 20 || a[3] > 1u << 20)
        return QRect();
    return QRect(int(a[0]), int(a[1]), int(a[2]), int(a[3]));
}

qreal ratioOf(const QRect& screenGeometry)
{
    // Only an exact geometry match gives the screen's ratio; otherwise 1.0 is assumed.
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry() == screenGeometry)
            return screen->devicePixelRatio();
    }
    return 1.0;
}

}  // namespace

QMargins panelMargins(const QRect& screenGeometry)
{
    xcb_connection_t* c = xcb::connection();
    const xcb_window_t root = c ? xcb::rootWindow(c) : 0;
    if (!root || !screenGeometry.isValid())
        return QMargins();
    const Reply<xcb_get_geometry_reply_t> rootGeometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, root), nullptr));
    if (!rootGeometry)
        return QMargins();
    const qint64 rootWidth = rootGeometry->width;
    const qint64 rootHeight = rootGeometry->height;

    // The screen in the root's pixels: Qt keeps a screen's origin as the
    // window system gives it and scales its size.
    const qreal ratio = ratioOf(screenGeometry);
    const qint64 left = screenGeometry.x();
    const qint64 top = screenGeometry.y();
    // Example: a screen at (1920,0), 1280 wide at ratio 1.5, covers root columns 1920 to
    // 1920+1920-1 = 3839.
    const qint64 right = left + qint64(std::lround(screenGeometry.width() * ratio)) - 1;
    const qint64 bottom = top + qint64(std::lround(screenGeometry.height() * ratio)) - 1;

    qint64 depth[4] = {0, 0, 0, 0};  // left, right, top, bottom
    const auto overlaps = [](qint64 from, qint64 to, qint64 lo, qint64 hi) { return from <= hi && to >= lo; };
    // Struts are measured from the root's edges. With a left depth of 40 and a screen starting at
    // 1920, min(40,3840)-1920 is negative and max keeps 0. A right depth of 50 on a 3840-wide root
    // gives 3839+1-max(3790,1920) = 50.
    for (const Strut& s : struts(c, root, quint32(rootWidth), quint32(rootHeight))) {
        // Each edge's band of the root, cut to this screen.
        if (s.depth[0] && overlaps(s.from[0], s.to[0], top, bottom))
            depth[0] = std::max(depth[0], std::min<qint64>(s.depth[0], right + 1) - left);
        if (s.depth[1] && overlaps(s.from[1], s.to[1], top, bottom))
            depth[1] = std::max(depth[1], right + 1 - std::max<qint64>(rootWidth - s.depth[1], left));
        if (s.depth[2] && overlaps(s.from[2], s.to[2], left, right))
            depth[2] = std::max(depth[2], std::min<qint64>(s.depth[2], bottom + 1) - top);
        if (s.depth[3] && overlaps(s.from[3], s.to[3], left, right))
            depth[3] = std::max(depth[3], bottom + 1 - std::max<qint64>(rootHeight - s.depth[3], top));
    }
    // One work area stands for the whole root: it speaks for a screen only
    // where that screen is the root.
    if (left == 0 && top == 0 && right == rootWidth - 1 && bottom == rootHeight - 1) {
        const QRect area = workArea(c, root);
        // With a 1920x1080 root and an area of (0,30,1920,1050), the top becomes 30 and the bottom
        // 1079-1079 = 0.
        if (area.isValid() && QRect(0, 0, int(rootWidth), int(rootHeight)).contains(area)) {
            depth[0] = std::max<qint64>(depth[0], area.left());
            depth[1] = std::max<qint64>(depth[1], rootWidth - 1 - area.right());
            depth[2] = std::max<qint64>(depth[2], area.top());
            depth[3] = std::max<qint64>(depth[3], rootHeight - 1 - area.bottom());
        }
    }
    // A panel takes at most half the screen; more is no panel's.
    const qint64 width = right - left + 1, height = bottom - top + 1;
    // Each depth is clamped to [0, span/2] and then divided by the ratio, rounding up: 45 at ratio
    // 1.5 gives 30, and 46 gives ceil(30.67) = 31.
    const auto logical = [ratio](qint64 v, qint64 span) {
        return int(std::ceil(double(std::clamp<qint64>(v, 0, span / 2)) / ratio));
    };
    // QMargins takes left, top, right, bottom, while depth is ordered left, right, top, bottom,
    // hence the crossed indices.
    return QMargins(logical(depth[0], width), logical(depth[2], height), logical(depth[1], width),
                    logical(depth[3], height));
}

}  // namespace qv::platform
