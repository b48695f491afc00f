// Tells when the user has not touched keyboard or mouse for a while, and
// when input comes back. Polls the system's last-input time once a second
// while a timeout is set.
#pragma once

#include <QObject>

class QTimer;

namespace qv {

class IdleWatcher : public QObject {
    Q_OBJECT
public:
    explicit IdleWatcher(QObject* parent = nullptr);
    ~IdleWatcher() override;

    // Clears the idle state without emitting resumed; minutes <= 0 stops
    // watching.
    void setTimeout(int minutes);
    // Inactivity can be watched here.
    static bool supported();
    // The Mutter idle monitor is never used in this system.
    static bool useMutter();

signals:
    // The last input is at least the timeout old; once per idle phase.
    void idle();
    // Input came back (less than 1.5 s old) after idle.
    void resumed();

public slots:
    void onMutterWatchFired(uint id);

private:
    void poll();

    // Mutter path, unused here.
    int m_mutterState = -1;
    int m_mutterValue = 0;
    uint m_idleWatch = 0;
    uint m_activeWatch = 0;

    QTimer* m_timer;
    qint64 m_thresholdMs = 0;
    bool m_idle = false;
};

}  // namespace qv
