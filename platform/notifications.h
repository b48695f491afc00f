// A notice on the desktop that nobody has to answer: how a process that is
// about to end tells its user something without a box that waits for a
// click.
//
// API: showNotification.
// Real: the freedesktop notification service on the session bus
// (org.freedesktop.Notifications, Notify). No state file.
#pragma once

#include <QString>

namespace qv::platform {

// Shows `text` as a notification of the application `appName`. Waits at
// most about two seconds for the service to take it. False, with the
// reason in `error`, when there is no session bus, no notification service,
// or it did not answer in time: the caller's printed line is then all.
bool showNotification(const QString& appName, const QString& text, QString* error = nullptr);

}  // namespace qv::platform
