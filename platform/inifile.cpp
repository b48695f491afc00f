/*
 * Reads and edits single keys of the [General] group of an INI file, in the text form Qt's
 * settings class writes. Reads go through readText and KeyFile, and decoded unescapes the value.
 * setIniValue and removeIniValue both run change, which edits the file line by line so other lines
 * and groups stay as they were. It rewrites the file whole only when something changed. Errors are
 * reported as text in *error when a pointer is given.
 */
#include "platform/inifile.h"

#include "platform/base/fileio.h"
#include "platform/filenames.h"
#include "platform/keyfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <optional>

namespace qv::platform {

namespace {

const QLatin1String kGroup("General");
const QLatin1String kHeader("[General]");

// False, with the reason in *error: the path is no regular file, or `err`.
bool fail(QString* error, const QString& path, bool notRegular, int err)
{
    // A non-regular path gets its own message; any other failure uses qt_error_string's text for
    // the errno.
    if (error)
        *error = path + QStringLiteral(": ")
            + (notRegular ? QStringLiteral("no es un archivo normal") : qt_error_string(err));
    return false;
}

// The file's text: empty and true when there is no file; false with the
// reason when it cannot be read.
bool readText(const QString& path, QString* text, bool* exists, QString* error)
{
    QByteArray data;
    int err = 0;
    // Capped at KeyFile::kMaxBytes; an oversized file is reported as EFBIG.
    const ReadStatus status =
        readRegularFileInto(nativePath(path), std::size_t(KeyFile::kMaxBytes), &data, &err);
    *exists = status != ReadStatus::Missing;
    if (status == ReadStatus::Ok)
        *text = QString::fromUtf8(data);
    if (status == ReadStatus::Ok || status == ReadStatus::Missing)
        return true;
    return fail(error, path, status == ReadStatus::NotRegular, status == ReadStatus::TooLarge ? EFBIG : err);
}

// A value as written: quotes dropped, backslash escapes read.
QString decoded(const QString& raw)
{
    QString out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        QChar c = raw[i];
        // Quotes are dropped wherever they stand, while an escaped quote survives because the
        // escape is read first: "a;b" in quotes reads as a;b, and \"x as "x.
        if (c == QLatin1Char('"'))
            continue;
        if (c == QLatin1Char('\\') && i + 1 < raw.size()) {
            c = raw[++i];
            if (c == QLatin1Char('n'))
                c = QLatin1Char('\n');
            else if (c == QLatin1Char('r'))
                c = QLatin1Char('\r');
            else if (c == QLatin1Char('t'))
                c = QLatin1Char('\t');
        }
        out += c;
    }
    // A text that starts with "@" is written with a second one.
    return out.startsWith(QLatin1String("@@")) ? out.mid(1) : out;
}

QString encoded(const QString& value)
{
    // A leading '@' is doubled, so @x is written as @@x and decoded back to @x.
    QString out = value.startsWith(QLatin1Char('@')) ? QStringLiteral("@") : QString();
    // Leading or trailing spaces and any ';', ',' or '=' make the value quoted, so a,b is written
    // as "a,b".
    bool quoted = value.startsWith(QLatin1Char(' ')) || value.endsWith(QLatin1Char(' '));
    for (const QChar c : value) {
        switch (c.unicode()) {
        case ';':
        case ',':
        case '=':
            quoted = true;
            out += c;
            break;
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default: out += c;
        }
    }
    return quoted ? QLatin1Char('"') + out + QLatin1Char('"') : out;
}

// Whether `line` is an entry of `key`.
bool holdsKey(QStringView line, const QString& key)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // eq >= 1 excludes a line starting with '='; spaces around the key are ignored, so "  Name =
    // x" holds Name.
    return eq >= 1 && line.left(eq).trimmed() == key;
}

// Sets `key` to `value`, or removes it when there is none.
bool change(const QString& path, const QString& key, const std::optional<QString>& value,
            QString* error)
{
    QString text;
    bool exists = false;
    if (!readText(path, &text, &exists, error))
        return false;
    if (!exists && !value)
        return true;
    QStringList lines = text.split(QLatin1Char('\n'));
    // A trailing newline leaves an empty last piece, removed so it is not kept as a line; an empty
    // file gives no lines at all.
    if (text.isEmpty() || text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    const QString entry = value ? key + QLatin1Char('=') + encoded(*value) : QString();
    bool inGroup = false;
    // done starts true for a removal, so every matching line is deleted; for a set the first match
    // is replaced and later duplicates removed.
    bool done = !value;
    bool changed = false;
    qsizetype header = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = QStringView(lines[i]).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Only a header exactly "[General]" after trimming opens the group; any other header
            // closes it, and a second [General] reopens it.
            inGroup = line == kHeader;
            // The first [General] header marks where a new entry goes.
            if (inGroup && header < 0)
                header = i;
            continue;
        }
        if (!inGroup || !holdsKey(line, key))
            continue;
        if (!done) {
            changed = changed || lines[i] != entry;
            lines[i] = entry;
            done = true;
        } else {
            // i-- keeps the index on the line that moved into the removed one's place.
            lines.removeAt(i--);
            changed = true;
        }
    }
    // No existing entry: it goes right after the first header, or the file starts with a new
    // [General] group and a blank line before the old content.
    if (!done) {
        if (header >= 0) {
            lines.insert(header + 1, entry);
        } else {
            // Qt's settings class writes the top level first.
            if (!lines.isEmpty())
                lines.prepend(QString());
            lines.prepend(entry);
            lines.prepend(kHeader);
        }
        changed = true;
    }
    // No write when the value is already as given or the key to remove is absent.
    if (!changed)
        return true;

    const QByteArray bytes = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    // The parent folder is created when missing, before the whole file is written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    int err = 0;
    const WriteStatus status =
        writeFileWhole(nativePath(path), bytes.constData(), std::size_t(bytes.size()), &err);
    return status == WriteStatus::Ok || fail(error, path, status == WriteStatus::NotRegular, err);
}

}  // namespace

QString iniValue(const QString& path, const QString& key, QString* error)
{
    QString text;
    bool exists = false;
    if (!readText(path, &text, &exists, error))
        return QString();
    // A missing file, an unreadable file and a missing key all give an empty string; only the read
    // failure sets *error.
    const QString raw = KeyFile::fromText(text).value(kGroup, key);
    return raw.isNull() ? QString() : decoded(raw);
}

bool setIniValue(const QString& path, const QString& key, const QString& value, QString* error)
{
    return change(path, key, value, error);
}

bool removeIniValue(const QString& path, const QString& key, QString* error)
{
    return change(path, key, std::nullopt, error);
}

}  // namespace qv::platform
