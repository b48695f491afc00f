// The program's entry: the console mode for what needs no graphical session
// (help, version, export), otherwise the GUI road with the single-instance
// guard.
#include "app/controller.h"
#include "app/groupboxkeys.h"
#include "app/i18n.h"
#include "app/iconfallback.h"
#include "app/logging.h"
#include "app/messages.h"
#include "app/migration.h"
#include "app/savenotice.h"
#include "core/bidi.h"
#include "core/buildinfo.h"
#include "core/configfile.h"
#include "core/snapshots.h"
#include "core/store.h"
#include "desktop/iteminfo.h"
#include "help/helpcontext.h"
#include "help/helpwindow.h"
#include "platform/base/process.h"
#include "platform/colorscheme.h"
#include "platform/filenames.h"
#include "platform/notifications.h"
#include "platform/quitsignals.h"
#include "platform/session.h"
#include "shell/autostart.h"
#include "shell/gnomebackend.h"
#include "shell/shellbackend.h"
#include "shell/singleinstance.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFuture>
#include <QIcon>
#include <QImageReader>
#include <QScopeGuard>
#include <QSessionManager>
#include <QSet>
#include <QStyle>
#include <QStyleHints>
#include <QtConcurrent/QtConcurrentRun>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <memory>

namespace {

using qv::buildinfo::kVersion;
constexpr char kProduct[] = "Brindlewick Quorvane";
// Qt's own text for its version option, translated through the parser's
// context like the parser's other texts (not a text of our catalogues).
constexpr char kParserContext[] = "QCommandLineParser";
constexpr char kVersionText[] = "Displays version information.";

// The program's options. Built after the interface language is applied, so
// its texts come out translated.
class Cli {
public:
    Cli()
        : settings(QStringLiteral("settings"), QCoreApplication::translate("main", "Abrir la configuración.")),
          toggleHide(QStringLiteral("toggle-hide"),
                     QCoreApplication::translate("main", "Ocultar o volver a mostrar los cercos y los íconos.")),
          quit(QStringLiteral("quit"), QCoreApplication::translate("main", "Cerrar Brindlewick Quorvane.")),
          peek(QStringLiteral("peek"),
               QCoreApplication::translate("main", "Traer los cercos por encima de las ventanas, o devolverlos "
                                                   "(para asignarlo a un atajo del escritorio).")),
          exportTo(QStringLiteral("export"),
                   QCoreApplication::translate("main", "Exportar la configuración completa a un archivo."),
                   QCoreApplication::translate("main", "archivo")),
          importFrom(QStringLiteral("import"), QCoreApplication::translate("main", "Importar una configuración exportada."),
                     QCoreApplication::translate("main", "archivo")),
          version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                  QCoreApplication::translate(kParserContext, kVersionText)),
          // Qt adds "-?" to the help option only on Windows.
          question(QStringLiteral("?"), QString())
    {
        question.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.setApplicationDescription(QCoreApplication::translate("main", "Organizador de íconos del escritorio."));
        parser.addHelpOption();
        parser.addOptions({version, settings, toggleHide, quit, peek, exportTo, importFrom, question});
    }

    // Handles the help options and command-line errors by ending the process;
    // `beforeEnding` runs first when it will.
    void process(const QStringList& arguments, const std::function<void()>& beforeEnding)
    {
        if (beforeEnding
            && (!parser.parse(arguments) || parser.isSet(QStringLiteral("help"))
                || parser.isSet(QStringLiteral("help-all")) || parser.isSet(question)))
            beforeEnding();
        parser.process(arguments);
        if (parser.isSet(question))
            parser.showHelp(0);
    }

    QCommandLineParser parser;
    QCommandLineOption settings;
    QCommandLineOption toggleHide;
    QCommandLineOption quit;
    QCommandLineOption peek;
    QCommandLineOption exportTo;
    QCommandLineOption importFrom;
    QCommandLineOption version;
    QCommandLineOption question;
};

// The program's arguments as the application object left them (it takes
// its own options out of argc and argv), each by its bytes: a file name
// that is not UTF-8 reaches the file it names. The application's own list
// would turn such bytes into U+FFFD, another name.
QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << qv::platform::decodeFileName(QByteArray(argv[i]));
    return arguments;
}

