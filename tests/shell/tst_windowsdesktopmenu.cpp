// The shell's background menu of the desktop as the Windows native desktop
// offers it: read from the simulated shell menu, tidied, with the terminal
// entry and the fixed fallback list, and run again by id.
#include "platform/testing/desktopshell.h"
#include "platform/base/desktopview.h"
#include "platform/settingspages.h"
#include "platform/testing/statefiles.h"
#include "platform/shellmenu.h"
#include "shell/nativedesktop.h"
#include "tests/common/fifoprobe.h"
#include "tests/common/testmain.h"

#include <QGuiApplication>
#include <QStandardPaths>

using namespace qv;
using namespace qv::platform;
using namespace qv::platform::testing;

namespace {

// The verb the "shell has the terminal" row puts on a shell entry. With that entry present, the
// fixed terminal entry is not added.
const QByteArray kTerminalVerb = "{9f156763-7844-4dc4-b2b1-901f640f5155}";

// "-" for a separator, "id text" for a command, "text{...}" for a submenu,
// " (off)" for a disabled entry; entries joined by "|".
QString render(const QList<NativeDesktop::Action>& list)
{
    // Children are rendered recursively inside braces after the " (off)" marker. For example, a
    // disabled "Nuevo" with one child gives "Nuevo (off){shell:1:1 Carpeta}". An entry without an
    // id, such as a submenu, shows its text only.
    QStringList parts;
    for (const NativeDesktop::Action& a : list) {
        if (a.isSeparator()) {
            parts << QStringLiteral("-");
            continue;
        }
        QString s = a.id.isEmpty() ? a.text : a.id + QLatin1Char(' ') + a.text;
        if (!a.enabled)
            s += QStringLiteral(" (off)");
        if (!a.children.isEmpty())
            s += QLatin1Char('{') + render(a.children) + QLatin1Char('}');
        parts << s;
    }
    return parts.join(QLatin1Char('|'));
}

// These are thin wrappers over the shell menu description that the simulated shell reads when a
// menu is built.
bool writeMenu(const QByteArray& json)
{
    return setDesktopMenuDescription(json);
}

void removeMenu()
{
    removeDesktopMenuDescription();
}

}  // namespace

class TestWindowsDesktopMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void readsTheShellMenu_data();
    void readsTheShellMenu();
    void fallbackEntries();
    void bitmapsBecomeIcons();
    void keepsTheFourNewestMenus();
    void runsOnlyWellFormedIds_data();
    void runsOnlyWellFormedIds();
    void runsTheFixedEntries();
    void noSettingsPagesWithoutTheShell();

private:
    // Puts bin/wt on PATH or takes it off.
    void useTerminal(bool on);

    // Holds bin/wt and the argument record. It lives for the whole test case, so the script stays
    // available.
    QTemporaryDir m_dir;
    // The PATH from before any change, restored whenever the terminal is turned off.
    QByteArray m_path;
    QString m_terminalRecord;
};

