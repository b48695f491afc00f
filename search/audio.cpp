// The tags of music and sound files: ID3v2 and ID3v1, Vorbis comments in
// FLAC and Ogg streams, and the INFO list of RIFF files (WAV, AVI, WebP).
#include "search/readers.h"

#include <QStringDecoder>

namespace Search {

namespace {

// Caps on counts and sizes for the walks below. Each loop stops at its cap even when the file's
// own sizes would allow more, so a file that claims huge counts still costs bounded work.
constexpr int kMaxFrames = 2048;
constexpr qint64 kMaxFrame = 1024 * 1024;
constexpr int kMaxComments = 4096;
constexpr int kMaxFlacBlocks = 256;
constexpr int kMaxOggPages = 1024;
constexpr qint64 kMaxPacket = 16 * 1024 * 1024;
constexpr int kMaxRiffChunks = 4096;
constexpr qint64 kMaxChunk = 16 * 1024 * 1024;

// Reads `width` bytes at `pos` as a big-endian number, for example 01 02 03 with width 3 gives
// 66051. A range that does not fit reads as 0, so a short header yields zero sizes. Comparing
// against size minus width avoids overflowing pos plus width.
qint64 be(const QByteArray& b, qint64 pos, int width)
{
    if (pos < 0 || pos > b.size() - width)
        return 0;
    qint64 v = 0;
    for (int i = 0; i < width; ++i)
        v = v << 8 | uchar(b[pos + i]);
    return v;
}

// Undoes ID3 unsynchronisation: every FF 00 becomes FF.
QByteArray resynchronised(const QByteArray& bytes)
{
    // Only the zero right after an FF is dropped. FF 00 41 gives FF 41, FF 00 00 gives FF 00, and
    // a final FF is kept.
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out += bytes[i];
        if (uchar(bytes[i]) == 0xFF && i + 1 < bytes.size() && bytes[i + 1] == 0)
            ++i;
    }
    return out;
}

}  // namespace

// Four bytes of 7 bits each with the top bits ignored, for example 00 00 02 01 gives 2 << 7 | 1 =
// 257. Bytes outside the array count as zero, so the result stays below 2^28.
qint64 synchsafe(const QByteArray& bytes, qint64 pos)
{
    qint64 v = 0;
    for (qint64 i = pos; i < pos + 4; ++i) {
        const qint64 b = i >= 0 && i < bytes.size() ? uchar(bytes[i]) : 0;
        v = v << 7 | (b & 0x7F);
    }
    return v;
}

// Three-letter ids and four-letter ids for the same field map to one name. An unknown id is used
// as its own Latin-1 name.
QString id3Name(const QByteArray& id)
{
    static const QHash<QByteArray, QString> names = {
        {"TIT2", QStringLiteral("Title")},     {"TT2", QStringLiteral("Title")},
        {"TPE1", QStringLiteral("Artist")},    {"TP1", QStringLiteral("Artist")},
        {"TPE2", QStringLiteral("AlbumArtist")}, {"TP2", QStringLiteral("AlbumArtist")},
        {"TALB", QStringLiteral("Album")},     {"TAL", QStringLiteral("Album")},
        {"TCON", QStringLiteral("Genre")},     {"TCO", QStringLiteral("Genre")},
        {"TYER", QStringLiteral("Year")},      {"TYE", QStringLiteral("Year")},
        {"TDRC", QStringLiteral("Date")},      {"TCOM", QStringLiteral("Composer")},
        {"TCM", QStringLiteral("Composer")},   {"TEXT", QStringLiteral("Lyricist")},
        {"COMM", QStringLiteral("Comment")},   {"COM", QStringLiteral("Comment")},
        {"USLT", QStringLiteral("Lyrics")},    {"ULT", QStringLiteral("Lyrics")},
        {"TENC", QStringLiteral("EncodedBy")}, {"TSSE", QStringLiteral("Encoder")},
        {"TCOP", QStringLiteral("Copyright")}, {"TPUB", QStringLiteral("Publisher")},
        {"TIT1", QStringLiteral("Grouping")},  {"TIT3", QStringLiteral("Subtitle")}};
    return names.value(id, QString::fromLatin1(id));
}

