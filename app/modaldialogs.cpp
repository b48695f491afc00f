/*
 * Implements the open, save and folder pickers through one helper. The helper builds a QFileDialog
 * on the heap under GuardedDialog, forces Qt's own dialog, and turns the start path into a folder
 * plus a proposed name. It returns the first selected path. The result is empty when the dialog is
 * cancelled or was deleted with its parent during exec.
 */
#include "app/modaldialogs.h"

#include <QFileInfo>

namespace qv {

namespace {

QString askForPath(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                   QFileDialog::Options options, QFileDialog::FileMode mode, QFileDialog::AcceptMode accept)
{
    GuardedDialog<QFileDialog> dialog(new QFileDialog(parent, caption, QString(), filter));
    // The flag is ORed in, so no option from the caller can bring back the native dialog.
    dialog->setOptions(options | QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(mode);
    dialog->setAcceptMode(accept);
    // A start that names a file opens its folder with the name proposed.
    const QFileInfo info(start);
    // A start of "/home/u/a.txt" is not a folder, so it opens "/home/u" with "a.txt" proposed; the
    // same holds for a path that does not exist.
    if (start.isEmpty() || info.isDir()) {
        dialog->setDirectory(start);
    } else {
        dialog->setDirectory(info.absolutePath());
        dialog->selectFile(info.fileName());
    }
    // The guard is checked after exec, because the dialog may have been deleted while it ran.
    if (dialog.exec() != QDialog::Accepted || !dialog)
        return QString();
    // value(0) yields an empty string when nothing was selected.
    return dialog->selectedFiles().value(0);
}

}  // namespace

QString openFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                     QFileDialog::Options options)
{
    return askForPath(parent, caption, start, filter, options, QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                     QFileDialog::Options options)
{
    return askForPath(parent, caption, start, filter, options, QFileDialog::AnyFile, QFileDialog::AcceptSave);
}

QString existingDirectory(QWidget* parent, const QString& caption, const QString& start,
                          QFileDialog::Options options)
{
    return askForPath(parent, caption, start, QString(), options, QFileDialog::Directory, QFileDialog::AcceptOpen);
}

}  // namespace qv
