// Popup menus, and the shell's background menu handler of the desktop
// folder, which fills a popup menu with the entries Explorer shows on a
// right-click on the empty desktop and runs the one chosen.
//
// API: popup menus (createPopupMenu, destroyMenu, menuItemCount,
// menuItemAt), menu bitmaps (bitmapSize, copyBitmapRows) and
// DesktopMenuHandler (create, fill, initSubmenu, commandVerb, invoke).
// Menus and bitmaps live in this process, as on Windows.
//
// Simulated: what the handler offers is read, when it is created, from the
// state file "shellmenu.json":
//   {"interfaces": 3,   // menu-message interfaces: 3 both, 2 the second only, 1 none
//    "fill": true,      // false: filling the menu fails
//    "items": [ITEM, ...]}
//   ITEM: {"separator": true}
//       | {"text": "&Vista", "items": [ITEM, ...], "lazy": true,   // a submenu; a lazy
//          "enabled": true}                                        // one is filled on opening
//       | {"text": "...", "verb": "refresh", "enabled": false,     // a command
//          "bitmap": "/path/icon.png" or a number (-1, 1..11),
//          "id": 5}      // optional: the command id as written (normally first id + n)
// Without that file (or with "create": false) there is no handler. Each
// command run is appended to the state file "shellmenu-invoked.json" as
// {"invoked": [{"offset": n, "verb": "...", "text": "...", "owner": id,
// "directory": "..."}, ...]}, the newest last, at most 64 kept.
#pragma once

#include "platform/base/wintree.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace qv::platform {

// 0: no menu. Handles are never reused.
using MenuHandle = std::uint64_t;
// 0: none; -1: drawn by the menu's owner; 1 to 11: system menu bitmaps;
// any other value: an image owned by the handler that made it.
using BitmapHandle = std::int64_t;

constexpr BitmapHandle kBitmapCallback = -1;
constexpr BitmapHandle kLastSystemBitmap = 11;

struct MenuItem {
    bool separator = false;
    bool grayed = false;
    unsigned commandId = 0;  // 0 for separators and submenus
    MenuHandle submenu = 0;
    QString text;
    BitmapHandle bitmap = 0;
};

MenuHandle createPopupMenu();
// Destroys the menu with its submenus; false for an unknown menu.
bool destroyMenu(MenuHandle menu);
// -1 for an unknown menu.
int menuItemCount(MenuHandle menu);
bool menuItemAt(MenuHandle menu, int position, MenuItem* item);

// The bitmap's size; false for a handle that is no image or whose image
// could not be read.
bool bitmapSize(BitmapHandle bitmap, QSize* size);
// Copies the bitmap into `target` (its size, 32-bit premultiplied ARGB, top
// row first) and returns the number of rows copied.
int copyBitmapRows(BitmapHandle bitmap, QImage* target);

struct MenuInvocation {
    unsigned offset = 0;
    QString verb;
    QString text;
    WindowId owner = 0;
    QString directory;
};

// The desktop folder's background menu handler. Its commands' offsets
// count from the first command id given to fill.
class DesktopMenuHandler {
public:
    // Which interface delivers menu messages (a submenu being opened).
    enum class Messages { Second, Third };

    // The handler for a menu owned by `owner`; null when the shell offers
    // none (`error`, may be null, says why).
    static std::unique_ptr<DesktopMenuHandler> create(WindowId owner, QString* error = nullptr);
    ~DesktopMenuHandler();
    DesktopMenuHandler(const DesktopMenuHandler&) = delete;
    DesktopMenuHandler& operator=(const DesktopMenuHandler&) = delete;

    bool hasInterface(Messages which) const;
    // Inserts the entries at `position` with command ids from `firstId` up
    // to `lastId`.
    bool fill(MenuHandle menu, int position, unsigned firstId, unsigned lastId);
    // The message a submenu gets as it opens; false when the handler lacks
    // that interface.
    bool initSubmenu(Messages via, MenuHandle submenu, int position);
    // The command's language-independent verb; false without one or when
    // it is longer than `maxLength`.
    bool commandVerb(unsigned offset, QString* verb, int maxLength) const;
    // Runs the command; false when the offset names none.
    bool invoke(unsigned offset, WindowId owner, const QString& directory);

    struct Entry;

private:
    DesktopMenuHandler() = default;
    const Entry* command(unsigned offset) const;

    std::vector<Entry> m_entries;
    int m_interfaces = 3;
    bool m_fills = true;
    unsigned m_firstId = 0;
    std::map<MenuHandle, std::vector<MenuItem>> m_lazy;  // submenus filled on opening
    std::vector<BitmapHandle> m_bitmaps;
};

// The commands run so far, oldest first.
QList<MenuInvocation> menuInvocations();

}  // namespace qv::platform
