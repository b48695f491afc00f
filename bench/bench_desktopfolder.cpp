// Listing the desktop: 5,000 files on the user's desktop and 200 on the
// public desktop. The first listing, beside `ls -l` of the same folders,
// in alternating runs (ours, ls, ours, ls, ...); every run is printed
// before the medians. The first listing is called cold only when the
// kernel's caches could be dropped before each run (root, with
// /proc/sys/vm/drop_caches writable); otherwise it runs warm and says so.
// The folder is read on a worker: a first listing is timed from the
// source's construction to the end of its listing (its items complete).
// Then the rescan after one change and the rescan of an unchanged folder.
#include "bench/benchutil.h"
#include "desktop/desktopfolder.h"
#include "platform/knownfolders.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include <unistd.h>

namespace {

constexpr int kUserFiles = 5000;
constexpr int kPublicFiles = 200;
constexpr int kRounds = 3;

const char* const kSuffixes[] = {"txt", "pdf", "jpg", "png", "odt", "zip", "mp3", "lnk", "", "desktop"};

void fill(const QString& folder, const QString& prefix, int count)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QString suffix = QString::fromLatin1(kSuffixes[i % 10]);
        QFile f(QStringLiteral("%1/%2 %3%4%5").arg(folder, prefix).arg(i, 5, 10, QLatin1Char('0'))
                    .arg(suffix.isEmpty() ? QString() : QStringLiteral("."), suffix));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(64 + i % 512, 'x'));
    }
}

// Empties the page, dentry and inode caches; false when this process may not.
bool dropCaches()
{
    ::sync();
    QFile control(QStringLiteral("/proc/sys/vm/drop_caches"));
    return control.open(QIODevice::WriteOnly) && control.write("3\n") == 2 && control.flush();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values[values.size() / 2];
}

double timeMs(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

// Runs the event loop until the source's first listing has ended.
void waitListed(const qv::DesktopFolder& source)
{
    if (source.isListed())
        return;
    QEventLoop loop;
    QObject::connect(&source, &qv::DesktopFolder::listed, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // A desktop of our own: nothing of the user's is touched.
    QTemporaryDir root;
    const QString home = root.path() + QStringLiteral("/home");
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
    qputenv("QUORVANE_PLATFORM_DIR", QFile::encodeName(root.path() + QStringLiteral("/platform")));
    qunsetenv("XDG_DESKTOP_DIR");
    bench::offscreenByDefault();
    QApplication app(argc, argv);

    const QString desktop = qv::DesktopFolder::defaultDir();
    const QString shared = root.path() + QStringLiteral("/public/Desktop");
    fill(desktop, QStringLiteral("file"), kUserFiles);
    fill(shared, QStringLiteral("shared"), kPublicFiles);
    qv::platform::setKnownFolderPath(qv::platform::KnownFolder::PublicDesktop, shared);
    const QString ls = QStringLiteral("ls -l '%1' '%2' > /dev/null").arg(desktop, shared);

    std::printf("Desktop listing: %d files + %d public files\n", kUserFiles, kPublicFiles);
    const bool cold = dropCaches();
    const char* state = cold ? "cold" : "warm: caches could not be dropped";
    std::printf("  first listing, runs alternating (ours, ls -l), %s:\n", state);
    QList<double> ours, theirs;
    for (int round = 1; round <= kRounds; ++round) {
        if (cold)
            dropCaches();
        ours << timeMs([&] {
            qv::DesktopFolder source(desktop, true);
            waitListed(source);
            if (source.items().size() != kUserFiles + kPublicFiles + 1)
                std::printf("  unexpected item count %d\n", int(source.items().size()));
        });
        if (cold)
            dropCaches();
        theirs << bench::commandMedianMs(1, ls);
        std::printf("  %d. ours %9.2f ms   ls -l %9.2f ms\n", round, ours.last(), theirs.last());
    }
    std::printf("  warm runs, alternating:\n");
    QList<double> oursWarm, theirsWarm;
    for (int round = 1; round <= kRounds; ++round) {
        oursWarm << timeMs([&] {
            qv::DesktopFolder source(desktop, true);
            waitListed(source);
        });
        theirsWarm << bench::commandMedianMs(1, ls);
        std::printf("  %d. ours %9.2f ms   ls -l %9.2f ms\n", round, oursWarm.last(), theirsWarm.last());
    }

    qv::DesktopFolder source(desktop, true);
    waitListed(source);
    int changed = 0, added = 0, removed = 0;
    QObject::connect(&source, &qv::DesktopFolder::itemsChanged, [&](const QList<QString>& n) { changed += n.size(); });
    QObject::connect(&source, &qv::DesktopFolder::itemsAdded, [&](const QList<QString>& n) { added += n.size(); });
    QObject::connect(&source, &qv::DesktopFolder::itemsRemoved, [&](const QList<QString>& n) { removed += n.size(); });
    int round = 0;
    const double rescan = bench::medianMs(5, [&] {
        QFile f(desktop + QStringLiteral("/file 00007.lnk"));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(1000 + ++round, 'y'));
        f.close();
        source.rescan();
    });
    const double unchanged = bench::medianMs(5, [&] { source.rescan(); });

    std::printf("  medians:\n");
    bench::row(cold ? "first listing, cold: ours" : "first listing, warm: ours", median(ours));
    bench::row(cold ? "first listing, cold: ls -l of both folders" : "first listing, warm: ls -l of both folders",
               median(theirs));
    bench::row("first listing, warm: ours", median(oursWarm));
    bench::row("first listing, warm: ls -l of both folders", median(theirsWarm));
    bench::row("rescan after one change (median of 5)", rescan);
    bench::row("rescan, nothing changed (median of 5)", unchanged);
    std::printf("  rescans re-read %d item(s) for %d changes (added %d, removed %d)\n",
                changed, round, added, removed);
    return 0;
}
