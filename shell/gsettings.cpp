/*
 * Reads and writes the desktop's settings store for the shortcut-conflict checks by handing each
 * call to the platform layer. It also turns the platform's desktop keybindings into this
 * namespace's Keybinding values. getBool folds a missing value into false; the other readers keep
 * the optional so that callers can tell "not set" apart from an empty value.
 */
#include "shell/gsettings.h"

#include "platform/gsettings.h"

#include <QLocale>

namespace qv::gsettings {

bool schemaHasKey(const QString& schema, const QString& key)
{
    return platform::settingsHasKey(schema, key);
}

bool getBool(const QString& schema, const QString& key)
{
    // A key that is missing or cannot be read comes back as false, the same as a stored false.
    return platform::settingsBool(schema, key).value_or(false);
}

std::optional<QString> getString(const QString& schema, const QString& key)
{
    return platform::settingsString(schema, key);
}

std::optional<QStringList> getStringList(const QString& schema, const QString& key)
{
    return platform::settingsStringList(schema, key);
}

bool setBool(const QString& schema, const QString& key, bool value)
{
    return platform::setSettingsBool(schema, key, value);
}

bool setString(const QString& schema, const QString& key, const QString& value)
{
    return platform::setSettingsString(schema, key, value);
}

bool setStringList(const QString& schema, const QString& key, const QStringList& value)
{
    return platform::setSettingsStringList(schema, key, value);
}

QList<Keybinding> keybindings()
{
    QList<Keybinding> list;
    // Each platform binding is copied field by field into the shell's own struct, keeping the
    // order the platform gives.
    for (const platform::DesktopKeybinding& b : platform::desktopKeybindings())
        list << Keybinding{b.schema, b.key, b.label, b.accelerators};
    return list;
}

// When the platform finds no summary, the result is an empty string and not an optional.
QString keySummary(const QString& schema, const QString& key)
{
    // The interface language is the default locale (see I18n::apply).
    return platform::keybindingSummary(schema, key, QLocale()).value_or(QString());
}

}  // namespace qv::gsettings
