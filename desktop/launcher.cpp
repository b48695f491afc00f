#include "desktop/launcher.h"

#include "desktop/desktopservices.h"
#include "desktop/trash.h"
#include "platform/shellops.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

#include <unistd.h>

namespace qv::launcher {

namespace {

// Desktop entries are small; a bigger file is not one.
constexpr qint64 kMaxEntryBytes = 256 * 1024;
constexpr int kMaxLines = 4000;

bool isDesktopEntry(const QString& path)
{
    static const QMimeDatabase db;
    return db.mimeTypeForFile(path, QMimeDatabase::MatchExtension)
        .inherits(QStringLiteral("application/x-desktop"));
}

bool trueValue(const QString& value)
{
    return value == QLatin1String("true");
}

// Installed entries: the system's applications folders (not the user's
// own, which anything the user runs can write to).
bool installed(const QString& canonical)
{
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (dir == own)
            continue;
        const QString apps = QFileInfo(dir + QStringLiteral("/applications")).canonicalFilePath();
        if (!apps.isEmpty() && canonical.startsWith(apps + QLatin1Char('/')))
            return true;
    }
    return false;
}

// The program and arguments of a command line without its field codes.
QStringList commandWords(const QString& exec)
{
    QStringList words = QProcess::splitCommand(exec);
    words.erase(std::remove_if(words.begin(), words.end(),
                               [](const QString& w) {
                                   return w.size() == 2 && w.startsWith(QLatin1Char('%'));
                               }),
                words.end());
    return words;
}

}  // namespace

Entry read(const QString& path)
{
    Entry entry;
    if (!isDesktopEntry(path))
        return entry;
    QFile file(path);
    if (file.size() > kMaxEntryBytes || !file.open(QIODevice::ReadOnly))
        return entry;
    bool inMain = false;
    for (int n = 0; n < kMaxLines && !file.atEnd(); ++n) {
        const QString line = QString::fromUtf8(file.readLine(8192)).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMain = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inMain || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("Type"))
            entry.type = value;
        else if (key == QLatin1String("Name"))
            entry.name = value;
        else if (key == QLatin1String("Icon"))
            entry.icon = value;
        else if (key == QLatin1String("Exec"))
            entry.exec = value;
        else if (key == QLatin1String("URL"))
            entry.url = value;
        else if (key == QLatin1String("Path"))
            entry.workingDir = value;
        else if (key == QLatin1String("Terminal"))
            entry.terminal = trueValue(value);
        else if (key == QLatin1String("Hidden") || key == QLatin1String("NoDisplay"))
            entry.hidden = entry.hidden || trueValue(value);
    }
    return entry;
}

bool isTrusted(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    const QFile::Permissions perms = info.permissions();
    if (perms & (QFile::WriteGroup | QFile::WriteOther))
        return false;
    if (installed(info.canonicalFilePath()))
        return true;
    return info.ownerId() == ::getuid() && (perms & QFile::ExeOwner);
}

bool markTrusted(const QString& path, QString* error)
{
    const QFileInfo info(path);
    bool ok = info.isFile() && info.ownerId() == ::getuid();
    if (ok) {
        QFile::Permissions perms = info.permissions();
        perms |= QFile::ExeOwner | QFile::ExeUser;
        perms &= ~(QFile::WriteGroup | QFile::WriteOther);
        ok = QFile::setPermissions(info.canonicalFilePath(), perms);
    }
    if (!ok && error)
        *error = path;
    return ok;
}

bool launch(const QString& path, QString* error)
{
    if (trash::isTrashUrl(path))
        return trash::open(error);
    const Entry entry = read(path);
    if (entry.type == QLatin1String("Link") && !entry.url.isEmpty()) {
        if (openWithDefault(entry.url))
            return true;
    } else if (entry.type == QLatin1String("Application")) {
        QStringList words = commandWords(entry.exec);
        if (isTrusted(path) && !words.isEmpty()) {
            if (entry.terminal) {
                const QString terminal = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
                if (!terminal.isEmpty())
                    words = QStringList{terminal, QStringLiteral("-e")} + words;
            }
            const QString program = words.takeFirst();
            if (QProcess::startDetached(program, words, entry.workingDir))
                return true;
        }
    } else {
        return desktop::open(path, error);
    }
    if (error)
        *error = path;
    return false;
}

bool openWithDefault(const QString& target)
{
    const QUrl url = target.contains(QLatin1String("://")) ? QUrl(target, QUrl::TolerantMode)
                                                           : QUrl::fromLocalFile(target);
    return platform::openTarget(url);
}

bool openWithApp(const QString&, const QString&, QString*)
{
    return false;
}

bool openWithCommand(const QString&, const QString&, QString*)
{
    return false;
}

}  // namespace qv::launcher
