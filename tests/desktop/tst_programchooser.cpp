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
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTimer>

#include <cstdio>

#include <sys/inotify.h>
#include <unistd.h>

using namespace qv;

namespace {

// The files opened in one folder, as the kernel tells: every open is
// queued when it happens, so a call that returned has all of its opens in.
class OpenedFiles {
public:
    explicit OpenedFiles(const QString& folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenedFiles()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;
    bool watching() const { return m_watch >= 0; }
    // The names of the files opened since the last call, in order.
    QStringList take()
    {
        QStringList names;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return names;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    names << QString::fromUtf8(event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd = -1;
    int m_watch = -1;
};

// Answers the chooser the test expects, or the box that came instead.
struct ChooserAnswer {
    QStringList offered;
    bool note = false;           // it says these are all the programs
    bool defaultOffered = false;
    QString box;                 // a message box's text, if one came
};

}  // namespace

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
    void typeNoProgramDeclaresOffersAll_data();
    void typeNoProgramDeclaresOffersAll();
    void defaultTakesEffectOverTheDesktopsList();
    void entriesReadOnceAndFollowed();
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

void TestProgramChooser::typeNoProgramDeclaresOffersAll_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("known");
    QTest::newRow("a type nobody knows") << "datos.qvzz" << QByteArray("\x01\x02\x03\x00\xff\xfe")
                                         << "application/octet-stream" << false;
    QTest::newRow("a known type no program opens") << "copia~" << QByteArray("hola\n") << "application/x-trash"
                                                   << true;
}

// A type that no installed program says it opens: every program that
// shows in menus is offered, as the file managers' "other application"; a
// default only for a known type. The chosen one opens the file.
void TestProgramChooser::typeNoProgramDeclaresOffersAll()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, type);
    QFETCH(bool, known);
    const QByteArray exec = "Exec=" + QFile::encodeName(m_program) + " %f\n";
    entry(systemApps(), QStringLiteral("visor.desktop"), "Name=Visor\n" + exec + "MimeType=image/png;\n");
    entry(systemApps(), QStringLiteral("editor.desktop"), "Name=Editor\n" + exec);
    entry(systemApps(), QStringLiteral("ayudante.desktop"), "Name=Ayudante\nNoDisplay=true\n" + exec);
    entry(systemApps(), QStringLiteral("soloxfce.desktop"), "Name=Solo Xfce\nOnlyShowIn=XFCE;\n" + exec);
    entry(systemApps(), QStringLiteral("roto.desktop"), "Name=Roto\nExec=/nonexistent/prog %f\n");
    const QString file = qEnvironmentVariable("HOME") + QLatin1Char('/') + name;
    qvtest::writeFile(file, content);
    QString found;
    QVERIFY(platform::applicationsFor(file, &found).isEmpty());
    QCOMPARE(found, type);

    ChooserAnswer answer;
    QTimer retry;
    QObject::connect(&retry, &QTimer::timeout, this, [&answer, known] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            answer.box = box->text();
            box->reject();
        } else if (auto* chooser = qobject_cast<ProgramChooser*>(modal)) {
            auto* list = chooser->findChild<QListWidget*>(QStringLiteral("programs"));
            for (int i = 0; i < list->count(); ++i)
                answer.offered << list->item(i)->text();
            answer.note = chooser->findChild<QLabel*>(QStringLiteral("allPrograms")) != nullptr;
            auto* makeDefault = chooser->findChild<QCheckBox*>(QStringLiteral("makeDefault"));
            answer.defaultOffered = makeDefault != nullptr;
            if (makeDefault)
                makeDefault->setChecked(known);
            list->setCurrentRow(0);
            chooser->accept();
        }
    });
    retry.start(20);
    QVERIFY(desktop::openWith(file));
    QCOMPARE(answer.box, QString());
    QCOMPARE(answer.offered, QStringList({"Editor", "Visor"}));
    QVERIFY(answer.note);
    QCOMPARE(answer.defaultOffered, known);
    QTRY_COMPARE(QString::fromUtf8(qvtest::readFile(m_record)), file + QLatin1Char('\n'));
    // The default chosen for a known type is there the next time.
    const QList<platform::InstalledApp> now = platform::applicationsFor(file);
    QCOMPARE(now.isEmpty(), !known);
    if (known)
        QCOMPARE(now.constFirst().id, QStringLiteral("editor.desktop"));
    else
        QVERIFY(!QFile::exists(platform::userMimeappsPath()));
}

