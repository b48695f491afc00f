// Opening and showing items through the desktop environment.
//
// API: openLocalPath(), openTarget(), chooseProgramAndOpen(),
// showItemsInFolder(), showItemProperties().
// Real facilities, no state file: opening goes through QDesktopServices
// (the desktop's default program; tests install URL handlers); the program
// chooser is the desktop portal's OpenURI.OpenFile with "ask", whose
// answer is waited for; showing items selected and their properties is the
// file manager's org.freedesktop.FileManager1 service on the session bus.
// D-Bus requests are sent once the service is there (running or
// activatable); the file manager's outcome is its own to report.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace qv::platform {

// Opens a file or folder with its default program; on failure *error is
// the path.
bool openLocalPath(const QString& path, QString* error = nullptr);
// Opens an address or a local file with its default program.
bool openTarget(const QUrl& url);
// How long the program chooser waits for the user's answer.
constexpr int kProgramChooserWaitMs = 2 * 60 * 1000;

// Asks the user for a program to open the file with, and opens it. Waits
// for the answer (see PortalRequest::call) at most `timeoutMs`: true only
// when a program was chosen; false when the user cancelled, the chooser
// failed or gave no answer in time.
bool chooseProgramAndOpen(const QString& path, int timeoutMs = kProgramChooserWaitMs);
// Opens the folder holding `paths` (all in one folder) with them selected;
// without a file manager service the folder is opened without selection.
bool showItemsInFolder(const QStringList& paths);
// The file manager's properties window for the items.
bool showItemProperties(const QStringList& paths);

}  // namespace qv::platform
