// Small helpers shared by the benchmark programs.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

// Software rendering unless a platform was chosen: the figures should not
// depend on a display being at hand.
inline void offscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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

// Runs every contender once per round, in turn (A B A B ...), `rounds`
// times, so that a change in the machine's load falls on all of them
// alike. The median of each in milliseconds; -1 for a contender that
// failed (returned false) in any round.
inline std::vector<double> alternatingMediansMs(int rounds,
                                                const std::vector<std::function<bool()>>& contenders)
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
    std::vector<double> medians;
    for (size_t i = 0; i < contenders.size(); ++i) {
        std::sort(times[i].begin(), times[i].end());
        medians.push_back(failed[i] || times[i].empty() ? -1 : times[i][times[i].size() / 2]);
    }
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

}  // namespace bench
