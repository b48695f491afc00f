/*
 * Binds one system-wide hotkey through the first mechanism the session offers: the desktop
 * portal's GlobalShortcuts interface over the session D-Bus, an X11 root-window grab, or a
 * platform hotkey. The platform hotkey uses a native event filter for presses and a temporary
 * keyboard hook for releases. bind records the sequence and, on its first call, asks for the
 * portal version asynchronously; bindNow runs once that answer arrives, or at once when there is
 * nothing to ask. The portal path is a chain of requests: the CreateSession Response leads to
 * BindShortcuts, whose Response emits bound or failed. Release tracking shares two file-scope
 * globals between the static hook procedure and the single instance.
 */
#include "shell/globalshortcuts.h"

#include "core/bidi.h"
#include "platform/hotkeys.h"
#include "platform/keyboardhook.h"
#include "platform/session.h"
#include "shell/logging.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QKeySequence>

namespace {

// One shortcut as the portal passes it: an id and its properties.
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

// Marshals the shortcut as a D-Bus structure of a string and a string-to-variant dictionary, the
// element type of the portal's shortcut arrays. The matching >> below must read the same fields in
// the same order.
QDBusArgument& operator<<(QDBusArgument& arg, const PortalShortcut& s)
{
    arg.beginStructure();
    arg << s.id << s.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, PortalShortcut& s)
{
    arg.beginStructure();
    arg >> s.id >> s.properties;
    arg.endStructure();
    return arg;
}

}  // namespace

// Lets QVariant::fromValue and qDBusRegisterMetaType accept PortalShortcut; the D-Bus registration
// itself happens only after a portal version above zero is seen.
Q_DECLARE_METATYPE(PortalShortcut)

namespace qv {

namespace {

// The id under which the platform hotkey is registered, and the id HotkeyFilter matches incoming
// hotkey messages against.
constexpr int kHotkeyId = 20822;

// The keyboard hook while a press is held, and the object waiting for the
// release. There is one GlobalShortcuts per program; GUI thread only.
platform::HookHandle g_releaseHook = platform::kNoHook;
GlobalShortcuts* g_releaseOwner = nullptr;

// The desktop-portal path.
const QLatin1String kService("org.freedesktop.portal.Desktop");
const QLatin1String kPath("/org/freedesktop/portal/desktop");
const QLatin1String kIface("org.freedesktop.portal.GlobalShortcuts");
const QLatin1String kRequest("org.freedesktop.portal.Request");
const QLatin1String kShortcutId("peek");
const QLatin1String kSessionIface("org.freedesktop.portal.Session");
// Time-out for each asynchronous portal call; for calls made through send, an expired call shows
// up as a watcher error and goes to portalFailed.
constexpr int kPortalTimeoutMs = 1500;

// The portal's names of the keys the hotkey can use.
QString portalKeyName(int key)
{
    // Letters are lowercased, and Key_A..Key_Z are contiguous, so Key_C gives 'a' + 2 = 'c'.
    // Digits keep their own code, since Key_0..Key_9 equal the characters '0'..'9'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(char16_t(key - Qt::Key_A + 'a')));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(char16_t(key)));
    // Function keys count from 1, so Key_F5 gives "F5". Any key outside these ranges and the
    // switch returns an empty string, which makes toPortalTrigger return an empty trigger.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    switch (key) {
    case Qt::Key_Space: return QStringLiteral("space");
    case Qt::Key_Escape: return QStringLiteral("Escape");
    case Qt::Key_Tab: return QStringLiteral("Tab");
    case Qt::Key_Backspace: return QStringLiteral("BackSpace");
    case Qt::Key_Return: return QStringLiteral("Return");
    case Qt::Key_Enter: return QStringLiteral("KP_Enter");
    case Qt::Key_Insert: return QStringLiteral("Insert");
    case Qt::Key_Delete: return QStringLiteral("Delete");
    case Qt::Key_Pause: return QStringLiteral("Pause");
    case Qt::Key_Print: return QStringLiteral("Print");
    case Qt::Key_Home: return QStringLiteral("Home");
    case Qt::Key_End: return QStringLiteral("End");
    case Qt::Key_Left: return QStringLiteral("Left");
    case Qt::Key_Up: return QStringLiteral("Up");
    case Qt::Key_Right: return QStringLiteral("Right");
    case Qt::Key_Down: return QStringLiteral("Down");
    case Qt::Key_PageUp: return QStringLiteral("Page_Up");
    case Qt::Key_PageDown: return QStringLiteral("Page_Down");
    default: return QString();
    }
}

// Maps a Qt key to the numeric key code the platform hotkey takes; 0 means the key has no code
// here, and bindNow reports that as kKeyNotBindable.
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
    // Return and keypad Enter share one code, so either key binds the same hotkey.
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
    // ModNoRepeat is always included, and each Qt modifier adds its platform bit; Ctrl+Shift gives
    // ModNoRepeat|ModControl|ModShift.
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
    // key is the code of the released key, as the hook reports it. Releasing the bound key always
    // counts. A modifier's codes count only when that modifier is part of the binding, so
    // releasing Shift ends a Ctrl+Shift+X press but not a Ctrl+X one.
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

// Resets the handle to kNoHook, so a second call does nothing and a later watchRelease installs a
// fresh hook.
void removeReleaseHook()
{
    if (g_releaseHook != platform::kNoHook) {
        platform::removeKeyboardHook(g_releaseHook);
        g_releaseHook = platform::kNoHook;
    }
}

}  // namespace

