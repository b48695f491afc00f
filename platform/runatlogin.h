// Programs the shell starts when the user logs on, by entry name.
//
// API: setRunAtLogin / clearRunAtLogin / runAtLoginEntry, what the autostart
// setting needs; the registry's Run key behind them stays here.
// State file: "registry.json" (through registry.h).
#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace qv::platform {

// Makes the entry `name` start `command` at log-on; false when the setting
// could not be written.
bool setRunAtLogin(const QString& name, const QString& command);
// Removes the entry; true when it is gone afterwards (also when it never
// existed).
bool clearRunAtLogin(const QString& name);
// What the entry holds (whatever its type); nothing when there is none.
std::optional<QVariant> runAtLoginEntry(const QString& name);
// Where the entry lives, the way the system names the setting's location.
QString runAtLoginLocation(const QString& name);

}  // namespace qv::platform
