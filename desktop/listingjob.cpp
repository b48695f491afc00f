#include "desktop/listingjob.h"

#include "desktop/logging.h"
#include "platform/filenames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace qv {

namespace {

constexpr qint64 kTypeBatchMs = 200;  // types read from content, handed over this often
// A fill's batch waits at most this long for the one before to be taken.
constexpr int kBatchWaitMs = 1000;

// At the application's end the listings still running are waited for this
// long, no longer: one blocked in a folder that does not answer (a network
// mount that went away) must not keep the program, and its single-instance
// lock, alive after it quit.
constexpr int kQuitWaitMs = 3000;

QPointer<QThreadPool> g_workers;    // a child of the application
QThreadPool* g_abandoned = nullptr;  // a blocked pool, left to the process's end

// Runs as the application ends, before it deletes its children.
void releaseWorkers()
{
    QThreadPool* pool = g_workers;
    if (!pool || pool->waitForDone(kQuitWaitMs))
        return;
    // Deleted with the application it would wait for the blocked thread
    // without end: the end of the process takes the thread with it.
    qCWarning(lcDesktop, "A folder listing still waits on its folder at quit; the program ends without it");
    pool->setParent(nullptr);
    g_abandoned = pool;
}

// The item sources' own threads: a listing never waits behind a copy, a
// search or the icon work on Qt's global pool. Two at least, so that a big
// portal's listing does not hold up the desktop's. Owned by the
// application, which waits for them a bounded time as it ends.
QThreadPool& listingWorkers()
{
    static QThreadPool orphan;  // without an application object
    if (!g_workers) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return orphan;
        g_workers = new QThreadPool(app);
        g_workers->setObjectName(QStringLiteral("qv-listing"));
        g_workers->setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 2, 4));
        qAddPostRoutine(releaseWorkers);
    }
    return *g_workers;
}

}  // namespace

std::shared_ptr<ListingJob> ListingJob::start(QObject* receiver, ListingPlan plan, Handlers handlers)
{
    auto job = std::make_shared<ListingJob>(receiver, std::move(plan), std::move(handlers));
    listingWorkers().start([job] { job->run(); });
    return job;
}

ListingJob::ListingJob(QObject* receiver, ListingPlan plan, Handlers handlers)
    : m_plan(std::move(plan)), m_handlers(std::move(handlers)), m_receiver(receiver)
{
}

void ListingJob::cancel()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_cancelled = true;
        m_receiver = nullptr;
    }
    m_batchTaken.notify_all();
}

void ListingJob::postBatch(QList<ListedEntry> batch)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_batchTaken.wait_for(lock, std::chrono::milliseconds(kBatchWaitMs),
                          [this] { return m_batchesSent == 0 || m_cancelled; });
    if (!m_receiver || m_cancelled)
        return;
    ++m_batchesSent;
    QMetaObject::invokeMethod(
        m_receiver,
        [self = shared_from_this(), batch = std::move(batch)] {
            if (!self->m_cancelled)
                self->m_handlers.batch(batch);
            {
                const std::lock_guard<std::mutex> taken(self->m_mutex);
                --self->m_batchesSent;
            }
            self->m_batchTaken.notify_all();
        },
        Qt::QueuedConnection);
}

void ListingJob::post(std::function<void()> call)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_receiver || m_cancelled)
        return;
    QMetaObject::invokeMethod(
        m_receiver,
        [self = shared_from_this(), call = std::move(call)] {
            if (!self->m_cancelled)
                call();
        },
        Qt::QueuedConnection);
}

void ListingJob::run()
{
    struct Ended {
        std::atomic<bool>& flag;
        ~Ended() { flag = true; }
    } ended{m_ended};
    QList<ListedEntry> untyped;
    ListingSink sink;
    sink.cancelled = [this] { return m_cancelled.load(); };
    sink.batch = [&](QList<ListedEntry> batch) {
        if (!isFill()) {
            m_entries.append(std::move(batch));
            return;
        }
        for (const ListedEntry& entry : std::as_const(batch)) {
            if (entry.typeFromContent)
                untyped.append(entry);
        }
        postBatch(std::move(batch));
    };
    m_end = listFolderSource(m_plan, sink);
    // The source's tables are its own again: a change to them now costs no copy.
    m_plan.previous = {};
    m_plan.reread = {};
    post([this] { m_handlers.settled(); });
    if (!isFill() || m_end.kind != ListingEnd::Whole)
        return;

    // After a fill, the entries whose name gave no type are read, and their
    // types handed over as they come.
    QList<ListedEntry> typed;
    QElapsedTimer clock;
    clock.start();
    const auto hand = [&] {
        post([this, typed] { m_handlers.typed(typed); });
        typed.clear();
        clock.restart();
    };
    for (ListedEntry& entry : untyped) {
        if (m_cancelled)
            return;
        readTypeFromContent(&entry);
        typed.append(entry);
        if (clock.elapsed() >= kTypeBatchMs)
            hand();
    }
    if (!typed.isEmpty())
        hand();
}

ListingJob::Verdict ListingJob::settle() const
{
    if (m_cancelled || m_end.kind == ListingEnd::Cancelled)
        return Verdict::Cancelled;
    if (m_end.kind == ListingEnd::Short)
        return Verdict::Short;
    if (m_end.kind == ListingEnd::Failed)
        return Verdict::Failed;
    // What was read must be what the paths name now: a folder swapped, gone
    // or back since is listed again, its result never applied.
    if (folderIdentity(m_plan.folder) != m_end.folder)
        return Verdict::Stale;
    if (!m_plan.publicDir.isEmpty() && folderIdentity(m_plan.publicDir) != m_end.publicDir)
        return Verdict::Stale;
    return Verdict::Apply;
}

}  // namespace qv
