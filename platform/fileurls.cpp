#include "platform/fileurls.h"

#include "platform/filenames.h"

namespace qv::platform {

namespace {

// What QUrl itself leaves unescaped in a path, so that an address made
// from bytes reads like one Qt makes: the thumbnail cache keys files by it.
const QByteArray kKeptInPath = QByteArrayLiteral("/!$&'()*+,;=:@");

}  // namespace

QUrl fileUrl(const QString& path)
{
    if (!hasRawBytes(path))
        return QUrl::fromLocalFile(path);
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    url.setPath(QString::fromLatin1(encodeFileName(path).toPercentEncoding(kKeptInPath)), QUrl::TolerantMode);
    return url;
}

QByteArray fileUri(const QString& path)
{
    return fileUrl(path).toEncoded(QUrl::FullyEncoded);
}

QString pathOfFileUrl(const QUrl& url)
{
    if (!url.isLocalFile())
        return QString();
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return QString();
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // No file's path holds a NUL: the system would read a shorter one.
    if (bytes.contains('\0'))
        return QString();
    return decodeFileName(bytes);
}

}  // namespace qv::platform
