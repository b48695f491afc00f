#include "platform/filenames.h"

#include "platform/base/dirwalk.h"

namespace qv::platform {

namespace {

constexpr char16_t kFirstEscape = 0xEF80;
constexpr char16_t kLastEscape = 0xEFFF;

bool isEscape(QChar c)
{
    return c.unicode() >= kFirstEscape && c.unicode() <= kLastEscape;
}

// The length of the well-formed UTF-8 sequence at `s` (at most `left`
// bytes), 0 when there is none or it encodes an escape code point.
int sequenceLength(const unsigned char* s, qsizetype left)
{
    const int length = s[0] < 0xC0 ? 0 : s[0] < 0xE0 ? 2 : s[0] < 0xF0 ? 3 : s[0] < 0xF8 ? 4 : 0;
    if (length == 0 || left < length || !isValidUtf8(reinterpret_cast<const char*>(s), length))
        return 0;
    // U+EF80..U+EFFF: EE BE xx and EE BF xx.
    if (length == 3 && s[0] == 0xEE && (s[1] == 0xBE || s[1] == 0xBF))
        return 0;
    return length;
}

}  // namespace

QString decodeFileName(const QByteArray& bytes)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    QString out;
    out.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        // Runs of well-formed text are decoded at once.
        qsizetype j = i;
        while (j < size) {
            if (s[j] < 0x80) {
                ++j;
                continue;
            }
            const int length = sequenceLength(s + j, size - j);
            if (length == 0)
                break;
            j += length;
        }
        out += QString::fromUtf8(bytes.constData() + i, j - i);
        if (j < size) {
            out += QChar(char16_t(0xEF00 + s[j]));
            ++j;
        }
        i = j;
    }
    return out;
}

QByteArray encodeFileName(const QString& name)
{
    if (!hasRawBytes(name))
        return name.toUtf8();
    QByteArray out;
    out.reserve(name.size() * 3);
    qsizetype i = 0;
    while (i < name.size()) {
        qsizetype j = i;
        while (j < name.size() && !isEscape(name.at(j)))
            ++j;
        out += QStringView(name).mid(i, j - i).toUtf8();
        if (j < name.size()) {
            out += char(name.at(j).unicode() - 0xEF00);
            ++j;
        }
        i = j;
    }
    return out;
}

std::string nativePath(const QString& path)
{
    return encodeFileName(path).toStdString();
}

bool hasRawBytes(const QString& path)
{
    for (const QChar c : path) {
        if (isEscape(c))
            return true;
    }
    return false;
}

QString shownFileName(const QString& name)
{
    if (!hasRawBytes(name))
        return name;
    QString shown = name;
    for (QChar& c : shown) {
        if (isEscape(c))
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

QString typedFileName(const QString& text)
{
    if (!hasRawBytes(text))
        return text;
    return decodeFileName(text.toUtf8());
}

QString editedFileName(const QString& original, const QString& edited)
{
    const QString shown = shownFileName(original);
    if (edited == shown)
        return original;
    // shownFileName keeps every character in its place, so the kept ends
    // of the shown text are the same ends of the original.
    const qsizetype most = qMin(shown.size(), edited.size());
    qsizetype head = 0;
    while (head < most && shown.at(head) == edited.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < most - head && shown.at(shown.size() - 1 - tail) == edited.at(edited.size() - 1 - tail))
        ++tail;
    // A pair of surrogates is never cut in two.
    if (head > 0 && head < edited.size() && edited.at(head).isLowSurrogate())
        --head;
    if (tail > 0 && tail < edited.size() && edited.at(edited.size() - tail).isLowSurrogate()
        && edited.size() - tail > head)
        --tail;
    return original.left(head) + typedFileName(edited.mid(head, edited.size() - head - tail))
        + original.right(tail);
}

}  // namespace qv::platform
