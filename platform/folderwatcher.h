// Watching folders for changes inside them, by any name a folder has.
//
// QFileSystemWatcher takes a QString and hands it to the system through
// UTF-8: a folder whose name (or a parent's name) is not UTF-8 is never
// watched. Such a folder is watched here by its bytes (base/folderchanges.h)
// and reported as QFileSystemWatcher reports a folder: a change inside it,
// or the folder deleted (then it is no longer watched). Every other folder
// is watched by QFileSystemWatcher as before. Callers see only their own
// paths.
//
// Real on Linux (inotify); no state file.
#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

namespace qv::platform {

class FolderWatcher : public QObject {
    Q_OBJECT
public:
    explicit FolderWatcher(QObject* parent = nullptr);
    ~FolderWatcher() override;

    // Starts watching the folder at `path` (a path as filenames.h gives
    // it); false when it is no folder, is watched already or cannot be
    // watched.
    bool addPath(const QString& path);
    bool removePath(const QString& path);
    // The folders watched now, by the paths they were added with; a
    // deleted folder has left the list when its directoryChanged comes.
    QStringList directories() const;

signals:
    // Something in the folder changed, or the folder itself went.
    void directoryChanged(const QString& path);

private:
    void readChanges();

    QFileSystemWatcher m_watcher;
    // The folders whose names Qt cannot hold: the change queue, and the
    // paths behind each of its watches (two paths of one folder share one).
    int m_queue = -1;
    QSocketNotifier* m_notifier = nullptr;
    QHash<int, QStringList> m_paths;
};

}  // namespace qv::platform