// m_bus starts as a handle to a connection with an empty name; askPortal assigns the session bus
// before any portal call uses it.
GlobalShortcuts::GlobalShortcuts(QObject* parent) : QObject(parent), m_bus(QString()) {}

GlobalShortcuts::~GlobalShortcuts()
{
    // A release or a queued report must never reach a destroyed object.
    unregister();
    // Closing the session also drops the pending Response subscription, so no portal reply is
    // delivered to this object afterwards.
    closePortalSession();
    if (g_releaseOwner == this)
        g_releaseOwner = nullptr;
    // Its queued removal dies with this object; keep only another's watch.
    if (!g_releaseOwner)
        removeReleaseHook();
    // The filter was installed on the application in bindNow and must be taken off before the
    // unique_ptr frees it; the application object may already be gone at shutdown.
    if (m_filter) {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(m_filter.get());
    }
}

void GlobalShortcuts::unregister()
{
    // m_hotkeyId is nonzero only while a platform hotkey is registered; zeroing it also makes
    // HotkeyFilter ignore any later hotkey messages.
    if (m_hotkeyId != 0) {
        platform::unregisterHotkey(m_hotkeyId);
        m_hotkeyId = 0;
    }
    if (m_x11)
        m_x11->ungrab();
}

void GlobalShortcuts::bind(const QString& sequence, const QString& description)
{
    // Stored first, so that a portal bind started later by askPortal's answer sends this
    // description.
    m_description = description;
    // Unregistering first means a failed bind leaves no old platform or X11 combination active.
    unregister();
    const QKeySequence keys = QKeySequence::fromString(sequence, QKeySequence::NativeText);
    if (keys.isEmpty()) {
        m_pendingSequence.clear();
        closePortalSession();
        return;
    }

    // Free of the interface language: it is read again after a change of it.
    m_boundText = keys.toString(QKeySequence::PortableText);
    m_pendingSequence = sequence;
    // Only the first bind asks, because askPortal sets m_portalVersion to 0 at once. When
    // askPortal returns false (no portal service), binding goes on at once along the other paths.
    if (m_portalVersion < 0 && askPortal())
        return;  // bound once the portal has answered
    bindNow();
}

