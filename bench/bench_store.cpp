// The configuration file at 1x, 10x and 20x its size (1x: 100 fences of 50
// entries, 5 layouts of 2000 icon cells, 200 rules), measured as the
// program pays for it:
// - the load once at start, in a fresh process: this program started again
//   in a helper mode, which loads the file (read, parse, document) and
//   reports its own time. Beside it, timed the same way, Qt's own read and
//   parse of the same file (QFile::readAll + QJsonDocument::fromJson), the
//   floor any store built on Qt's JSON stands on; and the whole helper
//   process beside `jq .`, a whole process too;
// - the save in the running program: Store::saveNow in this process (the
//   text streamed into the temporary file as it is written), beside Qt's
//   own dump and the same atomic write of the same JSON object (built
//   beforehand), also in this process; then the JSON texts alone: ours
//   streamed to a sink that only counts, ours whole in memory
//   (Document::toJsonText), Qt's dump, and the way the store made its text
//   before (Document::toJson, then Qt's dump).
// Then Document::fromJson of 10,000 and 40,000 fences in tab groups and of
// one host listing 20,000 and 80,000 tabs, in a fresh process each; the
// fences in groups also from their parsed text, beside Qt's parse of it. Every
// contender runs in turn (A B A B ...); every run is printed beside the
// median. `--tabbed` runs the reading of fences in tab groups alone.
#include "bench/benchutil.h"
#include "core/documenttext.h"
#include "core/fileio.h"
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

// `count` fences in groups of four (a host and the three tabs it lists),
// each with ten entries and a look of its own, and a layout placing the
// hosts.
QJsonObject tabbedDocument(int count)
{
    QJsonArray fences;
    QJsonObject geometries;
    const auto idOf = [](int i) { return QStringLiteral("f%1").arg(i, 6, 10, QLatin1Char('0')); };
    for (int i = 0; i < count; ++i) {
        const int host = i - i % 4;
        QJsonObject f{{QStringLiteral("id"), idOf(i)}, {QStringLiteral("title"), QStringLiteral("Cerco %1").arg(i)}};
        QJsonArray entries;
        for (int e = 0; e < 10; ++e) {
            entries.append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("file")},
                                       {QStringLiteral("name"), QStringLiteral("archivo-%1-%2.pdf").arg(i).arg(e)}});
        }
        f.insert(QStringLiteral("entries"), entries);
        f.insert(QStringLiteral("look"), QJsonObject{{QStringLiteral("opacity"), 40},
                                                     {QStringLiteral("background"), QStringLiteral("#203040")}});
        if (i == host) {
            QJsonArray tabs;
            for (int t = i + 1; t < std::min(i + 4, count); ++t)
                tabs.append(idOf(t));
            f.insert(QStringLiteral("tabs"), tabs);
            f.insert(QStringLiteral("activeTab"), idOf(i));
            geometries.insert(idOf(i), QJsonObject{{QStringLiteral("screen"), QStringLiteral("DP-1")},
                                                   {QStringLiteral("rect"), QJsonObject{{QStringLiteral("x"), i % 3000},
                                                                                        {QStringLiteral("y"), i % 2000},
                                                                                        {QStringLiteral("w"), 300},
                                                                                        {QStringLiteral("h"), 200}}}});
        } else {
            f.insert(QStringLiteral("hostId"), idOf(host));
        }
        fences.append(f);
    }
    const QJsonObject layout{{QStringLiteral("fences"), geometries}, {QStringLiteral("icons"), QJsonObject()}};
    return QJsonObject{{QStringLiteral("version"), 1},
                       {QStringLiteral("fences"), fences},
                       {QStringLiteral("layouts"), QJsonObject{{QStringLiteral("DP-1:1920x1080"), layout}}}};
}

// One host listing `count` tabs, and the tabs.
QJsonObject oneHost(int count)
{
    QJsonArray fences;
    QJsonArray tabs;
    for (int i = 0; i < count; ++i)
        tabs.append(QStringLiteral("t%1").arg(i));
    fences.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("host")}, {QStringLiteral("tabs"), tabs}});
    for (int i = 0; i < count; ++i) {
        fences.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("t%1").arg(i)},
                                  {QStringLiteral("hostId"), QStringLiteral("host")}});
    }
    return QJsonObject{{QStringLiteral("fences"), fences}};
}

