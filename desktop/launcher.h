// Launcher items: desktop entries (".desktop" files) and the Recycle Bin
// item. A desktop entry is opened (run, or its address followed) only when
// it is trusted, whichever road it is opened by.
#pragma once

#include "desktop/desktopservices.h"

#include <QString>

namespace qv::launcher {

// The main group of a desktop entry; all empty for anything else.
struct Entry {
    QString type;        // "Application", "Link", ...
    QString name;
    QString icon;
    QString exec;        // the command line as written
    QString url;         // a link's address
    QString workingDir;
    bool terminal = false;
    bool hidden = false;  // "Hidden" or "NoDisplay"
};

// Whether the path names a desktop entry (by its name, or by the name of
// the file a link points to): such a file is only ever opened by launch().
bool isDesktopEntry(const QString& path);
Entry read(const QString& path);
// An entry may run its command when it is installed in an applications
// folder, or when it is a regular file of this user, executable by its
// owner and writable by nobody else. Unknown entries are not trusted.
bool isTrusted(const QString& path);
// Makes the entry trusted: executable by its owner, writable by nobody
// else. Only for regular files of this user.
bool markTrusted(const QString& path, QString* error = nullptr);
// Opens the Recycle Bin, runs a trusted application entry, opens a trusted
// link entry's address, and opens anything that is not a desktop entry
// with its default program. A desktop entry that is not trusted is refused
// whatever its type. False when it cannot start: *error then says why (for
// an application, the program it cannot find). When it started, `done` is
// told the outcome as by desktop::open.
bool launch(const QString& path, QString* error = nullptr, QObject* context = nullptr,
            desktop::OpenDone done = {});
// Opens an address (a text with "://") or a local file with its program;
// a local desktop entry goes through launch() and its trust check.
bool openWithDefault(const QString& target);
// Not offered here: always false, nothing runs.
bool openWithApp(const QString& path, const QString& app, QString* error = nullptr);
bool openWithCommand(const QString& path, const QString& command, QString* error = nullptr);

}  // namespace qv::launcher
