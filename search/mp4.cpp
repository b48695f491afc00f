// The text tags of MP4 files (M4A, M4V, 3GP) and QuickTime movies: the item
// list under moov/udta/meta and the user-data text atoms of QuickTime.
#include "search/readers.h"

namespace Search {

namespace {

// Walks the box tree of an MP4 or QuickTime file and adds each text tag it finds to a Collector.
// parseMp4Boxes reads box headers straight from the file and descends only into moov, udta and
// meta. It reads a whole ilst box into memory and hands it to parseIlst, and decodes text atoms
// that sit directly inside udta on the spot. Every read, box and item is charged to the
// collector's budget, and the walk stops once the collector is full.
constexpr int kMaxBoxes = 4096;
// Boxes at level kMaxLevel are still read, but their children are not walked.
constexpr int kMaxLevel = 4;
// A larger ilst box is skipped rather than read into memory.
constexpr qint64 kMaxIlst = 16 * 1024 * 1024;
constexpr qint64 kMaxUserText = 65536;

qint64 be32(const QByteArray& b, qint64 pos)
{
    return num(b, pos, false);
}

}  // namespace

// The first box's type sits in bytes 4 to 7, so a head shorter than eight bytes never matches.
bool isMp4Header(const QByteArray& head)
{
    const QByteArray type = head.mid(4, 4);
    return type == "ftyp" || type == "moov" || type == "wide";
}

QString mp4Name(const QByteArray& type)
{
    static const QHash<QByteArray, QString> names = {
        {"\xA9nam", QStringLiteral("Title")},    {"\xA9" "ART", QStringLiteral("Artist")},
        {"aART", QStringLiteral("AlbumArtist")}, {"\xA9" "alb", QStringLiteral("Album")},
        {"\xA9" "day", QStringLiteral("Date")},  {"\xA9gen", QStringLiteral("Genre")},
        {"\xA9" "cmt", QStringLiteral("Comment")}, {"\xA9wrt", QStringLiteral("Composer")},
        {"\xA9too", QStringLiteral("Encoder")},  {"\xA9lyr", QStringLiteral("Lyrics")},
        {"desc", QStringLiteral("Description")}, {"\xA9" "des", QStringLiteral("Description")},
        {"cprt", QStringLiteral("Copyright")},   {"\xA9grp", QStringLiteral("Grouping")},
        {"\xA9xyz", QStringLiteral("Location")}};
    // An unknown type keeps its own four bytes, read as Latin-1, as the name.
    return names.value(type, QString::fromLatin1(type));
}

// Each item is a box named by its type. A name child renames the item, and each data child whose
// indicator is 1 adds a UTF-8 value. A bad item size ends the whole list, while a bad child size
// ends only that item.
void parseIlst(const QByteArray& contents, Collector& c)
{
    if (contents.size() <= 7)
        return;
    qint64 pos = 0;
    while (!c.full() && contents.size() - pos >= 4) {
        const qint64 size = be32(contents, pos);
        if (size <= 7 || size > contents.size() - pos)
            return;
        if (!c.budget.step())
            return;
        QString name = mp4Name(contents.mid(pos + 4, 4));
        QStringList values;
        qint64 at = pos + 8;
        const qint64 itemEnd = pos + size;
        while (itemEnd - at >= 8) {
            const qint64 sub = be32(contents, at);
            if (sub <= 7 || sub > itemEnd - at)
                break;
            if (!c.budget.step())
                return;
            const QByteArray type = contents.mid(at + 4, 4);
            if (type == "name" && sub > 12) {
                name = QString::fromUtf8(contents.mid(at + 12, sub - 12));
            } else if (type == "data" && sub > 16) {
                // The indicator is the three flag bytes after the version byte, and the value
                // starts four bytes later. Example: a 20-byte data child with flags 00 00 01 adds
                // its last four bytes as one value.
                const qint64 indicator = qint64(uchar(contents[at + 9])) << 16
                    | qint64(uchar(contents[at + 10])) << 8 | uchar(contents[at + 11]);
                if (indicator == 1)
                    values.append(QString::fromUtf8(contents.mid(at + 16, sub - 16)));
            }
            at += sub;
        }
        c.add(name, joinValues(values));
        pos += size;
        if (contents.size() - pos < 8)
            return;
    }
}

// A box's size counts its header; size 1 gives a 64-bit size after the type
// and size 0 a box that reaches the end of its container. A size smaller
// than the header, or past the container, ends the run.
void parseMp4Boxes(QFile& file, qint64 first, qint64 end, const QByteArray& enclosing, int level, Collector& c)
{
    if (level > kMaxLevel || first < 0)
        return;
    qint64 pos = first;
    for (int n = 0; n < kMaxBoxes && end - pos >= 8 && !c.full(); ++n) {
        const QByteArray head = readAt(file, pos, 16, &c.budget);
        if (head.size() < 8)
            return;
        qint64 size = be32(head, 0);
        qint64 header = 8;
        if (size == 1) {
            if (head.size() < 16)
                return;
            // Example: a size field of 1, followed by 00000000 00001000 after the type, gives a
            // 4096-byte box with a 16-byte header.
            const quint64 wide = quint64(be32(head, 8)) << 32 | quint64(be32(head, 12));
            if (wide > quint64(std::numeric_limits<qint64>::max()))
                return;
            size = qint64(wide);
            header = 16;
        } else if (size == 0) {
            size = end - pos;
        }
        if (size < header || size > end - pos)
            return;
        const QByteArray type = head.mid(4, 4);
        const qint64 contents = pos + header;
        const qint64 boxEnd = pos + size;
        if (type == "moov" || type == "udta") {
            if (level < kMaxLevel)
                parseMp4Boxes(file, contents, boxEnd, type, level + 1, c);
        } else if (type == "meta") {
            // The full-box form has four zero bytes of version and flags; the
            // QuickTime form starts with a child box at once.
            const QByteArray version = readAt(file, contents, 4, &c.budget);
            const qint64 start = version.size() < 4 || be32(version, 0) == 0 ? contents + 4 : contents;
            if (level < kMaxLevel)
                parseMp4Boxes(file, start, boxEnd, type, level + 1, c);
        } else if (type == "ilst" && size <= kMaxIlst) {
            parseIlst(readAt(file, contents, size - header, &c.budget), c);
        } else if (enclosing == "udta" && uchar(type[0]) == 0xA9 && size <= kMaxUserText) {
            const QByteArray data = readAt(file, contents, size - header, &c.budget);
            // The text follows a two-byte length and two more bytes: 00 03 xx xx abc gives abc,
            // which text8 then decodes.
            const qint64 length = data.size() < 2 ? 0 : qint64(uchar(data[0])) << 8 | uchar(data[1]);
            c.add(mp4Name(type), text8(data.mid(4, length)));
        }
        // Size 0 sets boxEnd to end, so such a box is always the last of its run.
        pos = boxEnd;
    }
}

}  // namespace Search
