// Answers the message boxes an operation opens: each box that becomes the
// active modal widget is recorded (title and text) and the button with the
// given text is clicked, or the box is rejected when there is none.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace qvtest {

class BoxAnswerer {
public:
    explicit BoxAnswerer(QString button = QString()) : m_button(std::move(button))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }
    // Titles and texts of the boxes seen, in order.
    QStringList titles;
    QStringList texts;

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        titles << box->windowTitle();
        texts << box->text();
        for (QAbstractButton* b : box->buttons()) {
            if (!m_button.isEmpty() && b->text() == m_button) {
                b->click();
                return;
            }
        }
        box->reject();
    }

    QString m_button;
    QTimer m_timer;
};

}  // namespace qvtest
