// For tests only (library qvplatformtesting): what the X server holds for a
// Qt window, read back through the application's own X connection. Empty
// results off X11.
#pragma once

#include <QRegion>
#include <QStringList>

class QWindow;

namespace qv::platform::testing {

// The names of the atoms in the window's _NET_WM_STATE property.
QStringList x11WindowStates(QWindow* window);
// The names of the atoms in the window's _NET_WM_WINDOW_TYPE property.
QStringList x11WindowTypes(QWindow* window);
// The names in any atom list property of the window.
QStringList x11AtomList(QWindow* window, const char* property);
// Makes the root window name a running window manager of that name (a check
// window of ours, as EWMH has it) without one; an empty name takes it away.
void setX11ManagerName(const QByteArray& name);
// Makes a desktop program's window of that WM_CLASS (a window of ours of
// the desktop type, the only one in the root's _NET_CLIENT_LIST); an empty
// class takes it away.
void setX11DesktopProgram(const QByteArray& windowClass);
// The top-level X windows, bottom first.
QList<quintptr> x11Stacking();
// The window's input shape in its own X pixels (the whole window when it has
// none of its own).
QRegion x11InputShape(QWindow* window);

}  // namespace qv::platform::testing
