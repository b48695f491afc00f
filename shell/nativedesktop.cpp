#include "shell/nativedesktop.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonObject>
#include <QProcess>
#include <QUrl>

namespace qv {

namespace {

// No GNOME implementation of the native desktop exists here; this is what
// one would need to tell whether an outside extension draws the icons.
class GnomeDesktop {
public:
    // GNOME Shell extensions that draw the desktop's icons; the second is
    // the GTK 4 variant of the first.
    static const QStringList kDings;
};

const QStringList GnomeDesktop::kDings = {
    QStringLiteral("ding@rastersoft.com"),
    QStringLiteral("gtk4-ding@smedius.gitlab.com"),
};

const QLatin1String kMainGroup("[Desktop Entry]");
const QLatin1String kExec("Exec=");
const QLatin1String kPluginsGroup("[ActionPlugins][0]");
const QLatin1String kRightButtonGroup("[ActionPlugins][0][RightButton;NoModifier]");
const QLatin1String kRightButton("RightButton;NoModifier");
const QLatin1String kStandardMenu("org.kde.contextmenu");

}  // namespace

NativeDesktop::~NativeDesktop() = default;

bool NativeDesktop::canChangeAutomatically() const { return false; }
bool NativeDesktop::hide(QJsonObject*, QString*) { return false; }
bool NativeDesktop::restore(const QJsonObject&, QString*) { return false; }
bool NativeDesktop::hiddenByQuorvaneSignature() const { return false; }
QString NativeDesktop::hideInstructions() const { return QString(); }
QString NativeDesktop::restoreInstructions() const { return QString(); }
QStringList NativeDesktop::wallpapers() const { return {}; }
QList<QRect> NativeDesktop::desktopWidgets() const { return {}; }
Qt::Edges NativeDesktop::panelEdges(const QRect&) const { return {}; }

QList<NativeDesktop::Action> NativeDesktop::desktopActions(const QRect&) const { return {}; }
QList<NativeDesktop::Action> NativeDesktop::primaryActions(const QRect&) const { return {}; }
bool NativeDesktop::triggerDesktopAction(const QString&, const QRect&) const { return false; }
bool NativeDesktop::hasNativeMenu() const { return false; }
bool NativeDesktop::hasWallpaperSettings() const { return false; }
bool NativeDesktop::openWallpaperSettings() const { return false; }

std::unique_ptr<NativeDesktop> NativeDesktop::detect()
{
    return makeWindowsDesktop();
}

QString NativeDesktop::resolveWallpaper(const QString& setting)
{
    if (setting.isEmpty())
        return QString();
    const QString path = setting.startsWith(QLatin1String("file:"))
        ? QUrl(setting).toLocalFile()
        : setting;
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    if (info.isFile())
        return info.absoluteFilePath();
    if (!info.isDir())
        return QString();

    QStringList filters;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filters << QStringLiteral("*.") + QString::fromLatin1(format);
    // Name filters match without regard to case unless asked otherwise.
    QDirIterator it(path, filters, QDir::Files, QDirIterator::Subdirectories);
    QString chosen;
    qint64 largest = -1;
    while (it.hasNext()) {
        it.next();
        const qint64 size = it.fileInfo().size();
        if (size > largest) {
            largest = size;
            chosen = it.filePath();
        }
    }
    return chosen;
}

QStringList nativemenu::desktopEntryExec(const QString& text)
{
    QString command;
    bool inMain = false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMain = line == kMainGroup;
            continue;
        }
        if (inMain && line.startsWith(kExec)) {
            command = line.mid(kExec.size());
            break;
        }
    }
    QStringList words;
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
    QString group;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            group = line;
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 1)
            continue;
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (group == kPluginsGroup) {
            // The right button runs another action: no standard menu.
            if (key == kRightButton && value != kStandardMenu)
                return {};
        } else if (group == kRightButtonGroup) {
            options.insert(key, value == QLatin1String("true"));
        }
    }
    return options;
}

}  // namespace qv
