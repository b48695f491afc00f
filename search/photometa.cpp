// Embedded photo and document metadata: TIFF/EXIF fields, the IPTC record of
// Photoshop image resources, and XML (XMP packets, document properties).
#include "search/readers.h"

#include <QSet>
#include <QXmlStreamReader>

namespace Search {

namespace {

// An entry with this tag is not collected: its value field is taken as the offset of a nested IFD,
// walked one level deeper.
constexpr quint32 kExifPointer = 34665;
constexpr quint32 kUserComment = 37510;
// Tags from kXpFirst to kXpLast, both included, are read only as type 1 values and decoded as
// UTF-16 text.
constexpr quint32 kXpFirst = 40091;
constexpr quint32 kXpLast = 40095;
// Levels run from 0 for the first IFD up to this one, so at most three levels are walked.
constexpr int kMaxIfdLevel = 2;
constexpr qint64 kMaxIfdEntries = 1024;
// A larger count skips the entry; for the one-byte types read here the count is the value's length
// in bytes, so no value above 64 KiB is fetched.
constexpr qint64 kMaxValueCount = 65536;
// EXIF pointers may fan out (1024 per IFD, three levels): a file never gets
// more IFDs than this read.
constexpr int kMaxIfds = 64;
constexpr int kMaxResources = 1024;
// Open elements at once; reaching this depth ends parseXml altogether, not just the deep branch.
constexpr int kMaxXmlDepth = 256;

// Walks the IFDs of one TIFF stream through a Reader and adds their text entries to the collector.
// parseTiff sets the byte order before the first ifd call; every IFD walked then shares `visited`,
// which both stops pointer cycles and counts IFDs against kMaxIfds.
struct TiffWalk {
    // Held by reference: the reader and the collector must outlive the walk.
    const Reader& read;
    Collector& collector;
    bool little = true;
    QSet<qint64> visited;

    // A 16-bit value at pos in the walk's byte order, or 0 when both bytes are not inside b; bytes
    // 2A 00 give 42 little-endian and 10752 big-endian.
    quint32 u16(const QByteArray& b, qint64 pos) const
    {
        if (pos < 0 || pos > b.size() - 2)
            return 0;
        const auto* p = reinterpret_cast<const uchar*>(b.constData()) + pos;
        return little ? quint32(p[0]) | quint32(p[1]) << 8 : quint32(p[1]) | quint32(p[0]) << 8;
    }

