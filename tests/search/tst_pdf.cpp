// PDF information and XMP: files written by exiftool and qpdf, small files
// built here for one case each, and the hostile files of
// tests/data/search/regress.
#include "search/pdf.h"
#include "tests/common/testmain.h"

#include <QTemporaryDir>

#include <zlib.h>

using namespace Search;

namespace {

// Pdf is given the address of the collector's budget, so the Collector must outlive the Pdf
// object, as it does here.
QString read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QStringLiteral("(cannot open)");
    Collector c;
    Pdf(file, &c.budget).read(c);
    return c.text;
}

// A PDF of the given objects (numbered from 1) with a classic
// cross-reference table and the given trailer entries.
QByteArray pdf(const QList<QByteArray>& objects, const QByteArray& trailer, bool withStartxref = true)
{
    QByteArray out = "%PDF-1.4\n";
    QList<qint64> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // The byte offset where each object starts is recorded for the cross-reference table.
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qint64 xref = out.size();
    // Each table entry is exactly 20 bytes: a 10-digit offset, a space, a 5-digit generation, a
    // space, the letter and " \n". Entry 0 is free, with generation 65535.
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qint64 o : offsets)
        out += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    // The /Size counts object 0, and /Root is always object 1, so the first object given must be
    // the catalog.
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R " + trailer + " >>\n";
    // Without this keyword, the "no startxref" row expects nothing at all.
    if (withStartxref)
        out += "startxref\n" + QByteArray::number(xref) + "\n";
    return out + "%%EOF\n";
}

QByteArray flate(const QByteArray& bytes)
{
    // qCompress puts a four-byte big-endian length before the zlib data. A /FlateDecode stream
    // holds only the zlib data.
    return qCompress(bytes).mid(4);  // zlib framing without Qt's length prefix
}

// The PNG row filters a PDF writer applies before deflating: each row
// of `columns` bytes is stored as its filter's type byte and its
// differences, the rows taking the given types in turn.
QByteArray predicted(QByteArray data, int columns, const QList<int>& types)
{
    // The data is padded with spaces to whole rows of `columns`. The spaces come after the closing
    // XMP tag, so the title is unchanged.
    while (data.size() % columns)
        data += ' ';
    QByteArray out;
    // The row above the first row counts as all zeros, and the left neighbours of column 0 are
    // zero too.
    QByteArray previous(columns, '\0');
    for (qsizetype row = 0; row * columns < data.size(); ++row) {
        const QByteArray current = data.mid(row * columns, columns);
        // The filter types cycle through the list, so with {0,1,2,3,4} the sixth row uses type 0
        // again.
        const int type = types.at(row % types.size());
        out += char(type);
        for (int i = 0; i < columns; ++i) {
            const int left = i > 0 ? uchar(current[i - 1]) : 0;
            const int up = uchar(previous[i]);
            const int upperLeft = i > 0 ? uchar(previous[i - 1]) : 0;
            int guess = 0;
            if (type == 1) {
                guess = left;
            } else if (type == 2) {
                guess = up;
            } else if (type == 3) {
                // The average is rounded down: left 5 and up 8 give a guess of 6.
                guess = (left + up) / 2;
            } else if (type == 4) {
                // The Paeth guess picks whichever of left, up or upper-left is closest to
                // left+up−upperLeft, preferring left, then up, on ties. With left 10, up 20 and
                // upper-left 15: p = 15, pa = 5, pb = 5, pc = 0, so upper-left is chosen.
                const int p = left + up - upperLeft;
                const int pa = qAbs(p - left);
                const int pb = qAbs(p - up);
                const int pc = qAbs(p - upperLeft);
                guess = pa <= pb && pa <= pc ? left : pb <= pc ? up : upperLeft;
            }
            // The difference is taken modulo 256: a byte of 3 with a guess of 5 is stored as 254.
            out += char((uchar(current[i]) - guess) & 0xFF);
        }
        previous = current;
    }
    return out;
}

}  // namespace

