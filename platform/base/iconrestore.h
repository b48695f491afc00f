// The commands that give the desktop's own icons back, kept for the watchdog:
// after a crash it runs them as the main program would have on quit.
//
// Plain C++17, no Qt: the watchdog links it. State file: "iconrestore.txt",
// one command a line, its words separated by tabs. Only the desktops' own
// settings tools run, and only on the keys that switch their icons, with
// the values the program itself writes there: a command outside that list
// is never written nor run, whoever put it in the file.
#pragma once

#include <string>
#include <vector>

namespace qv::platform {

using RestoreCommand = std::vector<std::string>;  // program, then arguments

// The GNOME Shell extensions that draw the desktop's icons (the second is
// the GTK 4 variant of the first).
const std::vector<std::string>& desktopIconExtensions();

// Whether `command` is one of the few that may restore the icons:
// xfconf-query setting or resetting the icon style of the "xfce4-desktop"
// channel; gsettings setting or resetting Nemo's desktop layout or MATE's
// desktop icons; the icon extensions taken out of GNOME Shell's disabled
// list (below); or Caja started again to draw the desktop (isStartCommand).
//
// GNOME Shell's list is never written back whole, since the user may change
// it while the icons are hidden: {"gsettings", "remove", "org.gnome.shell",
// "disabled-extensions", extension...} takes out only the icon extensions
// named (those the hide put in) and sets what remains; "remove-or-reset"
// instead of "remove" says the user had no value of their own there, and
// the key is reset when what remains is its default. These two are no
// command lines of the tool: runRestoreCommand reads the list first.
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

// Keeps `commands` for the watchdog (an empty list empties the file).
bool saveRestoreCommands(const std::vector<RestoreCommand>& commands);
bool clearRestoreCommands();
// The commands kept now; empty when none or the file is unusable.
std::vector<RestoreCommand> savedRestoreCommands();

// Runs one allowed command (found on the search path, no shell, its input
// and output nowhere), each run of a tool at most `timeoutMs`; a start
// command is started detached. False with the reason in `error` when it
// could not run, failed or did not end in time.
bool runRestoreCommand(const RestoreCommand& command, int timeoutMs, std::string* error = nullptr);

// Runs the kept commands one after another (at most 10 s each run of a
// tool) and keeps only those that failed, for a later try: the file is
// emptied once all have run. A file that another run of the program
// rewrote meanwhile is left as it is. False when the file was unusable or
// a command failed, with the reason in `error`. Nothing kept: true.
bool runSavedRestoreCommands(std::string* error = nullptr);

}  // namespace qv::platform
