/*
 * Keeps per-spec file lists fresh by running wormhole scans on one worker thread at a time and
 * publishing what changed. A scan starts from setSpecs through a delayed single-shot timer, from
 * the periodic tick when power allows, from explicit requests, or from changes seen in recently
 * written folders. run() captures copies of the specs and paths for the thread; the thread's
 * finished signal brings the shared Result back to finished(), which merges it, emits
 * resultsChanged for lists that differ, resets the folder watch and starts any run asked for
 * meanwhile. Folder reports are collected for a second, compared against name snapshots, then
 * debounced for five seconds and spaced at least twenty seconds from the last run.
 */
#include "wormhole/wormholeservice.h"

#include "core/paths.h"
#include "platform/power.h"
#include "wormhole/wormhole.h"

#include <QDir>
#include <QThread>

namespace qv {

namespace {

// Ten minutes; tick() decides by power state whether a tick actually scans.
constexpr int kTickMs = 600000;
constexpr int kFirstDelayMs = 15000;
constexpr int kChangeDelayMs = 1500;
constexpr int kCollectMs = 1000;
constexpr int kQuietMs = 5000;
constexpr qint64 kLeastSpacingMs = 20000;

// Order matters: two lists with the same files in another order count as different.
bool sameList(const QList<ListedFile>& a, const QList<ListedFile>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].path != b[i].path || a[i].modified != b[i].modified || a[i].size != b[i].size)
            return false;
    }
    return true;
}

}  // namespace

WormholeService::WormholeService(const QString& root, const QString& indexPath, QObject* parent)
    : QObject(parent),
      m_root(QDir(root.isEmpty() ? QDir::homePath() : root).absolutePath()),
      m_indexPath(indexPath.isEmpty() ? paths::cacheFile(QStringLiteral("wormhole.idx")) : indexPath),
      // Children as well as members, so that tests can see which run.
      m_tickTimer(this),
      m_firstRunTimer(this),
      m_debounceTimer(this),
      m_collectTimer(this)
{
    // The tick timer is only started once setSpecs receives a non-empty set.
    m_tickTimer.setInterval(kTickMs);
    connect(&m_tickTimer, &QTimer::timeout, this, &WormholeService::tick);
    m_firstRunTimer.setSingleShot(true);
    connect(&m_firstRunTimer, &QTimer::timeout, this, [this] { run(false); });
    m_debounceTimer.setSingleShot(true);
    connect(&m_debounceTimer, &QTimer::timeout, this, &WormholeService::debounceElapsed);
    m_collectTimer.setSingleShot(true);
    m_collectTimer.setInterval(kCollectMs);
    connect(&m_collectTimer, &QTimer::timeout, this, &WormholeService::checkChangedDirs);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &WormholeService::directoryReported);
}

