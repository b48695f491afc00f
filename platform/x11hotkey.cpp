/*
 * Turns a Qt key combination into a passive X key grab on the root window and reports presses and
 * releases from the application's native xcb events. grab() reads the server's keyboard and
 * modifier maps to find the key code and the ModN bits for Alt, Super, Num Lock and Scroll Lock.
 * It then grabs the combination once for each set of lock bits. nativeEventFilter compares presses
 * against the stored key code and modifiers with the lock bits masked out. It holds a key release
 * for one event-loop turn so that the repeat's release and press pair is swallowed. ungrab()
 * removes the grabs and resets all tracking state.
 */
#include "platform/x11hotkey.h"

#include "platform/logging.h"
#include "platform/xcbconnection.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>

namespace qv::platform {

namespace {

using xcb::connection;
using xcb::Reply;
using xcb::rootWindow;

// The X key symbol of a key the hotkey can use; 0 for any other key.
quint32 keysym(int key)
{
    // Letters map to lowercase symbols: Key_C gives 'c'. Digits keep their value because Qt's
    // digit keys equal their ASCII codes. Function keys follow one after another: Key_F3 gives
    // 0xffbe + 2.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return quint32(key - Qt::Key_A + 'a');
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return quint32(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0xffbe + quint32(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Space: return 0x20;
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Insert: return 0xff63;
    case Qt::Key_Delete: return 0xffff;
    case Qt::Key_Pause: return 0xff13;
    case Qt::Key_Print: return 0xff61;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_End: return 0xff57;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Down: return 0xff54;
    case Qt::Key_PageUp: return 0xff55;
    case Qt::Key_PageDown: return 0xff56;
    default: return 0;
    }
}

constexpr quint32 kAltL = 0xffe9, kAltR = 0xffea, kSuperL = 0xffeb, kSuperR = 0xffec;
constexpr quint32 kMetaL = 0xffe7, kMetaR = 0xffe8, kNumLock = 0xff7f, kScrollLock = 0xff14;

// The server's key map: the key codes that carry each symbol.
class KeyMap {
public:
    // Fetches the symbols of every key code from min to max in one request. If the reply fails,
    // m_perCode stays 0 and codes() finds nothing.
    explicit KeyMap(xcb_connection_t* c)
    {
        const xcb_setup_t* setup = xcb_get_setup(c);
        m_min = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        Reply<xcb_get_keyboard_mapping_reply_t> reply(xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, quint8(count)), nullptr));
        if (!reply)
            return;
        m_perCode = reply->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply.get());
        const int n = xcb_get_keyboard_mapping_keysyms_length(reply.get());
        m_syms.assign(syms, syms + n);
    }
    // m_syms is a table with m_perCode columns per key code, starting at m_min, and only the first
    // two columns are searched. For example, with 4 per code and a min of 8, index 9 is column 1
    // of code 8 + 9/4 = 10.
    QList<quint8> codes(quint32 sym) const
    {
        QList<quint8> out;
        if (m_perCode == 0)
            return out;
        for (size_t i = 0; i < m_syms.size(); ++i) {
            const size_t column = i % m_perCode;
            if (column < 2 && m_syms[i] == sym)
                out << quint8(m_min + i / m_perCode);
        }
        return out;
    }

private:
    quint8 m_min = 0;
    quint8 m_perCode = 0;
    std::vector<xcb_keysym_t> m_syms;
};

// The modifier rows: the key codes of each of the eight X modifiers.
QList<QList<quint8>> modifierRows(xcb_connection_t* c)
{
    // There are always eight rows, in X modifier order (Shift, Lock, Control, Mod1 to Mod5). The
    // rows stay empty if the reply fails or is too short.
    QList<QList<quint8>> rows(8);
    Reply<xcb_get_modifier_mapping_reply_t> reply(
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
    if (!reply)
        return rows;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply.get());
    const int per = reply->keycodes_per_modifier;
    if (xcb_get_modifier_mapping_keycodes_length(reply.get()) < 8 * per)
        return rows;
    for (int m = 0; m < 8; ++m) {
        for (int i = 0; i < per; ++i) {
            // Zero entries pad the rows that have fewer keys and are skipped.
            if (codes[m * per + i])
                rows[m] << codes[m * per + i];
        }
    }
    return rows;
}