void TestWindowsDesktopMenu::initTestCase()
{
    // PATH is saved before anything changes it, since useTerminal() rebuilds it from this copy.
    m_path = qgetenv("PATH");
    // A real wt on the saved PATH would be found even with the terminal turned off, so every "no
    // terminal" row would be wrong.
    if (!QStandardPaths::findExecutable(QStringLiteral("wt")).isEmpty())
        QSKIP("a program named wt is on the search path");
    // A stand-in terminal that writes down its arguments.
    m_terminalRecord = m_dir.filePath(QStringLiteral("wt-args"));
    QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
    QFile script(m_dir.filePath(QStringLiteral("bin/wt")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes each argument on its own line to a .tmp file and then renames it. A test
    // polling for the record file only ever sees it complete.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(m_terminalRecord)
                 + ".tmp' && mv '" + QFile::encodeName(m_terminalRecord) + ".tmp' '"
                 + QFile::encodeName(m_terminalRecord) + "'\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestWindowsDesktopMenu::init()
{
    // Every test starts with no terminal, no menu description and a fresh 1280x720 shell, so the
    // menu key counter starts again at 1.
    useTerminal(false);
    removeMenu();
    endDesktopShell();
    startDesktopShell(DesktopShape::ViewUnderDesktop, Rect{0, 0, 1280, 720}, 4242);
}

void TestWindowsDesktopMenu::useTerminal(bool on)
{
    // Prepends the bin folder when on, so its wt is found before anything else on PATH.
    qputenv("PATH", on ? QFile::encodeName(m_dir.filePath(QStringLiteral("bin"))) + ':' + m_path
                       : m_path);
}

void TestWindowsDesktopMenu::readsTheShellMenu_data()
{
    QTest::addColumn<QByteArray>("menu");
    QTest::addColumn<bool>("terminal");  // "wt" on the search path
    QTest::addColumn<QString>("expected");

    // The fixed fallback entries, display and personalize. withTerminal appends the terminal entry
    // after them.
    const QString fallback = QStringLiteral("display Configuración de pantalla|personalize Personalizar");
    const QString withTerminal = fallback + QStringLiteral("|terminal Abrir terminal");

    // Leading, doubled and trailing separators are dropped. Offsets count commands, not
    // separators: A is 0 and B is 1.
    QTest::newRow("separators tidied")
        << QByteArray(R"({"items": [{"separator": true}, {"text": "A"}, {"separator": true},
                      {"separator": true}, {"text": "B"}, {"separator": true}]})")
        << false << "shell:1:0 A|-|shell:1:1 B";
    // Empty submenus, submenus of separators only, and submenus whose only entry has no text are
    // dropped. Their text-less command still uses an offset: C is 1, the empty "" is 2, and D is
    // 3.
    QTest::newRow("empty submenus dropped")
        << QByteArray(R"({"items": [{"text": "A"}, {"text": "Vacío", "items": []},
                      {"text": "Vista", "lazy": true, "items": [{"text": "C"}]},
                      {"text": "Rayas", "items": [{"separator": true}, {"separator": true}]},
                      {"text": "Sin nombre", "items": [{"text": ""}]},
                      {"separator": true}, {"text": "Nuevo", "items": [{"separator": true},
                      {"text": "D"}, {"separator": true}]}]})")
        << false << "shell:1:0 A|Vista{shell:1:1 C}|-|Nuevo{shell:1:3 D}";
    QTest::newRow("submenu filled through the second interface")
        << QByteArray(R"({"interfaces": 2, "items": [{"text": "Vista", "lazy": true,
                      "items": [{"text": "C"}]}]})")
        << false << "Vista{shell:1:0 C}";
    // With interfaces 1 the lazy submenu stays empty and is dropped, while A remains.
    QTest::newRow("submenu left empty without a message interface")
        << QByteArray(R"({"interfaces": 1, "items": [{"text": "A"}, {"text": "Vista",
                      "lazy": true, "items": [{"text": "C"}]}]})")
        << false << "shell:1:0 A";
    // An explicit id gives offset id minus 1: 32767 gives 32766 and 1 gives 0. Id 0 and ids from
    // 32768 up are dropped.
    QTest::newRow("command ids out of range")
        << QByteArray(R"({"items": [{"text": "Cero", "id": 0}, {"text": "Alto", "id": 40000},
                      {"text": "Justo", "id": 32768}, {"text": "Tope", "id": 32767},
                      {"text": "Uno", "id": 1}]})")
        << false << "shell:1:32766 Tope|shell:1:0 Uno";
    // Entries without text are not listed but still take offsets 0 and 1, so A is shell:1:2.
    QTest::newRow("items without text")
        << QByteArray(R"({"items": [{"text": ""}, {"text": "", "items": [{"text": "X"}]},
                      {"text": "A"}]})")
        << false << "shell:1:2 A";
    QTest::newRow("grayed items")
        << QByteArray(R"({"items": [{"text": "&Pegar", "enabled": false},
                      {"text": "Nuevo", "enabled": false, "items": [{"text": "Carpeta"}]}]})")
        << false << "shell:1:0 &Pegar (off)|Nuevo (off){shell:1:1 Carpeta}";
    // The terminal entry goes first, with a separator before the shell's entries.
    QTest::newRow("terminal added")
        << QByteArray(R"({"items": [{"text": "A"}]})") << true
        << "terminal Abrir terminal|-|shell:1:0 A";
    // A shell entry carrying kTerminalVerb, even inside a submenu, stops the fixed terminal entry
    // from being added. Other verbs, as in the next row, do not.
    QTest::newRow("shell has the terminal")
        << QByteArray(R"({"items": [{"text": "A"}, {"text": "Más", "items": [{"text": "Terminal",
                      "verb": ")" + kTerminalVerb + R"("}]}]})")
        << true << "shell:1:0 A|Más{shell:1:1 Terminal}";
    QTest::newRow("other verbs are no terminal")
        << QByteArray(R"({"items": [{"text": "A", "verb": "openterminal"}]})") << true
        << "terminal Abrir terminal|-|shell:1:0 A";
    // The fallback list, with the terminal appended when wt is found, is used when there is no
    // description, it cannot be read, the handler refuses, filling fails, or nothing is left after
    // tidying.
    QTest::newRow("no handler") << QByteArray() << false << fallback;
    QTest::newRow("no handler, terminal") << QByteArray() << true << withTerminal;
    QTest::newRow("unreadable description") << QByteArray("{\"items\": [") << true << withTerminal;
    QTest::newRow("handler refused") << QByteArray(R"({"create": false, "items": [{"text": "A"}]})")
                                     << false << fallback;
    QTest::newRow("filling failed") << QByteArray(R"({"fill": false, "items": [{"text": "A"}]})")
                                    << false << fallback;
    QTest::newRow("nothing listed")
        << QByteArray(R"({"items": [{"separator": true}, {"text": ""}, {"text": "S", "items": []}]})")
        << true << withTerminal;
}