WormholeService::~WormholeService()
{
    // Sets the flag the scan polls, then blocks until the thread ends before deleting it.
    if (m_worker) {
        m_cancel->exchange(true);
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
}

void WormholeService::setSpecs(const QHash<QString, WormholeSpec>& specs)
{
    if (specs.isSharedWith(m_specs) || specs == m_specs)
        return;
    for (auto it = specs.cbegin(); it != specs.cend(); ++it) {
        const auto old = m_specs.constFind(it.key());
        // A new or changed spec loses its announced mark, so its next result is emitted even when
        // the list equals the stored one.
        if (old == m_specs.cend() || *old != it.value())
            m_announced.remove(it.key());
    }
    m_specs = specs;
    for (auto it = m_results.begin(); it != m_results.end();) {
        if (!m_specs.contains(it.key())) {
            m_announced.remove(it.key());
            it = m_results.erase(it);
        } else {
            ++it;
        }
    }
    if (!m_specs.isEmpty()) {
        if (!m_tickTimer.isActive())
            m_tickTimer.start();
        // Restarting the single-shot timer folds repeated calls within the delay into one run: 15
        // s before the first scan, 1.5 s afterwards.
        m_firstRunTimer.start(m_started ? kChangeDelayMs : kFirstDelayMs);
        return;
    }
    // With no specs left, every timer and watch stops and a running scan is cancelled; its result
    // is still delivered to finished().
    m_tickTimer.stop();
    m_firstRunTimer.stop();
    m_debounceTimer.stop();
    watchRecent({});
    if (m_worker)
        m_cancel->exchange(true);
}

void WormholeService::refreshNow(bool full)
{
    m_firstRunTimer.stop();
    run(full);
}

void WormholeService::requestCounts()
{
    // The flag is consumed by run(), so a request made during a scan is served by the rerun.
    m_countsRequested = true;
    m_firstRunTimer.stop();
    run(false);
}

QList<ListedFile> WormholeService::filesFor(const QString& id) const
{
    return m_results.value(id);
}

void WormholeService::run(bool full)
{
    if (m_specs.isEmpty() && !m_countsRequested)
        return;
    // Only one worker exists at a time; a request during a scan becomes one pending rerun, full if
    // any request asked for full.
    if (m_worker) {
        m_rerunFull = m_rerunFull || full;
        m_rerunPending = true;
        return;
    }
    m_started = true;
    const wormhole::ScanOptions options = wormhole::scanOptionsFor(m_specs.values());
    auto result = std::make_shared<Result>();
    result->specs = m_specs;
    // A fresh flag per run, so cancelling an old scan never cancels the next one.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    const bool counts = m_countsRequested;
    m_countsRequested = false;
    // The lambda owns copies of every input and shares only the cancel flag and the result with
    // this object.
    m_worker = QThread::create([indexPath = m_indexPath, root = m_root, options, full,
                                cancel = m_cancel, specs = m_specs, result, counts] {
        scan(indexPath, root, options, full, cancel, specs, result, counts);
    });
    connect(m_worker, &QThread::finished, this, [this, result, counts] {
        // Counts asked of a scan that was cancelled go to the next one.
        if (counts && !result->valid) {
            m_countsRequested = true;
            m_rerunPending = true;
        }
        finished(result);
    });
    m_worker->start(QThread::LowestPriority);
    emit busyChanged(true);
}

void WormholeService::finished(const std::shared_ptr<Result>& result)
{
    // finished() is called from the thread's finished signal, so deletion is deferred rather than
    // immediate.
    if (m_worker)
        m_worker->deleteLater();
    m_worker = nullptr;
    // Restarted even after a cancelled run; tick() and debounceElapsed() measure their spacing
    // from here.
    m_lastRun.start();
    if (result->valid) {
        for (auto it = result->files.cbegin(); it != result->files.cend(); ++it) {
            const QString& id = it.key();
            // A spec edited or removed during the scan was snapshotted in result->specs at start,
            // so its stale list is discarded.
            if (result->specs.value(id) != m_specs.value(id))
                continue;  // changed or removed meanwhile: a later scan serves it
            const auto old = m_results.constFind(id);
            const bool changed = !m_announced.contains(id) || old == m_results.cend()
                || !sameList(*old, it.value());
            m_results.insert(id, it.value());
            m_announced.insert(id);
            if (changed)
                emit resultsChanged(id);
        }
        // A cancelled or invalid result leaves the current watch untouched.
        watchRecent(m_specs.isEmpty() ? QList<QString>() : result->recentDirs);
        if (result->countsValid)
            emit countsReady(result->formats, result->categories);
    }
    emit busyChanged(false);
    if (m_rerunPending) {
        const bool full = m_rerunFull;
        m_rerunPending = false;
        m_rerunFull = false;
        run(full);
    }
}

void WormholeService::tick()
{
    if (m_specs.isEmpty())
        return;
    const Power power = currentPower();
    if (power == PowerSaver)
        return;
    // 30 s of slack: on AC the threshold is 570000 ms, so a tick arriving 9.8 minutes after a scan
    // that ended late still runs; on battery, 1770000 ms means about every third tick.
    const qint64 threshold = qint64(intervalMinutes(power)) * 60000 - 30000;
    if (!m_lastRun.isValid() || m_lastRun.elapsed() >= threshold)
        run(false);
}

WormholeService::Power WormholeService::powerFrom(bool onBattery, double percent, const QString& profile)
{
    // The power-saver profile wins even on AC; a negative percent, read as unknown, counts as
    // plain battery.
    if (profile == QLatin1String("power-saver"))
        return PowerSaver;
    if (!onBattery)
        return AC;
    if (percent >= 0 && percent < 20.0)
        return PowerSaver;
    return Battery;
}

int WormholeService::intervalMinutes(Power power)
{
    switch (power) {
    case AC:
        return 10;
    case Battery:
        return 30;
    case PowerSaver:
        return 0;
    }
    // Reached only for a value outside the enum.
    return 0;
}

WormholeService::Power WormholeService::currentPower()
{
    const platform::PowerStatus status = platform::powerStatus();
    // The saver flag is turned into the profile name powerFrom() tests for.
    return powerFrom(status.onBattery, status.percent,
                     status.powerSaver ? QStringLiteral("power-saver") : QString());
}

// The recent-folder watch.

void WormholeService::watchRecent(const QList<QString>& dirs)
{
    const QStringList watched = m_watcher.directories();
    // The watch set is only replaced when it differs, but the snapshots are always retaken, so
    // later comparisons start from the listing at this moment.
    if (QSet<QString>(dirs.begin(), dirs.end()) != QSet<QString>(watched.begin(), watched.end())) {
        if (!watched.isEmpty())
            m_watcher.removePaths(watched);
        if (!dirs.isEmpty())
            m_watcher.addPaths(dirs);
    }
    m_dirSnapshots.clear();
    m_changedDirs.clear();
    for (const QString& dir : dirs)
        m_dirSnapshots.insert(dir, relevantIn(dir));
}

void WormholeService::directoryReported(const QString& path)
{
    // The first report starts the one-second collection; later reports within it only join the
    // set.
    m_changedDirs.insert(path);
    if (!m_collectTimer.isActive())
        m_collectTimer.start();
}

void WormholeService::checkChangedDirs()
{
    bool changed = false;
    for (const QString& path : std::as_const(m_changedDirs)) {
        const QList<QString> now = relevantIn(path);
        const auto old = m_dirSnapshots.constFind(path);
        // A report whose relevant listing is unchanged, such as a new file no spec matches,
        // triggers nothing.
        if (old != m_dirSnapshots.cend() && *old == now)
            continue;
        m_dirSnapshots.insert(path, now);
        changed = true;
    }
    m_changedDirs.clear();
    // Not restarted while active, so a stream of changes cannot postpone the scan forever.
    if (changed && !m_debounceTimer.isActive())
        m_debounceTimer.start(kQuietMs);
}

void WormholeService::debounceElapsed()
{
    // Runs when at least 20000 ms have passed; otherwise waits out the rest, e.g. 12 s when the
    // last run ended 8 s ago.
    if (!m_lastRun.isValid() || m_lastRun.elapsed() > kLeastSpacingMs - 1)
        run(false);
    else
        m_debounceTimer.start(int(kLeastSpacingMs - m_lastRun.elapsed()));
}

// Merges the hidden flag and excludes of all specs; the name-sorted, "d:"/"f:"-prefixed names
// allow a plain equality check, though rewriting an existing file leaves them equal.
QList<QString> WormholeService::relevantIn(const QString& dir) const
{
    bool hidden = false;
    QSet<QString> excluded;
    for (const WormholeSpec& spec : m_specs) {
        hidden = hidden || spec.includeHidden;
        for (const QString& name : spec.excludes)
            excluded.insert(name);
    }
    QDir::Filters filters = QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot;
    if (hidden)
        filters |= QDir::Hidden;
    QList<QString> listing;
    for (const QFileInfo& info : QDir(dir).entryInfoList(filters, QDir::Name)) {
        const QString name = info.fileName();
        if (info.isDir()) {
            if (!excluded.contains(name))
                listing.append(QStringLiteral("d:") + name);
            continue;
        }
        for (const WormholeSpec& spec : m_specs) {
            if (wormhole::matches(spec, name, false)) {
                listing.append(QStringLiteral("f:") + name);
                break;
            }
        }
    }
    return listing;
}

}  // namespace qv
