// The machinery shared by the search's format readers: the collector of one
// file's metadata lines, the work budget of one file, the bounded byte
// readers and decoders, and the readers of embedded photo metadata, XML and
// ZIP containers. Internal to the search library (and its tests and fuzz
// harnesses); callers use search/metadata.h.
//
// Every reader takes hostile input: offsets and lengths are checked before
// use, walks have step limits, and one budget per file bounds the bytes read
// and inflated and the structure steps taken, so no file can make a search
// spin or allocate without bound. Nothing throws, nothing reports: a bad file
// gives less text.
#pragma once

#include "search/budget.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace Search {

// A single read never takes more than this.
constexpr qint64 kMaxRead = 16 * 1024 * 1024;
// The collected text is closed once longer than this.
constexpr qsizetype kTextLimit = 0x3FFFF;
// A value contributes at most this many code units to a line.
constexpr qsizetype kMaxValue = 4096;
// A name is cut to this many code units.
constexpr qsizetype kMaxName = 256;

// The metadata lines of one file ("name: value\n"), and its budget.
class Collector {
public:
    QString text;
    Budget budget;

    // Appends one line with a cleaned value; see the .cpp for the rules.
    void add(const QString& name, const QString& value);
    // Whether every reader should stop: the text is closed or the budget spent.
    bool full() const { return text.size() > kTextLimit || budget.exhausted(); }
};

// Reader of random access: (offset, length) to the bytes found there.
using Reader = std::function<QByteArray(qint64 offset, qint64 length)>;

QString text8(const QByteArray& bytes);
QString text16(const QByteArray& bytes, bool littleEndian);
QString joinValues(const QStringList& values);
qint64 num(const QByteArray& bytes, qint64 pos, bool littleEndian);
// Opens a regular file to read; a pipe or device is never opened, so that
// no reader waits on one.
bool openRegularFile(QFile& file, QIODevice::OpenMode extra = {});
QByteArray readAt(QFile& file, qint64 offset, qint64 length, Budget* budget = nullptr);
// The array must outlive the reader.
Reader bufferReader(const QByteArray& bytes, Budget* budget = nullptr);
Reader fileReader(QFile& file, qint64 base, Budget* budget = nullptr);

// TIFF and EXIF, IPTC and XMP.
void parseTiff(const Reader& read, Collector& collector);
QString tiffTagName(quint32 tag);
void parsePhotoshop(const QByteArray& payload, Collector& collector);
void parseXml(const QByteArray& xml, Collector& collector, QStringView scope);

// zlib decompression: raw deflate, or zlib/gzip detected from the header.
QByteArray inflateData(const QByteArray& input, bool raw, qint64 limit, Budget* budget = nullptr);

// A minimal read-only ZIP reader: central directory, stored and deflated
// entries up to 16 MiB.
class Zip {
public:
    struct Entry {
        int method = 0;
        qint64 compressedSize = 0;
        qint64 size = 0;
        qint64 offset = 0;
    };
    // Directory records beyond this many are not read.
    static constexpr int kMaxEntries = 65536;

    explicit Zip(QFile& file, Budget* budget = nullptr);
    QByteArray data(const QString& name) const;

    QFile* file;
    QHash<QString, Entry> entries;
    QStringList order;  // names in directory order, each once

private:
    Budget* m_budget;
};

bool textPart(const QString& name, bool ooxml, bool odf, bool epub);
void parseZip(QFile& file, Collector& collector);

// The summary properties of a compound file (older office documents).
void parseCfb(QFile& file, Collector& collector);

// Audio tags: ID3v2 and ID3v1, Vorbis comments in FLAC and Ogg, RIFF INFO.
void parseId3(const Reader& read, Collector& collector);
QStringList id3Parts(int encoding, const QByteArray& bytes);
QString id3Name(const QByteArray& id);
qint64 synchsafe(const QByteArray& bytes, qint64 pos);
void parseId3v1(QFile& file, Collector& collector);
void parseVorbisComment(const QByteArray& bytes, qint64 offset, Collector& collector);
void parseFlac(QFile& file, qint64 pos, Collector& collector);
void walkOgg(QFile& file, Collector& collector);
void walkRiff(QFile& file, Collector& collector);
QString riffInfoName(const QByteArray& id);

// MP4 and QuickTime: the box walk, its item list and the names of its tags.
// isMp4Header tells from a file's first 16 bytes whether the walk applies.
bool isMp4Header(const QByteArray& head);
// Whether a file's first bytes are an MPEG audio frame header (FF, then the
// three high bits set), the byte order mark FF FE of UTF-16LE text excepted.
bool isMpegFrame(const QByteArray& head);
void parseMp4Boxes(QFile& file, qint64 first, qint64 end, const QByteArray& enclosing, int level,
                   Collector& collector);
void parseIlst(const QByteArray& contents, Collector& collector);
QString mp4Name(const QByteArray& type);

}  // namespace Search