void GlobalShortcuts::bindNow()
{
    const QKeySequence keys = QKeySequence::fromString(m_pendingSequence, QKeySequence::NativeText);
    // Only the first combination of a multi-chord sequence is bound. keys is not empty, because
    // bind returns early on an empty sequence and askPortal's answer calls bindNow only for a
    // non-empty one.
    const QKeyCombination combo = keys[0];
    // On the portal path the trigger is only a preference sent with BindShortcuts; bound or failed
    // is emitted later, from the responses.
    if (m_portalVersion > 0) {
        m_portalTrigger = toPortalTrigger(m_pendingSequence);
        // A new binding takes a new session: not every portal lets a session
        // bind twice.
        closePortalSession();
        createPortalSession();
        return;
    }
    if (platform::X11Hotkey::available() && !platform::waylandSession()) {
        // The X11 object is created once and reused across rebinds; its pressed and released
        // signals are forwarded straight to activated and deactivated.
        if (!m_x11) {
            m_x11 = new platform::X11Hotkey(this);
            connect(m_x11, &platform::X11Hotkey::pressed, this, &GlobalShortcuts::activated);
            connect(m_x11, &platform::X11Hotkey::released, this, &GlobalShortcuts::deactivated);
        }
        bool noKey = false;
        // noKey separates a key the grab cannot express (kKeyNotBindable) from a combination that
        // could not be grabbed (kTaken).
        if (m_x11->grab(combo, &noKey))
            emit bound(m_boundText);
        else
            emit failed(QLatin1String(noKey ? kKeyNotBindable : kTaken));
        return;
    }

    // Reaching here means there is no portal and no usable X11 session; only the simulated
    // keyboard goes on to the platform hotkey path.
    if (!platform::simulatedKeyboard()) {
        qCWarning(lcShell, "global shortcut: no portal and no X11 session to bind %s",
                  qUtf8Printable(m_boundText));
        emit failed(QLatin1String(kNoGlobalShortcuts));
        return;
    }

    m_virtualKey = virtualKey(combo.key());
    m_modifiers = hotkeyModifiers(combo.keyboardModifiers());

    // The native event filter is installed once and kept across rebinds. It matches messages by
    // m_hotkeyId, so a new registration needs no new filter.
    if (!m_filter) {
        m_filter = std::make_unique<HotkeyFilter>(this);
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installNativeEventFilter(m_filter.get());
    }

    m_hotkeyId = kHotkeyId;
    // A zero key code fails without calling registerHotkey. Either kind of failure resets
    // m_hotkeyId, so the filter stops matching.
    if (m_virtualKey != 0
        && platform::registerHotkey(m_hotkeyId, quint32(m_modifiers), quint32(m_virtualKey))) {
        emit bound(m_boundText);
    } else {
        m_hotkeyId = 0;
        emit failed(QLatin1String(m_virtualKey == 0 ? kKeyNotBindable : kTaken));
    }
}

QString GlobalShortcuts::noGlobalShortcutsText()
{
    return tr("El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los "
              "programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa "
              "X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en "
              "la configuración del escritorio.");
}

QString GlobalShortcuts::failureText(const QString& why, const QString& sequence)
{
    // Any other reason falls through to the "taken" message, which is also what every portal
    // failure reports.
    if (why == QLatin1String(kNoGlobalShortcuts))
        return noGlobalShortcutsText();
    // sequence arrives as portable text and is shown in native text form, passed through isolated
    // before it goes into the sentence.
    const QString keys =
        isolated(QKeySequence::fromString(sequence, QKeySequence::PortableText).toString(QKeySequence::NativeText));
    if (why == QLatin1String(kKeyNotBindable))
        return tr("El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra "
                  "combinación.")
            .arg(keys);
    return tr("El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.")
        .arg(keys);
}

bool GlobalShortcuts::available()
{
    return true;
}

// Modifiers come in a fixed order, whatever order they were typed in: Ctrl+Shift+F5 gives
// "CTRL+SHIFT+F5" and Meta+Space gives "LOGO+space". When the key has no name the result is empty,
// and bindPortalShortcut then sends no preferred_trigger.
QString GlobalShortcuts::toPortalTrigger(const QString& sequence)
{
    const QKeySequence keys = QKeySequence::fromString(sequence, QKeySequence::NativeText);
    if (keys.isEmpty())
        return QString();
    const QKeyCombination combo = keys[0];
    const QString key = portalKeyName(combo.key());
    if (key.isEmpty())
        return QString();
    QStringList parts;
    const Qt::KeyboardModifiers mods = combo.keyboardModifiers();
    if (mods & Qt::ControlModifier)
        parts << QStringLiteral("CTRL");
    if (mods & Qt::AltModifier)
        parts << QStringLiteral("ALT");
    if (mods & Qt::ShiftModifier)
        parts << QStringLiteral("SHIFT");
    if (mods & Qt::MetaModifier)
        parts << QStringLiteral("LOGO");
    return (parts << key).join(QLatin1Char('+'));
}

QString GlobalShortcuts::requestPath(const QString& token) const
{
    // The portal's rule: the caller's unique name without ":" and with "."
    // as "_".
    QString sender = m_bus.baseService();
    // Example: the unique name ":1.42" becomes "1_42", giving a path ending in /request/1_42/qvx3.
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0).replace(QLatin1Char('.'), QLatin1Char('_'));
    return QLatin1String(kPath) + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

void GlobalShortcuts::send(const QDBusMessage& message)
{
    // Used for portal calls whose real answer comes later as a Response signal; this watcher only
    // catches an immediate error or the time-out and passes it to portalFailed.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kPortalTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (w->isError())
            portalFailed(w->error().message());
    });
}

