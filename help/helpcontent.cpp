/*
 * Loads the help manual from Qt resources under :/help/<language>/, where sections.yaml lists the
 * sections and each .md file is one topic with a YAML header. manual() takes the sections and
 * their order from the Spanish fallback, borrows translated titles, and fills each section through
 * topic(), which parses the header with parseTopic and keeps only the current platform's blocks
 * with forPlatform. The sections it returns feed alphabeticalIndex and search. toHtml turns a
 * topic body into HTML, while plainText and normalized turn it into folded text for matching.
 */
#include "help/helpcontent.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>

namespace HelpContent {

namespace {

// The language every lookup falls back to; its sections.yaml alone decides which sections exist
// and in what order.
const QString kFallback = QStringLiteral("es");

// An unreadable or absent file yields an empty string, which callers take as "no such file".
QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Strips one pair of matching quotes after trimming: "\"Reglas\"" gives Reglas, while a value
// opening with one quote kind and closing with the other is kept whole.
QString unquote(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2
        && ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            || (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))))
        return value.mid(1, value.size() - 2);
    return value;
}

// Reads a one-line YAML list, with or without brackets: [a, "b, c", 'd'] gives the three items a,
// b, c and d, the middle one holding its comma. Quoted text is copied as is, so its commas don't
// split; an unclosed quote runs to the end. Blank items are dropped.
QStringList inlineList(const QString& value)
{
    QString v = value.trimmed();
    if (v.startsWith(QLatin1Char('[')))
        v.remove(0, 1);
    if (v.endsWith(QLatin1Char(']')))
        v.chop(1);
    QStringList result;
    QString item;
    for (int i = 0; i < v.size(); ++i) {
        const QChar c = v.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int close = v.indexOf(c, i + 1);
            if (close < 0)
                close = v.size();
            item += v.mid(i + 1, close - i - 1);
            i = close;
        } else if (c == QLatin1Char(',')) {
            if (!item.trimmed().isEmpty())
                result << item.trimmed();
            item.clear();
        } else {
            item += c;
        }
    }
    if (!item.trimmed().isEmpty())
        result << item.trimmed();
    return result;
}

// The topic id is the file name without ".md"; a missing language folder gives an empty list.
QStringList topicIds(const QString& language)
{
    QStringList ids;
    const QStringList names = QDir(QStringLiteral(":/help/") + language)
                                  .entryList({QStringLiteral("*.md")}, QDir::Files, QDir::NoSort);
    for (const QString& name : names)
        ids << name.chopped(3);
    return ids;
}

// A line-based reading of sections.yaml, not a YAML parser: each "- id:" line opens a section and
// a "title:" line names the last one opened; a title before any id and all other keys are ignored.
QList<Section> readSections(const QString& language)
{
    QList<Section> sections;
    const QStringList lines = readFile(QStringLiteral(":/help/%1/sections.yaml").arg(language))
                                  .split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("- id:"))) {
            Section section;
            section.id = unquote(line.mid(5));
            sections << section;
        } else if (line.startsWith(QLatin1String("title:")) && !sections.isEmpty()) {
            sections.last().title = unquote(line.mid(6));
        }
    }
    return sections;
}

// & is replaced first, so the & of the entities made by the next two lines isn't escaped again.
// Quotes are left alone.
QString escapeHtml(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return out;
}

