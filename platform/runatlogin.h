// Programs the session starts when the user logs in, by entry id.
//
// API: setRunAtLogin / clearRunAtLogin / runAtLoginEntry, what the autostart
// setting needs; runAtLoginCommand, the command an entry holds for a program.
// Real: the XDG autostart entry "$XDG_CONFIG_HOME/autostart/<id>.desktop",
// its Exec line quoted as the desktop-entry format says. No state file.
#pragma once

#include <QString>

#include <optional>

namespace qv::platform {

// Makes the entry `id` (shown as `name`) start `program`, without arguments,
// at log-in; false with the system's reason in `error` when the entry could
// not be written.
bool setRunAtLogin(const QString& id, const QString& name, const QString& program,
                   QString* error = nullptr);
// Removes the entry; true when it is gone afterwards (also when it never
// existed).
bool clearRunAtLogin(const QString& id, QString* error = nullptr);
// The command of the entry as written (its Exec value); nothing when there is
// no entry, or it is hidden or not an application.
std::optional<QString> runAtLoginEntry(const QString& id);
// The command an entry for `program` holds: the path as one quoted argument.
QString runAtLoginCommand(const QString& program);
// Where the entry lives: the entry file's path.
QString runAtLoginLocation(const QString& id);

}  // namespace qv::platform
