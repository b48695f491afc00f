// Small helpers shared by the benchmark programs.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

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

inline void row(const char* what, double ms)
{
    if (ms < 0)
        std::printf("  %-46s %12s\n", what, "unavailable");
    else
        std::printf("  %-46s %9.2f ms\n", what, ms);
}

}  // namespace bench
