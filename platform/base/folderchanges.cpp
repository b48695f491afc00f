#include "platform/base/folderchanges.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace qv::platform {

int openChangeQueue(int* err)
{
    const int queue = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (queue < 0 && err)
        *err = errno;
    return queue;
}

int watchFolderChanges(int queue, const std::string& path, int* err)
{
    // What QFileSystemWatcher asks of a folder, and only of a folder.
    const uint32_t mask = IN_ATTRIB | IN_MOVE | IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_ONLYDIR;
    const int watch = ::inotify_add_watch(queue, path.c_str(), mask);
    if (watch < 0 && err)
        *err = errno;
    return watch;
}

void unwatchFolderChanges(int queue, int watch)
{
    ::inotify_rm_watch(queue, watch);
}

std::vector<FolderChange> readFolderChanges(int queue, std::size_t maxChanges)
{
    std::vector<FolderChange> changes;
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    while (changes.size() < maxChanges) {
        const ssize_t got = ::read(queue, buffer, sizeof(buffer));
        if (got <= 0)
            break;
        // Each event is whole in one read; its name's length is checked
        // against what was read before the next one is looked at.
        std::size_t at = 0;
        while (at + sizeof(inotify_event) <= std::size_t(got) && changes.size() < maxChanges) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof(event));
            const std::size_t size = sizeof(inotify_event) + event.len;
            if (size > std::size_t(got) - at)
                break;
            at += size;
            FolderChange change;
            change.watch = event.wd;
            change.lostSome = (event.mask & IN_Q_OVERFLOW) != 0;
            change.gone = (event.mask & (IN_DELETE_SELF | IN_UNMOUNT | IN_IGNORED)) != 0;
            changes.push_back(change);
        }
    }
    return changes;
}

}  // namespace qv::platform