class TestPdf : public QObject {
    Q_OBJECT

private slots:
    void files_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        // Information keys keep their capitals, while the XMP line's key "description" comes from
        // the element name. Both fixtures must yield this same text.
        const QString report = QStringLiteral(
            "Author: Ana Pérez\nKeywords: faro, costa\nTitle: Informe anual\ndescription: Memoria del faro\n");
        QTest::newRow("classic tables and an update by exiftool") << "report.pdf" << report;
        QTest::newRow("xref stream and object streams by qpdf") << "report-objstm.pdf" << report;
        const QString faro = QStringLiteral("Title: Faro\n");
        QTest::newRow("prev entries pointing at each other") << "regress/pdf-xref-cycle.pdf" << faro;
        QTest::newRow("a tree of a thousand sections") << "regress/pdf-xref-section-tree.pdf" << faro;
        QTest::newRow("xref stream field over 8 bytes") << "regress/pdf-xref-wide-field.pdf" << faro;
        QTest::newRow("object number past 16777215") << "regress/pdf-object-number-range.pdf" << faro;
        QTest::newRow("metadata inflating to 64 MiB") << "regress/pdf-flate-bomb.pdf" << faro;
    }
    void files()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QCOMPARE(read(QStringLiteral(QV_TEST_DATA "/search/") + file), expected);
    }

    void built_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QByteArray catalog = "<< /Type /Catalog >>";
        // /Pages has a number, not a string, so it gives no line.
        QTest::newRow("literal title") << pdf({catalog, "<< /Title (Report) /Pages 3 >>"}, "/Info 2 0 R")
                                       << QStringLiteral("Title: Report\n");
        // FEFF marks UTF-16 big-endian. The blanks between hex digits are skipped, so 00C9, 0074
        // and 00E9 become É, t and é.
        QTest::newRow("utf-16 hex title") << pdf({catalog, "<< /Title <FEFF00C9 0074 00E9> >>"}, "/Info 2 0 R")
                                          << QStringLiteral("Title: Été\n");
        // Octal 351 is 3·64+5·8+1 = 233, which is é. The escaped parentheses become plain
        // characters.
        QTest::newRow("octal escape") << pdf({catalog, "<< /Title (Caf\\351 \\(2\\)) >>"}, "/Info 2 0 R")
                                      << QStringLiteral("Title: Café (2)\n");
        // The reference 3 0 R is resolved to "(Ana)", and a key outside the usual set, such as
        // /Custom, is kept as it is written.
        QTest::newRow("value by reference") << pdf({catalog, "<< /Author 3 0 R /Custom (x) >>", "(Ana)"}, "/Info 2 0 R")
                                            << QStringLiteral("Author: Ana\nCustom: x\n");
        // When the trailer carries /Encrypt, no line is given, even though the title is plain
        // text.
        QTest::newRow("encrypted") << pdf({catalog, "<< /Title (Report) >>", "<< /Filter /Standard >>"},
                                          "/Info 2 0 R /Encrypt 3 0 R")
                                   << QString();
        QByteArray broken = pdf({catalog, "<< /Title (Report) >>"}, "/Info 2 0 R");
        // Putting a 9 in front of the offset sends startxref far from the table. The row still
        // expects the title.
        broken.replace("startxref\n", "startxref\n9");
        QTest::newRow("startxref to garbage") << broken << QStringLiteral("Title: Report\n");
        QTest::newRow("no startxref") << pdf({catalog, "<< /Title (Report) >>"}, "/Info 2 0 R", false) << QString();
        const QByteArray xmp = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/"
                               "02/22-rdf-syntax-ns#\"><rdf:Description xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                               "<dc:title>Faro</dc:title></rdf:Description></rdf:RDF></x:xmpmeta>";
        const QByteArray packed = flate(xmp);
        // There is no /Info here, so the XMP stream is the only source. Its /Length is an indirect
        // reference to object 3, and the key "title" comes from the element name.
        QTest::newRow("flate metadata") << pdf({"<< /Type /Catalog /Metadata 2 0 R >>",
                                                "<< /Filter /FlateDecode /Length 3 0 R >>\nstream\n" + packed + "\nendstream",
                                                QByteArray::number(packed.size())}, "")
                                        << QStringLiteral("title: Faro\n");
        // An unsupported filter gives nothing, even though the stream bytes are readable XMP.
        QTest::newRow("unsupported filter") << pdf({"<< /Type /Catalog /Metadata 2 0 R >>",
                                                    "<< /Filter /LZWDecode >>\nstream\n" + xmp + "\nendstream"}, "")
                                            << QString();
        // Metadata whose rows went through the PNG predictors before
        // deflating: each filter alone, then all five in turn.
        const QList<QPair<const char*, QList<int>>> predictors = {
            {"predictor sub", {1}}, {"predictor average", {3}}, {"predictor paeth", {4}},
            {"predictors in turn", {0, 1, 2, 3, 4}}};
        for (const auto& [name, types] : predictors) {
            const QByteArray rows = flate(predicted(xmp, 7, types));
            // /Columns 7 matches the row width given to predicted(). A /Predictor of 10 or more
            // selects the PNG filters, with a type byte at the start of each row.
            QTest::newRow(name) << pdf({"<< /Type /Catalog /Metadata 2 0 R >>",
                                        "<< /Filter /FlateDecode /DecodeParms << /Predictor 12 /Columns 7 >> /Length "
                                            + QByteArray::number(rows.size()) + " >>\nstream\n" + rows + "\nendstream"},
                                       "")
                                << QStringLiteral("title: Faro\n");
        }
        // A parenthesis escaped alone neither ends the string nor opens one.
        QTest::newRow("escaped parentheses") << pdf({catalog, "<< /Title (Informe \\(borrador\\)) >>"}, "/Info 2 0 R")
                                             << QStringLiteral("Title: Informe (borrador)\n");
        QTest::newRow("escaped closing parenthesis alone")
            << pdf({catalog, "<< /Title (Informe borrador\\) final) /Author (Ana) >>"}, "/Info 2 0 R")
            << QStringLiteral("Title: Informe borrador) final\nAuthor: Ana\n");
        QTest::newRow("escaped opening parenthesis alone")
            << pdf({catalog, "<< /Title (Informe \\(borrador) /Author (Ana) >>"}, "/Info 2 0 R")
            << QStringLiteral("Title: Informe (borrador\nAuthor: Ana\n");
        // Without /Length the stream still gives the title, read up to its endstream.
        QTest::newRow("metadata without length") << pdf({"<< /Type /Catalog /Metadata 2 0 R >>",
                                                         "<< >>\nstream\n" + xmp + "\nendstream"}, "")
                                                 << QStringLiteral("title: Faro\n");
    }
    void built()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("a.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QCOMPARE(read(file.fileName()), expected);
    }

    // A cross-reference stream with W 1 2 1, no Index, and the information
    // dictionary inside an object stream.
    void xrefStream()
    {
        QByteArray out = "%PDF-1.5\n";
        const qint64 catalog = out.size();
        out += "1 0 obj\n<< /Type /Catalog >>\nendobj\n";
        // The object stream's header holds the object number 2 and offset 0, counted from /First.
        // /First is the header's size, which is 4 bytes.
        const QByteArray objects = "2 0 ";
        const QByteArray info = "<< /Title (Stream) >>";
        const QByteArray streamData = objects + info;
        const qint64 objstm = out.size();
        out += "3 0 obj\n<< /Type /ObjStm /N 1 /First " + QByteArray::number(objects.size()) + " /Length "
            + QByteArray::number(streamData.size()) + " >>\nstream\n" + streamData + "\nendstream\nendobj\n";
        const qint64 xref = out.size();
        QByteArray rows;
        // With /W [1 2 1], each row is a one-byte type, a two-byte big-endian second field and a
        // one-byte third field. The offsets therefore have to stay below 65536.
        const auto row = [&rows](int type, qint64 f2, int f3) {
            rows += char(type);
            rows += char(f2 >> 8);
            rows += char(f2);
            rows += char(f3);
        };
        // Without /Index the rows cover objects 0 to /Size − 1, that is, 0 to 4 in order.
        row(0, 0, 0);
        row(1, catalog, 0);
        // Type 2 places object 2 inside object stream 3, at index 0.
        row(2, 3, 0);
        row(1, objstm, 0);
        // Object 4, the cross-reference stream itself, is listed at its own offset.
        row(1, xref, 0);
        const QByteArray packed = flate(rows);
        out += "4 0 obj\n<< /Type /XRef /Size 5 /W [1 2 1] /Root 1 0 R /Info 2 0 R /Filter /FlateDecode /Length "
            + QByteArray::number(packed.size()) + " >>\nstream\n" + packed + "\nendstream\nendobj\n";
        out += "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("a.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(out);
        file.close();
        QCOMPARE(read(file.fileName()), QStringLiteral("Title: Stream\n"));
    }

    void lexer()
    {
        qsizetype pos = 0;
        const QByteArray b = " % note\n12 0 R /Name (a(b)c) <<  /K [1 (]) 2] >> <4142>";
        // Comments and blanks are skipped, and a reference "12 0 R" comes back as one token.
        QCOMPARE(Pdf::token(b, pos), QByteArray("12 0 R"));
        QCOMPARE(Pdf::token(b, pos), QByteArray("/Name"));
        // A string keeps its balanced inner parentheses. A dictionary runs to its matching ">>",
        // and the "]" inside "(])" does not end the array.
        QCOMPARE(Pdf::token(b, pos), QByteArray("(a(b)c)"));
        QCOMPARE(Pdf::token(b, pos), QByteArray("<<  /K [1 (]) 2] >>"));
        QCOMPARE(Pdf::token(b, pos), QByteArray("<4142>"));
        // At the end of the input an empty token is returned.
        QCOMPARE(Pdf::token(b, pos), QByteArray());
        QCOMPARE(Pdf::firstInt(" 42 0 R"), qint64(42));
        QCOMPARE(Pdf::firstInt("x"), qint64(-1));
        // The value is capped at 16 nines, and text that does not start with a number gives −1.
        QCOMPARE(Pdf::firstInt("99999999999999999999999"), qint64(9999999999999999));
        // value returns the raw text of a key's value, here the whole array "[2 3]".
        QCOMPARE(Pdf::value("<< /A 1 /B [2 3] >>", "B"), QByteArray("[2 3]"));
    }
};

QV_TEST_MAIN(TestPdf, QCoreApplication)
#include "tst_pdf.moc"
