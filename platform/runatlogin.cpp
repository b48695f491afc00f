#include "platform/runatlogin.h"

#include "platform/base/fileio.h"
#include "platform/filenames.h"
#include "platform/keyfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace qv::platform {

namespace {

const QLatin1String kGroup("Desktop Entry");

QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart");
}

// One argument of an Exec line: in double quotes, with the characters the
// format reserves inside quotes escaped by a backslash, and "%" doubled so it
// is not read as a field code.
QString quotedArgument(const QString& arg)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : arg) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
            || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    return out + QLatin1Char('"');
}

// The value as written in the file: string values decode "\\", "\n", "\t"
// and "\r", so those characters are escaped once more.
QString escapedValue(const QString& value)
{
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// Names are written on one line; line breaks become blanks.
QString oneLine(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return escapedValue(text);
}

}  // namespace

bool setRunAtLogin(const QString& id, const QString& name, const QString& program,
                   QString* error)
{
    const QString path = runAtLoginLocation(id);
    if (!QDir().mkpath(autostartFolder())) {
        if (error)
            *error = autostartFolder();
        return false;
    }
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + oneLine(name)
                         + QStringLiteral("\nExec=") + runAtLoginCommand(program)
                         + QStringLiteral("\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
    // Through the write gate: an entry that is a link to a device or a FIFO
    // (a way to switch it off) is refused, never replaced.
    const QByteArray bytes = text.toUtf8();
    int err = 0;
    const WriteStatus status =
        writeFileWhole(nativePath(path), bytes.constData(), std::size_t(bytes.size()), &err);
    if (status == WriteStatus::Ok)
        return true;
    if (error) {
        *error = path + QStringLiteral(": ")
            + (status == WriteStatus::NotRegular ? QStringLiteral("no es un archivo normal")
                                                 : qt_error_string(err));
    }
    return false;
}

bool clearRunAtLogin(const QString& id, QString* error)
{
    QFile file(runAtLoginLocation(id));
    if (!QFileInfo(file.fileName()).exists() && !QFileInfo(file.fileName()).isSymLink())
        return true;
    if (file.remove())
        return true;
    if (error)
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
    return false;
}

std::optional<QString> runAtLoginEntry(const QString& id)
{
    const std::optional<KeyFile> entry = KeyFile::load(runAtLoginLocation(id));
    if (!entry)
        return std::nullopt;
    const QString exec = entry->value(kGroup, QStringLiteral("Exec"));
    if (exec.isNull() || entry->value(kGroup, QStringLiteral("Type")) != QLatin1String("Application")
        || entry->value(kGroup, QStringLiteral("Hidden")) == QLatin1String("true"))
        return std::nullopt;
    return exec;
}

QString runAtLoginCommand(const QString& program)
{
    return escapedValue(quotedArgument(program));
}

QString runAtLoginLocation(const QString& id)
{
    return autostartFolder() + QLatin1Char('/') + id + QStringLiteral(".desktop");
}

}  // namespace qv::platform
