// TIFF/EXIF, IPTC and XMP readers: on photos written by exiftool, and on
// small structures built here to show one case each.
#include "search/metadata.h"
#include "search/readers.h"
#include "tests/common/testmain.h"

using namespace Search;

namespace {

// Builds the path of a checked-in sample under the search data folder. QV_TEST_DATA has to be a
// string literal, because it is joined to "/search/" by adjacent-literal concatenation inside
// QStringLiteral.
QString data(const char* name)
{
    return QStringLiteral(QV_TEST_DATA "/search/") + QLatin1String(name);
}

// One 12-byte IFD entry as a test states it. The count is written exactly as given and is never
// derived from value, so a row can make the two disagree, as "count too large" does with 70000
// against six bytes.
struct IfdEntry {
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray value;  // inline when at most 4 bytes, else stored after the IFD
};

// A TIFF structure of IFDs; IFD i sits at offsets[i]. Values longer than
// four bytes go to the end of the data.
class TiffBuilder {
public:
    // The header is the byte-order mark followed by 42 in that order, then the offset of the first
    // IFD. That offset is 8, the header's own length, so the first ifd() call, which writes at the
    // current end, lands exactly where the header points.
    explicit TiffBuilder(bool little) : m_little(little)
    {
        m_data = little ? QByteArray("II*\0", 4) : QByteArray("MM\0*", 4);
        put32(8);
    }
    // With the default at of -1 the value is appended; any other at overwrites bytes already
    // written. The value is cut to the width, so put16 keeps only the low 16 bits of v.
    void put16(quint32 v, qsizetype at = -1) { put(v, 2, at); }
    void put32(quint32 v, qsizetype at = -1) { put(v, 4, at); }
    // Writes an IFD at the current end; returns its offset.
    qint64 ifd(const QList<IfdEntry>& entries, quint32 next = 0)
    {
        // Layout: a 2-byte count, 12 bytes per entry, the 4-byte next link, then the values too
        // long to fit inline, in entry order. For a first IFD with two inline entries that is 8 +
        // 2 + 24 + 4 = 38, the offset tiffStructure gives its EXIF entry.
        const qint64 at = m_data.size();
        put16(quint16(entries.size()));
        QList<qsizetype> pending;
        for (const IfdEntry& e : entries) {
            put16(e.tag);
            put16(e.type);
            put32(e.count);
            // Remembers where this entry's 4-byte value slot starts, so the slot can be patched
            // with an offset once the long values have a place.
            pending.append(m_data.size());
            // Values of up to four bytes go in the slot itself, zero-padded on the right; longer
            // ones leave four zero bytes for now.
            QByteArray inlineValue = e.value.size() <= 4 ? e.value : QByteArray(4, '\0');
            inlineValue.resize(4, '\0');
            m_data += inlineValue;
        }
        // The next link is written before any long value, so long values always start right after
        // the IFD proper.
        put32(next);
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i].value.size() > 4) {
                // Patches the slot with the offset the value is about to occupy, then appends the
                // value. "Canon" with its NUL, in a one-entry IFD at 8, goes to 8 + 2 + 12 + 4 =
                // 26.
                put32(quint32(m_data.size()), pending[i]);
                m_data += entries[i].value;
            }
        }
        return at;
    }
    QByteArray bytes() const { return m_data; }
    // Parses everything built so far with a fresh Collector and no budget, and returns the lines
    // the parser produced.
    QString lines() const
    {
        Collector c;
        parseTiff(bufferReader(m_data), c);
        return c.text;
    }

private:
    // Writes byte i of v, least significant first, at position i for little-endian or size - 1 - i
    // for big-endian: put16(0x0102) gives 02 01 under II and 01 02 under MM.
    void put(quint32 v, int size, qsizetype at)
    {
        QByteArray b(size, '\0');
        for (int i = 0; i < size; ++i)
            b[m_little ? i : size - 1 - i] = char((v >> (8 * i)) & 0xFF);
        if (at < 0)
            m_data += b;
        else
            m_data.replace(at, size, b);
    }
    bool m_little;
    QByteArray m_data;
};

