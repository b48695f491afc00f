/*
 * Finds and starts the terminal program "wt" by that name alone, through the search path.
 */
#include "platform/terminal.h"

#include "platform/childprogram.h"

#include <QStandardPaths>
#include <QStringList>

namespace qv::platform {

QString terminalProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("wt"));
}

bool startTerminal(const QString& folder)
{
    // The folder goes after "-d" as its own argument, so spaces in it need no quoting.
    return startProgram(QStringLiteral("wt"), {QStringLiteral("-d"), folder});
}

}  // namespace qv::platform
