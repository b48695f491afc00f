// Item sources list in the background; a test that is not about that lists
// one again and waits until the result is in.
#pragma once

#include "desktop/desktopfolder.h"
#include "tests/common/timers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

namespace qvtest {

// Lists the source again and runs the event loop until no listing runs or
// waits to run; false when that takes over ten seconds on a quiet machine
// (longer by the load).
inline bool rescanNow(qv::DesktopFolder& source)
{
    source.rescan();
    const QDeadlineTimer deadline(scaled(10000));
    while (!source.isSettled() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return source.isSettled();
}

}  // namespace qvtest
