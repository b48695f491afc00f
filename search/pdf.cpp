// The document information and XMP packet of a PDF file, through a small
// object reader of its own.
#include "search/pdf.h"

#include <cctype>

namespace Search {

namespace {

// Reads a PDF's Info dictionary and its XMP metadata stream into a Collector. read finds the last
// startxref, and loadXref follows the chain of cross-reference sections into offsets and
// compressedObjects. object and resolve then fetch objects by number, either from their file
// offset or from inside an object stream whose decoded data is cached. token, entries and value
// form a small tokenizer over raw object bytes, streamData undoes Flate and PNG predictors, and
// decodeString turns string tokens into bytes; all file reads are charged to m_budget.
constexpr qint64 kObjectWindow = 262144;
// When a stream's Length is unusable, the first 4 MiB after its start are searched for endstream.
constexpr qint64 kStreamSearch = 4 * 1024 * 1024;
constexpr qint64 kMaxStream = 16 * 1024 * 1024;
// A classic table's trailer is looked for in the first 1 MiB, then in the first 16 MiB.
constexpr qint64 kXrefWindow = 1024 * 1024;
constexpr int kMaxDepth = 17;
constexpr int kMaxEntries = 4096;
constexpr int kMaxResolveDepth = 4;
constexpr int kMaxObjectStreamDepth = 3;
// Object numbers outside 1 to this value are ignored, which also keeps -1 free for loadXref's
// temporary entry.
constexpr qint64 kMaxObjectNumber = 16777215;
constexpr qint64 kMaxSubsectionCount = 10000000;
// firstInt stops taking digits once the value passes this bound, so v * 10 + 9 stays far inside
// qint64.
constexpr qint64 kMaxInt = 0x3FFFFFFFFFFFFLL;
constexpr int kMaxWidth = 8;

// PDF white space: NUL, tab, line feed, form feed, carriage return and space.
bool white(char c)
{
    return c == 0 || c == 9 || c == 10 || c == 12 || c == 13 || c == 32;
}

bool delimiter(char c)
{
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}'
        || c == '/' || c == '%';
}

void skipWhite(const QByteArray& b, qsizetype& pos)
{
    while (pos < b.size() && white(b[pos]))
        ++pos;
}

// A comment runs from % to the end of its line, and several comment lines in a row are all
// skipped.
void skipWhiteAndComments(const QByteArray& b, qsizetype& pos)
{
    for (;;) {
        skipWhite(b, pos);
        if (pos >= b.size() || b[pos] != '%')
            return;
        while (pos < b.size() && b[pos] != '\n' && b[pos] != '\r')
            ++pos;
    }
}

// Past a literal string that starts at pos (its "(").
void skipLiteral(const QByteArray& b, qsizetype& pos)
{
    int depth = 0;
    for (; pos < b.size(); ++pos) {
        const char c = b[pos];
        if (c == '\\') {
            // An escaped character, a parenthesis included, is stepped over without counting.
            ++pos;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            ++pos;
            return;
        }
    }
    // An unterminated string leaves pos at the end, and a trailing backslash may have pushed it
    // one byte past.
    pos = qMin(pos, b.size());
}

bool validNumber(qint64 n)
{
    return n >= 1 && n <= kMaxObjectNumber;
}

// Big-endian unsigned value of width bytes at pos, where width 0 gives 0; the caller makes sure
// those bytes exist.
quint64 field(const QByteArray& b, qsizetype pos, int width)
{
    quint64 v = 0;
    for (int i = 0; i < width; ++i)
        v = v << 8 | uchar(b[pos + i]);
    return v;
}

}  // namespace

