// Compound files and their summary properties: a workbook written by
// Spreadsheet::WriteExcel, small files built here for one case each, and
// the hostile files of tests/data/search/regress.
#include "search/readers.h"
#include "tests/common/testmain.h"

#include <QTemporaryDir>
#include <QtEndian>

using namespace Search;

namespace {

// FAT markers of the compound file format: end of chain, free sector and a sector holding the FAT
// itself.
constexpr quint32 kEnd = 0xFFFFFFFE;
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kFatSector = 0xFFFFFFFD;

// Writes v little-endian at byte at; the array must already have four bytes of room there.
void put32(QByteArray& b, qsizetype at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    put32(b, 0, v);
    return b;
}

// A typed property value: type 30 is an 8-bit string, 31 a UTF-16 string, 3 a 4-byte integer and
// 64 an 8-byte time.
struct Property {
    quint32 id;
    quint32 type;
    QByteArray value;  // after the type: length and bytes
};

// The length counts the terminating zero, so "Ana" is stored as 04 00 00 00 'A' 'n' 'a' 00.
Property lpstr(quint32 id, const QByteArray& text)
{
    return {id, 30, le32(quint32(text.size() + 1)) + text + '\0'};
}

// A SummaryInformation property set with one section.
QByteArray propertySet(const QList<Property>& properties, int padTo = 0)
{
    // The section holds its size, the property count, (id, offset) pairs, then the values, each
    // padded to 4 bytes. Offsets count from the section start, past a table of 8 + 8n bytes. With
    // two properties the table takes 24 bytes, so the first value sits at 24 and, after its 12
    // bytes, the second at 36. The set header (mark, version, system id, class id, one section,
    // its format id and offset 48) comes first.
    QByteArray values;
    QByteArray table;
    const qint64 tableSize = 8 + 8 * properties.size();
    for (const Property& p : properties) {
        table += le32(p.id) + le32(quint32(tableSize + values.size()));
        values += le32(p.type) + p.value;
        while (values.size() % 4)
            values += '\0';
    }
    QByteArray section = le32(quint32(tableSize + values.size())) + le32(quint32(properties.size())) + table + values;
    QByteArray set = QByteArray("\xFE\xFF\0\0", 4) + le32(0x20000) + QByteArray(16, '\0') + le32(1) + QByteArray(16, '\0')
        + le32(48) + section;
    // Zero padding sets the stream's size: 400 keeps it below the 4096-byte cutoff and so in the
    // mini stream, while 5000 puts it in regular sectors.
    if (set.size() < padTo)
        set += QByteArray(padTo - set.size(), '\0');
    return set;
}

// A 128-byte directory entry: the UTF-16 name with its terminator, the name's byte length at 64,
// the type at 66 (5 root, 2 stream), three sibling and child links set to none, the start sector
// at 116 and the size at 120.
QByteArray entry(const QString& name, int type, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    const QByteArray encoded = QByteArray(reinterpret_cast<const char*>(name.utf16()), name.size() * 2) + QByteArray(2, '\0');
    e.replace(0, encoded.size(), encoded);
    e[64] = char(encoded.size());
    e[66] = char(type);
    put32(e, 68, kFree);
    put32(e, 72, kFree);
    put32(e, 76, kFree);
    put32(e, 116, start);
    put32(e, 120, size);
    return e;
}

// A compound file's header: sector size 2^shift, the FAT's sector count,
// the directory's and mini FAT's first sectors, the DIFAT chain's first
// sector and length, and the FAT sectors it lists itself (109 at most).
QByteArray headerOf(int shift, quint32 fatSectors, quint32 directory, quint32 miniFat, quint32 difat,
                    quint32 difatSectors, const QList<quint32>& listed)
{
    // The header fills a whole sector, so sector n starts at byte (n + 1) << shift. It writes the
    // major version (4 for 4096-byte sectors, else 3) at 26, the FE FF order mark, the sector
    // shift, a mini sector shift of 6 (64 bytes), the 4096-byte cutoff at 56, and 109 DIFAT slots
    // from 76, with any unused slot free.
    QByteArray header(int(qint64(1) << shift), '\0');
    header.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    header[26] = char(shift == 12 ? 4 : 3);
    header[28] = char(0xFE);
    header[29] = char(0xFF);
    header[30] = char(shift);
    header[32] = 6;
    put32(header, 44, fatSectors);
    put32(header, 48, directory);
    put32(header, 56, 4096);
    put32(header, 60, miniFat);
    put32(header, 68, difat);
    put32(header, 72, difatSectors);
    for (int i = 0; i < 109; ++i)
        put32(header, 76 + 4 * i, i < listed.size() ? listed.at(i) : kFree);
    return header;
}

// A compound file of the given sector shift holding one stream. Sector 0 is
// the FAT, 1 the directory; a stream below the 4096-byte cutoff lies in the
// mini stream (mini FAT in sector 2, the mini stream from sector 3),
// otherwise in sectors from 2 on.
QByteArray compoundFile(int shift, const QString& name, const QByteArray& stream)
{
    // pad rounds up to whole sectors. chain appends count FAT entries that link consecutive
    // sectors, ending in kEnd, and returns the first one. The FAT starts with entries for its own
    // sector 0 and the single directory sector 1.
    const qint64 sector = qint64(1) << shift;
    const auto pad = [sector](QByteArray b) {
        const qint64 rest = b.size() % sector;
        if (rest)
            b += QByteArray(sector - rest, '\0');
        return b;
    };
    // Matches the 4096 cutoff the header stores at offset 56.
    const bool mini = stream.size() < 4096;
    QList<quint32> fat = {kFatSector, kEnd};
    QByteArray sectors;
    quint32 rootStart = kEnd;
    quint32 streamStart = 2;
    quint32 miniFatStart = kEnd;
    const auto chain = [&fat](int count) {
        const quint32 first = quint32(fat.size());
        for (int i = 0; i < count; ++i)
            fat.append(i + 1 < count ? first + i + 1 : kEnd);
        return first;
    };
    if (mini) {
        // Mini sectors are 64 bytes, so 400 bytes need 7, linked 0→1→…→6 and then end.
        const int miniSectors = int((stream.size() + 63) / 64);
        QByteArray miniFat;
        for (int i = 0; i < miniSectors; ++i)
            miniFat += le32(i + 1 < miniSectors ? quint32(i + 1) : kEnd);
        miniFatStart = chain(1);
        const QByteArray miniStream = pad(stream);
        // The root entry's start sector points at the mini stream's first regular sector, and the
        // stream then starts at mini sector 0.
        rootStart = chain(int(miniStream.size() / sector));
        streamStart = 0;
        sectors = pad(miniFat) + miniStream;
    } else {
        const QByteArray body = pad(stream);
        streamStart = chain(int(body.size() / sector));
        sectors = body;
    }
    // All entries must fit one FAT sector: 128 of them with 512-byte sectors. The rest are marked
    // free.
    QByteArray fatSector;
    for (const quint32 f : fat)
        fatSector += le32(f);
    while (fatSector.size() < sector)
        fatSector += le32(kFree);
    // One FAT sector, listed as sector 0; the directory at sector 1; no DIFAT chain.
    const QByteArray header = headerOf(shift, 1, 1, miniFatStart, kEnd, 0, {0});
    const QByteArray directory = pad(entry(QStringLiteral("Root Entry"), 5, rootStart, 0)
                                     + entry(name, 2, streamStart, quint32(stream.size())));
    return header + fatSector + directory + sectors;
}

// The name begins with the character 5, as the summary stream's name does.
const QString kSummary = QChar(5) + QStringLiteral("SummaryInformation");

// A compound file whose FAT takes 110 sectors of 512 bytes: the header
// lists 109 of them and one DIFAT sector the last. The directory and the
// stream lie past the sectors the first 109 describe, so only a reader
// that follows the DIFAT chain finds either's second sector.
QByteArray compoundFileWithDifat(const QByteArray& stream)
{
    // Each 512-byte FAT sector describes 128 sectors. Sectors 0–109 hold the FAT and sector 110
    // the DIFAT. kDirectory = 109 · 128 = 13952 is the first sector that FAT sector 109 describes,
    // and only the DIFAT lists that FAT sector.
    constexpr int kFatSectors = 110;
    constexpr quint32 kDifatSector = kFatSectors;
    constexpr quint32 kDirectory = 109 * 128;
    constexpr quint32 kDifSect = 0xFFFFFFFC;
    const quint32 streamSectors = quint32((stream.size() + 511) / 512);
    QList<quint32> fat(kFatSectors * 128, kFree);
    for (quint32 i = 0; i < kFatSectors; ++i)
        fat[i] = kFatSector;
    fat[kDifatSector] = kDifSect;
    // A directory of two sectors: the root, then the stream's entry.
    fat[kDirectory] = kDirectory + 1;
    fat[kDirectory + 1] = kEnd;
    for (quint32 i = 0; i < streamSectors; ++i)
        fat[kDirectory + 2 + i] = i + 1 < streamSectors ? kDirectory + 3 + i : kEnd;

    const quint32 last = kDirectory + 2 + streamSectors;
    // Every sector up to the end of the stream. The 110 · 128 entries of 4 bytes fill exactly
    // sectors 0–109.
    QByteArray body(qsizetype(last) * 512, '\0');
    for (quint32 i = 0; i < quint32(fat.size()); ++i)
        put32(body, qsizetype(i) * 4, fat[i]);  // FAT sectors 0..109 lie first
    // A DIFAT sector of free slots, except for the first, which names FAT sector 109, and the last
    // 4 bytes, which end the DIFAT chain.
    QByteArray difat(512, '\xFF');
    put32(difat, 0, kFatSectors - 1);
    put32(difat, 508, kEnd);
    body.replace(qsizetype(kDifatSector) * 512, 512, difat);
    // Four entries fill a 512-byte sector, so the root fills sector kDirectory and the stream's
    // entry opens kDirectory + 1. Reaching that entry needs fat[kDirectory], which lies in FAT
    // sector 109.
    QByteArray directory = entry(QStringLiteral("Root Entry"), 5, kEnd, 0) + QByteArray(3 * 128, '\0');
    directory += entry(kSummary, 2, kDirectory + 2, quint32(stream.size())) + QByteArray(3 * 128, '\0');
    body.replace(qsizetype(kDirectory) * 512, directory.size(), directory);
    body.replace(qsizetype(kDirectory + 2) * 512, stream.size(), stream);

    QList<quint32> listed;
    for (quint32 i = 0; i < 109; ++i)
        listed.append(i);
    // Shift 9, 110 FAT sectors, no mini FAT, DIFAT chain starting at sector 110 with one sector,
    // and FAT sectors 0–108 listed in the header.
    const QByteArray header = headerOf(9, kFatSectors, kDirectory, kEnd, kDifatSector, 1, listed);
    return header + body;
}

QString properties(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QStringLiteral("(cannot open)");
    Collector c;
    parseCfb(file, c);
    return c.text;
}

}  // namespace

