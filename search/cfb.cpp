// The compound file of older office documents (a small file system inside
// one file) and the summary properties it keeps in its SummaryInformation
// stream.
#include "search/readers.h"

#include <QBitArray>
#include <QSet>
#include <QStringDecoder>

namespace Search {

namespace {

// Sector numbers at or above this value are markers, not sectors; special() tests for them, and
// any of them ends a list or a chain.
constexpr quint32 kFirstSpecial = 0xFFFFFFFAu;
constexpr quint32 kEndOfChain = 0xFFFFFFFEu;
// These bound the header walk: at most this many DIFAT sectors are followed and, below, a list
// above kMaxFatSectors FAT sectors makes the file invalid, so the FAT read stays finite however
// the header chains.
constexpr int kMaxDifatSectors = 4096;
constexpr int kMaxFatSectors = 8192;
// Caps every chain's output and is also the largest stream size parseCfb accepts.
constexpr qint64 kMaxChain = 16 * 1024 * 1024;
constexpr int kMaxProperties = 256;

bool special(quint32 sector)
{
    return sector >= kFirstSpecial;
}

// Little-endian read through num, which gives 0 for a position past the end, so a short buffer
// reads as sector 0 or a count of 0.
quint32 u32(const QByteArray& b, qint64 pos)
{
    return quint32(num(b, pos, true));
}

// The constructor reads the header, the FAT, the directory and the mini FAT in that order; chain()
// follows sectors through either table. rootStart stays kEndOfChain until parseCfb sets it from
// the root entry, and valid is set only when the directory chain is non-empty.
class Cfb {
public:
    Cfb(QFile& f, Budget* budget);
    QByteArray chain(quint32 start, const QByteArray& table, bool mini, const QByteArray* miniStream) const;

