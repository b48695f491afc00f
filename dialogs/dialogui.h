// What the settings dialog, the first-run wizard and the appearance dialog
// share of their looks and of their rebuild after a language change.
#pragma once

#include <QString>

#include <functional>

class QEvent;
class QIcon;
class QLabel;
class QObject;

namespace qv::dialogui {

// The program's logo at every size it ships in.
QIcon logoIcon();
// A bold label whose font is `factor` times the label's own size.
QLabel* boldTitle(const QString& text, double factor);
// On a language-change event: `rebuild` runs once, queued on `dialog`, for
// all the events of one change (`pending` marks one as queued).
void rebuildOnLanguageChange(QObject* dialog, const QEvent* event, bool* pending,
                             const std::function<void()>& rebuild);

}  // namespace qv::dialogui
