// Tells when windows just shown have painted their first frame, so that
// start-up work nobody sees in that frame can wait until it is on the screen.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace qv {

class FirstFrames : public QObject {
    Q_OBJECT
public:
    // Watches the top-level widgets given. `done` comes once: on the next
    // pass of the event loop after the last of them painted for the first
    // time (its frame handed to the window system), at once on that pass
    // when none is given, and after `limitMs` at the latest, for a window
    // that is never exposed.
    FirstFrames(const QList<QWidget*>& windows, QObject* parent, int limitMs = 1000);

signals:
    void done();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finishSoon();

    QList<QPointer<QWidget>> m_waiting;
    QTimer m_limit;
    bool m_finishing = false;
};

}  // namespace qv
