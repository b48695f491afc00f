// Small helpers shared by the benchmark programs.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/resource.h>

namespace bench {

// User and system time in ms of every finished child process and of the
// children they waited for.
inline double childrenCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Software rendering unless a platform was chosen: the figures should not
// depend on a display being at hand.
inline void offscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Lists an item source again and runs the event loop until the listing is
// in: sources list on a worker.
template <typename Source>
void rescanNow(Source& source)
{
    source.rescan();
    while (!source.isSettled())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

// Median wall time of `runs` calls, in milliseconds.
inline double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Median time of an outside command run through the shell; -1 when it
// cannot be run.
inline double commandMedianMs(int runs, const QString& shellCommand)
{
    bool ok = true;
    const double ms = medianMs(runs, [&] {
        QProcess p;
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), shellCommand});
        if (!p.waitForFinished(600000) || p.exitCode() != 0)
            ok = false;
    });
    return ok ? ms : -1;
}

// Every run of every contender, taken in turn (A B A B ...), `rounds`
// times: element i holds contender i's times in milliseconds, or nothing
// when it failed (returned false) in any round.
inline std::vector<std::vector<double>> alternatingRunsMs(
    int rounds, const std::vector<std::function<bool()>>& contenders)
{
    std::vector<std::vector<double>> times(contenders.size());
    std::vector<bool> failed(contenders.size(), false);
    for (int r = 0; r < rounds; ++r) {
        for (size_t i = 0; i < contenders.size(); ++i) {
            if (failed[i])
                continue;
            QElapsedTimer t;
            t.start();
            failed[i] = !contenders[i]();
            times[i].push_back(t.nsecsElapsed() / 1e6);
        }
    }
    for (size_t i = 0; i < contenders.size(); ++i) {
        if (failed[i])
            times[i].clear();
    }
    return times;
}

// The median of some runs; -1 for none.
inline double median(std::vector<double> runs)
{
    if (runs.empty())
        return -1;
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// Runs every contender once per round, in turn (A B A B ...), `rounds`
// times, so that a change in the machine's load falls on all of them
// alike. The median of each in milliseconds; -1 for a contender that
// failed (returned false) in any round.
inline std::vector<double> alternatingMediansMs(int rounds,
                                                const std::vector<std::function<bool()>>& contenders)
{
    std::vector<double> medians;
    for (const std::vector<double>& runs : alternatingRunsMs(rounds, contenders))
        medians.push_back(median(runs));
    return medians;
}

// One run of an outside command through the shell, output discarded by the
// command itself; true when it exited with 0.
inline bool runCommand(const QString& shellCommand)
{
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), shellCommand});
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline void row(const char* what, double ms)
{
    if (ms < 0)
        std::printf("  %-46s %12s\n", what, "unavailable");
    else
        std::printf("  %-46s %9.2f ms\n", what, ms);
}

// One line: every run, then the median; "unavailable" without runs.
inline void runsRow(const char* what, const std::vector<double>& runs)
{
    if (runs.empty()) {
        std::printf("  %-58s %12s\n", what, "unavailable");
        return;
    }
    std::printf("  %-58s %9.1f ms  (runs", what, median(runs));
    for (double ms : runs)
        std::printf(" %.1f", ms);
    std::printf(")\n");
}

// A program run directly, without a shell; true when it exited with 0.
// Its standard output lands in `output` when given, else is discarded.
inline bool runProgram(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess p;
    if (!output)
        p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, arguments);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (output)
        *output = p.readAllStandardOutput();
    return true;
}

// A contender that starts this program again with `arguments`: a helper
// mode that does one measured thing and prints its own time in
// milliseconds, which lands in `own`. The caller times the whole process.
inline std::function<bool()> selfTimed(const QStringList& arguments, std::vector<double>* own)
{
    return [arguments, own] {
        QByteArray out;
        if (!runProgram(QCoreApplication::applicationFilePath(), arguments, &out))
            return false;
        bool ok = false;
        const double ms = out.trimmed().toDouble(&ok);
        if (ok)
            own->push_back(ms);
        return ok;
    };
}

// A helper's own times, or none when its process failed in some round
// (`whole`, its process times, is then empty).
inline std::vector<double> ownTimes(const std::vector<double>& whole, const std::vector<double>& own)
{
    return whole.empty() ? std::vector<double>() : own;
}

}  // namespace bench
