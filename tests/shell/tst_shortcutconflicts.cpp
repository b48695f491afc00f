/*
 * Checks the conversion of GTK accelerators and trigger descriptions into portable key sequences,
 * the lookup of the desktop binding that already owns a sequence, and the reading of gettext
 * catalogues from arbitrary bytes. initTestCase sets up canned gsettings output through m_tools
 * and writes a keybinding schema and a German catalogue. systemOwner then runs against these, with
 * PATH, XDG_CURRENT_DESKTOP and the default locale set for each row.
 */
#include "platform/gettext.h"
#include "shell/gsettings.h"
#include "shell/shortcutconflicts.h"
#include "tests/common/faketools.h"
#include "tests/common/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

namespace sc = qv::shortcutconflicts;

namespace {

// A gettext catalogue (".mo") of these originals and translations, sorted
// by original as the tools write them.
QByteArray catalogue(const QList<QPair<QByteArray, QByteArray>>& entries)
{
    // Little-endian .mo layout: a 28-byte header of seven words, then an originals table and a
    // translations table of eight bytes (length, offset) per entry, then the strings. With three
    // entries, the tables start at 28 and 52 and the strings at 76.
    const quint32 count = quint32(entries.size());
    const quint32 originals = 28, translations = originals + 8 * count;
    quint32 offset = translations + 8 * count;
    QByteArray tables, strings;
    QList<quint32> table;
    // The first pass writes all the originals and the second pass all the translations. Each
    // offset counts from the start of the file, and each string ends in a NUL that its length
    // leaves out.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [original, translated] : entries) {
            const QByteArray& text = pass == 0 ? original : translated;
            table << quint32(text.size()) << offset + quint32(strings.size());
            strings += text + '\0';
        }
    }
    QByteArray out;
    // The header holds the magic number, revision 0, the count, the two table offsets, and a hash
    // table of size 0. Nothing is sorted here, so callers must pass entries already in byte order.
    for (quint32 word : QList<quint32>{0x950412de, 0, count, originals, translations, 0, 0} + table) {
        const quint32 le = qToLittleEndian(word);
        out.append(reinterpret_cast<const char*>(&le), 4);
    }
    return out + strings;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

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
    void catalogueOfAnyBytes_data();
    void catalogueOfAnyBytes();

