/*
 * Splits watching by path. Names without escaped bytes go to QFileSystemWatcher, and the others go
 * to a change queue that is opened on first need and read through a socket notifier. m_paths maps
 * each queue watch to the paths added for it, readChanges turns those back into directoryChanged
 * signals, and directories merges both sides.
 */
#include "platform/folderwatcher.h"

#include "platform/base/fileio.h"
#include "platform/base/folderchanges.h"
#include "platform/filenames.h"
#include "platform/logging.h"

#include <QSocketNotifier>

#include <vector>

namespace qv::platform {

FolderWatcher::FolderWatcher(QObject* parent) : QObject(parent)
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatcher::directoryChanged);
}

FolderWatcher::~FolderWatcher()
{
    if (m_queue >= 0)
        closeFile(m_queue);
}

bool FolderWatcher::addPath(const QString& path)
{
    if (!hasRawBytes(path))
        return m_watcher.addPath(path);
    // A path already watched is refused; another path of the same folder is kept beside it under
    // the same watch.
    if (directories().contains(path))
        return false;
    if (m_queue < 0) {
        int err = 0;
        m_queue = openChangeQueue(&err);
        // Without a queue, the notifier is not made, and the next such path tries to open it
        // again.
        if (m_queue < 0) {
            qCWarning(lcPlatform, "No queue for folder changes: %s", qPrintable(qt_error_string(err)));
            return false;
        }
        m_notifier = new QSocketNotifier(m_queue, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &FolderWatcher::readChanges);
    }
    // nativePath hands over the exact bytes, escapes turned back into the original bytes.
    const int watch = watchFolderChanges(m_queue, nativePath(path));
    if (watch < 0)
        return false;
    m_paths[watch].append(path);
    return true;
}

bool FolderWatcher::removePath(const QString& path)
{
    if (!hasRawBytes(path))
        return m_watcher.removePath(path);
    for (auto it = m_paths.begin(); it != m_paths.end(); ++it) {
        // removeOne finds the watch holding the path; the system watch is dropped only when its
        // last path goes, since paths may share it.
        if (!it->removeOne(path))
            continue;
        if (it->isEmpty()) {
            unwatchFolderChanges(m_queue, it.key());
            m_paths.erase(it);
        }
        return true;
    }
    return false;
}

QStringList FolderWatcher::directories() const
{
    QStringList paths = m_watcher.directories();
    for (const QStringList& more : m_paths)
        paths += more;
    return paths;
}

void FolderWatcher::readChanges()
{
    // One report per folder for what came at once, as Qt gives it.
    QStringList changed;
    for (const FolderChange& change : readFolderChanges(m_queue)) {
        // When events were lost, which folders changed cannot be told, so every queued folder is
        // reported.
        if (change.lostSome) {
            for (const QStringList& paths : std::as_const(m_paths))
                changed += paths;
            continue;
        }
        const auto found = m_paths.find(change.watch);
        if (found == m_paths.end())
            continue;
        changed += *found;
        // A folder that went is forgotten before the signals below, so directories no longer lists
        // it when its signal arrives.
        if (change.gone)
            m_paths.erase(found);
    }
    // Several events for one folder in one read give a single signal.
    changed.removeDuplicates();
    for (const QString& path : std::as_const(changed))
        emit directoryChanged(path);
}

}  // namespace qv::platform
