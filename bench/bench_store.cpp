// Save and load of a large configuration at 1x, 10x and 20x its size
// (1x: 100 fences of 50 entries, 5 layouts of 2000 icon cells, 200 rules).
// Beside them, on the very same bytes: `jq .` (parse and pretty-print, the
// tool a user would reach for) and Qt's own parse and dump in-process
// (QJsonDocument::fromJson + toJson), the floor any JSON document store
// built on Qt stands on. Every contender runs in turn (A B A B ...).
// Then the load of a host listing 80,000 tabs (the tab repair).
#include "bench/benchutil.h"
#include "core/store.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

using namespace qv;

namespace {

Document bigDocument(int factor)
{
    const int fenceCount = 100 * factor;
    Document d;
    for (int f = 0; f < fenceCount; ++f) {
        Fence fence;
        fence.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        fence.title = QStringLiteral("Cerco %1").arg(f);
        for (int e = 0; e < 50; ++e)
            fence.entries << FenceEntry{FenceEntry::File, QStringLiteral("archivo-%1-%2.pdf").arg(f).arg(e)};
        fence.look.opacity = 40;
        d.fences << fence;
    }
    for (int l = 0; l < 5; ++l) {
        Layout layout;
        for (int f = 0; f < fenceCount; ++f)
            layout.fences.insert(d.fences.at(f).id, {QStringLiteral("DP-%1").arg(l), QRect(f * 3 % 3000, f * 2 % 2000, 300, 200)});
        for (int i = 0; i < 2000 * factor; ++i)
            layout.icons.insert(QStringLiteral("suelto-%1.txt").arg(i), {QStringLiteral("DP-%1").arg(l), i % 40, i / 40});
        d.layouts.insert(QStringLiteral("DP-%1:1920x1080").arg(l), layout);
    }
    for (int r = 0; r < 200 * factor; ++r) {
        Rule rule;
        rule.kind = Rule::Extension;
        rule.value = QStringLiteral("ext%1;pdf").arg(r);
        rule.fence = d.fences.at(r % fenceCount).id;
        d.rules << rule;
    }
    return d;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ratioRow(const char* what, double big, double small, double sizeRatio)
{
    std::printf("  %-46s %9.1fx the time for %.1fx the bytes\n", what, big / small, sizeRatio);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brindlewick-qvx.json"));
    const bool haveJq = !QStandardPaths::findExecutable(QStringLiteral("jq")).isEmpty();

    struct Figures {
        qint64 bytes = 0;
        double save = 0;
        double load = 0;
    };
    std::vector<Figures> figures;
    for (int factor : {1, 10, 20}) {
        const int rounds = factor == 1 ? 15 : factor == 10 ? 5 : 3;
        Store writer(path);
        writer.doc() = bigDocument(factor);
        if (!writer.saveNow(nullptr)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = readAll(path);
        std::printf("store at %dx: %lld fences x 50 entries, 5 layouts x %d icons, %d rules (%.1f MiB), "
                    "median of %d, run in turn\n",
                    factor, qlonglong(writer.doc().fences.size()), 2000 * factor, 200 * factor,
                    bytes.size() / 1048576.0, rounds);
        const QString jq = QStringLiteral("jq . '%1' > /dev/null").arg(path);
        const std::vector<double> ms = bench::alternatingMediansMs(
            rounds, {
                        [&] { return writer.saveNow(nullptr); },
                        [&] {
                            Store reader(path);
                            return reader.load(nullptr);
                        },
                        [&] {
                            const QJsonDocument json = QJsonDocument::fromJson(bytes);
                            return !json.toJson(QJsonDocument::Indented).isEmpty();
                        },
                        [&] { return haveJq && bench::runCommand(jq); },
                    });
        bench::row("qv::Store::saveNow (document to file)", ms[0]);
        bench::row("qv::Store::load (file to document)", ms[1]);
        bench::row("QJsonDocument parse + toJson, same bytes", ms[2]);
        if (haveJq)
            bench::row("jq . (same file)", ms[3]);
        else
            std::printf("  %-46s %12s\n", "jq . (same file)", "jq not installed: row skipped");
        figures.push_back({bytes.size(), ms[0], ms[1]});
    }
    std::printf("growth against 1x (goal: a save at 10x the size costs at most 12x the time)\n");
    for (size_t i = 1; i < figures.size(); ++i) {
        const double sizeRatio = double(figures[i].bytes) / figures[0].bytes;
        const QByteArray save = QStringLiteral("save at %1x").arg(i == 1 ? 10 : 20).toLatin1();
        const QByteArray load = QStringLiteral("load at %1x").arg(i == 1 ? 10 : 20).toLatin1();
        ratioRow(save.constData(), figures[i].save, figures[0].save, sizeRatio);
        ratioRow(load.constData(), figures[i].load, figures[0].load, sizeRatio);
    }

    // One host listing 80,000 tabs: every tab is checked against its host.
    constexpr int kTabs = 80000;
    QJsonArray fences;
    QJsonArray tabs;
    for (int i = 0; i < kTabs; ++i)
        tabs.append(QStringLiteral("t%1").arg(i));
    fences.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("host")}, {QStringLiteral("tabs"), tabs}});
    for (int i = 0; i < kTabs; ++i) {
        fences.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("t%1").arg(i)},
                                  {QStringLiteral("hostId"), QStringLiteral("host")}});
    }
    const QJsonObject tabbed{{QStringLiteral("fences"), fences}};
    std::printf("Document::fromJson of one host with %d tabs, median of 5\n", kTabs);
    bench::row("qv::Document::fromJson (tab repair included)", bench::medianMs(5, [&] {
                   QString error;
                   Document::fromJson(tabbed, &error);
               }));
    return 0;
}