private:
    std::unique_ptr<qvtest::FakeTools> m_tools;
    // Stays empty: the "no tool" row puts this folder alone on PATH, so that no gsettings program
    // can be found.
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
    // F12 and F35 convert, while F0, F36, unknown names and an accelerator with no key give an
    // empty sequence.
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
    // Leading words before a trailing key are skipped; two comma-separated combinations, or no
    // recognisable key, give an empty sequence.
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
    // The "broken" list never closes and begin-move's typed list is empty, so neither may yield an
    // owner.
    m_tools->answer(QStringLiteral("gsettings list-recursively org.gnome.desktop.wm.keybindings"),
                    "org.gnome.desktop.wm.keybindings activate-window-menu ['<Alt>space']\n"
                    "org.gnome.desktop.wm.keybindings begin-move @as []\n"
                    "org.gnome.desktop.wm.keybindings broken ['<Super>b', \n"
                    "org.gnome.desktop.wm.keybindings switch-to-workspace-down ['<Super>Page_Down', '<Super><Alt>Down']\n");
    // screensaver is a single quoted accelerator rather than a list, which the "one accelerator as
    // text" row relies on.
    m_tools->answer(QStringLiteral("gsettings list-recursively ") + media,
                    (media + QStringLiteral(" custom-keybindings ['") + custom + QStringLiteral("']\n") + media
                     + QStringLiteral(" screensaver '<Super>l'\n")).toUtf8());
    m_tools->answer(QStringLiteral("gsettings get ") + media + QStringLiteral(" custom-keybindings"),
                    (QStringLiteral("['") + custom + QStringLiteral("']\n")).toUtf8());
    // The escaped quotes must come out as Terminal 'nuevo'; the next answer's <Primary><Alt>t is
    // what Ctrl+Alt+T matches.
    m_tools->answer(own + QStringLiteral(" name"), "'Terminal \\'nuevo\\''\n");
    m_tools->answer(own + QStringLiteral(" binding"), "'<Primary><Alt>t'\n");

    // The desktop's own description of one of its bindings, in its schema's
    // file, and the German catalogue of the schema's texts.
    const QString data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).constLast();
    // The schema names the gettext domain that is the catalogue's file name below. The summary of
    // activate-window-menu is wrapped and indented, and the rows expect it as "Activate the window
    // menu", which is the original used in the catalogue.
    QVERIFY(writeFile(data + QStringLiteral("/glib-2.0/schemas/org.gnome.desktop.wm.keybindings.gschema.xml"),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<schemalist gettext-domain=\"qvtest-desktop-schemas\">\n"
                      "  <schema id=\"org.gnome.desktop.wm.keybindings\" path=\"/org/gnome/desktop/wm/keybindings/\">\n"
                      "    <key name=\"begin-move\" type=\"as\"><default>[]</default>"
                      "<summary>Move window</summary></key>\n"
                      "    <key name=\"activate-window-menu\" type=\"as\">\n"
                      "      <default><![CDATA[['<Alt>space']]]></default>\n"
                      "      <summary>Activate the\n        window menu</summary>\n"
                      "    </key>\n"
                      "  </schema>\n"
                      "</schemalist>\n"));
    QVERIFY(writeFile(data + QStringLiteral("/locale/de/LC_MESSAGES/qvtest-desktop-schemas.mo"),
                      catalogue({{"", "Content-Type: text/plain; charset=UTF-8\n"},
                                  {"Activate the window menu", "Fenstermenü aktivieren"},
                                  {"Move window", "Fenster verschieben"}})));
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
    QTest::addColumn<QString>("language");
    // Only a desktop list naming GNOME, such as ubuntu:GNOME, is looked up. A key without a
    // summary is given as its schema and key joined by a blank. No es catalogue exists here, so es
    // gets the schema's English summary, while de gets the German translation.
    QTest::newRow("described by its schema") << QByteArray("GNOME") << true << "Alt+Space"
                                             << "Activate the window menu" << "es";
    QTest::newRow("described in the interface language")
        << QByteArray("GNOME") << true << "Alt+Space" << "Fenstermenü aktivieren" << "de";
    QTest::newRow("window manager") << QByteArray("ubuntu:GNOME") << true << "Meta+PgDown"
                                    << "org.gnome.desktop.wm.keybindings switch-to-workspace-down" << "";
    QTest::newRow("second accelerator") << QByteArray("GNOME") << true << "Meta+Alt+Down"
                                        << "org.gnome.desktop.wm.keybindings switch-to-workspace-down" << "";
    QTest::newRow("one accelerator as text") << QByteArray("GNOME") << true << "Meta+L"
                                             << "org.gnome.settings-daemon.plugins.media-keys screensaver" << "";
    QTest::newRow("own command by name") << QByteArray("GNOME") << true << "Ctrl+Alt+T" << "Terminal 'nuevo'" << "";
    QTest::newRow("free") << QByteArray("GNOME") << true << "Ctrl+Alt+Q" << "" << "";
    QTest::newRow("malformed list") << QByteArray("GNOME") << true << "Meta+B" << "" << "";
    QTest::newRow("no tool") << QByteArray("GNOME") << false << "Ctrl+Alt+T" << "" << "";
    QTest::newRow("unset") << QByteArray() << true << "Ctrl+Alt+T" << "" << "";
    QTest::newRow("KDE") << QByteArray("KDE") << true << "Ctrl+Alt+T" << "" << "";
    QTest::newRow("other desktop") << QByteArray("XFCE") << true << "Ctrl+Alt+T" << "" << "";
    QTest::newRow("empty sequence") << QByteArray("GNOME") << true << "" << "" << "";
}

