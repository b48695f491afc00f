// MP4 and QuickTime tags: files written by ffmpeg, boxes built here for one
// case each, and the hostile files of tests/data/search/regress.
#include "search/readers.h"
#include "tests/common/testmain.h"

#include <QTemporaryDir>

using namespace Search;

namespace {

// char() keeps only the low byte of each shift, so be32(0x0102) gives 00 00 01 02.
QByteArray be32(quint32 n)
{
    return QByteArray(1, char(n >> 24)) + char(n >> 16) + char(n >> 8) + char(n);
}

// The size counts the eight-byte header itself, so box("free", "") is 00 00 00 08 followed by
// "free".
QByteArray box(const QByteArray& type, const QByteArray& contents)
{
    return be32(quint32(8 + contents.size())) + type + contents;
}

// A data atom holds four bytes carrying the type indicator, four zero bytes, and then the value.
// Indicator 1 is used for text, and the "numeric data" row uses 0 and expects no line.
QByteArray dataAtom(int indicator, const QByteArray& value)
{
    return box("data", be32(quint32(indicator)) + be32(0) + value);
}

// A user-data text box holds a 16-bit big-endian text length, two zero bytes, and the text. For
// "2023" that is 00 04 00 00 "2023", and the box is 16 bytes.
QByteArray userText(const QByteArray& type, const QByteArray& text)
{
    return box(type, QByteArray(1, char(text.size() >> 8)) + char(text.size()) + QByteArray(2, '\0') + text);
}

QString walk(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QStringLiteral("(cannot open)");
    // The header check only decides whether the walk runs. The walk itself is given offset 0 and
    // the file's size, not the position the read left behind.
    if (!isMp4Header(file.read(16)))
        return QStringLiteral("(not recognised)");
    Collector c;
    // The empty type and the zero are passed as they stand, for a walk that starts at the top of
    // the file.
    parseMp4Boxes(file, 0, file.size(), QByteArray(), 0, c);
    return c.text;
}

}  // namespace

class TestMp4 : public QObject {
    Q_OBJECT

private slots:
    void files_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        // An atom with no known name keeps its four bytes, with the first byte 0xA9 shown as ©, as
        // in the "©swr" key of the next row.
        QTest::newRow("m4a by ffmpeg") << "song.m4a"
            << QStringLiteral("Title: Blue\nArtist: Ana Pérez\nAlbum: Costa\nDate: 2024\nEncoder: Lavf59.27.100\n"
                              "Comment: Grabado\n");
        QTest::newRow("quicktime by ffmpeg") << "movie.mov"
            << QStringLiteral("Artist: Luis\nTitle: Puerto\nDate: 2023\n\u00A9swr: Lavf59.27.100\n");
        // Sizes as the format defines them, and damage that ends the walk.
        QTest::newRow("size 0 reaches the end") << "regress/mp4-size-zero.mov" << QStringLiteral("Title: Faro\n");
        QTest::newRow("size 1 and a 64-bit size") << "regress/mp4-size-64bit.mov" << QStringLiteral("Title: Faro\n");
        // A box whose size is smaller than its own header ends the walk, so nothing is found.
        QTest::newRow("size below the header") << "regress/mp4-size-below-header.mov" << QString();
        // A "wide" box first is accepted as an MP4 start, which the names test checks directly.
        QTest::newRow("wide first") << "regress/mp4-wide.mov" << QStringLiteral("Title: Faro\n");
        QTest::newRow("ilst nested too deep") << "regress/mp4-deep-nesting.mp4" << QString();
    }
    void files()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QCOMPARE(walk(QStringLiteral(QV_TEST_DATA "/search/") + file), expected);
    }

    void built_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QByteArray ftyp = box("ftyp", "M4A \0\0\0\0");
        // This puts the given meta box inside udta inside moov, after the ftyp box that makes
        // isMp4Header accept the file.
        const auto tagged = [&](const QByteArray& meta) { return ftyp + box("moov", box("udta", meta)); };
        const QByteArray title = box("\xA9nam", dataAtom(1, "Faro"));
        // Here meta is a full box, with four version and flag bytes before its children. The next
        // row has the children directly and expects the same title.
        QTest::newRow("meta as a full box") << tagged(box("meta", be32(0) + box("ilst", title)))
                                            << QStringLiteral("Title: Faro\n");
        QTest::newRow("quicktime meta without version") << tagged(box("meta", box("ilst", title)))
                                                        << QStringLiteral("Title: Faro\n");
        // A data atom with indicator 0 and four value bytes gives no line.
        QTest::newRow("numeric data") << tagged(box("meta", be32(0) + box("ilst", box("trkn", dataAtom(0, "\0\0\0\x03")))))
                                      << QString();
        // In a free-form item, the mean and name boxes each hold four zero bytes and then text.
        // The name becomes the key, so the row expects "MOOD: calm".
        const QByteArray freeForm = box("----", box("mean", be32(0) + "com.apple.iTunes") + box("name", be32(0) + "MOOD")
                                                    + dataAtom(1, "calm"));
        QTest::newRow("free-form item") << tagged(box("meta", be32(0) + box("ilst", freeForm)))
                                        << QStringLiteral("MOOD: calm\n");
        // Two data atoms under one item join with " / " into a single line.
        QTest::newRow("two data atoms") << tagged(box("meta", be32(0) + box("ilst", box("\xA9" "ART", dataAtom(1, "Ana") + dataAtom(1, "Luis")))))
                                        << QStringLiteral("Artist: Ana / Luis\n");
        QTest::newRow("user data text") << tagged(userText("\xA9" "day", "2023")) << QStringLiteral("Date: 2023\n");
        // The same user-data box placed straight after ftyp, outside moov and udta, gives nothing.
        QTest::newRow("user data text at the top") << ftyp + userText("\xA9" "day", "2023") << QString();
        // Size 1 announces a 64-bit size after the type, but only two bytes follow. The walk has
        // to stop and give nothing.
        QTest::newRow("64-bit size cut short") << ftyp + be32(1) + QByteArray("moov\0\0", 6) << QString();
    }
    void built()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("a.m4a")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QCOMPARE(walk(file.fileName()), expected);
    }

    void names()
    {
        QCOMPARE(mp4Name("aART"), QStringLiteral("AlbumArtist"));
        // A known atom name maps to a word, and an unknown ©-atom keeps its bytes with 0xA9 shown
        // as ©. Of the two eight-byte boxes, a file may start with wide but not with mdat.
        QCOMPARE(mp4Name("\xA9xyz"), QStringLiteral("Location"));
        QCOMPARE(mp4Name("\xA9zzz"), QStringLiteral("\u00A9zzz"));
        QVERIFY(isMp4Header(QByteArray("\0\0\0\x08wide", 8)));
        QVERIFY(!isMp4Header(QByteArray("\0\0\0\x08mdat", 8)));
    }
};

QV_TEST_MAIN(TestMp4, QCoreApplication)
#include "tst_mp4.moc"
