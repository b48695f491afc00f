// The search run: the per-file content and metadata test, the cheap
// criteria, explicit paths, batches, folder hits and cancelling.
#include "search/readerpool.h"
#include "search/searchengine.h"
#include "platform/filenames.h"
#include "tests/common/fifoprobe.h"
#include "tests/common/rawnames.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"
#include "tests/common/ziparchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Search;

namespace {

// Builds the path of a checked-in sample file by appending the name to the build-time data folder
// plus "/search/", for example "book.xls" becomes QV_TEST_DATA "/search/book.xls".
QString data(const QString& name)
{
    return QStringLiteral(QV_TEST_DATA "/search/") + name;
}

// Copies the string's UTF-16 code units as raw bytes, two bytes per unit and no byte order mark,
// so "año" gives six bytes.
QByteArray utf16le(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// What one run delivered: the batches exactly as the callback received them, and the bare file
// names of all hits, sorted.
struct Result {
    QList<QList<Hit>> batches;
    QStringList paths;
};

// Runs a search and gathers its output. The default cancel always answers false, so the run goes
// to its end unless a test passes its own.
Result runSearch(const Options& o, const std::function<bool()>& cancel = [] { return false; })
{
    Result r;
    run(o, cancel, [&](const QList<Hit>& batch) {
        r.batches.append(batch);
        for (const Hit& hit : batch)
            r.paths.append(QFileInfo(hit.path).fileName());
    });
    // Sorting makes the comparisons independent of the order in which reader threads finish, since
    // batches arrive as results come in.
    r.paths.sort();
    return r;
}

}  // namespace

// Exercises run(), runEach(), validate() and ReaderPool directly. Each test builds Options, runs a
// search and compares the sorted file names, batch shapes, hit fields or counters observed from
// inside the callbacks.
class TestSearchRun : public QObject {
    Q_OBJECT

private:
    // One temporary folder for the whole test object: put() writes into it, so rows that reuse a
    // file name overwrite the previous row's file.
    QTemporaryDir m_dir;

