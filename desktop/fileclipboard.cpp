#include "desktop/fileclipboard.h"

#include "platform/fileurls.h"

#include <QMimeData>
#include <QUrl>

namespace qv {

namespace {
const QString kCutMime = QStringLiteral("application/x-kde-cutselection");
const QString kWinDropEffect = QStringLiteral("application/x-qt-windows-mime;value=\"Preferred DropEffect\"");
}  // namespace

QMimeData* fileClipboardData(const QList<QString>& paths, bool cut)
{
    QList<QUrl> urls;
    urls.reserve(paths.size());
    for (const QString& path : paths)
        urls << platform::fileUrl(path);
    auto* data = new QMimeData;
    data->setUrls(urls);
    QByteArray effect(4, '\0');
    effect[0] = char(cut ? 2 : 5);
    data->setData(kWinDropEffect, effect);
    if (cut)
        data->setData(kCutMime, QByteArray("1"));
    return data;
}

bool clipboardIsCut(const QMimeData* data)
{
    if (!data)
        return false;
    if (data->data(kCutMime) == "1")
        return true;
    const QByteArray effect = data->data(kWinDropEffect);
    return effect.size() >= 4 && (effect.at(0) & 3) == 2;
}

}  // namespace qv
