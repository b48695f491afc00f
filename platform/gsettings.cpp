/*
 * Reads and writes GNOME settings by running the gsettings tool through runTool. Value text the
 * tool prints is parsed with readQuoted, and values sent to it are quoted with quoted. Whether a
 * key has a user value is asked of GIO directly, through function pointers that gio() resolves
 * once with dlopen and dlsym. desktopKeybindings lists bindings per schema with list-recursively
 * and then follows the custom-keybindings paths. keybindingSummary scans schema XML files and
 * passes the summary it finds to gettextTranslation. Apart from the resolved GIO table, no state
 * is kept between calls.
 */
#include "platform/gsettings.h"

#include "platform/filenames.h"
#include "platform/gettext.h"
#include "platform/regularfile.h"
#include "platform/tool.h"

#include <QDir>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <dlfcn.h>

namespace qv::platform {

namespace {

// Caps both the items parsed from one list value and the total bindings desktopKeybindings
// collects.
constexpr int kMaxItems = 4096;
// At most this many custom-keybinding paths are followed.
constexpr int kMaxCustom = 256;

const QLatin1String kMediaKeys("org.gnome.settings-daemon.plugins.media-keys");
// Relocatable schema: each custom binding is this id, ':' and its path.
const QLatin1String kCustom("org.gnome.settings-daemon.plugins.media-keys.custom-keybinding");

// The tool's raw output, trimmed; nothing when runTool gives nothing, which the typed readers pass
// on.
std::optional<QString> get(const QString& schema, const QString& key)
{
    std::optional<QString> out = runTool(QStringLiteral("gsettings"), {QStringLiteral("get"), schema, key});
    if (out)
        *out = out->trimmed();
    return out;
}

bool set(const QString& schema, const QString& key, const QString& value)
{
    // The value text must already be in the tool's syntax; the result only tells whether runTool
    // returned output.
    return runTool(QStringLiteral("gsettings"), {QStringLiteral("set"), schema, key, value}).has_value();
}

// A string as the tool writes one: in single or double quotes, "\" escaping
// the next character. `pos` moves past it.
std::optional<QString> readQuoted(const QString& text, int& pos)
{
    // `pos` must point at the opening quote; skipping leading blanks is the caller's job.
    if (pos >= text.size() || (text[pos] != QLatin1Char('\'') && text[pos] != QLatin1Char('"')))
        return std::nullopt;
    const QChar quote = text[pos++];
    QString value;
    while (pos < text.size()) {
        const QChar c = text[pos++];
        if (c == quote)
            return value;
        // "\n" and "\t" become control characters, and any other escaped character stands for
        // itself: 'it\'s' reads as it's.
        if (c == QLatin1Char('\\') && pos < text.size()) {
            const QChar n = text[pos++];
            value += n == QLatin1Char('n') ? QChar(u'\n') : n == QLatin1Char('t') ? QChar(u'\t') : n;
        } else {
            value += c;
        }
    }
    // The text ended before the closing quote.
    return std::nullopt;
}

void skipBlanks(const QString& text, int& pos)
{
    while (pos < text.size() && text[pos].isSpace())
        ++pos;
}

// Always single-quoted, escaping only quote and backslash: it's becomes 'it\'s', which readQuoted
// reads back.
QString quoted(const QString& value)
{
    QString out = QStringLiteral("'");
    for (const QChar c : value) {
        if (c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('\'');
}

// GIO, looked up at run time for the one question its tool cannot answer.
struct Gio {
    // Each member is filled by dlsym under the name gio() passes, with every GLib type taken as
    // void*.
    void* (*defaultSource)() = nullptr;
    void* (*lookup)(void* source, const char* schema, int recursive) = nullptr;
    int (*hasKey)(void* schema, const char* key) = nullptr;
    const char* (*path)(void* schema) = nullptr;
    void (*unrefSchema)(void* schema) = nullptr;
    void* (*keyfileBackend)(const char* file, const char* rootPath, const char* rootGroup) = nullptr;
    void* (*newSettings)(void* schema, void* backend, const char* path) = nullptr;
    void* (*userValue)(void* settings, const char* key) = nullptr;
    void (*unrefValue)(void* value) = nullptr;
    void (*unrefObject)(void* object) = nullptr;
    // True only when every pointer resolved; settingsHasUserValue checks it before any call.
    bool loaded = false;
};

// Casts dlsym's void* to the member's function-pointer type; a missing symbol leaves the member
// null.
template <typename F>
void symbol(void* lib, const char* name, F* f)
{
    *f = reinterpret_cast<F>(::dlsym(lib, name));
}

const Gio& gio()
{
    // Resolved once, on the first call; the library is never closed, so the pointers stay valid
    // for the process's life.
    static const Gio g = [] {
        Gio s;
        // The handle also reaches GObject and GLib, which GIO depends on.
        void* lib = ::dlopen("libgio-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!lib)
            return s;
        symbol(lib, "g_settings_schema_source_get_default", &s.defaultSource);
        symbol(lib, "g_settings_schema_source_lookup", &s.lookup);
        symbol(lib, "g_settings_schema_has_key", &s.hasKey);
        symbol(lib, "g_settings_schema_get_path", &s.path);
        symbol(lib, "g_settings_schema_unref", &s.unrefSchema);
        symbol(lib, "g_keyfile_settings_backend_new", &s.keyfileBackend);
        symbol(lib, "g_settings_new_full", &s.newSettings);
        symbol(lib, "g_settings_get_user_value", &s.userValue);
        symbol(lib, "g_variant_unref", &s.unrefValue);
        symbol(lib, "g_object_unref", &s.unrefObject);
        s.loaded = s.defaultSource && s.lookup && s.hasKey && s.path && s.unrefSchema && s.keyfileBackend
                   && s.newSettings && s.userValue && s.unrefValue && s.unrefObject;
        return s;
    }();
    return g;
}

// The key file that GLib's key-file backend keeps, as GLib names it.
std::string keyfilePath()
{
    // XDG_CONFIG_HOME, or ~/.config when it is unset or empty.
    QString config = decodeFileName(qgetenv("XDG_CONFIG_HOME"));
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return nativePath(config + QStringLiteral("/glib-2.0/settings/keyfile"));
}

// Caps on each schema file's size and on how many files one keybindingSummary call reads.
constexpr qint64 kMaxSchemaFile = 4 * 1024 * 1024;
constexpr int kMaxSchemaFiles = 1024;

// The folders GIO reads schemas from, in its order.
QStringList schemaFolders()
{
    // GSETTINGS_SCHEMA_DIR's colon-separated folders come first, then each XDG data folder's
    // glib-2.0/schemas.
    QStringList dirs = decodeFileName(qgetenv("GSETTINGS_SCHEMA_DIR")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        dirs << data + QStringLiteral("/glib-2.0/schemas");
    return dirs;
}

// A key's summary as one schema file gives it, with the catalogue and
// context that translate it.
struct Summary {
    QString text;
    QString context;
    QString domain;
};

// Streams the XML rather than building a tree, keeping inSchema and inKey true while inside the
// wanted schema id and key name. The first summary under them ends the search, and an empty one
// counts as none. A schema's domain is its own gettext-domain attribute, else the schemalist's. On
// malformed XML the reader reaches its end and the result is nothing.
std::optional<Summary> summaryInFile(const QString& path, const QString& schema, const QString& key)
{
    const std::optional<QByteArray> bytes = readRegularFile(path, kMaxSchemaFile);
    if (!bytes)
        return std::nullopt;
    QXmlStreamReader xml(*bytes);
    QString listDomain;
    QString schemaDomain;
    bool inSchema = false;
    bool inKey = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const QStringView name = xml.name();
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attrs = xml.attributes();
            if (name == QLatin1String("schemalist")) {
                listDomain = attrs.value(QLatin1String("gettext-domain")).toString();
            } else if (name == QLatin1String("schema")) {
                // Set on every schema start, so a schema with another id clears it.
                inSchema = attrs.value(QLatin1String("id")) == schema;
                schemaDomain = attrs.hasAttribute(QLatin1String("gettext-domain"))
                                   ? attrs.value(QLatin1String("gettext-domain")).toString()
                                   : listDomain;
            } else if (inSchema && name == QLatin1String("key")) {
                inKey = attrs.value(QLatin1String("name")) == key;
            } else if (inKey && name == QLatin1String("summary")) {
                Summary found;
                found.context = attrs.value(QLatin1String("context")).toString();
                found.domain = schemaDomain;
                // Runs of whitespace collapse to one space, so a summary wrapped over lines reads
                // as one line.
                found.text = xml.readElementText(QXmlStreamReader::SkipChildElements).simplified();
                if (found.text.isEmpty())
                    return std::nullopt;
                return found;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (name == QLatin1String("schema"))
                inSchema = false;
            else if (name == QLatin1String("key"))
                inKey = false;
        }
    }
    return std::nullopt;
}

bool onGnome()
{
    // The variable may list several names, e.g. "ubuntu:GNOME"; an entry "GNOME" or one starting
    // "GNOME-", in any case, counts.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP")
                                     .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& d : desktops) {
        if (d.compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0
            || d.startsWith(QLatin1String("GNOME-"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

}  // namespace

// The whole text must be one quoted string: "'a' 'b'" fails because pos stops before the end.
std::optional<QString> parseSettingsString(const QString& text)
{
    const QString t = text.trimmed();
    int pos = 0;
    std::optional<QString> value = readQuoted(t, pos);
    if (!value || pos != t.size())
        return std::nullopt;
    return value;
}

std::optional<QStringList> parseSettingsStringList(const QString& text)
{
    QString t = text.trimmed();
    // The tool writes an empty list with its type prefix, "@as []"; the prefix is dropped before
    // parsing.
    if (t.startsWith(QLatin1String("@as ")))
        t = t.mid(4).trimmed();
    if (!t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return std::nullopt;
    QStringList list;
    int pos = 1;
    skipBlanks(t, pos);
    // Empty list: "[ ]" gives an empty list, provided the ']' is the last character.
    if (t[pos] == QLatin1Char(']'))
        return pos + 1 == t.size() ? std::optional<QStringList>(list) : std::nullopt;
    // Each round reads one quoted item, then ',' or a closing ']' that must be the last character:
    // "['a', 'b']" gives [a, b]. A list still going after kMaxItems items gives nothing rather
    // than a cut list.
    while (list.size() < kMaxItems) {
        skipBlanks(t, pos);
        std::optional<QString> item = readQuoted(t, pos);
        if (!item)
            return std::nullopt;
        list << *item;
        skipBlanks(t, pos);
        if (pos >= t.size())
            return std::nullopt;
        const QChar c = t[pos++];
        if (c == QLatin1Char(']'))
            return pos == t.size() ? std::optional<QStringList>(list) : std::nullopt;
        if (c != QLatin1Char(','))
            return std::nullopt;
    }
    return std::nullopt;
}

bool settingsHasKey(const QString& schema, const QString& key)
{
    // Existence is read from whether runTool returns output for the range subcommand.
    return runTool(QStringLiteral("gsettings"), {QStringLiteral("range"), schema, key}).has_value();
}

std::optional<bool> settingsBool(const QString& schema, const QString& key)
{
    const std::optional<QString> value = get(schema, key);
    // Only the exact words true and false count; other output or a failed run gives nothing.
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<QString> settingsString(const QString& schema, const QString& key)
{
    const std::optional<QString> value = get(schema, key);
    return value ? parseSettingsString(*value) : std::nullopt;
}

std::optional<QStringList> settingsStringList(const QString& schema, const QString& key)
{
    const std::optional<QString> value = get(schema, key);
    return value ? parseSettingsStringList(*value) : std::nullopt;
}

bool setSettingsBool(const QString& schema, const QString& key, bool value)
{
    return set(schema, key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

bool setSettingsString(const QString& schema, const QString& key, const QString& value)
{
    return set(schema, key, quoted(value));
}

bool setSettingsStringList(const QString& schema, const QString& key, const QStringList& value)
{
    QStringList items;
    for (const QString& v : value)
        items << quoted(v);
    // ["a", "b'c"] is written as ['a', 'b\'c'], and an empty list as [].
    return set(schema, key, QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']'));
}

// Looks the schema up in GIO's default source, builds a settings object on it and asks for the
// key's user value. The schema reference is released on every path after a successful lookup, and
// value, settings and backend are each released when made.
std::optional<bool> settingsHasUserValue(const QString& schema, const QString& key)
{
    const Gio& g = gio();
    if (!g.loaded)
        return std::nullopt;
    void* source = g.defaultSource();
    // A last argument of 1 makes the lookup also search the source's parents.
    void* found = source ? g.lookup(source, schema.toUtf8().constData(), 1) : nullptr;
    if (!found)
        return std::nullopt;
    const QByteArray name = key.toUtf8();
    std::optional<bool> result;
    // A schema without a path of its own has no settings object of its own
    // (GIO would end the process).
    if (g.hasKey(found, name.constData()) && g.path(found)) {
        // The key file is read afresh: the process's own backend would see
        // the tool's writes only from the event loop.
        void* backend = qEnvironmentVariable("GSETTINGS_BACKEND") == QLatin1String("keyfile")
                            ? g.keyfileBackend(keyfilePath().c_str(), "/", nullptr)
                            : nullptr;
        // The backend is a fresh key-file backend on GLib's own path, rooted at "/", only when
        // GSETTINGS_BACKEND is "keyfile"; otherwise it is null and GIO uses its default backend.
        if (void* settings = g.newSettings(found, backend, nullptr)) {
            void* value = g.userValue(settings, name.constData());
            // A stored user value, even one equal to the default, gives true; the default alone
            // gives false.
            result = value != nullptr;
            if (value)
                g.unrefValue(value);
            g.unrefObject(settings);
        }
        if (backend)
            g.unrefObject(backend);
    }
    g.unrefSchema(found);
    return result;
}

QList<DesktopKeybinding> desktopKeybindings()
{
    QList<DesktopKeybinding> bindings;
    if (!onGnome())
        return bindings;
    static const QStringList schemas{
        QStringLiteral("org.gnome.desktop.wm.keybindings"),
        QStringLiteral("org.gnome.shell.keybindings"),
        QStringLiteral("org.gnome.mutter.keybindings"),
        QStringLiteral("org.gnome.mutter.wayland.keybindings"),
        kMediaKeys,
    };
    for (const QString& schema : schemas) {
        // Each schema is listed by its own run, so one that is not installed only skips that
        // schema.
        const std::optional<QString> out = runTool(QStringLiteral("gsettings"), {QStringLiteral("list-recursively"), schema});
        if (!out)
            continue;
        // One line per key: schema, key, value.
        for (const QString& line : out->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // Stops at kMaxItems bindings in total, returning what was collected so far.
            if (bindings.size() >= kMaxItems)
                return bindings;
            // Splits "schema key value" at the first two spaces: "org.gnome.shell.keybindings
            // toggle-overview ['<Super>s']" gives key toggle-overview and value ['<Super>s'].
            // Lines naming another schema are skipped.
            const int a = line.indexOf(QLatin1Char(' '));
            const int b = a < 0 ? -1 : line.indexOf(QLatin1Char(' '), a + 1);
            if (b < 0 || line.left(a) != schema)
                continue;
            const QString key = line.mid(a + 1, b - a - 1);
            const QString value = line.mid(b + 1);
            std::optional<QStringList> accels = parseSettingsStringList(value);
            if (!accels) {  // older media keys hold one accelerator
                if (const std::optional<QString> one = parseSettingsString(value))
                    accels = QStringList{*one};
            }
            // custom-keybindings holds paths, not accelerators; it is handled below.
            if (key == QLatin1String("custom-keybindings") || !accels || accels->isEmpty())
                continue;
            // Empty accelerator strings are dropped, and a key left with none is not reported.
            accels->removeAll(QString());
            if (!accels->isEmpty())
                bindings << DesktopKeybinding{schema, key, QString(), *accels};
        }
    }
    // The user's own commands, each under its path.
    const std::optional<QStringList> paths = settingsStringList(kMediaKeys, QStringLiteral("custom-keybindings"));
    // Only the first kMaxCustom paths are taken, and only those that start and end with '/'.
    for (const QString& path : paths.value_or(QStringList()).mid(0, kMaxCustom)) {
        if (!path.startsWith(QLatin1Char('/')) || !path.endsWith(QLatin1Char('/')))
            continue;
        // The relocatable schema id joined with the path, e.g. kCustom + ":/a/b/custom0/", as the
        // tool takes a schema:path argument.
        const QString schema = kCustom + QLatin1Char(':') + path;
        const std::optional<QString> binding = settingsString(schema, QStringLiteral("binding"));
        if (!binding || binding->isEmpty())
            continue;
        // The label is the binding's name setting, empty when that cannot be read.
        bindings << DesktopKeybinding{schema, QStringLiteral("binding"),
                                      settingsString(schema, QStringLiteral("name")).value_or(QString()),
                                      {*binding}};
    }
    return bindings;
}


std::optional<QString> keybindingSummary(const QString& schema, const QString& key, const QLocale& locale)
{
    // The schema name is joined into file names below, so one containing '/' is refused.
    if (schema.isEmpty() || key.isEmpty() || schema.contains(QLatin1Char('/')))
        return std::nullopt;
    // Schemas are mostly in a file named after them or after a schema they
    // lie under ("org.gnome.mutter.wayland.keybindings" in
    // "org.gnome.mutter.wayland.gschema.xml"): those first, then the rest.
    QStringList likely;
    // Drops the last dotted part each round: "org.gnome.mutter.wayland.keybindings", then
    // "org.gnome.mutter.wayland", "org.gnome.mutter", "org.gnome" and "org", each with
    // ".gschema.xml" added.
    for (QString id = schema; !id.isEmpty(); id = id.section(QLatin1Char('.'), 0, -2))
        likely << id + QStringLiteral(".gschema.xml");
    int read = 0;
    for (const QString& dir : schemaFolders()) {
        QStringList files = likely;
        // Every other schema file in the folder follows in name order, skipping the ones already
        // queued.
        const QStringList all = QDir(dir).entryList({QStringLiteral("*.gschema.xml")}, QDir::Files, QDir::Name);
        for (const QString& file : all) {
            if (!files.contains(file))
                files << file;
        }
        for (const QString& file : std::as_const(files)) {
            const QString path = dir + QLatin1Char('/') + file;
            if (!isRegularFile(path))
                continue;
            // The cap counts files read across all folders; reaching it gives nothing even if a
            // later file would have matched.
            if (++read > kMaxSchemaFiles)
                return std::nullopt;
            const std::optional<Summary> found = summaryInFile(path, schema, key);
            if (!found)
                continue;
            // The first file that describes the key decides; its own text is returned when no
            // catalogue translates it.
            return gettextTranslation(found->domain, found->context, found->text, locale).value_or(found->text);
        }
    }
    return std::nullopt;
}

}  // namespace qv::platform
