#include "desktop/launcher.h"

#include "desktop/desktopservices.h"
#include "desktop/logging.h"
#include "desktop/openoutcome.h"
#include "desktop/trash.h"
#include "platform/base/fileio.h"
#include "platform/filenames.h"
#include "platform/fileurls.h"
#include "platform/keyfile.h"
#include "platform/opener.h"
#include "platform/regularfile.h"

#include <QCoreApplication>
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

const QString kMainGroup = QStringLiteral("Desktop Entry");

bool desktopEntryName(const QString& name)
{
    static const QMimeDatabase db;
    return !name.isEmpty()
        && db.mimeTypeForFile(name, QMimeDatabase::MatchExtension)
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

QString untrustedText(const QString& path)
{
    return QCoreApplication::translate(
               "qv::launcher",
               "No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los "
               "lanzadores instalados en el sistema y los archivos propios que son ejecutables "
               "por su dueño y que nadie más puede modificar.")
        .arg(platform::shownFileName(path));
}

QUrl targetUrl(const QString& target)
{
    return target.contains(QLatin1String("://")) ? QUrl(target, QUrl::TolerantMode) : platform::fileUrl(target);
}

// A link entry's address. Another desktop entry is not followed from here:
// a chain of entries would open one that was never checked.
bool openAddress(const QString& address, QString* reason, QObject* context, desktop::OpenDone done)
{
    const QUrl url = targetUrl(address);
    if (url.isLocalFile() && isDesktopEntry(platform::pathOfFileUrl(url)))
        return false;
    platform::OpenFailure failure = platform::OpenFailure::Failed;
    if (platform::openInDesktop(url, &failure, context, desktop::reportTo(std::move(done))))
        return true;
    *reason = desktop::openFailureReason(failure);
    return false;
}

// Runs an application entry's command, detached: it is the user's program,
// not ours to wait for.
bool runCommand(const Entry& entry, QString* reason)
{
    QStringList words = commandWords(entry.exec);
    if (words.isEmpty())
        return false;
    const QString command = words.constFirst();
    if (QStandardPaths::findExecutable(command).isEmpty()) {
        *reason = QCoreApplication::translate("qv::launcher", "No se encuentra el programa «%1».").arg(command);
        return false;
    }
    if (entry.terminal) {
        const QString terminal = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
        if (!terminal.isEmpty())
            words = QStringList{terminal, QStringLiteral("-e")} + words;
    }
    const QString program = words.takeFirst();
    if (QProcess::startDetached(program, words, entry.workingDir))
        return true;
    *reason = QCoreApplication::translate("qv::launcher", "No se pudo iniciar el programa «%1».").arg(command);
    return false;
}

// The file a path leads to, by its bytes (a link's own name may be out of
// QFileInfo's reach); empty when it leads nowhere.
QString realFile(const QString& path)
{
    const std::optional<std::string> real = platform::canonicalPath(platform::nativePath(path));
    return real ? platform::decodeFileName(QByteArray::fromStdString(*real)) : QString();
}

}  // namespace

bool isDesktopEntry(const QString& path)
{
    // By the bytes: a link whose name is not UTF-8 still leads to an entry,
    // which must meet the trust check rather than reach the opener.
    const std::string bytes = platform::nativePath(path);
    const platform::EntryFacts facts = platform::entryFacts(bytes);
    if (facts.isFolder)
        return false;
    if (desktopEntryName(QFileInfo(path).fileName()))
        return true;
    if (facts.kind != platform::EntryKind::Link)
        return false;
    const std::optional<std::string> real = platform::canonicalPath(bytes);
    return real && desktopEntryName(QFileInfo(platform::decodeFileName(QByteArray::fromStdString(*real))).fileName());
}

Entry read(const QString& path)
{
    Entry entry;
    if (!isDesktopEntry(path))
        return entry;
    const std::optional<platform::KeyFile> file = platform::KeyFile::load(path);
    if (!file)
        return entry;
    const auto value = [&](const char* key) {
        return file->value(kMainGroup, QString::fromLatin1(key));
    };
    entry.type = value("Type");
    entry.name = value("Name");
    entry.icon = value("Icon");
    entry.exec = value("Exec");
    entry.url = value("URL");
    entry.workingDir = value("Path");
    entry.terminal = trueValue(value("Terminal"));
    entry.hidden = trueValue(value("Hidden")) || trueValue(value("NoDisplay"));
    return entry;
}

bool isTrusted(const QString& path)
{
    if (!platform::isRegularFile(path))
        return false;
    const QFileInfo info(realFile(path));
    const QFile::Permissions perms = info.permissions();
    if (perms & (QFile::WriteGroup | QFile::WriteOther))
        return false;
    if (installed(info.canonicalFilePath()))
        return true;
    return info.ownerId() == ::getuid() && (perms & QFile::ExeOwner);
}

bool markTrusted(const QString& path, QString* error)
{
    const QFileInfo info(realFile(path));
    bool ok = platform::isRegularFile(path) && info.ownerId() == ::getuid();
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

bool launch(const QString& path, QString* error, QObject* context, desktop::OpenDone done)
{
    if (trash::isTrashUrl(path))
        return trash::open(error, context, std::move(done));
    if (!isDesktopEntry(path))
        return desktop::open(path, error, context, std::move(done));
    // Every type of entry, not only applications: a link entry someone
    // else could write would send the user anywhere.
    if (!isTrusted(path)) {
        qCWarning(lcDesktop, "Refused to open the untrusted desktop entry %s", qPrintable(path));
        if (error)
            *error = untrustedText(path);
        return false;
    }
    const Entry entry = read(path);
    QString reason;
    if (entry.type == QLatin1String("Link") && !entry.url.isEmpty()) {
        if (openAddress(entry.url, &reason, context, done))
            return true;
    } else if (entry.type == QLatin1String("Application")) {
        if (runCommand(entry, &reason)) {
            desktop::tellOpened(context, std::move(done));
            return true;
        }
    }
    if (error) {
        *error = !reason.isEmpty() ? reason
                                   : QCoreApplication::translate(
                                       "qv::launcher",
                                       "El lanzador no indica ningún programa ni dirección que se pueda abrir.");
    }
    return false;
}

bool openWithDefault(const QString& target)
{
    const QUrl url = targetUrl(target);
    if (url.isLocalFile() && isDesktopEntry(platform::pathOfFileUrl(url)))
        return launch(platform::pathOfFileUrl(url));
    return platform::openInDesktop(url);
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
