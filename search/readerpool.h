// The search's own pool of reader threads (never Qt's global pool, which
// the thumbnails and the GUI share). Internal to the search library (and
// its tests).
#pragma once

#include "search/filetest.h"
#include "search/searchengine.h"

#include <QList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Search {

class ReaderPool {
public:
    using Test = std::function<bool(Hit&, Scratch&)>;
    using HandOver = std::function<void(const QList<Hit>&)>;

    // At most this many files wait for a reader; the producer waits then.
    static constexpr int kMaxQueued = 1024;

    // `cancel` must outlive the pool; it is asked from every thread.
    ReaderPool(int threadCount, Test test, const std::function<bool()>& cancel);
    ~ReaderPool();

    // Queues a group of files and clears it. While kMaxQueued files wait
    // already, it waits for room, asking `cancel` now and then; once
    // cancelled it queues at once (the readers then test nothing).
    void push(std::vector<Hit>& group);
    // The files that passed since the last call.
    QList<Hit> take();
    // Waits until every queued file is tested, handing matches over as they
    // come, then ends the threads.
    void finish(const HandOver& handOver);
    // How many files wait for a reader now.
    int queued();

private:
    void work();

    Test m_test;
    const std::function<bool()>& m_cancel;
    const size_t m_threadCount;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_workReady;
    std::condition_variable m_spaceFree;
    std::condition_variable m_progress;
    std::deque<Hit> m_queue;
    QList<Hit> m_matches;
    int m_busy = 0;
    bool m_done = false;
};

}  // namespace Search
