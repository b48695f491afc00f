/*
 * Shows warning, error and confirmation boxes that are made on the heap and held by GuardedDialog,
 * so a parent deleted during exec cannot free them twice, and marks each as stay-on-top with
 * keepVisible before it is shown. notice is the non-modal variant: it is shown at once, deletes
 * itself when closed and is handed back to the caller. quitApplication sets a process-wide flag
 * that quitWasRequested reports, closes the open modal widgets, then queues the exit of the event
 * loop.
 */
#include "app/messages.h"

#include "app/modaldialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace qv {

namespace {

const int kMaxModalCloses = 16;
bool s_quitRequested = false;

void show(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text)
{
    GuardedDialog<QMessageBox> box(new QMessageBox(icon, title, text, QMessageBox::NoButton, parent));
    // setWindowFlags hides a visible widget, so the flag is set before exec shows the box.
    Messages::keepVisible(box.get());
    QPushButton* ok = box->addButton(Messages::okText(), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box.exec();
}

}  // namespace

void Messages::warning(QWidget* parent, const QString& title, const QString& text)
{
    show(QMessageBox::Warning, parent, title, text);
}

void Messages::critical(QWidget* parent, const QString& title, const QString& text)
{
    show(QMessageBox::Critical, parent, title, text);
}

bool Messages::confirm(QWidget* parent, const QString& title, const QString& text,
                       const QString& acceptLabel, bool dangerous)
{
    GuardedDialog<QMessageBox> box(new QMessageBox(dangerous ? QMessageBox::Warning : QMessageBox::Question, title,
                                                   text, QMessageBox::NoButton, parent));
    keepVisible(box.get());
    QPushButton* accept = box->addButton(acceptLabel, QMessageBox::AcceptRole);
    QPushButton* cancel = box->addButton(cancelText(), QMessageBox::RejectRole);
    // Cancel is both the default and the escape button, so Enter, Escape and closing the box all
    // decline.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    box.exec();
    // Gone with its parent: nobody said yes.
    return box && box->clickedButton() == accept;
}

QMessageBox* Messages::notice(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    // The box frees itself when the user closes it, so the returned pointer dangles after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    keepVisible(box);
    QPushButton* ok = box->addButton(okText(), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->show();
    return box;
}

void Messages::keepVisible(QWidget* widget)
{
    if (widget)
        widget->setWindowFlags(widget->windowFlags() | Qt::WindowStaysOnTopHint);
}

void Messages::closeModalDialogs()
{
    // Each pass asks again for the active modal widget, since closing one can expose the next; the
    // cap stops a widget that refuses to close from looping forever.
    for (int i = 0; i < kMaxModalCloses; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        modal->close();
    }
}

void Messages::quitApplication()
{
    // Set before closing the dialogs, so code resuming after a closed exec can already see the
    // quit request.
    s_quitRequested = true;
    closeModalDialogs();
    // Queued, so exit runs from the event loop after the nested loops of the closed dialogs have
    // unwound.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool Messages::quitWasRequested()
{
    return s_quitRequested;
}

QString Messages::okText()
{
    return tr("Aceptar");
}

QString Messages::cancelText()
{
    return tr("Cancelar");
}

QString Messages::closeText()
{
    return tr("Cerrar");
}

}  // namespace qv
