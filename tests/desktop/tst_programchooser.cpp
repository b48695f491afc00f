// Our own chooser of the program that opens a file, with desktop entries,
// association lists and a recording program in the test's own data and
// configuration folders: which programs it offers and in what order, how
// the file reaches the chosen one, and the default it writes.
#include "desktop/programchooser.h"

#include "desktop/desktopservices.h"
#include "platform/appchoice.h"
#include "platform/filenames.h"
#include "platform/fileurls.h"
#include "tests/common/modalboxes.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTimer>

#include <cstdio>

using namespace qv;

class TestProgramChooser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void commandExpandsFieldCodes_data();
    void commandExpandsFieldCodes();
    void offersProgramsOfTheTypeDefaultFirst();
    void chosenProgramOpensTheFileAndBecomesDefault();
    void namesInLineWithoutIcons();
    void defaultWrittenKeepsTheRest_data();
    void defaultWrittenKeepsTheRest();
    void nameNotUtf8ReachesTheProgram_data();
    void nameNotUtf8ReachesTheProgram();
    void startThatFailsSaysSo();
    void terminalProgramRunsInATerminal();
    void ownerWindowDeletedWhileChoosing();

private:
    QString systemApps() const { return m_system + QStringLiteral("/applications"); }
    void entry(const QString& dir, const QString& id, const QByteArray& body);
    QString m_system;  // the first system data folder
    QString m_program; // records its arguments, one a line
    QString m_record;
};

void TestProgramChooser::initTestCase()
{
    m_system = qEnvironmentVariable("XDG_DATA_DIRS").section(QLatin1Char(':'), 0, 0);
    QVERIFY(!m_system.isEmpty());
    const QString bin = qEnvironmentVariable("HOME") + QStringLiteral("/bin");
    m_program = bin + QStringLiteral("/recorder");
    m_record = qEnvironmentVariable("HOME") + QStringLiteral("/recorded");
    qvtest::writeFile(m_program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$HOME/recorded\"\n");
    QFile::setPermissions(m_program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestProgramChooser::cleanup()
{
    QDir(systemApps()).removeRecursively();
    QDir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications")).removeRecursively();
    QFile::remove(platform::userMimeappsPath());
    QFile::remove(qEnvironmentVariable("XDG_CONFIG_DIRS") + QStringLiteral("/mimeapps.list"));
    QFile::remove(m_record);
}

void TestProgramChooser::entry(const QString& dir, const QString& id, const QByteArray& body)
{
    qvtest::writeFile(dir + QLatin1Char('/') + id, "[Desktop Entry]\nType=Application\n" + body);
}

void TestProgramChooser::commandExpandsFieldCodes_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("command");  // %P: the path, %A: its address
    QTest::newRow("%f") << "prog --view %f" << QStringList{"prog", "--view", "%P"};
    QTest::newRow("%F") << "prog %F" << QStringList{"prog", "%P"};
    QTest::newRow("%u") << "prog %u" << QStringList{"prog", "%A"};
    QTest::newRow("%U") << "prog %U" << QStringList{"prog", "%A"};
    QTest::newRow("no code: the file last") << "prog -n" << QStringList{"prog", "-n", "%P"};
    QTest::newRow("code inside a word") << "prog --file=%f" << QStringList{"prog", "--file=%P"};
    QTest::newRow("quoted words, codes not read there")
        << "\"/opt/my prog\" \"a \\\"b\\\"\" \"%f\" %f" << QStringList{"/opt/my prog", "a \"b\"", "%f", "%P"};
    QTest::newRow("icon, name, entry, percent, old codes")
        << "prog %i %c %k 100%% %d %m %f" << QStringList{"prog", "--icon", "visor", "Visor", "/e/visor.desktop",
                                                          "100%", "%P"};
    QTest::newRow("key-file escapes") << "prog\\sx %f" << QStringList{"prog", "x", "%P"};
    QTest::newRow("an unclosed quote") << "prog \"%f" << QStringList();
    QTest::newRow("nothing") << "" << QStringList();
}

// The file is one argument whatever it holds: no shell reads it.
void TestProgramChooser::commandExpandsFieldCodes()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, command);
    const QString path = QStringLiteral("/tmp/a b/$(touch x) \"q\"; -r.txt");
    const QString address = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    for (QString& word : command) {
        word.replace(QLatin1String("%P"), path);
        word.replace(QLatin1String("%A"), address);
    }
    platform::InstalledApp app;
    app.exec = exec;
    app.icon = QStringLiteral("visor");
    app.name = QStringLiteral("Visor");
    app.file = QStringLiteral("/e/visor.desktop");
    QCOMPARE(platform::commandFor(app, path), command);
}