// Returns the next token as raw bytes without decoding it. A token is a whole literal string, a
// whole dictionary or array with everything nested in it, a hex string, or one word. Comments and
// white space before it are skipped, and an empty result means the end of b.
QByteArray Pdf::token(const QByteArray& b, qsizetype& pos)
{
    skipWhiteAndComments(b, pos);
    if (pos >= b.size())
        return QByteArray();
    const qsizetype start = pos;
    const char c = b[pos];
    if (c == '(') {
        skipLiteral(b, pos);
    } else if (c == '<' && pos + 1 < b.size() && b[pos + 1] == '<') {
        // The first << raises depth to 1, and strings are skipped whole so that brackets inside
        // them don't count. Unbalanced input runs to the end of b.
        int depth = 0;
        while (pos < b.size()) {
            if (b[pos] == '(') {
                skipLiteral(b, pos);
            } else if (b[pos] == '<' && pos + 1 < b.size() && b[pos + 1] == '<') {
                ++depth;
                pos += 2;
            } else if (b[pos] == '>' && pos + 1 < b.size() && b[pos + 1] == '>') {
                pos += 2;
                if (--depth == 0)
                    break;
            } else {
                ++pos;
            }
        }
    } else if (c == '<') {
        const qsizetype end = b.indexOf('>', pos);
        pos = end < 0 ? b.size() : end + 1;
    } else if (c == '[') {
        int depth = 0;
        while (pos < b.size()) {
            if (b[pos] == '(') {
                skipLiteral(b, pos);
                continue;
            }
            if (b[pos] == '[') {
                ++depth;
            } else if (b[pos] == ']' && --depth == 0) {
                ++pos;
                break;
            }
            ++pos;
        }
    } else {
        ++pos;
        while (pos < b.size() && !white(b[pos]) && !delimiter(b[pos]))
            ++pos;
        if (c != '/') {
            // "12 0 R" is one token: an indirect reference.
            qsizetype p = pos;
            const QByteArray generation = plainWord(b, p);
            // In "12 0 R" the token is all three words; in "/Size 12 /Root" it is only 12, because
            // the word after 12 is empty.
            if (firstInt(generation) >= 0) {
                qsizetype q = p;
                if (plainWord(b, q) == "R")
                    pos = q;
            }
        }
    }
    return b.mid(start, pos - start);
}

// Unlike token, it skips no comments and stops at any delimiter, so it can return an empty word
// without moving past that delimiter.
QByteArray Pdf::plainWord(const QByteArray& b, qsizetype& pos)
{
    skipWhite(b, pos);
    const qsizetype start = pos;
    while (pos < b.size() && !white(b[pos]) && !delimiter(b[pos]))
        ++pos;
    return b.mid(start, pos - start);
}

// Gives -1 when no digit follows the white space, so an absent value reads as -1; "12 0 R" gives
// 12.
qint64 Pdf::firstInt(const QByteArray& b)
{
    qsizetype pos = 0;
    skipWhite(b, pos);
    if (pos >= b.size() || b[pos] < '0' || b[pos] > '9')
        return -1;
    qint64 v = 0;
    for (; pos < b.size() && b[pos] >= '0' && b[pos] <= '9' && v <= kMaxInt; ++pos)
        v = v * 10 + (b[pos] - '0');
    return v;
}

// Returns the pairs from the first << on, in order and with keys stripped of their slash. It stops
// at >>, at a key that is not a name, or after kMaxEntries pairs. Values stay raw tokens, so a
// nested dictionary is one value and a reference stays "n g R".
QList<QPair<QByteArray, QByteArray>> Pdf::entries(const QByteArray& dictionary)
{
    QList<QPair<QByteArray, QByteArray>> out;
    const qsizetype open = dictionary.indexOf("<<");
    if (open < 0)
        return out;
    qsizetype pos = open + 2;
    for (int n = 0; n < kMaxEntries; ++n) {
        const QByteArray key = token(dictionary, pos);
        if (key.isEmpty() || key.startsWith(">>") || !key.startsWith('/'))
            break;
        const QByteArray value = token(dictionary, pos);
        if (value.isEmpty())
            break;
        out.append({key.mid(1), value});
    }
    return out;
}

QByteArray Pdf::value(const QByteArray& dictionary, const char* key)
{
    for (const auto& [k, v] : entries(dictionary)) {
        if (k == key)
            return v;
    }
    return QByteArray();
}

bool Pdf::known(qint64 number) const
{
    return offsets.contains(int(number)) || compressedObjects.contains(int(number));
}

// A reference such as "12 0 R" becomes the trimmed body of object 12. Anything else, or a
// reference met too deep, comes back unchanged.
QByteArray Pdf::resolve(const QByteArray& v)
{
    const qint64 number = firstInt(v);
    if (!v.endsWith('R') || !validNumber(number) || resolveDepth > kMaxResolveDepth)
        return v;
    ++resolveDepth;
    const QByteArray body = object(int(number)).body;
    --resolveDepth;
    return body.trimmed();
}

