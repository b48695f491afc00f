// The help window's work when it loads a language and on every keystroke in
// its search field: reading and parsing the Spanish manual, building its
// alphabetical index, and searching it for "cerco", "configuracion reglas"
// and "a" (the worst case: almost every topic matches). The budget is 50 ms
// for each, on a 2-core machine (run under `taskset -c 0,1`). The anchor is
// what a user would reach for over the same topic files on disk: `grep -ril`
// for a search (no accent folding, no ranking, no snippets) and `cat` for a
// load. Contenders alternate (A B A B ...); every row is printed.
#include "bench/benchutil.h"
#include "help/helpcontent.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const int kRounds = 21;
const double kBudgetMs = 50;

void line(const char* what, double ours, const char* anchorWhat, double anchor)
{
    std::printf("  %-34s ours %8.2f ms  %-22s %8.2f ms  budget %.0f ms%s%s\n", what, ours, anchorWhat, anchor,
                kBudgetMs, ours > kBudgetMs ? "  OVER BUDGET" : "",
                anchor >= 0 && ours > anchor ? "  (we lose)" : "");
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = QStringLiteral(QV_HELP_SOURCE "/es");
    const QString platform = HelpContent::currentPlatform();
    QList<HelpContent::Section> sections;
    QList<HelpContent::IndexEntry> entries;

    int topics = 0;
    for (const auto& s : HelpContent::manual(QStringLiteral("es"), platform))
        topics += int(s.topics.size());
    std::printf("Spanish manual: %d topics for %s; %d rounds, medians\n", topics, qPrintable(platform), kRounds);

    const auto load = bench::alternatingMediansMs(kRounds, {
        [&] { sections = HelpContent::manual(QStringLiteral("es"), platform); return !sections.isEmpty(); },
        [&] { return bench::runCommand(QStringLiteral("cat '%1'/*.md > /dev/null").arg(folder)); },
    });
    line("load the manual", load[0], "cat *.md", load[1]);

    const auto index = bench::alternatingMediansMs(kRounds, {
        [&] { entries = HelpContent::alphabeticalIndex(sections, QStringLiteral("es")); return !entries.isEmpty(); },
        [&] { return bench::runCommand(QStringLiteral("grep -h -A8 '^index_terms:' '%1'/*.md | sort > /dev/null").arg(folder)); },
    });
    line("build the A-Z index", index[0], "grep terms | sort", index[1]);

    for (const char* query : {"cerco", "configuracion reglas", "a"}) {
        int hits = 0;
        const QString q = QString::fromUtf8(query);
        QString grep = QStringLiteral("grep -ril -e '%1' '%2' > /dev/null").arg(q.section(QLatin1Char(' '), 0, 0), folder);
        const auto times = bench::alternatingMediansMs(kRounds, {
            [&] { hits = int(HelpContent::search(sections, q).size()); return true; },
            [&] { bench::runCommand(grep); return true; },
        });
        const QByteArray what = QStringLiteral("search \"%1\" (%2 hits)").arg(q).arg(hits).toUtf8();
        line(what.constData(), times[0], "grep -ril (1st word)", times[1]);
    }
    return 0;
}
