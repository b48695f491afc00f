/*
 * Default behaviour shared by all native desktops, the choice of implementation, and parsers for
 * Linux desktop files. Most virtuals answer "nothing here": false, empty, or no actions. The
 * exceptions are takeOver, which succeeds, and panelMargins, which asks the platform. detect picks
 * LinuxDesktop for a known desktop and the Windows one otherwise. resolveWallpaper turns a setting
 * into one image file. The nativemenu readers parse desktop entries and the Plasma menu
 * configuration through KeyFile.
 */
#include "shell/nativedesktop.h"

#include "core/bidi.h"
#include "platform/desktopicons.h"
#include "platform/desktoppanels.h"
#include "platform/fileurls.h"
#include "platform/keyfile.h"
#include "shell/linuxdesktop.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonObject>
#include <QProcess>
#include <QUrl>

namespace qv {

namespace {

const QString kMainGroup = QStringLiteral("Desktop Entry");
const QString kExec = QStringLiteral("Exec");
// Group names as the key-file reader gives them: the header's brackets off.
const QLatin1String kPluginsGroup("ActionPlugins][0");
// The key file names the right-button group with its brackets and the plugin index.
const QLatin1String kRightButtonGroup("ActionPlugins][0][RightButton;NoModifier");
const QLatin1String kRightButton("RightButton;NoModifier");
const QLatin1String kStandardMenu("org.kde.contextmenu");

}  // namespace

NativeDesktop::~NativeDesktop() = default;

QString NativeDesktop::nameText(const QString& named, const QString& unnamed) const
{
    const QString name = displayName();
    // The name is isolated so that it keeps its own direction inside a sentence of the other
    // direction.
    return name.isEmpty() ? unnamed : named.arg(isolated(name));
}

bool NativeDesktop::canChangeAutomatically() const { return false; }
bool NativeDesktop::hide(QJsonObject*, QString*) { return false; }
bool NativeDesktop::restore(const QJsonObject&, QString*) { return false; }
// With nothing to take over, succeeding lets the caller go on as if the takeover had happened.
bool NativeDesktop::takeOver(const QJsonObject&, QString*) { return true; }
bool NativeDesktop::hiddenByQuorvaneSignature() const { return false; }
QString NativeDesktop::hideInstructions() const { return QString(); }
QString NativeDesktop::restoreInstructions() const { return QString(); }
QStringList NativeDesktop::wallpapers() const { return {}; }
QList<QRect> NativeDesktop::desktopWidgets() const { return {}; }
Qt::Edges NativeDesktop::panelEdges(const QRect&) const { return {}; }
QMargins NativeDesktop::panelMargins(const QRect& screenGeometry) const
{
    return platform::panelMargins(screenGeometry);
}

QList<NativeDesktop::Action> NativeDesktop::desktopActions(const QRect&) const { return {}; }
QList<NativeDesktop::Action> NativeDesktop::primaryActions(const QRect&) const { return {}; }
bool NativeDesktop::triggerDesktopAction(const QString&, const QRect&) const { return false; }
bool NativeDesktop::hasNativeMenu() const { return false; }
bool NativeDesktop::hasWallpaperSettings() const { return false; }
bool NativeDesktop::openWallpaperSettings() const { return false; }

std::unique_ptr<NativeDesktop> NativeDesktop::detect()
{
    // A desktop with no icons or settings of its own known here gets the
    // simulated one, which the tests set up as they need.
    const platform::RunningDesktop desktop = platform::runningDesktop();
    // Only Other gets the Windows implementation; every recognised Linux desktop gets
    // LinuxDesktop.
    if (desktop == platform::RunningDesktop::Other)
        return makeWindowsDesktop();
    return std::make_unique<LinuxDesktop>(desktop);
}

QString NativeDesktop::resolveWallpaper(const QString& setting)
{
    if (setting.isEmpty())
        return QString();
    // A "file:" URL is turned into a local path; if it does not give one, path is empty and the
    // next check returns.
    const QString path = setting.startsWith(QLatin1String("file:"))
        ? platform::pathOfFileUrl(QUrl(setting))
        : setting;
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    if (info.isFile())
        return info.absoluteFilePath();
    // Anything that is neither a file nor a folder, such as a missing path, has no wallpaper.
    if (!info.isDir())
        return QString();

    QStringList filters;
    // One name filter per readable format, for example "*.png".
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filters << QStringLiteral("*.") + QString::fromLatin1(format);
    // Name filters match without regard to case unless asked otherwise.
    QDirIterator it(path, filters, QDir::Files, QDirIterator::Subdirectories);
    QString chosen;
    qint64 largest = -1;
    while (it.hasNext()) {
        it.next();
        const qint64 size = it.fileInfo().size();
        // A strict comparison keeps the first file found among equal sizes; an empty folder
        // returns an empty string.
        if (size > largest) {
            largest = size;
            chosen = it.filePath();
        }
    }
    return chosen;
}

QStringList nativemenu::desktopEntryExec(const QString& text)
{
    const QString command = platform::KeyFile::fromText(text).value(kMainGroup, kExec);
    QStringList words;
    // splitCommand handles quoting. For example, Exec=foo --open %U gives ["foo", "--open"]. A
    // missing Exec gives an empty list.
    for (const QString& word : QProcess::splitCommand(command)) {
        // Field codes (%f, %U, ...) and the escaped percent sign.
        if (word.size() == 2 && word.startsWith(QLatin1Char('%')))
            continue;
        words << word;
    }
    return words;
}

QHash<QString, bool> nativemenu::plasmaContextMenuOptions(const QString& text)
{
    QHash<QString, bool> options;
    const platform::KeyFile file = platform::KeyFile::fromText(text);
    for (const platform::KeyFile::Group& group : file.groups()) {
        // Keys and values exactly as written: a blank before "=" is part of
        // the key, and only the exact "true" switches an option on.
        for (const platform::KeyFile::Entry& entry : group.entries) {
            if (group.name == kPluginsGroup) {
                // The right button runs another action: no standard menu.
                if (entry.key == kRightButton && entry.value != kStandardMenu)
                    return {};
            } else if (group.name == kRightButtonGroup) {
                // A repeated key overwrites the earlier value; any value other than "true" counts
                // as off.
                options.insert(entry.key, entry.value == QLatin1String("true"));
            }
        }
    }
    return options;
}

}  // namespace qv
