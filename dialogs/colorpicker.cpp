/*
 * Runs one colour pick from the screens for the whole program. pick() covers every screen with a
 * frameless top-level PickerOverlay that shows a frozen grab of that screen. The first mouse press
 * or Escape on any overlay closes all of them and reports to the picker. The file-global
 * g_overlays both marks a pick as open and lets finish(), dropOverlaysOf() and the picker's
 * destructor reach every overlay. Overlays and the picker are held through QPointer, so an object
 * deleted early reads as null. g_grabber, when set, replaces the window system's grab.
 */
#include "dialogs/colorpicker.h"

#include "dialogs/logging.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace qv {

namespace {

class PickerOverlay;

// The overlays of the pick in progress; a pick is open exactly while this
// is not empty.
QList<QPointer<PickerOverlay>> g_overlays;
// Empty unless setScreenGrabber hands one in; pick() then uses QScreen::grabWindow.
ColorPicker::ScreenGrabber g_grabber;

class PickerOverlay : public QWidget {
public:
    PickerOverlay(ColorPicker* picker, QScreen* screen)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          picker(picker),
          overlays(&g_overlays),
          screen(screen)
    {
        // Closing an overlay deletes it, so its QPointer entries become null.
        setAttribute(Qt::WA_DeleteOnClose);
    }
    ~PickerOverlay() override = default;

    QPixmap grab;
    QPointer<ColorPicker> picker;  // guarded: the picker may go first
    QList<QPointer<PickerOverlay>>* overlays;
    QPointer<QScreen> screen;      // the screen it covers

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) {
            finish(picker, std::nullopt);
            return;
        }
        const QImage image = grab.toImage();
        // The grab is in device pixels while event positions are logical, so positions are scaled
        // by the pixmap's ratio. For example, at ratio 2 a press at (10.3, 20.7) reads pixel (21,
        // 41).
        const double ratio = grab.devicePixelRatio();
        // std::lround rounds halves away from zero.
        const QPoint p(int(std::lround(event->position().x() * ratio)),
                       int(std::lround(event->position().y() * ratio)));
        std::optional<QColor> color;
        // A point outside the image, such as any point on a null grab, leaves color empty, and the
        // pick ends as cancelled.
        if (image.rect().contains(p))
            color = image.pixelColor(p);
        finish(picker, color);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            finish(picker, std::nullopt);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Scales the device-pixel grab onto the widget's logical size.
        painter.drawPixmap(QRectF(0, 0, width(), height()), grab, QRectF(grab.rect()));
    }

public:
    // Closes every overlay of the pick, then reports to the picker (when it
    // still exists).
    static void finish(QPointer<ColorPicker> picker, const std::optional<QColor>& color)
    {
        // The overlays are closed before any signal is emitted, so a handler that starts a new
        // pick finds g_overlays empty.
        closeAll();
        if (!picker)
            return;
        if (color)
            emit picker->picked(*color);
        else
            emit picker->cancelled();
    }

    static void closeAll()
    {
        // Works on a copy and empties the global first, so picking() is already false while the
        // overlays close.
        const QList<QPointer<PickerOverlay>> open = g_overlays;
        g_overlays.clear();
        for (const QPointer<PickerOverlay>& overlay : open) {
            if (overlay)
                overlay->close();
        }
    }
};

// A screen that goes away takes its overlay with it: Qt would move the
// window, frozen image and all, onto another screen. The last overlay gone
// ends the pick as cancelled.
void dropOverlaysOf(QScreen* screen)
{
    if (g_overlays.isEmpty())
        return;
    QPointer<ColorPicker> picker;
    // Walks backwards so that removeAt(i) never shifts entries not yet visited.
    for (qsizetype i = g_overlays.size() - 1; i >= 0; --i) {
        PickerOverlay* overlay = g_overlays.at(i);
        if (!overlay) {
            g_overlays.removeAt(i);
            continue;
        }
        // Every overlay of a pick was created by the same picker, so any surviving entry gives the
        // one to report to.
        picker = overlay->picker;
        // Also drops an overlay whose screen pointer has already gone null.
        if (overlay->screen == screen || !overlay->screen) {
            g_overlays.removeAt(i);
            overlay->close();
        }
    }
    // The pick ends only when no overlay is left. finish()'s closeAll() then has nothing more to
    // close.
    if (g_overlays.isEmpty())
        PickerOverlay::finish(picker, std::nullopt);
}

}  // namespace

ColorPicker::ColorPicker(QObject* parent) : QObject(parent) {}

// Closes the pick only when it belongs to this picker, and it emits nothing, since the picker is
// being destroyed.
ColorPicker::~ColorPicker()
{
    for (const QPointer<PickerOverlay>& overlay : g_overlays) {
        if (overlay && overlay->picker == this) {
            PickerOverlay::closeAll();
            break;
        }
    }
}

bool ColorPicker::available()
{
    return true;
}

bool ColorPicker::picking()
{
    return !g_overlays.isEmpty();
}

void ColorPicker::setScreenGrabber(ScreenGrabber grabber)
{
    g_grabber = std::move(grabber);
}

void ColorPicker::pick()
{
    // A second pick while one is open does nothing.
    if (!g_overlays.isEmpty())
        return;
    // Connected once, on the first pick, for the rest of the program's life.
    static bool watching = false;
    if (!watching) {
        watching = true;
        QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, qGuiApp, &dropOverlaysOf);
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        auto* overlay = new PickerOverlay(this, screen);
        // A null grab only logs a warning. The overlay still opens, and a press on it cancels.
        overlay->grab = g_grabber ? g_grabber(screen) : screen->grabWindow(0, 0, 0, -1, -1);
        if (overlay->grab.isNull())
            qCWarning(lcDialogs, "no se pudo capturar la pantalla %s", qUtf8Printable(screen->name()));
        overlay->setCursor(Qt::CrossCursor);
        overlay->setScreen(screen);
        // Screen geometry is in virtual-desktop coordinates, so each overlay covers exactly its
        // own screen.
        overlay->setGeometry(screen->geometry());
        g_overlays.append(overlay);
        overlay->show();
        // Raised and activated so the overlay takes the keyboard and sees Escape.
        overlay->raise();
        overlay->activateWindow();
    }
}

}  // namespace qv
