// Showing items through the desktop environment, and choosing the program
// that opens one (opening itself is opener.h).
//
// API: chooseProgramAndOpen(), fileManagerAvailable(), showItemsInFolder(),
// showItemProperties(), showTrashInFileManager().
// Real facilities, no state file: the program chooser is the desktop
// portal's OpenURI.OpenFile with "ask", whose answer is waited for; showing
// items selected, their properties and the trash is the file manager's
// org.freedesktop.FileManager1 service on the session bus: the desktop's
// own file manager (XDG_CURRENT_DESKTOP; else the default program for
// folders) by its own bus name where it has one, else whoever holds the
// shared name. D-Bus requests are sent once the service is there (running
// or activatable), and their answer is followed: a service that cannot
// start answers with an error.
#pragma once

#include "platform/opener.h"

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace qv::platform {

// How long the program chooser waits for the user's answer.
constexpr int kProgramChooserWaitMs = 2 * 60 * 1000;

// Whether the desktop portal can ask for a program (its service is there).
bool programChooserAvailable();
// Asks the user for a program to open the file with, and opens it. Waits
// for the answer (see PortalRequest::call) at most `timeoutMs`: true only
// when a program was chosen; false when the user cancelled, the chooser
// failed or gave no answer in time.
bool chooseProgramAndOpen(const QString& path, int timeoutMs = kProgramChooserWaitMs);
// Whether a file manager can show items and their properties: its service
// is running or can be started on the session bus. Cheap enough for every
// menu: whether it runs is followed on the bus, whether it can be started
// is asked again after a few seconds, and a bus that does not answer in a
// quarter of a second counts as no file manager. GUI thread.
bool fileManagerAvailable();
// Opens the folder holding `paths` (all in one folder) with them selected;
// without a file manager service, or when it fails, the folder is opened
// without selection.
bool showItemsInFolder(const QStringList& paths);
// The file manager's properties window for the items; false when there is
// no file manager. Should it fail later, `failed` gets the bus's reason
// (untranslated) from the event loop while `context` lives.
bool showItemProperties(const QStringList& paths, QObject* context = nullptr,
                        std::function<void(const QString& reason)> failed = {});
// Shows the trash in the file manager; false when there is none. Should it
// fail, the desktop's opener is asked instead. `report` is told the
// outcome from the event loop while `context` lives.
bool showTrashInFileManager(QObject* context = nullptr, OpenReport report = {});

}  // namespace qv::platform
