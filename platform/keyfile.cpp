/*
 * Parses key-file text into groups of raw entries. load() reads only a regular file within the
 * size limit, and value() searches the groups trimming keys and values.
 */
#include "platform/keyfile.h"

#include "platform/regularfile.h"

#include <QStringView>

namespace qv::platform {

KeyFile KeyFile::fromText(const QString& text)
{
    KeyFile file;
    Group* group = nullptr;
    // The cut counts UTF-16 characters of the decoded text, not bytes.
    const QStringView all = QStringView(text).left(kMaxBytes);
    int lines = 0;
    qsizetype start = 0;
    // Using <= lets a last line with no line feed be read. Every line, comments included, counts
    // toward kMaxLines.
    while (start <= all.size() && lines++ < kMaxLines) {
        qsizetype end = all.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = all.size();
        const QStringView line = all.mid(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const bool closed = line.size() >= 2 && line.endsWith(QLatin1Char(']'));
            // "[" alone is too short to be closed, so its group is named "[".
            file.m_groups.append({closed ? line.mid(1, line.size() - 2).toString() : line.toString(), {}});
            group = &file.m_groups.last();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // eq < 1 rejects a line starting with "="; lines before the first header have no group and
        // are dropped.
        if (eq < 1 || !group)
            continue;
        group->entries.append({line.left(eq).toString(), line.mid(eq + 1).toString()});
    }
    return file;
}

std::optional<KeyFile> KeyFile::load(const QString& path, QString* error)
{
    const std::optional<QByteArray> data = readRegularFile(path, kMaxBytes, error);
    if (!data)
        return std::nullopt;
    return fromText(QString::fromUtf8(*data));
}

QString KeyFile::value(const QString& group, const QString& key) const
{
    for (const Group& g : m_groups) {
        if (g.name != group)
            continue;
        for (const Entry& e : g.entries) {
            // Entries keep their blanks, so the trimming happens here. Same-named groups are
            // searched in file order, and the first match wins.
            if (QStringView(e.key).trimmed() == key)
                return e.value.trimmed();
        }
    }
    return QString();
}

}  // namespace qv::platform
