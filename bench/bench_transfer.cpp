// Copy and move of one 1 GB file and of a 10,000-file tree, on one file
// system (/tmp) and across two (/dev/shm to /tmp), beside cp -r and mv, and
// across file systems a synced move beside cp -r + sync + rm -rf.
#include "desktop/fileops.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

const qint64 kBigBytes = qint64(1) << 30;
const int kTreeFolders = 100;
const int kFilesPerFolder = 100;
const int kRuns = 5;

void writeBig(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return;
    QByteArray block(1 << 20, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 131 + 7);
    for (qint64 done = 0; done < kBigBytes; done += block.size())
        f.write(block);
}

void writeTree(const QString& root)
{
    const QByteArray data(1024, 'x');
    for (int d = 0; d < kTreeFolders; ++d) {
        const QString folder = root + QStringLiteral("/d%1").arg(d);
        QDir().mkpath(folder);
        for (int i = 0; i < kFilesPerFolder; ++i) {
            // A few hidden entries, as a real tree has.
            const QString name = i % 10 ? QStringLiteral("/f%1.txt") : QStringLiteral("/.h%1");
            QFile f(folder + name.arg(i));
            if (f.open(QIODevice::WriteOnly))
                f.write(data);
        }
    }
}

void removeEntry(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

QString quoted(const QString& path)
{
    return QLatin1Char('\'') + path + QLatin1Char('\'');
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool shell(const QString& command)
{
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// One timed run: `prepare` (untimed, then sync), `work` (timed), then the
// target is removed. -1 when the run failed.
double timeOnce(const std::function<void()>& prepare, const std::function<bool()>& work,
                const QString& target)
{
    prepare();
    ::sync();
    QElapsedTimer t;
    t.start();
    const bool ok = work();
    const double ms = t.nsecsElapsed() / 1e6;
    removeEntry(target);
    return ok ? ms : -1;
}

// Ours against the anchor, runs alternating (A B A B ...) so that neither
// gets the warmer cache or the quieter machine; prints both medians, the
// ratio and every run, whoever wins.
void compare(const char* what, const char* tool, const std::function<void()>& prepare,
             const std::function<bool()>& ours, const std::function<bool()>& theirs,
             const QString& target)
{
    std::vector<double> a, b;
    bool failed = false;
    for (int i = 0; i < kRuns; ++i) {
        a.push_back(timeOnce(prepare, ours, target));
        b.push_back(timeOnce(prepare, theirs, target));
        failed = failed || a.back() < 0 || b.back() < 0;
    }
    if (failed) {
        std::printf("  %-34s vs %-26s failed\n", what, tool);
        return;
    }
    const double ma = median(a), mb = median(b);
    std::printf("  %-34s %9.1f ms   %-26s %9.1f ms   ours/theirs %.2f%s\n", what, ma, tool, mb,
                ma / mb, ma <= mb ? "" : "  (we lose)");
    std::printf("      runs ours:");
    for (double ms : a)
        std::printf(" %.1f", ms);
    std::printf("   theirs:");
    for (double ms : b)
        std::printf(" %.1f", ms);
    std::printf("\n");
}

// One kind of item (big file or tree) between two folders: copy, move, and
// across file systems a move that puts the copy on disk before deleting the
// source, as ours does, against the same by hand.
void runCase(const char* label, const QString& fromDir, const QString& toDir, bool crossDevice,
             const std::function<void(const QString&)>& make)
{
    const QString source = fromDir + QStringLiteral("/item");
    const QString target = toDir + QStringLiteral("/item");
    const auto makeSource = [&] {
        if (!QFileInfo::exists(source))
            make(source);
    };
    const QString from = quoted(source), to = quoted(target);
    std::printf("%s\n", label);

    compare("copy (FileOps::copyRecursively)", "cp -r", makeSource,
            [&] { return qv::FileOps::copyRecursively(source, target, nullptr); },
            [&] { return shell(QStringLiteral("cp -r %1 %2").arg(from, to)); }, target);
    const auto moveOurs = [&] { return qv::FileOps::moveOne(source, target, nullptr); };
    compare("move (FileOps::moveOne)", "mv", makeSource, moveOurs,
            [&] { return shell(QStringLiteral("mv %1 %2").arg(from, to)); }, target);
    if (crossDevice)
        compare("move, synced (FileOps::moveOne)", "cp -r && sync && rm -rf", makeSource,
                moveOurs,
                [&] {
                    return shell(QStringLiteral("cp -r %1 %2 && sync && rm -rf %1").arg(from, to));
                },
                target);
    removeEntry(source);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp(QStringLiteral("/tmp/qv-bench-XXXXXX"));
    QTemporaryDir shm(QStringLiteral("/dev/shm/qv-bench-XXXXXX"));
    if (!tmp.isValid()) {
        std::printf("cannot create a folder in /tmp\n");
        return 1;
    }
    const QString tmpFrom = tmp.filePath(QStringLiteral("from"));
    const QString tmpTo = tmp.filePath(QStringLiteral("to"));
    QDir().mkpath(tmpFrom);
    QDir().mkpath(tmpTo);

    const qint64 tmpFree = QStorageInfo(tmp.path()).bytesAvailable();
    const qint64 shmFree = shm.isValid() ? QStorageInfo(shm.path()).bytesAvailable() : 0;
    const bool crossDevice = shm.isValid()
        && QStorageInfo(shm.path()).device() != QStorageInfo(tmp.path()).device();
    const qint64 margin = qint64(256) << 20;
    const bool bigInTmp = tmpFree > 2 * kBigBytes + margin;
    const bool bigInShm = shmFree > kBigBytes + margin;

    std::printf("File transfer, median of %d runs each, ours and the other tool alternating\n"
                "(page cache warm, sync before each run)\n",
                kRuns);
    std::printf("  free: /tmp %.1f GB, /dev/shm %.1f GB%s\n\n", tmpFree / 1e9, shmFree / 1e9,
                crossDevice ? "" : " (same file system as /tmp: cross cases skipped)");

    const auto big = [](const QString& path) { writeBig(path); };
    const auto tree = [](const QString& path) { writeTree(path); };

    if (bigInTmp)
        runCase("1 GB file, same file system (/tmp -> /tmp)", tmpFrom, tmpTo, false, big);
    else
        std::printf("1 GB file, same file system: skipped (needs %.1f GB free in /tmp)\n",
                    (2 * kBigBytes + margin) / 1e9);
    if (crossDevice && bigInShm && tmpFree > kBigBytes + margin)
        runCase("1 GB file, across file systems (/dev/shm -> /tmp)", shm.path(), tmpTo, true,
                big);
    else if (crossDevice)
        std::printf("1 GB file, across file systems: skipped (not enough free space)\n");

    runCase("10,000-file tree, same file system (/tmp -> /tmp)", tmpFrom, tmpTo, false, tree);
    if (crossDevice)
        runCase("10,000-file tree, across file systems (/dev/shm -> /tmp)", shm.path(), tmpTo,
                true, tree);
    return 0;
}
