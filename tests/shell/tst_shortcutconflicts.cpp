#include "shell/gsettings_win.h"
#include "shell/shortcutconflicts.h"
#include "tests/common/testmain.h"

#include <QGuiApplication>

namespace sc = qv::shortcutconflicts;

class TestShortcutConflicts : public QObject {
    Q_OBJECT
private slots:
    void fromGtkAccelerator_data();
    void fromGtkAccelerator();
    void fromTriggerDescription_data();
    void fromTriggerDescription();
    void systemOwnerFindsNothingHere_data();
    void systemOwnerFindsNothingHere();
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

void TestShortcutConflicts::systemOwnerFindsNothingHere_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QString>("sequence");
    QTest::newRow("unset") << QByteArray() << "Ctrl+Alt+T";
    QTest::newRow("KDE") << QByteArray("KDE") << "Ctrl+Alt+T";
    QTest::newRow("GNOME") << QByteArray("ubuntu:GNOME") << "Ctrl+Alt+T";
    QTest::newRow("empty sequence") << QByteArray("GNOME") << "";
}

void TestShortcutConflicts::systemOwnerFindsNothingHere()
{
    QFETCH(QByteArray, desktop);
    QFETCH(QString, sequence);
    if (desktop.isNull())
        qunsetenv("XDG_CURRENT_DESKTOP");
    else
        qputenv("XDG_CURRENT_DESKTOP", desktop);
    QVERIFY(qv::gsettings::keybindings().isEmpty());
    QCOMPARE(sc::systemOwner(QKeySequence::fromString(sequence, QKeySequence::PortableText)), QString());
}

QV_TEST_MAIN(TestShortcutConflicts, QGuiApplication)
#include "tst_shortcutconflicts.moc"
