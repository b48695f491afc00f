#include "platform/base/iconrestore.h"

#include "platform/base/statedir.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace qv::platform {

namespace {

const char kFile[] = "iconrestore.txt";
constexpr std::size_t kMaxCommands = 8;
constexpr std::size_t kMaxValue = 64 * 1024;
constexpr int kWaitSteps = 200;  // of 50 ms: 10 s for one command

struct SettingsKey {
    const char* schema;
    const char* key;
};

// The keys that switch a desktop's own icons, and nothing else.
const SettingsKey kSettingsKeys[] = {
    {"org.gnome.shell", "enabled-extensions"},
    {"org.gnome.shell", "disabled-extensions"},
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

bool isSettingsCommand(const RestoreCommand& c)
{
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

// Starts a command from the search path, its input from and output to
// /dev/null; `detached`: its errors too, in a session of its own.
bool spawn(const RestoreCommand& command, bool detached, pid_t* pid, std::string* error)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (detached) {
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    }
    const int rc = ::posix_spawnp(pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        if (error)
            *error = command[0] + ": " + std::strerror(rc);
        return false;
    }
    return true;
}

// Runs one command and waits for it; true when it ended with status 0.
bool runOne(const RestoreCommand& command, std::string* error)
{
    pid_t pid = 0;
    if (!spawn(command, false, &pid, error))
        return false;
    int status = 0;
    for (int step = 0;; ++step) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR) {
            if (error)
                *error = command[0] + ": " + std::strerror(errno);
            return false;
        }
        if (step >= kWaitSteps) {
            // A tool that hangs (its settings service gone) must not keep the watchdog.
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            if (error)
                *error = command[0] + ": no terminó a tiempo";
            return false;
        }
        const timespec pause{0, 50 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (error)
            *error = command[0] + ": terminó con un error";
        return false;
    }
    return true;
}

// Starts a program that stays, in a session of its own; its output goes nowhere.
bool startOne(const RestoreCommand& command, std::string* error)
{
    pid_t pid = 0;
    return spawn(command, true, &pid, error);
}

}  // namespace

bool isStartCommand(const RestoreCommand& command)
{
    return command == kStartCaja;
}

bool isRestoreCommand(const RestoreCommand& command)
{
    if (command.empty())
        return false;
    for (const std::string& word : command) {
        if (!isPlainWord(word))
            return false;
    }
    if (command[0] == "xfconf-query")
        return isXfconfCommand(command);
    if (command[0] == "gsettings")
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
            if (wordEnd == end || command.size() > 10)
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

bool runSavedRestoreCommands(std::string* error)
{
    std::string text;
    if (!readState(kFile, &text) || text.empty())
        return true;
    std::vector<RestoreCommand> commands;
    if (!parseRestoreCommands(text, &commands)) {
        if (error)
            *error = statePath(kFile) + ": órdenes no válidas";
        return false;
    }
    bool ok = true;
    for (const RestoreCommand& command : commands)
        ok = (isStartCommand(command) ? startOne(command, error) : runOne(command, error)) && ok;
    // Done once: a later watchdog must not undo what the user changes next.
    writeState(kFile, std::string());
    return ok;
}

}  // namespace qv::platform