void TestWindowsDesktopMenu::readsTheShellMenu()
{
    QFETCH(QByteArray, menu);
    QFETCH(bool, terminal);
    QFETCH(QString, expected);
    // A null menu means no description is written; init() already removed any earlier one.
    if (!menu.isNull())
        QVERIFY(writeMenu(menu));
    useTerminal(terminal);
    std::unique_ptr<NativeDesktop> desktop = makeWindowsDesktop();
    QCOMPARE(render(desktop->desktopActions(QRect(0, 0, 1280, 720))), expected);
    // The primary list is the same, read from a new menu.
    QString primary = render(desktop->primaryActions(QRect()));
    // The desktop list used menu key 1 and the primary list key 2. Swapping the key lets the same
    // expected string cover both.
    primary.replace(QStringLiteral("shell:2:"), QStringLiteral("shell:1:"));
    QCOMPARE(primary, expected);
}

// With no menu description, the fallback list and the terminal are given. They carry theme icon
// names and no pixmaps.
void TestWindowsDesktopMenu::fallbackEntries()
{
    useTerminal(true);
    const QList<NativeDesktop::Action> list = makeWindowsDesktop()->desktopActions(QRect());
    QCOMPARE(list.size(), 3);
    const char* icons[] = {"preferences-desktop-display", "preferences-desktop-theme",
                           "utilities-terminal"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(list.at(i).iconName, QLatin1String(icons[i]));
        QVERIFY(list.at(i).icon.isNull());
        QVERIFY(list.at(i).enabled);
        QVERIFY(list.at(i).children.isEmpty());
    }
}

