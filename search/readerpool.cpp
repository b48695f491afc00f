#include "search/readerpool.h"

#include <system_error>

namespace Search {

namespace {

// Readers take this many files at a time at most: one lock for a group.
constexpr size_t kTakeAtMost = 16;
// A producer that found the queue full goes on once it is down to this:
// one wake-up for many groups, not one for every share taken.
constexpr size_t kRoomAgain = ReaderPool::kMaxQueued / 2;

}  // namespace

ReaderPool::ReaderPool(int threadCount, Test test, const std::function<bool()>& cancel)
    : m_test(std::move(test)), m_cancel(cancel), m_threadCount(size_t(qMax(1, threadCount)))
{
}

ReaderPool::~ReaderPool()
{
    finish({});
}

bool ReaderPool::wantsReader() const
{
    // A thread costs far more than a small file: one more only while files
    // wait that no idle or starting reader will take; none after a failed
    // start.
    return !m_startFailed && size_t(m_started) < m_threadCount
        && m_queue.size() > size_t(m_idle + m_starting);
}

void ReaderPool::startReader(std::unique_lock<std::mutex>& lock)
{
    ++m_started;
    ++m_starting;
    ++m_making;
    lock.unlock();
    std::thread reader;
    bool made = true;
    try {
        reader = std::thread([this] { work(); });
    } catch (const std::system_error&) {
        made = false;
    }
    lock.lock();
    --m_making;
    if (made) {
        m_threads.push_back(std::move(reader));
    } else {
        // No more tries: the readers there are do the work, or, with none,
        // the thread that waits for them.
        --m_started;
        --m_starting;
        m_startFailed = true;
    }
    m_progress.notify_all();
}

void ReaderPool::push(std::vector<Hit>& group)
{
    if (group.empty())
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (int(m_queue.size()) >= kMaxQueued) {
        while (m_queue.size() > kRoomAgain) {
            if (m_cancel())
                break;
            if (m_started == 0) {
                testShare(lock, m_inlineScratch);
                continue;
            }
            m_spaceFree.wait_for(lock, std::chrono::milliseconds(50));
        }
    }
    for (Hit& hit : group)
        m_queue.push_back(std::move(hit));
    group.clear();
    // A reader starts here only when none is free to take the files (the
    // first, or all held by long files); the readers start the others, so
    // that the producer goes on listing meanwhile.
    if (m_idle + m_starting == 0 && wantsReader())
        startReader(lock);
    lock.unlock();
    m_workReady.notify_all();
}

QList<Hit> ReaderPool::take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_matches, {});
}

int ReaderPool::queued()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_queue.size());
}

int ReaderPool::started()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_started;
}

void ReaderPool::finish(const HandOver& handOver)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done = true;
    m_workReady.notify_all();
    while (m_busy != 0 || !m_queue.empty() || m_making != 0) {
        if (m_started == 0 && !m_queue.empty())
            testShare(lock, m_inlineScratch);
        else
            m_progress.wait_for(lock, std::chrono::milliseconds(100));
        if (handOver && !m_matches.isEmpty()) {
            const QList<Hit> found = std::exchange(m_matches, {});
            lock.unlock();
            handOver(found);
            lock.lock();
        }
    }
    // Nothing waits now, so no reader starts another: the list is whole.
    std::vector<std::thread> threads = std::exchange(m_threads, {});
    lock.unlock();
    m_workReady.notify_all();
    for (std::thread& t : threads)
        t.join();
    if (handOver)
        handOver(take());
}

void ReaderPool::testShare(std::unique_lock<std::mutex>& lock, Scratch& scratch, bool mayStart)
{
    // A share of what waits, so that the last files still spread over
    // every thread.
    const size_t share = m_queue.size() / (2 * m_threadCount);
    const size_t count = std::min(qBound<size_t>(1, share, kTakeAtMost), m_queue.size());
    if (count == 0)
        return;
    std::vector<Hit> mine;
    mine.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        mine.push_back(std::move(m_queue.front()));
        m_queue.pop_front();
    }
    m_busy += int(count);
    if (m_queue.size() <= kRoomAgain)
        m_spaceFree.notify_one();
    // The readers wanted start together: each waits for a free processor
    // long after its start is asked for.
    while (mayStart && wantsReader())
        startReader(lock);
    lock.unlock();
    QList<Hit> found;
    for (Hit& hit : mine) {
        // A test that ends after the cancel finds nothing: the run reports
        // the hits found before it and none after.
        if (!m_cancel() && m_test(hit, scratch) && !m_cancel())
            found.append(std::move(hit));
    }
    lock.lock();
    m_busy -= int(count);
    // The finisher wakes for matches to hand over and for the end only.
    if (!found.isEmpty() || (m_busy == 0 && m_queue.empty()))
        m_progress.notify_all();
    m_matches.append(std::move(found));
}

void ReaderPool::work()
{
    Scratch scratch;
    std::unique_lock<std::mutex> lock(m_mutex);
    --m_starting;
    for (;;) {
        while (!m_queue.empty())
            testShare(lock, scratch, true);
        if (m_done)
            return;
        ++m_idle;
        m_workReady.wait(lock);
        --m_idle;
    }
}

}  // namespace Search
