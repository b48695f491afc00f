#include "search/searchengine.h"

#include "core/bidi.h"
#include "platform/base/dirwalk.h"
#include "platform/filenames.h"

#include <QCoreApplication>

namespace Search {

namespace {

// By the path's bytes: QFileInfo cannot reach a folder whose name is not UTF-8.
bool isFolder(const QString& path)
{
    qv::platform::FolderStamp stamp;
    return qv::platform::folderStamp(qv::platform::encodeFileName(path).constData(), true, &stamp) && stamp.isFolder;
}

// One call never yields more patterns than this.
constexpr int kMaxExpansions = 256;

// Deeper nests of braces than this stay literal: the expansion recurses
// once per group.
constexpr int kMaxBraceDepth = 64;

// A matcher's expression longer than this is not compiled: the compile's
// work grows with it, and no list a user types comes near it.
constexpr qsizetype kMaxExpression = 65536;

// Appends the expansions of `text` to `out` until it holds `limit`.
void expandInto(const QString& text, QStringList& out, int limit, int depth)
{
    if (out.size() >= limit)
        return;
    const qsizetype open = text.indexOf(QLatin1Char('{'));
    if (open < 0) {
        out.append(text);
        return;
    }
    qsizetype close = -1;
    int nest = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('{')) {
            ++nest;
        } else if (c == QLatin1Char('}')) {
            if (nest == 1) {
                close = i;
                break;
            }
            --nest;
        }
    }
    if (close < 0) {
        out.append(text);
        return;
    }
    QStringList alternatives;
    QString current;
    int level = 0;
    for (qsizetype i = open + 1; i < close; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('{'))
            ++level;
        else if (c == QLatin1Char('}'))
            --level;
        if (c == QLatin1Char(',') && level == 0) {
            alternatives.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    alternatives.append(current);
    if (alternatives.size() < 2 || depth >= kMaxBraceDepth) {
        out.append(text);
        return;
    }
    const QString prefix = text.left(open);
    const QString suffix = text.mid(close + 1);
    for (const QString& alternative : alternatives) {
        // Asking only for what is still missing keeps every level's
        // scratch list as short as the output's free room.
        QStringList sub;
        expandInto(alternative + suffix, sub, limit - int(out.size()), depth + 1);
        for (const QString& tail : std::as_const(sub))
            out.append(prefix + tail);
        if (out.size() >= limit)
            return;
    }
}

// The trimmed, non-empty wildcard parts of a name criterion.
QStringList wildcardParts(const QString& patterns)
{
    QStringList parts;
    for (const QString& raw : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString part = raw.trimmed();
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts;
}

bool isExtensionSeparator(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char(';') || c.isSpace();
}

QString extensionPiece(const QString& pattern)
{
    QString piece;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('*')) {
            piece += QStringLiteral("[^.]*");
        } else if (c == QLatin1Char('?')) {
            piece += QStringLiteral("[^.]");
        } else if (c == QLatin1Char('[')) {
            // The character right after "[" always belongs to the set.
            const qsizetype end = i + 2 < pattern.size() ? pattern.indexOf(QLatin1Char(']'), i + 2) : -1;
            if (end < 0) {
                piece += QStringLiteral("\\[");
                continue;
            }
            QString set = pattern.mid(i + 1, end - i - 1);
            if (set.startsWith(QLatin1Char('!')))
                set[0] = QLatin1Char('^');
            if (set.startsWith(QLatin1Char('^')))
                set += QLatin1Char('.');
            set.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
            piece += QLatin1Char('[') + set + QLatin1Char(']');
            i = end;
        } else {
            piece += QRegularExpression::escape(QString(c));
        }
    }
    return piece;
}

// Brace expansion shared by both builders: at most 256 patterns, and no
// more of them than half the longest expression holds together, so that
// what is compiled later stays bounded too.
QStringList expandBraces(const QString& text)
{
    QStringList out;
    expandInto(text, out, kMaxExpansions, 0);
    qsizetype length = 0;
    for (qsizetype i = 0; i < out.size(); ++i) {
        length += out.at(i).size();
        if (i > 0 && length > kMaxExpression / 2) {
            out.resize(i);
            break;
        }
    }
    return out;
}

// An expression that matches nothing, as one that Qt cannot compile does.
QRegularExpression refused()
{
    return QRegularExpression(QStringLiteral("("));
}

qsizetype lengthOf(const QStringList& pieces)
{
    qsizetype length = 0;
    for (const QString& piece : pieces)
        length += piece.size() + 1;
    return length;
}

// Compiles the pieces of every part as alternatives. An expansion of a
// brace pattern whose piece does not compile is dropped; a part none of
// whose pieces compiles, or an expression too long to compile, gives an
// expression that matches nothing. The pieces are compiled one by one only
// when the whole does not compile.
QRegularExpression compileParts(const QList<QStringList>& parts, const QString& frame)
{
    qsizetype length = 0;
    QStringList all;
    for (const QStringList& pieces : parts) {
        length += lengthOf(pieces);
        all += pieces;
    }
    if (all.isEmpty())
        return QRegularExpression();
    if (length > kMaxExpression)
        return refused();
    QRegularExpression re(frame.arg(all.join(QLatin1Char('|'))), QRegularExpression::CaseInsensitiveOption);
    if (!re.isValid()) {
        QStringList kept;
        for (const QStringList& pieces : parts) {
            const qsizetype before = kept.size();
            for (const QString& piece : pieces) {
                if (QRegularExpression(frame.arg(piece)).isValid())
                    kept.append(piece);
            }
            if (kept.size() == before)
                return refused();
        }
        re = QRegularExpression(frame.arg(kept.join(QLatin1Char('|'))), QRegularExpression::CaseInsensitiveOption);
    }
    re.optimize();
    return re;
}

