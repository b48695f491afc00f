/*
 * Finds user inactivity by polling the system's last-input tick once a second while a timeout is
 * set. The poll compares the tick's age with the threshold to emit idle, and with a short resume
 * limit to emit resumed. m_idle makes each signal fire once per phase. The Mutter watch slot keeps
 * its own idle and active watch ids and emits the same two signals.
 */
#include "shell/idlewatcher.h"

#include "platform/lastinput.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimer>

namespace qv {

namespace {

constexpr int kPollMs = 1000;
// Input younger than this counts as returned. After idle, a poll emits resumed when the last input
// is under 1.5 s old.
constexpr quint32 kResumeMs = 1500;

const QLatin1String kMutterService("org.gnome.Mutter.IdleMonitor");
const QLatin1String kMutterPath("/org/gnome/Mutter/IdleMonitor/Core");
const QLatin1String kMutterIface("org.gnome.Mutter.IdleMonitor");

}  // namespace

IdleWatcher::IdleWatcher(QObject* parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setInterval(kPollMs);
    connect(m_timer, &QTimer::timeout, this, &IdleWatcher::poll);
}

IdleWatcher::~IdleWatcher()
{
    m_thresholdMs = 0;
    m_idle = false;
    m_timer->stop();
}

void IdleWatcher::setTimeout(int minutes)
{
    m_idle = false;
    // Widening to qint64 before multiplying keeps large minute counts from overflowing int: for
    // example, 60 minutes gives 3,600,000 ms. Negative minutes become 0.
    m_thresholdMs = qint64(qMax(minutes, 0)) * 60000;
    if (minutes <= 0)
        m_timer->stop();
    else
        m_timer->start();
}

bool IdleWatcher::supported()
{
    return true;
}

bool IdleWatcher::useMutter()
{
    return false;
}

void IdleWatcher::poll()
{
    const std::optional<quint32> last = platform::lastInputTick();
    // With no readable last-input time this tick is skipped and the idle state stays as it was.
    if (!last)
        return;
    // Unsigned 32-bit difference: right across the counter's wrap.
    const quint32 idleMs = platform::tickCount() - *last;
    // Once idle, only fresh input leaves the state; the threshold is not checked again until
    // resumed has fired.
    if (m_idle) {
        if (idleMs < kResumeMs) {
            m_idle = false;
            emit resumed();
        }
    } else if (m_thresholdMs > 0 && idleMs >= m_thresholdMs) {
        m_idle = true;
        emit idle();
    }
}

void IdleWatcher::onMutterWatchFired(uint id)
{
    // Watch id 0 is taken to mean no watch, so it never matches a stored id.
    if (id == 0)
        return;
    if (id == m_idleWatch) {
        // When the idle watch fires, an active watch is added with a blocking call limited to 2 s.
        // Its id comes from the first reply argument, or 0 on an error or empty reply.
        QDBusMessage call = QDBusMessage::createMethodCall(kMutterService, kMutterPath, kMutterIface,
                                                           QStringLiteral("AddUserActiveWatch"));
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
        m_activeWatch = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                            ? reply.arguments().constFirst().toUInt()
                            : 0;
        emit idle();
    } else if (id == m_activeWatch) {
        m_activeWatch = 0;
        emit resumed();
    }
}

}  // namespace qv