// An object found by offset is cut from a kObjectWindow window read at that offset. Its body runs
// from obj to endobj, or to the stream keyword when that comes first, and then streamStart is the
// file offset of the stream's data. An object kept in an object stream is cut from that stream's
// decoded data, which stays in m_cachedData until another stream is needed. An unknown number
// gives an empty Object.
Pdf::Object Pdf::object(int number)
{
    Object o;
    const auto at = offsets.constFind(number);
    if (at != offsets.constEnd()) {
        const qint64 offset = *at;
        const QByteArray bytes = readAt(file, offset, kObjectWindow, m_budget);
        const qsizetype obj = bytes.indexOf("obj");
        if (obj < 0)
            return o;
        const qsizetype bodyStart = obj + 3;
        const qsizetype endobj = bytes.indexOf("endobj", bodyStart);
        const qsizetype stream = bytes.indexOf("stream", bodyStart);
        // A stream match that is the tail of endstream means no stream keyword came before it, so
        // the object has no stream.
        if (stream < 0 || (endobj >= 0 && endobj <= stream) || (stream >= 3 && bytes.mid(stream - 3, 3) == "end")) {
            o.body = bytes.mid(bodyStart, (endobj < 0 ? bytes.size() : endobj) - bodyStart);
            return o;
        }
        o.body = bytes.mid(bodyStart, stream - bodyStart);
        // The data starts after the keyword and an optional CR and LF.
        qsizetype data = stream + 6;
        if (data < bytes.size() && bytes[data] == '\r')
            ++data;
        if (data < bytes.size() && bytes[data] == '\n')
            ++data;
        o.streamStart = offset + data;
        return o;
    }
    const auto packed = compressedObjects.constFind(number);
    if (packed == compressedObjects.constEnd() || resolveDepth > kMaxObjectStreamDepth)
        return o;
    const int streamNumber = packed->first;
    const int index = packed->second;
    // Decoding the holder goes through resolveDepth, so object streams nested inside object
    // streams stop after a few levels.
    if (streamNumber != m_cachedStream) {
        ++resolveDepth;
        const Object holder = object(streamNumber);
        m_cachedData = streamData(holder);
        m_cachedHeader = holder.body;
        --resolveDepth;
        m_cachedStream = streamNumber;
    }
    const QByteArray& data = m_cachedData;
    const qint64 n = firstInt(value(m_cachedHeader, "N"));
    const qint64 first = firstInt(value(m_cachedHeader, "First"));
    if (index < 0 || index >= n || first < 0)
        return o;
    qint64 start = -1;
    qint64 end = -1;
    qsizetype pos = 0;
    // The data begins with pairs of object number and offset relative to First. Example: First 12
    // and header "7 0 8 20" place index 0 (object 7) at bytes 12 to 31, and the next pair's offset
    // marks the end. Without a following offset, the body runs to the end of the data.
    for (qint64 i = 0; i <= index + 1 && pos <= first; ++i) {
        const QByteArray objectNumber = plainWord(data, pos);
        const QByteArray relative = plainWord(data, pos);
        if (objectNumber.isEmpty() || relative.isEmpty())
            break;
        if (i == index)
            start = firstInt(relative);
        else if (i == index + 1)
            end = firstInt(relative);
    }
    if (start < 0 || first + start > data.size())
        return o;
    o.body = end > start ? data.mid(first + start, end - start) : data.mid(first + start);
    return o;
}

