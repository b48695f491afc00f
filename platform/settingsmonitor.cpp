#include "platform/settingsmonitor.h"

#include "platform/childprogram.h"
#include "platform/logging.h"

#include <QStandardPaths>
#include <QTimer>

namespace qv::platform {

namespace {

// A monitor that started listens for changes by then, on any usual load.
constexpr int kListeningMs = 1000;
// A line longer than this is no setting's line: dropped.
constexpr int kMaxLine = 64 * 1024;

}  // namespace

SettingsMonitor::SettingsMonitor(const QStringList& command, QObject* parent) : QObject(parent)
{
    const QString program = command.isEmpty() ? QString() : QStandardPaths::findExecutable(command.constFirst());
    auto* tool = new ChildProgram(this);
    ChildProgram::Options options;
    options.captureOutput = true;
    options.endWithParent = true;
    QString error;
    // A desktop without the tool has nothing to follow: no warning then.
    if (program.isEmpty() || !tool->start(program, command.mid(1), options, &error)) {
        if (!error.isEmpty())
            qCWarning(lcPlatform, "%s", qUtf8Printable(error));
        delete tool;
        QMetaObject::invokeMethod(this, &SettingsMonitor::ended, Qt::QueuedConnection);
        return;
    }
    m_tool = tool;
    connect(tool, &ChildProgram::output, this, [this](const QByteArray& bytes) {
        m_partial += bytes;
        qsizetype end;
        while ((end = m_partial.indexOf('\n')) >= 0) {
            const QByteArray line = m_partial.left(end);
            m_partial.remove(0, end + 1);
            emit changed(line);
        }
        if (m_partial.size() > kMaxLine)
            m_partial.clear();
    });
    connect(tool, &ChildProgram::ended, this, [this, tool] {
        qCWarning(lcPlatform, "%s ended: its settings are no longer followed", qUtf8Printable(tool->program()));
        m_tool = nullptr;
        tool->deleteLater();
        emit ended();
    });
    QTimer::singleShot(kListeningMs, this, [this] {
        if (m_tool)
            emit listening();
    });
}

SettingsMonitor::~SettingsMonitor() = default;

bool SettingsMonitor::running() const
{
    return m_tool && m_tool->running();
}

}  // namespace qv::platform