bool GlobalShortcuts::askPortal()
{
    // A query already in flight calls bindNow with the newest m_pendingSequence when it answers,
    // so a second ask only reports that the answer is pending.
    if (m_askingPortal)
        return true;
    // Set before any check, so that a failure below leaves the answer as "no portal" and bind
    // never asks again.
    m_portalVersion = 0;
    m_bus = QDBusConnection::sessionBus();
    // isServiceRegistered blocks until it gets an answer; only the version query below is
    // asynchronous.
    if (!m_bus.isConnected() || !m_bus.interface()
        || !m_bus.interface()->isServiceRegistered(kService).value())
        return false;
    // Without blocking: the portal may be slow to start.
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QString(kIface) << QStringLiteral("version");
    m_askingPortal = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get, kPortalTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        m_askingPortal = false;
        const QDBusMessage reply = w->reply();
        // An error reply or a missing argument leaves the version at 0. Otherwise the property
        // arrives wrapped in a QDBusVariant that holds an unsigned version.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            m_portalVersion =
                int(qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().toUInt());
        if (m_portalVersion > 0) {
            // The struct and list types must be registered with Qt D-Bus before BindShortcuts
            // marshals a list of them or onBindResponse demarshals one.
            qDBusRegisterMetaType<PortalShortcut>();
            qDBusRegisterMetaType<QList<PortalShortcut>>();
        }
        // An empty pending sequence means bind was called meanwhile with an empty sequence, so
        // nothing is bound.
        if (!m_pendingSequence.isEmpty())
            bindNow();
    });
    return true;
}

void GlobalShortcuts::listenForResponse(const QString& token, const char* slot)
{
    // Only one Response subscription exists at a time. m_responseSlot remembers the slot, so
    // stopListening can disconnect exactly that signature.
    stopListening();
    m_portalRequest = requestPath(token);
    m_responseSlot = slot;
    // Before the call: the answer may come before the call returns.
    m_bus.connect(kService, m_portalRequest, kRequest, QStringLiteral("Response"), this, slot);
}

void GlobalShortcuts::stopListening()
{
    if (!m_portalRequest.isEmpty())
        m_bus.disconnect(kService, m_portalRequest, kRequest, QStringLiteral("Response"), this, m_responseSlot);
    m_portalRequest.clear();
}

void GlobalShortcuts::createPortalSession()
{
    // Each request gets a fresh token (qvx1, qvx2, and so on) from m_requests, so its request path
    // differs from that of any earlier request; the session token reuses the same counter.
    const QString token = QStringLiteral("qvx%1").arg(++m_requests);
    listenForResponse(token, SLOT(onSessionResponse(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kIface, QStringLiteral("CreateSession"));
    call << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("session_handle_token"), QStringLiteral("qvx_session%1").arg(m_requests)}};
    send(call);
}

void GlobalShortcuts::bindPortalShortcut()
{
    const QString token = QStringLiteral("qvx%1").arg(++m_requests);
    listenForResponse(token, SLOT(onBindResponse(uint, QVariantMap)));
    QVariantMap properties{{QStringLiteral("description"), m_description}};
    if (!m_portalTrigger.isEmpty())
        properties.insert(QStringLiteral("preferred_trigger"), m_portalTrigger);
    // One shortcut, with the fixed id that onBindResponse, onActivated and onDeactivated look for.
    const QList<PortalShortcut> shortcuts{{kShortcutId, properties}};
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kIface, QStringLiteral("BindShortcuts"));
    // Arguments in order: the session handle, the shortcut list, an empty parent window
    // identifier, and options carrying the handle_token that listenForResponse subscribed to.
    call << QVariant::fromValue(QDBusObjectPath(m_portalSession)) << QVariant::fromValue(shortcuts)
         << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    send(call);
}

void GlobalShortcuts::closePortalSession()
{
    stopListening();
    if (m_portalSession.isEmpty())
        return;
    // A Close call sent without waiting for its reply. Clearing m_portalSession makes onActivated
    // and onDeactivated ignore any late signals for the old session.
    m_bus.asyncCall(QDBusMessage::createMethodCall(kService, m_portalSession, kSessionIface,
                                                   QStringLiteral("Close")));
    m_portalSession.clear();
}

void GlobalShortcuts::portalFailed(const QString& reason)
{
    qCWarning(lcShell, "global shortcut portal: %s", qUtf8Printable(reason));
    closePortalSession();
    // Every portal error reaches listeners as kTaken.
    emit failed(QLatin1String(kTaken));
}

bool GlobalShortcuts::watchRelease(GlobalShortcuts* owner)
{
    // The owner is replaced even when a hook is already installed, so a new press moves the wait
    // to the latest object.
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
    // kHookAction selects the messages the hook should act on. Clearing g_releaseOwner before the
    // queued call means only the first counting release emits deactivated.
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
    // Every message is passed on to the next hook, so this hook only observes releases and never
    // swallows them.
    return platform::callNextHook(g_releaseHook, code, message, event);
}

