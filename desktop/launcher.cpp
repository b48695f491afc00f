/*
 * Decides whether a path is a desktop entry, reads its main group, checks whether it may be
 * trusted, and opens it. launch() is the one road: the Recycle Bin goes to trash, anything that is
 * not an entry goes to desktop::open, and an entry is refused unless isTrusted() holds. After
 * that, read() picks between following a Link's URL through openAddress() and running an
 * Application's Exec through runCommand(). Each public function except openWithDefault passes its
 * path through normalised() first, so the name checks, the rights checks and the key-file reading
 * all see the same cleaned path.
 */
#include "desktop/launcher.h"

#include "core/bidi.h"
#include "desktop/desktopservices.h"
#include "desktop/logging.h"
#include "desktop/openoutcome.h"
#include "desktop/pathcheck.h"
#include "desktop/trash.h"
#include "platform/base/fileio.h"
#include "platform/childprogram.h"
#include "platform/filenames.h"
#include "platform/fileurls.h"
#include "platform/keyfile.h"
#include "platform/opener.h"

#include <QCoreApplication>
#include <QDir>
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
// The group and other write bits: a mode of 0644 has none of them, 0664 has the group's.
constexpr unsigned kWritableByOthers = 0022;
// The owner's execute bit: 0755 & 0100 is nonzero, so such a file passes the owner rule.
constexpr unsigned kRunnableByOwner = 0100;

bool desktopEntryName(const QString& name)
{
    // Built once and matched by extension only, so the file is never read: a missing path is
    // judged by its name, and any type inheriting application/x-desktop counts.
    static const QMimeDatabase db;
    return !name.isEmpty()
        && db.mimeTypeForFile(name, QMimeDatabase::MatchExtension)
               .inherits(QStringLiteral("application/x-desktop"));
}

// The path every check looks at: "x.desktop/" names the entry x.desktop,
// and no "." or ".." part hides what the name is.
QString normalised(const QString& path)
{
    // For example, "/a/./b/../x.desktop/" becomes "/a/x.desktop".
    return path.isEmpty() ? path : QDir::cleanPath(path);
}

bool trueValue(const QString& value)
{
    // Only this exact lower-case text counts: "True" or "1" reads as false.
    return value == QLatin1String("true");
}

// Installed entries: the system's applications folders (not the user's
// own, which anything the user runs can write to).
bool installed(const QString& canonical)
{
    // The user's own data folder is skipped, so an entry in its applications folder can be trusted
    // only through the owner rule in isTrusted().
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (dir == own)
            continue;
        // Canonical, so a symlinked applications folder still matches a canonical path. The added
        // "/" keeps "applications-x" from matching, and a folder that does not exist gives an
        // empty path and is skipped.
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
                                   // Any two-character word starting with "%" is dropped: "app %U"
                                   // becomes ["app"], while "--file=%f" is kept as written.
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
        .arg(isolated(platform::shownFileName(path)));
}

QUrl targetUrl(const QString& target)
{
    // Any text holding "://" is parsed leniently as a URL; anything else becomes a file URL.
    return target.contains(QLatin1String("://")) ? QUrl(target, QUrl::TolerantMode) : platform::fileUrl(target);
}

QString missingTargetText(const QString& target)
{
    return QCoreApplication::translate("qv::launcher", "El lanzador apunta a algo que no existe: %1").arg(isolated(target));
}

// How a link entry's open went, for `done`: the item that is missing is
// the one the entry points at, not the entry.
platform::OpenReport linkReport(desktop::OpenDone done, const QString& target)
{
    if (!done)
        return {};
    // NotFound is reworded to name the target, since the entry itself exists; other failures keep
    // the general reason.
    return [done = std::move(done), target](std::optional<platform::OpenFailure> failure) {
        if (!failure)
            done(true, QString());
        else if (*failure == platform::OpenFailure::NotFound)
            done(false, missingTargetText(target));
        else
            done(false, desktop::openFailureReason(*failure));
    };
}

// A link entry's address. Another desktop entry is not followed from here:
// a chain of entries would open one that was never checked.
bool openAddress(const QString& address, QString* reason, QObject* context, desktop::OpenDone done)
{
    QUrl url = targetUrl(address);
    QString shown = address;
    // Only an absolute path names a file here; anything else goes to the
    // opener as it is.
    if (url.isLocalFile() && QDir::isAbsolutePath(platform::pathOfFileUrl(url))) {
        const QString local = normalised(platform::pathOfFileUrl(url));
        if (isDesktopEntry(local)) {
            *reason = QCoreApplication::translate("qv::launcher",
                                                  "El lanzador apunta a otro lanzador («%1»), que no se abre "
                                                  "desde aquí.")
                          .arg(isolated(local));
            return false;
        }
        if (!pathcheck::entryExists(local)) {
            *reason = missingTargetText(local);
            return false;
        }
        // The opener gets the cleaned path that was checked, not the URL as written.
        url = platform::fileUrl(local);
        shown = local;
    }
    // If openInDesktop returns false without setting this, the reason falls back to the general
    // failure text.
    platform::OpenFailure failure = platform::OpenFailure::Failed;
    if (platform::openInDesktop(url, &failure, context, linkReport(std::move(done), shown)))
        return true;
    *reason = failure == platform::OpenFailure::NotFound ? missingTargetText(shown)
                                                         : desktop::openFailureReason(failure);
    return false;
}