// Converts inline Markdown: `code` is escaped and not parsed further, **bold** is parsed again
// inside, [label](target) becomes a link and <tag> runs are copied unescaped. An opener without
// its closer falls through and is written as a plain character.
QString inlineHtml(const QString& text)
{
    QString out;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('`')) {
            const int close = text.indexOf(QLatin1Char('`'), i + 1);
            if (close >= 0) {
                out += QLatin1String("<code>") + escapeHtml(text.mid(i + 1, close - i - 1))
                    + QLatin1String("</code>");
                i = close + 1;
                continue;
            }
        }
        if (c == QLatin1Char('*') && text.mid(i, 2) == QLatin1String("**")) {
            const int close = text.indexOf(QLatin1String("**"), i + 2);
            if (close >= 0) {
                out += QLatin1String("<b>") + inlineHtml(text.mid(i + 2, close - i - 2))
                    + QLatin1String("</b>");
                i = close + 2;
                continue;
            }
        }
        if (c == QLatin1Char('[')) {
            const int mid = text.indexOf(QLatin1String("]("), i + 1);
            const int close = mid < 0 ? -1 : text.indexOf(QLatin1Char(')'), mid + 2);
            if (close >= 0) {
                const QString label = text.mid(i + 1, mid - i - 1);
                QString target = text.mid(mid + 2, close - mid - 2).trimmed();
                // Links without a scheme point to other topics: "reglas.md#orden" becomes
                // "#reglas/orden" and "cercos.md" becomes "#cercos", while web and mailto targets
                // are kept.
                if (!target.contains(QLatin1String("://"))
                    && !target.startsWith(QLatin1String("mailto:"))) {
                    const int hash = target.indexOf(QLatin1Char('#'));
                    QString page = hash < 0 ? target : target.left(hash);
                    const QString anchor = hash < 0 ? QString() : target.mid(hash + 1);
                    if (page.endsWith(QLatin1String(".md")))
                        page.chop(3);
                    target = QLatin1Char('#') + page;
                    if (!anchor.isEmpty())
                        target += QLatin1Char('/') + anchor;
                }
                out += QStringLiteral("<a href=\"%1\">%2</a>").arg(target, inlineHtml(label));
                i = close + 1;
                continue;
            }
        }
        // Everything from < to the next > is taken as HTML markup and copied verbatim.
        if (c == QLatin1Char('<')) {
            const int close = text.indexOf(QLatin1Char('>'), i + 1);
            if (close >= 0) {
                out += text.mid(i, close - i + 1);
                i = close + 1;
                continue;
            }
        }
        // Outside those constructs & and > are escaped one character at a time.
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else
            out += c;
        ++i;
    }
    return out;
}

// Korean initial consonants of the precomposed syllables, as index letters.
const char16_t kKoreanInitials[19] = {u'ㄱ', u'ㄱ', u'ㄴ', u'ㄷ', u'ㄷ', u'ㄹ', u'ㅁ',
                                      u'ㅂ', u'ㅂ', u'ㅅ', u'ㅅ', u'ㅇ', u'ㅈ', u'ㅈ',
                                      u'ㅊ', u'ㅋ', u'ㅌ', u'ㅍ', u'ㅎ'};

}  // namespace

// Spanish leads the list, matching kFallback.
QStringList languages()
{
    return {QStringLiteral("es"), QStringLiteral("en"), QStringLiteral("pt"), QStringLiteral("fr"),
            QStringLiteral("de"), QStringLiteral("it"), QStringLiteral("ru"), QStringLiteral("zh"),
            QStringLiteral("ja"), QStringLiteral("ar"), QStringLiteral("ko"), QStringLiteral("hi"),
            QStringLiteral("nl"), QStringLiteral("he"), QStringLiteral("tr"), QStringLiteral("eo")};
}

QStringList platforms()
{
    return {QStringLiteral("linux"), QStringLiteral("windows")};
}

// Every product type other than "windows" is treated as linux.
QString currentPlatform()
{
    return QSysInfo::productType() == QLatin1String("windows") ? QStringLiteral("windows")
                                                                : QStringLiteral("linux");
}

