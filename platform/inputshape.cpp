#include "platform/inputshape.h"

#include <QGuiApplication>
#include <QWindow>

#include <dlfcn.h>

namespace qv::platform {

namespace {

// The parts of libX11 and libXext used here, looked up by name so that the
// program needs no X development files and runs without X.
struct XRect {  // XRectangle
    short x, y;
    unsigned short width, height;
};
using ShapeRectangles = void (*)(void*, unsigned long, int, int, int, XRect*, int, int, int);
using ShapeMask = void (*)(void*, unsigned long, int, int, int, unsigned long, int);
using InternAtom = unsigned long (*)(void*, const char*, int);
using SelectionOwner = unsigned long (*)(void*, unsigned long);
using DefaultScreen = int (*)(void*);
using Flush = int (*)(void*);

constexpr int kShapeInput = 2;
constexpr int kShapeSet = 0;
constexpr int kUnsorted = 0;

struct XLib {
    ShapeRectangles shapeRectangles = nullptr;
    ShapeMask shapeMask = nullptr;
    InternAtom internAtom = nullptr;
    SelectionOwner selectionOwner = nullptr;
    DefaultScreen defaultScreen = nullptr;
    Flush flush = nullptr;
    bool shape() const { return shapeRectangles && shapeMask && flush; }
    bool atoms() const { return internAtom && selectionOwner && defaultScreen; }
};

const XLib& xlib()
{
    static const XLib x = [] {
        XLib s;
        // libXext depends on libX11: its handle reaches both.
        void* lib = ::dlopen("libXext.so.6", RTLD_LAZY | RTLD_LOCAL);
        if (!lib)
            return s;
        s.shapeRectangles = reinterpret_cast<ShapeRectangles>(::dlsym(lib, "XShapeCombineRectangles"));
        s.shapeMask = reinterpret_cast<ShapeMask>(::dlsym(lib, "XShapeCombineMask"));
        s.internAtom = reinterpret_cast<InternAtom>(::dlsym(lib, "XInternAtom"));
        s.selectionOwner = reinterpret_cast<SelectionOwner>(::dlsym(lib, "XGetSelectionOwner"));
        s.defaultScreen = reinterpret_cast<DefaultScreen>(::dlsym(lib, "XDefaultScreen"));
        s.flush = reinterpret_cast<Flush>(::dlsym(lib, "XFlush"));
        return s;
    }();
    return x;
}

// The X display of the running application, or null off X11.
void* xDisplay()
{
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x11->display();
#endif
    return nullptr;
}

}  // namespace

bool setInputShape(QWindow* window, const QRegion& region)
{
    if (!window)
        return false;
    void* display = xDisplay();
    if (!display) {
        window->setMask(region);
        return true;
    }
    const XLib& x = xlib();
    if (!x.shape())
        return false;
    const unsigned long id = window->winId();
    if (region.isEmpty()) {
        x.shapeMask(display, id, kShapeInput, 0, 0, 0, kShapeSet);
    } else {
        const qreal dpr = window->devicePixelRatio();
        QList<XRect> rects;
        for (const QRect& r : region) {
            const QRect d(QPoint(qRound(r.left() * dpr), qRound(r.top() * dpr)),
                          QSize(qRound(r.width() * dpr), qRound(r.height() * dpr)));
            rects.append(XRect{short(d.x()), short(d.y()), (unsigned short)d.width(), (unsigned short)d.height()});
        }
        x.shapeRectangles(display, id, kShapeInput, 0, 0, rects.data(), int(rects.size()), kShapeSet, kUnsorted);
    }
    x.flush(display);
    return true;
}

bool compositorActive()
{
    void* display = xDisplay();
    if (!display)
        return true;
    const XLib& x = xlib();
    if (!x.atoms())
        return true;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(x.defaultScreen(display));
    const unsigned long atom = x.internAtom(display, name.constData(), 0);
    return atom != 0 && x.selectionOwner(display, atom) != 0;
}

}  // namespace qv::platform
