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

    // Starts no thread yet: readers start as files arrive, at most
    // `threadCount`, and no more than the waiting files need. `cancel` must
    // outlive the pool; it is asked from every thread.
    ReaderPool(int threadCount, Test test, const std::function<bool()>& cancel);
    // Waits until the queued files are tested (found ones are dropped), then
    // ends the threads.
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
    // How many reader threads were started so far.
    int started();

private:
    // All with m_mutex held through `lock`.
    bool wantsReader() const;
    // Starts one reader; the lock is let go while the thread is made.
    void startReader(std::unique_lock<std::mutex>& lock);
    // Takes a share of the queue (and with `mayStart` starts the readers
    // the rest of it still wants), then tests the share with the lock let
    // go.
    void testShare(std::unique_lock<std::mutex>& lock, Scratch& scratch, bool mayStart = false);
    void work();

    Test m_test;
    const std::function<bool()>& m_cancel;
    const size_t m_threadCount;
    std::mutex m_mutex;
    std::vector<std::thread> m_threads;
    std::condition_variable m_workReady;
    std::condition_variable m_spaceFree;
    std::condition_variable m_progress;
    std::deque<Hit> m_queue;
    QList<Hit> m_matches;
    int m_busy = 0;
    int m_idle = 0;      // readers waiting for work
    int m_starting = 0;  // readers asked for that take no file yet
    int m_making = 0;    // readers being made, not yet in m_threads
    int m_started = 0;   // readers running, ended or being made
    bool m_startFailed = false;
    bool m_done = false;
    // Where no reader thread could be made, the producer's or finisher's.
    Scratch m_inlineScratch;
};

}  // namespace Search