QByteArray Pdf::streamData(const Object& o)
{
    if (o.streamStart < 0)
        return QByteArray();
    // Length may be a reference. A missing length, or one of 0 or of 16 MiB and more, falls back
    // to the position of endstream, which then also takes in the line end before it.
    qint64 length = firstInt(resolve(value(o.body, "Length")));
    if (length < 1 || length > kMaxStream - 1) {
        const QByteArray window = readAt(file, o.streamStart, kStreamSearch, m_budget);
        const qsizetype end = window.indexOf("endstream");
        if (end <= 0)
            return QByteArray();
        length = end;
    }
    QByteArray data = readAt(file, o.streamStart, length, m_budget);
    const QByteArray filter = value(o.body, "Filter");
    if (!filter.isEmpty()) {
        // The data is decoded only with no filter or with Flate alone, written as /FlateDecode or
        // [/FlateDecode]. Any other filter or chain gives an empty result.
        if (!filter.contains("FlateDecode") || (filter.contains('[') && filter != "[/FlateDecode]"))
            return QByteArray();
        data = inflateData(data, false, kMaxStream, m_budget);
    }
    const QByteArray parms = value(o.body, "DecodeParms");
    // Predictors from 10 up are the PNG ones. A missing Predictor reads as -1 and leaves the data
    // as it is.
    if (firstInt(value(parms, "Predictor")) < 10)
        return data;
    qint64 columns = firstInt(value(parms, "Columns"));
    if (columns > 4096)
        return QByteArray();
    // A missing Columns value (-1) becomes one byte per row.
    columns = qMax<qint64>(columns, 1);
    QByteArray out;
    QByteArray previous(columns, '\0');
    QByteArray row(columns, '\0');
    // Each row is one filter-type byte plus columns data bytes, undone against the decoded
    // previous row, which starts as zeros. The left neighbour is the previous byte, and a short
    // last row is dropped. Example: type 2 with up 0x10 and raw 0x05 gives 0x15.
    for (qsizetype pos = 0; data.size() - pos >= columns + 1; pos += columns + 1) {
        const int filterType = uchar(data[pos]);
        for (qint64 i = 0; i < columns; ++i) {
            const int raw = uchar(data[pos + 1 + i]);
            const int left = i > 0 ? uchar(row[i - 1]) : 0;
            const int up = uchar(previous[i]);
            const int upperLeft = i > 0 ? uchar(previous[i - 1]) : 0;
            int add = 0;
            if (filterType == 1) {
                add = left;
            } else if (filterType == 2) {
                add = up;
            } else if (filterType == 3) {
                add = (left + up) / 2;
            } else if (filterType == 4) {
                // Paeth picks the neighbour closest to left + up - upperLeft, with ties going to
                // left, then to up.
                const int p = left + up - upperLeft;
                const int pa = qAbs(p - left);
                const int pb = qAbs(p - up);
                const int pc = qAbs(p - upperLeft);
                add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upperLeft;
            }
            row[i] = char((raw + add) & 0xFF);
        }
        out += row;
        previous = row;
    }
    return out;
}