// Parses one topic file: a header between a "---" first line and the next line starting with
// "---", then the body. On failure *error, when given, gets a short Spanish reason and *topic is
// left untouched.
bool parseTopic(const QString& input, Topic* topic, QString* error)
{
    const auto fail = [error](const char* why) {
        if (error)
            *error = QString::fromUtf8(why);
        return false;
    };
    QString text = input;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!text.startsWith(QLatin1String("---\n")))
        return fail("falta el encabezado YAML");
    // The search starts at the newline of the opening line, so an empty header such as "---\n---"
    // closes at once with end 3; end > 4 then leaves the header empty instead of calling mid with
    // a negative length.
    const int end = text.indexOf(QLatin1String("\n---"), 3);
    if (end < 0)
        return fail("el encabezado YAML no se cierra");
    const QString header = end > 4 ? text.mid(4, end - 4) : QString();

    Topic t;
    // While set, open points at the block list whose "- item" lines follow; any other key line
    // closes it.
    QStringList* open = nullptr;
    for (const QString& raw : header.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Item lines are tested before the colon split, so an item such as "- ruta: /tmp" still
        // goes into the list.
        if (open && line.startsWith(QLatin1String("- "))) {
            open->append(unquote(line.mid(2)));
            continue;
        }
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        open = nullptr;
        if (key == QLatin1String("id")) {
            t.id = unquote(value);
        } else if (key == QLatin1String("title")) {
            t.title = unquote(value);
        } else if (key == QLatin1String("section")) {
            t.section = unquote(value);
        } else if (key == QLatin1String("order")) {
            bool ok = false;
            const int order = value.toInt(&ok, 10);
            t.order = ok ? order : 0;
        } else if (key == QLatin1String("platforms")) {
            t.platforms = inlineList(value);
        } else if (key == QLatin1String("keywords") || key == QLatin1String("index_terms")) {
            QStringList& field = key == QLatin1String("keywords") ? t.keywords : t.index_terms;
            // "keywords:" with nothing after it opens a block list; a value on the same line is
            // read as an inline list.
            if (value.isEmpty())
                open = &field;
            else
                field = inlineList(value);
        }
    }
    if (t.id.isEmpty())
        return fail("falta id");
    if (t.title.isEmpty())
        return fail("falta title");
    if (t.section.isEmpty())
        return fail("falta section");
    // The body starts after the line holding the closing ---, so text after --- on that line is
    // dropped; with nothing after that line the body is not set.
    const int bodyStart = text.indexOf(QLatin1Char('\n'), end + 1);
    if (bodyStart >= 0)
        t.body = text.mid(bodyStart + 1).trimmed();
    *topic = t;
    return true;
}

// Keeps the lines meant for one platform. A line holding only <!-- linux --> opens a block and
// <!-- /linux --> closes it; mark lines and lines of another platform's block are dropped, lines
// outside blocks are kept. A closing mark of any known platform closes the current block, a new
// opening replaces it, and comments naming an unknown word stay as text.
QString forPlatform(const QString& markdown, const QString& platform)
{
    static const QRegularExpression mark(QStringLiteral("^\\s*<!--\\s*(/?)(\\w+)\\s*-->\\s*$"));
    static const QRegularExpression blanks(QStringLiteral("\n{3,}"));
    const QStringList known = platforms();
    QStringList kept;
    QString block;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = mark.match(line);
        if (m.hasMatch() && known.contains(m.captured(2))) {
            block = m.captured(1).isEmpty() ? m.captured(2) : QString();
            continue;
        }
        if (block.isEmpty() || block == platform)
            kept << line;
    }
    // Removed blocks leave blank lines behind; runs of three or more newlines collapse to one
    // blank line, so "a\n\n\n\nb" becomes "a\n\nb".
    return kept.join(QLatin1Char('\n')).replace(blanks, QStringLiteral("\n\n")).trimmed();
}

// An empty Topic, recognised by its empty id, means the topic is not shown.
Topic topic(const QString& language, const QString& id, const QString& platform)
{
    // A missing or unparseable file in the asked language falls back to Spanish, and language
    // records which of the two was used.
    for (const QString& candidate : {language, kFallback}) {
        const QString text = readFile(QStringLiteral(":/help/%1/%2.md").arg(candidate, id));
        Topic t;
        if (text.isEmpty() || !parseTopic(text, &t, nullptr))
            continue;
        // The platform check returns at once, without trying the fallback.
        if (!t.platforms.isEmpty() && !t.platforms.contains(platform))
            return Topic();
        t.body = forPlatform(t.body, platform);
        t.language = candidate;
        return t;
    }
    return Topic();
}

QList<Section> manual(const QString& language, const QString& platform)
{
    // Sections come from the fallback list only; the asked language just renames those whose ids
    // it also lists, so a section found only in the translation never appears.
    QList<Section> sections = readSections(kFallback);
    const QList<Section> own = readSections(language);
    for (Section& section : sections) {
        for (const Section& translated : own) {
            if (translated.id == section.id && !translated.title.isEmpty())
                section.title = translated.title;
        }
    }
    // Topic ids are the fallback's followed by any only the asked language has, so a topic present
    // only in the translation is still loaded.
    QStringList ids = topicIds(kFallback);
    for (const QString& id : topicIds(language)) {
        if (!ids.contains(id))
            ids << id;
    }
    for (const QString& id : ids) {
        const Topic t = topic(language, id, platform);
        if (t.id.isEmpty())
            continue;
        // A topic whose section id matches no section is dropped.
        for (Section& section : sections) {
            if (section.id == t.section) {
                section.topics << t;
                break;
            }
        }
    }
    for (Section& section : sections) {
        // std::sort is not stable, so topics with equal order have no fixed relative order.
        std::sort(section.topics.begin(), section.topics.end(),
                  [](const Topic& a, const Topic& b) { return a.order < b.order; });
    }
    return sections;
}

