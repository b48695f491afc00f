#include "platform/desktopmenu.h"

#include "platform/settingsmonitor.h"

#include <QThread>

namespace qv::platform {

namespace {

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
    delete m_monitor;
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
    m_monitor = new SettingsMonitor(command, this);
    // What changed is read anew as a whole: the lines only tell when.
    connect(m_monitor, &SettingsMonitor::changed, this, &DesktopMenuWatch::startReading);
    // A change between the first reading and the moment the monitor
    // listens would go unseen: read once more then.
    connect(m_monitor, &SettingsMonitor::listening, this, &DesktopMenuWatch::startReading);
    // Not started again: the answer stays as last read.
}

}  // namespace qv::platform
