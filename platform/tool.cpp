/*
 * Finds a program on the search path, runs it through runWaiting with a fixed time limit and
 * output cap, and returns its standard output decoded as UTF-8. Any failure returns nothing. The
 * two-argument form runs the tool in the program's own environment.
 */
#include "platform/tool.h"

#include "platform/base/launch.h"
#include "platform/filenames.h"
#include "platform/logging.h"

#include <QStandardPaths>

#include <string>
#include <vector>

namespace qv::platform {

namespace {

// Both limits are handed to runWaiting, and a tool that goes past either one yields nothing.
constexpr int kTimeoutMs = 2000;
constexpr std::size_t kMaxOutput = 1024 * 1024;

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
    std::vector<std::string> argv{nativePath(tool)};
    for (const QString& a : args)
        argv.push_back(nativePath(a));
    std::vector<std::string> variables;
    for (const QString& v : environment.toStringList())
        variables.push_back(v.toStdString());
    // env holds pointers into the strings of `variables`, so that vector must not change until
    // runWaiting returns, because growing it could move them.
    std::vector<char*> env;
    for (std::string& v : variables)
        env.push_back(v.data());
    // A null pointer ends the list, as an environment array requires.
    env.push_back(nullptr);
    std::string out;
    std::string error;
    bool late = false;
    if (!runWaiting(argv, env.data(), kTimeoutMs, kMaxOutput, &out, &error, &late)) {
        // Only the timeout case is logged; a tool that fails or writes too much returns nothing
        // without a message.
        if (late)
            qCWarning(lcPlatform, "%s %s: no answer", qUtf8Printable(name), qUtf8Printable(args.join(QLatin1Char(' '))));
        return std::nullopt;
    }
    return QString::fromUtf8(out.data(), qsizetype(out.size()));
}

}  // namespace qv::platform
