// The shell's own background menu of the desktop, offered in the system's
// empty-desktop menu and run through the shell when chosen.
#include "shell/windowsdesktop.h"

#include "platform/base/desktopview.h"
#include "platform/settingspages.h"
#include "platform/shellmenu.h"
#include "platform/terminal.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#include <limits>

namespace qv {

// One instance of the shell's background menu, kept so that its commands can
// still be run after the menu was read.
struct ShellMenu {
    std::unique_ptr<platform::DesktopMenuHandler> handler;
    bool second = false;  // submenu messages through the second interface (asked only without the third)
    bool third = false;
    platform::MenuHandle menu = 0;
    bool terminalSeen = false;  // the menu has the terminal's open-here command
    QSet<int> offsets;          // the commands listed from it: nothing else is run

    ShellMenu() = default;
    ShellMenu(const ShellMenu&) = delete;
    ShellMenu& operator=(const ShellMenu&) = delete;
    ~ShellMenu()
    {
        if (menu)
            platform::destroyMenu(menu);
        handler.reset();
    }
};

namespace {

constexpr unsigned kFirstCommand = 1;
constexpr unsigned kLastCommand = 0x7FFF;
constexpr int kLastOffset = int(kLastCommand - kFirstCommand);
constexpr int kKeptMenus = 4;
constexpr int kMaxVerb = 127;
const char kShellPrefix[] = "shell:";
// The verb of the terminal's "open here" command.
const QLatin1String kTerminalVerb("{9F156763-7844-4DC4-B2B1-901F640F5155}");

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

NativeDesktop::Action fixedAction(const char* id, const char* text, const char* iconName)
{
    NativeDesktop::Action a;
    a.id = QLatin1String(id);
    a.text = QCoreApplication::translate("qv::NativeDesktop", text);
    a.iconName = QLatin1String(iconName);
    return a;
}

NativeDesktop::Action displayAction()
{
    return fixedAction("display", QT_TRANSLATE_NOOP("qv::NativeDesktop", "Configuración de pantalla"),
                       "preferences-desktop-display");
}

NativeDesktop::Action personalizeAction()
{
    return fixedAction("personalize", QT_TRANSLATE_NOOP("qv::NativeDesktop", "Personalizar"),
                       "preferences-desktop-theme");
}

NativeDesktop::Action terminalAction()
{
    return fixedAction("terminal", QT_TRANSLATE_NOOP("qv::NativeDesktop", "Abrir terminal"),
                       "utilities-terminal");
}

bool terminalFound()
{
    return !platform::terminalProgram().isEmpty();
}

// What stands in for the shell's menu when it cannot be read; the settings
// pages only where something will open them.
QList<NativeDesktop::Action> fallbackActions()
{
    QList<NativeDesktop::Action> list;
    if (terminalFound())
        list << terminalAction();
    if (platform::settingsPagesAvailable()) {
        list.prepend(personalizeAction());
        list.prepend(displayAction());
    }
    return list;
}

// A menu item's bitmap as an icon; null for no bitmap, one drawn by the
// owner, a system bitmap, or one that cannot be copied whole.
QIcon bitmapIcon(platform::BitmapHandle bitmap)
{
    if (bitmap == 0 || bitmap == platform::kBitmapCallback
        || (bitmap >= 1 && bitmap <= platform::kLastSystemBitmap))
        return QIcon();
    QSize size;
    if (!platform::bitmapSize(bitmap, &size) || size.width() <= 0 || size.height() <= 0)
        return QIcon();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || platform::copyBitmapRows(bitmap, &image) != size.height())
        return QIcon();
    return QIcon(QPixmap::fromImage(image));
}

// The entries of one popup menu of the shell, its submenus read as the shell
// opens them; no separator leads, trails or follows another, and submenus
// left empty are dropped.
QList<NativeDesktop::Action> shellItems(ShellMenu& menu, platform::MenuHandle popup,
                                        const QString& prefix)
{
    QList<NativeDesktop::Action> collected;
    const int count = platform::menuItemCount(popup);
    for (int position = 0; position < count; ++position) {
        platform::MenuItem item;
        if (!platform::menuItemAt(popup, position, &item))
            continue;
        if (item.separator) {
            collected << NativeDesktop::Action();
            continue;
        }
        if (item.text.isEmpty())
            continue;
        NativeDesktop::Action action;
        action.text = item.text;
        action.icon = bitmapIcon(item.bitmap);
        action.enabled = !item.grayed;
        if (item.submenu) {
            using Messages = platform::DesktopMenuHandler::Messages;
            if (menu.third)
                menu.handler->initSubmenu(Messages::Third, item.submenu, position);
            else if (menu.second)
                menu.handler->initSubmenu(Messages::Second, item.submenu, position);
            action.children = shellItems(menu, item.submenu, prefix);
            if (action.children.isEmpty())
                continue;
        } else {
            const qint64 offset = qint64(item.commandId) - qint64(kFirstCommand);
            if (offset < 0 || offset > kLastOffset)
                continue;
            action.id = prefix + QString::number(offset);
            QString verb;
            if (menu.handler->commandVerb(unsigned(offset), &verb, kMaxVerb)
                && verb.compare(kTerminalVerb, Qt::CaseInsensitive) == 0)
                menu.terminalSeen = true;
            menu.offsets.insert(int(offset));
        }
        collected << action;
    }

    QList<NativeDesktop::Action> result;
    for (const NativeDesktop::Action& a : std::as_const(collected)) {
        if (a.isSeparator() && (result.isEmpty() || result.constLast().isSeparator()))
            continue;
        result << a;
    }
    while (!result.isEmpty() && result.constLast().isSeparator())
        result.removeLast();
    return result;
}

// A decimal number as ids are written (digits only, no leading zero)
// within 0 to `max`.
bool readDecimal(const QString& text, qint64 max, qint64* value)
{
    if (text.isEmpty() || text.size() > 10 || (text.size() > 1 && text.at(0) == QLatin1Char('0')))
        return false;
    qint64 v = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        v = v * 10 + (c.unicode() - '0');
    }
    if (v > max)
        return false;
    *value = v;
    return true;
}

}  // namespace

