/*
 * Detects the running desktop from XDG_CURRENT_DESKTOP and reads or changes whether it draws
 * desktop icons, using xfconf-query and gsettings run as tools or, for Plasma, by reading its
 * applets configuration file. Hiding builds two lists of command words: undo commands that give
 * back the present values, and change commands that hide the icons. The undo list is saved to the
 * restore state file before any change runs, and the same commands go into the JSON backup under
 * "commands". Restoring reads them back, runs only the ones isRestoreCommand accepts, and saves
 * whatever failed for another try.
 */
#include "platform/desktopicons.h"

#include "platform/base/iconrestore.h"
#include "platform/base/process.h"
#include "platform/base/statedir.h"
#include "platform/childprogram.h"
#include "platform/desktopprograms.h"
#include "platform/gsettings.h"
#include "platform/keyfile.h"
#include "platform/logging.h"
#include "platform/tool.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStandardPaths>

namespace qv::platform {

namespace {

const QLatin1String kXfconf("xfconf-query");
const QLatin1String kChannel("xfce4-desktop");
const QLatin1String kIconStyle("/desktop-icons/style");
const QLatin1String kMenuShow("/desktop-menu/show");
// xfdesktop's style when the channel has none: file and launcher icons.
constexpr int kXfceDefaultStyle = 2;

const QLatin1String kGsettings("gsettings");
const QLatin1String kShell("org.gnome.shell");
const QLatin1String kDisabledExtensions("disabled-extensions");
const QLatin1String kEnabledExtensions("enabled-extensions");
const QLatin1String kNemoDesktop("org.nemo.desktop");
const QLatin1String kNemoLayout("desktop-layout");
const QLatin1String kNemoHidden("false::false");
const QLatin1String kMateBackground("org.mate.background");
const QLatin1String kMateIcons("show-desktop-icons");

const QLatin1String kCommands("commands");
const QLatin1String kCaja("caja");
// A run of a tool while the program runs, as runTool allows.
constexpr int kToolTimeoutMs = 2000;

// A name matches with or without the "X-" prefix and in any case, so "x-cinnamon" matches
// "Cinnamon".
bool desktopNamed(const QStringList& names, const char* name)
{
    for (const QString& d : names) {
        if (d.compare(QLatin1String(name), Qt::CaseInsensitive) == 0
            || d.compare(QLatin1String("X-") + QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Every query goes to the xfce4-desktop channel; the result is nothing when the tool could not be
// run.
std::optional<QString> xfconf(const QStringList& args)
{
    return runTool(kXfconf, QStringList{QStringLiteral("-c"), kChannel} + args);
}

// The value of one xfconf property: nothing when xfconf cannot be reached,
// an empty text when the property is not set.
std::optional<QString> xfconfValue(const QString& property)
{
    const std::optional<QString> list = xfconf({QStringLiteral("-l")});
    if (!list)
        return std::nullopt;
    // Listing the properties first tells an unset property apart from a failed query.
    if (!list->split(QLatin1Char('\n')).contains(property))
        return QString();
    std::optional<QString> value = xfconf({QStringLiteral("-p"), property});
    if (value)
        *value = value->trimmed();
    return value;
}

// The output is trimmed so callers can compare it with plain texts such as "true".
std::optional<QString> settingsText(const QString& schema, const QString& key)
{
    std::optional<QString> out = runTool(kGsettings, {QStringLiteral("get"), schema, key});
    if (out)
        *out = out->trimmed();
    return out;
}

// What gives a key back its value `text`: a reset when the user had no
// value of their own there, so that none is left after the restore; a value
// the user set, even one equal to the default, is set again (also when
// that cannot be told).
QStringList settingsUndo(const QString& schema, const QString& key, const QString& text)
{
    // Only a definite false yields a reset.
    if (settingsHasUserValue(schema, key) == false)
        return {kGsettings, QStringLiteral("reset"), schema, key};
    return {kGsettings, QStringLiteral("set"), schema, key, text};
}

// Converts each word to a std::string, the form that the restore state file and isRestoreCommand
// take.
RestoreCommand words(const QStringList& list)
{
    RestoreCommand command;
    for (const QString& word : list)
        command.push_back(word.toStdString());
    return command;
}

// Elements that are not strings become empty texts.
QStringList strings(const QJsonArray& array)
{
    QStringList list;
    for (const QJsonValue& v : array)
        list << v.toString();
    return list;
}

// The GNOME extensions that could draw icons: those the user enabled and
// those installed where the session may enable them itself.
QStringList iconExtensions(const QStringList& enabled)
{
    QStringList found;
    for (const std::string& id : desktopIconExtensions()) {
        const QString name = QString::fromStdString(id);
        // An extension counts when it is enabled, or when its directory exists under any of the
        // generic data locations.
        if (enabled.contains(name)
            || !QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                       QStringLiteral("gnome-shell/extensions/") + name, QStandardPaths::LocateDirectory)
                    .isEmpty())
            found << name;
    }
    return found;
}

// Holds the parsed disabled-extensions list and the icon extensions that could be active; both
// come from one pair of gsettings reads.
struct GnomeState {
    QStringList disabled;
    QStringList candidates;
};

std::optional<GnomeState> gnomeState()
{
    GnomeState state;
    const std::optional<QString> enabledText = settingsText(kShell, kEnabledExtensions);
    const std::optional<QString> disabledText = settingsText(kShell, kDisabledExtensions);
    // A failure to run either read or to parse either list gives nothing, which callers report as
    // Unknown or as gsettings not answering.
    if (!enabledText || !disabledText)
        return std::nullopt;
    const std::optional<QStringList> enabled = parseSettingsStringList(*enabledText);
    const std::optional<QStringList> disabled = parseSettingsStringList(*disabledText);
    if (!enabled || !disabled)
        return std::nullopt;
    state.disabled = *disabled;
    state.candidates = iconExtensions(*enabled);
    return state;
}

QString plasmaConfigPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/plasma-org.kde.plasma.desktop-appletsrc");
}

// Plasma's desktops: icons when a desktop containment is a folder view.
DesktopIcons plasmaIcons()
{
    // An unreadable or missing file gives Unknown rather than Hidden.
    const std::optional<KeyFile> file = KeyFile::load(plasmaConfigPath());
    if (!file)
        return DesktopIcons::Unknown;
    bool desktops = false;
    for (const KeyFile::Group& group : file->groups()) {
        // Only a group whose name splits into exactly two parts on "][" with "Containments" first
        // counts: "Containments][7" does, while "Containments][7][General" gives three parts and
        // is skipped.
        const QStringList parts = group.name.split(QStringLiteral("]["));
        if (parts.size() != 2 || parts[0] != QLatin1String("Containments"))
            continue;
        QString plugin;
        QString activity;
        for (const KeyFile::Entry& entry : group.entries) {
            if (entry.key.trimmed() == QLatin1String("plugin"))
                plugin = entry.value.trimmed();
            else if (entry.key.trimmed() == QLatin1String("activityId"))
                activity = entry.value.trimmed();
        }
        // Panels belong to no activity; desktops do.
        if (activity.isEmpty())
            continue;
        // The first folder-view desktop decides Shown; any other desktop containment only records
        // that desktops were found, so Hidden needs at least one desktop and no folder view among
        // them.
        if (plugin == QLatin1String("org.kde.plasma.folder"))
            return DesktopIcons::Shown;
        desktops = true;
    }
    return desktops ? DesktopIcons::Hidden : DesktopIcons::Unknown;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString unreachable(const QString& tool)
{
    return QCoreApplication::translate("qv::platform", "%1 no respondió").arg(tool);
}

// Every command runs even after a failure; the error ends up naming the last tool that failed, and
// the result is false if any failed.
bool runCommands(const QList<QStringList>& commands, QString* error)
{
    bool ok = true;
    for (const QStringList& command : commands) {
        if (!runTool(command.first(), command.mid(1))) {
            setError(error, unreachable(command.first()));
            ok = false;
        }
    }
    return ok;
}

// Runs an allowed restore command; a desktop program is started detached,
// to stay.
bool runRestore(const RestoreCommand& command, QString* error)
{
    const QString program = QString::fromStdString(command.front());
    bool ok = false;
    // A start command's program is looked up on the search path and started to stay, not waited
    // for, and a program that is not found counts as a failure; other commands run with the
    // 2-second limit.
    if (isStartCommand(command)) {
        QStringList arguments;
        for (auto it = command.begin() + 1; it != command.end(); ++it)
            arguments << QString::fromStdString(*it);
        const QString path = QStandardPaths::findExecutable(program);
        ok = !path.isEmpty() && startProgram(path, arguments);
    } else {
        ok = runRestoreCommand(command, kToolTimeoutMs);
    }
    if (!ok)
        setError(error, unreachable(program));
    return ok;
}

// The commands of a backup made by hideDesktopIcons; nothing when it holds
// none or one that is not allowed (the backup lives in the user's
// configuration: only the known commands run from it).
std::optional<std::vector<RestoreCommand>> backupCommands(const QJsonObject& backup)
{
    // A missing or non-array "commands" entry makes the whole backup invalid, and so does any
    // single rejected command, so no part of a partly accepted backup runs.
    const QJsonValue list = backup.value(kCommands);
    if (!list.isArray())
        return std::nullopt;
    std::vector<RestoreCommand> commands;
    for (const QJsonValue& v : list.toArray()) {
        const RestoreCommand command = words(strings(v.toArray()));
        if (!isRestoreCommand(command))
            return std::nullopt;
        commands.push_back(command);
    }
    return commands;
}

// A text as GSettings reads one: in single quotes, "'" and "\\" escaped.
QString quotedText(const QString& text)
{
    // Example: it's becomes 'it\'s', and a\b becomes 'a\\b'.
    QString out = QStringLiteral("'");
    for (const QChar c : text) {
        if (c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('\'');
}

QString found(const char* program)
{
    return QStandardPaths::findExecutable(QLatin1String(program));
}

}  // namespace

RunningDesktop runningDesktop()
{
    // Parts are split on ":" with empty ones dropped, so "X-Cinnamon:GNOME" gives two names.
    const QStringList names = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Cinnamon and others name GNOME too, after themselves.
    if (desktopNamed(names, "Cinnamon"))
        return RunningDesktop::Cinnamon;
    // When a list names more than one desktop, the earlier check in this sequence wins.
    if (desktopNamed(names, "MATE"))
        return RunningDesktop::Mate;
    if (desktopNamed(names, "XFCE"))
        return RunningDesktop::Xfce;
    if (desktopNamed(names, "KDE"))
        return RunningDesktop::Plasma;
    if (desktopNamed(names, "GNOME") || desktopNamed(names, "ubuntu"))
        return RunningDesktop::Gnome;
    // A session that names no known desktop (a plain startx): what runs.
    return desktopOnScreen();
}

DesktopIcons desktopIcons(RunningDesktop desktop)
{
    switch (desktop) {
    case RunningDesktop::Xfce: {
        const std::optional<QString> style = xfconfValue(kIconStyle);
        if (!style)
            return DesktopIcons::Unknown;
        // An unset style counts as the default 2, so Xfce with no stored style is Shown; any
        // nonzero number is Shown, and only 0 is Hidden.
        const int value = style->isEmpty() ? kXfceDefaultStyle : style->toInt();
        return value == 0 ? DesktopIcons::Hidden : DesktopIcons::Shown;
    }
    case RunningDesktop::Gnome: {
        const std::optional<GnomeState> state = gnomeState();
        if (!state)
            return DesktopIcons::Unknown;
        // None means that no extension able to draw icons is enabled or installed; the result is
        // Shown as soon as one candidate is missing from the disabled list.
        if (state->candidates.isEmpty())
            return DesktopIcons::None;
        for (const QString& id : state->candidates) {
            if (!state->disabled.contains(id))
                return DesktopIcons::Shown;
        }
        return DesktopIcons::Hidden;
    }
    case RunningDesktop::Cinnamon: {
        const std::optional<QString> text = settingsText(kNemoDesktop, kNemoLayout);
        // A failed read and a value that does not parse as a quoted string both give Unknown.
        const std::optional<QString> layout = text ? parseSettingsString(*text) : std::nullopt;
        if (!layout)
            return DesktopIcons::Unknown;
        // Any "true" in the layout text counts as Shown; "false::false", the value that
        // hideDesktopIcons writes, has none.
        return layout->contains(QLatin1String("true")) ? DesktopIcons::Shown : DesktopIcons::Hidden;
    }
    case RunningDesktop::Mate: {
        const std::optional<QString> text = settingsText(kMateBackground, kMateIcons);
        // The comparison is against the trimmed output; an unreachable tool gives nothing, which
        // equals neither text and so yields Unknown.
        if (text == QLatin1String("true"))
            return DesktopIcons::Shown;
        if (text == QLatin1String("false"))
            return DesktopIcons::Hidden;
        return DesktopIcons::Unknown;
    }
    case RunningDesktop::Plasma:
        return plasmaIcons();
    case RunningDesktop::Other:
        break;
    }
    return DesktopIcons::None;
}

// Matches the cases where hideDesktopIcons returns false without doing anything.
bool canHideDesktopIcons(RunningDesktop desktop)
{
    return desktop != RunningDesktop::Plasma && desktop != RunningDesktop::Other;
}

// undo holds full command lines, tool first, that bring back the present state, and change holds
// the lines that hide the icons; both lists are built before anything runs.
bool hideDesktopIcons(RunningDesktop desktop, QJsonObject* backup, QString* error)
{
    QList<QStringList> undo;
    QList<QStringList> change;
    const QString set = QStringLiteral("set");
    switch (desktop) {
    case RunningDesktop::Xfce: {
        const std::optional<QString> style = xfconfValue(kIconStyle);
        if (!style) {
            setError(error, unreachable(kXfconf));
            return false;
        }
        const QStringList property{kXfconf, QStringLiteral("-c"), kChannel, QStringLiteral("-p"), kIconStyle};
        const QStringList setInt{QStringLiteral("-n"), QStringLiteral("-t"), QStringLiteral("int"), QStringLiteral("-s")};
        // On undo, an unset property is reset with -r so none is left behind; a set property is
        // written back as an int, using the same -n -t int -s words as the change.
        if (style->isEmpty())
            undo << property + QStringList{QStringLiteral("-r")};
        else
            undo << property + setInt + QStringList{QString::number(style->toInt())};
        // Style 0 is the value that desktopIcons reads as Hidden.
        change << property + setInt + QStringList{QStringLiteral("0")};
        break;
    }
    case RunningDesktop::Gnome: {
        const std::optional<GnomeState> state = gnomeState();
        if (!state) {
            setError(error, unreachable(kGsettings));
            return false;
        }
        // Only what the hide adds is taken out again: the user may change the
        // list meanwhile.
        QStringList added;
        for (const QString& id : state->candidates) {
            if (!state->disabled.contains(id))
                added << id;
        }
        // When every candidate is already disabled, both lists stay empty: an empty undo list is
        // still saved, and the call returns true with an empty "commands" array in the backup.
        if (added.isEmpty())
            break;
        const QStringList disabled = state->disabled + added;
        // Here an unknown answer counts as a user value, so remove-or-reset is chosen only when
        // the key is known to hold no user value.
        const bool userValue = settingsHasUserValue(kShell, kDisabledExtensions) != false;
        undo << QStringList{kGsettings, userValue ? QStringLiteral("remove") : QStringLiteral("remove-or-reset"),
                            kShell, kDisabledExtensions}
                    + added;
        // The new value is written as a GSettings array: a disabled list ['a'] with b added gives
        // "['a', 'b']".
        QString list;
        for (const QString& id : std::as_const(disabled))
            list += (list.isEmpty() ? QString() : QStringLiteral(", ")) + quotedText(id);
        change << QStringList{kGsettings, set, kShell, kDisabledExtensions, QLatin1Char('[') + list + QLatin1Char(']')};
        break;
    }
    case RunningDesktop::Cinnamon:
    case RunningDesktop::Mate: {
        const bool nemo = desktop == RunningDesktop::Cinnamon;
        const QString schema = nemo ? QString(kNemoDesktop) : QString(kMateBackground);
        const QString key = nemo ? QString(kNemoLayout) : QString(kMateIcons);
        const std::optional<QString> text = settingsText(schema, key);
        // An empty reading is treated like an unreachable tool, since nothing could be written
        // back.
        if (!text || text->isEmpty()) {
            setError(error, unreachable(kGsettings));
            return false;
        }
        // The settings undo comes first, so on restore the key holds its value again before caja
        // is started.
        undo << settingsUndo(schema, key, *text);
        // Caja ends with its desktop window when the icons go: it is started
        // again to bring them back.
        if (!nemo && userProgramRuns(std::string("caja")))
            undo << QStringList{kCaja, QStringLiteral("-n"), QStringLiteral("--force-desktop")};
        // Cinnamon gets a quoted layout text, and MATE the bare boolean false.
        change << QStringList{kGsettings, set, schema, key,
                              nemo ? quotedText(kNemoHidden) : QStringLiteral("false")};
        break;
    }
    case RunningDesktop::Plasma:
    case RunningDesktop::Other:
        return false;
    }

    std::vector<RestoreCommand> kept;
    QJsonArray commands;
    for (const QStringList& command : std::as_const(undo)) {
        kept.push_back(words(command));
        commands.append(QJsonArray::fromStringList(command));
    }
    // The watchdog must know how to undo the change before it is made.
    if (!saveRestoreCommands(kept)) {
        // On this failure the error text is the path of the restore state file.
        setError(error, QString::fromStdString(statePath("iconrestore.txt")));
        return false;
    }
    // Each desktop adds at most one change command, so a failure here means that change failed;
    // the saved undo list is then cleared.
    if (!runCommands(change, error)) {
        clearRestoreCommands();
        return false;
    }
    // The backup is filled in only after the change has succeeded.
    if (backup)
        backup->insert(kCommands, commands);
    return true;
}

// Checks a stored backup and writes its commands to the restore state file without running them.
bool keepRestoreCommands(const QJsonObject& backup, QString* error)
{
    const std::optional<std::vector<RestoreCommand>> commands = backupCommands(backup);
    if (!commands) {
        setError(error, QCoreApplication::translate("qv::platform", "copia de seguridad no válida"));
        return false;
    }
    if (!saveRestoreCommands(*commands)) {
        setError(error, QString::fromStdString(statePath("iconrestore.txt")));
        return false;
    }
    return true;
}

bool restoreDesktopIcons(const QJsonObject& backup, QString* error)
{
    const std::optional<std::vector<RestoreCommand>> commands = backupCommands(backup);
    if (!commands) {
        setError(error, QCoreApplication::translate("qv::platform", "copia de seguridad no válida"));
        return false;
    }
    // Every command is tried even after one fails; only the failed ones are written back, and full
    // success clears the state file.
    std::vector<RestoreCommand> failed;
    for (const RestoreCommand& command : *commands) {
        if (!runRestore(command, error))
            failed.push_back(command);
    }
    // The watchdog, still waiting for this process, tries again what failed.
    if (failed.empty())
        clearRestoreCommands();
    else
        saveRestoreCommands(failed);
    return failed.empty();
}

bool hasOwnDesktopMenu(RunningDesktop desktop)
{
    switch (desktop) {
    case RunningDesktop::Xfce:
        // An unreachable xfconf or an unset property reads as an empty text and so counts as
        // having a menu; only the exact text "false" means none.
        return xfconfValue(kMenuShow).value_or(QString()) != QLatin1String("false");
    case RunningDesktop::Gnome:
    case RunningDesktop::Plasma:
        return true;
    case RunningDesktop::Cinnamon:
    case RunningDesktop::Mate:
        // Their file manager draws the desktop, and its menu with it.
        return desktopIcons(desktop) == DesktopIcons::Shown;
    case RunningDesktop::Other:
        break;
    }
    return false;
}

// The table is searched in order for the desktop and page, and the first match decides: if its
// program is not on the search path, the result is empty without trying other entries. Pairs
// missing from the table, such as Plasma's wallpaper page or any Other desktop, also give an empty
// list.
QStringList settingsCommand(RunningDesktop desktop, SettingsPage page)
{
    struct Entry {
        RunningDesktop desktop;
        SettingsPage page;
        const char* program;
        const char* argument;
    };
    static const Entry kPrograms[] = {
        {RunningDesktop::Xfce, SettingsPage::Display, "xfce4-display-settings", nullptr},
        {RunningDesktop::Xfce, SettingsPage::Appearance, "xfce4-appearance-settings", nullptr},
        {RunningDesktop::Xfce, SettingsPage::Wallpaper, "xfdesktop-settings", nullptr},
        {RunningDesktop::Gnome, SettingsPage::Display, "gnome-control-center", "display"},
        {RunningDesktop::Gnome, SettingsPage::Appearance, "gnome-control-center", "background"},
        {RunningDesktop::Gnome, SettingsPage::Wallpaper, "gnome-control-center", "background"},
        {RunningDesktop::Cinnamon, SettingsPage::Display, "cinnamon-settings", "display"},
        {RunningDesktop::Cinnamon, SettingsPage::Appearance, "cinnamon-settings", "themes"},
        {RunningDesktop::Cinnamon, SettingsPage::Wallpaper, "cinnamon-settings", "backgrounds"},
        {RunningDesktop::Mate, SettingsPage::Display, "mate-display-properties", nullptr},
        {RunningDesktop::Mate, SettingsPage::Appearance, "mate-appearance-properties", nullptr},
        {RunningDesktop::Mate, SettingsPage::Wallpaper, "mate-appearance-properties", "--show-page=background"},
        {RunningDesktop::Plasma, SettingsPage::Display, "systemsettings", "kcm_kscreen"},
        {RunningDesktop::Plasma, SettingsPage::Appearance, "systemsettings", "kcm_lookandfeel"},
    };
    for (const Entry& e : kPrograms) {
        if (e.desktop != desktop || e.page != page)
            continue;
        const QString program = found(e.program);
        if (program.isEmpty())
            return {};
        QStringList command{program};
        if (e.argument)
            command << QLatin1String(e.argument);
        return command;
    }
    return {};
}

// An empty command means there is nothing to start; a failed start is logged and returns false.
bool openDesktopSettings(RunningDesktop desktop, SettingsPage page)
{
    const QStringList command = settingsCommand(desktop, page);
    if (command.isEmpty())
        return false;
    QString error;
    if (!startProgram(command.first(), command.mid(1), QString(), &error)) {
        qCWarning(lcPlatform, "%s", qUtf8Printable(error));
        return false;
    }
    return true;
}

}  // namespace qv::platform