// Converts block Markdown line by line: blank lines end paragraphs, ``` fences become <pre>, ##
// and ### lines headings, runs of > lines one note table, runs of | lines a grid table, and - or
// numbered lines lists; all other lines join with spaces into one <p>.
QString toHtml(const QString& markdown)
{
    static const QRegularExpression ordered(QStringLiteral("^\\s*\\d+\\.\\s+(.*)$"));
    static const QRegularExpression bullet(QStringLiteral("^\\s*[-*]\\s+(.*)$"));
    // Matches a table separator row such as "|---|:---:|" or "---|---".
    static const QRegularExpression rule(QStringLiteral("^\\|?\\s*:?-{3,}"));

    QString text = markdown;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int n = lines.size();
    QString out;
    QStringList paragraph;
    // Writes the pending lines, joined with spaces, as one <p>; each block handler calls it first
    // so earlier text keeps its place.
    const auto flush = [&] {
        if (paragraph.isEmpty())
            return;
        out += QLatin1String("<p>") + inlineHtml(paragraph.join(QLatin1Char(' ')))
            + QLatin1String("</p>\n");
        paragraph.clear();
    };
    const QString threeBlanks = QStringLiteral("   ");

    int i = 0;
    while (i < n) {
        const QString& line = lines.at(i);
        const QString t = line.trimmed();
        if (t.isEmpty()) {
            flush();
            ++i;
            continue;
        }
        // An unclosed fence takes every line to the end; i = j + 1 skips the closing fence line.
        if (t.startsWith(QLatin1String("```"))) {
            flush();
            QStringList code;
            int j = i + 1;
            while (j < n && !lines.at(j).trimmed().startsWith(QLatin1String("```")))
                code << escapeHtml(lines.at(j++));
            out += QLatin1String("<pre>") + code.join(QLatin1Char('\n')) + QLatin1String("</pre>\n");
            i = j + 1;
            continue;
        }
        // "#### " matches neither prefix, so deeper headings stay paragraph text.
        if (t.startsWith(QLatin1String("### ")) || t.startsWith(QLatin1String("## "))) {
            flush();
            const bool h3 = t.startsWith(QLatin1String("###"));
            out += QStringLiteral("<%1>%2</%1>\n")
                       .arg(h3 ? QStringLiteral("h3") : QStringLiteral("h2"),
                            inlineHtml(t.mid(h3 ? 4 : 3)));
            ++i;
            continue;
        }
        if (t.startsWith(QLatin1Char('>'))) {
            flush();
            QStringList parts;
            while (i < n && lines.at(i).trimmed().startsWith(QLatin1Char('>')))
                parts << lines.at(i++).trimmed().mid(1).trimmed();
            out += QLatin1String("<table class=\"note\" width=\"100%\"><tr><td>")
                + inlineHtml(parts.join(QLatin1Char(' '))) + QLatin1String("</td></tr></table>\n");
            continue;
        }
        if (t.startsWith(QLatin1Char('|'))) {
            flush();
            out += QLatin1String("<table class=\"grid\" width=\"100%\">\n");
            // The first row is a header only when the next line is a separator; separator rows are
            // skipped wherever they appear.
            bool header = i + 1 < n && rule.match(lines.at(i + 1).trimmed()).hasMatch();
            while (i < n && lines.at(i).trimmed().startsWith(QLatin1Char('|'))) {
                QString row = lines.at(i++).trimmed();
                if (rule.match(row).hasMatch())
                    continue;
                const QString cell = header ? QStringLiteral("th") : QStringLiteral("td");
                header = false;
                // The outer pipes are removed and the rest split on every |, so "| a | b |" gives
                // the cells a and b.
                row.remove(0, 1);
                if (row.endsWith(QLatin1Char('|')))
                    row.chop(1);
                out += QLatin1String("<tr>");
                for (const QString& c : row.split(QLatin1Char('|')))
                    out += QStringLiteral("<%1>%2</%1>").arg(cell, inlineHtml(c.trimmed()));
                out += QLatin1String("</tr>\n");
            }
            out += QLatin1String("</table>\n");
            continue;
        }
        // A list-like line indented by three blanks opens no list: the list
        // would refuse it as its first item and the line would come back
        // here for ever. It is paragraph text.
        const bool isOrdered = ordered.match(line).hasMatch();
        const bool isBullet = !isOrdered && bullet.match(line).hasMatch();
        if ((!isOrdered && !isBullet) || line.startsWith(threeBlanks)) {
            paragraph << t;
            ++i;
            continue;
        }
        flush();
        const QString element = isOrdered ? QStringLiteral("ol") : QStringLiteral("ul");
        const QRegularExpression& item = isOrdered ? ordered : bullet;
        out += QLatin1Char('<') + element + QLatin1Char('>');
        // Each pass takes one item; the list ends at the first line that doesn't match this list's
        // kind, so a bullet line after numbered items starts a new list.
        while (i < n) {
            const QRegularExpressionMatch m = item.match(lines.at(i));
            if (!m.hasMatch() || lines.at(i).startsWith(threeBlanks))
                break;
            out += QLatin1String("<li>") + inlineHtml(m.captured(1));
            int j = i + 1;
            // Following non-blank lines indented by at least two blanks belong to the item. If the
            // first is a bullet they form a nested <ul>, any non-bullet one becoming its own <li>;
            // otherwise they join the item with spaces. "1. Abra\n  - uno\n  - dos" gives
            // <ol><li>Abra<ul><li>uno</li><li>dos</li></ul></li></ol>.
            while (j < n && lines.at(j).startsWith(QLatin1String("  "))
                   && !lines.at(j).trimmed().isEmpty())
                ++j;
            if (j > i + 1) {
                const bool nested = bullet.match(lines.at(i + 1)).hasMatch();
                if (nested)
                    out += QLatin1String("<ul>");
                for (int k = i + 1; k < j; ++k) {
                    if (nested) {
                        const QRegularExpressionMatch b = bullet.match(lines.at(k));
                        out += QLatin1String("<li>")
                            + inlineHtml(b.hasMatch() ? b.captured(1) : lines.at(k).trimmed())
                            + QLatin1String("</li>");
                    } else {
                        out += QLatin1Char(' ') + inlineHtml(lines.at(k).trimmed());
                    }
                }
                if (nested)
                    out += QLatin1String("</ul>");
            }
            out += QLatin1String("</li>");
            i = j;
        }
        out += QLatin1String("</") + element + QLatin1String(">\n");
        // One blank line after a list is consumed here.
        if (i < n && lines.at(i).trimmed().isEmpty())
            ++i;
    }
    // A paragraph still open at the end of the text is written.
    flush();
    return out;
}

