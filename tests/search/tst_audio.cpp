// Audio tag readers: files tagged by ffmpeg and id3v2, small tags built here
// for one case each, and the hostile files of tests/data/search/regress.
#include "search/readers.h"
#include "tests/common/testmain.h"

#include <QTemporaryDir>

using namespace Search;

namespace {

QString data(const QString& name)
{
    return QStringLiteral(QV_TEST_DATA "/search/") + name;
}

// What the readers of this group give for a file, chosen by its first bytes.
QString tags(const QString& path)
{
    // Picks the reader from the first 16 bytes by their magic; a file that matches none yields
    // empty text. For ID3 both the v2 parser (from offset 0) and the v1 parser append to the same
    // collector, so an MP3's expected text lists its v2 frames first, then its v1 fields.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QStringLiteral("(cannot open)");
    const QByteArray head = file.read(16);
    Collector c;
    if (head.startsWith("RIFF")) {
        walkRiff(file, c);
    } else if (head.startsWith("fLaC")) {
        parseFlac(file, 0, c);
    } else if (head.startsWith("OggS")) {
        walkOgg(file, c);
    } else if (head.startsWith("ID3")) {
        // The v2 reader draws on the collector's own budget, the same one the in-memory tests use
        // through id3Text.
        parseId3(fileReader(file, 0, &c.budget), c);
        parseId3v1(file, c);
    }
    return c.text;
}

// Splits n into four 7-bit groups, high group first, so no byte has its top bit set. For example
// 200 = 1·128 + 72 gives 00 00 01 48. Bits from 2^28 up are dropped.
QByteArray synchsafeBytes(quint32 n)
{
    return QByteArray(1, char(n >> 21 & 0x7F)) + char(n >> 14 & 0x7F) + char(n >> 7 & 0x7F) + char(n & 0x7F);
}

// Plain big-endian, high byte first: 200 gives 00 00 00 C8, the version 3 frame size.
QByteArray be32(quint32 n)
{
    return QByteArray(1, char(n >> 24)) + char(n >> 16) + char(n >> 8) + char(n);
}

// Little-endian, low byte first, as Vorbis comment lengths and counts are stored.
QByteArray le32(quint32 n)
{
    return QByteArray(1, char(n)) + char(n >> 8) + char(n >> 16) + char(n >> 24);
}

// An ID3v2 tag of the version with the given frames (id, body).
QByteArray id3(int version, const QList<QPair<QByteArray, QByteArray>>& frames)
{
    // Each frame is its 4-byte id, its size, two zero flag bytes, then its body. Only version 4
    // writes synchsafe frame sizes. The tag header is "ID3", the major version, a zero revision,
    // zero flags and the synchsafe size of all frames, which leaves out the 10 header bytes.
    QByteArray body;
    for (const auto& [id, content] : frames) {
        const quint32 n = quint32(content.size());
        body += id + (version == 4 ? synchsafeBytes(n) : be32(n)) + QByteArray(2, '\0') + content;
    }
    return QByteArray("ID3") + char(version) + QByteArray(2, '\0') + synchsafeBytes(quint32(body.size())) + body;
}

// Parses a tag held in memory, with reads charged to the collector's budget.
QString id3Text(const QByteArray& tag)
{
    Collector c;
    parseId3(bufferReader(tag, &c.budget), c);
    return c.text;
}

// A comment block with no framing byte: vendor length 6, "vendor", the comment count, then each
// comment preceded by its little-endian length.
QByteArray vorbisBlock(const QList<QByteArray>& comments)
{
    QByteArray b = le32(6) + "vendor" + le32(quint32(comments.size()));
    for (const QByteArray& comment : comments)
        b += le32(quint32(comment.size())) + comment;
    return b;
}

}  // namespace

