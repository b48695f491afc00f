// Being told of changes inside folders, named by their bytes.
//
// Plain C++17 without Qt. Real on Linux (inotify): a queue the caller
// polls (its descriptor becomes readable when changes wait), one watch per
// folder. What is reported per folder: something inside changed (an entry
// made, deleted, renamed or its attributes changed, as QFileSystemWatcher
// watches a folder), or the folder itself was deleted (its watch is over).
#pragma once

#include <string>
#include <vector>

namespace qv::platform {

// A new queue (close-on-exec, never blocking); -1 when the system gives
// none. Closed with closeFile (fileio.h).
int openChangeQueue(int* err = nullptr);

// Starts watching the folder at `path` (links followed): the watch's
// number, the same for two paths of one folder, or -1 when `path` is no
// folder or cannot be watched.
int watchFolderChanges(int queue, const std::string& path, int* err = nullptr);
void unwatchFolderChanges(int queue, int watch);

struct FolderChange {
    int watch = -1;        // -1 with `lostSome`
    bool gone = false;     // the folder itself went: its watch is over
    bool lostSome = false; // the queue ran over: any watched folder may have changed
};

// What waits in the queue now, at most `maxChanges` of it; empty when
// nothing does.
std::vector<FolderChange> readFolderChanges(int queue, std::size_t maxChanges = 4096);

}  // namespace qv::platform
