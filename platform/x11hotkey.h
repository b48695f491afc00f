// A system-wide hotkey under X11: the key grabbed on the root window, its
// press and the first release of its key or of one of its modifier keys.
//
// API: X11Hotkey::available, grab / ungrab, the signals pressed / released.
// Real under an X11 session (the application runs on the xcb platform): a
// passive key grab for every combination of the lock modifiers (Caps, Num,
// Scroll Lock), so the hotkey works whatever lock is on; events come through
// the application's own X connection. No state file.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QKeyCombination>
#include <QList>
#include <QObject>

namespace qv::platform {

class X11Hotkey : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Whether this application talks to an X server.
    static bool available();

    explicit X11Hotkey(QObject* parent = nullptr);
    ~X11Hotkey() override;

    // Grabs `combo` in place of the previous one; false (nothing grabbed)
    // when the key has no X key code (then *noKey is set) or another client
    // holds the combination.
    bool grab(QKeyCombination combo, bool* noKey = nullptr);
    void ungrab();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // The combination went down (holding it does not repeat this).
    void pressed();
    // After a press: the first release of the key or of a modifier key.
    void released();

private:
    quint8 m_keycode = 0;
    quint16 m_modifiers = 0;           // X modifier mask of the combination
    QList<quint16> m_lockVariants;     // lock masks grabbed alongside
    QList<quint8> m_releaseKeys;       // the key and the modifiers' key codes
    quint16 m_lockMask = 0;            // every lock modifier
    bool m_held = false;
    // A release of the key waits one turn of the event loop: the keyboard's
    // repeat sends a release and a press with the same time, which is no
    // release at all.
    bool m_releasePending = false;
    quint32 m_releaseTime = 0;
};

}  // namespace qv::platform
