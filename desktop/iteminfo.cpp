#include "desktop/iteminfo.h"

#include "desktop/desktopservices.h"
#include "desktop/folderlisting.h"
#include "desktop/launcher.h"
#include "desktop/trash.h"
#include "platform/appchoice.h"
#include "platform/desktopsettings.h"
#include "platform/fileassoc.h"
#include "platform/filenames.h"
#include "platform/recyclebin.h"
#include "platform/regularfile.h"
#include "platform/shellimages.h"

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QMimeDatabase>
#include <QPixmap>

#include <algorithm>
#include <mutex>
#include <unordered_map>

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

// What one type gives every item of it: its description, its icon and
// whether its files carry their own icon (desktop entries). Looked up once
// per type; the icon is only drawn when an item is painted.
struct TypeLook {
    QString comment;
    QIcon icon;
    bool ownIcon = false;
};

TypeLook typeLook(const QString& mimeName)
{
    static const QMimeDatabase db;
    static QHash<QString, TypeLook> looks;
    const auto it = looks.constFind(mimeName);
    if (it != looks.constEnd())
        return it.value();
    const QMimeType type = db.mimeTypeForName(mimeName);
    TypeLook look;
    look.comment = typeComment(mimeName);
    if (mimeName == QLatin1String("inode/directory")) {
        look.icon = provider().icon(QAbstractFileIconProvider::Folder);
    } else {
        look.icon = QIcon::fromTheme(type.iconName());
        if (look.icon.isNull())
            look.icon = QIcon::fromTheme(type.genericIconName());
        if (look.icon.isNull())
            look.icon = provider().icon(QAbstractFileIconProvider::File);
        look.ownIcon = type.inherits(QStringLiteral("application/x-desktop"));
    }
    looks.insert(mimeName, look);
    return look;
}

// The shell's own icon of a file that carries one, else its type's.
QIcon windowsIcon(const QString& path, const TypeLook& look)
{
    if (look.ownIcon) {
        const QImage image = desktop::shellImage(path, kIconSize, false);
        if (!image.isNull())
            return QIcon(QPixmap::fromImage(image));
    }
    return look.icon;
}

// A stock icon of the shell, drawn at each size the first time it is asked
// for (drawing all the sizes at once costs more than the whole first frame).
class StockIconEngine : public QIconEngine {
public:
    explicit StockIconEngine(platform::StockIcon stock) : m_stock(stock) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = std::clamp(std::max(size.width(), size.height()), 1, kIconSize);
        auto it = m_pixmaps.constFind(side);
        if (it == m_pixmaps.constEnd()) {
            const QImage image = platform::stockIconImage(m_stock, side);
            it = m_pixmaps.insert(side, image.isNull() ? QPixmap() : QPixmap::fromImage(image));
        }
        if (mode == QIcon::Normal || it->isNull())
            return it.value();
        // Selected and disabled looks as every other icon gets them.
        return QIcon(it.value()).pixmap(it->size(), mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::clamp(std::min(size.width(), size.height()), 1, kIconSize);
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(kIconSize, kIconSize)};
    }
    QIconEngine* clone() const override { return new StockIconEngine(*this); }
    QString key() const override { return QStringLiteral("qv-stock"); }

private:
    platform::StockIcon m_stock;
    QHash<int, QPixmap> m_pixmaps;
};

// An icon with the theme's emblem of an item that cannot be reached drawn
// over its bottom right corner (the link emblem takes the left one): the
// look of a link whose target is missing.
class BrokenLinkIconEngine : public QIconEngine {
public:
    BrokenLinkIconEngine(QIcon icon, QIcon emblem) : m_icon(std::move(icon)), m_emblem(std::move(emblem)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_icon.paint(painter, rect, Qt::AlignCenter, mode, state);
        const int side = std::min(rect.width(), rect.height());
        const int edge = side >= 39 ? side / 3 : std::min(side, 12);
        m_emblem.paint(painter, QRect(rect.right() - edge + 1, rect.bottom() - edge + 1, edge, edge), Qt::AlignCenter,
                       mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap out(size);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return out;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new BrokenLinkIconEngine(*this); }
    QString key() const override { return QStringLiteral("qv-broken-link"); }

private:
    QIcon m_icon;
    QIcon m_emblem;
};

// The icon of a link whose target is missing: its own with the theme's
// emblem for what cannot be reached, where the theme has one. One per
// icon, so views that cache pixmaps by icon draw it once.
QIcon brokenLinkIcon(const QIcon& icon)
{
    static const QIcon emblem = QIcon::fromTheme(QStringLiteral("emblem-unreadable"));
    if (emblem.isNull() || icon.isNull())
        return icon;
    static QHash<qint64, QIcon> made;
    auto it = made.constFind(icon.cacheKey());
    if (it == made.constEnd())
        it = made.insert(icon.cacheKey(), QIcon(new BrokenLinkIconEngine(icon, emblem)));
    return it.value();
}

// Whether the user has the shell hide the extensions of known types; read
// once per run.
bool hideKnown()
{
    static const bool hide = platform::hidesKnownExtensions();
    return hide;
}

// Asked from the GUI thread and the listing worker alike.
bool knownType(const QString& extension)
{
    static std::mutex mutex;
    static QHash<QString, bool> known;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto it = known.constFind(extension);
        if (it != known.constEnd())
            return it.value();
    }
    const bool yes = platform::isKnownFileType(extension);
    const std::lock_guard<std::mutex> lock(mutex);
    known.insert(extension, yes);
    return yes;
}

