/*
 * Starts other programs through the launcher and follows one child per ChildProgram with two
 * socket notifiers: one on the captured output pipe, which calls readOutput, and one on the handle
 * from openProcessForWait, which calls reap. reap drains the output that is still ready, releases
 * the handle, takes the exit code from reapLaunched and emits ended. closeOutput clears both the
 * notifier and the descriptor, so the end of output, reap and the destructor can each call it.
 */
#include "platform/childprogram.h"

#include "platform/base/launch.h"
#include "platform/base/processwait.h"
#include "platform/filenames.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace qv::platform {

namespace {

// The program itself becomes the first word, and every text is turned into native path bytes.
std::vector<std::string> words(const QString& program, const QStringList& arguments)
{
    std::vector<std::string> argv{nativePath(program)};
    for (const QString& a : arguments)
        argv.push_back(nativePath(a));
    return argv;
}

void setError(QString* error, const std::string& text)
{
    if (error)
        *error = decodeFileName(QByteArray::fromStdString(text));
}

}  // namespace

bool startProgram(const QString& program, const QStringList& arguments, const QString& workingDir, QString* error)
{
    std::string why;
    if (startDetached(words(program, arguments), workingDir.isEmpty() ? std::string() : nativePath(workingDir), &why))
        return true;
    setError(error, why);
    return false;
}

ChildProgram::ChildProgram(QObject* parent) : QObject(parent) {}

ChildProgram::~ChildProgram()
{
    closeOutput();
    if (m_pid > 0) {
        closeProcessHandle(m_handle);
        killLaunched(m_pid);
    }
}

bool ChildProgram::start(const QString& program, const QStringList& arguments, const Options& options,
                         QString* error)
{
    // A live pid or a handle that is still open means an earlier start is in use.
    if (m_pid > 0 || m_handle >= 0) {
        setError(error, program.toStdString() + ": ya iniciado");
        return false;
    }
    m_program = program;
    LaunchOptions o;
    o.output = options.captureOutput ? LaunchOptions::Output::Capture
               : options.shareOutput ? LaunchOptions::Output::Share
                                     : LaunchOptions::Output::Discard;
    o.ownSession = options.ownSession;
    o.endWithParent = options.endWithParent;
    Launched child;
    std::string why;
    if (!launch(words(program, arguments), o, &child, &why)) {
        setError(error, why);
        return false;
    }
    // Without a wait handle the new child is killed and its pipe closed, so a failed start leaves
    // neither behind.
    m_handle = openProcessForWait(child.pid, &why);
    if (m_handle < 0) {
        if (child.output >= 0)
            ::close(child.output);
        killLaunched(child.pid);
        setError(error, program.toStdString() + ": " + why);
        return false;
    }
    m_pid = child.pid;
    m_output = child.output;
    if (m_output >= 0) {
        // Only Capture gives a descriptor; with the other options m_output stays -1 and no output
        // notifier is made.
        m_outputNotifier = new QSocketNotifier(qintptr(m_output), QSocketNotifier::Read, this);
        connect(m_outputNotifier, &QSocketNotifier::activated, this, &ChildProgram::readOutput);
    }
    m_endNotifier = new QSocketNotifier(qintptr(m_handle), QSocketNotifier::Read, this);
    connect(m_endNotifier, &QSocketNotifier::activated, this, &ChildProgram::reap);
    return true;
}

// This only sends the signal; ended still comes later through reap.
void ChildProgram::kill()
{
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGKILL);
}

void ChildProgram::readOutput()
{
    char buffer[4096];
    const ssize_t got = ::read(m_output, buffer, sizeof buffer);
    // An interrupted or would-block read waits for the next activation; end of file or any other
    // error closes the pipe.
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (got <= 0) {
        closeOutput();
        return;
    }
    emit output(QByteArray(buffer, int(got)));
}

void ChildProgram::reap()
{
    // What it wrote before its end is still told; a program of its own that
    // holds the pipe on does not keep us.
    while (m_output >= 0) {
        // A zero timeout means poll only looks: ready data is read in chunks of up to 4096 bytes
        // until poll reports nothing more.
        pollfd ready{m_output, POLLIN, 0};
        if (::poll(&ready, 1, 0) <= 0) {
            closeOutput();
            break;
        }
        readOutput();
    }
    // The end notifier is turned off first so it cannot call reap a second time.
    m_endNotifier->setEnabled(false);
    m_endNotifier->deleteLater();
    m_endNotifier = nullptr;
    closeProcessHandle(m_handle);
    m_handle = -1;
    const int code = reapLaunched(m_pid);
    // This is cleared before ended is emitted, so a handler sees running() as false.
    m_pid = -1;
    emit ended(code);
}

void ChildProgram::closeOutput()
{
    if (m_outputNotifier) {
        m_outputNotifier->setEnabled(false);
        m_outputNotifier->deleteLater();
        m_outputNotifier = nullptr;
    }
    if (m_output >= 0) {
        ::close(m_output);
        m_output = -1;
    }
}

}  // namespace qv::platform
