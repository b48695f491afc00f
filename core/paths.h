// The program's per-user folders and the files kept in them. Nothing here
// creates a folder: whoever writes a file creates its folder first.
#pragma once

#include <QString>

namespace qv::paths {

QString configDir();
QString dataDir();
QString cacheDir();
QString configFile(const QString& name);
QString dataFile(const QString& name);
QString cacheFile(const QString& name);

}  // namespace qv::paths
