// The system's light or dark preference for applications, read from the
// registry value "AppsUseLightTheme" (0 = dark) under
// HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize
// in registry.json. Used where Qt offers no colour-scheme query (before 6.5).
#pragma once

namespace qv::platform {

// True only when the value exists and is 0.
bool appsUseDarkTheme();

}  // namespace qv::platform
