// A desktop's own monitor of its settings ("xfconf-query -m",
// "gsettings monitor"), run beside the program to learn of each change of
// a setting as it happens, instead of asking again on a clock.
//
// API: SettingsMonitor.
// Real: the tool found on the search path, started through the one
// launcher (childprogram.h), ending with the program however it ends. No
// state file.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

namespace qv::platform {

class ChildProgram;

class SettingsMonitor : public QObject {
    Q_OBJECT
public:
    // Starts `command` (the tool's name, then its arguments) at once; a tool
    // that is not installed, or does not start (logged), ends the monitor
    // (ended() queued).
    explicit SettingsMonitor(const QStringList& command, QObject* parent = nullptr);
    ~SettingsMonitor() override;

    bool running() const;

signals:
    // One line of the tool's output: what changed, and its new value.
    void changed(const QByteArray& line);
    // By now the tool listens for changes on any usual load: what changed
    // between a first reading and this moment would have gone unseen.
    void listening();
    // The tool ended (or never started): nothing more is followed.
    void ended();

private:
    ChildProgram* m_tool = nullptr;
    QByteArray m_partial;  // a line not yet ended
};

}  // namespace qv::platform
