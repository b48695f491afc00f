// The content and metadata test of one file: its metadata text first, then
// the text of an office document or e-book, else the raw bytes (never those
// of media and archives). One open per file: every reader works on the
// same descriptor, and the first 16 bytes read tell the format.
#include "search/filetest.h"

#include "search/metadata.h"
#include "search/readers.h"

#include "platform/base/fileio.h"
#include "platform/filenames.h"

#include <QFile>
#include <QStringDecoder>

#include <cstring>

namespace Search {

namespace {

// Plain blocks are small enough to stay in the processor's cache between
// the kernel's copy and the scan, and the buffer's first touch is cheap.
constexpr qint64 kPlainBlock = 64 * 1024;
constexpr qint64 kRegexBlock = 4 * 1024 * 1024;
constexpr qsizetype kRegexWindow = 65536;
// A document's text is searched in windows of this many code units (plus
// what a match may need of the text before): memory stays bounded however
// long the text.
constexpr qsizetype kPlainTextChunk = 256 * 1024;
constexpr qsizetype kRegexTextChunk = 4 * 1024 * 1024;
// The first read: the leading bytes that tell the format. Media and archives
// are read no further; for any other file they begin the raw scan's first
// block.
constexpr qint64 kHeadBytes = 16;
// Blocks are read to this alignment in memory.
constexpr qint64 kAlign = 64;
const char kCfbSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { qv::platform::closeFile(m_fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

private:
    int m_fd;
};

// Searches a text handed over in pieces: the window is searched each time
// `chunk` new units have come, and then keeps only its last `keep` units,
// all that a match across the cut may need.
class WindowSearch {
public:
    WindowSearch(std::function<bool(const QString&)> test, qsizetype keep, qsizetype chunk)
        : m_test(std::move(test)), m_keep(keep), m_chunk(chunk)
    {
    }

    // True once a match is found.
    bool feed(QStringView piece)
    {
        m_window += piece;
        m_fresh = true;
        if (m_window.size() < m_keep + m_chunk)
            return false;
        if (search())
            return true;
        m_window.remove(0, m_window.size() - m_keep);  // keeps its room
        return false;
    }

    // Searches what came since the last search.
    bool finish() { return m_fresh && search(); }

private:
    bool search()
    {
        m_fresh = false;
        return m_test(m_window);
    }

    std::function<bool(const QString&)> m_test;
    qsizetype m_keep;
    qsizetype m_chunk;
    QString m_window;
    bool m_fresh = false;
};

QByteArray utf16le(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

}  // namespace

bool mediaOrArchive(const QByteArray& h)
{
    static const char* const kAtStart[] = {
        "\xFF\xD8\xFF", "\x89PNG", "GIF8", "RIFF", "OggS", "fLaC", "ID3", "\x1A\x45\xDF\xA3", "\x1F\x8B",
        "7z\xBC\xAF", "Rar!", "BZh", "\xFD" "7zXZ", "\x28\xB5\x2F\xFD",
    };
    for (const char* magic : kAtStart) {
        if (h.startsWith(magic))
            return true;
    }
    if (h.startsWith(QByteArray("II*\0", 4)) || h.startsWith(QByteArray("MM\0*", 4))
        || h.startsWith(QByteArray("PK\x03\x04", 4)) || isMpegFrame(h))
        return true;
    const QByteArray box = h.mid(4, 4);
    return box == "ftyp" || box == "moov";
}

FileTest::FileTest(const Options& options, const std::function<bool()>& cancel)
    : m_request(&options),
      m_cancel(&cancel),
      m_utf8(options.content.toUtf8()),
      m_utf16(utf16le(options.content)),
      m_hasContent(!options.content.isEmpty()),
      m_hasMetadata(!options.metadata.isEmpty())
{
}

bool FileTest::operator()(Hit& hit, Scratch& s) const
{
    const Options& o = *m_request;
    if (!s.ready) {
        if (o.regex) {
            s.contentRegex = QRegularExpression(o.content);
            s.metadataRegex = QRegularExpression(
                o.metadata, QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
        }
        s.ready = true;
    }
    qv::platform::OpenedFile opened;
    qv::platform::ReadStatus status;
    if (!qv::platform::openListedFile(qv::platform::nativePath(hit.path), &opened, &status))
        return false;
    const Descriptor closer(opened.fd);
    if (hit.size < 0) {
        hit.size = opened.size;
        hit.modified = opened.modifiedMs;
    }

    // The bytes a match may need from the block before sit just before the
    // block, whose start stays aligned for the kernel's copy.
    const qint64 keep = qMax(m_utf8.size(), m_utf16.size()) - 1;
    const qint64 lead = m_hasContent && !o.regex ? (keep + kAlign - 1) / kAlign * kAlign : 0;
    const qint64 block = o.regex ? kRegexBlock : kPlainBlock;
    // The regex scan reads a whole block after the leading bytes.
    const qint64 room = lead + kHeadBytes + (m_hasContent ? block : 0) + kAlign;
    if (s.buffer.size() < room)
        s.buffer.resize(room);
    const quintptr base = quintptr(s.buffer.data()) + quintptr(lead);
    char* const start = s.buffer.data() + lead + qint64((kAlign - base % kAlign) % kAlign);
    if (m_hasContent && cancelled())
        return false;
    const qint64 got = qv::platform::readFileAt(opened.fd, 0, start, size_t(kHeadBytes));
    if (got < 0)
        return false;
    const QByteArray head(start, got);

    // The readers of formats take the descriptor through a QFile, made only
    // for a file they read.
    QFile file;
    const auto qfile = [&]() -> QFile& {
        if (!file.isOpen())
            file.open(opened.fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
        return file;
    };
    if (m_hasMetadata) {
        Budget budget;
        budget.setCancel(m_cancel);
        const QString text =
            metadataFormat(head) == MetadataFormat::None ? QString() : metadataText(qfile(), head, &budget);
        const bool found = o.regex ? s.metadataRegex.match(text).hasMatch()
                                   : text.contains(o.metadata, Qt::CaseInsensitive);
        if (!found)
            return false;
    }
    if (!m_hasContent)
        return true;
    if (head.startsWith(QByteArray("PK\x03\x04", 4))) {
        WindowSearch search = o.regex
            ? WindowSearch([&s](const QString& text) { return s.contentRegex.match(text).hasMatch(); },
                           kRegexWindow, kRegexTextChunk)
            : WindowSearch([&o](const QString& text) { return text.contains(o.content, Qt::CaseSensitive); },
                           o.content.size() - 1, kPlainTextChunk);
        // The document's text has a budget of its own, which no well-formed
        // archive spends (see Budget::forArchive).
        Budget budget = Budget::forArchive(opened.size);
        budget.setCancel(m_cancel);
        bool found = false;
        const bool document = documentText(qfile(), [&](QStringView piece) {
            found = search.feed(piece);
            return !found;
        }, &budget);
        if (document)
            return found || search.finish();
    }
    if (mediaOrArchive(head))
        return false;
    return o.regex ? regexScan(opened.fd, opened.size, s, start, got) : plainScan(opened.fd, opened.size, start, got);
}

bool FileTest::readNext(int fd, qint64 size, char* into, qint64 want, qint64* offset, qint64* n,
                        bool* atEnd) const
{
    if (*atEnd)
        return true;
    if (cancelled())
        return false;
    *n = qv::platform::readFileAt(fd, *offset, into, size_t(want));
    if (*n < 0)
        return false;
    *offset += *n;
    *atEnd = *n == 0 || (*n < want && *offset >= size);
    return true;
}

bool FileTest::regexScan(int fd, qint64 size, Scratch& s, char* buf, qint64 got) const
{
    // Text with the UTF-16LE byte order mark is decoded as such.
    const bool wide = got >= 2 && uchar(buf[0]) == 0xFF && uchar(buf[1]) == 0xFE;
    QStringDecoder decoder(wide ? QStringConverter::Utf16LE : QStringConverter::Utf8);
    QString window;
    // The leading bytes, already in the buffer, are decoded with the first
    // block read after them.
    qint64 offset = got;
    qint64 held = got;
    bool atEnd = got < kHeadBytes && offset >= size;
    for (;;) {
        qint64 n = 0;
        if (!readNext(fd, size, buf + held, kRegexBlock, &offset, &n, &atEnd))
            return false;
        if (held + n > 0) {
            window = window.right(kRegexWindow) + decoder.decode(QByteArrayView(buf, held + n));
            if (s.contentRegex.match(window).hasMatch())
                return true;
        }
        if (atEnd)
            return false;
        held = 0;
    }
}

bool FileTest::plainScan(int fd, qint64 size, char* start, qint64 got) const
{
    const qint64 keep = qMax(m_utf8.size(), m_utf16.size()) - 1;
    // Older office documents and UTF-16LE text keep their text as UTF-16.
    const bool wide = !m_utf16.isEmpty()
        && ((got > 7 && std::memcmp(start, kCfbSignature, 8) == 0)
            || (got > 1 && uchar(start[0]) == 0xFF && uchar(start[1]) == 0xFE));
    // The leading bytes, already at the block's start, are searched with the
    // first block read after them; that read ends where a whole block would,
    // so every later read starts at a multiple of the block in the file.
    qint64 offset = got;
    qint64 held = got;
    qint64 carried = 0;
    bool atEnd = got < kHeadBytes && offset >= size;
    for (;;) {
        qint64 n = 0;
        if (!readNext(fd, size, start + held, kPlainBlock - held, &offset, &n, &atEnd))
            return false;
        const char* from = start - carried;
        const qint64 available = carried + held + n;
        if (m_utf8.find(from, available) >= 0)
            return true;
        if (wide && m_utf16.find(from, available) >= 0)
            return true;
        if (atEnd)
            return false;
        // What a match across the cut may need goes just before the block.
        const qint64 carry = qMin(available, keep);
        std::memmove(start - carry, from + available - carry, size_t(carry));
        carried = carry;
        held = 0;
    }
}

}  // namespace Search