// The same byte ordering as TiffBuilder::put, for entry values and raw TIFF bytes made outside the
// builder: u32(8, true) is 08 00 00 00.
QByteArray u32(quint32 v, bool little)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[little ? i : 3 - i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

// One IPTC dataset: the 0x1C marker, the record and dataset numbers, a big-endian two-byte length,
// then the value. Only the low 16 bits of the size are written.
QByteArray iptc(int record, int dataset, const QByteArray& value)
{
    QByteArray b;
    b += char(0x1C);
    b += char(record);
    b += char(dataset);
    b += char(value.size() >> 8);
    b += char(value.size() & 0xFF);
    return b + value;
}

// Wraps a block as the single resource of a Photoshop image-resource segment: the 14-byte
// signature with its NUL, "8BIM", a big-endian id, a name of two zero bytes, a big-endian 4-byte
// size, and the data padded to an even length. "8BIM" therefore starts at byte 14, which
// photoshopIptc overwrites.
QByteArray photoshop(int id, const QByteArray& block)
{
    QByteArray p("Photoshop 3.0\0", 14);
    p += "8BIM";
    p += char(id >> 8);
    p += char(id & 0xFF);
    p += QByteArray(2, '\0');  // empty name, padded
    p += u32(quint32(block.size()), false);
    p += block;
    if (block.size() & 1)
        p += '\0';
    return p;
}

// Runs the XML reader over bytes; the default empty scope is passed as is, while xml() shows
// u"metadata" limiting output to that element.
QString xmlLines(const QByteArray& xml, QStringView scope = {})
{
    Collector c;
    parseXml(xml, c, scope);
    return c.text;
}

}  // namespace

class TestPhotoMeta : public QObject {
    Q_OBJECT

private slots:
    // The expected text also fixes the order: the TIFF and EXIF tags, the XP tags, the IPTC
    // datasets with one Keywords line per keyword, the XMP properties, and last the JPEG comment.
    void exiftoolJpeg()
    {
        QCOMPARE(metadataText(data("photo.jpg")),
                 QStringLiteral("ImageDescription: Puesta de sol\n"
                                "Make: Canon\n"
                                "Model: EOS 5D\n"
                                "Artist: Ana Pérez\n"
                                "Copyright: (c) Ana\n"
                                "DateTimeOriginal: 2024:05:01 20:15:00\n"
                                "UserComment: Faro de Finisterre\n"
                                "LensModel: EF 50mm\n"
                                "XPTitle: Atardecer\n"
                                "XPKeywords: mar;faro\n"
                                "Keywords: faro\n"
                                "Keywords: costa\n"
                                "By-line: Ana Pérez\n"
                                "City: Fisterra\n"
                                "creator: Ana\n"
                                "title: Sol poniente\n"
                                "CreatorTool: exiftool\n"
                                "Comment: Hola\n"));
    }

    void exiftoolPng()
    {
        QCOMPARE(metadataText(data("photo.png")), QStringLiteral("Author: Ana\nTitle: Sunset\nsubject: playa\n"));
    }

