/*
 * Carries out the shell actions declared in desktopservices.h, mostly by handing them to the
 * platform layer after a few checks of its own. open() tries, in order, a link that leads nowhere,
 * a desktop entry, and an existing file without a program, and only then hands the file's URL to
 * the desktop opener. Its later outcome reaches `done` through tellOpened or reportTo, guarded by
 * a QPointer on the context. Choosing a program uses the platform's chooser when there is one and
 * the program's own dialog otherwise.
 */
#include "desktop/desktopservices.h"

#include "core/bidi.h"
#include "desktop/launcher.h"
#include "desktop/openoutcome.h"
#include "desktop/programchooser.h"
#include "platform/fileassoc.h"
#include "platform/base/fileio.h"
#include "platform/filenames.h"
#include "platform/fileurls.h"
#include "platform/opener.h"
#include "platform/shellimages.h"
#include "platform/shellops.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QUrl>

namespace qv::desktop {

namespace {

// Suffixes that always have a default action.
const QStringList& ownSuffixes()
{
    // Built once, on the first call, and returned by reference; hasDefaultApp matches it
    // case-insensitively, so "EXE" counts as well.
    static const QStringList own = {
        QStringLiteral("exe"), QStringLiteral("lnk"), QStringLiteral("url"),
        QStringLiteral("bat"), QStringLiteral("cmd"), QStringLiteral("com"),
        QStringLiteral("msi"), QStringLiteral("scr"), QStringLiteral("pif"),
        QStringLiteral("appref-ms"),
    };
    return own;
}

// quietWithout reaches only ProgramChooser: open passes true, openWith false. The dialog's parent
// is the active window, which may be null.
bool chooseProgram(const QString& path, bool quietWithout)
{
    if (platform::programChooserAvailable())
        return platform::chooseProgramAndOpen(path);
    return ProgramChooser::chooseAndOpen(path, QApplication::activeWindow(), quietWithout);
}

}  // namespace

bool fileManagerAvailable()
{
    return platform::fileManagerAvailable();
}

bool hasDefaultApp(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return false;
    if (ownSuffixes().contains(suffix, Qt::CaseInsensitive))
        return true;
    // Any suffix the platform names a default application for counts; an empty answer means none.
    return !platform::defaultApplication(suffix).isEmpty();
}

QString missingLinkTarget(const QString& path)
{
    const std::string native = platform::nativePath(path);
    // Only a link whose entryFacts carry no time is taken to lead nowhere; anything that is not a
    // link, or a link whose facts have a time, gives an empty result.
    if (platform::entryKind(native) != platform::EntryKind::Link || platform::entryFacts(native).hasTime)
        return QString();
    const std::optional<std::string> text = platform::readLinkText(native);
    if (!text)
        return QString();
    const QString target = platform::decodeFileName(QByteArray::fromStdString(*text));
    // A relative target is resolved against the link's own folder and then cleaned: a link in
    // /home/u/Desktop with target "../docs/y" gives /home/u/docs/y.
    return QDir::cleanPath(QDir(QFileInfo(path).absolutePath()).absoluteFilePath(target));
}

bool open(const QString& path, QString* error, QObject* context, OpenDone done)
{
    // No opener can do anything with it, and each would say something else.
    const QString missing = missingLinkTarget(path);
    if (!missing.isEmpty()) {
        if (error) {
            *error = QCoreApplication::translate("qv::desktop", "El enlace apunta a «%1», que no existe.")
                         .arg(isolated(platform::shownFileName(missing)));
        }
        return false;
    }
    // The system's opener may run a desktop entry: it goes through the
    // launcher's trust check instead.
    if (launcher::isDesktopEntry(path))
        return launcher::launch(path, error, context, std::move(done));
    const QFileInfo info(path);
    // A missing path or a folder never counts as lacking a program, so it goes straight to the
    // opener, which then reports the failure.
    const bool noProgram = info.exists() && !info.isDir() && !hasDefaultApp(path);
    // The chooser waits for the user: the context may go meanwhile.
    const QPointer<QObject> alive(context);
    // Without any program to choose, the opener's own failure says so.
    if (noProgram && chooseProgram(path, true)) {
        tellOpened(alive, std::move(done));
        return true;
    }
    // The reason shown stays Failed unless openInDesktop sets another.
    platform::OpenFailure failure = platform::OpenFailure::Failed;
    if (platform::openInDesktop(platform::fileUrl(path), &failure, alive, reportTo(std::move(done), noProgram)))
        return true;
    if (error)
        *error = openFailureReason(failure);
    return false;
}

bool openWith(const QString& path)
{
    return chooseProgram(path, false);
}

bool showProperties(const QStringList& paths, QObject* context, OpenDone done)
{
    if (paths.isEmpty())
        return false;
    // The lambda owns `done`. Every reason it gets is reported as a failure, trimmed and ended
    // with a full stop: " no file manager" becomes "no file manager.".
    return platform::showItemProperties(paths, context, [done = std::move(done)](const QString& reason) {
        if (!done)
            return;
        QString why = reason.trimmed();
        if (!why.endsWith(QLatin1Char('.')))
            why += QLatin1Char('.');
        done(false, QCoreApplication::translate("qv::desktop", "El gestor de archivos falló: %1").arg(isolated(why)));
    });
}

bool showInFolder(const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    // The QMap sorts its keys, so folders open in ascending path order, and /a/x and /a/y open /a
    // once with both selected.
    QMap<QString, QStringList> groups;  // ascending folder order
    for (const QString& path : paths)
        groups[QFileInfo(path).absolutePath()] << path;
    bool ok = true;
    // A failure does not stop the loop, so every folder still gets its try.
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (!platform::showItemsInFolder(it.value()))
            ok = false;
    }
    return ok;
}

QImage shellImage(const QString& path, int size, bool thumbnailOnly)
{
    return platform::shellItemImage(path, size, thumbnailOnly);
}

}  // namespace qv::desktop
