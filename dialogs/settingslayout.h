// The layout functions that every page of the settings dialog uses.
#pragma once

#include <QString>

class QLabel;
class QLayout;
class QScrollArea;

namespace qv::settingsui {

// A page title: the label's font 1.35 times as large, bold.
QLabel* heading(const QString& text);
// A dimmed, word-wrapped explanation (the placeholder-text colour).
QLabel* note(const QString& text);
// A frameless, resizable scroll area around a plain widget holding `layout`.
QScrollArea* page(QLayout* layout);

}  // namespace qv::settingsui
