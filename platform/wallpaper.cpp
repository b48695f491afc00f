#include "platform/wallpaper.h"

#include "platform/jsonstate.h"

#include <QJsonObject>

namespace qv::platform {

namespace {

const char kFile[] = "wallpaper.json";
const char kKey[] = "wallpaper";

}  // namespace

std::optional<QString> desktopWallpaper()
{
    const QJsonValue value = readJsonState(kFile).object().value(QLatin1String(kKey));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

bool setDesktopWallpaper(const QString& setting)
{
    return updateJsonState(kFile, [&](QJsonDocument& doc) {
        doc.setObject(QJsonObject{{QLatin1String(kKey), setting}});
        return true;
    });
}

}  // namespace qv::platform
