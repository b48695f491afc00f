// The search's readers over many files, beside the tools a user would reach
// for: `metadataText` over 2,000 photos (JPEGs with EXIF, IPTC and XMP
// written by exiftool) beside `exiftool -r -q` over the same folder, and
// `documentText` over 500 office files (.docx, .odt, .xlsx) beside `unzip -p`
// of their text parts piped to `grep -c`. Both sides run on one thread, in
// turn (A B A B), with warm caches; every run is printed before the medians.
// Set-up: exiftool comes from Debian's libimage-exiftool-perl; the .docx
// files are made with python-docx (python3-docx) when it is there, else by
// the small generator below, like the .odt and .xlsx files.
#include "bench/benchutil.h"
#include "search/metadata.h"
#include "tests/common/ziparchive.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <zlib.h>

namespace {

constexpr int kRounds = 5;
constexpr int kPhotos = 2000;
constexpr int kDocuments = 500;
const char* const kWords[] = {"faro", "costa", "informe", "ventas", "norte", "sur", "puerto", "viento",
                              "marea", "barco", "playa", "roca", "nube", "sol", "luna", "arena"};

bool have(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QString words(QRandomGenerator& rng, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out.append(QLatin1String(kWords[rng.bounded(16)]));
    return out.join(QLatin1Char(' '));
}

// Photos of 1024x768 with a gradient and shapes, then one exiftool call that
// writes camera, dates, author, IPTC keywords and an XMP title to all.
bool makePhotos(const QString& dir)
{
    for (int i = 0; i < kPhotos; ++i) {
        QImage image(1024, 768, QImage::Format_RGB32);
        QLinearGradient g(0, 0, 1024, 768);
        g.setColorAt(0, QColor::fromHsv(i * 37 % 360, 200, 220));
        g.setColorAt(1, QColor::fromHsv(i * 91 % 360, 120, 90));
        QPainter p(&image);
        p.fillRect(image.rect(), g);
        QRandomGenerator rng(i);
        for (int k = 0; k < 40; ++k) {
            p.setBrush(QColor::fromRgb(rng.generate()));
            p.drawEllipse(QPointF(rng.bounded(1024), rng.bounded(768)), 5 + rng.bounded(100), 5 + rng.bounded(100));
        }
        p.end();
        if (!image.save(QStringLiteral("%1/foto%2.jpg").arg(dir).arg(i, 4, 10, QLatin1Char('0')), "JPEG", 85))
            return false;
    }
    return bench::runCommand(QStringLiteral(
        "exiftool -q -overwrite_original -Make=Canon -Model='EOS 5D Mark IV' -Artist='Ana Pérez' "
        "-Copyright='(c) Ana' -DateTimeOriginal='2024:05:01 20:15:00' -LensModel='EF 24-70mm f/2.8L' "
        "-UserComment='Faro de Finisterre' '-ImageDescription<Foto $FileName' -IPTC:Keywords=faro "
        "-IPTC:Keywords=costa -IPTC:City=Fisterra '-XMP-dc:Title<Sol $FileName' -XMP-dc:Creator=Ana '%1'")
                                 .arg(dir));
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray paragraphs(QRandomGenerator& rng, const char* open, const char* close, int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += open + words(rng, 12 + rng.bounded(30)).toUtf8() + close;
    return out;
}

// 500 documents of about 80 paragraphs: a third each .docx, .odt, .xlsx.
bool makeDocuments(const QString& dir, bool* pythonDocx)
{
    const int third = kDocuments / 3;
    *pythonDocx = bench::runCommand(QStringLiteral("/usr/bin/python3 -c 'import docx' 2>/dev/null"));
    if (*pythonDocx) {
        const QString script = QStringLiteral(
            "import docx, random, sys\n"
            "w = %1\n"
            "for i in range(%2):\n"
            "    random.seed(i); d = docx.Document()\n"
            "    for k in range(80): d.add_paragraph(' '.join(random.choice(w) for _ in range(random.randint(12, 41))))\n"
            "    d.save(sys.argv[1] + '/doc%04d.docx' % i)\n");
        QStringList ws;
        for (const char* w : kWords)
            ws.append(QStringLiteral("'%1'").arg(QLatin1String(w)));
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), script.arg(QStringLiteral("[%1]").arg(ws.join(QLatin1Char(',')))).arg(third), dir});
        if (!p.waitForFinished(600000) || p.exitCode() != 0)
            *pythonDocx = false;
    }
    for (int i = 0; i < kDocuments; ++i) {
        QRandomGenerator rng(i);
        const int kind = i < third ? 0 : i < 2 * third ? 1 : 2;
        if (kind == 0 && *pythonDocx)
            continue;
        QByteArray zip;
        QString name;
        if (kind == 0) {
            name = QStringLiteral("doc%1.docx").arg(i, 4, 10, QLatin1Char('0'));
            zip = qvtest::zipOf({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                                 {QStringLiteral("word/document.xml"),
                                  "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'><w:body>"
                                      + paragraphs(rng, "<w:p><w:r><w:t>", "</w:t></w:r></w:p>", 80) + "</w:body></w:document>"}},
                                true);
        } else if (kind == 1) {
            name = QStringLiteral("doc%1.odt").arg(i, 4, 10, QLatin1Char('0'));
            zip = qvtest::zipOf({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                                 {QStringLiteral("META-INF/manifest.xml"), "<manifest/>"},
                                 {QStringLiteral("content.xml"),
                                  "<office:document-content xmlns:office='urn:oasis:names:tc:opendocument:xmlns:office:1.0' "
                                  "xmlns:text='urn:oasis:names:tc:opendocument:xmlns:text:1.0'><office:body><office:text>"
                                      + paragraphs(rng, "<text:p>", "</text:p>", 80)
                                      + "</office:text></office:body></office:document-content>"},
                                 {QStringLiteral("styles.xml"), "<office:document-styles/>"}},
                                true);
        } else {
            name = QStringLiteral("doc%1.xlsx").arg(i, 4, 10, QLatin1Char('0'));
            zip = qvtest::zipOf({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                                 {QStringLiteral("xl/sharedStrings.xml"),
                                  "<sst>" + paragraphs(rng, "<si><t>", "</t></si>", 80) + "</sst>"},
                                 {QStringLiteral("xl/worksheets/sheet1.xml"),
                                  "<worksheet><sheetData>" + paragraphs(rng, "<row><c t='inlineStr'><is><t>", "</t></is></c></row>", 20)
                                      + "</sheetData></worksheet>"}},
                                true);
        }
        if (!writeFile(dir + QLatin1Char('/') + name, zip))
            return false;
    }
    return true;
}

