// Timers as tests see them: the running timers of one interval among an
// object's direct children; and the time limits of waits, which grow with
// the machine's load.
//
// A test waits for an event (a signal, a file, a window, a line of output);
// its limit only ends a wait for something that never comes. On a machine
// busy with builds and other tests the same event comes several times later,
// so every limit is scaled by how busy the machine is now. Where Qt Test is
// in use, its QTRY_* limits are scaled too (testmain.h includes this header
// in every test); the benchmarks use the rest without Qt Test.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <sched.h>

#include <algorithm>
#include <cmath>

namespace qvtest {

inline int activeTimers(const QObject* owner, int intervalMs)
{
    int n = 0;
    for (const QTimer* t : owner->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        n += t->isActive() && t->interval() == intervalMs;
    return n;
}

// The cores this process may run on.
inline int usableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return std::max(1, CPU_COUNT(&set));
}

// How many times longer things take now than on a quiet machine: the
// processes that want a core (the last minute's average, or those runnable
// this moment when more) per usable core; 1 on a quiet machine, at most 8.
inline double loadFactor()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return 1.0;
    // "0.52 0.58 0.59 2/1002 12345": averages, then runnable/all.
    const QList<QByteArray> fields = file.read(128).split(' ');
    if (fields.size() < 4)
        return 1.0;
    const double average = fields.at(0).toDouble();
    const double runnable = fields.at(3).split('/').value(0).toDouble();
    const double perCore = std::max(average, runnable) / usableCores();
    return std::clamp(perCore, 1.0, 8.0);
}

// A time limit of `ms` on a quiet machine, as long as the load asks now.
inline int scaled(int ms)
{
    return int(std::lround(ms * loadFactor()));
}

// A time limit of `ms` on a quiet machine that follows the load while it
// runs: each moment counts as much less as the machine is busier then. A
// wait that starts on a quiet machine (the minute's average lags behind a
// suite just started) still lasts as long as the load asks later.
class LoadDeadline {
public:
    explicit LoadDeadline(int ms) : m_left(ms) { m_clock.start(); }
    bool hasExpired()
    {
        m_left -= double(m_clock.restart()) / loadFactor();
        return m_left <= 0;
    }
    // What is left now, as long as the load asks; 0 once expired.
    int remainingMs()
    {
        return hasExpired() ? 0 : int(std::lround(m_left * loadFactor()));
    }

private:
    QElapsedTimer m_clock;
    double m_left;
};

// Waits for `ready`, handling events, for at most `ms` of a quiet machine
// (LoadDeadline); whether it came.
template <typename Ready>
bool waitFor(Ready ready, int ms)
{
    if (ready())
        return true;
    LoadDeadline deadline(ms);
    while (!deadline.hasExpired()) {
        if (QTest::qWaitFor(ready, 100))
            return true;
    }
    return ready();
}

}  // namespace qvtest

#ifdef QTRY_IMPL
// Qt Test's waits with their limits scaled: the defaults (five seconds) and
// those given.
#undef QTRY_VERIFY_WITH_TIMEOUT
#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout)                               \
    do {                                                                      \
        QTRY_IMPL(expr, qvtest::scaled(timeout))                              \
        QVERIFY(expr);                                                        \
    } while (false)
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, 5000)

#undef QTRY_VERIFY2_WITH_TIMEOUT
#define QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, timeout)           \
    do {                                                                      \
        QTRY_IMPL(expr, qvtest::scaled(timeout))                              \
        QVERIFY2(expr, messageExpression);                                    \
    } while (false)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, 5000)

#undef QTRY_COMPARE_WITH_TIMEOUT
#define QTRY_COMPARE_WITH_TIMEOUT(expr, expected, timeout)                    \
    do {                                                                      \
        QTRY_IMPL((expr) == (expected), qvtest::scaled(timeout))              \
        QCOMPARE(expr, expected);                                             \
    } while (false)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, 5000)

namespace qvtest {

// And Qt Test's limit per test function (five minutes, read once when the
// first function starts), unless the run sets one itself.
inline const bool kFunctionLimitScaled = [] {
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(scaled(5 * 60 * 1000)));
    return true;
}();

}  // namespace qvtest
#endif
