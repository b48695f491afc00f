// Access to the GNOME settings store, for the shortcut conflicts. Where the
// store cannot be read every function finds nothing and writes nothing.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv::gsettings {

// One keybinding of the desktop.
struct Keybinding {
    QString schema;
    QString key;
    QString label;  // may be empty
    QStringList accelerators;  // GTK accelerator texts, e.g. "<Control><Alt>t"
};

bool schemaHasKey(const QString& schema, const QString& key);
bool getBool(const QString& schema, const QString& key);
std::optional<QString> getString(const QString& schema, const QString& key);
std::optional<QStringList> getStringList(const QString& schema, const QString& key);
bool setBool(const QString& schema, const QString& key, bool value);
bool setString(const QString& schema, const QString& key, const QString& value);
bool setStringList(const QString& schema, const QString& key, const QStringList& value);
// The desktop's own key bindings; empty outside a GNOME session.
QList<Keybinding> keybindings();
// The desktop's own name for a binding's key, from its schema: in the
// interface language where the desktop translates it; empty when no schema
// describes it.
QString keySummary(const QString& schema, const QString& key);

}  // namespace qv::gsettings
