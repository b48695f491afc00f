#include "shell/gsettings.h"
#include "shell/shortcutconflicts.h"
#include "tests/common/faketools.h"
#include "tests/common/testmain.h"

#include <QTemporaryDir>

#include <memory>

#include <QGuiApplication>

namespace sc = qv::shortcutconflicts;

class TestShortcutConflicts : public QObject {
    Q_OBJECT
private slots:
    void fromGtkAccelerator_data();
    void fromGtkAccelerator();
    void fromTriggerDescription_data();
    void fromTriggerDescription();
    void initTestCase();
    void cleanupTestCase();
    void systemOwner_data();
    void systemOwner();

private:
    std::unique_ptr<qvtest::FakeTools> m_tools;
    QTemporaryDir m_empty;
};

void TestShortcutConflicts::fromGtkAccelerator_data()
{
    QTest::addColumn<QString>("accelerator");
    QTest::addColumn<QString>("sequence");
    QTest::newRow("Control Alt t") << "<Control><Alt>t" << "Ctrl+Alt+T";
    QTest::newRow("Super Page_Down") << "<Super>Page_Down" << "Meta+PgDown";
    QTest::newRow("Shift F12") << "<Shift>F12" << "Shift+F12";
    QTest::newRow("modifier once") << "<Primary><Control>q" << "Ctrl+Q";
    QTest::newRow("names in any case") << "<CONTROL><mod1>ESCAPE" << "Ctrl+Alt+Esc";
    QTest::newRow("Mod4 and Hyper") << "<Mod4><Hyper>Prior" << "Meta+PgUp";
    QTest::newRow("Next") << "<Ctl>next" << "Ctrl+PgDown";
    QTest::newRow("Menu") << "<Alt>Menu" << "Alt+Menu";
    QTest::newRow("no modifier") << "Print" << "Print";
    QTest::newRow("F35") << "<Alt>f35" << "Alt+F35";
    QTest::newRow("blanks around the key") << "<Shift> space " << "Shift+Space";
    QTest::newRow("unknown modifier") << "<Hyper2>a" << "";
    QTest::newRow("unknown key name") << "<Control>Brightness" << "";
    QTest::newRow("F36") << "F36" << "";
    QTest::newRow("F0") << "<Alt>F0" << "";
    QTest::newRow("modifiers only") << "<Control><Alt>" << "";
    QTest::newRow("empty") << "" << "";
}

void TestShortcutConflicts::fromGtkAccelerator()
{
    QFETCH(QString, accelerator);
    QFETCH(QString, sequence);
    QCOMPARE(sc::fromGtkAccelerator(accelerator), sequence);
}

void TestShortcutConflicts::fromTriggerDescription_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("sequence");
    QTest::newRow("words, then accelerator") << "Pulse <Control>space" << "Ctrl+Space";
    QTest::newRow("portable sequence") << "  Ctrl+Alt+T " << "Ctrl+Alt+T";
    QTest::newRow("last word") << "Pulse F5" << "F5";
    QTest::newRow("two combinations") << "Ctrl+A, Ctrl+B" << "";
    QTest::newRow("nothing usable") << "sin atajo" << "";
    QTest::newRow("blank") << "   " << "";
}

void TestShortcutConflicts::fromTriggerDescription()
{
    QFETCH(QString, description);
    QFETCH(QString, sequence);
    QCOMPARE(sc::fromTriggerDescription(description), sequence);
}

void TestShortcutConflicts::initTestCase()
{
    // The settings of a GNOME session, as its "gsettings" tool gives them.
    m_tools = std::make_unique<qvtest::FakeTools>();
    const QString media = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys");
    const QString custom = QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/");
    const QString own = QStringLiteral("gsettings get ") + media + QStringLiteral(".custom-keybinding:") + custom;
    m_tools->answer(QStringLiteral("gsettings list-recursively org.gnome.desktop.wm.keybindings"),
                    "org.gnome.desktop.wm.keybindings activate-window-menu ['<Alt>space']\n"
                    "org.gnome.desktop.wm.keybindings begin-move @as []\n"
                    "org.gnome.desktop.wm.keybindings broken ['<Super>b', \n"
                    "org.gnome.desktop.wm.keybindings switch-to-workspace-down ['<Super>Page_Down', '<Super><Alt>Down']\n");
    m_tools->answer(QStringLiteral("gsettings list-recursively ") + media,
                    (media + QStringLiteral(" custom-keybindings ['") + custom + QStringLiteral("']\n") + media
                     + QStringLiteral(" screensaver '<Super>l'\n")).toUtf8());
    m_tools->answer(QStringLiteral("gsettings get ") + media + QStringLiteral(" custom-keybindings"),
                    (QStringLiteral("['") + custom + QStringLiteral("']\n")).toUtf8());
    m_tools->answer(own + QStringLiteral(" name"), "'Terminal \\'nuevo\\''\n");
    m_tools->answer(own + QStringLiteral(" binding"), "'<Primary><Alt>t'\n");
}

void TestShortcutConflicts::cleanupTestCase()
{
    m_tools.reset();
}

void TestShortcutConflicts::systemOwner_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<bool>("tool");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("owner");
    QTest::newRow("window manager") << QByteArray("ubuntu:GNOME") << true << "Meta+PgDown"
                                    << "org.gnome.desktop.wm.keybindings switch-to-workspace-down";
    QTest::newRow("second accelerator") << QByteArray("GNOME") << true << "Meta+Alt+Down"
                                        << "org.gnome.desktop.wm.keybindings switch-to-workspace-down";
    QTest::newRow("one accelerator as text") << QByteArray("GNOME") << true << "Meta+L"
                                             << "org.gnome.settings-daemon.plugins.media-keys screensaver";
    QTest::newRow("own command by name") << QByteArray("GNOME") << true << "Ctrl+Alt+T" << "Terminal 'nuevo'";
    QTest::newRow("free") << QByteArray("GNOME") << true << "Ctrl+Alt+Q" << "";
    QTest::newRow("malformed list") << QByteArray("GNOME") << true << "Meta+B" << "";
    QTest::newRow("no tool") << QByteArray("GNOME") << false << "Ctrl+Alt+T" << "";
    QTest::newRow("unset") << QByteArray() << true << "Ctrl+Alt+T" << "";
    QTest::newRow("KDE") << QByteArray("KDE") << true << "Ctrl+Alt+T" << "";
    QTest::newRow("other desktop") << QByteArray("XFCE") << true << "Ctrl+Alt+T" << "";
    QTest::newRow("empty sequence") << QByteArray("GNOME") << true << "" << "";
}

void TestShortcutConflicts::systemOwner()
{
    QFETCH(QByteArray, desktop);
    QFETCH(bool, tool);
    QFETCH(QString, sequence);
    QFETCH(QString, owner);
    const QByteArray path = qgetenv("PATH");
    if (!tool)
        qputenv("PATH", QFile::encodeName(m_empty.path()));
    if (desktop.isNull())
        qunsetenv("XDG_CURRENT_DESKTOP");
    else
        qputenv("XDG_CURRENT_DESKTOP", desktop);
    const QString found = sc::systemOwner(QKeySequence::fromString(sequence, QKeySequence::PortableText));
    qputenv("PATH", path);
    QCOMPARE(found, owner);
}

QV_TEST_MAIN(TestShortcutConflicts, QGuiApplication)
#include "tst_shortcutconflicts.moc"
