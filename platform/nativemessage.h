// Messages of the stand-in window system.
//
// API: NativeMessage and its delivery. A message reaches the program the way
// Qt hands over the window system's messages: through
// QAbstractEventDispatcher::filterNativeEvent with the event type
// kNativeEventType and a pointer to the NativeMessage. Filters must check the
// event type before they cast: under X11 they see every X event as well.
// State files: none.
#pragma once

#include "platform/base/wintree.h"

#include <QByteArray>
#include <QtGlobal>

namespace qv::platform {

inline constexpr char kNativeEventType[] = "windows_generic_MSG";

// What a key did, as a keyboard hook sees it. The "system" forms are the
// ones sent while Alt is down (and for Alt itself).
enum class KeyMessage : quint32 { KeyDown, KeyUp, SysKeyDown, SysKeyUp };

// One key event as a low-level keyboard hook gets it.
struct KeyEvent {
    quint32 key = 0;   // virtual key
    quint32 time = 0;  // tick count of the event
};

struct NativeMessage {
    enum Kind : quint32 {
        Hotkey = 1,        // a registered hotkey was pressed: hotkeyId
        KeyboardHook = 2,  // a key event for the keyboard hooks: keyMessage, keyEvent
        // Mouse messages addressed to a window of the window tree: window
        LeftButtonDown = 0x0201,
        LeftButtonUp = 0x0202,
        LeftButtonDoubleClick = 0x0203,
        RightButtonDown = 0x0204,
        RightButtonUp = 0x0205,
        MiddleButtonDown = 0x0207,
        MiddleButtonUp = 0x0208,
    };
    Kind kind = Hotkey;
    int hotkeyId = 0;
    KeyMessage keyMessage = KeyMessage::KeyDown;
    KeyEvent keyEvent;
    WindowId window = 0;
};

// Runs the application's native event filters on the message now; true when
// one of them handled it.
bool dispatchNativeMessage(const NativeMessage& message);
// Queues the message for the application's thread, behind what is queued.
void postNativeMessage(const NativeMessage& message);

}  // namespace qv::platform
