// The program's start: from the process start until the running program
// acknowledges a second start's command (over the single-instance channel),
// with 0, 500 and 2,000 files on the desktop, each run in fresh HOME, XDG
// and platform folders (the first start of a user); its resident memory at
// that moment. Beside it an empty Qt Widgets program (one shown window)
// from its start until its event loop runs, and its memory then. Both use
// the same Qt platform: offscreen, or the X server when DISPLAY is set (run
// under xvfb-run). Runs alternate; every run is printed.
#include "bench/benchutil.h"
#include "shell/singleinstance.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int kRounds = 7;

// What a run measured; a time below 0 means it failed.
struct Run {
    double ms = -1;
    double rssMiB = -1;
};

double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

QProcessEnvironment environmentIn(const QString& root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const char* names[][2] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_RUNTIME_DIR", "runtime"},
        {"QUORVANE_PLATFORM_DIR", "platform"},
    };
    for (const auto& pair : names) {
        const QString path = root + QLatin1Char('/') + QLatin1String(pair[1]);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QLatin1String(pair[0]), path);
    }
    env.remove(QStringLiteral("XDG_DESKTOP_DIR"));
    if (env.value(QStringLiteral("DISPLAY")).isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

Run startOurs(int files)
{
    QTemporaryDir root;
    const QProcessEnvironment env = environmentIn(root.path());
    const QString desktop = root.filePath(QStringLiteral("home/Desktop"));
    QDir().mkpath(desktop);
    for (int i = 0; i < files; ++i) {
        QFile f(desktop + QStringLiteral("/archivo %1.txt").arg(i));
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
    }
    // This process talks to the program over its runtime folder.
    qputenv("XDG_RUNTIME_DIR", env.value(QStringLiteral("XDG_RUNTIME_DIR")).toLocal8Bit());
    qputenv("QUORVANE_PLATFORM_DIR", env.value(QStringLiteral("QUORVANE_PLATFORM_DIR")).toLocal8Bit());

    QProcess program;
    program.setProcessEnvironment(env);
    program.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/brindlewick-qvx"), {});
    Run run;
    while (clock.elapsed() < 60000 && program.state() != QProcess::NotRunning) {
        if (qv::SingleInstance::sendToPrimary(qv::SingleInstance::Command::ToggleQuickHide)) {
            run.ms = clock.nsecsElapsed() / 1e6;
            run.rssMiB = residentMiB(program.processId());
            break;
        }
        QThread::msleep(2);
    }
    qv::SingleInstance::sendToPrimary(qv::SingleInstance::Command::Quit);
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
    }
    return run;
}

Run startEmpty()
{
    QTemporaryDir root;
    QProcess program;
    program.setProcessEnvironment(environmentIn(root.path()));
    QElapsedTimer clock;
    clock.start();
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--empty-widgets")});
    Run run;
    if (program.waitForReadyRead(60000) && program.readLine().startsWith("ready")) {
        run.ms = clock.nsecsElapsed() / 1e6;
        run.rssMiB = residentMiB(program.processId());
    }
    program.closeWriteChannel();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
    }
    return run;
}

// The empty Qt Widgets program: one window, "ready" once its loop runs, the
// end when its input closes.
int emptyWidgets(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    QTimer::singleShot(0, &app, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    QFile in;
    in.open(stdin, QIODevice::ReadOnly);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (in.atEnd())
            app.quit();
    });
    poll.start(20);
    return app.exec();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--empty-widgets") == 0)
        return emptyWidgets(argc, argv);
    QCoreApplication app(argc, argv);
    const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
    std::printf("Qt platform: %s; runs alternate (0, 500, 2000 files, empty Qt Widgets program)\n",
                x ? "xcb" : "offscreen");
    const QList<int> counts = {0, 500, 2000};
    std::vector<std::vector<double>> times(counts.size() + 1), memory(counts.size() + 1);
    for (int r = 0; r < kRounds; ++r) {
        std::printf("  round %d:", r + 1);
        for (int i = 0; i <= counts.size(); ++i) {
            const Run run = i < counts.size() ? startOurs(counts.at(i)) : startEmpty();
            times[i].push_back(run.ms);
            memory[i].push_back(run.rssMiB);
            std::printf("  %7.1f ms %5.1f MiB", run.ms, run.rssMiB);
        }
        std::printf("\n");
    }
    std::printf("medians (start until the command is acknowledged; resident memory then):\n");
    for (int i = 0; i <= counts.size(); ++i) {
        const QByteArray what = i < counts.size() ? QByteArray("ours, ") + QByteArray::number(counts.at(i))
                                                        + " desktop files"
                                                  : QByteArray("empty Qt Widgets program");
        std::printf("  %-36s %8.1f ms %7.1f MiB\n", what.constData(), median(times[i]), median(memory[i]));
    }
    return 0;
}
