// The installed programs that open a kind of file, for a chooser of our
// own where no desktop portal offers one.
//
// API: applicationsFor(), allApplications(), commandFor(), runApplication(),
// withDefaultApplication(), withAddedApplication(), userMimeappsPath(),
// defaultListsFor(), entryName().
// Real facilities, no state file: the desktop entries in the applications
// folders of the XDG data folders, the "mimeapps.list" files (defaults,
// added and removed associations) and the shared MIME database's parent
// types. An entry file is read again only when it changed, and a program
// looked for on the search path again only when the path or one of its
// folders changed.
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
// Every application a user may pick for any file, as the file managers'
// "other application": the runnable ones that show in menus on this
// desktop (not "NoDisplay", "OnlyShowIn" and "NotShowIn" as they say), by
// name.
QList<InstalledApp> allApplications();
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
// `text` with `id` first among the programs added for `mimeType` (for a
// program that does not say it opens the type); every other line kept.
QString withAddedApplication(const QString& text, const QString& mimeType, const QString& id);
// The user's own "mimeapps.list", where a chosen default is written.
QString userMimeappsPath();
// Where a new default for `mimeType` is written so that it takes effect:
// the running desktop's own lists of the user that name a default for the
// type (they are looked at before the common one), then userMimeappsPath().
QStringList defaultListsFor(const QString& mimeType);
// The name a desktop entry gives itself, in the interface language where
// it has one, as one line of at most 255 characters; empty when it names
// none or is no regular file of at most 1 MiB.
QString entryName(const QString& path);

}  // namespace qv::platform