// The long-lived objects both roads build, in this order: the store (a
// damaged file is set aside here), the language (before the option texts are
// built) and the processed command line.
struct Session {
    // `arguments`: argumentsOf the application's argc and argv.
    // `reading`: the configuration file as already read, when it was.
    explicit Session(const QStringList& arguments, const std::function<void()>& beforeEnding = {},
                     std::optional<qv::Store::Reading> reading = std::nullopt)
    {
        // The error text is asked of the store when shown: by then in the
        // language set below.
        loaded = reading ? store.adopt(std::move(*reading), nullptr) : store.load(nullptr);
        const QString language = store.doc().settings.language;
        i18n.apply(language.isEmpty() ? qv::systemLanguage() : language);
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            qv::helpctx::install(
                [this](const QString& topic) { qv::HelpWindow::showHelp(i18n.current(), topic); });
        }
        cli = std::make_unique<Cli>();
        cli->process(arguments, beforeEnding);
    }

    qv::Store store{qv::Store::defaultPath()};
    bool loaded = false;
    qv::I18n i18n;
    std::unique_ptr<Cli> cli;
};

void setIdentity()
{
    QCoreApplication::setOrganizationName(QLatin1String(qv::buildinfo::kOrganizationName));
    QCoreApplication::setOrganizationDomain(QStringLiteral("brindlewick.org"));
    QCoreApplication::setApplicationName(QLatin1String(qv::buildinfo::kApplicationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
}

// The arguments that ask for nothing graphical, compared as raw bytes.
bool asksNothingGraphical(int argc, char** argv)
{
    static const QSet<QByteArray> plain = {"-h", "-?", "--help", "--help-all", "-v", "--version", "--export"};
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (plain.contains(arg) || arg.startsWith("--export="))
            return true;
    }
    return false;
}

// Whether a GUI application could open its windows here. Without this test
// the GUI library aborts the process when no display server is reachable.
bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;  // offscreen, minimal, vnc...: no display server needed
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void logMigration()
{
    const QStringList messages = qv::migration::run();
    for (const QString& m : messages)
        qCInfo(qv::lcApp, "migración: %s", qUtf8Printable(m));
}


QString damagedConfigurationText(const QString& loadError)
{
    return QCoreApplication::translate(
               "main", "La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.\n%1")
        .arg(loadError);
}

// The same when the file could be neither read nor set aside: it stays
// where it is, untouched, and nothing this run saves replaces it.
QString keptConfigurationText(const QString& loadError)
{
    return QCoreApplication::translate("main",
                                       "La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin "
                                       "cambios y Brindlewick Quorvane empieza de cero.\n%1")
        .arg(loadError);
}

// The console's text when the file could not be read: it stays where it
// is, or a save sets it aside first; nothing overwrites it.
QString unreadConfigurationText(const QString& loadError)
{
    return QCoreApplication::translate("main",
                                       "La configuración guardada no se pudo leer; se conserva y no se sobrescribe.\n%1")
        .arg(loadError);
}

// `error` is a sentence of its own. A box isolates the file's name in the
// sentence; the console prints it as it is.
QString importFailedText(const QString& path, const QString& error, bool shown = false)
{
    const QString name = qv::platform::shownFileName(QFileInfo(path).fileName());
    return QCoreApplication::translate("main", "No se pudo importar «%1». %2")
        .arg(shown ? qv::isolated(name) : name, qv::platform::shownFileName(error));
}

QString closeToExportText()
{
    return QCoreApplication::translate("main",
                                       "Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.");
}

// The running instance holds the guard but did not take the command in time.
QString noAnswerText()
{
    return QCoreApplication::translate("main", "Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.");
}

// The one command a later start passes to the running instance.
qv::SingleInstance::Command commandFor(const Cli& cli)
{
    using Command = qv::SingleInstance::Command;
    if (cli.parser.isSet(cli.quit))
        return Command::Quit;
    if (cli.parser.isSet(cli.peek))
        return Command::Peek;
    if (cli.parser.isSet(cli.toggleHide))
        return Command::ToggleQuickHide;
    return Command::ShowSettings;
}

// The texts name files by their paths: a byte that is not UTF-8 shows as a
// user reads it.
void printMessage(const QString& text)
{
    const QByteArray shown = qv::platform::shownFileName(text).toLocal8Bit();
    std::fprintf(stderr, "%s: %s\n", "brindlewick-qvx", shown.constData());
    std::fflush(stderr);
}

// A second start that cannot do what it was asked ends at once: nobody has
// to click anything. The line is printed; the notice shows it on the
// desktop where a notification service takes it.
void tellAsSecondStart(const QString& text)
{
    printMessage(text);
    QString error;
    if (!qv::platform::showNotification(QStringLiteral("Brindlewick Quorvane"), text, &error))
        qCDebug(qv::lcApp, "sin notificación en el escritorio: %s", qUtf8Printable(error));
}

int runWithoutGui(int argc, char** argv)
{
    // A process started from a terminal here already writes to it: there is
    // no console to attach.
    QCoreApplication app(argc, argv);
    setIdentity();
    logMigration();
    Session session(argumentsOf(argc, argv));
    qv::Store& store = session.store;
    const Cli& cli = *session.cli;

    if (cli.parser.isSet(cli.version)) {
        std::printf("%s %s\n", kProduct, kVersion);
        return 0;
    }
    if (!session.loaded) {
        // The reason in the language just set, not in the one it was read in.
        printMessage(store.keepsUnreadFile() ? unreadConfigurationText(store.loadErrorText())
                                             : damagedConfigurationText(store.loadErrorText()));
    }

    const bool primaryRuns = qv::SingleInstance::primaryRunning();
    if (cli.parser.isSet(cli.exportTo) || cli.parser.isSet(cli.importFrom)) {
        if (primaryRuns) {
            printMessage(closeToExportText());
            return 1;
        }
        QString error;
        if (cli.parser.isSet(cli.exportTo)) {
            // The defaults in hand are not the user's configuration, which
            // still sits unread at its path.
            if (store.keepsUnreadFile()) {
                printMessage(QCoreApplication::translate(
                    "main", "No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la "
                            "predeterminada en su lugar."));
                return 1;
            }
            if (!qv::configfile::write(store.doc(), cli.parser.value(cli.exportTo), &error)) {
                printMessage(QCoreApplication::translate("main", "No se pudo exportar: %1").arg(error));
                return 1;
            }
            return 0;
        }
        const std::optional<qv::Document> imported = qv::configfile::read(cli.parser.value(cli.importFrom), &error);
        if (!imported) {
            printMessage(importFailedText(cli.parser.value(cli.importFrom), error));
            return 1;
        }
        // Without the copy of the former configuration the import would be
        // the one way back: do not overwrite it then.
        const QString name = QCoreApplication::translate("qv::Controller", "Antes de importar");
        if (!qv::Snapshots(qv::Snapshots::defaultDir()).save(store.doc(), name, false, &error)) {
            printMessage(importFailedText(cli.parser.value(cli.importFrom), QCoreApplication::translate(
                                                  "main", "no se pudo guardar la copia «%1» de la configuración actual (%2)")
                                              .arg(name, error)));
            return 1;
        }
        store.doc().importFrom(*imported);
        qv::autostart::setEnabled(store.doc().settings.autostart);
        // Saying "imported" after a failed save would lose the import silently.
        if (!store.saveNow(&error)) {
            printMessage(importFailedText(cli.parser.value(cli.importFrom), error));
            return 1;
        }
        printMessage(QCoreApplication::translate(
            "main", "Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane."));
        return 0;
    }

    if (primaryRuns) {
        if (qv::SingleInstance::sendToPrimary(commandFor(cli)))
            return 0;
        printMessage(noAnswerText());
        return 1;
    }
    if (cli.parser.isSet(cli.quit))
        return 0;
    printMessage(QCoreApplication::translate(
        "main", "No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde "
                "una conexión remota (SSH) ni desde un script."));
    return 1;
}

// The session ending (log off, shut down) quits in order; on Linux the
// termination signals do the same.
void installQuitOnSignals(QApplication& app)
{
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager&) { qv::Messages::quitApplication(); });
    QString error;
    if (!qv::platform::callOnTerminationSignals(&app, [] { qv::Messages::quitApplication(); }, &error))
        qCWarning(qv::lcApp, "no se pudo atender las señales de terminación: %s", qUtf8Printable(error));
}

