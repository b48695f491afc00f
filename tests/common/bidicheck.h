// Whether a name or path put into a sentence of the other direction reads
// whole: laid out as a label lays out one line, the paragraph takes the
// sentence's direction, the name keeps its own, and the sentence's quotes
// and punctuation next to it stay in the sentence's order.
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <optional>

namespace qvtest {

// Empty when `name` (left to right) reads whole in `text` shown in a
// `direction` interface; else what goes wrong.
inline QString bidiFault(const QString& text, const QString& name, Qt::LayoutDirection direction)
{
    // A label finds the paragraph's direction as the string does: by its
    // first strong letter outside isolates.
    if ((text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight) != direction)
        return QStringLiteral("the paragraph runs in the name's direction");
    const qsizetype at = text.indexOf(name);
    if (at < 0)
        return QStringLiteral("the name is not in the text");

    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    // A character's own direction: where its leading edge lies against its
    // trailing one (none for an empty one, an isolate mark, or the first of
    // a run, whose edges meet at the run's border).
    const auto runsRightToLeft = [&line](qsizetype i) -> std::optional<bool> {
        int pos = int(i);
        const qreal leading = line.cursorToX(&pos, QTextLine::Leading);
        pos = int(i);
        const qreal trailing = line.cursorToX(&pos, QTextLine::Trailing);
        if (qFuzzyCompare(leading + 1, trailing + 1))
            return std::nullopt;
        return trailing < leading;
    };
    for (qsizetype i = at; i < at + name.size(); ++i) {
        if (runsRightToLeft(i).value_or(false))
            return QStringLiteral("«%1» of the name runs right to left").arg(text.at(i));
    }
    const bool rightToLeft = direction == Qt::RightToLeft;
    const auto isMark = [](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; };
    // The sentence's own character on each side, when it is punctuation or
    // a blank: a letter of either script keeps its direction anyway.
    qsizetype before = at - 1;
    while (before >= 0 && isMark(text.at(before)))
        --before;
    qsizetype after = at + name.size();
    while (after < text.size() && isMark(text.at(after)))
        ++after;
    for (qsizetype i : {before, after}) {
        if (i < 0 || i >= text.size() || text.at(i).isLetterOrNumber())
            continue;
        const std::optional<bool> rtl = runsRightToLeft(i);
        if (rtl && *rtl != rightToLeft)
            return QStringLiteral("«%1» beside the name runs in the name's direction").arg(text.at(i));
    }
    return QString();
}

}  // namespace qvtest
