// Importing a large exported configuration as a user waits for it: 3,000
// fences without a place on this screen (every one placed by the import),
// from the process start until the screen shows the desktop with the first
// fence, against the same import in console mode (no display), from its
// process start until it ends. Both are whole processes with fresh HOME,
// XDG and platform folders, started from the same configuration; the
// display run is seen from outside, by reading pixels of a private Xvfb
// (1920x1080, no window manager, no compositor) every millisecond or so.
// The processor time of each (user + system) is read from /proc at the
// first frame, and from the finished child's resource use for the console.
//
// Bound: the first frame within kBound times the console import.
// One warm-up run of each is not counted; then rounds alternate display,
// console, display, console... Every run is printed, then the medians.
//   bench_import [--rounds N] [--fences N] [--shots DIR] [--display N]
#include "bench/benchutil.h"
#include "bench/benchx.h"
#include "core/configfile.h"
#include "core/model.h"

#include <QCoreApplication>
#include <QImage>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace {

const QSize kScreen(1920, 1080);
const QColor kBackground(43, 47, 54);  // the surfaces' opaque background
constexpr double kBound = 5.0;
// The first fence goes to the start of the placement, (10, 10), 320x220.
const QRect kFirstFence(150, 120, 2, 2);

// Background: right of the fifth column of fences and below the fourth row.
QList<QRect> backgroundSpots()
{
    return {QRect(1800, 540, 2, 2), QRect(900, 1000, 2, 2), QRect(1800, 1000, 2, 2)};
}

QByteArray exportFile(int fences)
{
    qv::Document doc;
    for (int i = 0; i < fences; ++i)
        doc.addFence(QStringLiteral("Valla %1").arg(i + 1));
    doc.settings.language = QStringLiteral("es");
    doc.settings.firstRunDone = true;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.json"));
    QString error;
    if (!qv::configfile::write(doc, path, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return {};
    }
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// User and system time of a running process in ms, -1 when unknown.
double cpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    return ticks * 1000.0 / double(::sysconf(_SC_CLK_TCK));
}

bool notBackground(const QImage& image)
{
    if (image.isNull())
        return false;
    const QRgb c = image.pixel(0, 0);
    return c != kBackground.rgb() && c != qRgb(0, 0, 0) && c != bench::bareScreen().rgb();
}

struct Run {
    double desktop = -1;  // background seen
    double fence = -1;    // the first fence seen too
    double cpu = -1;      // at that moment
};

QString prepare(const bench::RunHome& home, const QByteArray& config, const QByteArray& imported)
{
    const QString file = home.root() + QStringLiteral("/export.json");
    if (!bench::writeFile(home.configFile(), config) || !bench::writeFile(file, imported))
        return QString();
    return file;
}

Run runDisplay(bench::XSession& x, const QByteArray& config, const QByteArray& imported)
{
    bench::RunHome home;
    Run r;
    const QString file = prepare(home, config, imported);
    if (file.isEmpty())
        return r;
    const QList<QRect> spots = backgroundSpots();
    QProcess program;
    QList<QImage> images;
    bench::FirstSight sight;
    const auto poll = [&](const QElapsedTimer& clock) {
        const double ms = x.look(clock, spots + QList<QRect>{kFirstFence}, int(spots.size()), r.desktop >= 0, &images,
                                 &sight);
        if (!bench::firstAllOf(images, int(spots.size()), kBackground))
            return false;
        if (r.desktop < 0)
            r.desktop = ms;
        if (!notBackground(images.value(spots.size())))
            return false;
        r.fence = ms;
        r.cpu = cpuMs(program.processId());
        x.shoot(QStringLiteral("display-first-fence"));
        return true;
    };
    bench::startAndWatch(program, QCoreApplication::applicationDirPath() + QStringLiteral("/brindlewick-qvx"),
                         {QStringLiteral("--import"), file}, x.environment(home), poll, 1, 300000);
    x.stop(program, spots);
    return r;
}

Run runConsole(bench::XSession& x, const QByteArray& config, const QByteArray& imported)
{
    bench::RunHome home;
    Run r;
    const QString file = prepare(home, config, imported);
    if (file.isEmpty())
        return r;
    QProcessEnvironment env = x.environment(home);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    const double cpuBefore = bench::childrenCpuMs();
    QElapsedTimer clock;
    clock.start();
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/brindlewick-qvx"),
                  {QStringLiteral("--import"), file});
    if (!program.waitForFinished(300000) || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        bench::stopProgram(program);
        return r;
    }
    r.fence = bench::msOf(clock);
    r.cpu = bench::childrenCpuMs() - cpuBefore;
    return r;
}

QByteArray loadLine()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int rounds = 5;
    int fences = 3000;
    QString shots;
    QStringList args = app.arguments();
    if (!bench::takeDisplayOption(&args))
        return 2;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--rounds"))
            rounds = std::max(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--fences"))
            fences = std::max(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--shots"))
            shots = args.at(i + 1);
    }
    const QByteArray config = bench::startConfiguration(qv::Document(), kScreen);
    const QByteArray imported = exportFile(fences);
    if (config.isEmpty() || imported.isEmpty())
        return 1;
    bench::XSession x;
    if (!x.start(kScreen))
        return 1;

    std::printf("Import of %d fences without a place on this screen (%.1f MB), whole process against whole process,\n"
                "fresh HOME, XDG and platform folders every run. Display: from the process start until the screen\n"
                "(Xvfb %dx%d, no window manager) shows the desktop and the first fence. Console: the same import\n"
                "without a display, from the process start until it ends. One warm-up run of each, then %d rounds.\n",
                fences, imported.size() / 1e6, kScreen.width(), kScreen.height(), rounds);
    std::printf("load before: %s\n", loadLine().constData());
    runDisplay(x, config, imported);
    runConsole(x, config, imported);
    bench::Series desktop, first, firstCpu, console, consoleCpu;
    std::printf("  every run, ms from the process start (processor ms; -1: not seen) and the load then:\n");
    for (int r = 0; r < rounds; ++r) {
        const Run d = runDisplay(x, config, imported);
        const Run c = runConsole(x, config, imported);
        std::printf("  %2d  display: desktop %8.1f  first fence %8.1f (cpu %8.1f) | console: done %8.1f (cpu %8.1f)"
                    " | %.2fx | load %s\n",
                    r + 1, d.desktop, d.fence, d.cpu, c.fence, c.cpu, bench::ratioOf(d.fence, c.fence),
                    loadLine().constData());
        std::fflush(stdout);
        desktop.add(d.desktop);
        first.add(d.fence);
        firstCpu.add(d.cpu);
        console.add(c.fence);
        consoleCpu.add(c.cpu);
    }
    std::printf("medians (ranges):\n");
    desktop.print("display: desktop's first frame", "ms");
    first.print("display: first frame with the first fence", "ms");
    firstCpu.print("display: processor time until then", "ms");
    console.print("console: import done, process ended", "ms");
    consoleCpu.print("console: processor time", "ms");
    bench::printRatio("first fence / console import", first.median(), console.median());
    const bool within = first.median() >= 0 && console.median() > 0 && first.median() <= kBound * console.median();
    std::printf("bound: first frame within %.0fx the console import: %s\n", kBound, within ? "yes" : "NO");
    std::printf("load after: %s\n", loadLine().constData());

    if (!shots.isEmpty() && QDir().mkpath(shots)) {
        x.setShots(shots);
        runDisplay(x, config, imported);
        std::printf("screenshot of one more display run (not counted) in %s\n", qPrintable(shots));
    }
    return within ? 0 : 1;
}
