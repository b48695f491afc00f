// Copy and move of one 1 GB file and of a 10,000-file tree, on one file
// system (/tmp) and across two (/dev/shm to /tmp), beside cp -r and mv.
#include "bench/benchutil.h"
#include "desktop/fileops.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

const qint64 kBigBytes = qint64(1) << 30;
const int kTreeFolders = 100;
const int kFilesPerFolder = 100;
const int kRuns = 3;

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

// Median of kRuns: `prepare` (untimed, then sync), `work` (timed), then the
// target is removed. -1 when a run failed.
double measure(const std::function<void()>& prepare, const std::function<bool()>& work,
               const QString& target)
{
    std::vector<double> times;
    bool ok = true;
    for (int i = 0; i < kRuns; ++i) {
        prepare();
        ::sync();
        QElapsedTimer t;
        t.start();
        ok = work() && ok;
        times.push_back(t.nsecsElapsed() / 1e6);
        removeEntry(target);
    }
    std::sort(times.begin(), times.end());
    return ok ? times[times.size() / 2] : -1;
}

bool shell(const QString& command)
{
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void printRow(const char* what, double ours, const char* tool, double theirs)
{
    auto cell = [](double ms) {
        return ms < 0 ? QStringLiteral("failed")
                      : QString::number(ms, 'f', 1) + QStringLiteral(" ms");
    };
    std::printf("  %-40s %14s   %-6s %14s\n", what, qPrintable(cell(ours)), tool,
                qPrintable(cell(theirs)));
}

// One kind of item (big file or tree) between two folders: copy and move.
void runCase(const char* label, const QString& fromDir, const QString& toDir,
             const std::function<void(const QString&)>& make)
{
    const QString source = fromDir + QStringLiteral("/item");
    const QString target = toDir + QStringLiteral("/item");
    const auto makeSource = [&] {
        if (!QFileInfo::exists(source))
            make(source);
    };

    const double copyOurs = measure(makeSource, [&] {
        return qv::FileOps::copyRecursively(source, target, nullptr);
    }, target);
    const double copyCp = measure(makeSource, [&] {
        return shell(QStringLiteral("cp -r %1 %2").arg(quoted(source), quoted(target)));
    }, target);
    std::printf("%s\n", label);
    printRow("copy (FileOps::copyRecursively)", copyOurs, "cp -r", copyCp);

    const double moveOurs = measure(makeSource, [&] {
        return qv::FileOps::moveOne(source, target, nullptr);
    }, target);
    const double moveMv = measure(makeSource, [&] {
        return shell(QStringLiteral("mv %1 %2").arg(quoted(source), quoted(target)));
    }, target);
    printRow("move (FileOps::moveOne)", moveOurs, "mv", moveMv);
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

    std::printf("File transfer, median of %d runs (page cache warm, sync before each run)\n",
                kRuns);
    std::printf("  free: /tmp %.1f GB, /dev/shm %.1f GB%s\n\n", tmpFree / 1e9, shmFree / 1e9,
                crossDevice ? "" : " (same file system as /tmp: cross cases skipped)");

    const auto big = [](const QString& path) { writeBig(path); };
    const auto tree = [](const QString& path) { writeTree(path); };

    if (bigInTmp)
        runCase("1 GB file, same file system (/tmp -> /tmp)", tmpFrom, tmpTo, big);
    else
        std::printf("1 GB file, same file system: skipped (needs %.1f GB free in /tmp)\n",
                    (2 * kBigBytes + margin) / 1e9);
    if (crossDevice && bigInShm && tmpFree > kBigBytes + margin)
        runCase("1 GB file, across file systems (/dev/shm -> /tmp)", shm.path(), tmpTo, big);
    else if (crossDevice)
        std::printf("1 GB file, across file systems: skipped (not enough free space)\n");

    runCase("10,000-file tree, same file system (/tmp -> /tmp)", tmpFrom, tmpTo, tree);
    if (crossDevice)
        runCase("10,000-file tree, across file systems (/dev/shm -> /tmp)", shm.path(), tmpTo,
                tree);
    return 0;
}