double msSince(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

// The helper modes: one measured call in a fresh process, its time on the
// standard output. Returns the exit code, or -1 when no helper was asked.
int helper(const QStringList& args)
{
    if (args.size() != 3)
        return -1;
    QElapsedTimer t;
    if (args.at(1) == QLatin1String("--load")) {
        Store store(args.at(2));
        t.start();
        const bool ok = store.load(nullptr);
        const double ms = msSince(t);
        if (!ok || store.doc().fences.isEmpty())
            return 1;
        std::printf("%f\n", ms);
        return 0;
    }
    if (args.at(1) == QLatin1String("--qt-parse")) {
        t.start();
        QFile file(args.at(2));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
        const double ms = msSince(t);
        if (!json.isObject())
            return 1;
        std::printf("%f\n", ms);
        return 0;
    }
    if (args.at(1) == QLatin1String("--qt-from-text")) {
        // Qt's parse of the same text as --from-text reads: the floor under it.
        const QByteArray text = QJsonDocument(tabbedDocument(args.at(2).toInt())).toJson(QJsonDocument::Compact);
        t.start();
        const QJsonDocument json = QJsonDocument::fromJson(text);
        const double ms = msSince(t);
        if (!json.isObject())
            return 1;
        std::printf("%f\n", ms);
        return 0;
    }
    const bool parsed = args.at(1) == QLatin1String("--from-text");
    const bool grouped = parsed || args.at(1) == QLatin1String("--from-json");
    if (grouped || args.at(1) == QLatin1String("--one-host")) {
        const int count = args.at(2).toInt();
        QJsonObject object;
        if (parsed) {
            const QByteArray text = QJsonDocument(tabbedDocument(count)).toJson(QJsonDocument::Compact);
            object = QJsonDocument::fromJson(text).object();
        } else {
            object = grouped ? tabbedDocument(count) : oneHost(count);
        }
        QString error;
        t.start();
        const Document doc = Document::fromJson(object, &error);
        const double ms = msSince(t);
        const qsizetype fences = grouped ? count : count + 1;
        const qsizetype firstTabs = grouped ? std::min(3, count - 1) : count;
        if (doc.fences.size() != fences || doc.fences.first().tabs.size() != firstTabs)
            return 1;
        std::printf("%f\n", ms);
        return 0;
    }
    return -1;
}

// Ours against the other: the goal is at most 1.2x.
void ratioRow(const char* what, double ours, double theirs)
{
    if (ours <= 0 || theirs <= 0)
        return;
    const double r = ours / theirs;
    std::printf("  %-58s %6.2fx%s\n", what, r,
                r > 1.2 ? "  (over the goal of 1.2x: we lose)" : r > 1 ? "  (we lose)" : "");
}

void growthRow(const char* what, double big, double small, double sizeRatio, double goal)
{
    if (big < 0 || small <= 0) {
        std::printf("  %-58s %12s\n", what, "unavailable");
        return;
    }
    const double ratio = big / small;
    std::printf("  %-58s %6.1fx the time for %.1fx the size%s\n", what, ratio, sizeRatio,
                goal > 0 && ratio > goal ? "  (over the goal: we lose)" : "");
}

}  // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication app(argc, argv);
    const int helped = helper(app.arguments());
    if (helped >= 0)
        return helped;

    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly))
        std::printf("load average at the start: %s", loadavg.readAll().constData());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brindlewick-qvx.json"));
    const QString qtPath = dir.filePath(QStringLiteral("qt.json"));
    const QString jq = QStandardPaths::findExecutable(QStringLiteral("jq"));

    // --tabbed: the reading of fences in tab groups alone.
    if (!app.arguments().contains(QStringLiteral("--tabbed"))) {
        struct Figures {
            double bytes = 0;
            double load = -1;
            double qtLoad = -1;
            double save = -1;
            double qtSave = -1;
            double text = -1;
            double qtText = -1;
            double streamed = -1;
        };
        std::vector<Figures> figures;
        for (int factor : {1, 10, 20}) {
            const int rounds = factor == 1 ? 15 : factor == 10 ? 7 : 5;
            Store writer(path);
            writer.doc() = bigDocument(factor);
            if (!writer.saveNow(nullptr)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            const double bytes = double(QFile(path).size());
            std::printf("\nConfiguration at %dx: %lld fences x 50 entries, 5 layouts x %d icons, %d rules (%.1f MiB); "
                        "%d rounds in turn\n",
                        factor, qlonglong(writer.doc().fences.size()), 2000 * factor, 200 * factor,
                        bytes / 1048576.0, rounds);

            std::vector<double> ownLoad, ownQt;
            const std::vector<std::vector<double>> load = bench::alternatingRunsMs(
                rounds, {
                            bench::selfTimed({QStringLiteral("--load"), path}, &ownLoad),
                            bench::selfTimed({QStringLiteral("--qt-parse"), path}, &ownQt),
                            [&] { return !jq.isEmpty() && bench::runProgram(jq, {QStringLiteral("."), path}); },
                        });
            std::printf(" load at start, fresh process each (the helper's own time):\n");
            bench::runsRow("qv::Store::load: read, parse, document", bench::ownTimes(load[0], ownLoad));
            bench::runsRow("Qt: QFile::readAll + QJsonDocument::fromJson", bench::ownTimes(load[1], ownQt));
            std::printf(" whole processes (start, work, exit):\n");
            bench::runsRow("this program loading the file", load[0]);
            bench::runsRow("this program, Qt read + parse only", load[1]);
            if (jq.isEmpty())
                std::printf("  %-58s %12s\n", "jq . (parse and print)", "jq not installed: row skipped");
            else
                bench::runsRow("jq . (parse and print)", load[2]);

            // The save: ours writes the document's text straight from the
            // document into the file; Qt's dumps an object built beforehand and
            // writes it the same way. Then the texts alone (no file), beside the
            // way the store made its text before: the JSON object built from the
            // document, then Qt's dump of it.
            const QJsonObject object = writer.doc().toJson();
            const std::vector<std::vector<double>> save = bench::alternatingRunsMs(
                rounds, {
                            [&] { return writer.saveNow(nullptr); },
                            [&] {
                                return fileio::writeAtomically(
                                    qtPath, QJsonDocument(object).toJson(QJsonDocument::Indented), nullptr);
                            },
                            [&] { return !writer.doc().toJsonText().isEmpty(); },
                            [&] { return !QJsonDocument(object).toJson(QJsonDocument::Indented).isEmpty(); },
                            [&] {
                                return !QJsonDocument(writer.doc().toJson()).toJson(QJsonDocument::Indented).isEmpty();
                            },
                            [&] {
                                qint64 size = 0;
                                return writeJsonText(writer.doc(), [&size](const char*, size_t n) {
                                    size += qint64(n);
                                    return true;
                                }) && size > 0;
                            },
                        });
            std::printf(" save in the running program (this process):\n");
            bench::runsRow("qv::Store::saveNow: text streamed into the atomic write", save[0]);
            bench::runsRow("Qt: QJsonDocument::toJson + the same atomic write", save[1]);
            ratioRow("saveNow against Qt's dump and write", bench::median(save[0]), bench::median(save[1]));
            std::printf(" the JSON text alone:\n");
            bench::runsRow("qv::writeJsonText, streamed, only counted", save[5]);
            bench::runsRow("qv::Document::toJsonText, whole in memory", save[2]);
            bench::runsRow("Qt: QJsonDocument::toJson of the object", save[3]);
            bench::runsRow("before: Document::toJson, then QJsonDocument::toJson", save[4]);
            ratioRow("toJsonText against Qt's dump", bench::median(save[2]), bench::median(save[3]));
            figures.push_back({bytes, bench::median(bench::ownTimes(load[0], ownLoad)),
                               bench::median(bench::ownTimes(load[1], ownQt)), bench::median(save[0]),
                               bench::median(save[1]), bench::median(save[2]), bench::median(save[3]),
                               bench::median(save[5])});
        }

        std::printf("\nGrowth against 1x (goal: at most 1.1x the size ratio)\n");
        for (size_t i = 1; i < figures.size(); ++i) {
            const double sizeRatio = figures[i].bytes / figures[0].bytes;
            const double goal = 1.1 * sizeRatio;
            const int factor = i == 1 ? 10 : 20;
            const QByteArray load = QStringLiteral("load at %1x").arg(factor).toLatin1();
            const QByteArray qtLoad = QStringLiteral("Qt read + parse at %1x").arg(factor).toLatin1();
            const QByteArray save = QStringLiteral("save at %1x").arg(factor).toLatin1();
            const QByteArray qtSave = QStringLiteral("Qt dump + write at %1x").arg(factor).toLatin1();
            growthRow(load.constData(), figures[i].load, figures[0].load, sizeRatio, goal);
            growthRow(qtLoad.constData(), figures[i].qtLoad, figures[0].qtLoad, sizeRatio, 0);
            const QByteArray text = QStringLiteral("JSON text in memory at %1x").arg(factor).toLatin1();
            const QByteArray qtText = QStringLiteral("Qt dump at %1x").arg(factor).toLatin1();
            growthRow(save.constData(), figures[i].save, figures[0].save, sizeRatio, goal);
            growthRow(qtSave.constData(), figures[i].qtSave, figures[0].qtSave, sizeRatio, 0);
            const QByteArray streamed = QStringLiteral("JSON text streamed at %1x").arg(factor).toLatin1();
            growthRow(streamed.constData(), figures[i].streamed, figures[0].streamed, sizeRatio, goal);
            growthRow(text.constData(), figures[i].text, figures[0].text, sizeRatio, goal);
            growthRow(qtText.constData(), figures[i].qtText, figures[0].qtText, sizeRatio, 0);
        }
    }

    // Fences in tab groups, and one host with many tabs: a fresh process
    // each, as a start pays it.
    std::printf("\nDocument::fromJson, fresh process each (the helper's own time), 7 rounds in turn: fences "
                "in tab groups of four with ten entries each; one host listing every other fence as its tab\n");
    std::vector<double> own10k, own40k, own20kTabs, own80kTabs, text10k, text40k, qt10k, qt40k;
    const std::vector<std::vector<double>> tabbed = bench::alternatingRunsMs(
        7, {
               bench::selfTimed({QStringLiteral("--from-json"), QStringLiteral("10000")}, &own10k),
               bench::selfTimed({QStringLiteral("--from-json"), QStringLiteral("40000")}, &own40k),
               bench::selfTimed({QStringLiteral("--one-host"), QStringLiteral("20000")}, &own20kTabs),
               bench::selfTimed({QStringLiteral("--one-host"), QStringLiteral("80000")}, &own80kTabs),
               bench::selfTimed({QStringLiteral("--from-text"), QStringLiteral("10000")}, &text10k),
               bench::selfTimed({QStringLiteral("--qt-from-text"), QStringLiteral("10000")}, &qt10k),
               bench::selfTimed({QStringLiteral("--from-text"), QStringLiteral("40000")}, &text40k),
               bench::selfTimed({QStringLiteral("--qt-from-text"), QStringLiteral("40000")}, &qt40k),
           });
    const auto own = [&](size_t i, const std::vector<double>& times) { return bench::ownTimes(tabbed[i], times); };
    bench::runsRow("10,000 fences in groups", own(0, own10k));
    bench::runsRow("40,000 fences in groups", own(1, own40k));
    bench::runsRow("one host with 20,000 tabs", own(2, own20kTabs));
    bench::runsRow("one host with 80,000 tabs", own(3, own80kTabs));
    growthRow("40,000 fences against 10,000 (goal 4.4x)", bench::median(own(1, own40k)),
              bench::median(own(0, own10k)), 4, 4.4);
    // The same fences read from the text as the store reads its file,
    // beside Qt's parse of that text (which the store does first).
    bench::runsRow("10,000 fences in groups, from the parsed text", own(4, text10k));
    bench::runsRow("  Qt's parse of that text (QJsonDocument::fromJson)", own(5, qt10k));
    bench::runsRow("40,000 fences in groups, from the parsed text", own(6, text40k));
    bench::runsRow("  Qt's parse of that text (QJsonDocument::fromJson)", own(7, qt40k));
    growthRow("from the text, 40,000 against 10,000 (goal 4.4x)", bench::median(own(6, text40k)),
              bench::median(own(4, text10k)), 4, 4.4);
    growthRow("Qt's parse, 40,000 against 10,000", bench::median(own(7, qt40k)), bench::median(own(5, qt10k)), 4, 0);
    growthRow("80,000 tabs against 20,000 (goal 4.4x)", bench::median(own(3, own80kTabs)),
              bench::median(own(2, own20kTabs)), 4, 4.4);
    return 0;
}
