// The search's readers over many files, beside the tools a user would reach
// for, each side asking the same question of every file: the photos among
// 2,000 (JPEGs with EXIF, IPTC and XMP written by exiftool) that hold a name
// in any metadata value, by `metadataText` beside one `exiftool -fast2` with
// an -if query over the same folder; and the office files among 500 (.docx,
// .odt, .xlsx) whose text holds a word, by `documentText` beside one Python
// process that reads their text parts with its zipfile module and looks for
// the word in the XML, and beside three unzip processes given the archive
// names as patterns (one per format) piped to grep. Our side runs in this
// process, the other side as whole processes (their start included). Both
// on one thread, in turn (A B A B), with warm caches; every run is printed
// before the medians.
// Set-up: exiftool comes from Debian's libimage-exiftool-perl; the .docx
// files are made with python-docx (python3-docx) when it is there, else by
// the small generator below, like the .odt and .xlsx files.
#include "bench/benchutil.h"
#include "search/metadata.h"
#include "search/readers.h"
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
        const QString name = QStringLiteral("Ana Pérez");
        int ours = 0;
        const auto search = [&] {
            ours = 0;
            for (const QString& f : files)
                ours += Search::metadataText(photos + QLatin1Char('/') + f).contains(name, Qt::CaseInsensitive) ? 1 : 0;
            return ours > 0;
        };
        // Any tag's value, letter case ignored, as the metadata text is searched.
        const QString exiftool = QStringLiteral(
            "exiftool -fast2 -r -q -if 'grep { !ref($_) and /%1/i } values %{$$self{VALUE}}' -p '$FileName' '%2'")
                                     .arg(name, photos);
        search();
        QProcess p;
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), exiftool});
        p.waitForFinished(600000);
        const qint64 theirs = p.readAllStandardOutput().count('\n');
        const auto medians = alternate(search, [&] { return bench::runCommand(exiftool + QStringLiteral(" > /dev/null")); });
        char what[256];
        std::snprintf(what, sizeof what,
                      "metadataText, %lld photos 1024x768, hits %d vs exiftool -fast2 -if (any tag), hits %lld",
                      static_cast<long long>(files.size()), ours, static_cast<long long>(theirs));
        printRuns(what, medians);
    }

    bool pythonDocx = false;
    if (!QFile::exists(QStringLiteral("/usr/bin/python3"))) {
        std::printf("documentText: python3 is missing\n");
    } else if (!makeDocuments(docs, &pythonDocx)) {
        std::printf("documentText: could not make the documents\n");
    } else {
        const QStringList files = QDir(docs).entryList(QDir::Files, QDir::Name);
        int hits = 0;
        // The text handed over piece by piece and searched as it comes, as
        // the search does, until the word is found.
        const auto search = [&] {
            hits = 0;
            for (const QString& f : files) {
                QFile file(docs + QLatin1Char('/') + f);
                if (!Search::openRegularFile(file))
                    continue;
                QString window;
                bool found = false;
                Search::documentText(file, [&](QStringView piece) {
                    window += piece;
                    found = window.contains(QLatin1String("marea"));
                    if (window.size() > 4096)
                        window = window.right(4);
                    return !found;
                });
                hits += found ? 1 : 0;
            }
            return hits > 0;
        };
        // One process for all files: the same text parts, the word sought
        // in their XML as it is stored.
        const QString script = QStringLiteral(
            "import os, re, sys, zipfile\n"
            "parts = re.compile(r'^(word/(document|header\\d*|footer\\d*|footnotes|endnotes|comments)"
            "|xl/(sharedStrings|worksheets/sheet\\d+)|ppt/(slides/slide\\d+|notesSlides/notesSlide\\d+))\\.xml$"
            "|^(content|styles)\\.xml$')\n"
            "hits = 0\n"
            "for f in sorted(os.listdir(sys.argv[1])):\n"
            "    with zipfile.ZipFile(os.path.join(sys.argv[1], f)) as z:\n"
            "        for n in z.namelist():\n"
            "            if parts.match(n) and b'marea' in z.read(n):\n"
            "                hits += 1\n"
            "                break\n"
            "print(hits)\n");
        int theirs = -1;
        const auto python = [&] {
            QProcess p;
            p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, docs});
            if (!p.waitForFinished(600000) || p.exitCode() != 0)
                return false;
            theirs = p.readAllStandardOutput().trimmed().toInt();
            return true;
        };
        search();
        python();
        const auto medians = alternate(search, python);
        char what[256];
        std::snprintf(what, sizeof what,
                      "documentText, %lld documents (.docx by %s), hits %d vs one python3 zipfile process, hits %d",
                      static_cast<long long>(files.size()), pythonDocx ? "python-docx" : "the generator", hits, theirs);
        printRuns(what, medians);

        // unzip as a user would run it over many files without a process
        // each: archive names as a pattern, one unzip per format, the lines
        // that hold the word counted (not the files).
        const QString unzip = QStringLiteral(
            "cd '%1' && { unzip -p '*.docx' 'word/*.xml'; unzip -p '*.odt' content.xml styles.xml; "
            "unzip -p '*.xlsx' xl/sharedStrings.xml 'xl/worksheets/sheet*.xml'; } | grep -c marea").arg(docs);
        if (have(QStringLiteral("unzip"))) {
            QProcess u;
            u.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), unzip});
            u.waitForFinished(600000);
            const QByteArray lines = u.readAllStandardOutput().trimmed();
            const auto byUnzip = alternate(search, [&] { return bench::runCommand(unzip + QStringLiteral(" > /dev/null")); });
            std::snprintf(what, sizeof what,
                          "documentText, the same %lld documents, hits %d vs 3 unzip -p processes (archive "
                          "patterns) | grep -c, %s lines",
                          static_cast<long long>(files.size()), hits, lines.constData());
            printRuns(what, byUnzip);
        } else {
            std::printf("documentText vs unzip: unzip is missing (Debian: apt-get install unzip)\n");
        }
    }
    return 0;
}