void TestShortcutConflicts::systemOwner()
{
    QFETCH(QByteArray, desktop);
    QFETCH(bool, tool);
    QFETCH(QString, sequence);
    QFETCH(QString, owner);
    QFETCH(QString, language);
    // The interface language, as the program sets it.
    QLocale::setDefault(QLocale(language.isEmpty() ? QStringLiteral("es") : language));
    // The default locale is process-wide, so es is put back whichever way the test ends.
    const auto spanish = qScopeGuard([] { QLocale::setDefault(QLocale(QStringLiteral("es"))); });
    const QByteArray path = qgetenv("PATH");
    if (!tool)
        qputenv("PATH", QFile::encodeName(m_empty.path()));
    // isNull rather than isEmpty: only the row built from QByteArray() unsets the variable.
    if (desktop.isNull())
        qunsetenv("XDG_CURRENT_DESKTOP");
    else
        qputenv("XDG_CURRENT_DESKTOP", desktop);
    const QString found = sc::systemOwner(QKeySequence::fromString(sequence, QKeySequence::PortableText));
    // PATH goes back before the compare, because a failing QCOMPARE returns at once and would
    // leave the empty folder as PATH for the rows after it.
    qputenv("PATH", path);
    QCOMPARE(found, owner);
}

void TestShortcutConflicts::catalogueOfAnyBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("found");
    // Entries in byte order: the empty header original, then Move window, then a context key
    // joined by byte 4, which sorts after capital M.
    const QByteArray good = catalogue({{"", "charset=UTF-8"}, {"Move window", "Fenster verschieben"},
                                       {"keyboard label\x04Super", "Super"}});
    QTest::newRow("found") << good << QByteArray("Move window") << "Fenster verschieben";
    QTest::newRow("with its context") << good << QByteArray("keyboard label\x04Super") << "Super";
    QTest::newRow("not there") << good << QByteArray("Close window") << "";
    // The empty key matches the header entry, which must not come back as a translation.
    QTest::newRow("the header is no text") << good << QByteArray() << "";
    QTest::newRow("empty") << QByteArray() << QByteArray("Move window") << "";
    // 20 bytes end inside the 28-byte header.
    QTest::newRow("cut in the header") << good.left(20) << QByteArray("Move window") << "";
    // Dropping 12 bytes removes "Super" with its NUL and the end of "Fenster verschieben", so the
    // context key's translation lies past the end.
    QTest::newRow("cut in the strings") << good.left(good.size() - 12) << QByteArray("keyboard label\x04Super") << "";
    QByteArray lying = good;
    // Bytes 8 and 9 are the low half of the little-endian count word, which turns 3 into 65535.
    lying[8] = '\xff';  // far more entries than the file holds
    lying[9] = '\xff';
    QTest::newRow("count too large") << lying << QByteArray("Move window") << "";
    QByteArray outside = good;
    // The second original's offset word is bytes 40 to 43, after 28 header bytes and one 8-byte
    // entry; its value 77 becomes 0x7f0000f0.
    outside[28 + 12] = '\xf0';  // the second original's offset beyond the end
    outside[28 + 15] = '\x7f';
    QTest::newRow("offset outside") << outside << QByteArray("Move window") << "";
    QTest::newRow("no catalogue") << QByteArray(64, 'x') << QByteArray("Move window") << "";
}

// The desktop's catalogues are read as they come: a damaged one gives
// nothing, never a crash.
void TestShortcutConflicts::catalogueOfAnyBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, key);
    QFETCH(QString, found);
    // An absent translation becomes an empty string, so every damaged row expects empty text.
    QCOMPARE(qv::platform::translationInCatalogue(bytes, key).value_or(QString()), found);
}

QV_TEST_MAIN(TestShortcutConflicts, QGuiApplication)
#include "tst_shortcutconflicts.moc"
