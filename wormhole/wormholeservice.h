// The background service behind the wormhole fences: it keeps each wormhole
// fence's selection, scans the home folder in a background thread on a
// schedule (after selection changes, on a power-dependent tick, and
// after changes in the recently modified folders it watches), and keeps the
// files accepted for each fence, announcing the fences whose list changed.
// At most one scan runs at a time; requests meanwhile fold into one more.
#pragma once

#include "core/model.h"
#include "desktop/iteminfo.h"
#include "wormhole/wormholeindex.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class QThread;

namespace qv {

class WormholeService : public QObject {
    Q_OBJECT
public:
    enum Power { AC = 0, Battery = 1, PowerSaver = 2 };

    // What one scan produces; read by the service once the thread ended.
    struct Result {
        QHash<QString, WormholeSpec> specs;            // as the scan started
        QHash<QString, QList<ListedFile>> files;       // per fence id
        QList<QString> recentDirs;                     // newest first, at most 32
        QMap<QString, int> formats;
        QMap<QString, int> categories;
        bool countsValid = false;
        bool valid = false;                            // reached its end uncancelled
    };

    // An empty root means the home folder, an empty index path the default
    // index file ("wormhole.idx" in the cache folder).
    explicit WormholeService(const QString& root = QString(), const QString& indexPath = QString(),
                             QObject* parent = nullptr);
    // Cancels a running scan and waits for it; its result is never applied.
    ~WormholeService() override;

    // Replaces the selections, by fence id; an equal set changes nothing.
    void setSpecs(const QHash<QString, WormholeSpec>& specs);
    const QHash<QString, WormholeSpec>& specs() const { return m_specs; }
    // Scans now (a complete rebuild when full); during a scan, queues one more.
    void refreshNow(bool full);
    // Asks the next scan for counts; countsReady follows when it ends.
    void requestCounts();
    // The accepted files of that fence; empty when there are none.
    QList<ListedFile> filesFor(const QString& id) const;
    // Whether the fence's list has been announced since its spec was set.
    bool announced(const QString& id) const { return m_announced.contains(id); }
    // The indexed folder (absolute) and the index file.
    QString root() const { return m_root; }
    QString indexPath() const { return m_indexPath; }

    static Power powerFrom(bool onBattery, double percent, const QString& profile);
    static int intervalMinutes(Power power);
    static Power currentPower();

    // The body of the scan thread: loads, refreshes and saves the index,
    // selects every fence's files, counts when asked and picks the recent
    // folders. Touches nothing but its arguments.
    static void scan(const QString& indexPath, const QString& root,
                     const wormhole::ScanOptions& options, bool full,
                     const std::shared_ptr<std::atomic<bool>>& cancel,
                     const QHash<QString, WormholeSpec>& specs,
                     const std::shared_ptr<Result>& result, bool countsWanted);

signals:
    // The accepted list of that fence changed (or was accepted for the first
    // time since its selection changed).
    void resultsChanged(const QString& id);
    void busyChanged(bool busy);
    void countsReady(const QMap<QString, int>& formats, const QMap<QString, int>& categories);

private slots:
    void tick();
    void checkChangedDirs();

private:
    void run(bool full);
    void finished(const std::shared_ptr<Result>& result);
    void watchRecent(const QList<QString>& dirs);
    QList<QString> relevantIn(const QString& dir) const;
    void directoryReported(const QString& path);
    void debounceElapsed();

    QString m_root;
    QString m_indexPath;
    QHash<QString, WormholeSpec> m_specs;
    QHash<QString, QList<ListedFile>> m_results;
    QSet<QString> m_announced;
    QThread* m_worker = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    bool m_rerunPending = false;
    bool m_rerunFull = false;
    bool m_countsRequested = false;
    bool m_started = false;
    QElapsedTimer m_lastRun;
    QTimer m_tickTimer;
    QTimer m_firstRunTimer;
    QTimer m_debounceTimer;
    QFileSystemWatcher m_watcher;
    QHash<QString, QList<QString>> m_dirSnapshots;
    QSet<QString> m_changedDirs;
    QTimer m_collectTimer;
};

}  // namespace qv