bool darkScheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
    return qv::platform::appsUseDarkTheme();
#endif
}

// Under the native Windows style, follows the system's dark scheme with
// Fusion and its palette; a light or unknown scheme brings the native style
// back.
void followWindowsColorScheme()
{
    const QString native = QApplication::style()->name();
    if (native.compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) != 0)
        return;
    const auto apply = [native] {
        const QString target = darkScheme() ? QStringLiteral("fusion") : native;
        if (QApplication::style()->name().compare(target, Qt::CaseInsensitive) != 0)
            QApplication::setStyle(target);
        QApplication::setPalette(QApplication::style()->standardPalette());
    };
    apply();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp, apply);
#endif
}

QIcon windowIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/logo-%1.png").arg(size), QSize(size, size), QIcon::Normal, QIcon::Off);
    return icon;
}

// Under a Wayland session the surfaces need the desktop layer that
// Xwayland's window manager may offer: Qt's X11 platform then, chosen before
// the application object exists. The plain windows asked for, and the GNOME
// Shell extension's road, stay on Wayland itself. True when X11 was chosen.
bool chooseSessionPlatform()
{
    if (!qv::platform::waylandSession() || qEnvironmentVariable("QUORVANE_BACKEND") == QLatin1String("window"))
        return false;
    if (qv::GnomeBackend::shouldDelegateToExtension(QStringLiteral("wayland"),
                                                    qEnvironmentVariable("QUORVANE_GNOME_SHELL"),
                                                    qEnvironmentVariable("XDG_CURRENT_DESKTOP"))
        && qv::GnomeBackend::extensionOnBus())
        return false;
    return qv::platform::preferXwayland();
}