void TestWindowsDesktopMenu::bitmapsBecomeIcons()
{
    QTemporaryDir dir;
    // Only this 16x12 image at alpha 128 should become an icon. The huge image, the file with a
    // PNG signature and nothing more, the FIFO, the missing path and the numeric bitmap values
    // must all give a null icon.
    QImage red(16, 12, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0, 128));
    const QString redPath = dir.filePath(QStringLiteral("red.png"));
    QVERIFY(red.save(redPath));
    QImage huge(2000, 2, QImage::Format_ARGB32);
    huge.fill(Qt::blue);
    const QString hugePath = dir.filePath(QStringLiteral("huge.png"));
    QVERIFY(huge.save(hugePath));
    const QString garbage = dir.filePath(QStringLiteral("garbage.png"));
    QFile g(garbage);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write("\x89PNG\r\n\x1a\n not really");
    g.close();
    // A FIFO named as a bitmap is not opened: its reader would wait.
    qvtest::FifoProbe probe;
    const QString pipe = dir.filePath(QStringLiteral("pipe.png"));
    QVERIFY(probe.make(pipe));

    const QByteArray menu = R"({"items": [{"text": "Rojo", "bitmap": ")" + redPath.toUtf8()
        + R"("}, {"text": "Callback", "bitmap": -1}, {"text": "Sistema", "bitmap": 5},
        {"text": "Enorme", "bitmap": ")" + hugePath.toUtf8() + R"("},
        {"text": "Roto", "bitmap": ")" + garbage.toUtf8() + R"("},
        {"text": "Tubo", "bitmap": ")" + pipe.toUtf8() + R"("},
        {"text": "Falta", "bitmap": "/nonexistent/x.png"}, {"text": "Ninguno"}]})";
    QVERIFY(writeMenu(menu));
    const QList<NativeDesktop::Action> list = makeWindowsDesktop()->desktopActions(QRect());
    QCOMPARE(list.size(), 8);
    // The probe records who opened the FIFO; an empty list shows it was never opened.
    QCOMPARE(probe.opened(), QStringList());
    const QImage icon = list.at(0).icon.pixmap(QSize(16, 12)).toImage();
    QCOMPARE(icon.size(), QSize(16, 12));
    // The pixel keeps both the red colour and its alpha of 128.
    QCOMPARE(icon.pixelColor(3, 3), QColor(255, 0, 0, 128));
    QVERIFY(list.at(0).iconName.isEmpty());
    for (int i = 1; i < 8; ++i)
        QVERIFY2(list.at(i).icon.isNull(), qPrintable(list.at(i).text));
}

void TestWindowsDesktopMenu::keepsTheFourNewestMenus()
{
    QVERIFY(writeMenu(R"({"items": [{"text": "Actualizar", "verb": "refresh"},
                      {"text": "Pegar", "verb": "paste"}]})"));
    std::unique_ptr<NativeDesktop> desktop = makeWindowsDesktop();
    // One opening of the empty-desktop menu reads both lists.
    for (int i = 0; i < 3; ++i) {
        // Three rounds of two reads build menus with keys 1 to 6.
        desktop->desktopActions(QRect());
        desktop->primaryActions(QRect());
    }
    const int before = menuInvocations().size();
    for (int key = 1; key <= 6; ++key) {
        const QString id = QStringLiteral("shell:%1:1").arg(key);
        // Only keys 3 to 6 still run, so the four newest menus are kept and older ones are
        // dropped.
        QCOMPARE(desktop->triggerDesktopAction(id, QRect()), key >= 3);
    }
    const QList<MenuInvocation> runs = menuInvocations().mid(before);
    QCOMPARE(runs.size(), 4);
    const QString desktopFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    for (const MenuInvocation& run : runs) {
        // Offset 1 is "Pegar", the second item, whose verb is paste. Each run is owned by the
        // desktop window and runs in the desktop folder.
        QCOMPARE(run.offset, 1u);
        QCOMPARE(run.verb, QStringLiteral("paste"));
        QCOMPARE(run.owner, desktopWindow());
        QCOMPARE(run.directory, desktopFolder);
    }
    // A kept menu can be run again.
    QVERIFY(desktop->triggerDesktopAction(QStringLiteral("shell:6:0"), QRect()));
    QCOMPARE(menuInvocations().constLast().verb, QStringLiteral("refresh"));
}

void TestWindowsDesktopMenu::runsOnlyWellFormedIds_data()
{
    // Ids run only as "shell:<key>:<offset>" with a lowercase prefix and exactly three parts. Both
    // numbers must be plain decimal digits with no sign, blank or leading zero, and the key must
    // fit 32 bits. The offset must be below 32767 and listed in a menu that was built.
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("runs");
    QTest::newRow("well formed") << "shell:1:0" << true;
    QTest::newRow("second command") << "shell:1:2" << true;
    QTest::newRow("fourth part") << "shell:1:0:0" << false;
    QTest::newRow("no offset, no colon") << "shell:1" << false;
    QTest::newRow("empty offset") << "shell:1:" << false;
    QTest::newRow("empty key") << "shell::0" << false;
    QTest::newRow("key not a number") << "shell:uno:0" << false;
    QTest::newRow("offset not a number") << "shell:1:abc" << false;
    QTest::newRow("offset past 16 bits") << "shell:1:65536" << false;
    QTest::newRow("offset past the last command") << "shell:1:32767" << false;
    QTest::newRow("offset never listed") << "shell:1:1" << false;
    QTest::newRow("signed offset") << "shell:1:+0" << false;
    QTest::newRow("negative offset") << "shell:1:-0" << false;
    QTest::newRow("blank in offset") << "shell:1: 0" << false;
    QTest::newRow("leading zero") << "shell:01:0" << false;
    QTest::newRow("key past 32 bits") << "shell:4294967297:0" << false;
    QTest::newRow("menu never built") << "shell:7:0" << false;
    QTest::newRow("prefix in capitals") << "SHELL:1:0" << false;
    QTest::newRow("unknown id") << "refresh" << false;
    QTest::newRow("empty id") << QString() << false;
}

