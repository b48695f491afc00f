// Reading and writing the program's own files (configuration, snapshots,
// exports) safely: a write lands whole or not at all, and a read touches
// only regular files and never more than a cap.
#pragma once

#include "platform/base/fileio.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qv::fileio {

// Replaces the file at `path` with `data` through a temporary file beside
// it. Every write error is seen before the commit, so a full disk fails the
// call and leaves the old file as it was; a path that leads to anything but
// a regular file is refused and left alone. False with a text naming the
// file and the system's reason.
bool writeAtomically(const QString& path, const QByteArray& data, QString* error);

// The same, for content written piece by piece: the pieces go to a
// temporary file beside the path, which replaces the file only at commit.
// Every write error is seen, and fails the commit.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);

    bool open(QString* error);
    // False from the first failed write on; later writes do nothing.
    bool write(const char* data, qint64 size);
    // Replaces the file with what was written; false with a text naming the
    // file and the reason of the failed write or of the commit.
    bool commit(QString* error);
    // Drops what was written: the file stays as it was.
    void cancel();

private:
    QString m_path;
    platform::WholeFileWriter m_file;
};

// Removes from `folder` the temporary files of writes that an earlier run
// left when it was killed before their rename, also those that earlier
// versions named after the files in `formerTargets` (see
// platform::removeLeftoverTemporaries); nothing else is touched.
void removeLeftovers(const QString& folder, const QStringList& formerTargets = {});

// Ok, Missing, NotRegular, TooLarge or Failed.
using ReadResult = platform::ReadStatus;

// The whole content of a regular file (or a link to one) of at most
// `maxSize` bytes. Opened without blocking, so a pipe at the path cannot
// hang the caller. *error gets a text naming the file and the reason for
// every result but Ok and TooLarge.
ReadResult readRegular(const QString& path, qint64 maxSize, QByteArray* data, QString* error);

}  // namespace qv::fileio