QList<NativeDesktop::Action> WindowsDesktop::desktopActions(const QRect&) const
{
    auto menu = std::make_shared<ShellMenu>();
    menu->handler = platform::DesktopMenuHandler::create(platform::desktopWindow());
    if (!menu->handler)
        return fallbackActions();
    using Messages = platform::DesktopMenuHandler::Messages;
    menu->third = menu->handler->hasInterface(Messages::Third);
    if (!menu->third)
        menu->second = menu->handler->hasInterface(Messages::Second);
    menu->menu = platform::createPopupMenu();
    if (menu->menu == 0 || !menu->handler->fill(menu->menu, 0, kFirstCommand, kLastCommand))
        return fallbackActions();

    const int key = ++m_lastMenuKey;
    m_shellMenus.insert(key, menu);
    while (m_shellMenus.size() > kKeptMenus)
        m_shellMenus.erase(m_shellMenus.begin());

    const QList<Action> items =
        shellItems(*menu, menu->menu, QStringLiteral("shell:%1:").arg(key));
    if (items.isEmpty())
        return fallbackActions();
    QList<Action> result;
    if (!menu->terminalSeen && terminalFound())
        result << terminalAction();
    if (!result.isEmpty())
        result << Action();
    result << items;
    return result;
}

QList<NativeDesktop::Action> WindowsDesktop::primaryActions(const QRect& screenGeometry) const
{
    return desktopActions(screenGeometry);
}

bool WindowsDesktop::triggerDesktopAction(const QString& id, const QRect&) const
{
    if (id.startsWith(QLatin1String(kShellPrefix))) {
        // Only an id as handed out, for a menu still kept and a command
        // listed from it, runs anything.
        const QStringList parts = id.split(QLatin1Char(':'));
        qint64 key = 0;
        qint64 offset = 0;
        if (parts.size() != 3 || !readDecimal(parts.at(1), std::numeric_limits<int>::max(), &key)
            || !readDecimal(parts.at(2), kLastOffset, &offset))
            return false;
        const std::shared_ptr<ShellMenu> menu = m_shellMenus.value(int(key));
        if (!menu || !menu->offsets.contains(int(offset)))
            return false;
        return menu->handler->invoke(unsigned(offset), platform::desktopWindow(),
                                     desktopFolder());
    }
    if (id == QLatin1String("display"))
        return platform::openSettingsPage(QUrl(QStringLiteral("ms-settings:display")));
    if (id == QLatin1String("personalize"))
        return platform::openSettingsPage(QUrl(QStringLiteral("ms-settings:personalization")));
    if (id == QLatin1String("terminal"))
        return platform::startTerminal(desktopFolder());
    return false;
}

}  // namespace qv
