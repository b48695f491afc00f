// The tag readers of the search over many media files and PDFs, beside one
// `exiftool -fast2` process over the same folder, both asking the same of
// every file: does any tag's value hold a name (letter case ignored)? The
// files: 500 MP3s (ID3v2.3 and ID3v1 written by id3v2), 200 FLAC, Ogg
// Vorbis and Opus files and 200 MP4 files (tagged by ffmpeg with -metadata)
// and 200 PDFs (written by qpdf). Ours runs in this process, exiftool is a
// whole process (its start included); both on one thread, in turn
// (A B A B), with warm caches; every run is printed before the medians.
// The readers are chosen here by the file's leading bytes, as the metadata
// text of a file chooses them.
// Set-up (Debian): ffmpeg, id3v2, qpdf, libimage-exiftool-perl.
#include "bench/benchutil.h"
#include "search/pdf.h"
#include "search/readers.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRounds = 5;

const char kMake[] = R"SH(set -e
cd "$1"
ff() { ffmpeg -nostdin -loglevel error -y "$@"; }
mkdir -p mp3 audio mp4 pdf
ff -f lavfi -i sine=frequency=440:duration=5 -c:a libmp3lame -b:a 64k -id3v2_version 0 base.mp3
for i in $(seq 0 499); do
    cp base.mp3 mp3/s$i.mp3
    id3v2 -t "Canción $i" -a "Artista $((i % 37))" -A "Álbum $((i % 11))" -y 2024 -c "Comentario $i" mp3/s$i.mp3
done
ff -f lavfi -i sine=frequency=440:duration=5 -c:a flac base.flac
ff -f lavfi -i sine=frequency=440:duration=5 -c:a libvorbis base.ogg
ff -f lavfi -i sine=frequency=440:duration=5:sample_rate=48000 -c:a libopus base.opus
ff -f lavfi -i sine=frequency=440:duration=5 -c:a aac -b:a 64k base.m4a
for i in $(seq 0 199); do
    ext=$(echo flac ogg opus | cut -d' ' -f$((i % 3 + 1)))
    ff -i base.$ext -c copy -metadata title="Canción $i" -metadata artist="Artista $((i % 37))" \
        -metadata album="Álbum $((i % 11))" -metadata date=2024 audio/a$i.$ext
    ff -i base.m4a -c copy -metadata title="Canción $i" -metadata artist="Artista $((i % 37))" \
        -metadata album="Álbum $((i % 11))" -metadata comment="Comentario $i" mp4/m$i.m4a
    printf '%%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >> endobj\n4 0 obj << /Title (Informe %d) /Author (Autor %d) /Subject (Faro) /Keywords (costa, norte) /Creator (bench) >> endobj\ntrailer << /Root 1 0 R /Info 4 0 R /Size 5 >>\n%%%%EOF\n' $i $((i % 13)) > base.pdf
    if [ $((i % 2)) -eq 0 ]; then opts=--object-streams=generate; else opts=--object-streams=disable; fi
    qpdf $opts base.pdf pdf/d$i.pdf || [ $? -eq 3 ]
done
rm -f base.*
)SH";

bool have(const char* program)
{
    return !QStandardPaths::findExecutable(QLatin1String(program)).isEmpty();
}

// The lines of one file, the reader chosen by its first bytes.
QString tags(const QString& path)
{
    using namespace Search;
    QFile file(path);
    if (!openRegularFile(file, QIODevice::Unbuffered))
        return QString();
    const QByteArray h = file.read(16);
    Collector c;
    if (h.startsWith("RIFF")) {
        walkRiff(file, c);
    } else if (h.startsWith("fLaC")) {
        parseFlac(file, 0, c);
    } else if (h.startsWith("OggS")) {
        walkOgg(file, c);
    } else if (h.startsWith("ID3")) {
        parseId3(fileReader(file, 0, &c.budget), c);
        parseId3v1(file, c);
    } else if (isMp4Header(h)) {
        parseMp4Boxes(file, 0, file.size(), QByteArray(), 0, c);
    } else if (h.startsWith("%PDF-")) {
        Pdf(file, &c.budget).read(c);
    }
    return c.text;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (const char* tool : {"ffmpeg", "id3v2", "qpdf", "exiftool"}) {
        if (!have(tool)) {
            std::printf("%s is missing (Debian: ffmpeg, id3v2, qpdf, libimage-exiftool-perl)\n", tool);
            return 1;
        }
    }
    QTemporaryDir dir;
    std::printf("making the files...\n");
    QTemporaryDir work;
    QFile script(work.filePath(QStringLiteral("make.sh")));
    if (!script.open(QIODevice::WriteOnly) || script.write(kMake) < 0 || !script.flush()
        || !bench::runCommand(QStringLiteral("bash '%1' '%2'").arg(script.fileName(), dir.path()))) {
        std::printf("could not make the files\n");
        return 1;
    }
    QStringList files;
    for (QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files.append(it.next());
    files.sort();
    qint64 lines = 0;
    for (const QString& f : std::as_const(files))
        lines += tags(f).count(QLatin1Char('\n'));

    const QString name = QStringLiteral("Artista 7");
    const auto search = [&] {
        int hits = 0;
        for (const QString& f : std::as_const(files))
            hits += tags(f).contains(name, Qt::CaseInsensitive) ? 1 : 0;
        return hits;
    };
    const QString exiftool = QStringLiteral(
        "exiftool -fast2 -r -q -if 'grep { !ref($_) and /%1/i } values %{$$self{VALUE}}' -p '$FileName' '%2'")
                                 .arg(name, dir.path());
    QProcess query;
    query.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), exiftool});
    query.waitForFinished(600000);
    std::printf("hits: ours %d, exiftool %lld\n", search(), qint64(query.readAllStandardOutput().count('\n')));
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer t;
        t.start();
        const int hits = search();
        ours.push_back(t.nsecsElapsed() / 1e6);
        std::printf("    run %d %-8s %9.1f ms\n", round + 1, "ours", ours.back());
        t.start();
        const bool ok = bench::runCommand(exiftool + QStringLiteral(" > /dev/null"));
        theirs.push_back(t.nsecsElapsed() / 1e6);
        std::printf("    run %d %-8s %9.1f ms%s\n", round + 1, "exiftool", theirs.back(), ok ? "" : " (failed)");
        (void)hits;
    }
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    const double a = ours[ours.size() / 2];
    const double b = theirs[theirs.size() / 2];
    std::printf("tag readers, %lld files (500 MP3, 200 FLAC/Ogg/Opus, 200 M4A, 200 PDF; %lld lines) vs exiftool -fast2 -if\n",
                qint64(files.size()), lines);
    bench::row("ours", a);
    bench::row("exiftool -fast2 -r -q -if (any tag)", b);
    std::printf("  %-46s %9.1fx\n", "ours faster by", b / a);
    return 0;
}
