// The simulated shell background menu: a hostile description is read within
// bounds, menus die with their submenus, and the invocation record stays small.
#include "platform/base/statedir.h"
#include "platform/shellmenu.h"
#include "tests/common/testmain.h"

#include <QGuiApplication>

using namespace qv::platform;

namespace {

// Writes the state file that DesktopMenuHandler::create reads its menu description from.
bool writeMenu(const QByteArray& json)
{
    return writeState("shellmenu.json", json.toStdString());
}

// How many submenus deep the first item goes.
int depthOf(MenuHandle menu, DesktopMenuHandler& handler)
{
    // Each level goes through initSubmenu before it is read, so lazily filled submenus count too.
    // The walk stops at an empty menu, a failed read or a first item with no submenu.
    int depth = 0;
    MenuItem item;
    while (menuItemCount(menu) > 0 && menuItemAt(menu, 0, &item) && item.submenu) {
        handler.initSubmenu(DesktopMenuHandler::Messages::Third, item.submenu, 0);
        menu = item.submenu;
        ++depth;
    }
    return depth;
}

}  // namespace

class TestShellMenu : public QObject {
    Q_OBJECT
private slots:
    void hostileDescriptions();
    void submenusDieWithTheirMenu();
    void invocationRecordIsCapped();
};

void TestShellMenu::hostileDescriptions()
{
    // Too large to be a menu.
    QVERIFY(writeMenu("{\"items\": [" + QByteArray(2 * 1024 * 1024, ' ') + "]}"));
    // The description is larger than the reader accepts: create fails and fills in a reason.
    QString error;
    QVERIFY(!DesktopMenuHandler::create(0, &error));
    QVERIFY(!error.isEmpty());

    // Nested far deeper than any menu: read to a fixed depth.
    QByteArray nested = R"({"text": "leaf"})";
    // 200 wrapped levels plus the outer list; reading stops at a fixed depth, so only 9 submenu
    // levels come out.
    for (int i = 0; i < 200; ++i)
        nested = R"({"text": "sub", "items": [)" + nested + "]}";
    QVERIFY(writeMenu(R"({"items": [)" + nested + "]}"));
    auto handler = DesktopMenuHandler::create(0);
    QVERIFY(handler);
    MenuHandle menu = createPopupMenu();
    QVERIFY(handler->fill(menu, 0, 1, 0x7FFF));
    QCOMPARE(depthOf(menu, *handler), 9);
    QVERIFY(destroyMenu(menu));

    // Endless siblings: a fixed number of entries.
    QByteArray many = R"({"items": [)";
    for (int i = 0; i < 10000; ++i)
        many += R"({"text": "x"},)";
    many += R"({"text": "last"}]})";
    QVERIFY(writeMenu(many));
    handler = DesktopMenuHandler::create(0);
    QVERIFY(handler);
    menu = createPopupMenu();
    QVERIFY(handler->fill(menu, 0, 1, 0xFFFFFFFFu));
    // The 10001 entries are cut to 4096 items even though the id range would allow more.
    QCOMPARE(menuItemCount(menu), 4096);
    destroyMenu(menu);

    // Wrong types read as absent values; the id range is honoured.
    QVERIFY(writeMenu(R"({"interfaces": "x", "items": [7, "a", {"text": 3}, {"text": "A"}, {"text": "B"}]})"));
    handler = DesktopMenuHandler::create(0);
    QVERIFY(handler && handler->hasInterface(DesktopMenuHandler::Messages::Third));
    menu = createPopupMenu();
    // Ids 10 to 13 give four ids. The three malformed entries take 10, 11 and 12, "A" takes 13,
    // and "B" is dropped because no id is left.
    QVERIFY(handler->fill(menu, 0, 10, 13));
    QCOMPARE(menuItemCount(menu), 4);
    MenuItem item;
    QVERIFY(menuItemAt(menu, 3, &item));
    QCOMPARE(item.text, QStringLiteral("A"));
    QCOMPARE(item.commandId, 13u);
    // Indices past the end and negative indices both fail.
    QVERIFY(!menuItemAt(menu, 4, &item) && !menuItemAt(menu, -1, &item));
    destroyMenu(menu);
}

void TestShellMenu::submenusDieWithTheirMenu()
{
    QVERIFY(writeMenu(R"({"items": [{"text": "Nuevo", "items": [{"text": "Carpeta"}]},
                      {"text": "Vista", "lazy": true, "items": [{"text": "Grandes"}]}]})"));
    auto handler = DesktopMenuHandler::create(0);
    QVERIFY(handler);
    const MenuHandle menu = createPopupMenu();
    QVERIFY(handler->fill(menu, 0, 1, 100));
    MenuItem first, second;
    QVERIFY(menuItemAt(menu, 0, &first) && menuItemAt(menu, 1, &second));
    QCOMPARE(menuItemCount(first.submenu), 1);
    // The eager submenu is filled by fill; the lazy one stays empty until initSubmenu is called
    // for it.
    QCOMPARE(menuItemCount(second.submenu), 0);  // until it opens
    QVERIFY(handler->initSubmenu(DesktopMenuHandler::Messages::Second, second.submenu, 1));
    QCOMPARE(menuItemCount(second.submenu), 1);
    QVERIFY(destroyMenu(menu));
    // A count of -1 marks a dead handle. Destroying the top menu kills both submenus, and a second
    // destroy fails.
    QCOMPARE(menuItemCount(menu), -1);
    QCOMPARE(menuItemCount(first.submenu), -1);
    QCOMPARE(menuItemCount(second.submenu), -1);
    QVERIFY(!destroyMenu(menu));
}

void TestShellMenu::invocationRecordIsCapped()
{
    QVERIFY(writeMenu(R"({"items": [{"text": "A", "verb": "a"}]})"));
    auto handler = DesktopMenuHandler::create(0);
    const MenuHandle menu = createPopupMenu();
    QVERIFY(handler->fill(menu, 0, 1, 100));
    // The menu has only the item at offset 0, so offset 1 is refused.
    QVERIFY(!handler->invoke(1, 0, QString()));
    // 70 calls against a cap of 64: /d0 to /d5 are dropped, and /d69 is the newest record.
    for (int i = 0; i < 70; ++i)
        QVERIFY(handler->invoke(0, 42, QStringLiteral("/d%1").arg(i)));
    const QList<MenuInvocation> runs = menuInvocations();
    QCOMPARE(runs.size(), 64);
    QCOMPARE(runs.constLast().directory, QStringLiteral("/d69"));
    QCOMPARE(runs.constLast().owner, WindowId(42));
    QString verb;
    // A buffer size of 127 holds the verb; size 0 cannot, and the call fails.
    QVERIFY(handler->commandVerb(0, &verb, 127) && verb == QLatin1String("a"));
    QVERIFY(!handler->commandVerb(0, &verb, 0));
    destroyMenu(menu);
}

QV_TEST_MAIN(TestShellMenu, QGuiApplication)
#include "tst_shellmenu.moc"