// A C source is plain text too: the programs of its type and of its
// parent types, the default one first, the rest by name; hidden, removed,
// broken and unrelated entries are not offered.
void TestProgramChooser::offersProgramsOfTheTypeDefaultFirst()
{
    const QByteArray exec = "Exec=" + QFile::encodeName(m_program) + " %f\n";
    entry(systemApps(), QStringLiteral("visor.desktop"), "Name=Visor\nName[fr]=Visionneuse\n" + exec
                                                             + "MimeType=text/plain;\n");
    entry(systemApps(), QStringLiteral("editor.desktop"), "Name=Editor C\n" + exec + "MimeType=text/x-csrc;\n");
    entry(systemApps(), QStringLiteral("kde/notas.desktop"), "Name=Bloc\n" + exec + "MimeType=text/plain;\n");
    entry(systemApps(), QStringLiteral("oculto.desktop"), "Name=Oculto\nHidden=true\n" + exec
                                                              + "MimeType=text/plain;\n");
    entry(systemApps(), QStringLiteral("roto.desktop"), "Name=Roto\nExec=/nonexistent/prog %f\nMimeType=text/plain;\n");
    entry(systemApps(), QStringLiteral("quitado.desktop"), "Name=Quitado\n" + exec + "MimeType=text/plain;\n");
    entry(systemApps(), QStringLiteral("imagenes.desktop"), "Name=Imágenes\n" + exec + "MimeType=image/png;\n");
    // The user's own entry of the same id hides the system's.
    entry(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications"), QStringLiteral("visor.desktop"),
          "Name=Mi visor\n" + exec + "MimeType=text/plain;\n");
    qvtest::writeFile(qEnvironmentVariable("XDG_CONFIG_DIRS") + QStringLiteral("/mimeapps.list"),
                      "[Default Applications]\ntext/x-csrc=ninguno.desktop;kde-notas.desktop;\n");
    qvtest::writeFile(platform::userMimeappsPath(), "[Removed Associations]\ntext/plain=quitado.desktop;\n");
    const QString file = qEnvironmentVariable("HOME") + QStringLiteral("/main.c");
    qvtest::writeFile(file, "int main(void) { return 0; }\n");
    QString type;
    QStringList ids;
    QStringList names;
    for (const platform::InstalledApp& app : platform::applicationsFor(file, &type)) {
        ids << app.id;
        names << app.name;
    }
    QCOMPARE(type, QStringLiteral("text/x-csrc"));
    QCOMPARE(ids, QStringList({"kde-notas.desktop", "editor.desktop", "visor.desktop"}));
    QCOMPARE(names, QStringList({"Bloc", "Editor C", "Mi visor"}));
}

