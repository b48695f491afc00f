// The body of the wormhole scan thread (WormholeService::scan).
#include "wormhole/wormholeservice.h"

#include "platform/base/background.h"
#include "wormhole/wormhole.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace qv {

namespace {

// One day in milliseconds (24 × 60 × 60 × 1000); only folders written within it count as recent.
constexpr qint64 kRecentAgeMs = 86400000;
constexpr int kMostRecentDirs = 32;

}  // namespace

void WormholeService::scan(const QString& indexPath, const QString& root,
                           const wormhole::ScanOptions& options, bool full,
                           const std::shared_ptr<std::atomic<bool>>& cancel,
                           const QHash<QString, WormholeSpec>& specs,
                           const std::shared_ptr<Result>& result, bool countsWanted)
{
    const platform::BackgroundMode background;
    // When cancelled, upToDate saves nothing, and this return leaves result->valid false, so
    // finished() publishes nothing from this run.
    const wormhole::Index index = wormhole::upToDate(indexPath, root, options, full, cancel.get());
    if (cancel->load())
        return;

    for (auto it = specs.cbegin(); it != specs.cend(); ++it) {
        const WormholeSpec& spec = it.value();
        QList<ListedFile> files;
        for (const QString& relative : wormhole::select(index, spec)) {
            if (cancel->load())
                return;
            // Files listed by the index but gone or no longer regular files by now are dropped
            // here.
            const QFileInfo info(root + QLatin1Char('/') + relative);
            if (info.isFile())
                files.append({relative, info.fileTime(QFileDevice::FileModificationTime), info.size()});
        }
        // Only the newest files are kept: with a limit of 3 and 5 matches, the sort by descending
        // modification time keeps the 3 written last.
        if (spec.limit > 0 && files.size() > spec.limit) {
            std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) {
                return a.modified > b.modified;
            });
            files.resize(spec.limit);
        }
        result->files.insert(it.key(), files);
    }

    if (countsWanted) {
        result->formats = wormhole::formatCounts(index);
        result->categories = wormhole::categoryCounts(index);
        result->countsValid = true;
    }

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QString cacheFolder = QFileInfo(indexPath).absolutePath();
    if (index.dirs.size() >= 2) {
        QList<std::pair<qint64, int>> candidates;
        // Entry 0 is the root, so the loop starts at 1 and the root is never offered as a recent
        // folder.
        for (int i = 1; i < index.dirs.size(); ++i) {
            if (index.dirs.at(i).modified >= now - kRecentAgeMs)
                candidates.append({index.dirs.at(i).modified, i});
        }
        std::sort(candidates.begin(), candidates.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [time, entry] : std::as_const(candidates)) {
            const QString path = root + QLatin1Char('/') + wormhole::pathOf(index, entry);
            // The folder the index is saved in, and each folder above it, are skipped so that
            // writing the index is not taken for recent activity and watched.
            if (path == cacheFolder || cacheFolder.startsWith(path + QLatin1Char('/')))
                continue;
            result->recentDirs.append(path);
            if (result->recentDirs.size() >= kMostRecentDirs)
                break;
        }
    }
    // Reached only by an uncancelled scan.
    result->valid = true;
}

}  // namespace qv
