// Taking a colour from anywhere on the screens: every screen is covered by a
// frozen image of itself under a cross cursor; a left click takes the pixel
// under the pointer, Escape or any other button gives up.
//
// One pick at a time in the whole program. pick() ends in exactly one of
// picked() and cancelled(), unless another pick was open (then nothing
// happens). Destroying the picker, or the screen of an overlay going away,
// closes the overlays it concerns, so no frozen image is ever left behind.
// GUI thread only.
#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>

#include <functional>

class QScreen;

namespace qv {

class ColorPicker : public QObject {
    Q_OBJECT
public:
    explicit ColorPicker(QObject* parent = nullptr);
    // Closes the overlays of this picker's pick, if it is still open.
    ~ColorPicker() override;

    // Whether colours can be taken from the screen.
    static bool available();
    // Whether a pick of any picker is open.
    static bool picking();

    void pick();

    // How a screen's image is taken; null restores the window system's
    // grab. Tests hand in known images (with their own pixel ratio).
    using ScreenGrabber = std::function<QPixmap(QScreen*)>;
    static void setScreenGrabber(ScreenGrabber grabber);

signals:
    void picked(QColor color);
    void cancelled();
};

}  // namespace qv
