// One content search as a process of its own, so that a test can watch the
// system calls it makes: searchrunprobe <folder> <text> prints the number
// of hits.
#include "search/searchengine.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    Search::Options o;
    o.folder = args.at(1);
    o.content = args.at(2);
    int hits = 0;
    Search::run(o, [] { return false; }, [&](const QList<Search::Hit>& batch) { hits += int(batch.size()); });
    std::printf("%d\n", hits);
    return 0;
}
