/*
 * Simulates shell popup menus and a background context-menu handler in process memory. Menus and
 * bitmaps live in one registry guarded by a mutex and are named by counting handles. A handler is
 * built from the state file shellmenu.json. It fills a caller's menu, giving commands ids from a
 * range, keeps lazy submenus' items until initSubmenu, maps an offset back to its entry for
 * commandVerb and invoke, and appends each invocation to shellmenu-invoked.json. On destruction it
 * frees the bitmaps it loaded and the submenus of items still waiting.
 */
#include "platform/shellmenu.h"

#include "platform/jsonstate.h"
#include "platform/regularfile.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>

#include <cstring>
#include <functional>
#include <mutex>

namespace qv::platform {

// One item of the parsed description; kept across fills so command() can map an id back to it.
struct DesktopMenuHandler::Entry {
    bool separator = false;
    bool submenu = false;
    bool lazy = false;
    bool grayed = false;
    QString text;
    QString verb;
    bool fixedId = false;  // the handler writes this id whatever the range
    unsigned id = 0;       // the id given at the last fill
    // A path is loaded into the registry at each fill; otherwise bitmapCode is handed to the item
    // unchanged.
    QString bitmapPath;
    BitmapHandle bitmapCode = 0;
    std::vector<Entry> children;
};

namespace {

const char kMenuFile[] = "shellmenu.json";
const char kInvokedFile[] = "shellmenu-invoked.json";
// Levels 0 to 8 are read; an entry at depth 8 still becomes a submenu, but an empty one.
constexpr int kMaxDepth = 8;
// One budget for the whole tree: entries past the 4096th, at any level, are dropped.
constexpr int kMaxEntries = 4096;
constexpr int kMaxBitmapSide = 1024;
constexpr int kKeptInvocations = 64;

struct Registry {
    std::mutex mutex;
    std::map<MenuHandle, std::vector<MenuItem>> menus;
    std::map<BitmapHandle, QImage> bitmaps;  // a null image could not be read
    // Menu handles start at 1, so a submenu field of 0 reads as no submenu.
    MenuHandle nextMenu = 1;
    BitmapHandle nextBitmap = 0x10000;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// Each call hands out a new handle, even when the file is missing or too large: the registry then
// holds a null image, which bitmapSize and copyBitmapRows refuse.
BitmapHandle loadBitmap(const QString& path)
{
    QImage image;
    // Only a regular file: a FIFO named as a bitmap would hold the menu.
    QFile file;
    if (openRegularFile(file, path)) {
        QImageReader reader(&file);
        const QSize size = reader.size();
        // The header's size is checked before decoding, so an oversized image is never decoded.
        if (size.isValid() && size.width() <= kMaxBitmapSide && size.height() <= kMaxBitmapSide)
            image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    Registry& r = registry();
    // The lock is taken only after the file is read, so other threads do not wait on disk reads.
    std::lock_guard<std::mutex> lock(r.mutex);
    const BitmapHandle handle = r.nextBitmap++;
    r.bitmaps[handle] = image;
    return handle;
}

void freeBitmap(BitmapHandle handle)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.bitmaps.erase(handle);
}

bool insertItems(MenuHandle menu, int position, const std::vector<MenuItem>& items)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.menus.find(menu);
    if (it == r.menus.end())
        return false;
    std::vector<MenuItem>& list = it->second;
    // A negative position appends; a position past the end is clamped: position 10 in a 3-item
    // list inserts at 3.
    const size_t at = position < 0 ? list.size() : std::min(size_t(position), list.size());
    list.insert(list.begin() + std::ptrdiff_t(at), items.begin(), items.end());
    return true;
}

// Reads the entries of one menu level; `budget` caps the entries of the
// whole description.
void readEntries(const QJsonArray& array, int depth, int* budget,
                 std::vector<DesktopMenuHandler::Entry>* out)
{
    for (const QJsonValue& value : array) {
        if (*budget <= 0)
            return;
        --*budget;
        const QJsonObject o = value.toObject();
        DesktopMenuHandler::Entry e;
        e.separator = o.value(QLatin1String("separator")).toBool();
        e.text = o.value(QLatin1String("text")).toString();
        e.verb = o.value(QLatin1String("verb")).toString();
        e.grayed = !o.value(QLatin1String("enabled")).toBool(true);
        const QJsonValue id = o.value(QLatin1String("id"));
        // An id given as a number is fixed. It is clamped to 0..0xFFFFFFFF, so -5 becomes 0, which
        // command() never matches.
        if (id.isDouble()) {
            e.fixedId = true;
            e.id = unsigned(qBound<qint64>(0, id.toInteger(), 0xFFFFFFFFLL));
        }
        const QJsonValue bitmap = o.value(QLatin1String("bitmap"));
        if (bitmap.isString())
            e.bitmapPath = bitmap.toString();
        else if (bitmap.isDouble())
            e.bitmapCode = bitmap.toInteger();
        const QJsonValue items = o.value(QLatin1String("items"));
        // A separator never becomes a submenu, even when it has items.
        if (!e.separator && items.isArray()) {
            e.submenu = true;
            e.lazy = o.value(QLatin1String("lazy")).toBool();
            if (depth < kMaxDepth)
                readEntries(items.toArray(), depth + 1, budget, &e.children);
        }
        out->push_back(std::move(e));
    }
}

// These items were built for a lazy submenu that never opened; no menu holds them, so their
// submenus are destroyed here.
void destroyPending(const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (item.submenu)
            destroyMenu(item.submenu);
    }
}

}  // namespace

