/*
 * Starts other programs in three ways, all built on one fork-and-exec path. `prepare` resolves the
 * program and builds argv before the fork, so the child only sets itself up (signal mask, session,
 * parent-death signal, standard streams, working folder) and calls execve. A close-on-exec report
 * pipe tells the parent whether the exec happened: end of file means it did, and an int means it
 * failed with that errno. `startDetached` forks twice so the program is never this process's
 * child. `runWaiting` polls a process handle and the output pipe until the deadline, then kills
 * and reaps whatever is still running.
 */
#include "platform/base/launch.h"

#include "platform/base/processwait.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qv::platform {

namespace {

void setError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

// Everything the child needs, made before the fork: after it, in a copy of
// a threaded process, only calls that are safe there.
struct Prepared {
    // Resolved by findProgram before the fork, so the child does no search.
    std::string path;
    std::vector<std::string> words;
    // Points into the buffers of `words`, so `words` must not change once this is filled.
    std::vector<char*> argv;
    char* const* environment = nullptr;
};

// An empty program name fails with ENOENT and "?" in place of the name.
bool prepare(const std::vector<std::string>& argv, char* const* environment, Prepared* p, std::string* error)
{
    if (argv.empty() || argv.front().empty()) {
        setError(error, std::string("?: ") + std::strerror(ENOENT));
        return false;
    }
    p->path = findProgram(argv.front());
    if (p->path.empty()) {
        setError(error, argv.front() + ": " + std::strerror(ENOENT));
        return false;
    }
    p->words = argv;
    for (std::string& word : p->words)
        p->argv.push_back(word.data());
    p->argv.push_back(nullptr);
    // A null environment means this process's, taken as `environ` is now.
    p->environment = environment ? environment : environ;
    return true;
}

// If `fd` was closed, open may hand back `fd` itself, which then needs no dup2; if open fails,
// `fd` is left as it is.
void redirect(int fd, int flags)
{
    const int opened = ::open("/dev/null", flags);
    if (opened >= 0 && opened != fd) {
        ::dup2(opened, fd);
        ::close(opened);
    }
}

// In the child: sets it up as asked and runs the program; on failure the
// report pipe carries errno and the child ends.
[[noreturn]] void runChild(const Prepared& p, const LaunchOptions& o, int output, int report, pid_t parent)
{
    // The child inherits the parent's blocked signals and execve keeps them, so the mask is
    // cleared.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (o.ownSession)
        ::setsid();
    if (o.endWithParent) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent ended before prctl ran, the death signal would never come, so the child
        // gives up.
        if (::getppid() != parent)
            ::_exit(127);
    }
    redirect(0, O_RDONLY);
    // Capture sends stdout to the pipe and stderr to /dev/null, Discard sends both to /dev/null,
    // and Share leaves both alone.
    if (o.output == LaunchOptions::Output::Capture)
        ::dup2(output, 1);
    if (o.output != LaunchOptions::Output::Share) {
        if (o.output == LaunchOptions::Output::Discard)
            redirect(1, O_WRONLY);
        redirect(2, O_WRONLY);
    }
    int code = 0;
    // A failed chdir is reported through the pipe just like a failed exec.
    if (!o.workingDir.empty() && ::chdir(o.workingDir.c_str()) != 0) {
        code = errno;
    } else {
        ::execve(p.path.c_str(), p.argv.data(), p.environment);
        code = errno;
    }
    // The pipe closes on a successful exec; otherwise it carries errno.
    while (::write(report, &code, sizeof code) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

// Starts the child (with `detached`, the grandchild of a child that ends at
// once, in a session of its own). False with the reason when the exec failed.
bool start(const Prepared& p, const LaunchOptions& o, bool detached, Launched* launched, std::string* error)
{
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        setError(error, p.path + ": " + std::strerror(errno));
        return false;
    }
    // Stays {-1, -1} unless output is captured.
    int output[2] = {-1, -1};
    if (o.output == LaunchOptions::Output::Capture && ::pipe2(output, O_CLOEXEC) != 0) {
        const int code = errno;
        ::close(report[0]);
        ::close(report[1]);
        setError(error, p.path + ": " + std::strerror(code));
        return false;
    }
    // Taken before the fork so the child can compare it with getppid.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report[0]);
        if (output[0] >= 0)
            ::close(output[0]);
        // The first child makes a new session and forks. It exits 0, or 1 when that fork failed,
        // and the grandchild runs the program.
        if (detached) {
            ::setsid();
            const pid_t second = ::fork();
            if (second != 0)
                ::_exit(second < 0 ? 1 : 0);
        }
        runChild(p, o, output[1], report[1], parent);
    }
    // Saved before the close calls below can change errno.
    const int forkError = errno;
    ::close(report[1]);
    if (output[1] >= 0)
        ::close(output[1]);
    if (pid < 0) {
        ::close(report[0]);
        if (output[0] >= 0)
            ::close(output[0]);
        setError(error, p.path + ": " + std::strerror(forkError));
        return false;
    }
    int code = 0;
    ssize_t got;
    while ((got = ::read(report[0], &code, sizeof code)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    int status = 0;
    // The first child of a detached start ends at once; a failed exec too.
    if (detached || got == ssize_t(sizeof code)) {
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    // A detached first child that did not exit 0 could not fork, which is reported as EAGAIN.
    if (got == ssize_t(sizeof code) || (detached && (!WIFEXITED(status) || WEXITSTATUS(status) != 0))) {
        if (output[0] >= 0)
            ::close(output[0]);
        setError(error, p.path + ": " + std::strerror(got == ssize_t(sizeof code) ? code : EAGAIN));
        return false;
    }
    if (launched) {
        // The grandchild is not this process's child, so there is no pid to reap.
        launched->pid = detached ? -1 : pid;
        launched->output = output[0];
    }
    return true;
}

// For example, a deadline of 5.200 s at 4.900 s gives 1000 − 700 = 300 ms. The result is clamped
// at 0 and at 2^30 so it fits an int.
int remainingMs(const timespec& deadline)
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ms =
        (long long)(deadline.tv_sec - now.tv_sec) * 1000 + (deadline.tv_nsec - now.tv_nsec) / 1000000;
    return ms <= 0 ? 0 : int(std::min<long long>(ms, 1 << 30));
}

}  // namespace

// A name containing "/" is only checked, never searched for. When PATH is unset, a fixed list is
// used.
std::string findProgram(const std::string& name)
{
    if (name.empty())
        return std::string();
    const auto executable = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
    };
    if (name.find('/') != std::string::npos)
        return executable(name) ? name : std::string();
    const char* variable = std::getenv("PATH");
    const std::string path = variable ? variable : "/usr/local/bin:/usr/bin:/bin";
    std::size_t from = 0;
    for (;;) {
        const std::size_t colon = path.find(':', from);
        std::string folder = path.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
        // An empty PATH entry means the current folder: "/usr/bin::/bin" tries "/usr/bin", ".",
        // then "/bin".
        if (folder.empty())
            folder = ".";
        const std::string candidate = folder + '/' + name;
        if (executable(candidate))
            return candidate;
        if (colon == std::string::npos)
            return std::string();
        from = colon + 1;
    }
}

