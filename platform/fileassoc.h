// File types and their default programs.
//
// API: isKnownFileType(), defaultApplication(), defaultApplicationOfType(),
// applicationInstalled().
// Real facilities only, no state file: a file type is known when the
// shared MIME database has a pattern for its extension; default programs
// come from the XDG MIME applications files ("mimeapps.list" in the
// configuration and data folders, "mimeinfo.cache" beside the installed
// ".desktop" files).
#pragma once

#include <QString>

namespace qv::platform {

// Whether a file extension (without the dot, any letter case) is a
// registered type. The empty extension is not.
bool isKnownFileType(const QString& suffix);

// The desktop-file id (for example "org.example.Viewer.desktop") of the
// program that opens files with this extension, or empty. An extension of
// no known type has none: it never falls back to a generic handler.
QString defaultApplication(const QString& suffix);
// Whether the desktop entry of that desktop-file id is in an applications
// folder of the XDG data folders.
bool applicationInstalled(const QString& id);
// The same for a type by its name ("inode/directory"); empty for the
// generic type or one the database does not know.
QString defaultApplicationOfType(const QString& mimeName);

}  // namespace qv::platform