// Whether the shell hides this extension of a file name: always for a few,
// else when it hides the extensions of known types and this one is known.
bool hidesExtension(QStringView extension)
{
    const auto decide = [&extension] {
        const QString lower = extension.toString().toLower();
        static const QStringList never = {QStringLiteral("lnk"), QStringLiteral("url"),
                                          QStringLiteral("pif"), QStringLiteral("appref-ms")};
        return never.contains(lower) || (hideKnown() && knownType(lower));
    };
    // Short ASCII extensions, nearly all of them, are looked up without
    // making a string: a first listing labels every name before it shows one.
    if (extension.size() > 8)
        return decide();
    quint64 packed = quint64(extension.size());
    for (const QChar c : extension) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return decide();
        packed = (packed << 7) | quint64(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u);
    }
    static std::mutex mutex;
    static std::unordered_map<quint64, bool> hidden;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto it = hidden.find(packed);
        if (it != hidden.end())
            return it->second;
    }
    const bool hides = decide();
    const std::lock_guard<std::mutex> lock(mutex);
    hidden.emplace(packed, hides);
    return hides;
}

}  // namespace

qsizetype itemLabelLength(QStringView shownName, bool isDir)
{
    if (isDir)
        return shownName.size();
    // What follows the last dot, as QFileInfo::suffix says.
    const qsizetype dot = shownName.lastIndexOf(QLatin1Char('.'));
    // No extension, or nothing before it to show (".url" alone).
    if (dot <= 0 || dot + 1 == shownName.size())
        return shownName.size();
    return hidesExtension(shownName.mid(dot + 1)) ? dot : shownName.size();
}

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
    return describeEntry(listedEntry(QFileInfo(path), true));
}

ItemInfo describeEntry(const ListedEntry& entry)
{
    ItemInfo item;
    item.name = entry.name;
    item.path = entry.path;
    item.isDir = entry.isDir;
    item.isSymLink = entry.isSymLink;
    item.modified = entry.modified;
    item.size = entry.size;
    item.isExecutable = entry.isExecutable;
    item.linkTarget = entry.linkTarget;
    item.mimeName = entry.mimeName;
    const TypeLook look = typeLook(entry.mimeName);
    item.mimeComment = look.comment;
    item.icon = windowsIcon(entry.path, look);
    if (item.isSymLink && !desktop::missingLinkTarget(item.path).isEmpty())
        item.icon = brokenLinkIcon(item.icon);
    item.displayName = itemLabel(item.name, item.isDir);
    // A desktop entry is the desktop's program shortcut: it starts what it
    // names, under its own name. An entry that is not trusted keeps its
    // file's name: it could name itself anything.
    if (look.ownIcon && !item.isDir && platform::isRegularFile(entry.path)) {
        item.isLauncher = true;
        if (launcher::isTrusted(entry.path)) {
            const QString name = platform::entryName(entry.path);
            if (!name.isEmpty())
                item.displayName = name;
        }
    }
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
    const TypeLook look = typeLook(item.mimeName);
    item.mimeComment = look.comment;

    const QFileInfo info(full);
    const QString extension = info.suffix().toLower();
    static const QStringList ownIcons = {QStringLiteral("exe"), QStringLiteral("lnk"),
                                         QStringLiteral("ico"), QStringLiteral("url")};
    const QString key = ownIcons.contains(extension) ? full : QLatin1Char('.') + extension;
    const auto it = icons.constFind(key);
    if (it != icons.constEnd()) {
        item.icon = it.value();
    } else {
        item.icon = windowsIcon(full, look);
        icons.insert(key, item.icon);
    }
    item.displayName = itemLabel(item.name, false);
    return item;
}

void prepareTypeIcons()
{
    // A plain text file's icon goes down the whole chain of themes (most
    // name it only by its generic name).
    for (const char* type : {"inode/directory", "text/plain", "application/octet-stream"})
        typeLook(QString::fromLatin1(type));
}

QString itemLabel(const QString& name, bool isDir)
{
    const QString shown = platform::shownFileName(name);
    return shown.left(itemLabelLength(shown, isDir));
}

QString typeComment(const QString& mimeName)
{
    static std::mutex mutex;
    static QHash<QString, QString> comments;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto it = comments.constFind(mimeName);
        if (it != comments.constEnd())
            return it.value();
    }
    const QString comment = QMimeDatabase().mimeTypeForName(mimeName).comment();
    const std::lock_guard<std::mutex> lock(mutex);
    comments.insert(mimeName, comment);
    return comment;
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
    // The two pictures are the same all run long, and each is drawn only at
    // the sizes views ask for, when they ask.
    static QIcon icons[2];
    QIcon& icon = icons[empty ? 0 : 1];
    if (icon.isNull())
        icon = QIcon(new StockIconEngine(empty ? platform::StockIcon::RecycleBinEmpty
                                              : platform::StockIcon::RecycleBinFull));
    item.icon = icon;
    return item;
}

}  // namespace qv
