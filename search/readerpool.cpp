#include "search/readerpool.h"

namespace Search {

namespace {

// Readers take this many files at a time at most: one lock for a group.
constexpr size_t kTakeAtMost = 16;

}  // namespace

ReaderPool::ReaderPool(int threadCount, Test test, const std::function<bool()>& cancel)
    : m_test(std::move(test)), m_cancel(cancel), m_threadCount(size_t(qMax(1, threadCount)))
{
    for (size_t i = 0; i < m_threadCount; ++i)
        m_threads.emplace_back([this] { work(); });
}

ReaderPool::~ReaderPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_workReady.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

void ReaderPool::push(std::vector<Hit>& group)
{
    if (group.empty())
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (int(m_queue.size()) >= kMaxQueued) {
        if (m_cancel())
            break;
        m_spaceFree.wait_for(lock, std::chrono::milliseconds(50));
    }
    for (Hit& hit : group)
        m_queue.push_back(std::move(hit));
    lock.unlock();
    group.clear();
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

void ReaderPool::finish(const HandOver& handOver)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done = true;
    m_workReady.notify_all();
    while (m_busy != 0 || !m_queue.empty()) {
        m_progress.wait_for(lock, std::chrono::milliseconds(100));
        if (!m_matches.isEmpty()) {
            const QList<Hit> found = std::exchange(m_matches, {});
            lock.unlock();
            handOver(found);
            lock.lock();
        }
    }
    lock.unlock();
    m_workReady.notify_all();
    for (std::thread& t : m_threads)
        t.join();
    m_threads.clear();
    handOver(take());
}

void ReaderPool::work()
{
    Scratch scratch;
    std::vector<Hit> mine;
    QList<Hit> found;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        while (!m_queue.empty()) {
            // A share of what waits, so that the last files still spread
            // over every thread.
            const size_t share = m_queue.size() / (2 * m_threadCount);
            const size_t count = qBound<size_t>(1, share, kTakeAtMost);
            for (size_t i = 0; i < count; ++i) {
                mine.push_back(std::move(m_queue.front()));
                m_queue.pop_front();
            }
            m_busy += int(count);
            m_spaceFree.notify_one();
            lock.unlock();
            for (Hit& hit : mine) {
                // A test that ends after the cancel finds nothing: the run
                // reports the hits found before it and none after.
                if (!m_cancel() && m_test(hit, scratch) && !m_cancel())
                    found.append(std::move(hit));
            }
            mine.clear();
            lock.lock();
            m_busy -= int(count);
            m_matches.append(std::move(found));
            found.clear();
            m_progress.notify_all();
        }
        if (m_done)
            return;
        m_workReady.wait(lock);
    }
}

}  // namespace Search