class TestAudio : public QObject {
    Q_OBJECT

private slots:
    void fixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        const QString vorbis = QStringLiteral("TITLE: Blue\nARTIST: Ana Pérez\nALBUM: Costa\nDATE: 2024\n");
        QTest::newRow("id3v2.3 and id3v1 by id3v2") << "song-id3v23.mp3"
            << QStringLiteral("Title: Canción del faro\nArtist: Ana Pérez\nAlbum: Costa\nYear: 2024\nGenre: (13)\n"
                              "Comment: Nice\nTitle: Canción del faro\nArtist: Ana Pérez\nAlbum: Costa\nYear: 2024\n"
                              "Comment: Nice\n");
        QTest::newRow("id3v2.4 and id3v1 by ffmpeg") << "song-id3v24.mp3"
            << QStringLiteral("Title: Marea\nArtist: Luis\nAlbum: Norte\ncomment: Grabado en el puerto\nMOOD: calm\n"
                              "Encoder: Lavf59.27.100\nTitle: Marea\nArtist: Luis\nAlbum: Norte\n"
                              "Comment: Grabado en el puerto\n");
        QTest::newRow("flac") << "song.flac" << vorbis + QStringLiteral("ENCODER: Lavf59.27.100\n");
        QTest::newRow("ogg vorbis") << "song.ogg" << QStringLiteral("ENCODER: Lavc59.37.100 libvorbis\n") + vorbis;
        QTest::newRow("ogg opus") << "song.opus" << QStringLiteral("ENCODER: Lavc59.37.100 libopus\n") + vorbis;
        QTest::newRow("wav list info") << "song.wav"
            << QStringLiteral("Artist: Ana\nComment: Noche\nTitle: Faro\nSoftware: Lavf59.27.100\n");
        // Hostile: the walk ends at the damage, keeping what came before.
        QTest::newRow("id3 frame past its tag") << "regress/id3-frame-past-tag.mp3" << QStringLiteral("Title: Faro\n");
        // An empty expected string means the walk ended at the damage and collected nothing.
        QTest::newRow("riff list below its header") << "regress/riff-list-below-header.wav" << QString();
        QTest::newRow("riff chunk past the end") << "regress/riff-chunk-past-end.wav" << QString();
    }
    void fixtures()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QCOMPARE(tags(data(file)), expected);
    }

    void id3Frames_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<QString>("expected");
        // Encoding byte 1, the FF FE mark, then "Song" in UTF-16LE: 1 + 2 + 8 = 11 bytes.
        QTest::newRow("utf-16 with mark") << id3(3, {{"TIT2", QByteArray("\x01\xFF\xFES\0o\0n\0g\0", 11)}})
                                          << QStringLiteral("Title: Song\n");
        // With no mark the eight text bytes are read little-endian: 1 + 8 = 9 bytes.
        QTest::newRow("utf-16 without mark is little-endian")
            << id3(3, {{"TIT2", QByteArray("\x01S\0o\0n\0g\0", 9)}}) << QStringLiteral("Title: Song\n");
        // The FE FF mark makes the text big-endian, with the zero byte before each letter.
        QTest::newRow("utf-16 big-endian mark") << id3(3, {{"TIT2", QByteArray("\x01\xFE\xFF\0S\0o\0n\0g", 11)}})
                                                << QStringLiteral("Title: Song\n");
        // Encoding 3 (UTF-8) with a zero between the two values; the collector line joins them
        // with " / ".
        QTest::newRow("two artists") << id3(4, {{"TPE1", QByteArray("\x03" "Ana\0Luis", 9)}})
                                     << QStringLiteral("Artist: Ana / Luis\n");
        // Description "MOOD", a zero, then the value; the description becomes the line's name.
        QTest::newRow("txxx") << id3(4, {{"TXXX", QByteArray("\x03MOOD\0calm", 10)}}) << QStringLiteral("MOOD: calm\n");
        // With an empty description the frame id stands in as the name.
        QTest::newRow("txxx without description") << id3(4, {{"TXXX", QByteArray("\x03\0calm", 6)}})
                                                  << QStringLiteral("TXXX: calm\n");
        // Encoding 0, language "eng", an empty description ended by its zero, then the text: 1 + 3
        // + 1 + 4 = 9 bytes.
        QTest::newRow("comment") << id3(3, {{"COMM", QByteArray("\x00" "eng\0Nice", 9)}}) << QStringLiteral("Comment: Nice\n");
        // A description with its terminator and no text: the value is empty.
        QTest::newRow("comment with a description alone")
            << id3(3, {{"COMM", QByteArray("\x00" "eng" "desc\0", 9)}}) << QString();
        // Encoding 1, "eng", the mark, "desc" in UTF-16 and a two-byte terminator: 1 + 3 + 2 + 8 +
        // 2 = 16 bytes, with no text after.
        QTest::newRow("lyrics with a description alone, utf-16")
            << id3(3, {{"USLT", QByteArray("\x01" "eng" "\xFF\xFE" "d\0e\0s\0c\0\0\0", 16)}}) << QString();
        // Each UTF-16 string carries its own mark: the empty description is FF FE 00 00, then FF
        // FE and "Nice", making 18 bytes.
        QTest::newRow("comment with an empty description, utf-16")
            << id3(3, {{"COMM", QByteArray("\x01" "eng" "\xFF\xFE\0\0\xFF\xFE" "N\0i\0c\0e\0", 18)}})
            << QStringLiteral("Comment: Nice\n");
        // Encoding, "image/png" with its zero, picture type 3, an empty description, then three
        // data bytes: a picture frame gives no line.
        QTest::newRow("picture") << id3(3, {{"APIC", QByteArray("\x00image/png\0\x03\0PNG", 16)}}) << QString();
        // Sizes of 128 and more: synchsafe in version 4 (the low byte of 200
        // is 0x48 there), plain in version 3 (0xC8); a misread size loses the
        // next frame.
        const QByteArray longTitle = QByteArray(1, '\x03') + QByteArray(199, 'a');
        QTest::newRow("long frame, version 4") << id3(4, {{"TIT2", longTitle}, {"TPE1", QByteArray("\x03" "Ana")}})
                                               << QStringLiteral("Title: %1\nArtist: Ana\n").arg(QString(199, u'a'));
        QTest::newRow("long frame, version 3") << id3(3, {{"TIT2", longTitle}, {"TPE1", QByteArray("\x03" "Ana")}})
                                               << QStringLiteral("Title: %1\nArtist: Ana\n").arg(QString(199, u'a'));
        // Byte 3 holds the major version; rewriting it to 5 makes the whole tag yield nothing.
        QTest::newRow("version 5") << QByteArray(id3(4, {{"TIT2", QByteArray("\x03Song")}})).replace(3, 1, "\x05")
                                   << QString();
        // Unsynchronised: FF 00 stands for FF. Version 3 sizes count the
        // restored bytes; version 4 sizes the stored ones, after a data
        // length indicator.
        QTest::newRow("unsynchronised tag, version 3")
            << QByteArray("ID3\x03\0\x80\0\0\0\x0F" "TIT2\0\0\0\x04\0\0\0A\xFF\0B", 25)
            << QStringLiteral("Title: A\u00FFB\n");
        // Tag size 0x13 = 19 is a 10-byte frame header plus 9 stored bytes. Flag byte 0x03 sets
        // unsynchronisation and the data length indicator. The indicator says 4, the restored
        // length of 00 41 FF 42, once FF 00 becomes FF.
        QTest::newRow("unsynchronised frame, version 4")
            << QByteArray("ID3\x04\0\0\0\0\0\x13" "TIT2\0\0\0\x09\0\x03\0\0\0\x04\0A\xFF\0B", 29)
            << QStringLiteral("Title: A\u00FFB\n");
        // The frame announces an indicator (flag 0x01) but holds only 3 bytes, fewer than the
        // indicator's 4; nothing is reported.
        QTest::newRow("data length indicator without room")
            << QByteArray("ID3\x04\0\0\0\0\0\x0D" "TIT2\0\0\0\x03\0\x01\0\0\0", 23)
            << QString();
        // Padding inside the tag after the last frame.
        QByteArray padded = id3(3, {{"TIT2", QByteArray("\x00Song", 5)}}) + QByteArray(64, '\0');
        // Rewrites the tag size so it covers the frame and the 64 zero bytes: 25 + 64 − 10 = 79.
        padded.replace(6, 4, synchsafeBytes(quint32(padded.size() - 10)));
        QTest::newRow("zero filler") << padded << QStringLiteral("Title: Song\n");
        // Version 2.2 frames have a 3-character id and a 3-byte size with no flags: 6 + 5 = 11,
        // the tag size.
        QTest::newRow("id3v2.2") << QByteArray("ID3\x02\0\0\0\0\0\x0B" "TT2\0\0\x05\x00Song", 21)
                                 << QStringLiteral("Title: Song\n");
    }
    void id3Frames()
    {
        QFETCH(QByteArray, tag);
        QFETCH(QString, expected);
        QCOMPARE(id3Text(tag), expected);
    }

    // A 128-byte trailer at the very end of a 200-byte file: "TAG", an empty 30-byte title (which
    // gives no line), artist, album, a 4-byte year, a 30-byte comment and the genre byte. The
    // comment is cut at its first zero, so the 0x07 after it is not shown, and the genre gives no
    // line.
    void id3v1()
    {
        QTemporaryDir dir;
        QByteArray tag = QByteArray(200, 'x') + "TAG" + QByteArray(30, '\0');
        tag += QByteArray("Ana").leftJustified(30, '\0') + QByteArray("Costa").leftJustified(30, '\0') + "2024";
        tag += QByteArray("Nice\0\x07", 6).leftJustified(30, '\0') + char(13);
        QFile file(dir.filePath(QStringLiteral("a.mp3")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write(tag);
        Collector c;
        parseId3v1(file, c);
        QCOMPARE(c.text, QStringLiteral("Artist: Ana\nAlbum: Costa\nYear: 2024\nComment: Nice\n"));
    }

    // Names are upper-cased. An empty name ("=x"), a comment with no '=' and the picture entry
    // each give no line.
    void vorbisComments()
    {
        Collector c;
        parseVorbisComment(vorbisBlock({"title=Blue", "=x", "novalue", "METADATA_BLOCK_PICTURE=AAAA", "Artist=Ana"}), 0, c);
        QCOMPARE(c.text, QStringLiteral("TITLE: Blue\nARTIST: Ana\n"));
        // A comment longer than the block ends the walk.
        Collector cut;
        QByteArray block = vorbisBlock({"title=Blue", "artist=Ana"});
        // Dropping the last byte leaves the second comment one byte short of its stated length.
        block.chop(1);
        parseVorbisComment(block, 0, cut);
        QCOMPARE(cut.text, QStringLiteral("TITLE: Blue\n"));
    }

    // 00 00 02 01 is 2·128 + 1 = 257. A lone 0x7F is taken as the high group, with the missing
    // bytes counting as zero. Unknown ids and RIFF names come back as they are, while IART maps to
    // Artist.
    void helpers()
    {
        QCOMPARE(synchsafe(QByteArray("\x00\x00\x02\x01", 4), 0), qint64(257));
        QCOMPARE(synchsafe(QByteArray("\x7F", 1), 0), qint64(0x7F) << 21);
        QCOMPARE(id3Name("TBPM"), QStringLiteral("TBPM"));
        QCOMPARE(riffInfoName("IART"), QStringLiteral("Artist"));
        QCOMPARE(riffInfoName("IXYZ"), QStringLiteral("IXYZ"));
    }
};

QV_TEST_MAIN(TestAudio, QCoreApplication)
#include "tst_audio.moc"