bool GlobalShortcuts::HotkeyFilter::nativeEventFilter(const QByteArray& eventType, void* message,
                                                      qintptr* result)
{
    // Only the platform's native message type is examined; returning false lets Qt handle every
    // other event as usual.
    if (eventType != platform::kNativeEventType)
        return false;
    const auto* msg = static_cast<const platform::NativeMessage*>(message);
    // A message is consumed only when it is a hotkey message for the registered id; an m_hotkeyId
    // of 0 means nothing is registered.
    if (msg->kind != platform::NativeMessage::Hotkey || m_owner->m_hotkeyId == 0
        || msg->hotkeyId != m_owner->m_hotkeyId)
        return false;
    emit m_owner->activated();
    // The release hook is installed after each press, so key releases are watched only while the
    // hotkey is held.
    watchRelease(m_owner);
    return true;
}

void GlobalShortcuts::onSessionResponse(uint response, const QVariantMap& results)
{
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    // Takes the handle either as a QDBusObjectPath or as anything that converts to a string; both
    // end up as the path string.
    const QString session = handle.canConvert<QDBusObjectPath>() && handle.userType() == qMetaTypeId<QDBusObjectPath>()
                                ? handle.value<QDBusObjectPath>().path()
                                : handle.toString();
    // A nonzero response code means the request was not granted; the code goes into the logged
    // reason.
    if (response != 0 || session.isEmpty()) {
        portalFailed(QStringLiteral("CreateSession %1").arg(response));
        return;
    }
    m_portalSession = session;
    // Connected here, once the bus has passed a message to this object: a
    // first connection to a slot taking an object path can fail before.
    static const char* const kSlots[] = {
        SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)),
        SLOT(onDeactivated(QDBusObjectPath, QString, qulonglong, QVariantMap))};
    const QString names[] = {QStringLiteral("Activated"), QStringLiteral("Deactivated")};
    for (int i = 0; i < 2; ++i) {
        // Disconnecting before connecting keeps each of these signals connected to its slot once,
        // however many sessions have been created.
        m_bus.disconnect(kService, kPath, kIface, names[i], this, kSlots[i]);
        if (!m_bus.connect(kService, kPath, kIface, names[i], this, kSlots[i]))
            qCWarning(lcShell, "global shortcut portal: cannot follow %s", qUtf8Printable(names[i]));
    }
    bindPortalShortcut();
}

void GlobalShortcuts::onBindResponse(uint response, const QVariantMap& results)
{
    // The bind request is finished, so its Response subscription is dropped before any outcome is
    // reported.
    stopListening();
    if (response != 0) {
        portalFailed(QStringLiteral("BindShortcuts %1").arg(response));
        return;
    }
    const QVariant list = results.value(QStringLiteral("shortcuts"));
    // A success reply without a shortcuts list still counts as bound and is reported with our own
    // portable text.
    if (!list.isValid()) {
        emit bound(m_boundText);
        return;
    }
    QList<PortalShortcut> shortcuts;
    // The list arrives as an unconverted D-Bus argument and is read with the PortalShortcut
    // operator. When it is not such an argument, shortcuts stays empty and the bind fails below.
    if (list.canConvert<QDBusArgument>())
        list.value<QDBusArgument>() >> shortcuts;
    for (const PortalShortcut& s : std::as_const(shortcuts)) {
        if (s.id == kShortcutId) {
            const QString trigger = s.properties.value(QStringLiteral("trigger_description")).toString();
            // The portal's own trigger_description is used when it gives one; otherwise our
            // portable text is reported.
            emit bound(trigger.isEmpty() ? m_boundText : trigger);
            return;
        }
    }
    portalFailed(QStringLiteral("BindShortcuts: not bound"));
}

void GlobalShortcuts::onActivated(const QDBusObjectPath& session, const QString& id, qulonglong,
                                  const QVariantMap&)
{
    // Portal signals can carry any session and shortcut id; only ours, for the live session, is
    // forwarded.
    if (!m_portalSession.isEmpty() && session.path() == m_portalSession && id == kShortcutId)
        emit activated();
}

void GlobalShortcuts::onDeactivated(const QDBusObjectPath& session, const QString& id, qulonglong,
                                    const QVariantMap&)
{
    // Same filter as onActivated; here the portal reports the release itself, with no keyboard
    // hook involved.
    if (!m_portalSession.isEmpty() && session.path() == m_portalSession && id == kShortcutId)
        emit deactivated();
}

}  // namespace qv