// Encoding 1 or 2 is read as 16-bit text, encoding 3 as UTF-8, and any other value as Latin-1.
QStringList id3Parts(int encoding, const QByteArray& bytes)
{
    QStringList parts;
    if (encoding == 1 || encoding == 2) {
        // Two zero bytes on an even position end each part. Without a byte
        // order mark, encoding 1 is little-endian; a part after the first
        // may come without a mark of its own and then keeps the first
        // part's order.
        const bool little = encoding == 1 && !bytes.startsWith("\xFE\xFF");
        qint64 start = 0;
        // Stepping by two means a zero pair spanning an odd boundary, as in 41 00 00 42, is not
        // taken as a terminator.
        for (qint64 i = 0; i + 1 < bytes.size(); i += 2) {
            if (bytes[i] == 0 && bytes[i + 1] == 0) {
                parts.append(text16(bytes.mid(start, i - start), little));
                start = i + 2;
            }
        }
        // The rest after the last terminator is a part too, empty or not.
        parts.append(text16(bytes.mid(start), little));
        return parts;
    }
    // A terminator at the end leaves an empty last part: a frame holding a
    // description alone has an empty value.
    const QList<QByteArray> pieces = bytes.split('\0');
    for (const QByteArray& piece : pieces)
        parts.append(encoding == 3 ? QString::fromUtf8(piece) : QString::fromLatin1(piece));
    return parts;
}

// The 10-byte header holds "ID3", the version at byte 3, flags at byte 5 and a synchsafe tag size
// at bytes 6 to 9. Size bytes 00 00 02 01 put the end at 10 + 257 = 267.
void parseId3(const Reader& original, Collector& c)
{
    const QByteArray head = original(0, 10);
    if (head.size() < 10 || !head.startsWith("ID3"))
        return;
    const int version = uchar(head[3]);
    if (version < 2 || version > 4)
        return;
    qint64 end = 10 + synchsafe(head, 6);
    const bool unsynchronised = uchar(head[5]) & 0x80;
    // Before version 4 unsynchronisation covers the whole tag, frame headers
    // included: the tag is restored first and its frames read from that, so
    // every size is checked against what the restored tag holds.
    QByteArray restored;
    Reader restoredReader;
    if (unsynchronised && version < 4) {
        // Ten zero bytes stand in front of the restored frames so they keep the offsets they had
        // in the file, starting at 10.
        restored = QByteArray(10, '\0') + resynchronised(original(10, end - 10));
        end = restored.size();
        restoredReader = bufferReader(restored, &c.budget);
    }
    // An empty `restoredReader` means no restoring was needed, and frames are read from the
    // original.
    const Reader& read = restoredReader ? restoredReader : original;
    qint64 pos = 10;
    // Flag 0x40 marks an extended header. In version 4 its synchsafe size counts its own size
    // field. In version 3 the size excludes those 4 bytes, hence 14 plus it.
    if (version >= 3 && (uchar(head[5]) & 0x40)) {
        const QByteArray ext = read(10, 4);
        if (version == 4)
            pos = 10 + synchsafe(ext, 0);
        else
            pos = 14 + (ext.size() < 4 ? 0 : be(ext, 0, 4));
    }
    // Version 2 frame headers are a 3-byte id and a 3-byte size. Later versions use a 4-byte id, a
    // 4-byte size and 2 flag bytes.
    const int headerSize = version == 2 ? 6 : 10;
    const int idSize = version == 2 ? 3 : 4;
    for (int n = 0; n < kMaxFrames && pos + headerSize <= end && !c.full(); ++n) {
        const QByteArray fh = read(pos, headerSize);
        // A zero where an id should start is padding, so no frames follow.
        if (fh.size() < headerSize || fh[0] == 0)
            return;
        const QByteArray id = fh.left(idSize);
        const qint64 size = version == 2 ? be(fh, 3, 3) : version == 4 ? synchsafe(fh, 4) : be(fh, 4, 4);
        // The frame must fit in what remains of the tag.
        if (size == 0 || size > end - pos - headerSize)
            return;
        const bool comment = id == "COMM" || id == "COM" || id == "USLT" || id == "ULT";
        // Only text frames and comment or lyrics frames up to 1 MiB are decoded. Any other frame
        // is stepped over by its size.
        if ((comment || id.startsWith('T')) && size <= kMaxFrame) {
            QByteArray body = read(pos + headerSize, size);
            if (version == 4) {
                // The second format flag byte. Bit 0x01 adds a 4-byte length before the data, and
                // bit 0x02 or the tag-wide flag means this frame alone is unsynchronised.
                const int format = uchar(fh[9]);
                // A data length indicator comes first; it must fit.
                if (format & 0x01)
                    body = body.size() >= 4 ? body.mid(4) : QByteArray();
                if ((format & 0x02) || unsynchronised)
                    body = resynchronised(body);
            }
            // The first body byte selects the text encoding; an empty body falls back to 0.
            const int encoding = body.isEmpty() ? 0 : uchar(body[0]);
            // A user text frame is a description followed by values. The description becomes the
            // field's name, or the frame id when it is empty.
            if (id == "TXXX" || id == "TXX") {
                QStringList parts = id3Parts(encoding, body.mid(1));
                const QString description = parts.isEmpty() ? QString() : parts.takeFirst();
                c.add(description.isEmpty() ? QString::fromLatin1(id) : description, joinValues(parts));
            } else if (comment) {
                // Comment and lyrics bodies hold an encoding byte and a 3-byte language, skipped
                // here, then a description that is dropped when a value follows it.
                QStringList parts = id3Parts(encoding, body.mid(4));
                if (parts.size() >= 2)
                    parts.removeFirst();
                c.add(id3Name(id), joinValues(parts));
            } else {
                c.add(id3Name(id), joinValues(id3Parts(encoding, body.mid(1))));
            }
        }
        // A size that is positive and fits keeps `pos` advancing and at or before `end`.
        pos += headerSize + size;
    }
}

