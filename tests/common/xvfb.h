// Starting and ending a private Xvfb, shared by the end-to-end tests and the
// benchmarks (so no Qt Test here).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "tests/common/timers.h"

namespace qvtest {

// Starts Xvfb in `server` with one screen of `size` (and `extra` arguments
// before the screen's); -displayfd lets it pick a free display itself. The
// display (":N"), empty when it gave none.
inline QString startXvfb(QProcess& server, const QSize& size, const QStringList& extra = {})
{
    server.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                 QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")}
                     + extra
                     + QStringList{QStringLiteral("-screen"), QStringLiteral("0"),
                                   QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height())});
    if (!server.waitForStarted(scaled(10000)))
        return QString();
    QByteArray number;
    while (!number.endsWith('\n') && server.waitForReadyRead(scaled(10000)))
        number += server.readAllStandardOutput();
    if (number.trimmed().isEmpty())
        return QString();
    return QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

// Ends a server started above: SIGTERM, SIGKILL if it lingers.
inline void stopXvfb(QProcess& server)
{
    if (server.state() == QProcess::NotRunning)
        return;
    server.terminate();
    if (!server.waitForFinished(scaled(10000))) {
        server.kill();
        server.waitForFinished(scaled(5000));
    }
}

}  // namespace qvtest
