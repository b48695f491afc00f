// A notice on the desktop that nobody has to answer: how a process that is
// about to end tells its user something without a box that waits for a
// click.
//
// API: showNotification, showNotificationLater.
// Real: the freedesktop notification service on the session bus
// (org.freedesktop.Notifications, Notify). No state file.
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace qv::platform {

// Shows `text` as a notification of the application `appName`. Waits at
// most about two seconds for the service to take it. False, with the
// reason in `error`, when there is no session bus, no notification service,
// or it did not answer in time: the caller's printed line is then all.
bool showNotification(const QString& appName, const QString& text, QString* error = nullptr);

// showNotification without waiting: `done` runs later, on this thread, with
// whether the service took the notice and, when not, why. It never runs
// once `context` is gone.
void showNotificationLater(const QString& appName, const QString& text, QObject* context,
                           std::function<void(bool shown, const QString& error)> done);

}  // namespace qv::platform
