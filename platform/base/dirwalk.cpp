/*
 * Turns stat, lstat and open plus readdir into folder stamps, entry statuses and walk results.
 * walkFolder runs walkOpened and then reports the outcome to a test hook. listFolderEntries is
 * walkFolder with a visitor that never stops. One process-wide hook, kept behind a mutex and
 * flagged by an atomic, can plant errno values at the open and at each readdir.
 */
#include "platform/base/dirwalk.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::platform {

namespace {

int64_t modifiedMsOf(const struct stat& st)
{
    // Nanoseconds are truncated, not rounded: 5 s and 999999999 ns gives 5999 ms.
    return int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

}  // namespace

bool folderStamp(const char* path, bool followLink, FolderStamp* out)
{
    struct stat st;
    const int rc = followLink ? ::stat(path, &st) : ::lstat(path, &st);
    if (rc != 0)
        return false;
    out->isFolder = S_ISDIR(st.st_mode);
    out->modifiedMs = modifiedMsOf(st);
    out->device = uint64_t(st.st_dev);
    return true;
}

bool entryStatus(const char* path, bool followLink, EntryStatus* out)
{
    struct stat st;
    const int rc = followLink ? ::stat(path, &st) : ::lstat(path, &st);
    if (rc != 0)
        return false;
    out->type = S_ISREG(st.st_mode) ? EntryType::File
        : S_ISDIR(st.st_mode)       ? EntryType::Folder
        : S_ISLNK(st.st_mode)       ? EntryType::Link
                                    : EntryType::Other;
    // Folders and links report size 0, even though st_size holds a value for them.
    out->size = out->type == EntryType::File ? int64_t(st.st_size) : 0;
    out->modifiedMs = modifiedMsOf(st);
    return true;
}

namespace {

std::mutex& hookMutex()
{
    static std::mutex m;
    return m;
}

testing::WalkHook& hookSlot()
{
    static testing::WalkHook hook;
    return hook;
}

// Lets hookAt skip the mutex when no hook is set. The release store in setWalkHook pairs with the
// acquire load here.
std::atomic<bool> hookSet{false};

// The test hook's answer for a step; 0 (no failure) without a hook.
int hookAt(const char* path, int step, const FolderWalk* walk)
{
    if (!hookSet.load(std::memory_order_acquire))
        return 0;
    // The hook is copied under the lock and called outside it. A hook that calls setWalkHook
    // therefore does not deadlock on the non-recursive mutex.
    testing::WalkHook hook;
    {
        const std::lock_guard<std::mutex> lock(hookMutex());
        hook = hookSlot();
    }
    return hook ? hook(path, step, walk) : 0;
}

// What an open that failed means: the folder is not there to read (or may
// not be read), or something that may pass kept it shut.
WalkEnd openFailure(int error)
{
    // ELOOP is among these, so a link at the path that O_NOFOLLOW refuses counts as Missing.
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case EPERM:
    case ELOOP:
    case ENAMETOOLONG:
        return WalkEnd::Missing;
    default:
        return WalkEnd::Failed;
    }
}

FolderWalk walkOpened(const char* path, bool followLink,
                      const std::function<bool(const char*, std::size_t, EntryType)>& visit)
{
    FolderWalk walk;
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK | (followLink ? 0 : O_NOFOLLOW);
    int injected = hookAt(path, 0, nullptr);
    // An injected value skips the real open and stands in for its errno.
    const int fd = injected ? -1 : ::open(path, flags);
    if (fd < 0) {
        walk.error = injected ? injected : errno;
        walk.end = openFailure(walk.error);
        // A folder that may not be read is still that folder.
        struct stat st;
        // The same choice of stat or lstat as the open, so a refused folder still gets its
        // identity.
        if ((followLink ? ::stat(path, &st) : ::lstat(path, &st)) == 0)
            walk.folder = FileIdentity{static_cast<unsigned long long>(st.st_dev),
                                       static_cast<unsigned long long>(st.st_ino)};
        return walk;
    }
    struct stat self;
    // Taken from the opened descriptor, so it names the folder actually read even if the path is
    // swapped later.
    if (::fstat(fd, &self) == 0)
        walk.folder = FileIdentity{static_cast<unsigned long long>(self.st_dev),
                                   static_cast<unsigned long long>(self.st_ino)};
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        walk.error = errno;
        walk.end = WalkEnd::Failed;
        ::close(fd);
        return walk;
    }
    walk.end = WalkEnd::Whole;
    // The hook sees readdir steps numbered from 1; walkFolder reports the end as -1.
    for (int step = 1;; ++step) {
        injected = hookAt(path, step, nullptr);
        // readdir gives null both at the end and on an error; only errno
        // tells them apart.
        errno = 0;
        const dirent* entry = injected ? nullptr : ::readdir(dir);
        if (!entry) {
            const int error = injected ? injected : errno;
            if (error != 0) {
                // A read error keeps the entries already visited; without one the end stays Whole.
                walk.end = WalkEnd::Short;
                walk.error = error;
            }
            break;
        }
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        EntryType type = EntryType::Other;
        unsigned char kind = entry->d_type;
        if (kind == DT_UNKNOWN) {
            // Some file systems leave the type to a stat of its own.
            struct stat st;
            // This runs relative to the open folder's descriptor and does not follow links, so a
            // link reports as Link. If it fails, the type stays Other.
            if (::fstatat(::dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                kind = S_ISREG(st.st_mode) ? DT_REG
                    : S_ISDIR(st.st_mode)  ? DT_DIR
                    : S_ISLNK(st.st_mode)  ? DT_LNK
                                           : DT_UNKNOWN;
        }
        if (kind == DT_REG)
            type = EntryType::File;
        else if (kind == DT_DIR)
            type = EntryType::Folder;
        else if (kind == DT_LNK)
            type = EntryType::Link;
        if (!visit(name, std::strlen(name), type)) {
            walk.end = WalkEnd::Stopped;
            break;
        }
    }
    ::closedir(dir);
    return walk;
}

}  // namespace

FolderWalk walkFolder(const char* path, bool followLink,
                      const std::function<bool(const char*, std::size_t, EntryType)>& visit)
{
    const FolderWalk walk = walkOpened(path, followLink, visit);
    // The hook's answer at the end is ignored. It runs after closedir has closed the folder.
    hookAt(path, -1, &walk);
    return walk;
}

bool listFolderEntries(const char* path, bool followLink,
                       const std::function<void(const char*, std::size_t, EntryType)>& visit)
{
    const FolderWalk walk = walkFolder(path, followLink, [&visit](const char* name, std::size_t length, EntryType type) {
        visit(name, length, type);
        return true;
    });
    // A Short listing counts as success. Stopped cannot occur, because this visitor always returns
    // true.
    return walk.end == WalkEnd::Whole || walk.end == WalkEnd::Short;
}

namespace testing {

void setWalkHook(WalkHook hook)
{
    const std::lock_guard<std::mutex> lock(hookMutex());
    // Both writes happen under the lock. A reader that saw the flag set waits for the slot, and an
    // emptied slot answers 0.
    hookSet.store(bool(hook), std::memory_order_release);
    hookSlot() = std::move(hook);
}

}  // namespace testing

bool isValidUtf8(const char* text, std::size_t length)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < length) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra;
        uint32_t cp;
        // The lead byte's high bits give the count of continuation bytes and the payload bits
        // kept.
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            // A continuation byte, or any byte from 0xF8 up, cannot start a sequence.
            return false;
        }
        // The continuation bytes must fit: a two-byte lead at the last position has length - i
        // equal to 1, and is rejected.
        if (length - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // The smallest code point each length may encode. For example, C0 80 decodes to 0, which
        // is below 0x80, so it is rejected as overlong.
        static const uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace qv::platform