// Runs an application entry's command, detached: it is the user's program,
// not ours to wait for.
bool runCommand(const Entry& entry, QString* reason)
{
    QStringList words = commandWords(entry.exec);
    // Empty when Exec is empty or holds only field codes; the reason then stays empty, and
    // launch() gives its generic message.
    if (words.isEmpty())
        return false;
    const QString command = words.constFirst();
    // Checked before any terminal is added, so the error names the entry's own program.
    if (QStandardPaths::findExecutable(command).isEmpty()) {
        *reason = QCoreApplication::translate("qv::launcher", "No se encuentra el programa «%1».").arg(isolated(command));
        return false;
    }
    if (entry.terminal) {
        const QString terminal = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
        // With no x-terminal-emulator found, the command runs without a terminal instead of
        // failing.
        if (!terminal.isEmpty())
            words = QStringList{terminal, QStringLiteral("-e")} + words;
    }
    // With a terminal, the list is [terminal, "-e", program, args...]: the terminal is the program
    // and the rest are its arguments.
    const QString program = words.takeFirst();
    if (platform::startProgram(program, words, entry.workingDir))
        return true;
    *reason = QCoreApplication::translate("qv::launcher", "No se pudo iniciar el programa «%1».").arg(isolated(command));
    return false;
}

}  // namespace

bool isDesktopEntry(const QString& given)
{
    // By the entry's bytes: a folder above whose name is not UTF-8 is out
    // of Qt's reach, and the entry must not look like something else then.
    const QString path = normalised(given);
    const platform::EntryFacts facts = platform::entryFacts(platform::nativePath(path));
    // A folder named "x.desktop" is never an entry.
    if (facts.isFolder)
        return false;
    // The entry's own name is tried first. Only a symbolic link whose name does not match is
    // followed, so a link "run" pointing at "app.desktop" is an entry too.
    if (desktopEntryName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)))
        return true;
    if (facts.kind != platform::EntryKind::Link)
        return false;
    const QString target = pathcheck::resolvedPath(path);
    return desktopEntryName(target.mid(target.lastIndexOf(QLatin1Char('/')) + 1));
}

Entry read(const QString& given)
{
    Entry entry;
    const QString path = normalised(given);
    // Anything that is not an entry, or a file the key-file loader cannot read, gives an Entry
    // with every field empty.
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
    // Either flag alone hides the entry.
    entry.hidden = trueValue(value("Hidden")) || trueValue(value("NoDisplay"));
    return entry;
}

bool isTrusted(const QString& given)
{
    const QString path = normalised(given);
    const std::optional<platform::FileRights> rights = platform::fileRights(platform::nativePath(path));
    // A file that cannot be examined, is not regular, or is writable by group or others is refused
    // first, even inside an applications folder.
    if (!rights || !rights->regular || (rights->mode & kWritableByOthers))
        return false;
    // Whether it is installed is judged on pathcheck::resolvedPath's result, while the rights
    // above are those reported for the path itself.
    if (installed(pathcheck::resolvedPath(path)))
        return true;
    // Otherwise the file must belong to the running user and carry the owner's execute bit.
    return rights->owner == ::getuid() && (rights->mode & kRunnableByOwner);
}

bool markTrusted(const QString& given, QString* error)
{
    const QString path = normalised(given);
    const std::string native = platform::nativePath(path);
    const std::optional<platform::FileRights> rights = platform::fileRights(native);
    // Only the bits in 0777 are kept, so setuid, setgid and sticky are cleared. For example, 0664
    // becomes (0764) & ~0022 = 0744.
    const bool ok = rights && rights->regular && rights->owner == ::getuid()
        && platform::setPermissionBits(native, ((rights->mode & 0777) | kRunnableByOwner) & ~kWritableByOthers);
    // On failure, *error gets the path as given, not a message.
    if (!ok && error)
        *error = given;
    return ok;
}

bool launch(const QString& given, QString* error, QObject* context, desktop::OpenDone done)
{
    // Checked on the text as given, before normalised() runs.
    if (trash::isTrashUrl(given))
        return trash::open(error, context, std::move(done));
    const QString path = normalised(given);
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
    // A Link with no URL, or any other Type, falls through to the generic message below.
    if (entry.type == QLatin1String("Link") && !entry.url.isEmpty()) {
        if (openAddress(entry.url, &reason, context, done))
            return true;
    } else if (entry.type == QLatin1String("Application")) {
        // runCommand starts the program detached, so success is reported right away through
        // tellOpened, not by the program's outcome.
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
    // A local desktop entry goes through launch() so its trust check runs; anything else, a URL
    // included, goes straight to the opener.
    if (url.isLocalFile() && isDesktopEntry(platform::pathOfFileUrl(url)))
        return launch(platform::pathOfFileUrl(url));
    return platform::openInDesktop(url);
}

// Both refuse every request and leave *error untouched.
bool openWithApp(const QString&, const QString&, QString*)
{
    return false;
}

bool openWithCommand(const QString&, const QString&, QString*)
{
    return false;
}

}  // namespace qv::launcher
