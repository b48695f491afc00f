// The system-wide peek hotkey: reports its press, and the first release of
// its key or of one of its modifier keys after a press.
//
// Where the session offers the desktop portal's global shortcuts, the
// shortcut "peek" is bound there and the portal reports press and release.
// Else under an X11 session the key is grabbed on the root window; under a
// Wayland session a grab through Xwayland sees the keys only while an X11
// window has the focus, so there, as on any other window system without the
// portal, binding fails with kNoGlobalShortcuts. Else (the tests' simulated
// desktop) the platform's hotkey: the press arrives as a native hotkey message caught by a native
// event filter, the release through a low-level keyboard hook installed only
// while a press is held. Destroying the object unregisters the hotkey, ends
// the portal session, removes the hook and stops waiting for a release.
#pragma once

#include "platform/nativemessage.h"
#include "platform/x11hotkey.h"

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

#include <memory>

class QDBusMessage;

namespace qv {

class GlobalShortcuts : public QObject {
    Q_OBJECT
public:
    class HotkeyFilter : public QAbstractNativeEventFilter {
    public:
        explicit HotkeyFilter(GlobalShortcuts* owner) : m_owner(owner) {}
        bool nativeEventFilter(const QByteArray& eventType, void* message,
                               qintptr* result) override;

    private:
        GlobalShortcuts* m_owner;
    };

    // The reasons `failed` gives: the combination is taken (or the portal
    // refused it); its key is one no global shortcut can use; the session
    // offers no global shortcuts.
    static constexpr char kTaken[] = "RegisterHotKey";
    static constexpr char kKeyNotBindable[] = "KeyNotBindable";
    static constexpr char kNoGlobalShortcuts[] = "NoGlobalShortcuts";
    // What the user is told then: why, and what to do instead.
    static QString noGlobalShortcutsText();
    // The same for each reason, naming `sequence` (portable text), in the
    // interface language of the moment.
    static QString failureText(const QString& why, const QString& sequence);

    explicit GlobalShortcuts(QObject* parent = nullptr);
    ~GlobalShortcuts() override;

    // Registers the first key combination of `sequence` (native text) in place
    // of the previous one. Reported by bound or failed; an empty sequence only
    // unregisters and reports nothing.
    void bind(const QString& sequence, const QString& description);
    static bool available();
    // A key sequence (native text) in the portal's trigger form
    // ("CTRL+ALT+space"); empty when its first key has no such name.
    static QString toPortalTrigger(const QString& sequence);
    QString requestPath(const QString& token) const;
    void send(const QDBusMessage& message);

    // Makes `owner` wait for a release and installs the keyboard hook when none
    // is; whether a hook is installed.
    static bool watchRelease(GlobalShortcuts* owner);
    // The keyboard hook: the first counting key release ends the held press.
    static qintptr releaseProc(int code, platform::KeyMessage message,
                               const platform::KeyEvent* event);

signals:
    void activated();
    // After a press: the first release of the bound key or a modifier of it.
    void deactivated();
    // kTaken, kKeyNotBindable or kNoGlobalShortcuts.
    void failed(const QString& why);
    // The combination bound: ours as portable text, or the portal's own
    // description of its trigger.
    void bound(const QString& trigger);

private slots:
    // The desktop-portal path.
    void onSessionResponse(uint response, const QVariantMap& results);
    void onBindResponse(uint response, const QVariantMap& results);
    void onActivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                     const QVariantMap& options);
    void onDeactivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                       const QVariantMap& options);

private:
    friend class HotkeyFilter;
    void unregister();
    // Asks the session bus for the portal; false (no portal) at once when
    // its name is absent, else true and bindNow follows the answer.
    bool askPortal();
    void bindNow();
    void createPortalSession();
    void bindPortalShortcut();
    void closePortalSession();
    void listenForResponse(const QString& token, const char* slot);
    void stopListening();
    void portalFailed(const QString& reason);

    QDBusConnection m_bus;
    std::unique_ptr<HotkeyFilter> m_filter;
    int m_hotkeyId = 0;
    int m_virtualKey = 0;
    int m_modifiers = 0;
    QString m_portalSession;
    QString m_portalRequest;
    QString m_description;
    // Beyond the platform's hotkey: the X11 grab, and the portal's state.
    platform::X11Hotkey* m_x11 = nullptr;
    int m_portalVersion = -1;  // -1 not asked yet, 0 no portal
    QString m_portalTrigger;   // what the next binding asks for
    QString m_boundText;       // the sequence as portable text
    QString m_pendingSequence; // the sequence being bound
    bool m_askingPortal = false;
    int m_requests = 0;
    const char* m_responseSlot = nullptr;
};

}  // namespace qv
