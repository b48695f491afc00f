/*
 * Puts a list of files on the clipboard in three forms at once (a URL list, the GTK file managers'
 * text, and a four-byte drop effect), plus a cut marker when cutting. clipboardIsCut checks the
 * cut marker, then the verb line of the GTK text, then the drop effect, and the first form present
 * decides. clipboardUrls prefers the URL list.
 */
#include "desktop/fileclipboard.h"

#include "platform/fileurls.h"

#include <QMimeData>

namespace qv {

namespace {
const QString kCutMime = QStringLiteral("application/x-kde-cutselection");
const QString kWinDropEffect = QStringLiteral("application/x-qt-windows-mime;value=\"Preferred DropEffect\"");
const QString kGnomeCopiedFiles = QStringLiteral("x-special/gnome-copied-files");

// The GTK file managers' form: the verb on the first line, then the
// addresses. Nautilus writes no line end after the last one, Caja does.
QList<QByteArray> gnomeLines(const QMimeData* data)
{
    // Stripping '\r' lets CRLF lines compare equal; a final line end leaves an empty last line.
    QList<QByteArray> lines = data->data(kGnomeCopiedFiles).split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}
}  // namespace

QMimeData* fileClipboardData(const QList<QString>& paths, bool cut)
{
    QList<QUrl> urls;
    QByteArray gnome = cut ? QByteArrayLiteral("cut") : QByteArrayLiteral("copy");
    urls.reserve(paths.size());
    for (const QString& path : paths) {
        urls << platform::fileUrl(path);
        // Two paths cut give "cut\nURI1\nURI2", with no line end after the last.
        gnome += '\n' + platform::fileUri(path);
    }
    auto* data = new QMimeData;
    data->setUrls(urls);
    data->setData(kGnomeCopiedFiles, gnome);
    // Only the first byte is set. clipboardIsCut reads its low two bits, so a copy's 5 gives 1 and
    // never reads as a cut.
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
    // When the GTK text is present its verb decides, whatever the drop effect says.
    if (data->hasFormat(kGnomeCopiedFiles))
        return gnomeLines(data).constFirst() == "cut";
    const QByteArray effect = data->data(kWinDropEffect);
    return effect.size() >= 4 && (effect.at(0) & 3) == 2;
}

QList<QUrl> clipboardUrls(const QMimeData* data)
{
    if (!data)
        return {};
    if (data->hasUrls())
        return data->urls();
    QList<QUrl> urls;
    const QList<QByteArray> lines = gnomeLines(data);
    // Starts at 1 to skip the verb line; empty lines, such as the one left by a final line end,
    // are skipped.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines.at(i).isEmpty())
            urls << QUrl::fromEncoded(lines.at(i));
    }
    return urls;
}

}  // namespace qv
