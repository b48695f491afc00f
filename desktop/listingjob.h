// One listing of a folder source. It is read on the item sources' own
// worker threads (never Qt's global pool, which copies, searches and icon
// work keep busy for long), and handed to its source on the GUI thread,
// where one step, settle(), says whether its result is applied or thrown
// away:
//  - cancelled: the source no longer waits for it;
//  - short: a folder's reading failed part-way (a readdir error, EIO on a
//    network mount): the entries seen are not the folder's;
//  - failed: a folder could not be opened for a reason that may pass (out
//    of file descriptors): that is not an empty folder;
//  - stale: the path names another folder now than the one read (device
//    and inode), or one came or went;
//  - otherwise it is whole and current, and applied.
// A fill (the first listing) hands its entries over in batches while it
// reads, in the order its view shows them; a relisting hands them over
// once, whole, when settled. A fill never reports anything gone.
// At the application's end a listing still blocked in its folder is waited
// for a few seconds, then left to the end of the process.
#pragma once

#include "desktop/folderlisting.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace qv {

class DesktopFolder;

class ListingJob : public std::enable_shared_from_this<ListingJob> {
public:
    enum class Verdict { Apply, Cancelled, Short, Failed, Stale };

    // Starts reading on the listing workers. A fill calls `batch` with each
    // batch, then `settled`, then `typed` with the entries whose content
    // gave their type; a relisting only `settled`. Each call comes on the
    // GUI thread, at the receiver, and only while the job is not cancelled.
    struct Handlers {
        std::function<void(const QList<ListedEntry>&)> batch;
        std::function<void()> settled;
        std::function<void(const QList<ListedEntry>&)> typed;
    };
    static std::shared_ptr<ListingJob> start(QObject* receiver, ListingPlan plan, Handlers handlers);

    ListingJob(QObject* receiver, ListingPlan plan, Handlers handlers);

    // GUI thread. After it nothing more of this job reaches the receiver.
    void cancel();
    bool isFill() const { return !m_plan.relisting; }
    // A change came while it ran: the folder is listed again after it.
    void listAgainAfter() { m_again = true; }
    bool listsAgainAfter() const { return m_again; }

    // GUI thread, once the job has ended: what to do with its result. A
    // verdict other than Apply leaves the entries alone.
    Verdict settle() const;
    const ListingEnd& end() const { return m_end; }
    // A relisting's new and changed entries (only for Apply).
    QList<ListedEntry> takeEntries() { return std::move(m_entries); }
    // Any thread: the worker is done with it (a fill: its types too).
    bool hasEnded() const { return m_ended; }

private:
    void run();
    // Sends a call to the receiver, unless cancelled.
    void post(std::function<void()> call);
    // A fill's batch, sent once the one before was taken (or a while
    // passed): the GUI thread takes one batch in a turn of its loop, never
    // a pile of them at once.
    void postBatch(QList<ListedEntry> batch);

    ListingPlan m_plan;  // its shared tables let go of by the worker before `settled`
    const Handlers m_handlers;
    std::mutex m_mutex;
    QObject* m_receiver;            // cleared under the mutex by cancel()
    std::atomic<bool> m_cancelled{false};
    std::condition_variable m_batchTaken;  // under m_mutex, with m_batchesSent
    int m_batchesSent = 0;                  // batches sent and not yet taken
    std::atomic<bool> m_ended{false};
    bool m_again = false;           // GUI thread only
    ListingEnd m_end;               // written by the worker before `settled` is sent
    QList<ListedEntry> m_entries;   // a relisting's, likewise
};

}  // namespace qv
