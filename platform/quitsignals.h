// The session ending the program from outside: on Windows the session
// manager's messages (reached through Qt), on Linux also the termination
// signals SIGTERM, SIGINT and SIGHUP, which would otherwise end the process
// on the spot, without the desktop's icons shown again or the configuration
// saved. Real on Linux; no state file.
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace qv::platform {

// From now on a termination signal calls `onSignal` on `context`'s thread,
// from its event loop (never inside the signal handler); a signal that
// arrives before the loop runs is handled when it does. Once per process;
// false with *error (may be null) when the signals could not be caught.
bool callOnTerminationSignals(QObject* context, std::function<void()> onSignal, QString* error);

}  // namespace qv::platform