// The dialog offers them; the chosen one opens the file, and becomes the
// default when the user asks. With QV_RENDER_DIR set, the dialog is kept
// there as a PNG file.
void TestProgramChooser::chosenProgramOpensTheFileAndBecomesDefault()
{
    const QByteArray exec = "Exec=" + QFile::encodeName(m_program) + " --abrir %f\n";
    entry(systemApps(), QStringLiteral("visor.desktop"), "Name=Visor\n" + exec + "MimeType=text/plain;\n");
    entry(systemApps(), QStringLiteral("editor.desktop"), "Name=Editor\n" + exec + "MimeType=text/plain;\n");
    const QString file = qEnvironmentVariable("HOME") + QStringLiteral("/-x $(y) \"z\".txt");
    qvtest::writeFile(file, "hola\n");
    qvtest::writeFile(platform::userMimeappsPath(), "# mío\n[Added Associations]\nimage/png=visor.desktop;\n");
    QStringList offered;
    QTimer retry;
    QObject::connect(&retry, &QTimer::timeout, this, [&offered] {
        if (!offered.isEmpty())
            return;
        if (auto* chooser = qobject_cast<ProgramChooser*>(QApplication::activeModalWidget())) {
            const QString keep = qEnvironmentVariable("QV_RENDER_DIR");
            if (!keep.isEmpty()) {
                QImage image(chooser->size(), QImage::Format_ARGB32);
                chooser->render(&image);
                image.save(keep + QStringLiteral("/programchooser.png"));
            }
            auto* list = chooser->findChild<QListWidget*>(QStringLiteral("programs"));
            for (int i = 0; i < list->count(); ++i)
                offered << list->item(i)->text();
            list->setCurrentRow(1);
            chooser->findChild<QCheckBox*>(QStringLiteral("makeDefault"))->setChecked(true);
            chooser->accept();
        }
    });
    retry.start(20);
    // No desktop portal on the test's bus: "Open with" is our own chooser.
    QVERIFY(desktop::openWith(file));
    QCOMPARE(offered, QStringList({"Editor", "Visor"}));
    QTRY_VERIFY(QFile::exists(m_record));
    QTRY_COMPARE(QString::fromUtf8(qvtest::readFile(m_record)), QStringLiteral("--abrir\n") + file + QLatin1Char('\n'));
    QCOMPARE(qvtest::readFile(platform::userMimeappsPath()),
             QByteArray("# mío\n[Added Associations]\nimage/png=visor.desktop;\n\n"
                        "[Default Applications]\ntext/plain=visor.desktop;\n"));
    // Now the default comes first.
    QCOMPARE(platform::applicationsFor(file).constFirst().id, QStringLiteral("visor.desktop"));
}

// A program whose entry names no icon, or one the theme lacks, still has
// one in the list: its name starts where the others' do.
void TestProgramChooser::namesInLineWithoutIcons()
{
    const QList<platform::InstalledApp> apps = {
        {QStringLiteral("a.desktop"), QStringLiteral("Sin icono"), QString(), QStringLiteral("a %f"), QString()},
        {QStringLiteral("b.desktop"), QStringLiteral("Icono perdido"), QStringLiteral("qvtest-no-such-icon"),
         QStringLiteral("b %f"), QString()},
    };
    ProgramChooser chooser(QStringLiteral("/tmp/a.txt"), apps, QStringLiteral("texto"));
    auto* list = chooser.findChild<QListWidget*>(QStringLiteral("programs"));
    QCOMPARE(list->count(), 2);
    for (int i = 0; i < list->count(); ++i)
        QVERIFY2(!list->item(i)->icon().isNull(), qPrintable(list->item(i)->text()));
}

void TestProgramChooser::defaultWrittenKeepsTheRest_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("no file") << "" << "[Default Applications]\ntext/plain=b.desktop;\n";
    QTest::newRow("added to its group")
        << "[Default Applications]\nimage/png=a.desktop;\n\n[Added Associations]\ntext/plain=c.desktop;\n"
        << "[Default Applications]\nimage/png=a.desktop;\ntext/plain=b.desktop;\n\n[Added Associations]\n"
           "text/plain=c.desktop;\n";
    QTest::newRow("replaced in place, comments kept")
        << "# hecho a mano\n[Default Applications]\ntext/plain = a.desktop;\n# fin\nimage/png=a.desktop;\n"
        << "# hecho a mano\n[Default Applications]\ntext/plain=b.desktop;\n# fin\nimage/png=a.desktop;\n";
    QTest::newRow("without a last line break")
        << "[Added Associations]\ntext/plain=c.desktop;"
        << "[Added Associations]\ntext/plain=c.desktop;\n\n[Default Applications]\ntext/plain=b.desktop;\n";
}

void TestProgramChooser::defaultWrittenKeepsTheRest()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(platform::withDefaultApplication(before, QStringLiteral("text/plain"), QStringLiteral("b.desktop")),
             after);
}

// A name that is not UTF-8 (Latin-1 "café") reaches the program as the
// file's own bytes, as a path or as an address.
void TestProgramChooser::nameNotUtf8ReachesTheProgram_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("asAddress");
    QTest::newRow("%f") << "%f" << false;
    QTest::newRow("%u") << "%u" << true;
}

