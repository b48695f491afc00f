// The metadata text of a file: the reader is chosen by the leading bytes,
// never by the name. JPEG and PNG are walked here; every other format has a
// reader of its own.
#include "search/metadata.h"

#include "search/pdf.h"
#include "search/readers.h"

namespace Search {

namespace {

// kJpegSteps caps segments and fill bytes walked in a JPEG; kPngChunks caps PNG chunks.
constexpr int kJpegSteps = 512;
constexpr int kPngChunks = 100000;
// The namespace identifier that starts an XMP packet in a JPEG APP1 segment.
const char kXmpSignature[] = "http://ns.adobe.com/xap/1.0/";

void walkJpeg(QFile& file, Collector& c)
{
    // Starts past the FF D8 pair that opens the image.
    qint64 pos = 2;
    for (int step = 0; step < kJpegSteps && !c.full(); ++step) {
        const QByteArray head = readAt(file, pos, 4, &c.budget);
        if (head.size() < 4 || uchar(head[0]) != 0xFF)
            return;
        const uchar marker = uchar(head[1]);
        // An FF fill byte: advancing one byte reads the next FF as a marker's start.
        if (marker == 0xFF) {
            pos += 1;
            continue;
        }
        // End of image or start of scan: entropy-coded data follows, so no later segment is read.
        if (marker == 0xD9 || marker == 0xDA)
            return;
        // Restart markers, D8 and 01 have no length field, so only their two bytes are skipped.
        if ((marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) {
            pos += 2;
            continue;
        }
        // The big-endian length counts itself but not the marker: at pos 2 a length of 16 gives a
        // 14-byte payload at 6 and the next marker at 20.
        const qint64 length = qint64(uchar(head[2])) << 8 | uchar(head[3]);
        if (length < 2)
            return;
        // Comments (FE) are added as text; under E1 or ED the payload's prefix picks Exif, XMP or
        // Photoshop, whichever marker carried it.
        if (marker == 0xE1 || marker == 0xED || marker == 0xFE) {
            const QByteArray payload = readAt(file, pos + 4, length - 2, &c.budget);
            if (marker == 0xFE) {
                c.add(QStringLiteral("Comment"), text8(payload));
            } else if (payload.startsWith(QByteArray("Exif\0\0", 6))) {
                const QByteArray tiff = payload.mid(6);
                parseTiff(bufferReader(tiff, &c.budget), c);
            } else if (payload.startsWith(QByteArray(kXmpSignature, sizeof kXmpSignature))) {
                // sizeof counts the string's terminator, so the signature and its zero byte are
                // both matched and skipped.
                parseXml(payload.mid(sizeof kXmpSignature), c, {});
            } else if (payload.startsWith(QByteArray("Photoshop 3.0\0", 14))) {
                parsePhotoshop(payload, c);
            }
        }
        pos += length + 2;
    }
}

void walkPng(QFile& file, Collector& c)
{
    // Starts past the 8-byte signature.
    qint64 pos = 8;
    for (int chunk = 0; chunk < kPngChunks && !c.full(); ++chunk) {
        const QByteArray head = readAt(file, pos, 8, &c.budget);
        if (head.size() < 8)
            return;
        // Each chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte CRC,
        // hence the step of n + 12.
        const qint64 n = num(head, 0, false);
        const QByteArray type = head.mid(4, 4);
        if (type == "IEND")
            return;
        const bool text = type == "tEXt" || type == "zTXt" || type == "iTXt";
        // Only text and eXIf chunks of 1 to kMaxRead bytes are read; every other chunk is stepped
        // over by its length.
        if ((text || type == "eXIf") && n >= 1 && n <= kMaxRead) {
            const QByteArray data = readAt(file, pos + 8, n, &c.budget);
            if (type == "eXIf") {
                parseTiff(bufferReader(data, &c.budget), c);
            } else {
                // The keyword runs to the first zero byte; k > 0 requires a non-empty one.
                const qsizetype k = data.indexOf('\0');
                if (k > 0) {
                    const QString keyword = QString::fromLatin1(data.left(k));
                    const bool xmp = keyword == QLatin1String("XML:com.adobe.xmp");
                    QByteArray value;
                    QString valueText;
                    if (type == "tEXt") {
                        value = data.mid(k + 1);
                        valueText = QString::fromLatin1(value);
                    } else if (type == "zTXt") {
                        // zTXt puts a compression method byte after the keyword's terminator, so
                        // the data starts at k + 2.
                        value = inflateData(data.mid(k + 2), false, kMaxRead, &c.budget);
                        valueText = QString::fromLatin1(value);
                    } else {
                        // iTXt has a compression flag at k + 1 and a method at k + 2, then a
                        // language tag ending at a and a translated keyword ending at b; the text
                        // follows b.
                        const bool compressed = k + 1 < data.size() && data[k + 1] == 1;
                        const qsizetype a = k + 3 < data.size() ? data.indexOf('\0', k + 3) : -1;
                        const qsizetype b = a >= 0 && a + 1 < data.size() ? data.indexOf('\0', a + 1) : -1;
                        if (b >= 0) {
                            value = data.mid(b + 1);
                            if (compressed)
                                value = inflateData(value, false, kMaxRead, &c.budget);
                            valueText = QString::fromUtf8(value);
                        }
                    }
                    // An XMP packet is parsed as XML rather than added as one line.
                    if (xmp)
                        parseXml(value, c, {});
                    else
                        c.add(keyword, valueText);
                }
            }
        }
        pos += n + 12;
    }
}

// An ID3v2 tag, then a FLAC stream behind it or an ID3v1 tag at the end.
void readId3File(QFile& file, const QByteArray& h, Collector& c)
{
    parseId3(fileReader(file, 0, &c.budget), c);
    // Bit 0x10 of the flags byte marks a footer; the synchsafe size at 6 excludes the 10-byte
    // header and any footer: a size of 1000 with a footer puts the end at 1020.
    const bool footer = h.size() >= 6 && (uchar(h[5]) & 0x10);
    const qint64 end = synchsafe(h, 6) + (footer ? 20 : 10);
    if (readAt(file, end, 4, &c.budget) == "fLaC")
        parseFlac(file, end, c);
    else
        parseId3v1(file, c);
}

}  // namespace

// A frame header begins with FF and a byte whose top three bits are set.
bool isMpegFrame(const QByteArray& head)
{
    // FF FE is the byte order mark of UTF-16LE text, not a frame header.
    return head.size() >= 2 && uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0
        && uchar(head[1]) != 0xFE;
}

// Signatures are tested in order and the first match wins; the two-byte frame test comes last.
MetadataFormat metadataFormat(const QByteArray& h)
{
    if (h.startsWith("\xFF\xD8\xFF"))
        return MetadataFormat::Jpeg;
    if (h.startsWith("\x89PNG\r\n\x1A\n"))
        return MetadataFormat::Png;
    if (h.startsWith(QByteArray("II*\0", 4)) || h.startsWith(QByteArray("MM\0*", 4)))
        return MetadataFormat::Tiff;
    if (h.startsWith("RIFF"))
        return MetadataFormat::Riff;
    if (h.startsWith("fLaC"))
        return MetadataFormat::Flac;
    if (h.startsWith("OggS"))
        return MetadataFormat::Ogg;
    if (h.startsWith("ID3"))
        return MetadataFormat::Id3;
    if (isMp4Header(h))
        return MetadataFormat::Mp4;
    if (h.startsWith("%PDF-"))
        return MetadataFormat::Pdf;
    if (h.startsWith(QByteArray("PK\x03\x04", 4)))
        return MetadataFormat::Zip;
    if (h.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        return MetadataFormat::Cfb;
    if (isMpegFrame(h))
        return MetadataFormat::Mpeg;
    return MetadataFormat::None;
}

QString metadataText(QFile& file, const QByteArray& h, Budget* budget)
{
    const MetadataFormat format = metadataFormat(h);
    if (format == MetadataFormat::None)
        return QString();
    Collector c;
    // The collector starts from the caller's budget and hands it back after, so what this file
    // spends is seen by the caller.
    if (budget)
        c.budget = *budget;
    switch (format) {
    case MetadataFormat::Jpeg:
        walkJpeg(file, c);
        break;
    case MetadataFormat::Png:
        walkPng(file, c);
        break;
    case MetadataFormat::Tiff:
        parseTiff(fileReader(file, 0, &c.budget), c);
        break;
    case MetadataFormat::Riff:
        walkRiff(file, c);
        break;
    case MetadataFormat::Flac:
        parseFlac(file, 0, c);
        break;
    case MetadataFormat::Ogg:
        walkOgg(file, c);
        break;
    case MetadataFormat::Id3:
        readId3File(file, h, c);
        break;
    case MetadataFormat::Mp4:
        parseMp4Boxes(file, 0, file.size(), QByteArray(), 0, c);
        break;
    case MetadataFormat::Pdf:
        Pdf(file, &c.budget).read(c);
        break;
    case MetadataFormat::Zip:
        parseZip(file, c);
        break;
    case MetadataFormat::Cfb:
        parseCfb(file, c);
        break;
    case MetadataFormat::Mpeg:
        // A bare MPEG frame stream is checked only for an ID3v1 tag at the end.
        parseId3v1(file, c);
        break;
    case MetadataFormat::None:
        break;
    }
    if (budget)
        *budget = c.budget;
    if (c.text.isEmpty())
        return QString();
    return c.text;
}

QString metadataText(const QString& path, Budget* budget)
{
    QFile file(path);
    // Non-regular or sequential files give no text; the format is told from the first 16 bytes
    // read.
    if (!openRegularFile(file, QIODevice::Unbuffered))
        return QString();
    return metadataText(file, file.read(16), budget);
}

}  // namespace Search
