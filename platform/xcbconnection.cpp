#include "platform/xcbconnection.h"

#include <QGuiApplication>

namespace qv::platform::xcb {

namespace {

QNativeInterface::QX11Application* x11()
{
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

}  // namespace

xcb_connection_t* connection()
{
    auto* x = x11();
    return x ? x->connection() : nullptr;
}

void* display()
{
    auto* x = x11();
    return x ? x->display() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c)
{
    if (!c)
        return 0;
    const xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    return it.rem > 0 ? it.data->root : 0;
}

}  // namespace qv::platform::xcb