class TestCfb : public QObject {
    Q_OBJECT

private slots:
    void files_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("excel workbook") << "book.xls"
            << QStringLiteral("Title: Cuentas\nSubject: Ventas\nAuthor: Luis\nKeywords: norte, sur\n"
                              "Comments: Primer trimestre\n");
        // The chains end at the loop or at the sector outside the file.
        QTest::newRow("chains looping") << "regress/cfb-chain-loop.xls" << QStringLiteral("Title: Faro\n");
        QTest::newRow("sector out of range") << "regress/cfb-sector-out-of-range.xls" << QStringLiteral("Title: Faro\n");
    }
    void files()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QCOMPARE(properties(QStringLiteral(QV_TEST_DATA "/search/") + file), expected);
    }

    void built_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QList<Property> titleAuthor = {lpstr(4, "Ana"), lpstr(2, "Faro")};
        // Lines come in table order, Author (id 4) before Title (id 2), across both sector sizes
        // and both kinds of storage.
        QTest::newRow("mini stream, 512-byte sectors") << compoundFile(9, kSummary, propertySet(titleAuthor, 400))
                                                       << QStringLiteral("Author: Ana\nTitle: Faro\n");
        QTest::newRow("normal sectors") << compoundFile(9, kSummary, propertySet(titleAuthor, 5000))
                                        << QStringLiteral("Author: Ana\nTitle: Faro\n");
        QTest::newRow("4096-byte sectors") << compoundFile(12, kSummary, propertySet(titleAuthor, 5000))
                                           << QStringLiteral("Author: Ana\nTitle: Faro\n");
        QTest::newRow("4096-byte sectors, mini stream") << compoundFile(12, kSummary, propertySet(titleAuthor, 400))
                                                        << QStringLiteral("Author: Ana\nTitle: Faro\n");
        const QByteArray utf16 = QByteArray("F\0a\0r\0o\0\0\0", 10);
        // The UTF-16 length 5 counts characters, terminator included (10 bytes). The integer (id
        // 14) and the time (id 10) give no line.
        QTest::newRow("utf-16, number and date") << compoundFile(9, kSummary,
                                                      propertySet({{2, 31, le32(5) + utf16}, {14, 3, le32(7)},
                                                                   {10, 64, QByteArray(8, '\1')}}))
                                                 << QStringLiteral("Title: Faro\n");
        // Only ids 2 and 100 appear, with id 2 at table positions 255 and 256; only "Dentro", at
        // 255, is expected, and id 100 gives nothing.
        QList<Property> many;
        for (int i = 0; i < 1000; ++i)
            many.append(lpstr(i == 255 || i == 256 ? 2 : 100, i == 255 ? "Dentro" : "Fuera"));
        QTest::newRow("1000 properties") << compoundFile(9, kSummary, propertySet(many)) << QStringLiteral("Title: Dentro\n");
        QTest::newRow("only document summary") << compoundFile(9, QChar(5) + QStringLiteral("DocumentSummaryInformation"),
                                                               propertySet(titleAuthor))
                                               << QString();
        // Byte 3 · 512 is the start of sector 2, where the 5000-byte stream and its FE FF mark
        // begin. Changing it leaves nothing reported.
        QByteArray noMark = compoundFile(9, kSummary, propertySet(titleAuthor, 5000));
        noMark[3 * 512] = 'x';
        QTest::newRow("no byte order mark") << noMark << QString();
        // The title's value lies past the stream's first sector.
        QTest::newRow("over 109 FAT sectors")
            << compoundFileWithDifat(propertySet({lpstr(100, QByteArray(600, 'x')), lpstr(2, "Faro")}, 5000))
            << QStringLiteral("Title: Faro\n");
    }
    // Closing before reading makes sure the bytes are on disk when properties() reopens the file
    // by name.
    void built()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("a.doc")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QCOMPARE(properties(file.fileName()), expected);
    }
};

QV_TEST_MAIN(TestCfb, QCoreApplication)
#include "tst_cfb.moc"