MenuHandle createPopupMenu()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const MenuHandle handle = r.nextMenu++;
    // operator[] creates the empty item list that marks the handle as live.
    r.menus[handle];
    return handle;
}

bool destroyMenu(MenuHandle menu)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.menus.find(menu) == r.menus.end())
        return false;
    // Walks nested submenus with a stack instead of recursion; a handle already gone is skipped.
    std::vector<MenuHandle> pending{menu};
    while (!pending.empty()) {
        const MenuHandle h = pending.back();
        pending.pop_back();
        auto it = r.menus.find(h);
        if (it == r.menus.end())
            continue;
        for (const MenuItem& item : it->second) {
            if (item.submenu)
                pending.push_back(item.submenu);
        }
        r.menus.erase(it);
    }
    return true;
}

int menuItemCount(MenuHandle menu)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.menus.find(menu);
    // -1 marks an unknown handle, which fill() checks before building anything.
    return it == r.menus.end() ? -1 : int(it->second.size());
}

bool menuItemAt(MenuHandle menu, int position, MenuItem* item)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.menus.find(menu);
    if (it == r.menus.end() || position < 0 || size_t(position) >= it->second.size())
        return false;
    *item = it->second[size_t(position)];
    return true;
}

bool bitmapSize(BitmapHandle bitmap, QSize* size)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.bitmaps.find(bitmap);
    if (it == r.bitmaps.end() || it->second.isNull())
        return false;
    *size = it->second.size();
    return true;
}

int copyBitmapRows(BitmapHandle bitmap, QImage* target)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.bitmaps.find(bitmap);
    // The target must match exactly: the same size and the premultiplied ARGB format loadBitmap
    // stores. Otherwise no rows are copied.
    if (it == r.bitmaps.end() || it->second.isNull() || !target
        || target->size() != it->second.size()
        || target->format() != QImage::Format_ARGB32_Premultiplied)
        return 0;
    const QImage& source = it->second;
    // 4 bytes per pixel; only width × 4 bytes of each row are copied, so row padding in the target
    // is left as it is.
    const size_t rowBytes = size_t(source.width()) * 4;
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(target->scanLine(y), source.constScanLine(y), rowBytes);
    return source.height();
}

std::unique_ptr<DesktopMenuHandler> DesktopMenuHandler::create(WindowId owner, QString* error)
{
    Q_UNUSED(owner);
    auto fail = [error](const char* why) {
        if (error)
            *error = QString::fromLatin1(why);
        return nullptr;
    };
    const QJsonDocument doc = readJsonState(kMenuFile);
    // A null document is reported as no handler; a document that is not an object is reported as
    // unreadable.
    if (doc.isNull())
        return fail("no background menu handler");
    if (!doc.isObject())
        return fail("menu description unreadable");
    const QJsonObject root = doc.object();
    // "create": false in the description also means no handler.
    if (!root.value(QLatin1String("create")).toBool(true))
        return fail("no background menu handler");

    std::unique_ptr<DesktopMenuHandler> handler(new DesktopMenuHandler);
    // Defaults to 3 and is clamped to 1..3: 7 becomes 3 and 0 becomes 1.
    handler->m_interfaces = qBound(1, root.value(QLatin1String("interfaces")).toInt(3), 3);
    handler->m_fills = root.value(QLatin1String("fill")).toBool(true);
    int budget = kMaxEntries;
    readEntries(root.value(QLatin1String("items")).toArray(), 0, &budget, &handler->m_entries);
    return handler;
}

DesktopMenuHandler::~DesktopMenuHandler()
{
    // Only the submenus of items still waiting are destroyed here; menus already inserted belong
    // to the caller's menu tree.
    for (const auto& pending : m_lazy)
        destroyPending(pending.second);
    for (const BitmapHandle b : m_bitmaps)
        freeBitmap(b);
}

bool DesktopMenuHandler::hasInterface(Messages which) const
{
    // Third needs level 3 and any other value needs level 2, so a handler with 1 answers none of
    // them.
    return m_interfaces >= (which == Messages::Third ? 3 : 2);
}

