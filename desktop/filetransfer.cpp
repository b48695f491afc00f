// Transfer of dropped items: planning with conflict questions on the GUI
// thread, then the work on the global thread pool.
#include "app/messages.h"
#include "app/modaldialogs.h"
#include "core/bidi.h"
#include "desktop/fileops.h"
#include "desktop/pathcheck.h"
#include "desktop/transferseam.h"
#include "desktop/transferwork.h"
#include "help/helpcontext.h"
#include "platform/filenames.h"

#include <QCheckBox>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <memory>

namespace qv {

namespace {

// The warning lists only the first ten errors of a run; any more are left out of its text.
const int kShownErrors = 10;
const int kProgressDelayMs = 500;

// A function-local static, so every call shares one Replacements; a member that is set takes the
// place of the real message box or conflict question.
transferseam::Replacements& seam()
{
    static transferseam::Replacements value;
    return value;
}

void warn(QWidget* parent, const QString& title, const QString& text)
{
    if (seam().warn)
        seam().warn(parent, title, text);
    else
        Messages::warning(parent, title, text);
}

}  // namespace

// Replaces all the hooks at once. Members left unset make warn and the conflict question use the
// real dialogs again.
void transferseam::set(const Replacements& value)
{
    seam() = value;
}

FileOps::ConflictChoice FileOps::askConflict(const QString& name, bool* applyToAll,
                                             QWidget* parent)
{
    helpctx::Guard topic("arrastrar-conflictos");
    GuardedDialog<QMessageBox> box(
        new QMessageBox(QMessageBox::Question, tr("El archivo ya existe"),
                        tr("Ya existe un elemento llamado «%1» en el escritorio.\n¿Qué desea hacer?")
                            .arg(isolated(platform::shownFileName(name))),
                        QMessageBox::NoButton, parent));
    Messages::keepVisible(box.get());
    QPushButton* keepBoth = box->addButton(tr("Conservar ambos"), QMessageBox::AcceptRole);
    QPushButton* replace = box->addButton(tr("Reemplazar"), QMessageBox::DestructiveRole);
    QPushButton* skip = box->addButton(tr("Omitir"), QMessageBox::RejectRole);
    QPushButton* cancel = box->addButton(Messages::cancelText(), QMessageBox::RejectRole);
    box->setDefaultButton(keepBoth);
    // Two buttons have the reject role: Escape and closing mean Cancel.
    box->setEscapeButton(cancel);
    box->setCheckBox(new QCheckBox(tr("Hacer lo mismo con los demás conflictos")));
    // GuardedDialog lets the box be deleted during exec(), together with the window it was asked
    // from; the check below sees that.
    box.exec();
    // Gone with the window it was asked from: the transfer stops.
    if (!box)
        return Cancel;
    if (applyToAll)
        *applyToAll = box->checkBox()->isChecked();
    // Closing the window or pressing Escape gives the cancel button, and any other outcome also
    // falls through to Cancel.
    const QAbstractButton* clicked = box->clickedButton();
    if (clicked == keepBoth)
        return KeepBoth;
    if (clicked == replace)
        return Replace;
    if (clicked == skip)
        return Skip;
    return Cancel;
}

QStringList FileOps::transfer(const QList<QUrl>& urls, const QString& destinationFolder,
                              Qt::DropAction action, QWidget* parent)
{
    const QString destination = pathcheck::normalisedPath(destinationFolder);
    const bool move = action == Qt::MoveAction;
    // Captures `parent` so each question opens over the window of the drop. A set seam answers
    // instead, for example in tests.
    const TransferWork::Ask ask = [parent](const QString& name, bool* applyToAll) {
        return seam().ask ? seam().ask(name, applyToAll, parent)
                          : askConflict(name, applyToAll, parent);
    };
    // Runs on the GUI thread and may open a modal question for each conflict before anything is
    // copied.
    const TransferWork::Planned planned = TransferWork::plan(urls, destination, move, ask);
    if (planned.cancelled)
        return {};
    // Refused items only bring a warning; the remaining steps still run.
    if (!planned.refused.isEmpty())
        warn(parent, tr("No se puede"),
             tr("No se puede llevar una carpeta dentro de sí misma: %1")
                 .arg(isolated(platform::shownFileName(planned.refused.join(QLatin1String(", "))))));
    const QList<Plan>& plan = planned.steps;
    if (plan.isEmpty())
        return {};

    // Shared between the dialog's signal and the worker task. The flag outlives the dialog when
    // the parent deletes it while the work is still running.
    auto cancel = std::make_shared<std::atomic_bool>(false);
    // A range of 0 to 0 shows a busy indicator, not a percentage.
    auto* dialog = new QProgressDialog(move ? tr("Moviendo al escritorio…")
                                            : tr("Copiando al escritorio…"),
                                       Messages::cancelText(), 0, 0, parent);
    dialog->setWindowModality(Qt::NonModal);
    // No auto-close: the dialog is hidden only by the finished handler below.
    dialog->setAutoClose(false);
    dialog->setMinimumDuration(kProgressDelayMs);
    // Restarts the show timer, which the constructor armed with the default
    // 4 s while the busy range keeps the value off the minimum.
    dialog->setValue(0);
    QObject::connect(dialog, &QProgressDialog::canceled, dialog,
                     [cancel] { cancel->exchange(true); });

    // The parent may be gone when the work ends (taking the dialog with it).
    const QPointer<QWidget> guardedParent(parent);
    const QPointer<QProgressDialog> guardedDialog(dialog);
    // The watcher has no parent, so it outlives the parent window and deletes itself once the
    // future finishes.
    auto* watcher = new QFutureWatcher<QStringList>;
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, guardedParent, guardedDialog] {
                         // The error texts that TransferWork::run returned, one per line in the
                         // warning.
                         const QStringList errors = watcher->result();
                         if (guardedDialog) {
                             guardedDialog->reset();  // stops its show timer
                             guardedDialog->hide();
                             guardedDialog->deleteLater();
                         }
                         watcher->deleteLater();
                         if (!errors.isEmpty())
                             warn(guardedParent.data(), tr("Hubo problemas"),
                                  errors.mid(0, kShownErrors).join(QLatin1Char('\n')));
                     });
    // Copied now, so a seam changed during the run does not reach the worker.
    const std::function<void(int)> beforeStep = seam().beforeStep;
    // The plan and destination are captured by value, so the worker never touches GUI-thread data.
    watcher->setFuture(QtConcurrent::run([plan, destination, move, cancel, beforeStep] {
        return TransferWork::run(plan, destination, move, *cancel, beforeStep);
    }));

    // The target names come back before the work ends; some of them may still fail or be
    // cancelled.
    QStringList names;
    for (const Plan& step : plan)
        names << step.target;
    return names;
}

}  // namespace qv
