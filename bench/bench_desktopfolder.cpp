// Listing the desktop: 5,000 files on the user's desktop and 200 on the
// public desktop, the first listing and the rescan after one change,
// beside `ls -l` of the same folders.
#include "bench/benchutil.h"
#include "desktop/desktopfolder.h"
#include "platform/knownfolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kUserFiles = 5000;
constexpr int kPublicFiles = 200;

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

}  // namespace

int main(int argc, char* argv[])
{
    // A desktop of our own: nothing of the user's is touched.
    QTemporaryDir root;
    const QString home = root.path() + QStringLiteral("/home");
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
    qputenv("QUORVANE_PLATFORM_DIR", QFile::encodeName(root.path() + QStringLiteral("/platform")));
    qunsetenv("XDG_DESKTOP_DIR");
    QApplication app(argc, argv);

    const QString desktop = qv::DesktopFolder::defaultDir();
    const QString shared = root.path() + QStringLiteral("/public/Desktop");
    fill(desktop, QStringLiteral("file"), kUserFiles);
    fill(shared, QStringLiteral("shared"), kPublicFiles);
    qv::platform::setKnownFolderPath(qv::platform::KnownFolder::PublicDesktop, shared);

    std::printf("Desktop listing: %d files + %d public files\n", kUserFiles, kPublicFiles);
    double first = 0;
    {
        QElapsedTimer t;
        t.start();
        qv::DesktopFolder source(desktop, true);
        first = t.nsecsElapsed() / 1e6;
        if (source.items().size() != kUserFiles + kPublicFiles + 1)
            std::printf("  unexpected item count %d\n", int(source.items().size()));
    }
    const double again = bench::medianMs(3, [&] { qv::DesktopFolder source(desktop, true); });

    qv::DesktopFolder source(desktop, true);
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

    const QString ls = QStringLiteral("ls -l '%1' '%2' > /dev/null").arg(desktop, shared);
    bench::row("first listing (cold caches)", first);
    bench::row("first listing (median of 3, warm)", again);
    bench::row("rescan after one change (median of 5)", rescan);
    bench::row("rescan, nothing changed (median of 5)", unchanged);
    bench::row("ls -l of both folders (median of 5)", bench::commandMedianMs(5, ls));
    std::printf("  rescans re-read %d item(s) for %d changes (added %d, removed %d)\n",
                changed, round, added, removed);
    return 0;
}