    void containers_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("lines");
        // A JPEG segment: 0xFF, the marker and a big-endian length that counts its own two bytes
        // and the payload but not the marker; "Hello" gives a length of 7.
        const auto seg = [](char marker, const QByteArray& payload) {
            const int l = int(payload.size()) + 2;
            return QByteArray("\xFF", 1) + marker + char(l >> 8) + char(l & 0xFF) + payload;
        };
        // A PNG chunk: the length as four big-endian bytes, made by printing it in hex padded to
        // eight digits and decoding that, then the type, the data and four zero bytes where the
        // CRC goes. A 12-byte payload gives "0000000c", that is 00 00 00 0c.
        const auto chunk = [](const char* type, const QByteArray& d) {
            return QByteArray::fromHex(QByteArray::number(quint32(d.size()), 16).rightJustified(8, '0')) + type + d
                + QByteArray(4, '\0');
        };
        const QByteArray soi("\xFF\xD8", 2);
        const QByteArray png("\x89PNG\r\n\x1A\n", 8);
        QTest::newRow("jpeg comment") << soi + seg('\xFE', "Hello") + QByteArray("\xFF\xD9", 2) << "Comment: Hello\n";
        // The scan marker comes before the comment, and nothing is expected, so reading stops at
        // the start of scan data.
        QTest::newRow("jpeg scan first") << soi + seg('\xDA', "x") + seg('\xFE', "Hello") << "";
        // An extra 0xFF before a marker is fill and has to be skipped to reach the comment.
        QTest::newRow("jpeg fill bytes") << soi + QByteArray("\xFF\xFF", 2) + seg('\xFE', "Hi") << "Comment: Hi\n";
        QTest::newRow("png text") << png + chunk("tEXt", QByteArray("Title\0Sunset", 12)) + chunk("IEND", {})
                                  << "Title: Sunset\n";
        QTest::newRow("png empty keyword") << png + chunk("tEXt", QByteArray("\0Sunset", 7)) << "";
        // After the keyword, the compression flag and the method come a language tag and a
        // translated keyword, each ended by a NUL; here neither NUL is present, so the chunk gives
        // nothing.
        QTest::newRow("png itxt without zeros") << png + chunk("iTXt", QByteArray("Title\0\0\0enTitulo", 16)) << "";
        // Keyword "Title", flag and method zero, language "es", translated keyword "Titre", then
        // the text as UTF-8: 8 + 3 + 6 + 4 = 21 bytes. The line is named by the keyword, not the
        // translation.
        QTest::newRow("png itxt") << png + chunk("iTXt", QByteArray("Title\0\0\0es\0Titre\0Ol\xC3\xA9", 21))
                                  << "Title: Olé\n";
        QTest::newRow("unknown header") << QByteArray("GIF89a......") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }
    // The file is written as "f" with no extension, so the reader has to tell the container from
    // its leading bytes alone.
    void containers()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        const QString text = metadataText(path);
        QCOMPARE(text, lines);
        // An empty expectation means a null result, not only an empty one: metadataText returns a
        // null QString when it finds nothing.
        QCOMPARE(text.isNull(), lines.isEmpty());
    }

    void tiffEntries_data()
    {
        QTest::addColumn<bool>("little");
        QTest::addColumn<QList<IfdEntry>>("entries");
        QTest::addColumn<QString>("lines");
        // Makes a value of a C string plus its NUL, as TIFF ASCII counts it: "Canon" becomes six
        // bytes and goes after the IFD, "EOS" becomes four and fits inline.
        const auto w = [](const char* s) { return QByteArray(s, qsizetype(qstrlen(s)) + 1); };
        QTest::newRow("make at offset") << true << QList<IfdEntry>{{271, 2, 6, w("Canon")}} << "Make: Canon\n";
        QTest::newRow("inline ascii") << false << QList<IfdEntry>{{272, 2, 4, w("EOS")}} << "Model: EOS\n";
        // Type 3 is SHORT in TIFF; a Make entry of that type yields no line.
        QTest::newRow("short ignored") << true << QList<IfdEntry>{{271, 3, 1, QByteArray("\1\0", 2)}} << "";
        // The BYTE-typed Make gives no line, while an XPTitle of BYTE type is read as UTF-16
        // little-endian: "H\0i\0" becomes "Hi".
        QTest::newRow("byte only xp") << true
                                      << QList<IfdEntry>{{271, 1, 6, w("Canon")}, {40091, 1, 4, QByteArray("H\0i\0", 4)}}
                                      << "XPTitle: Hi\n";
        // In a big-endian file the XP text is still read as little-endian UTF-16.
        QTest::newRow("xp little in MM") << false << QList<IfdEntry>{{40091, 1, 6, QByteArray("S\0o\0l\0", 6)}}
                                         << "XPTitle: Sol\n";
        // UserComment starts with an eight-byte character-code field; only the text after it,
        // "Mar!", is shown.
        QTest::newRow("user comment ascii") << true
                                            << QList<IfdEntry>{{37510, 7, 12, QByteArray("ASCII\0\0\0Mar!", 12)}}
                                            << "UserComment: Mar!\n";
        // With the UNICODE code in a big-endian file, "\0O\0k" is read as big-endian UTF-16,
        // giving "Ok".
        QTest::newRow("user comment unicode") << false
                                              << QList<IfdEntry>{{37510, 7, 12, QByteArray("UNICODE\0\0O\0k", 12)}}
                                              << "UserComment: Ok\n";
        QTest::newRow("user comment zeros") << true << QList<IfdEntry>{{37510, 7, 10, QByteArray(10, '\0')}} << "";
        // A tag with no name is printed as 0x and four hex digits: 700 is 0x02bc.
        QTest::newRow("unnamed tag") << true << QList<IfdEntry>{{700, 2, 3, w("ab")}} << "0x02bc: ab\n";
        // The count claims 70000 bytes of ASCII, far past the end of the data, so the entry gives
        // nothing rather than the six bytes present.
        QTest::newRow("count too large") << true << QList<IfdEntry>{{271, 2, 70000, w("Canon")}} << "";
    }
    void tiffEntries()
    {
        QFETCH(bool, little);
        QFETCH(QList<IfdEntry>, entries);
        QFETCH(QString, lines);
        TiffBuilder t(little);
        t.ifd(entries);
        QCOMPARE(t.lines(), lines);
    }

    void tiffStructure()
    {
        // A header with 43 instead of 42.
        TiffBuilder bad(true);
        // "Canon" converts without its NUL, so five bytes stand under a count of six. Byte 2,
        // changed below, is the low byte of 42 in II order.
        bad.ifd({{271, 2, 6, "Canon"}});
        QByteArray b = bad.bytes();
        b[2] = 43;
        Collector c;
        parseTiff(bufferReader(b), c);
        QCOMPARE(c.text, QString());

        // Zero entries; 2000 entries.
        TiffBuilder empty(true);
        empty.ifd({});
        QCOMPARE(empty.lines(), QString());
        // Each entry fits inline; the expectation shows that an IFD with 2000 entries gives no
        // line at all, not even its first ones.
        QList<IfdEntry> many(2000, IfdEntry{271, 2, 2, "a"});
        TiffBuilder tooMany(true);
        tooMany.ifd(many);
        QCOMPARE(tooMany.lines(), QString());

        // The EXIF IFD is followed; the next-IFD link is not.
        TiffBuilder exif(true);
        // The next link of 8 points back at this same IFD, and since both values fit inline the
        // second ifd() call lands at 38, where the EXIF entry points.
        exif.ifd({{271, 2, 2, "a"}, {34665, 4, 1, u32(8 + 2 + 24 + 4, true)}}, 8);
        exif.ifd({{36867, 2, 2, "b"}});
        QCOMPARE(exif.lines(), QStringLiteral("Make: a\nDateTimeOriginal: b\n"));
    }

    void tiffLoopsAndFanOut()
    {
        // An EXIF pointer to its own IFD, and a next link to itself: read once.
        TiffBuilder self(true);
        // Both the EXIF entry and the next link point at offset 8, the IFD itself, yet Make
        // appears once.
        self.ifd({{271, 2, 2, "a"}, {34665, 4, 1, u32(8, true)}}, 8);
        QCOMPARE(self.lines(), QStringLiteral("Make: a\n"));

        // 1024 EXIF pointers per IFD to distinct IFDs, three levels deep,
        // could ask for a million IFD reads; the walk stops at 64 IFDs.
        QByteArray fan("II*\0", 4);
        fan += u32(8, true);
        const int n = 1024;
        // 2 + 12 * 1024 + 4 = 12294 bytes per IFD, and 1025 of them are written.
        const qint64 ifdSize = 2 + 12 * n + 4;
        // IFD k at 8 + k*ifdSize points to IFDs 1..n (all distinct offsets).
        for (int k = 0; k <= n; ++k) {
            QByteArray ifd;
            // The entry count 1024 in little-endian order, 00 04.
            ifd += char(n & 0xFF);
            ifd += char(n >> 8);
            for (int i = 1; i <= n; ++i) {
                // Eight fixed bytes of the EXIF-pointer entry followed by the 4-byte offset of IFD
                // i: twelve bytes, as ifdSize assumes.
                ifd += QByteArray("\x69\x87\x04\x00\x01\x00\x00\x00", 8);
                ifd += u32(quint32(8 + i * ifdSize), true);
            }
            ifd += u32(0, true);
            fan += ifd;
        }
        Collector c;
        // The reader is given the collector's budget, so what it reads is charged there.
        parseTiff(bufferReader(fan, &c.budget), c);
        // The IFD walk does not fan out: it costs little of the budget.
        QVERIFY(Budget::kPerFile - c.budget.left() < 64 * 2 * 13000 * 2);
    }

    void photoshopIptc()
    {
        // Only named record-2 datasets give lines: 1:90, 2:0 and 3:5 give none, and the repeated
        // 2:25 gives one Keywords line each, in order.
        const QByteArray block = iptc(1, 90, "\x1B%G") + iptc(2, 25, "faro") + iptc(2, 25, "costa")
            + iptc(2, 80, "Ana") + iptc(2, 0, "\0\4") + iptc(3, 5, "otro");
        Collector c;
        parsePhotoshop(photoshop(0x0404, block), c);
        QCOMPARE(c.text, QStringLiteral("Keywords: faro\nKeywords: costa\nBy-line: Ana\n"));

        Collector other;
        QByteArray notBim = photoshop(0x0404, block);
        // Offset 14 is where "8BIM" starts, right after the signature; with any other resource
        // signature the block gives nothing.
        notBim.replace(14, 4, "8BIX");
        parsePhotoshop(notBim, other);
        QCOMPARE(other.text, QString());
    }

    void iptcLengthPastBlock()
    {
        // A dataset that claims more bytes than remain ends the record: its
        // value is not taken from whatever follows the block.
        QByteArray block = iptc(2, 5, "Titulo");
        // Dataset 2:120 claims 0x7FFF, that is 32767 bytes, while five follow. The combined block
        // is 21 bytes, so the only byte after it is the pad photoshop() adds.
        QByteArray liar;
        liar += char(0x1C);
        liar += char(2);
        liar += char(120);
        liar += char(0x7F);
        liar += char(0xFF);
        liar += "trozo";
        Collector c;
        parsePhotoshop(photoshop(0x0404, block + liar), c);
        QCOMPARE(c.text, QStringLiteral("ObjectName: Titulo\n"));
    }

    void xml()
    {
        // The CreatorTool attribute gives a line of its own; values in rdf:Alt and rdf:Seq items
        // are named after the property around them, and namespace declarations and rdf:about give
        // none.
        const QByteArray xmp =
            "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
            "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
            "xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmp:CreatorTool='Cam 1'>"
            "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>Faro</rdf:li></rdf:Alt></dc:title>"
            "<dc:creator><rdf:Seq><rdf:li>Ana</rdf:li><rdf:li>Luis</rdf:li></rdf:Seq></dc:creator>"
            "</rdf:Description></rdf:RDF></x:xmpmeta>";
        QCOMPARE(xmlLines(xmp), QStringLiteral("CreatorTool: Cam 1\ntitle: Faro\ncreator: Ana\ncreator: Luis\n"));

        const QByteArray opf = "<package><dc:title xmlns:dc='d'>Fuera</dc:title><metadata id='m'>"
                               "<title>Dentro</title></metadata><manifest><item href='x'/></manifest></package>";
        // With the scope only the metadata element and what is inside it count, its own id
        // attribute included; the dc:title before it and the manifest give nothing.
        QCOMPARE(xmlLines(opf, u"metadata"), QStringLiteral("id: m\ntitle: Dentro\n"));
        // Malformed XML keeps what came before the error.
        QCOMPARE(xmlLines("<a><b>uno</b><c>dos</a>"), QStringLiteral("b: uno\nc: dos\n"));
    }

    void xmlNestingCapped()
    {
        // Thousands of nested elements stop the walk at a fixed depth; the
        // text inside is not reached.
        const int depth = 100000;
        QByteArray deep = QByteArray("<a>").repeated(depth) + "hondo" + QByteArray("</a>").repeated(depth);
        // The thread's step counter is read before and after, so the cap is checked by steps
        // taken, not by time.
        const qint64 steps = threadWork().steps;
        QCOMPARE(xmlLines(deep), QString());
        QVERIFY(threadWork().steps - steps < 1000);
        // A hundred levels are within the cap; the text is named after the innermost element, "a".
        QCOMPARE(xmlLines(QByteArray("<a>").repeated(100) + "cerca" + QByteArray("</a>").repeated(100)),
                 QStringLiteral("a: cerca\n"));
    }
};

// Registers IfdEntry with Qt's meta-type system so it can serve as a test data column.
Q_DECLARE_METATYPE(IfdEntry)

QV_TEST_MAIN(TestPhotoMeta, QCoreApplication)
#include "tst_photometa.moc"
