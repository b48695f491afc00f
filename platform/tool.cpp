#include "platform/tool.h"

#include "platform/logging.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

namespace qv::platform {

namespace {

constexpr int kTimeoutMs = 2000;
constexpr qint64 kMaxOutput = 1024 * 1024;

}  // namespace

std::optional<QString> runTool(const QString& name, const QStringList& args)
{
    return runTool(name, args, QProcessEnvironment::systemEnvironment());
}

std::optional<QString> runTool(const QString& name, const QStringList& args, const QProcessEnvironment& environment)
{
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessEnvironment(environment);
    process.start(tool, args);
    if (!process.waitForStarted(kTimeoutMs))
        return std::nullopt;
    QByteArray out;
    QElapsedTimer timer;
    timer.start();
    while (process.state() != QProcess::NotRunning && timer.elapsed() < kTimeoutMs) {
        process.waitForReadyRead(kTimeoutMs - int(timer.elapsed()));
        out += process.readAllStandardOutput();
        process.readAllStandardError();
        if (out.size() > kMaxOutput)
            break;
    }
    if (process.state() != QProcess::NotRunning) {
        qCWarning(lcPlatform, "%s %s: no answer", qUtf8Printable(name), qUtf8Printable(args.join(QLatin1Char(' '))));
        process.kill();
        process.waitForFinished(kTimeoutMs);
        return std::nullopt;
    }
    out += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || out.size() > kMaxOutput)
        return std::nullopt;
    return QString::fromUtf8(out);
}

}  // namespace qv::platform