// The mask of the modifier whose row holds a key of one of `syms`; `fallback`
// when none does.
quint16 maskOf(const QList<QList<quint8>>& rows, const KeyMap& map, std::initializer_list<quint32> syms,
               quint16 fallback)
{
    // The symbols are tried in the given order, so the row of the first mapped symbol wins; a key
    // in the Mod1 row gives 1 << 3 = 8.
    for (quint32 sym : syms) {
        for (quint8 code : map.codes(sym)) {
            for (int m = 3; m < 8; ++m) {  // Mod1 to Mod5
                if (rows[m].contains(code))
                    return quint16(1u << m);
            }
        }
    }
    return fallback;
}

// Returns -1 unless exactly one bit is set; 0x8 gives 3.
int rowOf(quint16 mask)
{
    for (int m = 0; m < 8; ++m) {
        if (mask == (1u << m))
            return m;
    }
    return -1;
}

// Whether the server has `keycode` down now. The keyboard's repeat sends a
// release and a press while the key stays down.
bool keyDown(quint8 keycode)
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const Reply<xcb_query_keymap_reply_t> keys(xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr));
    // The reply is a 256-bit set with one bit per key code: code 38 is bit 6 of byte 4.
    return keys && (keys->keys[keycode / 8] & (1u << (keycode % 8))) != 0;
}

}  // namespace

bool X11Hotkey::available()
{
    return connection() != nullptr;
}

X11Hotkey::X11Hotkey(QObject* parent) : QObject(parent)
{
    // The filter is installed for the object's whole life, and it ignores every event while
    // m_keycode is 0.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installNativeEventFilter(this);
}

