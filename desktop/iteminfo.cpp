#include "desktop/iteminfo.h"

#include "desktop/desktopservices.h"
#include "desktop/trash.h"
#include "platform/desktopsettings.h"
#include "platform/fileassoc.h"
#include "platform/recyclebin.h"
#include "platform/regularfile.h"
#include "platform/shellimages.h"

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QPixmap>

namespace qv {

const QString kRecycleBinName = QStringLiteral("::{645FF040-5081-101B-9F08-00AA002F954E}");
const QString kRecycleBinPath = QStringLiteral("shell:RecycleBinFolder");

namespace {

constexpr int kIconSize = 256;

QFileIconProvider& provider()
{
    static QFileIconProvider p;
    return p;
}

QIcon windowsIcon(const QFileInfo& info)
{
    const QImage image = desktop::shellImage(info.absoluteFilePath(), kIconSize, false);
    if (!image.isNull())
        return QIcon(QPixmap::fromImage(image));
    return provider().icon(info);
}

// The type by name and content; the content is read only from a regular
// file (a FIFO's reader would wait for a writer for ever). For anything
// else the database answers from the file's kind ("inode/fifo", ...) or
// name without opening it.
QMimeType mimeTypeByContent(const QMimeDatabase& db, const QFileInfo& info)
{
    QFile file;
    if (platform::openRegularFile(file, info.absoluteFilePath()))
        return db.mimeTypeForFileNameAndData(info.fileName(), &file);
    return db.mimeTypeForFile(info);
}

// Whether the user has the shell hide the extensions of known types; read
// once per run.
bool hideKnown()
{
    static const bool hide = platform::hidesKnownExtensions();
    return hide;
}

bool knownType(const QString& extension)
{
    static QHash<QString, bool> known;
    const auto it = known.constFind(extension);
    if (it != known.constEnd())
        return it.value();
    const bool yes = platform::isKnownFileType(extension);
    known.insert(extension, yes);
    return yes;
}

// The label of a file name the way the shell shows it.
QString windowsDisplay(const QString& fileName, bool isDir)
{
    if (isDir)
        return fileName;
    const QFileInfo info(fileName);
    const QString extension = info.suffix().toLower();
    if (extension.isEmpty())
        return fileName;
    const QString stem = fileName.left(fileName.size() - extension.size() - 1);
    // ".url" alone has nothing left to show.
    if (stem.isEmpty())
        return fileName;
    static const QStringList never = {QStringLiteral("lnk"), QStringLiteral("url"),
                                      QStringLiteral("pif"), QStringLiteral("appref-ms")};
    if (never.contains(extension))
        return stem;
    if (!hideKnown())
        return fileName;
    return knownType(extension) ? stem : fileName;
}

}  // namespace

ItemFacts ItemInfo::facts() const
{
    ItemFacts f;
    f.name = name;
    f.mimeName = mimeName;
    f.isDir = isDir;
    f.program = isLauncher;
    f.executable = isExecutable;
    f.modified = modified;
    f.size = size;
    f.target = linkTarget;
    return f;
}

SortKey ItemInfo::sortKey(int useCount) const
{
    SortKey k;
    k.name = name;
    k.label = displayName;
    k.type = mimeComment;
    k.modified = modified;
    k.size = size;
    k.useCount = useCount;
    k.isDir = isDir;
    return k;
}

ItemInfo readItemInfo(const QString& path)
{
    if (path == kRecycleBinPath)
        return recycleBinInfo();
    static const QMimeDatabase db;
    const QFileInfo info(path);
    ItemInfo item;
    item.name = info.fileName();
    item.path = info.absoluteFilePath();
    item.isDir = info.isDir();
    item.isSymLink = info.isSymLink();
    item.modified = info.lastModified();
    if (!item.isDir) {
        item.size = info.size();
        item.isExecutable = info.isExecutable();
    }
    if (item.isSymLink)
        item.linkTarget = info.symLinkTarget();
    const QMimeType type = item.isDir ? db.mimeTypeForName(QStringLiteral("inode/directory"))
                                      : mimeTypeByContent(db, info);
    item.mimeName = type.name();
    item.mimeComment = type.comment();
    item.icon = windowsIcon(info);
    item.displayName = windowsDisplay(item.name, item.isDir);
    return item;
}

ItemInfo listedItemInfo(const QString& folder, const ListedFile& file)
{
    static const QMimeDatabase db;
    static QHash<QString, QIcon> icons;
    const QString full = folder + QLatin1Char('/') + file.path;
    const QMimeType type = db.mimeTypeForFile(full, QMimeDatabase::MatchExtension);
    if (type.inherits(QStringLiteral("application/x-desktop")))
        return readItemInfo(full);

    ItemInfo item;
    item.name = file.path.mid(file.path.lastIndexOf(QLatin1Char('/')) + 1);
    item.path = full;
    item.modified = file.modified;
    item.size = file.size;
    item.mimeName = type.name();
    item.mimeComment = type.comment();

    const QFileInfo info(full);
    const QString extension = info.suffix().toLower();
    static const QStringList ownIcons = {QStringLiteral("exe"), QStringLiteral("lnk"),
                                         QStringLiteral("ico"), QStringLiteral("url")};
    const QString key = ownIcons.contains(extension) ? full : QLatin1Char('.') + extension;
    const auto it = icons.constFind(key);
    if (it != icons.constEnd()) {
        item.icon = it.value();
    } else {
        item.icon = windowsIcon(info);
        icons.insert(key, item.icon);
    }
    item.displayName = windowsDisplay(item.name, false);
    return item;
}

ItemInfo recycleBinInfo()
{
    ItemInfo item;
    item.name = kRecycleBinName;
    item.path = kRecycleBinPath;
    item.linkTarget = kRecycleBinPath;
    item.isLauncher = true;
    item.mimeName = QStringLiteral("inode/directory");
    item.displayName = platform::recycleBinName();
    if (item.displayName.isEmpty())
        item.displayName = QCoreApplication::translate("qv", "Recycle Bin");
    const bool empty = trash::isEmpty();
    item.stateName = empty ? QStringLiteral("empty") : QStringLiteral("full");
    const platform::StockIcon stock = empty ? platform::StockIcon::RecycleBinEmpty
                                            : platform::StockIcon::RecycleBinFull;
    for (const int size : {256, 64, 48, 32, 16}) {
        const QImage image = platform::stockIconImage(stock, size);
        if (!image.isNull())
            item.icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal, QIcon::Off);
    }
    return item;
}

}  // namespace qv
