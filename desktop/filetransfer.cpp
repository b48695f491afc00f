// Transfer of dropped items: planning with conflict questions on the GUI
// thread, then the work on the global thread pool.
#include "app/messages.h"
#include "desktop/fileops.h"
#include "desktop/pathcheck.h"
#include "help/helpcontext.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

using namespace pathcheck;

const int kShownErrors = 10;
const int kProgressDelayMs = 500;

FileOps::Hooks& hooks()
{
    static FileOps::Hooks value;
    return value;
}

void warn(QWidget* parent, const QString& title, const QString& text)
{
    if (hooks().warn)
        hooks().warn(parent, title, text);
    else
        Messages::warning(parent, title, text);
}

// The worker: runs the steps in order until the end or a cancel.
QStringList runPlan(const QList<FileOps::Plan>& plan, const QString& destination, bool move,
                    const std::shared_ptr<std::atomic_bool>& cancel,
                    const std::function<void(int)>& beforeStep)
{
    QStringList errors;
    for (int i = 0; i < plan.size(); ++i) {
        if (cancel->load())
            break;
        if (beforeStep)
            beforeStep(i);
        const FileOps::Plan& step = plan.at(i);
        const QString targetPath = destination + QLatin1Char('/') + step.target;
        if (step.replace) {
            // Never trash the item being brought in, nor a folder holding it.
            const bool holdsSource =
                isSameOrInside(entryIdentity(step.source), entryIdentity(targetPath));
            if (holdsSource || !QFile::moveToTrash(targetPath)) {
                errors << FileOps::tr("No se pudo reemplazar «%1».").arg(step.target);
                continue;
            }
        }
        QString error;
        const bool ok = move ? FileOps::moveOne(step.source, targetPath, &error)
                             : FileOps::copyRecursively(step.source, targetPath, &error);
        if (!ok)
            errors << FileOps::tr("%1: %2").arg(step.target, error);
    }
    return errors;
}

}  // namespace

void FileOps::setHooks(const Hooks& value)
{
    hooks() = value;
}

FileOps::ConflictChoice FileOps::askConflict(const QString& name, bool* applyToAll,
                                             QWidget* parent)
{
    helpctx::Guard topic("arrastrar-conflictos");
    QMessageBox box(QMessageBox::Question, tr("El archivo ya existe"),
                    tr("Ya existe un elemento llamado «%1» en el escritorio.\n¿Qué desea hacer?")
                        .arg(name),
                    QMessageBox::NoButton, parent);
    Messages::keepVisible(&box);
    QPushButton* keepBoth = box.addButton(tr("Conservar ambos"), QMessageBox::AcceptRole);
    QPushButton* replace = box.addButton(tr("Reemplazar"), QMessageBox::DestructiveRole);
    QPushButton* skip = box.addButton(tr("Omitir"), QMessageBox::RejectRole);
    QPushButton* cancel = box.addButton(Messages::cancelText(), QMessageBox::RejectRole);
    box.setDefaultButton(keepBoth);
    // Two buttons have the reject role: Escape and closing mean Cancel.
    box.setEscapeButton(cancel);
    box.setCheckBox(new QCheckBox(tr("Hacer lo mismo con los demás conflictos")));
    box.exec();
    if (applyToAll)
        *applyToAll = box.checkBox()->isChecked();
    const QAbstractButton* clicked = box.clickedButton();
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
    const QString destination = QDir::cleanPath(QFileInfo(destinationFolder).absoluteFilePath());
    const QString destinationResolved = resolvedPath(destination);
    const bool move = action == Qt::MoveAction;

    QList<Plan> plan;
    QSet<QString> planned;
    QStringList refused;
    ConflictChoice remembered = KeepBoth;
    bool applyToAll = false;

    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QFileInfo info(QDir::cleanPath(url.toLocalFile()));
        if (!entryExists(info.absoluteFilePath()) || info.fileName().isEmpty())
            continue;
        const QString source = info.absoluteFilePath();
        const QString name = info.fileName();
        // Compared resolved, so no link path takes a folder into itself.
        if (info.isDir() && !info.isSymLink()
            && isSameOrInside(destinationResolved, info.canonicalFilePath())) {
            refused << name;
            continue;
        }
        Plan step{source, name, false};
        if (resolvedPath(info.absolutePath()) == destinationResolved) {
            if (move)
                continue;
            step.target = freeName(destination, name, planned);
        } else if (planned.contains(name)) {
            step.target = freeName(destination, name, planned);
        } else if (entryExists(destination + QLatin1Char('/') + name)) {
            ConflictChoice choice = remembered;
            if (!applyToAll) {
                bool all = false;
                choice = hooks().ask ? hooks().ask(name, &all, parent)
                                     : askConflict(name, &all, parent);
                if (all) {
                    remembered = choice;
                    applyToAll = true;
                }
            }
            if (choice == Cancel)
                return {};
            if (choice == Skip)
                continue;
            if (choice == KeepBoth)
                step.target = freeName(destination, name, planned);
            else
                step.replace = true;
        }
        planned.insert(step.target);
        plan << step;
    }

    if (!refused.isEmpty())
        warn(parent, tr("No se puede"),
             tr("No se puede llevar una carpeta dentro de sí misma: %1")
                 .arg(refused.join(QLatin1String(", "))));
    if (plan.isEmpty())
        return {};

    auto cancel = std::make_shared<std::atomic_bool>(false);
    auto* dialog = new QProgressDialog(move ? tr("Moviendo al escritorio…")
                                            : tr("Copiando al escritorio…"),
                                       Messages::cancelText(), 0, 0, parent);
    dialog->setWindowModality(Qt::NonModal);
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
    auto* watcher = new QFutureWatcher<QStringList>;
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, guardedParent, guardedDialog] {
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
    watcher->setFuture(QtConcurrent::run(runPlan, plan, destination, move, cancel,
                                         hooks().beforeStep));

    QStringList names;
    for (const Plan& step : plan)
        names << step.target;
    return names;
}

}  // namespace qv
