#include "app/firstframes.h"

#include <QEvent>
#include <QWidget>

namespace qv {

FirstFrames::FirstFrames(const QList<QWidget*>& windows, QObject* parent, int limitMs) : QObject(parent)
{
    for (QWidget* window : windows) {
        if (!window)
            continue;
        m_waiting << window;
        window->installEventFilter(this);
        // A widget says it is going before its guarded pointers are cleared.
        connect(window, &QObject::destroyed, this, [this](QObject* gone) {
            m_waiting.removeIf([gone](const QPointer<QWidget>& w) { return !w || w.data() == gone; });
            if (m_waiting.isEmpty())
                finishSoon();
        });
    }
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &FirstFrames::finishSoon);
    m_limit.start(limitMs);
    if (m_waiting.isEmpty())
        finishSoon();
}

bool FirstFrames::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        m_waiting.removeIf([watched](const QPointer<QWidget>& w) { return !w || w == watched; });
        if (m_waiting.isEmpty())
            finishSoon();
    }
    return false;
}

void FirstFrames::finishSoon()
{
    if (m_finishing)
        return;
    m_finishing = true;
    m_limit.stop();
    for (const QPointer<QWidget>& w : std::as_const(m_waiting)) {
        if (w)
            w->removeEventFilter(this);
    }
    m_waiting.clear();
    // The paint event comes before the frame is flushed to the window
    // system; the queued call runs once that pass is over.
    QMetaObject::invokeMethod(this, &FirstFrames::done, Qt::QueuedConnection);
}

}  // namespace qv
