#include "app/iconfallback.h"

#include <QIcon>
#include <QStringList>

namespace qv {

namespace {
const char kThemeRoot[] = ":/icons";
const char kFallbackTheme[] = "brindlewick-qvx-fallback";
}  // namespace

void installIconFallback()
{
    QIcon::setFallbackThemeName(QLatin1String(kFallbackTheme));
    // Setting the paths again also drops whatever Qt looked up before.
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(QLatin1String(kThemeRoot)))
        paths.append(QLatin1String(kThemeRoot));
    QIcon::setThemeSearchPaths(paths);
}

}  // namespace qv
