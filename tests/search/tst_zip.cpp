// The ZIP container: office documents, spreadsheets and e-books made with
// python-docx and zip, and small archives built here to show one case each.
#include "search/metadata.h"
#include "search/readers.h"
#include "tests/common/testmain.h"
#include "tests/common/ziparchive.h"

#include <sys/stat.h>
#include <zlib.h>

using namespace Search;

namespace {

QString data(const char* name)
{
    return QStringLiteral(QV_TEST_DATA "/search/") + QLatin1String(name);
}

using qvtest::deflated;
using qvtest::le;

struct ZipEntry {
    ZipEntry(const QString& n, const QByteArray& c, int m = 8, qint64 declared = -1, const QByteArray& packed = {},
             const QByteArray& extra = {})
        : name(n), content(c), method(m), declaredSize(declared), stored(packed), localExtra(extra)
    {
    }
    QString name;
    QByteArray content;
    int method;
    qint64 declaredSize;  // the directory's uncompressed size; -1: the real one
    QByteArray stored;    // already deflated bytes, for many equal entries
    QByteArray localExtra;  // the local header's extra field (the directory's stays empty)
};

// A ZIP archive written the plain way: local headers, central directory,
// end record (CRCs left zero: the reader does not check them).
QByteArray zipOf(const QList<ZipEntry>& entries, const QByteArray& trailer = QByteArray())
{
    QByteArray out;
    QByteArray dir;
    for (const ZipEntry& e : entries) {
        const QByteArray name = e.name.toUtf8();
        const QByteArray stored = !e.stored.isEmpty() ? e.stored
            : e.method == 8                          ? deflated(e.content, -15)
                                                     : e.content;
        const quint32 size = quint32(e.declaredSize >= 0 ? e.declaredSize : e.content.size());
        const quint32 offset = quint32(out.size());
        out += QByteArray("PK\3\4", 4) + le(20, 2) + le(0, 2) + le(quint32(e.method), 2) + le(0, 4) + le(0, 4)
            + le(quint32(stored.size()), 4) + le(size, 4) + le(quint32(name.size()), 2)
            + le(quint32(e.localExtra.size()), 2) + name + e.localExtra + stored;
        dir += QByteArray("PK\1\2", 4) + le(20, 2) + le(20, 2) + le(0, 2) + le(quint32(e.method), 2) + le(0, 4)
            + le(0, 4) + le(quint32(stored.size()), 4) + le(size, 4) + le(quint32(name.size()), 2) + le(0, 2)
            + le(0, 2) + le(0, 2) + le(0, 2) + le(0, 4) + le(offset, 4) + name;
    }
    const quint32 dirOffset = quint32(out.size());
    out += dir;
    out += QByteArray("PK\5\6", 4) + le(0, 4) + le(quint32(entries.size()), 2) + le(quint32(entries.size()), 2)
        + le(quint32(dir.size()), 4) + le(dirOffset, 4) + le(0, 2);
    return out + trailer;
}

}  // namespace

class TestZip : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    static QString text(const QString& path, bool* ok = nullptr)
    {
        QString t = QStringLiteral("untouched");
        const bool result = documentText(path, &t);
        if (ok)
            *ok = result;
        return t;
    }