X11Hotkey::~X11Hotkey()
{
    // Releasing the server grabs first frees the combination for other clients once this object is
    // gone.
    ungrab();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool X11Hotkey::grab(QKeyCombination combo, bool* noKey)
{
    // The previous grab is always released first, so a failure here leaves nothing grabbed.
    ungrab();
    if (noKey)
        *noKey = false;
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const quint32 sym = keysym(combo.key());
    const KeyMap map(c);
    // Nothing is grabbed, and *noKey is set, when the key has no symbol here or no key code in the
    // current map. When several codes carry the symbol, only the first is used.
    const QList<quint8> codes = sym != 0 ? map.codes(sym) : QList<quint8>();
    if (codes.isEmpty()) {
        if (noKey)
            *noKey = true;
        return false;
    }
    const QList<QList<quint8>> rows = modifierRows(c);
    // Alt also accepts the row of the Meta keys. When a key is unmapped the mask falls back to
    // Mod1, Mod4 or Mod2, and Scroll Lock gets no bit at all.
    const quint16 alt = maskOf(rows, map, {kAltL, kAltR, kMetaL, kMetaR}, XCB_MOD_MASK_1);
    const quint16 super = maskOf(rows, map, {kSuperL, kSuperR}, XCB_MOD_MASK_4);
    const quint16 num = maskOf(rows, map, {kNumLock}, XCB_MOD_MASK_2);
    const quint16 scroll = maskOf(rows, map, {kScrollLock}, 0);

    quint16 mods = 0;
    const Qt::KeyboardModifiers qtMods = combo.keyboardModifiers();
    if (qtMods & Qt::ShiftModifier)
        mods |= XCB_MOD_MASK_SHIFT;
    if (qtMods & Qt::ControlModifier)
        mods |= XCB_MOD_MASK_CONTROL;
    if (qtMods & Qt::AltModifier)
        mods |= alt;
    if (qtMods & Qt::MetaModifier)
        mods |= super;

    // Builds every subset of the Caps, Num and Scroll Lock bits, skipping duplicates and any
    // subset that shares a bit with the combination. With Scroll Lock at 0, the eight subsets
    // collapse to four distinct masks.
    QList<quint16> locks;
    const quint16 lockBits[] = {XCB_MOD_MASK_LOCK, num, scroll};
    for (int set = 0; set < 8; ++set) {
        quint16 mask = 0;
        for (int b = 0; b < 3; ++b) {
            if (set & (1 << b))
                mask |= lockBits[b];
        }
        if (!locks.contains(mask) && !(mask & mods))
            locks << mask;
    }

    const xcb_window_t root = rootWindow(c);
    // The key code is stored before the grabs so that ungrab() can undo a partial set. m_lockMask
    // lets a press with any lock on still match m_modifiers.
    m_lockMask = quint16(XCB_MOD_MASK_LOCK | num | scroll);
    m_keycode = codes.first();
    m_modifiers = mods;
    bool ok = root != 0;
    for (quint16 lock : locks) {
        if (!ok)
            break;
        // Each grab is checked right away, one round trip per lock variant, so a clash with
        // another client is seen here and stops the loop.
        xcb_generic_error_t* error = xcb_request_check(
            c, xcb_grab_key_checked(c, 0, root, quint16(mods | lock), m_keycode, XCB_GRAB_MODE_ASYNC,
                                    XCB_GRAB_MODE_ASYNC));
        if (error) {
            ok = false;
            std::free(error);
        } else {
            m_lockVariants << lock;
        }
    }
    if (!ok) {
        qCWarning(lcPlatform, "hotkey: the key combination is taken by another program");
        ungrab();
        return false;
    }
    // A release of the key, or of any key in the row of a held modifier, ends the hotkey. For
    // example, Ctrl+Alt+K adds every code in the Control row (row 2) and the Alt row.
    m_releaseKeys = {m_keycode};
    for (quint16 mask : {quint16(XCB_MOD_MASK_SHIFT), quint16(XCB_MOD_MASK_CONTROL), alt, super}) {
        const int row = rowOf(mask);
        if ((mods & mask) && row >= 0)
            m_releaseKeys << rows[row];
    }
    return true;
}

void X11Hotkey::ungrab()
{
    xcb_connection_t* c = connection();
    // Nothing is sent when no key was grabbed, and the state is reset either way, including a
    // pending release.
    if (c && m_keycode != 0) {
        const xcb_window_t root = rootWindow(c);
        for (quint16 lock : std::as_const(m_lockVariants))
            xcb_ungrab_key(c, m_keycode, root, quint16(m_modifiers | lock));
        xcb_flush(c);
    }
    m_keycode = 0;
    m_modifiers = 0;
    m_lockVariants.clear();
    m_releaseKeys.clear();
    m_held = false;
    m_releasePending = false;
}

bool X11Hotkey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (m_keycode == 0 || eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client; masking it treats those events like the
    // server's own.
    const quint8 type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (type == XCB_KEY_PRESS) {
        // Lock bits and any bits above the eight modifiers are removed before the compare. For
        // example, state 0x14 with lock mask 0x12 (Lock plus Num Lock on Mod2) leaves 0x04, which
        // is Control.
        if (key->detail != m_keycode || quint16(key->state & ~m_lockMask & 0xff) != m_modifiers)
            return false;
        // A press carrying the pending release's timestamp is the repeat pair: it cancels the
        // release and sends no second pressed().
        if (m_releasePending && key->time == m_releaseTime) {
            m_releasePending = false;  // the keyboard's repeat
            return true;
        }
        if (!m_held) {  // the keyboard's repeat does not press again
            m_held = true;
            emit pressed();
        }
        return true;
    }
    // Releases count only while the hotkey is held, and not while a key release is already
    // pending.
    if (!m_held || m_releasePending || !m_releaseKeys.contains(key->detail))
        return false;
    // A modifier's release ends the hotkey at once and is passed on, since only the main key's
    // release waits for a possible repeat press.
    if (key->detail != m_keycode) {
        m_held = false;  // later releases do not count
        emit released();
        return false;
    }
    m_releasePending = true;
    m_releaseTime = key->time;
    // The check is queued behind the events already waiting, which gives the repeat's press a
    // chance to cancel it first. With this as context, the call is dropped if the hotkey is
    // destroyed.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared by a matching press or by ungrab().
            if (!m_releasePending)
                return;
            m_releasePending = false;
            // The repeat's press may not have been read yet on a busy
            // machine; the server knows whether the key is still down.
            if (keyDown(m_keycode))
                return;
            m_held = false;
            emit released();
        },
        Qt::QueuedConnection);
    return true;
}

}  // namespace qv::platform
