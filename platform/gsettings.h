// The GNOME settings store: single values and the desktop's own key
// bindings.
//
// API: settingsHasKey, settingsBool / settingsString / settingsStringList and
// their setters, settingsHasUserValue, desktopKeybindings,
// keybindingSummary.
// Real: through the "gsettings" tool on the search path (each call runs it,
// at most 2 s, its output capped at 1 MiB); without the tool every read finds
// nothing and every write fails. A key's summary: the schemas' own files
// (`glib-2.0/schemas/*.gschema.xml` under GSETTINGS_SCHEMA_DIR and the XDG
// data folders, as GIO reads them), translated by the schema's gettext
// catalogue. Whether the user set a key: GIO itself,
// looked up at run time (the tool cannot tell). No state file.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv::platform {

struct DesktopKeybinding {
    QString schema;
    QString key;
    QString label;             // may be empty
    QStringList accelerators;  // GTK accelerator texts, e.g. "<Control><Alt>t"
};

bool settingsHasKey(const QString& schema, const QString& key);
std::optional<bool> settingsBool(const QString& schema, const QString& key);
std::optional<QString> settingsString(const QString& schema, const QString& key);
std::optional<QStringList> settingsStringList(const QString& schema, const QString& key);
bool setSettingsBool(const QString& schema, const QString& key, bool value);
bool setSettingsString(const QString& schema, const QString& key, const QString& value);
bool setSettingsStringList(const QString& schema, const QString& key, const QStringList& value);
// Whether the user has a value of their own for the key (also one equal to
// its default), as against none; nothing when that cannot be told (no GIO,
// no such schema or key).
std::optional<bool> settingsHasUserValue(const QString& schema, const QString& key);

// The key bindings of a GNOME session (window manager, shell, media keys and
// the user's own commands, labelled by their names); empty on other desktops.
QList<DesktopKeybinding> desktopKeybindings();

// The schema's summary of a key ("Minimize window"), as the desktop's own
// settings name it: in `locale`'s language where the schema's catalogue
// translates it; nothing when no schema file describes the key.
std::optional<QString> keybindingSummary(const QString& schema, const QString& key, const QLocale& locale);

// Reading of the tool's value texts, for the other readers of this layer: a
// quoted string, a list of them ("@as []" included); nothing when malformed.
std::optional<QString> parseSettingsString(const QString& text);
std::optional<QStringList> parseSettingsStringList(const QString& text);

}  // namespace qv::platform
