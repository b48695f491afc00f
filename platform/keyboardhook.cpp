/*
 * Keeps one hook chain per process, newest first, and simulates a keyboard for it. pressKey and
 * releaseKey post KeyboardHook messages. HookRunner is a native event filter installed while any
 * hook exists; it hands each message to the first hook, which passes it down through callNextHook.
 * pressKey also matches the held modifiers against this process's registered hotkeys and posts
 * Hotkey messages. The set of held keys drives auto-repeat and the modifier state.
 */
#include "platform/keyboardhook.h"

#include "platform/base/process.h"
#include "platform/hotkeys.h"
#include "platform/lastinput.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QList>
#include <QSet>

#include <memory>

namespace qv::platform {

namespace {

// The handle marks the hook's place in the chain for removal and for callNextHook.
struct Hook {
    HookHandle handle;
    KeyboardHookProc proc;
};

// Runs the hook chain for the key events this layer posts.
class HookRunner : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;
};

struct KeyboardState {
    QList<Hook> chain;  // newest first
    // Handles count up from kNoHook, so the first is 1 and none is handed out twice.
    HookHandle lastHandle = kNoHook;
    std::unique_ptr<HookRunner> runner;
    QSet<quint32> held;
};

KeyboardState& state()
{
    static KeyboardState s;
    return s;
}

// Every KeyboardHook message is consumed, even with no hook, so no other filter sees it; other
// messages pass on. The first hook's return value is not used here.
bool HookRunner::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != kNativeEventType)
        return false;
    const auto* msg = static_cast<const NativeMessage*>(message);
    if (msg->kind != NativeMessage::KeyboardHook)
        return false;
    const QList<Hook>& chain = state().chain;
    if (!chain.isEmpty()) {
        // Copied, so the hook can remove itself from the chain during its call.
        const Hook first = chain.first();
        first.proc(kHookAction, msg->keyMessage, &msg->keyEvent);
    }
    return true;
}

bool isAlt(quint32 key)
{
    return key == 18 || key == 164 || key == 165;
}

// Folds held keys into modifier flags; keys not listed add nothing. Held {17, 65} gives
// ModControl.
quint32 heldModifiers(const QSet<quint32>& held)
{
    quint32 mods = 0;
    for (quint32 key : held) {
        if (isAlt(key))
            mods |= ModAlt;
        else if (key == 17 || key == 162 || key == 163)
            mods |= ModControl;
        else if (key == 16 || key == 160 || key == 161)
            mods |= ModShift;
        else if (key == 91 || key == 92)
            mods |= ModWin;
    }
    return mods;
}

bool altHeld(const QSet<quint32>& held)
{
    for (quint32 key : held) {
        if (isAlt(key))
            return true;
    }
    return false;
}

// The time comes from tickCount, so a frozen simulated counter gives every event the same time.
void postKeyEvent(KeyMessage message, quint32 key)
{
    NativeMessage msg;
    msg.kind = NativeMessage::KeyboardHook;
    msg.keyMessage = message;
    msg.keyEvent.key = key;
    msg.keyEvent.time = tickCount();
    postNativeMessage(msg);
}

}  // namespace

HookHandle installKeyboardHook(KeyboardHookProc proc)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!proc || !app)
        return kNoHook;
    KeyboardState& s = state();
    if (!s.runner) {
        s.runner = std::make_unique<HookRunner>();
        app->installNativeEventFilter(s.runner.get());
    }
    const HookHandle handle = ++s.lastHandle;
    s.chain.prepend({handle, proc});
    return handle;
}

bool removeKeyboardHook(HookHandle hook)
{
    KeyboardState& s = state();
    // removeIf returns how many entries it dropped. The runner is taken down whenever the chain
    // ends up empty, even when the handle was unknown.
    const bool removed = s.chain.removeIf([hook](const Hook& h) { return h.handle == hook; }) > 0;
    if (s.chain.isEmpty() && s.runner) {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(s.runner.get());
        s.runner.reset();
    }
    return removed;
}

// Works on a copy, so hooks may install or remove hooks during the call. With chain [C, B, A],
// callNextHook(C) runs B. The last hook and an unknown handle get 0.
qintptr callNextHook(HookHandle hook, int code, KeyMessage message, const KeyEvent* event)
{
    const QList<Hook> chain = state().chain;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        if (chain.at(i).handle == hook)
            return chain.at(i + 1).proc(code, message, event);
    }
    return 0;
}

int keyboardHookCount()
{
    return int(state().chain.size());
}

// repeat, mods and sys are worked out before the key is inserted, so a key is neither its own
// modifier nor a repeat on its first press. A hotkey fires only when its modifiers equal the held
// ones exactly: with Control held, pressing 65 fires a Control+65 hotkey but not a plain 65 one.
void pressKey(quint32 key)
{
    KeyboardState& s = state();
    const bool repeat = s.held.contains(key);
    const quint32 mods = heldModifiers(s.held);
    const bool sys = altHeld(s.held) || isAlt(key);
    s.held.insert(key);
    postKeyEvent(sys ? KeyMessage::SysKeyDown : KeyMessage::KeyDown, key);

    const qint64 self = currentProcessId();
    for (const HotkeyRegistration& r : registeredHotkeys()) {
        if (r.pid != self || r.key != key
            || (r.modifiers & (ModAlt | ModControl | ModShift | ModWin)) != mods)
            continue;
        if (repeat && (r.modifiers & ModNoRepeat))
            continue;
        NativeMessage msg;
        msg.kind = NativeMessage::Hotkey;
        msg.hotkeyId = r.id;
        postNativeMessage(msg);
    }
}

// sys is taken before the key is removed, so releasing Alt itself posts SysKeyUp. A key that was
// not held still posts its release.
void releaseKey(quint32 key)
{
    KeyboardState& s = state();
    const bool sys = altHeld(s.held);
    s.held.remove(key);
    postKeyEvent(sys ? KeyMessage::SysKeyUp : KeyMessage::KeyUp, key);
}

}  // namespace qv::platform
