/*
 * Sets which part of a top-level window takes mouse input through the X SHAPE extension, and
 * reports whether a compositing manager holds the screen's selection, with libXext looked up at
 * run time. xlib() resolves the functions once; applyShape turns a region into device pixels and
 * sets it on the window's current X window. setInputShape uses the window's mask when there is no
 * X display; otherwise it shapes the window, keeps the region as a dynamic property and installs
 * the shared ShapeFollower. ShapeFollower shapes each X window Qt makes later for the same
 * QWindow.
 */
#include "platform/inputshape.h"

#include "platform/xcbconnection.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QVariant>
#include <QWindow>

#include <dlfcn.h>

namespace qv::platform {

namespace {

// The parts of libX11 and libXext used here, looked up by name so that the
// program needs no X development files and runs without X.
struct XRect {  // XRectangle
    // Laid out as the library's rectangle, so the list's data can be passed as the array.
    short x, y;
    unsigned short width, height;
};
using ShapeRectangles = void (*)(void*, unsigned long, int, int, int, XRect*, int, int, int);
using ShapeMask = void (*)(void*, unsigned long, int, int, int, unsigned long, int);
using InternAtom = unsigned long (*)(void*, const char*, int);
using SelectionOwner = unsigned long (*)(void*, unsigned long);
using DefaultScreen = int (*)(void*);
using Flush = int (*)(void*);

// The SHAPE extension's ShapeInput kind, ShapeSet operation and Unsorted ordering.
constexpr int kShapeInput = 2;
constexpr int kShapeSet = 0;
constexpr int kUnsorted = 0;

// Null pointers mean the library or a symbol is missing; shape() and atoms() check each group its
// caller needs, so a caller never calls through a null pointer.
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
    // The static runs the lookup once per process; a missing libXext leaves every pointer null, so
    // both checks fail and callers take their fallbacks.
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

const char kShapeProperty[] = "_qv_input_shape";
const char kShapedProperty[] = "_qv_input_shape_xid";  // X window last shaped

// False only when the functions are missing. Qt regions are in device-independent pixels and X
// wants physical ones: at ratio 1.5 the rectangle (10,20 40x30) becomes (15,30 60x45).
bool applyShape(void* display, QWindow* window, const QRegion& region)
{
    const XLib& x = xlib();
    if (!x.shape())
        return false;
    // winId() creates the native window if there is none yet, so there is always an X window to
    // shape.
    const unsigned long id = window->winId();
    if (region.isEmpty()) {
        // A mask of 0 (None) drops the input shape, so the whole window takes input again.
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
    // The requests sit in the client's buffer until flushed; the flush sends them now and not with
    // some later request.
    x.flush(display);
    // ShapeFollower compares this id with the current winId() to tell a new X window from the one
    // already shaped.
    window->setProperty(kShapedProperty, qulonglong(id));
    return true;
}

// The input shape belongs to the X window, and Qt makes new ones for the
// same QWindow (QWindow::create after destroy; inside show() when a stay-on-top
// or -bottom hint changed): each new one gets the shape again, as Qt does with
// a window's mask, so callers may skip a region they already set.
class ShapeFollower : public QObject {
public:
    using QObject::QObject;

    // Always returns false, so the window still gets every event. Only a window with a platform
    // handle has an X window to shape. A new window is shaped on SurfaceCreated, or on an Expose
    // whose X window differs from the one recorded by applyShape.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->handle())
            return false;
        const bool created = event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
                == QPlatformSurfaceEvent::SurfaceCreated;
        const bool exposedAnew = event->type() == QEvent::Expose
            && window->property(kShapedProperty).toULongLong() != qulonglong(window->winId());
        if (created || exposedAnew) {
            const QRegion region = window->property(kShapeProperty).value<QRegion>();
            // An empty region is skipped because a new X window takes input everywhere already.
            if (!region.isEmpty() && xcb::display())
                applyShape(xcb::display(), window, region);
        }
        return false;
    }
};

}  // namespace

// The region is stored only after applyShape succeeds, so a refused shape leaves nothing for the
// follower to reapply.
bool setInputShape(QWindow* window, const QRegion& region)
{
    if (!window)
        return false;
    void* display = xcb::display();
    if (!display) {
        window->setMask(region);
        return true;
    }
    if (!applyShape(display, window, region))
        return false;
    // One follower serves every window; parented to the application, it is destroyed with it.
    static QObject* follower = nullptr;
    if (!follower)
        follower = new ShapeFollower(qGuiApp);
    window->setProperty(kShapeProperty, QVariant::fromValue(region));
    window->installEventFilter(follower);
    return true;
}

// True when there is no X display or the atom functions are missing. For screen 0 the selection is
// "_NET_WM_CM_S0". Passing 0 as only_if_exists creates the atom, so atom 0 means the request
// failed. An owner other than 0 means a compositing manager holds the selection.
bool compositorActive()
{
    void* display = xcb::display();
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