void printRuns(const char* what, const std::vector<double>& medians)
{
    std::printf("%s\n", what);
    bench::row("ours", medians[0]);
    bench::row("the other tool", medians[1]);
    if (medians[0] > 0 && medians[1] > 0)
        std::printf("  %-46s %9.1fx\n", "ours faster by", medians[1] / medians[0]);
}

// Runs both in turn, printing every run, and returns the two medians.
std::vector<double> alternate(const std::function<bool()>& ours, const std::function<bool()>& other)
{
    int round = 0;
    const auto timed = [&round](const char* who, const std::function<bool()>& f) {
        return [who, f, &round] {
            QElapsedTimer t;
            t.start();
            const bool ok = f();
            std::printf("    run %d %-8s %9.1f ms%s\n", round / 2 + 1, who, t.nsecsElapsed() / 1e6, ok ? "" : " (failed)");
            ++round;
            return ok;
        };
    };
    return bench::alternatingMediansMs(kRounds, {timed("ours", ours), timed("other", other)});
}

}  // namespace

int main(int argc, char* argv[])
{
    bench::offscreenByDefault();
    QGuiApplication app(argc, argv);
    QTemporaryDir root;
    const QString photos = root.filePath(QStringLiteral("photos"));
    const QString docs = root.filePath(QStringLiteral("docs"));
    QDir().mkpath(photos);
    QDir().mkpath(docs);

    if (!have(QStringLiteral("exiftool"))) {
        std::printf("metadataText: exiftool is missing (Debian: apt-get install libimage-exiftool-perl)\n");
    } else if (!makePhotos(photos)) {
        std::printf("metadataText: could not make the photos\n");
    } else {
        const QStringList files = QDir(photos).entryList(QDir::Files, QDir::Name);
        qint64 lines = 0;
        const auto medians = alternate(
            [&] {
                lines = 0;
                for (const QString& f : files)
                    lines += Search::metadataText(photos + QLatin1Char('/') + f).count(QLatin1Char('\n'));
                return lines > 0;
            },
            [&] { return bench::runCommand(QStringLiteral("exiftool -r -q '%1' > /dev/null").arg(photos)); });
        char what[160];
        std::snprintf(what, sizeof what, "metadataText, %lld photos 1024x768 (%lld lines) vs exiftool -r -q",
                      static_cast<long long>(files.size()), static_cast<long long>(lines));
        printRuns(what, medians);
    }

    bool pythonDocx = false;
    if (!have(QStringLiteral("unzip"))) {
        std::printf("documentText: unzip is missing (Debian: apt-get install unzip)\n");
    } else if (!makeDocuments(docs, &pythonDocx)) {
        std::printf("documentText: could not make the documents\n");
    } else {
        const QStringList files = QDir(docs).entryList(QDir::Files, QDir::Name);
        qint64 hits = 0;
        const auto medians = alternate(
            [&] {
                hits = 0;
                for (const QString& f : files) {
                    QString text;
                    if (Search::documentText(docs + QLatin1Char('/') + f, &text))
                        hits += text.contains(QLatin1String("marea")) ? 1 : 0;
                }
                return hits > 0;
            },
            [&] {
                return bench::runCommand(QStringLiteral(
                    "cd '%1' && { for f in *.docx; do unzip -p \"$f\" 'word/*.xml'; done; "
                    "for f in *.odt; do unzip -p \"$f\" content.xml styles.xml; done; "
                    "for f in *.xlsx; do unzip -p \"$f\" xl/sharedStrings.xml 'xl/worksheets/sheet*.xml'; done; } "
                    "| grep -c marea > /dev/null")
                                             .arg(docs));
            });
        char what[160];
        std::snprintf(what, sizeof what, "documentText, %lld documents (.docx by %s) vs unzip -p | grep -c",
                      static_cast<long long>(files.size()), pythonDocx ? "python-docx" : "the generator");
        printRuns(what, medians);
    }
    return 0;
}
