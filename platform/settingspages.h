// The system's settings pages, named by addresses such as
// "ms-settings:display" or "ms-settings:personalization-background".
//
// API: openSettingsPage(), openedSettingsPages().
// Simulated: these pages do not exist here. Opening one appends its address
// to the state file "settingspages.json" ({"opened": ["ms-settings:...", ...]},
// the newest last, at most 32 kept) and succeeds; only addresses with the
// "ms-settings" scheme are accepted.
#pragma once

#include <QStringList>
#include <QUrl>

namespace qv::platform {

bool openSettingsPage(const QUrl& page);
// The addresses opened so far, oldest first.
QStringList openedSettingsPages();

}  // namespace qv::platform
