#include "platform/opener.h"

#include "platform/childprogram.h"
#include "platform/filenames.h"
#include "platform/fileurls.h"
#include "platform/logging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace qv::platform {

namespace {

const QLatin1String kOpener("xdg-open");

// The opener's documented exit codes (-1: it did not exit by itself).
std::optional<OpenFailure> outcomeOf(int code)
{
    switch (code) {
    case 0:
        return std::nullopt;
    case 2:
        return OpenFailure::NotFound;
    case 3:
        return OpenFailure::NoProgram;
    default:  // 1: refused its arguments, 4: the action failed
        return OpenFailure::Failed;
    }
}

// One run of the opener. Owned by the application object, so that it
// outlives whoever asked; it deletes itself when the opener has ended.
class OpenerRun : public QObject {
public:
    OpenerRun(QString target, QObject* context, OpenReport report, int settleMs)
        : QObject(QCoreApplication::instance()), m_target(std::move(target)), m_context(context),
          m_report(std::move(report))
    {
        connect(&m_process, &ChildProgram::ended, this, [this](int code) {
            const std::optional<OpenFailure> outcome = outcomeOf(code);
            if (!m_told) {
                tell(outcome);
            } else if (outcome == OpenFailure::NotFound || outcome == OpenFailure::NoProgram) {
                // The opener's own verdict, however late it comes: the user
                // waits for an open that never happens.
                m_told = false;
                tell(outcome);
            } else if (outcome) {
                // Other codes after the wait are the program's own end.
                qCInfo(lcPlatform, "The program that opened %s ended with code %d", qPrintable(m_target), code);
            }
            deleteLater();
        });
        m_settle.setSingleShot(true);
        connect(&m_settle, &QTimer::timeout, this, [this] { tell(std::nullopt); });
        m_settle.start(settleMs);
    }
    // Only when the application ends first: the opener goes (the child
    // program's own end), the program it started stays.

    // The target goes by its exact bytes: Qt would hand over a name that is
    // not UTF-8 as other bytes. In a session of its own, so that what it
    // starts is not ours; its messages go where ours do.
    void start(const QString& opener)
    {
        ChildProgram::Options options;
        options.shareOutput = true;
        options.ownSession = true;
        QString error;
        if (!m_process.start(opener, {m_target}, options, &error)) {
            qCWarning(lcPlatform, "%s", qUtf8Printable(error));
            tell(OpenFailure::NoOpener);
            deleteLater();
        }
    }

private:
    void tell(std::optional<OpenFailure> outcome)
    {
        if (m_told)
            return;
        m_told = true;
        m_settle.stop();
        if (!m_context || !m_report) {
            if (outcome)
                qCWarning(lcPlatform, "Could not open %s (failure %d)", qPrintable(m_target), int(*outcome));
            return;
        }
        // Queued: the report may run a modal box, which must not run inside
        // the process's signal.
        QMetaObject::invokeMethod(
            m_context.data(), [report = m_report, outcome] { report(outcome); }, Qt::QueuedConnection);
    }

    QString m_target;
    QPointer<QObject> m_context;
    OpenReport m_report;
    ChildProgram m_process;
    QTimer m_settle;
    bool m_told = false;
};

}  // namespace

bool openInDesktop(const QUrl& url, OpenFailure* failure, QObject* context, OpenReport report, int settleMs)
{
    const auto fail = [failure](OpenFailure why) {
        if (failure)
            *failure = why;
        return false;
    };
    const QString local = url.isLocalFile() ? pathOfFileUrl(url) : QString();
    if (url.isEmpty() || !url.isValid() || (url.isLocalFile() && local.isEmpty()))
        return fail(OpenFailure::NotFound);
    const QString opener = QStandardPaths::findExecutable(kOpener);
    if (opener.isEmpty() || !QCoreApplication::instance()) {
        qCWarning(lcPlatform, "No %s on the search path: nothing can be opened", kOpener.data());
        return fail(OpenFailure::NoOpener);
    }
    // A local path is given as an absolute path (never read as an option),
    // by its bytes: not every opener takes an address of a name that is not
    // UTF-8 (Xfce's refuses "file:///a/malo%FF.txt"), every one a path.
    const QString target = url.isLocalFile() ? QFileInfo(local).absoluteFilePath() : url.toString(QUrl::FullyEncoded);
    auto* run = new OpenerRun(target, context, std::move(report), settleMs);
    run->start(opener);
    return true;
}

}  // namespace qv::platform