// Reads the cross-reference section at offset, then the older sections it points to. An object
// already known is never replaced, so the entries of the newest section, which is read first, win.
// The first trailer met becomes trailer.
void Pdf::loadXref(qint64 offset, int depth)
{
    // The chain never revisits a section and reads only so many in all,
    // whatever its depth.
    if (offset < 0 || depth >= kMaxDepth || visitedSections.contains(offset)
        || visitedSections.size() >= kMaxSections)
        return;
    visitedSections.insert(offset);
    const QByteArray start = readAt(file, offset, 64, m_budget).trimmed();
    if (start.startsWith("xref")) {
        QByteArray bytes = readAt(file, offset, kXrefWindow, m_budget);
        qsizetype trailerAt = bytes.indexOf("trailer");
        if (trailerAt < 0) {
            bytes = readAt(file, offset, kMaxStream, m_budget);
            trailerAt = bytes.indexOf("trailer");
            if (trailerAt < 0)
                return;
        }
        qsizetype pos = bytes.indexOf("xref") + 4;
        qint64 taken = 0;
        while (pos < trailerAt && taken < kMaxSectionEntries) {
            const qsizetype before = pos;
            const qint64 firstNumber = firstInt(plainWord(bytes, pos));
            const qint64 count = firstInt(plainWord(bytes, pos));
            if (firstNumber < 0 || count < 0 || count > kMaxSubsectionCount || pos == before)
                break;
            skipWhite(bytes, pos);
            // Each classic entry is 20 bytes: a ten-digit offset, a space, a five-digit
            // generation, a space, n or f at byte 17, and a two-byte line end. Free entries are
            // skipped.
            for (qint64 i = 0; i < count && pos + 17 < trailerAt && taken < kMaxSectionEntries; ++i, pos += 20) {
                ++taken;
                const qint64 number = firstNumber + i;
                // Numbers outside 1 to 16777215 are ignored (see below).
                if (bytes[pos + 17] == 'n' && validNumber(number) && !known(number)
                    && offsets.size() < kMaxObjects)
                    offsets.insert(int(number), firstInt(bytes.mid(pos, 10)));
            }
            if (!spend(taken))
                return;
            skipWhite(bytes, pos);
        }
        const QByteArray sectionTrailer = bytes.mid(trailerAt + 7);
        if (trailer.isEmpty())
            trailer = sectionTrailer;
        // A hybrid file's XRefStm stream is read before Prev, so its entries take precedence over
        // those of older sections.
        const qint64 stream = firstInt(value(sectionTrailer, "XRefStm"));
        if (stream > 0)
            loadXref(stream, depth + 1);
        loadXref(firstInt(value(sectionTrailer, "Prev")), depth + 1);
        return;
    }

    // The stream is fetched through object() under the number -1, which no real entry can use, and
    // the entry is removed right after.
    offsets.insert(-1, offset);
    const Object o = object(-1);
    offsets.remove(-1);
    if (!value(o.body, "Type").contains("XRef"))
        return;
    if (trailer.isEmpty())
        trailer = o.body;
    const QByteArray w = value(o.body, "W");
    // Starts at 1 to step over the array's [.
    qsizetype pos = 1;
    qint64 widths[3];
    for (qint64& width : widths)
        width = firstInt(plainWord(w, pos));
    // A field wider than 8 bytes cannot hold a number of ours.
    for (const qint64 width : widths) {
        if (width < 0 || width > kMaxWidth)
            return;
    }
    // Example: W [1 2 1] gives 4-byte rows, and the row 01 00 0F 00 is type 1 at offset 15. A type
    // width of 0 counts as type 1, type 2 names an object stream and an index in it, and other
    // types are ignored.
    const qint64 rowSize = widths[0] + widths[1] + widths[2];
    if (rowSize < 1 || rowSize > 32)
        return;
    QList<qint64> index;
    const QByteArray indexValue = value(o.body, "Index");
    if (indexValue.isEmpty()) {
        // Without Index the stream covers objects 0 to Size - 1, and a missing Size (-1) covers
        // none.
        index = {0, firstInt(value(o.body, "Size"))};
    } else {
        qsizetype p = 1;
        for (int n = 0; n < kMaxEntries; ++n) {
            const QByteArray word = plainWord(indexValue, p);
            if (word.isEmpty() || word == "]")
                break;
            index.append(firstInt(word));
        }
    }
    const QByteArray data = streamData(o);
    qsizetype row = 0;
    qint64 taken = 0;
    bool more = true;
    for (qsizetype s = 0; more && s + 1 < index.size(); s += 2) {
        const qint64 firstNumber = index[s];
        const qint64 count = index[s + 1];
        for (qint64 i = 0; i < count; ++i, row += rowSize) {
            if (data.size() - row < rowSize || ++taken > kMaxSectionEntries) {
                more = false;
                break;
            }
            const quint64 type = widths[0] == 0 ? 1 : field(data, row, int(widths[0]));
            const quint64 f2 = field(data, row + widths[0], int(widths[1]));
            const quint64 f3 = field(data, row + widths[0] + widths[1], int(widths[2]));
            const qint64 number = firstNumber + i;
            // Numbers outside 1 to 16777215 are ignored: as an int they
            // would stand for other objects.
            if (firstNumber < 0 || !validNumber(number) || known(number)
                || offsets.size() + compressedObjects.size() >= kMaxObjects)
                continue;
            // For type 2, f2 is clamped before the qint64 cast, so a huge stream number fails
            // validNumber instead of wrapping.
            if (type == 1 && f2 <= quint64(std::numeric_limits<qint64>::max()))
                offsets.insert(int(number), qint64(f2));
            else if (type == 2 && validNumber(qint64(qMin<quint64>(f2, quint64(kMaxObjectNumber) + 1)))
                     && f3 <= quint64(std::numeric_limits<int>::max()))
                compressedObjects.insert(int(number), {int(f2), int(f3)});
        }
    }
    if (!spend(taken))
        return;
    loadXref(firstInt(value(o.body, "Prev")), depth + 1);
}

