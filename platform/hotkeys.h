// System-wide hotkeys.
//
// API: registerHotkey / unregisterHotkey, the "no window" kind: a press of the
// combination is posted to the registering process's application thread as a
// NativeMessage of kind Hotkey with the registration's id (the stand-in
// keyboard of keyboardhook.h does the pressing).
// State file "hotkeys.json": [{"pid": n, "id": n, "modifiers": n, "key": n}],
// shared by every process, so that a combination one program holds cannot be
// registered by another. Entries of processes that are gone do not count.
#pragma once

#include <QList>
#include <QtGlobal>

namespace qv::platform {

enum HotkeyModifier : quint32 {
    ModAlt = 0x1,
    ModControl = 0x2,
    ModShift = 0x4,
    ModWin = 0x8,
    ModNoRepeat = 0x4000,  // holding the keys down does not repeat the press
};

struct HotkeyRegistration {
    qint64 pid = 0;
    int id = 0;
    quint32 modifiers = 0;
    quint32 key = 0;  // virtual key
};

// False when the key is 0 or any live process (this one included) already
// holds the same combination.
bool registerHotkey(int id, quint32 modifiers, quint32 key);
// Removes this process's registration `id`; false when there was none.
bool unregisterHotkey(int id);
// The registrations of every live process.
QList<HotkeyRegistration> registeredHotkeys();

}  // namespace qv::platform