// The window icon decodes its eight pictures and goes with every window
// made after it: it is set once the desktop's first frame is on the screen,
// or before a box that comes sooner.
void setWindowIconOnce()
{
    static bool set = false;
    if (set)
        return;
    set = true;
    QApplication::setWindowIcon(windowIcon());
}

int runWithGui(int argc, char** argv)
{
    const bool viaXwayland = chooseSessionPlatform();
    setIdentity();
    logMigration();
    // The configuration is read and parsed while the application object
    // connects to the display. Reading acts on no file: a damaged one is
    // set aside by the session on this thread.
    QFuture<qv::Store::Reading> configuration =
        QtConcurrent::run([path = qv::Store::defaultPath()] { return qv::Store::read(path); });
    QApplication app(argc, argv);
    // The programs opened from the desktop choose their platform themselves.
    if (viaXwayland)
        qunsetenv("QT_QPA_PLATFORM");
    // Reading the system's font list takes a while; it is read beside the
    // rest of the start, which needs it only once the first texts are
    // measured (the font database serialises its callers). It ends before
    // the application does: on every return, and before a command-line
    // error or the help ends the process.
    QFuture<void> fonts = QtConcurrent::run([] { QFontDatabase::families(); });
    const auto fontsRead = qScopeGuard([&fonts] { fonts.waitForFinished(); });

    QGuiApplication::setApplicationDisplayName(QLatin1String(qv::buildinfo::kDisplayName));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brindlewick.qvx"));
    QApplication::setQuitOnLastWindowClosed(false);
    installQuitOnSignals(app);
    followWindowsColorScheme();
    qv::installIconFallback();
    qv::letReturnPastGroupBoxes(&app);
    qv::keepWheelForFocusedControls(&app);
    Session session(argumentsOf(argc, argv), [&fonts] { fonts.waitForFinished(); }, configuration.result());
    const Cli& cli = *session.cli;

    // A quit never takes the guard, not even for a moment: an instance
    // starting then would take itself for a second start, find nobody
    // answering and end.
    if (cli.parser.isSet(cli.quit)) {
        if (!qv::SingleInstance::primaryRunning())
            return 0;
        if (qv::SingleInstance::sendToPrimary(qv::SingleInstance::Command::Quit))
            return 0;
        tellAsSecondStart(noAnswerText());
        return 1;
    }

    qv::SingleInstance guard;
    if (!guard.registerPrimary()) {
        if (cli.parser.isSet(cli.importFrom)) {
            tellAsSecondStart(closeToExportText());
            return 1;
        }
        if (qv::SingleInstance::sendToPrimary(commandFor(cli)))
            return 0;
        tellAsSecondStart(noAnswerText());
        return 1;
    }
    // The first icon read from a file loads every image plugin Qt has (it
    // asks each whether it reads the format): loaded here beside the start
    // instead of inside the first frame's paint.
    QFuture<void> imagePlugins = QtConcurrent::run([] {
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        QImageReader(&empty, "png").canRead();
    });
    const auto imagePluginsLoaded = qScopeGuard([&imagePlugins] { imagePlugins.waitForFinished(); });
    if (qv::GnomeBackend::shouldDelegateToExtension() && qv::GnomeBackend::askExtensionToLaunch())
        return 0;
    QString backendError;
    QString backendNotice;
    std::unique_ptr<qv::ShellBackend> backend = qv::ShellBackend::create(&backendError, &backendNotice);
    if (!backend) {
        setWindowIconOnce();
        qv::Messages::critical(nullptr, QString(), backendError);
        return 1;
    }

    // While the font list is still read beside it: the controller's first
    // texts wait for that. After the language is chosen (the types'
    // descriptions are kept in it).
    qv::prepareTypeIcons();
    qv::Controller controller(&session.store, std::move(backend), &session.i18n);
    QObject::connect(&guard, &qv::SingleInstance::showSettingsRequested, &controller, &qv::Controller::showSettings);
    QObject::connect(&guard, &qv::SingleInstance::toggleQuickHideRequested, &controller,
                     &qv::Controller::toggleQuickHide);
    QObject::connect(&guard, &qv::SingleInstance::quitRequested, &app, [] { qv::Messages::quitApplication(); });
    QObject::connect(&guard, &qv::SingleInstance::peekRequested, &controller, &qv::Controller::togglePeek);
    QObject::connect(&controller, &qv::Controller::startFinished, &app, setWindowIconOnce);
    controller.start();
    // A box shown now comes before the first frame.
    if (cli.parser.isSet(cli.importFrom) || !session.loaded)
        setWindowIconOnce();

    if (cli.parser.isSet(cli.importFrom)) {
        QString importError;
        if (!controller.importConfig(cli.parser.value(cli.importFrom), &importError)) {
            qCWarning(qv::lcApp, "no se pudo importar %s: %s",
                      qUtf8Printable(qv::platform::shownFileName(cli.parser.value(cli.importFrom))),
                      qUtf8Printable(qv::platform::shownFileName(importError)));
            // The box names the file and says why.
            qv::Messages::warning(nullptr, QCoreApplication::translate("main", "Importar"),
                                  importFailedText(cli.parser.value(cli.importFrom), importError, true));
        }
    }
    if (!session.loaded) {
        // An unreadable file is set aside by the first save; try it now, so
        // that the box says what became of the file.
        if (session.store.keepsUnreadFile())
            session.store.saveNow(nullptr);
        const QString loadError = session.store.loadErrorText();
        const QString text = session.store.keepsUnreadFile() ? keptConfigurationText(loadError)
                                                              : damagedConfigurationText(loadError);
        qCWarning(qv::lcApp, "%s", qUtf8Printable(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        // After a quit asked for during the box above, no further box.
        if (!qv::Messages::quitWasRequested())
            qv::Messages::warning(nullptr, QString(), text);
    }
    if (!backendNotice.isEmpty()) {
        qCWarning(qv::lcApp, "%s", qUtf8Printable(backendNotice));
        if (!qv::Messages::quitWasRequested())
            qv::Messages::warning(nullptr, QString(), backendNotice);
    }
    if (cli.parser.isSet(cli.settings))
        controller.showSettings();
    if (cli.parser.isSet(cli.toggleHide))
        controller.toggleQuickHide();

    // A quit that came while a box above ran its own loop left that loop,
    // not this one: leave this one as soon as it runs.
    if (qv::Messages::quitWasRequested())
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    const int code = QApplication::exec();
    // The last chance to keep what changed: a failure is said before the
    // program ends, where the user sees it.
    QString saveError;
    if (!session.store.saveNow(&saveError)) {
        qCWarning(qv::lcApp, "no se pudo guardar la configuración al salir: %s", qUtf8Printable(saveError));
        qv::SaveNotice::tellAtQuit(saveError);
    }
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    // A configuration too large for the file-size limit fails its save with
    // the reason, like a full disk, instead of ending the program.
    qv::platform::failWritesPastFileSizeLimit();
    // Every log line of every folder reads "brindlewick-qvx: text"
    // (QT_MESSAGE_PATTERN still overrides it).
    qSetMessagePattern(QStringLiteral("%{appname}: %{message}"));
    if (asksNothingGraphical(argc, argv) || !displayAvailable())
        return runWithoutGui(argc, argv);
    return runWithGui(argc, argv);
}
