/*
 * Same interface as the settings access, for builds that have no GNOME settings store. Every
 * reader finds nothing: false, nullopt or an empty list. Every writer returns false. Callers
 * therefore take the same path they take when the store cannot be read.
 */
#include "shell/gsettings_win.h"

namespace qv::gsettings {

bool schemaHasKey(const QString&, const QString&)
{
    return false;
}

bool getBool(const QString&, const QString&)
{
    return false;
}

std::optional<QString> getString(const QString&, const QString&)
{
    return std::nullopt;
}

std::optional<QStringList> getStringList(const QString&, const QString&)
{
    return std::nullopt;
}

bool setBool(const QString&, const QString&, bool)
{
    return false;
}

bool setString(const QString&, const QString&, const QString&)
{
    return false;
}

bool setStringList(const QString&, const QString&, const QStringList&)
{
    return false;
}

// With no bindings, systemOwner never finds an owner for a shortcut.
QList<Keybinding> keybindings()
{
    return {};
}

}  // namespace qv::gsettings
