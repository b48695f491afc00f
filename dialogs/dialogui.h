// What the settings dialog, the first-run wizard and the appearance dialog
// share of their looks and of their rebuild after a language change.
#pragma once

#include <QString>
#include <Qt>

#include <functional>

class QEvent;
class QIcon;
class QLabel;
class QObject;
class QWidget;

namespace qv::dialogui {

// The program's logo at every size it ships in.
QIcon logoIcon();
// `text` with the product's name glued by a no-break space: a wrapped
// label never breaks the name across two lines.
QString nameKeptWhole(QString text);
// A bold label whose font is `factor` times the label's own size.
QLabel* boldTitle(const QString& text, double factor);
// How a flag of the language bar inside `content` got the focus it holds
// (Qt::NoFocusReason: none holds it), and giving the selected flag of the
// (new) bar there the focus as `reason` when that was the keyboard: a
// rebuild after a language change keeps the user on the flag just picked.
Qt::FocusReason languageBarFocus(const QWidget* content);
void focusLanguageBar(QWidget* content, Qt::FocusReason reason);
// On a language-change event: `rebuild` runs once, queued on `dialog`, for
// all the events of one change (`pending` marks one as queued).
void rebuildOnLanguageChange(QObject* dialog, const QEvent* event, bool* pending,
                             const std::function<void()>& rebuild);

}  // namespace qv::dialogui