    // Reads the entry count at offset, then all entries in one read of 12 bytes each: tag at 0,
    // type at 2, count at 4 and value field at 8 within the entry. Text entries go to the
    // collector; pointer entries recurse with level + 1.
    void ifd(qint64 offset, int level)
    {
        // Offsets of 7 or less, 0 included, point into the 8-byte header and end the walk, as does
        // an offset already walked or a full collector.
        if (level > kMaxIfdLevel || offset <= 7 || visited.contains(offset) || visited.size() >= kMaxIfds
            || collector.full())
            return;
        // Marked before reading, so an IFD that points to itself is not walked twice.
        visited.insert(offset);
        const QByteArray head = read(offset, 2);
        if (head.size() < 2)
            return;
        const qint64 n = u16(head, 0);
        // Zero entries or more than kMaxIfdEntries mean no usable IFD here.
        if (n < 1 || n > kMaxIfdEntries)
            return;
        // A block cut short by the end of the data gives only its whole entries: with n = 5 and 50
        // bytes read, the loop takes 4 entries (48 bytes).
        const QByteArray block = read(offset + 2, 12 * n);
        for (qint64 i = 0; i < n && (i + 1) * 12 <= block.size(); ++i) {
            // One budget step per entry, counted across all levels.
            if (collector.full() || !collector.budget.step())
                return;
            const qint64 e = i * 12;
            const quint32 tag = u16(block, e);
            const quint32 type = u16(block, e + 2);
            const qint64 count = num(block, e + 4, little);
            const qint64 valueField = num(block, e + 8, little);
            if (tag == kExifPointer) {
                ifd(valueField, level + 1);
                continue;
            }
            const bool xp = tag >= kXpFirst && tag <= kXpLast;
            const bool wanted = type == 2 || (type == 7 && tag == kUserComment) || (type == 1 && xp);
            if (!wanted || count < 1 || count > kMaxValueCount)
                continue;
            // Values of up to 4 bytes sit in the entry's own value field; longer ones are read at
            // the offset that field holds.
            const QByteArray value = count <= 4 ? block.mid(e + 8, count) : read(valueField, count);
            QString text;
            if (xp) {
                // XP values are decoded as little-endian UTF-16 whatever the file's byte order.
                text = text16(value, true);
            } else if (tag == kUserComment) {
                // The first 8 bytes name the character code and are dropped; a value starting
                // "UNICODE" is UTF-16 in the file's byte order, any other is 8-bit text.
                const QByteArray rest = value.mid(8);
                text = value.startsWith("UNICODE") ? text16(rest, little) : text8(rest);
            } else {
                text = text8(value);
            }
            collector.add(tiffTagName(tag), text);
        }
    }
};

// Names for the datasets of record 2; the empty string for any other, which parseIptc then skips.
QString iptcName(int dataset)
{
    switch (dataset) {
    case 5: return QStringLiteral("ObjectName");
    case 25: return QStringLiteral("Keywords");
    case 80: return QStringLiteral("By-line");
    case 85: return QStringLiteral("By-lineTitle");
    case 90: return QStringLiteral("City");
    case 92: return QStringLiteral("Sub-location");
    case 95: return QStringLiteral("Province-State");
    case 101: return QStringLiteral("Country");
    case 105: return QStringLiteral("Headline");
    case 110: return QStringLiteral("Credit");
    case 115: return QStringLiteral("Source");
    case 116: return QStringLiteral("CopyrightNotice");
    case 120: return QStringLiteral("Caption-Abstract");
    case 122: return QStringLiteral("Writer-Editor");
    default: return QString();
    }
}

// Reads IPTC records laid end to end: a 0x1C byte, record and dataset numbers, a 2-byte big-endian
// length and the data. Only named datasets of record 2 are collected.
void parseIptc(const QByteArray& block, Collector& collector)
{
    const qint64 size = block.size();
    if (size <= 4)
        return;
    const auto* b = reinterpret_cast<const uchar*>(block.constData());
    qint64 offset = 0;
    while (offset + 2 < size && !collector.full() && collector.budget.step()) {
        // A byte other than 0x1C where a record should start ends the walk.
        if (b[offset] != 0x1C)
            return;
        const int record = b[offset + 1];
        const int dataset = b[offset + 2];
        qint64 length = 0;
        // With fewer than five bytes left, length stays 0 and the check below ends the walk, since
        // the header itself runs past the block.
        if (offset + 5 <= size) {
            if (b[offset + 3] & 0x80)
                return;  // extended datasets are not read
            // Big-endian: bytes 01 02 give a length of 258.
            length = qint64(b[offset + 3]) << 8 | b[offset + 4];
        }
        // A length that runs past the block ends the record.
        if (offset + 5 + length > size)
            return;
        if (record == 2) {
            const QString name = iptcName(dataset);
            if (!name.isEmpty())
                collector.add(name, text8(block.mid(offset + 5, length)));
        }
        offset += 5 + length;
        // Fewer than five bytes after this record cannot hold another header: with size 20 and
        // offset 16 the walk ends.
        if (offset + 4 >= size)
            return;
    }
}

}  // namespace

// Display names of tags; any other tag becomes "0x" and at least four lowercase hex digits, so 256
// gives "0x0100".
QString tiffTagName(quint32 tag)
{
    switch (tag) {
    case 269: return QStringLiteral("DocumentName");
    case 270: return QStringLiteral("ImageDescription");
    case 271: return QStringLiteral("Make");
    case 272: return QStringLiteral("Model");
    case 305: return QStringLiteral("Software");
    case 306: return QStringLiteral("DateTime");
    case 315: return QStringLiteral("Artist");
    case 316: return QStringLiteral("HostComputer");
    case 33432: return QStringLiteral("Copyright");
    case 36867: return QStringLiteral("DateTimeOriginal");
    case 36868: return QStringLiteral("DateTimeDigitized");
    case 37510: return QStringLiteral("UserComment");
    case 40091: return QStringLiteral("XPTitle");
    case 40092: return QStringLiteral("XPComment");
    case 40093: return QStringLiteral("XPAuthor");
    case 40094: return QStringLiteral("XPKeywords");
    case 40095: return QStringLiteral("XPSubject");
    case 42016: return QStringLiteral("ImageUniqueID");
    case 42032: return QStringLiteral("CameraOwnerName");
    case 42033: return QStringLiteral("BodySerialNumber");
    case 42035: return QStringLiteral("LensMake");
    case 42036: return QStringLiteral("LensModel");
    case 42037: return QStringLiteral("LensSerialNumber");
    case 50708: return QStringLiteral("UniqueCameraModel");
    case 50709: return QStringLiteral("LocalizedCameraModel");
    default: return QStringLiteral("0x%1").arg(tag, 4, 16, QLatin1Char('0'));
    }
}

// Needs all 8 header bytes: "II" with 42 little-endian or "MM" with 42 big-endian picks the byte
// order, anything else gives nothing. The offset at byte 4 starts the walk at level 0.
void parseTiff(const Reader& read, Collector& collector)
{
    const QByteArray head = read(0, 8);
    if (head.size() < 8)
        return;
    TiffWalk walk{read, collector, true, {}};
    if (head.startsWith("II") && uchar(head[2]) == 42 && uchar(head[3]) == 0)
        walk.little = true;
    else if (head.startsWith("MM") && uchar(head[2]) == 0 && uchar(head[3]) == 42)
        walk.little = false;
    else
        return;
    walk.ifd(num(head, 4, walk.little), 0);
}

// Walks image resources from byte 14 of the payload: "8BIM", a big-endian 2-byte id, a name length
// byte and the name padded to even, a 4-byte big-endian size and the data padded to even. Only
// resource 0x0404 is read, as IPTC.
void parsePhotoshop(const QByteArray& payload, Collector& collector)
{
    const qint64 size = payload.size();
    const auto* b = reinterpret_cast<const uchar*>(payload.constData());
    qint64 pos = 14;
    // pos + 11 < size asks for the 12 bytes a resource with an empty name needs.
    for (int i = 0; i < kMaxResources && pos + 11 < size; ++i) {
        if (collector.full() || !collector.budget.step())
            return;
        if (payload.mid(pos, 4) != "8BIM")
            return;
        const int id = b[pos + 4] << 8 | b[pos + 5];
        const qint64 nameLength = b[pos + 6];
        // The length byte and the name together are rounded up to an even count: name length 0
        // gives c = pos + 8, name length 3 gives c = pos + 10.
        const qint64 c = pos + 6 + ((1 + nameLength + 1) & ~qint64(1));
        if (c + 4 > size)
            return;
        const qint64 s = num(payload, c, false);
        if (c + 4 + s > size)
            return;
        if (id == 0x0404)
            parseIptc(payload.mid(c + 4, s), collector);
        // An odd size is followed by one pad byte: size 5 moves pos to c + 10.
        pos = c + 4 + s + (s & 1);
    }
}

// Collects attributes and text of an XML document. With an empty scope everything counts;
// otherwise only what lies inside an element whose local name is scope, nested ones counted by
// `inside`. `stack` holds the name each text goes under: rdf elements take their parent's name, so
// the items of an rdf list are reported under the property that holds them.
void parseXml(const QByteArray& xml, Collector& collector, QStringView scope)
{
    QXmlStreamReader reader(xml);
    int inside = scope.isEmpty() ? 1 : 0;
    QStringList stack;
    // One budget step per token read.
    while (!reader.atEnd() && !collector.full() && collector.budget.step()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Nesting deeper than any real packet is not followed.
            if (stack.size() >= kMaxXmlDepth)
                return;
            if (!scope.isEmpty() && reader.name() == scope)
                ++inside;
            if (reader.prefix() == QLatin1String("rdf"))
                stack.append(stack.isEmpty() ? QString() : stack.constLast());
            else
                stack.append(reader.name().toString());
            if (inside > 0) {
                // Attributes of elements in scope count by their local name, those with the rdf,
                // xml, xsi or x prefix excepted.
                const QXmlStreamAttributes attributes = reader.attributes();
                for (const QXmlStreamAttribute& a : attributes) {
                    const QStringView prefix = a.prefix();
                    if (prefix == QLatin1String("rdf") || prefix == QLatin1String("xml")
                        || prefix == QLatin1String("xsi") || prefix == QLatin1String("x"))
                        continue;
                    collector.add(a.name().toString(), a.value().toString());
                }
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!scope.isEmpty() && reader.name() == scope)
                --inside;
            if (!stack.isEmpty())
                stack.removeLast();
            break;
        case QXmlStreamReader::Characters:
            // Text that is not only whitespace goes under the innermost name on the stack, or
            // under an empty name when the stack is empty.
            if (inside >= 1 && !reader.isWhitespace())
                collector.add(stack.isEmpty() ? QString() : stack.constLast(), reader.text().toString());
            break;
        default:
            break;
        }
    }
}

}  // namespace Search
