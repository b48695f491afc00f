// Every input kept in tests/data/search/regress (inputs that once crashed a
// reader or made it slow, and hostile files of each kind) goes through
// every reader and pattern builder, and none does more work than one file
// may cost: bytes read, bytes inflated and structure steps, as the readers
// count them, never the time they took on a machine that may be busy.
#include "search/metadata.h"
#include "search/pdf.h"
#include "search/readers.h"
#include "search/searchengine.h"
#include "tests/common/testmain.h"

using namespace Search;

class TestRegress : public QObject {
    Q_OBJECT

private slots:
    void replay_data()
    {
        QTest::addColumn<QString>("path");
        const QDir dir(QStringLiteral(QV_TEST_DATA "/search/regress"));
        const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QFileInfo& f : files)
            QTest::newRow(qPrintable(f.fileName())) << f.filePath();
    }
    void replay()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QStringList costly;
        // Runs one reader and notes it when the work it did (as counted
        // where it is done) was not all paid from the file's budget, which
        // is bounded: by the size of the file for a document's text, else
        // by one figure. A few bytes of leading bytes are read unpaid.
        const auto bounded = [&](const char* reader, const Budget& budget, const std::function<void()>& read,
                                 qint64 limit = Budget::kPerFile) {
            const Work before = threadWork();
            const qint64 left = budget.left();
            read();
            const Work& after = threadWork();
            const qint64 work = after.bytesRead - before.bytesRead + after.bytesInflated - before.bytesInflated
                + (after.steps - before.steps) * Budget::kStepCost;
            const qint64 paid = left - budget.left();
            if (work > paid + 64 || paid > limit)
                costly << QStringLiteral("%1: work %2, paid %3").arg(QLatin1String(reader)).arg(work).arg(paid);
        };

        const qint64 documentLimit = Budget::forArchive(bytes.size()).left();
        Budget documentBudget(documentLimit), metadataBudget;
        bounded("documentText", documentBudget, [&] {
            QString text;
            documentText(path, &text, &documentBudget);
        }, documentLimit);
        bounded("metadataText", metadataBudget, [&] {
            QVERIFY(metadataText(path, &metadataBudget).size() <= kTextLimit + kMaxValue + kMaxName + 3);
        });
        Collector tiff, ps, xml, scoped;
        bounded("parseTiff", tiff.budget, [&] { parseTiff(bufferReader(bytes, &tiff.budget), tiff); });
        bounded("parsePhotoshop", ps.budget, [&] { parsePhotoshop(QByteArray("Photoshop 3.0\0", 14) + bytes, ps); });
        bounded("parseXml", xml.budget, [&] { parseXml(bytes, xml, {}); });
        bounded("parseXml, scoped", scoped.budget, [&] { parseXml(bytes, scoped, u"metadata"); });
        // The readers that take the file itself, each from the start.
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        Collector cfb, audio, mp4, pdf;
        bounded("parseCfb", cfb.budget, [&] { parseCfb(in, cfb); });
        bounded("audio", audio.budget, [&] {
            parseId3(fileReader(in, 0, &audio.budget), audio);
            parseId3v1(in, audio);
            parseFlac(in, 0, audio);
            walkOgg(in, audio);
            walkRiff(in, audio);
            parseVorbisComment(bytes, 0, audio);
        });
        bounded("parseMp4Boxes", mp4.budget, [&] { parseMp4Boxes(in, 0, in.size(), QByteArray(), 0, mp4); });
        bounded("Pdf", pdf.budget, [&] { Pdf(in, &pdf.budget).read(pdf); });
        // No line a file produces holds a line break of its own.
        for (const Collector* c : {&tiff, &ps, &xml, &scoped, &cfb, &audio, &mp4, &pdf})
            QVERIFY(!c->text.contains(QLatin1Char('\r')));
        QVERIFY2(costly.isEmpty(), qPrintable(costly.join(QStringLiteral("; "))));

        // The pattern builders compile an expression of bounded length,
        // whatever the text: the compile's work grows with it.
        const QString patterns = QString::fromUtf8(bytes.left(4096));
        Options o;
        o.items = {path};
        o.name = patterns;
        o.extensions = patterns;
        validate(o);
        QVERIFY(nameRegex(patterns, false).pattern().size() <= 65536);
        QVERIFY(extensionRegex(patterns).pattern().size() <= 65536);
    }
};

QV_TEST_MAIN(TestRegress, QCoreApplication)
#include "tst_regress.moc"
