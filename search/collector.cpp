// The collector of metadata lines and the bounded byte readers and decoders.
#include "search/readers.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace Search {

namespace {

// Tabs and every line break become a space, so one value stays on its line;
// other control characters are dropped. At most `limit` units are kept.
QString cleaned(const QString& value, qsizetype limit)
{
    QString out;
    out.reserve(qMin(value.size(), limit));
    for (const QChar c : value) {
        if (out.size() >= limit)
            break;
        const char16_t u = c.unicode();
        if (u == 9 || u == 10 || u == 13 || u == 0x85 || u == 0x2028 || u == 0x2029)
            out.append(QLatin1Char(' '));
        else if (u < 32 || u == 127)
            continue;
        else
            out.append(c);
    }
    return out.trimmed();
}

}  // namespace

Work& threadWork()
{
    static thread_local Work work;
    return work;
}

void Collector::add(const QString& name, const QString& value)
{
    if (text.size() > kTextLimit)
        return;
    const QString v = cleaned(value, kMaxValue);
    if (v.isEmpty())
        return;
    // Names come from the file too (XML element names, PNG keywords): they
    // get the same cleaning, so no file can start a line of its own.
    const QString n = cleaned(name, kMaxName);
    if (!n.isEmpty())
        text += n + QLatin1String(": ");
    text += v + QLatin1Char('\n');
}

QString text8(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    const QByteArray cut = zero >= 0 ? bytes.left(zero) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(cut);
    if (utf8.hasError())
        return QString::fromLatin1(cut);
    return text;
}

QString text16(const QByteArray& bytes, bool littleEndian)
{
    QByteArray data = bytes;
    if (data.size() >= 2 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xFE) {
        data.remove(0, 2);
        littleEndian = true;
    } else if (data.size() >= 2 && uchar(data[0]) == 0xFE && uchar(data[1]) == 0xFF) {
        data.remove(0, 2);
        littleEndian = false;
    }
    QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    QString text = decoder.decode(data);
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

QString joinValues(const QStringList& values)
{
    QStringList kept;
    for (const QString& v : values) {
        if (!v.trimmed().isEmpty())
            kept.append(v);
    }
    return kept.join(QLatin1String(" / "));
}

qint64 num(const QByteArray& bytes, qint64 pos, bool littleEndian)
{
    if (pos < 0 || pos > bytes.size() - 4)
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + pos;
    if (littleEndian)
        return qint64(p[0]) | qint64(p[1]) << 8 | qint64(p[2]) << 16 | qint64(p[3]) << 24;
    return qint64(p[3]) | qint64(p[2]) << 8 | qint64(p[1]) << 16 | qint64(p[0]) << 24;
}

bool openRegularFile(QFile& file, QIODevice::OpenMode extra)
{
    const QFileInfo info(file.fileName());
    if (!info.isFile())
        return false;
    // The check and the open are apart: what was opened must still be a
    // plain file of random access.
    if (!file.open(QIODevice::ReadOnly | extra))
        return false;
    if (file.isSequential()) {
        file.close();
        return false;
    }
    return true;
}

QByteArray readAt(QFile& file, qint64 offset, qint64 length, Budget* budget)
{
    if (length < 1 || length > kMaxRead || offset < 0)
        return QByteArray();
    // Never ask for more than the file holds: the read buffer is sized by
    // the request.
    const qint64 size = file.size();
    if (offset >= size)
        return QByteArray();
    length = qMin(length, size - offset);
    if (budget && !budget->spend(length + Budget::kStepCost))
        return QByteArray();
    if (!file.seek(offset))
        return QByteArray();
    QByteArray bytes = file.read(length);
    threadWork().bytesRead += bytes.size();
    return bytes;
}

Reader bufferReader(const QByteArray& bytes, Budget* budget)
{
    return [&bytes, budget](qint64 offset, qint64 length) -> QByteArray {
        if (offset < 0 || offset >= bytes.size() || length <= 0)
            return QByteArray();
        length = qMin(length, qint64(bytes.size()) - offset);
        if (budget && !budget->spend(length + Budget::kStepCost))
            return QByteArray();
        return bytes.mid(offset, length);
    };
}

Reader fileReader(QFile& file, qint64 base, Budget* budget)
{
    return [&file, base, budget](qint64 offset, qint64 length) -> QByteArray {
        if (offset < 0 || base < 0 || offset > std::numeric_limits<qint64>::max() - base)
            return QByteArray();
        return readAt(file, base + offset, length, budget);
    };
}

}  // namespace Search
