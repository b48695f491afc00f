#include "platform/wallpaper.h"

#include "platform/base/statedir.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace qv::platform {

namespace {

const char kFile[] = "wallpaper.json";
const char kKey[] = "wallpaper";
// The system's answer fits a path buffer; anything larger is not a setting.
constexpr size_t kMaxFile = 64 * 1024;

}  // namespace

std::optional<QString> desktopWallpaper()
{
    std::string text;
    if (!readState(kFile, &text) || text.size() > kMaxFile)
        return std::nullopt;
    const QJsonValue value =
        QJsonDocument::fromJson(QByteArray::fromStdString(text)).object().value(QLatin1String(kKey));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

bool setDesktopWallpaper(const QString& setting)
{
    QJsonObject root;
    root.insert(QLatin1String(kKey), setting);
    return writeState(kFile, QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString());
}

}  // namespace qv::platform
