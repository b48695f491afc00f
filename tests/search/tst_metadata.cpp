// The choice of metadata reader by a file's leading bytes: every checked-in
// fixture reaches its own reader, and small files built here cover the
// corner cases of the choice and of the JPEG and PNG walks.
#include "search/metadata.h"
#include "search/pdf.h"
#include "search/readers.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QTemporaryDir>

using namespace Search;

namespace {

// QV_TEST_DATA has to expand to a string literal, because it is pasted into QStringLiteral next to
// "/search/". The result is the fixture's full path, such as the data folder followed by
// /search/song.wav.
QString data(const QString& name)
{
    return QStringLiteral(QV_TEST_DATA "/search/") + name;
}

// There is one value per reader that direct() can call. Jpeg and Png have no case in direct() and
// fall to its default, which returns a null string, so no fixture row may use them.
enum class Kind { Jpeg, Png, Riff, Flac, Ogg, Id3, Mp4, Pdf, Zip, Cfb };

// The lines the format's own reader gives for the file.
QString direct(const QString& path, Kind kind)
{
    QFile file(path);
    // A fixture that cannot be opened gives a non-empty marker. The non-empty check still passes,
    // but the comparison then fails, because metadataText gives null text for a file it cannot
    // read.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QStringLiteral("(cannot open)");
    // Each call starts from a fresh Collector. Its text gathers the lines, and its budget is lent
    // to the readers that take one, namely the ID3 file reader and Pdf.
    Collector c;
    switch (kind) {
    case Kind::Riff: walkRiff(file, c); break;
    case Kind::Flac: parseFlac(file, 0, c); break;
    case Kind::Ogg: walkOgg(file, c); break;
    // The ID3v2 tag is read first and the ID3v1 tag second. The expected text therefore lists v2
    // lines before v1 lines, the order the "id3 then id3v1" row also demands of metadataText.
    case Kind::Id3:
        parseId3(fileReader(file, 0, &c.budget), c);
        parseId3v1(file, c);
        break;
    // The walk covers the whole file, from offset 0 to the file's size.
    case Kind::Mp4: parseMp4Boxes(file, 0, file.size(), QByteArray(), 0, c); break;
    case Kind::Pdf: Pdf(file, &c.budget).read(c); break;
    case Kind::Zip: parseZip(file, c); break;
    case Kind::Cfb: parseCfb(file, c); break;
    default: return QString();
    }
    return c.text;
}

// These build big-endian bytes. be16(0x1234) gives 12 34, and be32 joins the high and low halves,
// so be32(5) gives 00 00 00 05.
QByteArray be16(int v) { return QByteArray(1, char(v >> 8)) + char(v & 0xFF); }
QByteArray be32(quint32 v) { return be16(int(v >> 16)) + be16(int(v & 0xFFFF)); }

QByteArray pngChunk(const QByteArray& type, const QByteArray& payload)
{
    // A PNG chunk is a four-byte big-endian payload length, the four-byte type, the payload, and
    // then four zero bytes in the place of the CRC.
    return be32(quint32(payload.size())) + type + payload + QByteArray(4, '\0');
}

QByteArray id3v1(const QByteArray& title)
{
    // This is a 128-byte ID3v1 tag: "TAG" (3 bytes), the title padded with zeros to 30, two zero
    // 30-byte fields, the year (4), a zero 30-byte field, and a last byte of 0xFF, so
    // 3+30+30+30+4+30+1 = 128. leftJustified pads but does not cut, so titles must be 30 bytes or
    // fewer. The zero fields give no line, which is why rows expect only Title and Year.
    QByteArray tag = "TAG" + title.leftJustified(30, '\0') + QByteArray(30, '\0') + QByteArray(30, '\0')
        + "2024" + QByteArray(30, '\0') + char(0xFF);
    return tag;
}

QByteArray id3v2Title(const QByteArray& title)
{
    // The frame is the "TIT2" id, then a big-endian size that counts the title plus one encoding
    // byte, then two zero flag bytes, the encoding byte 3, and the title.
    const QByteArray frame = "TIT2" + be32(quint32(title.size() + 1)) + QByteArray(2, '\0') + char(3) + title;
    const int n = int(frame.size());
    // The tag size is stored seven bits per byte. For "Blue" the frame is 4+4+2+1+4 = 15 bytes,
    // giving 00 00 00 0F. A 200-byte frame would give 00 00 01 48. The size counts the frame only,
    // not the ten-byte header.
    const QByteArray size = QByteArray(1, char(n >> 21 & 0x7F)) + char(n >> 14 & 0x7F) + char(n >> 7 & 0x7F)
        + char(n & 0x7F);
    // "ID3" is followed by version 3, revision 0 and zero flags, then the size and the single
    // frame, with no padding.
    return QByteArray("ID3\x03\x00\x00", 6) + size + frame;
}

}  // namespace

