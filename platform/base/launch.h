// Starting other programs: the one place in the program (and the watchdog)
// that does. Every start goes through here: the desktop tools asked for a
// setting and waited for, the monitors that follow a setting, the opener,
// and the programs started to stay (a settings program, a launcher's
// command, the terminal, the watchdog, a desktop program given back).
//
// The words reach the program by their exact bytes (a name that is not UTF-8
// stays as it is), never through a shell. Its input is /dev/null; its errors
// go nowhere unless it shares this process's output. A wait is always
// bounded, and a program still running at its end is killed and reaped.
//
// Plain C++17, no Qt. Linux: fork and execve (the path looked up before the
// fork), a close-on-exec pipe that carries a failed exec's errno, pidfd_open
// and poll for the wait, PR_SET_PDEATHSIG for a program that ends with this
// one. State files: none.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qv::platform {

struct LaunchOptions {
    enum class Output {
        Discard,  // standard output and errors to /dev/null
        Capture,  // standard output to a pipe (Launched::output), errors to /dev/null
        Share,    // both to this process's own
    };
    Output output = Output::Discard;
    std::string workingDir;               // empty: this process's
    char* const* environment = nullptr;   // "NAME=value", null-ended; null: this process's
    bool ownSession = false;              // setsid: our terminal's signals do not reach it
    bool endWithParent = false;           // sent SIGTERM when this process ends, however
};

struct Launched {
    long pid = -1;
    int output = -1;  // the pipe's reading end (close-on-exec) when captured, else -1
};

// The program of that name on the search path (a name with a "/" as it is);
// empty when there is no such executable file.
std::string findProgram(const std::string& name);

// Starts argv[0] (a path, or a name on the search path) with `argv` as its
// words. The caller reaps it (waitLaunched, or its own wait on the pid) and
// closes the output. False with the program and the system's reason in
// `error` when it could not be started (not found, not executable, the
// working folder gone).
bool launch(const std::vector<std::string>& argv, const LaunchOptions& options, Launched* launched,
            std::string* error);

// Reaps a launched program that has ended (its pidfd said so, or it was
// killed): its exit code, or -1 when it did not exit by itself.
int reapLaunched(long pid);
// Kills a launched program and reaps it.
void killLaunched(long pid);

// Started to stay: in a session of its own, not a child of this process (it
// is never waited for and outlives it); its output goes nowhere.
bool startDetached(const std::vector<std::string>& argv, const std::string& workingDir, std::string* error);

// Runs argv and waits at most `timeoutMs`: true when it exited with code 0
// in time. Its standard output, at most `maxOutput` bytes, goes into
// `output` when that is not null (else nowhere). A program that is late or
// writes more is killed; `late` (may be null) then says it was late.
// `environment` as in LaunchOptions.
bool runWaiting(const std::vector<std::string>& argv, char* const* environment, int timeoutMs,
                std::size_t maxOutput, std::string* output, std::string* error, bool* late = nullptr);

}  // namespace qv::platform
