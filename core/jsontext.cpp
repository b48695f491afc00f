#include "core/jsontext.h"

#include <QJsonDocument>

#include <algorithm>
#include <charconv>

namespace qv {

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr qsizetype kSlice = 8192;

char* escapeUnit(char* at, char16_t u)
{
    *at++ = '\\';
    *at++ = 'u';
    *at++ = kHex[(u >> 12) & 0xf];
    *at++ = kHex[(u >> 8) & 0xf];
    *at++ = kHex[(u >> 4) & 0xf];
    *at++ = kHex[u & 0xf];
    return at;
}

}  // namespace

JsonText::JsonText(qsizetype capacity)
{
    m_text.resize(std::max<qsizetype>(capacity, 64));
    m_at = m_text.data();
    m_end = m_at + m_text.size();
}

JsonText::JsonText(JsonSink sink, qsizetype chunk) : JsonText(chunk)
{
    m_sink = std::move(sink);
}

bool JsonText::flush()
{
    const size_t used = size_t(m_at - m_text.data());
    if (used > 0 && !m_sinkFailed)
        m_sinkFailed = !m_sink(m_text.constData(), used);
    m_at = m_text.data();
    return !m_sinkFailed;
}

bool JsonText::finish()
{
    const bool ok = flush();
    m_filled.clear();
    return ok;
}

QByteArray JsonText::take()
{
    m_text.resize(m_at - m_text.data());
    QByteArray text = std::move(m_text);
    m_text = QByteArray();
    m_at = m_end = nullptr;
    m_filled.clear();
    return text;
}

// The buffer is handed to the sink when there is one; it grows only for
// a piece larger than itself.
void JsonText::makeRoom(size_t n)
{
    if (m_sink) {
        flush();
        if (size_t(m_end - m_at) >= n)
            return;
    }
    const size_t used = size_t(m_at - m_text.data());
    const size_t capacity = std::max(2 * size_t(m_text.size()), used + n);
    m_text.resize(qsizetype(capacity));
    m_at = m_text.data() + used;
    m_end = m_text.data() + m_text.size();
}

void JsonText::indent(size_t depth)
{
    reserve(4 * depth);
    std::memset(m_at, ' ', 4 * depth);
    m_at += 4 * depth;
}

// A member or element after the first goes on a line of its own.
void JsonText::separate()
{
    if (m_filled.empty())
        return;
    if (m_filled.back())
        raw(",\n", 2);
    m_filled.back() = true;
    indent(m_filled.size());
}

void JsonText::beginObject()
{
    raw("{\n", 2);
    m_filled.push_back(false);
}

void JsonText::endObject()
{
    const bool filled = m_filled.back() != 0;
    m_filled.pop_back();
    if (filled)
        raw("\n", 1);
    indent(m_filled.size());
    raw(m_filled.empty() ? "}\n" : "}", m_filled.empty() ? 2 : 1);
}

void JsonText::beginArray()
{
    raw("[\n", 2);
    m_filled.push_back(false);
}

void JsonText::endArray()
{
    const bool filled = m_filled.back() != 0;
    m_filled.pop_back();
    if (filled)
        raw("\n", 1);
    indent(m_filled.size());
    raw(m_filled.empty() ? "]\n" : "]", m_filled.empty() ? 2 : 1);
}

void JsonText::key(QStringView name)
{
    separate();
    string(name);
    raw(": ", 2);
}

void JsonText::value(QStringView text)
{
    string(text);
}

void JsonText::value(const char* latin1)
{
    const size_t n = std::strlen(latin1);
    reserve(n + 2);
    *m_at++ = '"';
    std::memcpy(m_at, latin1, n);
    m_at += n;
    *m_at++ = '"';
}

void JsonText::value(qint64 number)
{
    reserve(24);
    m_at = std::to_chars(m_at, m_end, number).ptr;
}

void JsonText::value(bool flag)
{
    if (flag)
        raw("true", 4);
    else
        raw("false", 5);
}

void JsonText::value(const QJsonObject& object)
{
    // Qt's text of the object alone, its lines moved in to this depth.
    QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    text.chop(1);  // the closing line's end
    const size_t depth = m_filled.size();
    const qsizetype lines = text.count('\n');
    reserve(size_t(text.size()) + size_t(lines) * 4 * depth);
    for (const char c : std::as_const(text)) {
        *m_at++ = c;
        if (c == '\n') {
            std::memset(m_at, ' ', 4 * depth);
            m_at += 4 * depth;
        }
    }
}

// One code unit (or pair) at `p` written at `at`; both move on.
inline void JsonText::stringUnit(char*& at, const char16_t*& p, const char16_t* end)
{
    const char16_t u = *p++;
    if (u < 0x80) {
        if (u >= 0x20 && u != u'"' && u != u'\\') {
            *at++ = char(u);
            return;
        }
        *at++ = '\\';
        switch (u) {
        case u'"':
            *at++ = '"';
            break;
        case u'\\':
            *at++ = '\\';
            break;
        case u'\b':
            *at++ = 'b';
            break;
        case u'\f':
            *at++ = 'f';
            break;
        case u'\n':
            *at++ = 'n';
            break;
        case u'\r':
            *at++ = 'r';
            break;
        case u'\t':
            *at++ = 't';
            break;
        default:
            at = escapeUnit(at - 1, u);
            break;
        }
    } else if (u < 0x800) {
        *at++ = char(0xc0 | (u >> 6));
        *at++ = char(0x80 | (u & 0x3f));
    } else if (u < 0xd800 || u > 0xdfff) {
        *at++ = char(0xe0 | (u >> 12));
        *at++ = char(0x80 | ((u >> 6) & 0x3f));
        *at++ = char(0x80 | (u & 0x3f));
    } else if (u < 0xdc00 && p != end && *p >= 0xdc00 && *p <= 0xdfff) {
        const char32_t c = 0x10000 + ((char32_t(u) - 0xd800) << 10) + (*p++ - 0xdc00);
        *at++ = char(0xf0 | (c >> 18));
        *at++ = char(0x80 | ((c >> 12) & 0x3f));
        *at++ = char(0x80 | ((c >> 6) & 0x3f));
        *at++ = char(0x80 | (c & 0x3f));
    } else {
        at = escapeUnit(at, u);
    }
}

// As QJsonDocument escapes: quote, backslash and control characters, and
// any surrogate that is not half of a pair, as escapes; everything else
// as UTF-8.
void JsonText::string(QStringView text)
{
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    raw("\"", 1);
    // In slices, so that a long text needs no buffer six times its length.
    while (p < end) {
        const char16_t* const stop = p + std::min<qsizetype>(end - p, kSlice);
        // Six bytes a unit at most; one more for a pair across the slice's end.
        reserve(6 * size_t(stop - p) + 6);
        char* at = m_at;
        while (p < stop)
            stringUnit(at, p, end);
        m_at = at;
    }
    raw("\"", 1);
}

}  // namespace qv