// Reduces Markdown to the words a search looks at: links keep their labels, tags and HTML comments
// go, and rule lines, emphasis, code, table, heading and quote marks and leading list markers
// become blanks.
QString plainText(const QString& markdown)
{
    static const QRegularExpression link(QStringLiteral("\\[([^\\]]*)\\]\\([^)]*\\)"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // MultilineOption lets ^ match at each line start; the replacement runs before blanks are
    // collapsed, while line starts still exist, so "12. Texto" becomes " Texto".
    static const QRegularExpression marks(QStringLiteral("[*`|#>]|^\\s*[-\\d]+[.)]?\\s"),
                                          QRegularExpression::MultilineOption);
    QString text = markdown;
    text.replace(link, QStringLiteral("\\1"));
    text.remove(tag);
    text.replace(QLatin1String("---"), QLatin1String(" "));
    text.replace(marks, QStringLiteral(" "));
    // Entities are decoded only after the marks are removed, so an escaped &gt; survives as >;
    // &amp; goes last so "&amp;lt;" ends as "&lt;" rather than "<".
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(space, QStringLiteral(" "));
    return text.trimmed();
}

// The alphabetical index.

QString termText(const QString& term)
{
    // An index term may carry a sort reading after a bar, as "Text|reading"; the shown text is the
    // part before it.
    const int bar = term.indexOf(QLatin1Char('|'));
    return (bar < 0 ? term : term.left(bar)).trimmed();
}

// The letters an index is grouped under, in display order; languages missing from the table get
// A–Z. Each letter must be one UTF-16 unit, since the string is split unit by unit, and the
// Japanese letters pair by position with the kana rows of indexLetter.
QStringList alphabet(const QString& language)
{
    static const QHash<QString, QString> letters = {
        {QStringLiteral("es"), QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ")},
        {QStringLiteral("tr"), QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ")},
        {QStringLiteral("eo"), QStringLiteral("ABCĈDEFGĜHĤIJĴKLMNOPRSŜTUŬVZ")},
        {QStringLiteral("ru"), QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЭЮЯ")},
        {QStringLiteral("ar"), QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي")},
        {QStringLiteral("he"), QStringLiteral("אבגדהוזחטיכלמנסעפצקרשת")},
        {QStringLiteral("ko"), QStringLiteral("ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ")},
        {QStringLiteral("ja"), QStringLiteral("あかさたなはまやらわ")},
        {QStringLiteral("hi"), QStringLiteral("अआइईउऊऋएऐओऔकखगघचछजझञटठडढणतथदधनपफबभमयरलवशषसह")},
    };
    const QString chars = letters.value(language, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QStringList result;
    for (const QChar c : chars)
        result << QString(c);
    return result;
}

QString indexLetter(const QString& term, const QString& language)
{
    static const QStringList rows = {
        QStringLiteral("ぁあぃいぅうぇえぉお"), QStringLiteral("かきくけこ"), QStringLiteral("さしすせそ"),
        QStringLiteral("たちっつてと"), QStringLiteral("なにぬねの"), QStringLiteral("はひふへほ"),
        QStringLiteral("まみむめも"), QStringLiteral("ゃやゅゆょよ"), QStringLiteral("らりるれろ"),
        QStringLiteral("ゎわをん")};
    static const QHash<QChar, QChar> same = {
        {QChar(0x0623), QChar(0x0627)}, {QChar(0x0625), QChar(0x0627)},
        {QChar(0x0622), QChar(0x0627)}, {QChar(0x0671), QChar(0x0627)},
        {QChar(0x0649), QChar(0x064A)}, {QChar(0x0629), QChar(0x0647)},
        {QChar(0x05DA), QChar(0x05DB)}, {QChar(0x05DD), QChar(0x05DE)},
        {QChar(0x05DF), QChar(0x05E0)}, {QChar(0x05E3), QChar(0x05E4)},
        {QChar(0x05E5), QChar(0x05E6)}, {QChar(0x0401), QChar(0x0415)}};

    // For Japanese and Chinese the reading after the bar decides the letter; other languages use
    // the shown text.
    const int bar = term.indexOf(QLatin1Char('|'));
    const QString key = bar >= 0 && (language == QLatin1String("ja") || language == QLatin1String("zh"))
        ? term.mid(bar + 1).trimmed()
        : termText(term);
    if (key.isEmpty())
        return QStringLiteral("#");
    const QStringList letters = alphabet(language);
    const QLocale locale(language);
    const QChar c = key.at(0);

    // Precomposed Hangul syllables start at U+AC00 and each initial consonant covers 588 of them,
    // so U+B098 gives (0xB098 − 0xAC00) / 588 = 2, the third table entry.
    if (language == QLatin1String("ko") && c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3)
        return QString(QChar(kKoreanInitials[(c.unicode() - 0xAC00) / 588]));
    if (language == QLatin1String("ja")) {
        // Katakana U+30A1–U+30F6 sit 0x60 above their hiragana, and NFD then splits off voicing
        // marks, so ガ becomes が, then か, found in row 1.
        QChar k = c;
        if (k.unicode() >= 0x30A1 && k.unicode() <= 0x30F6)
            k = QChar(k.unicode() - 0x60);
        const QChar base = QString(k).normalized(QString::NormalizationForm_D).at(0);
        for (int r = 0; r < rows.size() && r < letters.size(); ++r) {
            if (rows.at(r).contains(base))
                return letters.at(r);
        }
    }
    // Upper-casing can yield two units, as ß gives "SS"; only the first is kept.
    QString u = locale.toUpper(QString(c));
    if (u.size() > 1)
        u.truncate(1);
    if (u.isEmpty())
        return QStringLiteral("#");
    // A letter of the alphabet wins before any folding, so Spanish "Ñandú" stays under Ñ rather
    // than N.
    if (letters.contains(u))
        return u;
    // Next, variant letter forms missing from the alphabet are mapped onto a letter it has,
    // through the same table.
    const auto mapped = same.constFind(u.at(0));
    if (mapped != same.constEnd() && letters.contains(QString(*mapped)))
        return QString(*mapped);
    // Last, accents are stripped, so "É" gives "E". Any plain A–Z letter is accepted even outside
    // the alphabet, so a Latin term in a Russian index gets its own Latin heading; everything else
    // falls under "#".
    const QString nfd = u.normalized(QString::NormalizationForm_D);
    const QString n = (nfd.isEmpty() ? u : nfd.left(1)).toUpper();
    if (letters.contains(n) || (n.size() == 1 && n.at(0) >= QLatin1Char('A') && n.at(0) <= QLatin1Char('Z')))
        return n;
    return QStringLiteral("#");
}

// Builds one entry per index term of every topic, sorted by the position of its letter in the
// alphabet and then by its sort key, the reading after the bar when there is one.
QList<IndexEntry> alphabeticalIndex(const QList<Section>& sections, const QString& language)
{
    struct Keyed {
        IndexEntry entry;
        QString key;
    };
    QList<Keyed> keyed;
    for (const Section& section : sections) {
        for (const Topic& t : section.topics) {
            for (const QString& term : t.index_terms) {
                const int bar = term.indexOf(QLatin1Char('|'));
                Keyed k;
                k.entry = {indexLetter(term, language), termText(term), t.id};
                k.key = bar >= 0 ? term.mid(bar + 1).trimmed() : termText(term);
                keyed << k;
            }
        }
    }
    // Case-insensitive numeric collation orders "Paso 2" before "Paso 10".
    QCollator collator{QLocale(language)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    const QStringList letters = alphabet(language);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        const int pa = letters.indexOf(a.entry.letter);
        const int pb = letters.indexOf(b.entry.letter);
        if (pa == pb)
            return collator.compare(a.key, b.key) < 0;
        // Letters outside the alphabet, "#" included, get position 1000 and come after all others;
        // between themselves they tie on -1 and are ordered by key alone, mixed together.
        // stable_sort keeps manual order for equal keys.
        return (pa < 0 ? 1000 : pa) < (pb < 0 ? 1000 : pb);
    });
    QList<IndexEntry> result;
    result.reserve(keyed.size());
    for (const Keyed& k : keyed)
        result << k.entry;
    return result;
}

// Search.

QString normalized(const QString& text, QList<int>* positions)
{
    // Folds text for matching: each code point, a surrogate pair kept whole, is NFKD-decomposed
    // and case-folded, and combining marks after Latin, Greek, Cyrillic, Hebrew and Arabic letters
    // are dropped, so "Canción" matches "cancion". Marks after other scripts stay, so が still
    // differs from か. positions, when given, gets for each output unit the index of its source
    // character: "ﬁ" at 3 gives "fi" with positions 3, 3.
    if (positions)
        positions->clear();
    QString out;
    out.reserve(text.size());
    // script is that of the last non-mark unit; it starts as Common, so marks at the very start
    // are kept.
    QChar::Script script = QChar::Script_Common;
    for (int i = 0; i < text.size(); ++i) {
        const int start = i;
        int length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            length = 2;
        i += length - 1;
        const QString decomposed = text.mid(start, length).normalized(QString::NormalizationForm_KD);
        for (const QChar unit : decomposed) {
            const QChar::Category category = unit.category();
            if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing) {
                if (script == QChar::Script_Latin || script == QChar::Script_Greek
                    || script == QChar::Script_Cyrillic || script == QChar::Script_Hebrew
                    || script == QChar::Script_Arabic)
                    continue;
            } else {
                script = unit.script();
            }
            const QString folded = QString(unit).toCaseFolded();
            for (const QChar f : folded) {
                out += f;
                if (positions)
                    positions->append(start);
            }
        }
    }
    return out;
}

namespace {

// Query words are folded like the text and later matched as substrings, so "regla" also finds
// "reglas".
QStringList queryWords(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return normalized(text, nullptr).split(blanks, Qt::SkipEmptyParts);
}

// Counts non-overlapping matches: "aa" in "aaaa" counts 2. word must not be empty, or the loop
// never advances; queryWords drops empty parts.
int countIn(const QString& haystack, const QString& word)
{
    int count = 0;
    for (int at = haystack.indexOf(word); at >= 0; at = haystack.indexOf(word, at + word.size()))
        ++count;
    return count;
}

// Cuts an excerpt of about 160 characters around the earliest match of any word, mapping its
// folded index back into plain through positions. When no word is in the body, as for a match in
// the title alone, the first 140 characters are returned.
QString snippet(const QString& plain, const QString& folded, const QList<int>& positions,
                const QStringList& words)
{
    int first = -1;
    for (const QString& word : words) {
        const int at = folded.indexOf(word);
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    const int length = plain.size();
    if (first < 0 || plain.isEmpty())
        return plain.left(140);
    const int p = positions.value(first, 0);
    int start = 0;
    // indexOf from p − 50 takes the first blank at or after that point: with p 200 and blanks at
    // 160 and 190, start is 161.
    if (p > 50) {
        // The nearest blank within the 50 characters before the match; text
        // without blanks (Chinese, Japanese) starts 50 characters before it.
        start = p - 50;
        const int blank = plain.indexOf(QLatin1Char(' '), p - 50);
        if (blank >= 0 && blank < p)
            start = blank + 1;
    }
    // The end moves back to the last blank at or before p + 110 when that blank lies after the
    // match, so the last word isn't cut.
    int end = std::min(p + 110, length);
    if (end < length) {
        const int blank = plain.lastIndexOf(QLatin1Char(' '), end);
        if (blank > p)
            end = blank;
    }
    QString result = (end - start < 0 ? plain.mid(start) : plain.mid(start, end - start)).trimmed();
    // An ellipsis marks each side that was cut.
    if (start > 0)
        result.prepend(QChar(0x2026));
    if (end < length)
        result.append(QChar(0x2026));
    return result;
}

}  // namespace

// Every query word must occur in the topic body or in its title, keywords or index terms; a topic
// missing any word is left out.
QList<Hit> search(const QList<Section>& sections, const QString& query)
{
    struct Ranked {
        Hit hit;
        bool allInTitle = true;
    };
    const QStringList words = queryWords(query);
    if (words.isEmpty())
        return {};
    QList<Ranked> ranked;
    for (const Section& section : sections) {
        for (const Topic& t : section.topics) {
            const QString plain = plainText(t.body);
            QList<int> positions;
            const QString body = normalized(plain, &positions);
            const QString head = normalized(t.title + QLatin1Char(' ') + t.keywords.join(QLatin1Char(' '))
                                                + QLatin1Char(' ') + t.index_terms.join(QLatin1Char(' ')),
                                            nullptr);
            const QString title = normalized(t.title, nullptr);
            Ranked r;
            bool hit = true;
            for (const QString& word : words) {
                const int count = countIn(body, word);
                if (count == 0 && !head.contains(word)) {
                    hit = false;
                    break;
                }
                // The score counts body matches only; a word found only in the title adds nothing.
                r.hit.score += count;
                r.allInTitle = r.allInTitle && title.contains(word);
            }
            if (!hit)
                continue;
            r.hit.topic = t.id;
            // Titles read "Section › Topic" unless the topic carries the section's own title.
            r.hit.title = t.title == section.title
                ? t.title
                : section.title + QStringLiteral(" \u203A ") + t.title;
            r.hit.snippet = snippet(plain, body, positions, words);
            ranked << r;
        }
    }
    // Topics whose title holds every query word come first, then higher scores; stable_sort keeps
    // manual order among ties.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.allInTitle != b.allInTitle)
            return a.allInTitle;
        return a.hit.score > b.hit.score;
    });
    QList<Hit> hits;
    hits.reserve(ranked.size());
    for (const Ranked& r : ranked)
        hits << r.hit;
    return hits;
}

}  // namespace HelpContent
