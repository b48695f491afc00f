/*
 * Gives the program's per-user config, data and cache folders from Qt's standard writable
 * locations, and file paths inside them.
 */
#include "core/paths.h"

#include <QStandardPaths>

namespace qv::paths {

QString configDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString cacheDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

// The name is appended as given, after one slash, with no check or cleaning.
QString configFile(const QString& name)
{
    return configDir() + QLatin1Char('/') + name;
}

QString dataFile(const QString& name)
{
    return dataDir() + QLatin1Char('/') + name;
}

QString cacheFile(const QString& name)
{
    return cacheDir() + QLatin1Char('/') + name;
}

}  // namespace qv::paths
