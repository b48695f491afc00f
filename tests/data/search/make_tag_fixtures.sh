#!/usr/bin/env bash
# Makes the fixtures of the audio, MP4/QuickTime, PDF and compound-file
# readers with the tools such files come from. Debian packages: ffmpeg,
# id3v2, qpdf, libimage-exiftool-perl, libspreadsheet-writeexcel-perl
# (apt-get install them first). The outputs are checked in; run this again
# only to change them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ff() { ffmpeg -nostdin -loglevel error -y -fflags +bitexact "$@"; }
tone=(-f lavfi -i "sine=frequency=440:duration=0.2:sample_rate=8000")

# MP3 with an ID3v2.3 tag in Latin-1 and an ID3v1 tag, written by id3v2.
ff "${tone[@]}" -c:a libmp3lame -b:a 8k -write_xing 0 -id3v2_version 0 "$work/plain.mp3"
cp "$work/plain.mp3" song-id3v23.mp3
id3v2 -t "Canción del faro" -a "Ana Pérez" -A "Costa" -y 2024 -g 13 -c "Nice" song-id3v23.mp3
# MP3 with an ID3v2.4 tag in UTF-8 and an ID3v1 tag, written by ffmpeg.
ff "${tone[@]}" -c:a libmp3lame -b:a 8k -write_xing 0 -id3v2_version 4 -write_id3v1 1 \
    -metadata title="Marea" -metadata artist="Luis" -metadata album="Norte" \
    -metadata comment="Grabado en el puerto" -metadata MOOD=calm song-id3v24.mp3

# Vorbis comments in FLAC, Ogg Vorbis and Ogg Opus.
meta=(-metadata title=Blue -metadata artist="Ana Pérez" -metadata album=Costa -metadata date=2024)
ff "${tone[@]}" -c:a flac "${meta[@]}" song.flac
ff "${tone[@]}" -c:a libvorbis -q:a 0 "${meta[@]}" song.ogg
ff -f lavfi -i "sine=frequency=440:duration=0.2:sample_rate=48000" -c:a libopus -b:a 6k "${meta[@]}" song.opus

# WAV with a LIST INFO chunk.
ff "${tone[@]}" -c:a pcm_u8 -t 0.05 -metadata title=Faro -metadata artist=Ana -metadata comment=Noche song.wav

# M4A with an item list, and a QuickTime movie with user-data text atoms.
ff "${tone[@]}" -c:a aac -b:a 8k "${meta[@]}" -metadata comment="Grabado" song.m4a
ff -f lavfi -i "color=c=blue:s=16x16:d=0.1" -c:v mjpeg -f mov \
    -metadata title="Puerto" -metadata artist=Luis -metadata date=2023 movie.mov

# PDF: one page written here, its information and XMP written by exiftool
# (an incremental update), then rewritten by qpdf with a cross-reference
# stream and object streams.
cat > "$work/base.pdf" <<'P'
%PDF-1.4
1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj
2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj
3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 72 72] >> endobj
trailer << /Root 1 0 R /Size 4 >>
%%EOF
P
qpdf "$work/base.pdf" "$work/fixed.pdf" 2>/dev/null || [ $? -eq 3 ]
cp "$work/fixed.pdf" report.pdf
exiftool -q -overwrite_original -PDF:Title="Informe anual" -PDF:Author="Ana Pérez" \
    -PDF:Keywords="faro, costa" -XMP-dc:Description="Memoria del faro" report.pdf
qpdf --object-streams=generate --compress-streams=y report.pdf report-objstm.pdf

# Excel 97 workbook (a compound file) with summary properties.
perl -MSpreadsheet::WriteExcel -e '
    my $wb = Spreadsheet::WriteExcel->new("book.xls");
    $wb->set_properties(title => "Cuentas", author => "Luis", subject => "Ventas",
                        keywords => "norte, sur", comments => "Primer trimestre");
    $wb->add_worksheet()->write(0, 0, "Ventas");
    $wb->close();'
