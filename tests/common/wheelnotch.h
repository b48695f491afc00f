// A notch of the mouse wheel as the window system gives it: to the widget
// under the pointer, and from there on to its parents. Tests link
// Qt6::GuiPrivate for it.
#pragma once

#include <QWidget>
#include <QWindow>

#include <qpa/qwindowsysteminterface.h>

namespace qvtest {

// Over the middle of `w`; `angle` 120 is one notch away from the user
// (up), -120 one towards them (down).
inline void wheelNotch(QWidget* w, int angle)
{
    QWidget* window = w->window();
    const QPoint local = w->mapTo(window, w->rect().center());
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), local, window->mapToGlobal(local), QPoint(),
                                             QPoint(0, angle));
    QWindowSystemInterface::flushWindowSystemEvents();
}

}  // namespace qvtest
