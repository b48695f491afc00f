// The commands that give the desktop's own icons back, kept for the watchdog:
// after a crash it runs them as the main program would have on quit.
//
// Plain C++17, no Qt: the watchdog links it. State file: "iconrestore.txt",
// one command a line, its words separated by tabs. Only the desktops' own
// settings tools run, and only on the keys that switch their icons: a command
// outside that list is never written nor run, whoever put it in the file.
#pragma once

#include <string>
#include <vector>

namespace qv::platform {

using RestoreCommand = std::vector<std::string>;  // program, then arguments

// Whether `command` is one of the few that may restore the icons: xfconf-query
// setting or resetting the icon style of the "xfce4-desktop" channel, or
// gsettings setting or resetting one of the desktops' icon keys (GNOME Shell's
// extension lists, Nemo's desktop layout, MATE's desktop icons), or Caja
// started again to draw the desktop (isStartCommand).
bool isRestoreCommand(const RestoreCommand& command);
// Whether `command` starts a desktop program that keeps running (Caja, which
// ends with its desktop window): started detached, never waited for.
bool isStartCommand(const RestoreCommand& command);

// The file's text for `commands`; empty when one is not allowed or holds a
// tab, a line break or a NUL.
std::string encodeRestoreCommands(const std::vector<RestoreCommand>& commands);
// The commands in a file's text; false when any line is malformed or not
// allowed, or there are more than a few.
bool parseRestoreCommands(const std::string& text, std::vector<RestoreCommand>* commands);

// Keeps `commands` for the watchdog (an empty list removes the file).
bool saveRestoreCommands(const std::vector<RestoreCommand>& commands);
bool clearRestoreCommands();
// The commands kept now; empty when none or the file is unusable.
std::vector<RestoreCommand> savedRestoreCommands();

// Runs the kept commands one after another (each found on the search path,
// no shell, at most 10 s each; a start command detached) and removes the file; false when the file was
// unusable or a command failed, with the reason in `error`. Nothing kept:
// true.
bool runSavedRestoreCommands(std::string* error = nullptr);

}  // namespace qv::platform