// The pieces of each wildcard part of a name criterion, in order.
QList<QStringList> namePieces(const QStringList& wildcards)
{
    QList<QStringList> parts;
    for (QString part : wildcards) {
        if (!part.contains(QLatin1Char('*')) && !part.contains(QLatin1Char('?'))
            && !part.contains(QLatin1Char('[')))
            part = QLatin1Char('*') + part + QLatin1Char('*');
        QStringList pieces;
        for (const QString& pattern : expandBraces(part)) {
            pieces.append(QStringLiteral("(?:%1)").arg(QRegularExpression::wildcardToRegularExpression(
                pattern, QRegularExpression::DefaultWildcardConversion)));
        }
        parts.append(pieces);
    }
    return parts;
}

}  // namespace

QString validate(const Options& o)
{
    if ((!o.folder.isEmpty() && !isFolder(o.folder)) || (o.folder.isEmpty() && o.items.isEmpty()))
        return QCoreApplication::translate("Search", "La carpeta de búsqueda no existe: %1")
            .arg(qv::isolated(qv::platform::shownFileName(o.folder)));
    if (o.regex) {
        const struct {
            const QString& text;
            const char* message;
        } checks[] = {
            {o.name, QT_TRANSLATE_NOOP("Search", "Expresión regular inválida en el nombre: %1")},
            {o.content, QT_TRANSLATE_NOOP("Search", "Expresión regular inválida en el contenido: %1")},
            {o.metadata, QT_TRANSLATE_NOOP("Search", "Expresión regular inválida en los metadatos: %1")},
        };
        for (const auto& check : checks) {
            if (check.text.isEmpty())
                continue;
            const QRegularExpression re(check.text);
            if (!re.isValid())
                return QCoreApplication::translate("Search", check.message).arg(qv::isolated(re.errorString()));
        }
    } else if (!o.name.trimmed().isEmpty()) {
        // A malformed wildcard would otherwise make a matcher that accepts
        // nothing, and the search would silently find nothing.
        const QStringList parts = wildcardParts(o.name);
        const QList<QStringList> pieces = namePieces(parts);
        if (!compileParts(pieces, QStringLiteral("%1")).isValid()) {
            // The part at fault, else all of them together. Parts are
            // compiled alone only while their length stays within what one
            // compile may take.
            qsizetype checked = 0;
            for (qsizetype i = 0; i < parts.size(); ++i) {
                checked += lengthOf(pieces.at(i));
                if (checked > kMaxExpression && i > 0)
                    break;
                if (!compileParts({pieces.at(i)}, QStringLiteral("%1")).isValid())
                    return QCoreApplication::translate("Search", "Patrón de nombre inválido: %1").arg(qv::isolated(parts.at(i)));
            }
            return QCoreApplication::translate("Search", "Patrón de nombre inválido: %1").arg(qv::isolated(o.name));
        }
    }
    if (!o.extensions.trimmed().isEmpty() && !extensionRegex(o.extensions).isValid())
        return QCoreApplication::translate("Search", "Lista de extensiones inválida: %1").arg(qv::isolated(o.extensions));
    if (o.maxSize < o.minSize)
        return QCoreApplication::translate("Search", "El tamaño mínimo es mayor que el máximo.");
    if (o.from.isValid() && o.to.isValid() && o.from > o.to)
        return QCoreApplication::translate("Search", "La fecha inicial es posterior a la final.");
    return QString();
}

QRegularExpression nameRegex(const QString& patterns, bool regex)
{
    if (regex)
        return QRegularExpression(patterns, QRegularExpression::CaseInsensitiveOption);
    const QList<QStringList> parts = namePieces(wildcardParts(patterns));
    return compileParts(parts, QStringLiteral("%1"));
}

QRegularExpression extensionRegex(const QString& list)
{
    QStringList tokens;
    QString token;
    int depth = 0;
    for (const QChar c : list) {
        if (c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char('}')) {
            depth = qMax(0, depth - 1);
        } else if (depth == 0 && isExtensionSeparator(c)) {
            if (!token.isEmpty())
                tokens.append(token);
            token.clear();
            continue;
        }
        token.append(c);
    }
    if (!token.isEmpty())
        tokens.append(token);

    QList<QStringList> parts;
    for (QString t : std::as_const(tokens)) {
        if (t.startsWith(QLatin1String("*.")))
            t.remove(0, 2);
        else if (t.startsWith(QLatin1Char('.')))
            t.remove(0, 1);
        if (t.isEmpty())
            continue;
        QStringList pieces;
        for (const QString& pattern : expandBraces(t))
            pieces.append(extensionPiece(pattern));
        parts.append(pieces);
    }
    return compileParts(parts, QStringLiteral("\\.(?:%1)$"));
}

}  // namespace Search
