/*
 * Adds JSON parsing and indented writing to the plain state-file reader and updater, and logs once
 * per process when a failure comes from an unusable state folder.
 */
#include "platform/jsonstate.h"

#include "platform/base/statedir.h"
#include "platform/logging.h"

namespace qv::platform {

namespace {

// Says once per process why the state folder cannot be used.
void reportFolder()
{
    // told is set only when stateDir reports a problem, so a failure with a usable folder logs
    // nothing and a later folder problem is still logged.
    static bool told = false;
    std::string why;
    if (told || !stateDir(&why).empty())
        return;
    told = true;
    qCWarning(lcPlatform, "carpeta de estado de la plataforma rechazada: %s", why.c_str());
}

}  // namespace

QJsonDocument readJsonState(const char* name)
{
    std::string text;
    if (!readState(name, &text)) {
        reportFolder();
        return QJsonDocument();
    }
    return QJsonDocument::fromJson(QByteArray::fromStdString(text));
}

bool updateJsonState(const char* name, const std::function<bool(QJsonDocument&)>& edit, QString* error)
{
    const bool ok = updateState(name, [&](std::string& text) {
        QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text));
        if (!edit(doc))
            return false;
        // Only an edit that returned true replaces the text; a false return writes nothing.
        text = doc.toJson(QJsonDocument::Indented).toStdString();
        return true;
    });
    if (!ok) {
        reportFolder();
        if (error) {
            // The error names the file's path, or just `name` when no path can be formed.
            const std::string path = statePath(name);
            *error = path.empty() ? QString::fromLatin1(name) : QString::fromStdString(path);
        }
    }
    return ok;
}

}  // namespace qv::platform
