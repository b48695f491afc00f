// The system's settings pages, named by addresses such as
// "ms-settings:display" or "ms-settings:personalization-background".
//
// API: settingsPagesAvailable(), openSettingsPage(), openedSettingsPages().
// Simulated: these pages do not exist here. They belong to the simulated
// desktop shell and are there only while it runs (its desktop window or
// view is in the window tree, base/desktopview.h): under a real desktop or
// window manager nothing would open them. Opening one then appends its
// address to the state file "settingspages.json" ({"opened":
// ["ms-settings:...", ...]}, the newest last, at most 32 kept) and
// succeeds; only addresses with the "ms-settings" scheme are accepted.
#pragma once

#include <QStringList>
#include <QUrl>

namespace qv::platform {

// Whether opening a page shows the user something.
bool settingsPagesAvailable();
// False, writing nothing, when the pages are not available.
bool openSettingsPage(const QUrl& page);
// The addresses opened so far, oldest first.
QStringList openedSettingsPages();

}  // namespace qv::platform
