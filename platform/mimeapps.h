// Internal to platform/: the XDG association lists ("mimeapps.list"), read
// the same way for the default program and for the chooser's list.
#pragma once

#include "platform/keyfile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qv::platform::mimeapps {

// The lists that exist and can be read, most important first: the
// desktop's own and the common one of each configuration folder, then of
// each data folder's "applications". Missing, too big or unreadable files
// are passed over.
QList<KeyFile> lists();
// The running desktops' own lists in the user's configuration folder, in
// the order they are looked at (all before the user's common list),
// whether they exist or not.
QStringList userDesktopListPaths();
// The desktop-file ids of a list value ("a.desktop;b.desktop;").
QStringList ids(const QString& value);

}  // namespace qv::platform::mimeapps
