// Low-level keyboard hooks and the stand-in keyboard.
//
// API: installKeyboardHook / removeKeyboardHook / callNextHook, hooks that see
// every key event before the program's own handling; pressKey / releaseKey,
// the keyboard of the stand-in window system, which types into this process:
// each key event reaches the hooks (as a NativeMessage of kind KeyboardHook,
// run by a native event filter of this layer on the application's thread),
// and a press that completes a hotkey this process registered posts its
// Hotkey message.
// State files: "hotkeys.json" is read to match presses (see hotkeys.h); the
// hook chain and the held keys belong to the process.
#pragma once

#include "platform/nativemessage.h"

namespace qv::platform {

using HookHandle = quintptr;
inline constexpr HookHandle kNoHook = 0;
// The hook code of a key event the hook may act on.
inline constexpr int kHookAction = 0;

// A hook returns what callNextHook gave it, or non-zero to swallow the key.
using KeyboardHookProc = qintptr (*)(int code, KeyMessage message, const KeyEvent* event);

// Puts the hook first in the chain; kNoHook when it cannot be installed.
HookHandle installKeyboardHook(KeyboardHookProc proc);
bool removeKeyboardHook(HookHandle hook);
// Passes the event on to the hook installed before `hook`; 0 at the end.
qintptr callNextHook(HookHandle hook, int code, KeyMessage message, const KeyEvent* event);
int keyboardHookCount();

// A key (virtual key code) going down or up. Pressing a held key again is the
// keyboard's auto-repeat.
void pressKey(quint32 key);
void releaseKey(quint32 key);

}  // namespace qv::platform
