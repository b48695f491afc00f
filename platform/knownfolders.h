// Known folders: where the desktop folders are.
//
// API: knownFolderPath(), setKnownFolderPath().
// The user's desktop is the real one (XDG_DESKTOP_DIR through the standard
// locations). A desktop shared by all users does not exist on Linux; its
// place is kept in the state file "knownfolders.json" of the platform
// folder as {"PublicDesktop": "/absolute/path"}. Without that entry there is
// no public desktop and the answer is empty.
#pragma once

#include <QString>

namespace qv::platform {

enum class KnownFolder { Desktop, PublicDesktop };

// Absolute path with forward slashes, or empty when the folder is unknown.
QString knownFolderPath(KnownFolder folder);
// Records a simulated folder (an empty path forgets it); the user's
// desktop cannot be set here.
bool setKnownFolderPath(KnownFolder folder, const QString& path, QString* error = nullptr);

}  // namespace qv::platform
