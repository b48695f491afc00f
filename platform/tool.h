// Asking a desktop's command-line tool ("gsettings", "xfconf-query") for a
// setting. Real, no state file.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv::platform {

// The standard output of `name` (found on the search path) run with `args`;
// nothing when the tool is missing, fails, takes more than 2 s or writes more
// than 1 MiB.
std::optional<QString> runTool(const QString& name, const QStringList& args);
// The same, the tool run in `environment` instead of the program's own.
std::optional<QString> runTool(const QString& name, const QStringList& args,
                               const QProcessEnvironment& environment);

}  // namespace qv::platform
