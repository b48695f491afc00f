/*
 * Simulates the settings pages. Availability follows the simulated desktop's window or view, each
 * accepted address is appended to a JSON state file inside updateJsonState, and
 * openedSettingsPages reads that list back.
 */
#include "platform/settingspages.h"

#include "platform/base/desktopview.h"
#include "platform/jsonstate.h"

#include <QJsonArray>
#include <QJsonObject>

namespace qv::platform {

namespace {

const char kFile[] = "settingspages.json";
const char kKey[] = "opened";
// Appending a 33rd address drops the oldest, so the file holds the latest 32.
constexpr int kKept = 32;

QJsonArray opened(const QJsonDocument& doc)
{
    return doc.object().value(QLatin1String(kKey)).toArray();
}

}  // namespace

bool settingsPagesAvailable()
{
    return desktopWindow() != 0 || desktopView() != 0;
}

bool openSettingsPage(const QUrl& page)
{
    if (!settingsPagesAvailable())
        return false;
    // "ms-settings:display" has the path "display"; a bare "ms-settings:" has an empty path and is
    // refused.
    if (!page.isValid() || page.scheme() != QLatin1String("ms-settings") || page.path().isEmpty())
        return false;
    return updateJsonState(kFile, [&](QJsonDocument& doc) {
        QJsonArray list = opened(doc);
        list.append(page.toString());
        // Trimmed from the front because the newest is appended last.
        while (list.size() > kKept)
            list.removeFirst();
        QJsonObject root;
        root.insert(QLatin1String(kKey), list);
        doc.setObject(root);
        return true;
    });
}

QStringList openedSettingsPages()
{
    QStringList pages;
    for (const QJsonValue& v : opened(readJsonState(kFile)))
        pages << v.toString();
    return pages;
}

}  // namespace qv::platform