bool launch(const std::vector<std::string>& argv, const LaunchOptions& options, Launched* launched,
            std::string* error)
{
    Prepared p;
    return prepare(argv, options.environment, &p, error) && start(p, options, false, launched, error);
}

// Retries on EINTR; returns -1 when the program died from a signal or waitpid fails.
int reapLaunched(long pid)
{
    if (pid <= 0)
        return -1;
    int status = 0;
    while (::waitpid(pid_t(pid), &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void killLaunched(long pid)
{
    if (pid <= 0)
        return;
    ::kill(pid_t(pid), SIGKILL);
    // Reaped after the kill so no zombie is left.
    reapLaunched(pid);
}

bool startDetached(const std::vector<std::string>& argv, const std::string& workingDir, std::string* error)
{
    Prepared p;
    LaunchOptions options;
    options.workingDir = workingDir;
    // Uses this process's environment and discards its output.
    return prepare(argv, nullptr, &p, error) && start(p, options, true, nullptr, error);
}

bool runWaiting(const std::vector<std::string>& argv, char* const* environment, int timeoutMs,
                std::size_t maxOutput, std::string* output, std::string* error, bool* late)
{
    if (late)
        *late = false;
    LaunchOptions options;
    options.environment = environment;
    options.output = output ? LaunchOptions::Output::Capture : LaunchOptions::Output::Discard;
    Launched child;
    if (!launch(argv, options, &child, error))
        return false;
    const std::string& name = argv.front();
    std::string why;
    // If no wait handle can be had, the child is killed and reaped at once so it is not left
    // running.
    const int handle = openProcessForWait(child.pid, &why);
    if (handle < 0) {
        if (child.output >= 0)
            ::close(child.output);
        killLaunched(child.pid);
        setError(error, name + ": " + why);
        return false;
    }
    timespec deadline{};
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    // For example, 1500 ms added when tv_nsec is 800 ms gives 1300 ms, which carries into one more
    // second.
    deadline.tv_sec += timeoutMs / 1000;
    deadline.tv_nsec += long(timeoutMs % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    std::string out;
    bool ended = false;
    bool tooLong = false;
    int pipe = child.output;
    // Until the program ended and its output is read (a program that leaves
    // a child of its own holding the pipe does not keep us past its end).
    while (!tooLong && (!ended || pipe >= 0)) {
        // Once the program has ended, polls with no wait: only output already in the pipe is read,
        // and the pipe is closed when none is ready.
        const int left = ended ? 0 : remainingMs(deadline);
        if (left <= 0 && !ended)
            break;
        pollfd watch[2] = {{handle, POLLIN, 0}, {pipe, POLLIN, 0}};
        const int n = ::poll(watch, pipe >= 0 ? 2 : 1, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        // The handle becomes readable when the process ends.
        if (watch[0].revents != 0)
            ended = true;
        if (pipe < 0)
            continue;
        if (watch[1].revents == 0) {
            if (ended) {
                ::close(pipe);
                pipe = -1;
            }
            continue;
        }
        char buffer[4096];
        const ssize_t got = ::read(pipe, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // End of file or a read error closes the pipe, leaving only the end of the process to wait
        // for.
        if (got <= 0) {
            ::close(pipe);
            pipe = -1;
            continue;
        }
        // For example, with a 65536-byte limit, 64000 bytes already held plus 4096 more gives
        // 68096, so the chunk is dropped and the loop stops.
        if (out.size() + std::size_t(got) > maxOutput)
            tooLong = true;
        else
            out.append(buffer, std::size_t(got));
    }
    if (pipe >= 0)
        ::close(pipe);
    closeProcessHandle(handle);
    if (!ended || tooLong) {
        // A tool that hangs (its settings service gone) must not keep us.
        killLaunched(child.pid);
        // Set only on a timeout, not when the output ran over.
        if (late)
            *late = !tooLong;
        setError(error, name + (tooLong ? ": respuesta demasiado larga" : ": no terminó a tiempo"));
        return false;
    }
    // A non-zero exit or a death by signal counts as failure, and `output` is then left untouched.
    if (reapLaunched(child.pid) != 0) {
        setError(error, name + ": terminó con un error");
        return false;
    }
    if (output)
        *output = std::move(out);
    return true;
}

}  // namespace qv::platform