// Literal escapes n r t b f become control characters, and a backslash before a line end drops
// that line end. Up to three octal digits give one byte, and any other escaped character stands
// for itself. Tokens that are neither literal nor hex strings give an empty array.
QByteArray Pdf::decodeString(const QByteArray& t) const
{
    QByteArray out;
    if (t.startsWith('(')) {
        const qsizetype last = t.size() - 1;
        for (qsizetype i = 1; i < last; ++i) {
            const char c = t[i];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (++i >= last)
                break;
            const char e = t[i];
            if (e == 'n') {
                out += '\n';
            } else if (e == 'r') {
                out += '\r';
            } else if (e == 't') {
                out += '\t';
            } else if (e == 'b') {
                out += '\b';
            } else if (e == 'f') {
                out += '\f';
            } else if (e == '\n') {
            } else if (e == '\r') {
                if (i + 1 < last && t[i + 1] == '\n')
                    ++i;
            } else if (e >= '0' && e <= '7') {
                int v = e - '0';
                for (int k = 0; k < 2 && i + 1 < last && t[i + 1] >= '0' && t[i + 1] <= '7'; ++k)
                    v = v * 8 + (t[++i] - '0');
                out += char(v & 0xFF);
            } else {
                out += e;
            }
        }
        return out;
    }
    if (t.startsWith('<') && !t.startsWith("<<")) {
        QByteArray hex;
        for (qsizetype i = 1; i < t.size(); ++i) {
            if (std::isxdigit(uchar(t[i])))
                hex += t[i];
        }
        // White space and the closing > are skipped as non-hex, and an odd count of digits gets a
        // trailing 0, so <414> gives A@.
        if (hex.size() % 2)
            hex += '0';
        return QByteArray::fromHex(hex);
    }
    return out;
}

// Cross-reference data is used first. The header scan runs only when that data yields no object
// and the file is at most 16 MiB. An Encrypt entry in the trailer ends the reading before any
// string is decoded.
void Pdf::read(Collector& c)
{
    const qint64 size = file.size();
    const qint64 tailLength = qMin<qint64>(size, 4096);
    const QByteArray tail = readAt(file, size - tailLength, tailLength, m_budget);
    // The last startxref in the final 4 KiB gives the offset of the newest cross-reference
    // section.
    const qsizetype startxref = tail.lastIndexOf("startxref");
    if (startxref < 0)
        return;
    loadXref(firstInt(tail.mid(startxref + 9)), 0);

    if (offsets.isEmpty() && compressedObjects.isEmpty() && size <= kMaxStream) {
        // Unusable cross-reference data: find the objects by their headers.
        const QByteArray all = readAt(file, 0, size, m_budget);
        // Each obj must be preceded by a number, white space, a generation and white space, with
        // white space or the file's start before the number. run walks p backwards over one kind
        // of byte and returns how many it passed.
        for (qsizetype at = all.indexOf("obj"); at >= 0; at = all.indexOf("obj", at + 3)) {
            qsizetype p = at - 1;
            const auto run = [&](bool (*test)(char)) {
                const qsizetype from = p;
                while (p >= 0 && test(all[p]))
                    --p;
                return from - p;
            };
            const auto isWhite = [](char ch) { return white(ch); };
            const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
            if (run(isWhite) < 1 || run(isDigit) < 1 || run(isWhite) < 1)
                continue;
            const qsizetype digitsEnd = p;
            if (run(isDigit) < 1 || (p >= 0 && !white(all[p])))
                continue;
            const qint64 number = firstInt(all.mid(p + 1, digitsEnd - p));
            // A number seen again replaces its offset, so the last definition in the file wins,
            // even when the map is full.
            if (validNumber(number) && (offsets.contains(int(number)) || offsets.size() < kMaxObjects))
                offsets.insert(int(number), p + 1);
        }
        if (trailer.isEmpty()) {
            const qsizetype t = all.lastIndexOf("trailer");
            if (t >= 0)
                trailer = all.mid(t + 7);
        }
    }

    if (!value(trailer, "Encrypt").isEmpty())
        return;
    const QByteArray info = resolve(value(trailer, "Info"));
    for (const auto& [key, raw] : entries(info)) {
        if (c.full())
            return;
        const QByteArray bytes = decodeString(resolve(raw));
        QString text;
        // Text starting with the UTF-16 byte-order mark goes through text16, UTF-8 text loses its
        // mark, and anything else is read as Latin-1.
        if (bytes.startsWith("\xFE\xFF"))
            text = text16(bytes, false);
        else if (bytes.startsWith("\xEF\xBB\xBF"))
            text = QString::fromUtf8(bytes.mid(3));
        else
            text = QString::fromLatin1(bytes);
        c.add(QString::fromLatin1(key), text);
    }
    const QByteArray root = resolve(value(trailer, "Root"));
    const QByteArray metadata = value(root, "Metadata");
    const qint64 number = firstInt(metadata);
    // Metadata must be an indirect reference to a stream, and its decoded bytes go to parseXml.
    if (metadata.endsWith('R') && validNumber(number) && !c.full())
        parseXml(streamData(object(int(number))), c, {});
}

}  // namespace Search