private slots:
    void documents_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("metadata");
        QTest::newRow("docx python-docx")
            << data("document.docx")
            << QStringLiteral("Primer párrafo del informe\nantes\tdespués\n\nPie de página\n\nCabecera del documento\n\n")
            << QString();
        QTest::newRow("xlsx") << data("book.xlsx") << QStringLiteral("Ventas\nNorte\n\n0\n42\n\n")
                              << QStringLiteral("title: Cuentas\ncreator: Luis\n");
        QTest::newRow("odt") << data("text.odt") << QStringLiteral("Título\na b\nuno\ndos\ttres\n\nPie\n\n")
                             << QStringLiteral("title: Memoria\nkeyword: faro\nname: Proyecto\nuser-defined: Costa\n");
        // The package document the container names, not the first one.
        // Writers put timestamps, owners or 64-bit sizes in the local header's
        // extra field, which the data follows.
        const QByteArray body = "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                                "<w:body><w:p><w:r><w:t>Hola faro</w:t></w:r></w:p></w:body></w:document>";
        const QByteArray times = le(0x5455, 2) + le(5, 2) + "\x01" + le(1700000000, 4) + le(0x7875, 2) + le(11, 2)
            + "\x01\x04" + le(1000, 4) + "\x04" + le(1000, 4);
        const QByteArray zip64 = le(0x0001, 2) + le(16, 2) + le(quint32(body.size()), 4) + le(0, 4)
            + le(quint32(deflated(body, -15).size()), 4) + le(0, 4);
        for (const auto& [row, extra] : {std::pair("local extra field, timestamps", times),
                                         std::pair("local extra field, zip64 sizes", zip64)}) {
            QTest::newRow(row) << write(QString::fromLatin1(row) + QStringLiteral(".docx"),
                                        zipOf({{"[Content_Types].xml", "<Types/>", 8, -1, {}, extra},
                                               {"word/document.xml", body, 8, -1, {}, extra}}))
                               << QStringLiteral("Hola faro\n\n") << QString();
        }
        QTest::newRow("epub") << data("book.epub") << QStringLiteral("Índice\n\nCapítulo uno\nFin\n\n")
                              << QStringLiteral("title: El faro\nrole: aut\ncreator: Ana\n");
    }
    void documents()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QString, metadata);
        bool ok = false;
        QCOMPARE(TestZip::text(file, &ok), text);
        QVERIFY(ok);
        if (!metadata.isEmpty())
            QCOMPARE(metadataText(file), metadata);
    }

    void docxProperties()
    {
        const QString meta = metadataText(data("document.docx"));
        QVERIFY(meta.startsWith(QStringLiteral("title: Informe anual\ncreator: Ana Pérez\nkeywords: faro, costa\n")));
        QVERIFY(meta.contains(QStringLiteral("\nApplication: Microsoft Macintosh Word\n")));
    }

    void notDocuments()
    {
        bool ok = true;
        QCOMPARE(text(data("plain.zip"), &ok), QStringLiteral("untouched"));
        QVERIFY(!ok);
        QCOMPARE(metadataText(data("plain.zip")), QString());
        QCOMPARE(text(data("photo.jpg"), &ok), QStringLiteral("untouched"));
        QVERIFY(!ok);
        QCOMPARE(text(m_dir.filePath(QStringLiteral("missing")), &ok), QStringLiteral("untouched"));
        QVERIFY(!ok);
    }

    void specialFilesNotOpened()
    {
        // Opening a pipe to read would wait for a writer.
        const QString fifo = m_dir.filePath(QStringLiteral("pipe.docx"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        bool ok = true;
        QCOMPARE(text(fifo, &ok), QStringLiteral("untouched"));
        QVERIFY(!ok);
        QVERIFY(metadataText(fifo).isNull());
    }

    void epubWithoutNamedPackage()
    {
        // The container names nothing that exists: the first package in the
        // directory is read, whatever the hash order.
        const QByteArray opf = "<package><metadata><title>%1</title></metadata></package>";
        QList<ZipEntry> entries{{"META-INF/container.xml", "<container><rootfile full-path='nada.opf'/></container>"}};
        for (int i = 0; i < 20; ++i)
            entries.append({QStringLiteral("p%1.opf").arg(i), QByteArray(opf).replace("%1", QByteArray::number(i))});
        QCOMPARE(metadataText(write(QStringLiteral("e.epub"), zipOf(entries))), QStringLiteral("title: 0\n"));
    }

    void archiveDetails()
    {
        const QByteArray ct = "<Types/>";
        const QByteArray doc = "<w:document xmlns:w='w'><w:p>final</w:p></w:document>";
        // A later record with the same name replaces the earlier one; bzip2
        // and LZMA entries give nothing; styles and settings are not text.
        const QString repeated = write(QStringLiteral("r.docx"),
            zipOf({{"[Content_Types].xml", ct}, {"word/document.xml", "<w:p>viejo</w:p>"},
                   {"word/document.xml", doc, 0}, {"word/header1.xml", "<p>bz</p>", 12},
                   {"word/footer1.xml", "<p>lz</p>", 14}, {"word/styles.xml", "<p>estilo</p>"},
                   {"xl/workbook.xml", "<p>libro</p>"}}));
        QCOMPARE(text(repeated), QStringLiteral("final\n\n\n\n"));

        // The end record more than 65557 bytes before the end is not found.
        const QString far = write(QStringLiteral("far.docx"),
            zipOf({{"[Content_Types].xml", ct}, {"word/document.xml", doc}}, QByteArray(65560, 'x')));
        bool ok = true;
        text(far, &ok);
        QVERIFY(!ok);
        const QString near = write(QStringLiteral("near.docx"),
            zipOf({{"[Content_Types].xml", ct}, {"word/document.xml", doc}}, QByteArray(65000, 'x')));
        QCOMPARE(text(near), QStringLiteral("final\n\n"));
    }

    void inflate()
    {
        const QByteArray thousand(1000, 'q');
        QCOMPARE(inflateData(deflated(thousand, -15), true, 10), QByteArray(10, 'q'));
        QCOMPARE(inflateData(deflated(thousand, -15), true, 0), QByteArray());
        QCOMPARE(inflateData(deflated(thousand, 31), false, 5000), thousand);  // gzip
        QCOMPARE(inflateData(deflated(thousand, 15), false, 5000), thousand);  // zlib
        // A truncated stream gives what was decoded before the cut.
        const QByteArray big = QByteArray("abcdefgh").repeated(20000);
        const QByteArray cut = inflateData(deflated(big, -15).left(200), true, 1 << 20);
        QVERIFY(!cut.isEmpty() && big.startsWith(cut));
    }

    void wholeTextOfLongParts()
    {
        // Two parts of 5 MiB of text each: the document's text is all of
        // them, with no bound of its own beyond 16 MiB per part.
        const QByteArray sheet = "<c>" + QByteArray(5 * 1024 * 1024, 'a') + "</c>";
        const QByteArray packed = deflated(sheet, -15);
        const QByteArray last = "<s>" + sheet + "<c>fin</c></s>";
        const QString path = write(QStringLiteral("big.xlsx"),
            zipOf({{"[Content_Types].xml", "<Types/>"}, {"xl/worksheets/sheet1.xml", sheet, 8, -1, packed},
                   {"xl/worksheets/sheet2.xml", last, 8, -1, deflated(last, -15)}}));
        bool ok = false;
        const QString t = text(path, &ok);
        QVERIFY(ok);
        QCOMPARE(t.size(), 2 * (5 * 1024 * 1024 + 2) + 4);
        QVERIFY(t.endsWith(QLatin1String("fin\n\n")));

        // Handed over in pieces, the text stops where the receiver says:
        // the second part is then never inflated.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        Budget budget;
        qsizetype received = 0;
        QVERIFY(documentText(f, [&](QStringView piece) {
            received += piece.size();
            return received < 1024 * 1024;
        }, &budget));
        QVERIFY(received < 6 * 1024 * 1024);
        QVERIFY(Budget::kPerFile - budget.left() < 2 * 5 * 1024 * 1024);

        // A part declared at 1 KiB whose stream holds 5 MiB inflates to 1 KiB;
        // one declared over 16 MiB is not inflated at all.
        const QString lying = write(QStringLiteral("lying.docx"),
            zipOf({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", sheet, 8, 1024, packed},
                   {"word/footer1.xml", "<p>x</p>", 8, 16 * 1024 * 1024 + 1}}));
        QFile g(lying);
        QVERIFY(g.open(QIODevice::ReadOnly));
        const Zip zip(g);
        QCOMPARE(zip.data(QStringLiteral("word/document.xml")).size(), 1024);
        QCOMPARE(zip.data(QStringLiteral("word/footer1.xml")), QByteArray());
    }

    void budgetGivenIsHonoured()
    {
        // A budget handed to the readers pays for everything they do: what
        // one spent is gone for the next, and a spent budget reads nothing
        // more.
        Budget budget;
        QVERIFY(!metadataText(data("document.docx"), &budget).isEmpty());
        const qint64 afterMetadata = budget.left();
        QVERIFY(afterMetadata < Budget::kPerFile);
        QString t;
        QVERIFY(documentText(data("document.docx"), &t, &budget));
        QVERIFY(budget.left() < afterMetadata);

        Budget spent(0);
        QVERIFY(!documentText(data("document.docx"), &t, &spent));
        QVERIFY(metadataText(data("photo.jpg"), &spent).isNull());
    }

    void partsSharingBytesStopAtTheArchiveBudget()
    {
        // 200 directory records that all point at one entry of 16 MiB of
        // text deflated to some 16 KiB, a zip bomb of 30 KB: its text stops
        // after work in proportion to the archive's size, not after 200
        // times 16 MiB. (An archive whose entries keep to their own bytes
        // never spends that budget.)
        const QByteArray text = "<p>" + QByteArray(16 * 1024 * 1024 - 16, 'a') + "</p>";
        const QByteArray packed = deflated(text, -15);
        const QByteArray first = "ppt/slides/slide1.xml";
        QByteArray archive = QByteArray("PK\3\4", 4) + le(20, 2) + le(0, 2) + le(8, 2) + le(0, 4) + le(0, 4)
            + le(quint32(packed.size()), 4) + le(quint32(text.size()), 4) + le(quint32(first.size()), 2) + le(0, 2)
            + first + packed;
        QByteArray dir = QByteArray("PK\1\2", 4) + le(20, 2) + le(20, 2) + le(0, 2) + le(8, 2) + le(0, 4) + le(0, 4)
            + le(quint32(packed.size()), 4) + le(quint32(text.size()), 4) + le(quint32(first.size()), 2) + le(0, 2)
            + le(0, 2) + le(0, 2) + le(0, 2) + le(0, 4) + le(0, 4) + first;
        constexpr int kRecords = 200;
        for (int i = 2; i <= kRecords; ++i) {
            const QByteArray name = QStringLiteral("ppt/slides/slide%1.xml").arg(i).toUtf8();
            dir += QByteArray("PK\1\2", 4) + le(20, 2) + le(20, 2) + le(0, 2) + le(8, 2) + le(0, 4) + le(0, 4)
                + le(quint32(packed.size()), 4) + le(quint32(text.size()), 4) + le(quint32(name.size()), 2)
                + le(0, 2) + le(0, 2) + le(0, 2) + le(0, 2) + le(0, 4) + le(0, 4) + name;
        }
        const QByteArray types = "[Content_Types].xml";
        dir += QByteArray("PK\1\2", 4) + le(20, 2) + le(20, 2) + le(0, 2) + le(0, 2) + le(0, 4) + le(0, 4)
            + le(0, 4) + le(0, 4) + le(quint32(types.size()), 2) + le(0, 2) + le(0, 2) + le(0, 2) + le(0, 2)
            + le(0, 4) + le(0, 4) + types;
        archive += dir + QByteArray("PK\5\6", 4) + le(0, 4) + le(kRecords + 1, 2) + le(kRecords + 1, 2)
            + le(quint32(dir.size()), 4) + le(quint32(archive.size()), 4) + le(0, 2);
        QVERIFY(archive.size() < 40 * 1024);
        const QString path = write(QStringLiteral("bomb.pptx"), archive);

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Work before = threadWork();
        qint64 received = 0;
        QVERIFY(documentText(f, [&](QStringView piece) {
            received += piece.size();
            return true;
        }));
        const qint64 inflated = threadWork().bytesInflated - before.bytesInflated;
        QVERIFY(inflated <= Budget::forArchive(archive.size()).left());
        // Many records were read before the budget ran out: the bound is the
        // archive's size, not a count of parts.
        QVERIFY2(received > qint64(text.size()), qPrintable(QString::number(received)));
    }
};

QV_TEST_MAIN(TestZip, QCoreApplication)
#include "tst_zip.moc"
