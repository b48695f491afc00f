// Path comparisons for file operations: what exists, and whether one entry
// is another or lies inside it once links are resolved.
#pragma once

#include <QString>

namespace qv::pathcheck {

// `path` without trailing separators, "." or ".." parts and doubled
// separators; empty when `path` is not absolute (a file operation must
// never resolve a name like "shell:RecycleBinFolder" against the working
// folder).
QString normalisedPath(const QString& path);
// Something is at `path`, a broken link included.
bool entryExists(const QString& path);
// A folder, or a link to one, is at `path` (QFileInfo::isDir by the
// path's bytes: Qt cannot reach a name that is not UTF-8).
bool isFolder(const QString& path);
// `path` with every link in its existing leading part resolved; the part
// that does not exist yet is kept as written.
QString resolvedPath(const QString& path);
// The resolved path of the entry itself: a link names the link (in its
// resolved folder), not what it points to.
QString entryIdentity(const QString& path);
// `inner` equals `outer` or lies below it (both resolved).
bool isSameOrInside(const QString& inner, const QString& outer);

}  // namespace qv::pathcheck
