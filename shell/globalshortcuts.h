// The system-wide peek hotkey: reports its press, and the first release of
// its key or of one of its modifier keys after a press.
//
// The press arrives as a native hotkey message caught by a native event
// filter; the release is caught by a low-level keyboard hook that is
// installed only while a press is held. Destroying the object unregisters the
// hotkey, removes the hook and stops waiting for a release.
#pragma once

#include "platform/nativemessage.h"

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

    explicit GlobalShortcuts(QObject* parent = nullptr);
    ~GlobalShortcuts() override;

    // Registers the first key combination of `sequence` (native text) in place
    // of the previous one. Reported by bound or failed; an empty sequence only
    // unregisters and reports nothing.
    void bind(const QString& sequence, const QString& description);
    static bool available();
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
    // "RegisterHotKey": the combination is taken or its key has no mapping.
    void failed(const QString& why);
    // The sequence as native text.
    void bound(const QString& trigger);

private slots:
    // Desktop-portal path: not used here.
    void onSessionResponse(uint response, const QVariantMap& results);
    void onBindResponse(uint response, const QVariantMap& results);
    void onActivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                     const QVariantMap& options);
    void onDeactivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                       const QVariantMap& options);

private:
    friend class HotkeyFilter;
    void unregister();

    QDBusConnection m_bus;
    std::unique_ptr<HotkeyFilter> m_filter;
    int m_hotkeyId = 0;
    int m_virtualKey = 0;
    int m_modifiers = 0;
    QString m_portalSession;
    QString m_portalRequest;
    QString m_description;
};

}  // namespace qv
