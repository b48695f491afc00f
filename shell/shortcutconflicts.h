// Whether the desktop environment already uses a key combination for one of
// its own keybindings, and the conversion of GTK accelerator texts
// ("<Control><Alt>t") into key-sequence text in portable form ("Ctrl+Alt+T").
#pragma once

#include <QKeySequence>
#include <QString>

namespace qv::shortcutconflicts {

// The label of the desktop keybinding that uses `sequence`, else the
// summary its schema gives it (in the interface language where the desktop
// translates it), else its schema and key; empty when none does, on KDE,
// and without XDG_CURRENT_DESKTOP.
QString systemOwner(const QKeySequence& sequence);
// Empty when the accelerator has an unknown modifier or key.
QString fromGtkAccelerator(const QString& accelerator);
// A shortcut description: a portable key sequence, or text ending in a GTK
// accelerator ("Pulse <Control>space"); empty when neither.
QString fromTriggerDescription(const QString& description);

}  // namespace qv::shortcutconflicts
