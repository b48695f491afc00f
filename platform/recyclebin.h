// The Recycle Bin: the XDG trash of this user.
//
// API: moveToTrash(), trashRecordPath(), trashFilesFolders(), trashIsEmpty(),
// openTrash(), recycleBinName().
// Real facilities, no state file: the home trash ($XDG_DATA_HOME/Trash)
// and the per-volume trashes ("<mount>/.Trash/<uid>", "<mount>/.Trash-<uid>")
// of mounted local block devices; opening shows the "trash:///" address in
// the file manager that shows items (shellops.h), else hands it to the
// desktop's opener. Items are moved there by QFile::moveToTrash,
// and kept there only with their restore record, its path escaped as a
// URL path, as the file managers read it; a name that is not UTF-8 (see
// filenames.h) goes there under a stand-in name, its record keeping the
// real bytes.
#pragma once

#include "platform/opener.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qv::platform {

// Moves the entry at `path` (a link goes alone) to the trash. An item whose
// restore record (".trashinfo") was not written whole, as on a full disk,
// is put back and the move fails; *reason then gives the system's reason.
bool moveToTrash(const QString& path, QString* reason = nullptr);
// The original path a restore record (".trashinfo" text) names: its Path=
// value read as a URL path, as the file managers write it; a value
// that cannot be one (a bare blank, a byte that is not ASCII, a "%" that
// starts no escape) is taken as it stands, as older programs wrote it.
// Empty when the record names none.
QString trashRecordPath(const QByteArray& record);
// The "files" folders of the trashes that exist, the home trash first.
QStringList trashFilesFolders();
// True when no trash holds an item; nullopt when a trash could not be read.
std::optional<bool> trashIsEmpty();
// Shows the trash in the file manager, else with the desktop's opener (see
// openInDesktop): false at once with *error naming the address when it
// cannot start; the outcome goes to `report` while `context` lives.
bool openTrash(QString* error = nullptr, QObject* context = nullptr, OpenReport report = {});
// The name under which the desktop shows the trash (translated).
QString recycleBinName();

}  // namespace qv::platform
