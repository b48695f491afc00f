// File addresses (file:// URLs) of our paths, and our paths of them.
//
// Qt's QUrl::fromLocalFile and QUrl::toLocalFile go through UTF-8: a name
// that is not UTF-8 leaves as the escape code points of filenames.h
// (caf%EE%BF%A9.txt) and comes back with U+FFFD (caf%E9.txt). Here the
// address holds the name's exact bytes, percent-encoded, as file managers
// write it, and an address is read back to those bytes and then through
// filenames.h. Every file URL the program gives away or takes (clipboard,
// drag and drop, file managers, the thumbnail cache) goes through these.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace qv::platform {

// The file URL of `path` (a path as filenames.h gives it); an empty URL
// for an empty path. Equal to QUrl::fromLocalFile for a name Qt can hold.
QUrl fileUrl(const QString& path);
// fileUrl's address as text other programs read ("file:///tmp/caf%E9.txt").
QByteArray fileUri(const QString& path);
// The path of a local file URL, its percent-escapes read as the name's
// bytes. Empty for any other URL, for a file URL naming another host (its
// path is no path of this machine) and for one holding a NUL byte (the
// system would act on the path cut short there).
QString pathOfFileUrl(const QUrl& url);

}  // namespace qv::platform
