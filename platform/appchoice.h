// The installed programs that open a kind of file, for a chooser of our
// own where no desktop portal offers one.
//
// API: applicationsFor(), commandFor(), runApplication(),
// withDefaultApplication(), userMimeappsPath().
// Real facilities, no state file: the desktop entries in the applications
// folders of the XDG data folders, the "mimeapps.list" files (defaults,
// added and removed associations) and the shared MIME database's parent
// types.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qv::platform {

// An installed application entry that declares it opens some file types.
struct InstalledApp {
    QString id;    // desktop-file id, "org.example.Viewer.desktop"
    QString name;  // in the interface language where the entry has it
    QString icon;
    QString exec;  // the command line as written, field codes included
    QString file;  // the entry's path
    bool terminal = false;  // runs inside a terminal emulator
};

// The applications for the file's MIME type or a type it derives from:
// the default one first, then the others by name. Entries that are hidden,
// removed for the type, without a command or whose program is missing are
// left out, and so are programs that need a terminal when there is no
// terminal emulator ("x-terminal-emulator"). `mimeType` gets the file's type.
QList<InstalledApp> applicationsFor(const QString& path, QString* mimeType = nullptr);
// The program and arguments that open `path` with `app`, field codes
// expanded ("%f", "%F": the path; "%u", "%U": its address) and the path one
// argument whatever it holds; an entry without a file code gets it last.
// Empty when the command line cannot be read.
QStringList commandFor(const InstalledApp& app, const QString& path);
// Starts the application on the file, detached, without a shell; one that
// needs a terminal inside "x-terminal-emulator -e". False
// with *error naming the program when it cannot start.
bool runApplication(const InstalledApp& app, const QString& path, QString* error = nullptr);
// `text` (a "mimeapps.list") with `id` as the default of `mimeType`; every
// other line kept as it was.
QString withDefaultApplication(const QString& text, const QString& mimeType, const QString& id);
// The user's own "mimeapps.list", where a chosen default is written.
QString userMimeappsPath();

}  // namespace qv::platform
