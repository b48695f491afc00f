#include "platform/base/iconrestore.h"

#include "platform/base/launch.h"
#include "platform/base/statedir.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

extern char** environ;

namespace qv::platform {

namespace {

const char kFile[] = "iconrestore.txt";
constexpr std::size_t kMaxCommands = 8;
constexpr std::size_t kMaxWords = 10;
constexpr std::size_t kMaxValue = 64 * 1024;
constexpr std::size_t kMaxEntries = 4096;
constexpr int kWatchdogTimeoutMs = 10000;

const char kGsettings[] = "gsettings";
const char kShell[] = "org.gnome.shell";
const char kDisabledExtensions[] = "disabled-extensions";
const char kRemove[] = "remove";
const char kRemoveOrReset[] = "remove-or-reset";

struct SettingsKey {
    const char* schema;
    const char* key;
};

// The keys whose earlier value a restore sets again or resets, and nothing
// else (GNOME Shell's extension list has a command of its own).
const SettingsKey kSettingsKeys[] = {
    {"org.nemo.desktop", "desktop-layout"},
    {"org.mate.background", "show-desktop-icons"},
};

bool isSmallNumber(const std::string& text)
{
    if (text.empty() || text.size() > 3)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool isXfconfCommand(const RestoreCommand& c)
{
    if (c.size() < 6 || c[1] != "-c" || c[2] != "xfce4-desktop" || c[3] != "-p" || c[4] != "/desktop-icons/style")
        return false;
    if (c.size() == 6)
        return c[5] == "-r";
    return c.size() == 10 && c[5] == "-n" && c[6] == "-t" && c[7] == "int" && c[8] == "-s" && isSmallNumber(c[9]);
}

bool isRemoval(const RestoreCommand& c)
{
    return c.size() >= 2 && c[0] == kGsettings && (c[1] == kRemove || c[1] == kRemoveOrReset);
}

// Only the icon extensions, each once: a restore never enables another one.
bool isExtensionRemoval(const RestoreCommand& c)
{
    const std::vector<std::string>& known = desktopIconExtensions();
    if (c.size() < 5 || c.size() > 4 + known.size() || c[2] != kShell || c[3] != kDisabledExtensions)
        return false;
    for (auto it = c.begin() + 4; it != c.end(); ++it) {
        if (std::find(known.begin(), known.end(), *it) == known.end() || std::find(c.begin() + 4, it, *it) != it)
            return false;
    }
    return true;
}

bool isSettingsCommand(const RestoreCommand& c)
{
    if (isRemoval(c))
        return isExtensionRemoval(c);
    const bool set = c.size() == 5 && c[1] == "set" && !c[4].empty() && c[4].size() <= kMaxValue;
    const bool reset = c.size() == 4 && c[1] == "reset";
    if (!set && !reset)
        return false;
    for (const SettingsKey& k : kSettingsKeys) {
        if (c[2] == k.schema && c[3] == k.key)
            return true;
    }
    return false;
}

// Caja draws the desktop whatever the session (it is only started again when
// it drew it before the icons were hidden).
const RestoreCommand kStartCaja{"caja", "-n", "--force-desktop"};

bool isPlainWord(const std::string& word)
{
    return word.find_first_of(std::string("\t\n\r\0", 4)) == std::string::npos;
}

void setError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

// Runs a tool and waits for it; true when it ended with status 0 within
// `timeoutMs`. Its standard output goes into `output` when asked for.
bool runTool(const RestoreCommand& command, char* const* environment, int timeoutMs, std::string* output,
             std::string* error)
{
    return runWaiting(command, environment, timeoutMs, kMaxValue, output, error);
}

// Starts a program that stays, in a session of its own; its output goes nowhere.
bool startOne(const RestoreCommand& command, std::string* error)
{
    return startDetached(command, std::string(), error);
}

int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    ::remove(path);
    return 0;
}

// The key's value when the user has set none: the tool run with an empty
// configuration folder of its own (system defaults still apply).
bool readDefault(const std::string& schema, const std::string& key, int timeoutMs, std::string* value,
                 std::string* error)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/brindlewick-qvx-defaults-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        setError(error, folder + ": " + std::strerror(errno));
        return false;
    }
    std::vector<std::string> variables;
    for (char** e = environ; e && *e; ++e) {
        if (std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0)
            variables.emplace_back(*e);
    }
    variables.push_back("XDG_CONFIG_HOME=" + folder);
    std::vector<char*> environment;
    for (std::string& v : variables)
        environment.push_back(v.data());
    environment.push_back(nullptr);
    const bool ok = runTool({kGsettings, "get", schema, key}, environment.data(), timeoutMs, value, error);
    // The tool may leave its settings folders there.
    ::nftw(folder.c_str(), removeEntry, 8, FTW_DEPTH | FTW_PHYS);
    return ok;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The entries of a list of strings as the tool prints one ("@as []"
// included), each as printed, its quotes and escapes kept; false when the
// text is no such list.
bool listEntries(const std::string& text, std::vector<std::string>* entries)
{
    std::size_t pos = 0;
    std::size_t end = text.size();
    const auto skipBlanks = [&] {
        while (pos < end && isBlank(text[pos]))
            ++pos;
    };
    skipBlanks();
    while (end > pos && isBlank(text[end - 1]))
        --end;
    if (text.compare(pos, 4, "@as ") == 0) {
        pos += 4;
        skipBlanks();
    }
    if (end - pos < 2 || text[pos] != '[' || text[end - 1] != ']')
        return false;
    ++pos;
    --end;
    entries->clear();
    skipBlanks();
    if (pos == end)
        return true;
    for (;;) {
        if (entries->size() >= kMaxEntries || pos >= end || (text[pos] != '\'' && text[pos] != '"'))
            return false;
        const char quote = text[pos];
        std::size_t i = pos + 1;
        while (i < end && text[i] != quote)
            i += text[i] == '\\' ? 2 : 1;
        if (i >= end)
            return false;
        entries->push_back(text.substr(pos, i + 1 - pos));
        pos = i + 1;
        skipBlanks();
        if (pos == end)
            return true;
        if (text[pos] != ',')
            return false;
        ++pos;
        skipBlanks();
    }
}

bool entryNames(const std::string& entry, const std::string& name)
{
    return entry == "'" + name + "'" || entry == "\"" + name + "\"";
}

// The extensions of `command` taken out of GNOME Shell's disabled list as
// it is now; the user's own entries stay, in their order.
bool runRemoval(const RestoreCommand& command, int timeoutMs, std::string* error)
{
    const std::string& schema = command[2];
    const std::string& key = command[3];
    std::string now;
    if (!runTool({kGsettings, "get", schema, key}, environ, timeoutMs, &now, error))
        return false;
    std::vector<std::string> entries;
    if (!listEntries(now, &entries)) {
        setError(error, std::string(kGsettings) + ": " + key + ": valor no válido");
        return false;
    }
    std::vector<std::string> kept;
    for (const std::string& entry : entries) {
        const bool ours = std::any_of(command.begin() + 4, command.end(),
                                      [&entry](const std::string& id) { return entryNames(entry, id); });
        if (!ours)
            kept.push_back(entry);
    }
    if (command[1] == kRemoveOrReset) {
        // No value of the user's before: none after, when nothing else changed.
        std::string defaults;
        std::vector<std::string> defaultEntries;
        if (readDefault(schema, key, timeoutMs, &defaults, nullptr) && listEntries(defaults, &defaultEntries)
            && defaultEntries == kept)
            return runTool({kGsettings, "reset", schema, key}, environ, timeoutMs, nullptr, error);
    }
    if (kept.size() == entries.size())
        return true;
    std::string list = "[";
    for (std::size_t i = 0; i < kept.size(); ++i)
        list += (i > 0 ? ", " : "") + kept[i];
    list += ']';
    return runTool({kGsettings, "set", schema, key, list}, environ, timeoutMs, nullptr, error);
}

}  // namespace

const std::vector<std::string>& desktopIconExtensions()
{
    static const std::vector<std::string> kExtensions{"ding@rastersoft.com", "gtk4-ding@smedius.gitlab.com"};
    return kExtensions;
}

bool isStartCommand(const RestoreCommand& command)
{
    return command == kStartCaja;
}

bool isRestoreCommand(const RestoreCommand& command)
{
    if (command.empty() || command.size() > kMaxWords)
        return false;
    for (const std::string& word : command) {
        if (!isPlainWord(word))
            return false;
    }
    if (command[0] == "xfconf-query")
        return isXfconfCommand(command);
    if (command[0] == kGsettings)
        return isSettingsCommand(command);
    return isStartCommand(command);
}

std::string encodeRestoreCommands(const std::vector<RestoreCommand>& commands)
{
    if (commands.size() > kMaxCommands)
        return std::string();
    std::string text;
    for (const RestoreCommand& command : commands) {
        if (!isRestoreCommand(command))
            return std::string();
        for (std::size_t i = 0; i < command.size(); ++i) {
            if (i > 0)
                text += '\t';
            text += command[i];
        }
        text += '\n';
    }
    return text;
}

bool parseRestoreCommands(const std::string& text, std::vector<RestoreCommand>* commands)
{
    std::vector<RestoreCommand> result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (result.size() >= kMaxCommands)
            return false;
        RestoreCommand command;
        std::size_t wordStart = start;
        while (true) {
            const std::size_t tab = text.find('\t', wordStart);
            const std::size_t wordEnd = tab == std::string::npos || tab > end ? end : tab;
            command.push_back(text.substr(wordStart, wordEnd - wordStart));
            if (wordEnd == end || command.size() > kMaxWords)
                break;
            wordStart = wordEnd + 1;
        }
        if (!isRestoreCommand(command))
            return false;
        result.push_back(std::move(command));
        start = end + 1;
    }
    if (commands)
        *commands = std::move(result);
    return true;
}