// The version 1 tag is the file's last 128 bytes: "TAG", then 30 title, 30 artist, 30 album, 4
// year and 30 comment bytes, at offsets 3, 33, 63, 93 and 97.
void parseId3v1(QFile& file, Collector& c)
{
    const qint64 size = file.size();
    if (size < 128)
        return;
    const QByteArray tag = readAt(file, size - 128, 128, &c.budget);
    if (tag.size() < 128 || !tag.startsWith("TAG"))
        return;
    c.add(QStringLiteral("Title"), text8(tag.mid(3, 30)));
    c.add(QStringLiteral("Artist"), text8(tag.mid(33, 30)));
    c.add(QStringLiteral("Album"), text8(tag.mid(63, 30)));
    c.add(QStringLiteral("Year"), text8(tag.mid(93, 4)));
    c.add(QStringLiteral("Comment"), text8(tag.mid(97, 30)));
}

void parseVorbisComment(const QByteArray& bytes, qint64 offset, Collector& c)
{
    if (offset < 0)
        return;
    // The vendor string's length comes first, and the comment count follows that string. With
    // `offset` 7 and a vendor of 13 bytes, the count sits at 24 and the first comment at 28.
    const qint64 vendor = num(bytes, offset, true);
    const qint64 count = num(bytes, offset + 4 + vendor, true);
    qint64 pos = offset + 8 + vendor;
    for (qint64 n = 0; n < count && n < kMaxComments && !c.full(); ++n) {
        if (bytes.size() - pos < 4)
            return;
        const qint64 length = num(bytes, pos, true);
        pos += 4;
        if (length > bytes.size() - pos)
            return;
        const QString comment = QString::fromUtf8(bytes.mid(pos, length));
        pos += length;
        const qsizetype eq = comment.indexOf(QLatin1Char('='));
        // A comment without '=' or with an empty name is skipped.
        if (eq <= 0)
            continue;
        // Names are upper-cased, so "artist" and "ARTIST" give one field.
        const QString name = comment.left(eq).toUpper();
        // These fields carry embedded pictures, not text.
        if (name == QLatin1String("METADATA_BLOCK_PICTURE") || name == QLatin1String("COVERART"))
            continue;
        c.add(name, comment.mid(eq + 1));
    }
}

// `pos` is where the 4-byte stream marker starts, so the first metadata block header follows it.
// Each header is a type byte, with 0x80 marking the last block, and a 3-byte big-endian length.
void parseFlac(QFile& file, qint64 pos, Collector& c)
{
    qint64 block = pos + 4;
    if (block < 0)
        return;
    for (int n = 0; n < kMaxFlacBlocks && !c.full(); ++n) {
        const QByteArray head = readAt(file, block, 4, &c.budget);
        if (head.size() < 4)
            return;
        const int type = uchar(head[0]) & 0x7F;
        const bool last = uchar(head[0]) & 0x80;
        const qint64 length = be(head, 1, 3);
        // Type 4 holds the Vorbis comment with no packet prefix, so it is parsed from offset 0,
        // and the walk ends there.
        if (type == 4) {
            parseVorbisComment(readAt(file, block + 4, length, &c.budget), 0, c);
            return;
        }
        if (last)
            return;
        block += 4 + length;
    }
}