// The running desktop's own list of the user names another default for
// the type, and is looked at first: the choice goes there too, and the
// program reads it back. A desktop list that names none is left alone.
void TestProgramChooser::defaultTakesEffectOverTheDesktopsList()
{
    const QByteArray session = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("XDG_CURRENT_DESKTOP", "XFCE:GNOME");
    const auto restore = qScopeGuard([&session] {
        if (session.isNull())
            qunsetenv("XDG_CURRENT_DESKTOP");
        else
            qputenv("XDG_CURRENT_DESKTOP", session);
    });
    const QByteArray exec = "Exec=" + QFile::encodeName(m_program) + " %f\n";
    entry(systemApps(), QStringLiteral("visor.desktop"), "Name=Visor\n" + exec + "MimeType=text/plain;\n");
    entry(systemApps(), QStringLiteral("editor.desktop"), "Name=Editor\n" + exec + "MimeType=text/plain;\n");
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString xfce = config + QStringLiteral("/xfce-mimeapps.list");
    const QString gnome = config + QStringLiteral("/gnome-mimeapps.list");
    const auto remove = qScopeGuard([&xfce, &gnome] {
        QFile::remove(xfce);
        QFile::remove(gnome);
    });
    const QByteArray xfceBefore = "# de Xfce\n[Default Applications]\ntext/plain=editor.desktop;\nimage/png=visor.desktop;\n";
    const QByteArray gnomeBefore = "[Default Applications]\nimage/png=editor.desktop;\n";
    qvtest::writeFile(xfce, xfceBefore);
    qvtest::writeFile(gnome, gnomeBefore);
    const QString file = qEnvironmentVariable("HOME") + QStringLiteral("/nota.txt");
    qvtest::writeFile(file, "hola\n");
    QCOMPARE(platform::applicationsFor(file).constFirst().id, QStringLiteral("editor.desktop"));

    QTimer retry;
    QObject::connect(&retry, &QTimer::timeout, this, [] {
        if (auto* chooser = qobject_cast<ProgramChooser*>(QApplication::activeModalWidget())) {
            auto* list = chooser->findChild<QListWidget*>(QStringLiteral("programs"));
            list->setCurrentItem(list->findItems(QStringLiteral("Visor"), Qt::MatchExactly).constFirst());
            chooser->findChild<QCheckBox*>(QStringLiteral("makeDefault"))->setChecked(true);
            chooser->accept();
        }
    });
    retry.start(20);
    QVERIFY(desktop::openWith(file));
    QTRY_VERIFY(QFile::exists(m_record));
    QCOMPARE(platform::applicationsFor(file).constFirst().id, QStringLiteral("visor.desktop"));
    QCOMPARE(qvtest::readFile(xfce),
             QByteArray("# de Xfce\n[Default Applications]\ntext/plain=visor.desktop;\nimage/png=visor.desktop;\n"));
    QCOMPARE(qvtest::readFile(gnome), gnomeBefore);
    QCOMPARE(qvtest::readFile(platform::userMimeappsPath()), QByteArray("[Default Applications]\ntext/plain=visor.desktop;\n"));
}

// Each entry file is read once, and again only when it changes; the
// search path's programs are looked for again only when the path changes.
void TestProgramChooser::entriesReadOnceAndFollowed()
{
    QVERIFY(QDir().mkpath(systemApps()));
    OpenedFiles opened(systemApps());
    QVERIFY(opened.watching());
    const QByteArray exec = "Exec=" + QFile::encodeName(m_program) + " %f\n";
    entry(systemApps(), QStringLiteral("visor.desktop"), "Name=Visor\n" + exec + "MimeType=text/plain;\n");
    entry(systemApps(), QStringLiteral("editor.desktop"), "Name=Editor\n" + exec + "MimeType=text/plain;\n");
    entry(systemApps(), QStringLiteral("otro.desktop"), "Name=Otro\n" + exec + "MimeType=image/png;\n");
    const QString file = qEnvironmentVariable("HOME") + QStringLiteral("/nota.txt");
    qvtest::writeFile(file, "hola\n");
    const auto names = [&file] {
        QStringList n;
        for (const platform::InstalledApp& app : platform::applicationsFor(file))
            n << app.name;
        return n;
    };
    const auto desktopFiles = [](QStringList list) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const QString& n) { return !n.endsWith(QLatin1String(".desktop")); }),
                   list.end());
        list.sort();
        return list;
    };
    opened.take();  // the test's own writes

    QCOMPARE(names(), QStringList({"Editor", "Visor"}));
    QCOMPARE(desktopFiles(opened.take()), QStringList({"editor.desktop", "otro.desktop", "visor.desktop"}));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(names(), QStringList({"Editor", "Visor"}));
    QCOMPARE(desktopFiles(opened.take()), QStringList());

    // One entry changed: that one is read again.
    entry(systemApps(), QStringLiteral("otro.desktop"), "Name=Otro\n" + exec + "MimeType=text/plain;\n");
    opened.take();
    QCOMPARE(names(), QStringList({"Editor", "Otro", "Visor"}));
    QCOMPARE(desktopFiles(opened.take()), QStringList({"otro.desktop"}));

    // Their program gone from the search path: none is offered, and no
    // entry is read for it.
    const QByteArray path = qgetenv("PATH");
    const auto restore = qScopeGuard([&path] { qputenv("PATH", path); });
    const QString bin = qEnvironmentVariable("HOME") + QStringLiteral("/otrobin");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QFile::copy(m_program, bin + QStringLiteral("/registro")));
    entry(systemApps(), QStringLiteral("registro.desktop"), "Name=Registro\nExec=registro %f\nMimeType=text/plain;\n");
    opened.take();
    QCOMPARE(names(), QStringList({"Editor", "Otro", "Visor"}));
    QCOMPARE(desktopFiles(opened.take()), QStringList({"registro.desktop"}));
    qputenv("PATH", QFile::encodeName(bin) + ':' + path);
    QCOMPARE(names(), QStringList({"Editor", "Otro", "Registro", "Visor"}));
    QCOMPARE(desktopFiles(opened.take()), QStringList());
    QFile::remove(bin + QStringLiteral("/registro"));
    QCOMPARE(names(), QStringList({"Editor", "Otro", "Visor"}));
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
