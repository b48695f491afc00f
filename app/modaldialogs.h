// Modal dialogs whose parent may go away while they run.
//
// A window can be deleted during a nested event loop (the surfaces are made
// anew when a compositor starts or stops, or a screen goes; a fence goes
// with its model), and Qt deletes its child dialogs with it. A dialog kept
// on the stack would then be freed twice, so every modal dialog of ours is
// made on the heap and followed here. Qt 6.4's static file dialogs keep
// theirs on the stack: the functions below stand in for them. GUI thread
// only.
#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <QString>

namespace qv {

// Owns a dialog made on the heap: deletes it when it goes out of scope,
// unless its parent took it along meanwhile.
template <typename Dialog>
class GuardedDialog {
public:
    explicit GuardedDialog(Dialog* dialog) : m_dialog(dialog) {}
    ~GuardedDialog() { delete m_dialog.data(); }
    GuardedDialog(const GuardedDialog&) = delete;
    GuardedDialog& operator=(const GuardedDialog&) = delete;

    // Runs the dialog modally. Rejected when it is gone, also when it went
    // while it ran: check the guard before reading anything from it.
    int exec() { return m_dialog ? m_dialog->exec() : int(QDialog::Rejected); }
    explicit operator bool() const { return !m_dialog.isNull(); }
    Dialog* operator->() const { return m_dialog.data(); }
    Dialog* get() const { return m_dialog.data(); }

private:
    QPointer<Dialog> m_dialog;
};

// As QFileDialog's static functions of the same names, with Qt's own dialog
// (the options given are added to QFileDialog::DontUseNativeDialog). Empty
// when cancelled, or when the dialog went with its parent.
QString openFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                     QFileDialog::Options options = {});
QString saveFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                     QFileDialog::Options options = {});
QString existingDirectory(QWidget* parent, const QString& caption, const QString& start,
                          QFileDialog::Options options = QFileDialog::ShowDirsOnly);

}  // namespace qv