// A page header is 27 bytes, with the stream serial at 14 and the segment count at 26. A table of
// segment lengths follows, and their sum is the body size. Only the first page's stream is
// followed; other pages are stepped over.
void walkOgg(QFile& file, Collector& c)
{
    qint64 pos = 0;
    quint32 serial = 0;
    bool first = true;
    // Packets finished so far. Packet 0 is the stream's identification header, and packet 1, the
    // comment header, is gathered across segments and pages.
    int packets = 0;
    QByteArray packet;
    for (int page = 0; page < kMaxOggPages && !c.full(); ++page) {
        const QByteArray head = readAt(file, pos, 27, &c.budget);
        if (head.size() < 27 || !head.startsWith("OggS"))
            return;
        const int segments = uchar(head[26]);
        const quint32 pageSerial = quint32(num(head, 14, true));
        const QByteArray table = segments > 0 ? readAt(file, pos + 27, segments, &c.budget) : QByteArray();
        if (table.size() < segments)
            return;
        qint64 bodySize = 0;
        for (const char s : table)
            bodySize += uchar(s);
        const qint64 bodyPos = pos + 27 + segments;
        if (first || pageSerial == serial) {
            const QByteArray body = bodySize > 0 ? readAt(file, bodyPos, bodySize, &c.budget) : QByteArray();
            qint64 offset = 0;
            for (const char s : table) {
                const int length = uchar(s);
                // A segment shorter than 255 ends a packet. Lengths 255, 255, 10 make one packet
                // of 520 bytes.
                if (packets != 1) {
                    offset += length;
                    if (length < 255)
                        ++packets;
                    continue;
                }
                packet += body.mid(offset, length);
                offset += length;
                if (packet.size() > kMaxPacket)
                    return;
                if (length == 255)
                    continue;
                // The prefixes are 7 bytes for Vorbis and Theora and 8 for Opus, the offsets
                // passed on. The walk ends after the second packet whatever it holds.
                if (packet.startsWith("\x03vorbis") || packet.startsWith("\x81theora"))
                    parseVorbisComment(packet, 7, c);
                else if (packet.startsWith("OpusTags"))
                    parseVorbisComment(packet, 8, c);
                return;
            }
            serial = pageSerial;
        }
        pos = bodyPos + bodySize;
        first = false;
    }
}

QString riffInfoName(const QByteArray& id)
{
    static const QHash<QByteArray, QString> names = {
        {"INAM", QStringLiteral("Title")},   {"IART", QStringLiteral("Artist")},
        {"IPRD", QStringLiteral("Album")},   {"ICMT", QStringLiteral("Comment")},
        {"ICRD", QStringLiteral("Date")},    {"IGNR", QStringLiteral("Genre")},
        {"ISFT", QStringLiteral("Software")}, {"ICOP", QStringLiteral("Copyright")},
        {"IENG", QStringLiteral("Engineer")}, {"ISBJ", QStringLiteral("Subject")},
        {"IKEY", QStringLiteral("Keywords")}, {"ITRK", QStringLiteral("Track")}};
    return names.value(id, QString::fromLatin1(id));
}

void walkRiff(QFile& file, Collector& c)
{
    // A RIFF file starts with a 4-byte id, its size at 4 and a form type at 8, so chunks start at
    // 12. The end is 8 plus the stated size, capped at the file's size; when the size cannot be
    // read the end is 8 and no chunk is walked.
    const QByteArray sizeBytes = readAt(file, 4, 4, &c.budget);
    const qint64 end = qMin(file.size(), sizeBytes.size() < 4 ? 8 : 8 + num(sizeBytes, 0, true));
    qint64 pos = 12;
    // A whole 8-byte chunk header must fit before the end.
    for (int n = 0; n < kMaxRiffChunks && pos + 7 < end && !c.full(); ++n) {
        const QByteArray head = readAt(file, pos, 8, &c.budget);
        if (head.size() < 8)
            return;
        const QByteArray id = head.left(4);
        const qint64 size = num(head, 4, true);
        // A chunk that runs past the walk's end ends it.
        if (size > end - pos - 8)
            return;
        if (id == "LIST" && size <= kMaxChunk) {
            // A list holds at least its 4-byte type.
            if (size < 4)
                return;
            if (readAt(file, pos + 8, 4, &c.budget) == "INFO") {
                const QByteArray data = readAt(file, pos + 12, size - 4, &c.budget);
                qint64 at = 0;
                for (int k = 0; k < kMaxRiffChunks && data.size() - at >= 8 && !c.full(); ++k) {
                    const qint64 s = num(data, at + 4, true);
                    if (s > data.size() - at - 8)
                        break;
                    c.add(riffInfoName(data.mid(at, 4)), text8(data.mid(at + 8, s)));
                    // Sub-chunks are padded to an even length, so one of 5 bytes moves `at` by 14.
                    at += 8 + s + (s & 1);
                }
            }
        } else if (id == "EXIF" && size <= kMaxChunk) {
            QByteArray data = readAt(file, pos + 8, size, &c.budget);
            // The image data may begin with an "Exif" prefix of 6 bytes. It is dropped so the TIFF
            // header comes first.
            if (data.startsWith(QByteArray("Exif\0\0", 6)))
                data.remove(0, 6);
            parseTiff(bufferReader(data, &c.budget), c);
        } else if (id == "XMP " && size <= kMaxChunk) {
            parseXml(readAt(file, pos + 8, size, &c.budget), c, {});
        } else if (id == "id3 " || id == "ID3 ") {
            // The chunk body is read as an ID3 version 2 tag starting at the chunk's data. The
            // tag's own sizes and the budget bound it rather than `kMaxChunk`.
            parseId3(fileReader(file, pos + 8, &c.budget), c);
        }
        // A pad byte follows any chunk of odd size.
        pos += 8 + size + (size & 1);
    }
}

}  // namespace Search
