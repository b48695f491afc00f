// Timers as tests see them: the running timers of one interval among an
// object's direct children.
#pragma once

#include <QObject>
#include <QTimer>

namespace qvtest {

inline int activeTimers(const QObject* owner, int intervalMs)
{
    int n = 0;
    for (const QTimer* t : owner->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        n += t->isActive() && t->interval() == intervalMs;
    return n;
}

}  // namespace qvtest
