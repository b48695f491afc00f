// Names, paths and quotes inside translated sentences. A right-to-left
// sentence that holds a left-to-right path (or the reverse) reorders the
// path's punctuation and its own around it unless the part is isolated.
#pragma once

#include <QChar>
#include <QString>

namespace qv {

// `text` between the Unicode first-strong isolate and its end (U+2068,
// U+2069): it keeps its own direction and leaves the sentence's alone.
// For every %1 that is a file name, path, fence name or other user text.
inline QString isolated(const QString& text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

// A paragraph in the interface's direction even when it starts with a word
// of the other (a product name): a leading right-to-left or left-to-right
// mark decides it.
inline QString inDirection(const QString& text, Qt::LayoutDirection direction)
{
    return QChar(direction == Qt::RightToLeft ? 0x200F : 0x200E) + text;
}

}  // namespace qv