bool saveRestoreCommands(const std::vector<RestoreCommand>& commands)
{
    const std::string text = encodeRestoreCommands(commands);
    if (text.empty() && !commands.empty())
        return false;
    return writeState(kFile, text);
}

bool clearRestoreCommands()
{
    std::string text;
    if (!readState(kFile, &text) || text.empty())
        return true;
    return writeState(kFile, std::string());
}

std::vector<RestoreCommand> savedRestoreCommands()
{
    std::string text;
    std::vector<RestoreCommand> commands;
    if (!readState(kFile, &text) || !parseRestoreCommands(text, &commands))
        return {};
    return commands;
}

bool runRestoreCommand(const RestoreCommand& command, int timeoutMs, std::string* error)
{
    if (!isRestoreCommand(command)) {
        setError(error, "orden no permitida");
        return false;
    }
    if (isStartCommand(command))
        return startOne(command, error);
    if (isRemoval(command))
        return runRemoval(command, timeoutMs, error);
    return runTool(command, environ, timeoutMs, nullptr, error);
}

bool runSavedRestoreCommands(std::string* error)
{
    std::string text;
    if (!readState(kFile, &text) || text.empty())
        return true;
    std::vector<RestoreCommand> commands;
    if (!parseRestoreCommands(text, &commands)) {
        setError(error, statePath(kFile) + ": órdenes no válidas");
        return false;
    }
    std::vector<RestoreCommand> failed;
    for (const RestoreCommand& command : commands) {
        if (!runRestoreCommand(command, kWatchdogTimeoutMs, error))
            failed.push_back(command);
    }
    // Done once: a later watchdog must not undo what the user changes next.
    // What failed (the session's bus not answering) is kept for the next
    // try, unless a new run of the program has kept commands of its own.
    const std::string rest = encodeRestoreCommands(failed);
    updateState(kFile, [&text, &rest](std::string& now) {
        if (now != text)
            return false;
        now = rest;
        return true;
    });
    return failed.empty();
}

}  // namespace qv::platform
