// What the wormhole fences and their dialog make of the home-folder index:
// the merged options of one walk for all wormholes, whether a file name
// belongs to a wormhole, the files one wormhole selects, and the number of
// indexed files per format and per category. GUI-free; select and the
// counts run on the scan thread, matches also on the GUI thread.
#pragma once

#include "core/model.h"
#include "wormhole/wormholeindex.h"

#include <QByteArrayView>
#include <QMap>

namespace qv::wormhole {

// "node_modules", "build", "__pycache__".
QStringList defaultExcludes();
// Hidden entries and other devices when any enabled wormhole wants them;
// a folder name is left out only when every enabled wormhole excludes it.
ScanOptions scanOptionsFor(const QList<WormholeSpec>& specs);
// The format key: lower case, no dot, "tar.gz" and the like kept whole;
// empty when the name has none.
QString extensionOf(const QString& name);
// The category key of a file known only by its name; never "folder".
QString categoryOfName(const QString& name, bool executable);
// Whether the file name belongs to the wormhole by format or category.
bool matches(const WormholeSpec& spec, const QString& name, bool executable);
// Paths relative to the index root of the files the wormhole shows, in
// index order (not cut to its limit).
QStringList select(const Index& index, const WormholeSpec& spec);
// Over the whole index as walked.
QMap<QString, int> formatCounts(const Index& index);
QMap<QString, int> categoryCounts(const Index& index);

}  // namespace qv::wormhole
