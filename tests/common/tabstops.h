// The widgets a user reaches with Tab in a window, in the focus chain's
// order: shown, enabled and taking focus from the keyboard.
#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QScrollArea>
#include <QWidget>

namespace qvtest {

inline QList<QWidget*> tabStops(QWidget* window)
{
    QList<QWidget*> stops;
    QWidget* w = window;
    for (int guard = 0; guard < 10000; ++guard) {
        w = w->nextInFocusChain();
        if (!w || w == window)
            break;
        if (w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            stops.append(w);
    }
    return stops;
}

// A scroll area that only wraps controls is a stop with no visible mark.
inline bool tabStopsOnBareScrollArea(QWidget* window)
{
    for (QWidget* w : tabStops(window)) {
        if (qobject_cast<QScrollArea*>(w))
            return true;
    }
    return false;
}

}  // namespace qvtest