bool DesktopMenuHandler::fill(MenuHandle menu, int position, unsigned firstId, unsigned lastId)
{
    // An unknown menu handle, or "fill": false, makes the fill fail before any id is handed out.
    if (!m_fills || menuItemCount(menu) < 0)
        return false;
    // Stored so that later offsets are read relative to this fill's first id.
    m_firstId = firstId;
    // Kept 64-bit so next++ after 0xFFFFFFFF does not wrap back into the range.
    quint64 next = firstId;
    // Builds the items of one level, giving every command its id; a lazy
    // submenu's items wait in m_lazy until it opens.
    std::function<std::vector<MenuItem>(std::vector<Entry>&)> build =
        [&](std::vector<Entry>& entries) {
            std::vector<MenuItem> items;
            for (Entry& e : entries) {
                MenuItem item;
                item.text = e.text;
                item.grayed = e.grayed;
                if (e.separator) {
                    item.separator = true;
                    item.text.clear();
                } else if (e.submenu) {
                    // Submenus are created and built at once, lazy ones too; only the insertion of
                    // their items waits.
                    item.submenu = createPopupMenu();
                    std::vector<MenuItem> children = build(e.children);
                    if (e.lazy)
                        m_lazy[item.submenu] = std::move(children);
                    else
                        insertItems(item.submenu, 0, children);
                } else {
                    if (!e.fixedId) {
                        // Once the range runs out, commands without a fixed id are left out of the
                        // menu: with firstId 100 and lastId 101, only two of them appear.
                        if (next > lastId)
                            continue;
                        // Written back into the entry so that command() can find it after the
                        // fill.
                        e.id = unsigned(next++);
                    }
                    item.commandId = e.id;
                    if (!e.bitmapPath.isEmpty()) {
                        // A new bitmap is loaded at every fill; the handle is kept so the
                        // destructor frees it.
                        item.bitmap = loadBitmap(e.bitmapPath);
                        m_bitmaps.push_back(item.bitmap);
                    } else {
                        item.bitmap = e.bitmapCode;
                    }
                }
                items.push_back(item);
            }
            return items;
        };
    return insertItems(menu, position, build(m_entries));
}

bool DesktopMenuHandler::initSubmenu(Messages via, MenuHandle submenu, int position)
{
    Q_UNUSED(position);
    if (!hasInterface(via))
        return false;
    // A submenu that is not lazy, or was already filled, still yields true as long as the
    // interface is there.
    auto it = m_lazy.find(submenu);
    if (it != m_lazy.end()) {
        insertItems(submenu, 0, it->second);
        m_lazy.erase(it);
    }
    return true;
}

const DesktopMenuHandler::Entry* DesktopMenuHandler::command(unsigned offset) const
{
    // With firstId 100, offset 2 looks for id 102.
    const quint64 id = quint64(m_firstId) + offset;
    std::vector<const std::vector<Entry>*> levels{&m_entries};
    while (!levels.empty()) {
        const std::vector<Entry>* level = levels.back();
        levels.pop_back();
        // Each level's own entries are checked before the submenus found in it; with duplicate
        // fixed ids, the first entry met wins.
        for (const Entry& e : *level) {
            if (e.submenu)
                levels.push_back(&e.children);
            else if (!e.separator && e.id != 0 && e.id == id)
                return &e;
        }
    }
    return nullptr;
}

bool DesktopMenuHandler::commandVerb(unsigned offset, QString* verb, int maxLength) const
{
    const Entry* e = command(offset);
    // No verb, or one longer than maxLength, fails: with maxLength 4, "open" is returned but
    // "paste" is not.
    if (!e || e->verb.isEmpty() || e->verb.size() > maxLength)
        return false;
    *verb = e->verb;
    return true;
}

bool DesktopMenuHandler::invoke(unsigned offset, WindowId owner, const QString& directory)
{
    const Entry* e = command(offset);
    if (!e)
        return false;
    QJsonObject record;
    record.insert(QLatin1String("offset"), qint64(offset));
    record.insert(QLatin1String("verb"), e->verb);
    record.insert(QLatin1String("text"), e->text);
    record.insert(QLatin1String("owner"), qint64(owner));
    record.insert(QLatin1String("directory"), directory);
    // Each invocation is appended; past 64, the oldest are dropped.
    return updateJsonState(kInvokedFile, [&](QJsonDocument& doc) {
        QJsonArray list = doc.object().value(QLatin1String("invoked")).toArray();
        list.append(record);
        while (list.size() > kKeptInvocations)
            list.removeFirst();
        QJsonObject root;
        root.insert(QLatin1String("invoked"), list);
        doc.setObject(root);
        return true;
    });
}

// Returned oldest first; a missing field reads back as 0 or as an empty string.
QList<MenuInvocation> menuInvocations()
{
    QList<MenuInvocation> list;
    const QJsonArray array = readJsonState(kInvokedFile).object().value(QLatin1String("invoked")).toArray();
    for (const QJsonValue& v : array) {
        const QJsonObject o = v.toObject();
        MenuInvocation m;
        m.offset = unsigned(o.value(QLatin1String("offset")).toInteger());
        m.verb = o.value(QLatin1String("verb")).toString();
        m.text = o.value(QLatin1String("text")).toString();
        m.owner = WindowId(o.value(QLatin1String("owner")).toInteger());
        m.directory = o.value(QLatin1String("directory")).toString();
        list << m;
    }
    return list;
}

}  // namespace qv::platform
