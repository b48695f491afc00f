#include "platform/terminal.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace qv::platform {

QString terminalProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("wt"));
}

bool startTerminal(const QString& folder)
{
    return QProcess::startDetached(QStringLiteral("wt"), {QStringLiteral("-d"), folder}, QString());
}

}  // namespace qv::platform
