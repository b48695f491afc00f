// Other programs started from the Qt side, through the one launcher
// (base/launch.h): a program started to stay, and a child followed while it
// runs (its output as it comes, its end).
//
// API: startProgram(), ChildProgram.
// Real (fork and exec with the words' exact bytes, no shell; the end seen on
// the child's pidfd). No state file.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

namespace qv::platform {

// Starts `program` (a path, or a name on the search path) to stay: in a
// session of its own, never waited for, in `workingDir` (empty: ours).
// False with the program and the system's reason in `error` (may be null).
bool startProgram(const QString& program, const QStringList& arguments, const QString& workingDir = QString(),
                  QString* error = nullptr);

// One child program followed while it runs. Its end is reported once; one
// still running when the object goes is killed and reaped.
class ChildProgram : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool captureOutput = false;  // output() gets its standard output; else it goes nowhere
        bool shareOutput = false;    // its output and errors go to ours (no capture)
        bool ownSession = false;
        bool endWithParent = false;  // ends with this program, however it ends
    };

    explicit ChildProgram(QObject* parent = nullptr);
    ~ChildProgram() override;

    // Starts it; false with the reason in `error` (may be null) when it
    // could not be started. One start per object.
    bool start(const QString& program, const QStringList& arguments, const Options& options,
               QString* error = nullptr);
    bool running() const { return m_pid > 0; }
    QString program() const { return m_program; }
    void kill();

signals:
    // Bytes of its standard output as they come (captureOutput).
    void output(const QByteArray& bytes);
    // It ended: its exit code, -1 when it did not exit by itself.
    void ended(int exitCode);

private:
    void readOutput();
    void reap();
    void closeOutput();

    QString m_program;
    long m_pid = -1;
    int m_output = -1;
    int m_handle = -1;  // pidfd
    QSocketNotifier* m_outputNotifier = nullptr;
    QSocketNotifier* m_endNotifier = nullptr;
};

}  // namespace qv::platform
