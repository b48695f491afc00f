/*
 * Keeps the running desktop current. Each change of the root's _NET_CLIENT_LIST calls lookAgain,
 * which asks runningDesktop again and emits changed only when the answer differs. follow then
 * replaces the settings monitor, so only a GNOME desktop has one, and its lines about the
 * extension keys emit changed too.
 */
#include "platform/desktopwatch.h"

#include "platform/settingsmonitor.h"
#include "platform/xcbconnection.h"

namespace qv::platform {

namespace {

// GNOME Shell's keys that decide whether an extension draws the icons.
const QByteArray kExtensionKeys[] = {"enabled-extensions:", "disabled-extensions:", "disable-user-extensions:"};

}  // namespace

DesktopWatch::DesktopWatch(QObject* parent)
    : QObject(parent)
    , m_desktop(runningDesktop())
    , m_clients(std::make_unique<xcb::RootPropertyWatch>("_NET_CLIENT_LIST", [this] { lookAgain(); }))
{
    // The first desktop gets its monitor here, because lookAgain calls follow only on a change.
    follow();
}

DesktopWatch::~DesktopWatch() = default;

void DesktopWatch::lookAgain()
{
    const RunningDesktop now = runningDesktop();
    if (now == m_desktop)
        return;
    m_desktop = now;
    follow();
    emit changed();
}

void DesktopWatch::follow()
{
    // Destroying the old monitor also drops its connections, so a desktop left behind emits
    // nothing more.
    delete m_monitor;
    m_monitor = nullptr;
    if (m_desktop != RunningDesktop::Gnome)
        return;
    m_monitor = new SettingsMonitor({QStringLiteral("gsettings"), QStringLiteral("monitor"),
                                     QStringLiteral("org.gnome.shell")},
                                    this);
    connect(m_monitor, &SettingsMonitor::changed, this, [this](const QByteArray& line) {
        for (const QByteArray& key : kExtensionKeys) {
            // A prefix match, so lines for any other key of org.gnome.shell are ignored.
            if (line.startsWith(key)) {
                emit changed();
                return;
            }
        }
    });
    // What changed before the monitor listened.
    connect(m_monitor, &SettingsMonitor::listening, this, &DesktopWatch::changed);
}

}  // namespace qv::platform