    // Writes the bytes to a file of that name in m_dir and returns its full path, ready to go into
    // Options::items.
    QString put(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        qvtest::writeFile(path, bytes);
        return path;
    }

private slots:
    void contentOfOneFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<bool>("found");
        // Plain text is matched case-sensitively: "factura" in the next row misses "Factura".
        QTest::newRow("exact case") << QByteArray("una Factura de luz") << "Factura" << false << true;
        QTest::newRow("other case") << QByteArray("una Factura de luz") << "factura" << false << false;
        QTest::newRow("regex ignoring case") << QByteArray("una Factura de luz") << "(?i)factura" << true << true;
        QTest::newRow("empty file") << QByteArray() << "Factura" << false << false;
        // 1 MiB minus 3 filler bytes puts "Fac" before the 1 MiB mark and "tura" after it, so the
        // match only succeeds if bytes carry across that boundary.
        QByteArray straddle(1024 * 1024 - 3, 'x');
        straddle += "Factura";
        QTest::newRow("across the 1 MiB block") << straddle << "Factura" << false << true;
        // Same split, but at the 64 KiB mark: three bytes before it, four after.
        QByteArray lead(64 * 1024 - 3, 'x');
        lead += "Factura";
        QTest::newRow("across the first block") << lead << "Factura" << false << true;
        QTest::newRow("across the first block, regex") << lead << "Fac.ura" << true << true;
        // 3 × 64 KiB − 5 bytes of filler puts the word's first five bytes before the 192 KiB mark,
        // checking a boundary that is not the first.
        QByteArray later(3 * 64 * 1024 - 5, 'x');
        later += "Factura";
        QTest::newRow("across a later block") << later << "Factura" << false << true;
        // Longer than the alignment the carried bytes are rounded to.
        const QByteArray sentence = QByteArray("una frase muy larga que cruza el borde, ").repeated(5);
        // The 200-byte sentence (40 bytes repeated five times) starts 100 bytes before the 128 KiB
        // mark, so half of it lies on each side.
        QByteArray longOne(2 * 64 * 1024 - 100, 'x');
        longOne += sentence;
        QTest::newRow("long text across a block") << longOne << QString::fromLatin1(sentence) << false << true;
        // The last byte of the sentence is a space; replacing it with '!' makes the whole sentence
        // fail to match although 199 of its 200 bytes are still present.
        QTest::newRow("long text, one byte wrong")
            << QByteArray(longOne).replace(longOne.size() - 1, 1, "!") << QString::fromLatin1(sentence) << false << false;
        // Eight header bytes that the row calls a compound file, 100 zero bytes, then UTF-16 text.
        // The next two rows expect a plain search to find the UTF-16 text but a regex search not
        // to.
        const QByteArray cfb = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(100, '\0')
            + utf16le(QStringLiteral("Informe anual"));
        QTest::newRow("compound file utf-16") << cfb << "Informe" << false << true;
        QTest::newRow("compound file utf-16, regex") << cfb << "Informe" << true << false;
        // The text starts at offset 8 + 131072 − 15 = 131065, so the 128 KiB mark (131072) falls
        // between the two bytes of the fourth UTF-16 unit of "Informe".
        const QByteArray cfbAcross = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)
            + QByteArray(2 * 64 * 1024 - 15, '\0') + utf16le(QStringLiteral("Informe anual"));
        QTest::newRow("compound file utf-16 across a block") << cfbAcross << "Informe" << false << true;
        // A UTF-16 byte order mark before the text. The regex row expects "a.o$" to match "año" at
        // the very end, so the text is matched as characters, not as raw bytes.
        const QByteArray bom = QByteArray("\xFF\xFE", 2) + utf16le(QStringLiteral("Presupuesto año"));
        QTest::newRow("utf-16 text with bom") << bom << "año" << false << true;
        QTest::newRow("utf-16 text with bom, regex") << bom << "a.o$" << true << true;
        // These five rows start with leading bytes of the kind their names give; even though the
        // word follows in plain ASCII, each expects no hit.
        QTest::newRow("jpeg bytes") << QByteArray("\xFF\xD8\xFF\xE0 Factura", 12) << "Factura" << false << false;
        QTest::newRow("mpeg frame") << QByteArray("\xFF\xFB\x90\x00 Factura", 12) << "Factura" << false << false;
        QTest::newRow("mp4 bytes") << QByteArray("\0\0\0\x18" "ftypisom Factura", 20) << "Factura" << false << false;
        QTest::newRow("zip archive") << QByteArray("PK\x03\x04 Factura", 12) << "Factura" << false << false;
        QTest::newRow("gzip") << QByteArray("\x1F\x8B Factura", 10) << "Factura" << false << false;
        // Unlike the rows above, a file whose leading bytes the row calls PDF is searched through
        // its raw bytes and found.
        QTest::newRow("pdf raw bytes") << QByteArray("%PDF-1.4 Factura") << "Factura" << false << true;
    }
    // Each row writes one file and searches only that path, so the hit count is 0 or 1.
    void contentOfOneFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, content);
        QFETCH(bool, regex);
        QFETCH(bool, found);
        Options o;
        o.items = {put(QStringLiteral("file.bin"), bytes)};
        o.content = content;
        o.regex = regex;
        QCOMPARE(runSearch(o).paths.size(), found ? 1 : 0);
    }

    void documentsAndMedia_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<bool>("found");
        QTest::newRow("docx body") << "document.docx" << "párrafo del informe" << "" << true;
        // The part name appears in the archive's raw bytes but is expected not to be found, so a
        // .docx is searched through its extracted text alone.
        QTest::newRow("docx raw bytes not sought") << "document.docx" << "word/document.xml" << "" << false;
        QTest::newRow("plain zip") << "plain.zip" << "a" << "" << false;
        QTest::newRow("jpeg content") << "photo.jpg" << "Exif" << "" << false;
        QTest::newRow("mp3 content") << "song-id3v24.mp3" << "ID3" << "" << false;
        // An empty content string means only the metadata is tested.
        QTest::newRow("xls metadata") << "book.xls" << "" << "cuentas" << true;
        QTest::newRow("xls metadata and content") << "book.xls" << "Ventas" << "cuentas" << true;
        // The content alone would match, but the metadata does not, so the file is left out: both
        // criteria must hold.
        QTest::newRow("metadata fails first") << "book.xls" << "Ventas" << "nada de esto" << false;
    }
    // Searches one checked-in sample file by content and/or metadata, expecting a single hit or
    // none.
    void documentsAndMedia()
    {
        QFETCH(QString, file);
        QFETCH(QString, content);
        QFETCH(QString, metadata);
        QFETCH(bool, found);
        Options o;
        o.items = {data(file)};
        o.content = content;
        o.metadata = metadata;
        QCOMPARE(runSearch(o).paths.size(), found ? 1 : 0);
    }

    void longDocumentFoundToItsEnd_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<bool>("found");
        QTest::newRow("last word") << "colofón" << false << true;
        QTest::newRow("last word, regex") << "colof.n" << true << true;
        // Each paragraph ends in " etiam" and the next starts with "Lorem", so this row expects a
        // newline between paragraphs in the extracted text.
        QTest::newRow("across two paragraphs") << "etiam\nLorem" << false << true;
        QTest::newRow("absent word") << "ornitorrinco" << false << false;
    }
    void longDocumentFoundToItsEnd()
    {
        // 42 paragraphs of 108,000 characters: over four million characters
        // of text, the sought word at the very end.
        QFETCH(QString, content);
        QFETCH(bool, regex);
        QFETCH(bool, found);
        // 1895 copies of the 57-byte sentence give more than enough; truncating to 107994 bytes
        // and appending " etiam" makes each paragraph exactly 108000 bytes.
        QByteArray paragraph = QByteArray("Lorem ipsum dolor sit amet, consectetur adipiscing elit. ").repeated(1895);
        paragraph.truncate(108000 - 6);
        paragraph += " etiam";
        QByteArray body = R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
        for (int i = 0; i < 42; ++i)
            body += "<w:p><w:r><w:t>" + paragraph + (i == 41 ? " colofón" : "") + "</w:t></w:r></w:p>";
        body += "</w:body></w:document>";
        Options o;
        o.items = {put(QStringLiteral("largo.docx"),
                       qvtest::zipOf({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                                      {QStringLiteral("word/document.xml"), body}}, true))};
        o.content = content;
        o.regex = regex;
        QCOMPARE(runSearch(o).paths.size(), found ? 1 : 0);
    }

    void documentTextBoundOnlyPerPart_data()
    {
        // A .docx of some 200 KB whose nine text parts inflate to 6 MiB of
        // paragraphs each, the word in the last: the text has no bound but
        // 16 MiB per part. And a small .docx whose three property parts hold
        // its author and then almost 16 MiB of empty elements each: reading
        // its properties takes nothing from its text.
        const QByteArray open =
            R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
        const QByteArray close = "</w:body></w:document>";
        const QByteArray word = "<w:p><w:r><w:t>colofón</w:t></w:r></w:p>";
        const QByteArray paragraph = "<w:p><w:r><w:t>texto</w:t></w:r></w:p>";
        // The 38-byte paragraph is repeated 6291456 / 38 = 165564 times: 6291432 bytes, just under
        // 6 MiB per part.
        const QByteArray filler = paragraph.repeated(6 * 1024 * 1024 / paragraph.size());
        QList<QPair<QString, QByteArray>> nine{{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                                                {QStringLiteral("word/document.xml"), open + filler + close}};
        // Read in name order: the headers after the body, header8 last.
        for (int i = 1; i <= 8; ++i)
            nine.append({QStringLiteral("word/header%1.xml").arg(i), open + filler + (i == 8 ? word : "") + close});
        // Four-byte empty elements repeated 4 × 1048576 − 1024 times add 16773120 bytes, 4096
        // bytes short of 16 MiB, after the author element.
        const QByteArray props = R"(<cp:coreProperties xmlns:cp="c" xmlns:dc="http://purl.org/dc/elements/1.1/">)"
                                 "<dc:creator>Ana Pérez</dc:creator>"
            + QByteArray("<x/>").repeated(4 * 1024 * 1024 - 1024) + "</cp:coreProperties>";
        QList<QPair<QString, QByteArray>> costly{{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                                                  {QStringLiteral("word/document.xml"), open + word + close}};
        // The same costly properties are stored under all three property part names, so metadata
        // reading goes through roughly 48 MiB before the text is searched.
        for (const char* name : {"docProps/core.xml", "docProps/app.xml", "docProps/custom.xml"})
            costly.append({QLatin1String(name), props});

        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("metadata");
        QTest::newRow("word in the ninth part") << qvtest::zipOf(nine, true) << "colofón" << "";
        QTest::newRow("after costly properties") << qvtest::zipOf(costly, true) << "colofón" << "Ana Pérez";
    }
    void documentTextBoundOnlyPerPart()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, content);
        QFETCH(QString, metadata);
        // The archive must stay small on disk (under 256 KiB), so the test depends on inflated
        // size, not on file size.
        QVERIFY2(archive.size() < 256 * 1024, qPrintable(QString::number(archive.size())));
        Options o;
        o.items = {put(QStringLiteral("documento.docx"), archive)};
        o.content = content;
        o.metadata = metadata;
        // An exact list comparison: exactly one hit, the document.
        QCOMPARE(runSearch(o).paths, QStringList{QStringLiteral("documento.docx")});
    }

    void plainFileOpenedOnce()
    {
        // Every file of a content search is opened once and its status taken
        // once from the open file; its path is never looked up otherwise.
        // Its first 16 bytes tell its format: media and archives are read no
        // further, any other file is read on from there in one go. Watched
        // through strace, one trace file per thread.
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        // Without strace there is nothing to observe, so the test is skipped rather than failed.
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        QTemporaryDir tree;
        QStringList files;
        QHash<QString, qint64> sizes;
        for (int i = 0; i < 40; ++i) {
            // Forty files alternate between sub0 and sub1 by i % 2. Every fourth (i = 0, 4, …, 36)
            // ends with the word, which is why the probe is expected to report 10.
            const QString path = tree.filePath(QStringLiteral("sub%1/f%2.txt").arg(i % 2).arg(i));
            // 10000 bytes of filler, plus 12 bytes for the files that carry the word.
            const QByteArray bytes = QByteArray(10000, 'x') + (i % 4 == 0 ? "ornitorrinco" : "");
            qvtest::writeFile(path, bytes);
            files << path;
            sizes.insert(path, bytes.size());
        }
        QStringList media;
        // (A ZIP is no such file: its directory is read first, to learn
        // whether it is a document.)
        const QList<QByteArray> heads = {QByteArray("\xFF\xD8\xFF\xE0", 4), QByteArray("ID3\x04\0\0\0\0\0\0", 10),
                                         QByteArray("\x1F\x8B\x08\0", 4), QByteArray("\0\0\0\x18" "ftypisom", 12)};
        for (int i = 0; i < heads.size(); ++i) {
            const QString path = tree.filePath(QStringLiteral("sub0/m%1.bin").arg(i));
            qvtest::writeFile(path, heads.at(i) + QByteArray(100000, 'x') + "ornitorrinco");
            media << path;
        }
        QTemporaryDir traces;
        QProcess probe;
        // -ff with -o writes one trace file per thread, named after the prefix "t". -s 4096 keeps
        // long path strings whole. The filter keeps only calls that take a file name or a
        // descriptor. The traced program searches the tree for the word and prints its hit count.
        probe.start(strace, {QStringLiteral("-ff"), QStringLiteral("-qq"), QStringLiteral("-s"), QStringLiteral("4096"),
                             QStringLiteral("-o"), traces.filePath(QStringLiteral("t")), QStringLiteral("-e"),
                             QStringLiteral("trace=%file,%desc"), QStringLiteral(QV_SEARCH_PROBE), tree.path(),
                             QStringLiteral("ornitorrinco")});
        QVERIFY(probe.waitForFinished(qvtest::scaled(120000)));
        const QByteArray out = probe.readAllStandardOutput().trimmed();
        // A nonzero exit together with no output is taken to mean strace itself could not attach
        // here; any other failure goes on to the count check.
        if (probe.exitCode() != 0 && out.isEmpty())
            QSKIP(qPrintable(QStringLiteral("strace cannot trace here: ") + probe.readAllStandardError()));
        QCOMPARE(out, QByteArray("10"));

        // name("path" ...) = result, or name(first argument[, "path"] ...) = result
        static const QRegularExpression call(QStringLiteral(
            "^(\\w+)\\((?:\"([^\"]*)\"|(\\w+)(?:, \"([^\"]*)\")?).*\\)\\s+=\\s+(-?\\d+)"));
        // pread64(descriptor, buffer, count, offset) = result
        static const QRegularExpression readAt(QStringLiteral(", (\\d+), (\\d+)\\)\\s+=\\s+(-?\\d+)$"));
        const QStringList all = files + media;
        QHash<QString, int> opens, statuses;
        QHash<QString, QList<qint64>> asked, got;  // per read: bytes asked for, bytes read
        // Counts any call other than open that names one of the files by path.
        int looksByPath = 0;
        QDirIterator it(traces.path(), QDir::Files);
        while (it.hasNext()) {
            QFile trace(it.next());
            QVERIFY(trace.open(QIODevice::ReadOnly));
            // Descriptors are mapped per trace file, so the same number reused by another thread
            // is not confused with this one.
            QHash<QString, QString> openFiles;  // descriptor -> path, this thread's
            for (const QByteArray& line : trace.readAll().split('\n')) {
                const QString text = QString::fromUtf8(line);
                const QRegularExpressionMatch m = call.match(text);
                if (!m.hasMatch())
                    continue;
                const QString name = m.captured(1);
                const QString first = m.captured(3);
                // A quoted first argument wins; otherwise the path, if any, is the second
                // argument.
                const QString path = m.captured(2).isEmpty() ? m.captured(4) : m.captured(2);
                const QString result = m.captured(5);
                // An open of a watched file records which path the returned descriptor stands for.
                if ((name == QLatin1String("openat") || name == QLatin1String("open")) && all.contains(path)) {
                    ++opens[path];
                    openFiles.insert(result, path);
                } else if (all.contains(path)) {
                    ++looksByPath;  // stat, lstat, statx, access ... by name
                } else if (openFiles.contains(first)) {
                    const QString file = openFiles.value(first);
                    if (name == QLatin1String("close")) {
                        openFiles.remove(first);
                    } else if (name.contains(QLatin1String("stat"))) {
                        ++statuses[file];
                    } else if (name.contains(QLatin1String("read"))) {
                        const QRegularExpressionMatch r = readAt.match(text);
                        // Every read of a watched file must be pread64 with an explicit offset;
                        // any other read call fails the test and prints the trace line.
                        QVERIFY2(name == QLatin1String("pread64") && r.hasMatch(), line.constData());
                        asked[file] << r.captured(1).toLongLong();
                        got[file] << r.captured(3).toLongLong();
                    }
                }
            }
        }
        // Each file, plain or media: exactly one open, one status call on the descriptor, and a
        // first read asking for 16 bytes.
        for (const QString& f : std::as_const(all)) {
            QCOMPARE(opens.value(f), 1);
            QCOMPARE(statuses.value(f), 1);
            QVERIFY2(!asked.value(f).isEmpty(), qPrintable(f));
            QCOMPARE(asked.value(f).constFirst(), qint64(16));
        }
        // Media files get that one 16-byte read and no other.
        for (const QString& f : std::as_const(media))
            QCOMPARE(asked.value(f).size(), 1);
        for (const QString& f : std::as_const(files)) {
            // Plain files get two reads: the 16-byte head and one read of the rest, so a
            // 10012-byte file gives 16 + 9996.
            QCOMPARE(got.value(f).size(), 2);
            QCOMPARE(got.value(f).at(0) + got.value(f).at(1), sizes.value(f));
        }
        QCOMPARE(looksByPath, 0);
    }

    void walkTakesLinksAsWhatTheyLeadTo()
    {
        // A link to a file is searched like the file; a link to nothing, a
        // FIFO and a link to one are left out without being opened. Hits
        // carry the size and time of the file read.
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        qvtest::FifoProbe fifos;
        const QString target = elsewhere.filePath(QStringLiteral("destino.txt"));
        qvtest::writeFile(target, "una Factura");
        QFile t(target);
        QVERIFY(t.open(QIODevice::ReadWrite));
        // A fixed modification time set on the target, so the hit can be checked against it, and
        // not against the link's own time.
        const QDateTime when = QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC);
        QVERIFY(t.setFileTime(when, QFileDevice::FileModificationTime));
        t.close();
        QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("enlace.txt"))));
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("nada.txt")), dir.filePath(QStringLiteral("roto.txt"))));
        QVERIFY(fifos.make(elsewhere.filePath(QStringLiteral("tubo"))));
        QVERIFY(fifos.make(dir.filePath(QStringLiteral("tubo"))));
        // A link to a FIFO outside the folder, next to a FIFO inside it: neither may be opened,
        // since opening a FIFO could block.
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("tubo")), dir.filePath(QStringLiteral("a-tubo"))));
        Options o;
        o.folder = dir.path();
        o.content = QStringLiteral("Factura");
        const Result r = runSearch(o);
        QCOMPARE(r.paths, QStringList{"enlace.txt"});
        const Hit hit = r.batches.first().first();
        // 11 is the length of "una Factura", the target's size, not the link's.
        QCOMPARE(hit.size, qint64(11));
        QCOMPARE(hit.modified, when.toMSecsSinceEpoch());
        QVERIFY(!hit.isDir);
        // The FIFO probe recorded no open of either FIFO.
        QCOMPARE(fifos.opened(), QStringList());
        // Without a reader the walk itself gives size and time.
        o.content.clear();
        // With no content given there is no reader, so size and time here come from the walk
        // instead.
        o.name = QStringLiteral("enlace*");
        const Result named = runSearch(o);
        QCOMPARE(named.paths, QStringList{"enlace.txt"});
        QCOMPARE(named.batches.first().first().size, qint64(11));
        QCOMPARE(named.batches.first().first().modified, when.toMSecsSinceEpoch());
    }

    void cheapCriteria_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extensions");
        QTest::addColumn<qint64>("minSize");
        QTest::addColumn<qint64>("maxSize");
        QTest::addColumn<QStringList>("expected");
        // The largest qint64 stands for "no upper bound".
        const qint64 any = std::numeric_limits<qint64>::max();
        QTest::newRow("name") << "b*" << "" << qint64(0) << any << QStringList{"b.txt"};
        QTest::newRow("extension") << "" << "md" << qint64(0) << any << QStringList{"c.md"};
        // Files are 1, 2 and 3 bytes long; bounds 2..3 keep b.txt and c.md, so both bounds are
        // inclusive.
        QTest::newRow("exact bounds") << "" << "" << qint64(2) << qint64(3) << QStringList{"b.txt", "c.md"};
        // A minimum of 3 keeps only the 3-byte c.md.
        QTest::newRow("lower bound") << "" << "" << qint64(3) << any << QStringList{"c.md"};
    }
    // Three files of 1, 2 and 3 bytes with two extensions, filtered by name, extension and size
    // without any content read.
    void cheapCriteria()
    {
        QFETCH(QString, name);
        QFETCH(QString, extensions);
        QFETCH(qint64, minSize);
        QFETCH(qint64, maxSize);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        qvtest::writeFile(dir.filePath(QStringLiteral("a.txt")), "1");
        qvtest::writeFile(dir.filePath(QStringLiteral("b.txt")), "22");
        qvtest::writeFile(dir.filePath(QStringLiteral("c.md")), "333");
        Options o;
        o.folder = dir.path();
        o.name = name;
        o.extensions = extensions;
        o.minSize = minSize;
        o.maxSize = maxSize;
        QCOMPARE(runSearch(o).paths, expected);
    }

    void datesAreInclusive()
    {
        QTemporaryDir dir;
        const QDateTime when = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
        // f0, f1 and f2 get modification times 0, 100 and 200 seconds after the base time.
        for (int i = 0; i < 3; ++i) {
            const QString path = dir.filePath(QStringLiteral("f%1").arg(i));
            qvtest::writeFile(path, "x");
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(when.addSecs(i * 100), QFileDevice::FileModificationTime));
        }
        Options o;
        o.folder = dir.path();
        o.from = when;
        o.to = when.addSecs(100);
        // The range base..base+100 keeps f0 and f1, both of which sit exactly on an end, and drops
        // f2.
        QCOMPARE(runSearch(o).paths, (QStringList{"f0", "f1"}));
    }

    void explicitPaths()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("sub"));
        qvtest::writeFile(dir.filePath(QStringLiteral("sub/inner.txt")), "x");
        qvtest::writeFile(dir.filePath(QStringLiteral(".hidden.txt")), "x");
        qvtest::writeFile(dir.filePath(QStringLiteral("plain.txt")), "x");
        Options o;
        // The items are a folder, a hidden file, a plain file and a path that does not exist; the
        // missing one produces no hit and no failure.
        o.items = {dir.filePath(QStringLiteral("sub")), dir.filePath(QStringLiteral(".hidden.txt")),
                   dir.filePath(QStringLiteral("plain.txt")), dir.filePath(QStringLiteral("missing.txt"))};
        // By default only plain.txt comes back: the hidden file is dropped, and the folder is
        // neither a hit nor walked into.
        QCOMPARE(runSearch(o).paths, QStringList{"plain.txt"});
        o.includeHidden = true;
        QCOMPARE(runSearch(o).paths, (QStringList{".hidden.txt", "plain.txt"}));
        o.includeFolders = true;
        // With folders included, "sub" itself becomes a hit, but inner.txt never appears, so an
        // explicit folder item is not searched inside.
        QCOMPARE(runSearch(o).paths, (QStringList{".hidden.txt", "plain.txt", "sub"}));
    }

    void foldersAsHits()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("fotos/viejas"));
        qvtest::writeFile(dir.filePath(QStringLiteral("fotos/viejas/fotos.txt")), "fotos");
        Options o;
        o.folder = dir.path();
        o.name = QStringLiteral("fotos*");
        o.includeFolders = true;
        Result r = runSearch(o);
        // "fotos" and "fotos.txt" match "fotos*", while "viejas" in between does not, but the walk
        // still goes through it.
        QCOMPARE(r.paths, (QStringList{"fotos", "fotos.txt"}));
        for (const Hit& hit : r.batches.first()) {
            if (hit.isDir)
                QCOMPARE(hit.size, qint64(0));
        }
        o.content = QStringLiteral("fotos");
        // Once content is sought, folders can no longer match, leaving only the file.
        QCOMPARE(runSearch(o).paths, QStringList{"fotos.txt"});
        o.content.clear();
        o.subfolders = false;
        // Without subfolders only the top level is walked: the folder is found, and fotos.txt, two
        // levels down, is not.
        QCOMPARE(runSearch(o).paths, QStringList{"fotos"});
    }

    void walkLeavesOutHiddenAndLinkedFolders()
    {
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        QDir(dir.path()).mkpath(QStringLiteral(".oculta"));
        qvtest::writeFile(dir.filePath(QStringLiteral(".oculta/a.txt")), "x");
        qvtest::writeFile(dir.filePath(QStringLiteral("b.txt")), "x");
        qvtest::writeFile(elsewhere.filePath(QStringLiteral("c.txt")), "x");
        // A link to another folder, which holds c.txt.
        QVERIFY(QFile::link(elsewhere.path(), dir.filePath(QStringLiteral("enlace"))));
        Options o;
        o.folder = dir.path();
        // Default: the hidden folder and the linked folder are both skipped.
        QCOMPARE(runSearch(o).paths, QStringList{"b.txt"});
        o.includeHidden = true;
        // Hidden folders are now walked, but c.txt never appears, so a linked folder is not
        // followed even then.
        QCOMPARE(runSearch(o).paths, (QStringList{"a.txt", "b.txt"}));
    }

    void batchesInWalkOrder()
    {
        QTemporaryDir dir;
        // 1000 empty files, all matching "n*".
        for (int i = 0; i < 1000; ++i)
            qvtest::writeFile(dir.filePath(QStringLiteral("n%1.txt").arg(i)), QByteArray());
        Options o;
        o.folder = dir.path();
        o.name = QStringLiteral("n*");
        const Result r = runSearch(o);
        QCOMPARE(r.paths.size(), 1000);
        // With at most 256 hits per batch, 1000 hits need at least four batches (1000 / 256 ≈
        // 3.9).
        QVERIFY(r.batches.size() >= 4);
        for (const QList<Hit>& batch : r.batches)
            QVERIFY(!batch.isEmpty() && batch.size() <= 256);
    }

    void unreadableFileIsSkipped()
    {
        QTemporaryDir dir;
        const QString locked = dir.filePath(QStringLiteral("locked.txt"));
        qvtest::writeFile(locked, "Factura");
        // Removes every permission from the file.
        QFile::setPermissions(locked, {});
        qvtest::writeFile(dir.filePath(QStringLiteral("open.txt")), "Factura");
        Options o;
        o.folder = dir.path();
        o.content = QStringLiteral("Factura");
        // Only checks that open.txt is still found, so the unreadable file does not stop or fail
        // the run; whether locked.txt appears is not checked.
        QVERIFY(runSearch(o).paths.contains(QStringLiteral("open.txt")));
    }

    void producerWaitsForRoomUntilCancelled()
    {
        // One reader held in its first test: the producer queues up to 1,024
        // files, then waits for room, asking the cancel while it waits. The
        // cancel lets it go, and no file queued is tested after it.
        std::mutex gate;
        std::condition_variable opened;
        bool open = false;
        std::atomic<bool> cancelled{false};
        // Atomic because the producer thread writes it while the cancel callback, called from
        // other threads, reads it.
        std::atomic<std::thread::id> producerId;
        std::atomic<int> askedByProducer{0};
        std::atomic<int> tested{0};
        std::atomic<int> pushed{0};
        std::atomic<bool> producerDone{false};
        // Counts only the calls made on the producer thread, to see when the producer polls cancel
        // while it waits.
        const std::function<bool()> cancel = [&] {
            if (std::this_thread::get_id() == producerId.load())
                ++askedByProducer;
            return cancelled.load();
        };
        // A pool of one reader whose test blocks on the gate, so after the first file nothing
        // leaves the queue.
        ReaderPool pool(1, [&](Hit&, Scratch&) {
            ++tested;
            std::unique_lock<std::mutex> lock(gate);
            opened.wait(lock, [&] { return open; });
            return true;
        }, cancel);
        // Pushes 3000 single-file groups, far more than the queue holds, so the producer has to
        // wait for room.
        std::thread producer([&] {
            producerId = std::this_thread::get_id();
            for (int i = 0; i < 3000; ++i) {
                std::vector<Hit> group{Hit{QStringLiteral("/f%1").arg(i), 1, 0, false}};
                pool.push(group);
                ++pushed;
            }
            producerDone = true;
        });
        // Opens the gate, cancels and joins the producer on every exit path, including a failed
        // check; destroying a joinable std::thread would end the program.
        const auto release = qScopeGuard([&] {
            cancelled = true;
            {
                std::lock_guard<std::mutex> lock(gate);
                open = true;
            }
            opened.notify_all();
            producer.join();
        });

        // Full but for the share the held reader took, and the producer asks
        // the cancel again while nothing is queued: it waits there.
        QTRY_COMPARE(tested.load(), 1);
        // The producer has started polling cancel, so it is waiting for room.
        QTRY_VERIFY(askedByProducer.load() > 0);
        const int queued = pool.queued();
        // The queue is within 16 of its limit: the held reader took its share out of the queue.
        QVERIFY2(queued >= ReaderPool::kMaxQueued - 16 && queued <= ReaderPool::kMaxQueued,
                 qPrintable(QString::number(queued)));
        const int asked = askedByProducer.load();
        // Further polls while the queued count stays the same show the producer keeps waiting and
        // asks cancel as it does, instead of queuing more.
        QTRY_VERIFY(askedByProducer.load() > asked);
        QCOMPARE(pool.queued(), queued);
        QVERIFY(!producerDone);
        // The files the held reader took, at most one group of them.
        QVERIFY(pushed.load() - queued <= 16);

        // Cancelling alone lets the producer return from its waits, while the reader is still
        // held.
        cancelled = true;
        QTRY_VERIFY(producerDone.load());
        {
            std::lock_guard<std::mutex> lock(gate);
            open = true;
        }
        opened.notify_all();
        QList<Hit> found;
        pool.finish([&](const QList<Hit>& hits) { found += hits; });
        // Only the file already being tested was ever tested; no queued file was tested after the
        // cancel, and even the held file's true result is not delivered.
        QCOMPARE(tested.load(), 1);
        QVERIFY(found.isEmpty());
    }

    void readersStartAsFilesNeedThem_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("readers");
        // With no files, no reader thread starts at all.
        QTest::newRow("no file, no thread") << 0 << 0;
        QTest::newRow("one file") << 1 << 1;
        QTest::newRow("three files") << 3 << 3;
        // 100 files start only the pool's 8 readers.
        QTest::newRow("more files than readers") << 100 << 8;
    }

    void readersStartAsFilesNeedThem()
    {
        // Every reader held in its first test: each holds one file, so the
        // readers started are the files that waited, up to the pool's size,
        // and every file is still tested once the readers go on.
        QFETCH(int, files);
        QFETCH(int, readers);
        std::mutex gate;
        std::condition_variable opened;
        bool open = false;
        std::atomic<int> tested{0};
        const std::function<bool()> cancel = [] { return false; };
        // Up to eight readers, each blocking in its first test, so each reader started holds
        // exactly one file.
        ReaderPool pool(8, [&](Hit&, Scratch&) {
            ++tested;
            std::unique_lock<std::mutex> lock(gate);
            opened.wait(lock, [&] { return open; });
            return true;
        }, cancel);
        const auto openGate = [&] {
            {
                std::lock_guard<std::mutex> lock(gate);
                open = true;
            }
            opened.notify_all();
        };
        // Opens the gate on every exit path, so blocked readers can end even if a check fails.
        const auto release = qScopeGuard(openGate);
        std::vector<Hit> group;
        for (int i = 0; i < files; ++i)
            group.push_back(Hit{QStringLiteral("/f%1").arg(i), 1, 0, false});
        pool.push(group);

        // Waits until the expected number of readers are each blocked in a test, then checks that
        // no more threads started than that.
        QTRY_COMPARE(tested.load(), readers);
        QCOMPARE(pool.started(), readers);
        openGate();
        QList<Hit> found;
        pool.finish([&](const QList<Hit>& hits) { found += hits; });
        QCOMPARE(int(found.size()), files);
        // Finishing every file starts no further readers.
        QCOMPARE(pool.started(), readers);
    }

    void aLongFileHoldsNoOtherFile()
    {
        // The first reader held in a long file: files queued after it get
        // readers of their own and are tested meanwhile.
        std::mutex gate;
        std::condition_variable opened;
        bool open = false;
        std::atomic<int> tested{0};
        const std::function<bool()> cancel = [] { return false; };
        // Only the file named "/long" blocks; every other file is tested at once.
        ReaderPool pool(4, [&](Hit& hit, Scratch&) {
            ++tested;
            if (hit.path == QLatin1String("/long")) {
                std::unique_lock<std::mutex> lock(gate);
                opened.wait(lock, [&] { return open; });
            }
            return true;
        }, cancel);
        const auto openGate = [&] {
            {
                std::lock_guard<std::mutex> lock(gate);
                open = true;
            }
            opened.notify_all();
        };
        const auto release = qScopeGuard(openGate);
        std::vector<Hit> group{Hit{QStringLiteral("/long"), 1, 0, false}};
        pool.push(group);
        // The long file is now being tested and is holding its reader.
        QTRY_COMPARE(tested.load(), 1);
        for (int i = 0; i < 100; ++i)
            group.push_back(Hit{QStringLiteral("/f%1").arg(i), 1, 0, false});
        pool.push(group);
        // 101 tests in all, the long file and the 100 queued after it, while the long file still
        // blocks: the others went to other readers.
        QTRY_COMPARE(tested.load(), 101);
        openGate();
        QList<Hit> found;
        pool.finish([&](const QList<Hit>& hits) { found += hits; });
        QCOMPARE(int(found.size()), 101);
    }

    void cancelStopsWithinOneBlock()
    {
        // A large file without the text: after the cancel, no further block
        // of it is read and the run returns with nothing.
        QTemporaryDir dir;
        const QString big = dir.filePath(QStringLiteral("big.txt"));
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // resize makes a 512 MiB file without writing to it, so it contains no "Factura" and the
        // reader scans it in full unless cancelled.
        QVERIFY(f.resize(512LL * 1024 * 1024));
        f.close();
        std::atomic<int> asked{0};
        Options o;
        o.items = {big};
        o.content = QStringLiteral("Factura");
        // The cancel answers false for its first four calls and true from the fifth on.
        const Result r = runSearch(o, [&] { return ++asked > 4; });
        QVERIFY(r.paths.isEmpty());
        // Asked before each block: the scan saw the cancel at its third
        // block and read no further.
        QVERIFY2(asked >= 5 && asked < 64, qPrintable(QString::number(asked)));
    }

    void cancelledRunDeliversHitsFoundBefore()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 200; ++i)
            qvtest::writeFile(dir.filePath(QStringLiteral("f%1.txt").arg(i)), "Factura");
        std::atomic<bool> stop{false};
        Options o;
        o.folder = dir.path();
        o.content = QStringLiteral("Factura");
        QSet<QString> delivered;
        int count = 0;
        // The first delivered batch sets stop, so later reads see the cancel.
        run(o, [&] { return stop.load(); }, [&](const QList<Hit>& batch) {
            for (const Hit& hit : batch)
                delivered.insert(hit.path);
            count += batch.size();
            stop = true;
        });
        // The hits found before the cancel arrive, each once.
        QVERIFY(count >= 1);
        // As many distinct paths as hits delivered, so no hit arrived twice.
        QCOMPARE(delivered.size(), count);
    }

    // A name that is not UTF-8 is found by name and by content, from the
    // walk and from explicit paths, and the hit's path gives its exact
    // bytes back; a name pattern reads it as shown ("�" for the byte).
    void namesThatAreNotUtf8_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("explicitPaths");
        // Names relative to the folder, as raw bytes, sorted so they can be compared with the
        // sorted hits.
        QTest::addColumn<QByteArrayList>("found");  // below the folder
        QTest::newRow("by name") << "caf*" << QString() << false
                                 << QByteArrayList{"caf\xe9.txt", "d\xff/caf\xe9 2.txt"};
        // The pattern uses the replacement character: "caf\xe9.txt" matches it, while "caf\xe9
        // 2.txt" fails on " 2" before the dot.
        QTest::newRow("by name as shown") << QString::fromUtf8("caf\xef\xbf\xbd.*") << QString() << false
                                          << QByteArrayList{"caf\xe9.txt"};
        QTest::newRow("by content") << QString() << "marea" << false
                                    << QByteArrayList{"caf\xe9.txt", "d\xff/caf\xe9 2.txt", "otro.txt"};
        QTest::newRow("by name and content") << "*.txt" << "marea" << false
                                             << QByteArrayList{"caf\xe9.txt", "d\xff/caf\xe9 2.txt", "otro.txt"};
        // Explicit items leave out otro.txt, and nada\xfe.txt holds no "marea", so two hits
        // remain.
        QTest::newRow("explicit, by content") << QString() << "marea" << true
                                              << QByteArrayList{"caf\xe9.txt", "d\xff/caf\xe9 2.txt"};
        // "?" stands for the one shown character, so only the file with nothing between it and
        // ".txt" matches.
        QTest::newRow("explicit, by name") << "caf?.txt" << QString() << true << QByteArrayList{"caf\xe9.txt"};
    }
    void namesThatAreNotUtf8()
    {
        QFETCH(QString, name);
        QFETCH(QString, content);
        QFETCH(bool, explicitPaths);
        QFETCH(QByteArrayList, found);
        QTemporaryDir dir;
        const QByteArray root = QFile::encodeName(dir.path());
        // Empties the folder by raw names when the test ends, even when a check fails.
        const auto clean = qScopeGuard([&root] { qvtest::emptyRawFolder(root); });
        QVERIFY(qvtest::writeRawFile(root + "/caf\xe9.txt", "la marea sube"));
        // Created with ::mkdir on the raw bytes, so the folder name carries the non-UTF-8 byte
        // unchanged.
        QVERIFY(::mkdir((root + "/d\xff").constData(), 0700) == 0);
        QVERIFY(qvtest::writeRawFile(root + "/d\xff/caf\xe9 2.txt", "marea"));
        QVERIFY(qvtest::writeRawFile(root + "/otro.txt", "marea"));
        QVERIFY(qvtest::writeRawFile(root + "/nada\xfe.txt", "nada"));
        Options o;
        o.name = name;
        o.content = content;
        if (explicitPaths) {
            for (const QByteArray& item : {QByteArray("caf\xe9.txt"), QByteArray("d\xff/caf\xe9 2.txt"),
                                           QByteArray("nada\xfe.txt")})
                o.items << qv::platform::decodeFileName(root + '/' + item);
        } else {
            o.folder = qv::platform::decodeFileName(root);
        }
        QByteArrayList got;
        run(o, [] { return false; }, [&](const QList<Hit>& batch) {
            for (const Hit& hit : batch) {
                const QByteArray bytes = qv::platform::encodeFileName(hit.path);
                QVERIFY2(bytes.startsWith(root + '/'), bytes.constData());
                QVERIFY2(!qvtest::readRawFile(bytes).startsWith("<none>"), bytes.constData());
                got << bytes.mid(root.size() + 1);
                // The hit's size must equal the size of the file actually named by those bytes.
                QCOMPARE(hit.size, qint64(qvtest::readRawFile(bytes).size()));
            }
        });
        std::sort(got.begin(), got.end());
        QCOMPARE(got, found);

        // A search folder whose own name is not UTF-8 is a folder.
        Options inside;
        inside.folder = qv::platform::decodeFileName(root + "/d\xff");
        inside.name = QStringLiteral("*");
        // validate() returns an empty result for this request, which means it is accepted.
        QVERIFY(validate(inside).isEmpty());
    }

    void severalRootsAsSeparateRuns()
    {
        // The explicit paths, then each folder as a run of its own would
        // search it: a folder that does not exist is left out, and a file
        // found both as a path and in a folder comes twice.
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a"));
        const QString b = dir.filePath(QStringLiteral("b"));
        qvtest::writeFile(a + QStringLiteral("/uno.txt"), "Factura");
        qvtest::writeFile(b + QStringLiteral("/dos.txt"), "Factura");
        qvtest::writeFile(b + QStringLiteral("/tres.txt"), "nada");
        Options o;
        o.items = {a + QStringLiteral("/uno.txt")};
        o.content = QStringLiteral("Factura");
        QStringList found;
        // The roots are a, a folder that does not exist, and b. Expected hits are uno.txt as an
        // item, uno.txt again from a, and dos.txt from b; tres.txt lacks the word.
        runEach(o, {a, QStringLiteral("/nonexistent/qv"), b}, [] { return false; }, [&](const QList<Hit>& batch) {
            for (const Hit& hit : batch)
                found << QFileInfo(hit.path).fileName();
        });
        found.sort();
        QCOMPARE(found, (QStringList{QStringLiteral("dos.txt"), QStringLiteral("uno.txt"), QStringLiteral("uno.txt")}));

        // A request run() refuses delivers nothing, whatever the roots.
        o.regex = true;
        // An unbalanced parenthesis makes an invalid regex, so run() refuses the request.
        o.content = QStringLiteral("Fact(");
        bool delivered = false;
        runEach(o, {a, b}, [] { return false; }, [&](const QList<Hit>&) { delivered = true; });
        QVERIFY(!delivered);
    }

    void refusedRequestDoesNothing()
    {
        Options o;
        // A search folder that does not exist is refused before any work, so the cancel is never
        // asked and nothing is delivered.
        o.folder = QStringLiteral("/nonexistent/qv");
        bool asked = false;
        bool delivered = false;
        run(o, [&] { asked = true; return false; }, [&](const QList<Hit>&) { delivered = true; });
        QVERIFY(!asked && !delivered);
    }
};

QV_TEST_MAIN(TestSearchRun, QCoreApplication)
#include "tst_searchrun.moc"
