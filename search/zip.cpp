// The ZIP container of office documents and e-books: its central directory,
// its entries, the readable text of the document and its properties.
#include "search/metadata.h"
#include "search/readers.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zlib.h>

namespace Search {

namespace {

// The end record is 22 bytes and its comment at most 65535, so 22 + 65535 = 65557 bytes from the
// end always hold the record's start.
constexpr qint64 kTailSize = 65557;  // end record plus the longest comment
// Inflated output grows by at most this many bytes per inflate() call, and each step is charged to
// the budget before it is written.
constexpr qint64 kInflateChunk = 16384;
// A part's text is parsed without a charge per token (its work follows the
// bytes inflated, which are paid); a cancel is asked this often.
constexpr int kTokensPerCancelCheck = 1024;

// Out-of-range reads give 0, so a truncated directory yields zero lengths instead of reading past
// the buffer; bytes 0x34 0x12 give 0x1234.
quint32 u16le(const QByteArray& b, qint64 pos)
{
    if (pos < 0 || pos > b.size() - 2)
        return 0;
    return quint32(uchar(b[pos])) | quint32(uchar(b[pos + 1])) << 8;
}

// The package document an EPUB's container names, if it holds one.
QString epubRootfile(const Zip& zip)
{
    // Only the first 4096 tokens are read, and a rootfile whose full-path is not an entry of this
    // archive is skipped for the next one.
    const QByteArray container = zip.data(QStringLiteral("META-INF/container.xml"));
    QXmlStreamReader reader(container);
    for (int steps = 0; !reader.atEnd() && steps < 4096; ++steps) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("rootfile")) {
            const QString path = reader.attributes().value(QLatin1String("full-path")).toString();
            if (zip.entries.contains(path))
                return path;
        }
    }
    return QString();
}

// Hands the text of one XML part to `sink`; false once the sink wants no
// more or the budget is spent.
bool partText(const QByteArray& xml, const TextSink& sink, Budget& budget)
{
    // Closing one of these elements emits a newline, so text from separate paragraphs, cells or
    // list items does not run together; they are matched by local name alone.
    static const QStringList kLineEnds = {
        QStringLiteral("p"), QStringLiteral("h"), QStringLiteral("c"), QStringLiteral("br"),
        QStringLiteral("tr"), QStringLiteral("si"), QStringLiteral("li"), QStringLiteral("div"),
        QStringLiteral("line-break")};
    QXmlStreamReader reader(xml);
    // Counting from 1 puts the first budget check at the 1024th token, not the first.
    for (int tokens = 1; !reader.atEnd(); ++tokens) {
        if (tokens % kTokensPerCancelCheck == 0 && !budget.going())
            return false;
        bool more = true;
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // A tab element becomes a tab; an "s" element becomes one space only when its
            // namespace looks like OpenDocument, so other formats' "s" elements add nothing.
            if (reader.name() == QLatin1String("tab"))
                more = sink(u"\t");
            else if (reader.name() == QLatin1String("s")
                     && reader.namespaceUri().contains(QLatin1String("opendocument")))
                more = sink(u" ");
            break;
        case QXmlStreamReader::EndElement:
            if (kLineEnds.contains(reader.name()))
                more = sink(u"\n");
            break;
        case QXmlStreamReader::Characters:
            more = sink(reader.text());
            break;
        default:
            break;
        }
        // A sink returning false ends the part at once; the caller then stops reading further
        // parts.
        if (!more)
            return false;
    }
    return true;
}

}  // namespace

