// Load and save of a large configuration: 100 fences of 50 entries, 5
// layouts of 2000 icon cells and 200 rules. Compared with pretty-printing
// the same file through python3 -m json.tool.
#include "bench/benchutil.h"
#include "core/store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

using namespace qv;

namespace {

Document bigDocument()
{
    Document d;
    for (int f = 0; f < 100; ++f) {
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
        for (int f = 0; f < 100; ++f)
            layout.fences.insert(d.fences.at(f).id, {QStringLiteral("DP-%1").arg(l), QRect(f * 3, f * 2, 300, 200)});
        for (int i = 0; i < 2000; ++i)
            layout.icons.insert(QStringLiteral("suelto-%1.txt").arg(i), {QStringLiteral("DP-%1").arg(l), i % 40, i / 40});
        d.layouts.insert(QStringLiteral("DP-%1:1920x1080").arg(l), layout);
    }
    for (int r = 0; r < 200; ++r) {
        Rule rule;
        rule.kind = Rule::Extension;
        rule.value = QStringLiteral("ext%1;pdf").arg(r);
        rule.fence = d.fences.at(r % 100).id;
        d.rules << rule;
    }
    return d;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brindlewick-qvx.json"));
    const int runs = 15;

    Store writer(path);
    writer.doc() = bigDocument();
    if (!writer.saveNow(nullptr)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("store: 100 fences x 50 entries, 5 layouts x 2000 icons, 200 rules (%lld KiB), median of %d\n",
                QFileInfo(path).size() / 1024, runs);

    bench::row("Store::saveNow", bench::medianMs(runs, [&] { writer.saveNow(nullptr); }));
    bench::row("Store::load", bench::medianMs(runs, [&] {
                   Store reader(path);
                   reader.load(nullptr);
               }));
    bench::row("python3 -m json.tool (reference)",
               bench::commandMedianMs(runs, QStringLiteral("python3 -m json.tool '%1' > /dev/null").arg(path)));
    return 0;
}
