#include "shell/globalshortcuts.h"

#include "platform/hotkeys.h"
#include "platform/keyboardhook.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace qv {

namespace {

constexpr int kHotkeyId = 20822;

// The keyboard hook while a press is held, and the object waiting for the
// release. There is one GlobalShortcuts per program; GUI thread only.
platform::HookHandle g_releaseHook = platform::kNoHook;
GlobalShortcuts* g_releaseOwner = nullptr;

// Desktop-portal path: not used here.
const QLatin1String kService("org.freedesktop.portal.Desktop");
const QLatin1String kPath("/org/freedesktop/portal/desktop");
const QLatin1String kIface("org.freedesktop.portal.GlobalShortcuts");
const QLatin1String kRequest("org.freedesktop.portal.Request");
const QLatin1String kShortcutId("peek");

int virtualKey(int key)
{
    if (key == Qt::Key_Space)
        return 32;
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;  // the character code
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Pause: return 19;
    case Qt::Key_Print: return 44;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    default: return 0;
    }
}

int hotkeyModifiers(Qt::KeyboardModifiers mods)
{
    int bits = platform::ModNoRepeat;
    if (mods & Qt::AltModifier)
        bits |= platform::ModAlt;
    if (mods & Qt::ControlModifier)
        bits |= platform::ModControl;
    if (mods & Qt::ShiftModifier)
        bits |= platform::ModShift;
    if (mods & Qt::MetaModifier)
        bits |= platform::ModWin;
    return bits;
}

// Whether releasing `key` ends the held press of the binding.
bool countsAsRelease(quint32 key, int boundKey, int modifiers)
{
    if (int(key) == boundKey)
        return true;
    if ((modifiers & platform::ModAlt) && (key == 18 || key == 164 || key == 165))
        return true;
    if ((modifiers & platform::ModControl) && (key == 17 || key == 162 || key == 163))
        return true;
    if ((modifiers & platform::ModShift) && (key == 16 || key == 160 || key == 161))
        return true;
    if ((modifiers & platform::ModWin) && (key == 91 || key == 92))
        return true;
    return false;
}

void removeReleaseHook()
{
    if (g_releaseHook != platform::kNoHook) {
        platform::removeKeyboardHook(g_releaseHook);
        g_releaseHook = platform::kNoHook;
    }
}

}  // namespace

GlobalShortcuts::GlobalShortcuts(QObject* parent) : QObject(parent), m_bus(QString()) {}

GlobalShortcuts::~GlobalShortcuts()
{
    // A release or a queued report must never reach a destroyed object.
    unregister();
    if (g_releaseOwner == this)
        g_releaseOwner = nullptr;
    // Its queued removal dies with this object; keep only another's watch.
    if (!g_releaseOwner)
        removeReleaseHook();
    if (m_filter) {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(m_filter.get());
    }
}

void GlobalShortcuts::unregister()
{
    if (m_hotkeyId != 0) {
        platform::unregisterHotkey(m_hotkeyId);
        m_hotkeyId = 0;
    }
}

void GlobalShortcuts::bind(const QString& sequence, const QString& description)
{
    m_description = description;
    unregister();
    const QKeySequence keys = QKeySequence::fromString(sequence, QKeySequence::NativeText);
    if (keys.isEmpty())
        return;

    const QKeyCombination combo = keys[0];
    m_virtualKey = virtualKey(combo.key());
    m_modifiers = hotkeyModifiers(combo.keyboardModifiers());

    if (!m_filter) {
        m_filter = std::make_unique<HotkeyFilter>(this);
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installNativeEventFilter(m_filter.get());
    }

    m_hotkeyId = kHotkeyId;
    if (m_virtualKey != 0
        && platform::registerHotkey(m_hotkeyId, quint32(m_modifiers), quint32(m_virtualKey))) {
        emit bound(keys.toString(QKeySequence::NativeText));
    } else {
        m_hotkeyId = 0;
        emit failed(QStringLiteral("RegisterHotKey"));
    }
}

bool GlobalShortcuts::available()
{
    return true;
}

QString GlobalShortcuts::toPortalTrigger(const QString& sequence)
{
    return sequence;
}

QString GlobalShortcuts::requestPath(const QString& token) const
{
    return QString();
}

void GlobalShortcuts::send(const QDBusMessage& message) {}

bool GlobalShortcuts::watchRelease(GlobalShortcuts* owner)
{
    g_releaseOwner = owner;
    if (g_releaseHook == platform::kNoHook)
        g_releaseHook = platform::installKeyboardHook(&GlobalShortcuts::releaseProc);
    return g_releaseHook != platform::kNoHook;
}

qintptr GlobalShortcuts::releaseProc(int code, platform::KeyMessage message,
                                     const platform::KeyEvent* event)
{
    const bool keyUp = message == platform::KeyMessage::KeyUp
                       || message == platform::KeyMessage::SysKeyUp;
    if (code == platform::kHookAction && keyUp && event && g_releaseOwner
        && countsAsRelease(event->key, g_releaseOwner->m_virtualKey,
                           g_releaseOwner->m_modifiers)) {
        GlobalShortcuts* owner = g_releaseOwner;
        g_releaseOwner = nullptr;  // later releases do not count
        // Out of the hook callback; dropped if the owner is destroyed first.
        QMetaObject::invokeMethod(
            owner,
            [owner] {
                removeReleaseHook();
                emit owner->deactivated();
            },
            Qt::QueuedConnection);
    }
    return platform::callNextHook(g_releaseHook, code, message, event);
}

bool GlobalShortcuts::HotkeyFilter::nativeEventFilter(const QByteArray& eventType, void* message,
                                                      qintptr* result)
{
    if (eventType != platform::kNativeEventType)
        return false;
    const auto* msg = static_cast<const platform::NativeMessage*>(message);
    if (msg->kind != platform::NativeMessage::Hotkey || m_owner->m_hotkeyId == 0
        || msg->hotkeyId != m_owner->m_hotkeyId)
        return false;
    emit m_owner->activated();
    watchRelease(m_owner);
    return true;
}

void GlobalShortcuts::onSessionResponse(uint response, const QVariantMap& results) {}

void GlobalShortcuts::onBindResponse(uint response, const QVariantMap& results) {}

void GlobalShortcuts::onActivated(const QDBusObjectPath& session, const QString& id,
                                  qulonglong timestamp, const QVariantMap& options)
{
}

void GlobalShortcuts::onDeactivated(const QDBusObjectPath& session, const QString& id,
                                    qulonglong timestamp, const QVariantMap& options)
{
}

}  // namespace qv