QByteArray inflateData(const QByteArray& input, bool raw, qint64 limit, Budget* budget)
{
    z_stream stream{};
    // -15 expects raw deflate, as ZIP entries store it; 47 (32 + 15) lets zlib detect either a
    // zlib or a gzip header.
    if (inflateInit2(&stream, raw ? -15 : 47) != Z_OK)
        return QByteArray();
    QByteArray out;
    // A limit of zero or less yields an empty result without touching the input.
    if (limit > 0) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
        stream.avail_in = uInt(qMin<qsizetype>(input.size(), kMaxRead));
        int ret = Z_OK;
        bool filled = false;
        do {
            // Never more room than the limit leaves: what is paid for is
            // what the part may give, not a whole chunk for a small part.
            const qint64 room = qMin(kInflateChunk, limit - out.size());
            // When the budget refuses, what was inflated so far is returned. Example: a limit of
            // 5000 charges 5000 once, not 16384.
            if (budget && !budget->spend(room))
                break;
            const qsizetype before = out.size();
            out.resize(before + room);
            stream.next_out = reinterpret_cast<Bytef*>(out.data() + before);
            stream.avail_out = uInt(room);
            ret = inflate(&stream, Z_NO_FLUSH);
            // A full output buffer may mean more output is pending even after all input is
            // consumed, so the loop continues on that as well.
            filled = stream.avail_out == 0;
            // Shrinks the output back to the bytes inflate actually wrote in this step.
            out.resize(before + room - stream.avail_out);
            threadWork().bytesInflated += out.size() - before;
        } while (ret == Z_OK && (stream.avail_in > 0 || filled) && out.size() < limit);
    }
    inflateEnd(&stream);
    return out;
}

Zip::Zip(QFile& f, Budget* budget) : file(&f), m_budget(budget)
{
    const qint64 size = f.size();
    const qint64 tailLength = qMin(size, kTailSize);
    const QByteArray tail = readAt(f, size - tailLength, tailLength, budget);
    // Searching from the end takes the last end-record signature, since comment bytes before it
    // could contain the same four bytes.
    const qsizetype end = tail.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        return;
    // The directory's size and offset sit at bytes 12 and 16 of the end record.
    const qint64 dirSize = num(tail, end + 12, true);
    const qint64 dirOffset = num(tail, end + 16, true);
    const QByteArray dir = readAt(f, dirOffset, dirSize, budget);
    qint64 pos = 0;
    // Each central-directory header is 46 fixed bytes followed by name, extra and comment. Parsing
    // stops at kMaxEntries, a budget refusal or a bad signature, keeping the entries read so far.
    while (dir.size() - pos >= 46 && order.size() < kMaxEntries) {
        if (budget && !budget->step())
            return;
        if (dir.mid(pos, 4) != QByteArray("PK\x01\x02", 4))
            return;
        Entry e;
        e.method = int(u16le(dir, pos + 10));
        e.compressedSize = num(dir, pos + 20, true);
        e.size = num(dir, pos + 24, true);
        e.offset = num(dir, pos + 42, true);
        const qint64 n = u16le(dir, pos + 28);
        const qint64 m = u16le(dir, pos + 30);
        const qint64 k = u16le(dir, pos + 32);
        const QString name = QString::fromUtf8(dir.mid(pos + 46, n));
        // For a repeated name, order keeps its first position while entries keeps the last
        // header's values.
        if (!entries.contains(name))
            order.append(name);
        entries.insert(name, e);
        pos += 46 + n + m + k;
    }
}

QByteArray Zip::data(const QString& name) const
{
    const auto it = entries.constFind(name);
    if (it == entries.constEnd() || it->size > kMaxRead || it->compressedSize > kMaxRead)
        return QByteArray();
    // The local header's name and extra lengths can differ from the directory's, so the data start
    // is computed from them. Example: offset 100, name 20, extra 4 gives 100 + 30 + 24 = 154.
    const QByteArray local = readAt(*file, it->offset, 30, m_budget);
    if (local.size() < 30 || !local.startsWith(QByteArray("PK\x03\x04", 4)))
        return QByteArray();
    const qint64 start = it->offset + 30 + u16le(local, 26) + u16le(local, 28);
    // Only stored (0) and deflate (8) entries are read; any other method yields nothing.
    if (it->method != 0 && it->method != 8)
        return QByteArray();
    const QByteArray bytes = readAt(*file, start, it->compressedSize, m_budget);
    if (it->method == 0)
        return bytes;
    // Raw inflate, limited to the size the directory declares.
    return inflateData(bytes, true, it->size, m_budget);
}