class TestMetadata : public QObject {
    Q_OBJECT

private slots:
    void fixturesReachTheirReader_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind");
        QTest::newRow("wav") << "song.wav" << int(Kind::Riff);
        QTest::newRow("flac") << "song.flac" << int(Kind::Flac);
        QTest::newRow("ogg") << "song.ogg" << int(Kind::Ogg);
        QTest::newRow("opus") << "song.opus" << int(Kind::Ogg);
        QTest::newRow("mp3 v2.3") << "song-id3v23.mp3" << int(Kind::Id3);
        QTest::newRow("mp3 v2.4") << "song-id3v24.mp3" << int(Kind::Id3);
        QTest::newRow("m4a") << "song.m4a" << int(Kind::Mp4);
        QTest::newRow("mov") << "movie.mov" << int(Kind::Mp4);
        QTest::newRow("pdf") << "report.pdf" << int(Kind::Pdf);
        QTest::newRow("pdf object streams") << "report-objstm.pdf" << int(Kind::Pdf);
        QTest::newRow("docx") << "document.docx" << int(Kind::Zip);
        QTest::newRow("xls") << "book.xls" << int(Kind::Cfb);
    }
    // The expected text comes from calling the format's reader directly, so this test checks which
    // reader metadataText picks, not what the readers output.
    void fixturesReachTheirReader()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        const QString expected = direct(data(file), Kind(kind));
        // If a fixture's reader found nothing, the comparison could pass even when metadataText
        // also found nothing. Each fixture must therefore yield at least one line.
        QVERIFY2(!expected.isEmpty(), qPrintable(file));
        QCOMPARE(metadataText(data(file)), expected);
    }

    void builtFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("unknown header") << QByteArray("just some text here") << QString();
        // The scan's header (six bytes) then what looks like a comment: after
        // a scan starts, nothing is read as a segment.
        QTest::newRow("jpeg scan first")
            << QByteArray("\xFF\xD8\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\xFF\xFE\x00\x07Hello", 21)
            << QString();
        // FF D8 opens the image. FF FE is a comment segment whose length of 7 counts its own two
        // bytes plus the five of Hello, and FF D9 ends the image: 2+2+2+5+2 = 13 bytes.
        QTest::newRow("jpeg comment") << QByteArray("\xFF\xD8\xFF\xFE\x00\x07Hello\xFF\xD9", 13)
                                      << QStringLiteral("Comment: Hello\n");
        const QByteArray png("\x89PNG\r\n\x1A\n", 8);
        // A tEXt payload is the keyword, a zero byte, and the text, so "Title", 0, "Sunset" is
        // 5+1+6 = 12 bytes. The explicit size keeps the embedded zero.
        QTest::newRow("png text") << png + pngChunk("tEXt", QByteArray("Title\0Sunset", 12)) + pngChunk("IEND", {})
                                  << QStringLiteral("Title: Sunset\n");
        // An empty keyword gives no line at all, and builtFiles then requires a null result, not
        // merely an empty one.
        QTest::newRow("png empty keyword") << png + pngChunk("tEXt", QByteArray("\0Sunset", 7)) << QString();
        // After the keyword's zero come only a compression flag and three bytes, with no zeros
        // ending the language tag or the translated keyword, so this chunk must give no line.
        QTest::newRow("png itxt without zeros") << png + pngChunk("iTXt", QByteArray("Title\0\0xyz", 10))
                                                << QString();
        const QByteArray v1 = id3v1("Coda");
        // The leading FF FB 90 00 must be taken as an MPEG audio frame, so that the ID3v1 tag
        // after 200 filler bytes is read.
        QTest::newRow("mpeg frame, id3v1 only") << QByteArray("\xFF\xFB\x90\x00", 4) + QByteArray(200, 'x') + v1
                                                << QStringLiteral("Title: Coda\nYear: 2024\n");
        // These bytes also begin with FF, but they are followed by UTF-16 text. The same tail must
        // give nothing, so the choice has to tell these bytes apart from the frame header in the
        // row above.
        QTest::newRow("utf-16 text is not mpeg") << QByteArray("\xFF\xFE" "a\0b\0", 6) + QByteArray(200, 'x') + v1
                                                 << QString();
        QTest::newRow("id3 then id3v1") << id3v2Title("Blue") + QByteArray(200, 'x') + v1
                                        << QStringLiteral("Title: Blue\nTitle: Coda\nYear: 2024\n");
        // This is a Vorbis comment body with little-endian lengths: vendor length 4, "abcd", a
        // count of 1, then length 11 and "TITLE=Green", so 4+4+4+4+11 = 27 bytes.
        const QByteArray comment("\x04\0\0\0" "abcd" "\x01\0\0\0" "\x0B\0\0\0" "TITLE=Green", 27);
        // 0x84 marks the last metadata block (0x80) of type 4, and its 24-bit big-endian length is
        // a zero byte followed by be16(27).
        const QByteArray flac = "fLaC" + QByteArray(1, char(0x84)) + QByteArray(1, '\0') + be16(int(comment.size()))
            + comment;
        // An ID3v2 tag in front of fLaC must not hide the FLAC reader. Both tags are read, and the
        // Vorbis key keeps its case as TITLE.
        QTest::newRow("id3 then flac") << id3v2Title("Blue") + flac << QStringLiteral("Title: Blue\nTITLE: Green\n");
    }
    void builtFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        qvtest::writeFile(path, bytes);
        const QString text = metadataText(path);
        QCOMPARE(text, expected);
        // Null and empty are told apart. A row expecting nothing demands a null string, and a row
        // expecting lines demands non-null text.
        QCOMPARE(text.isNull(), expected.isEmpty());
    }

    void cancelStopsTheReaders()
    {
        // A cancelled search stops the ZIP and PDF readers at their next
        // read: nothing more is read out of the file.
        const std::function<bool()> cancelled = [] { return true; };
        // setCancel stores the callback's address, so the callback is declared before, and
        // outlives, every budget that uses it.
        for (const char* name : {"report.pdf", "document.docx", "book.xls"}) {
            Budget budget;
            budget.setCancel(&cancelled);
            // With a callback that always answers true, a null result means no line was reported
            // for that file.
            QVERIFY2(metadataText(data(QLatin1String(name)), &budget).isNull(), name);
        }
        Budget budget;
        budget.setCancel(&cancelled);
        QString text;
        // documentText is given the same cancelled budget. The test requires only that the word
        // "informe" is absent from the text it leaves.
        documentText(data(QStringLiteral("document.docx")), &text, &budget);
        QVERIFY(!text.contains(QStringLiteral("informe")));
        // This is the control case: a callback answering false leaves the PDF readable. The null
        // results above therefore come from the cancel and not from the Budget itself.
        const std::function<bool()> running = [] { return false; };
        Budget going;
        going.setCancel(&running);
        QVERIFY(!metadataText(data(QStringLiteral("report.pdf")), &going).isEmpty());
    }

    void missingFileGivesNullText()
    {
        // A file that cannot be found gives null text, the same value as an unrecognised file.
        QVERIFY(metadataText(QStringLiteral("/nonexistent/qv-file")).isNull());
    }
};

QV_TEST_MAIN(TestMetadata, QCoreApplication)
#include "tst_metadata.moc"