void TestProgramChooser::nameNotUtf8ReachesTheProgram()
{
    QFETCH(QString, code);
    QFETCH(bool, asAddress);
    const QByteArray bytes = QFile::encodeName(qEnvironmentVariable("HOME")) + "/caf\xe9.txt";
    const QString path = platform::decodeFileName(bytes);
    QVERIFY(platform::hasRawBytes(path));
    std::FILE* file = std::fopen(bytes.constData(), "w");
    QVERIFY(file);
    std::fclose(file);
    const auto remove = qScopeGuard([&bytes] { std::remove(bytes.constData()); });
    platform::InstalledApp app;
    app.exec = m_program + QLatin1Char(' ') + code;
    app.file = QStringLiteral("recorder.desktop");
    QString error;
    QVERIFY2(platform::runApplication(app, path, &error), qPrintable(error));
    QTRY_VERIFY(QFile::exists(m_record));
    QTRY_COMPARE(qvtest::readFile(m_record), (asAddress ? platform::fileUri(path) : bytes) + '\n');
}

// The file's folder went away between the choice and the start: false and
// the program named, nothing started.
void TestProgramChooser::startThatFailsSaysSo()
{
    platform::InstalledApp app;
    app.exec = m_program + QStringLiteral(" %f");
    app.file = QStringLiteral("recorder.desktop");
    QString error;
    QVERIFY(!platform::runApplication(app, QStringLiteral("/nonexistent-folder/a.txt"), &error));
    QCOMPARE(error, m_program);
    QTest::qWait(qvtest::scaled(200));
    QVERIFY(!QFile::exists(m_record));
}

// A program that needs a terminal is offered only where a terminal
// emulator is installed, and runs inside it.
void TestProgramChooser::terminalProgramRunsInATerminal()
{
    entry(systemApps(), QStringLiteral("vi.desktop"),
          "Name=Vi\nExec=" + QFile::encodeName(m_program) + " %f\nTerminal=true\nMimeType=text/plain;\n");
    const QString file = qEnvironmentVariable("HOME") + QStringLiteral("/nota.txt");
    qvtest::writeFile(file, "hola\n");
    const QByteArray path = qgetenv("PATH");
    const auto restore = qScopeGuard([&path] { qputenv("PATH", path); });
    qputenv("PATH", "/nonexistent");
    QVERIFY(platform::applicationsFor(file).isEmpty());

    const QString bin = qEnvironmentVariable("HOME") + QStringLiteral("/terminal");
    QVERIFY(QDir().mkpath(bin));
    const QString terminal = bin + QStringLiteral("/x-terminal-emulator");
    QVERIFY(QFile::copy(m_program, terminal));
    QFile::setPermissions(terminal, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(bin) + ":/nonexistent");
    const QList<platform::InstalledApp> apps = platform::applicationsFor(file);
    QCOMPARE(apps.size(), 1);
    QVERIFY(platform::runApplication(apps.constFirst(), file));
    QTRY_VERIFY(QFile::exists(m_record));
    QTRY_COMPARE(QString::fromUtf8(qvtest::readFile(m_record)),
                 QStringLiteral("-e\n") + m_program + QLatin1Char('\n') + file + QLatin1Char('\n'));
    QDir(bin).removeRecursively();
}

// The window the chooser belongs to is deleted while it is open (the
// compositor starting or stopping makes the surfaces anew): Qt deletes the
// chooser with it, which must be the only time it is freed; nothing opens.
void TestProgramChooser::ownerWindowDeletedWhileChoosing()
{
    entry(systemApps(), QStringLiteral("visor.desktop"),
          "Name=Visor\nExec=" + QFile::encodeName(m_program) + " %f\nMimeType=text/plain;\n");
    const QString file = qEnvironmentVariable("HOME") + QStringLiteral("/nota.txt");
    qvtest::writeFile(file, "hola\n");
    auto* surface = new QWidget;
    surface->show();
    QPointer<QWidget> chooser;
    qvtest::StepInLoop deleteSurface([] { return qobject_cast<ProgramChooser*>(QApplication::activeModalWidget()); },
                                     [&] {
                                         chooser = QApplication::activeModalWidget();
                                         delete surface;
                                     });
    QVERIFY(!ProgramChooser::chooseAndOpen(file, surface));
    QVERIFY(deleteSurface.taken());
    QVERIFY(!chooser);
    QTest::qWait(qvtest::scaled(200));
    QVERIFY(!QFile::exists(m_record));
}

QV_TEST_MAIN(TestProgramChooser, QApplication)

#include "tst_programchooser.moc"