bool textPart(const QString& name, bool ooxml, bool odf, bool epub)
{
    static const QRegularExpression office(QStringLiteral(
        "^(word/(document|header\\d*|footer\\d*|footnotes|endnotes|comments)|xl/(sharedStrings|worksheets/sheet\\d+)"
        "|ppt/(slides/slide\\d+|notesSlides/notesSlide\\d+))\\.xml$"));
    if (ooxml && office.match(name).hasMatch())
        return true;
    if (odf && (name == QLatin1String("content.xml") || name == QLatin1String("styles.xml")))
        return true;
    return epub
        && (name.endsWith(QLatin1String(".xhtml"), Qt::CaseInsensitive)
            || name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
            || name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive));
}

bool documentText(QFile& file, const TextSink& sink, Budget* shared)
{
    // The archive must begin with a local-header signature; anything else is not treated as a
    // document.
    if (readAt(file, 0, 4) != QByteArray("PK\x03\x04", 4))
        return false;
    // A fresh budget sized from the file is used only when the caller shares none.
    Budget own = Budget::forArchive(file.size());
    Budget& budget = shared ? *shared : own;
    const Zip zip(file, &budget);
    if (zip.entries.isEmpty())
        return false;
    const bool ooxml = zip.entries.contains(QStringLiteral("[Content_Types].xml"));
    const bool odf = zip.entries.contains(QStringLiteral("content.xml"))
        && zip.entries.contains(QStringLiteral("META-INF/manifest.xml"));
    const bool epub = zip.entries.contains(QStringLiteral("META-INF/container.xml"));
    if (!ooxml && !odf && !epub)
        return false;
    QStringList names = zip.order;
    names.sort(Qt::CaseSensitive);
    for (const QString& name : std::as_const(names)) {
        if (!textPart(name, ooxml, odf, epub))
            continue;
        // Each part is inflated whole (at most 16 MiB) and its text handed
        // on as it is parsed: nothing of the text is kept here.
        if (!partText(zip.data(name), sink, budget) || !sink(u"\n"))
            break;
    }
    // True means the file was recognised as a document, even when reading stopped early.
    return true;
}

bool documentText(const QString& path, QString* text, Budget* budget)
{
    QFile file(path);
    if (!openRegularFile(file))
        return false;
    QString out;
    // The text is gathered locally and stored in *text only when the whole read succeeds.
    if (!documentText(file, [&out](QStringView piece) {
            out += piece;
            return true;
        }, budget))
        return false;
    *text = out;
    return true;
}

void parseZip(QFile& file, Collector& collector)
{
    const Zip zip(file, &collector.budget);
    if (zip.entries.isEmpty())
        return;
    // Property parts are read in this fixed order, and reading stops once the collector reports
    // itself full.
    const QString props[] = {QStringLiteral("meta.xml"), QStringLiteral("docProps/core.xml"),
                             QStringLiteral("docProps/app.xml"), QStringLiteral("docProps/custom.xml")};
    for (const QString& name : props) {
        if (collector.full())
            return;
        if (zip.entries.contains(name))
            parseXml(zip.data(name), collector, {});
    }
    if (!zip.entries.contains(QStringLiteral("META-INF/container.xml")) || collector.full())
        return;
    // The package document the container names, else the first in the
    // directory: the same file every time.
    QString package = epubRootfile(zip);
    if (package.isEmpty()) {
        // Falling back to the first .opf in directory order picks the same file on every run.
        for (const QString& name : zip.order) {
            if (name.endsWith(QLatin1String(".opf"), Qt::CaseInsensitive)) {
                package = name;
                break;
            }
        }
    }
    if (!package.isEmpty())
        parseXml(zip.data(package), collector, u"metadata");
}

}  // namespace Search
