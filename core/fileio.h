// Reading and writing the program's own files (configuration, snapshots,
// exports) safely: a write lands whole or not at all, and a read touches
// only regular files and never more than a cap.
#pragma once

#include "platform/base/fileio.h"

#include <QByteArray>
#include <QString>

namespace qv::fileio {

// Replaces the file at `path` (or the one a link there leads to) with
// `data` through a temporary file beside it (platform::writeFileWhole).
// Every write error is seen before the commit, so a full disk fails the
// call and leaves the old file as it was. A target that is no regular file
// (a device, a FIFO, a folder, or a link to one) is refused and left
// alone. False with a text naming the file and the system's reason.
bool writeAtomically(const QString& path, const QByteArray& data, QString* error);

// Ok, Missing, NotRegular, TooLarge or Failed.
using ReadResult = platform::ReadStatus;

// The whole content of a regular file (or a link to one) of at most
// `maxSize` bytes. Opened without blocking, so a pipe at the path cannot
// hang the caller. *error gets a text naming the file and the reason for
// every result but Ok and TooLarge.
ReadResult readRegular(const QString& path, qint64 maxSize, QByteArray* data, QString* error);

}  // namespace qv::fileio
