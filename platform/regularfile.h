// Reading files that may be anything: only a regular file (or a link to
// one) is ever opened, so no reader blocks on a FIFO, a socket or a device.
//
// API: isRegularFile(), openRegularFile(), readRegularFile().
// Real facilities, no state file. Every reader of icons, desktop entries,
// association lists and images opens its files through these.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace qv::platform {

// Whether `path` is a regular file, following links; asks the file system
// without opening anything.
bool isRegularFile(const QString& path);

// Opens `file` (not yet open) read-only on `path` when it is a regular file.
// The path is checked before the open, the open never blocks (O_NONBLOCK)
// and the opened descriptor is checked again, so a file swapped for a FIFO
// in between is refused too. On failure *error says why.
bool openRegularFile(QFile& file, const QString& path, QString* error = nullptr);

// The whole contents of a regular file of at most `maxBytes` bytes; nothing
// for anything else or a bigger file (then *error says why).
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes,
                                          QString* error = nullptr);

}  // namespace qv::platform
