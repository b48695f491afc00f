#include "platform/desktopmenu.h"

#include "platform/logging.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace qv::platform {

namespace {

// A killed monitor is gone by then.
constexpr int kEndMs = 2000;
// A monitor that started listens for changes by then, on any usual load.
constexpr int kListeningMs = 1000;

bool readsTools(RunningDesktop desktop)
{
    return desktop == RunningDesktop::Xfce || desktop == RunningDesktop::Cinnamon || desktop == RunningDesktop::Mate;
}

// The tool that tells of each change of what the answer rests on.
QStringList monitorCommand(RunningDesktop desktop)
{
    QStringList command;
    switch (desktop) {
    case RunningDesktop::Xfce:
        command = {QStringLiteral("xfconf-query"), QStringLiteral("-c"), QStringLiteral("xfce4-desktop"),
                   QStringLiteral("-m"), QStringLiteral("-p"), QStringLiteral("/desktop-menu/show")};
        break;
    case RunningDesktop::Cinnamon:
        command = {QStringLiteral("gsettings"), QStringLiteral("monitor"), QStringLiteral("org.nemo.desktop"),
                   QStringLiteral("desktop-layout")};
        break;
    case RunningDesktop::Mate:
        command = {QStringLiteral("gsettings"), QStringLiteral("monitor"), QStringLiteral("org.mate.background"),
                   QStringLiteral("show-desktop-icons")};
        break;
    default:
        return {};
    }
    const QString program = QStandardPaths::findExecutable(command.constFirst());
    if (program.isEmpty())
        return {};
    command.first() = program;
    return command;
}

}  // namespace

DesktopMenuWatch::DesktopMenuWatch(RunningDesktop desktop, QObject* parent)
    : QObject(parent)
    , m_desktop(desktop)
{
    if (!readsTools(desktop)) {
        m_shown = hasOwnDesktopMenu(desktop);
        m_known = true;
        return;
    }
    follow();
    startReading();
}

DesktopMenuWatch::~DesktopMenuWatch()
{
    if (m_reading) {
        m_reading->wait();
        delete m_reading;
    }
    if (m_monitor) {
        m_monitor->disconnect(this);
        m_monitor->kill();
        m_monitor->waitForFinished(kEndMs);
    }
}

bool DesktopMenuWatch::shown()
{
    if (!m_known && m_reading) {
        m_reading->wait();
        readingDone();
    }
    return m_shown;
}

void DesktopMenuWatch::startReading()
{
    if (m_reading) {
        m_again = true;
        return;
    }
    auto result = std::make_shared<std::atomic<bool>>(false);
    const RunningDesktop desktop = m_desktop;
    QThread* reading = QThread::create([desktop, result] { result->store(hasOwnDesktopMenu(desktop)); });
    m_reading = reading;
    m_result = result;
    connect(reading, &QThread::finished, this, [this, reading] {
        if (m_reading == reading)
            readingDone();
    });
    reading->start();
}

void DesktopMenuWatch::readingDone()
{
    // Finished is sent just before the thread's end.
    m_reading->wait();
    m_reading->deleteLater();
    m_reading = nullptr;
    m_shown = m_result->load();
    m_known = true;
    if (m_again) {
        m_again = false;
        startReading();
    }
}

void DesktopMenuWatch::follow()
{
    const QStringList command = monitorCommand(m_desktop);
    if (command.isEmpty())
        return;
    auto* monitor = new QProcess(this);
    m_monitor = monitor;
    monitor->setStandardInputFile(QProcess::nullDevice());
    monitor->setStandardErrorFile(QProcess::nullDevice());
    // Ended with the program, however the program ends.
    const pid_t parent = ::getpid();
    monitor->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(1);
    });
    // What changed is read anew as a whole: the lines only tell when.
    connect(monitor, &QProcess::readyReadStandardOutput, this, [this, monitor] {
        monitor->readAllStandardOutput();
        startReading();
    });
    // Not started again: the answer stays as last read.
    const auto ended = [this, monitor] {
        qCWarning(lcPlatform, "%s ended: the desktop's own menu is no longer followed",
                  qUtf8Printable(monitor->program()));
        monitor->disconnect(this);
        monitor->deleteLater();
        if (m_monitor == monitor)
            m_monitor = nullptr;
    };
    // A change between the first reading and the moment the monitor
    // listens would go unseen: read once more when it should listen.
    connect(monitor, &QProcess::started, this, [this, monitor] {
        QTimer::singleShot(kListeningMs, this, [this, monitor] {
            if (m_monitor == monitor)
                startReading();
        });
    });
    connect(monitor, &QProcess::finished, this, ended);
    connect(monitor, &QProcess::errorOccurred, this, [ended](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended();
    });
    monitor->start(command.constFirst(), command.mid(1));
}

}  // namespace qv::platform