    QFile* file;
    int shift = 9;
    int miniShift = 6;
    qint64 miniCutoff = 4096;
    quint32 rootStart = kEndOfChain;
    QByteArray fat;
    QByteArray directory;
    QByteArray miniFat;
    bool valid = false;

private:
    Budget* m_budget;
};

Cfb::Cfb(QFile& f, Budget* budget) : file(&f), m_budget(budget)
{
    const QByteArray header = readAt(f, 0, 512, budget);
    if (header.size() < 512)
        return;
    // Sector shift at offset 30 and mini sector shift at 32, 16-bit little-endian; only 512- or
    // 4096-byte sectors and 64-byte mini sectors are accepted, anything else leaves valid false.
    const int sectorShift = int(uchar(header[30])) | int(uchar(header[31])) << 8;
    const int miniSectorShift = int(uchar(header[32])) | int(uchar(header[33])) << 8;
    if ((sectorShift != 9 && sectorShift != 12) || miniSectorShift != 6)
        return;
    shift = sectorShift;
    miniShift = miniSectorShift;
    // Streams smaller than this many bytes live in the mini stream.
    miniCutoff = u32(header, 56);
    const qint64 sectorSize = qint64(1) << shift;

    QList<quint32> fatSectors;
    // The header itself lists up to 109 FAT sectors, (508 - 76) / 4 + 1; the first marker ends the
    // list.
    for (qint64 pos = 76; pos <= 508; pos += 4) {
        const quint32 s = u32(header, pos);
        if (special(s))
            break;
        fatSectors.append(s);
    }
    // The DIFAT chain: each sector lists FAT sectors and names the next one.
    // A sector seen before ends it, like a sector that cannot be read whole.
    QSet<quint32> seen;
    quint32 difat = u32(header, 68);
    for (int n = 0; n < kMaxDifatSectors && !special(difat) && !seen.contains(difat); ++n) {
        if (fatSectors.size() > kMaxFatSectors)
            break;
        seen.insert(difat);
        // Sector n lies at (n + 1) << shift because the header fills the first slot: with 512-byte
        // sectors, sector 3 starts at 2048.
        const QByteArray sector = readAt(f, (qint64(difat) + 1) << shift, sectorSize, budget);
        if (sector.isEmpty())
            break;
        // The last 4 bytes name the next DIFAT sector, so a 512-byte sector holds 127 entries;
        // markers among them are skipped, not treated as the end.
        const qint64 entries = sectorSize / 4 - 1;
        for (qint64 i = 0; i < entries; ++i) {
            const quint32 s = u32(sector, i * 4);
            if (!special(s))
                fatSectors.append(s);
        }
        difat = u32(sector, sectorSize - 4);
    }
    if (fatSectors.size() > kMaxFatSectors)
        return;
    // Sectors are joined in listed order, so the next-sector entry of sector i is at byte i * 4 of
    // fat.
    for (const quint32 s : std::as_const(fatSectors))
        fat += readAt(f, (qint64(s) + 1) << shift, sectorSize, budget);

    // Directory start at header offset 48, mini FAT start at 60; both are chains of file sectors
    // through the FAT.
    directory = chain(u32(header, 48), fat, false, nullptr);
    miniFat = chain(u32(header, 60), fat, false, nullptr);
    valid = !directory.isEmpty();
}

// Follows a chain of sectors. It ends at a sector seen before (a loop), at
// one that lies outside the file or the mini stream or cannot be read (a
// short last sector is kept), and at 16 MiB: so no chain, the directory and
// the mini stream among them, is longer than what holds it.
QByteArray Cfb::chain(quint32 start, const QByteArray& table, bool mini, const QByteArray* miniStream) const
{
    QByteArray out;
    if (special(start))
        return out;
    const int unitShift = mini ? miniShift : shift;
    const qint64 unit = qint64(1) << unitShift;
    // What holds the sectors: the mini stream's bytes, or the file less its header sector; a null
    // mini stream gives 0 and an empty chain.
    const qint64 holder = mini ? (miniStream ? miniStream->size() : 0) : file->size() - unit;
    // Rounds up so a partial last sector counts: a 5212-byte file with 512-byte sectors has holder
    // 4700 and (4700 + 511) >> 9 = 10 sectors.
    const qint64 sectors = holder > 0 ? (holder + unit - 1) >> unitShift : 0;
    if (sectors <= 0)
        return out;
    // One bit per sector for loop detection, capped at the largest int a QBitArray can size.
    QBitArray visited(int(qMin<qint64>(sectors, std::numeric_limits<int>::max())));
    quint32 current = start;
    for (;;) {
        if (qint64(current) >= visited.size() || visited.testBit(int(current)) || out.size() >= kMaxChain)
            break;
        visited.setBit(int(current));
        QByteArray bytes;
        if (mini) {
            // Mini sectors are slices of the mini stream at current << 6; mid gives a short or
            // empty slice at its end.
            bytes = miniStream->mid(qint64(current) << unitShift, unit);
        } else {
            bytes = readAt(*file, (qint64(current) + 1) << unitShift, unit, m_budget);
        }
        if (bytes.isEmpty())
            break;
        out += bytes;
        if (bytes.size() < unit)
            break;
        // The next sector is the table entry at current * 4; a table too short to hold it ends the
        // chain.
        if (table.size() < (qint64(current) + 1) * 4)
            break;
        current = u32(table, qint64(current) * 4);
        if (special(current))
            break;
    }
    return out;
}

}  // namespace

void parseCfb(QFile& file, Collector& collector)
{
    // Summary property identifiers kept, with their labels; any other identifier is skipped.
    static const QHash<quint32, QString> names = {
        {2, QStringLiteral("Title")},    {3, QStringLiteral("Subject")},  {4, QStringLiteral("Author")},
        {5, QStringLiteral("Keywords")}, {6, QStringLiteral("Comments")}, {7, QStringLiteral("Template")},
        {8, QStringLiteral("LastAuthor")}, {18, QStringLiteral("Application")}};

    Cfb cfb(file, &collector.budget);
    if (!cfb.valid || cfb.directory.size() < 128)
        return;
    static const QString kSummary = QChar(5) + QStringLiteral("SummaryInformation");
    QByteArray stream;
    bool found = false;
    // The directory is walked in 128-byte entries until the stream is found; a refused budget step
    // ends the parse with nothing added.
    for (qint64 pos = 0; pos + 128 <= cfb.directory.size() && !found; pos += 128) {
        if (!collector.budget.step())
            return;
        const QByteArray entry = cfb.directory.mid(pos, 128);
        // Type 5 is the root entry, whose start sector begins the mini stream; type 2 is a stream.
        // A small stream met before the root reads its mini stream from kEndOfChain and so comes
        // out empty.
        const int type = uchar(entry[66]);
        if (type == 5) {
            cfb.rootStart = u32(entry, 116);
            continue;
        }
        // Name length in bytes, terminator included: the name here is 19 UTF-16 units plus the
        // terminator, 40 bytes, so 38 are decoded.
        const int nameLength = int(uchar(entry[64])) | int(uchar(entry[65])) << 8;
        if (type != 2 || nameLength < 2 || nameLength > 64)
            continue;
        QStringDecoder utf16(QStringDecoder::Utf16LE);
        const QString name = utf16.decode(entry.left(nameLength - 2));
        const qint64 size = u32(entry, 120);
        if (name != kSummary || size > kMaxChain)
            continue;
        const quint32 start = u32(entry, 116);
        // A 400-byte stream with a 4096 cutoff takes this path: the root's chain through the FAT
        // gives the mini stream, then seven 64-byte mini sectors are chained through the mini FAT.
        if (size < cfb.miniCutoff) {
            const QByteArray miniStream = cfb.chain(cfb.rootStart, cfb.fat, false, nullptr);
            stream = cfb.chain(start, cfb.miniFat, true, &miniStream);
        } else {
            stream = cfb.chain(start, cfb.fat, false, nullptr);
        }
        // Chains end on whole sectors, so the stream is cut to its declared size.
        stream.truncate(size);
        found = true;
    }
    // A property set needs 48 bytes: its header, the first section's identifier and, at 44, that
    // section's offset in the stream.
    if (!found || stream.size() < 48 || uchar(stream[0]) != 0xFE || uchar(stream[1]) != 0xFF)
        return;
    // A section holds its size, then at +4 its property count, then pairs of identifier and value
    // offset from +8; reads past the end give 0.
    const qint64 section = u32(stream, 44);
    const qint64 count = u32(stream, section + 4);
    for (qint64 i = 0; i < count && i < kMaxProperties && !collector.full(); ++i) {
        const auto it = names.constFind(u32(stream, section + 8 + 8 * i));
        if (it == names.constEnd())
            continue;
        // Value offsets count from the section's start; each value begins with its type and a
        // length.
        const qint64 value = section + u32(stream, section + 12 + 8 * i);
        const quint32 type = u32(stream, value);
        const qint64 length = u32(stream, value + 4);
        // Type 30 is an 8-bit string of length bytes; type 31 counts UTF-16 units, so length * 2
        // bytes little-endian; other types are ignored.
        if (type == 30) {
            collector.add(*it, text8(stream.mid(value + 8, length)));
        } else if (type == 31) {
            collector.add(*it, text16(stream.mid(value + 8, length * 2), true));
        }
    }
}

}  // namespace Search
