// Every input kept in tests/data/search/regress (inputs that once crashed a
// reader or made it slow, and hostile files of each kind) goes through
// every reader and pattern builder, and each finishes quickly.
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
        QElapsedTimer timer;
        timer.start();

        QString text;
        documentText(path, &text);
        QVERIFY(metadataText(path).size() <= kTextLimit + kMaxValue + kMaxName + 3);
        Collector tiff;
        parseTiff(bufferReader(bytes, &tiff.budget), tiff);
        Collector ps;
        parsePhotoshop(QByteArray("Photoshop 3.0\0", 14) + bytes, ps);
        Collector xml;
        parseXml(bytes, xml, {});
        Collector scoped;
        parseXml(bytes, scoped, u"metadata");
        // The readers that take the file itself, each from the start.
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        Collector cfb;
        parseCfb(in, cfb);
        Collector audio;
        parseId3(fileReader(in, 0, &audio.budget), audio);
        parseId3v1(in, audio);
        parseFlac(in, 0, audio);
        walkOgg(in, audio);
        walkRiff(in, audio);
        parseVorbisComment(bytes, 0, audio);
        Collector mp4;
        parseMp4Boxes(in, 0, in.size(), QByteArray(), 0, mp4);
        Collector pdf;
        Pdf(in, &pdf.budget).read(pdf);
        // No line a file produces holds a line break of its own.
        for (const Collector* c : {&tiff, &ps, &xml, &scoped, &cfb, &audio, &mp4, &pdf})
            QVERIFY(!c->text.contains(QLatin1Char('\r')));
        const QString patterns = QString::fromUtf8(bytes.left(4096));
        Options o;
        o.items = {path};
        o.name = patterns;
        o.extensions = patterns;
        validate(o);
        (void)nameRegex(patterns, false).isValid();
        (void)extensionRegex(patterns).isValid();

        QVERIFY2(timer.elapsed() < 2000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    }
};

QV_TEST_MAIN(TestRegress, QCoreApplication)
#include "tst_regress.moc"
