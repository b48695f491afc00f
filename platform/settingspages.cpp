#include "platform/settingspages.h"

#include "platform/base/statedir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qv::platform {

namespace {

const char kFile[] = "settingspages.json";
const char kKey[] = "opened";
constexpr int kKept = 32;
constexpr size_t kMaxFile = 256 * 1024;

QJsonArray opened(const std::string& text)
{
    if (text.size() > kMaxFile)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(text))
        .object()
        .value(QLatin1String(kKey))
        .toArray();
}

}  // namespace

bool openSettingsPage(const QUrl& page)
{
    if (!page.isValid() || page.scheme() != QLatin1String("ms-settings") || page.path().isEmpty())
        return false;
    return updateState(kFile, [&](std::string& text) {
        QJsonArray list = opened(text);
        list.append(page.toString());
        while (list.size() > kKept)
            list.removeFirst();
        QJsonObject root;
        root.insert(QLatin1String(kKey), list);
        text = QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
        return true;
    });
}

QStringList openedSettingsPages()
{
    std::string text;
    if (!readState(kFile, &text))
        return {};
    QStringList pages;
    for (const QJsonValue& v : opened(text))
        pages << v.toString();
    return pages;
}

}  // namespace qv::platform