void TestWindowsDesktopMenu::runsOnlyWellFormedIds()
{
    QFETCH(QString, id);
    QFETCH(bool, runs);
    // Offset 1 is a command without text, never listed.
    QVERIFY(writeMenu(R"({"items": [{"text": "A", "verb": "a"}, {"text": ""},
                      {"text": "B", "verb": "b"}]})"));
    std::unique_ptr<NativeDesktop> desktop = makeWindowsDesktop();
    // The listing is checked first so each row's id is judged against a known menu.
    QCOMPARE(render(desktop->desktopActions(QRect())), QStringLiteral("shell:1:0 A|shell:1:2 B"));
    const int before = menuInvocations().size();
    QCOMPARE(desktop->triggerDesktopAction(id, QRect()), runs);
    // A run that succeeds records exactly one invocation; a refused id records none.
    QCOMPARE(menuInvocations().size(), before + (runs ? 1 : 0));
}

void TestWindowsDesktopMenu::runsTheFixedEntries()
{
    std::unique_ptr<NativeDesktop> desktop = makeWindowsDesktop();
    // display and personalize open their settings pages even with no menu description.
    QVERIFY(desktop->triggerDesktopAction(QStringLiteral("display"), QRect()));
    QCOMPARE(openedSettingsPages().constLast(), QStringLiteral("ms-settings:display"));
    QVERIFY(desktop->triggerDesktopAction(QStringLiteral("personalize"), QRect()));
    QCOMPARE(openedSettingsPages().constLast(), QStringLiteral("ms-settings:personalization"));

    // init() left wt off PATH, so the terminal entry cannot run.
    QVERIFY(!desktop->triggerDesktopAction(QStringLiteral("terminal"), QRect()));
    useTerminal(true);
    // The old record is removed so the wait below sees only this run's arguments.
    QFile::remove(m_terminalRecord);
    QVERIFY(desktop->triggerDesktopAction(QStringLiteral("terminal"), QRect()));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_terminalRecord), 20000);
    QFile record(m_terminalRecord);
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QString desktopFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The terminal gets "-d" and the desktop folder, one argument per line.
    QCOMPARE(QString::fromUtf8(record.readAll()), QStringLiteral("-d\n") + desktopFolder + QLatin1Char('\n'));
}

void TestWindowsDesktopMenu::noSettingsPagesWithoutTheShell()
{
    // A window manager with no desktop of its own (KWin alone, openbox): the
    // simulated shell is not there, and its settings pages open nothing.
    endDesktopShell();
    const QStringList before = openedSettingsPages();
    std::unique_ptr<NativeDesktop> desktop = makeWindowsDesktop();
    // Without the shell, no shell or fixed settings entries are listed in either menu.
    QCOMPARE(render(desktop->desktopActions(QRect())), QString());
    QCOMPARE(render(desktop->primaryActions(QRect())), QString());
    QVERIFY(!desktop->hasWallpaperSettings());
    QVERIFY(!desktop->triggerDesktopAction(QStringLiteral("display"), QRect()));
    QVERIFY(!desktop->triggerDesktopAction(QStringLiteral("personalize"), QRect()));
    QVERIFY(!desktop->openWallpaperSettings());
    QCOMPARE(openedSettingsPages(), before);
    // A real program stays: the terminal.
    useTerminal(true);
    QCOMPARE(render(desktop->desktopActions(QRect())), QStringLiteral("terminal Abrir terminal"));
}

QV_TEST_MAIN(TestWindowsDesktopMenu, QGuiApplication)
#include "tst_windowsdesktopmenu.moc"
